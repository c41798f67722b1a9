// law_screen.cpp: the Laws tab of the Empire window: the law tree of 18 laws with the
// legislation points, the way to the reforms once the Reforms Act is passed, the Edicts
// page, and the reforms panel that initiates and orders the reforms (laws.h and
// reforms.h hold the rules and refusals; see politics_screens.h).
#include "court/model/court_services.h"
#include "court/model/laws.h"
#include "court/model/reforms.h"
#include "court/ui/court_screens.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/politics_screens.h"
#include "engine/core/color_ids.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/invariants.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/progress.h"
#include "gui/window.h"
#include "menus/model/dev_data.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// This picture is named by its bare file name because it goes to interfaceDrawBigPicture, while
// the images below are given with their path for the image lookups and blits.
constexpr const char* LAW_PICTURE = "screen_law.png";
constexpr const char* LAW_BACKGROUND = "data/images/interface/law_background.png";
constexpr const char* LAW_PASSED = "data/images/interface/law_passed.png";
constexpr const char* LAW_LOCKED = "data/images/interface/law_locked.png";
constexpr const char* LAW_UNLOCKED = "data/images/interface/law_unlocked.png";
constexpr const char* REFORM_INITIATE = "data/images/interface/reform_initiate.png";
constexpr const char* MOVE_UP = "data/images/interface/up.png";
constexpr const char* MOVE_DOWN = "data/images/interface/down.png";
constexpr const char* POPULAR_SUPPORT = "data/images/icon/popularsupport.png";
/** Mini help pages of the two pages. */
constexpr int32_t MINIHELP_EDICTS = 1141;
constexpr int32_t MINIHELP_REFORMS = 1142;
/** What "[dev] Legisl. Pts+" adds to the legislation points. */
constexpr float DEV_LEGISLATION_POINTS = 1000.0f;
/** A reform's row: its field's height, the progress line, the bar, and where the
 *  supporters' crests begin (beside the progress line and bar, never over them). */
constexpr int32_t REFORM_ROW_STEP = 78;
// All offsets are measured from the top of a row. Rows are 78 apart and reformField draws 73 of
// that, which leaves a gap of 5; the bar runs from 54 to 66 and so stays inside the field.
constexpr int32_t REFORM_PROGRESS_Y = 30;
constexpr int32_t REFORM_BAR_Y = 54;
constexpr int32_t REFORM_BAR_H = 12;
constexpr int32_t REFORM_BAR_MAX_W = 400;
constexpr int32_t REFORM_SUPPORT_Y = 34;
constexpr int32_t REFORM_SUPPORT_GAP = 16;
constexpr int32_t REFORM_CREST = 30;
// A step of 32 for crests 30 wide leaves 2 pixels between neighbours.
constexpr int32_t REFORM_CREST_STEP = 32;
constexpr int32_t REFORM_POPULAR_SIZE = 32;
/** The button under the tree while a reform is under way: its label's top below the
 *  button's top (the bar fills the lower part from 27 down). */
constexpr int32_t REFORM_LABEL_DY = 4;
/** Speed the supporters and the people give a reform (percent). */
constexpr int32_t REFORM_HOUSE_SPEED = 30;
// Together with the values beside it this feeds the support tooltips. The progress itself is not
// computed here, so changing a number alters the text and not the speed.
constexpr int32_t REFORM_POPULAR_SPEED = 50;
constexpr int32_t REFORM_POPULAR_LAW_SPEED = 75;

/** The image id of a file, looked up once per slot. */
int32_t imageOf(int32_t& slot, const char* file)
{
    // An id of 0 means not looked up yet, so the caller's variable must start at 0 and outlive the
    // call. If a lookup gives 0, it is tried again on the next draw.
    if (slot == 0) slot = gGetImageIdFromFilename(file);
    return slot;
}

/** The law's tooltip text: name, description and the bureaucracy line. */
void lawTooltip(CRichText& rt, const CLawButtonState& st)
{
    // A hidden law keeps back its description as well as its name. The bureaucracy line below is
    // added in both cases.
    if (st.hiddenName) {
        richTextAppend(rt, "???\nUnable to prepare a draft of this law at the moment.");
    } else {
        richTextAppend(rt, lawGetName(st.law));
        richTextNewLine(rt);
        richTextAppendRich(rt, lawGetDescription(st.law));
    }
    richTextAppend(rt, "\n\nEach passed law increases bureaucracy upkeep by");
    richTextAppendColored(rt, COLID_RED, " +2%");
}

