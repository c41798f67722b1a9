// image_slicer.cpp: the developer's image slicer (see image_slicer.h).
//
// Lua raises its errors with longjmp. The registered functions read their arguments
// (luaL_check*) and check the script's budget before any C++ object exists, and hand raw
// pointers to C++ code that never calls back into Lua and lets no exception out.
#include "menus/ui/image_slicer.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"

#include <lua.hpp>

#include <cstring>
#include <vector>

CSliceImage sliceImage;

// [SECTION] Paths

/** Relative, inside the images folder, no "..", no backslash, colon or control code. */
bool slicerPathAllowed(const std::string& path)
{
    const size_t rootLength = strlen(SLICER_ROOT);
    if (path.size() <= rootLength || path.compare(0, rootLength, SLICER_ROOT) != 0) return false;
    for (const char c : path)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

namespace {
/** Logs a path refused as text with the operation's name. */
bool slicerCheckPath(const char* operation, const std::string& path)
{
    if (slicerPathAllowed(path)) return true;
    logError("[CSliceImage] %s: \"%s\" is not a path inside \"%s\" - ABORTED\n", operation, path.c_str(), SLICER_ROOT);
    return false;
}

/** The part of an allowed path below the images folder. */
const char* slicerRelative(const std::string& path) { return path.c_str() + strlen(SLICER_ROOT); }

/** Logs a path the file system refused (a link on the way, no folder, ...) with the reason. */
void slicerLogRefused(const char* operation, const std::string& path, int32_t result)
{
    logError("[CSliceImage] %s: \"%s\" refused: %s - ABORTED\n", operation, path.c_str(), fileBelowResultText(result));
}
}  // namespace

/** Creates the folder when it does not exist. */
void slicerMakeDir(const std::string& folder)
{
    if (!slicerCheckPath("makedir", folder)) return;
    const int32_t result = fileMakeDirBelow(SLICER_ROOT, slicerRelative(folder));
    if (result != FILEBELOW_OK && result != FILEBELOW_EXISTS) slicerLogRefused("makedir", folder, result);
}

// [SECTION] Slicer

/** Chooses the source and the tile size. */
void CSliceImage::prepare(const std::string& folder, const std::string& file, int64_t w, int64_t h)
{
    logNotice("[CSliceImage] prepare(%s,%s,%lld,%lld)\n", folder.c_str(), file.c_str(), static_cast<long long>(w),
              static_cast<long long>(h));
    const std::string source = folder + file;
    if (!slicerCheckPath("prepare", source)) {
        prepared = 0;
        return;
    }
    std::string bytes;
    const int32_t read = fileReadBelow(SLICER_ROOT, slicerRelative(source), bytes, FILE_READ_MAX);
    if (read != FILEBELOW_OK && read != FILEBELOW_MISSING) {
        slicerLogRefused("prepare", source, read);
        prepared = 0;
        return;
    }
    std::vector<uint8_t> pixels;
    int32_t sourceW = 0, sourceH = 0;
    if (read != FILEBELOW_OK || !gDecodeImage(bytes, "CSliceImage", pixels, &sourceW, &sourceH) || sourceW <= 0 ||
        sourceH <= 0) {
        // A missing source keeps what an earlier prepare set.
        logError("[CSliceImage] Something wrong (file not found?) \"%s\"\n", source.c_str());
        return;
    }
    if (w < 1 || h < 1 || w > sourceW || h > sourceH) {
        logError("[CSliceImage] prepare: tile %lld x %lld must be at least 1 x 1 and at most the source's %d x %d - "
                 "ABORTED\n",
                 static_cast<long long>(w), static_cast<long long>(h), sourceW, sourceH);
        prepared = 0;
        return;
    }
    // One image holds the source for the whole run; a later prepare refills it.
    if (sourceId == 0) sourceId = gCreateNewImage(1, 1, ":imageslicer-source");
    if (sourceId == 0) {
        logError("[CSliceImage] Something wrong?\n");
        prepared = 0;
        return;
    }
    gSetImagePixels(sourceId, sourceW, sourceH, std::move(pixels));
    tileWidth = static_cast<int32_t>(w);
    tileHeight = static_cast<int32_t>(h);
    prepared = 1;
    logNotice("[CSliceImage] Source file: \"%s\"\n", source.c_str());
}

/** Cuts one tile and saves it. */
void CSliceImage::image(const std::string& folder, const std::string& file, int64_t column, int64_t row)
{
    logNotice("[CSliceImage] image(%s,%s,%lld,%lld)\n", folder.c_str(), file.c_str(), static_cast<long long>(column),
              static_cast<long long>(row));
    if (!prepared) return;
    const std::string target = folder + file;
    if (!slicerCheckPath("image", target)) return;
    const int32_t sourceW = gGetImageVariable(IMAGE_VAR_WIDTH, sourceId, 0, 0);
    const int32_t sourceH = gGetImageVariable(IMAGE_VAR_HEIGHT, sourceId, 0, 0);
    // Columns and rows count from 1; a tile must start inside the source (one reaching
    // past its edge is cut by the engine's copy). Column and row are checked before they
    // are multiplied: then (column - 1) x tile width stays below 2^62.
    const bool inside = column >= 1 && row >= 1 && column <= sourceW && row <= sourceH &&
                        (column - 1) * static_cast<int64_t>(tileWidth) < sourceW &&
                        (row - 1) * static_cast<int64_t>(tileHeight) < sourceH;
    if (!inside) {
        logError("[CSliceImage] image: tile (%lld,%lld) lies outside the %d x %d source - ABORTED\n",
                 static_cast<long long>(column), static_cast<long long>(row), sourceW, sourceH);
        return;
    }
    const int32_t x = static_cast<int32_t>((column - 1) * tileWidth);
    const int32_t y = static_cast<int32_t>((row - 1) * tileHeight);
    // One image holds the tile for the whole run, cleared for every tile.
    if (lastTileId == 0) lastTileId = gCreateNewImage(tileWidth, tileHeight, ":imageslicer-tile");
    else
        gSetImagePixels(lastTileId, tileWidth, tileHeight,
                        std::vector<uint8_t>(static_cast<size_t>(tileWidth) * static_cast<size_t>(tileHeight) * 4, 0));
    if (sourceId == 0 || lastTileId == 0) {
        logError("[CSliceImage] Something wrong?\n");
        return;
    }
    gCopyImageToImage(sourceId, x, y, tileWidth, tileHeight, lastTileId, 0, 0);
    std::string png;
    if (!gEncodeImage(lastTileId, true, png)) return;
    const int32_t written = fileWriteBelow(SLICER_ROOT, slicerRelative(target), png.data(), png.size());
    if (written != FILEBELOW_OK) slicerLogRefused("image", target, written);
}

/** Back to the start; the pixels are freed. */
void sliceImageReset()
{
    if (sliceImage.sourceId > 0) gFreeImagePixels(sliceImage.sourceId);
    if (sliceImage.lastTileId > 0) gFreeImagePixels(sliceImage.lastTileId);
    sliceImage = CSliceImage();
}

// [SECTION] Script globals (plain frames: arguments and budget first, then C++ code)

namespace {
/** The C++ side of the globals: never raises a Lua error, lets no exception out. */
void sliceCall(int32_t which, const char* a, size_t aLength, const char* b, size_t bLength, lua_Integer m,
               lua_Integer n) noexcept
{
    try {
        const std::string first(a, aLength);
        const std::string second(b != nullptr ? std::string(b, bLength) : std::string());
        switch (which) {
        case 0: sliceImage.prepare(first, second, m, n); break;
        case 1: sliceImage.image(first, second, m, n); break;
        default: slicerMakeDir(first); break;
        }
    } catch (...) {
        logError("[CSliceImage] internal failure - ABORTED\n");
    }
}

/** The two texts and two integers of prepare and image, read before any C++ object exists. */
int sliceGlobalFourArguments(lua_State* L, int32_t which)
{
    size_t aLength = 0, bLength = 0;
    const char* a = luaL_checklstring(L, 1, &aLength);
    const char* b = luaL_checklstring(L, 2, &bLength);
    const lua_Integer m = luaL_checkinteger(L, 3);
    const lua_Integer n = luaL_checkinteger(L, 4);
    luaScriptCheckBudget(L);
    sliceCall(which, a, aLength, b, bLength, m, n);
    return 0;
}
}  // namespace

/** prepare(folder, file, tile width, tile height). */
int luaSlicePrepare(lua_State* L) { return sliceGlobalFourArguments(L, 0); }

/** image(folder, file, column, row). */
int luaSliceImage(lua_State* L) { return sliceGlobalFourArguments(L, 1); }

/** makedir(folder). */
int luaMakeDir(lua_State* L)
{
    size_t aLength = 0;
    const char* a = luaL_checklstring(L, 1, &aLength);
    luaScriptCheckBudget(L);
    sliceCall(2, a, aLength, nullptr, 0, 0, 0);
    return 0;
}

// [SECTION] The tool

/** Runs a slicer script; the slicer's pixels are freed afterwards. */
int32_t toolSliceImagesRun(const char* scriptPath, const LUAscript::Budget& budget)
{
    if (!fExists(scriptPath)) return -1;
    logNotice("toolSliceImages()\n");
    LUAscript script;
    if (!script.open(scriptPath, SLICER_ROOT, budget)) return LUASCRIPT_ERROR;
    script.registerFunction("prepare", luaSlicePrepare);
    script.registerFunction("image", luaSliceImage);
    script.registerFunction("makedir", luaMakeDir);
    const int32_t status = script.run();
    sliceImageReset();
    return status;
}

/** The start-up run. */
void toolSliceImages() { toolSliceImagesRun(SLICER_SCRIPT_FILE); }
