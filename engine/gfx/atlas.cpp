// atlas.cpp: the texture atlas: placing small images on a page, drawing them from it and
// rebuilding the page's texture at frame ends.
#include "engine/gfx/atlas.h"

#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"

#include <algorithm>

textureAtlas::Manager textureAtlasManager;

namespace {
/** Set by textureAtlasInit, cleared by textureAtlasQuit. */
bool atlasActive = false;
}  // namespace

namespace textureAtlas {

// [SECTION] pages and slots

/** A new atlas page with its own image. */
int32_t Manager::createNewAtlas(int32_t width, int32_t height)
{
    if (width < TEXTUREATLAS_MIN_PAGE || height < TEXTUREATLAS_MIN_PAGE) {
        logError("[textureAtlas][Manager::createNewAtlas] invalid (too low) w & h (%d,%d)\n", width, height);
        return 0;
    }
    if (atlases.empty()) atlases.emplace_back();
    const int32_t image = gCreateNewImage(width, height, "");
    gSetImageSpecialType(image, IMAGE_SPECIAL_ATLAS);
    Atlas atlas;
    atlas.width = width;
    atlas.height = height;
    atlas.imageId = image;
    atlas.packer.init(width, height, false, false);
    atlas.slots.emplace_back();
    atlases.push_back(std::move(atlas));
    return static_cast<int32_t>(atlases.size()) - 1;
}

/** Adds an image to an atlas and records the placement in the image. */
int32_t Manager::add(int32_t atlasId, int32_t imageId)
{
    if (atlasId < 1 || atlasId >= static_cast<int32_t>(atlases.size())) {
        logError("[textureAtlas][Manager::add] invalid atlasId (%d)\n", atlasId);
        return 0;
    }
    // Another page can still be made while the pages made since the set-up are fewer than
    // the limit: then a full page is no warning, the next page takes the image.
    const bool morePages = atlasId == currentAtlas && currentAtlas - firstPage + 1 < TEXTUREATLAS_MAX_PAGES;
    int32_t slot = atlases[static_cast<size_t>(atlasId)].add(imageId, !morePages);
    if (morePages && slot > 0 && atlases[static_cast<size_t>(atlasId)].slots[static_cast<size_t>(slot)].full) {
        const int32_t w = atlases[static_cast<size_t>(atlasId)].width, h = atlases[static_cast<size_t>(atlasId)].height;
        const int32_t page = createNewAtlas(w, h);  // the list may move: no reference kept
        if (page != 0) {
            logNotice("[textureAtlas] page #%d full, new page #%d (%dx%d)\n", atlasId, page, w, h);
            currentAtlas = page;
            atlasId = page;
            slot = atlases[static_cast<size_t>(page)].add(imageId);
        }
    }
    if (imageId > 0 && imageId < static_cast<int32_t>(engineImages.size())) {
        CEngineImage& img = engineImages[static_cast<size_t>(imageId)];
        img.atlasId = atlasId;
        img.atlasSlot = slot;
    }
    return slot;
}

/** Places and copies an image (see atlas.h). */
int32_t Atlas::add(int32_t id, bool logFull)
{
    if (imageId == 0) logError("[textureAtlas][add] something is very wrong!\n");
    if (id <= 0) logError("[textureAtlas][add] imageId<=0 (#%d)!?\n", id);
    Slot slot;
    slot.imageId = id;
    slot.width = gGetImageVariable(IMAGE_VAR_WIDTH, id, 0, 0);
    slot.height = gGetImageVariable(IMAGE_VAR_HEIGHT, id, 0, 0);
    slots.push_back(slot);
    const int32_t index = static_cast<int32_t>(slots.size()) - 1;
    Slot& s = slots.back();
    if (id == imageId) {
        s.ignored = 1;
        logError("[textureAtlas][add] #%d - attempted to add self (atlasImage as image) :) Image set to isIgnored=1\n",
                 id);
        return index;
    }
    textureAtlasManager.changed = 1;
    if (s.width <= 0 || s.height <= 0 || s.width > TEXTUREATLAS_MAX_IMAGE_SIZE ||
        s.height > TEXTUREATLAS_MAX_IMAGE_SIZE) {
        s.ignored = 1;
        return index;
    }
    const RBPRect r = packer.insert(s.width, s.height, RBP_SHELF_FIRSTFIT);
    if (r.width != s.width || r.height != s.height) {
        if (r.width == s.height && r.height == s.width && r.height > 0) {
            logNotice("[textureAtlas][add] #%d - failed - RBP attempted to rotate image which is not supported (image "
                      "ignored)\n",
                      id);
        } else if (r.width < 0 || r.height < 0) {
            s.full = 1;
            if (logFull)
                logWarning("[textureAtlas][add] #%d - failed - negative W/H (error with RBP, lack of space?)\n", id);
        } else {
            s.full = 1;
            if (logFull)
                logWarning(
                    "[textureAtlas][add] #%d - failed - probably out of space? (w=%d,h=%d) (x=%d,y=%d,w=%d,h=%d)\n", id,
                    s.width, s.height, r.x, r.y, r.width, r.height);
        }
        s.ignored = 1;
        return index;
    }
    s.x = r.x;
    s.y = r.y;
    s.placed = 1;
    // The page holds an exact copy, so an image drawn from it looks as drawn on its own.
    if (graphics_internal_copyPixelsExact(id, imageId, s.x, s.y)) {
        s.copied = 1;
        imagesCopied++;
    } else {
        s.ignored = 1;
        logWarning("[textureAtlas][add] #%d/#%d failed - copy image failed - IGNORED.\n", id, imageId);
    }
    return index;
}

// [SECTION] drawing

/** Draws a slot's image from the atlas (see atlas.h). */
bool Manager::blit(int32_t atlasId, int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (atlasId < 1 || atlasId >= static_cast<int32_t>(atlases.size())) {
        logError("[textureAtlas][Manager::blit] invalid atlasId (%d)\n", atlasId);
        return false;
    }
    Atlas& atlas = atlases[static_cast<size_t>(atlasId)];
    if (slot < 1 || slot >= static_cast<int32_t>(atlas.slots.size())) {
        logError("[textureAtlas][Manager::blit] - atlasSlot illegal (%d, %d/%d) - ABORTED!\n", atlasId, slot,
                 static_cast<int32_t>(atlas.slots.size()));
        return false;
    }
    const Slot& s = atlas.slots[static_cast<size_t>(slot)];
    if (s.ignored) return false;
    if (s.onTexture) {
        if (atlas.imageId == 0) {
            logError("[textureAtlas][blit] something is very wrong!\n");
            return false;
        }
        if (EngineGraphics::getMode(GFX_MODE_FLIPHORIZONTAL) || EngineGraphics::getMode(GFX_MODE_FLIPVERTICAL))
            return false;
        return graphics_internal_gBlitPart(atlas.imageId, x, y, w, h, s.x, s.y, s.x + s.width - 1, s.y + s.height - 1);
    }
    if (s.copied) {
        if (atlas.imageId == 0) logError("[textureAtlas][blit] something is very wrong!\n");
        atlas.rebuildNeeded = 1;
        changed = 1;
        return false;
    }
    logError("[textureAtlas][blit] - is not on image - ABORTED!\n");
    return false;
}

/** Empties every atlas and starts again with one new page. */
void Manager::recreateAllAtlases()
{
    logNotice("[textureAtlas][Manager::recreateAllAtlases] called\n");
    for (size_t i = 1; i < atlases.size(); i++) {
        Atlas& a = atlases[i];
        // The old page image is of no further use: free its slot in the image table.
        if (a.imageId > 0 && a.imageId < static_cast<int32_t>(engineImages.size())) {
            gImageReleaseTextures(a.imageId);
            engineImages[static_cast<size_t>(a.imageId)] = CEngineImage{};
        }
        a.imageId = 0;
        a.imagesCopied = 0;
        a.imagesOnTexture = 0;
        a.rebuildNeeded = 0;
        a.slots.assign(1, Slot{});
    }
    textureAtlasInit(maxTextureSize, atlasSize, 0);
}

}  // namespace textureAtlas