/** The law button's tooltip: the cost line, or the disabling reason. */
void lawButtonTooltip(CRichText& rt, const CLawButtonState& st)
{
    // A passed law leaves the text empty, and lawSlot sets no tooltip when there is no content.
    if (st.passed) return;
    if (!st.reason.empty()) {
        richTextAppend(rt, st.reason.c_str());
        // Of the refusals with a reason, this is the one that still shows the cost, because the
        // player needs the figure to know what to save up. The test compares the text itself, so
        // the literal must stay identical to the one set in lawButtonState.
        if (st.reason == "Insufficient legislation points.") richTextNewLine(rt);
        else return;
    }
    richTextPrintf(rt, "It costs %s legislation points to pass this law", formatThousands(st.cost).c_str());
}

/** One law of the tree at (x, y), w wide. */
void lawSlot(int32_t slot, int32_t x, int32_t y, int32_t w)
{
    const CLawButtonState st = lawButtonState(slot);
    // A law of 0 marks an empty or undefined slot, and its place in the tree stays blank.
    if (st.law == 0) return;
    // One cached id per picture is enough for the whole tree, since every slot uses the same four
    // images.
    static int32_t background = 0, passedImage = 0, lockedImage = 0, unlockedImage = 0;
    // The draw colour tints the background: full for a passed law, dimmed for the rest. It is set
    // back to white after the blit so that the tint does not carry over to what is drawn next.
    if (st.passed) gSetColor(255, 255, 255);
    else gSetColor(100, 100, 100);
    gBlitScaled(imageOf(background, LAW_BACKGROUND), x, y, w, 80);
    gSetColor(255, 255, 255);
    // The law's state is captured by value, so the tooltip builder has its own copy and does not
    // depend on this function's local variable.
    courtTooltipLazy(x, y, w, 80, [st](CRichText& rt) { lawTooltip(rt, st); });
    const char* name = st.hiddenName ? "???" : lawGetName(st.law);
    tSetFontSize(14);
    // The name is fitted to the slot with 8 pixels to spare on each side. This has to come before
    // the centring below, which measures the string in the font size then in force.
    textFitFontSize(name, w - 16, 14);
    {
        // White and outlined on a passed law's background, black and plain on the grey one.
        const CTextStyleScope keepStyle;
        if (st.passed) {
            tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
            tSetShadowColor(40, 30, 10);
            tSetEffect(TEXT_EFFECT_OUTLINE);
        } else {
            tSetEffectPlain();
            tSetColorById(COLID_BLACK);
        }
        tSetPosition(x + w / 2 - tGetStringLen(name) / 2, y + 14);
        tPrint(name);
    }
    // Being passed is tested before being locked, so a passed law shows the passed picture even if
    // its row counts as locked.
    const int32_t image = st.passed
                              ? imageOf(passedImage, LAW_PASSED)
                              : (st.locked ? imageOf(lockedImage, LAW_LOCKED) : imageOf(unlockedImage, LAW_UNLOCKED));
    if (st.disabled) guiDisableNext();
    const int32_t id = LAWID_LAW + slot;
    const bool clicked = guiImageButton(id, x + w / 2 - 17, y + 40, 34, 34, image);
    CRichText tip;
    // The tooltip text is only put together while the mouse is over the button, which spares the
    // formatting for the other slots.
    if (courtMouseIn(x + w / 2 - 17, y + 40, 34, 34)) lawButtonTooltip(tip, st);
    if (tip.hasContent) setTooltip(id, tip);
    // The click is checked against the state again before the law is passed, so the rule does not
    // rest on the disabled look of the button alone.
    if (clicked && !st.passed && !st.disabled) lawPass(slot);
}

