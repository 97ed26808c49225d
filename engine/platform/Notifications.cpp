/*
 * Keeps channels, a schedule and a tray as lists in memory and mirrors them, with the permission,
 * to one JSON file. The file is read once, in the constructor; from then on memory is the
 * authority, and a change to this state rewrites the whole file. Update drives what happens over
 * time: it runs queued permission answers, then moves due entries from the schedule to the tray.
 * Schedule accepts only channels already in the list, so RegisterChannel has to come first unless
 * the file restored the channel.
 */
#include "engine/platform/Notifications.h"

#include "engine/json/SafeJson.h"
#include "engine/platform/TextFile.h"
#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

namespace engine {

namespace {

    using Json = nlohmann::ordered_json; // written: members keep their order
    using ReadJson = nlohmann::json;

    // 1 MiB, used both for reading the file and as the JSON parser's limit.
    constexpr size_t kMaxFileBytes = 1 << 20;

    const char* PermissionName(NotificationPermission permission)
    {
        switch (permission) {
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        case NotificationPermission::NotDetermined:
            break;
        }
        // Load recognises only "granted" and "denied", so this text leaves the permission at its
        // NotDetermined default after a restart.
        return "not_determined";
    }

    // NotificationFrom looks up these same seven keys and rejects an entry that lacks one, so both
    // must change together.
    Json ToJson(const LocalNotification& n)
    {
        return Json { { "id", n.id }, { "channel", n.channelId }, { "title", n.title }, { "text", n.text },
            { "fire_time", n.fireTime }, { "repeat_interval", n.repeatInterval }, { "auto_cancel", n.autoCancel } };
    }

    // Reads one notification entry; a missing or mistyped member rejects the entry.
    std::optional<LocalNotification> NotificationFrom(const ReadJson& j)
    {
        if (!j.is_object())
            return std::nullopt;
        const auto id = j.find("id");
        const auto channel = j.find("channel");
        const auto title = j.find("title");
        const auto text = j.find("text");
        const auto fire = j.find("fire_time");
        const auto repeat = j.find("repeat_interval");
        const auto autoCancel = j.find("auto_cancel");
        if (id == j.end() || !id->is_number_integer() || channel == j.end() || !channel->is_string() || title == j.end()
            || !title->is_string() || text == j.end() || !text->is_string() || fire == j.end()
            || !fire->is_number_integer() || repeat == j.end() || !repeat->is_number_integer() || autoCancel == j.end()
            || !autoCancel->is_boolean())
            return std::nullopt;
        // The range is checked in 64 bits before narrowing: an id of 4294967297 is rejected
        // instead of turning into 1.
        const int64_t rawId = id->get<int64_t>();
        if (rawId < INT32_MIN || rawId > INT32_MAX || repeat->get<int64_t>() < 0)
            return std::nullopt;
        LocalNotification n;
        n.id = static_cast<int>(rawId);
        n.channelId = channel->get<std::string>();
        n.title = title->get<std::string>();
        n.text = text->get<std::string>();
        n.fireTime = fire->get<int64_t>();
        n.repeatInterval = repeat->get<int64_t>();
        n.autoCancel = autoCancel->get<bool>();
        return n;
    }

