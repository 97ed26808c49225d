/*
 * Turns queued raw events into per-frame pointer, key and axis state. A hook at the start of the
 * frame calls Sample, which retires last frame's transitions, handles cancellation, gathers
 * carried, scripted and pushed events in that order, and applies them one by one. Apply refuses an
 * event that would hide a transition already made this frame; Sample carries it to the next. The
 * queries only read the result, so every reader in a frame sees the same input.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/InputCapture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kAxisSensitivity = 3.0f; // Units a second towards a held key.
constexpr float kAxisGravity = 3.0f;     // Units a second back to rest.
// Each sample advances the axes by this fixed step, so a held key adds 0.03 a frame and brings an
// axis from 0 to 1 on the 34th.
constexpr float kStepSeconds = 0.01f;

// Lands exactly on the target once it is within one step, so a value never overshoots or
// oscillates around it.
float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool IsGone(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

// The hook captures this, so OnDestroy must remove it before the component goes away.
void InputSystem::Awake()
{
    hook = GetWorld().AddHook(FramePhase::Begin, [this] { Sample(); });
}

void InputSystem::OnDestroy()
{
    GetWorld().RemoveHook(hook);
}

// Only sets a flag. Sample does the work, so the cancelled phases and key releases last a whole
// frame.
void InputSystem::CancelAll()
{
    cancelRequested = true;
}

// The result points into the vector, so adding or erasing a pointer can invalidate it.
InputSystem::Pointer* InputSystem::FindMutable(PointerId id)
{
    for (Pointer& p : pointers) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

const InputSystem::Pointer* InputSystem::FindPointer(PointerId id) const
{
    for (const Pointer& p : pointers) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// Keeps one entry per id, so the list grows only with the number of different ids seen.
void InputSystem::RememberPosition(PointerId id, Vec2 position)
{
    for (auto& entry : lastPositions) {
        if (entry.first == id) {
            entry.second = position;
            return;
        }
    }
    lastPositions.emplace_back(id, position);
}

// Prefers the live pointer, then the remembered position; a mouse button that was never pressed
// falls back to the cursor.
Vec2 InputSystem::LastPosition(PointerId id) const
{
    if (const Pointer* p = FindPointer(id))
        return p->position;
    for (const auto& entry : lastPositions) {
        if (entry.first == id)
            return entry.second;
    }
    return IsMousePointer(id) ? mousePosition : Vec2 {};
}

void InputSystem::Sample()
{
    int64_t frame = GetWorld().FrameCount();
    if (frame == sampledFrame)
        return;
    sampledFrame = frame;

    // Pointers that ended last frame have now been visible for a full frame. They must go before
    // new events are applied, or a new press with the same id would be put off again.
    std::erase_if(pointers, [](const Pointer& p) { return IsGone(p.phase); });
    for (Pointer& p : pointers) {
        p.phase = TouchPhase::Stationary;
        p.delta = {};
    }
    for (KeyState& k : keys) {
        k.down = false;
        k.up = false;
    }

    std::vector<InputEvent>& events = sampled;
    events.clear();
    // The swap leaves carried empty, ready to collect what this frame puts off, while the loop
    // below reads from a separate vector.
    events.swap(carried);
    // Whatever was held when a capture came up is let go, as losing focus would.
    const bool isCaptured = capture != nullptr && capture->IsCapturing();
    if (isCaptured && !wasCaptured)
        cancelRequested = true;
    wasCaptured = isCaptured;
    if (cancelRequested) {
        cancelRequested = false;
        // Carried and pushed events from before the cancel are dropped, so an old press cannot
        // come back after it. The script's frame is taken later and still applies.
        events.clear();
        pending.clear();
        for (Pointer& p : pointers) {
            p.phase = TouchPhase::Canceled;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].held) {
                keys[i].held = false;
                keys[i].up = true;
            }
        }
    }
    // Carried events were offered to the capture when they came; only new ones are offered now.
    const size_t carriedCount = events.size();
    script.TakeFrame(events);
    events.insert(events.end(), pending.begin(), pending.end());
    pending.clear();

    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        if (i >= carriedCount && capture != nullptr && capture->Takes(e))
            continue;
        if (!Apply(e))
            carried.push_back(e);
    }
    UpdateAxes(kStepSeconds);
}

// Example: a press and a lift of one finger both arrive in frame 10. The press gives Began, the
// lift is refused and carried, frame 11 shows Ended, and frame 12 erases the pointer.
bool InputSystem::Apply(const InputEvent& e)
{
    // Once something had to wait for the next frame, what follows for the same pointer or key waits too, so the
    // order of a press, a move and a lift is kept.
    for (const InputEvent& c : carried) {
        // Keys and pointers are matched separately, so a waiting key event never holds up a
        // finger.
        bool sameKey = (c.kind == InputEvent::Kind::KeyDown || c.kind == InputEvent::Kind::KeyUp)
            && (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) && c.key == e.key;
        bool samePointer = c.kind != InputEvent::Kind::KeyDown && c.kind != InputEvent::Kind::KeyUp
            && e.kind != InputEvent::Kind::KeyDown && e.kind != InputEvent::Kind::KeyUp && c.pointer == e.pointer;
        if (sameKey || samePointer)
            return false;
    }

    switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
        Pointer* p = FindMutable(e.pointer);
        if (p != nullptr) {
            if (IsGone(p->phase))
                return false; // Lifted this frame: the new press belongs to the next one.
            // A second press of a held pointer is a move.
            p->delta += e.position - p->position;
            p->position = e.position;
            if (p->phase == TouchPhase::Stationary)
                p->phase = TouchPhase::Moved;
            return true;
        }
        // The press position is stored on its own because position changes with later moves.
        pointers.push_back({ e.pointer, e.position, {}, e.position, TouchPhase::Began });
        RememberPosition(e.pointer, e.position);
        if (IsMousePointer(e.pointer))
            mousePosition = e.position;
        return true;
    }
    case InputEvent::Kind::PointerMove: {
        if (IsMousePointer(e.pointer))
            mousePosition = e.position;
        Pointer* p = FindMutable(e.pointer);
        if (p == nullptr || IsGone(p->phase))
            return true;
        Vec2 delta = e.position - p->position;
        // Deltas add up over the frame: moves from x 0 to 3 and then to 5 give 5. A pointer that
        // began this frame stays Began even if it moves.
        p->delta += delta;
        p->position = e.position;
        RememberPosition(e.pointer, e.position);
        if (p->phase == TouchPhase::Stationary && delta.SqrLength() > 0.0f)
            p->phase = TouchPhase::Moved;
        return true;
    }
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel: {
        Pointer* p = FindMutable(e.pointer);
        // A lift with no live pointer, such as one arriving after a cancel, is consumed without
        // effect.
        if (p == nullptr || IsGone(p->phase))
            return true;
        if (p->phase == TouchPhase::Began)
            return false; // Went down this frame: let the press be seen for a whole frame first.
        p->delta += e.position - p->position;
        p->position = e.position;
        RememberPosition(e.pointer, e.position);
        if (IsMousePointer(e.pointer))
            mousePosition = e.position;
        p->phase = e.kind == InputEvent::Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    case InputEvent::Kind::KeyDown: {
        KeyState& k = keys[Index(e.key)];
        if (k.up)
            return false;
        // A repeated key-down for a held key is ignored, so down is set only on the first.
        if (!k.held) {
            k.held = true;
            k.down = true;
        }
        return true;
    }
    case InputEvent::Kind::KeyUp: {
        KeyState& k = keys[Index(e.key)];
        if (k.down)
            return false;
        if (k.held) {
            k.held = false;
            k.up = true;
        }
        return true;
    }
    }
    return true;
}

// Negative ids are mouse buttons and are not counted. A finger lifted this frame still counts, so
// its Ended phase can be read.
int InputSystem::TouchCount() const
{
    int count = 0;
    for (const Pointer& p : pointers) {
        if (p.id >= 0)
            ++count;
    }
    return multiTouchEnabled ? count : std::min(count, 1);
}

// The index counts fingers only, skipping mouse buttons; one out of range gives a default Touch.
Touch InputSystem::GetTouch(int index) const
{
    int seen = 0;
    for (const Pointer& p : pointers) {
        if (p.id < 0)
            continue;
        if (seen == index)
            return { p.id, p.position, p.delta, p.phase, p.pressPosition };
        ++seen;
    }
    return {};
}

// Button 0 is pointer -1, button 1 is pointer -2 and so on.
bool InputSystem::GetMouseButton(int button) const
{
    const Pointer* p = FindPointer(-button - 1);
    return p != nullptr && !IsGone(p->phase);
}

bool InputSystem::GetMouseButtonDown(int button) const
{
    const Pointer* p = FindPointer(-button - 1);
    return p != nullptr && p->phase == TouchPhase::Began;
}

// Also true when the press was cancelled rather than lifted.
bool InputSystem::GetMouseButtonUp(int button) const
{
    const Pointer* p = FindPointer(-button - 1);
    return p != nullptr && IsGone(p->phase);
}

bool InputSystem::AnyKey() const
{
    return std::any_of(keys.begin(), keys.end(), [](const KeyState& k) { return k.held; });
}

InputSystem::Axis InputSystem::AxisOf(std::string_view name)
{
    if (name == "Horizontal")
        return Axis::Horizontal;
    if (name == "Vertical")
        return Axis::Vertical;
    return Axis::None;
}

// Opposite keys held together add up to 0, so the eased axis drifts back to rest.
float InputSystem::RawAxis(Axis axis) const
{
    float value = 0.0f;
    if (axis == Axis::Horizontal) {
        if (GetKey(Key::RightArrow) || GetKey(Key::D))
            value += 1.0f;
        if (GetKey(Key::LeftArrow) || GetKey(Key::A))
            value -= 1.0f;
    } else if (axis == Axis::Vertical) {
        if (GetKey(Key::UpArrow) || GetKey(Key::W))
            value += 1.0f;
        if (GetKey(Key::DownArrow) || GetKey(Key::S))
            value -= 1.0f;
    }
    return value;
}

void InputSystem::UpdateAxes(float dt)
{
    for (size_t i = 0; i < axisValues.size(); ++i) {
        // The cast relies on Horizontal and Vertical being the first two enumerators; None has no
        // slot in the array.
        float target = RawAxis(static_cast<Axis>(i));
        float& value = axisValues[i];
        if (target != 0.0f) {
            // On a reversal the old value is dropped first: 0.5 with the opposite key held becomes
            // -0.03 in this sample rather than 0.47.
            if (value != 0.0f && (value > 0.0f) != (target > 0.0f))
                value = 0.0f;
            value = MoveTowards(value, target, kAxisSensitivity * dt);
        } else {
            value = MoveTowards(value, 0.0f, kAxisGravity * dt);
        }
    }
}

float InputSystem::GetAxis(std::string_view name) const
{
    Axis axis = AxisOf(name);
    return axis == Axis::None ? 0.0f : axisValues[static_cast<size_t>(axis)];
}

float InputSystem::GetAxisRaw(std::string_view name) const
{
    return RawAxis(AxisOf(name));
}

} // namespace engine
