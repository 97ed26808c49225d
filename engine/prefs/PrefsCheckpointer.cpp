#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

namespace engine {

Result<std::unique_ptr<PrefsCheckpointer>> PrefsCheckpointer::Start(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        std::string message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        sqlite3_close(raw);
        return Result<std::unique_ptr<PrefsCheckpointer>>::Error(message);
    }
    // This connection never writes a transaction, so closing it must not try a checkpoint of its own either: the
    // game's connection closes last and does that.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection learns that the file is in WAL mode only when it first reads it; until then a checkpoint
    // request does nothing.
    sqlite3_stmt* probe = nullptr;
    int probeCode = sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_schema", -1, &probe, nullptr);
    if (probeCode == SQLITE_OK)
        probeCode = sqlite3_step(probe) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(raw);
    sqlite3_finalize(probe);
    if (probeCode != SQLITE_OK) {
        std::string message = sqlite3_errmsg(raw);
        sqlite3_close(raw);
        return Result<std::unique_ptr<PrefsCheckpointer>>::Error(message);
    }
    std::unique_ptr<PrefsCheckpointer> checkpointer(new PrefsCheckpointer(raw));
    try {
        checkpointer->worker = std::thread(&PrefsCheckpointer::Run, checkpointer.get());
    } catch (const std::system_error& error) {
        return Result<std::unique_ptr<PrefsCheckpointer>>::Error(std::string("cannot start a thread: ") + error.what());
    }
    return Result<std::unique_ptr<PrefsCheckpointer>>::Ok(std::move(checkpointer));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* connection)
    : db(connection)
{
}

PrefsCheckpointer::~PrefsCheckpointer()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        isStopping = true;
    }
    wake.notify_one();
    if (worker.joinable())
        worker.join();
    sqlite3_close(db);
}

void PrefsCheckpointer::Request()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (isRequested)
            return;
        isRequested = true;
    }
    wake.notify_one();
}

void PrefsCheckpointer::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return isRequested || isStopping; });
        if (isStopping)
            return;
        isRequested = false;
        lock.unlock();
        // Failures (busy, I/O) are left to the next request or to the checkpoint of the next forced commit.
        int walFrames = -1;
        const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, nullptr);
        if (code == SQLITE_OK && walFrames >= 0)
            completed.fetch_add(1, std::memory_order_relaxed);
        lock.lock();
    }
}

} // namespace engine
