/*
 * Exercises the XML reader from text or file to elements, attributes and errors. Parsing gives a
 * result that holds either a document or an error text, so each test checks which one it got
 * before using it. Lookups that find nothing give null elements or empty optionals, which lets
 * callers chain calls without testing every link.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::XmlDocument;
using engine::XmlElement;

constexpr const char* kLanguageFile = R"(<?xml version="1.0" encoding="utf-8"?>
<Language ID="3" LANG="Français">
  <Text key="Free">Gratuit</Text>
  <Text key="Max">Max &amp; plus</Text>
  <Note/>
</Language>
)";

TEST(XmlDocument, WalksElementsAttributesAndTexts)
{
    engine::Result<XmlDocument> document = XmlDocument::Parse(kLanguageFile, "fr.xml");
    ASSERT_TRUE(document.HasValue()) << document.ErrorText();
    const XmlElement root = document->Root();
    EXPECT_EQ(root.Name(), "Language");
    EXPECT_EQ(root.IntAttribute("ID"), 3);
    EXPECT_EQ(root.Attribute("LANG"), "Français");
    EXPECT_FALSE(root.Attribute("lang").has_value()) << "names are case-sensitive";

    std::vector<std::pair<std::string, std::string>> texts;
    // The loop ends when the next sibling is a null element, which converts to false. Filtering by
    // name leaves Note out, so two pairs are collected although the root has three children.
    for (XmlElement child = root.FirstChild("Text"); child; child = child.NextSibling("Text"))
        texts.emplace_back(std::string(child.Attribute("key").value_or("?")), std::string(child.Text()));
    const std::vector<std::pair<std::string, std::string>> expected = { { "Free", "Gratuit" }, { "Max", "Max & plus" } };
    // Also proves that the entity in the second text is decoded to a plain ampersand.
    EXPECT_EQ(texts, expected);

    const std::vector<XmlElement> children = root.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[2].Name(), "Note");
    EXPECT_EQ(children[2].Text(), "") << "an empty element has no text";
    EXPECT_EQ(children[0].Line(), 3);

    // The checks by index rely on attributes keeping their order in the text: ID, then LANG.
    const auto attributes = root.Attributes();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].first, "ID");
    EXPECT_EQ(attributes[1].second, "Français");
}

TEST(XmlDocument, NullElementsAnswerWithNothing)
{
    engine::Result<XmlDocument> document = XmlDocument::Parse("<Language/>");
    ASSERT_TRUE(document.HasValue());
    // Everything below is asked of this one null element; each call must answer with an empty
    // value, and navigating from it gives another null element.
    const XmlElement missing = document->Root().FirstChild("Text");
    EXPECT_TRUE(missing.IsNull());
    EXPECT_EQ(missing.Name(), "");
    EXPECT_FALSE(missing.Attribute("key").has_value());
    EXPECT_EQ(missing.Text(), "");
    EXPECT_TRUE(missing.FirstChild().IsNull());
    EXPECT_TRUE(missing.NextSibling().IsNull());
    EXPECT_TRUE(missing.Children().empty());
}

TEST(XmlElement, IntAttributeTakesOnlyADecimalInteger)
{
    struct Case {
        const char* value;
        std::optional<int> expected;
    };
    // Surrounding spaces, one sign and leading zeros are accepted, and 0012 is read as decimal 12,
    // not octal 10. The whole value must be a number, so 12abc is refused rather than cut to 12.
    // 2147483647 is the largest 32-bit int; one more gives no value instead of wrapping round.
    const Case cases[] = {
        { "3", 3 }, { " 7 ", 7 }, { "-2", -2 }, { "+4", 4 }, { "0012", 12 }, { "2147483647", 2147483647 },
        { "12abc", std::nullopt }, { "0x1F", std::nullopt }, { "", std::nullopt }, { " ", std::nullopt },
        { "2147483648", std::nullopt }, { "1.5", std::nullopt }, { "+-1", std::nullopt }, { "three", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ID=\"") + c.value + "\"");
        engine::Result<XmlDocument> document = XmlDocument::Parse(std::string("<L ID=\"") + c.value + "\"/>");
        ASSERT_TRUE(document.HasValue()) << document.ErrorText();
        // Comparing optionals covers both kinds of case: an expected nullopt matches only an empty
        // answer, so a refused value cannot pass as 0.
        EXPECT_EQ(document->Root().IntAttribute("ID"), c.expected);
    }
    engine::Result<XmlDocument> document = XmlDocument::Parse("<L/>");
    ASSERT_TRUE(document.HasValue());
    EXPECT_FALSE(document->Root().IntAttribute("ID").has_value()) << "missing attribute";
}

TEST(XmlDocument, MalformedTextGivesAOneLineErrorNamingTheSource)
{
    struct Case {
        const char* name;
        const char* text;
        // A fragment the error must contain: the line number where the case pins one down,
        // otherwise just the source name given to Parse.
        const char* mentions;
    };
    const Case cases[] = {
        { "empty", "", "lang.xml" },
        { "blank", "  \n ", "lang.xml" },
        { "unclosed root", "<Language ID=\"1\">\n<Text key=\"a\">A</Text>\n", "lang.xml" },
        { "mismatched tags", "<Language>\n<Text key=\"a\">A</Txt>\n</Language>", "line 2" },
        { "unquoted attribute", "<Language ID=3/>", "line 1" },
        { "plain text", "just words", "lang.xml" },
        { "two roots", "<a/><b>", "lang.xml" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Result<XmlDocument> document = XmlDocument::Parse(c.text, "lang.xml");
        // Must come before the error text is read; a failure here ends the whole test, so later
        // cases are not run.
        ASSERT_FALSE(document.HasValue());
        EXPECT_NE(document.ErrorText().find(c.mentions), std::string::npos) << document.ErrorText();
        EXPECT_EQ(document.ErrorText().find('\n'), std::string::npos) << document.ErrorText();
    }
}

TEST(XmlDocument, MissingFileIsAnError)
{
    // The path is joined from adjacent string literals at compile time, so the fixture directory
    // macro has to expand to a literal.
    engine::Result<XmlDocument> document = XmlDocument::LoadFile(TIDYTABLES_FIXTURE_DIR "/no/such/file.xml");
    ASSERT_FALSE(document.HasValue());
    EXPECT_NE(document.ErrorText().find("cannot open"), std::string::npos) << document.ErrorText();
}

} // namespace
