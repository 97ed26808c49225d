#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

// What a restaurant's details popup needs of the map that holds it: a redraw after a collection and the map's own
// object, to hide the map when the player stays where they are.
class IMap {
public:
    virtual ~IMap() = default;

    // Recomputes the offline earnings and redraws every restaurant's label.
    virtual void CheckForIdle() = 0;
    virtual engine::Object& MapObject() = 0;

    // Localization keys of the restaurants' names, by restaurant number; the seventh is never shown.
    static constexpr std::string_view restaurantsFullNames[7] { "Burger", "Seafood", "Pizzeria", "Cafe", "Chicken",
        "Sushi", "FastFood" };

protected:
    // What both maps do as they open, before drawing their restaurants: the sound, the menu report, the player
    // held still.
    static void BeginOpening();
    // What both maps do last as they open: the redraw, then the once-per-install map report.
    void FinishOpening();
    // The labels: a restaurant entered before shows its waiting earnings, any other its name.
    static void RedrawLabels(const std::vector<engine::Ref<engine::Text>>& areasIncomeText);
    // A restaurant's button: opens its details popup (growing from nothing), unless the restaurant is locked.
    static void OpenAreaPopup(const std::vector<engine::Ref<engine::Object>>& areasPopup, int index);
    // Closes the map: sound, menu report, the player free again, the map hidden.
    void CloseMap();

    static void SetShown(const std::vector<engine::Ref<engine::Object>>& objects, int index, bool shown);
};

} // namespace game
