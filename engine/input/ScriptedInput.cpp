#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Reach(size_t offset)
{
    if (offset >= ring.size()) {
        // Laid out again from the first queued frame, with room to spare.
        std::vector<std::vector<InputEvent>> grown(std::max<size_t>(offset + 1, ring.size() * 2));
        for (size_t i = 0; i < ring.size(); ++i)
            grown[i] = std::move(Frame(i));
        ring = std::move(grown);
        first = 0;
    }
    while (queued <= offset) {
        Frame(queued).clear();
        ++queued;
    }
}

void ScriptedInput::At(int frameOffset, InputEvent event)
{
    const size_t index = static_cast<size_t>(std::max(0, frameOffset));
    Reach(index);
    Frame(index).push_back(event);
}

Vec2 ScriptedInput::LastPosition(PointerId pointer) const
{
    auto it = lastPositions.find(pointer);
    return it != lastPositions.end() ? it->second : Vec2 {};
}

void ScriptedInput::Press(PointerId pointer, Vec2 at)
{
    lastPositions[pointer] = at;
    At(waitFrames, { InputEvent::Kind::PointerDown, pointer, at, Key::None });
}

void ScriptedInput::MoveTo(PointerId pointer, Vec2 to)
{
    lastPositions[pointer] = to;
    At(waitFrames, { InputEvent::Kind::PointerMove, pointer, to, Key::None });
}

void ScriptedInput::Release(PointerId pointer)
{
    At(waitFrames, { InputEvent::Kind::PointerUp, pointer, LastPosition(pointer), Key::None });
}

void ScriptedInput::Cancel(PointerId pointer)
{
    At(waitFrames, { InputEvent::Kind::PointerCancel, pointer, LastPosition(pointer), Key::None });
}

void ScriptedInput::KeyDown(Key key)
{
    At(waitFrames, { InputEvent::Kind::KeyDown, 0, {}, key });
}

void ScriptedInput::KeyUp(Key key)
{
    At(waitFrames, { InputEvent::Kind::KeyUp, 0, {}, key });
}

void ScriptedInput::MoveMouse(Vec2 to)
{
    lastPositions[kMouseLeft] = to;
    At(waitFrames, { InputEvent::Kind::PointerMove, kMouseLeft, to, Key::None });
}

void ScriptedInput::Tap(Vec2 at, PointerId pointer)
{
    lastPositions[pointer] = at;
    At(waitFrames, { InputEvent::Kind::PointerDown, pointer, at, Key::None });
    At(waitFrames + 1, { InputEvent::Kind::PointerUp, pointer, at, Key::None });
}

void ScriptedInput::Drag(PointerId pointer, Vec2 from, Vec2 to, int moveFrames, LiftAtEnd lift)
{
    moveFrames = std::max(1, moveFrames);
    lastPositions[pointer] = to;
    At(waitFrames, { InputEvent::Kind::PointerDown, pointer, from, Key::None });
    for (int i = 1; i <= moveFrames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        Vec2 p = from + (to - from) * t;
        At(waitFrames + i, { InputEvent::Kind::PointerMove, pointer, p, Key::None });
    }
    if (lift == LiftAtEnd::Yes)
        At(waitFrames + moveFrames + 1, { InputEvent::Kind::PointerUp, pointer, to, Key::None });
}

void ScriptedInput::HoldKey(Key key, int frameCount)
{
    At(waitFrames, { InputEvent::Kind::KeyDown, 0, {}, key });
    At(waitFrames + std::max(1, frameCount), { InputEvent::Kind::KeyUp, 0, {}, key });
}

void ScriptedInput::Wait(int frameCount)
{
    waitFrames = std::max(0, waitFrames + frameCount);
    if (waitFrames > 0)
        Reach(static_cast<size_t>(waitFrames) - 1);
}

void ScriptedInput::Clear()
{
    queued = 0;
    first = 0;
    waitFrames = 0;
}

void ScriptedInput::TakeFrame(std::vector<InputEvent>& into)
{
    if (waitFrames > 0)
        --waitFrames;
    if (queued == 0)
        return;
    std::vector<InputEvent>& frame = Frame(0);
    into.insert(into.end(), frame.begin(), frame.end());
    frame.clear();
    first = (first + 1) % ring.size();
    --queued;
}

} // namespace engine
