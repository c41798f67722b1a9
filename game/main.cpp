// main.cpp: the game's entry point. The game folder (the executable's folder, which
// holds the data) becomes the working folder; everything else happens in appMain.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>

#include "game/app/app.h"

/** Enters the game folder and runs the application. */
int main(int argc, char** argv)
{
    if (char* base = SDL_GetBasePath()) {
        if (chdir(base) != 0) fprintf(stderr, "cannot enter the game folder %s\n", base);
        SDL_free(base);
    }
    return appMain(argc, argv);
}
