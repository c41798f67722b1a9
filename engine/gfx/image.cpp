// image.cpp: the image table, loading, textures, copying, saving and screenshots.
#include "engine/gfx/image.h"

#include "engine/core/log.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

// The image table; an image's id is its index here. Slot 0 is skipped by every search for a free
// slot, so id 0 can stand for no image. Growing the table moves the records, so take a reference
// into it only after the last call that may allocate a slot.
std::vector<CEngineImage> engineImages;
// Raised by takeFreeSlot and not lowered when images are unloaded, so it is a high-water mark
// rather than a count of live images.
int32_t HighestImageIDUsed = 0;
// When 0, gGetImageIdFromFilename only registers a new path and leaves the image DEFINED; the file
// is then read by the first call that needs its pixels, through
// graphics_internal_assureImageIsLoaded.
uint8_t imagePreload = 1;

namespace {

/** The file-name index: path or custom name -> id. */
std::unordered_map<std::string, int32_t> imageIndex;
/** The index is rebuilt at the end of the frame (after a developer unload). */
bool imageIndexRebuild = false;
/** gLoad calls on an image in the wrong status (logged for the first few only). */
int32_t invalidStatusLoads = 0;
// The counter keeps running past this limit; only the logging stops. The message in gLoad spells
// out the same 99 as text, so the two have to change together.
constexpr int32_t IMAGE_INVALID_STATUS_LOG_MAX = 99;

/** Whether id addresses a record of the table (1..size-1). */
bool validId(int32_t id) { return id > 0 && id < static_cast<int32_t>(engineImages.size()); }

/** Whether an image's pixel buffer holds all width x height pixels (a glyph whose pixels
 *  were freed keeps its size but has none). */
bool hasAllPixels(const CEngineImage& img)
{
    // The sign checks come first because a negative side cast to size_t would become huge. The
    // product is formed in size_t because a 40000 x 40000 image needs 6,400,000,000 bytes, more
    // than an int32 holds.
    return img.width > 0 && img.height > 0 &&
           img.pixels.size() >= static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4;
}

/** Whether text ends with suffix. */
bool endsWith(const std::string& text, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    // The length test must come first: for a text shorter than the suffix, size() - n would wrap
    // round and compare would throw. The match is case-sensitive, so "A.BMP" does not end with
    // "bmp".
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

/** First free slot from id 1 up, growing the table when none is left; tag names the
 *  caller in the resize notice. Raises HighestImageIDUsed. */
int32_t takeFreeSlot(const char* tag)
{
    // The first pass looks for a gap; if there is none the table grows and the scan starts again
    // at id 1. An empty table falls straight through to the growth. The slot is not marked as
    // taken here, so the caller has to set a status other than FREE before anything asks for
    // another slot, or the same id is handed out twice.
    for (;;) {
        const int32_t size = static_cast<int32_t>(engineImages.size());
        for (int32_t id = 1; id < size; id++) {
            if (engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_FREE) {
                if (id > HighestImageIDUsed) HighestImageIDUsed = id;
                return id;
            }
        }
        logNotice("[%s] resize (insufficient slots).\n", tag);
        gResizeImageSlots(IMAGE_TABLE_GROW);
    }
}

/** Converts a loaded surface into the record's RGBA buffer (rows copied with the pitch).
 *  colorKey: pixels equal to the key become transparent and every other pixel is opaque;
 *  otherwise the surface's alpha is kept and fully transparent pixels are cleared. */
bool surfaceToPixels(SDL_Surface* loaded, CEngineImage& img, bool colorKey)
{
    // RGBA32 is SDL's byte-order alias: the bytes lie as R, G, B, A in memory on little- and
    // big-endian machines alike, which is what the p[0]..p[3] accesses below and the GL_RGBA
    // upload rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const int32_t w = rgba->w;
    const int32_t h = rgba->h;
    // The buffer starts zeroed, so a pixel skipped in the loop ends as (0, 0, 0, 0). The key
    // colour itself is therefore not stored and cannot blend into neighbouring pixels under linear
    // filtering.
    img.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int32_t y = 0; y < h; y++) {
        const uint8_t* row = src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        uint8_t* out = img.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int32_t x = 0; x < w; x++) {
            const uint8_t* p = row + x * 4;
            uint8_t* q = out + x * 4;
            if (colorKey) {
                // The surface's own alpha plays no part in this comparison. With a key of (255, 0,
                // 255), that colour stays (0, 0, 0, 0), while (255, 0, 254) is stored as (255, 0,
                // 254, 255).
                if (p[0] == img.colorKeyR && p[1] == img.colorKeyG && p[2] == img.colorKeyB) continue;
                q[0] = p[0];
                q[1] = p[1];
                q[2] = p[2];
                q[3] = 255;
            } else {
                if (p[3] == 0) continue;
                std::memcpy(q, p, 4);
            }
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

/** Makes one texture of an image from its pixels. */
GLuint makeTexture(const CEngineImage& img, bool linear)
{
    // Needs a current GL context and an image that passed hasAllPixels, because the upload reads
    // width x height x 4 bytes from the buffer. The caller stores the returned name in the image
    // record, which owns it from then on.
    GLuint tex = 0;
    glGenTextures(1, &tex);
    EngineGraphics::bindTexture(tex, 0);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    // The minifying filter has to be set: GL's default expects mipmaps, and with only level 0
    // uploaded the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamping keeps linear filtering at a border from mixing in pixels of the opposite edge,
    // which the default repeat mode would do.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The rows are packed without padding. If an alignment of 8 were in force, a 3 pixel wide
    // image with 12-byte rows would be read as if each row took 16 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    return tex;
}

/** Whether loading keys out the colour key: every BMP and true-colour images without an
 *  alpha channel; palette and alpha images keep their own transparency. */
bool usesColorKey(const SDL_Surface* surface, bool bmp)
{
    const SDL_PixelFormat* fmt = surface->format;
    // "Palette" here covers every format below 24 bits per pixel, so a 16-bit picture also keeps
    // its own transparency. A 24-bit picture without an alpha mask is keyed, a 32-bit one with
    // alpha is not, and a BMP is keyed whatever its depth.
    const bool palette = fmt->BitsPerPixel < 24 || SDL_ISPIXELFORMAT_INDEXED(fmt->format);
    return bmp || (!palette && fmt->Amask == 0);
}

/** The stream behind bytesStream: the bytes and the write position. */
struct CBytesSink {
    // Not owned: the string belongs to the caller and has to outlive the stream that writes into
    // it.
    std::string* out = nullptr;
    size_t position = 0;
};

Sint64 bytesStreamSize(SDL_RWops* rw)
{
    return static_cast<Sint64>(static_cast<CBytesSink*>(rw->hidden.unknown.data1)->out->size());
}

Sint64 bytesStreamSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    auto* sink = static_cast<CBytesSink*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink->position)
                                                : static_cast<Sint64>(sink->out->size());
    // Only positions before the start are refused, with SDL_SetError returning -1. With 100 bytes
    // written, seeking -100 from the end gives 0 and -101 fails. A position past the end is
    // accepted; the next write then enlarges the string and the gap is filled with zero bytes.
    if (offset < -base) return SDL_SetError("seek before the start");
    sink->position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(sink->position);
}

// The stream is write-only; reporting 0 objects read tells SDL that nothing can be had from it.
size_t bytesStreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t bytesStreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    auto* sink = static_cast<CBytesSink*>(rw->hidden.unknown.data1);
    if (size == 0 || count == 0) return 0;
    // Dividing first detects a size x count product that would not fit in size_t, before it is
    // computed.
    if (count > SIZE_MAX / size) return 0;
    const size_t n = size * count;
    // The string grows only when the write passes its end, so patching an earlier header
    // overwrites in place. With 100 bytes present, 4 bytes written at position 2 end at 6 and the
    // length stays 100.
    if (sink->position + n > sink->out->size()) sink->out->resize(sink->position + n);
    std::memcpy(&(*sink->out)[sink->position], data, n);
    sink->position += n;
    // SDL expects the number of whole objects, not bytes: 3 objects of 4 bytes store 12 bytes and
    // return 3.
    return count;
}

