// battle_sim_screen.cpp: the battle simulator panel and the full simulation screen (see
// battle_sim_screen.h).
#include "military/ui/battle_sim_screen.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/records.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/util.h"
#include "gui/scroller.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/ship_texts.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"
#include "military/ui/squadrons_tab.h"

// Lets the player pit one of their squadron designs against another owner's known design and shows
// how the battle went. The panel picks fleet and opponent, runs an unlogged battle when its
// results are out of date, and prints both survival ratios. The full screen replaces the panel
// while its open flag is set and shows a logged battle round by round: events above, both sides'
// ships below. Both views share battleSimState and one simulator object, so a logged run has to
// come before the full screen has rounds to show.
CBattleSimState battleSimState;
// One-shot request: a nonzero value makes the next panel call run the battle again, and the panel
// clears it as soon as it reads it.
uint8_t battleSimRecalculate = 0;

namespace {

/** GUI ids of the screens. */
constexpr int32_t ID_FLEET = 60;  ///< + fleet
// Owner buttons take 71 up to 70 + OWNER_SLOTS - 1, so OWNER_SLOTS may be at most 31 before they
// run into ID_QUICK. The fleet buttons end at 67, below this range.
constexpr int32_t ID_OWNER = 70;  ///< + owner
constexpr int32_t ID_QUICK = 101;
constexpr int32_t ID_RERUN = 103;
/** The owner the simulator opens against (when it exists). */
constexpr int32_t DEFAULT_ENEMY = 5;
/** The fleet column's header ends this far before the statistics box. */
constexpr int32_t FLEET_HEADER_GAP = 8;
/** Sizes of the snapshot rows. */
constexpr int32_t SNAPSHOT_PICTURE = 24;
// The bar widths also set the hover areas and the place of the shields column, so a wider bar
// needs room in the 300 pixel ship column of battleSimDrawSideRound.
constexpr int32_t HP_BAR_W = 90;
constexpr int32_t SHIELDS_BAR_W = 70;

// Scratch text shared by the tooltips here. Its old content stays until replaced, so each use
// starts with richTextSet or richTextClear.
CRichText g_tip;
// Round drawn by the last full screen frame. As -1 matches no round, the first frame counts as a
// change and scrolls the events to the top.
int32_t g_lastRoundShown = -1;
// Set by a logged run and cleared by the next full screen frame that reaches the event list,
// because the run itself has no access to the scroll area.
bool g_scrollReset = false;

/** The owner of a design, 0 for a bad index. */
int32_t designOwner(int32_t design)
{
    // The result is used directly as an index into owners, so an owner outside 0 to OWNER_SLOTS -
    // 1 is turned into 0.
    const int32_t o = squadronGet(design).owner;
    return o >= 0 && o < OWNER_SLOTS ? o : 0;
}

/** The fleet tooltip. */
void fleetTooltip(CRichText& rt, int32_t fleet)
{
    // This appends to the text it is given and does not clear it, so a caller that reuses a text
    // must empty it first.
    richTextPrintf(rt, "%s #%d (%s).", textTranslate("Selected fleet"), fleet, militaryFleetName(fleet));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Average Competence "));
    richTextAppendColored(rt, COLID_COMPETENCE, formatFloat2(militaryFleetCompetence(fleet)).c_str());
    richTextAppend(rt, "\n");
    richTextAppend(rt, textTranslate("Average Charisma "));
    richTextAppendColored(rt, COLID_CHARISMA, formatFloat2(militaryFleetCharisma(fleet)).c_str());
    richTextAppend(rt, "\n\n");
    richTextAppend(rt,
                   textTranslate("Fleet provides officer's Competence and Charisma. In a real battle a random fleet "
                                 "is selected from all fleets operating in the sector to provide leadership (if no "
                                 "fleet is operating in that sector the squadron gets no bonuses from officers!)"));
}

/** One side's result row at the text cursor: its tooltip area, crest, survival, the
 *  difference and the outcome in the owner's colour. */
void resultRow(int32_t side, float survival, float enemySurvival, int32_t ownOwner, int32_t enemyOwner)
{
    // The two owners arrive in the same order for both rows, which keeps the "own vs enemy"
    // heading of the tooltip the same. Only side decides whose crest and colour the row gets.
    const int32_t owner = side == 0 ? ownOwner : enemyOwner;
    // The difference is cut to whole percent points before it is shown or named: 80.7 against 45.2
    // gives 35.5, printed as +35.00%. A gap below one point becomes 0, so the outcome name is
    // chosen as for equal survival.
    const float d = static_cast<float>(static_cast<int32_t>(survival - enemySurvival));
    const int32_t x = tGetX(), y = tGetY();
    iDrawOwnerCrestSized(owner, 64);
    const int32_t* c = owners[owner].colour[0];
    fontSizeLarge();
    tSetColor(c[0], c[1], c[2]);
    tSetCursor(x + 76, y + 18);
    tPrintf("%.2f%%", static_cast<double>(survival));
    tSetCursor(x + 220, y + 18);
    tPrintf("%+.2f%%", static_cast<double>(d));
    tSetCursor(x + 360, y + 18);
    tPrint(textTranslate(battleSimOutcomeName(d)));
    tSetColorById(COLID_WHITE);
    // The hover width runs from the row's start to the text cursor, so this test has to follow the
    // outcome name, whose length depends on the language.
    if (militaryMouseIn(x, y, tGetX() - x, 64)) {
        CRichText& rt = g_tip;
        richTextSet(rt, textTranslate("Battle simulation "));
        richTextAppendOwnerCrestName(rt, ownOwner);
        richTextAppend(rt, textTranslate(" vs "));
        richTextAppendOwnerCrestName(rt, enemyOwner);
        richTextAppend(rt, "\n\n");
        richTextAppendOwnerCrest(rt, owner);
        richTextAppend(rt, textTranslate("Survival ratio: "));
        richTextAppendPercentFloat(rt, survival);
        richTextAppend(rt, "\n");
        richTextAppendOwnerCrest(rt, owner);
        richTextAppend(rt, textTranslate("Survival ratio compared to the enemy: "));
        richTextAppendPercentSigned(rt, static_cast<int32_t>(d));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt,
                       textTranslate("Survival ratio (what percentage of a squadron remains fully operational after "
                                     "a battle). The higher the better. "));
        tooltipAreaRich(x, y, tGetX() - x, 64, rt);
    }
    fontSizeSmall();
    // Leaves the cursor 70 below the row's top, 6 pixels under the 64 pixel crest, so a second
    // call stacks its row there and the panel can place its buttons after both.
    tSetPosition(x, y + 70);
}

