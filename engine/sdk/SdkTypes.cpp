#include "engine/sdk/SdkTypes.h"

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

} // namespace engine
