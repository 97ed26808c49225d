/*
 * Turns game events into numbered records, keeps them in memory and appends each as one JSON line
 * to a file when a data directory was given. The public event methods format their arguments as
 * key and value texts and pass them to Record, which assigns the sequence number and hands the
 * record to Append. Append opens the file on first use and drops the handle on failure, so a later
 * event tries again. Parameters travel as views, so the texts behind them must live until Record
 * returns.
 */
#include "engine/sdk/Analytics.h"

#include "engine/core/Assert.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <system_error>

namespace engine {

namespace {

    // A number as text, on the stack: the shortest text that reads back to the same value.
    class NumberText final {
    public:
        // The shortest form of a double needs at most 24 characters and a 64-bit integer 20, so
        // to_chars cannot run out of the 32 here and its error code is not checked.
        explicit NumberText(double value)
        {
            // Infinity and NaN are written as "0", so a reader of the value always finds a number.
            if (!std::isfinite(value)) {
                text[0] = '0';
                size = 1;
                return;
            }
            size = static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
        }
        explicit NumberText(uint64_t value)
        {
            size = static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
        }
        explicit NumberText(int value)
        {
            size = static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
        }
        // Points into this object, so the NumberText must outlive every use of the view. That is
        // why callers keep it in a named local until Record has returned.
        std::string_view View() const { return { text, size }; }

    private:
        char text[32] {};
        size_t size = 0;
    };

    std::string RandomRunId()
    {
        std::random_device device;
        std::uniform_int_distribution<uint32_t> digits;
        // Eight hex digits and the terminating zero take 9 of the 16 bytes.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%08x", digits(device));
        return buffer;
    }

    std::string_view ReasonName(FlowReason reason)
    {
        return reason == FlowReason::Progression ? "progression" : "other";
    }

    constexpr std::array<std::string_view, Analytics::kMaxDesignDimensions> kDimensionKeys {
        "dimension1", "dimension2", "dimension3", "dimension4", "dimension5"
    };

    // The dimensions of a design event, and room for its value.
    struct DesignParameters final {
        // One slot more than the dimensions, so the value overload of Design can add its entry
        // even after five of them.
        std::array<AnalyticsParameter, Analytics::kMaxDesignDimensions + 1> list {};
        size_t count = 0;

        explicit DesignParameters(std::initializer_list<std::string_view> dimensions)
        {
            ENGINE_ASSERT(
                dimensions.size() <= Analytics::kMaxDesignDimensions && "a design event has five dimensions at most");
            for (std::string_view d : dimensions) {
                // Stops at the limit by itself too, so a sixth dimension is dropped rather than
                // written into the value's slot if the assert lets execution go on.
                if (count == Analytics::kMaxDesignDimensions)
                    break;
                // Keys go by position: the first text becomes dimension1, the second dimension2.
                // An empty text still takes its place, so the later ones do not shift.
                list[count] = { kDimensionKeys[count], d };
                ++count;
            }
        }
        std::span<const AnalyticsParameter> View() const { return { list.data(), count }; }
    };

    // Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
    bool IsValidUtf8(std::string_view text)
    {
        size_t i = 0;
        while (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                ++i;
                continue;
            }
            size_t length = 0;
            // The allowed range of the second byte. Some lead bytes narrow it below; the bytes
            // after the second always use the full 0x80 to 0xBF.
            unsigned char low = 0x80, high = 0xBF;
            // Leads 0xC0 and 0xC1 are left out because they could only encode ASCII in two bytes,
            // which is overlong. They fall to the final branch, as does a continuation byte with
            // no lead.
            if (c >= 0xC2 && c <= 0xDF) {
                length = 2;
            } else if (c >= 0xE0 && c <= 0xEF) {
                length = 3;
                // E0 80 80 would be an overlong form, so the second byte starts at A0. ED A0 80
                // would be the surrogate U+D800, so after ED it ends at 9F.
                if (c == 0xE0)
                    low = 0xA0;
                if (c == 0xED)
                    high = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                length = 4;
                // F0 80 would begin an overlong form, and F4 90 would lie past U+10FFFF.
                if (c == 0xF0)
                    low = 0x90;
                if (c == 0xF4)
                    high = 0x8F;
            } else {
                return false;
            }
            // A sequence cut off by the end of the text is refused before its bytes are read. The
            // subtraction cannot wrap, since i is below the size here.
            if (text.size() - i < length)
                return false;
            for (size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                    return false;
            }
            i += length;
        }
        return true;
    }