/** The "Reforms" button under the tree, or the reform in progress. */
void reformsButton(int32_t x, int32_t y, int32_t w)
{
    const int32_t reform = reformInProgress();
    char label[96];
    float percent = 0.0f;
    if (reform != 0) {
        // The cast makes this a floating point division, so partial progress is not cut to 0. A
        // quarter of REFORM_COMPLETE_POINTS gives 25.00%.
        percent = static_cast<float>(reforms[static_cast<size_t>(reform)].progress) / REFORM_COMPLETE_POINTS * 100.0f;
        std::snprintf(label, sizeof label, "%s in progress (%.2f%%)", reformGetName(reform),
                      static_cast<double>(percent));
    } else {
        std::snprintf(label, sizeof label, "Reforms");
    }
    fontSizeText();
    if (reform == 0) {
        if (guiButton(LAWID_REFORMS, x, y, w, 37, label)) inGameSubSubTab = LAWPAGE_REFORMS;
        return;
    }
    // The reform under way: its name and progress in the button's upper part, in the
    // button's label colour, and the bar in the lower part, clear of the letters'
    // descenders (a label centred in the button would reach into the bar).
    const bool clicked = guiButton(LAWID_REFORMS, x, y, w, 37, "");
    setTooltipText(LAWID_REFORMS, "-50% legislation points generated while a reform is being implemented");
    {
        // Plain in the label colour, as the kit draws a button's label.
        const CTextStyleScope keepStyle;
        tSetEffectPlain();
        tSetColor(guiContext.text.r, guiContext.text.g, guiContext.text.b);
        // The fit must precede the centring on the next line, or the offset would be computed from
        // the unshrunk label.
        textFitFontSize(label, w - 10, tGetFontSize());
        tSetPosition(x + w / 2 - tGetStringLen(label) / 2, y + REFORM_LABEL_DY);
        tPrint(label);
    }
    guiProgressBarColorById(COLID_ORANGE);
    // The bar starts 27 below the button's top and is 8 high, so it ends 2 pixels above the lower
    // edge. The same 37 is the button height passed above, and the two have to change together.
    guiProgressBar(percent, x + 8, y + 37 - 10, w - 16, 8);
    if (clicked) inGameSubSubTab = LAWPAGE_REFORMS;
}

/** The legislation points at the bottom left in light blue with a shadow; the style around them is kept. */
void legislationLine(int32_t x, int32_t y)
{
    const CTextStyleScope keepStyle;
    fontSizeText();
    tSetColorByIdAndShadow(COLID_LIGHTBLUE, 1.0f);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tSetPosition(x, y);
    // The line shows whole points, cut and not rounded: 149.9 reads as 149. The tooltip is given
    // the stored fractional value.
    tPrintf("Legislation Points %d", truncateToInt32(game.legislation));
    iDrawIcon(ICON_LEGISLATION_POINTS);
    courtTooltipSince(x, y, [](CRichText& rt) {
        richTextAppend(rt, "Legislation points.\n\nAvailable: ");
        richTextAppendFloat(rt, game.legislation);
        richTextAppendIcon(rt, ICON_LEGISLATION_POINTS);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, "Legislation points are used to pass laws.");
    });
}

/** The page title in size 20 and its back button. */
bool pageTitle(const IWindowRect& w, const char* title)
{
    tSetFontSize(20);
    tSetColorById(COLID_WHITE);
    tSetPosition(w.x + 10, w.y + 8);
    tPrint(title);
    // The result is the click on the back button. The title changes no page itself, so each caller
    // decides where back leads.
    return guiBackButtonAt(w.right - 6, w.y + 4);
}

/** The law tree. */
void lawTree(const IWindowRect& w, int32_t areaW)
{
    // The width passed in is that of the whole content area: 276 is the 266 that lawScreen takes
    // off for its window plus the left margin of 10. For 1176 this gives 900 / 3 - 7 = 293, so
    // columns start at 10, 308 and 606 and the last ends at 899 in a window 910 wide.
    const int32_t colW = (areaW - 276) / 3 - 7;
    for (int32_t slot = LAW_TREE_FIRST; slot <= LAW_TREE_LAST; ++slot) {
        // A law id outside the law table ends the tree.
        const int32_t law = lawInSlot(slot);
        if (law < 0 || law >= LAW_KINDS_MAX) {
            logError("[Law] Invalid law order!\n");
            break;
        }
        // Slots count from 1, hence the subtraction. With three columns slot 5 falls in row 1,
        // column 1. lawButtonState repeats this mapping to find the row's lock, so both must stay
        // the same.
        const int32_t row = (slot - 1) / LAW_TREE_COLUMNS, col = (slot - 1) % LAW_TREE_COLUMNS;
        lawSlot(slot, w.x + 10 + col * (colW + 5), w.y + 10 + row * 85, colW);
    }
    const int32_t below = w.y + 10 + LAW_TREE_ROWS * 85;
    // The button is centred under the tree, whose width is three columns and two gaps of 5. With
    // columns of 293 the tree is 889 wide and the button 516, so it starts 186 to the right of the
    // tree's edge. Before the act is passed there is no way to the reforms page from here.
    if (lawIsPassed(LAW_REFORMS_ACT))
        reformsButton(w.x + 10 + (3 * colW + 10 - (2 * colW - 70)) / 2, below, 2 * colW - 70);
    legislationLine(w.x + 10, w.bottom - 22);
    if (!devMiniCheatPanel(false)) return;
    if (guiButtonId9Auto("[dev] Randomize Laws")) lawGenerate();
    // The addition saturates at STATEFLOAT_STOCK_LIMIT, so repeated clicks cannot push the points
    // beyond the limit for stocks.
    if (guiButtonId9Auto("[dev] Legisl. Pts+"))
        game.legislation = floatAddSat(game.legislation, DEV_LEGISLATION_POINTS, STATEFLOAT_STOCK_LIMIT);
    // The button is offered only while the switch is off, so the toggle can only turn it on here.
    // lawButtonState then stops hiding law names.
    if (!devSwitchOn(DEVSWITCH_ALL_SEEING_EYE) && guiButtonId9Auto("[dev] See all"))
        devSwitchToggle(DEVSWITCH_ALL_SEEING_EYE);
}

