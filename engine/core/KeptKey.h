#pragma once

#include <string>
#include <string_view>

namespace engine {

// A saved key made of a prefix, an object's name and a suffix ("Builder_Table3_Unlocked"), kept between calls and
// made again only when one of them no longer matches: a component that reads its key on every frame or order
// allocates nothing once the key is made, and a renamed object still reads its own key.
class KeptKey final {
public:
    const std::string& Of(std::string_view prefix, std::string_view name, std::string_view suffix)
    {
        const bool matches = key.size() == prefix.size() + name.size() + suffix.size() && key.starts_with(prefix)
            && std::string_view(key).substr(prefix.size(), name.size()) == name && key.ends_with(suffix);
        if (!matches) {
            key.clear();
            key.append(prefix).append(name).append(suffix);
        }
        return key;
    }

private:
    std::string key;
};

} // namespace engine
