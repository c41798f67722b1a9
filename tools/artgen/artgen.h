// artgen.h: the game's own art and sound generator.
//
// Every image and sound the game ships is drawn here from code, deterministically
// (no clocks, no unseeded randomness), so the same sources always give the same
// bytes. Each family of assets lives in its own file and writes below the data
// folder given on the command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

/** An RGBA image being drawn (row-major, 8 bits per channel). */
struct ArtCanvas {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;
};

/** Writes a canvas as PNG (or BMP when the name ends in ".bmp") at root/rel, creating folders. */
bool artSaveImage(const std::string& root, const std::string& rel, const ArtCanvas& canvas);

// Asset families, one file each.
void artgenEngine(const std::string& root);  // engine_art.cpp: log icons, cursors, window icon
void artgenAudio(const std::string& root);   // audio_art.cpp: sounds and music
void artgenGui(const std::string& root);     // gui_art.cpp: widgets, frames, icons
void artgenGame(const std::string& root);    // game_art.cpp: owners, races, resources
void artgenMap(const std::string& root);     // map_art.cpp: planets, suns, nebulae, map icons
void artgenIcons(const std::string& root);   // icons_art.cpp: interface icons of the kit
void artgenOwners(const std::string& root);  // owners_art.cpp: owner crests and pictures, race images
