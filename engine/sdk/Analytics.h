#pragma once

#include "engine/core/Ring.h"
#include "engine/sdk/SdkTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Stand-in of the publisher SDK's analytics. Each event is kept in memory as a record, for tests, and appended as
// one JSON line to "analytics.jsonl" in the data directory, for people to read after a run:
//   {"seq":1,"run":"3f2a9c01","kind":"design","name":"map","params":{"dimension1":"opened"}}
// The file is opened for appending at the first event and flushed by Flush() and on destruction. A failure to write
// is reported once on stderr; recording in memory goes on regardless.
//
// Numbers are written as the shortest text that reads back to the same value (1200, 2.5, -3).
//
// Memory keeps the newest kRecordCapacity events (the file keeps them all); an older one gives its place to the
// next, so a long run does not grow. Sending an event allocates nothing (but for an unusually big one): the
// parameters are views, a record holds its texts inline and the line is put together in a kept buffer.
class Analytics final {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr size_t kMaxDesignDimensions = 5;
    static constexpr size_t kRecordCapacity = 4096;

    // The kept records, oldest first.
    using RecordList = Ring<AnalyticsRecord>;

    // An empty dataDirectory records in memory only. runId tags every line and prefixes gameplay ids; empty picks a
    // random one, so lines of separate runs in one file can be told apart.
    explicit Analytics(std::filesystem::path dataDirectory = {}, std::string runId = {});
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // A design event: a name and up to five dimension texts, with or without a value.
    void Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions = {});
    void Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions, double value);
    void Checkpoint(std::string_view checkpointId);
    void TutorialStepStarted(int step);
    void TutorialStepCompleted();
    void LevelStarted(int level);
    void LevelCompleted();
    void LevelFailed();
    // Returns the id of the new gameplay, unique within the run.
    std::string GameplayStarted();
    void GameplayEnded(std::string_view gameplayId);
    void MenuOpened(std::string_view menuName);
    void MenuClosed(std::string_view menuName);
    void RewardedAdSuggested(std::string_view placement, AdPlacementType placementType);
    // itemLevel is the item's level or the quantity, as the caller counts it.
    void ItemObtained(std::string_view itemId, int itemLevel, FlowReason reason);
    void ItemConsumed(std::string_view itemId, int itemLevel, FlowReason reason);
    void ItemUpgraded(ItemUpgradeType upgradeType, std::string_view itemId, int itemLevel, FlowReason reason);
    void ResourceFlow(ResourceFlowType flow, std::string_view currency, double amount, double finalAmount,
        std::string_view itemType, std::string_view itemId, FlowReason reason);
    void Custom(std::string_view eventName, std::initializer_list<AnalyticsParameter> values);
    void Custom(std::string_view eventName, std::span<const AnalyticsParameter> values);
    void Attribution(std::string_view eventName);

    const RecordList& Records() const { return records; }
    void ClearRecords();
    const std::string& RunId() const { return runId; }

    void Flush();

private:
    void Record(AnalyticsKind kind, std::string_view name, std::span<const AnalyticsParameter> parameters);
    void Append(const AnalyticsRecord& record);
    void ReportWriteFailure(const char* what, int error);

    std::filesystem::path filePath;
    std::string runId;
    // Filled up to kRecordCapacity, then reused from the oldest on.
    RecordList records { kRecordCapacity };
    // The line being written, kept between events so that its memory is reused.
    std::string line;
    uint64_t lastSequence = 0;
    uint64_t lastGameplay = 0;
    std::FILE* file = nullptr;
    bool failureReported = false;
};

} // namespace engine
