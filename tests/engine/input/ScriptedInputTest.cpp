#include <vector>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"

namespace {

using engine::InputEvent;
using engine::ScriptedInput;

// The frames a script hands out, one list per frame, until it is idle.
std::vector<std::vector<InputEvent::Kind>> Drain(ScriptedInput& script)
{
    std::vector<std::vector<InputEvent::Kind>> frames;
    std::vector<InputEvent> events;
    for (int guard = 0; !script.IsIdle() && guard < 1000; ++guard) {
        events.clear();
        script.TakeFrame(events);
        std::vector<InputEvent::Kind> kinds;
        for (const InputEvent& e : events)
            kinds.push_back(e.kind);
        frames.push_back(kinds);
    }
    return frames;
}

using K = InputEvent::Kind;

// The queue reuses its frames' lists in a ring; sequences given while earlier ones are half delivered, a ring that
// must grow with frames queued, and a clear in the middle each hand out what the script said, frame by frame.
TEST(ScriptedInput, FramesComeOutInTheirOrderAsTheQueueWrapsAndGrows)
{
    ScriptedInput script;
    script.Tap({ 1, 1 });
    EXPECT_EQ(Drain(script), (std::vector<std::vector<K>> { { K::PointerDown }, { K::PointerUp } }));

    // Half delivered, then a longer sequence beside it: the ring grows while its first frame is not its first slot.
    script.Drag(0, { 0, 0 }, { 4, 0 }, 2);
    std::vector<InputEvent> events;
    script.TakeFrame(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, K::PointerDown);
    script.Wait(1);
    script.HoldKey(engine::Key::Space, 4);
    EXPECT_EQ(Drain(script), (std::vector<std::vector<K>> {
                                 { K::PointerMove },
                                 { K::PointerMove, K::KeyDown },
                                 { K::PointerUp },
                                 {},
                                 {},
                                 { K::KeyUp },
                             }));

    // A clear drops what is queued; the slots it leaves are empty when used again.
    script.Drag(1, { 0, 0 }, { 1, 1 }, 5);
    script.TakeFrame(events);
    script.Clear();
    EXPECT_TRUE(script.IsIdle());
    script.KeyDown(engine::Key::Space);
    script.Wait(2);
    script.KeyUp(engine::Key::Space);
    EXPECT_EQ(Drain(script), (std::vector<std::vector<K>> { { K::KeyDown }, {}, { K::KeyUp } }));
}

} // namespace
