#include "engine/sdk/Analytics.h"

#include "engine/core/Assert.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <system_error>

namespace engine {

namespace {

    std::string NumberText(double value)
    {
        if (!std::isfinite(value))
            return "0";
        char buffer[64];
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, r.ptr);
    }

    std::string RandomRunId()
    {
        std::random_device device;
        std::uniform_int_distribution<uint32_t> digits;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%08x", digits(device));
        return buffer;
    }

    const char* ReasonName(FlowReason reason)
    {
        return reason == FlowReason::Progression ? "progression" : "other";
    }

    std::vector<AnalyticsParameter> ItemParameters(std::string_view itemId, int itemLevel, FlowReason reason)
    {
        return { { "item_id", std::string(itemId) }, { "item_level", std::to_string(itemLevel) },
            { "reason", ReasonName(reason) } };
    }

    std::vector<AnalyticsParameter> DesignParameters(std::initializer_list<std::string_view> dimensions)
    {
        ENGINE_ASSERT(
            dimensions.size() <= Analytics::kMaxDesignDimensions && "a design event has five dimensions at most");
        std::vector<AnalyticsParameter> parameters;
        size_t index = 0;
        for (std::string_view d : dimensions) {
            if (++index > Analytics::kMaxDesignDimensions)
                break;
            parameters.push_back({ "dimension" + std::to_string(index), std::string(d) });
        }
        return parameters;
    }

} // namespace

Analytics::Analytics(std::filesystem::path dataDirectory, std::string runIdIn)
    : runId(runIdIn.empty() ? RandomRunId() : std::move(runIdIn))
{
    if (!dataDirectory.empty())
        filePath = dataDirectory / kFileName;
}

Analytics::~Analytics()
{
    Flush();
    if (file != nullptr)
        std::fclose(file);
}

void Analytics::Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions)
{
    Record(AnalyticsKind::Design, eventName, DesignParameters(dimensions));
}

void Analytics::Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions, double value)
{
    std::vector<AnalyticsParameter> parameters = DesignParameters(dimensions);
    parameters.push_back({ "value", NumberText(value) });
    Record(AnalyticsKind::Design, eventName, std::move(parameters));
}

void Analytics::Checkpoint(std::string_view checkpointId)
{
    Record(AnalyticsKind::Checkpoint, checkpointId, {});
}

void Analytics::TutorialStepStarted(int step)
{
    Record(AnalyticsKind::TutorialStepStarted, {}, { { "step", std::to_string(step) } });
}

void Analytics::TutorialStepCompleted()
{
    Record(AnalyticsKind::TutorialStepCompleted, {}, {});
}

void Analytics::LevelStarted(int level)
{
    Record(AnalyticsKind::LevelStarted, {}, { { "level", std::to_string(level) } });
}

void Analytics::LevelCompleted()
{
    Record(AnalyticsKind::LevelCompleted, {}, {});
}

void Analytics::LevelFailed()
{
    Record(AnalyticsKind::LevelFailed, {}, {});
}

std::string Analytics::GameplayStarted()
{
    std::string id = runId + "-" + std::to_string(++lastGameplay);
    Record(AnalyticsKind::GameplayStarted, {}, { { "gameplay_id", id } });
    return id;
}

void Analytics::GameplayEnded(std::string_view gameplayId)
{
    Record(AnalyticsKind::GameplayEnded, {}, { { "gameplay_id", std::string(gameplayId) } });
}

void Analytics::MenuOpened(std::string_view menuName)
{
    Record(AnalyticsKind::MenuOpened, menuName, {});
}

void Analytics::MenuClosed(std::string_view menuName)
{
    Record(AnalyticsKind::MenuClosed, menuName, {});
}

void Analytics::RewardedAdSuggested(std::string_view placement, AdPlacementType placementType)
{
    Record(AnalyticsKind::RewardedAdSuggested, {},
        { { "placement", std::string(placement) },
            { "placement_type", placementType == AdPlacementType::HighValue ? "high_value" : "default" } });
}

