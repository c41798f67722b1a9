// packer.h: rectangle packer for the texture atlas ("RBP" in the log).
//
// A shelf packer: rectangles are laid left to right on horizontal shelves stacked from
// the top of the bin downward. Optionally a waste map (a guillotine free-rectangle
// packer) collects the space a closed shelf leaves above its shorter rectangles and to
// its right, and is tried first for later rectangles. Integers in bin pixels, y down.
//
// Rotation: with rotation allowed a rectangle may come back turned (width and height
// exchanged); without it (the atlas, which copies images upright) every result has the
// size asked for. Either way results never overlap and never leave the bin.
#pragma once
#include <cstdint>
#include <vector>

/** A placed rectangle; height 0 means nothing was placed. */
struct RBPRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/** Shelf choice of RBPShelfPacker::insert. */
constexpr int32_t RBP_SHELF_NEXTFIT = 0;
constexpr int32_t RBP_SHELF_FIRSTFIT = 1;
constexpr int32_t RBP_SHELF_BESTAREAFIT = 2;
constexpr int32_t RBP_SHELF_WORSTAREAFIT = 3;
constexpr int32_t RBP_SHELF_BESTHEIGHTFIT = 4;
constexpr int32_t RBP_SHELF_BESTWIDTHFIT = 5;
constexpr int32_t RBP_SHELF_WORSTWIDTHFIT = 6;
constexpr int32_t RBP_SHELF_HEURISTIC_COUNT = 7;

/** Free-rectangle choice of RBPWasteMap::insert. */
constexpr int32_t RBP_FREE_BESTAREAFIT = 0;
constexpr int32_t RBP_FREE_BESTSHORTSIDEFIT = 1;
constexpr int32_t RBP_FREE_BESTLONGSIDEFIT = 2;
constexpr int32_t RBP_FREE_WORSTAREAFIT = 3;
constexpr int32_t RBP_FREE_WORSTSHORTSIDEFIT = 4;
constexpr int32_t RBP_FREE_WORSTLONGSIDEFIT = 5;

/** Split rule of RBPWasteMap::splitFreeRect. */
constexpr int32_t RBP_SPLIT_SHORTERLEFTOVERAXIS = 0;
constexpr int32_t RBP_SPLIT_LONGERLEFTOVERAXIS = 1;
constexpr int32_t RBP_SPLIT_MINIMIZEAREA = 2;
constexpr int32_t RBP_SPLIT_MAXIMIZEAREA = 3;
constexpr int32_t RBP_SPLIT_SHORTERAXIS = 4;
constexpr int32_t RBP_SPLIT_LONGERAXIS = 5;

/** Guillotine free-rectangle packer fed with a closed shelf's leftovers. */
struct RBPWasteMap {
    int32_t binWidth = 0;
    int32_t binHeight = 0;
    bool allowRotation = true;
    std::vector<RBPRect> freeRects;
    std::vector<RBPRect> usedRects;

    /** Free list = the whole bin; used list empty. */
    void init(int32_t width, int32_t height);
    /** Places w x h (turned only when rotation is allowed); empty rectangle when nothing fits. */
    RBPRect insert(int32_t w, int32_t h, bool merge, int32_t choice, int32_t split);
    /** Joins neighbouring free rectangles of equal width or height (one pass). */
    void mergeFreeList();
    /** Score of placing w x h into a free rectangle (lower is better). */
    static int64_t score(int32_t w, int32_t h, const RBPRect& freeRect, int32_t choice);
    /** Splits free rectangle F around placed P into at most two new free rectangles. */
    void splitFreeRect(const RBPRect& freeRect, const RBPRect& placed, int32_t split);
};

/** One shelf. */
struct RBPShelf {
    int32_t currentX = 0;
    int32_t startY = 0;
    int32_t height = 0;
    std::vector<RBPRect> used;
};

/** Shelf packer. */
struct RBPShelfPacker {
    int32_t binWidth = 0;
    int32_t binHeight = 0;
    int32_t currentY = 0;
    int32_t usedSurfaceArea = 0;
    bool useWasteMap = false;
    bool allowRotation = true;
    RBPWasteMap wasteMap;
    std::vector<RBPShelf> shelves;

    /** Empties the packer for a bin; the waste map (when used) starts with no free space. */
    void init(int32_t width, int32_t height, bool wasteMapOn, bool rotationAllowed = true);
    /** Places w x h by a shelf heuristic (RBP_SHELF_*); empty rectangle when it does not fit. */
    RBPRect insert(int32_t w, int32_t h, int32_t heuristic);

private:
    bool fitsOnShelf(const RBPShelf& shelf, int32_t w, int32_t h, bool last) const;
    RBPRect addToShelf(RBPShelf& shelf, int32_t w, int32_t h, bool last);
    void closeLastShelf();
};