/** The key steps of the round selector: +1 next, -1 previous, 0 none. */
int32_t roundKeyStep()
{
    // Unshifted keys are matched too: on a US layout "+" shares a key with "=", and ">" with the
    // period, which is why the ">" hotkey shown on the NEXT button works without Shift.
    switch (engineInput.keyPressed) {
    case SDLK_PLUS:
    case SDLK_PERIOD:
    case SDLK_EQUALS:
    case SDLK_RIGHTBRACKET:
    case SDLK_KP_PLUS: return +1;
    case SDLK_COMMA:
    case SDLK_MINUS:
    case SDLK_LEFTBRACKET:
    case SDLK_UNDERSCORE:
    case SDLK_KP_MINUS: return -1;
    default: return 0;
    }
}

/** One bar of a snapshot row. */
void snapshotBar(int32_t x, int32_t y, int32_t w, int32_t value, int32_t maximum, int32_t r, int32_t g, int32_t b)
{
    // The dark track is drawn at full width first, so an empty bar still shows its length.
    gFill(x, y, w, 4, 40, 40, 40, 255);
    // Integer scaling: 50 of 200 in a 90 pixel bar fills 22 pixels. The maximum is tested before
    // the division, and the minimum keeps a value above its maximum inside the track.
    if (maximum > 0 && value > 0) gFill(x, y, std::min(w, w * value / maximum), 4, r, g, b, 255);
}

}  // namespace

// [SECTION] Running the battles

/** See battle_sim_screen.h. */
CBattleSim& battleSimScreenSim()
{
    // Seeded once from the clock: the screens' battles vary from run to run like the
    // real ones, and never touch the game's dice.
    static CLocalDice dice(static_cast<uint32_t>(std::time(nullptr)));
    // Declared after the dice because it is built from them. The one instance lives on between
    // frames, which lets the full screen draw the rounds and log of an earlier run.
    static CBattleSim sim(dice);
    return sim;
}

