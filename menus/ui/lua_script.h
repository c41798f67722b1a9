// lua_script.h: the script runner of the developer tools: one Lua 5.2 state that runs one
// script file in a small box and reports through the log.
//
// A script is data, not code we trust, so it gets what a tool script needs and nothing
// more, and it ends within a bounded time whatever it does:
//   - globals: assert, error, ipairs, pairs, tonumber, tostring, type; string.format,
//     string.len, string.lower, string.sub, string.upper (also as methods on strings);
//     math.abs, math.ceil, math.floor, math.fmod, math.huge, math.max, math.min,
//     math.modf; and the functions the tool registers. Nothing else: no io, os, package,
//     debug or coroutine; no load, dofile or require (so no binary chunk either); no
//     pcall or xpcall (nothing can catch the end of the budget); no setmetatable,
//     getmetatable or collectgarbage (so no finalizer); no pattern functions (their
//     backtracking in C has no bound) and no rep (an empty string repeated 2^50 times
//     loops in C), no byte, char, reverse or dump, no table library, no print.
//   - the script file is read as text only, through a folder it must lie in (no
//     symbolic link below that folder is followed);
//   - budgets: LUASCRIPT_INSTRUCTION_LIMIT virtual-machine instructions, LUASCRIPT_TIME_LIMIT_MS
//     of wall-clock time, LUASCRIPT_MEMORY_LIMIT bytes in all and LUASCRIPT_BLOCK_LIMIT
//     bytes in one block (so one string or table part: every C step of the virtual machine
//     on a string, a comparison or a number conversion, stays short). The count hook checks
//     the instructions and the clock every LUASCRIPT_HOOK_STEP instructions, and the
//     tool's functions check them before they work; once a budget is spent every later
//     check raises again, so the script ends.
//
// Lua raises its errors with longjmp: functions registered for scripts read their
// arguments (luaL_check*) and check the budget (luaScriptCheckBudget) before any C++
// object exists, then call C++ code that never calls back into Lua.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

/** Virtual-machine instructions a script may run before it is stopped. */
constexpr int64_t LUASCRIPT_INSTRUCTION_LIMIT = 50000000;
/** Instructions between two checks of the budget. */
constexpr int32_t LUASCRIPT_HOOK_STEP = 1000;
/** Wall-clock time a script may take, its tool's own work included (milliseconds). */
constexpr int64_t LUASCRIPT_TIME_LIMIT_MS = 60000;
/** Memory a script may hold (bytes). */
constexpr size_t LUASCRIPT_MEMORY_LIMIT = 64u * 1024u * 1024u;
/** Largest single block (bytes): the longest string, table part or stack. */
constexpr size_t LUASCRIPT_BLOCK_LIMIT = 1024u * 1024u;

/** Status of a script's run (LUAscript::run; names by LUAscript::statusName). */
enum : int32_t {
    LUASCRIPT_OK = 0,
    LUASCRIPT_ERROR = 1,  ///< the script failed while it ran, or its file could not be read
    LUASCRIPT_COMERR = 2,
    LUASCRIPT_INVAL = 3,  ///< the script is no Lua text, or its path was refused
    LUASCRIPT_NOENT = 4,  ///< the script file does not exist
    LUASCRIPT_ISENT = 5,
};

/** What stopped a script: nothing yet, its instruction budget, its time budget. */
enum : int32_t {
    LUASCRIPT_RUNNING = 0,
    LUASCRIPT_STOP_INSTRUCTIONS = 1,
    LUASCRIPT_STOP_TIME = 2,
};

/** What a script may use. */
struct CLuaBudget {
    int64_t instructionLimit = LUASCRIPT_INSTRUCTION_LIMIT;
    int64_t timeLimitMs = LUASCRIPT_TIME_LIMIT_MS;
    size_t memoryLimit = LUASCRIPT_MEMORY_LIMIT;
    size_t blockLimit = LUASCRIPT_BLOCK_LIMIT;
};

/** A script runner: one Lua state, opened by open and closed at the end of run. */
class LUAscript {
public:
    using Budget = CLuaBudget;
    /** The budget and what is used of it; the state's allocator and the count hook reach
     *  it through the allocator's user data. */
    struct Limits {
        Budget budget;
        size_t used = 0;
        int64_t instructions = 0;
        int64_t deadlineMs = 0;  ///< on the steady clock (scriptClockMs)
        int32_t stopped = LUASCRIPT_RUNNING;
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

    /** Stores the path (which must lie in the folder root) and creates the state; false
     *  (logged) when no state could be made. */
    bool open(const char* scriptPath, const char* root, const Budget& budget = Budget());
    /** Registers a C function as a script global (made when the script runs). */
    bool registerFunction(const char* name, int (*function)(lua_State*));
    /** Reads the script as text and calls it in protected mode with the box's globals;
     *  logs a failure; closes the state in every case. Returns a LUASCRIPT_ status. */
    int32_t run();
    /** The name of a status: 0 "OK", 1 "ERROR", 2 "COMERR - communication error",
     *  3 "INVAL - invalid argument", 4 "NOENT - not found", 5 "ISENT - already defined",
     *  any other "???". */
    static const char* statusName(int32_t status);
    /** The status of a Lua result: a runtime error (a spent budget included), a memory
     *  error or an error in the error handler is LUASCRIPT_ERROR; a syntax error (a binary
     *  chunk included) LUASCRIPT_INVAL. */
    static int32_t statusFromLua(int32_t luaStatus);

    std::string path;
    std::string root;
    Limits limits;
    Global globals[MAX_GLOBALS];
    int32_t globalCount = 0;

private:
    void close();
    lua_State* L = nullptr;
};

/** For functions registered for scripts, after their arguments are read: raises the
 *  budget's error when a budget is spent (the running script ends). */
void luaScriptCheckBudget(lua_State* L);
/** Milliseconds on the steady clock (the budget's clock). */
int64_t scriptClockMs();
