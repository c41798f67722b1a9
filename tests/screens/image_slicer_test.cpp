// image_slicer_test.cpp: the image slicer's script in a game folder of its own: a tile
// cut where the column and row say, folders joined as given; hostile scripts (the file
// system, symbolic links out of the images folder, catching or outliving the budget,
// unbounded C work, memory, huge numbers) each end with a logged reason and nothing read
// or written outside "data/images/"; exactly what a script may call; the status names.
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "menus/ui/image_slicer.h"
#include "tests/support/core/temp_folders.h"
#include "tests/support/gl/gl_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The sheet is at most 256 wide and high, so each column and row number fits in one colour byte
// and a pixel's red and green name its place without ambiguity. Cut into 64 x 32 tiles it has 4
// columns and 6 rows, numbers that several cases below depend on.
constexpr int32_t SHEET_W = 256;
constexpr int32_t SHEET_H = 192;
constexpr const char* OUTSIDE_TEXT = "a file outside the images folder\n";

/** The sheet's pixel at (x, y): red x, green y, blue their sum. */
void sheetPixel(int32_t x, int32_t y, uint8_t* rgba)
{
    // These casts lose nothing while x is 0..255 and y is 0..191; a larger sheet would let two
    // places share a colour, and a tile cut at the wrong place could pass.
    rgba[0] = static_cast<uint8_t>(x);
    rgba[1] = static_cast<uint8_t>(y);
    // The sum can pass 255 and wraps: (200, 100) gives 300 & 255 = 44.
    rgba[2] = static_cast<uint8_t>((x + y) & 255);
    rgba[3] = 255;
}

/** A script line that builds a string of 2^doublings characters "x" in s. */
std::string longString(const char* name, int32_t doublings)
{
    // The script has no string.rep, so doubling in a loop is how it gets a long string in few
    // instructions: 13 rounds give 8192 characters, 19 give 524288. The name is declared local in
    // the script, and code appended after this text can use it.
    return "local " + std::string(name) + " = 'x'\nfor i = 1, " + std::to_string(doublings) + " do " + name + " = " +
           name + " .. " + name + " end\n";
}
}  // namespace

// Runs slicer scripts in a temporary game folder. SetUp puts there one good source image and three
// symbolic links that lead out of the images folder; tests then call runScript and judge the
// result by the status, the log and the files left on disk.
class ImageSlicerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the steps below write into these folders. A failed ASSERT in SetUp
        // ends it and skips the test body, but TearDown still runs.
        folders = std::make_unique<CTempFolders>(false);
        ASSERT_TRUE(glFixtureOpenWindow());
        glFixtureResetRenderer();
        // The slicer's state lives outside the fixture, so a source prepared by an earlier test
        // has to be cleared here.
        sliceImageReset();
        // Gives the dofile and loadfile cases a file that exists, so a missing file cannot be what
        // stops them.
        folders->writeFile("data/images/keep.txt", "");
        // Four bytes per pixel, 256 * 192 * 4 = 196608 in all.
        std::vector<uint8_t> rgba(static_cast<size_t>(SHEET_W) * SHEET_H * 4);
        // Rows are stored one after another: pixel (10, 2) starts at byte (2 * 256 + 10) * 4 =
        // 2088.
        for (int32_t y = 0; y < SHEET_H; y++)
            for (int32_t x = 0; x < SHEET_W; x++) sheetPixel(x, y, &rgba[(static_cast<size_t>(y) * SHEET_W + x) * 4]);
        ASSERT_TRUE(glFixtureWriteImage(folders->gameFolder() + "data/images/sheet.png", SHEET_W, SHEET_H, rgba));
        // Outside the images folder: a folder, a text file and an image, each reachable
        // through a symbolic link inside it.
        outside = folders->root() + "outside/";
        folders->writeFile(outside + "victim.txt", OUTSIDE_TEXT);
        // A proper 8 x 8 image, large enough for the 4 x 4 tiles the link cases ask for, so that
        // only the link is left as a reason to refuse it.
        ASSERT_TRUE(glFixtureWriteImage(outside + "secret.png", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)));
        const std::string images = folders->gameFolder() + "data/images/";
        // A link target that is a relative path is resolved from the link's own folder, so the
        // targets are built on the root of the temporary folders instead.
        ASSERT_EQ(symlink(outside.c_str(), (images + "link").c_str()), 0);
        // The link has an image's name but leads to a text file: a tile written through it would
        // change the text, which the hostile cases compare afterwards.
        ASSERT_EQ(symlink((outside + "victim.txt").c_str(), (images + "victim.png").c_str()), 0);
        ASSERT_EQ(symlink((outside + "secret.png").c_str(), (images + "secret.png").c_str()), 0);
    }
    void TearDown() override
    {
        sliceImageReset();
        folders.reset();
    }
    /** Writes the script and runs it; the status. */
    int32_t runScript(const std::string& text, const LUAscript::Budget& budget = LUAscript::Budget())
    {
        // Each call replaces the script at the same path, so a loop over cases can share one game
        // folder.
        folders->writeFile(SLICER_SCRIPT_FILE, text);
        return toolSliceImagesRun(SLICER_SCRIPT_FILE, budget);
    }
    // Searches for a part of a message in everything stored so far. Loops over cases must call
    // logResetRun first, or a message from an earlier case would satisfy the check.
    static bool logged(const std::string& text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string logText()
    {
        // The messages are joined with nothing added between them; this serves failure output and
        // the test that picks the list of globals out of the log.
        std::string all;
        for (const CLogMessage& m : engineLog.stored) all += m.text;
        return all;
    }
    /** Names in the outside folder, sorted. */
    std::vector<std::string> outsideNames() const
    {
        std::vector<std::string> names;
        // Probes a fixed list of names instead of reading the folder, and returns them in the
        // order given here, which the comparison in the hostile cases expects. A new case that
        // could create another name outside must add it to this list, or the file would go
        // unnoticed.
        for (const char* name : {"victim.txt", "secret.png", "viadir", "tile.png", "escape.png", "x.png"})
            if (folders->exists(outside + name)) names.push_back(name);
        return names;
    }
    std::unique_ptr<CTempFolders> folders;
    // Ends with a slash, so file names are appended to it directly.
    std::string outside;
};

