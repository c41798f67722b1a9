// image_slicer_test.cpp: the image slicer's script in a game folder of its own: a tile
// cut where the column and row say, folders joined as given, and scripts that try the
// file system, paths outside the images folder, a zero tile, an endless loop, binary
// chunks or too much memory refused with a logged reason and no file written.
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "menus/ui/image_slicer.h"
#include "tests/support/core/temp_folders.h"
#include "tests/support/gl/gl_fixture.h"

#include <string>
#include <vector>

namespace {
constexpr int32_t SHEET_W = 256;
constexpr int32_t SHEET_H = 192;

/** The sheet's pixel at (x, y): red x, green y, blue their sum. */
void sheetPixel(int32_t x, int32_t y, uint8_t* rgba)
{
    rgba[0] = static_cast<uint8_t>(x);
    rgba[1] = static_cast<uint8_t>(y);
    rgba[2] = static_cast<uint8_t>((x + y) & 255);
    rgba[3] = 255;
}
}  // namespace

class ImageSlicerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = std::make_unique<CTempFolders>(false);
        ASSERT_TRUE(glFixtureOpenWindow());
        glFixtureResetRenderer();
        sliceImageReset();
        folders->writeFile("data/images/keep.txt", "");
        std::vector<uint8_t> rgba(static_cast<size_t>(SHEET_W) * SHEET_H * 4);
        for (int32_t y = 0; y < SHEET_H; y++)
            for (int32_t x = 0; x < SHEET_W; x++) sheetPixel(x, y, &rgba[(static_cast<size_t>(y) * SHEET_W + x) * 4]);
        ASSERT_TRUE(glFixtureWriteImage(folders->gameFolder() + "data/images/sheet.png", SHEET_W, SHEET_H, rgba));
    }
    void TearDown() override
    {
        sliceImageReset();
        folders.reset();
    }
    /** Writes the script and runs it; the Lua status. */
    int32_t runScript(const std::string& text)
    {
        folders->writeFile(SLICER_SCRIPT_FILE, text);
        return toolSliceImagesRun(SLICER_SCRIPT_FILE);
    }
    static bool logged(const char* text)
    {
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<CTempFolders> folders;
};

