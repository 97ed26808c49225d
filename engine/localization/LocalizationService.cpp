/*
 * Keeps the loaded locales with their tables, tracks which one is selected and answers text
 * lookups in it. Files pass from LoadDirectory through LoadFile to AddLocale, which appends to two
 * parallel vectors, so one index serves both `locales` and `tables`. Update or
 * CompleteInitialization leads once to BecomeReady, which picks a locale and then releases the
 * waiting callbacks. Callbacks run inside the call that triggers them and may call back into the
 * service, which explains several orderings below.
 */
#include "engine/localization/LocalizationService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

LocalizationService::LocalizationService(LocalizationSettings chosen)
    : settings(std::move(chosen))
{
}

LocalizationService::LoadReport LocalizationService::LoadDirectory(const std::string& directory)
{
    LoadReport report;
    auto fail = [&](std::string message) {
        std::fprintf(stderr, "localization: %s\n", message.c_str());
        report.errors.push_back(std::move(message));
    };

    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overload turns a missing directory into a report entry instead of an
    // exception.
    fs::directory_iterator it(directory, error);
    if (error) {
        fail(directory + ": cannot read the locale directory (" + error.message() + ")");
        return report;
    }
    std::vector<fs::path> files;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes indices repeatable. With de.json, en.json and
    // fr.json in an empty service, "en" gets index 1, or 0 if de.json fails to load.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        if (Status s = LoadFile(path.string()); s)
            ++report.loadedCount;
        else
            fail(s.ErrorText());
    }
    return report;
}

Status LocalizationService::LoadFile(const std::string& path)
{
    Result<LocaleFile> file = LocaleFile::Load(path);
    if (!file)
        return Status::Error(file.ErrorText());
    // AddLocale makes this check as well, but only here is the path known for the message.
    if (FindLocale(file->locale.code) >= 0)
        return Status::Error(path + ": locale '" + file->locale.code + "' is already loaded; this file is skipped");
    return AddLocale(std::move(file.Value()));
}

Status LocalizationService::AddLocale(LocaleFile file)
{
    if (FindLocale(file.locale.code) >= 0)
        return Status::Error("locale '" + file.locale.code + "' is already loaded");
    // Only the boxes move when the outer vectors grow, so a StringTable keeps its address from
    // here on.
    std::vector<std::unique_ptr<StringTable>> boxed;
    boxed.reserve(file.tables.size());
    for (StringTable& t : file.tables)
        boxed.push_back(std::make_unique<StringTable>(std::move(t)));
    locales.push_back(std::move(file.locale));
    tables.push_back(std::move(boxed));
    // A service that came up with nothing to show starts showing the first locale that arrives.
    if (isReady && selectedIndex < 0)
        SelectStartupLocale();
    return Status::Ok();
}

