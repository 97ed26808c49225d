#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
// A text drawn in its element's rectangle with the engine's font (DejaVu Sans), aligned within the rectangle and
// wrapped at its width.
class Text final : public Graphic {
public:
    static void Describe(ComponentType<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    std::string text;                              // UTF-8.
    int fontSize = 36;                             // Canvas units (pixels at the reference resolution).
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;                              // Breaks lines at the rectangle's width.
};

} // namespace engine
