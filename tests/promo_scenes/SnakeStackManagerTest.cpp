/*
 * Tests how the snake's head turns cleaned dirt and taken pieces into bags, warns when full, hands
 * the bags to the bin for coins and grows with upgrades. The fixture opens the shipped scene, then
 * sets the dirt by rewriting the floor's paint layer and places the head by moving the player. The
 * head notices dirt only at its periodic look, so each change of the floor is followed by
 * NextCheck before bags are counted.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/paint/PaintLayer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"
#include "promo_scenes/SnakeDirtyFloor.h"
#include "promo_scenes/SnakeNode.h"
#include "promo_scenes/SnakeStackManager.h"
#include "promo_scenes/UpgradeZone.h"
#include "promo_scenes/VideoAdTrashBin.h"
#include "tests/promo_scenes/PromoSceneTest.h"

namespace promo_test {
namespace {

using engine::Vec3;

// The snake's head in the shipped scene, driven through its own operations and the dirt it reads.
class SnakeHead : public PromoSceneTest {
protected:
    // The grid size is asserted because the tests give dirt in cells: with 3200 of them, 32 cells
    // are 0.01 of the floor and 64 are 0.02.
    void SetUp() override
    {
        PromoSceneTest::SetUp();
        ASSERT_TRUE(OpenPromo("PromoSnake"));
        head = game::SnakeStackManager::Instance();
        ASSERT_NE(head, nullptr);
        floor = W().FindByName("PSnake_DirtyFloor")->GetComponent<game::SnakeDirtyFloor>();
        ASSERT_NE(floor, nullptr);
        ASSERT_EQ(floor->Layer()->CellCount(), 3200) << "the dirt steps below are whole cells of this grid";
    }
    // Leaves exactly `dirtyCells` of the 3200 cells dirty.
    void SetDirtyCells(int dirtyCells)
    {
        engine::PaintLayer& layer = *floor->Layer();
        std::vector<uint8_t> snapshot = layer.Snapshot();
        // The cell values start after 13 fixed bytes and, for each channel, one byte plus its
        // name. With a single five-letter name they would start at 13 + 1 + 5 = 19. The bytes
        // before them and those of later channels go back unchanged, so a change of the snapshot
        // layout has to be followed here.
        size_t offset = 4 + 4 + 4 + 1;
        for (const std::string& name : layer.ChannelNames())
            offset += 1 + name.size();
        // The alpha channel comes first.
        for (int i = 0; i < layer.CellCount(); ++i)
            snapshot[offset + static_cast<size_t>(i)] = i < dirtyCells ? 255 : 0;
        ASSERT_TRUE(layer.Restore(snapshot));
    }
    // Runs to just past the next 10th frame, where the head looks.
    void NextCheck() { RunFor(0.1); }
    int Bags() const { return head->GetCurrentStackCount(); }
    // The player stands so that the vacuum head sits in the bin's volume (or far from it).
    void PutHeadAt(Vec3 point)
    {
        engine::Object& player = game::CharacterMovement::Instance->GetObject();
        // The head is moved through the player, so its distance from him is taken off the target.
        // With the head 2 units ahead along z, a target at z = 5 puts the player at z = 3. Only x
        // and z are corrected; the player's own height becomes that of the point.
        const Vec3 offset = head->GetObject().Position() - player.Position();
        player.SetPosition(point - Vec3 { offset.x, 0, offset.z });
    }
    Vec3 BinPoint() { return Find("PSnake_Bin").Position() + Vec3 { 0, 0.5f, 0 }; }
    // Cleans 0.02 of the floor before each of `count` looks.
    void MakeBags(int count)
    {
        // 64 of 3200 cells is 0.02, twice the fall that must be exceeded, so each look finds
        // enough for one bag while there is room.
        for (int i = 0; i < count; ++i) {
            dirtyLeft -= 64;
            SetDirtyCells(dirtyLeft);
            NextCheck();
        }
    }

    game::SnakeStackManager* head = nullptr;
    game::SnakeDirtyFloor* floor = nullptr;
    // Carries on between calls of MakeBags, so the dirt keeps falling: five bags' worth leaves
    // 3200 - 320 = 2880, and the next call starts there. A direct SetDirtyCells does not change
    // it.
    int dirtyLeft = 3200;
};

// Cleaning makes a bag when the dirt has fallen by more than 0.01 since the last bag, one bag per look however far.
struct DirtCase {
    const char* name;
    int thenCells; // After 2560 (0.800).
    int bags;      // Made by the second look.
};

class SnakeDirt : public SnakeHead, public testing::WithParamInterface<DirtCase> { };

TEST_P(SnakeDirt, MakesOneBagForAFallOfMoreThanAHundredth)
{
    const DirtCase& c = GetParam();
    SetDirtyCells(2560);
    NextCheck();
    ASSERT_EQ(Bags(), 1) << "1.000 to 0.800";
    SetDirtyCells(c.thenCells);
    NextCheck();
    EXPECT_EQ(Bags(), 1 + c.bags);
    // Looking again at the same floor shows that the last bag took the whole fall into account.
    // After a drop of 0.2 in one go, the rest is not paid out as further bags.
    NextCheck();
    EXPECT_EQ(Bags(), 1 + c.bags) << "and nothing at the look after";
}

// From 0.800, 2512 cells are 0.785, a fall of 0.015 and one bag. 2528 cells are 0.790, a fall of
// exactly 0.01, which is not enough. 1920 cells are 0.600 and still make just one bag.
INSTANTIATE_TEST_SUITE_P(Falls, SnakeDirt,
    testing::Values(DirtCase { "To0785", 2512, 1 }, DirtCase { "ExactlyAHundredth", 2528, 0 },
        DirtCase { "AFifthAtOnce", 1920, 1 }, DirtCase { "NoFall", 2560, 0 }),
    [](const testing::TestParamInfo<DirtCase>& param) { return std::string(param.param.name); });

TEST_F(SnakeHead, EveryFiftyFirstPieceTakenMakesABag)
{
    auto takePieces = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine::Object& piece = W().CreateObject("Piece");
            // The reference to the piece is of no use once it is destroyed, so this handle is made
            // beforehand to tell whether it has gone.
            engine::Ref<engine::Object> ref(piece);
            head->Take(piece, game::GiverType::Player);
            ASSERT_TRUE(ref.IsNull()) << "a taken piece is destroyed";
        }
    };
    takePieces(50);
    EXPECT_EQ(Bags(), 0);
    takePieces(1);
    EXPECT_EQ(Bags(), 1);
    RunFor(0.25);
    EXPECT_NEAR(head->Bags().front()->GetObject().LocalScale().x, 0.6f, 1e-4f) << "the first bags are small";
    // The 51st piece made the bag and set the count back to zero, so the second bag comes with
    // piece 102, not 101.
    takePieces(50);
    EXPECT_EQ(Bags(), 1) << "the count started again";
    takePieces(1);
    EXPECT_EQ(Bags(), 2);
}

TEST_F(SnakeHead, LevelOneHoldsFourBagsAndEveryFillWarns)
{
    const engine::Color ready { 0.95f, 0.92f, 0.23f, 1.0f };
    engine::MeshRenderer& material = *head->vacuumMaterial.Get();
    engine::Object& badge = *head->fullBadge.Get();
    // The second round repeats every check, because the warning, the badge and the blink must
    // start afresh after the snake has been emptied.
    for (int fill = 1; fill <= 2; ++fill) {
        SCOPED_TRACE(testing::Message() << "fill " << fill);
        MakeBags(5);
        EXPECT_EQ(Bags(), 4) << "the fifth bag is not made";
        EXPECT_TRUE(head->IsShowingFull());
        EXPECT_TRUE(badge.ActiveSelf());
        EXPECT_FALSE(head->CurrentCollectingVolume()->ActiveSelf()) << "a full vacuum takes nothing in";
        engine::Object& piece = W().CreateObject("Piece");
        engine::Ref<engine::Object> pieceRef(piece);
        head->Take(piece, game::GiverType::Player);
        RunFor(0.25);
        EXPECT_FALSE(pieceRef.IsNull()) << "the piece stays where it is";
        // In the ready colour, red exceeds green by only 0.95 - 0.92 = 0.03, so a gap above 0.3
        // cannot come from a vacuum at rest.
        EXPECT_GT(material.MainColor().r - material.MainColor().g, 0.3f) << "blinking toward red";

        PutHeadAt(BinPoint());
        // Enough for four bags, the last of which leaves 3 * 0.12 = 0.36 s after the first.
        RunFor(1.0);
        PutHeadAt({ 0, 0.5f, -6.8f });
        NextCheck();
        EXPECT_EQ(Bags(), 0);
        EXPECT_FALSE(head->IsShowingFull());
        EXPECT_FALSE(badge.ActiveSelf());
        RunFor(0.6);
        EXPECT_EQ(material.MainColor(), ready) << "the blink is paused at the ready colour";
        EXPECT_TRUE(head->CurrentCollectingVolume()->ActiveSelf());
    }
}

// The hand-over's timeline: the top bag leaves in the frame the head enters the bin's volume, the next ones 0.12 s
// apart, and the 4680 coins come once, 1 s after the last bag.
TEST_F(SnakeHead, HandsBagsOverOneEveryTwelveHundredthsAndPaysOnce)
{
    MakeBags(3);
    ASSERT_EQ(Bags(), 3);
    const float coins = Coins();
    PutHeadAt(BinPoint());
    std::vector<double> leftAt;
    double paidAt = -1.0;
    int paid = 0;
    int count = Bags();
    float lastCoins = coins;
    // One frame at a time, so that each departure and the payout get the time of their own frame.
    for (int frame = 0; frame < 300; ++frame) {
        W().Step();
        // Adds one time per missing bag. Two bags leaving in the same frame would give equal times
        // and fail the 0.12 s spacing below.
        for (; count > Bags(); --count)
            leftAt.push_back(Now());
        if (Coins() != lastCoins) {
            paidAt = Now();
            // Counts changes of the balance, so a payout split over two frames would be caught
            // even if its sum were right.
            ++paid;
            lastCoins = Coins();
        }
    }
    ASSERT_EQ(leftAt.size(), 3u);
    EXPECT_NEAR(leftAt[1] - leftAt[0], 0.12, 1e-6);
    EXPECT_NEAR(leftAt[2] - leftAt[0], 0.24, 1e-6);
    EXPECT_EQ(paid, 1);
    // With three bags the coins come 0.24 + 1.0 = 1.24 s after the first one left.
    EXPECT_NEAR(paidAt - leftAt[2], 1.0, 1e-6);
    EXPECT_EQ(Coins(), coins + 4680.0f);
    EXPECT_EQ(prefs->GetInt("CoinAmount"), static_cast<int>(coins) + 4680) << "saved";
}

// The payout belongs to no hand-over: walking out, and in and out again, before it comes changes nothing.
TEST_F(SnakeHead, LeavingAndEnteringTheBinAfterTheLastBagStillPaysOnce)
{
    MakeBags(2);
    const float coins = Coins();
    PutHeadAt(BinPoint());
    ASSERT_TRUE(RunUntil(1.0, [&] { return Bags() == 0; }));
    // The waits from here add up to 0.3 + 0.2 + 0.1 = 0.6 s after the last bag, so the coins are
    // still due at the first check. One second later, at 1.6 s, they must have come, and the
    // second after that would reveal a payout started by the second entry.
    RunFor(0.3);
    PutHeadAt({ 0, 0.5f, -6.8f });
    RunFor(0.2);
    PutHeadAt(BinPoint());
    RunFor(0.1);
    PutHeadAt({ 0, 0.5f, -6.8f });
    EXPECT_EQ(Coins(), coins) << "not yet";
    RunFor(1.0);
    EXPECT_EQ(Coins(), coins + 4680.0f);
    RunFor(1.0);
    EXPECT_EQ(Coins(), coins + 4680.0f) << "once";
}

TEST_F(SnakeHead, TheUpgradeButtonStepsFourLevelsAndThenNothing)
{
    game::UpgradeZone& zone = *Find("PSnake_UpgradePad").GetComponent<game::UpgradeZone>();
    const char* labels[] = { "Level 10", "Level 25", "Level 50", "Level 100", "Level 100" };
    // Four presses climb from level 1 to level 5; the fifth repeats the last entry, as there is
    // nothing higher. The label shows its own number, so level 3 reads "Level 25".
    const int levels[] = { 2, 3, 4, 5, 5 };
    for (int press = 0; press < 5; ++press) {
        zone.OnUpgradeBtnClicked();
        SCOPED_TRACE(testing::Message() << "press " << press + 1);
        EXPECT_EQ(head->UpgradeLevel(), levels[press]);
        EXPECT_EQ(head->GetCapacity(), 100);
        EXPECT_EQ(zone.label->GetText(), labels[press]);
        const int level = levels[press];
        // Exactly one volume and one model may be active, those of the current level; a leftover
        // from the level before would fail here.
        for (int n = 1; n <= 5; ++n) {
            const std::string volume = "Volume" + std::to_string(n);
            const std::string model = "Model" + std::to_string(n);
            EXPECT_EQ(head->GetObject().Find(volume)->ActiveSelf(), n == level) << volume;
            EXPECT_EQ(head->GetObject().Find(model)->ActiveSelf(), n == level) << model;
        }
    }
    EXPECT_EQ(head->CollectingLevel(), game::TrashLevel::Level3);
}

// The bin's lid stays open while anything is inside its volume; a volume destroyed there counts as gone.
TEST_F(SnakeHead, TheBinShutsItsLidWhenTheLastVolumeInsideLeavesOrIsDestroyed)
{
    game::VideoAdTrashBin& bin = *Find("PSnake_Bin").GetComponent<game::VideoAdTrashBin>();
    engine::Object& lid = Find("PSnake_Bin/Lid");
    // Must be read before the visitor is placed, while nothing holds the lid open.
    const engine::Quat shut = lid.LocalRotation();
    engine::Object& visitor = W().CreateObject("Visitor");
    visitor.SetPosition(BinPoint());
    visitor.AddComponent<engine::SphereCollider>().SetTrigger(true);
    PutHeadAt(BinPoint() + Vec3 { 0.5f, 0, 0 });
    RunFor(0.3);
    // Not an exact number, because the player brings more than one volume along. Once he has left,
    // the visitor alone must count as 1.
    EXPECT_GT(bin.InsideCount(), 1u) << "the visitor and the player's volumes";
    EXPECT_LT(engine::Quat::Angle(lid.LocalRotation(), engine::Quat::Euler(-80, 0, 0)), 0.5f) << "open";
    PutHeadAt({ 0, 0.5f, -6.8f });
    RunFor(0.3);
    EXPECT_EQ(bin.InsideCount(), 1u);
    EXPECT_LT(engine::Quat::Angle(lid.LocalRotation(), engine::Quat::Euler(-80, 0, 0)), 0.5f) << "still open";
    // Destroyed on the spot instead of moved out: the bin still has to drop it from its count, or
    // the lid would stay open.
    W().Destroy(visitor);
    RunFor(0.3);
    EXPECT_EQ(bin.InsideCount(), 0u);
    EXPECT_LT(engine::Quat::Angle(lid.LocalRotation(), shut), 0.5f) << "shut";
}

} // namespace
} // namespace promo_test
