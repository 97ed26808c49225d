// The save file and the values decoded from it: any bytes where the store lives open as a save, or are set aside as
// damage with a backup restored, and every saved text decodes to a value or to nothing.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/PlayerPrefsManager.h"
#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The data directory of this process's runs, removed when the fuzzer ends.
class ScratchDirectory final {
public:
    ScratchDirectory()
        : path(std::filesystem::temp_directory_path() / ("tidytables-fuzz-save-" + std::to_string(::getpid())))
    {
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path path;
};

const std::filesystem::path& Directory()
{
    static const ScratchDirectory scratch;
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    (void)game::PlayerPrefsManager::ParseDate(text);
    (void)game::PlayerPrefsManager::ParseMoment(text);

    const std::filesystem::path dir = Directory();
    std::error_code ignored;
    // Odd first bytes start without backups, even ones keep what earlier inputs left: both kinds of start.
    if (size == 0 || (data[0] & 1) != 0)
        std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    for (const char* name : { "prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm" })
        std::filesystem::remove(dir / name, ignored);
    {
        std::ofstream out(dir / "prefs.sqlite3", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    engine::PrefsOptions options;
    options.backupsKept = 2;
    engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dir, options);
    if (opened) {
        engine::Prefs& prefs = *opened.Value();
        for (const char* key : { "SessionNO", "GPLYCNT", "D0Date", "PETSTMP", "CoinAmount" }) {
            (void)prefs.GetInt(key);
            (void)prefs.GetFloat(key);
            (void)game::PlayerPrefsManager::ParseMoment(prefs.GetString(key));
            (void)game::PlayerPrefsManager::ParseDate(prefs.GetString(key));
        }
        prefs.SetInt("SessionNO", prefs.GetInt("SessionNO") / 2 + 1);
    }
    return 0;
}