/** The field of a reform's row in its state's tint. */
void reformField(int32_t x, int32_t y, int32_t w, const CReform& r)
{
    int32_t red = 100, green = 100, blue = 100;
    // An implemented reform is green even if it is also marked as in progress; a reform that is
    // neither keeps the grey set above.
    if (r.implemented || r.inProgress) courtPaletteRgb(r.implemented ? COLID_GREEN : COLID_YELLOW, red, green, blue);
    gFill(x, y, w, 73, red, green, blue, 200);
    // The inner fill is inset by one pixel, which leaves the first fill visible as a border. Each
    // channel is multiplied before it is divided to keep the integer maths from losing it: 100
    // becomes 800, 80 and then 26.
    gFill(x + 1, y + 1, w - 2, 71, red * 8 / 10 / 3, green * 8 / 10 / 3, blue * 8 / 10 / 3, 235);
}

/** The reform's name with its tooltip, white with a shadow; the style around it is kept. */
void reformName(int32_t reform, const CReform& r, int32_t x, int32_t y, int32_t w)
{
    const CTextStyleScope keepStyle;
    fontSizeText();
    tSetColorByIdAndShadow(COLID_WHITE, 1.0f);
    tSetEffect(TEXT_EFFECT_SHADOW);
    const char* name = reformGetName(reform);
    // An implemented reform has no buttons, bar or crests in its row, so its name can be centred.
    // The measurement relies on the font set just above.
    const int32_t nx = r.implemented ? x + w / 2 - tGetStringLen(name) / 2 : x + 10;
    tSetPosition(nx, y + 6);
    tPrint(name);
    // The flag is copied out so that the tooltip captures plain values and not the reference to
    // the reform's record.
    const bool active = r.implemented != 0;
    courtTooltipSince(nx, y + 6, [reform, active](CRichText& rt) {
        richTextAppend(rt, reformGetName(reform));
        richTextAppend(rt, "  (");
        if (active) richTextAppendColored(rt, COLID_GREEN, "This reform is active");
        else richTextAppendColored(rt, COLID_RED, "This reform is not active yet");
        richTextAppend(rt, ")\n\n");
        richTextAppend(rt, reformGetEffectLines(reform));
        richTextAppend(rt, "\nEach reform grants ");
        richTextSetColorId(rt, COLID_GREEN);
        richTextPrintf(rt, "%+d", REFORM_STABILITY);
        richTextColorReset(rt);
        richTextAppendIcon(rt, ICON_STABILITY);
        richTextAppend(rt, " and ");
        richTextSetColorId(rt, COLID_GREEN);
        richTextPrintf(rt, "%+d", REFORM_CENTRALIZATION);
        richTextColorReset(rt);
        richTextAppendIcon(rt, ICON_CENTRALIZATION);
        richTextAppend(rt, ".\n\n");
        richTextAppendNote(rt, reformGetDescription(reform));
    });
}

