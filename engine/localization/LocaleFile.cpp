/*
 * Turns the JSON text of one locale into a filled LocaleFile, or into a one-line error that starts
 * with the source name. Load reads the file and hands its text to Parse, which checks the size,
 * the JSON form, the locale's own members and then each table. The first check that fails ends the
 * work, and the half-filled result is dropped with it.
 */
#include "engine/localization/LocaleFile.h"

#include "engine/platform/TextFile.h"

#include <nlohmann/json.hpp>

#include "engine/json/SafeJson.h"

namespace engine {

namespace {

    using Json = nlohmann::json;

    bool IsLocaleCode(std::string_view code)
    {
        // The same limit of 32 applies when the kept choice is read back, so a code accepted here
        // is not refused there.
        if (code.empty() || code.size() > 32)
            return false;
        for (char c : code) {
            // Ranges are spelled out so that the answer does not depend on the C locale; a byte
            // outside ASCII is refused.
            const bool isAllowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
            if (!isAllowed)
                return false;
        }
        return true;
    }

} // namespace

Result<LocaleFile> LocaleFile::Parse(std::string_view text, std::string_view sourceName)
{
    using R = Result<LocaleFile>;
    const std::string where(sourceName);
    if (text.size() > kMaxTextBytes)
        return R::Error(where + ": locale file larger than " + std::to_string(kMaxTextBytes) + " bytes");
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return R::Error(where + ": " + JsonErrorText(text));
    if (!document.is_object())
        return R::Error(where + ": a locale file is a JSON object");

    LocaleFile file;
    auto code = document.find("locale");
    // The order matters: get_ref throws on a value that is not a string, so is_string has to come
    // first.
    if (code == document.end() || !code->is_string() || !IsLocaleCode(code->get_ref<const std::string&>()))
        return R::Error(where + ": \"locale\" must be a code of letters, digits, '-' or '_'");
    file.locale.code = code->get<std::string>();

    auto name = document.find("name");
    if (name == document.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return R::Error(where + ": \"name\" must be a non-empty text");
    file.locale.name = name->get<std::string>();

    if (auto native = document.find("nativeName"); native != document.end()) {
        if (!native->is_string())
            return R::Error(where + ": \"nativeName\" must be a text");
        file.locale.nativeName = native->get<std::string>();
    }

    auto tables = document.find("tables");
    if (tables == document.end() || !tables->is_object())
        return R::Error(where + ": \"tables\" must be an object of table name -> {key: text}");
    // The library keeps object members sorted by key, so tables arrive in name order, not in file
    // order.
    for (auto table = tables->begin(); table != tables->end(); ++table) {
        if (!table.value().is_object())
            return R::Error(where + ": tables/" + table.key() + " must be an object of key -> text");
        StringTable strings(table.key(), file.locale.code);
        for (auto entry = table.value().begin(); entry != table.value().end(); ++entry) {
            if (!entry.value().is_string())
                return R::Error(where + ": tables/" + table.key() + "/" + entry.key() + " must be a text");
            strings.Set(entry.key(), entry.value().get<std::string>());
        }
        file.tables.push_back(std::move(strings));
    }
    return R::Ok(std::move(file));
}

Result<LocaleFile> LocaleFile::Load(const std::string& path)
{
    // The limit goes to the reader too; Parse repeats the check because it can be called with text
    // from elsewhere.
    Result<std::string> text = ReadTextFile(path, kMaxTextBytes);
    if (!text)
        return Result<LocaleFile>::Error(text.ErrorText());
    return Parse(text.Value(), path);
}

} // namespace engine
