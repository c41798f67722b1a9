// help_screen.cpp: the help window, the manual's index and viewer, the hot-keys and
// galaxy-map pages, and the wrapped drawing of marked-up text (see help_screen.h).
#include "menus/ui/help_screen.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/ui/ingame.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/model/util.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/frontend.h"
#include "menus/ui/menus_screens.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstring>

CHelpViewState helpView;

/** See help_screen.h. */
void helpResetAll()
{
    helpView = CHelpViewState();
    helpManualsResetAll();
    helpPictureForget();
}

// [SECTION] Hot keys

namespace {
/** One line of the hot-keys list; a null key is an empty line. */
struct HelpHotkey {
    const char* key;
    const char* context;
    const char* description;
};
const HelpHotkey HELP_HOTKEYS[] = {
    {"ESC", "", "quick menu (load/save/quit) also closes a window (Back)"},
    {"F1-F8", "", "top menu access"},
    {"1-9", "", "top menu sub tab access"},
    {"z,x,c,v,b,n", "", "map mode"},
    {"h", "", "help"},
    {"p", "", "list of planets"},
    {"r", "", "open/close reports"},
    {"CTRL", "{press and hold}", "hide/show some information on the map, depends on map mode"},
    {"ENTER", "", "end turn"},
    {nullptr, nullptr, nullptr},
    {"HOME", "{map}", "go to Terra"},
    {"PAGE UP/+", "{map}", "zoom map"},
    {"PAGE DOWN/-", "{map}", "zoom map"},
    {"PAGE UP/PAGE DOWN/HOME/END", "{scroller}", "move scroller"},
    {"</>", "", "previous/next (help, report screens, etc)"},
    {"PrtScn", "", "take screenshot"},
};

/** The named colour of the keys. */
constexpr const char* HELP_KEY_COLOUR = "empire";

/** True when Backspace was pressed and no text field has the keyboard. */
bool backspacePressed() { return !guiTextInputActive && engineInput.keyPressed == SDLK_BACKSPACE; }
}  // namespace

/** See help_screen.h. */
void helpHotkeyLine(const char* key, const char* context, const char* description, int32_t wrapRight)
{
    // The key in its colour, the context grey, the description white; the line after it
    // goes on in the style it found.
    const CTextStyleScope keepStyle;
    const int32_t startX = tGetX();
    tSetColorByNameAndShadow(HELP_KEY_COLOUR, 0.8f);
    tPrint(" [");
    tSetColorByName(HELP_KEY_COLOUR);
    tPrint(key);
    tSetColorByNameAndShadow(HELP_KEY_COLOUR, 0.8f);
    tPrint("]");
    if (context != nullptr && context[0] != '\0') {
        tSetColorById(COLID_LIGHTGREY);
        tPrint(" ");
        tPrint(textTranslate(context));
    }
    tSetColorById(COLID_WHITE);
    tPrint("  ");
    const int32_t descX = tGetX();
    if (wrapRight <= descX) {
        tPrint(textTranslate(description));
        tNewLine();
        return;
    }
    // The description wraps under itself; the next line starts at the key's column again.
    tSetPosition(descX, tGetY());
    richTextDrawWrapped(textTranslate(description), wrapRight - descX, false);
    tSetPosition(startX, tGetY());
}

/** See menus_screens.h: the hot-keys list at the text cursor. */
void helpHotkeysPrint(int32_t wrapRight)
{
    for (const HelpHotkey& k : HELP_HOTKEYS) {
        if (k.key == nullptr) tNewLine();
        else helpHotkeyLine(k.key, k.context, k.description, wrapRight);
    }
    tSetColorById(COLID_WHITE);
}

