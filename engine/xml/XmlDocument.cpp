/*
 * Turns XML text, or a file holding it, into an owned tinyxml2 tree or a one-line error. LoadFile
 * reads the file and passes its text to Parse, which checks the size, parses, and makes sure there
 * is a root element before it wraps the tree. The elements reached from Root() point into that
 * tree, so they must not be used once the document is destroyed or assigned over.
 */
#include "engine/xml/XmlDocument.h"

#include "engine/platform/TextFile.h"

#include <tinyxml2.h>

namespace engine {

namespace {

    std::string Describe(tinyxml2::XMLError error)
    {
        switch (error) {
        case tinyxml2::XML_ERROR_EMPTY_DOCUMENT:
            return "the text holds no element";
        case tinyxml2::XML_ERROR_MISMATCHED_ELEMENT:
            return "a closing tag does not match its opening tag";
        case tinyxml2::XML_ERROR_PARSING_ATTRIBUTE:
            return "an attribute is malformed (unquoted value?)";
        case tinyxml2::XML_ERROR_PARSING_ELEMENT:
            return "an element is malformed or not closed";
        case tinyxml2::XML_ERROR_PARSING_TEXT:
            return "text outside the root element, or an element not closed";
        case tinyxml2::XML_ERROR_PARSING_CDATA:
            return "a CDATA section is not closed";
        case tinyxml2::XML_ERROR_PARSING_COMMENT:
            return "a comment is not closed";
        case tinyxml2::XML_ERROR_PARSING_DECLARATION:
            return "a declaration is malformed";
        case tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED:
            return "elements are nested too deeply";
        default:
            return tinyxml2::XMLDocument::ErrorIDToName(error);
        }
    }

} // namespace

XmlDocument::XmlDocument(std::unique_ptr<tinyxml2::XMLDocument> parsed)
    : document(std::move(parsed))
{
}

// Defined here because destroying the unique_ptr needs the complete tinyxml2 type, which the
// header only declares.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text, std::string_view sourceName)
{
    const std::string where(sourceName);
    // The limit is inclusive: a text of exactly 16777216 bytes is still parsed.
    if (text.size() > kMaxTextBytes)
        return Result<XmlDocument>::Error(where + ": XML text larger than " + std::to_string(kMaxTextBytes) + " bytes");
    auto parsed = std::make_unique<tinyxml2::XMLDocument>();
    // tinyxml2 reads an empty buffer as "no input" rather than as an empty document; both are errors here.
    const tinyxml2::XMLError error = parsed->Parse(text.data(), text.size());
    if (error != tinyxml2::XML_SUCCESS) {
        const int line = parsed->ErrorLineNum();
        std::string message = where + ": malformed XML";
        if (line > 0)
            message += " at line " + std::to_string(line);
        message += ": " + Describe(error);
        // tinyxml2's own detail ends with what it was reading ("XMLElement name=Text"); keep that part.
        const std::string detail = parsed->ErrorStr();
        // For "... Line number=3: XMLElement name=Text" the part after the last ": " is kept. If
        // "Line number=" is absent, find gives npos, the largest size_t, so the test below fails
        // and nothing is added.
        const size_t colon = detail.rfind(": ");
        if (colon != std::string::npos && detail.find("Line number=") < colon)
            message += " (" + detail.substr(colon + 2) + ")";
        return Result<XmlDocument>::Error(std::move(message));
    }
    // A text with only a comment parses without error yet has no element; refusing it here keeps
    // Root() non-null for a parsed document.
    if (parsed->RootElement() == nullptr)
        return Result<XmlDocument>::Error(where + ": XML text has no root element");
    return Result<XmlDocument>::Ok(XmlDocument(std::move(parsed)));
}

Result<XmlDocument> XmlDocument::LoadFile(const std::string& path)
{
    // A read error is passed on unchanged, while a parse error gets the path as its source name.
    Result<std::string> text = ReadTextFile(path, kMaxTextBytes);
    if (!text)
        return Result<XmlDocument>::Error(text.ErrorText());
    return Parse(text.Value(), path);
}

XmlElement XmlDocument::Root() const
{
    // A moved-from document holds a null pointer and gives a null view.
    return XmlElement(document != nullptr ? document->RootElement() : nullptr);
}

} // namespace engine
