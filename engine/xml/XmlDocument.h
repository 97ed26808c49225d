#pragma once

#include "engine/core/Result.h"
#include "engine/xml/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
}

namespace engine {

// A parsed XML text: walk it from Root(). Parsing never throws; a malformed text gives a one-line error naming the
// source and the line.
class XmlDocument final {
public:
    // Texts larger than this are refused before parsing.
    static constexpr size_t kMaxTextBytes = 16u << 20;

    static Result<XmlDocument> Parse(std::string_view text, std::string_view sourceName = "XML text");
    static Result<XmlDocument> LoadFile(const std::string& path);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The root element; never null for a parsed document.
    XmlElement Root() const;

private:
    explicit XmlDocument(std::unique_ptr<tinyxml2::XMLDocument> document);
    std::unique_ptr<tinyxml2::XMLDocument> document;
};

} // namespace engine