int bytesStreamClose(SDL_RWops* rw)
{
    // Releases the stream structure alone; the sink and its string stay with the caller, who reads
    // the result after the close.
    SDL_FreeRW(rw);
    return 0;
}

/** A seekable SDL stream writing into sink's bytes (BMP writers patch their header);
 *  null when SDL has no memory. */
SDL_RWops* bytesStream(CBytesSink& sink)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->size = bytesStreamSize;
    rw->seek = bytesStreamSeek;
    rw->read = bytesStreamRead;
    rw->write = bytesStreamWrite;
    rw->close = bytesStreamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Only the address is kept, so the sink must stay where it is until the stream is closed.
    rw->hidden.unknown.data1 = &sink;
    return rw;
}

/** Writes an RGBA buffer's colours (no alpha) or a GL RGB read-out to the file at path,
 *  or into sink's bytes when path is null. */
bool saveRgb(const std::vector<uint8_t>& data, int32_t w, int32_t h, int32_t bytesPerPixel, bool bottomUp,
             const char* path, CBytesSink* sink, bool png)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int32_t y = 0; y < h; y++) {
        // GL returns the bottom row first while the surface wants the top row first. For h = 3 the
        // output rows 0, 1, 2 come from input rows 2, 1, 0.
        const int32_t srcRow = bottomUp ? h - 1 - y : y;
        const uint8_t* in = data.data() + static_cast<size_t>(srcRow) * static_cast<size_t>(w) * bytesPerPixel;
        // The input rows are tightly packed, but the surface pads its rows: 5 pixels are 15 bytes
        // with a pitch of 16. Hence one side steps by width and the other by pitch.
        uint8_t* out = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int32_t x = 0; x < w; x++) {
            out[x * 3 + 0] = in[x * bytesPerPixel + 0];
            out[x * 3 + 1] = in[x * bytesPerPixel + 1];
            out[x * 3 + 2] = in[x * bytesPerPixel + 2];
        }
    }
    // The target is opened only once the surface is filled, so failing to create the surface
    // leaves an existing file untouched.
    SDL_RWops* rw = path != nullptr ? SDL_RWFromFile(path, "wb") : bytesStream(*sink);
    // The final 1 hands the stream to the writer, which closes it on success and on failure, so it
    // must not be closed again here. A stream that could not be opened counts as a failed save.
    const int rc = rw == nullptr ? -1 : png ? IMG_SavePNG_RW(s, rw, 1) : SDL_SaveBMP_RW(s, rw, 1);
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace

// [SECTION] table and registration

/** Grows the table (see image.h). */
int32_t gResizeImageSlots(int32_t count)
{
    // The first growth ignores the requested count and uses the standard step. On a table that
    // already exists, a count of 0 or less changes nothing and the call simply reports the size;
    // the table is not shrunk.
    if (engineImages.empty()) {
        count = IMAGE_TABLE_GROW;
    }
    if (count > 0) engineImages.resize(engineImages.size() + static_cast<size_t>(count));
    return static_cast<int32_t>(engineImages.size());
}

/** Enters name -> id in the file-name index (the first entry of a name wins). */
void gRegisterImageFilename(int32_t id, const char* name)
{
    if (!name || !name[0]) return;
    // emplace leaves an existing entry alone, so a later image with the same name can be reached
    // by its id but not by this name.
    imageIndex.emplace(name, id);
}

