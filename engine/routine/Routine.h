#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// Identifies a started routine; zero is "none".
struct RoutineHandle final {
    uint32_t index = 0;
    uint32_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// A timed routine: a coroutine started on a component with Component::StartRoutine, which owns it. It runs to its
// first wait at once, then resumes once per frame at most, after Update. A routine can also await another routine,
// which then runs as part of it and finishes before it continues.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept
        {
            std::coroutine_handle<> next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept { }
    };

    struct promise_type {
        uint32_t recordIndex = UINT32_MAX; // The started routine this frame runs as part of.
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Take() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept
    {
        handle.promise().recordIndex = parent.promise().recordIndex;
        handle.promise().continuation = parent;
        return handle;
    }
    void await_resume() noexcept { }

private:
    explicit Routine(Handle h)
        : handle(h)
    {
    }
    void Release()
    {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

// Waits this many seconds of game time (scaled by the time scale).
struct WaitSeconds final {
    explicit WaitSeconds(double seconds_)
        : seconds(seconds_)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
    double seconds;
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds final {
    explicit WaitRealSeconds(double seconds_)
        : seconds(seconds_)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
    double seconds;
};

// Waits for the next frame's routine pass.
struct NextFrame final {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
};

// Waits until the condition holds; it is tested once per routine pass, from the next frame on (never in the frame
// the wait begins), and the routine goes on in the pass that finds it true.
struct WaitUntil final {
    explicit WaitUntil(std::function<bool()> condition_)
        : condition(std::move(condition_))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
    std::function<bool()> condition;
};

// Waits while the condition holds.
struct WaitWhile final {
    explicit WaitWhile(std::function<bool()> condition_)
        : until([c = std::move(condition_)] { return !c(); })
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { until.await_suspend(h); }
    void await_resume() const noexcept { }
    WaitUntil until;
};

} // namespace engine
