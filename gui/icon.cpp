// icon.cpp: drawing interface icons, owner crests and value lines at the text cursor.
#include "gui/icon.h"

#include "engine/core/color_ids.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/model/format.h"
#include "gui/model/gui_services.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "gui/model/value_line.h"
#include "gui/window.h"

#include <string>

namespace {
/** Largest crest drawn from the small crest file. */
constexpr int32_t CREST_SMALL_MAX = 32;

/** The crest record filled for each draw; it keeps its file names' memory between frames.
 *  Drawing a crest never draws another one, so it is not in use twice at once. */
CGuiOwnerCrest crestBuffer;

/** Draws a crest file at the cursor in the owner's colour (white when full-colour). */
void drawCrest(int32_t owner, int32_t size)
{
    if (owner == 0) {
        tDrawImageFile(ICON_EMPTY_CREST, size);
        return;
    }
    CGuiOwnerCrest& crest = crestBuffer;
    guiOwnerCrest(owner, crest);
    const std::string& file = size > CREST_SMALL_MAX ? crest.largeFile : crest.smallFile;
    if (crest.fullColor) gSetColor(255, 255, 255);
    else gSetColor(crest.r, crest.g, crest.b);
    tDrawImageFile(file.c_str(), size);
    gSetColor(255, 255, 255);
}
}  // namespace

/** Draws an interface icon; small fonts draw it one pixel higher. */
void iDrawIcon(int32_t id)
{
    const CIconInfo info = iconInfo(id);
    if (!info.file[0]) return;
    const bool raise = tGetFontSize() <= 14;
    if (raise) tSetCursor(tGetX(), tGetY() - 1);
    if (info.tint == ICON_TINT_NONE) {
        const int32_t v = static_cast<int32_t>(info.brightness * 255.0f);
        gSetColor(v, v, v);
        tDrawImageFile(info.file, ICON_SIZE);
    } else {
        if (info.tint == ICON_TINT_EMPIRE) {
            CGuiOwnerCrest& empire = crestBuffer;
            guiOwnerCrest(1, empire);
            gSetColor(empire.r, empire.g, empire.b);
        } else if (info.tint == ICON_TINT_RED) {
            gSetColorById(COLID_RED);
        } else {
            gSetColor(255, 255, 255);
        }
        tDrawImageFileSized(info.file, info.width, ICON_SIZE);
    }
    gSetColor(255, 255, 255);
    if (raise) tSetCursor(tGetX(), tGetY() + 1);
}

/** Draws an image file at 16 x 16. */
void iDrawImageSmall(const char* file) { tDrawImageFile(file ? file : "", ICON_SIZE); }

/** The owner's small crest at 16 x 16. */
void iDrawOwnerCrest(int32_t owner)
{
    if (owner < 0 || owner >= GUI_OWNER_SLOTS) {
        logError("[iDrawOwnerCrest] owner ID out or range #%d  (si=%d)\n", owner, ICON_SIZE);
        return;
    }
    drawCrest(owner, ICON_SIZE);
}

/** The owner's crest at a size. */
void iDrawOwnerCrestSized(int32_t owner, int32_t size)
{
    if (owner < 0 || owner >= GUI_OWNER_SLOTS) {
        logError("[iDrawOwnerCrest] owner ID out or range #%d  (si=%d)\n", owner, size);
        return;
    }
    if (size == 0 && owner != 0) size = tGetFontSize();
    drawCrest(owner, size);
}

/** See icon.h. */
void iDrawPicture(const char* file, int32_t x, int32_t y, int32_t w, int32_t h)
{
    gBlitFileScaled(file ? file : "", x, y, w, h);
    if (layoutRecording()) layoutRecordPicture(x, y, w, h, file);
}

/** See icon.h. */
void iDrawImageBox(const char* file, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (layoutRecording()) layoutRecordAdd(LAYOUT_AREA, x, y, w, h, "image box");
    gBlitFileScaled(file ? file : "", x, y, w, h);
}

/** Prints the value with separators in colour 4, then colour 2. */
void iPrintThousands(int32_t value)
{
    tSetColorById(COLID_LIGHTGREY);
    tPrintString(formatThousands(value));
    tSetColorById(COLID_WHITE);
}

/** Font size 18 (16 wide). */
void fontSizeText() { tSetFontSize(wideFontMode ? 16 : 18); }
/** Font size 24. */
void fontSizeLarge() { tSetFontSize(24); }
/** Font size 16 (14 wide). */
void fontSizeSmall() { tSetFontSize(wideFontMode ? 14 : 16); }
/** Font size 13 (10 wide). */
void fontSizeTiny() { tSetFontSize(wideFontMode ? 10 : 13); }

// [SECTION] value lines

/** Draws the line's pieces: texts literally, amounts with their icons. */
void CValueTextLine::draw() const
{
    // Lines are drawn (and measured) many times a frame: the pieces are refilled into one
    // buffer that keeps its memory. Drawing a piece never draws a value line, so the buffer
    // is not in use twice at once.
    static CValueLinePieces pieces;
    valueLinePieces(*this, pieces);
    for (const CValueLinePiece& piece : pieces) {
        if (piece.isIcon) iDrawIcon(piece.icon);
        else tPrintString(piece.text);
    }
}

/** The text's width, or with values the x reached drawing it off-screen with rendering off. */
int32_t CValueTextLine::getWidth() const
{
    if (!hasValues) return tGetStringLenString(text);
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    const int32_t marginX = textCursor.marginX;
    const int32_t marginY = textCursor.marginY;
    const uint8_t rendering = renderer.rendering;
    gDisableRendering();
    tSetCursor(0, screenHeight + 1000);
    draw();
    const int32_t width = tGetX();
    textCursor.marginX = marginX;
    textCursor.marginY = marginY;
    tSetCursor(x, y);
    if (rendering) gEnableRendering();
    return width;
}