/** The id of the image of this path, registering and loading it on first use. */
int32_t gGetImageIdFromFilename(const char* path)
{
    // Also true for a table that is still empty, since 0 >= 0, so gResizeImageSlots or an
    // image-creating call has to run before the first lookup by path.
    if (HighestImageIDUsed >= static_cast<int32_t>(engineImages.size())) {
        logFatalError("gGetImageIdFromFilename: broken Id system! Check the graphics engine code. TERMINATED.\n");
        return 0;
    }
    if (!path || !path[0]) return 0;
    const auto found = imageIndex.find(path);
    // A known name gives its id whatever the image's status; no file is read on this path.
    if (found != imageIndex.end()) return found->second;

    const int32_t id = takeFreeSlot("gGetImageIdFromFilename");
    // The name is entered before loading, so a file that fails to load is still known and later
    // lookups do not go back to the disk for it.
    gRegisterImageFilename(id, path);
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    // Resetting the whole record drops whatever the slot held before. Name and status are set next
    // because gLoad reads the path from the record and accepts only a DEFINED image.
    img = CEngineImage{};
    img.name = path;
    img.status = IMAGE_STATUS_DEFINED;
    int32_t result = 1;
    if (imagePreload && !gLoad(id, "")) result = 0;
    if (result != 1) {
        logNotice("[autoload] gGetImageIdFromFilename: '%s'. Result %d (should be 1).\n", path, result);
        return 0;
    }
    return id;
}

// [SECTION] loading

/** See image.h. */
int32_t gImageFileHeader(const uint8_t* b, size_t size, int32_t& width, int32_t& height)
{
    width = height = 0;
    static const uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, "IHDR" at 12, width
    // at 16 and height at 20, both big-endian. Width bytes 00 00 01 40 read as 320. The size test
    // comes first so that nothing beyond a short buffer is compared.
    if (size >= 24 && std::memcmp(b, PNG_SIGNATURE, 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
        const auto be32 = [&](size_t at) {
            return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
                   static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
        };
        // Sizes above the int32 range read as the largest int32: refused all the same.
        width = static_cast<int32_t>(std::min<uint32_t>(be32(16), INT32_MAX));
        height = static_cast<int32_t>(std::min<uint32_t>(be32(20), INT32_MAX));
        return IMAGE_FILE_PNG;
    }
    // 26 bytes cover the height field at 22..25, the last one read for a BMP.
    if (size >= 26 && b[0] == 'B' && b[1] == 'M') {
        const auto le32 = [&](size_t at) {
            return static_cast<int64_t>(
                static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                     static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24));
        };
        // A BMP stored top-down has a negative height, so the magnitude counts: -200 gives 200.
        // The work is done in 64 bits because negating -2147483648 would overflow an int32; here
        // it becomes 2147483648 and is cut to 2147483647.
        const auto side = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v < 0 ? -v : v, INT32_MAX)); };
        if (le32(14) < 40) {  // the old 12-byte core header: two 16-bit sides
            // Little-endian 16-bit values: the bytes 0x40 0x01 give 64 + 256 = 320.
            width = b[18] | b[19] << 8;
            height = b[20] | b[21] << 8;
        } else {
            width = side(le32(18));
            height = side(le32(22));
        }
        return IMAGE_FILE_BMP;
    }
    return IMAGE_FILE_UNKNOWN;
}