/** See help_screen.h. */
void helpBackButton()
{
    const IWindowRect c = iWindowContent;
    tSetFontSize(18);
    const bool clicked = guiButton(HELP_ID_BACK, c.right - 80, c.y, 80, 26, textTranslate("Back"));
    if (clicked || backspacePressed()) {
        if (!clicked) engineInput.keyPressed = 0;
        // From the title the pages go back to its main menu; the next "How to Play"
        // (and in the game the window itself) shows the index.
        titleMenuPage = TITLEPAGE_MAIN;
        inGameWindowId = IWINDOW_ID_HELP_INDEX;
        guiBlockInputThisFrame();
    }
}

namespace {
/** The top of the hot-keys and galaxy-map pages: Back, the title (font 20, colour 6), and
 *  the text cursor below it in font 18. */
void helpInterfacePageTop(const char* title)
{
    helpBackButton();
    const IWindowRect c = iWindowContent;
    tSetPosition(c.x + 10, c.y);
    tSetFontSize(20);
    tSetColorById(COLID_GREEN);
    tPrint(textTranslate(title));
    tSetPosition(c.x + 10, c.y + 40);
    tSetFontSize(18);
    tSetColorById(COLID_WHITE);
}
}  // namespace

/** See help_screen.h. */
void helpHotkeysPage()
{
    helpInterfacePageTop("Hotkeys");
    helpHotkeysPrint();
}

/** See help_screen.h. */
void helpGalaxyMapPage()
{
    helpInterfacePageTop("Navigating galaxy map");
    const IWindowRect c = iWindowContent;
    static const char* const PARAGRAPHS[3] = {
        "Zooming map: -/+, PAGE UP/PAGE DOWN, mouse wheel zoom in and out the map.",
        "Moving map: use arrow keys or WASD keys to move the map around. You can also press and hold LEFT/RIGHT "
        "MOUSE BUTTON to drag the map around.",
        "Minimap: alternatively you can click on the bottom right minimap to center the galaxy map.",
    };
    const int32_t width = c.w - 50;
    for (const char* p : PARAGRAPHS) {
        richTextDrawWrapped(textTranslate(p), width, false);
        tNewLine();
    }
}

// [SECTION] Wrapped text

/** See help_screen.h: each byte's advance in the current font. Only the bytes a text of
 *  the game holds are measured: printable ASCII and the typographic quotes the font
 *  draws as plain ones. Measuring a byte makes its glyph, and a byte the font lacks
 *  (the soft hyphen, 173) would only log a missing glyph; the others measure 0. */
void helpCurrentGlyphWidths(HelpGlyphWidths& out)
{
    char one[2] = {0, 0};
    out.fill(0);
    const auto measure = [&](int32_t first, int32_t last) {
        for (int32_t b = first; b <= last; b++) {
            one[0] = static_cast<char>(b);
            out[static_cast<size_t>(b)] = tGetStringLen(one);
        }
    };
    measure(HELP_GLYPH_FIRST, HELP_GLYPH_LAST);
    measure(HELP_GLYPH_QUOTES_FIRST, HELP_GLYPH_QUOTES_LAST);
}

namespace {
/** The glyph widths of the font they were taken for. */
struct HelpWidthCache {
    std::string font;
    int32_t size = 0;
    HelpGlyphWidths widths{};
};
HelpWidthCache widthCache;

/** The current font's glyph widths, taken again only when the font changed. */
const HelpGlyphWidths& currentWidths()
{
    const char* font = tGetFontName();
    const int32_t size = tGetFontSize();
    if (widthCache.size != size || widthCache.font != font) {
        widthCache.font = font;
        widthCache.size = size;
        helpCurrentGlyphWidths(widthCache.widths);
    }
    return widthCache.widths;
}

/** Colour id 0 in a span: the colour the caller had set. */
constexpr int32_t HELP_COLOUR_CALLER = 0;

/** Prints one wrapped line at the cursor (the caller's colour for colour 0). */
void printLine(const HelpLine& line, int32_t r, int32_t g, int32_t b)
{
    for (const HelpSpan& s : line.spans) {
        if (s.colour == HELP_COLOUR_CALLER) tSetColor(r, g, b);
        else tSetColorById(s.colour);
        tPrintString(s.text);
    }
}
}  // namespace

