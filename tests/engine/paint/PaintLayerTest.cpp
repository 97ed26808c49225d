/*
 * Tests painting on a grid of cells, and the counter and painter objects that refer to layers they
 * do not own. Most cases paint the 16-cell floor from MakeFloor with spheres from Dab, so the
 * expected shares are sixteenths that can be counted by hand. A stroke changes the cells whose
 * centres lie within the sphere's cut through the plane y = 0, and ApplyBrush returns how many
 * changed. Share is the fraction of cells at or above a channel's threshold. The last two tests
 * also destroy layers that are still in use, to check that the pointers to them are dropped.
 */
#include "engine/paint/ChannelCounter.h"
#include "engine/paint/PaintLayer.h"
#include "engine/paint/Painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::ChannelCounter;
using engine::PaintBrush;
using engine::PaintLayer;
using engine::PaintLayerSettings;
using engine::PaintOp;
using engine::Painter;

// A 4 x 4 unit floor at one cell per unit: cell centres at 0.5, 1.5, 2.5, 3.5 on both axes; alpha starts at 1.
std::unique_ptr<PaintLayer> MakeFloor(PaintLayerSettings settings = { 0.0f, 0.0f, 4.0f, 4.0f, 1.0f })
{
    // The settings are the x and z origin, the width, the depth and the cells per unit. A failure
    // is recorded with EXPECT because ASSERT cannot be used in a function that returns a value;
    // the caller then gets null.
    engine::Result<std::unique_ptr<PaintLayer>> layer = PaintLayer::Create(std::move(settings));
    EXPECT_TRUE(layer.HasValue()) << layer.ErrorText();
    return layer.HasValue() ? std::move(layer.Value()) : nullptr;
}

// The parameters are ordered by how often tests change them, not in the brush's field order. Clear
// takes no notice of `value`: cells go to 0 even with the default of 1.
PaintBrush Dab(float x, float y, float z, float radius, PaintOp op = PaintOp::Clear, std::string channel = "alpha", float value = 1.0f)
{
    return PaintBrush { { x, y, z }, radius, std::move(channel), op, value };
}

