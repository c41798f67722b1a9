// portrait.cpp: the portrait widget, an owner's portrait frame and the office bar
// (see portrait.h). Faces come composited from the look cache (portrait_cache.h).
#include "court/ui/court_ui_util.h"
#include "court/ui/portrait.h"

#include "court/model/card_rules.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "court/model/portrait_plan.h"
#include "court/ui/court_screens.h"
#include "court/ui/portrait_cache.h"
#include "engine/core/color.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/tooltip.h"
#include "gui/window.h"

#include <cstdio>

namespace {

// Backdrop that portraitDraw puts behind a traitor's face in place of PORTRAIT_BG_EMPIRE.
constexpr const char* BG_REBEL = "data/images/portrait/alien/alien-empire-rebel-bg.png";
constexpr const char* FIRE_FILE = "data/images/portrait/fire.png";
/** The honorary-title markers by count. */
const char* const TITLE_MARKERS[4] = {"", "data/images/portrait/honorarytitle_x1.png",
                                      "data/images/portrait/honorarytitle_x2.png",
                                      "data/images/portrait/honorarytitle_x3.png"};

/** A palette colour's components. */
CPortraitRgb paletteColour(int32_t colorId)
{
    // Starts from white, so a component that courtPaletteRgb leaves unwritten stays at 255. The
    // casts below keep only the low eight bits, so components have to lie in 0..255.
    int32_t r = 255, g = 255, b = 255;
    courtPaletteRgb(colorId, r, g, b);
    return CPortraitRgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

/** The tooltip of the house crest on a portrait. */
void houseAffiliationTooltip(const CPersonnel& p, CRichText& rt)
{
    const int32_t h = p.house;
    // The first match wins, so the order ranks the ties: a house member who also has
    // TRAIT_AFFILIATED is still described as a member. The house number is used unchecked here;
    // portraitDraw calls this only for 1..HOUSE_LAST.
    if (p.houseMember) richTextAppend(rt, "Member of the House ");
    else if (p.houseServant) richTextAppend(rt, "Personal servant of the House ");
    else if (p.hasTrait(TRAIT_AFFILIATED)) richTextAppend(rt, "Closely affiliated with the House ");
    else richTextAppend(rt, "Supporter of the House ");
    richTextAppendHouseCrestName(rt, h);
    richTextAppend(rt, " (");
    richTextAppendColored(rt, houseGetRelationsColor(h), houseGetRelationsName(h));
    richTextAppend(rt, ").");
    if (p.courtier) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, "Provides ");
        richTextAppendInt(rt, courtInfluenceForHouse(p.courtSeat));
        richTextAppend(rt, " court influence for House ");
        richTextAppendHouseCrestName(rt, h);
        richTextAppend(rt, ".");
    }
}

/** The tooltip of the honorary-title marker. */
void honoraryTitlesTooltip(const CPersonnel& p, int32_t count, CRichText& rt)
{
    richTextAppend(rt, p.firstName);
    richTextAppend(rt, " ");
    richTextAppend(rt, p.surname);
    richTextAppendHouseCrest(rt, p.house);
    richTextAppend(rt, " holds ");
    richTextAppendInt(rt, count);
    richTextAppend(rt, " honorary titles.");
    // The list is read from the title flags themselves, while the number in the sentence above is
    // the caller's count.
    for (int32_t t = HONORARYTITLE_FIRST; t <= HONORARYTITLE_LAST; t++) {
        if (!p.titles[t]) continue;
        richTextAppend(rt, "\n * ");
        richTextAppend(rt, honoraryTitleGetName(t));
    }
    richTextNewLine(rt);
    richTextAppendNote(rt, "Honorary titles are issued by Heraldic Bureau and granted personally by the Emperor to "
                           "minor nobles. Upon granting Authority and Monarchism of the noble can increase, also "
                           "opinion of the house is increased as well.");
}

}  // namespace

// [SECTION] the face

/** See portrait.h. */
CPortraitLook::CPortraitLook(int32_t iPerson)
{
    // An invalid person leaves the look without a subject, and draw then does nothing. Callers can
    // therefore pass the result of a lookup without testing it first.
    if (!courtPersonValid(iPerson)) return;
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    valid_ = true;
    // The facts that shape the face are copied out of the record here, so draw works from subject_
    // alone and does not go back to personnel.
    subject_.seed = static_cast<uint32_t>(p.portraitSeed);
    subject_.sex = p.sex == 1 ? 1 : 0;
    subject_.ageClass = p.ageClass;
    subject_.office = p.office;
    subject_.rank = p.rank;
    subject_.houseMember = p.houseMember != 0;
    subject_.memberRole = p.memberRole;
    subject_.alive = p.alive != 0;
    // The range check guards the index into houses; a person with no house keeps the subject's
    // default rank and scheme.
    if (p.house >= 1 && p.house <= HOUSE_LAST) {
        subject_.houseRank = houses[p.house].rank;
        subject_.houseScheme = houses[p.house].uniformColour;
    }
    if (p.ministry >= DEPARTMENT_FIRST && p.ministry <= DEPARTMENT_LAST) {
        subject_.ministry = p.ministry;
        subject_.ministryColor = paletteColour(departmentGetColor(p.ministry));
    }
}