/** See help_screen.h. */
int32_t richTextDrawWrapped(const char* text, int32_t width, bool measureOnly)
{
    if (text == nullptr) return 0;
    const int32_t r = tGetParam(TEXT_PARAM_RED, 0), g = tGetParam(TEXT_PARAM_GREEN, 0),
                  b = tGetParam(TEXT_PARAM_BLUE, 0);
    CHelpRichText walker;
    walker.colour = HELP_COLOUR_CALLER;
    HelpStyledText styled;
    walker.parse(text, styled);
    std::vector<HelpLine> lines;
    helpWrapLines(styled, currentWidths(), width, lines);
    const int32_t lineH = tGetLineHeight();
    const int32_t height = static_cast<int32_t>(lines.size()) * lineH;
    if (measureOnly) return height;
    const uint8_t wrapWas = textCursor.wrapOn;
    textCursor.wrapOn = 0;  // the lines are wrapped already
    for (const HelpLine& line : lines) {
        printLine(line, r, g, b);
        tNewLine();
    }
    textCursor.wrapOn = wrapWas;
    tSetColor(r, g, b);
    return height;
}

// [SECTION] Index

/** See help_screen.h. */
void helpDrawBox(int32_t x, int32_t y, int32_t w, int32_t h, const char* title)
{
    iWindowSmall(0, x, y, w, h);
    tEndMeasure();
    tSetFontSize(20);
    tSetColorById(COLID_WHITE);
    const char* t = textTranslate(title);
    tSetPosition(x + w / 2 - tGetStringLen(t) / 2, y + 8);
    tPrint(t);
}

namespace {
/** The index: one button per chapter, and the interface box beside it. */
void helpIndex()
{
    CHelpManual& manual = helpGameManual();
    if (!manual.loaded) manual.load();
    const IWindowRect c = iWindowContent;
    // As many chapters as the window holds.
    const int32_t fits = std::max(0, (c.h - HELP_INDEX_FRAME_H) / HELP_INDEX_ROW_H);
    const int32_t chapters = std::min(manual.pageCount, fits);
    const int32_t x = c.x, y = c.y;
    helpDrawBox(x, y, HELP_INDEX_W, chapters * HELP_INDEX_ROW_H + HELP_INDEX_FRAME_H, "How to Play");
    for (int32_t i = 1; i <= chapters; i++) {
        const char* title = manual.getPageTitle(i);
        int32_t size = 18;
        tSetFontSize(size);
        while (size > 10 && tGetStringLen(title) > 890) tSetFontSize(size -= 2);
        guiSetFontSize(size);
        if (guiButton(HELP_ID_CHAPTER_FIRST + i, x + 10, y + 40 + (i - 1) * HELP_INDEX_ROW_H, 900, 26, title)) {
            inGameWindowId = HELP_WINDOW_VIEWER_FIRST;
            ingameHelpPage = i;
        }
        guiSetFontSize(0);
    }
    const int32_t bx = x + HELP_INDEX_W + 10;
    helpDrawBox(bx, y, 295, 98, "Interface");
    tSetFontSize(18);
    if (guiButton(HELP_ID_HOTKEYS, bx + 10, y + 38, 275, 26, textTranslate("Hot Keys")))
        inGameWindowId = HELP_WINDOW_HOTKEYS;
    if (guiButton(HELP_ID_GALAXY_MAP, bx + 10, y + 66, 275, 26, textTranslate("Galaxy map")))
        inGameWindowId = HELP_WINDOW_GALAXY_MAP;
}
}  // namespace

// [SECTION] Page picture

