// layout_guard.cpp: the layout checks of the screen tests (see layout_guard.h).
#include "tests/support/gl/layout_guard.h"

#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/model/gui_geom.h"
#include "gui/model/window_geom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

/** The guard's record. */
CLayoutRecord guardRecord;
/** The effect the frames under test give their windows' texts (layoutGuardExpectBaseEffect). */
int32_t guardBaseEffect = LAYOUT_BASE_EFFECT_ANY;

/** A rectangle of the checks (x, y, w, h). */
struct Box {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

Box boxOf(const CLayoutItem& i) { return Box{i.x, i.y, i.w, i.h}; }

/** Rounding of centred labels and bevel edges may put a text one unit over an edge. */
constexpr int32_t SLACK = 1;
/** The pieces of one printed line follow each other a few blanks apart: at most this many
 *  line heights (a value printed far to the right, at the panel's other end, is a text of
 *  its own). */
constexpr int32_t PIECE_GAP_LINES = 4;
/** Runs of one printed line may stand a few units apart in height (sizes, icons). */
constexpr int32_t TEXT_LINE_SLACK = 3;

/** Overlapping area of two boxes (0 when they only touch or share the slack). */
int64_t overlap(const Box& a, const Box& b)
{
    const int32_t w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int32_t h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > SLACK && h > SLACK ? static_cast<int64_t>(w) * h : 0;
}

/** Whether a lies inside b, allowing the slack on every side. */
bool inside(const Box& a, const Box& b)
{
    return a.x >= b.x - SLACK && a.y >= b.y - SLACK && a.x + a.w <= b.x + b.w + SLACK && a.y + a.h <= b.y + b.h + SLACK;
}

bool holdsPoint(const Box& b, int32_t x, int32_t y) { return x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h; }

bool sameBox(const Box& a, const Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

/** One layer of the frame. */
struct Layer {
    int32_t flags = 0;
    bool window = false;  ///< a window layer (its rectangle in box)
    size_t item = 0;      ///< a window layer: the index of its window's item
    bool ended = false;   ///< the window was ended; what follows is another layer
    Box box;
    std::string name;
};

/** "text \"Load\" (10,20 40x16)". */
std::string describe(const CLayoutItem& i)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, " (%d,%d %dx%d)", i.x, i.y, i.w, i.h);
    std::string kind;
    switch (i.kind) {
    case LAYOUT_TEXT: kind = "text"; break;
    case LAYOUT_CONTROL: kind = "control " + std::to_string(i.id); break;
    case LAYOUT_WINDOW: kind = "window"; break;
    case LAYOUT_PICTURE: kind = "picture"; break;
    case LAYOUT_BAR: kind = "bar"; break;
    case LAYOUT_FRAME: kind = "frame"; break;
    default: kind = "panel"; break;
    }
    std::string text = i.text;
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    if (i.kind == LAYOUT_TEXT || i.kind == LAYOUT_CONTROL) return kind + " \"" + text + "\"" + buf;
    return kind + " \"" + text + "\"" + buf;
}

std::string describeBox(const char* name, const Box& b)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s (%d,%d %dx%d)", name, b.x, b.y, b.w, b.h);
    return buf;
}

/** A control that shows something (a label element without text is only a click area). */
bool visibleControl(const CLayoutItem& i) { return i.kind == LAYOUT_CONTROL && i.w > 0 && i.h > 0 && i.type != -1; }

/** Bevelled buttons draw their label shrunk to fit inside them. */
bool bevelled(const CLayoutItem& i) { return i.kind == LAYOUT_CONTROL && (i.type == 1 || i.type == 99); }

/** A button drawn without a label is a box the screen prints into (a research field). */
bool isBox(const CLayoutItem& i) { return bevelled(i) && i.text.empty() && i.w >= 24 && i.h >= 24; }

bool isContainer(const CLayoutItem& i)
{
    return i.kind == LAYOUT_PANEL || i.kind == LAYOUT_AREA || i.kind == LAYOUT_FRAME || isBox(i);
}