/** See battle_sim_screen.h. */
void battleSimScreenRun(bool logged)
{
    CBattleSimState& st = battleSimState;
    CBattleSim& sim = battleSimScreenSim();
    // An unusable pair gives 0 for both sides and leaves the simulator, the selected round and the
    // scroll position as they were.
    if (!squadronIndexValid(st.ownDesign) || !squadronIndexValid(st.enemyDesign) || squadronGet(st.ownDesign).hp <= 0 ||
        squadronGet(st.enemyDesign).hp <= 0) {
        st.ownSurvival = st.enemySurvival = 0.0f;
        return;
    }
    float a = 0.0f, b = 0.0f;
    // Logging is on just for this run and switched off right after it, since the simulator object
    // is shared with the quick runs.
    sim.logging = logged;
    battleSimDesigns(sim, st.fleet, st.ownDesign, st.enemyDesign, a, b);
    sim.logging = false;
    // The battle returns fractions while the screens print percent: 0.625 is stored as 62.5.
    st.ownSurvival = a * 100.0f;
    st.enemySurvival = b * 100.0f;
    // The old round selection and scroll position belong to the previous battle, so a logged run
    // starts the view over.
    if (logged) {
        st.selectedRound = 1;
        g_scrollReset = true;
    }
}

/** See battle_sim_screen.h. */
int32_t battleSimDefaultEnemy()
{
    if (owners[DEFAULT_ENEMY].exists) return DEFAULT_ENEMY;
    // Without the preferred opponent the lowest existing owner from 2 upwards is taken. If there
    // is none, the preferred number is still returned, so the result is a usable index but not
    // proof that the owner exists.
    for (int32_t o = 2; o < OWNER_SLOTS; ++o)
        if (owners[o].exists) return o;
    return DEFAULT_ENEMY;
}

// [SECTION] The panel

