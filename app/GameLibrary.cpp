// Anchors the game library so it links even while a subsystem folder is still empty.
namespace game {
int GameLibraryAnchor()
{
    return 0;
}
} // namespace game
