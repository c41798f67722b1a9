// packer.cpp: shelf packer with an optional guillotine waste map (see packer.h).
#include "engine/gfx/packer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// [SECTION] waste map

/** Free list = the whole bin; used list empty. */
void RBPWasteMap::init(int32_t width, int32_t height)
{
    binWidth = width;
    binHeight = height;
    freeRects.clear();
    usedRects.clear();
    // allowRotation is not touched here, so a caller can set it before or after init. Starting
    // from one rectangle of the whole bin is what lets the map also work as a packer of its own.
    freeRects.push_back(RBPRect{0, 0, width, height});
}

/** Score of placing w x h into a free rectangle (lower is better). */
int64_t RBPWasteMap::score(int32_t w, int32_t h, const RBPRect& f, int32_t choice)
{
    // Callers pass w and h in the orientation that fits, so both are leftovers of zero or more.
    // The sums use 64 bits because areas of large bins can exceed 32. For 6x5 in a free 10x8: dw
    // 4, dh 3, area difference 50.
    const int64_t dw = std::llabs(static_cast<int64_t>(f.width) - w);
    const int64_t dh = std::llabs(static_cast<int64_t>(f.height) - h);
    const int64_t freeArea = static_cast<int64_t>(f.width) * f.height;
    const int64_t area = static_cast<int64_t>(w) * h;
    switch (choice) {
    case RBP_FREE_BESTAREAFIT: return freeArea - area;
    case RBP_FREE_BESTSHORTSIDEFIT: return std::min(dw, dh);
    case RBP_FREE_BESTLONGSIDEFIT: return std::max(dw, dh);
    // The "worst" choices are the "best" ones negated, so insert can keep the lowest score
    // whatever the choice.
    case RBP_FREE_WORSTAREAFIT: return area - freeArea;
    case RBP_FREE_WORSTSHORTSIDEFIT: return -std::min(dw, dh);
    case RBP_FREE_WORSTLONGSIDEFIT: return -std::max(dw, dh);
    default: return freeArea - area;
    }
}

/** Places w x h into the best free rectangle (see packer.h). */
RBPRect RBPWasteMap::insert(int32_t w, int32_t h, bool merge, int32_t choice, int32_t split)
{
    if (w <= 0 || h <= 0) return RBPRect{};
    int64_t best = std::numeric_limits<int64_t>::max();
    int32_t bestIndex = -1;
    bool bestTurned = false;
    for (size_t i = 0; i < freeRects.size(); i++) {
        const RBPRect& f = freeRects[i];
        // An exact fit, upright or turned, ends the search at once whatever the choice: it leaves
        // no waste and no pieces to split.
        if (f.width == w && f.height == h) {
            bestIndex = static_cast<int32_t>(i);
            bestTurned = false;
            break;
        }
        if (allowRotation && f.width == h && f.height == w) {
            bestIndex = static_cast<int32_t>(i);
            bestTurned = true;
            break;
        }
        // Turning is tried only where the upright rectangle does not fit this free one. The strict
        // comparison below keeps the earliest of equal scores.
        if (w <= f.width && h <= f.height) {
            const int64_t s = score(w, h, f, choice);
            if (s < best) {
                best = s;
                bestIndex = static_cast<int32_t>(i);
                bestTurned = false;
            }
        } else if (allowRotation && h <= f.width && w <= f.height) {
            const int64_t s = score(h, w, f, choice);
            if (s < best) {
                best = s;
                bestIndex = static_cast<int32_t>(i);
                bestTurned = true;
            }
        }
    }
    if (bestIndex < 0) return RBPRect{};
    // A copy, because the erase below moves or removes the list's entry while the split still
    // needs its values.
    const RBPRect chosen = freeRects[static_cast<size_t>(bestIndex)];
    const RBPRect placed{chosen.x, chosen.y, bestTurned ? h : w, bestTurned ? w : h};
    freeRects.erase(freeRects.begin() + bestIndex);
    splitFreeRect(chosen, placed, split);
    if (merge) mergeFreeList();
    usedRects.push_back(placed);
    return placed;
}

