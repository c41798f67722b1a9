// gl.h: the one place the engine includes OpenGL (fixed-function, compatibility profile).
//
// SDL's header brings the GL 1.x declarations on every platform SDL supports, so the
// rest of the engine includes this file instead of a system GL header.
#pragma once
#include <SDL.h>
#include <SDL_opengl.h>