/** See battle_sim_screen.h. */
void battleSimulatorPanel(int32_t ownDesign)
{
    CBattleSimState& st = battleSimState;
    st.ownDesign = ownDesign;
    bool force = false;
    if (battleSimRecalculate) {
        battleSimRecalculate = 0;
        force = true;
    }
    // Results are stamped with the turn they were computed in; on another turn they are out of
    // date and the battle is run again.
    if (st.turnOfResults != game.turn) force = true;
    if (st.fullScreenOpen) {
        if (st.turnOfResults == game.turn) {
            // The request is read before the run and cleared after drawing, so opening the full
            // screen costs one logged battle and later frames only redraw it. The same value tells
            // the screen to begin at round 1.
            const bool rerun = st.runRequested != 0;
            if (rerun) battleSimScreenRun(true);
            battleSimulatorScreen(rerun);
            st.runRequested = 0;
            return;
        }
        // The turn has changed since the results were made, so the full screen closes and the
        // panel is drawn in this same call, with force already set above.
        st.fullScreenOpen = 0;
    }
    // An owner of 0 stands for no opponent chosen yet. Later choices are kept, as the default is
    // looked up only in this case.
    if (st.enemyOwner == 0) {
        st.enemyOwner = battleSimDefaultEnemy();
        force = true;
    }
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    const IWindowRect w = iWindowCurrent;
    if (guiBackButton()) {
        inGameSubSubTab = 0;
        return;
    }
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tSetPosition(w.x + 8, w.y + 4);
    tPrint(textTranslate("Battle simulator"));

    // Fleet column.
    fontSizeSmall();
    const int32_t fx = w.x + 8, fy = w.y + 44;
    tSetPosition(fx, fy);
    CMilitaryTip mark = militaryTipBegin();
    {
        // "%s: #%d (%s)": the fleet's name made smaller or cut so that the header ends
        // before the statistics box.
        tPrintf("%s: #%d (", textTranslate("Fleet"), st.fleet);
        // The width of the closing bracket is taken off first, so that the bracket too ends before
        // the statistics box however long the fleet's name is.
        const int32_t nameEnd = w.right - SQUADRON_STATS_BOX_W - FLEET_HEADER_GAP - tGetStringLen(")");
        textPrintFitted(militaryFleetName(st.fleet), nameEnd - tGetX());
        tPrint(")");
    }
    militaryTipEnd(mark, [&st](CRichText& rt) { fleetTooltip(rt, st.fleet); });
    for (int32_t f = 1; f <= 7; ++f) {
        char label[8];
        std::snprintf(label, sizeof label, "#%d", f);
        if (f != st.fleet) guiSetInactiveColor();
        const int32_t bx = fx + (f - 1) * 44, by = fy + 24;
        if (guiButton(ID_FLEET + f, bx, by, 40, 26, label)) st.fleet = f;
        guiButtonColorReset();
        if (militaryMouseIn(bx, by, 40, 26)) {
            // Needed because fleetTooltip only appends; without it the text of an earlier tooltip
            // would stand in front.
            richTextClear(g_tip);
            fleetTooltip(g_tip, f);
            setTooltip(ID_FLEET + f, g_tip);
        }
    }

    // Opponent row, as far under the fleet buttons as the designs stand under it.
    int32_t ox = fx, oy = fy + 64;
    for (int32_t o = 1; o < OWNER_SLOTS; ++o) {
        if (!owners[o].exists) continue;
        if (o != st.enemyOwner) guiSetInactiveColor();
        // The button has no label because the crest is drawn over it: 28 pixels with 4 on each
        // side fill the 36 pixel button.
        if (guiButton(ID_OWNER + o, ox, oy, 36, 36, "")) {
            st.enemyOwner = o;
            force = true;
        }
        guiButtonColorReset();
        tSetPosition(ox + 4, oy + 4);
        iDrawOwnerCrestSized(o, 28);
        if (militaryMouseIn(ox, oy, 36, 36)) {
            richTextSet(g_tip, textTranslate("Select the newest combat squadron of "));
            richTextAppendOwnerCrestName(g_tip, o);
            richTextAppend(g_tip, ".");
            setTooltip(ID_OWNER + o, g_tip);
        }
        ox += 40;
        // Wraps when the next button would pass the right margin. In a window 400 wide the offsets
        // run from 8 to 328, so nine buttons fit in a row.
        if (ox + 36 > w.right - 8) {
            ox = fx;
            oy += 40;
        }
    }
    // Taken from the chosen owner in each panel frame rather than remembered. It must follow the
    // buttons, which may have changed the owner, and come before the run below, which reads it.
    st.enemyDesign = owners[st.enemyOwner].knownDesign;

    // The two designs.
    int32_t y = oy + 50;
    tSetPosition(fx, y);
    squadronSummaryLine(st.ownDesign);
    tSetPosition(fx, tGetY() + 4);
    squadronSummaryLine(squadronIndexValid(st.enemyDesign) ? st.enemyDesign : 0);
    y = tGetY() + 10;
    // The same conditions as in battleSimScreenRun. Returning here also hides the two run buttons,
    // so the full screen cannot be opened from an illegal pair.
    const bool legal = squadronIndexValid(st.ownDesign) && squadronIndexValid(st.enemyDesign) &&
                       squadronGet(st.ownDesign).hp > 0 && squadronGet(st.enemyDesign).hp > 0;
    if (!legal) {
        tSetPosition(fx, y);
        tSetColorById(COLID_RED);
        tPrint(textTranslate("Illegal squadron."));
        tSetColorById(COLID_WHITE);
        return;
    }
    if (force) battleSimScreenRun(false);
    // Reached only with a legal pair. If the pair is illegal on a new turn the stamp stays old,
    // and the battle runs as soon as both designs are legal. The full screen also needs this stamp
    // to stay open.
    st.turnOfResults = game.turn;

    // Results.
    tSetPosition(fx, y);
    fontSizeText();
    tPrint(textTranslate("results"));
    tSetPosition(fx, y + 26);
    const int32_t ownOwner = designOwner(st.ownDesign), enemyOwner = designOwner(st.enemyDesign);
    resultRow(0, st.ownSurvival, st.enemySurvival, ownOwner, enemyOwner);
    // The survivals change places so that the difference is seen from the enemy's side: +35 in the
    // first row becomes -35 here.
    resultRow(1, st.enemySurvival, st.ownSurvival, ownOwner, enemyOwner);

    // The two buttons.
    y = tGetY() + 6;
    fontSizeSmall();
    const int32_t bw = 260;
    // The result rows are already drawn by now, so the new numbers appear in the next frame.
    if (guiButton(ID_QUICK, fx, y, bw, 32, textTranslate("Quick"))) battleSimScreenRun(false);
    setTooltipText(ID_QUICK, textTranslate("Quick battle simulation, updates the results only."));
    // Only flags are set here; the logged battle and the first drawing of the full screen happen
    // in the next panel call.
    if (guiButton(BATTLESIMID_FULL, fx + bw + 10, y, bw, 32, textTranslate("Full Battle Simulation"))) {
        st.fullScreenOpen = 1;
        st.runRequested = 1;
    }
    setTooltipText(BATTLESIMID_FULL, textTranslate("Full battle simulation, opens a new screen with all the details."));

    // The own design's statistics at the right.
    const int32_t bx = w.right - SQUADRON_STATS_BOX_W;
    iWindowSmall(1, bx, w.y + SQUADRON_STATS_TOP, SQUADRON_STATS_BOX_W - 4, w.h - SQUADRON_STATS_TOP - 4);
    squadronStatsFitted(st.ownDesign);
}

