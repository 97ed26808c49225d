/*
 * Exercises the typed key-value behaviour of a Prefs store that lives only in memory. Each test
 * opens its own store, writes through the setters for int, float and text, and then checks what
 * the getters, HasKey and the unsaved-changes flag report. The table of read cases goes through
 * Write and Read, which turn a PrefsValue variant into the setter or getter for its kind; the
 * other tests call the store directly. Reads take a default, so a value of the wrong kind looks
 * the same as a missing one until HasKey is asked.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using engine::Prefs;
using engine::PrefsValue;

// Chosen separately from the stored value, so a table row can store one kind and read it back as
// another.
enum class Kind { Int, Float, Text };

// Lets the alternative held by the variant pick the setter. What is neither int nor float is taken
// as a string, and std::get throws if it is not one.
void Write(Prefs& prefs, std::string_view key, const PrefsValue& value)
{
    if (const int32_t* number = std::get_if<int32_t>(&value))
        prefs.SetInt(key, *number);
    else if (const float* real = std::get_if<float>(&value))
        prefs.SetFloat(key, *real);
    else
        prefs.SetString(key, std::get<std::string>(value));
}

// The defaults are values that no case stores, so getting -7, -7.5 or "fallback" can only mean
// that the getter fell back.
PrefsValue Read(const Prefs& prefs, std::string_view key, Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return prefs.GetInt(key, -7);
    case Kind::Float:
        return prefs.GetFloat(key, -7.5f);
    case Kind::Text:
        return prefs.GetString(key, "fallback");
    }
    // Reached only when kind holds something outside its enumerators; it gives such a path a value
    // to return.
    return {};
}

// Names the kind beside the value for failure messages, so that int 3 and float 3.000000 can be
// told apart.
std::string Describe(const PrefsValue& value)
{
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return "int " + std::to_string(*number);
    if (const float* real = std::get_if<float>(&value))
        return "float " + std::to_string(*real);
    return "text \"" + std::get<std::string>(value) + "\"";
}

struct ReadCase {
    const char* name;
    std::optional<PrefsValue> stored; // Nothing: the key was never written.
    Kind read;
    PrefsValue expected;
    // True for a key of any kind: a float read as an int gives the default, yet the key is there.
    bool hasKey;
};

TEST(Prefs, ReadsGiveTheDefaultWhileAbsentOrOfAnotherKind)
{
    const ReadCase cases[] = {
        { "absent int", std::nullopt, Kind::Int, int32_t { -7 }, false },
        { "absent float", std::nullopt, Kind::Float, -7.5f, false },
        { "absent text", std::nullopt, Kind::Text, std::string("fallback"), false },
        { "int as int", int32_t { 42 }, Kind::Int, int32_t { 42 }, true },
        { "stored zero is not absent", int32_t { 0 }, Kind::Int, int32_t { 0 }, true },
        { "int as float", int32_t { 42 }, Kind::Float, -7.5f, true },
        { "int as text", int32_t { 42 }, Kind::Text, std::string("fallback"), true },
        { "float as float", 2.25f, Kind::Float, 2.25f, true },
        { "float as int", 2.25f, Kind::Int, int32_t { -7 }, true },
        { "whole float as int", 3.0f, Kind::Int, int32_t { -7 }, true },
        { "float as text", 2.25f, Kind::Text, std::string("fallback"), true },
        { "text as text", std::string("hello"), Kind::Text, std::string("hello"), true },
        { "empty text is not absent", std::string(), Kind::Text, std::string(), true },
        { "digits as int are not parsed", std::string("12"), Kind::Int, int32_t { -7 }, true },
        { "digits as float are not parsed", std::string("1.5"), Kind::Float, -7.5f, true },
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key name, so a store kept between them would make the absent cases
        // find an old value.
        std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
        if (c.stored.has_value())
            Write(*prefs, "key", *c.stored);
        const PrefsValue actual = Read(*prefs, "key", c.read);
        // Variants are equal only when they hold the same alternative, so this checks the kind as
        // well as the number.
        EXPECT_EQ(actual, c.expected) << "read " << Describe(actual);
        EXPECT_EQ(prefs->HasKey("key"), c.hasKey);
    }
}

TEST(Prefs, AWriteOfAnotherKindReplacesTheKind)
{
    std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
    prefs->SetInt("coins", 10);
    prefs->SetString("coins", "ten");
    // Getting -1 and not 10 shows that the int was not kept beside the text under the same name.
    EXPECT_EQ(prefs->GetInt("coins", -1), -1);
    EXPECT_EQ(prefs->GetString("coins"), "ten");
    prefs->SetFloat("coins", 10.5f);
    EXPECT_EQ(prefs->GetString("coins", "none"), "none");
    EXPECT_EQ(prefs->GetFloat("coins"), 10.5f);
}

TEST(Prefs, KeysMatchByteForByte)
{
    std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
    // The length of 3 keeps the NUL and the b. Built from the literal alone, the string would end
    // at "a" and overwrite the first key.
    const std::string withNul("a\0b", 3);
    prefs->SetInt("a", 1);
    prefs->SetInt("A", 2);
    prefs->SetInt("a ", 3);
    prefs->SetInt(withNul, 4);
    prefs->SetInt("", 5);
    EXPECT_EQ(prefs->GetInt("a"), 1);
    EXPECT_EQ(prefs->GetInt("A"), 2);
    EXPECT_EQ(prefs->GetInt("a "), 3);
    EXPECT_EQ(prefs->GetInt(withNul), 4);
    // A default string_view has a null data pointer and length zero; it must find the value
    // written under "".
    EXPECT_EQ(prefs->GetInt(std::string_view()), 5);
    EXPECT_FALSE(prefs->HasKey("ab"));
}

TEST(Prefs, DeletedKeysReadAsAbsentAndCanBeWrittenAgain)
{
    std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
    prefs->SetInt("level", 3);
    prefs->SetString("name", "Ada");
    prefs->DeleteKey("level");
    // Deleting a key that does not exist must leave the others alone, which the read of "name"
    // below confirms.
    prefs->DeleteKey("never-written");
    EXPECT_FALSE(prefs->HasKey("level"));
    EXPECT_EQ(prefs->GetInt("level", 1), 1);
    EXPECT_EQ(prefs->GetString("name"), "Ada");
    prefs->SetInt("level", 4);
    EXPECT_EQ(prefs->GetInt("level"), 4);

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("level"));
    EXPECT_FALSE(prefs->HasKey("name"));
    prefs->SetInt("level", 5);
    EXPECT_EQ(prefs->GetInt("level"), 5);
}

TEST(Prefs, RewritingTheHeldValueLeavesNothingToSave)
{
    std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
    prefs->SetInt("i", 1);
    prefs->SetFloat("f", 0.0f);
    prefs->SetString("s", "x");
    // The first writes are changes themselves, so they have to be committed before the rewrites
    // can be judged on their own.
    ASSERT_TRUE(prefs->Commit());
    EXPECT_FALSE(prefs->HasUnsavedChanges());

    prefs->SetInt("i", 1);
    prefs->SetFloat("f", 0.0f);
    prefs->SetString("s", "x");
    EXPECT_FALSE(prefs->HasUnsavedChanges());

    // Negative zero is another float, so it must be saved.
    prefs->SetFloat("f", -0.0f);
    // 0.0f == -0.0f is true, so a comparison with == would take this write for a rewrite and lose
    // the sign.
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    EXPECT_TRUE(std::signbit(prefs->GetFloat("f")));
}

TEST(Prefs, InMemoryCommitsSucceedAndClearTheChanges)
{
    std::unique_ptr<Prefs> prefs = Prefs::OpenInMemory();
    prefs->SetInt("a", 1);
    // The clear stands between two writes, so order matters: "a" must go and "b" must stay, while
    // a clear applied last would remove both.
    prefs->DeleteAll();
    prefs->SetInt("b", 2);
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    const engine::Status saved = prefs->Commit();
    EXPECT_TRUE(saved) << saved.ErrorText();
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    EXPECT_FALSE(prefs->LastCommitFailed());
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("b"), 2);
}

} // namespace
