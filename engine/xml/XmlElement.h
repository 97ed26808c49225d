#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// A read-only view of one element of an XmlDocument, valid while the document lives. A null view (no such element)
// answers every question with nothing, so a walk over a document of the wrong shape reads as empty, never crashes.
class XmlElement final {
public:
    XmlElement() = default;
    explicit XmlElement(const tinyxml2::XMLElement* node)
        : element(node)
    {
    }

    explicit operator bool() const { return element != nullptr; }
    bool IsNull() const { return element == nullptr; }

    std::string_view Name() const;
    // Line in the source text, for error messages; 0 for a null view.
    int Line() const;

    std::optional<std::string_view> Attribute(std::string_view name) const;
    // A decimal integer attribute (an optional sign, digits, blanks around allowed); nothing when the attribute is
    // missing, holds anything else ("12abc", "0x1F", "") or does not fit in 32 bits.
    std::optional<int32_t> IntAttribute(std::string_view name) const;
    // Every attribute in document order, as (name, value).
    std::vector<std::pair<std::string_view, std::string_view>> Attributes() const;

    // The text content directly inside the element (entities decoded); empty when it has none or starts with a
    // child element.
    std::string_view Text() const;

    // The first child element, or the first with that name when a name is given; null when there is none.
    XmlElement FirstChild(std::string_view name = {}) const;
    // The next sibling element, or the next with that name; null when there is none.
    XmlElement NextSibling(std::string_view name = {}) const;
    std::vector<XmlElement> Children() const;

private:
    const tinyxml2::XMLElement* element = nullptr;
};

} // namespace engine