TEST(PaintLayer, SphereBrushesClearTheCellsWhoseCentresTheyReach)
{
    struct Case {
        const char* name;
        std::vector<PaintBrush> strokes;
        int changed;        // Cells changed by all strokes together.
        float alphaShare;   // Painted (still dusty) share after them.
    };
    // Around (2, 2) the nearest centres are 0.71 away, the next eight 1.58 and the corners 2.12,
    // so radius 1.0 takes 4 cells and 1.6 takes 12. At height 0.8 a unit sphere cuts the plane in
    // a circle of radius sqrt(1 - 0.64) = 0.6, which reaches just the centre below it. The
    // overlapping dabs take 4 + 4 cells and share 2, giving 6. The 1e30 values would overflow a
    // float if squared. The zero radius sits exactly on a centre and must still paint nothing.
    const Case cases[] = {
        { "small dab covers the four centres around it", { Dab(2, 0, 2, 1.0f) }, 4, 12.0f / 16 },
        { "wider dab adds the eight edge-adjacent centres", { Dab(2, 0, 2, 1.6f) }, 12, 4.0f / 16 },
        { "dab at a corner is clipped by the edge", { Dab(0, 0, 0, 1.0f) }, 1, 15.0f / 16 },
        { "dab off the layer paints nothing", { Dab(10, 0, 10, 1.0f) }, 0, 1.0f },
        { "absurd coordinates and radii stay within the grid", { Dab(1e30f, 0, -1e30f, 1.0f), Dab(-1e30f, 0, 2, 1e30f) }, 16, 0.0f },
        { "overlapping dabs count shared cells once", { Dab(1, 0, 1, 1.0f), Dab(2, 0, 1, 1.0f) }, 6, 10.0f / 16 },
        { "a sphere above the plane paints its smaller cut", { Dab(1.5f, 0.8f, 1.5f, 1.0f) }, 1, 15.0f / 16 },
        { "a sphere clear of the plane paints nothing", { Dab(2, 1.5f, 2, 1.0f) }, 0, 1.0f },
        { "a row of dabs along a line", { Dab(0.5f, 0, 0.5f, 0.5f), Dab(1.5f, 0, 0.5f, 0.5f), Dab(2.5f, 0, 0.5f, 0.5f), Dab(3.5f, 0, 0.5f, 0.5f) }, 4, 12.0f / 16 },
        { "repainting the same cells changes nothing more", { Dab(2, 0, 2, 1.0f), Dab(2, 0, 2, 1.0f) }, 4, 12.0f / 16 },
        { "zero radius paints nothing", { Dab(1.5f, 0, 1.5f, 0.0f) }, 0, 1.0f },
        { "unknown channel paints nothing", { Dab(2, 0, 2, 1.0f, PaintOp::Clear, "red") }, 0, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh floor, so counts and shares do not carry over.
        std::unique_ptr<PaintLayer> floor = MakeFloor();
        ASSERT_NE(floor, nullptr);
        int changed = 0;
        for (const PaintBrush& stroke : c.strokes)
            changed += floor->ApplyBrush(stroke);
        EXPECT_EQ(changed, c.changed);
        EXPECT_FLOAT_EQ(floor->Share("alpha"), c.alphaShare);
        EXPECT_FLOAT_EQ(floor->Share("blue"), 0.0f) << "other channels are untouched";
    }
}

TEST(PaintLayer, ClearedCellsAreTheOnesUnderTheBrush)
{
    std::unique_ptr<PaintLayer> floor = MakeFloor();
    floor->ApplyBrush(Dab(1, 0, 1, 1.0f));
    // Rows along x, from z = 0.5 upwards: the four cells around (1, 1) are cleared.
    const std::vector<uint8_t> expected = {
        0, 0, 255, 255,
        0, 0, 255, 255,
        255, 255, 255, 255,
        255, 255, 255, 255,
    };
    const std::span<const uint8_t> cells = floor->Cells("alpha");
    EXPECT_EQ(std::vector<uint8_t>(cells.begin(), cells.end()), expected);
    // Stored bytes 0 and 255 read back as exactly 0 and 1, so these comparisons need no tolerance.
    EXPECT_EQ(floor->CellValue("alpha", 0, 0), 0.0f);
    EXPECT_EQ(floor->CellValue("alpha", 3, 0), 1.0f);
    // Column 4 is the first one past the edge. Its neighbour, column 3, holds 1, so clamping the
    // index would give 1 instead of 0.
    EXPECT_EQ(floor->CellValue("alpha", 4, 0), 0.0f) << "outside the grid";
    EXPECT_TRUE(floor->Cells("red").empty());
}

TEST(PaintLayer, SetPaintsToAValueAndCountsOnlyCellsAtTheThreshold)
{
    std::unique_ptr<PaintLayer> carpet = MakeFloor();
    EXPECT_EQ(carpet->ApplyBrush(Dab(2, 0, 2, 1.0f, PaintOp::Set, "blue", 1.0f)), 4);
    EXPECT_FLOAT_EQ(carpet->Share("blue"), 4.0f / 16);
    // The return value counts changes of the stored value, not threshold crossings: this cell goes
    // from 0 to 0.4 and counts as 1 while the share stays put.
    EXPECT_EQ(carpet->ApplyBrush(Dab(0, 0, 0, 1.0f, PaintOp::Set, "blue", 0.4f)), 1);
    EXPECT_FLOAT_EQ(carpet->Share("blue"), 4.0f / 16) << "0.4 is below the 0.5 threshold";
    EXPECT_NEAR(carpet->CellValue("blue", 0, 0), 0.4f, 1.0f / 255);
    // Half of 255 is 127.5, which no byte can hold, so the threshold test has to agree with the
    // rounding used when painting. A byte of 127 would read back as 0.498.
    carpet->ApplyBrush(Dab(0, 0, 0, 1.0f, PaintOp::Set, "blue", 0.5f));
    EXPECT_FLOAT_EQ(carpet->Share("blue"), 5.0f / 16) << "0.5 reaches the threshold";
    // The corner cell lies outside this dab and keeps its 0.5, so it is the one cell left in the
    // share.
    carpet->ApplyBrush(Dab(2, 0, 2, 1.0f, PaintOp::Set, "blue", 0.2f));
    EXPECT_FLOAT_EQ(carpet->Share("blue"), 1.0f / 16) << "painting below the threshold takes cells out of the share";
    EXPECT_EQ(carpet->SetCellCount("blue"), 1);
}

TEST(PaintLayer, GridCoversItsRectangleAtFractionalResolutions)
{
    // The origin is negative and the cells are half a unit wide, so a mix-up between world units
    // and cell indices would show here.
    std::unique_ptr<PaintLayer> mat = MakeFloor({ -1.0f, -1.0f, 2.0f, 2.0f, 2.0f });
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->Width(), 4);
    EXPECT_EQ(mat->Depth(), 4);
    // Centres at -0.75, -0.25, 0.25, 0.75: a 0.5 radius at the middle reaches the inner four only.
    EXPECT_EQ(mat->ApplyBrush(Dab(0, 0, 0, 0.5f)), 4);
    EXPECT_FLOAT_EQ(mat->Share("alpha"), 0.75f);

    // The cell count is the length times the resolution: 2.5 x 2 gives exactly 5 columns, and 1 x
    // 2 gives 2 rows.
    std::unique_ptr<PaintLayer> strip = MakeFloor({ 0.0f, 0.0f, 2.5f, 1.0f, 2.0f });
    EXPECT_EQ(strip->Width(), 5);
    EXPECT_EQ(strip->Depth(), 2);
    std::unique_ptr<PaintLayer> ragged = MakeFloor({ 0.0f, 0.0f, 1.1f, 1.0f, 2.0f });
    EXPECT_EQ(ragged->Width(), 3) << "2.2 cells round up to cover the rectangle";
}

