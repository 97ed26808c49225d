// A remote-values document (the file --remote-values reads, or what the publisher's store hands over) and every
// tuning value the game reads from it: records, lists and numbers of any size and shape give a value, never
// undefined behaviour.
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/json/SafeJson.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

namespace {

using game::RemoteConfigManager;

void ReadEveryTuningValue()
{
#define TT_FUZZ_READ(Name, ...) (void)RemoteConfigManager::Name();
    TT_TUNING_BOOLS(TT_FUZZ_READ)
    TT_TUNING_INTS(TT_FUZZ_READ)
    TT_TUNING_FLOATS(TT_FUZZ_READ)
    TT_TUNING_LISTS(TT_FUZZ_READ)
    TT_TUNING_RECORD_ITEMS(TT_FUZZ_READ)
#undef TT_FUZZ_READ
    (void)RemoteConfigManager::RestaurantsOrder();
    (void)RemoteConfigManager::GetFreeMoneyValues();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Services services;
    const std::string_view text = fuzz::AsText(data, size);
    // The whole input as one record or list, as a remote text value would be read.
    for (const char delimiter : { ';', ',' }) {
        const std::vector<int> values = RemoteConfigManager::ConvertStrToIntArray(text, delimiter);
        for (const int count : { -1, 0, 1, 1000, 2147483647 })
            (void)RemoteConfigManager::IntervalAt(values, count);
    }
    services.remote->ClearValues();
    const std::optional<nlohmann::json> document = engine::ParseOutsideJson(text,
        engine::JsonLimits { .maxBytes = engine::RemoteVariables::kMaxFileBytes,
            .maxDepth = engine::RemoteVariables::kMaxDepth });
    if (document && document->is_object())
        (void)services.remote->SetValues(*document);
    ReadEveryTuningValue();

    // The boosters' offer timers start from the records and the saved first-introduction counts; whole numbers of
    // the document under "B_" keys stand in for those saved counts.
    services.prefs->DeleteAll();
    if (document && document->is_object()) {
        for (auto it = document->begin(); it != document->end(); ++it) {
            if (it.key().rfind("B_", 0) == 0 && it.value().is_number_integer())
                services.prefs->SetInt(it.key(), static_cast<int32_t>(it.value().get<int64_t>()));
        }
    }
    engine::World world;
    world.CreateObject("PlayerPrefsManager").AddComponent<game::PlayerPrefsManager>();
    game::MetaManager& boosters = world.CreateObject("MetaManager").AddComponent<game::MetaManager>();
    world.Step();
    (void)boosters.SpeedBoosterRemainingTime();
    (void)boosters.CapacityBoosterRemainingTime();
    (void)boosters.NightBoosterRemainingTime();
    return 0;
}
