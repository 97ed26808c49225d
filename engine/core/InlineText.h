#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/core/Assert.h"

namespace engine {

// A short text put together on the stack, for saved keys and labels made inside a frame, where a std::string would
// allocate once it outgrows its own few bytes: InlineText<> { "Skin", "Version3", "IsUnlocked" } reads as
// "SkinVersion3IsUnlocked". It holds up to Capacity characters; a longer text is a mistake of the caller (asserted)
// and is cut at Capacity in builds without asserts.
template <size_t Capacity = 64>
class InlineText final {
public:
    InlineText() = default;
    InlineText(std::initializer_list<std::string_view> parts)
    {
        for (std::string_view part : parts)
            Append(part);
    }

    InlineText& Append(std::string_view part)
    {
        ENGINE_ASSERT(part.size() <= Capacity - size && "the text outgrew its InlineText: give it a larger Capacity");
        const size_t n = std::min(part.size(), Capacity - size);
        std::copy_n(part.data(), n, text + size);
        size += n;
        return *this;
    }
    std::string_view View() const { return { text, size }; }
    operator std::string_view() const { return View(); }

private:
    char text[Capacity] {};
    size_t size = 0;
};

} // namespace engine
