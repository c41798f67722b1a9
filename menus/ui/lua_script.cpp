// lua_script.cpp: the script runner of the developer tools (see lua_script.h).
//
// Every frame that a Lua error can cross is a plain C-style frame here; the box's globals
// are made inside lua_pcall.
#include "menus/ui/lua_script.h"

#include "engine/core/file.h"
#include "engine/core/log.h"

#include <lua.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/** What a script may call of each library: the name it has for scripts, the library
 *  ("" the base functions) and the function's name there. */
const struct {
    const char* library;
    const char* name;
} LUASCRIPT_ALLOWED[] = {
    {"", "assert"},    {"", "error"},       {"", "ipairs"},       {"", "pairs"},     {"", "tonumber"},
    {"", "tostring"},  {"", "type"},        {"string", "format"}, {"string", "len"}, {"string", "lower"},
    {"string", "sub"}, {"string", "upper"}, {"math", "abs"},      {"math", "ceil"},  {"math", "floor"},
    {"math", "fmod"},  {"math", "huge"},    {"math", "max"},      {"math", "min"},   {"math", "modf"},
};

/** The budget behind a state. */
LUAscript::Limits* scriptLimits(lua_State* L)
{
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LUAscript::Limits*>(ud);
}

/** The state's allocator: refuses a block past the block budget or the memory budget.
 *  A block that shrinks is never refused (Lua relies on it). */
void* luaScriptAlloc(void* ud, void* block, size_t oldSize, size_t newSize)
{
    auto* limits = static_cast<LUAscript::Limits*>(ud);
    const size_t old = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        limits->used -= old;
        free(block);
        return nullptr;
    }
    if (newSize > old &&
        (newSize > limits->budget.blockLimit || limits->used - old + newSize > limits->budget.memoryLimit))
        return nullptr;
    void* grown = realloc(block, newSize);
    if (grown != nullptr) limits->used = limits->used - old + newSize;
    return grown;
}

/** Marks a spent budget; once marked it stays so. */
void scriptUpdateStop(LUAscript::Limits& limits)
{
    if (limits.stopped != LUASCRIPT_RUNNING) return;
    if (limits.instructions > limits.budget.instructionLimit) limits.stopped = LUASCRIPT_STOP_INSTRUCTIONS;
    else if (scriptClockMs() > limits.deadlineMs) limits.stopped = LUASCRIPT_STOP_TIME;
}

/** Raises the error of a spent budget (does not return). From now on the hook runs at
 *  every instruction, so nothing of the script runs again. */
void scriptRaiseStop(lua_State* L, const LUAscript::Limits& limits)
{
    lua_sethook(L, lua_gethook(L), LUA_MASKCOUNT, 1);
    char text[96];
    if (limits.stopped == LUASCRIPT_STOP_INSTRUCTIONS)
        snprintf(text, sizeof(text), "instruction limit reached (%lld instructions; endless loop?)",
                 static_cast<long long>(limits.budget.instructionLimit));
    else
        snprintf(text, sizeof(text), "time limit reached (%lld ms)", static_cast<long long>(limits.budget.timeLimitMs));
    luaL_error(L, "%s", text);
}

/** The count hook: counts the instructions and ends the script when a budget is spent. */
void luaScriptHook(lua_State* L, lua_Debug*)
{
    LUAscript::Limits& limits = *scriptLimits(L);
    limits.instructions += limits.stopped != LUASCRIPT_RUNNING ? 1 : LUASCRIPT_HOOK_STEP;
    scriptUpdateStop(limits);
    if (limits.stopped != LUASCRIPT_RUNNING) scriptRaiseStop(L, limits);
}

/** The error text left on the stack (only a string is read: converting a number would
 *  allocate outside a protected call). */
const char* luaScriptErrorText(lua_State* L)
{
    return lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(no error text)";
}

/** Copies the allowed fields of the table at index from into the table at index to. */
void scriptCopyAllowed(lua_State* L, int from, int to, const char* library)
{
    for (const auto& allowed : LUASCRIPT_ALLOWED) {
        if (strcmp(allowed.library, library) != 0) continue;
        lua_getfield(L, from, allowed.name);
        lua_setfield(L, to, allowed.name);
    }
}

/** Opens a library into a fresh table (not into the globals or the loaded-module table)
 *  and leaves a table of its allowed fields on the stack; the library's own table is
 *  left below it. */
void scriptOpenLibrary(lua_State* L, lua_CFunction open, const char* library)
{
    lua_pushcfunction(L, open);
    lua_call(L, 0, 1);
    lua_newtable(L);
    scriptCopyAllowed(L, -2, lua_gettop(L), library);
}

/** Makes the box's globals table and puts it in place of the state's globals, so that
 *  the script, loaded afterwards, sees only it. Runs inside lua_pcall; its only argument
 *  is the runner. */
