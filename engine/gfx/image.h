// image.h: the image table: every picture the program shows, addressed by imageId.
//
// Screens name images by file path; the first use of a path registers it (a hashed
// file-name index), gives it a free id and loads it. Pixels stay in memory as RGBA bytes
// (rows top to bottom) for the whole run; OpenGL textures are made from them lazily at
// the first draw and thrown away by a resolution change. Images can also be created
// empty (custom names begin with ':'), filled by copying, read, saved and used as glyphs.
//
// Never keep a reference or pointer into the table across a call that may register or
// create an image: the table grows and moves. Address images by id.
#pragma once
#include "engine/gfx/gl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

/** Slots added whenever the table has no free slot left (gInit makes the first ones). */
constexpr int32_t IMAGE_TABLE_GROW = 512;

/** Image status. */
constexpr int8_t IMAGE_STATUS_FREE = 0;
constexpr int8_t IMAGE_STATUS_DEFINED = 1;  ///< registered, pixels not loaded
constexpr int8_t IMAGE_STATUS_LOADED = 2;   ///< pixels in memory
constexpr int8_t IMAGE_STATUS_FAILED = -1;  ///< loading failed

/** What an image is used for. */
constexpr uint8_t IMAGE_SPECIAL_STANDARD = 0;
constexpr uint8_t IMAGE_SPECIAL_ATLAS = 1;  ///< an atlas page
constexpr uint8_t IMAGE_SPECIAL_FONT = 2;   ///< a font glyph

/** gGetImageVariable commands. */
constexpr int32_t IMAGE_VAR_WIDTH = 2000;
constexpr int32_t IMAGE_VAR_HEIGHT = 2001;
constexpr int32_t IMAGE_VAR_RED = 2002;
constexpr int32_t IMAGE_VAR_GREEN = 2003;
constexpr int32_t IMAGE_VAR_BLUE = 2004;
constexpr int32_t IMAGE_VAR_ALPHA = 2005;

/** The colour that turns transparent in images without an alpha channel. */
constexpr uint8_t IMAGE_COLORKEY_R = 255;
constexpr uint8_t IMAGE_COLORKEY_G = 0;
constexpr uint8_t IMAGE_COLORKEY_B = 255;

/** One image record (index 0 stays empty). */
struct CEngineImage {
    uint8_t plain = 0;  ///< 1 after a successful load from a file
    std::string name;   ///< file path, or custom name beginning with ':'
    int8_t status = IMAGE_STATUS_FREE;
    int32_t width = -1;
    int32_t height = -1;
    uint8_t upscale = 0;
    int32_t colorFlags = 0;
    uint8_t colorKeyR = IMAGE_COLORKEY_R;
    uint8_t colorKeyG = IMAGE_COLORKEY_G;
    uint8_t colorKeyB = IMAGE_COLORKEY_B;
    uint8_t specialType = IMAGE_SPECIAL_STANDARD;
    uint8_t fromFile = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4 bytes, RGBA, rows top to bottom
    GLuint textureNearest = 0;
    GLuint textureLinear = 0;
    GLuint textureCustom = 0;
    int32_t atlasId = 0;  ///< texture atlas page holding it (0 none)
    int32_t atlasSlot = 0;
};

/** The table (index = imageId). Read-only outside the image code. */
extern std::vector<CEngineImage> engineImages;
/** Highest id handed out so far. */
extern int32_t HighestImageIDUsed;
/** Registration loads at once (on from the first frame; off during start-up). */
extern uint8_t imagePreload;

/** The id of the image of this path, registering (and, when preloading, loading) it on
 *  first use. 0 on failure; a failed path keeps its id, so later calls return it. */
int32_t gGetImageIdFromFilename(const char* path);
/** Largest width or height of a picture file the game decodes: a header that claims more
 *  is refused before decoding (the largest picture of the game is 1280 x 720). */
constexpr int32_t IMAGE_FILE_SIDE_MAX = 8192;
/** Picture file kinds told by their first bytes. */
constexpr int32_t IMAGE_FILE_UNKNOWN = 0;
constexpr int32_t IMAGE_FILE_PNG = 1;
constexpr int32_t IMAGE_FILE_BMP = 2;
/** The kind and the size a picture file's first bytes claim (PNG: the IHDR chunk; BMP: the
 *  info header, a negative height counting as its size); IMAGE_FILE_UNKNOWN (size 0 x 0)
 *  for anything else or too few bytes. */
