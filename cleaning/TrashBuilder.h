#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class MeshRenderer;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Strews a dirty zone's loose trash when the scene starts: trashCount pieces, each a random template of `trashes`,
// scattered over the spawn area's footprint (less a margin of marginFactor of its size at every side), 0.1 above the
// area, turned at random, scaled to trashScale. The pieces are the spawner's children, so the number of children is
// the trash still lying there: a piece leaves only by being destroyed (the vacuum), and the zone and the opening
// clean-up read that count. Nothing is saved; a zone left unfinished is strewn anew at the next load.
//
// The footprint is the spawn area object's visual size times its world scale: an area of 20 x 10 with the default
// margin keeps the pieces within 19.6 x 9.8 around its centre.
class TrashBuilder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashBuilder>& type);

    void Awake() override;
    void Start() override;

    // Strews trashCount pieces over the spawn area less its margin; nothing with no template or a count of 0 or less.
    void SpawnTrashOnPlane();
    // Strews trashCount pieces around the spawner over the whole footprint, at height 0.1, scale untouched.
    void GenerateTrash();
    // Pieces still lying here.
    int TrashLeft() const;

    std::vector<engine::TemplateRef> trashes;    // Piece templates, each a physics body; empty strews nothing.
    std::vector<engine::TemplateRef> trashesBig; // Larger pieces, kept for the scene; not strewn.
    engine::Ref<engine::MeshRenderer> spawnArea; // The surface whose footprint bounds the strewing; null strews nothing.
    float marginFactor = 0.01f;                  // Share of the footprint kept free at each side.
    float trashScale = 1.0f;                     // Uniform scale of every strewn piece.
    int trashCount = 0;                          // Pieces to strew; also the reference count of the progress.

private:
    engine::Vec3 AreaSize() const;
    void Spawn(engine::Vec3 position, bool rescale);

    float x = 0.0f; // Footprint width and depth, taken when created.
    float z = 0.0f;
};

} // namespace game
