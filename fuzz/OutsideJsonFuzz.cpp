// The reader of JSON from outside the game (remote values, HTTP replies, the notifications file) and its getters:
// any text gives a value or none, and any member read gives its value or the fallback.
#include "engine/json/SafeJson.h"
#include "fuzz/FuzzSupport.h"

namespace {

void ReadEveryWay(const nlohmann::json& object, std::string_view key)
{
    using engine::NumberText;
    (void)engine::JsonFind(object, key);
    (void)engine::JsonFindObject(object, key);
    (void)engine::JsonInt(object, key, -1, NumberText::Reject);
    (void)engine::JsonInt(object, key, -1, NumberText::Accept);
    (void)engine::JsonDouble(object, key, -1.0, NumberText::Reject);
    (void)engine::JsonDouble(object, key, -1.0, NumberText::Accept);
    (void)engine::JsonBool(object, key, false);
    (void)engine::JsonText(object, key, "fallback");
    (void)engine::JsonIntArray(object, key, { 1, 2 });
}

// Every member of every object, nested ones too, read as each kind.
void Walk(const nlohmann::json& value, int depth)
{
    if (depth > 80)
        return;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            ReadEveryWay(value, it.key());
            Walk(it.value(), depth + 1);
        }
        ReadEveryWay(value, "absent");
    } else if (value.is_array()) {
        for (const nlohmann::json& element : value)
            Walk(element, depth + 1);
    }
    ReadEveryWay(value, "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    if (const std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(text))
        Walk(*parsed, 0);
    if (const std::optional<nlohmann::json> tight
        = engine::ParseOutsideJson(text, engine::JsonLimits { .maxBytes = 4096, .maxDepth = 4 }))
        Walk(*tight, 0);
    (void)engine::JsonErrorText(text.substr(0, 4096));
    return 0;
}