/** A picture that tells something on its own (a crest drawn as a control's label is checked with it). */
bool standalonePicture(const CLayoutItem& i) { return i.kind == LAYOUT_PICTURE && i.labelOf < 0 && i.w > 0 && i.h > 0; }

/** A picture drawn as part of a control's label (an icon in a button's value line). */
bool labelPicture(const CLayoutItem& i) { return i.kind == LAYOUT_PICTURE && i.labelOf >= 0 && i.w > 0 && i.h > 0; }

/** The brightest channel a colour may have and still read as dark (grey 80 and below). */
constexpr int32_t DARK_CHANNEL = 80;

bool dark(int32_t r, int32_t g, int32_t b) { return std::max({r, g, b}) <= DARK_CHANNEL; }

}  // namespace

void layoutGuardInstall()
{
    guardRecord = CLayoutRecord();
    guardBaseEffect = LAYOUT_BASE_EFFECT_ANY;
    layoutRecord = &guardRecord;
}

void layoutGuardExpectBaseEffect(int32_t effect) { guardBaseEffect = effect; }

void layoutGuardRemove()
{
    if (layoutRecord == &guardRecord) layoutRecord = nullptr;
    guardRecord = CLayoutRecord();
}

void layoutGuardClear()
{
    guardRecord.items.clear();
    guardRecord.labelOf = -1;
    guardRecord.printedY = guardRecord.rowY = INT32_MIN;
    guardRecord.wrapPending = guardRecord.wrapRow = guardRecord.breakMove = false;
    guardRecord.kitPicture = -1;
}

const CLayoutRecord& layoutGuardRecord() { return guardRecord; }