namespace {

/** Decodes the PNG or BMP picture rw holds (closed here) once its first bytes show a
 *  picture of that kind no larger than IMAGE_FILE_SIDE_MAX a side; a refusal is logged as
 *  "[caller][tag]: ..." with what (the file or the bytes' name) and flagged in refused.
 *  kind receives the picture's kind. */
SDL_Surface* decodeCheckedPicture(SDL_RWops* rw, const char* caller, const char* tag, const char* what, int32_t& kind,
                                  bool& refused)
{
    refused = false;
    uint8_t head[32] = {};
    // 32 bytes are more than either header check needs. A shorter file yields a smaller count, and
    // gImageFileHeader uses that count to decide what it may read.
    const size_t got = SDL_RWread(rw, head, 1, sizeof head);
    int32_t w = 0, h = 0;
    // The size is judged from the header before any decoding, so an oversized picture is turned
    // away without its pixel memory being allocated.
    kind = gImageFileHeader(head, got, w, h);
    if (kind == IMAGE_FILE_UNKNOWN) {
        logError("[%s][%s]: not a PNG or BMP picture, not loaded (%s)\n", caller, tag, what);
        refused = true;
    } else if (w > IMAGE_FILE_SIDE_MAX || h > IMAGE_FILE_SIDE_MAX) {
        logError("[%s][%s]: picture of %dx%d is larger than %d a side, not loaded (%s)\n", caller, tag, w, h,
                 IMAGE_FILE_SIDE_MAX, what);
        refused = true;
    }
    SDL_Surface* surface = nullptr;
    // The header read moved the stream, and the decoders expect to start at the signature. Which
    // decoder runs depends on the bytes found, not on a file extension.
    if (!refused && SDL_RWseek(rw, 0, RW_SEEK_SET) == 0)
        surface = kind == IMAGE_FILE_PNG ? IMG_LoadPNG_RW(rw) : IMG_LoadBMP_RW(rw);
    // Closed on every path, refused or decoded, so callers must not touch the stream afterwards.
    // The surface does not depend on it.
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

/** See image.h. */
SDL_Surface* gLoadImageFile(const char* path, const char* tag, bool* refused)
{
    if (path == nullptr) path = "";
    if (tag == nullptr) tag = "";
    // Cleared before the open, so a file that cannot be opened returns null with the flag false.
    // That is how gLoad tells a missing file, which it must log, from a refusal already logged.
    // The caller frees the returned surface.
    if (refused != nullptr) *refused = false;
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (rw == nullptr) return nullptr;
    int32_t kind = IMAGE_FILE_UNKNOWN;
    bool wasRefused = false;
    SDL_Surface* surface = decodeCheckedPicture(rw, "gLoad", tag, path, kind, wasRefused);
    if (refused != nullptr) *refused = wasRefused;
    return surface;
}

/** Loads a defined image's file (see image.h). */
bool gLoad(int32_t id, const char* tag)
{
    if (!tag) tag = "";
    if (!validId(id) || engineImages[static_cast<size_t>(id)].status != IMAGE_STATUS_DEFINED) {
        invalidStatusLoads++;
        if (invalidStatusLoads <= IMAGE_INVALID_STATUS_LOG_MAX) {
            const int32_t status = validId(id) ? engineImages[static_cast<size_t>(id)].status : 0;
            logError("graphics_internal_preloadIMG(#%d)[%s] invalid status (S=%d) (this error is reported max 99 "
                     "times (%d)))\n",
                     id, tag, status, invalidStatusLoads);
        }
        return false;
    }
    const std::string path = engineImages[static_cast<size_t>(id)].name;
    // For files the ending of the name decides whether the colour key applies as for a BMP,
    // whereas gDecodeImage, having no name, goes by the content.
    const bool bmp = endsWith(path, "bmp");
    bool refused = false;
    SDL_Surface* surface = gLoadImageFile(path.c_str(), tag, &refused);
    if (!surface) {
        // A refused picture has said why already.
        if (!refused) logError("[gLoad][%s]: unknown error, probably missing file (%s)\n", tag, path.c_str());
        // Clears SDL's error text so that a later message built from SDL_GetError does not report
        // this failure.
        SDL_ClearError();
        // A failed image is not tried again: gLoad accepts only DEFINED images.
        engineImages[static_cast<size_t>(id)].status = IMAGE_STATUS_FAILED;
        return false;
    }
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    // A size of -1 x -1 means not yet known, so the first load takes it from the file.
    if (img.width == -1 && img.height == -1) {
        img.width = surface->w;
        img.height = surface->h;
    }
    // gDevUnload keeps the size, so a reload has to match it: an image first loaded as 64x64 must
    // come back as 64x64, because code that asked for the size earlier may still be using it.
    if (img.width != surface->w || img.height != surface->h) {
        logError("[error] [LoadIMG] Invalid width or height provided (if you reloaded the image and it has different "
                 "resolution it won't work), loading terminated \"%s\"\n",
                 path.c_str());
        SDL_FreeSurface(surface);
        return false;
    }
    if (!surfaceToPixels(surface, img, usesColorKey(surface, bmp))) {
        logError("[gLoad][%s]: unsupported pixel format %s (%s)\n", tag,
                 SDL_GetPixelFormatName(surface->format->format), path.c_str());
        SDL_ClearError();
        SDL_FreeSurface(surface);
        img.pixels.clear();
        img.status = IMAGE_STATUS_FAILED;
        return false;
    }
    SDL_FreeSurface(surface);
    // Records that the pixels can be fetched from disk again, which allows gDevUnload to discard
    // them.
    img.fromFile = 1;
    img.plain = 1;
    img.status = IMAGE_STATUS_LOADED;
    return true;
}

/** Loads a defined image; true when its pixels are there. */
bool graphics_internal_assureImageIsLoaded(int32_t id)
{
    if (!validId(id)) return false;
    if (engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_DEFINED)
        gLoad(id, "graphics_internal_assureImageIsLoaded");
    // Only the status is tested. A glyph image is LOADED from its creation, before it has pixels,
    // which is why copying and saving call hasAllPixels as well.
    return engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_LOADED;
}

/** Width, height or a pixel byte of an image. */
int32_t gGetImageVariable(int32_t command, int32_t id, int32_t x, int32_t y)
{
    // Ids of 0 or below are answered quietly, as no image; only ids beyond the table are logged.
    if (id <= 0) return 0;
    if (!validId(id)) {
        logError("gGetImageVariable(%d,#%d) - invalid id\n", command, id);
        return 0;
    }
    if (!graphics_internal_assureImageIsLoaded(id)) {
        logError("gGetImageVariable(%d,#%d) failed!\n", command, id);
        return 0;
    }
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    switch (command) {
    case IMAGE_VAR_WIDTH: return img.width;
    case IMAGE_VAR_HEIGHT: return img.height;
    case IMAGE_VAR_RED:
    case IMAGE_VAR_GREEN:
    case IMAGE_VAR_BLUE:
    case IMAGE_VAR_ALPHA: {
        if (x < 0 || x >= img.width || y < 0 || y >= img.height ||
            img.pixels.size() < static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4) {
            logError("gGetImageVariable invalid x,y (%d,%d)\n", x, y);
            return 0;
        }
        // Rows are packed top to bottom, 4 bytes per pixel. In an image 10 wide, pixel (3, 2)
        // starts at (2 * 10 + 3) * 4 = 92 and its green byte is at 93. The command difference
        // added below needs the four colour commands to be consecutive values in R, G, B, A order.
        const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
        return img.pixels[offset + static_cast<size_t>(command - IMAGE_VAR_RED)];
    }
    default:
        logError("gGetImageVariable: invalid command (%d)\n", command);
        logFatalError("gGetImageVariable: something is very wrong!\n");
        return 0;
    }
}

// [SECTION] creating and copying

/** A new image (see image.h). */
int32_t gCreateNewImage(int32_t width, int32_t height, const char* customName)
{
    std::string name = customName ? customName : "";
    // A rejected name does not stop the creation; the image is simply unnamed. Names of a single
    // character, a lone ":" included, are dropped without a message.
    if (name.size() > 1 && name[0] != ':') {
        logError("gCreateNewImage(%s) - invalid custom name (all custom names must start with ':' to avoid conflict "
                 "with physical filenames)\n",
                 name.c_str());
        name.clear();
    } else if (name.size() <= 1) {
        name.clear();
    }
    if (width < 0 || height < 0) {
        logError("gCreateNewImage - w or h is negative!\n");
        return 0;
    }
    // Both sides 0 is a valid request: the image then stays DEFINED with no buffer. Only a
    // positive size gets a transparent buffer and the LOADED status below.
    if ((width == 0) != (height == 0)) {
        logError("gCreateNewImage - need to declare both w and h (invalid w or h)\n");
        return 0;
    }
    // takeFreeSlot could grow an empty table too, but would log a notice about running out of
    // slots; growing here first avoids that.
    if (engineImages.empty()) gResizeImageSlots(IMAGE_TABLE_GROW);
    const int32_t id = takeFreeSlot("gCreateNewImage");
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    img = CEngineImage{};
    img.status = IMAGE_STATUS_DEFINED;
    img.name = name;
    if (!name.empty()) gRegisterImageFilename(id, name.c_str());
    if (width > 0) {
        img.width = width;
        img.height = height;
        img.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        img.status = IMAGE_STATUS_LOADED;
    }
    return id;
}

/** Copies a block of pixels between images with the copy modes 7, 8 and 9. */
bool gCopyImageToImage(int32_t srcId, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dstId, int32_t dx,
                       int32_t dy)
{
    const struct {
        int32_t id;
        const char* end;
    } ends[] = {{srcId, "src"}, {dstId, "dst"}};
    // Both images are checked before either is loaded, so a bad destination does not cause a
    // needless read of the source.
    for (const auto& e : ends) {
        if (!validId(e.id)) {
            logError("gCopyImageToImage - invalid %s id #%d\n", e.end, e.id);
            return false;
        }
        if (engineImages[static_cast<size_t>(e.id)].status <= 0) {
            logError("gCopyImageToImage - invalid %s #%d status\n", e.end, e.id);
            return false;
        }
    }
    for (const auto& e : ends) {
        if (engineImages[static_cast<size_t>(e.id)].status == IMAGE_STATUS_DEFINED) gLoad(e.id, "gCopyImageToImage");
    }
    // Checked again because the load above may have failed, and because a LOADED image can have
    // had its pixels freed.
    for (const auto& e : ends) {
        const CEngineImage& img = engineImages[static_cast<size_t>(e.id)];
        if (img.status != IMAGE_STATUS_LOADED || !hasAllPixels(img)) {
            logError("gCopyImageToImage - invalid %s #%d status\n", e.end, e.id);
            return false;
        }
    }
    if (engineImages[static_cast<size_t>(dstId)].textureNearest != 0) gImageReleaseTextures(dstId);

    const CEngineImage& src = engineImages[static_cast<size_t>(srcId)];
    CEngineImage& dst = engineImages[static_cast<size_t>(dstId)];
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx >= src.width || sy >= src.height) {
        logError("gCopyImageToImage(#%d,#%d) - src invalid boundaries (%d,%d,%d,%d) (srcW:%d,srcH:%d)\n", srcId, dstId,
                 sx, sy, w, h, src.width, src.height);
        return false;
    }
    if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) {
        logError("gCopyImageToImage(#%d,#%d) - dst invalid boundaries (x=%d,y=%d,w=%d,h=%d)\n", srcId, dstId, dx, dy,
                 dst.width, dst.height);
        return false;
    }
    // The sums are formed in 64 bits so that a large start plus a large width cannot wrap and
    // pass. With a source 64 wide, sx = 60 and w = 4 reach exactly 64 and fit; w = 5 is refused,
    // not clipped.
    if (static_cast<int64_t>(sx) + w > src.width || static_cast<int64_t>(sy) + h > src.height) {
        logError("gCopyImageToImage(#%d,#%d) - src area invalid\n", srcId, dstId);
        return false;
    }
    if (static_cast<int64_t>(dx) + w > dst.width || static_cast<int64_t>(dy) + h > dst.height) {
        logError("gCopyImageToImage(#%d,#%d) - src area too big (%dx%d), won't fit on dst image (%d,%d, %dx%d)\n",
                 srcId, dstId, w, h, dx, dy, dst.width, dst.height);
        return false;
    }
    const bool skipMagenta = EngineGraphics::getMode(GFX_MODE_COPYSKIPMAGENTA) != 0;
    const bool skipClear = EngineGraphics::getMode(GFX_MODE_COPYSKIPCLEAR) != 0;
    const bool magentaToAlpha = EngineGraphics::getMode(GFX_MODE_COPYMAGENTATOALPHA) != 0;
    for (int32_t j = 0; j < h; j++) {
        for (int32_t i = 0; i < w; i++) {
            const uint8_t* p =
                src.pixels.data() +
                (static_cast<size_t>(sy + j) * static_cast<size_t>(src.width) + static_cast<size_t>(sx + i)) * 4;
            uint8_t* q =
                dst.pixels.data() +
                (static_cast<size_t>(dy + j) * static_cast<size_t>(dst.width) + static_cast<size_t>(dx + i)) * 4;
            // Alpha is ignored: any (255, 0, 255) pixel counts as magenta.
            const bool magenta = p[0] == 255 && p[1] == 0 && p[2] == 255;
            // The skips come before the copy, so a skipped pixel leaves the destination as it was.
            // If skipping magenta and turning it transparent are both on, skipping wins, since
            // such a pixel does not reach the last step.
            if (skipClear && p[3] == 0) continue;
            if (skipMagenta && magenta) continue;
            std::memcpy(q, p, 4);
            // Only the alpha is cleared; the copied pixel becomes (255, 0, 255, 0).
            if (magentaToAlpha && magenta) q[3] = 0;
        }
    }
    return true;
}

