#pragma once

#include <map>
#include <string>

namespace game {

// One language of the self-made text store: its name as its file gives it, and its texts by key.
struct Language final {
    std::string languageString;
    std::map<std::string, std::string, std::less<>> textKeyValueList;
};

} // namespace game