    // Appends text as a quoted JSON string, escaped as the JSON library writes it: the two-letter escapes, \u00xx for
    // the other control characters, everything else (valid UTF-8 included) as it is.
    void AppendQuoted(std::string& out, std::string_view text)
    {
        if (!IsValidUtf8(text)) {
            // Rare (a broken name from outside): the library replaces what is broken, and we write what it writes.
            out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            return;
        }
        out += '"';
        for (const char ch : text) {
            switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: bytes of multi-byte characters would be
                // negative there, compare below 0x20 and be escaped as controls.
                if (static_cast<unsigned char>(ch) < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    const auto c = static_cast<unsigned char>(ch);
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
            }
        }
        out += '"';
    }

} // namespace

// Nothing is opened here; the path is only stored. With an empty directory filePath stays empty
// and Append returns at once, so events live in memory only. An empty run id is replaced by a
// random one.
Analytics::Analytics(std::filesystem::path dataDirectory, std::string runIdIn)
    : runId(runIdIn.empty() ? RandomRunId() : std::move(runIdIn))
{
    if (!dataDirectory.empty())
        filePath = dataDirectory / kFileName;
    line.reserve(1024);
}

Analytics::~Analytics()
{
    // Flush may close the file itself and clear the pointer when it fails, so the check below has
    // to come after it to avoid closing twice.
    Flush();
    if (file != nullptr)
        std::fclose(file);
}

void Analytics::Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions)
{
    // The temporary DesignParameters lives until the end of this statement, so the view into it
    // stays valid throughout Record.
    Record(AnalyticsKind::Design, eventName, DesignParameters(dimensions).View());
}

void Analytics::Design(std::string_view eventName, std::initializer_list<std::string_view> dimensions, double value)
{
    DesignParameters parameters(dimensions);
    const NumberText number(value);
    // The value always comes last, after however many dimensions were given: two dimensions give
    // dimension1, dimension2, value.
    parameters.list[parameters.count++] = { "value", number.View() };
    Record(AnalyticsKind::Design, eventName, parameters.View());
}

void Analytics::Checkpoint(std::string_view checkpointId)
{
    Record(AnalyticsKind::Checkpoint, checkpointId, {});
}

void Analytics::TutorialStepStarted(int step)
{
    const NumberText number(step);
    const AnalyticsParameter parameters[] { { "step", number.View() } };
    Record(AnalyticsKind::TutorialStepStarted, {}, parameters);
}

void Analytics::TutorialStepCompleted()
{
    Record(AnalyticsKind::TutorialStepCompleted, {}, {});
}

void Analytics::LevelStarted(int level)
{
    const NumberText number(level);
    const AnalyticsParameter parameters[] { { "level", number.View() } };
    Record(AnalyticsKind::LevelStarted, {}, parameters);
}

void Analytics::LevelCompleted()
{
    Record(AnalyticsKind::LevelCompleted, {}, {});
}

void Analytics::LevelFailed()
{
    Record(AnalyticsKind::LevelFailed, {}, {});
}

// The id joins the run id and a counter that is raised first: run "ab12cd34" with the counter at 2
// gives "ab12cd34-3". The caller keeps it and passes it to GameplayEnded, which records whatever
// it is given without matching it against a start.
std::string Analytics::GameplayStarted()
{
    std::string id = runId + "-" + std::to_string(++lastGameplay);
    const AnalyticsParameter parameters[] { { "gameplay_id", id } };
    Record(AnalyticsKind::GameplayStarted, {}, parameters);
    return id;
}

void Analytics::GameplayEnded(std::string_view gameplayId)
{
    const AnalyticsParameter parameters[] { { "gameplay_id", gameplayId } };
    Record(AnalyticsKind::GameplayEnded, {}, parameters);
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
    const AnalyticsParameter parameters[] { { "placement", placement },
        { "placement_type", placementType == AdPlacementType::HighValue ? "high_value" : "default" } };
    Record(AnalyticsKind::RewardedAdSuggested, {}, parameters);
}

void Analytics::ItemObtained(std::string_view itemId, int itemLevel, FlowReason reason)
{
    const NumberText level(itemLevel);
    const AnalyticsParameter parameters[] { { "item_id", itemId }, { "item_level", level.View() },
        { "reason", ReasonName(reason) } };
    Record(AnalyticsKind::ItemObtained, {}, parameters);
}

void Analytics::ItemConsumed(std::string_view itemId, int itemLevel, FlowReason reason)
{
    const NumberText level(itemLevel);
    const AnalyticsParameter parameters[] { { "item_id", itemId }, { "item_level", level.View() },
        { "reason", ReasonName(reason) } };
    Record(AnalyticsKind::ItemConsumed, {}, parameters);
}

void Analytics::ItemUpgraded(ItemUpgradeType upgradeType, std::string_view itemId, int itemLevel, FlowReason reason)
{
    const NumberText level(itemLevel);
    const AnalyticsParameter parameters[] { { "upgrade_type", upgradeType == ItemUpgradeType::Item ? "item" : "upgrade" },
        { "item_id", itemId }, { "item_level", level.View() }, { "reason", ReasonName(reason) } };
    Record(AnalyticsKind::ItemUpgraded, {}, parameters);
}

