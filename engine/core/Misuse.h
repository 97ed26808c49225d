#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Engine calls that game code made at a moment the engine cannot honour (adding a component to a destroyed object,
// a parenting cycle, ...). The call is refused in every build and reported here: each distinct message once, on
// stderr in debug builds, and counted in all builds so tests can check that a refusal happened.
//
//     if (newParent->IsChildOf(*this))
//         return Misuse::Report("SetParent: an object cannot become its own descendant");
class Misuse final {
public:
    static void Report(const char* message);
    // How often this message was reported since the last Reset.
    static size_t Count(std::string_view message);
    static size_t Total();
    static void Reset();
};

} // namespace engine
