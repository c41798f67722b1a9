// ingame_util.cpp: the interface services shared by the in-game screens (see
// ingame_util.h).
#include "game/ui/ingame_util.h"

#include "engine/core/color.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/engine.h"
#include "engine/gfx/cursor.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/richtext.h"
#include "gui/scroller.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>
#include <map>

uint8_t ingameCheatPanel = 0;
uint8_t ingameShowAllUnfinished = 0;
int32_t interfaceScrollerCounter = -1;

namespace {
/** One numbered scroller kept from frame to frame. */
struct CInterfaceScrollerInstance {
    int32_t current = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t visible = 0;
    int32_t step = 0;
    uint8_t wheel = 0;
    uint8_t keys = 0;
    uint8_t style = 0;
    int32_t kind = GUI_SCROLLER_TYPE_PNG;
    uint8_t draw = 1;
    CGUIScrollerRenderer renderer;
};
CInterfaceScrollerInstance scrollers[INTERFACE_SCROLLERS];

/** The big cursor was looked for / loaded (each at most once per run). */
bool bigCursorTried = false;
bool bigCursorLoaded = false;

/** The big cursor replaces the arrow on wide windows and gives way below. */
void bigCursorRule()
{
    if (!bigCursorTried) {
        bigCursorTried = true;
        if (fExists(INTERFACE_BIG_CURSOR_FILE))
            bigCursorLoaded = cursorLoadFile(INTERFACE_BIG_CURSOR_ID, INTERFACE_BIG_CURSOR_FILE, 0, 0);
    }
    if (!bigCursorLoaded) return;
    const int32_t current = cursorGetCurrent();
    const int32_t chosen = interfaceBigCursorChoice(current, windowWidth);
    if (chosen != current) cursorSelect(chosen);
}
}  // namespace

/** The arrow becomes the big cursor on wide windows; the big cursor gives way below. */
int32_t interfaceBigCursorChoice(int32_t current, int32_t windowPixelWidth)
{
    if (windowPixelWidth >= INTERFACE_BIG_CURSOR_WIDTH)
        return current == CURSOR_ARROW ? INTERFACE_BIG_CURSOR_ID : current;
    return current == INTERFACE_BIG_CURSOR_ID ? CURSOR_ARROW : current;
}

// [SECTION] Named colours

namespace {
/** The interface's own values of the names it draws with. */
struct CColourFallback {
    const char* name;
    CIngameRgb rgb;
};
const CColourFallback COLOUR_FALLBACKS[] = {
    {"GUI-bg", {20, 28, 42}},
    {"GUI-frontbutton", {92, 140, 188}},
    {"audience-blue", {28, 136, 232}},
    {"interface-top-text", {220, 226, 236}},
    {"interface-importanttextarea-bg", {28, 38, 56}},
    {"reportbutton", {44, 58, 80}},
    {"reportbuttonimportant", {112, 88, 36}},
};
std::map<std::string, CIngameRgb> colourCache;
}  // namespace

/** The named colour, or the interface's own value when the colour file lacks it. */
CIngameRgb ingameColour(const char* name)
{
    const std::string key = name ? name : "";
    auto it = colourCache.find(key);
    if (it != colourCache.end()) return it->second;
    CIngameRgb rgb;
    if (colorNameDefined(key.c_str())) {
        rgb.r = iniGetInt(COLOR_FILE, key.c_str(), "r");
        rgb.g = iniGetInt(COLOR_FILE, key.c_str(), "g");
        rgb.b = iniGetInt(COLOR_FILE, key.c_str(), "b");
    } else {
        bool known = false;
        for (const CColourFallback& f : COLOUR_FALLBACKS)
            if (key == f.name) {
                rgb = f.rgb;
                known = true;
            }
        if (!known) colorLogMissingName(key.c_str());
    }
    colourCache[key] = rgb;
    return rgb;
}

/** The named colour as the button colour. */
void ingameSetButtonColour(const char* name)
{
    const CIngameRgb c = ingameColour(name);
    guiSetButtonColor(c.r, c.g, c.b);
}

/** The named colour as the drawing colour. */
void ingameSetDrawColour(const char* name)
{
    const CIngameRgb c = ingameColour(name);
    gSetColor(c.r, c.g, c.b);
}

/** The named colour as the text colour. */
void ingameSetTextColour(const char* name)
{
    const CIngameRgb c = ingameColour(name);
    tSetColor(c.r, c.g, c.b);
}

// [SECTION] Frame end

/** End of a front-end frame. */
void interfaceFrameEnd()
{
    tooltipDrawActive();
    if (engineInput.keyPressed == SDLK_PRINTSCREEN) interfaceScreenshot(INTERFACE_SCREENSHOT_PREFIX);
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetShadowColorById(COLID_BLACK);
    guiUpdateCursor();
    bigCursorRule();
    interfaceScrollerCounter = -1;
}

// [SECTION] Scrollers

