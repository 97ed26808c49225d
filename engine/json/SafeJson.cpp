#include "engine/json/SafeJson.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

    // Counts nesting outside strings without building anything, so a reply of a million "[" is refused before the
    // parser allocates for it. Brackets that do not balance are left for the parser to reject.
    bool NestsWithin(std::string_view text, int maxDepth)
    {
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        for (const char c : text) {
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
                continue;
            }
            switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth)
                    return false;
                break;
            case ']':
            case '}':
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
            }
        }
        return true;
    }

    // 2^63 is exact as a double; every double below it and at or above -2^63 converts to int64 without overflow.
    constexpr double kInt64Bound = 9223372036854775808.0;

    std::optional<int64_t> WholeFromDouble(double value)
    {
        if (!std::isfinite(value) || value >= kInt64Bound || value < -kInt64Bound)
            return std::nullopt;
        return static_cast<int64_t>(value);
    }

    std::optional<double> DoubleFromText(std::string_view text)
    {
        double value = 0.0;
        const char* end = text.data() + text.size();
        const std::from_chars_result r = std::from_chars(text.data(), end, value, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<int64_t> WholeFromText(std::string_view text)
    {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        const std::from_chars_result r = std::from_chars(text.data(), end, value);
        if (r.ec == std::errc() && r.ptr == end)
            return value;
        // "12.5" or "1e3": read as a number, then as a whole one.
        if (const std::optional<double> d = DoubleFromText(text))
            return WholeFromDouble(*d);
        return std::nullopt;
    }

    std::optional<int64_t> WholeFromValue(const nlohmann::json& value, NumberText numberText)
    {
        switch (value.type()) {
        case nlohmann::json::value_t::number_integer:
            return value.get_ref<const nlohmann::json::number_integer_t&>();
        case nlohmann::json::value_t::number_unsigned: {
            const uint64_t u = value.get_ref<const nlohmann::json::number_unsigned_t&>();
            if (u > static_cast<uint64_t>(INT64_MAX))
                return std::nullopt;
            return static_cast<int64_t>(u);
        }
        case nlohmann::json::value_t::number_float:
            return WholeFromDouble(value.get_ref<const nlohmann::json::number_float_t&>());
        case nlohmann::json::value_t::string:
            if (numberText == NumberText::Accept)
                return WholeFromText(value.get_ref<const std::string&>());
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

} // namespace

// The text with every number token outside strings that overflows a double written as null instead; no value when
// there is none (the text was broken for another reason).
std::optional<std::string> NullHugeNumbers(std::string_view text)
{
    std::string rewritten;
    bool isChanged = false;
    bool isInString = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isInString) {
            rewritten += c;
            if (c == '\\' && i + 1 < text.size())
                rewritten += text[++i];
            else if (c == '"')
                isInString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            isInString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < text.size()
                && ((text[end] >= '0' && text[end] <= '9') || text[end] == '-' || text[end] == '+' || text[end] == '.'
                    || text[end] == 'e' || text[end] == 'E'))
                ++end;
            const std::string token(text.substr(i, end - i));
            errno = 0;
            const double value = std::strtod(token.c_str(), nullptr);
            if (errno == ERANGE && std::isinf(value)) {
                rewritten += "null";
                isChanged = true;
            } else {
                rewritten += token;
            }
            i = end;
            continue;
        }
        rewritten += c;
        ++i;
    }
    if (!isChanged)
        return std::nullopt;
    return rewritten;
}

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, const JsonLimits& limits)
{
    if (text.size() > limits.maxBytes || !NestsWithin(text, limits.maxDepth))
        return std::nullopt;
    try {
        // No exceptions for bad input; the try only catches running out of memory on a large valid document.
        nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (!value.is_discarded())
            return value;
        // Only a text that failed pays for the second look.
        if (limits.hugeNumbers == HugeNumbers::AsNull) {
            if (std::optional<std::string> nulled = NullHugeNumbers(text)) {
                value = nlohmann::json::parse(nulled->begin(), nulled->end(), nullptr, false);
                if (!value.is_discarded())
                    return value;
            }
        }
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

const nlohmann::json* JsonFind(const nlohmann::json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const nlohmann::json* JsonFindObject(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* member = JsonFind(object, key);
    return member != nullptr && member->is_object() ? member : nullptr;
}

int64_t JsonInt(const nlohmann::json& object, std::string_view key, int64_t fallback, NumberText numberText)
{
    const nlohmann::json* member = JsonFind(object, key);
    if (member == nullptr)
        return fallback;
    return WholeFromValue(*member, numberText).value_or(fallback);
}

double JsonDouble(const nlohmann::json& object, std::string_view key, double fallback, NumberText numberText)
{
    const nlohmann::json* member = JsonFind(object, key);
    if (member == nullptr)
        return fallback;
    if (member->is_number())
        return member->get<double>();
    if (member->is_string() && numberText == NumberText::Accept)
        return DoubleFromText(member->get_ref<const std::string&>()).value_or(fallback);
    return fallback;
}

bool JsonBool(const nlohmann::json& object, std::string_view key, bool fallback)
{
    const nlohmann::json* member = JsonFind(object, key);
    if (member == nullptr || !member->is_boolean())
        return fallback;
    return member->get<bool>();
}

std::string JsonText(const nlohmann::json& object, std::string_view key, std::string_view fallback)
{
    const nlohmann::json* member = JsonFind(object, key);
    if (member == nullptr || !member->is_string())
        return std::string(fallback);
    return member->get_ref<const std::string&>();
}

std::vector<int64_t> JsonIntArray(
    const nlohmann::json& object, std::string_view key, const std::vector<int64_t>& fallback)
{
    const nlohmann::json* member = JsonFind(object, key);
    if (member == nullptr || !member->is_array())
        return fallback;
    std::vector<int64_t> values;
    values.reserve(member->size());
    for (const nlohmann::json& element : *member) {
        if (const std::optional<int64_t> v = WholeFromValue(element, NumberText::Reject))
            values.push_back(*v);
    }
    return values;
}

std::string JsonErrorText(std::string_view text)
{
    using Json = nlohmann::json;
    // Runs the parser once more with a handler that only listens for the error.
    struct ErrorListener final : nlohmann::json_sax<Json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
        {
            message = error.what();
            const size_t close = message.find("] ");
            if (close != std::string::npos)
                message.erase(0, close + 2);
            return false;
        }
        std::string message = "not valid JSON";
    };
    ErrorListener listener;
    Json::sax_parse(text, &listener);
    return listener.message;
}

} // namespace engine