void Analytics::ResourceFlow(ResourceFlowType flow, std::string_view currency, double amount, double finalAmount,
    std::string_view itemType, std::string_view itemId, FlowReason reason)
{
    const NumberText amountText(amount);
    const NumberText finalText(finalAmount);
    const AnalyticsParameter parameters[] { { "flow", flow == ResourceFlowType::Source ? "source" : "sink" },
        { "currency", currency }, { "amount", amountText.View() }, { "final_amount", finalText.View() },
        { "item_type", itemType }, { "item_id", itemId }, { "reason", ReasonName(reason) } };
    Record(AnalyticsKind::ResourceFlow, {}, parameters);
}

void Analytics::Custom(std::string_view eventName, std::initializer_list<AnalyticsParameter> values)
{
    // The list's array lives until the call returns, so a span over it is enough and nothing is
    // copied here.
    Record(AnalyticsKind::Custom, eventName, std::span(values.begin(), values.size()));
}

void Analytics::Custom(std::string_view eventName, std::span<const AnalyticsParameter> values)
{
    Record(AnalyticsKind::Custom, eventName, values);
}

void Analytics::Attribution(std::string_view eventName)
{
    Record(AnalyticsKind::Attribution, eventName, {});
}

void Analytics::ClearRecords()
{
    // Only the records in memory go. The sequence counter runs on, so numbers are not reused, and
    // lines already written stay in the file.
    records.clear();
}

// Every event passes through here. The sequence number is taken whether or not the file can be
// written, so a gap in the file's numbers shows that events did not reach it.
void Analytics::Record(AnalyticsKind kind, std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    AnalyticsRecord& record = records.Add();
    record.Assign(++lastSequence, kind, name, parameters);
    Append(record);
}

void Analytics::Append(const AnalyticsRecord& record)
{
    if (filePath.empty())
        return;
    if (file == nullptr) {
        // Tried again at each event after a failure: the disk may have room again, or the directory may appear.
        std::error_code ec;
        // Its error is not examined: if the directory is really missing, the open below fails and
        // that is reported.
        std::filesystem::create_directories(filePath.parent_path(), ec);
        // Append mode keeps lines from earlier runs in the same file; the run field on each line
        // tells them apart.
        file = std::fopen(filePath.c_str(), "a");
        if (file == nullptr) {
            ReportWriteFailure("cannot open", errno);
            return;
        }
    }
    // The same buffer serves each event, which saves building a new string every time.
    line.clear();
    line += "{\"seq\":";
    line += NumberText(record.sequence).View();
    line += ",\"run\":";
    AppendQuoted(line, runId);
    line += ",\"kind\":";
    AppendQuoted(line, AnalyticsKindName(record.kind));
    line += ",\"name\":";
    AppendQuoted(line, record.name);
    line += ",\"params\":{";
    // An object holds a key once: a repeated key keeps its first place and takes its last value.
    bool isFirst = true;
    // Parameters a=1, b=2, a=3 come out as {"a":"3","b":"2"}. The first inner loop skips a key
    // already written, the second looks ahead for its last value. This is quadratic, which suits
    // short parameter lists. Values are quoted, numbers included.
    for (size_t i = 0; i < record.parameters.size(); ++i) {
        const std::string_view key = record.parameters[i].key;
        bool isRepeat = false;
        for (size_t k = 0; k < i && !isRepeat; ++k)
            isRepeat = record.parameters[k].key == key;
        if (isRepeat)
            continue;
        std::string_view value = record.parameters[i].value;
        for (size_t k = i + 1; k < record.parameters.size(); ++k) {
            if (record.parameters[k].key == key)
                value = record.parameters[k].value;
        }
        if (!isFirst)
            line += ',';
        isFirst = false;
        AppendQuoted(line, key);
        line += ':';
        AppendQuoted(line, value);
    }
    line += "}}\n";
    // The stream buffers, so success here does not mean the line is on disk; a full disk may show
    // up only in a later write or in Flush.
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
        // Reported before the close, since fclose may change errno. Clearing the pointer makes the
        // next event open the file afresh.
        ReportWriteFailure("cannot write", errno);
        std::fclose(file);
        file = nullptr;
    }
}

// Hands buffered lines to the system. With no open file there is nothing to do, which covers both
// memory-only use and the time before the first event. A failure closes the file just as in
// Append.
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
    // One message per Analytics object. Since Append tries to reopen at each event, a lasting
    // failure would otherwise print a line for every one, and the flag is not cleared when writing
    // works again.
    if (failureReported)
        return;
    failureReported = true;
    std::fprintf(
        stderr, "analytics: %s %s: %s; events are kept in memory only\n", what, filePath.c_str(), std::strerror(error));
}

} // namespace engine