/** The text of a reform's initiation refusal ("" for none). */
std::string initiateRefusalText(int32_t refusal)
{
    char buf[128];
    switch (refusal) {
    case REFORMREFUSAL_SUPPORT:
        std::snprintf(buf, sizeof buf, "A reform needs to be supported by at least %d noble houses to be initiated.",
                      REFORM_INITIATE_HOUSES);
        return buf;
    case REFORMREFUSAL_NIHIL_NOVI:
        return "Nihil Novi bill in effect. A reform needs to be supported by all noble houses to be initiated.";
    case REFORMREFUSAL_ONE_AT_A_TIME: return "Only one reform can be initiated at once.";
    // An empty text tells reformsPanel that there is no reason to show, and it then puts the
    // general help on initiating a reform in the tooltip.
    default: return "";
    }
}

/** A move button (up or down); true when clicked. */
bool moveButton(int32_t id, int32_t x, int32_t y, const char* file, const char* name, int32_t refusal)
{
    // The grey tint sits in the shared GUI context, so it is set back to white right after the
    // button. Otherwise the image buttons that follow would be dimmed as well.
    if (refusal != REFORMREFUSAL_NONE) {
        guiDisableNext();
        guiContext.imageTint = GuiRgb{110, 110, 110};
    }
    const bool clicked = guiImageButton(id, x, y, 25, 25, gGetImageIdFromFilename(file));
    guiContext.imageTint = GuiRgb{255, 255, 255};
    std::string tip = name;
    tip += "\n\nThe higher a reform is the higher chance it will be targeted by \"support reform\" events/audience "
           "options.";
    setTooltipText(id, tip.c_str());
    // A click counts only when the move is allowed, so callers can carry it out without asking for
    // the refusal again.
    return clicked && refusal == REFORMREFUSAL_NONE;
}

/** The supporters' crests and the popular support of a reform from (x, y). */
void reformSupport(int32_t reform, const CReform& r, int32_t x, int32_t y)
{
    // The position advances only for houses that support the reform, so the crests stand side by
    // side without gaps: the second supporter is at x + 32 whatever its house number.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
        if (!r.houseSupport[h]) continue;
        houseDrawCrestPlain(h, x, y, REFORM_CREST);
        courtTooltipLazy(x, y, REFORM_CREST, REFORM_CREST, [h](CRichText& rt) {
            richTextPrintf(rt, "Reform supported by the great house %s", houseGetName(h));
            richTextAppend(rt, "(");
            richTextAppendPercentSigned(rt, REFORM_HOUSE_SPEED);
            richTextAppend(rt, " faster progress) ");
        });
        x += REFORM_CREST_STEP;
    }
    // The popular support picture follows the last crest, because x has moved along with the loop.
    // After two crests it is drawn 68 to the right of the start.
    if (!reformHasPopularSupport(reform)) return;
    gSetColor(255, 255, 255);
    gBlitFileScaled(POPULAR_SUPPORT, x + 4, y - 1, REFORM_POPULAR_SIZE, REFORM_POPULAR_SIZE);
    // The picture, its layout record and its tooltip use the same rectangle, so a change to the
    // position has to be made in all three.
    if (layoutRecording())
        layoutRecordAdd(LAYOUT_PICTURE, x + 4, y - 1, REFORM_POPULAR_SIZE, REFORM_POPULAR_SIZE, "popular support");
    courtTooltipLazy(x + 4, y - 1, REFORM_POPULAR_SIZE, REFORM_POPULAR_SIZE, [](CRichText& rt) {
        richTextAppend(rt, "Popular support for this reform among citizens of the Empire.(");
        // The law is looked up when the tooltip is built, so the figure follows the current state:
        // 75 once the law is passed, 50 before.
        richTextAppendPercentSigned(rt, lawIsPassed(LAW_WILL_OF_THE_PEOPLE) ? REFORM_POPULAR_LAW_SPEED
                                                                            : REFORM_POPULAR_SPEED);
        richTextAppend(rt, " faster progress) ");
    });
}

}  // namespace

// [SECTION] The tab

