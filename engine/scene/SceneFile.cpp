#include "engine/scene/SceneFile.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/TextFile.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

namespace {

    constexpr size_t kMaxContentBytes = 64u * 1024u * 1024u;
    // Arrays and objects inside each other. An object's children sit two levels below it, so this allows a hundred
    // generations of children, far more than any scene has, and keeps the builder's recursion short.
    constexpr int kMaxContentDepth = 200;

    // The offset of the bracket that opens level kMaxContentDepth + 1, outside strings; npos when the text stays
    // within the limit. Brackets that do not balance are left for the parser to report.
    size_t FirstTooDeep(std::string_view text)
    {
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxContentDepth)
                    return i;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
        }
        return std::string_view::npos;
    }

    // "line 3, column 5" of a byte offset, both counted from 1.
    std::string LineAndColumn(std::string_view text, size_t at)
    {
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // Accepts every event and keeps the first syntax error: run only to explain why the DOM parser refused a text.
    struct ErrorFinder {
        using json = nlohmann::json;
        bool null() { return true; }
        bool boolean(bool) { return true; }
        bool number_integer(json::number_integer_t) { return true; }
        bool number_unsigned(json::number_unsigned_t) { return true; }
        bool number_float(json::number_float_t, const json::string_t&) { return true; }
        bool string(json::string_t&) { return true; }
        bool binary(json::binary_t&) { return true; }
        bool start_object(std::size_t) { return true; }
        bool key(json::string_t&) { return true; }
        bool end_object() { return true; }
        bool start_array(std::size_t) { return true; }
        bool end_array() { return true; }
        bool parse_error(std::size_t at, const std::string&, const json::exception& ex)
        {
            position = at;
            message = ex.what();
            return false;
        }

        std::size_t position = 0;
        std::string message;
    };

    // nlohmann's messages start "[json.exception.parse_error.101] parse error at line 1, column 5: ..."; keep the
    // part after the location, which we give ourselves.
    std::string Reason(const std::string& message)
    {
        size_t colon = message.find(": ");
        return colon == std::string::npos ? message : message.substr(colon + 2);
    }

} // namespace

Result<nlohmann::json> ParseContentJson(std::string_view text, std::string_view fileName)
{
    if (const size_t tooDeep = FirstTooDeep(text); tooDeep != std::string_view::npos) {
        return Result<nlohmann::json>::Error(std::string(fileName) + ": " + LineAndColumn(text, tooDeep)
            + ": nested deeper than " + std::to_string(kMaxContentDepth) + " levels of lists and objects");
    }
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!parsed.is_discarded())
        return Result<nlohmann::json>::Ok(std::move(parsed));
    ErrorFinder finder;
    (void)nlohmann::json::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, true);
    // The position is one past the offending character, counted from 1.
    size_t at = finder.position > 0 ? std::min(finder.position - 1, text.size()) : 0;
    std::string reason = finder.message.empty() ? "not valid JSON" : Reason(finder.message);
    return Result<nlohmann::json>::Error(std::string(fileName) + ": " + LineAndColumn(text, at) + ": " + reason);
}

Result<nlohmann::json> ReadContentJson(const std::filesystem::path& path, std::string_view fileName)
{
    Result<std::string> text = ReadTextFile(path, kMaxContentBytes);
    if (!text)
        return Result<nlohmann::json>::Error(
            std::string(fileName) + ": cannot read the file (" + text.ErrorText() + ")");
    return ParseContentJson(text.Value(), fileName);
}

Status BuildScene(World& world, const nlohmann::json& document, std::string_view fileName, TemplateLibrary* templates)
{
    SceneBuilder builder(world, templates, SceneBuilder::Scope::Scene);
    return builder.BuildScene(document, fileName);
}

} // namespace engine