/** Copies a whole loaded image into another at (dx, dy), byte for byte. */
bool graphics_internal_copyPixelsExact(int32_t srcId, int32_t dstId, int32_t dx, int32_t dy)
{
    // An image cannot be copied onto itself, because memcpy needs areas that do not overlap.
    // Unlike gCopyImageToImage, this ignores the copy modes, fails without a message of its own
    // here, and leaves the destination's textures alone, so one made earlier shows the old pixels
    // until it is released.
    if (!validId(srcId) || !validId(dstId) || srcId == dstId) return false;
    if (!graphics_internal_assureImageIsLoaded(srcId) || !graphics_internal_assureImageIsLoaded(dstId)) return false;
    const CEngineImage& src = engineImages[static_cast<size_t>(srcId)];
    CEngineImage& dst = engineImages[static_cast<size_t>(dstId)];
    if (src.width <= 0 || src.height <= 0 || dx < 0 || dy < 0 || static_cast<int64_t>(dx) + src.width > dst.width ||
        static_cast<int64_t>(dy) + src.height > dst.height)
        return false;
    const size_t rowBytes = static_cast<size_t>(src.width) * 4;
    if (!hasAllPixels(src) || !hasAllPixels(dst)) return false;
    for (int32_t j = 0; j < src.height; j++) {
        // Each source row goes over in one block. With a destination 256 wide, dx = 10 and dy = 2,
        // the first row lands at byte (2 * 256 + 10) * 4 = 2088.
        std::memcpy(dst.pixels.data() +
                        (static_cast<size_t>(dy + j) * static_cast<size_t>(dst.width) + static_cast<size_t>(dx)) * 4,
                    src.pixels.data() + static_cast<size_t>(j) * rowBytes, rowBytes);
    }
    return true;
}

