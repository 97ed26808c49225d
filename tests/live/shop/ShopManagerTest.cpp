/*
 * Checks the shop's rules without its panel: what is owned, offered, worn and affordable, and
 * which catalogues are accepted. The Shop fixture fills a small catalogue and starts the hub; the
 * tests then call the manager or an item and compare the answers with the saved prefs. Ownership,
 * offers, ad counts and selection live in those prefs under keys built from an item's type and
 * version, so the prefs are the state that manager and items share. The last test needs no scene,
 * as it passes its own lists to a static check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/scene/Object.h"
#include "live/shop/ShopManager.h"
#include "tests/support/HubFixture.h"

// The shop's catalogue and its saved state, in a restaurant scene made in code with a small catalogue: the plain skin
// and no pet (owned from the start), the character-choice skin, three skins to buy or earn, two pets.
namespace {

using game::ActiveMethod;
using game::RestaurantName;
using game::ShopItem;
using game::ShopItemType;
using game::VersionName;

// Builds one catalogue entry. Left-out arguments give price 0 and restaurant 1, and fields not set
// here keep the defaults of ShopItem.
ShopItem Item(ShopItemType type, VersionName version, ActiveMethod method, int price = 0,
    RestaurantName restaurant = RestaurantName::Restaurant1)
{
    ShopItem item;
    item.type = type;
    item.version = version;
    item.activeMethod = method;
    item.price = price;
    item.unlockRestaurant = restaurant;
    return item;
}

class Shop : public core_tests::HubTest {
protected:
    void SetUp() override
    {
        // The order matters: the base prepares the world, the manager gets its catalogue, and
        // StartedHub comes last because the hub's start already offers restaurant 1's items from
        // that catalogue.
        HubTest::SetUp();
        game::ShopManager& shop = W().CreateObject("Shop").AddComponent<game::ShopManager>();
        // The tests address entries by position, so keep the order: 3 is the skin for 100 coins, 4
        // the Ad skin of restaurant 2, 5 the Coin skin with price 0, 7 the pet for 300. New
        // entries belong at the end.
        shop.shopItems = {
            Item(ShopItemType::Skin, VersionName::None, ActiveMethod::DefaultActive),
            Item(ShopItemType::Skin, VersionName::Version1, ActiveMethod::Event),
            Item(ShopItemType::Skin, VersionName::Version2, ActiveMethod::Event),
            Item(ShopItemType::Skin, VersionName::Version3, ActiveMethod::Coin, 100),
            Item(ShopItemType::Skin, VersionName::Version4, ActiveMethod::Ad, 0, RestaurantName::Restaurant2),
            Item(ShopItemType::Skin, VersionName::Version5, ActiveMethod::Coin, 0),
            Item(ShopItemType::Pet, VersionName::None, ActiveMethod::DefaultActive),
            Item(ShopItemType::Pet, VersionName::Version1, ActiveMethod::Coin, 300, RestaurantName::Restaurant2),
        };
        StartedHub();
    }
    game::ShopManager& Manager() { return *game::ShopManager::instance.Get(); }
    // Returns a const item, yet the tests change ownership and selection through it: those calls
    // write to the prefs and leave the catalogue entry as it is.
    const ShopItem& At(size_t i) { return Manager().shopItems[i]; }
    // Reads the save directly rather than asking the item, which pins the key format:
    // "SkinVersion3" is looked up as "SkinVersion3IsActive". A key never written counts as not
    // owned.
    bool Owned(const char* name) { return prefs->GetInt(std::string(name) + "IsActive", 0) == 1; }
    bool Offered(const char* name) { return prefs->GetInt(std::string(name) + "IsUnlocked", 0) == 1; }
};

TEST_F(Shop, AFreshInstallWearsThePlainSkinWithNoPetAndOwnsOnlyWhatIsOwnedFromTheStart)
{
    ASSERT_NE(Manager().SelectedSkinItem(), nullptr);
    EXPECT_EQ(Manager().SelectedSkinItem()->version, VersionName::None);
    EXPECT_EQ(game::ShopManager::SelectedPetVersion(), VersionName::None);
    EXPECT_TRUE(Owned("SkinNone"));
    EXPECT_TRUE(Owned("PetNone"));
    for (const char* name : { "SkinVersion1", "SkinVersion2", "SkinVersion3", "SkinVersion4", "PetVersion1" })
        EXPECT_FALSE(Owned(name)) << name;
    // The hub's start offered restaurant 1's items, skins and pets; restaurant 2's wait.
    EXPECT_TRUE(Offered("SkinVersion3"));
    EXPECT_FALSE(Offered("SkinVersion4"));
    EXPECT_FALSE(Offered("PetVersion1"));
    // Six of the eight entries are skins. SkinAt counts within these six, so 6 is past the end and
    // gives null, although position 6 of the whole catalogue holds the plain pet entry.
    ASSERT_EQ(Manager().skins.size(), 6u);
    EXPECT_EQ(Manager().SkinAt(3)->version, VersionName::Version3);
    EXPECT_EQ(Manager().SkinAt(6), nullptr);

    // The area is set first because the unlock call works on the current one. Restaurant 2's skin
    // and pet were not offered a few lines above, so the change comes from this step.
    game::GameManager::Instance->CurrentArea = RestaurantName::Restaurant2;
    Manager().UnlockCurrentAreaSkins();
    EXPECT_TRUE(Offered("SkinVersion4"));
    EXPECT_TRUE(Offered("PetVersion1")) << "pets of the restaurant are offered too";
}

TEST_F(Shop, TheBadgeShowsOnlyForAnOfferedCoinItemNotOwnedWhosePriceTheWholeWalletCovers)
{
    game::GameManager& hub = *game::GameManager::Instance.Get();
    game::GameManager::Instance->CurrentArea = RestaurantName::Restaurant2;
    Manager().UnlockCurrentAreaSkins(); // The pet of 300 is offered too from here.
    struct Case {
        const char* name;
        float coins;
        bool skinOwned;
        bool expected;
    };
    // Every row sets both the coins and the skin's ownership, so no row depends on the one before.
    // The third row uses 299, one coin short of the pet, so that the owned skin alone decides. In
    // the last row 0 coins would cover the price of 0, and still no badge is expected.
    const Case cases[] = {
        { "99.5 coins do not cover 100", 99.5f, false, false },
        { "100 coins cover 100", 100.0f, false, true },
        { "an owned skin is not for sale", 299.0f, true, false },
        { "the offered pet of 300 counts", 300.0f, true, true },
        { "a skin costing 0 never counts", 0.0f, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.SetCoinAmount(c.coins);
        At(3).SetIsActive(c.skinOwned);
        EXPECT_EQ(Manager().ShopHasBuyableItems(), c.expected);
    }
    // With the skin for 100 and the pet for 300 owned, what is left unowned is the Ad skin and the
    // Coin skin with price 0. A wallet of a million shows that neither of them raises the badge.
    At(3).SetIsActive(true);
    At(7).SetIsActive(true);
    hub.SetCoinAmount(1e6f);
    EXPECT_FALSE(Manager().ShopHasBuyableItems()) << "every Coin item owned; the Ad skin never counts";
}

TEST_F(Shop, TheFirstSkinNotOwnedSkipsTheThreeFirstVersionsAndFallsBackToTheLastSkin)
{
    // None, Version1 and Version2 are not owned but are never the answer.
    At(1).SetIsActive(false);
    At(2).SetIsActive(false);
    EXPECT_EQ(Manager().SelectFirstInactiveSkin()->version, VersionName::Version3);
    At(3).SetIsActive(true);
    EXPECT_EQ(Manager().SelectFirstInactiveSkin()->version, VersionName::Version4);
    // Version5 is the last skin in the list. It is marked as owned too, so that the answer below
    // can come from the fallback and not from the normal search.
    At(4).SetIsActive(true);
    At(5).SetIsActive(true);
    const ShopItem* last = Manager().SelectFirstInactiveSkin();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->version, VersionName::Version5) << "every other skin is owned: the last skin, owned or not";
}

TEST_F(Shop, ASavedSkinTheCatalogueLacksWearsThePlainSkinAndTwoEntriesOfOneItemShareTheirSave)
{
    // The small catalogue ends at Version5, so 17 matches no entry; the negative value further
    // down covers the other side of the range.
    prefs->SetInt("SelectedSkin", 17);
    ASSERT_NE(Manager().SelectedSkinItem(), nullptr) << "the player's bonus reads always find a skin";
    EXPECT_EQ(Manager().SelectedSkinItem()->version, VersionName::None);
    prefs->SetInt("SelectedSkin", -3);
    EXPECT_EQ(Manager().SelectedSkinItem()->version, VersionName::None);
    prefs->SetInt("SelectedPet", 9);
    // Pets have no such fallback: an unknown saved pet gives null, so code that uses
    // SelectedPetItem must be ready for it.
    EXPECT_EQ(Manager().SelectedPetItem(), nullptr);

    // The copy gets another price to show that the save depends on type and version alone: two ads
    // counted through the copy are read back through the original entry.
    ShopItem copy = At(3);
    copy.price = 5;
    copy.AdWatched(2);
    EXPECT_EQ(At(3).WatchedAd(), 2);
    EXPECT_EQ(prefs->GetInt("SkinVersion3AdWatchedCount"), 2);
    copy.SetSelected();
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 3);
    // The item's type picks the key: the pet of Version1 writes 1 to SelectedPet, while
    // SelectedSkin keeps the 3 written by the copy.
    At(7).SetSelected();
    EXPECT_EQ(prefs->GetInt("SelectedPet"), 1);
    EXPECT_EQ(prefs->GetInt("SelectedSkin"), 3) << "a pet leaves the worn skin alone";
}

TEST(ShopCatalogue, NamesTheFirstBrokenRule)
{
    // A list that passes is the base. Each faulty list below is a copy with a single change, so
    // the message can be traced to that one change.
    std::vector<ShopItem> good;
    for (VersionName v : { VersionName::None, VersionName::Version1, VersionName::Version2, VersionName::Version4,
             VersionName::Version6, VersionName::Version8, VersionName::Version10 })
        good.push_back(Item(ShopItemType::Skin, v, ActiveMethod::Event));
    good.push_back(Item(ShopItemType::Pet, VersionName::None, ActiveMethod::DefaultActive));
    EXPECT_EQ(game::ShopManager::CatalogueFault(good), "");

    std::vector<ShopItem> twice = good;
    // The second Version4 is a Coin item while the first is an Event item; it still counts as a
    // repeat, because type and version identify an entry.
    twice.push_back(Item(ShopItemType::Skin, VersionName::Version4, ActiveMethod::Coin));
    EXPECT_EQ(game::ShopManager::CatalogueFault(twice), "SkinVersion4 is listed twice");
    std::vector<ShopItem> noSix = good;
    // Position 4 is Version6, counting from None at 0 through Version1, Version2 and Version4.
    // Change the index if the list above changes.
    noSix.erase(noSix.begin() + 4);
    EXPECT_EQ(game::ShopManager::CatalogueFault(noSix), "no skin of version Version6");
    std::vector<ShopItem> noPet = good;
    // The pet was added last, so removing the last entry leaves a list of skins only.
    noPet.pop_back();
    EXPECT_EQ(game::ShopManager::CatalogueFault(noPet), "no pet of version None");
}

} // namespace