/** The state of a law's button. */
CLawButtonState lawButtonState(int32_t slot)
{
    CLawButtonState st;
    st.law = lawInSlot(slot);
    // An empty or undefined slot is reported as law 0 and disabled. Returning here keeps the lock,
    // cost and refusal checks to slots that hold a real law.
    if (st.law == 0 || !lawDefined(st.law)) {
        st.law = 0;
        st.disabled = true;
        return st;
    }
    const int32_t row = (slot - 1) / LAW_TREE_COLUMNS, col = (slot - 1) % LAW_TREE_COLUMNS;
    st.passed = lawIsPassed(st.law);
    st.locked = !lawRowUnlocked(row);
    st.cost = lawPassCost();
    // A name is hidden only when all of these hold. The first column is exempt, so each locked row
    // still shows one name: with three columns slot 4 is readable while slots 5 and 6 show
    // question marks until the row unlocks or the Drafting Act is passed.
    st.hiddenName =
        st.locked && !st.passed && col > 0 && !lawIsPassed(LAW_DRAFTING_ACT) && !devSwitchOn(DEVSWITCH_ALL_SEEING_EYE);
    char buf[192];
    switch (lawPassRefusal(slot)) {
    case LAWREFUSAL_NONE: break;
    case LAWREFUSAL_PASSED: st.disabled = true; break;
    case LAWREFUSAL_LEGISLATIVE_STOP:
        st.disabled = true;
        st.reason = "The Great Council bill preventing passing any new laws in effect.";
        break;
    case LAWREFUSAL_ROW_LOCKED:
        st.disabled = true;
        // The number shown is what is still lacking, not the row's full requirement. If a row
        // needs 6 laws and 4 are counted, the text asks for 2 more.
        std::snprintf(
            buf, sizeof buf,
            "Imperial legislators need to pass additional %d laws before they are capable of writing a law of "
            "such high complexity.",
            lawRowLawsNeeded(row) - lawsCountedForRows());
        st.reason = buf;
        break;
    case LAWREFUSAL_POINTS:
        st.disabled = true;
        st.reason = "Insufficient legislation points.";
        break;
    // A refusal without a case still disables the button. Its reason stays empty, so the tooltip
    // falls back to the cost line.
    default: st.disabled = true; break;
    }
    return st;
}

/** The Laws tab. */
void lawScreen()
{
    const IWindowRect c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w - 266, c.h);
    tEndMeasure();
    // This has to be read after iWindowSmall, as the pages are laid out in the narrower window
    // just opened and not in the content area.
    const IWindowRect w = iWindowCurrent;
    interfaceDrawBigPicture(LAW_PICTURE);
    if (inGameSubSubTab == LAWPAGE_EDICTS) {
        CInterface::setMiniHelp(MINIHELP_EDICTS);
        // Going back only changes the page for the next draw; the rest of the Edicts page is still
        // drawn in this frame.
        if (pageTitle(w, "Edicts")) inGameSubSubTab = LAWPAGE_TREE;
        tSetPosition(w.x + 10, w.y + 40);
        if (!ingameShowAllUnfinished)
            interfaceUnfinishedNotice("Edicts are temporary legislative acts issued by the Emperor at will. Only one "
                                      "Edict can be in affect at any given moment.",
                                      "");
        tEndMeasure();
        return;
    }
    // The act is checked here as well as at the button. If the reforms page is selected while the
    // act is not in force, control falls through to the reset below and the tree is shown.
    if (inGameSubSubTab == LAWPAGE_REFORMS && lawIsPassed(LAW_REFORMS_ACT)) {
        CInterface::setMiniHelp(MINIHELP_REFORMS);
        reformsPanel();
        return;
    }
    if (inGameSubSubTab != LAWPAGE_TREE) inGameSubSubTab = LAWPAGE_TREE;
    // The tree gets the width of the whole content area, not of the window, because lawTree
    // subtracts the difference itself.
    lawTree(w, c.w);
}

