#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/localization/LocaleFile.h"
#include "engine/localization/LocalizationTypes.h"
#include "engine/localization/StringTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LocalizationSettings final {
    // Seconds of update time before the service is ready; 0: at the first update; negative: never (until
    // CompleteInitialization), for tests of a service that does not come up; so does a non-finite delay.
    double initializationDelay = 0.0;
    // Chosen at start when `startupLocale` is empty or not available; when neither is, the first locale.
    std::string defaultLocale = "en";
    // The locale to start in (a command-line option); empty: none.
    std::string startupLocale;
    // Where the player's choice is kept across runs, as the platform keeps it: read at start when `startupLocale`
    // is empty, written (whole, through a temporary file) whenever the selection changes after start. Empty: the
    // choice lasts for the run.
    std::filesystem::path choiceFile;
};

// The localized texts: locales loaded from one JSON file each (format in LocaleFile.h), the selected locale, and
// lookups by table and key in it. There is no fallback to another locale: a key missing from the selected locale's
// table reads as the empty text.
//
// The service comes up asynchronously, like a package that loads its tables in the background: until it is ready
// no locale is selected and every lookup reads empty. When it becomes ready it selects the start-up locale, which
// raises LocaleChanged like any later change, then runs the ready handlers and completes the waiting text requests.
class LocalizationService final {
public:
    struct LoadReport {
        int loadedCount = 0;
        std::vector<std::string> errors; // One line each, also printed to stderr.
    };

    explicit LocalizationService(LocalizationSettings settings = {});
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // Loads every *.json file of a directory in file-name order; that order is the order of Locales(). A missing,
    // malformed or duplicate file is skipped with an error and the others still load.
    LoadReport LoadDirectory(const std::string& directory);
    Status LoadFile(const std::string& path);
    // Adds a parsed locale after the loaded ones. Fails, adding nothing, when its code is already loaded.
    Status AddLocale(LocaleFile file);

    // Readiness.
    bool IsReady() const { return isReady; }
    void Update(double deltaSeconds);
    // Makes the service ready now, whatever is left of the delay (a start-up that cannot wait).
    void CompleteInitialization();
    // Runs `handler` at once when ready, otherwise when the service becomes ready.
    void WhenReady(std::function<void()> handler, LivenessCheck owner = {});

    // Locales, in load order. Indices never change: locales are only ever added.
    const std::vector<Locale>& Locales() const { return locales; }
    int FindLocale(std::string_view code) const;
    // −1 before ready, or when no locale is loaded.
    int SelectedIndex() const { return selectedIndex; }
    const Locale* SelectedLocale() const;
    // Select by position in Locales() or by code. Raises LocaleChanged when the selection changes; choosing the
    // selected locale again changes nothing. Fails before ready and for an unknown locale.
    Status SelectLocale(int index);
    Status SelectLocale(std::string_view code);
    // Raised with the newly selected locale.
    Event<const Locale&>& LocaleChanged() { return localeChanged; }

    // The table of the selected locale, or null (not ready, no such table). Tables live as long as the service.
    const StringTable* GetTable(std::string_view table) const;
    const StringTable* GetTable(int localeIndex, std::string_view table) const;
    // The text of a key in a table of the selected locale; the empty text when anything is missing.
    std::string GetText(std::string_view table, std::string_view key) const;

    // Looks a text up once the service is ready, in the locale selected then. When ready already, `onDone` runs
    // before this returns and the id is zero; otherwise it runs when the service becomes ready, unless cancelled
    // or its owner has gone.
    TextRequestId RequestText(std::string table, std::string key, std::function<void(const std::string&)> onDone,
        LivenessCheck owner = {});
    bool IsPending(TextRequestId id) const;
    void CancelRequest(TextRequestId id);

private:
    struct PendingText {
        TextRequestId id;
        std::string table;
        std::string key;
        std::function<void(const std::string&)> onDone;
        LivenessCheck owner;
    };

    void BecomeReady();
    void SelectStartupLocale();
    void KeepChoice(const std::string& code) const;

    LocalizationSettings settings;
    std::vector<Locale> locales;
    // Per locale, its tables; boxed so that table pointers survive later loads.
    std::vector<std::vector<std::unique_ptr<StringTable>>> tables;
    int selectedIndex = -1;
    bool isReady = false;
    bool selectingAtStart = false;
    int64_t elapsedMicros = 0; // Whole microseconds, like engine time, so the delay ends on an exact step.
    Event<const Locale&> localeChanged;
    OneShotEvent<> ready;
    std::vector<PendingText> pending;
    uint64_t lastRequestId = 0;
};

} // namespace engine