// [SECTION] saving and screenshots

namespace {
/** Whether an image can be saved (loaded, all pixels there); logged when not. */
bool imageReadyToSave(int32_t id)
{
    if (!validId(id)) {
        logError("gSaveImage(#%d) - invalid id\n", id);
        return false;
    }
    if (engineImages[static_cast<size_t>(id)].status <= 0) {
        logError("gSaveImage(#%d) - invalid status (%d)\n", id, engineImages[static_cast<size_t>(id)].status);
        return false;
    }
    // An image that is only DEFINED is loaded now, so saving does not require an earlier use of
    // it.
    if (!graphics_internal_assureImageIsLoaded(id) || !hasAllPixels(engineImages[static_cast<size_t>(id)])) {
        logError("gExCreateImageFromImage(#%d) - invalid status (%d)\n", id,
                 engineImages[static_cast<size_t>(id)].status);
        return false;
    }
    return true;
}
}  // namespace

/** Writes an image's colours as PNG or BMP. */
bool gSaveImage(int32_t id, const char* path)
{
    if (!imageReadyToSave(id)) return false;
    const std::string p = path ? path : "";
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    // PNG needs at least one character before a lower-case ".png"; every other path, "a.PNG"
    // included, is written as BMP.
    const bool png = p.size() > 4 && endsWith(p, ".png");
    const bool ok = !p.empty() && saveRgb(img.pixels, img.width, img.height, 4, false, p.c_str(), nullptr, png);
    if (!ok) {
        logError("gSaveImage(%s) saving failed!:%d\n", p.c_str(), -1);
        SDL_ClearError();
    }
    return ok;
}

/** An image's colours as PNG or BMP bytes. */
bool gEncodeImage(int32_t id, bool png, std::string& out)
{
    // Cleared here and again on failure, so a false result always comes with an empty string, not
    // with a partly written picture.
    out.clear();
    if (!imageReadyToSave(id)) return false;
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    CBytesSink sink;
    // The sink can live on the stack because saveRgb closes the stream before it returns.
    sink.out = &out;
    const bool ok = saveRgb(img.pixels, img.width, img.height, 4, false, nullptr, &sink, png);
    if (!ok) {
        logError("gEncodeImage(#%d) encoding failed!\n", id);
        SDL_ClearError();
        out.clear();
    }
    return ok;
}

/** Decodes an image file's bytes as gLoad decodes a file. */
bool gDecodeImage(const std::string& bytes, const char* tag, std::vector<uint8_t>& pixels, int32_t* width,
                  int32_t* height)
{
    pixels.clear();
    if (!tag) tag = "";
    // SDL takes the length as an int, so longer input is turned away before the cast. The stream
    // reads straight from the caller's bytes without copying them, which is fine because decoding
    // finishes inside this call.
    SDL_RWops* rw = bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)
                        ? nullptr
                        : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    int32_t kind = IMAGE_FILE_UNKNOWN;
    bool refused = false;
    SDL_Surface* surface =
        rw != nullptr ? decodeCheckedPicture(rw, "gDecodeImage", tag, "bytes read", kind, refused) : nullptr;
    if (!surface) {
        if (!refused) logError("[gDecodeImage][%s]: not an image the loader reads (%s)\n", tag, SDL_GetError());
        SDL_ClearError();
        return false;
    }
    // A temporary record that never enters the table; it lends surfaceToPixels its default colour
    // key and a buffer to fill.
    CEngineImage img;
    const bool ok = surfaceToPixels(surface, img, usesColorKey(surface, kind == IMAGE_FILE_BMP));
    if (ok) {
        // The buffer is moved out rather than copied. The sizes are taken from the surface, so
        // this has to happen before it is freed; either size pointer may be null.
        pixels = std::move(img.pixels);
        if (width) *width = surface->w;
        if (height) *height = surface->h;
    } else {
        logError("[gDecodeImage][%s]: unsupported pixel format %s\n", tag,
                 SDL_GetPixelFormatName(surface->format->format));
        SDL_ClearError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

/** Saves the frame drawn so far as PNG (rows read with pack alignment 1, so any width works). */
bool gTakeScreenshot(const char* path)
{
    const int32_t w = windowWidth;
    const int32_t h = windowHeight;
    if (!path || !path[0] || w <= 0 || h <= 0) {
        logError("gTakeScreenshot(%s) saving failed!:%d\n", path ? path : "", -1);
        return false;
    }
    std::vector<uint8_t> data(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    GLint oldAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlignment);
    // data holds exactly w x h x 3 bytes. With the usual alignment of 4, a 5 pixel wide row of 15
    // bytes would be written as 16 and the read would run past the buffer. The previous setting is
    // put back right after.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the current GL read buffer, so call it with the context current, after drawing and
    // before the buffers are swapped.
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, data.data());
    glPixelStorei(GL_PACK_ALIGNMENT, oldAlignment);
    const bool ok = saveRgb(data, w, h, 3, true, path, nullptr, true);
    if (!ok) {
        logError("gTakeScreenshot(%s) saving failed!:%d\n", path, -1);
        SDL_ClearError();
    }
    return ok;
}

