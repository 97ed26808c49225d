#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading JSON that came from outside the game (remote values, HTTP replies). Such text may be broken, hostile or
// simply of another shape than expected, so nothing here throws: parsing gives "no value" and every getter gives the
// caller's fallback when the member is missing, null or of the wrong kind.
namespace engine {

// What a number too large for a double (a 400-digit integer, 1e999) does to the document holding it.
enum class HugeNumbers {
    Reject, // The whole text is not JSON.
    AsNull, // That value reads as JSON null, so getters give their fallback, and the rest of the document stands.
};

struct JsonLimits final {
    size_t maxBytes = 1024 * 1024; // Longest text accepted, in bytes; longer text is rejected unread. Default 1 MiB.
    int maxDepth = 64;             // Deepest nesting of arrays and objects accepted; "[]" is depth 1, a scalar 0.
    HugeNumbers hugeNumbers = HugeNumbers::Reject;
};

// Parses `text` as one JSON document. Gives no value when the text is longer than `limits.maxBytes`, nests deeper
// than `limits.maxDepth`, or is not valid JSON (including invalid UTF-8, and numbers too large for a double unless
// `limits.hugeNumbers` reads them as null). Both
// limits are checked on the raw text before any value is built, so an oversized or deeply nested reply costs one scan.
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, const JsonLimits& limits = {});

// The parser's own words for why a text is not JSON ("parse error at line 3, column 5: ..."), for error messages
// about content files; found without exceptions.
std::string JsonErrorText(std::string_view text);

// Whether a getter accepts a number written as JSON text (the member "12" as well as 12).
enum class NumberText { Reject, Accept };

// The member `key` of `object`; nullptr when `object` is not an object, the key is absent or its value is JSON null.
const nlohmann::json* JsonFind(const nlohmann::json& object, std::string_view key);

// The member `key` of `object` when it is itself an object, else nullptr. For walking paths such as "res"/"o_conf".
const nlohmann::json* JsonFindObject(const nlohmann::json& object, std::string_view key);

// A whole number. Integers outside the int64 range give the fallback; a fractional number is truncated toward zero
// when the result fits, else the fallback. With NumberText::Accept, a text holding exactly one such number (no
// spaces, no leading "+") counts as that number.
int64_t JsonInt(const nlohmann::json& object, std::string_view key, int64_t fallback,
    NumberText numberText = NumberText::Reject);

// Any JSON number as a double. With NumberText::Accept, a text holding exactly one finite decimal number counts too.
double JsonDouble(const nlohmann::json& object, std::string_view key, double fallback,
    NumberText numberText = NumberText::Reject);

// A JSON boolean only; numbers and texts such as 1 or "true" give the fallback.
bool JsonBool(const nlohmann::json& object, std::string_view key, bool fallback);

// A JSON string only, copied; any other kind gives the fallback.
std::string JsonText(const nlohmann::json& object, std::string_view key, std::string_view fallback);

// An array of whole numbers, each element read as JsonInt reads a member (texts rejected); elements it would not
// read are skipped. A member that is not an array gives the fallback.
std::vector<int64_t> JsonIntArray(
    const nlohmann::json& object, std::string_view key, const std::vector<int64_t>& fallback = {});

} // namespace engine