/** First up to the minimum, then down to the top, so the top wins when the two cross
 *  (on the first use, all values 0, the current becomes 0). */
int32_t interfaceScrollerClamp(int32_t current, int32_t minimum, int32_t maximum, int32_t visible)
{
    const int32_t top = maximum - visible > 0 ? maximum - visible : 0;
    int32_t clamped = current;
    if (clamped < minimum) clamped = minimum;
    if (clamped > top) clamped = top;
    return clamped;
}

/** The next numbered scroller of the frame. */
int32_t interfaceScroller(int32_t p1, int32_t p2, int32_t p3, int32_t current, int32_t minimum, int32_t maximum,
                          int32_t visible, int32_t step, bool wheel, bool keys, int32_t reset)
{
    if (reset == INTERFACE_SCROLLER_RESET) {
        interfaceScrollerCounter = -1;
        return 0;
    }
    interfaceScrollerCounter++;
    if (interfaceScrollerCounter > INTERFACE_SCROLLERS - 1) {
        logError("interfaceScroller - scroller instance limit exceeded - terminated\n");
        return 0;
    }
    CInterfaceScrollerInstance& s = scrollers[interfaceScrollerCounter];
    s.wheel = wheel ? 1 : 0;
    s.keys = keys ? 1 : 0;
    const int32_t clamped = interfaceScrollerClamp(current, s.minimum, s.maximum, s.visible);
    s.minimum = minimum;
    s.maximum = maximum;
    s.visible = visible;
    s.step = step;
    s.current = s.renderer.render(s.kind, uiScale, p1, p2, p3, clamped, minimum, maximum, visible, step, s.keys != 0,
                                  s.wheel != 0, s.style != 0, s.draw != 0);
    return s.current;
}

// [SECTION] Text

/** Prints the text line by line within the width. */
void interfaceTextWrapped(const char* text, int32_t width, bool measureOnly)
{
    if (!text) text = "";
    char line[INTERFACE_WRAP_LINE_MAX + 1];
    size_t pos = 0;
    for (;;) {
        int32_t len = 0;
        int32_t sum = 0;
        bool atEnd = false;
        for (;;) {
            const char c = text[pos + static_cast<size_t>(len)];
            if (c == '\0') {
                atEnd = true;
                break;
            }
            line[len] = c;
            const char one[2] = {c, '\0'};
            sum += tGetStringLen(one);
            len++;
            if (c == '\n' || sum >= width || len >= INTERFACE_WRAP_LINE_MAX) break;
        }
        int32_t keep = len;
        size_t next = pos + static_cast<size_t>(len);
        if (!atEnd) {
            // Cut at the last blank or line feed (searched back to the second character);
            // reading goes on after it. Without one the line keeps every character.
            for (int32_t k = len - 1; k >= 1; k--)
                if (line[k] == ' ' || line[k] == '\n') {
                    keep = k;
                    next = pos + static_cast<size_t>(k) + 1;
                    break;
                }
        }
        line[keep] = '\0';
        if (!measureOnly) tPrint(line);
        else if (line[0] == '\n') tNewLine();  // a blank line moves the cursor when measured as when printed
        if (line[0] != '\n') tNewLine();
        if (atEnd) break;
        pos = next;
        if (text[pos] == '\0') break;
    }
}

// [SECTION] Crests, boxes and pictures

/** The owner's crest at the text cursor. */
void interfaceDrawOwnerCrest(int32_t owner, int32_t size)
{
    if (owner < 1 || owner > ownerCount - 1 || owner >= OWNER_SLOTS) {
        logError("interfaceDrawOwnerCrest owner ID out or range #%d  (si=%d)\n", owner, size);
        return;
    }
    const COwner& o = owners[owner];
    if (o.crestFixedColours) gSetColorById(COLID_WHITE);
    else gSetColor(o.colour[0][0], o.colour[0][1], o.colour[0][2]);
    const int32_t s = size == 0 ? tGetFontSize() : size;
    const char* crest = s > 32 ? o.crest : o.crestSmall;
    const std::string file(crest, strnlen(crest, sizeof o.crest));
    if (!file.empty()) tDrawImageFile(file.c_str(), s);
    gSetColorById(COLID_WHITE);
}

/** A framed box with cut corners. */
void interfaceImportantTextArea(int32_t x, int32_t y, int32_t w, int32_t h)
{
    gFill(x, y + 1, w, h - 2, 0, 0, 0, 255);
    gFill(x + 1, y, w - 2, h, 0, 0, 0, 255);
    ingameSetDrawColour("interface-importanttextarea-bg");
    gFillCurrentColor(x + 2, y + 2, w - 4, h - 4);
    tSetPosition(x + 4, y + 3);
    gSetColorById(COLID_WHITE);
    tSetColorById(COLID_WHITE);
}

