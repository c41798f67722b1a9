// main.cpp: the game's entry point. The game folder (the executable's folder, which
// holds the data) becomes the working folder; everything else happens in appMain.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "game/app/app.h"

/** Enters the game folder and runs the application. */
int main(int argc, char** argv)
{
    // A shell starts background programs with Ctrl+C ignored; the window system's quit
    // handler only takes signals left at their default, so that Ctrl+C (SIGINT) always
    // ends the game through its normal shutdown.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    if (char* base = SDL_GetBasePath()) {
        if (chdir(base) != 0) fprintf(stderr, "cannot enter the game folder %s\n", base);
        SDL_free(base);
    }
    return appMain(argc, argv);
}
