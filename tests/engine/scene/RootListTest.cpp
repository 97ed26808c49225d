// Loops over the world's roots that destroy, re-parent or make roots: each root there when the loop began is visited
// once, and the list reads as the loop left it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Object;

struct RootLoopCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there, such as letters and digits.
    const char* name;
    // The loop itself records each name before it changes the list, so the record shows the visits
    // and not the outcome.
    std::function<void(engine::World&, std::vector<std::string>& visited)> loop;
    std::vector<std::string> visited;
    std::vector<std::string> rootsAfter;
};

class RootLoop : public testing_support::WorldTest, public testing::WithParamInterface<RootLoopCase> { };

// Asks the world for its roots anew on each call, so it shows the current list and not the range a
// loop was using.
std::vector<std::string> RootNames(engine::World& w)
{
    std::vector<std::string> names;
    for (Object* r : w.Roots())
        names.push_back(r->Name());
    return names;
}

TEST_P(RootLoop, VisitsEachRootOnce)
{
    const RootLoopCase& c = GetParam();
    // Cases rely on these four roots in this order; one of them takes D by its index 3.
    for (const char* name : { "A", "B", "C", "D" })
        W().CreateObject(name);
    std::vector<std::string> visited;
    c.loop(W(), visited);
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(RootNames(W()), c.rootsAfter) << "read right after the loop";
    EXPECT_EQ(W().Roots().size(), c.rootsAfter.size());
    // Destroyed objects are freed in these steps, and the freeing must not change the list a
    // second time.
    RunFor(0.05);
    EXPECT_EQ(RootNames(W()), c.rootsAfter) << "after the end-of-frame frees";
}

INSTANTIATE_TEST_SUITE_P(Cases, RootLoop,
    testing::Values(
        RootLoopCase { "DestroyEach",
            [](engine::World& w, std::vector<std::string>& v) {
                for (Object* root : w.Roots()) {
                    v.push_back(root->Name());
                    w.Destroy(*root);
                }
            },
            { "A", "B", "C", "D" }, {} },
        RootLoopCase { "ParentEachUnderTheLast",
            [](engine::World& w, std::vector<std::string>& v) {
                Object* last = w.Roots()[3];
                for (Object* root : w.Roots()) {
                    v.push_back(root->Name());
                    // D is visited as well and cannot become its own parent.
                    if (root != last)
                        root->SetParent(last);
                }
            },
            { "A", "B", "C", "D" }, { "D" } },
        RootLoopCase { "DestroyTheNextToo",
            [](engine::World& w, std::vector<std::string>& v) {
                // On A the next root is B, which is destroyed before the loop reaches it; on C the
                // next is D. So only A and C are visited, and the same two remain.
                for (Object* root : w.Roots()) {
                    v.push_back(root->Name());
                    const int at = root->SiblingIndex();
                    if (Object* next = w.Roots()[static_cast<size_t>(at) + 1])
                        w.Destroy(*next);
                }
            },
            { "A", "C" }, { "A", "C" } },
        RootLoopCase { "MakeARootForEach",
            [](engine::World& w, std::vector<std::string>& v) {
                // New roots go to the end of the list. The loop must stop at the roots it began
                // with, or each new root would make another and it would never end.
                for (Object* root : w.Roots()) {
                    v.push_back(root->Name());
                    w.CreateObject(root->Name() + "2");
                }
            },
            { "A", "B", "C", "D" }, { "A", "B", "C", "D", "A2", "B2", "C2", "D2" } },
        RootLoopCase { "Backwards",
            [](engine::World& w, std::vector<std::string>& v) {
                // Keeping the range in a variable makes rbegin and rend belong to the same one;
                // two separate calls to Roots() would not promise that.
                const auto roots = w.Roots();
                for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
                    v.push_back((*it)->Name());
                    w.Destroy(**it);
                }
            },
            { "D", "C", "B", "A" }, {} }),
    [](const testing::TestParamInfo<RootLoopCase>& param) { return std::string(param.param.name); });

} // namespace
