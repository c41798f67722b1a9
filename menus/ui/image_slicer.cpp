// image_slicer.cpp: the developer's image slicer and its script runner (see
// image_slicer.h).
//
// Lua raises its errors with longjmp. Every frame that a Lua error can cross is a plain
// C-style frame here: the registered functions read their arguments (luaL_check*) before
// any C++ object exists and hand raw pointers to C++ code that never calls back into Lua
// and lets no exception out; the libraries and globals are set up inside lua_pcall.
#include "menus/ui/image_slicer.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>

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
/** Logs a refused path with the operation's name. */
bool slicerCheckPath(const char* operation, const std::string& path)
{
    if (slicerPathAllowed(path)) return true;
    logError("[CSliceImage] %s: \"%s\" is not a path inside \"%s\" - ABORTED\n", operation, path.c_str(), SLICER_ROOT);
    return false;
}
}  // namespace

/** Creates the folder when it does not exist. */
void slicerMakeDir(const std::string& folder)
{
    if (!slicerCheckPath("makedir", folder)) return;
    if (fExists(folder.c_str())) return;
    fMakeDir(folder.c_str());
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
    const int32_t id = gGetImageIdFromFilename(source.c_str());
    const int32_t sourceW = id > 0 ? gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0) : 0;
    const int32_t sourceH = id > 0 ? gGetImageVariable(IMAGE_VAR_HEIGHT, id, 0, 0) : 0;
    if (sourceW <= 0 || sourceH <= 0) {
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
    tileWidth = static_cast<int32_t>(w);
    tileHeight = static_cast<int32_t>(h);
    sourceId = id;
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
    // past its edge is cut by the engine's copy).
    const int64_t x = (column - 1) * static_cast<int64_t>(tileWidth);
    const int64_t y = (row - 1) * static_cast<int64_t>(tileHeight);
    if (column < 1 || row < 1 || column > sourceW || row > sourceH || x >= sourceW || y >= sourceH) {
        logError("[CSliceImage] image: tile (%lld,%lld) lies outside the %d x %d source - ABORTED\n",
                 static_cast<long long>(column), static_cast<long long>(row), sourceW, sourceH);
        return;
    }
    // The previous tile's pixels are no longer needed: a long script keeps one in memory.
    if (lastTileId > 0) gFreeImagePixels(lastTileId);
    lastTileId = gCreateNewImage(tileWidth, tileHeight, ":imageslicer-tile");
    if (sourceId == 0 || lastTileId == 0) {
        logError("[CSliceImage] Something wrong?\n");
        return;
    }
    gCopyImageToImage(sourceId, static_cast<int32_t>(x), static_cast<int32_t>(y), tileWidth, tileHeight, lastTileId, 0,
                      0);
    gSaveImage(lastTileId, target.c_str());
}

/** Back to the start. */
void sliceImageReset()
{
    if (sliceImage.lastTileId > 0) gFreeImagePixels(sliceImage.lastTileId);
    sliceImage = CSliceImage();
}

// [SECTION] Script globals (plain frames: arguments first, then C++ code)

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
}  // namespace