/** See portrait.h. */
void CPortraitLook::draw(int32_t x, int32_t y) const
{
    if (!valid_) return;
    // Only a positive id is an image to blit; otherwise the background drawn by the caller stays
    // visible without a face.
    const int32_t id = portraitFaceImage(subject_);
    if (id > 0) gBlitScaled(id, x, y, PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE);
}

// [SECTION] the widget

/** See portrait.h. */
int32_t personnelOfficeBarCode(int32_t iPerson)
{
    if (!courtPersonValid(iPerson)) return 0;
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    // The record is reduced to plain facts, and officeBarCode alone decides which of them the bar
    // shows when several hold at once.
    COfficeBarFacts f;
    f.office = p.office;
    f.minister = p.ministry != 0;
    f.diplomatPosition = p.diplomatPosition != 0;
    f.advisor = p.titles[TITLE_ADVISOR] != 0;
    f.inspector = p.titles[TITLE_INSPECTOR] != 0;
    f.onMission = p.onMission != 0;
    f.traitor = p.traitor != 0;
    return officeBarCode(f);
}

/** See portrait.h. */
void portraitDrawOfficeBar(int32_t code, int32_t ministry, int32_t sex, int32_t x, int32_t y)
{
    const COfficeBarStyle style = officeBarStyle(code, sex);
    // The ministry number matters only for the ministry tint, which is why portraitDrawFrame can
    // pass 0. With any other tint the bar takes whatever colour is current.
    if (style.tint == OFFICEBAR_TINT_COLORID) gSetColorById(style.colorId);
    else if (style.tint == OFFICEBAR_TINT_MINISTRY) gSetColorById(departmentGetColor(ministry));
    gBlitFile(officeBarImageFile(style.image), x - 6, y);
    // The bar's left end is slanted: its full height starts OFFICEBAR_SLANT in.
    if (layoutRecording())
        layoutRecordAdd(LAYOUT_AREA, x - 6 + OFFICEBAR_SLANT, y, OFFICEBAR_W - OFFICEBAR_SLANT, OFFICEBAR_H,
                        "office bar");
    // Resets the tint before the early return below, so a bar without a label does not colour what
    // is drawn next either.
    gSetColor(255, 255, 255);
    if (!style.label[0]) return;
    // The label in its own colour and size, with the effect of the line it stands in; the
    // style is back as it was after it.
    const CTextStyleScope keepStyle;
    tSetColorByName(style.image == OFFICEBAR_IMAGE_RED ? "personnel-bartextred" : "personnel-bartext");
    int32_t ty = y;
    int32_t size = 9;
    // Wide fonts start at the smallest size allowed, so for them the shrinking loop below never
    // runs and only the gap can give way.
    if (wideFontMode) {
        size = 7;
        ty += 2;
    }
    // Right-aligned to x + 85 with one extra pixel between letters; a label longer than
    // the bar's straight part loses the extra pixels, then font sizes down to 7.
    char letter[2] = {0, 0};
    const auto widthOf = [&letter, &style](int32_t gap) {
        // Starting at minus one gap cancels the one added after the last letter. Three letters of
        // 5 pixels with a gap of 1 give -1 + 3 * 6 = 17, which is 15 for the letters and 2 between
        // them.
        int32_t width = -gap;
        for (const char* c = style.label; *c; c++) {
            letter[0] = *c;
            width += tGetStringLen(letter) + gap;
        }
        return width;
    };
    // The x cancels out, leaving 91 - OFFICEBAR_SLANT pixels wherever the bar stands.
    const int32_t room = x + 85 - (x - 6 + OFFICEBAR_SLANT);  // from the end of the slant
    // The size must be set before measuring, because widthOf measures in the current font.
    tSetFontSize(size);
    int32_t gap = 1;
    if (widthOf(gap) > room) gap = 0;
    while (widthOf(gap) > room && size > 7) tSetFontSize(--size);
    // Measured again because the gap or the size may have changed. A width of 40 starts the label
    // at x + 45; one still too wide at size 7 runs left into the slant, as the right end stays
    // fixed.
    const int32_t width = widthOf(gap);
    int32_t cx = x + 85 - width;
    for (const char* c = style.label; *c; c++) {
        letter[0] = *c;
        tSetPosition(cx, ty);
        tPrint(letter);
        cx += tGetStringLen(letter) + gap;
    }
}

