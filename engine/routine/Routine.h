#pragma once

#include <cstddef>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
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
// which then runs as part of it and finishes before it continues. An awaited member routine of a component belongs
// to that component: when its object is deactivated or destroyed (or it stops all its routines), the awaited routine
// stops there, and the awaiting one goes on at the next routine pass as if it had returned (re-check what it waited
// for). Awaiting a routine of a component whose object is inactive or destroyed, or that lives in another world (whose
// scheduler could not release the awaiting routine), returns at once without running it.
// A routine started on one component from a member routine of another stops when either object goes. (A free
// routine whose first parameter is a component counts as that component's.)
//
// With g++ 12, an aggregate or lambda temporary that owns memory (`Holder { name }`, `[name] { ... }`) written inside
// a co_await operand is destroyed twice, so `co_await Child([name] { ... })` frees `name` twice. Make such
// arguments named locals first; strings, vectors and handles passed straight (`co_await Child(name)`) are fine.
namespace detail {
// Frames of routines come and go with every routine started: freed frames are kept by size and handed out again,
// so a steady game starts routines without touching the heap.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
} // namespace detail

class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept { }
    };

    struct promise_type {
        uint32_t recordIndex = UINT32_MAX;     // The started routine this frame runs as part of.
        RoutineScheduler* scheduler = nullptr; // The scheduler (so the world) of that routine.
        HandleId owner;                        // The component whose member function this frame runs, if any.
        bool watched = false;                  // Registered with the scheduler as owned by another component.
        std::coroutine_handle<> continuation;
        Routine* awaitedBy = nullptr; // The awaiting frame's temporary that owns this frame while it is awaited.

        promise_type() = default;
        // A member routine receives its object first: that is how a frame knows the component it belongs to.
        template <typename Self, typename... Args>
        explicit promise_type(Self& self, Args&...)
        {
            // g++ 12 deduces Self as a reference here: strip it before asking.
            using Type = std::remove_cvref_t<Self>;
            if constexpr (std::is_class_v<Type> && std::is_base_of_v<Component, Type>)
                owner = detail::HandleOf(static_cast<const Component*>(&self));
        }

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }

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
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept { }

private:
    friend class RoutineScheduler;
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

namespace detail {
// g++ 12 destroys an aggregate or closure temporary of a co_await operand twice (once when the full expression
// ends and again with the frame), so a condition lambda that captures a string, a vector or a function by value
// frees it twice. Closures that capture only `this`, references, handles and numbers have nothing to free; a
// named std::function is copied, not a temporary.
template <typename Condition>
constexpr bool kSafeCondition
    = std::is_trivially_destructible_v<Condition> || std::is_same_v<Condition, std::function<bool()>>;
} // namespace detail

// Waits until the condition holds; it is tested once per routine pass, from the next frame on (never in the frame
// the wait begins), and the routine goes on in the pass that finds it true. The condition captures `this`,
// references or handles; put anything that owns memory in a member or a local and capture it by reference.
struct WaitUntil final {
    template <typename Condition>
    explicit WaitUntil(Condition condition_)
        : condition(std::move(condition_))
    {
        static_assert(detail::kSafeCondition<Condition>,
            "capture only this, references or handles: g++ 12 frees a by-value capture twice in a co_await");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
    std::function<bool()> condition;
};

// Waits while the condition holds (the same rules as WaitUntil).
struct WaitWhile final {
    template <typename Condition>
    explicit WaitWhile(Condition condition_)
        : until(std::function<bool()>([c = std::move(condition_)] { return !c(); }))
    {
        static_assert(detail::kSafeCondition<Condition>,
            "capture only this, references or handles: g++ 12 frees a by-value capture twice in a co_await");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { until.await_suspend(h); }
    void await_resume() const noexcept { }
    WaitUntil until;
};

} // namespace engine
