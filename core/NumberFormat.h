#pragma once

#include <string>

namespace game {

// The number texts of the game, written the way its labels show them. Every amount, price and duration on the screen
// goes through here, so a value reads the same on the HUD, a buy point and a timer.
//
// A pattern keeps a number of decimal digits and rounds the decimal value half away from zero: 12.25 keeps one
// decimal as 12.3 and 2.5 none as 3. The decimal value of a double is the one it reads as with 15 significant
// digits, so 1.005 (stored a hair below) still rounds to 1.01; printf would round the stored binary value to 1.00.
// A float written as a general number shows at most 7 significant digits, so sums of tenths read 3.2 rather than
// 3.2000003.
class NumberFormat final {
public:
    // The value with at least `minIntegerDigits` integer digits (zero-padded) and at most `maxDecimals` decimal
    // digits; trailing zeros and a bare decimal point are left out. No thousands separators; a value that rounds to
    // zero shows no minus sign. Infinities and NaN read "Infinity", "-Infinity" and "NaN".
    //     Pattern(12.34, 1, 1) == "12.3"    ("0.#")
    //     Pattern(1250, 1, 0) == "1250"     ("0")
    //     Pattern(5, 2, 0) == "05"          ("00")
    static std::string Pattern(double value, int minIntegerDigits, int maxDecimals);

    // A number shortened by its range: below 1,000 with `smallDecimals` decimals; from 1,000 divided by 1e3, 1e6,
    // 1e9, 1e12 or 1e15 with `largeDecimals` decimals and the suffix "K", "M", "B", "T" or "Qd"; from 1e18 the
    // undivided number with `largeDecimals` decimals and "Zil". The range is chosen before rounding, so 999,960 with
    // one decimal reads "1000K".
    static std::string Abbreviated(double value, int smallDecimals, int largeDecimals);

    // A float as a general number: at most 7 significant digits, trailing zeros left out; in exponent form
    // ("1.5E+07", "1E-05") from 1e7 up and below 0.0001, as a general format does.
    static std::string General(float value);
};

} // namespace game