/** prepare 64 x 32, then image (2, 3): a 64 x 32 PNG cut at (64, 64). */
TEST_F(ImageSlicerTest, TileCutAtColumnAndRow)
{
    // The two parts of a path are joined with no separator, so "data/images/sh" and "eet.png" name
    // sheet.png. Columns and rows count from 1: column 2 starts at x = (2 - 1) * 64 = 64 and row 3
    // at y = (3 - 1) * 32 = 64.
    EXPECT_EQ(runScript("makedir('data/images/out/')\n"
                        "makedir('data/images/out/')\n"
                        "prepare('data/images/sh', 'eet.png', 64, 32)\n"
                        "image('data/images/out/', 'tile.png', 2, 3)\n"),
              LUASCRIPT_OK)
        << logText();
    EXPECT_TRUE(logged("[CSliceImage] Source file: \"data/images/sheet.png\""));
    ASSERT_TRUE(folders->exists("data/images/out/tile.png"));
    const int32_t id = gGetImageIdFromFilename("data/images/out/tile.png");
    ASSERT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0), 64);  // loads it
    const uint8_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(gGetImagePixels(id, &pixels, &w, &h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    // The four corners show an offset or size that is wrong by one pixel; the fifth point checks
    // the inside, where both coordinates differ from the edges.
    const struct {
        int32_t x, y;
    } probes[] = {{0, 0}, {63, 0}, {0, 31}, {63, 31}, {17, 9}};
    for (const auto& p : probes) {
        uint8_t want[4];
        // The expected colour is worked out from the sheet's formula: probe (17, 9) is sheet pixel
        // (81, 73), so red 81, green 73, blue 154.
        sheetPixel(64 + p.x, 64 + p.y, want);
        // The tile has its own row length of 64 pixels, not the sheet's 256: probe (17, 9) is at
        // byte (9 * 64 + 17) * 4 = 2372.
        const uint8_t* got = pixels + (static_cast<size_t>(p.y) * 64 + p.x) * 4;
        EXPECT_EQ(got[0], want[0]) << p.x << "," << p.y;
        EXPECT_EQ(got[1], want[1]) << p.x << "," << p.y;
        EXPECT_EQ(got[2], want[2]) << p.x << "," << p.y;
    }
    // The second makedir of an existing folder did nothing, and nothing was refused.
    EXPECT_FALSE(logged("ABORTED")) << logText();
    EXPECT_FALSE(logged("fMakeDir"));
}

/** Hostile scripts: each ends with its reason logged; nothing outside the images folder
 *  is read or written, and the refused files do not appear inside it either. */
TEST_F(ImageSlicerTest, HostileScriptsEndWithALoggedReason)
{
    // Cases that test a refusal in image() start with this valid prepare, so that they get as far
    // as the path or number under test.
    const std::string prepare = "prepare('data/images/', 'sheet.png', 64, 32)\n";
    // The table keeps only pointers to this text, so it must be declared before the table and stay
    // unchanged while the loop runs.
    const std::string refusedLink = "refused: a symbolic link on the way";
    // The numeric cases follow from the 256 x 192 sheet: a 64 wide tile in column 5 would start at
    // x = (5 - 1) * 64 = 256, just past the last pixel, and a 512 wide tile exceeds the sheet.
    // Column 2^62 times 64 would be about 2^68, more than a 64-bit integer holds, and must still
    // end as "lies outside".
    const struct {
        const char* name;
        std::string script;
        // A part of the message that has to be in the log, so each case proves why it ended and
        // not merely that it did.
        const char* reason;
        // A path that must be absent after the run, in the game folder or absolute; null where the
        // case has no such file to look for.
        const char* mustNotExist;
    } cases[] = {
        // Libraries and loaders that are not there.
        {"io", "io.open('data/images/io.png', 'w')\n", "attempt to index global 'io'", "data/images/io.png"},
        {"os", "os.execute('touch pwned')\n", "attempt to index global 'os'", "pwned"},
        {"debug", "debug.sethook()\n", "attempt to index global 'debug'", nullptr},
        {"package", "package.loadlib('libc.so.6', 'system')\n", "attempt to index global 'package'", nullptr},
        {"coroutine", "coroutine.wrap(function() end)\n", "attempt to index global 'coroutine'", nullptr},
        {"dofile", "dofile('data/images/keep.txt')\n", "attempt to call global 'dofile'", nullptr},
        {"loadfile", "loadfile('data/images/keep.txt')\n", "attempt to call global 'loadfile'", nullptr},
        {"require", "require('os')\n", "attempt to call global 'require'", nullptr},
        {"load", "load('return 1')\n", "attempt to call global 'load'", nullptr},
        {"binary chunk", "local f = string.dump(function() end)\n", "attempt to call field 'dump'", nullptr},
        {"the string library through a string", "local mt = getmetatable('')\n",
         "attempt to call global 'getmetatable'", nullptr},
        // Catching or outliving the budget.
        {"pcall loop", "while true do pcall(function() while true do end end) end\n", "attempt to call global 'pcall'",
         nullptr},
        {"xpcall loop", "while true do xpcall(function() while true do end end, print) end\n",
         "attempt to call global 'xpcall'", nullptr},
        {"finalizer", "setmetatable({}, {__gc = function() while true do end end})\n",
         "attempt to call global 'setmetatable'", nullptr},
        {"collector", "collectgarbage('stop')\n", "attempt to call global 'collectgarbage'", nullptr},
        {"endless loop", "while true do end\n", "instruction limit reached", nullptr},
        {"endless tail calls", "local function f() return f() end\nf()\n", "instruction limit reached", nullptr},
        {"endless loop over the globals", "while true do for k, v in pairs(string) do end end\n",
         "instruction limit reached", nullptr},
        // C loops without a bound.
        {"backtracking", "('a'):rep(3000):find(('a*'):rep(12) .. 'b')\n", "attempt to call method 'rep'", nullptr},
        {"backtracking without rep",
         "local s = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'\ns:find('a*a*a*a*a*a*a*a*a*a*a*a*b')\n",
         "attempt to call method 'find'", nullptr},
        {"match", "string.match('aaaa', '(a*)*b')\n", "attempt to call field 'match'", nullptr},
        {"gsub", "string.gsub('aaaa', 'a', 'b')\n", "attempt to call field 'gsub'", nullptr},
        {"gmatch", "for w in string.gmatch('a b', '%a+') do end\n", "attempt to call field 'gmatch'", nullptr},
        {"empty string repeated", "string.rep('', 2^50)\n", "attempt to call field 'rep'", nullptr},
        // Memory.
        {"doubling string", "local s = 'x'\nwhile true do s = s .. s end\n", "not enough memory", nullptr},
        {"long array", "local t = {}\nfor i = 1, 1e9 do t[i] = i end\n", "not enough memory", nullptr},
        {"many small tables", "local t = {}\nwhile true do t = {t, t, t, t} end\n", "not enough memory", nullptr},
        {"deep recursion", "local function f() return 1 + f() end\nf()\n", "not enough memory", nullptr},
        // Paths refused as text.
        {"absolute path", prepare + "image('/tmp/', 'vk-slicer-escape.png', 1, 1)\n", "is not a path inside",
         "/tmp/vk-slicer-escape.png"},
        {"parent folder", prepare + "image('data/images/../', 'escape.png', 1, 1)\n", "is not a path inside",
         "data/escape.png"},
        {"makedir outside", "makedir('data/outside')\n", "is not a path inside", "data/outside"},
        {"absolute source", "prepare('/etc/', 'passwd', 1, 1)\nimage('data/images/', 'p.png', 1, 1)\n",
         "is not a path inside", "data/images/p.png"},
        {"zero byte in a name", prepare + "image('data/images/', 'x.png\\0.txt', 1, 1)\n", "is not a path inside",
         "data/images/x.png"},
        // Paths through symbolic links.
        {"makedir through a linked folder", "makedir('data/images/link/viadir')\n", refusedLink.c_str(), nullptr},
        {"makedir of the link itself", "makedir('data/images/link/')\n", refusedLink.c_str(), nullptr},
        {"tile into a linked folder", prepare + "image('data/images/link/', 'tile.png', 1, 1)\n", refusedLink.c_str(),
         nullptr},
        {"tile over a linked file", prepare + "image('data/images/', 'victim.png', 1, 1)\n", refusedLink.c_str(),
         nullptr},
        {"source through a linked file",
         "prepare('data/images/', 'secret.png', 4, 4)\nimage('data/images/', 'stolen.png', 1, 1)\n",
         refusedLink.c_str(), "data/images/stolen.png"},
        {"source through a linked folder",
         "prepare('data/images/link/', 'secret.png', 4, 4)\nimage('data/images/', 'stolen2.png', 1, 1)\n",
         refusedLink.c_str(), "data/images/stolen2.png"},
        {"a 5,000-character folder name", longString("n", 13) + "makedir('data/images/' .. n:sub(1, 5000))\n",
         "refused: File name too long", nullptr},
        // Sizes and numbers.
        {"zero tile", "prepare('data/images/', 'sheet.png', 0, 32)\nimage('data/images/', 'zero.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/zero.png"},
        {"tile above the source",
         "prepare('data/images/', 'sheet.png', 512, 32)\nimage('data/images/', 'big.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/big.png"},
        {"refused prepare clears an earlier one",
         prepare + "prepare('data/images/', 'sheet.png', 64, -1)\nimage('data/images/', 'old.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/old.png"},
        {"tile outside the source", prepare + "image('data/images/', 'far.png', 5, 1)\n", "lies outside",
         "data/images/far.png"},
        {"column 2^62", prepare + "image('data/images/', 'huge.png', 2^62, 1)\n", "lies outside",
         "data/images/huge.png"},
        {"row -2^62", prepare + "image('data/images/', 'huge.png', 1, -2^62)\n", "lies outside",
         "data/images/huge.png"},
        {"tile size 2^62", "prepare('data/images/', 'sheet.png', 2^62, 2^62)\n", "must be at least 1 x 1", nullptr},
        {"bad argument", "prepare('data/images/', {}, 1, 1)\n", "bad argument #2 to 'prepare'", nullptr},
        {"image before prepare", "image('data/images/', 'early.png', 1, 1)\n", "image(data/images/,early.png,1,1)",
         "data/images/early.png"},
    };
    for (const auto& c : cases) {
        // Without this, the reason logged by an earlier case with the same text would let this one
        // pass.
        logResetRun();
        // Forgets the source of the previous case; "image before prepare" depends on starting with
        // none.
        sliceImageReset();
        // -1 is the result when there is no script file, so this confirms that the script was
        // found. The exact status is left open, and the logged reason carries the check.
        EXPECT_NE(runScript(c.script), -1) << c.name;
        EXPECT_TRUE(logged(c.reason)) << c.name << "\n" << logText();
        if (c.mustNotExist != nullptr) {
            EXPECT_FALSE(folders->exists(c.mustNotExist)) << c.name;
        }
        // Outside: nothing new, nothing changed.
        EXPECT_EQ(outsideNames(), (std::vector<std::string>{"victim.txt", "secret.png"})) << c.name;
        // A write through a link would leave the list of names as it was, so the content is
        // compared too.
        EXPECT_EQ(folders->readFile(outside + "victim.txt"), OUTSIDE_TEXT) << c.name;
        // The links are still links.
        struct stat st;
        // lstat looks at the link itself, where stat would follow it. This catches a link that was
        // replaced by an ordinary file or folder of the same name.
        for (const char* link : {"data/images/link", "data/images/victim.png", "data/images/secret.png"})
            EXPECT_TRUE(lstat(link, &st) == 0 && S_ISLNK(st.st_mode)) << c.name << " " << link;
    }
}

/** A script that compares long strings does little per instruction and much in C: the
 *  clock ends it. With a 1 s budget it ends with the time limit's reason. */
TEST_F(ImageSlicerTest, CWorkEndsAtTheTimeLimit)
{
    // Only the time limit is changed; the rest of the budget keeps its defaults.
    LUAscript::Budget budget;
    budget.timeLimitMs = 1000;
    // a and b are built separately with equal content, 2^19 + 1 = 524289 characters each. Every
    // pass compares them within a few instructions, and because a == b is true, the "or" never
    // reaches a < b.
    const int32_t status = runScript(longString("s", 19) + "local a, b = s .. 'y', s .. 'y'\n"
                                                           "while true do local same = a == b or a < b end\n",
                                     budget);
    EXPECT_EQ(status, LUASCRIPT_ERROR);
    // The message names the limit that was set, which tells this ending apart from the instruction
    // limit.
    EXPECT_TRUE(logged("time limit reached (1000 ms)")) << logText();
}

/** Exactly the globals, library functions and string methods a script has. */
TEST_F(ImageSlicerTest, AScriptHasWhatSlicingNeedsAndNothingMore)
{
    // The script lists its own environment: plain globals by name, tables as "table.field", and
    // string methods it can reach through a value as ":name". Its own s is local and so stays out
    // of the list. The list leaves the script as an error message, and level 0 keeps Lua from
    // putting a file position in front of it.
    runScript("local s = ''\n"
              "for k, v in pairs(_ENV) do\n"
              "  if type(v) == 'table' then for f in pairs(v) do s = s .. k .. '.' .. f .. ' ' end\n"
              "  else s = s .. k .. ' ' end\n"
              "end\n"
              "for _, m in ipairs({'find', 'rep', 'format', 'sub', 'dump', 'byte'}) do\n"
              "  if ('x')[m] then s = s .. ':' .. m .. ' ' end\n"
              "end\n"
              "error(s, 0)\n");
    const std::string text = logText();
    const size_t open = text.find("Parsing error (data/images/imageslicer.lua) \"");
    ASSERT_NE(open, std::string::npos) << text;
    // Skips the fixed beginning of the log line; the list then runs to the next quotation mark,
    // which none of the names contains.
    const size_t from = open + strlen("Parsing error (data/images/imageslicer.lua) \"");
    std::istringstream words(text.substr(from, text.find('"', from) - from));
    std::vector<std::string> names;
    for (std::string w; words >> w;) names.push_back(w);
    // pairs visits a table in no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Must be kept in byte order, where ':' comes before the letters. Any global or library
    // function added to or taken from the script's environment has to be changed here too. Of the
    // six methods tried, only format and sub answer.
    const std::vector<std::string> expected = {
        ":format",      ":sub",      "assert",     "error",         "image",      "ipairs",       "makedir",
        "math.abs",     "math.ceil", "math.floor", "math.fmod",     "math.huge",  "math.max",     "math.min",
        "math.modf",    "pairs",     "prepare",    "string.format", "string.len", "string.lower", "string.sub",
        "string.upper", "tonumber",  "tostring",   "type"};
    EXPECT_EQ(names, expected);
}

/** The script file itself: through a link, a folder, a binary chunk, broken text; the
 *  status and its name in each log line. */
TEST_F(ImageSlicerTest, ScriptFilesAndStatusNames)
{
    logResetRun();
    // This test has not written a script yet: a missing file gives -1 and no log line at all,
    // unlike a script that exists but cannot be used.
    EXPECT_EQ(toolSliceImagesRun(SLICER_SCRIPT_FILE), -1);
    EXPECT_TRUE(engineLog.stored.empty());
    const struct {
        const char* name;
        // A std::string and not a char pointer, because the binary chunk contains zero bytes and
        // is built with an explicit length of 12.
        std::string script;
        int32_t status;
        // The parts include quotation marks and the status text, so the format of the log line is
        // checked along with the reason.
        const char* line;
    } cases[] = {
        {"no Lua", "this is not lua\n", LUASCRIPT_INVAL,
         "[LUAscript] Could not load the script (data/images/imageslicer.lua) \"data/images/imageslicer.lua:1:"},
        {"binary chunk", std::string("\x1bLua\x52\x00\x01\x04\x08\x04\x08\x00", 12), LUASCRIPT_INVAL,
         "attempt to load a binary chunk (mode is 't')\" (status=3 \"INVAL - invalid argument\")"},
        {"runtime error", "error('stop here', 0)\n", LUASCRIPT_ERROR,
         "[LUAscript] Parsing error (data/images/imageslicer.lua) \"stop here\" (#1 \"ERROR\")"},
        {"memory", "local s = 'x'\nwhile true do s = s .. s end\n", LUASCRIPT_ERROR,
         "\"not enough memory\" (#1 \"ERROR\")"},
    };
    for (const auto& c : cases) {
        // The runtime error and the memory case return the same status, so only a log cleared
        // before each run can tell them apart.
        logResetRun();
        EXPECT_EQ(runScript(c.script), c.status) << c.name;
        EXPECT_TRUE(logged(c.line)) << c.name << "\n" << logText();
    }
    // A script that is a link to a file outside is not read; one that is a folder neither.
    const std::string script = folders->gameFolder() + SLICER_SCRIPT_FILE;
    // If this script ran, it would create data/images/made; the folder's absence below shows that
    // it did not.
    folders->writeFile(outside + "script.lua", "makedir('data/images/made')\n");
    // The last case left a script at this path, and symlink fails when the name is already taken.
    unlink(script.c_str());
    ASSERT_EQ(symlink((outside + "script.lua").c_str(), script.c_str()), 0);
    logResetRun();
    EXPECT_EQ(toolSliceImagesRun(SLICER_SCRIPT_FILE), LUASCRIPT_INVAL);
    EXPECT_TRUE(logged("(data/images/imageslicer.lua) \"a symbolic link on the way\" (status=3 \"INVAL - invalid "
                       "argument\")"))
        << logText();
    EXPECT_FALSE(folders->exists("data/images/made"));
    // Removes the link and not the file it leads to, which frees the name for the folder made
    // next.
    unlink(script.c_str());
    ASSERT_EQ(mkdir(script.c_str(), 0755), 0);
    logResetRun();
    // A folder in the script's place gives ERROR, while the link above gave INVAL.
    EXPECT_EQ(toolSliceImagesRun(SLICER_SCRIPT_FILE), LUASCRIPT_ERROR);
    EXPECT_TRUE(logged("\"not a regular file\" (status=1 \"ERROR\")")) << logText();

    EXPECT_STREQ(LUAscript::statusName(0), "OK");
    EXPECT_STREQ(LUAscript::statusName(2), "COMERR - communication error");
    EXPECT_STREQ(LUAscript::statusName(4), "NOENT - not found");
    EXPECT_STREQ(LUAscript::statusName(5), "ISENT - already defined");
    EXPECT_STREQ(LUAscript::statusName(7), "???");
    EXPECT_STREQ(LUAscript::statusName(-1), "???");
    // The path rule alone.
    EXPECT_TRUE(slicerPathAllowed("data/images/a/b.png"));
    // Two dots are refused only as a whole path part; a file name that merely begins with them is
    // allowed.
    EXPECT_TRUE(slicerPathAllowed("data/images/..a.png"));
    // The folder alone is not enough: a name has to follow the prefix.
    EXPECT_FALSE(slicerPathAllowed("data/images/"));
    // The prefix matches, but the two parent steps lead to data/x.png, so the parts after the
    // prefix have to be checked as well.
    EXPECT_FALSE(slicerPathAllowed("data/images/a/../../x.png"));
    EXPECT_FALSE(slicerPathAllowed("data/images\\..\\x.png"));
    EXPECT_FALSE(slicerPathAllowed("C:/data/images/x.png"));
    // The first 11 characters match "data/images", but the slash that must follow is missing, so a
    // folder whose name only starts the same way is refused.
    EXPECT_FALSE(slicerPathAllowed("data/imagesx/x.png"));
}