    // Tells whether anything was removed, so that Cancel can skip the write when the id was in
    // neither list.
    template <typename T> bool EraseId(std::vector<T>& list, int id)
    {
        return std::erase_if(list, [id](const T& n) { return n.id == id; }) > 0;
    }

} // namespace

// Load runs in the body, after the members have their defaults, so whatever the file lacks or
// holds in an unusable form keeps its default.
Notifications::Notifications(std::filesystem::path dataDirectoryIn, UnixSecondsSource clockIn)
    : dataDirectory(std::move(dataDirectoryIn))
    , clock(clockIn ? std::move(clockIn) : UnixSecondsSource(&Clock::Now))
{
    Load();
}

void Notifications::Update(double unscaledDeltaSeconds)
{
    // Answers go out before due entries are moved, so a notification that a permission handler
    // schedules for a time already reached gets to the tray in this same Update.
    replies.Update(unscaledDeltaSeconds);
    FireDue();
}

void Notifications::RegisterChannel(NotificationChannel channel)
{
    for (NotificationChannel& existing : channels) {
        if (existing.id == channel.id) {
            // Registering a channel again unchanged, as a game may do at each start, costs no file
            // write.
            if (existing.name == channel.name && existing.description == channel.description
                && existing.importance == channel.importance)
                return;
            existing = std::move(channel);
            Save();
            return;
        }
    }
    channels.push_back(std::move(channel));
    Save();
}

void Notifications::RequestPermission()
{
    // Each call is counted, but calls made while an answer is pending share it: two calls before
    // one Update give a count of 2 and a single event.
    ++permissionRequests;
    if (permissionPending)
        return;
    permissionPending = true;
    replies.Add(0.0, [this] {
        // Cleared before the event is raised, so a handler that calls RequestPermission again
        // queues a new answer instead of being taken for a duplicate.
        permissionPending = false;
        // Only an undecided permission takes the scripted answer; one decided earlier or loaded
        // from the file is reported again as it stands. The scripted answer is read here, so
        // setting it after the request still counts.
        if (permission == NotificationPermission::NotDetermined) {
            permission = permissionAnswer;
            Save();
        }
        onPermissionResult.Raise(permission);
    });
}

Status Notifications::Schedule(LocalNotification notification)
{
    const bool knownChannel = std::any_of(
        channels.begin(), channels.end(), [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!knownChannel)
        return Status::Error("notifications: no channel \"" + notification.channelId + "\" is registered");
    // A negative interval becomes 0, meaning a single firing. NotificationFrom rejects negative
    // intervals, so storing one would lose the entry at the next start.
    if (notification.repeatInterval < 0)
        notification.repeatInterval = 0;
    // Replacing keeps the entry's place in the list. A copy of the same id already in the tray
    // stays there until the new one fires or the id is cancelled.
    for (LocalNotification& existing : scheduled) {
        if (existing.id == notification.id) {
            existing = std::move(notification);
            Save();
            return Status::Ok();
        }
    }
    scheduled.push_back(std::move(notification));
    Save();
    return Status::Ok();
}

NotificationStatus Notifications::StatusOf(int id) const
{
    if (statusUnavailable)
        return NotificationStatus::Unavailable;
    auto hasId = [id](const LocalNotification& n) { return n.id == id; };
    // The tray is checked first because a repeating notification that has fired is in both lists,
    // and it must report Delivered.
    if (std::any_of(delivered.begin(), delivered.end(), hasId))
        return NotificationStatus::Delivered;
    if (std::any_of(scheduled.begin(), scheduled.end(), hasId))
        return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void Notifications::Cancel(int id)
{
    // Both removals run before the test; joined directly with ||, a hit in the schedule would
    // leave the tray entry in place.
    const bool fromSchedule = EraseId(scheduled, id);
    const bool fromTray = EraseId(delivered, id);
    if (fromSchedule || fromTray)
        Save();
}

void Notifications::CancelAll()
{
    if (scheduled.empty() && delivered.empty())
        return;
    scheduled.clear();
    delivered.clear();
    Save();
}

void Notifications::FireDue()
{
    // Read once, so all entries in this pass are compared with the same moment.
    const int64_t now = clock();
    bool changed = false;
    // The index moves on only when the entry stays. Erasing shifts the next entry into position i,
    // and advancing as well would skip it.
    for (size_t i = 0; i < scheduled.size();) {
        LocalNotification& n = scheduled[i];
        if (n.fireTime > now) {
            ++i;
            continue;
        }
        // The tray holds one notification per id: a newer firing replaces the shown one.
        EraseId(delivered, n.id);
        // Copied before fireTime is advanced, so the tray entry keeps the time it was due.
        delivered.push_back(n);
        changed = true;
        if (n.repeatInterval > 0) {
            // A game that was away for days sees one firing, not one per missed interval.
            const int64_t missed = (now - n.fireTime) / n.repeatInterval;
            // The next firing keeps the original rhythm and lies after now. With fireTime 100, an
            // interval of 60 and now 250, missed is 150 / 60 = 2, so the next firing is at 100 + 3
            // * 60 = 280.
            n.fireTime += (missed + 1) * n.repeatInterval;
            ++i;
        } else {
            scheduled.erase(scheduled.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // One write covers the whole pass, however many entries fired, and a pass with nothing due
    // writes nothing.
    if (changed)
        Save();
}

void Notifications::Load()
{
    if (dataDirectory.empty())
        return;
    const std::filesystem::path path = dataDirectory / kFileName;
    std::error_code ec;
    // A missing file is the normal first run and passes silently. With ec the check does not
    // throw, and a failed check counts as missing too.
    if (!std::filesystem::exists(path, ec))
        return;
    Result<std::string> text = ReadTextFile(path, kMaxFileBytes);
    if (!text) {
        std::fprintf(stderr, "notifications: %s\n", text.ErrorText().c_str());
        return;
    }
    const std::optional<ReadJson> parsed
        = ParseOutsideJson(text.Value(), JsonLimits { .maxBytes = kMaxFileBytes, .maxDepth = 8 });
    if (!parsed || !parsed->is_object()) {
        std::fprintf(stderr, "notifications: %s is not a JSON object; starting with no notifications\n", path.c_str());
        return;
    }
    const ReadJson& j = *parsed;
    bool skipped = false;
    if (const auto p = j.find("permission"); p != j.end() && p->is_string()) {
        const std::string name = p->get<std::string>();
        if (name == "granted")
            permission = NotificationPermission::Granted;
        else if (name == "denied")
            permission = NotificationPermission::Denied;
    }
    if (const auto list = j.find("channels"); list != j.end() && list->is_array()) {
        for (const ReadJson& c : *list) {
            // An entry that is not an object gives end() for all four lookups, so the single test
            // below rejects it along with incomplete ones.
            const auto id = c.is_object() ? c.find("id") : c.end();
            const auto name = c.is_object() ? c.find("name") : c.end();
            const auto description = c.is_object() ? c.find("description") : c.end();
            const auto importance = c.is_object() ? c.find("importance") : c.end();
            if (id == c.end() || !id->is_string() || name == c.end() || !name->is_string() || description == c.end()
                || !description->is_string() || importance == c.end() || !importance->is_number_integer()) {
                skipped = true;
                continue;
            }
            const int64_t level = importance->get<int64_t>();
            // Numbers without an enumerator go to a neighbour: -1 becomes None, 1 becomes Low and
            // 7 becomes High.
            const NotificationImportance clamped = level <= 0 ? NotificationImportance::None
                : level <= 2                                  ? NotificationImportance::Low
                : level == 3                                  ? NotificationImportance::Default
                                                              : NotificationImportance::High;
            channels.push_back(
                { id->get<std::string>(), name->get<std::string>(), description->get<std::string>(), clamped });
        }
    }
    // Both lists share one entry format, so one loop fills them, each through its own target
    // pointer.
    for (const auto& [key, target] : { std::pair { "scheduled", &scheduled }, std::pair { "delivered", &delivered } }) {
        const auto list = j.find(key);
        if (list == j.end() || !list->is_array())
            continue;
        for (const ReadJson& entry : *list) {
            std::optional<LocalNotification> n = NotificationFrom(entry);
            if (n)
                target->push_back(std::move(*n));
            else
                skipped = true;
        }
    }
    // One message covers all dropped entries. They stay in the file until the next Save rewrites
    // it from memory.
    if (skipped)
        std::fprintf(stderr, "notifications: %s has entries that cannot be read; they are dropped\n", path.c_str());
}

// Builds the document afresh from memory each time, so members of the old file that Load does not
// know are not carried over.
void Notifications::Save()
{
    if (dataDirectory.empty())
        return;
    Json j;
    j["permission"] = PermissionName(permission);
    Json channelList = Json::array();
    for (const NotificationChannel& c : channels)
        channelList.push_back(Json { { "id", c.id }, { "name", c.name }, { "description", c.description },
            { "importance", static_cast<int>(c.importance) } });
    j["channels"] = std::move(channelList);
    Json scheduledList = Json::array();
    for (const LocalNotification& n : scheduled)
        scheduledList.push_back(ToJson(n));
    j["scheduled"] = std::move(scheduledList);
    Json deliveredList = Json::array();
    for (const LocalNotification& n : delivered)
        deliveredList.push_back(ToJson(n));
    j["delivered"] = std::move(deliveredList);

    // Texts come from the game and may hold broken UTF-8; replacing it keeps the file writable.
    const std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const Status written = WriteTextFileAtomically(dataDirectory / kFileName, text);
    // A failing disk is reported once, not at every change. A successful write resets the flag, so
    // a later failure is reported again.
    if (!written && !saveFailureReported) {
        saveFailureReported = true;
        std::fprintf(stderr, "notifications: %s; the schedule is kept in memory\n", written.ErrorText().c_str());
    }
    if (written)
        saveFailureReported = false;
}

} // namespace engine
