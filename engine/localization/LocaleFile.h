#pragma once

#include "engine/core/Result.h"
#include "engine/localization/LocalizationTypes.h"
#include "engine/localization/StringTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One locale's file: who it is and its string tables. The JSON form, one file per locale in content/locales/:
//   {
//     "locale": "fr",                 // code: letters, digits, '-' and '_'; unique across the files
//     "name": "French",               // the locale's own display text
//     "nativeName": "Français",       // optional: native name of its culture; leave it out for a locale without one
//     "tables": {                     // table name -> key -> text; every text is a JSON string
//       "TextTable": { "Free": "Gratuit", "Max": "Max" }
//     }
//   }
struct LocaleFile final {
    // Locale files larger than this are refused before parsing.
    static constexpr size_t kMaxTextBytes = 4u << 20;

    Locale locale;
    std::vector<StringTable> tables;

    // A one-line error names `sourceName` and the member at fault; a file is taken whole or not at all.
    static Result<LocaleFile> Parse(std::string_view text, std::string_view sourceName);
    static Result<LocaleFile> Load(const std::string& path);
};

} // namespace engine