// [SECTION] The full screen

/** See battle_sim_screen.h. */
void battleSimulatorScreen(bool rerun)
{
    CBattleSimState& st = battleSimState;
    CBattleSim& sim = battleSimScreenSim();
    const IWindowRect& c = iWindowContent;
    iWindowSmall(0, c.x, c.y, c.w, c.h);
    const IWindowRect w = iWindowCurrent;
    if (guiBackButton()) {
        // The survival values of the last logged run stay in the shared state, so the panel shows
        // those unless something forces a new battle.
        st.fullScreenOpen = 0;
        return;
    }
    fontSizeSmall();
    const char* again = textTranslate(" Recalculate battle simulation ");
    // Measured from the translated text, so that the button can be aligned to the right edge in
    // any language.
    const int32_t aw = guiButtonWidthForText(again) + 16;
    if (guiButton(ID_RERUN, w.right - 48 - aw, w.y, aw, 28, again)) {
        battleSimScreenRun(true);
        rerun = true;
    }
    setTooltipText(ID_RERUN, textTranslate("Run the battle simulation again."));
    if (rerun) st.selectedRound = 1;

    const int32_t ownOwner = designOwner(st.ownDesign), enemyOwner = designOwner(st.enemyDesign);
    fontSizeText();
    tSetColorById(COLID_WHITE);
    tSetPosition(w.x + 8, w.y + 4);
    tPrint(textTranslate("Battle simulation  "));
    iDrawOwnerCrestSized(ownOwner, 0);
    tPrint(owners[ownOwner].name);
    tPrint(textTranslate(" VS "));
    iDrawOwnerCrestSized(enemyOwner, 0);
    tPrint(owners[enemyOwner].name);

    // Round selector.
    const int32_t fought = std::max(1, sim.roundsFought);
    int32_t y = w.y + 40;
    fontSizeSmall();
    tSetPosition(w.x + 8, y + 5);
    tPrintf("%s:", textTranslate("Combat round"));
    int32_t x = tGetX() + 8;
    for (int32_t r = 1; r <= BATTLESIM_ROUNDS; ++r) {
        char label[8];
        std::snprintf(label, sizeof label, " %d ", r);
        // Rounds after the end of the battle keep their buttons but disabled, so the row has the
        // same width for every battle. The click below checks the limit once more.
        if (r > sim.roundsFought) guiDisableNext();
        else if (r != st.selectedRound) guiSetInactiveColor();
        if (guiButton(BATTLESIMID_ROUND + r, x, y, 34, 28, label) && r <= sim.roundsFought) st.selectedRound = r;
        guiButtonColorReset();
        x += 38;
    }
    int32_t step = roundKeyStep();
    const char* next = textTranslate("NEXT");
    char nextLabel[32];
    std::snprintf(nextLabel, sizeof nextLabel, " %s ", next);
    // A click on NEXT overrides the step from the keyboard, so both in one frame still move by one
    // round.
    if (guiButton(BATTLESIMID_NEXT, x + 10, y, guiButtonWidthForText(nextLabel) + 10, 28, nextLabel)) step = +1;
    richTextSet(g_tip, textTranslate("Next combat round"));
    richTextNewLine(g_tip);
    richTextAppendHotkey(g_tip, ">");
    setTooltip(BATTLESIMID_NEXT, g_tip);
    if (step != 0) {
        // Stops at the ends instead of wrapping: with four rounds fought, a step of +1 from round
        // 4 stays at 4.
        st.selectedRound = std::clamp(st.selectedRound + step, 1, fought);
        // The key is used up, so code that runs later in the frame does not act on it again.
        engineInput.keyPressed = 0;
    }
    // Covers frames without a step too, since the selection is used below as an index into the
    // rounds.
    st.selectedRound = std::clamp(st.selectedRound, 1, fought);

    // The events of the round.
    const bool resetScroll = g_scrollReset || rerun || g_lastRoundShown != st.selectedRound;
    g_scrollReset = false;
    g_lastRoundShown = st.selectedRound;
    // Keeps 164 pixels free for the snapshots: 38 down to the first ship, four rows of 30, and 6
    // left over.
    const int32_t eventsTop = y + 38, eventsBottom = w.bottom - (4 * (SNAPSHOT_PICTURE + 6) + 44);
    const int32_t half = w.x + w.w / 2;
    guiPanelBackground(w.x + 4, eventsTop - 2, w.right - 4, eventsBottom + 2);
    fontSizeTiny();
    // The drawing function takes no arguments and reads the selected round from battleSimState, so
    // the selection has to be final before this call.
    guiScrollArea(w.x + 4, eventsTop, w.right - 12, eventsBottom, battleSimDrawRoundEvents, resetScroll);

    // The two sides' snapshots.
    fontSizeSmall();
    tSetPosition(w.x + 8, eventsBottom + 10);
    battleSimDrawSideRound(sim.sides[0].rounds[st.selectedRound], st.selectedRound);
    tSetPosition(half + 8, eventsBottom + 10);
    battleSimDrawSideRound(sim.sides[1].rounds[st.selectedRound], st.selectedRound);
}