TEST(PaintLayer, FillClearAndResetSetAWholeChannel)
{
    std::unique_ptr<PaintLayer> floor = MakeFloor();
    EXPECT_TRUE(floor->Clear("alpha"));
    EXPECT_FLOAT_EQ(floor->Share("alpha"), 0.0f);
    EXPECT_TRUE(floor->Fill("blue", 1.0f));
    EXPECT_FLOAT_EQ(floor->Share("blue"), 1.0f);
    // The result says whether the channel exists; an unknown name is refused.
    EXPECT_FALSE(floor->Fill("red", 1.0f));
    // Both channels were moved away from their starting values above, so Reset has to bring back a
    // different value for each: 1 for alpha and 0 for blue.
    floor->Reset();
    EXPECT_FLOAT_EQ(floor->Share("alpha"), 1.0f) << "back to the initial dusty state";
    EXPECT_FLOAT_EQ(floor->Share("blue"), 0.0f);
}

TEST(PaintLayer, StoredStateUndoesEveryStrokeSinceAndStaysForTheNextUndo)
{
    std::unique_ptr<PaintLayer> floor = MakeFloor();
    EXPECT_FALSE(floor->RestoreState()) << "nothing stored yet";
    // This stroke comes before the store, so the stored state (15/16) differs from a new floor
    // (16/16) and a restore cannot be mistaken for a Reset.
    floor->ApplyBrush(Dab(0, 0, 0, 1.0f));
    floor->StoreState();
    // Copied into a vector because a span owns no cells and the strokes below change the layer.
    const std::vector<uint8_t> stored(floor->Cells("alpha").begin(), floor->Cells("alpha").end());

    floor->ApplyBrush(Dab(2, 0, 2, 1.6f));
    floor->ApplyBrush(Dab(2, 0, 2, 1.0f, PaintOp::Set, "blue"));
    // Taken after the strokes, so the restore must move the revision forward and not back to the
    // number it had when the state was stored.
    const uint64_t revision = floor->Revision();
    EXPECT_TRUE(floor->RestoreState());
    EXPECT_GT(floor->Revision(), revision) << "a renderer sees the change";
    EXPECT_FLOAT_EQ(floor->Share("alpha"), 15.0f / 16);
    EXPECT_FLOAT_EQ(floor->Share("blue"), 0.0f);
    EXPECT_EQ(std::vector<uint8_t>(floor->Cells("alpha").begin(), floor->Cells("alpha").end()), stored);

    // There is no new StoreState before this second restore, which shows that restoring does not
    // use up the stored state.
    floor->Clear("alpha");
    EXPECT_TRUE(floor->RestoreState());
    EXPECT_FLOAT_EQ(floor->Share("alpha"), 15.0f / 16);
}

