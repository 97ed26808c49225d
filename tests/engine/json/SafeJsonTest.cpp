/*
 * Checks how JSON text from outside is parsed and how values are then read out of it. The parse
 * tests hand texts to ParseOutsideJson under limits on size and nesting and look at whether a
 * document comes back, and what it holds. The getter tests share one parsed document, reached
 * through Doc(), and ask for its members by key. A member that is absent, null or of the wrong
 * kind is expected to give the caller's fallback, so the fallbacks are picked to differ from what
 * a loose conversion would return.
 */
#include "engine/json/SafeJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// One row of the parse table. In a row's braces the limits are the size cap in bytes and then the
// nesting depth, so { 1024, 2 } allows 1024 bytes and two open brackets at once.
struct ParseCase {
    const char* name;
    // Owns its text because several rows build theirs at run time with Nested or StringOfSize.
    std::string text;
    engine::JsonLimits limits;
    bool accepted;
};

// Nested(3) gives "[[[]]]". The brackets balance, so the depth is the one thing such a text can be
// refused for. The depth must not be negative, since the cast would turn it into an enormous
// length.
std::string Nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A JSON string literal of exactly `bytes` bytes, quotes included.
std::string StringOfSize(size_t bytes)
{
    // Needs at least 2 bytes for the quotes; below that the unsigned subtraction wraps round.
    // StringOfSize(10) is eight letters between two quotes.
    return "\"" + std::string(bytes - 2, 'a') + "\"";
}

