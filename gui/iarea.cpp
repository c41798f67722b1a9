// iarea.cpp: the area editor over the interface-area store.
#include "gui/iarea.h"

#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/model/iarea_store.h"
#include "gui/tooltip.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

// Draws a panel in one corner of the screen through which a developer edits the four integers of
// an entry in the selected domain. A key travels in two steps: areaEditorTakeKey moves it from the
// input into handedKey, and areaEditor later passes it on to drawEntry, which handles selection
// itself and leaves value and step changes to applyKeys. The take must therefore run before the
// screens read the input, and the drawing after it. Selection and step live in areaEditorState,
// while the values, page flags and corner live in the area store, so edits act directly on the
// store's entries.
CAreaEditorState areaEditorState;

namespace {

/** An automatic button (id 1) with a plain tooltip; returns its click. */
bool button(const char* text, const char* tooltip) { return guiButtonAutoTooltip(1, text, tooltip); }

/** The letter keys: raise/lower key of each value. */
const int32_t RAISE_KEYS[4] = {SDLK_q, SDLK_w, SDLK_e, SDLK_r};
// Paired by index with RAISE_KEYS: position v raises and lowers value v, so W and S both belong to
// value 2.
const int32_t LOWER_KEYS[4] = {SDLK_a, SDLK_s, SDLK_d, SDLK_f};

/** The help page. */
void drawHelp()
{
    if (button("?", "Help.")) areaStore().helpShown = false;
    guiNextLine();
    static const char* const LINES[] = {
        "Area editor is used for changing variables (typically GUI elements) on the fly.",
        "Domain - a set of entries, typically you want to use one domain for one group of variables (like one window).\n",
        "Entry - a set of variables within a domain, each has a name.\n",
        "Keys:\n",
        " <> - change entry\n",
        " 1,2,3,4 - change active variable (1-4)\n",
        " Arrow keys - change value of active variable.\n",
        " Q/A - change value of variable 1 (also switches active variable).\n",
    };
    for (const char* line : LINES) {
        tPrint(line);
        if (line == LINES[0]) tNewLine();  // the first line ends without its own line feed
    }
}

/** Applies this frame's key to the selected entry's values. */
void applyKeys(CAreaEntry& entry, int32_t key)
{
    CAreaEditorState& st = areaEditorState;
    if (key == SDLK_KP_MINUS) st.step = std::max(1, st.step - 1);
    if (key == SDLK_KP_PLUS) st.step = st.step + 1;
    // Shift multiplies this press only and leaves the stored step alone. With step 2 and Shift
    // held, k is 20, so Right adds 20 and Up adds 200.
    const int32_t k = (engineInput.modifiers & KMOD_SHIFT) ? st.step * 10 : st.step;
    int64_t delta = 0;
    if (key == SDLK_LEFT) delta = -k;
    if (key == SDLK_RIGHT) delta = k;
    if (key == SDLK_DOWN) delta = -10LL * k;
    if (key == SDLK_UP) delta = 10LL * k;
    for (int32_t v = 0; v < 4; ++v) {
        if (key != RAISE_KEYS[v] && key != LOWER_KEYS[v]) continue;
        // With value 1 active, the first W only selects value 2 and the second W adds k to it.
        if (st.active != v) {
            st.active = v;  // the first press only makes the value active
            return;
        }
        delta = key == RAISE_KEYS[v] ? k : -k;
    }
    if (delta != 0) {
        // The sum is formed in 64 bits and clamped, so a value at the 32-bit limit stays there
        // instead of wrapping to the other sign.
        const int64_t value = static_cast<int64_t>(entry.value[st.active]) + delta;
        entry.value[st.active] = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }
}

/** The entry selector, the value row and the extra options. */
void drawEntry(CAreaDomain& domain, int32_t key)
{
    CAreaEditorState& st = areaEditorState;
    const int32_t count = static_cast<int32_t>(domain.entries.size());
    // The index outlives a change of domain or a shrunken entry list, so a stale one falls back to
    // 0. That is valid only because the caller passes a domain with at least one entry.
    if (st.entry < 0 || st.entry >= count) st.entry = 0;
    const int32_t before = st.entry;
    tPrint("Selected name id ");
    const bool prev = guiButtonAuto(1, "<");
    const bool next = guiButtonAuto(2, ">");
    // Both directions wrap: with 5 entries, going back from 0 gives 4 and going on from 4 gives 0.
    if (prev || key == SDLK_COMMA || key == SDLK_MINUS) st.entry = st.entry == 0 ? count - 1 : st.entry - 1;
    if (next || key == SDLK_PERIOD || key == SDLK_PLUS) st.entry = st.entry == count - 1 ? 0 : st.entry + 1;
    if (st.entry != before) st.active = 0;
    // Bound after the selection has moved, so everything below shows and edits the newly chosen
    // entry in the same frame.
    CAreaEntry& entry = domain.entries[static_cast<size_t>(st.entry)];
    tPrintString(" '" + std::string(entry.name) + "' (" + std::to_string(st.entry) + ")");
    guiNextLine();

    // Relies on the key codes of the digits 1 to 4 being consecutive.
    for (int32_t v = 0; v < 4; ++v)
        if (key == SDLK_1 + v) st.active = v;
    static const char* const NUMBERS[4] = {"1", "2", "3", "4"};
    for (int32_t v = 0; v < 4; ++v) {
        if (v != st.active) guiSetInactiveColor();
        if (guiButtonAuto(1, NUMBERS[v])) st.active = v;
        guiButtonColorReset();
    }
    tooltipMarkOrigin();
    tPrintString("Variable: '" + std::to_string(st.active + 1) + "' (=" + std::to_string(entry.value[st.active]) + ")");
    tooltipAreaFromOrigin("Which variable is being edited.");
    guiNextLine();

    // The number is centred on rowX + 100 and the right-hand buttons start at rowX + 130, so they
    // stay under the mouse while the number's width changes. A text 30 wide starts at rowX + 85.
    const int32_t rowX = tGetX();
    const int32_t rowY = tGetY();
    int64_t change = 0;
    if (guiButtonAuto(199, "<<<")) change -= 100;
    if (guiButtonAuto(199, "<<")) change -= 10;
    if (guiButtonAuto(199, "<")) change -= 1;
    // Built before a click in this row is applied, so this text shows the new value one frame
    // later, while the list of variables further down shows it at once.
    const std::string shown = "=" + std::to_string(entry.value[st.active]);
    tSetCursor(rowX + 100 - tGetStringLenString(shown) / 2, rowY);
    tooltipMarkOrigin();
    tPrintString(shown);
    tooltipAreaFromOrigin("Change this variable value.");
    tSetCursor(rowX + 130, rowY);
    if (guiButtonAuto(299, ">")) change += 1;
    if (guiButtonAuto(299, ">>")) change += 10;
    if (guiButtonAuto(299, ">>>")) change += 100;
    if (change != 0) {
        const int64_t value = static_cast<int64_t>(entry.value[st.active]) + change;
        entry.value[st.active] = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }
    guiNextLine();

    // Runs before the step and the variable list are printed, so both already include this frame's
    // key.
    applyKeys(entry, key);
    tooltipMarkOrigin();
    tPrintString("step: " + std::to_string(st.step));
    tooltipAreaFromOrigin(
        "step of keyboard done actions (multiplier)\nYou can also increase it temporarily (x10) by holding SHIFT.");
    guiNextLine();
    tooltipMarkOrigin();
    std::string values = "Variables: ";
    for (int32_t v = 0; v < 4; ++v)
        values += "'" + std::to_string(v + 1) + "' =" + std::to_string(entry.value[v]) + ", ";
    tPrintString(values);
    tooltipAreaFromOrigin("Typically (GUI) 1 is x, 2 is y, 3 is w and 4 is h.");
    guiNextLine();

    if (areaStore().moreOptions) {
        tPrint("More options:");
        if (button("Clear", "Zeroe all variables in this entry.")) std::fill(entry.value, entry.value + 4, 0);
        if (button("Rebuild all domains", "Will get rid of empty entries (all values =0).")) {
            // Rebuilding can remove entries, so the old index may no longer fit. Neither entry nor
            // domain is touched after this call, and a domain left empty is caught by the check in
            // areaEditor on the next frame.
            areaStore().compact();
            st.entry = 0;
        }
        guiNextLine();
    }
}

}  // namespace

