// deftables_test.cpp: the rare resources with their colour table, the megastructures and
// the projects as defined at start-up, and the PNG row reader behind the colour table.
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/deftables.h"
#include "game/model/deftables_png.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** Appends a big-endian uint32. */
void putBE32(std::string& s, uint32_t v)
{
    // Highest byte first, as PNG stores its integers: 13 becomes 00 00 00 0D.
    for (int i = 3; i >= 0; i--) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/** CRC-32 of PNG chunks. */
uint32_t crc32Of(const std::string& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    // The bytes are read as unsigned char; a signed char of 0x80 or more would be sign-extended
    // and spoil the upper bits of the CRC.
    for (unsigned char ch : data) {
        crc ^= ch;
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied exactly when a 1 is shifted out, without a branch.
        for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

/** Appends a PNG chunk with its length and CRC. */
void putChunk(std::string& png, const char* type, const std::string& body)
{
    // The length counts the body alone, while the CRC covers the type and the body but not the
    // length.
    putBE32(png, static_cast<uint32_t>(body.size()));
    const std::string typed = std::string(type, 4) + body;
    png += typed;
    putBE32(png, crc32Of(typed));
}

/** A PNG of one row repeated height times, its pixel data in zlib stored blocks. */
std::string makePng(int width, int height, int colourType, const std::string& row, uint8_t filter = 0,
                    const std::string& palette = "")
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    putBE32(ihdr, static_cast<uint32_t>(width));
    putBE32(ihdr, static_cast<uint32_t>(height));
    // Bit depth 8, the colour type, then compression, filter method and interlacing, all 0.
    ihdr += std::string{8, static_cast<char>(colourType), 0, 0, 0};
    putChunk(png, "IHDR", ihdr);
    if (!palette.empty()) putChunk(png, "PLTE", palette);
    std::string raw;
    // Each PNG row starts with its own filter byte, so a row takes one byte more than its pixels.
    for (int y = 0; y < height; y++) raw += static_cast<char>(filter) + row;
    // The two-byte zlib header; read as a big-endian number it must be a multiple of 31, and
    // 0x7801 = 30721 = 31 x 991.
    std::string z("\x78\x01", 2);
    size_t pos = 0;
    do {
        // A stored block has a 16-bit length, so longer data is split into blocks of at most 65535
        // bytes.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        // Bit 0 marks the last block; the two type bits above it are 0 for stored.
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        // The length is repeated as its ones' complement, which lets a reader detect a damaged
        // block header.
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z += raw.substr(pos, n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, filter bytes included. It starts at 1, and b, the
    // running sum of a, goes into the upper half.
    uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    putBE32(z, (b << 16) | a);
    putChunk(png, "IDAT", z);
    putChunk(png, "IEND", "");
    return png;
}

/** An RGB row where pixel x is (x, 2x, 255 - x). */
std::string gradientRow(int width)
{
    std::string row;
    for (int x = 0; x < width; x++) {
        row.push_back(static_cast<char>(x & 0xFF));
        // Wraps at 256: x = 200 gives 144. The 24 columns the tests compare stay far below that.
        row.push_back(static_cast<char>((2 * x) & 0xFF));
        row.push_back(static_cast<char>((255 - x) & 0xFF));
    }
    return row;
}

/** Whether a stored log message contains the text. */
bool logged(const std::string& text)
{
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

// Runs each test on the global tables with folders that start without the repository's colour
// image; a test that needs one writes its own. The tables and the log outlive a test, hence the
// reset at both ends.
class DefTablesTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    /** Each test starts and ends with a clean game state. */
    void SetUp() override { gameStateResetAll(); }
    void TearDown() override { gameStateResetAll(); }
};

}  // namespace

TEST_F(DefTablesTest, NineRareResourcesAreDefined)
{
    rareResourcesDefineAll();  // no colour image here: every colour stays white
    int defined = 0;
    for (int id = 0; id < RARERESOURCE_COUNT; id++) {
        // defined is 0 or 1, so the sum counts the records. The colour checks cover undefined ids
        // as well, which are white too.
        defined += rareResources[id].defined;
        EXPECT_EQ(255, rareResources[id].red);
        EXPECT_EQ(255, rareResources[id].blue);
    }
    EXPECT_EQ(9, defined);
    EXPECT_EQ("Tritanium", rareResources[RARERESOURCE_TRITANIUM].name);
    EXPECT_EQ("data/images/res/resM1.png", rareResources[10].image);
    EXPECT_EQ(RARERESOURCEKIND_METAL, rareResources[10].kind);
    EXPECT_EQ(1, rareResources[10].amount);
    EXPECT_EQ("Rare metals.", rareResources[12].description);
    EXPECT_EQ("Thrax Crystals", rareResources[17].name);
    EXPECT_EQ(RARERESOURCEKIND_FOOD, rareResources[4].kind);
    EXPECT_EQ("", rareResources[1].description);
    // Ids are not contiguous: 4 and 10 are defined, 5 is not. Code walking the table has to check
    // defined.
    EXPECT_EQ(0, rareResources[5].defined);
    EXPECT_TRUE(logged("cannot read data/images/res/colorresource.png"));
}

TEST_F(DefTablesTest, RareResourceIdOutOfRangeIsRefused)
{
    // 24 is the first id past the table and -1 the last before it. The loop below shows that
    // neither call wrote to a record.
    rareResourceDefine(24, "x.png", "X", 1, 1, "", "");
    rareResourceDefine(-1, "x.png", "X", 1, 1, "", "");
    EXPECT_TRUE(logged("rareResourceDefine - id out of range - ABORTED!"));
    for (const CRareResource& r : rareResources) EXPECT_EQ(0, r.defined);
}

TEST_F(DefTablesTest, ColourTableColoursTheFirst24Columns)
{
    struct Case {
        int width;
        bool fatal;
    };
    // Wider than the table, wide enough for the error message, an exact fit, and too narrow. The
    // message at width 300 does not stop the load: the first 24 columns still get their colours.
    for (const Case c : {Case{30, false}, Case{300, true}, Case{24, false}, Case{5, false}}) {
        // Without the reset, the case of width 5 would find columns 5 to 23 still coloured by the
        // case before it.
        gameStateResetAll();
        // logged() searches all stored messages, so the error of width 300 would otherwise be
        // found again in the next cases.
        engineLog.stored.clear();
        folders_.writeFile("data/images/res/colorresource.png", makePng(c.width, 2, 2, gradientRow(c.width)));
        rareResourceColoursLoad(RARERESOURCE_COLOUR_IMAGE);
        EXPECT_EQ(c.fatal, logged("RareResource color: color table out of range!")) << c.width;
        for (int x = 0; x < RARERESOURCE_COUNT; x++) {
            const CRareResource& r = rareResources[x];
            if (x < c.width) {
                // Column x colours resource x: column 5 holds (5, 10, 250).
                EXPECT_EQ(x, r.red) << c.width;
                EXPECT_EQ(2 * x, r.green);
                EXPECT_EQ(255 - x, r.blue);
            } else {
                EXPECT_EQ(255, r.red) << c.width;  // undefined records keep white
            }
        }
    }
}

TEST_F(DefTablesTest, FilteredGreyAndPaletteRowsDecode)
{
    int32_t width = 0;
    std::vector<uint8_t> rgb;
    // Sub filter: each byte is stored as the difference to the pixel on its left.
    const std::string sub = std::string("\x0a\x14\x1e", 3) + std::string("\x01\x02\x03", 3);
    // Filter 1 with pixels (10, 20, 30) and differences (1, 2, 3) decodes to (11, 22, 33).
    std::string png = makePng(2, 1, 2, sub, 1);
    ASSERT_TRUE(pngReadFirstRow(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 24, width, rgb));
    EXPECT_EQ((std::vector<uint8_t>{10, 20, 30, 11, 22, 33}), rgb);
    // Grey + alpha.
    png = makePng(2, 1, 4, std::string("\x40\xff\x80\x00", 4));
    ASSERT_TRUE(pngReadFirstRow(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 24, width, rgb));
    EXPECT_EQ((std::vector<uint8_t>{64, 64, 64, 128, 128, 128}), rgb);
    // Palette, and an index past the palette's end.
    png = makePng(2, 1, 3, std::string("\x01\x00", 2), 0, std::string("\x01\x02\x03\x04\x05\x06", 6));
    ASSERT_TRUE(pngReadFirstRow(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 24, width, rgb));
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 6, 1, 2, 3}), rgb);
    png = makePng(1, 1, 3, std::string("\x05", 1), 0, std::string("\x01\x02\x03", 3));
    // The palette has one entry and the pixel asks for index 5; the reader refuses the image
    // instead of reading past the palette.
    EXPECT_FALSE(pngReadFirstRow(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 24, width, rgb));
}

