/*
 * Gives the ad and analytics enumerators their written names and manages the storage behind
 * analytics records. A record's name and parameters are views into its own buffers, so both copy
 * operations go through Assign, which lays the texts end to end in one block and points the views
 * at it. Assign chooses inline or heap storage separately for the texts and for the parameter
 * array, and takes a detour through a temporary when its input texts lie in the record being
 * overwritten.
 */
#include "engine/sdk/SdkTypes.h"

#include "engine/core/Assert.h"

namespace engine {

std::string_view AdKindName(AdKind kind)
{
    switch (kind) {
    case AdKind::Rewarded:
        return "rewarded";
    case AdKind::HighValueRewarded:
        return "high_value_rewarded";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::HighValueInterstitial:
        return "high_value_interstitial";
    case AdKind::Banner:
        return "banner";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int; without a
    // default case compilers can warn when a new enumerator is missed.
    return "unknown";
}

std::string_view AnalyticsKindName(AnalyticsKind kind)
{
    switch (kind) {
    case AnalyticsKind::Design:
        return "design";
    case AnalyticsKind::Checkpoint:
        return "checkpoint";
    case AnalyticsKind::TutorialStepStarted:
        return "tutorial_step_started";
    case AnalyticsKind::TutorialStepCompleted:
        return "tutorial_step_completed";
    case AnalyticsKind::LevelStarted:
        return "level_started";
    case AnalyticsKind::LevelCompleted:
        return "level_completed";
    case AnalyticsKind::LevelFailed:
        return "level_failed";
    case AnalyticsKind::GameplayStarted:
        return "gameplay_started";
    case AnalyticsKind::GameplayEnded:
        return "gameplay_ended";
    case AnalyticsKind::MenuOpened:
        return "menu_opened";
    case AnalyticsKind::MenuClosed:
        return "menu_closed";
    case AnalyticsKind::RewardedAdSuggested:
        return "rewarded_ad_suggested";
    case AnalyticsKind::ItemObtained:
        return "item_obtained";
    case AnalyticsKind::ItemConsumed:
        return "item_consumed";
    case AnalyticsKind::ItemUpgraded:
        return "item_upgraded";
    case AnalyticsKind::ResourceFlow:
        return "resource_flow";
    case AnalyticsKind::Custom:
        return "custom";
    case AnalyticsKind::Attribution:
        return "attribution";
    }
    return "unknown";
}

const AnalyticsParameter& AnalyticsParameterList::at(size_t i) const
{
    // Static, so that the returned reference outlives the call.
    static const AnalyticsParameter kNone {};
    ENGINE_ASSERT(i < count && "read a parameter past the end: check size() first");
    return i < count ? first[i] : kNone;
}

// Copying the views member by member would leave them pointing into the other record's storage.
AnalyticsRecord::AnalyticsRecord(const AnalyticsRecord& other)
{
    Assign(other.sequence, other.kind, other.name, std::span(other.parameters.begin(), other.parameters.size()));
}

AnalyticsRecord& AnalyticsRecord::operator=(const AnalyticsRecord& other)
{
    if (this != &other)
        Assign(other.sequence, other.kind, other.name, std::span(other.parameters.begin(), other.parameters.size()));
    return *this;
}

bool AnalyticsRecord::Holds(std::string_view text) const
{
    const auto inside = [&](const char* first, size_t size) {
        // Tests whether two half-open ranges overlap: a text that starts exactly where the buffer
        // ends is outside.
        return size != 0 && text.data() < first + size && first < text.data() + text.size();
    };
    return !text.empty() && (inside(inlineText, kInlineTextBytes) || inside(spilledText.data(), spilledText.size()));
}

void AnalyticsRecord::Assign(
    uint64_t sequenceIn, AnalyticsKind kindIn, std::string_view nameIn, std::span<const AnalyticsParameter> parametersIn)
{
    // A caller may hand back texts it read from this very record (the oldest one, about to be reused): gather them
    // elsewhere first so that writing does not overwrite what is still to be read.
    bool isAliased = Holds(nameIn);
    for (const AnalyticsParameter& p : parametersIn)
        isAliased = isAliased || Holds(p.key) || Holds(p.value);
    if (isAliased) {
        // The temporary has storage of its own, so its Assign takes the direct path; the
        // assignment back then reads from the temporary, which ends the recursion.
        AnalyticsRecord gathered;
        gathered.Assign(sequenceIn, kindIn, nameIn, parametersIn);
        *this = gathered;
        return;
    }

    size_t total = nameIn.size();
    for (const AnalyticsParameter& p : parametersIn)
        total += p.key.size() + p.value.size();
    char* out = inlineText;
    spilledText.clear();
    // At 257 bytes all the texts go to the heap together; 256 still fit inline. The string gets
    // its full size now because growing it later could move the bytes the views point at.
    if (total > kInlineTextBytes) {
        spilledText.resize(total);
        out = spilledText.data();
    }
    size_t used = 0;
    const auto keep = [&](std::string_view text) {
        std::copy_n(text.data(), text.size(), out + used);
        const std::string_view kept(out + used, text.size());
        used += text.size();
        return kept;
    };

    sequence = sequenceIn;
    kind = kindIn;
    // For the name "map" and one parameter dimension1=opened the total is 19: the name lies at
    // offset 0, the key at 3 and the value at 13.
    name = keep(nameIn);
    AnalyticsParameter* kept = inlineParameters;
    spilledParameters.clear();
    // Eight parameters stay inline and nine go to the vector, wherever the texts went.
    if (parametersIn.size() > kInlineParameters) {
        spilledParameters.resize(parametersIn.size());
        kept = spilledParameters.data();
    }
    for (size_t i = 0; i < parametersIn.size(); ++i)
        kept[i] = { keep(parametersIn[i].key), keep(parametersIn[i].value) };
    parameters = AnalyticsParameterList(kept, parametersIn.size());
}

} // namespace engine