/** See battle_sim_screen.h. */
void battleSimDrawRoundEvents()
{
    const CBattleSim& sim = battleSimScreenSim();
    // The edges come from the text cursor's margins, so separators and hover areas follow the area
    // in which the text wraps.
    const int32_t left = textCursor.marginX;
    const int32_t right = textCursor.wrapRight;
    for (const CBattleEvent& e : sim.log) {
        if (e.round != battleSimState.selectedRound) continue;
        const int32_t y0 = tGetY();
        tSetColorById(COLID_WHITE);
        richTextDraw(e.text);
        tSetColorById(COLID_WHITE);
        tNewLine();
        // An event may wrap over several lines, so its height is known only after drawing; the
        // hover test and the separator have to follow the text.
        const int32_t y1 = tGetY();
        if (!e.shipTooltips.empty() && militaryMouseIn(left, y0, right - left, y1 - y0)) {
            richTextClear(g_tip);
            for (size_t k = 0; k < e.shipTooltips.size(); ++k) {
                if (k > 0) richTextAppend(g_tip, "\n\n");
                richTextAppendRich(g_tip, e.shipTooltips[k]);
            }
            tooltipAreaRich(left, y0, right - left, y1 - y0, g_tip);
        }
        gFill(left, y1 + 1, right - left, 1, 60, 70, 90, 255);
        tSetPosition(left, y1 + 4);
    }
}