// [SECTION] set-up and frame ends

/** Sets the atlas up with one page (see atlas.h). */
void textureAtlasInit(int32_t maxTextureSize, int32_t atlasSize, int32_t border)
{
    textureAtlas::Manager& m = textureAtlasManager;
    m.maxTextureSize = maxTextureSize;
    m.borderSize = border;
    if (border != 0) logError("[textureAtlas] Init - border not supported\n");
    int32_t size = std::min(atlasSize, TEXTUREATLAS_MAX_PAGE);
    if (maxTextureSize > 0) size = std::min(size, maxTextureSize);
    if (size < TEXTUREATLAS_DEFAULT_PAGE) size = TEXTUREATLAS_DEFAULT_PAGE;
    m.atlasSize = size;
    logNotice("[textureAtlas] Init (%dx%d)\n", size, size);
    m.currentAtlas = m.createNewAtlas(size, size);
    m.firstPage = m.currentAtlas;
    atlasActive = m.currentAtlas != 0;
}

/** After a resolution change: nothing is on a texture any more. */
void textureAtlasInvalidate()
{
    for (textureAtlas::Atlas& a : textureAtlasManager.atlases) {
        for (textureAtlas::Slot& s : a.slots) s.onTexture = 0;
        a.imagesOnTexture = 0;
    }
}