void LocalizationService::Update(double deltaSeconds)
{
    // The negated comparison also catches a NaN delay. A negative or non-finite step is ignored,
    // so elapsed time never runs backwards.
    if (isReady || !(settings.initializationDelay >= 0.0) || !std::isfinite(settings.initializationDelay)
        || !std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        return;
    // Each step is rounded before it is added: with a delay of 0.1 and steps of 0.02, five steps
    // of 20000 make exactly 100000 and the fifth one completes. A delay of 0 is met even by a step
    // of 0.
    elapsedMicros += std::llround(deltaSeconds * 1e6);
    if (elapsedMicros >= std::llround(settings.initializationDelay * 1e6))
        BecomeReady();
}

void LocalizationService::CompleteInitialization()
{
    if (!isReady)
        BecomeReady();
}

void LocalizationService::WhenReady(std::function<void()> handler, LivenessCheck owner)
{
    if (isReady) {
        if (owner.Alive())
            handler();
        return;
    }
    ready.Subscribe(std::move(handler), owner);
}

void LocalizationService::BecomeReady()
{
    // Set first, because SelectLocale refuses to work before it. The locale is selected before the
    // handlers run, so they can already read texts.
    isReady = true;
    SelectStartupLocale();
    ready.Raise();
    // One at a time from the list itself, so that a callback may still cancel a request that has not run yet.
    // Requests made from here on complete at once and never join the list.
    while (!pending.empty()) {
        // Taken out of the list before its callback runs, since the callback may call
        // CancelRequest, which erases from the same vector.
        PendingText request = std::move(pending.front());
        pending.erase(pending.begin());
        if (request.owner.Alive())
            request.onDone(GetText(request.table, request.key));
    }
}

namespace {

// The kept choice: one locale code on one line. Anything longer than a code, or unreadable, counts as no choice.
std::string ReadChoice(const std::filesystem::path& file)
{
    if (file.empty())
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string code;
    if (!in || !std::getline(in, code) || code.size() > 32)
        return {};
    return code;
}

} // namespace

// A failure is only reported to stderr; the selection itself stands for this run.
void LocalizationService::KeepChoice(const std::string& code) const
{
    if (settings.choiceFile.empty())
        return;
    // Written beside the target and then renamed over it, so a failed write leaves the earlier
    // choice intact.
    std::filesystem::path temporary = settings.choiceFile;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << code << '\n';
        // Closing flushes the buffer, so a late write error shows in the stream state tested next.
        out.close();
        if (!out) {
            std::fprintf(stderr, "localization: %s: cannot keep the chosen language\n", temporary.c_str());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, settings.choiceFile, error);
    if (error) {
        std::fprintf(stderr, "localization: %s: cannot keep the chosen language (%s)\n",
            settings.choiceFile.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
    }
}

// A start-up locale that is set but not loaded skips the kept choice: with "de" asked for, "fr"
// kept, the default "en" and only "en" and "fr" loaded, the result is "en".
void LocalizationService::SelectStartupLocale()
{
    int index = FindLocale(settings.startupLocale);
    if (index < 0 && settings.startupLocale.empty())
        index = FindLocale(ReadChoice(settings.choiceFile));
    if (index < 0)
        index = FindLocale(settings.defaultLocale);
    if (index < 0 && !locales.empty())
        index = 0;
    if (index >= 0) {
        // Keeps this automatic pick from being written over the player's kept choice.
        selectingAtStart = true;
        (void)SelectLocale(index);
        selectingAtStart = false;
    }
}

int LocalizationService::FindLocale(std::string_view code) const
{
    if (code.empty())
        return -1;
    for (size_t i = 0; i < locales.size(); ++i) {
        if (locales[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into `locales`, so adding a locale may invalidate it; don't hold it across a
// load.
const Locale* LocalizationService::SelectedLocale() const
{
    return selectedIndex >= 0 ? &locales[static_cast<size_t>(selectedIndex)] : nullptr;
}

Status LocalizationService::SelectLocale(int index)
{
    if (!isReady)
        return Status::Error("localization is not ready: no locale can be selected yet");
    if (index < 0 || static_cast<size_t>(index) >= locales.size())
        return Status::Error("no locale at position " + std::to_string(index) + " of " + std::to_string(locales.size()));
    if (index == selectedIndex)
        return Status::Ok();
    // Changed before the event is raised, so lookups made by handlers already read the new locale.
    selectedIndex = index;
    // Copied: a handler may load another locale, which may move the vector under a reference.
    const Locale selected = locales[static_cast<size_t>(index)];
    if (!selectingAtStart)
        KeepChoice(selected.code);
    localeChanged.Raise(selected);
    return Status::Ok();
}

Status LocalizationService::SelectLocale(std::string_view code)
{
    const int index = FindLocale(code);
    // Before ready, the call goes on to the index overload, whose error says "not ready" rather
    // than "no locale".
    if (index < 0 && isReady)
        return Status::Error("no locale '" + std::string(code) + "' is loaded");
    return SelectLocale(index);
}

const StringTable* LocalizationService::GetTable(std::string_view table) const
{
    return isReady ? GetTable(selectedIndex, table) : nullptr;
}

// Unlike the overload above, this one does not ask for readiness, so a loaded locale's tables can
// be read early.
const StringTable* LocalizationService::GetTable(int localeIndex, std::string_view table) const
{
    if (localeIndex < 0 || static_cast<size_t>(localeIndex) >= tables.size())
        return nullptr;
    for (const std::unique_ptr<StringTable>& t : tables[static_cast<size_t>(localeIndex)]) {
        if (t->Name() == table)
            return t.get();
    }
    return nullptr;
}

std::string LocalizationService::GetText(std::string_view table, std::string_view key) const
{
    const StringTable* found = GetTable(table);
    return found != nullptr ? found->Text(key) : std::string();
}

TextRequestId LocalizationService::RequestText(std::string table, std::string key,
    std::function<void(const std::string&)> onDone, LivenessCheck owner)
{
    if (isReady) {
        if (owner.Alive())
            onDone(GetText(table, key));
        return TextRequestId {};
    }
    // Incremented before use, so the first id is 1 and zero stays free to mean "none".
    const TextRequestId id { ++lastRequestId };
    pending.push_back(PendingText { id, std::move(table), std::move(key), std::move(onDone), owner });
    return id;
}

bool LocalizationService::IsPending(TextRequestId id) const
{
    return id && std::any_of(pending.begin(), pending.end(), [&](const PendingText& p) { return p.id == id; });
}

void LocalizationService::CancelRequest(TextRequestId id)
{
    // An id that has completed, or zero, matches no entry and changes nothing.
    std::erase_if(pending, [&](const PendingText& p) { return p.id == id; });
}

} // namespace engine