void Analytics::ItemObtained(std::string_view itemId, int itemLevel, FlowReason reason)
{
    Record(AnalyticsKind::ItemObtained, {}, ItemParameters(itemId, itemLevel, reason));
}

void Analytics::ItemConsumed(std::string_view itemId, int itemLevel, FlowReason reason)
{
    Record(AnalyticsKind::ItemConsumed, {}, ItemParameters(itemId, itemLevel, reason));
}

void Analytics::ItemUpgraded(ItemUpgradeType upgradeType, std::string_view itemId, int itemLevel, FlowReason reason)
{
    std::vector<AnalyticsParameter> parameters { { "upgrade_type",
        upgradeType == ItemUpgradeType::Item ? "item" : "upgrade" } };
    for (AnalyticsParameter& p : ItemParameters(itemId, itemLevel, reason))
        parameters.push_back(std::move(p));
    Record(AnalyticsKind::ItemUpgraded, {}, std::move(parameters));
}

void Analytics::ResourceFlow(ResourceFlowType flow, std::string_view currency, double amount, double finalAmount,
    std::string_view itemType, std::string_view itemId, FlowReason reason)
{
    Record(AnalyticsKind::ResourceFlow, {},
        { { "flow", flow == ResourceFlowType::Source ? "source" : "sink" }, { "currency", std::string(currency) },
            { "amount", NumberText(amount) }, { "final_amount", NumberText(finalAmount) },
            { "item_type", std::string(itemType) }, { "item_id", std::string(itemId) },
            { "reason", ReasonName(reason) } });
}

void Analytics::Custom(
    std::string_view eventName, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : values)
        parameters.push_back({ std::string(key), std::string(value) });
    Record(AnalyticsKind::Custom, eventName, std::move(parameters));
}

void Analytics::Custom(std::string_view eventName, std::vector<AnalyticsParameter> values)
{
    Record(AnalyticsKind::Custom, eventName, std::move(values));
}

void Analytics::Attribution(std::string_view eventName)
{
    Record(AnalyticsKind::Attribution, eventName, {});
}

void Analytics::Record(AnalyticsKind kind, std::string_view name, std::vector<AnalyticsParameter> parameters)
{
    AnalyticsRecord& record = records.emplace_back();
    record.sequence = ++lastSequence;
    record.kind = kind;
    record.name = std::string(name);
    record.parameters = std::move(parameters);
    Append(record);
}

void Analytics::Append(const AnalyticsRecord& record)
{
    if (filePath.empty())
        return;
    if (file == nullptr) {
        // Tried again at each event after a failure: the disk may have room again, or the directory may appear.
        std::error_code ec;
        std::filesystem::create_directories(filePath.parent_path(), ec);
        file = std::fopen(filePath.c_str(), "a");
        if (file == nullptr) {
            ReportWriteFailure("cannot open", errno);
            return;
        }
    }
    nlohmann::ordered_json line;
    line["seq"] = record.sequence;
    line["run"] = runId;
    line["kind"] = AnalyticsKindName(record.kind);
    line["name"] = record.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : record.parameters)
        params[p.key] = p.value;
    line["params"] = std::move(params);
    // Names come from the game and remote values; broken UTF-8 is replaced rather than losing the line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (std::fputs(text.c_str(), file) == EOF) {
        ReportWriteFailure("cannot write", errno);
        std::fclose(file);
        file = nullptr;
    }
}

void Analytics::Flush()
{
    if (file == nullptr)
        return;
    if (std::fflush(file) != 0) {
        ReportWriteFailure("cannot write", errno);
        std::fclose(file);
        file = nullptr;
    }
}

void Analytics::ReportWriteFailure(const char* what, int error)
{
    if (failureReported)
        return;
    failureReported = true;
    std::fprintf(
        stderr, "analytics: %s %s: %s; events are kept in memory only\n", what, filePath.c_str(), std::strerror(error));
}

} // namespace engine