/** Draws the area editor and applies its buttons and keys. */
void areaEditor()
{
    StorageInt& store = areaStore();
    if (!store.editorShown) return;
    // A key taken by areaEditorTakeKey is no longer in keyPressed, so handedKey supplies it.
    // Clearing handedKey afterwards makes it act for one frame only.
    store.editorKey = engineInput.keyPressed != 0 ? engineInput.keyPressed : areaEditorState.handedKey;
    areaEditorState.handedKey = 0;
    // Rows of buttons at GUI font 10 under lines of font 12: the panel holds all of them.
    tSetFontSize(12);
    // The pitch is the line height plus 7. A line height of 14 gives 21, so the usual 8 rows need
    // 4 + 168 = 172 pixels and the extra options row makes it 193. A new row in the panel needs
    // these counts raised.
    const int32_t rowPitch = tGetLineHeight() + 2 + (10 + 7) - 12;
    const int32_t w = store.helpShown ? 800 : 300;
    const int32_t h = store.helpShown ? 300 : 4 + rowPitch * (store.moreOptions ? 9 : 8);
    int32_t x = 0, y = 0;
    // Corners run clockwise from 0 at the top left, which is also the default. Position and size
    // are fixed here, so a click on Relocate, More or ? moves or resizes the panel on the next
    // frame.
    switch (store.editorCorner) {
    case 1: x = screenWidth - w; break;
    case 2:
        x = screenWidth - w;
        y = screenHeight - h;
        break;
    case 3: y = screenHeight - h; break;
    default: break;
    }
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, x, y, w, h, "area editor");
    gFill(x, y, w, h, 100, 100, 100, 255);
    gRectColor(x, y, w, h, 0, 0, 0, 255);
    tooltipHoverCheck(x, y, x + w - 1, y + h - 1);
    tSetPosition(x + 2, y + 2);
    guiTextStyleBegin();
    tSetFontSize(12);
    guiSetFontSize(10);

    tPrint("Area Editor ");
    if (button("Relocate", "Relocates the area editor to another corner of the screen."))
        store.editorCorner = (store.editorCorner + 1) % 4;
    if (button("Hide", "Hides/disables area editor.")) store.editorShown = false;
    guiNextLine();

    if (store.helpShown) {
        drawHelp();
    } else {
        if (button("Load", "Load/Save exploration.")) areaLoad();
        if (button("Save", "Load/Save exploration.")) areaSave();
        if (button(store.moreOptions ? "Less" : "More", "More/Less options.")) store.moreOptions = !store.moreOptions;
        if (button("?", "Help.")) store.helpShown = true;
        guiNextLine();
        tPrintString("Current domain: '" + store.selectedName + "'");
        guiNextLine();
        // Checked after the Load button, which may have changed the store, and needed because
        // drawEntry indexes the entry list without testing for an empty one.
        if (store.selected >= 0 && store.selected < static_cast<int32_t>(store.domains.size()) &&
            !store.domains[static_cast<size_t>(store.selected)].entries.empty())
            drawEntry(store.domains[static_cast<size_t>(store.selected)], store.editorKey);
    }
    // Sets fixed sizes instead of restoring the caller's, so code drawing after the editor starts
    // from text size 16.
    tSetFontSize(16);
    guiSetFontSize(0);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW_END, 0, 0, 0, 0, "window end");
}