/** The reforms page. */
void reformsPanel()
{
    // The page draws into whatever window is current and opens none itself, so lawScreen must have
    // opened its window before this is called.
    const IWindowRect w = iWindowCurrent;
    if (pageTitle(w, "Reforms")) {
        inGameSubSubTab = LAWPAGE_TREE;
        return;
    }
    // A click on initiate is only noted during the loop and carried out after it, so all rows of
    // the frame are drawn from the same state of progress and refusals.
    int32_t initiate = 0;
    bool moved = false;
    const int32_t rowW = w.w - 20;
    // The loop goes through positions in the player's order, counted from 1, and looks up the
    // reform at each. The top row is therefore the one with the highest priority, whatever its id.
    for (int32_t order = 1; order < static_cast<int32_t>(reforms.size()); ++order) {
        const int32_t reform = reformAtOrder(order);
        if (reform < REFORM_FIRST || reform > REFORM_LAST) continue;
        const CReform& r = reforms[static_cast<size_t>(reform)];
        // The row's place comes from the position, so the third reform starts 40 + 2 * 78 = 196
        // below the window's top. A skipped position leaves its row empty.
        const int32_t x = w.x + 10, y = w.y + 40 + (order - 1) * REFORM_ROW_STEP;
        reformField(x, y, rowW, r);
        reformName(reform, r, x, y, rowW);
        fontSizeSmall();
        int32_t supportX = x + 10;
        if (r.inProgress) {
            const float percent = static_cast<float>(r.progress) / REFORM_COMPLETE_POINTS * 100.0f;
            tSetPosition(x + 10, y + REFORM_PROGRESS_Y);
            tSetColorById(COLID_WHITE);
            tPrintf(" Progress %s/%s  (%.2f%%)", formatThousands(r.progress).c_str(),
                    formatThousands(REFORM_COMPLETE_POINTS).c_str(), static_cast<double>(percent));
            // The end of the text is read straight after printing, before other drawing can move
            // the text position. It is needed to place the crests.
            const int32_t lineEnd = tGetX();
            courtTooltipSince(x + 10, y + REFORM_PROGRESS_Y,
                              [](CRichText& rt) { richTextAppend(rt, "Reform in progress."); });
            const int32_t barW = std::min(REFORM_BAR_MAX_W, rowW - 28);
            guiProgressBarColorById(COLID_ORANGE);
            guiProgressBar(percent, x + 14, y + REFORM_BAR_Y, barW, REFORM_BAR_H);
            // The crests begin past the longer of the text and the bar. In a row 890 wide the bar
            // is capped at 400, so with a shorter text they start at x + 14 + 400 + 16 = x + 430.
            supportX = std::max(lineEnd, x + 14 + barW) + REFORM_SUPPORT_GAP;
        }
        if (!r.implemented && !r.inProgress) {
            const int32_t refusal = reformInitiateRefusal(reform);
            if (refusal != REFORMREFUSAL_NONE) {
                guiDisableNext();
                guiContext.imageTint = GuiRgb{110, 110, 110};
            }
            const int32_t id = LAWID_INITIATE + reform;
            // The button spans from 172 to 70 left of the row's right edge, which leaves 10 pixels
            // before the move up button at 60. As with the other buttons, the click is accepted
            // only without a refusal.
            if (guiImageButton(id, x + rowW - 102 - 70, y + 20, 102, 34, gGetImageIdFromFilename(REFORM_INITIATE)) &&
                refusal == REFORMREFUSAL_NONE)
                initiate = reform;
            guiContext.imageTint = GuiRgb{255, 255, 255};
            const std::string reason = initiateRefusalText(refusal);
            setTooltipText(id, !reason.empty() ? reason.c_str()
                                               : "Initiate the reform.\n\nNote it will take several turns and will "
                                                 "drastically reduce the legislation points generation.\n\nIt's "
                                                 "recommended to gather as much support for the reform before "
                                                 "initiating it as possible to lower the time of the reform "
                                                 "implementation.");
        }
        if (!r.implemented) {
            // At most one move is made per frame. A move changes the order the loop is walking
            // through, so a reform moved down can come up again in a later row; skipping the
            // remaining move buttons keeps it from being moved twice by one click.
            if (!moved &&
                moveButton(LAWID_UP + reform, x + rowW - 60, y + 8, MOVE_UP, "Move Up", reformMoveUpRefusal(reform))) {
                reformMoveUp(reform);
                moved = true;
            }
            if (!moved && moveButton(LAWID_DOWN + reform, x + rowW - 32, y + 8, MOVE_DOWN, "Move Down",
                                     reformMoveDownRefusal(reform))) {
                reformMoveDown(reform);
                moved = true;
            }
            // The flag stays set for the remaining rows, so input is also blocked before their
            // initiate buttons are drawn.
            if (moved) guiBlockInputThisFrame();
            reformSupport(reform, r, supportX, y + REFORM_SUPPORT_Y);
        }
    }
    // At most one reform is initiated per frame, and this happens after any move, which is
    // harmless because the reform is remembered by its id and not by its position.
    if (initiate != 0) reformInitiate(initiate);
    if (!devMiniCheatPanel(false)) return;
    if (guiButtonId9Auto("[dev] Houses support all reforms")) reformDevAllHousesSupport();
    const int32_t inProgress = reformInProgress();
    // The button appears only while a reform is under way, as 0 stands for none and there would be
    // nothing to finish.
    if (inProgress != 0 && guiButtonId9Auto("[dev] Finish this reform")) reformDevFinish(inProgress);
}
