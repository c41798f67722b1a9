// image_slicer.h: the developer's image slicer: a Lua 5.2 script,
// "data/images/imageslicer.lua", cuts large image sheets into tiles saved as separate
// files. It runs once at start-up in developer mode (toolSliceImages) and reports
// through the log; it has no screen.
//
// The script sees three functions of ours:
//   prepare(folder, file, tileWidth, tileHeight)  chooses the source image folder..file
//   image(folder, file, column, row)              saves the tile (column, row), from 1, as folder..file (PNG)
//   makedir(folder)                               creates an output folder
// Folder and file are joined as they are (no separator added).
//
// The script runs in the script runner's box (lua_script.h: what else it may call, and
// its instruction, time and memory budgets). Every file the slicer reads or writes, the
// script included, lies inside "data/images/": a path is checked as text (relative,
// inside the folder, no "..", no backslash, colon or control character) and then opened
// part by part below the folder without following any symbolic link, for reading and
// for writing (fileReadBelow, fileWriteBelow, fileMakeDirBelow); a refused path is logged
// with its reason. A tile is at least 1 x 1 and at most the source image.
#pragma once
#include "menus/ui/lua_script.h"

#include <cstdint>
#include <string>

struct lua_State;

/** The script the slicer runs and the folder its paths are confined to. */
constexpr const char* SLICER_SCRIPT_FILE = "data/images/imageslicer.lua";
constexpr const char* SLICER_ROOT = "data/images/";

/** The slicer's state for the run. */
struct CSliceImage {
    uint8_t prepared = 0;  ///< a source image was found
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    int32_t sourceId = 0;    ///< imageId holding the source's pixels
    int32_t lastTileId = 0;  ///< imageId of the tile (made once, refilled for every tile)

    /** Chooses the source image folder + file and the tile size. */
    void prepare(const std::string& folder, const std::string& file, int64_t w, int64_t h);
    /** Cuts the tile (column, row), counted from 1, and saves it as folder + file. */
    void image(const std::string& folder, const std::string& file, int64_t column, int64_t row);
};
extern CSliceImage sliceImage;

/** Whether a path may be read or written by the slicer as text: relative, inside
 *  "data/images/", no ".." component, no backslash, colon or control character. */
bool slicerPathAllowed(const std::string& path);
/** Creates a folder inside "data/images/" when it does not exist. */
void slicerMakeDir(const std::string& folder);

/** Script global "prepare" (folder, file, tile width, tile height). */
int luaSlicePrepare(lua_State* L);
/** Script global "image" (folder, file, column, row). */
int luaSliceImage(lua_State* L);
/** Script global "makedir" (folder). */
int luaMakeDir(lua_State* L);

/** Runs "data/images/imageslicer.lua" when it exists (start-up, developer mode). */
void toolSliceImages();
/** Runs the slicer script at a path inside "data/images/" (toolSliceImages and tests,
 *  which may give a smaller budget); the LUASCRIPT_ status, or -1 when the file does not
 *  exist. */
int32_t toolSliceImagesRun(const char* scriptPath, const LUAscript::Budget& budget = LUAscript::Budget());
/** Puts the slicer's state back to its start and frees its pixels. */
void sliceImageReset();