/** See battle_sim_screen.h. */
void battleSimDrawSideRound(const CBattleSimRound& snapshot, int32_t round)
{
    // Skips a side with no starting hit points, which would otherwise be a division by zero in the
    // next steps.
    if (snapshot.hpStart == 0) return;
    const int32_t owner = designOwner(snapshot.design);
    // Both numbers become floats before the division: 7500 of 12000 gives 62.5, where integer
    // division would give 0.
    const float survival = static_cast<float>(snapshot.hp) / static_cast<float>(snapshot.hpStart) * 100.0f;
    const int32_t x = tGetX(), y = tGetY();
    iDrawOwnerCrestSized(owner, 22);
    if (militaryMouseIn(x, y, 22, 22)) {
        CRichText& rt = g_tip;
        richTextSet(rt, textTranslate("Survival ratio (remaining HPs of ships)."));
        richTextAppend(rt, "\n\n");
        richTextPrintf(rt, "%s%d\n", textTranslate("Round: "), round);
        richTextPrintf(rt, "%s: %.2f%%\n", textTranslate("Survival ratio"), static_cast<double>(survival));
        richTextPrintf(rt, "%s: %s / %s", textTranslate("Total HPs"), formatThousands(snapshot.hp).c_str(),
                       formatThousands(snapshot.hpStart).c_str());
        richTextAppend(rt, textTranslate(" (all ships summed together)"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Only HP (Hit Points) count for the survival ratio, Shields are irrelevant. "
                                         "Survival ratio determines the battle outcome and squadron casualties."));
        tooltipAreaRich(x, y, 22, 22, rt);
    }
    tSetCursor(x + 28, y + 2);
    tPrintf("%.2f%%", static_cast<double>(survival));
    int32_t ry = y + 28;
    const int32_t columnW = 300;
    int32_t k = 0;
    for (const CBattleSimShip& s : snapshot.ships) {
        // Empty entries are passed over before k is raised, so the drawn ships close up without
        // gaps.
        if (s.ship == 0 || s.hpMax == 0) continue;
        // Fills columns from top to bottom, four ships each: the sixth drawn ship has k = 5 and
        // stands at x + 300, ry + 30.
        const int32_t rx = x + (k / 4) * columnW, row = ry + (k % 4) * (SNAPSHOT_PICTURE + 6);
        ++k;
        shipImageLoad(shipHull(s.ship).hullClass, owner, rx, row, SNAPSHOT_PICTURE, s.hp <= 0);
        fontSizeTiny();
        // Hit points.
        const int32_t hx = rx + SNAPSHOT_PICTURE + 4;
        tSetColorById(s.hp <= 0 ? COLID_GREY : COLID_WHITE);
        tSetPosition(hx, row);
        // Damage can exceed what was left, so a value below zero is shown as 0; snapshotBar
        // likewise draws no fill for it.
        tPrintf("%d / %d", std::max(0, s.hp), s.hpMax);
        snapshotBar(hx, row + 16, HP_BAR_W, s.hp, s.hpMax, 200, 60, 60);
        if (militaryMouseIn(hx, row, HP_BAR_W, SNAPSHOT_PICTURE)) {
            CRichText& rt = g_tip;
            richTextSet(rt, textTranslate("HP (Hit points)"));
            // Every damaged ship fires its beams at half damage, not only one below half of its hit points.
            if (s.hp > 0 && s.hp < s.hpMax) {
                richTextAppend(rt, "\n\n * ");
                richTextAppend(rt,
                               textTranslate("Structural damage to the ship's systems causes this ship's beam weapons "
                                             "to deal only "));
                richTextAppendPercent(rt, 50);
                richTextAppend(rt, textTranslate(" nominal damage."));
            }
            if (s.hp <= 0) {
                richTextAppend(rt, "\n\n");
                richTextAppendColored(rt, COLID_RED, textTranslate("Destroyed"));
            }
            richTextAppend(rt, "\n\n");
            richTextAppend(rt,
                           textTranslate("Structural hull integrity. When reaches 0 the ship is destroyed regardless "
                                         "of remaining shields."));
            tooltipAreaRich(hx, row, HP_BAR_W, SNAPSHOT_PICTURE, rt);
        }
        // Shields.
        const int32_t sx = hx + HP_BAR_W + 12;
        tSetColorById(s.shields <= 0 ? COLID_GREY : COLID_LIGHTBLUE);
        tSetPosition(sx, row);
        tPrintf("%d / %d", std::max(0, s.shields), s.shieldsMax);
        snapshotBar(sx, row + 16, SHIELDS_BAR_W, s.shields, s.shieldsMax, 70, 150, 230);
        if (militaryMouseIn(sx, row, SHIELDS_BAR_W, SNAPSHOT_PICTURE)) {
            CRichText& rt = g_tip;
            richTextSet(rt, textTranslate("Shields"));
            richTextAppend(rt, "\n\n");
            if (s.shields > 0) {
                richTextAppend(rt, " * ");
                richTextAppend(rt,
                               textTranslate("While shields are up the ship can't be targeted by Fighters and Heavy "
                                             "Fighters."));
                richTextAppend(rt, "\n * ");
                richTextAppend(rt, textTranslate("While shields are up missiles causes half damage."));
            } else {
                // A ship without hit points is reported as destroyed first, because lost shields
                // no longer matter for it.
                richTextAppend(rt, textTranslate(s.hp <= 0 ? "Destroyed" : "Shields down"));
            }
            richTextAppend(rt, "\n\n");
            richTextAppend(rt,
                           textTranslate("Energy field surrounding the ship, reducing damage to the ship's hull and "
                                         "preventing some weapons being used against it."));
            tooltipAreaRich(sx, row, SHIELDS_BAR_W, SNAPSHOT_PICTURE, rt);
        }
        tSetColorById(COLID_WHITE);
    }
    fontSizeSmall();
}

/** See battle_sim_screen.h. */
void battleSimScreenReset()
{
    // Puts the shared state and this screen's markers back to their starting values. The simulator
    // keeps its dice and its last battle, so the next run continues the same random sequence.
    battleSimState = CBattleSimState();
    battleSimRecalculate = 0;
    g_lastRoundShown = -1;
    g_scrollReset = false;
}