std::vector<std::string> layoutFaults(const CLayoutRecord& record, int32_t screenW, int32_t screenH, int32_t baseEffect)
{
    const std::vector<CLayoutItem>& items = record.items;
    const Box screen{0, 0, screenW, screenH};
    // Cut the frame into layers.
    std::vector<Layer> layers(1);
    layers[0].box = screen;
    layers[0].name = "screen";
    std::vector<size_t> layerOf(items.size(), 0);
    for (size_t k = 0; k < items.size(); k++) {
        const CLayoutItem& i = items[k];
        if (i.kind == LAYOUT_WINDOW) {
            Layer l;
            l.window = true;
            l.item = k;
            l.box = boxOf(i);
            l.name = i.text;
            layers.push_back(l);
        } else if (i.kind == LAYOUT_WINDOW_END) {
            // Ends the last open window and whatever was drawn over it since.
            size_t open = layers.size();
            for (size_t l = layers.size(); l-- > 0;)
                if (layers[l].window && !layers[l].ended) {
                    open = l;
                    break;
                }
            if (open < layers.size()) {
                for (size_t l = open; l < layers.size(); l++) layers[l].ended = layers[l].window;
                Layer l;
                l.box = screen;
                l.name = "after the " + layers[open].name;
                l.flags = open > 0 ? layers[open - 1].flags : 0;  // back to what lay under the window
                layers.push_back(l);
            }
        } else if (i.kind == LAYOUT_LAYER) {
            Layer l;
            l.flags = i.id;
            l.box = screen;
            l.name = i.text;
            layers.push_back(l);
        }
        layerOf[k] = layers.size() - 1;
    }

    std::vector<std::string> faults;
    const auto fault = [&](size_t k, const std::string& what) {
        faults.push_back("[" + layers[layerOf[k]].name + "] " + describe(items[k]) + " " + what);
    };
    const auto checked = [&](size_t k) {
        return (layers[layerOf[k]].flags & LAYOUT_LAYER_FREE) == 0 && !items[k].free;
    };

    for (size_t k = 0; k < items.size(); k++) {
        const CLayoutItem& i = items[k];
        const Layer& layer = layers[layerOf[k]];
        if (i.kind == LAYOUT_WINDOW && !inside(boxOf(i), screen)) fault(k, "leaves the screen");
        if (!checked(k)) continue;
        const bool text = i.kind == LAYOUT_TEXT;
        const bool picture = standalonePicture(i);
        const Box b = boxOf(i);
        // A picture in a button's label stays on the button, as the label's text does.
        if (labelPicture(i) && bevelled(items[static_cast<size_t>(i.labelOf)])) {
            const CLayoutItem& c = items[static_cast<size_t>(i.labelOf)];
            if (!inside(b, boxOf(c))) fault(k, "lies past the edge of its button " + describe(c));
        }
        if (!text && !picture && !visibleControl(i)) continue;
        size_t holderIndex = items.size();  // the panel or box it belongs to (none: window, screen)

        // A text an automatic line break moved off a row printed at set places: its
        // continuation stands at the block's left edge, under the row's first column, and
        // pushes the rows below.
        if (text && i.wrapped && i.wrappedRow)
            fault(k, "wraps off its row onto the next line (a row printed at set places keeps to its line)");

        // Inside its panel, window or the screen (a button's label inside the button).
        if (text && i.labelOf >= 0 && bevelled(items[static_cast<size_t>(i.labelOf)])) {
            const CLayoutItem& c = items[static_cast<size_t>(i.labelOf)];
            if (!inside(b, boxOf(c))) fault(k, "is wider than its button " + describe(c));
        } else {
            // A line printed in pieces (one run after another on one line, left to right),
            // as a row of pictures drawn one after another (the crests of a box), belongs
            // to the last panel drawn before it that holds the start of a piece.
            const auto piece = [&](size_t before, size_t after) {
                const CLayoutItem &u = items[before], &v = items[after];
                const bool texts = u.kind == LAYOUT_TEXT && v.kind == LAYOUT_TEXT && u.labelOf < 0 && v.labelOf < 0;
                const bool pictures = standalonePicture(u) && standalonePicture(v);
                return (texts || pictures) && u.y == v.y && u.x < v.x &&
                       v.x - (u.x + u.w) <= PIECE_GAP_LINES * std::max(u.h, v.h) && layerOf[before] == layerOf[after];
            };
            size_t first = k, last = k;
            while (first > 0 && piece(first - 1, first)) first--;
            while (last + 1 < items.size() && piece(last, last + 1)) last++;
            Box holder = layer.box;
            std::string holderName =
                layer.window ? describeBox("its window", layer.box) : describeBox("the screen", screen);
            for (size_t q = first; q <= last; q++)
                for (size_t p = first; p-- > 0;) {
                    if (layerOf[p] != layerOf[k]) break;
                    if (!isContainer(items[p]) || items[p].free || !holdsPoint(boxOf(items[p]), items[q].x, items[q].y))
                        continue;
                    if (holderIndex == items.size() || p > holderIndex) {
                        holder = boxOf(items[p]);
                        holderName = describe(items[p]);
                        holderIndex = p;
                    }
                    break;
                }
            if (!inside(b, holder)) fault(k, "leaves " + holderName);
            if (!inside(b, screen)) fault(k, "leaves the screen");
        }

        // Nothing drawn after a window was ended lies on it.
        if (!layer.window && (layer.flags & LAYOUT_LAYER_ON_TOP) == 0)
            for (size_t l = 0; l < layerOf[k]; l++)
                if (layers[l].window && layers[l].ended && overlap(b, layers[l].box) > 0)
                    fault(k, "is drawn over the finished " + describeBox(layers[l].name.c_str(), layers[l].box));

        // Against what was drawn before it in the same layer.
        for (size_t p = k; p-- > 0;) {
            if (layerOf[p] != layerOf[k]) break;
            const CLayoutItem& o = items[p];
            const Box ob = boxOf(o);
            if (o.free || overlap(b, ob) == 0) continue;
            if (isContainer(o) && o.kind != LAYOUT_CONTROL) {
                // Partly on a panel it does not start in: it crosses the panel's edge.
                if (p != holderIndex && !inside(b, ob) &&
                    (i.labelOf < 0 || !bevelled(items[static_cast<size_t>(i.labelOf)])))
                    fault(k, "crosses the edge of " + describe(o));
            } else if (picture) {
                // A picture hides no text and no other picture; on a control it is the
                // control's face (wholly inside it) or holds it whole, never partly on it.
                if (o.kind == LAYOUT_TEXT) fault(k, "is drawn over " + describe(o));
                else if (standalonePicture(o)) fault(k, "covers " + describe(o));
                else if (visibleControl(o) && !inside(b, ob) && !inside(ob, b))
                    fault(k, "lies partly on " + describe(o));
            } else if (!text && standalonePicture(o)) {
                // A control drawn after a picture hides what of it lies under the control
                // (a button placed on a picture is part of it).
                if (!inside(b, ob)) fault(k, "covers " + describe(o));
            } else if (text && standalonePicture(o)) {
                fault(k, "covers " + describe(o));
            } else if (text && o.kind == LAYOUT_TEXT) {
                if (sameBox(b, ob) && i.text == o.text) continue;  // the same text drawn twice
                fault(k, "covers " + describe(o));
            } else if (text && visibleControl(o)) {
                if (i.labelOf == static_cast<int32_t>(p) || p == holderIndex || inside(b, ob)) continue;
                fault(k, "reaches into " + describe(o));
            } else if (!text && o.kind == LAYOUT_TEXT) {
                if (o.labelOf == static_cast<int32_t>(k)) continue;
                fault(k, "is drawn over " + describe(o));
            } else if (!text && visibleControl(o)) {
                if (sameBox(b, ob) && i.id == o.id) continue;  // one element placed again
                fault(k, "covers " + describe(o));
            }
        }
    }

    // A text takes its style from its own window: the innermost window, small window or
    // text input of its layer that holds its top left corner began before the calls that
    // set the text's colour and size, and its effect unless that is none (no effect from
    // anywhere looks the same). In a window that began from a frame giving an effect, a
    // text without one is plain on purpose: an effect reset to none (a helper that forced
    // "no effect" after its own text instead of putting back the style it found) drops
    // the frame's effect from every text after it.
    const bool frameGivesEffect = baseEffect != LAYOUT_BASE_EFFECT_ANY && baseEffect != TEXT_EFFECT_NONE;
    for (size_t k = 0; k < items.size(); k++) {
        const CLayoutItem& i = items[k];
        if (i.kind != LAYOUT_TEXT || !checked(k)) continue;
        const Layer& layer = layers[layerOf[k]];
        size_t scope = items.size();
        for (size_t p = k; p-- > 0;) {
            if (layerOf[p] != layerOf[k]) break;
            const CLayoutItem& o = items[p];
            if (o.styleScope && o.kind != LAYOUT_WINDOW && holdsPoint(boxOf(o), i.x, i.y)) {
                scope = p;
                break;
            }
        }
        if (scope == items.size() && layer.window) scope = layer.item;
        if (scope == items.size()) continue;
        const CLayoutItem& w = items[scope];
        const std::string before = " set before " + describe(w) + " began";
        if (i.effect != TEXT_EFFECT_NONE && i.effectSet < w.styleSerial)
            fault(k, "carries the text effect " + std::to_string(i.effect) + before);
        if (i.colorSet < w.styleSerial) fault(k, "keeps a colour" + before);
        if (i.sizeSet < w.styleSerial) fault(k, "keeps a font size" + before);
        if (frameGivesEffect && w.beginSerial != 0 && i.effect == TEXT_EFFECT_NONE && !i.effectPlain)
            fault(k, "drops its frame's text effect " + std::to_string(baseEffect) + " in " + describe(w) +
                         ": a reset to none left it plain (plain text says so: tSetEffectPlain)");
    }

    // A text that sets no effect of its own keeps the one its window began with: the
    // frame's (the window that put that effect in force is the one whose beginning carries
    // the text's effect serial, wherever the text stands). A frame that gives no one
    // effect is not checked.
    if (baseEffect != LAYOUT_BASE_EFFECT_ANY) {
        for (size_t k = 0; k < items.size(); k++) {
            const CLayoutItem& i = items[k];
            if (i.kind != LAYOUT_TEXT || !checked(k)) continue;
            for (size_t p = k; p-- > 0;) {
                const CLayoutItem& w = items[p];
                if (w.beginSerial == 0 || w.beginSerial != i.effectSet) continue;
                if (i.effect != baseEffect)
                    fault(k, "keeps the text effect " + std::to_string(i.effect) + " that " + describe(w) +
                                 " began with; its frame gives " + std::to_string(baseEffect));
                break;
            }
        }
    }

    // Dark letters have no dark outline or shadow: it smears them.
    for (size_t k = 0; k < items.size(); k++) {
        const CLayoutItem& i = items[k];
        if (i.kind != LAYOUT_TEXT || !checked(k)) continue;
        if (i.effect < TEXT_EFFECT_OUTLINE || i.effect > TEXT_EFFECT_BLOCKSHADOW) continue;
        if (dark(i.red, i.green, i.blue) && dark(i.shadowRed, i.shadowGreen, i.shadowBlue))
            fault(k, "is dark with a dark copy of its letters around it (text effect " + std::to_string(i.effect) +
                         "): dark text is drawn plain");
    }

    // A text lies on a bar wholly (a value printed on it) or not at all: its letters'
    // rows (descenders and effect included) and its width against the bar's, in its layer,
    // whichever came first.
    for (size_t b = 0; b < items.size(); b++) {
        if (items[b].kind != LAYOUT_BAR || !checked(b)) continue;
        const Box bar = boxOf(items[b]);
        for (size_t k = 0; k < items.size(); k++) {
            const CLayoutItem& t = items[k];
            if (t.kind != LAYOUT_TEXT || layerOf[k] != layerOf[b] || !checked(k)) continue;
            const Box ink{t.x, t.inkTop, t.w, t.inkBottom - t.inkTop};
            const bool touches =
                ink.x < bar.x + bar.w && bar.x < ink.x + ink.w && ink.y < bar.y + bar.h && bar.y < ink.y + ink.h;
            const bool within =
                ink.x >= bar.x && ink.y >= bar.y && ink.x + ink.w <= bar.x + bar.w && ink.y + ink.h <= bar.y + bar.h;
            if (touches && !within)
                fault(k, "has letters in rows " + std::to_string(ink.y) + " to " + std::to_string(ink.y + ink.h - 1) +
                             " partly on " + describe(items[b]));
        }
    }

    // A panel drawn over what came before it in its layer hides it. A frame is only its
    // border line: it hides what the line crosses, not what lies inside it (a box drawn
    // around a text) nor a control or picture it is drawn on (a marking on a button).
    for (size_t k = 0; k < items.size(); k++) {
        if (!isContainer(items[k]) || !checked(k)) continue;
        const Box b = boxOf(items[k]);
        const bool line = items[k].kind == LAYOUT_FRAME;
        for (size_t p = k; p-- > 0;) {
            if (layerOf[p] != layerOf[k]) break;
            const CLayoutItem& o = items[p];
            if (o.free || (o.kind != LAYOUT_TEXT && !visibleControl(o) && !standalonePicture(o))) continue;
            if (o.kind == LAYOUT_TEXT && o.labelOf >= 0) continue;  // its control is checked
            const Box ob = boxOf(o);
            if (overlap(b, ob) == 0) continue;
            if (line && (inside(ob, b) || (o.kind != LAYOUT_TEXT && inside(b, ob)))) continue;
            fault(k, "is drawn over " + describe(o));
        }
    }

    // A small window drawn under a bevelled button (at the top of a window's content, under
    // its tabs) begins its border line clear of the button's shadow: past the row the bevel
    // casts it on, with clear rows after it. The shadow reaches GUI_BEVEL_SHADOW past the
    // button's right and bottom edges. (The inset style draws no border line along its top.)
    for (size_t k = 0; k < items.size(); k++) {
        const CLayoutItem& w = items[k];
        if (w.kind != LAYOUT_PANEL || w.text != "small window" || !checked(k)) continue;
        const Box line{w.x - IWINDOW_SMALL_BORDER, w.y - IWINDOW_SMALL_BORDER, w.w + 2 * IWINDOW_SMALL_BORDER,
                       w.h + 2 * IWINDOW_SMALL_BORDER};
        for (size_t p = k; p-- > 0;) {
            if (layerOf[p] != layerOf[k]) break;
            const CLayoutItem& c = items[p];
            if (!bevelled(c) || !visibleControl(c)) continue;
            const int32_t below = c.y + c.h;
            const bool under = c.x < line.x + line.w && line.x < c.x + c.w + GUI_BEVEL_SHADOW;
            if (under && line.y >= below && line.y < below + GUI_BEVEL_ROOM_BELOW)
                fault(k, "begins its border line " + std::to_string(line.y - below) + " row(s) under " + describe(c) +
                             ", in its shadow or the " + std::to_string(GUI_BEVEL_SHADOW_CLEAR) +
                             " clear rows after it");
        }
    }
    return faults;
}