// [SECTION] glyph images and pixel buffers

/** A glyph image for the given atlas id. */
int32_t gCreateGlyphImage(int32_t atlasId)
{
    if (engineImages.empty()) gResizeImageSlots(IMAGE_TABLE_GROW);
    const int32_t id = takeFreeSlot("gCreateGlyphImage");
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    img = CEngineImage{};
    // LOADED from the start although the size is 0x0: there is no file behind a glyph, and this
    // status keeps gLoad from looking for one. The pixels arrive later through gSetImagePixels.
    img.status = IMAGE_STATUS_LOADED;
    img.specialType = IMAGE_SPECIAL_FONT;
    img.width = 0;
    img.height = 0;
    img.atlasId = atlasId;
    return id;
}

/** Attaches an RGBA buffer and its size. */
void gSetImagePixels(int32_t id, int32_t width, int32_t height, std::vector<uint8_t> pixels)
{
    if (!validId(id)) {
        logError("gSetImagePixels - invalid id #%d\n", id);
        return;
    }
    // The buffer must match the size exactly: 8x10 needs 320 bytes. On a mismatch the old pixels
    // and textures stay in place.
    if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        logError("gSetImagePixels(#%d) - buffer does not match %dx%d\n", id, width, height);
        return;
    }
    // Textures made from the old pixels are dropped first; graphics_internal_getTexture builds new
    // ones on demand.
    gImageReleaseTextures(id);
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    img.width = width;
    img.height = height;
    img.pixels = std::move(pixels);
    // Called last, when the record already holds the new size and pixels. The image's status is
    // not changed by this function.
    textureAtlasImageChanged(id);
}

/** The image's pixels and size. */
bool gGetImagePixels(int32_t id, const uint8_t** pixels, int32_t* width, int32_t* height)
{
    if (!validId(id)) return false;
    const CEngineImage& img = engineImages[static_cast<size_t>(id)];
    // The pointer leads into the image's own buffer and is valid only until that buffer is
    // replaced or freed. It can be null while width and height are not 0, after gFreeImagePixels.
    if (pixels) *pixels = img.pixels.empty() ? nullptr : img.pixels.data();
    if (width) *width = img.width;
    if (height) *height = img.height;
    return true;
}

/** Frees an image's pixel buffer (and its textures, which were made from it). */
void gFreeImagePixels(int32_t id)
{
    if (!validId(id)) return;
    gImageReleaseTextures(id);
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity. Size and status stay as they were, so hasAllPixels is what reveals that the pixels
    // are gone.
    std::vector<uint8_t>().swap(engineImages[static_cast<size_t>(id)].pixels);
}

/** Sets an image's SpecialType. */
void gSetImageSpecialType(int32_t id, uint8_t type)
{
    if (validId(id)) engineImages[static_cast<size_t>(id)].specialType = type;
}

// [SECTION] textures

/** Deletes an image's textures. */
void gImageReleaseTextures(CEngineImage& image)
{
    GLuint names[3] = {image.textureNearest, image.textureLinear, image.textureCustom};
    for (GLuint n : names) {
        if (n == 0) continue;
        // GL may hand a deleted name out again, and a stale boundTexture would then claim that the
        // new texture is already bound.
        if (renderer.boundTexture == n) {
            glBindTexture(GL_TEXTURE_2D, 0);
            renderer.boundTexture = 0;
        }
        glDeleteTextures(1, &n);
    }
    image.textureNearest = image.textureLinear = image.textureCustom = 0;
}

/** Deletes an image's textures by id. */
void gImageReleaseTextures(int32_t id)
{
    if (validId(id)) gImageReleaseTextures(engineImages[static_cast<size_t>(id)]);
}

/** The image's nearest or linear texture, made when missing. */
GLuint graphics_internal_getTexture(int32_t id, bool linear)
{
    if (!validId(id)) {
        logError(linear ? "graphics_internal_CreateTextureLinear - invalid id #%d\n"
                        : "graphics_internal_CreateTextureNearest - invalid id #%d\n",
                 id);
        return 0;
    }
    CEngineImage& img = engineImages[static_cast<size_t>(id)];
    // A reference to the record's field, so the name made below is remembered and later calls
    // return it at once. Nearest and linear variants are separate textures, each made only when
    // asked for.
    GLuint& tex = linear ? img.textureLinear : img.textureNearest;
    if (tex != 0) return tex;
    if (img.status != IMAGE_STATUS_LOADED || !hasAllPixels(img)) {
        logError("graphics_internal_CreateTextureNearest(#%d) - invalid status %d\n", id, img.status);
        return 0;
    }
    tex = makeTexture(img, linear);
    return tex;
}