TEST_F(DefTablesTest, DamagedImagesLeaveColoursWhiteAndNeverReadPastTheData)
{
    const std::string good = makePng(24, 1, 2, gradientRow(24));
    // Every truncation, and a byte flipped at every position: no crash, no out-of-bounds read.
    for (size_t cut = 0; cut < good.size(); cut++) {
        int32_t width = 0;
        std::vector<uint8_t> rgb;
        // The cut data gets a vector of its own with exactly that many bytes, so a read past the
        // end leaves the allocation, where a memory checker can notice it.
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        pngReadFirstRow(bytes.data(), bytes.size(), 24, width, rgb);
        // At most 24 pixels of 3 bytes, however little of the file is there. The return value is
        // not checked, just this bound.
        EXPECT_LE(rgb.size(), 72u);
    }
    for (size_t at = 0; at < good.size(); at++) {
        // A fresh copy each time, so one byte at a time is damaged. The flips reach lengths,
        // types, checksums and block headers as well as pixels.
        std::vector<uint8_t> bytes(good.begin(), good.end());
        bytes[at] ^= 0x5A;
        int32_t width = 0;
        std::vector<uint8_t> rgb;
        pngReadFirstRow(bytes.data(), bytes.size(), 24, width, rgb);
    }
    // The file has 141 bytes, so the cut at 70 falls inside the pixel data, after seven whole
    // pixels. None of them may be applied: a broken image leaves the whole table white.
    folders_.writeFile("data/images/res/colorresource.png", good.substr(0, good.size() / 2));
    rareResourceColoursLoad(RARERESOURCE_COLOUR_IMAGE);
    for (const CRareResource& r : rareResources) EXPECT_EQ(255, r.green);
    EXPECT_TRUE(logged("is no readable 8-bit PNG"));
}