std::vector<std::string> layoutGuardFaults()
{
    return layoutFaults(guardRecord, screenWidth, screenHeight, guardBaseEffect);
}

std::string layoutGuardReport(const char* what)
{
    const std::vector<std::string> faults = layoutGuardFaults();
    if (faults.empty()) return std::string();
    std::string out = std::string(what) + ": " + std::to_string(faults.size()) + " layout fault(s) at " +
                      std::to_string(screenWidth) + " x " + std::to_string(screenHeight) + "\n";
    for (const std::string& f : faults) out += "  " + f + "\n";
    return out;
}

namespace {

/** The texts of the record from the item at index from on that lie inside the box, as lines. */
std::vector<std::string> textLines(size_t from, const Box& within)
{
    std::vector<const CLayoutItem*> texts;
    for (size_t k = from; k < guardRecord.items.size(); ++k) {
        const CLayoutItem& i = guardRecord.items[k];
        if (i.kind == LAYOUT_TEXT && inside(boxOf(i), within)) texts.push_back(&i);
    }
    std::stable_sort(texts.begin(), texts.end(),
                     [](const CLayoutItem* a, const CLayoutItem* b) { return a->y < b->y; });
    std::vector<std::string> lines;
    size_t first = 0;
    while (first < texts.size()) {
        // One line: the runs whose tops lie within a few units of the first one's.
        size_t end = first;
        while (end < texts.size() && texts[end]->y - texts[first]->y <= TEXT_LINE_SLACK) ++end;
        std::vector<const CLayoutItem*> line(texts.begin() + static_cast<std::ptrdiff_t>(first),
                                             texts.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(),
                         [](const CLayoutItem* a, const CLayoutItem* b) { return a->x < b->x; });
        std::string text;
        for (const CLayoutItem* run : line) text += (text.empty() ? "" : " ") + run->text;
        lines.push_back(text);
        first = end;
    }
    return lines;
}

}  // namespace

std::vector<std::string> layoutGuardTextLines()
{
    return textLines(0, Box{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX, INT32_MAX});
}

std::vector<std::string> layoutGuardTextLinesIn(size_t panel)
{
    if (panel >= guardRecord.items.size()) return {};
    return textLines(panel + 1, boxOf(guardRecord.items[panel]));
}

bool layoutGuardShowsLine(const std::string& text)
{
    for (const std::string& line : layoutGuardTextLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

CLayoutItem layoutGuardFindText(const std::string& text)
{
    for (const CLayoutItem& i : guardRecord.items)
        if (i.kind == LAYOUT_TEXT && i.text == text) return i;
    return CLayoutItem();
}