/** Forgets every texture after a resolution change; the pixels stay. */
void gInvalidateTextureAll()
{
    logNotice("gInvalidateTextureAll() called.\n");
    // The textures belonged to the old context, which is gone: only the names are cleared.
    for (CEngineImage& img : engineImages) {
        img.textureNearest = img.textureLinear = img.textureCustom = 0;
    }
    // A new context starts with texture 0 bound, so the remembered binding must agree with it.
    renderer.boundTexture = 0;
}

/** Rebuilds the file-name index when a developer unload marked it. */
void gImageEndFrame()
{
    if (!imageIndexRebuild) return;
    imageIndexRebuild = false;
    imageIndex.clear();
    // Walking the ids upwards while emplace keeps the first entry means that the lowest id wins
    // when two images share a name. Free and unnamed records are left out.
    for (size_t id = 1; id < engineImages.size(); id++) {
        const CEngineImage& img = engineImages[id];
        if (img.status != IMAGE_STATUS_FREE && !img.name.empty())
            imageIndex.emplace(img.name, static_cast<int32_t>(id));
    }
}

// [SECTION] developer tools

/** Developer: status of an image. */
int32_t gDevGetImageStatus(int32_t id)
{
    // Accepts id 0 as well, unlike validId, so the unused first record can be inspected.
    if (id < 0 || id >= static_cast<int32_t>(engineImages.size())) {
        logError("gDevGetImageStatus() - invalid id #%d\n", id);
        return 0;
    }
    return engineImages[static_cast<size_t>(id)].status;
}

/** Developer: the image inspector's text. */
std::string gDevGetStringObjectInspector(int32_t* id, int32_t step, int32_t onlyType, bool skipGlyphs)
{
    static const char* const typeNames[] = {"STANDARD", "ATLAS", "FONT (GLYPH)"};
    int32_t counts[3] = {0, 0, 0};
    for (const CEngineImage& img : engineImages) {
        // The bound protects the three-element array; images of any other special type are left
        // out of the counts.
        if (img.status != IMAGE_STATUS_FREE && img.specialType < 3) counts[img.specialType]++;
    }
    char line[512];
    std::string out;
    std::snprintf(line, sizeof line, "Images Max: %d\nHighestImageIDUsed: %d\n", static_cast<int>(engineImages.size()),
                  HighestImageIDUsed);
    out += line;
    for (int32_t t = 0; t < 3; t++) {
        std::snprintf(line, sizeof line, "%s: %d\n", typeNames[t], counts[t]);
        out += line;
    }
    const int32_t size = static_cast<int32_t>(engineImages.size());
    int32_t cur = id ? *id : 0;
    auto wanted = [&](int32_t i) {
        const CEngineImage& img = engineImages[static_cast<size_t>(i)];
        if (img.status == IMAGE_STATUS_FREE) return false;
        if (onlyType >= 0 && img.specialType != onlyType) return false;
        if (skipGlyphs && img.specialType == IMAGE_SPECIAL_FONT) return false;
        return true;
    };
    if (step != 0 && size > 1) {
        // Only the sign of step matters. Ids wrap within 1..size-1: in a table of 100, forward
        // from 99 goes to 1 and back from 1 goes to 99. The limit of size steps is enough to visit
        // each id and ends the search when no image passes the filter.
        for (int32_t n = 0; n < size; n++) {
            cur += step > 0 ? 1 : -1;
            if (cur < 1) cur = size - 1;
            if (cur >= size) cur = 1;
            if (wanted(cur)) break;
        }
    }
    // The new position is written back, so repeated calls with the same variable walk through the
    // table.
    if (id) *id = cur;
    if (cur < 0 || cur >= size) {
        out += "imageId out or range!\n";
        return out;
    }
    const CEngineImage& img = engineImages[static_cast<size_t>(cur)];
    std::snprintf(line, sizeof line,
                  "Inspect Image: #%d [SpecialType: #%d %s]\nStatus: %d W: %d H: %d\nGLTexture: T(N): %u T(L): %u "
                  "T(Custom): %u\nTextureAtlas: TAID: %d TASlot: %d\n",
                  cur, img.specialType, img.specialType < 3 ? typeNames[img.specialType] : "?", img.status, img.width,
                  img.height, img.textureNearest, img.textureLinear, img.textureCustom, img.atlasId, img.atlasSlot);
    out += line;
    return out;
}

/** Developer: unloads every image; file images load again from disk on their next use. */
void gDevUnload()
{
    logNotice("gDevUnloadAll() called.\n");
    for (size_t id = 1; id < engineImages.size(); id++) {
        CEngineImage& img = engineImages[id];
        if (img.status == IMAGE_STATUS_FREE) continue;
        if (img.status != IMAGE_STATUS_LOADED) {
            logError("[graphics] unload image invalid status (%d).\n", img.status);
            continue;
        }
        gImageReleaseTextures(img);
        // Images made in memory have no file to return from, so they keep their pixels and status
        // and lose only their textures and atlas place.
        if (img.fromFile) {
            std::vector<uint8_t>().swap(img.pixels);
            img.status = IMAGE_STATUS_DEFINED;
        }
        // The atlas places are cleared for each image here, before recreateAllAtlases runs after
        // the loop, so no unloaded image still points at a slot of the old layout.
        img.atlasId = 0;
        img.atlasSlot = 0;
        // The index is only marked; gImageEndFrame rebuilds it later. Names and ids do not change
        // here, so lookups until then still find the right images.
        if (!img.name.empty()) imageIndexRebuild = true;
    }
    if (textureAtlasActive()) textureAtlasManager.recreateAllAtlases();
}
