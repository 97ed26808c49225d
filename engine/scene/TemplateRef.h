#pragma once

#include <string>
#include <string_view>

namespace engine {

// A template (prefab) named by scene data: the name of a file in content/templates/ without ".json". The loader
// checks that the template exists and parses when it reads the field, so a component holding a set TemplateRef can
// instantiate it without a missing-file case (see engine/scene/Instantiate.h).
struct TemplateRef final {
    TemplateRef() = default;
    explicit TemplateRef(std::string_view templateName)
        : name(templateName)
    {
    }
    bool IsSet() const { return !name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

    std::string name; // Empty: no template.
};

} // namespace engine