/** See portrait.h. */
void portraitDraw(int32_t iPerson)
{
    const int32_t x = tGetX(), y = tGetY();
    gBlitFile(PORTRAIT_FRAME_FILE, x, y + 5);
    // This check must come before personnel is indexed; an invalid person gets the empty frame
    // only.
    if (!courtPersonValid(iPerson)) {
        tSetPosition(x, y);
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    portraitDrawOfficeBar(personnelOfficeBarCode(iPerson), p.ministry, p.sex, x + 28, y + 2);
    gSetColor(255, 255, 255);
    // Background, face and fire share one position, so their order is their layering: the fire of
    // a leaving person has to come last to lie over the face.
    gBlitFile(p.traitor ? BG_REBEL : PORTRAIT_BG_EMPIRE, x + 13, y + 18);
    CPortraitLook(iPerson).draw(x + 13, y + 18);
    if (p.leaving) gBlitFile(FIRE_FILE, x + 13, y + 18);

    const bool ruler = p.office == OFFICE_EMPEROR || p.office == OFFICE_RULER;
    if (p.house >= 1 && p.house <= HOUSE_LAST && !ruler) {
        // One text object serves every portrait, so it is cleared on each call; otherwise it would
        // still hold the previous person's text. It is filled only under the mouse, which spares
        // building it for each portrait in each frame.
        static CRichText tip;
        const bool hover = courtMouseIn(x + 13, y + 20, 24, 24);
        richTextClear(tip);
        if (hover) houseAffiliationTooltip(p, tip);
        houseDrawCrest(p.house, x + 13, y + 20, 24, tip, hover);
    }
    const int32_t titles = courtHonoraryTitlesHeld(p);
    if (p.houseMember && titles > 0) {
        // Caps the index at the last marker: five titles show the x3 picture, while the tooltip
        // still gives 5. The empty entry 0 is never reached, since titles is above 0 here.
        gBlitFile(TITLE_MARKERS[titles > 3 ? 3 : titles], x + 77, y + 82);
        if (courtMouseIn(x + 77, y + 82, 64, 32)) {
            static CRichText tip;
            richTextClear(tip);
            honoraryTitlesTooltip(p, titles, tip);
            tooltipAreaRich(x + 77, y + 82, 64, 32, tip);
        }
    }
    if (!p.isSpecial()) personnelDrawStatsArea(iPerson, x, y, true);
    personnelTraitsTooltip(iPerson, x + 10, y + 103, 105);
    gSetColor(255, 255, 255);
}

/** See portrait.h. */
void portraitDrawFrame(int32_t owner)
{
    const int32_t x = tGetX(), y = tGetY();
    // The frame sits at y here but at y + 5 in portraitDraw, so the bar, background and face
    // offsets below are each 5 smaller than there.
    gBlitFile(PORTRAIT_FRAME_FILE, x, y);
    // Every owner other than the empire and the rebels gets the alien bar, even a number outside
    // the owners table, because the range check comes only after the bar.
    const int32_t code =
        owner == OWNER_EMPIRE ? OFFICE_EMPIRE : (owner == OWNER_REBELS ? OFFICE_REBEL_LEADER : OFFICE_ALIEN);
    portraitDrawOfficeBar(code, 0, 0, x + 28, y - 3);
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    const COwner& o = owners[owner];
    if (o.portraitBackground[0])
        gBlitFileScaled(o.portraitBackground, x + 13, y + 13, PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE);
    // The empire and the rebels show the face of a living record, looked up on each draw, so a
    // change of leader appears at once. Other owners use their picture file, or just the
    // background if they have none.
    if (owner == OWNER_EMPIRE) {
        CPortraitLook(royalHouseHead()).draw(x + 13, y + 13);
    } else if (owner == OWNER_REBELS) {
        // The rebel leader is made by the rules when a rebellion starts; drawing only finds him.
        CPortraitLook(personnelFindByOffice(OFFICE_REBEL_LEADER)).draw(x + 13, y + 13);
    } else if (o.portrait[0]) {
        gBlitFileScaled(o.portrait, x + 13, y + 13, PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE);
    }
    tSetPosition(x, y);
}
