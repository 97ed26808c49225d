#pragma once

namespace engine {

// Holds the SDL libraries the renderer needs (the core without any subsystem, SDL_ttf, SDL_image's PNG support) for
// as long as one holder lives; the first holder starts them, the last one shuts them down. Nothing here needs a
// display: windows start the video subsystem on their own.
class SdlLibrary final {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // False when SDL or SDL_ttf could not start (the error went to stderr once).
    bool IsReady() const { return isReady; }

private:
    bool isReady = false;
};

} // namespace engine