namespace {
/** What a picture of the text area shows: the page, its font, the area and the scroll. */
struct HelpPictureKey {
    const CHelpManual* manual = nullptr;
    int32_t page = 0;
    std::string font;
    int32_t fontSize = 0;
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t offset = 0;
    int32_t windowW = 0, windowH = 0;
    float scale = 0.0f;
    bool operator==(const HelpPictureKey& o) const
    {
        return manual == o.manual && page == o.page && fontSize == o.fontSize && x == o.x && y == o.y && w == o.w &&
               h == o.h && offset == o.offset && windowW == o.windowW && windowH == o.windowH && scale == o.scale &&
               font == o.font;
    }
};

/** The picture of the text area as last drawn: once the page has been shown the same way
 *  for two frames, the drawn area is read back into an image, and later frames draw that
 *  one image instead of every glyph until the page, font, area or scroll changes. */
struct HelpPicture {
    int32_t image = 0;
    bool valid = false;
    HelpPictureKey key;
    HelpPictureKey lastDrawn;  ///< what the text area showed in the last frame
    bool shown = false;        ///< the last frame drew the picture
};
HelpPicture picture;

/** The window pixels of a layout rectangle. */
struct HelpPixelRect {
    int32_t x, y, w, h;
};
HelpPixelRect pixelRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const int32_t px = static_cast<int32_t>(static_cast<float>(x) * uiScale);
    const int32_t py = static_cast<int32_t>(static_cast<float>(y) * uiScale);
    const int32_t pw = static_cast<int32_t>(static_cast<float>(x + w) * uiScale) - px;
    const int32_t ph = static_cast<int32_t>(static_cast<float>(y + h) * uiScale) - py;
    return HelpPixelRect{px, py, pw, ph};
}

/** True when the picture's pixels were dropped (the developer's reload of every image). */
bool pictureLost()
{
    const uint8_t* pixels = nullptr;
    return !gGetImagePixels(picture.image, &pixels, nullptr, nullptr) || pixels == nullptr;
}

/** Reads the drawn text area back into the picture's image; false when it cannot. */
bool capturePicture(const HelpPictureKey& key)
{
    const HelpPixelRect r = pixelRect(key.x, key.y, key.w, key.h);
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > windowWidth || r.y + r.h > windowHeight) return false;
    const size_t row = static_cast<size_t>(r.w) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(r.h));
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(r.x, windowHeight - r.y - r.h, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    std::vector<uint8_t> pixels(bottomUp.size());
    for (int32_t y = 0; y < r.h; y++)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(r.h - 1 - y)), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (picture.image == 0) picture.image = gCreateNewImage(r.w, r.h, ":help page picture");
    if (picture.image == 0) return false;
    gSetImagePixels(picture.image, r.w, r.h, std::move(pixels));
    picture.key = key;
    picture.valid = true;
    return true;
}
}  // namespace

/** See help_screen.h. */
void helpPictureForget()
{
    picture.valid = false;
    picture.shown = false;
    picture.lastDrawn = HelpPictureKey();
}

/** See help_screen.h. */
bool helpPictureShown() { return picture.shown; }

// [SECTION] Viewer

/** See help_screen.h. */
int32_t helpViewerTitleRoom(int32_t left, int32_t right)
{
    const int32_t centre = (left + right) / 2;
    return std::max(
        0, 2 * std::min(centre - (left + HELP_TITLE_CLEARANCE_LEFT), right - HELP_TITLE_CLEARANCE_RIGHT - centre));
}

/** See help_screen.h. */
int32_t helpViewerTitleFont(const char* title, int32_t left, int32_t right)
{
    const int32_t room = helpViewerTitleRoom(left, right);
    int32_t size = HELP_TITLE_FONT;
    tSetFontSize(size);
    while (size > HELP_TITLE_FONT_MIN && tGetStringLen(title) > room) tSetFontSize(size -= 2);
    return size;
}

