// atlas.h: the texture atlas ("textureAtlas" in the log).
//
// Small images (at most TEXTUREATLAS_MAX_IMAGE_SIZE per side) are copied into one large
// atlas image at their first draw, so that many of them draw from one texture and save
// texture binds. The atlas image is an ordinary engine image (SpecialType ATLAS); its
// texture is rebuilt at the end of a frame in which images were copied into it, so an
// image draws from the atlas from the frame after it was added. When a page is full a
// new page of the same size takes the next images, up to TEXTUREATLAS_MAX_PAGES pages;
// past the last one further images are ignored and draw from their own textures.
#pragma once
#include "engine/gfx/packer.h"

#include <cstdint>
#include <vector>

/** Largest side of an image that enters the atlas. */
constexpr int32_t TEXTUREATLAS_MAX_IMAGE_SIZE = 128;
/** Smallest atlas page side that can be created. */
constexpr int32_t TEXTUREATLAS_MIN_PAGE = 128;
/** Page side used when the requested one is smaller. */
constexpr int32_t TEXTUREATLAS_DEFAULT_PAGE = 256;
/** Largest page side (pixels stay in memory: 1024 x 1024 x 4 bytes). */
constexpr int32_t TEXTUREATLAS_MAX_PAGE = 1024;
/** Pages made at most after a set-up (the shipped pictures, glyphs and portraits of a long
 *  game fit in a few 1024 pages; each page keeps 4 MB of pixels). */
constexpr int32_t TEXTUREATLAS_MAX_PAGES = 8;

namespace textureAtlas {

/** One placed image. */
struct Slot {
    int32_t imageId = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t ignored = 0;
    uint8_t placed = 0;
    uint8_t copied = 0;
    uint8_t onTexture = 0;
    uint8_t full = 0;  ///< refused because the page had no room left
};

/** One atlas page. */
struct Atlas {
    int32_t width = 0;
    int32_t height = 0;
    int32_t imageId = 0;
    int32_t imagesCopied = 0;
    int32_t imagesOnTexture = 0;
    uint8_t rebuildNeeded = 0;
    RBPShelfPacker packer;
    std::vector<Slot> slots;  ///< slot 0 is an empty placeholder

    /** Places and copies an image; returns its slot index (the slot may be ignored). A
     *  page that has no room left logs it only with logFull (the manager may still open
     *  another page). */
    int32_t add(int32_t id, bool logFull = true);
};

/** All atlases (entry 0 is an empty placeholder). */
struct Manager {
    std::vector<Atlas> atlases;
    int32_t maxTextureSize = 0;
    int32_t atlasSize = 0;
    int32_t borderSize = 0;
    int32_t currentAtlas = 0;
    int32_t firstPage = 0;  ///< the page the last set-up made; later pages follow it
    uint8_t changed = 0;

    /** A new atlas page with its own image; 0 for sizes below TEXTUREATLAS_MIN_PAGE. */
    int32_t createNewAtlas(int32_t width, int32_t height);
    /** Adds an image to an atlas; its slot, 0 for a bad atlas id. When the current page is
     *  full, a new page becomes current and takes the image (within TEXTUREATLAS_MAX_PAGES). */
    int32_t add(int32_t atlasId, int32_t imageId);
    /** Draws a slot's image from the atlas; false tells the caller to draw it the ordinary way. */
    bool blit(int32_t atlasId, int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h);
    /** Empties every atlas and starts again with one new page (after a developer unload). */
    void recreateAllAtlases();
};

}  // namespace textureAtlas

/** The one atlas manager. */
extern textureAtlas::Manager textureAtlasManager;

/** Sets the atlas up: a page of the requested size, limited to the GL maximum and to
 *  TEXTUREATLAS_MAX_PAGE. A non-zero border is not supported. */
void textureAtlasInit(int32_t maxTextureSize, int32_t atlasSize, int32_t border);
/** After a resolution change: nothing is on a texture any more. */
void textureAtlasInvalidate();
/** At the end of a frame: rebuilds the textures of atlases that received images. */
void textureAtlasEndFrame();
/** An image placed in an atlas got new pixels: the same size is copied onto its page again
 *  (the page texture is rebuilt at the frame end); another size leaves the atlas, and the
 *  image is placed anew at its next draw. */
void textureAtlasImageChanged(int32_t imageId);
/** At quit. */
void textureAtlasQuit();
/** Whether the atlas has been set up. */
bool textureAtlasActive();