TEST(ParseOutsideJson, AcceptsValidAndRejectsBrokenOrOversizedText)
{
    const engine::JsonLimits defaults;
    // The rows at 64 and 65 levels, and at 1 MiB and one byte more, fix the default limits, so a
    // changed default needs these rows changed as well. In the escaped backslash row the two
    // backslashes are one character and the next quote closes the string; the brackets after it
    // therefore count, reach depth three and break the limit of two. In the escaped quote row the
    // string is still open, so its brackets count for nothing.
    const ParseCase cases[] = {
        { "object", R"({"a":1,"b":[true,null,"x"]})", defaults, true },
        { "bare number", "42", defaults, true },
        { "literal null", "null", defaults, true },
        { "integer beyond 64 bits becomes a double", "123456789012345678901234567890", defaults, true },
        { "empty text", "", defaults, false },
        { "only spaces", "   ", defaults, false },
        { "truncated object", R"({"a":1)", defaults, false },
        { "truncated string", R"({"a":"b)", defaults, false },
        { "truncated after comma", R"([1,2,)", defaults, false },
        { "trailing garbage", R"({"a":1} x)", defaults, false },
        { "two documents", R"({} {})", defaults, false },
        { "comment", R"({"a":1 /* c */})", defaults, false },
        { "single quotes", R"({'a':1})", defaults, false },
        { "invalid UTF-8 in a string", "\"\xff\xfe\"", defaults, false },
        { "number overflowing a double", "1e400", defaults, false },
        { "nesting at the limit", Nested(64), defaults, true },
        { "nesting one past the limit", Nested(65), defaults, false },
        { "objects count as nesting", R"({"a":{"b":{}}})", { 1024, 2 }, false },
        { "a million open brackets", std::string(1000000, '['), defaults, false },
        { "brackets inside a string do not nest", R"({"a":"[[[[{{{{"})", { 1024, 1 }, true },
        { "an escaped quote does not end the string", R"(["\"[[[["])", { 1024, 1 }, true },
        { "an escaped backslash ends before the quote", R"(["\\",[[1]]])", { 1024, 2 }, false },
        { "text at the size cap", StringOfSize(10), { 10, 64 }, true },
        { "text one byte over the size cap", StringOfSize(11), { 10, 64 }, false },
        { "1 MiB by default", StringOfSize(1024 * 1024), defaults, true },
        { "1 MiB and one byte by default", StringOfSize(1024 * 1024 + 1), defaults, false },
    };
    for (const ParseCase& c : cases) {
        // Names the row in a failure, as the check below is the same line for every row.
        SCOPED_TRACE(c.name);
        const std::optional<nlohmann::json> value = engine::ParseOutsideJson(c.text, c.limits);
        EXPECT_EQ(value.has_value(), c.accepted);
    }
}

TEST(ParseOutsideJson, KeepsTheValueOfAnAcceptedDocument)
{
    const std::optional<nlohmann::json> reply
        = engine::ParseOutsideJson(R"({"res":{"o_conf":{"i_night_duration":45,"s_day_cooldown":"900;600"}}})");
    // Stops the test here on an empty result, because dereferencing an empty optional is
    // undefined. The null checks below do the same for the pointers.
    ASSERT_TRUE(reply.has_value());
    const nlohmann::json* res = engine::JsonFindObject(*reply, "res");
    ASSERT_NE(res, nullptr);
    const nlohmann::json* conf = engine::JsonFindObject(*res, "o_conf");
    ASSERT_NE(conf, nullptr);
    // The fallbacks 0 and "" differ from the stored values, so a lookup that misses cannot pass.
    EXPECT_EQ(engine::JsonInt(*conf, "i_night_duration", 0), 45);
    EXPECT_EQ(engine::JsonText(*conf, "s_day_cooldown", ""), "900;600");
}

TEST(ParseOutsideJson, AHugeNumberReadsAsNullOnlyWhereAskedAndOnlyOutsideTexts)
{
    // 400 nines are close to 1e400, while the largest double is about 1.8e308.
    const std::string digits(400, '9');
    // Puts a huge number in a member, another in the middle of an array and the same digits inside
    // a string, then ends with an ordinary number to show that what follows a replaced number is
    // still read correctly.
    const std::string text = R"({"a": )" + digits + R"(, "b": [1, -1e999, 2], "c": "-)" + digits + R"(", "d": 4})";
    EXPECT_FALSE(engine::ParseOutsideJson(text).has_value()) << "rejected unless asked";

    engine::JsonLimits limits;
    limits.hugeNumbers = engine::HugeNumbers::AsNull;
    const std::optional<nlohmann::json> read = engine::ParseOutsideJson(text, limits);
    ASSERT_TRUE(read.has_value());
    // JsonFind treats a null member as absent, so a null pointer is what a replaced number looks
    // like here.
    EXPECT_EQ(engine::JsonFind(*read, "a"), nullptr);
    // The null keeps the number's place in the array, so the elements after it do not move.
    EXPECT_EQ((*read)["b"], nlohmann::json::parse("[1, null, 2]"));
    EXPECT_EQ(engine::JsonText(*read, "c", ""), "-" + digits) << "a text of digits is left as it is";
    EXPECT_EQ(engine::JsonInt(*read, "d", 0), 4);
    // A text broken for another reason stays rejected.
    EXPECT_FALSE(engine::ParseOutsideJson(R"({"a": )" + digits + R"(, "b": })", limits).has_value());
}

// Parsed on the first call and shared by the getter tests, which read it through a const
// reference. The result is dereferenced without a check, so the text must stay within the default
// limits and remain valid JSON.
const nlohmann::json& Doc()
{
    // "max" and "min" are the ends of the int64_t range and "over" is one above the top. The
    // members ending in "text" are strings, most of them close to a number but spoiled in one way
    // each.
    static const nlohmann::json doc = *engine::ParseOutsideJson(R"({
        "int": 42, "neg": -7, "zero": 0,
        "max": 9223372036854775807, "min": -9223372036854775808, "over": 9223372036854775808,
        "huge": 1e30, "frac": 2.9, "negfrac": -2.9,
        "text": "hello", "numtext": "1700000000", "fractext": "12.5", "exptext": "1e3", "badtext": "12abc",
        "spacetext": " 12", "plustext": "+12", "inftext": "inf", "hugetext": "99999999999999999999",
        "bool": true, "null": null,
        "arr": [1, 2.0, "3", 4.5, null, true, -9223372036854775808, 1e30, [5]],
        "obj": {"x": 1}
    })");
    return doc;
}

TEST(JsonGetters, MemberLookupTreatsNullAndWrongContainersAsAbsent)
{
    EXPECT_NE(engine::JsonFind(Doc(), "int"), nullptr);
    EXPECT_EQ(engine::JsonFind(Doc(), "null"), nullptr);
    EXPECT_EQ(engine::JsonFind(Doc(), "missing"), nullptr);
    // A key is not an index: "0" finds nothing in an array that does have an element 0.
    EXPECT_EQ(engine::JsonFind(nlohmann::json::array({ 1 }), "0"), nullptr);
    // A bare string equal to the key is no object and has no members.
    EXPECT_EQ(engine::JsonFind(nlohmann::json("int"), "int"), nullptr);
    EXPECT_NE(engine::JsonFindObject(Doc(), "obj"), nullptr);
    EXPECT_EQ(engine::JsonFindObject(Doc(), "arr"), nullptr);
    EXPECT_EQ(engine::JsonFindObject(Doc(), "int"), nullptr);
}

// numberText tells the getter whether a string that spells a number may be read as one.
struct IntCase {
    const char* key;
    engine::NumberText numberText;
    int64_t expected;
};

TEST(JsonGetters, IntReadsWholeNumbersAndFallsBackOnAnythingElse)
{
    // Does not occur in Doc(), so getting it back proves that the fallback was used.
    constexpr int64_t kFallback = -555;
    constexpr engine::NumberText kReject = engine::NumberText::Reject;
    constexpr engine::NumberText kAccept = engine::NumberText::Accept;
    // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2, not -3. The same holds for
    // accepted texts, so "12.5" gives 12, and "1e3" gives 1000. A text has to be a number from its
    // first character to its last: a leading space, a plus sign or trailing letters bring the
    // fallback. Values outside int64_t also bring the fallback and are not clamped to the nearest
    // end.
    const IntCase cases[] = {
        { "int", kReject, 42 },
        { "neg", kReject, -7 },
        { "zero", kReject, 0 },
        { "max", kReject, INT64_MAX },
        { "min", kReject, INT64_MIN },
        { "over", kReject, kFallback },
        { "huge", kReject, kFallback },
        { "frac", kReject, 2 },
        { "negfrac", kReject, -2 },
        { "text", kReject, kFallback },
        { "numtext", kReject, kFallback },
        { "numtext", kAccept, 1700000000 },
        { "fractext", kAccept, 12 },
        { "exptext", kAccept, 1000 },
        { "text", kAccept, kFallback },
        { "badtext", kAccept, kFallback },
        { "spacetext", kAccept, kFallback },
        { "plustext", kAccept, kFallback },
        { "inftext", kAccept, kFallback },
        { "hugetext", kAccept, kFallback },
        { "bool", kAccept, kFallback },
        { "null", kAccept, kFallback },
        { "arr", kAccept, kFallback },
        { "obj", kAccept, kFallback },
        { "missing", kAccept, kFallback },
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.numberText == kAccept ? " (texts accepted)" : ""));
        EXPECT_EQ(engine::JsonInt(Doc(), c.key, kFallback, c.numberText), c.expected);
    }
    // An array in place of the object gives the fallback too.
    EXPECT_EQ(engine::JsonInt(nlohmann::json::array(), "int", 5), 5);
}

struct DoubleCase {
    const char* key;
    engine::NumberText numberText;
    double expected;
};

TEST(JsonGetters, DoubleReadsAnyNumberAndFallsBackOnAnythingElse)
{
    constexpr double kFallback = -0.5;
    constexpr engine::NumberText kReject = engine::NumberText::Reject;
    constexpr engine::NumberText kAccept = engine::NumberText::Accept;
    // "over" and "hugetext" do not fit an int64_t but are read here, as a double covers them.
    // 99999999999999999999 has no exact double; the nearest one is 1e20.
    const DoubleCase cases[] = {
        { "int", kReject, 42.0 },
        { "frac", kReject, 2.9 },
        { "huge", kReject, 1e30 },
        { "over", kReject, 9223372036854775808.0 },
        { "fractext", kReject, kFallback },
        { "fractext", kAccept, 12.5 },
        { "hugetext", kAccept, 1e20 },
        { "inftext", kAccept, kFallback },
        { "badtext", kAccept, kFallback },
        { "bool", kAccept, kFallback },
        { "null", kAccept, kFallback },
        { "missing", kAccept, kFallback },
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.numberText == kAccept ? " (texts accepted)" : ""));
        EXPECT_DOUBLE_EQ(engine::JsonDouble(Doc(), c.key, kFallback, c.numberText), c.expected);
    }
}

TEST(JsonGetters, BoolAndTextReadOnlyTheirOwnKind)
{
    EXPECT_TRUE(engine::JsonBool(Doc(), "bool", false));
    // The fallbacks in this group are the opposite of what a conversion would give. 42 would
    // convert to true, so false is passed and expected; 0 would convert to false, so true is.
    EXPECT_FALSE(engine::JsonBool(Doc(), "int", false));
    EXPECT_TRUE(engine::JsonBool(Doc(), "zero", true));
    EXPECT_FALSE(engine::JsonBool(Doc(), "text", false));
    EXPECT_TRUE(engine::JsonBool(Doc(), "null", true));
    EXPECT_TRUE(engine::JsonBool(Doc(), "missing", true));

    EXPECT_EQ(engine::JsonText(Doc(), "text", "fb"), "hello");
    EXPECT_EQ(engine::JsonText(Doc(), "int", "fb"), "fb");
    EXPECT_EQ(engine::JsonText(Doc(), "bool", "fb"), "fb");
    EXPECT_EQ(engine::JsonText(Doc(), "null", "fb"), "fb");
    EXPECT_EQ(engine::JsonText(Doc(), "obj", "fb"), "fb");
}

TEST(JsonGetters, IntArraySkipsElementsThatAreNotWholeNumbers)
{
    const std::vector<int64_t> fallback { 9 };
    // Traced through "arr": 1 stays, 2.0 becomes 2, "3" is skipped as a text, 4.5 is cut to 4,
    // null and true are skipped, the smallest int64_t stays, 1e30 is out of range and [5] is no
    // number.
    EXPECT_EQ(engine::JsonIntArray(Doc(), "arr", fallback), (std::vector<int64_t> { 1, 2, 4, INT64_MIN }));
    EXPECT_EQ(engine::JsonIntArray(Doc(), "obj", fallback), fallback);
    EXPECT_EQ(engine::JsonIntArray(Doc(), "text", fallback), fallback);
    EXPECT_EQ(engine::JsonIntArray(Doc(), "missing", fallback), fallback);
    // An empty array is a present value, so the result is empty and not the fallback.
    EXPECT_EQ(engine::JsonIntArray(*engine::ParseOutsideJson(R"({"a":[]})"), "a", fallback), std::vector<int64_t> {});
}

} // namespace