/** Rebuilds the textures of atlases marked at this frame's draws. */
void textureAtlasEndFrame()
{
    textureAtlas::Manager& m = textureAtlasManager;
    if (!atlasActive || !m.changed) return;
    for (size_t i = 1; i < m.atlases.size(); i++) {
        textureAtlas::Atlas& a = m.atlases[i];
        if (!a.rebuildNeeded) continue;
        logNotice("[textureAtlas] recreateAtlasTexture #%d\n", static_cast<int32_t>(i));
        gImageReleaseTextures(a.imageId);
        a.imagesOnTexture = 0;
        for (textureAtlas::Slot& s : a.slots) {
            if (s.copied && !s.onTexture) {
                s.onTexture = 1;
                a.imagesOnTexture++;
            }
        }
        a.rebuildNeeded = 0;
    }
    m.changed = 0;
}

/** Keeps an atlas copy in step with an image's new pixels. */
void textureAtlasImageChanged(int32_t imageId)
{
    if (imageId <= 0 || imageId >= static_cast<int32_t>(engineImages.size())) return;
    CEngineImage& img = engineImages[static_cast<size_t>(imageId)];
    textureAtlas::Manager& m = textureAtlasManager;
    if (img.atlasId <= 0 || img.atlasId >= static_cast<int32_t>(m.atlases.size())) return;
    textureAtlas::Atlas& atlas = m.atlases[static_cast<size_t>(img.atlasId)];
    const bool slotOk = img.atlasSlot > 0 && img.atlasSlot < static_cast<int32_t>(atlas.slots.size());
    if (slotOk) {
        textureAtlas::Slot& s = atlas.slots[static_cast<size_t>(img.atlasSlot)];
        if (s.imageId == imageId && s.copied && s.width == img.width && s.height == img.height) {
            if (graphics_internal_copyPixelsExact(imageId, atlas.imageId, s.x, s.y)) {
                if (s.onTexture) {
                    s.onTexture = 0;
                    atlas.rebuildNeeded = 1;
                    m.changed = 1;
                }
                return;
            }
        }
        atlas.slots[static_cast<size_t>(img.atlasSlot)].ignored = 1;
    }
    // Placed anew (or ignored) at the next draw.
    engineImages[static_cast<size_t>(imageId)].atlasId = 0;
    engineImages[static_cast<size_t>(imageId)].atlasSlot = 0;
}

/** At quit. */
void textureAtlasQuit()
{
    logNotice("[textureAtlas] Quit\n");
    atlasActive = false;
}

/** Whether the atlas has been set up. */
bool textureAtlasActive() { return atlasActive; }
