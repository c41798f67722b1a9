// image_slicer.h: the developer's image slicer: a Lua 5.2 script,
// "data/images/imageslicer.lua", cuts large image sheets into tiles saved as separate
// files. It runs once at start-up in developer mode (toolSliceImages) and reports
// through the log; it has no screen.
//
// The script sees three functions of ours:
//   prepare(folder, file, tileWidth, tileHeight)  chooses the source image folder..file
//   image(folder, file, column, row)              saves the tile (column, row), from 1, as folder..file
//   makedir(folder)                               creates an output folder
// Folder and file are joined as they are (no separator added).
//
// The script is data, so it is kept in a small box: the Lua state opens the base,
// string, table and math libraries only (no io, os, package or debug; no dofile or
// loadfile; load and the script itself accept text chunks only); every path must lie
// inside "data/images/" (relative, no "..", no drive or backslash); a tile is at least
// 1 x 1 and at most the source image; an instruction budget and a memory budget end a
// runaway script. Argument errors raised by Lua never unwind through C++ objects: the
// registered functions read their arguments first and then call plain C++ code that
// cannot raise a Lua error.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

/** The script the slicer runs and the folder its paths are confined to. */
constexpr const char* SLICER_SCRIPT_FILE = "data/images/imageslicer.lua";
constexpr const char* SLICER_ROOT = "data/images/";
/** Virtual-machine instructions a script may run before it is stopped. */
constexpr int64_t LUASCRIPT_INSTRUCTION_LIMIT = 50000000;
/** Instructions between two checks of the budget. */
constexpr int32_t LUASCRIPT_HOOK_STEP = 1000;
/** Memory a script may hold (bytes). */
constexpr size_t LUASCRIPT_MEMORY_LIMIT = 64u * 1024u * 1024u;

/** A script runner: one Lua state, opened by open and closed at the end of run. */
class LUAscript {
public:
    /** The budgets and the registered functions; the state's allocator and the count
     *  hook reach them through the allocator's user data. */
    struct Limits {
        size_t used = 0;
        size_t memoryLimit = LUASCRIPT_MEMORY_LIMIT;
        int64_t instructions = 0;
        int64_t instructionLimit = LUASCRIPT_INSTRUCTION_LIMIT;
    };
    /** One script global backed by a C function. */
    struct Global {
        const char* name = nullptr;
        int (*function)(lua_State*) = nullptr;
    };
    static constexpr int32_t MAX_GLOBALS = 8;

    LUAscript() = default;
    ~LUAscript();
    LUAscript(const LUAscript&) = delete;
    LUAscript& operator=(const LUAscript&) = delete;

    /** Stores the path and creates the state; false (logged) when no state could be made. */
    bool open(const char* scriptPath);
    /** Registers a C function as a script global (made when the script runs). */
    bool registerFunction(const char* name, int (*function)(lua_State*));
    /** Loads the script as text and calls it in protected mode with the safe libraries
     *  and the registered globals; logs a failure; closes the state in every case.
     *  Returns the Lua status (0 ok). */
    int32_t run();
    /** The name of a status: 0 "OK", 1 "ERROR", 2 "COMERR - communication error",
     *  3 "INVAL - invalid argument", 4 "NOENT - not found", 5 "ISENT - already defined",
     *  any other "???". */
    static const char* statusName(int32_t status);

    std::string path;
    Limits limits;
    Global globals[MAX_GLOBALS];
    int32_t globalCount = 0;

private:
    void close();
    lua_State* L = nullptr;
};

/** The slicer's state for the run. */
struct CSliceImage {
    uint8_t prepared = 0;    ///< a source image was found
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    int32_t sourceId = 0;    ///< imageId of the source
    int32_t lastTileId = 0;  ///< imageId of the last tile made

    /** Chooses the source image folder + file and the tile size. */
    void prepare(const std::string& folder, const std::string& file, int64_t w, int64_t h);
    /** Cuts the tile (column, row), counted from 1, and saves it as folder + file. */
    void image(const std::string& folder, const std::string& file, int64_t column, int64_t row);
};
extern CSliceImage sliceImage;

/** Whether a path may be read or written by the slicer: relative, inside "data/images/",
 *  no ".." component, no backslash, colon or control character. */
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
/** Runs the slicer script at a path (toolSliceImages and tests); the Lua status, or -1
 *  when the file does not exist. */
int32_t toolSliceImagesRun(const char* scriptPath);
/** Puts the slicer's state back to its start (tests). */
void sliceImageReset();
