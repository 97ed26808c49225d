#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The texts of one table ("UI", "TextTable") in one locale, by key.
class StringTable final {
public:
    StringTable(std::string name, std::string localeCode);

    const std::string& Name() const { return name; }
    const std::string& LocaleCode() const { return localeCode; }

    void Set(std::string key, std::string text);
    // The text of a key, or null when the table has no such key.
    const std::string* Find(std::string_view key) const;
    // The text of a key; the empty text when the key is missing (never the key itself).
    const std::string& Text(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Count() const { return entries.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    std::string name;
    std::string localeCode;
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> entries;
};

} // namespace engine
