/*
 * Checks the easing curves as plain functions of a progress value, with no world or tween
 * involved, and the lookup from names in scene data to enum values. One test runs over the whole
 * list of curves for their exact end values, another samples chosen curves between the ends, and
 * the last covers name parsing.
 */
#include <gtest/gtest.h>

#include "engine/scene/EnumTable.h"
#include "engine/tween/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

// Kept by hand: the linear curve and ten families of three. A new ease gets the end value checks
// once it is listed here.
constexpr Ease kAllEases[] = { Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce };

TEST(Easing, EveryEaseStartsAtZeroAndEndsExactlyAtOne)
{
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // The ends are compared exactly. The usual expo formula 2^(10t - 10) gives about 0.001 at
        // 0, and its out form falls as far short of 1 at the end, so such curves must pin their
        // ends for a tween to land on its target value.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        // Time outside 0..1 is clamped.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirShapeInBetween)
{
    struct Case {
        const char* name;
        Ease ease;
        float t;
        float expected;
    };
    // The in-out curves are two scaled halves: in-out quad gives 2 * 0.25^2 = 0.125 at 0.25 and 1
    // - 2 * 0.25^2 = 0.875 at 0.75. In and out forms mirror each other, so in bounce at 0.5 is 1 -
    // 0.765625 = 0.234375. Results may leave 0..1, as the back and elastic rows show.
    const Case cases[] = {
        { "linear", Ease::Linear, 0.3f, 0.3f },
        { "in quad", Ease::InQuad, 0.5f, 0.25f },
        { "out quad", Ease::OutQuad, 0.5f, 0.75f },
        { "in-out quad, first half", Ease::InOutQuad, 0.25f, 0.125f },
        { "in-out quad, second half", Ease::InOutQuad, 0.75f, 0.875f },
        { "out cubic", Ease::OutCubic, 0.5f, 0.875f },
        { "in-out cubic", Ease::InOutCubic, 0.75f, 0.9375f },
        { "in quart", Ease::InQuart, 0.5f, 0.0625f },
        { "out quint", Ease::OutQuint, 0.5f, 0.96875f },
        { "in sine", Ease::InSine, 0.5f, 0.29289322f },
        { "out sine", Ease::OutSine, 0.5f, 0.70710678f },
        { "in-out sine", Ease::InOutSine, 0.5f, 0.5f },
        { "out expo", Ease::OutExpo, 0.5f, 0.96875f },
        { "in expo", Ease::InExpo, 0.5f, 0.03125f },
        { "out circ", Ease::OutCirc, 0.5f, 0.8660254f },
        { "in back pulls back first", Ease::InBack, 0.5f, -0.0876975f },
        { "out back overshoots", Ease::OutBack, 0.7f, 1.0801995f },
        { "out bounce", Ease::OutBounce, 0.5f, 0.765625f },
        { "in bounce", Ease::InBounce, 0.5f, 0.234375f },
        { "out elastic overshoots", Ease::OutElastic, 0.1f, 1.25f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, SceneDataNamesEasesByTheirMembers)
{
    using Names = engine::EnumTable<Ease>;
    EXPECT_EQ(Names::Parse("OutBack"), Ease::OutBack);
    EXPECT_EQ(Names::Parse("InOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(Names::Parse("Linear"), Ease::Linear);
    // Matching is case-sensitive, and an unknown name gives an empty optional, not a default ease.
    EXPECT_EQ(Names::Parse("outBack"), std::nullopt);
    EXPECT_EQ(engine::EnumTable<engine::LoopType>::Parse("Yoyo"), engine::LoopType::Yoyo);
}

} // namespace