TEST(DefTablesShippedTest, ShippedColourImageGivesDistinctResourceColours)
{
    CTempFolders folders;  // the repository's data
    // This test does not use the fixture, so it has to reset the global state itself, here and at
    // its end.
    gameStateResetAll();
    rareResourcesDefineAll();
    // Compressed by the art generator's PNG writer: exercises the Huffman blocks.
    EXPECT_EQ(56, rareResources[16].red);
    EXPECT_EQ(212, rareResources[16].green);
    EXPECT_EQ(236, rareResources[16].blue);
    for (int a = 1; a < RARERESOURCE_COUNT; a++)
        for (int b = a + 1; b < RARERESOURCE_COUNT; b++) {
            // Undefined ids are left out of the comparison, since they need no colour of their
            // own. Starting b at a + 1 compares each pair once.
            if (!rareResources[a].defined || !rareResources[b].defined) continue;
            const bool same = rareResources[a].red == rareResources[b].red &&
                              rareResources[a].green == rareResources[b].green &&
                              rareResources[a].blue == rareResources[b].blue;
            EXPECT_FALSE(same) << a << " and " << b;
        }
    gameStateResetAll();
}

TEST_F(DefTablesTest, MegastructuresAndProjects)
{
    megastructuresDefineAll();
    projectsDefineAll();
    int enabled = 0;
    for (const CMegastructure& m : megastructures) enabled += m.enabled;
    EXPECT_EQ(3, enabled);
    EXPECT_EQ(5000, megastructures[1].cost);
    EXPECT_EQ(10000, megastructures[3].cost);
    EXPECT_EQ(0, megastructures[2].built);
    EXPECT_EQ("Subspace Inhibitor", megastructures[3].name);
    // A position of 0 means the description starts with this text; what follows is left open.
    EXPECT_EQ(0u, megastructures[1].description.find("Turns Terra into Megacity\n* No food"));

    int defined = 0, atStart = 0;
    for (int id = 0; id < PROJECT_COUNT; id++) {
        defined += projectDefines[id].defined;
        atStart += projectDefines[id].availableAtStart;
    }
    EXPECT_EQ(13, defined);
    EXPECT_EQ(3, atStart);
    // Together with the count of 3 above, this pins the projects available at the start to exactly
    // ids 1 to 3.
    for (int id = 1; id <= 3; id++) EXPECT_EQ(1, projectDefines[id].availableAtStart);
    const CProjectDefine& complex = projectDefines[3];
    EXPECT_EQ("Industrial Complex", complex.name);
    // The effects are kept in parallel arrays, so slot i of kinds, subtypes and values belongs
    // together. Here slot 0 is (5, 1, 3) and slot 1 is (6, 7, -5); the kind of the slot after them
    // is 0.
    EXPECT_EQ((std::vector<int32_t>{5, 1, 3, 6, 7, -5}),
              (std::vector<int32_t>{complex.kinds[0], complex.subtypes[0], complex.values[0], complex.kinds[1],
                                    complex.subtypes[1], complex.values[1]}));
    EXPECT_EQ(0, complex.kinds[2]);
    EXPECT_EQ(36, projectDefines[PROJECT_SYNTHETIC_TRITANIUM].kinds[0]);
    EXPECT_EQ(11, projectDefines[PROJECT_SYNTHETIC_TRITANIUM].values[0]);
    EXPECT_EQ(100, projectDefines[9].values[0]);
    EXPECT_EQ("Budget Accounting Bureau", projectDefines[6].name);
    EXPECT_EQ("", projectDefines[6].text);
}