/** Splits F around P into the space below and to the right of P. */
void RBPWasteMap::splitFreeRect(const RBPRect& f, const RBPRect& p, int32_t split)
{
    // P sits in F's top left corner, leaving an L-shaped rest. The corner piece of wl x hl can go
    // to either strip: horizontal gives it to the one below, otherwise the right one gets it.
    const int32_t wl = f.width - p.width;
    const int32_t hl = f.height - p.height;
    bool horizontal = true;
    switch (split) {
    case RBP_SPLIT_SHORTERLEFTOVERAXIS: horizontal = wl <= hl; break;
    case RBP_SPLIT_LONGERLEFTOVERAXIS: horizontal = wl > hl; break;
    case RBP_SPLIT_MINIMIZEAREA:
        // Compares the two strips without the corner piece. With F 10x8 and P 6x5 they are 6x3 =
        // 18 and 4x5 = 20, so this choice is not horizontal and the larger one takes the corner
        // (18 and 32); RBP_SPLIT_MAXIMIZEAREA gives it to the smaller (30 and 20).
        horizontal = static_cast<int64_t>(p.width) * hl > static_cast<int64_t>(wl) * p.height;
        break;
    case RBP_SPLIT_MAXIMIZEAREA:
        horizontal = static_cast<int64_t>(p.width) * hl <= static_cast<int64_t>(wl) * p.height;
        break;
    case RBP_SPLIT_SHORTERAXIS: horizontal = f.width <= f.height; break;
    case RBP_SPLIT_LONGERAXIS: horizontal = f.width > f.height; break;
    default: horizontal = true; break;
    }
    const RBPRect below{f.x, f.y + p.height, horizontal ? f.width : p.width, hl};
    const RBPRect right{f.x + p.width, f.y, wl, horizontal ? p.height : f.height};
    // Strips without width or height are dropped, so an exact fit adds nothing to the list.
    if (below.width > 0 && below.height > 0) freeRects.push_back(below);
    if (right.width > 0 && right.height > 0) freeRects.push_back(right);
}

/** Joins neighbouring free rectangles that share a full edge (one pass). */
void RBPWasteMap::mergeFreeList()
{
    for (size_t i = 0; i < freeRects.size(); i++) {
        for (size_t j = i + 1; j < freeRects.size(); j++) {
            RBPRect& a = freeRects[i];
            // b is copied since its entry may be erased; a stays valid because it lies before j in
            // the vector.
            const RBPRect b = freeRects[j];
            bool merged = false;
            // Same column: the two join when one ends where the other starts. With a at y 10,
            // height 5 and b at y 4, height 6, a becomes y 4, height 11.
            if (a.width == b.width && a.x == b.x) {
                if (b.y + b.height == a.y) {
                    a.y -= b.height;
                    a.height += b.height;
                    merged = true;
                } else if (a.y + a.height == b.y) {
                    a.height += b.height;
                    merged = true;
                }
            } else if (a.height == b.height && a.y == b.y) {
                if (b.x + b.width == a.x) {
                    a.x -= b.width;
                    a.width += b.width;
                    merged = true;
                } else if (a.x + a.width == b.x) {
                    a.width += b.width;
                    merged = true;
                }
            }
            if (merged) {
                freeRects.erase(freeRects.begin() + static_cast<std::ptrdiff_t>(j));
                // The erase moved the next rectangle into slot j, so step back to test it too. j
                // is at least 1 here, so the unsigned index cannot wrap.
                j--;
            }
        }
    }
}

// [SECTION] shelf packer

/** Empties the packer for a bin (see packer.h). */
void RBPShelfPacker::init(int32_t width, int32_t height, bool wasteMapOn, bool rotationAllowed)
{
    binWidth = width;
    binHeight = height;
    currentY = 0;
    usedSurfaceArea = 0;
    useWasteMap = wasteMapOn;
    allowRotation = rotationAllowed;
    shelves.clear();
    shelves.push_back(RBPShelf{});
    wasteMap.allowRotation = rotationAllowed;
    if (useWasteMap) {
        wasteMap.init(width, height);
        // The shelves own the whole bin at first. Left in the list, the full rectangle would let
        // the waste map place things where shelves also do; it receives space only when a shelf
        // closes.
        wasteMap.freeRects.clear();
    } else {
        wasteMap = RBPWasteMap{};
        // The fresh map drops rectangles of an earlier use, and with them the rotation flag, which
        // is therefore set again.
        wasteMap.allowRotation = rotationAllowed;
    }
}

/** Whether w x h fits on a shelf (upright, or turned when rotation is allowed). */
bool RBPShelfPacker::fitsOnShelf(const RBPShelf& shelf, int32_t w, int32_t h, bool last) const
{
    // The last shelf may still grow down to the bin's bottom; an earlier one is fixed at its
    // height because the next shelf starts right below it.
    const int32_t usable = last ? binHeight - shelf.startY : shelf.height;
    if (shelf.currentX + w <= binWidth && h <= usable) return true;
    return allowRotation && shelf.currentX + h <= binWidth && w <= usable;
}

/** Adds w x h to a shelf that fits it: upright when that fits, else turned. */
RBPRect RBPShelfPacker::addToShelf(RBPShelf& shelf, int32_t w, int32_t h, bool last)
{
    const int32_t usable = last ? binHeight - shelf.startY : shelf.height;
    // Relies on fitsOnShelf having accepted the shelf with the same last flag: if upright fails
    // here, the turned placement is known to fit.
    if (!(shelf.currentX + w <= binWidth && h <= usable)) std::swap(w, h);
    const RBPRect r{shelf.currentX, shelf.startY, w, h};
    shelf.used.push_back(r);
    shelf.currentX += w;
    // Only the last shelf can grow here, as on earlier ones h is within the height already.
    shelf.height = std::max(shelf.height, h);
    usedSurfaceArea += w * h;
    return r;
}

