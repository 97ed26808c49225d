#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A language the game can be shown in.
struct Locale final {
    std::string code;       // Identifier of the locale file ("en", "pt-BR"); unique.
    std::string name;       // The locale's own display text ("English").
    std::string nativeName; // Native name of the locale's culture ("Français"); empty when it has no culture.
    bool HasCulture() const { return !nativeName.empty(); }
};

// Identifies one pending asynchronous text lookup; zero is "none" (the lookup completed at once).
struct TextRequestId final {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextRequestId, TextRequestId) = default;
};

} // namespace engine
