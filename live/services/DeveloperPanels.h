#pragma once

#ifdef TIDYTABLES_DEVELOPER

namespace game {

class UIManager;

// Developer builds only: puts two buttons on the HUD that open the developer panel and the scene panel, and fills
// those two panels (empty in the shipped HUD, which a player's build leaves alone) with their controls. Called once
// by the HUD when it starts; a HUD without the panels gets neither buttons nor controls for them.
void InstallDeveloperPanels(UIManager& hud);

} // namespace game

#endif
