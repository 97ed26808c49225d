#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine {

// Input written by a test or a headless run, frame by frame, as a player would give it. Single events go into the
// next frame; sequences (a tap, a drag, a held key) start with the next frame and take one frame per step, so two
// sequences given one after the other run side by side (two fingers). The input system takes one frame per step.
class ScriptedInput final {
public:
    enum class LiftAtEnd { Yes, No };

    // Into the next frame.
    void Press(PointerId pointer, Vec2 at);
    void MoveTo(PointerId pointer, Vec2 to);
    void Release(PointerId pointer);
    void Cancel(PointerId pointer);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // The mouse moving with no button held (hover).
    void MoveMouse(Vec2 to);

    // Down in the next frame and up in the one after.
    void Tap(Vec2 at, PointerId pointer = 0);
    // Down at `from` in the next frame, then `moveFrames` evenly spaced moves ending on `to`, then (by default) up
    // in the frame after the last move.
    void Drag(PointerId pointer, Vec2 from, Vec2 to, int moveFrames, LiftAtEnd lift = LiftAtEnd::Yes);
    // Down in the next frame and up `frames` frames later.
    void HoldKey(Key key, int frameCount);
    // Frames that pass with nothing new before the next sequence given (a pause inside a script).
    void Wait(int frameCount);

    // Frames still queued (0 when everything given has been delivered).
    int PendingFrames() const { return static_cast<int>(queued); }
    bool IsIdle() const { return queued == 0; }
    void Clear();

    // Called by the input system once per frame: the next frame's events are added to `into`.
    void TakeFrame(std::vector<InputEvent>& into);

private:
    void At(int frameOffset, InputEvent event);
    std::vector<InputEvent>& Frame(size_t offset) { return ring[(first + offset) % ring.size()]; }
    // Makes room for frames up to `offset` (ring slots keep their lists' room, so a script of taps settles into
    // lists it has had before).
    void Reach(size_t offset);
    Vec2 LastPosition(PointerId pointer) const;

    std::vector<std::vector<InputEvent>> ring; // The queued frames, from ring[first] on, `queued` of them.
    size_t first = 0;
    size_t queued = 0;
    std::map<PointerId, Vec2> lastPositions;
    int waitFrames = 0; // Frames that sequences given next are pushed back by.
};

} // namespace engine