TEST(PaintLayer, SnapshotBytesRestoreIntoALayerOfTheSameShape)
{
    std::unique_ptr<PaintLayer> source = MakeFloor();
    source->ApplyBrush(Dab(1, 0, 1, 1.0f));
    // The two strokes hit opposite quarters and leave different shares, 12/16 and 4/16, so swapped
    // channels would be noticed.
    source->ApplyBrush(Dab(3, 0, 3, 1.0f, PaintOp::Set, "blue"));
    const std::vector<uint8_t> bytes = source->Snapshot();
    // Magic, width, depth, channel count; "alpha" and "blue" with their lengths; 16 cells per channel.
    EXPECT_EQ(bytes.size(), 4u + 8u + 1u + 6u + 5u + 32u);

    std::unique_ptr<PaintLayer> copy = MakeFloor();
    const engine::Status status = copy->Restore(bytes);
    ASSERT_TRUE(status.IsOk()) << status.ErrorText();
    EXPECT_FLOAT_EQ(copy->Share("alpha"), 12.0f / 16);
    EXPECT_FLOAT_EQ(copy->Share("blue"), 4.0f / 16);
    // Comparing the bytes also catches cells restored to the wrong place, which equal shares would
    // hide.
    EXPECT_EQ(copy->Snapshot(), bytes);
}