/** The big picture right of the open window. */
void interfaceDrawBigPicture(const char* name)
{
    char file[300];
    snprintf(file, sizeof file, "data/images/big/%.255s", name ? name : "");
    const int32_t x = iWindowContent.right - 258;
    const int32_t id = gGetImageIdFromFilename(file);
    gSetColor(255, 255, 255);
    if (id > 0) gBlitPart(id, x, 142, 256, 592, 0, 0, 255, 591);
    gRectColor(x, 142, 256, 592, 0, 0, 0, 150);
    gRectColor(x + 1, 143, 254, 590, 0, 0, 0, 100);
}

/** The notice of an unfinished section, in its own colours and outline; the window goes on
 *  in the style it had. */
void interfaceUnfinishedNotice(const char* text, const char* secondText)
{
    const CTextStyleScope keepStyle;
    tEndMeasure();
    const int32_t keepX = tGetX();
    const IWindowRect& c = iWindowCurrent;
    const int32_t middle = c.x + c.w / 2;
    fontSizeText();
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetColorByIdAndShadow(COLID_RED, 1.0f);
    tNewLine();
    const auto centred = [middle](const char* s) {
        tSetCursor(middle - tGetStringLen(s) / 2, tGetY());
        tPrint(s);
    };
    centred("UNFINISHED");
    tNewLine();
    tNewLine();
    centred("This part of the game is unfinished.");
    tNewLine();
    tNewLine();
    tSetPosition(c.x + 32, tGetY());
    tBeginMeasure(c.x + 32, c.right - 32);
    fontSizeSmall();
    tSetColorById(COLID_YELLOW);
    if (text && *text) tPrint(text);
    if (secondText && *secondText) {
        tNewLine();
        tNewLine();
        tSetColorById(COLID_GREEN);
        tPrint(secondText);
    }
    tEndMeasure();
    fontSizeSmall();
    tNewLine();
    tNewLine();
    fontSizeTiny();
    if (devMode && testerMode && !ingameCleanScreen) {
        guiButtonAutoTooltip(1, "[DEV] Show Unfinished", "show ALL unfinished sections");
        if (guiLastClicked()) ingameShowAllUnfinished = 1;
    }
    tSetPosition(keepX, tGetY());
    tBeginMeasure(c.x, c.right);
}

/** Whether the developer's cheat panel is drawn. */
bool devMiniCheatPanelShown() { return ingameCheatPanel && testerMode && !ingameCleanScreen; }

/** The developer's cheat panel under the open window. */
bool devMiniCheatPanel(bool fullHeight)
{
    if (!devMiniCheatPanelShown()) return false;
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    const int32_t x = iWindowContent.x;
    const int32_t y = iWindowContent.bottom + CHEATPANEL_GAP;
    tSetPosition(x, y);
    const int32_t h = fullHeight ? screenHeight - y - 32 : CHEATPANEL_LINES * tGetLineHeight() + CHEATPANEL_PAD;
    const int32_t w = iWindowContent.w;
    interfaceAreaAdd(x, y, x + w, y + h, IAREA_KIND_WINDOW);
    tooltipHoverCheck(x, y, x + w, y + h);
    iWindowSmall(0, x, y, w, h);
    fontSizeTiny();
    tPrint("DEV [mini cheat panel]\n");
    return true;
}

/** Ends the open window. */
void interfaceWindowEnd() { iWindowEnd(); }

// [SECTION] Screenshots

/** The next free screenshot name of this version. */
std::string interfaceScreenshotName(const std::string& prefix, const std::function<bool(const std::string&)>& exists)
{
    char version[48];
    snprintf(version, sizeof version, "_v%d.%d.%d", buildVersion[0], buildVersion[1], buildVersion[2]);
    std::string name = prefix + version + ".png";
    if (!exists(name)) return name;
    for (int32_t n = 2; n <= INTERFACE_SCREENSHOTS_MAX; n++) {
        name = prefix + version + "_" + std::to_string(n) + ".png";
        if (!exists(name)) return name;
    }
    return std::string();
}

/** Saves the frame under the next free name in the current folder. */
void interfaceScreenshot(const char* prefix)
{
    const std::string name = interfaceScreenshotName(prefix ? prefix : INTERFACE_SCREENSHOT_PREFIX,
                                                     [](const std::string& n) { return fExists(n.c_str()); });
    if (name.empty()) {
        logWarning("Screenshot not taken! Too many existing screenshot files detected (max 100).\n");
        return;
    }
    if (gTakeScreenshot(name.c_str())) logNotice("Screenshot taken\n");
}

/** Scrollers and the big cursor back to their start. */
void interfaceUtilReset()
{
    for (CInterfaceScrollerInstance& s : scrollers) s = CInterfaceScrollerInstance();
    interfaceScrollerCounter = -1;
    bigCursorTried = false;
    bigCursorLoaded = false;
    colourCache.clear();
    ingameCheatPanel = 0;
    ingameShowAllUnfinished = 0;
}
