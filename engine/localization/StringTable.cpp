/*
 * Stores the texts of one table by key and looks them up without building a temporary string.
 */
#include "engine/localization/StringTable.h"

namespace engine {

namespace {
    // Text returns a reference, so a missing key needs an empty string that outlives the call.
    const std::string kEmptyText;
}

StringTable::StringTable(std::string tableName, std::string locale)
    : name(std::move(tableName))
    , localeCode(std::move(locale))
{
}

void StringTable::Set(std::string key, std::string text)
{
    // Setting a key again replaces its text.
    entries.insert_or_assign(std::move(key), std::move(text));
}

const std::string* StringTable::Find(std::string_view key) const
{
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

const std::string& StringTable::Text(std::string_view key) const
{
    const std::string* text = Find(key);
    return text != nullptr ? *text : kEmptyText;
}

} // namespace engine