/** prepare 64 x 32, then image (2, 3): a 64 x 32 PNG cut at (64, 64). */
TEST_F(ImageSlicerTest, TileCutAtColumnAndRow)
{
    EXPECT_EQ(runScript("makedir('data/images/out/')\n"
                        "makedir('data/images/out/')\n"
                        "prepare('data/images/sh', 'eet.png', 64, 32)\n"
                        "image('data/images/out/', 'tile.png', 2, 3)\n"),
              0);
    EXPECT_TRUE(logged("[CSliceImage] Source file: \"data/images/sheet.png\""));
    ASSERT_TRUE(folders->exists("data/images/out/tile.png"));
    const int32_t id = gGetImageIdFromFilename("data/images/out/tile.png");
    ASSERT_EQ(gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0), 64);  // loads it
    const uint8_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(gGetImagePixels(id, &pixels, &w, &h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    const struct {
        int32_t x, y;
    } probes[] = {{0, 0}, {63, 0}, {0, 31}, {63, 31}, {17, 9}};
    for (const auto& p : probes) {
        uint8_t want[4];
        sheetPixel(64 + p.x, 64 + p.y, want);
        const uint8_t* got = pixels + (static_cast<size_t>(p.y) * 64 + p.x) * 4;
        EXPECT_EQ(got[0], want[0]) << p.x << "," << p.y;
        EXPECT_EQ(got[1], want[1]) << p.x << "," << p.y;
        EXPECT_EQ(got[2], want[2]) << p.x << "," << p.y;
    }
    EXPECT_FALSE(logged("fMakeDir"));  // the second makedir of an existing folder did nothing
}

/** Scripts that reach past the box are refused with a reason; no file is written. */
TEST_F(ImageSlicerTest, UnsafeScriptsAreRefused)
{
    const std::string prepare = "prepare('data/images/', 'sheet.png', 64, 32)\n";
    const struct {
        const char* name;
        std::string script;
        const char* reason;
        const char* mustNotExist;
    } cases[] = {
        {"io", "io.open('data/images/io.png', 'w')\n", "attempt to index global 'io'", "data/images/io.png"},
        {"os", "os.execute('touch pwned')\n", "attempt to index global 'os'", "pwned"},
        {"dofile", "dofile('data/images/keep.txt')\n", "attempt to call global 'dofile'", nullptr},
        {"require", "require('os')\n", "attempt to call global 'require'", nullptr},
        {"binary chunk", "local f, e = load(string.dump(function() end))\nassert(f == nil)\nerror(e)\n",
         "attempt to load a binary chunk", nullptr},
        {"absolute path", prepare + "image('/tmp/', 'vk-slicer-escape.png', 1, 1)\n", "is not a path inside",
         "/tmp/vk-slicer-escape.png"},
        {"parent folder", prepare + "image('data/images/../', 'escape.png', 1, 1)\n", "is not a path inside",
         "data/escape.png"},
        {"makedir outside", "makedir('data/outside')\n", "is not a path inside", "data/outside"},
        {"absolute source", "prepare('/etc/', 'passwd', 1, 1)\nimage('data/images/', 'p.png', 1, 1)\n",
         "is not a path inside", "data/images/p.png"},
        {"zero tile", "prepare('data/images/', 'sheet.png', 0, 32)\nimage('data/images/', 'zero.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/zero.png"},
        {"tile above the source", "prepare('data/images/', 'sheet.png', 512, 32)\nimage('data/images/', 'big.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/big.png"},
        {"refused prepare clears an earlier one",
         prepare + "prepare('data/images/', 'sheet.png', 64, -1)\nimage('data/images/', 'old.png', 1, 1)\n",
         "must be at least 1 x 1", "data/images/old.png"},
        {"tile outside the source", prepare + "image('data/images/', 'far.png', 5, 1)\n", "lies outside",
         "data/images/far.png"},
        {"bad argument", "prepare('data/images/', {}, 1, 1)\n", "bad argument #2 to 'prepare'", nullptr},
        {"endless loop", "while true do end\n", "instruction limit reached", nullptr},
        {"memory", "local s = string.rep('x', 200 * 1024 * 1024)\n", "not enough memory", nullptr},
        {"image before prepare", "image('data/images/', 'early.png', 1, 1)\n", "image(data/images/,early.png,1,1)",
         "data/images/early.png"},
    };
    for (const auto& c : cases) {
        logResetRun();
        sliceImageReset();
        runScript(c.script);
        EXPECT_TRUE(logged(c.reason)) << c.name;
        if (c.mustNotExist != nullptr) {
            EXPECT_FALSE(folders->exists(c.mustNotExist)) << c.name;
        }
    }
}

/** A missing script does nothing; a script that does not parse is logged as such. */
TEST_F(ImageSlicerTest, MissingAndBrokenScripts)
{
    logResetRun();
    EXPECT_EQ(toolSliceImagesRun(SLICER_SCRIPT_FILE), -1);
    EXPECT_TRUE(engineLog.stored.empty());
    EXPECT_NE(runScript("this is not lua\n"), 0);
    EXPECT_TRUE(logged("[LUAscript] Could not load the script (data/images/imageslicer.lua)"));
    EXPECT_STREQ(LUAscript::statusName(0), "OK");
    EXPECT_STREQ(LUAscript::statusName(4), "NOENT - not found");
    EXPECT_STREQ(LUAscript::statusName(9), "???");
    // The path rule alone.
    EXPECT_TRUE(slicerPathAllowed("data/images/a/b.png"));
    EXPECT_TRUE(slicerPathAllowed("data/images/..a.png"));
    EXPECT_FALSE(slicerPathAllowed("data/images/"));
    EXPECT_FALSE(slicerPathAllowed("data/images/a/../../x.png"));
    EXPECT_FALSE(slicerPathAllowed("data/images\\..\\x.png"));
    EXPECT_FALSE(slicerPathAllowed("C:/data/images/x.png"));
    EXPECT_FALSE(slicerPathAllowed("data/imagesx/x.png"));
}