namespace {
/** The two texts and two integers of prepare and image, read before any C++ object exists. */
int sliceGlobalFourArguments(lua_State* L, int32_t which)
{
    size_t aLength = 0, bLength = 0;
    const char* a = luaL_checklstring(L, 1, &aLength);
    const char* b = luaL_checklstring(L, 2, &bLength);
    const lua_Integer m = luaL_checkinteger(L, 3);
    const lua_Integer n = luaL_checkinteger(L, 4);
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
    sliceCall(2, a, aLength, nullptr, 0, 0, 0);
    return 0;
}

// [SECTION] Script runner

namespace {
/** The state's allocator: refuses blocks past the memory budget. */
void* luaScriptAlloc(void* ud, void* block, size_t oldSize, size_t newSize)
{
    auto* limits = static_cast<LUAscript::Limits*>(ud);
    const size_t old = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        limits->used -= old;
        free(block);
        return nullptr;
    }
    if (newSize > old && limits->used - old + newSize > limits->memoryLimit) return nullptr;
    void* grown = realloc(block, newSize);
    if (grown != nullptr) limits->used = limits->used - old + newSize;
    return grown;
}

/** The count hook: ends the script when its instruction budget is spent. */
void luaScriptHook(lua_State* L, lua_Debug*)
{
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    auto* limits = static_cast<LUAscript::Limits*>(ud);
    limits->instructions += LUASCRIPT_HOOK_STEP;
    if (limits->instructions > limits->instructionLimit) luaL_error(L, "instruction limit reached (endless loop?)");
}

/** The error text left on the stack (only a string is read: converting a number would
 *  allocate outside a protected call). */
const char* luaScriptErrorText(lua_State* L)
{
    return lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(no error text)";
}

/** "load" for text chunks only (binary chunks are refused). */
const char* const LOAD_TEXT_ONLY =
    "local plainLoad = load\n"
    "load = function(...)\n"
    "  local chunk, name, _, env = ...\n"
    "  if select('#', ...) >= 4 then return plainLoad(chunk, name, 't', env) end\n"
    "  return plainLoad(chunk, name, 't')\n"
    "end\n";

/** Opens the safe libraries, removes the file loaders, limits load to text and makes the
 *  registered globals. Runs inside lua_pcall; its only argument is the runner. */
int luaScriptSetup(lua_State* L)
{
    auto* script = static_cast<LUAscript*>(lua_touserdata(L, 1));
    static const luaL_Reg LIBRARIES[] = {
        {"_G", luaopen_base}, {LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
        {LUA_MATHLIBNAME, luaopen_math}};
    for (const luaL_Reg& library : LIBRARIES) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
    static const char* const REMOVED[] = {"dofile", "loadfile", "require", "module"};
    for (const char* name : REMOVED) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    if (luaL_loadbufferx(L, LOAD_TEXT_ONLY, strlen(LOAD_TEXT_ONLY), "=setup", "t") != LUA_OK) lua_error(L);
    lua_call(L, 0, 0);
    for (int32_t i = 0; i < script->globalCount; i++) {
        lua_pushcfunction(L, script->globals[i].function);
        lua_setglobal(L, script->globals[i].name);
    }
    return 0;
}
}  // namespace

LUAscript::~LUAscript() { close(); }

/** Closes the state. */
void LUAscript::close()
{
    if (L != nullptr) lua_close(L);
    L = nullptr;
}

/** The path and a fresh state. */
bool LUAscript::open(const char* scriptPath)
{
    close();
    path = scriptPath != nullptr ? scriptPath : "";
    limits = Limits();
    globalCount = 0;
    L = lua_newstate(luaScriptAlloc, &limits);
    if (L == nullptr) {
        logError("[LUAscript] Could not create a state for \"%s\".\n", path.c_str());
        return false;
    }
    lua_sethook(L, luaScriptHook, LUA_MASKCOUNT, LUASCRIPT_HOOK_STEP);
    return true;
}

/** A global for the script. */
bool LUAscript::registerFunction(const char* name, int (*function)(lua_State*))
{
    if (name == nullptr || function == nullptr || globalCount >= MAX_GLOBALS) {
        logError("[LUAscript] registerFunction(%s) refused - ABORTED\n", name != nullptr ? name : "");
        return false;
    }
    globals[globalCount].name = name;
    globals[globalCount].function = function;
    globalCount++;
    return true;
}

/** Set-up, load and call, each protected; the state is closed at the end. */
int32_t LUAscript::run()
{
    if (L == nullptr) return LUA_ERRERR;
    int32_t status = LUA_OK;
    lua_pushcfunction(L, luaScriptSetup);
    lua_pushlightuserdata(L, this);
    status = lua_pcall(L, 1, 0, 0);
    if (status != LUA_OK) {
        logError("[LUAscript] Could not load the script (%s) \"%s\" (status=%d \"%s\").\n", path.c_str(),
                 luaScriptErrorText(L), status, statusName(status));
        close();
        return status;
    }
    std::string text;
    const std::string chunkName = "@" + path;
    if (!fileReadAll(path.c_str(), text)) {
        status = LUA_ERRFILE;
        logError("[LUAscript] Could not load the script (%s) \"%s\" (status=%d \"%s\").\n", path.c_str(),
                 "cannot read the file", status, statusName(status));
        close();
        return status;
    }
    status = luaL_loadbufferx(L, text.data(), text.size(), chunkName.c_str(), "t");
    if (status != LUA_OK) {
        logError("[LUAscript] Could not load the script (%s) \"%s\" (status=%d \"%s\").\n", path.c_str(),
                 luaScriptErrorText(L), status, statusName(status));
        close();
        return status;
    }
    status = lua_pcall(L, 0, LUA_MULTRET, 0);
    if (status != LUA_OK)
        logError("[LUAscript] Parsing error (%s) \"%s\" (#%d \"%s\").\n", path.c_str(),
                 luaScriptErrorText(L), status, statusName(status));
    close();
    return status;
}

/** The status names. */
const char* LUAscript::statusName(int32_t status)
{
    static const char* const NAMES[] = {"OK", "ERROR", "COMERR - communication error", "INVAL - invalid argument",
                                        "NOENT - not found", "ISENT - already defined"};
    if (status < 0 || status > 5) return "???";
    return NAMES[status];
}

// [SECTION] The tool

/** Runs a slicer script. */
int32_t toolSliceImagesRun(const char* scriptPath)
{
    if (!fExists(scriptPath)) return -1;
    logNotice("toolSliceImages()\n");
    LUAscript script;
    if (!script.open(scriptPath)) return LUA_ERRMEM;
    script.registerFunction("prepare", luaSlicePrepare);
    script.registerFunction("image", luaSliceImage);
    script.registerFunction("makedir", luaMakeDir);
    return script.run();
}

/** The start-up run. */
void toolSliceImages() { toolSliceImagesRun(SLICER_SCRIPT_FILE); }