int32_t gImageFileHeader(const uint8_t* bytes, size_t size, int32_t& width, int32_t& height);
/** Decodes a PNG or BMP picture file (nullptr when it cannot be read). A file of another
 *  kind, or whose header claims a side above IMAGE_FILE_SIDE_MAX, is refused before
 *  decoding, logged with the caller's tag and flagged in refused (when given). */
SDL_Surface* gLoadImageFile(const char* path, const char* tag, bool* refused = nullptr);
/** Loads a defined image's file; tag names the caller in the log. */
bool gLoad(int32_t id, const char* tag);
/** Loads a defined image; true when its pixels are there. */
bool graphics_internal_assureImageIsLoaded(int32_t id);
/** Width, height or a pixel byte of an image (IMAGE_VAR_*); 0 on failure. */
int32_t gGetImageVariable(int32_t command, int32_t id, int32_t x, int32_t y);
/** A new image: 0 x 0 gives a defined empty image, positive sizes a transparent pixel
 *  buffer. Custom names must begin with ':'. 0 on a size error. */
int32_t gCreateNewImage(int32_t width, int32_t height, const char* customName);
/** Copies a w x h block of pixels between images (copy rules of graphics modes 7, 8, 9). */
bool gCopyImageToImage(int32_t srcId, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dstId, int32_t dx,
                       int32_t dy);
/** Writes an image's colours (no alpha) as PNG (path ending ".png") or BMP. */
bool gSaveImage(int32_t id, const char* path);
/** An image's colours (no alpha) encoded as PNG or BMP, the bytes gSaveImage writes
 *  (for callers that write the file themselves); false (logged, out empty) on failure. */
bool gEncodeImage(int32_t id, bool png, std::string& out);
/** Decodes an image file's bytes (read by the caller) as gLoad decodes a file, with the
 *  same refusals (PNG or BMP only, at most IMAGE_FILE_SIDE_MAX a side): RGBA rows top to
 *  bottom, the colour key applied to BMP and to true-colour images without alpha. False
 *  (logged with tag) when the bytes are no picture the loader reads. */
bool gDecodeImage(const std::string& bytes, const char* tag, std::vector<uint8_t>& pixels, int32_t* width,
                  int32_t* height);
/** Saves the frame drawn so far (the whole window) as PNG without alpha. */
bool gTakeScreenshot(const char* path);
/** A glyph image (status loaded, no pixels yet) for the given atlas id. */
int32_t gCreateGlyphImage(int32_t atlasId);
/** Attaches an RGBA buffer (rows top to bottom) of the given size, taking its content. */
void gSetImagePixels(int32_t id, int32_t width, int32_t height, std::vector<uint8_t> pixels);
/** The image's pixels and size; false for a bad id. The pointer is valid until the next
 *  call that changes the image table. */
bool gGetImagePixels(int32_t id, const uint8_t** pixels, int32_t* width, int32_t* height);
/** Frees an image's pixel buffer. */
void gFreeImagePixels(int32_t id);
/** Sets an image's SpecialType. */
void gSetImageSpecialType(int32_t id, uint8_t type);
/** Deletes an image's three textures (they are remade on the next draw). */
void gImageReleaseTextures(CEngineImage& image);
/** The same by id. */
void gImageReleaseTextures(int32_t id);
/** Enters name -> id in the file-name index. */
void gRegisterImageFilename(int32_t id, const char* name);
/** Grows the table by count slots (by IMAGE_TABLE_GROW when empty); the new size. */
int32_t gResizeImageSlots(int32_t count);
/** The image's nearest- or linear-filtered texture, made from the pixels when missing;
 *  0 when the image has no pixels. */
GLuint graphics_internal_getTexture(int32_t id, bool linear);
/** Copies a block of pixels exactly (no copy modes, textures untouched); the atlas uses it
 *  for its page, whose texture it rebuilds itself. Both images must be loaded. */
bool graphics_internal_copyPixelsExact(int32_t srcId, int32_t dstId, int32_t dx, int32_t dy);
/** Deletes every image's textures and sets loaded images back to pixels-only (after a
 *  resolution change). */
void gInvalidateTextureAll();
/** At the end of a frame: rebuilds the file-name index when marked. */
void gImageEndFrame();

/** Developer: status of an image. */
int32_t gDevGetImageStatus(int32_t id);
/** Developer: the image inspector's text for the used image nearest to *id in direction
 *  step (-1, 0, +1), optionally only of one type (-1 any) or skipping glyphs. */
std::string gDevGetStringObjectInspector(int32_t* id, int32_t step, int32_t onlyType, bool skipGlyphs);
/** Developer: unloads every image (files load again from disk on their next use). */
void gDevUnload();
