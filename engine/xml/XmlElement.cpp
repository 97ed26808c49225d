/*
 * Reads names, attributes, text and neighbours straight from the tinyxml2 node behind a view,
 * testing for a null node first so that a walk may run off the tree. IntAttribute builds on
 * Attribute, and Children on FirstChild and NextSibling. The returned string views point at
 * strings the document holds, so copy them if they must outlive it.
 */
#include "engine/xml/XmlElement.h"

#include <tinyxml2.h>

#include <charconv>
#include <string>

namespace engine {

namespace {
    bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}

std::string_view XmlElement::Name() const
{
    return element != nullptr ? std::string_view(element->Name()) : std::string_view {};
}

int XmlElement::Line() const
{
    return element != nullptr ? element->GetLineNum() : 0;
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const
{
    if (element == nullptr)
        return std::nullopt;
    // tinyxml2 needs a null-terminated name, which a string_view does not promise, hence the
    // temporary string. The value found belongs to the document, not to that temporary.
    const char* value = element->Attribute(std::string(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string_view(value);
}

std::optional<int32_t> XmlElement::IntAttribute(std::string_view name) const
{
    std::optional<std::string_view> text = Attribute(name);
    if (!text)
        return std::nullopt;
    std::string_view digits = *text;
    while (!digits.empty() && IsBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && IsBlank(digits.back()))
        digits.remove_suffix(1);
    // from_chars takes no '+', but a written "+3" is still plainly the number 3.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.remove_prefix(1);
    int32_t value = 0;
    const char* end = digits.data() + digits.size();
    // "+-3" still has its plus here, so from_chars refuses it instead of reading -3.
    auto [stop, error] = std::from_chars(digits.data(), end, value, 10);
    // "12abc" converts to 12 but leaves stop at the 'a', so the comparison with end rejects it. A
    // number beyond 32 bits sets error.
    if (digits.empty() || error != std::errc {} || stop != end)
        return std::nullopt;
    return value;
}

std::vector<std::pair<std::string_view, std::string_view>> XmlElement::Attributes() const
{
    std::vector<std::pair<std::string_view, std::string_view>> result;
    if (element == nullptr)
        return result;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
        result.emplace_back(a->Name(), a->Value());
    return result;
}

std::string_view XmlElement::Text() const
{
    if (element == nullptr)
        return {};
    const char* text = element->GetText();
    // Building a string_view from a null pointer is undefined, so missing text becomes an empty
    // view.
    return text != nullptr ? std::string_view(text) : std::string_view {};
}

XmlElement XmlElement::FirstChild(std::string_view name) const
{
    if (element == nullptr)
        return XmlElement();
    // An empty name means any element; passed on as "", it would match none.
    if (name.empty())
        return XmlElement(element->FirstChildElement());
    return XmlElement(element->FirstChildElement(std::string(name).c_str()));
}

XmlElement XmlElement::NextSibling(std::string_view name) const
{
    if (element == nullptr)
        return XmlElement();
    if (name.empty())
        return XmlElement(element->NextSiblingElement());
    return XmlElement(element->NextSiblingElement(std::string(name).c_str()));
}

std::vector<XmlElement> XmlElement::Children() const
{
    std::vector<XmlElement> result;
    // The null view after the last child converts to false and ends the loop.
    for (XmlElement child = FirstChild(); child; child = child.NextSibling())
        result.push_back(child);
    return result;
}

} // namespace engine