/** See help_screen.h. */
void helpManualViewer(CHelpManual& manual, int32_t page, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!manual.loaded) manual.load();
    CHelpViewState& v = helpView;
    const bool textKeys = !guiTextInputActive;
    // 1. Previous and next page (buttons, "," and ".").
    tSetFontSize(18);
    guiSetFontSize(18);
    int32_t next = page;
    if (page <= 1) guiSetDisabledColor();
    if (guiButton(HELP_ID_PREVIOUS, left, top, 30, 26, " < ") && page > 1) next = page - 1;
    guiButtonColorReset();
    if (page >= manual.pageCount) guiSetDisabledColor();
    if (guiButton(HELP_ID_NEXT, right - 144, top, 30, 26, " > ") && page < manual.pageCount) next = page + 1;
    guiButtonColorReset();
    if (textKeys && engineInput.keyPressed == SDLK_COMMA) {
        engineInput.keyPressed = 0;
        next = page - 1;
    } else if (textKeys && engineInput.keyPressed == SDLK_PERIOD) {
        engineInput.keyPressed = 0;
        next = page + 1;
    }
    if (next != page) {
        next = std::clamp(next, 1, std::max(1, manual.pageCount));
        ingameHelpPage = page = next;
    }

    // 2. Font size and Back.
    if (guiButton(HELP_ID_FONT_DOWN, right - 108, top, 24, 26, "-"))
        v.fontSize = std::max(HELP_FONT_MIN, v.fontSize - 1);
    guiSetTooltip(HELP_ID_FONT_DOWN, textTranslate("Decrease font size."));
    if (guiButton(HELP_ID_FONT_UP, right - 80, top, 24, 26, "+")) v.fontSize = std::min(HELP_FONT_MAX, v.fontSize + 1);
    guiSetTooltip(HELP_ID_FONT_UP, textTranslate("Increase font size."));
    const bool back = guiButton(HELP_ID_BACK, right - 52, top, 52, 26, textTranslate("Back"));
    guiSetFontSize(0);
    if (back || (textKeys && engineInput.keyPressed == SDLK_BACKSPACE)) {
        if (!back) engineInput.keyPressed = 0;
        inGameWindowId = IWINDOW_ID_HELP_INDEX;
        guiBlockInputThisFrame();
        return;
    }

    // 3. The title of the page (as it is after this frame's steps), centred; a long one
    //    shrinks so that it stays clear of the page and font buttons.
    const char* title = manual.getPageTitle(page);
    const int32_t titleSize = helpViewerTitleFont(title, left, right);
    tSetColorById(COLID_GREEN);
    tSetPosition((left + right) / 2 - tGetStringLen(title) / 2, top + (HELP_TITLE_FONT - titleSize) / 2);
    tPrint(title);

    // 4. The text: wrapped once per page, font and width; a scroller when taller than the area.
    tSetFontSize(v.fontSize);
    const int32_t areaTop = top + 36;
    const int32_t areaH = std::max(0, bottom - areaTop);
    const int32_t width = right - left - 50;
    const std::vector<HelpLine>* lines = manual.getPageLines(page, tGetFontName(), v.fontSize, width, currentWidths());
    const int32_t lineH = std::max(1, tGetLineHeight());
    const int32_t count = lines ? static_cast<int32_t>(lines->size()) : 0;
    const int32_t textH = count * lineH;
    v.textHeight = textH;
    v.areaHeight = areaH;
    if (v.scrollPage != page) {
        v.scrollPage = page;
        v.scroll = 0;
    }
    const int32_t total = (textH + HELP_SCROLL_UNIT - 1) / HELP_SCROLL_UNIT;
    const int32_t view = areaH / HELP_SCROLL_UNIT;
    if (textH > areaH) {
        const bool overMap = guiHost().mouseOverFreeMap && guiHost().mouseOverFreeMap();
        v.scroll = v.scroller.render(GUI_SCROLLER_TYPE_PNG, 1.0f, right - 24, areaTop, bottom, v.scroll, 0, total, view,
                                     HELP_SCROLL_WHEEL_STEPS, textKeys, !overMap, false, true);
    } else {
        v.scroll = 0;
    }
    if (lines == nullptr) {
        // Out of range (logged once by the manual): "ERROR" as the text.
        tSetPosition(left + 10, areaTop);
        tSetColorById(COLID_WHITE);
        tPrint("ERROR");
        return;
    }
    const int32_t offset = v.scroll * HELP_SCROLL_UNIT;
    // The text area ends left of the scroller, so that the picture never holds it.
    HelpPictureKey key;
    key.manual = &manual;
    key.page = page;
    key.font = tGetFontName();
    key.fontSize = v.fontSize;
    key.x = left;
    key.y = areaTop;
    key.w = right - HELP_TEXT_RIGHT_MARGIN - left;
    key.h = areaH;
    key.offset = offset;
    key.windowW = windowWidth;
    key.windowH = windowHeight;
    key.scale = uiScale;
    if (!renderer.rendering) return;
    if (picture.valid && picture.key == key && !pictureLost()) {
        picture.lastDrawn = key;
        picture.shown = true;
        gSetColor(255, 255, 255);
        gBlitScaled(picture.image, key.x, key.y, key.w, key.h);
        tSetColorById(COLID_WHITE);
        return;
    }
    const int32_t first = std::max(0, offset / lineH);
    const int32_t last = std::min(count, (offset + areaH) / lineH + 1);
    gClipping(key.x, key.y, key.w, key.h);
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 1);
    const uint8_t wrapWas = textCursor.wrapOn;
    textCursor.wrapOn = 0;
    for (int32_t i = first; i < last; i++) {
        tSetPosition(left + 10, areaTop + i * lineH - offset);
        printLine((*lines)[static_cast<size_t>(i)], 255, 255, 255);
    }
    textCursor.wrapOn = wrapWas;
    EngineGraphics::setMode(GFX_MODE_SCISSOR, 0);
    tSetColorById(COLID_WHITE);
    // Shown the same way as in the last frame: keep the picture for the next ones.
    const bool steady = picture.lastDrawn == key;
    picture.valid = false;
    picture.shown = false;
    picture.lastDrawn = key;
    if (steady) capturePicture(key);
}