/** Hands a closed shelf's leftovers to the waste map. */
void RBPShelfPacker::closeLastShelf()
{
    RBPShelf& shelf = shelves.back();
    for (const RBPRect& r : shelf.used) {
        // The strip between a rectangle and the shelf's lower edge: on a shelf 20 high, one 12
        // high leaves 8 rows.
        if (r.height < shelf.height)
            wasteMap.freeRects.push_back(RBPRect{r.x, r.y + r.height, r.width, shelf.height - r.height});
    }
    if (binWidth - shelf.currentX > 0 && shelf.height > 0)
        wasteMap.freeRects.push_back(RBPRect{shelf.currentX, shelf.startY, binWidth - shelf.currentX, shelf.height});
    // Marks the shelf as full, since the space to its right now belongs to the waste map and must
    // not be given out twice.
    shelf.currentX = binWidth;
    wasteMap.mergeFreeList();
}

/** Places w x h by a shelf heuristic (see packer.h). */
RBPRect RBPShelfPacker::insert(int32_t w, int32_t h, int32_t heuristic)
{
    // Without a call to init there are no shelves, and nothing is placed.
    if (w <= 0 || h <= 0 || shelves.empty()) return RBPRect{};
    // Leftovers of closed shelves are tried before any shelf. The area is counted here because
    // this path returns without reaching addToShelf.
    if (useWasteMap) {
        const RBPRect r = wasteMap.insert(w, h, true, RBP_FREE_BESTSHORTSIDEFIT, RBP_SPLIT_MAXIMIZEAREA);
        if (r.height > 0) {
            usedSurfaceArea += w * h;
            return r;
        }
    }

    const size_t count = shelves.size();
    int32_t chosen = -1;
    int64_t bestValue = 0;
    for (size_t i = 0; i < count; i++) {
        const bool last = i + 1 == count;
        if (heuristic == RBP_SHELF_NEXTFIT && !last) continue;
        const RBPShelf& s = shelves[i];
        if (!fitsOnShelf(s, w, h, last)) continue;
        int64_t value = 0;
        // The first shelf that fits is taken whatever its value; later ones must beat it strictly,
        // so ties stay with the earlier shelf.
        bool better = chosen < 0;
        switch (heuristic) {
        case RBP_SHELF_NEXTFIT:
        case RBP_SHELF_FIRSTFIT: better = chosen < 0; break;
        case RBP_SHELF_BESTAREAFIT:
        case RBP_SHELF_WORSTAREAFIT: {
            // Free width times current height, independent of the rectangle: in a bin 100 wide, a
            // shelf filled to 70 and 20 high counts 600.
            value = static_cast<int64_t>(binWidth - s.currentX) * s.height;
            if (chosen >= 0) better = heuristic == RBP_SHELF_BESTAREAFIT ? value < bestValue : value > bestValue;
            break;
        }
        case RBP_SHELF_BESTHEIGHTFIT:
            // On the last shelf h may exceed the current height; that counts as 0 rather than as a
            // negative waste.
            value = std::max(s.height - h, 0);
            if (chosen >= 0) better = value < bestValue;
            break;
        case RBP_SHELF_BESTWIDTHFIT:
            value = static_cast<int64_t>(binWidth) - s.currentX - w;
            if (chosen >= 0) better = value < bestValue;
            break;
        case RBP_SHELF_WORSTWIDTHFIT:
            value = static_cast<int64_t>(binWidth) - s.currentX - w;
            if (chosen >= 0) better = value > bestValue;
            break;
        default: better = chosen < 0; break;
        }
        if (better) {
            chosen = static_cast<int32_t>(i);
            bestValue = value;
            if (heuristic == RBP_SHELF_FIRSTFIT || heuristic == RBP_SHELF_NEXTFIT) break;
        }
    }
    if (chosen >= 0) {
        const bool last = static_cast<size_t>(chosen) + 1 == count;
        return addToShelf(shelves[static_cast<size_t>(chosen)], w, h, last);
    }

    // A new shelf: lay a tall rectangle flat when turning is allowed.
    if (allowRotation && w < h && h <= binWidth) std::swap(w, h);
    if (w > binWidth) return RBPRect{};
    const RBPShelf& lastShelf = shelves.back();
    // Tested before anything changes, so a full bin leaves the last shelf open for smaller
    // rectangles. With a bin 100 high and a last shelf at 60, 25 high, an h of 16 is refused.
    if (binHeight < lastShelf.startY + lastShelf.height + h) return RBPRect{};
    // Must come before the new shelf is added, as it works on the last one, whose height is now
    // final.
    if (useWasteMap) closeLastShelf();
    currentY += shelves.back().height;
    RBPShelf next;
    next.startY = currentY;
    next.height = h;
    shelves.push_back(next);
    return addToShelf(shelves.back(), w, h, true);
}
