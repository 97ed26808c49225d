/*
 * Counts the live holders in variables shared by the whole process: the constructor that finds
 * none starts the libraries, the destructor that leaves none stops them, and a failed start is
 * reported once.
 */
#include "engine/render/SdlLibrary.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int holders = 0;
bool started = false;
bool reported = false;
} // namespace

SdlLibrary::SdlLibrary()
{
    if (holders++ == 0) {
        started = SDL_Init(0) == 0 && TTF_Init() == 0;
        if (started)
            IMG_Init(IMG_INIT_PNG);
        else if (!reported) {
            reported = true;
            std::fprintf(stderr, "render: SDL could not start: %s\n", SDL_GetError());
        }
    }
    isReady = started;
}

SdlLibrary::~SdlLibrary()
{
    // After a failed start nothing is shut down here.
    if (--holders == 0 && started) {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
        started = false;
    }
}

} // namespace engine
