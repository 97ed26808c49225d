#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// One trash bin of the restaurant. Carriers find it on the trigger volume tagged "TrashBin" and empty their trash
// into it; cleaners walk to the nearest one that has room.
class TrashBinManager final : public engine::Component {
public:
    void Start() override;

    // The bins of the loaded restaurant scene. A scene that has finished loading starts with an empty list; each
    // bin adds itself the first time it starts. Entries of bins destroyed since read as null.
    static std::vector<engine::Ref<TrashBinManager>>& AllTrashBins();

    // True once a bin with limited capacity holds its capacity and another piece arrives; false again once emptied.
    bool IsFull() const { return isFull; }
    void SetIsFull(bool value) { isFull = value; }

private:
    bool isFull = false;
    bool isListed = false;
};

} // namespace game
