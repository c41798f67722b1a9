// portrait_cache.cpp: faces composited on the CPU and kept by look (see portrait_cache.h).
#include "court/ui/portrait_cache.h"

#include "court/ui/court_ui_util.h"

#include "engine/core/color.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/** One cached look. */
struct CPortraitCacheEntry {
    CPortraitSubject subject;
    bool valid = false;  ///< holds a look (false after a clear)
    int32_t imageId = 0;
    uint64_t lastUse = 0;
};

std::vector<CPortraitCacheEntry> g_entries;
uint64_t g_useCounter = 0;
int32_t g_composites = 0;
CPortraitPlan g_plan;  // reused, so a new look allocates only its strings

/** Blends one tinted layer over the buffer (both 96 x 96 RGBA, straight alpha). */
void blendLayer(std::vector<uint8_t>& dst, const uint8_t* src, int32_t w, int32_t h, int32_t tr, int32_t tg, int32_t tb,
                int32_t alpha, int32_t dy)
{
    const int32_t n = PORTRAIT_FACE_SIZE;
    for (int32_t y = 0; y < n; y++) {
        const int32_t ty = y - dy;
        if (ty < 0 || ty >= n) continue;
        const int32_t sy = ty * h / n;  // layers of another size are sampled to 96 x 96
        for (int32_t x = 0; x < n; x++) {
            const uint8_t* s =
                src + (static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(x * w / n)) * 4;
            const int32_t sa = s[3] * alpha / 255;
            if (sa == 0) continue;
            uint8_t* d = &dst[(static_cast<size_t>(y) * n + static_cast<size_t>(x)) * 4];
            const int32_t sr = s[0] * tr / 255, sg = s[1] * tg / 255, sb = s[2] * tb / 255;
            const int32_t da = d[3];
            const int32_t outA = sa + da * (255 - sa) / 255;
            if (outA == 0) continue;
            d[0] = static_cast<uint8_t>((sr * sa + d[0] * da * (255 - sa) / 255) / outA);
            d[1] = static_cast<uint8_t>((sg * sa + d[1] * da * (255 - sa) / 255) / outA);
            d[2] = static_cast<uint8_t>((sb * sa + d[2] * da * (255 - sa) / 255) / outA);
            d[3] = static_cast<uint8_t>(outA);
        }
    }
}

}  // namespace

/** See portrait_cache.h. */
void portraitComposite(const CPortraitPlan& plan, std::vector<uint8_t>& rgba)
{
    rgba.assign(static_cast<size_t>(PORTRAIT_FACE_SIZE) * PORTRAIT_FACE_SIZE * 4, 0);
    for (const CPortraitLayer& l : plan.layers) {
        const int32_t id = gGetImageIdFromFilename(l.file.c_str());
        if (id <= 0 || !graphics_internal_assureImageIsLoaded(id)) continue;
        const uint8_t* px = nullptr;
        int32_t w = 0, h = 0;
        if (!gGetImagePixels(id, &px, &w, &h) || !px || w <= 0 || h <= 0) continue;
        int32_t r = l.r, g = l.g, b = l.b;
        if (l.colorId > 0) courtPaletteRgb(l.colorId, r, g, b);
        blendLayer(rgba, px, w, h, r, g, b, l.alpha, l.dy);
    }
}

/** See portrait_cache.h. */
CPortraitSlimCache& portraitSlimCache()
{
    static CPortraitSlimCache cache([](const std::string& f) { return fExists(f.c_str()); });
    return cache;
}

/** See portrait_cache.h. */
int32_t portraitFaceImage(const CPortraitSubject& subject)
{
    g_useCounter++;
    for (CPortraitCacheEntry& e : g_entries) {
        if (e.valid && e.subject == subject) {
            e.lastUse = g_useCounter;
            const uint8_t* px = nullptr;
            int32_t w = 0, h = 0;
            // A picture emptied behind our back (the developers' unload) is made again.
            if (gGetImagePixels(e.imageId, &px, &w, &h) && px) return e.imageId;
            e.valid = false;
            break;
        }
    }
    // A new look: a slot without a look, a new slot, or the one used longest ago.
    CPortraitCacheEntry* slot = nullptr;
    for (CPortraitCacheEntry& e : g_entries)
        if (!e.valid && (!slot || e.lastUse < slot->lastUse)) slot = &e;
    if (!slot && static_cast<int32_t>(g_entries.size()) < PORTRAIT_CACHE_SIZE) {
        g_entries.emplace_back();
        slot = &g_entries.back();
    }
    if (!slot) {
        slot = &*std::min_element(
            g_entries.begin(), g_entries.end(),
            [](const CPortraitCacheEntry& a, const CPortraitCacheEntry& b) { return a.lastUse < b.lastUse; });
    }
    portraitLayerPlan(portraitConfig(subject.sex), subject, portraitSlimCache(), g_plan);
    std::vector<uint8_t> rgba;
    portraitComposite(g_plan, rgba);
    if (slot->imageId <= 0) {
        char name[48];
        std::snprintf(name, sizeof(name), ":portrait%d", static_cast<int>(slot - g_entries.data()) + 1);
        slot->imageId = gCreateNewImage(PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE, name);
        if (slot->imageId <= 0) {
            logError("[portraitFaceImage] no picture for a face\n");
            return 0;
        }
    }
    gSetImagePixels(slot->imageId, PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE, std::move(rgba));
    slot->subject = subject;
    slot->valid = true;
    slot->lastUse = g_useCounter;
    g_composites++;
    return slot->imageId;
}

/** See portrait_cache.h. */
void portraitCacheClear()
{
    // The pictures stay registered and are reused by the next looks.
    for (CPortraitCacheEntry& e : g_entries) {
        e.valid = false;
        e.lastUse = 0;
    }
    g_composites = 0;
}

/** See portrait_cache.h. */
int32_t portraitCacheComposites() { return g_composites; }