/** Takes the keys the editor acts on. */
bool areaEditorTakeKey()
{
    StorageInt& store = areaStore();
    const int32_t key = engineInput.keyPressed;
    if (!store.editingEnabled || !store.editorShown || key == 0) return false;
    // Must list every key that drawEntry and applyKeys react to; one left out would stay in the
    // input, and a screen could act on it as well.
    static const int32_t KEYS[] = {SDLK_LEFT,  SDLK_RIGHT, SDLK_UP,       SDLK_DOWN,    SDLK_COMMA, SDLK_PERIOD,
                                   SDLK_MINUS, SDLK_PLUS,  SDLK_KP_MINUS, SDLK_KP_PLUS, SDLK_1,     SDLK_2,
                                   SDLK_3,     SDLK_4,     SDLK_q,        SDLK_w,       SDLK_e,     SDLK_r,
                                   SDLK_a,     SDLK_s,     SDLK_d,        SDLK_f};
    // Ctrl combinations stay in the input for other readers.
    if ((engineInput.modifiers & KMOD_CTRL) != 0) return false;
    for (const int32_t k : KEYS)
        if (k == key) {
            areaEditorState.handedKey = key;
            engineInput.keyPressed = 0;
            return true;
        }
    return false;
}

/** Puts the editor's state back to its start. */
void areaEditorReset() { areaEditorState = CAreaEditorState(); }