TEST(PaintLayer, RestoreRefusesSnapshotsOfAnotherShapeAndChangesNothing)
{
    std::unique_ptr<PaintLayer> floor = MakeFloor();
    // Clears a cell so that `good` differs from the untouched targets; a restore that wrote some
    // cells before refusing would then be visible.
    floor->ApplyBrush(Dab(0, 0, 0, 1.0f));
    const std::vector<uint8_t> good = floor->Snapshot();

    std::unique_ptr<PaintLayer> bigger = MakeFloor({ 0.0f, 0.0f, 8.0f, 4.0f, 1.0f });
    PaintLayerSettings renamed { 0.0f, 0.0f, 4.0f, 4.0f, 1.0f };
    // Keeps the grid and the channel count but renames the second channel, so the refusal has to
    // come from the channel names.
    renamed.channels = { { "alpha", 1.0f, 0.5f }, { "green", 0.0f, 0.5f } };
    std::unique_ptr<PaintLayer> otherChannels = MakeFloor(renamed);

    // Dropping just the last byte leaves the header intact, so the fault lies in the amount of
    // cell data.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> wrongMagic = good;
    wrongMagic[0] = 'X';
    struct Case {
        const char* name;
        PaintLayer* target;
        std::vector<uint8_t> bytes;
    };
    std::unique_ptr<PaintLayer> same = MakeFloor();
    // The table holds plain pointers; the layers are owned by the variables above, which outlive
    // it.
    const Case cases[] = {
        { "another grid size", bigger.get(), good },
        { "other channels", otherChannels.get(), good },
        { "cut short", same.get(), truncated },
        { "not a snapshot", same.get(), wrongMagic },
        { "empty", same.get(), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case because three of them share the same target.
        const std::vector<uint8_t> before = c.target->Snapshot();
        const engine::Status status = c.target->Restore(c.bytes);
        EXPECT_FALSE(status.IsOk());
        EXPECT_FALSE(status.ErrorText().empty());
        EXPECT_EQ(c.target->Snapshot(), before);
    }
}

TEST(PaintLayer, CreateRefusesBrokenSettings)
{
    struct Case {
        const char* name;
        PaintLayerSettings settings;
    };
    PaintLayerSettings noChannels;
    noChannels.channels.clear();
    PaintLayerSettings repeated;
    repeated.channels = { { "alpha" }, { "alpha" } };
    PaintLayerSettings unnamed;
    unnamed.channels = { { "" } };
    // The oversized case asks for 100000 cells a side, 10^10 in all, which is more than a 32-bit
    // count can hold.
    const Case cases[] = {
        { "zero size", { 0.0f, 0.0f, 0.0f, 4.0f, 1.0f } },
        { "negative resolution", { 0.0f, 0.0f, 4.0f, 4.0f, -1.0f } },
        { "far too many cells", { 0.0f, 0.0f, 1000.0f, 1000.0f, 100.0f } },
        { "no channels", noChannels },
        { "repeated channel", repeated },
        { "unnamed channel", unnamed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Result<std::unique_ptr<PaintLayer>> layer = PaintLayer::Create(c.settings);
        EXPECT_FALSE(layer.HasValue());
        // The message must name its subject, so that a caller who logs just the text can tell what
        // was refused.
        EXPECT_NE(layer.ErrorText().find("paint layer"), std::string::npos) << layer.ErrorText();
    }
}

TEST(ChannelCounter, ReportsTheWatchedLayerAndFollowsRetargeting)
{
    std::unique_ptr<PaintLayer> dining = MakeFloor();
    std::unique_ptr<PaintLayer> kitchen = MakeFloor();
    // Dining keeps 12 of 16 alpha cells (0.75) and the kitchen 4 of 16 (0.25). The different
    // shares show which layer the counter is reading.
    dining->ApplyBrush(Dab(2, 0, 2, 1.0f));
    kitchen->ApplyBrush(Dab(2, 0, 2, 1.6f));
    kitchen->ApplyBrush(Dab(2, 0, 2, 1.0f, PaintOp::Set, "blue"));

    ChannelCounter counter;
    EXPECT_EQ(counter.AlphaShare(), 0.0f) << "watching nothing";
    counter.Watch(dining.get());
    EXPECT_FLOAT_EQ(counter.AlphaShare(), 0.75f);
    counter.Watch(kitchen.get());
    EXPECT_FLOAT_EQ(counter.AlphaShare(), 0.25f);
    EXPECT_FLOAT_EQ(counter.BlueShare(), 0.25f);

    counter.SetEnabled(false);
    kitchen->Clear("alpha");
    EXPECT_FLOAT_EQ(counter.AlphaShare(), 0.0f) << "the share stays current while switched off";

    // The kitchen is destroyed while it is being watched. The counter must then report no layer
    // and 0 instead of reading freed memory, and it can be pointed at another layer afterwards.
    kitchen.reset();
    EXPECT_EQ(counter.Layer(), nullptr) << "a layer that ends lets go of its counters";
    EXPECT_EQ(counter.AlphaShare(), 0.0f);
    counter.Watch(dining.get());
    EXPECT_FLOAT_EQ(counter.AlphaShare(), 0.75f);
}

TEST(Painter, PaintsItsTargetsEachStepWhileActive)
{
    std::unique_ptr<PaintLayer> left = MakeFloor();
    // This layer starts at x = 4, where the left one ends, so the two share an edge.
    std::unique_ptr<PaintLayer> right = MakeFloor({ 4.0f, 0.0f, 4.0f, 4.0f, 1.0f });
    Painter bot;
    bot.brush = Dab(4, 0, 2, 1.0f); // On the seam: two cells of each layer.
    bot.AddTarget(*left);
    bot.AddTarget(*right);
    // Adding a target twice keeps one entry, hence the count of 2.
    bot.AddTarget(*right);
    EXPECT_EQ(bot.TargetCount(), 2u);

    // The next step still finds all four cells to change, so this inactive one painted nothing.
    EXPECT_EQ(bot.Step(), 0) << "inactive";
    bot.SetActive(true);
    EXPECT_EQ(bot.Step(), 4);
    EXPECT_FLOAT_EQ(left->Share("alpha"), 14.0f / 16);
    EXPECT_FLOAT_EQ(right->Share("alpha"), 14.0f / 16);

    // The new position covers the columns centred on 5.5 and 6.5, clear of the two cells already
    // painted at 4.5, so the right layer drops from 14 to 10 cells.
    bot.MoveTo({ 6, 0, 2 });
    bot.RemoveTarget(*left);
    EXPECT_EQ(bot.Step(), 4) << "four cells around (6, 2) of the right layer";
    EXPECT_FLOAT_EQ(right->Share("alpha"), 10.0f / 16);

    // The layer is destroyed without RemoveTarget being called, and the painter must forget it by
    // itself before the next Step.
    right.reset();
    EXPECT_EQ(bot.TargetCount(), 0u) << "a layer that ends drops out of its painters";
    EXPECT_EQ(bot.Step(), 0);
}

} // namespace