int luaScriptSetup(lua_State* L)
{
    auto* script = static_cast<LUAscript*>(lua_touserdata(L, 1));
    lua_newtable(L);  // 2: the box's globals
    const int box = lua_gettop(L);
    // The base library fills the state's own globals table; only the allowed names move.
    lua_pushcfunction(L, luaopen_base);
    lua_call(L, 0, 1);
    scriptCopyAllowed(L, -1, box, "");
    lua_pop(L, 1);
    // The string library also becomes the strings' metatable's __index: point that at the
    // allowed table too, so that ("x"):find(...) finds nothing either.
    scriptOpenLibrary(L, luaopen_string, "string");
    lua_pushliteral(L, "");
    if (lua_getmetatable(L, -1) != 0) {
        lua_pushvalue(L, -3);
        lua_setfield(L, -2, "__index");
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_setfield(L, box, "string");
    lua_pop(L, 1);
    scriptOpenLibrary(L, luaopen_math, "math");
    lua_setfield(L, box, "math");
    lua_pop(L, 1);
    for (int32_t i = 0; i < script->globalCount; i++) {
        lua_pushcfunction(L, script->globals[i].function);
        lua_setfield(L, box, script->globals[i].name);
    }
    lua_rawseti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    return 0;
}

/** The script's status for a refused read of its file. */
int32_t scriptStatusFromRead(int32_t result)
{
    if (result == FILEBELOW_MISSING) return LUASCRIPT_NOENT;
    if (result == FILEBELOW_LINK || result == FILEBELOW_BAD_PATH) return LUASCRIPT_INVAL;
    return LUASCRIPT_ERROR;
}

}  // namespace

/** Milliseconds on the steady clock. */
int64_t scriptClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/** Raises when a budget is spent. */
void luaScriptCheckBudget(lua_State* L)
{
    LUAscript::Limits& limits = *scriptLimits(L);
    scriptUpdateStop(limits);
    if (limits.stopped != LUASCRIPT_RUNNING) scriptRaiseStop(L, limits);
}

LUAscript::~LUAscript() { close(); }

/** Closes the state. No finalizer can run here: scripts have no way to set one. */
void LUAscript::close()
{
    if (L != nullptr) lua_close(L);
    L = nullptr;
}

/** The path, its folder and a fresh state. */
bool LUAscript::open(const char* scriptPath, const char* rootFolder, const Budget& budget)
{
    close();
    path = scriptPath != nullptr ? scriptPath : "";
    root = rootFolder != nullptr ? rootFolder : "";
    limits = Limits();
    limits.budget = budget;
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

/** Set-up, read, load and call, each protected; the state is closed at the end. */
int32_t LUAscript::run()
{
    if (L == nullptr) return LUASCRIPT_ERROR;
    limits.deadlineMs = scriptClockMs() + limits.budget.timeLimitMs;
    const char* const loadError = "[LUAscript] Could not load the script (%s) \"%s\" (status=%d \"%s\").\n";
    lua_pushcfunction(L, luaScriptSetup);
    lua_pushlightuserdata(L, this);
    int32_t status = statusFromLua(lua_pcall(L, 1, 0, 0));
    if (status != LUASCRIPT_OK) {
        logError(loadError, path.c_str(), luaScriptErrorText(L), status, statusName(status));
        close();
        return status;
    }
    // The script lies in its folder and is read without following a link below it.
    std::string text;
    const bool inRoot = !root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0;
    const int32_t read =
        inRoot ? fileReadBelow(root.c_str(), path.c_str() + root.size(), text, FILE_READ_MAX) : FILEBELOW_BAD_PATH;
    if (read != FILEBELOW_OK) {
        status = scriptStatusFromRead(read);
        logError(loadError, path.c_str(), fileBelowResultText(read), status, statusName(status));
        close();
        return status;
    }
    const std::string chunkName = "@" + path;
    status = statusFromLua(luaL_loadbufferx(L, text.data(), text.size(), chunkName.c_str(), "t"));
    if (status != LUASCRIPT_OK) {
        logError(loadError, path.c_str(), luaScriptErrorText(L), status, statusName(status));
        close();
        return status;
    }
    status = statusFromLua(lua_pcall(L, 0, LUA_MULTRET, 0));
    if (status != LUASCRIPT_OK)
        logError("[LUAscript] Parsing error (%s) \"%s\" (#%d \"%s\").\n", path.c_str(), luaScriptErrorText(L), status,
                 statusName(status));
    close();
    return status;
}

/** The status names. */
const char* LUAscript::statusName(int32_t status)
{
    static const char* const NAMES[] = {"OK",
                                        "ERROR",
                                        "COMERR - communication error",
                                        "INVAL - invalid argument",
                                        "NOENT - not found",
                                        "ISENT - already defined"};
    if (status < 0 || status > 5) return "???";
    return NAMES[status];
}

/** A Lua result as a script status. */
int32_t LUAscript::statusFromLua(int32_t luaStatus)
{
    switch (luaStatus) {
    case LUA_OK: return LUASCRIPT_OK;
    case LUA_ERRSYNTAX: return LUASCRIPT_INVAL;
    default: return LUASCRIPT_ERROR;
    }
}
