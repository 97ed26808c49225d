#include "core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

namespace game {

namespace {

// The digits of a Decimal, kept on the stack: the money labels and pop-ups format numbers many times a second, and
// 32 digits would not fit in a string's own bytes. Holds what Decompose's buffer can hold; beyond that, digits are
// dropped rather than written past the end.
class Digits final {
public:
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    void clear() { count = 0; }
    void push_back(char c)
    {
        if (count < sizeof text)
            text[count++] = c;
    }
    void pop_back() { count -= count > 0 ? 1 : 0; }
    char back() const { return count > 0 ? text[count - 1] : '0'; }
    // Keeps the first n digits (never grows).
    void resize(size_t n) { count = std::min(n, count); }
    // A carry that runs past the first digit.
    void push_front(char c)
    {
        const size_t kept = std::min(count, sizeof text - 1);
        std::memmove(text + 1, text, kept);
        text[0] = c;
        count = kept + 1;
    }
    char& operator[](size_t i) { return text[i]; }
    char operator[](size_t i) const { return text[i]; }
    std::string_view View() const { return { text, count }; }

private:
    char text[96] {};
    size_t count = 0;
};

// A finite number as decimal digits: value = 0.d1d2d3... x 10^(exponent + 1), so the first digit stands at
// 10^exponent. No leading zeros except for the value zero, which has no digits.
struct Decimal {
    bool negative = false;
    Digits digits;
    int exponent = 0;
};

// The value correctly rounded to `significant` digits.
Decimal Decompose(double value, int significant)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;
    // Formatted on the stack: the labels that show money format numbers many times a second.
    char buffer[96];
    const auto written = fmt::format_to_n(buffer, sizeof buffer - 1, "{:.{}e}", std::fabs(value), significant - 1);
    *written.out = '\0';
    const std::string_view text(buffer, static_cast<size_t>(written.out - buffer));
    const size_t e = std::min(text.find('e'), text.size());
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    }
    d.exponent = e < text.size() ? std::atoi(buffer + e + 1) : 0;
    return d;
}

// Keeps the digits down to (and including) 10^-decimals, rounding the rest half away from zero.
void RoundAtDecimal(Decimal& d, int decimals)
{
    const int keep = d.exponent + 1 + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0; --i) {
        char& c = d.digits[static_cast<size_t>(i)];
        if (c != '9') {
            ++c;
            break;
        }
        c = '0';
    }
    if (i < 0) {
        d.digits.push_front('1');
        ++d.exponent;
    }
}

// Keeps `significant` digits, rounding the rest half away from zero.
void RoundSignificant(Decimal& d, int significant)
{
    if (!d.digits.empty())
        RoundAtDecimal(d, significant - 1 - d.exponent);
}

void TrimTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The digit standing at 10^power.
char DigitAt(const Decimal& d, int power)
{
    const int index = d.exponent - power;
    if (index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[static_cast<size_t>(index)];
}

std::string NonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

} // namespace

std::string NumberFormat::Pattern(double value, int minIntegerDigits, int maxDecimals)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    minIntegerDigits = std::max(minIntegerDigits, 1);
    maxDecimals = std::max(maxDecimals, 0);
    // Fifteen significant digits first: the decimal value the number stands for.
    Decimal d = Decompose(value, 15);
    RoundAtDecimal(d, maxDecimals);
    TrimTrailingZeros(d);

    std::string text;
    if (d.negative && !d.digits.empty())
        text.push_back('-');
    const int highest = std::max(d.digits.empty() ? 0 : d.exponent, minIntegerDigits - 1);
    for (int power = highest; power >= 0; --power)
        text.push_back(DigitAt(d, power));
    const int lowest = d.digits.empty() ? 0 : d.exponent - static_cast<int>(d.digits.size()) + 1;
    if (lowest < 0) {
        text.push_back('.');
        for (int power = -1; power >= lowest; --power)
            text.push_back(DigitAt(d, power));
    }
    return text;
}

std::string NumberFormat::Abbreviated(double value, int smallDecimals, int largeDecimals)
{
    struct Range {
        double unit;
        const char* suffix;
    };
    static constexpr Range kRanges[] = {
        { 1e15, "Qd" },
        { 1e12, "T" },
        { 1e9, "B" },
        { 1e6, "M" },
        { 1e3, "K" },
    };
    if (value >= 1e18)
        return Pattern(value, 1, largeDecimals) + "Zil";
    for (const Range& r : kRanges) {
        if (value >= r.unit)
            return Pattern(value / r.unit, 1, largeDecimals) + r.suffix;
    }
    return Pattern(value, 1, smallDecimals);
}

std::string NumberFormat::General(float value)
{
    const double v = value;
    if (!std::isfinite(v))
        return NonFinite(v);
    // Enough digits that the float's exact value decides the half-away rounding at the seventh.
    Decimal d = Decompose(v, 32);
    RoundSignificant(d, 7);
    TrimTrailingZeros(d);
    if (d.digits.empty())
        return "0";

    std::string text = d.negative ? "-" : "";
    if (d.exponent >= 7 || d.exponent < -4) {
        text.push_back(d.digits[0]);
        if (d.digits.size() > 1)
            text.append(".").append(d.digits.View().substr(1));
        text += fmt::format("E{}{:02d}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return text;
    }
    for (int power = std::max(d.exponent, 0); power >= 0; --power)
        text.push_back(DigitAt(d, power));
    const int lowest = d.exponent - static_cast<int>(d.digits.size()) + 1;
    if (lowest < 0) {
        text.push_back('.');
        for (int power = -1; power >= lowest; --power)
            text.push_back(DigitAt(d, power));
    }
    return text;
}

} // namespace game
