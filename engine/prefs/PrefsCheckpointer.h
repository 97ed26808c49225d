#pragma once

#include "engine/core/Result.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Folds the prefs WAL back into the file from a second connection on a worker thread, so that a long session
// without pauses keeps its WAL small and the fsyncs a checkpoint needs never land on a frame. A passive
// checkpoint takes no lock that the game's writing connection waits for.
class PrefsCheckpointer final {
public:
    static Result<std::unique_ptr<PrefsCheckpointer>> Start(const std::filesystem::path& file);

    // Stops the worker (finishing a checkpoint in progress) and closes its connection.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for one checkpoint; returns at once. Requests made while one is pending merge into it.
    void Request();

    // Checkpoints completed so far.
    uint64_t CompletedCount() const { return completed.load(std::memory_order_relaxed); }

private:
    explicit PrefsCheckpointer(sqlite3* connection);
    void Run();

    sqlite3* db = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    bool isRequested = false;
    bool isStopping = false;
    std::atomic<uint64_t> completed { 0 };
    std::thread worker;
};

} // namespace engine
