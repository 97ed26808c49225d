#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/WorldService.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

class InputCapture;

// The input of one world: touches with their phases, the mouse, the keyboard and the "Horizontal" and "Vertical"
// axes, sampled once at the start of every frame from what the window or a script delivered since the last one.
// A press and a lift that arrive in the same frame are spread over two frames, so a quick tap is never lost.
class InputSystem final : public Component, public WorldService<InputSystem> {
public:
    static constexpr const char* kHolderName = "(input)";

    void Awake() override;
    void OnDestroy() override;

    // The platform's raw events (the window), delivered at the next sample.
    void Push(const InputEvent& event) { pending.push_back(event); }
    // The scripted source; its frames are taken one per sample, before the platform's events.
    ScriptedInput& Script() { return script; }
    // Reads this frame's input; safe to call more than once a frame (only the first call of a frame samples).
    void Sample();
    // Focus lost: every finger and button is cancelled and every key released in the next frame.
    void CancelAll();
    // What takes the input while it covers the game (null: nothing). The caller keeps it alive while set.
    void SetCapture(InputCapture* taker) { capture = taker; }

    // Touches (fingers only), in the order they went down. With multi-touch off only the first is reported.
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool multiTouchEnabled = true;

    // Every pointer that is down or was lifted this frame: fingers and mouse buttons (see InputTypes.h for ids).
    struct Pointer {
        PointerId id = 0;
        Vec2 position;
        Vec2 delta;
        Vec2 pressPosition;
        TouchPhase phase = TouchPhase::Began;
    };
    const std::vector<Pointer>& Pointers() const { return pointers; }
    const Pointer* FindPointer(PointerId id) const;
    // The last position of any pointer, for hit tests after it has gone.
    Vec2 LastPosition(PointerId id) const;

    Vec2 MousePosition() const { return mousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(Key key) const { return keys[Index(key)].held; }
    bool GetKeyDown(Key key) const { return keys[Index(key)].down; }
    bool GetKeyUp(Key key) const { return keys[Index(key)].up; }
    bool AnyKey() const;

    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W). GetAxis eases towards the keys at
    // 3 units a second and back to 0 at 3 a second, jumping to 0 when the direction reverses; GetAxisRaw is -1, 0
    // or 1. Unknown names read 0.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    int64_t SampledFrame() const { return sampledFrame; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    enum class Axis { Horizontal, Vertical, None };

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    static Axis AxisOf(std::string_view name);
    float RawAxis(Axis axis) const;
    Pointer* FindMutable(PointerId id);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& event);
    void UpdateAxes(float dt);
    void RememberPosition(PointerId id, Vec2 position);

    ScriptedInput script;
    std::vector<InputEvent> pending;
    std::vector<InputEvent> carried;
    std::vector<InputEvent> sampled; // The frame's events while they are applied; kept for its room.
    std::vector<Pointer> pointers;
    std::vector<std::pair<PointerId, Vec2>> lastPositions;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys {};
    std::array<float, 2> axisValues { 0.0f, 0.0f };
    Vec2 mousePosition;
    int64_t sampledFrame = -1;
    HookId hook;
    bool cancelRequested = false;
    InputCapture* capture = nullptr;
    bool wasCaptured = false;
};

} // namespace engine
