// portrait_cache.h: faces composited once on the CPU and kept by look.
//
// A face is a stack of some twenty layers (court/model/portrait_plan.h). Drawing them one
// by one would bind hundreds of textures on a screen of 24 portraits, so the first time a
// look is shown its layers are tinted and blended into one 96 x 96 picture of the image
// table, and every later frame draws that one picture. The cache keeps the most recently
// used looks; an evicted look's picture is overwritten by the next new one.
#pragma once
#include "court/model/portrait_plan.h"

#include <cstdint>

/** Looks kept at once (a few screens' worth of portraits). */
constexpr int32_t PORTRAIT_CACHE_SIZE = 160;

/** The picture of a look (an image id), composited on first use; 0 when no picture could
 *  be made. Never touches the game's dice. */
int32_t portraitFaceImage(const CPortraitSubject& subject);
/** Composites a plan's layers into a 96 x 96 RGBA buffer (layers that cannot be loaded
 *  are left out). Colour ids are resolved through the palette. */
void portraitComposite(const CPortraitPlan& plan, std::vector<uint8_t>& rgba);
/** Forgets every look (their pictures are reused). */
void portraitCacheClear();
/** How many looks were composited since the last clear (tests and benchmarks). */
int32_t portraitCacheComposites();
/** The slim-hair cache of the faces (kept for the run). */
CPortraitSlimCache& portraitSlimCache();