// [SECTION] Window

/** See help_screen.h. */
void helpHowToPlay()
{
    const int32_t id = inGameWindowId;
    if (id == IWINDOW_ID_HELP_INDEX) {
        helpIndex();
    } else if (id >= HELP_WINDOW_VIEWER_FIRST && id <= HELP_WINDOW_VIEWER_LAST) {
        const IWindowRect c = iWindowContent;
        helpManualViewer(id == HELP_WINDOW_VIEWER_FIRST ? helpGameManual() : helpManuals[id - IWINDOW_ID_HELP_INDEX],
                         ingameHelpPage, c.x, c.y, c.right, c.bottom);
    } else if (id == HELP_WINDOW_HOTKEYS) {
        helpHotkeysPage();
    } else if (id == HELP_WINDOW_GALAXY_MAP) {
        helpGalaxyMapPage();
    } else if (helpView.badWindowLogged != id) {
        helpView.badWindowLogged = id;
        logError("[Help] manual id out of range (%d) - ABORTED\n", id - IWINDOW_ID_HELP_INDEX);
    }
}

/** See menus_screens.h: the window frame titled "Help - Manual" around the page. */
void helpWindow()
{
    iWindowOpen(0, 0, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    std::string title = textTranslate("Help");
    title += " - ";
    title += textTranslate("Manual");
    iWindowTitle(title.c_str());
    CInterface::beginTabs();
    CInterface::endTabs();
    tSetColorById(COLID_WHITE);
    helpHowToPlay();
    iWindowEnd();
    tSetColorById(COLID_WHITE);
}
