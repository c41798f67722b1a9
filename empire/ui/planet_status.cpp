// planet_status.cpp: the status section of the planet overview: the people attached to the
// planet, Make Core, loyalty and security, the special markers, the core-world or colony
// label, the constructions present with the construction button, and the outpost and
// colonization state with "Encourage colonization".
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "court/ui/official_cards.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/model/value_line.h"
#include "gui/progress.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/military_services.h"
#include "military/ui/aliens_screen.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

#include <SDL2/SDL_keycode.h>

namespace {

/** Layout of the section (offsets from the panel's corner). */
constexpr int32_t SECOND_CARD_DX = 130;  ///< the second card stands beside the first
// Side of the square that carries the tooltip of an empty governor's post. The card call passes no
// size, so the tooltip area needs a number of its own here.
constexpr int32_t VACANT_AREA = 96;
constexpr int32_t ACTION_BUTTON_X = 10;
constexpr int32_t ACTION_BUTTON_Y = 176;
constexpr int32_t ACTION_BUTTON_W = 230;
constexpr int32_t ACTION_BUTTON_FONT = 14;
// The bars start 250 pixels left of the panel's right edge and are 240 wide, which leaves a margin
// of 10. The race card of a foreign planet takes the same left edge and width.
constexpr int32_t LOYALTY_X_FROM_RIGHT = 250;
constexpr int32_t BAR_W = 240;
constexpr int32_t BAR_H = 10;
constexpr int32_t BUILDING_SIZE = 48;
// A 48 pixel picture plus a gap of 2.
constexpr int32_t BUILDING_STEP = 50;
// Measured to the right edge of the first picture, whose left edge is therefore at right - 104 -
// 48 = right - 152. The construction button starts at right - 74, so 30 pixels stay free between
// them.
constexpr int32_t BUILDING_FIRST_FROM_RIGHT = 104;
// Used in two ways: across, it is the distance to the middle of the button; down, it is the
// distance from the panel's bottom to the button's top. At 48 pixels high the button ends 2 pixels
// above the bottom. The race card's height also leaves this strip free.
constexpr int32_t CONSTRUCT_FROM_EDGE = 50;
// Sets the size of the marker pictures as well as the centring of their row, because
// planetDrawMarkers takes its picture size from the current font.
constexpr int32_t MARKER_FONT = 32;
/** The construction button's picture and the buildings' folder. */
constexpr const char* CONSTRUCT_IMAGE = "data/images/building/construct.png";
// Must keep its closing slash, since the picture's name is appended directly.
constexpr const char* BUILDING_FOLDER = "data/images/building/";

// [SECTION] Core-world box

void makeCoreTooltip(CRichText& rt, int32_t refusal)
{
    // Shared by the refusal for the limit, where it is the whole tooltip, and by the general
    // description, where it is one sentence among others. The figures 30, 3 and 50 are part of the
    // translated text and are not read from the rules.
    const auto limitText = [&rt] {
        richTextAppend(rt, textTranslate("There is a limit of maximum Core Worlds ("));
        richTextAppendColor(rt, 160, 160, 160);
        richTextAppend(rt, textTranslate("30 + 3 per "));
        richTextAppendIcon(rt, ICON_CENTRALIZATION);
        richTextAppend(rt, textTranslate(" but no more than 50% of imperial worlds"));
        richTextColorReset(rt);
        richTextAppend(rt, "). ");
    };
    // A refusal listed here replaces the whole description with its reason. MAKECORE_OK, like a
    // code without a case, falls through to the general text below the switch.
    switch (refusal) {
    case MAKECORE_LIMIT: limitText(); return;
    case MAKECORE_NOT_ADJACENT: richTextAppend(rt, textTranslate("Must be adjacent to another Core World.")); return;
    case MAKECORE_ADMIN: richTextAppend(rt, textTranslate("Insufficient Administrative points")); return;
    default: break;
    }
    richTextAppend(rt, textTranslate("Make Core"));
    richTextAppend(rt, "\n\n");
    richTextAppend(
        rt, textTranslate("Colonies can be promoted to Core Worlds as long as adjacent to another Core World. "));
    limitText();
    richTextAppend(rt, textTranslate("Core worlds get a bonus to cities output when clumped together with other core "
                                     "worlds."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Core world is considered a Fief ("));
    richTextAppendColor(rt, 160, 160, 160);
    richTextAppend(rt, textTranslate("will be assigned to a noble house by the Fiefs Registration Bureau according to "
                                     "the fiefs quota specified by the Great Imperial Charter"));
    richTextColorReset(rt);
    richTextAppend(rt, ").\n\n");
    richTextAppend(rt, textTranslate("Losing a core world incurs "));
    richTextAppendIntColored(rt, COLID_RED, -1);
    richTextAppendIcon(rt, ICON_STABILITY);
    richTextAppend(rt, textTranslate(" penalty till the planet is retaken."));
    // The letter must agree with the SDLK_o test in coreWorldBox, which is what acts on the key.
    richTextAppendHotkey(rt, "O");
    planetTipNote(rt, "Core worlds are considered heart of the Empire. Most cities are constructed there and most "
                      "population lives there. While losing a distant colony is a non issue, losing a core world is "
                      "seen as a sign of weakness.");
}

/** The box at the panel's top left: cards and the action button. */
void coreWorldBox(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    const int32_t x = panel.x + 6, y = panel.y + 6;
    const bool imperial = p.owner == OWNER_EMPIRE;
    // The order of the tests decides who is shown. Rebels come first, so a rebel-held imperial
    // planet shows the rebel leader even if a house holds it as a fief. Next comes a foreign
    // owner's race, and the head of the fief's house is last.
    if (p.rebelHeld) {
        // The leader is created when the rebellion starts; drawing never creates one.
        const int32_t leader = personnelFindByOffice(OFFICE_REBEL_LEADER);
        if (leader != 0) officialCard(leader, x, y, 0);
    } else if (!imperial) {
        raceTypeLabel(p.owner, x, y, 0);
    } else if (p.fiefHouse > 0 && p.fiefHouse < HOUSE_SLOTS) {
        // Reached only with a house number from 1 to HOUSE_SLOTS - 1, so the index stays in range.
        // An imperial planet outside that range leaves the first card's place empty.
        officialCard(houses[p.fiefHouse].head, x, y, 0);
    }
    // The second place goes to the diplomat of a foreign owner or to the imperial governor. A
    // planet held by rebels gets neither.
    if (!p.rebelHeld) {
        const int32_t sx = x + SECOND_CARD_DX;
        if (!imperial) {
            // Indexing by the owner relies on planetDrawStatusSection, which sends planets owned
            // by OWNER_NONE to the colonization display before this box is drawn.
            const int32_t diplomat = ownerFindDiplomat(owners[p.owner]);
            if (diplomat != 0) officialCard(diplomat, sx, y, 0);
        } else {
            const int32_t governor = planetGovernor(planet);
            if (governor != 0) {
                officialCard(governor, sx, y, 0);
            } else {
                officialCard(0, sx, y, 0, false, true);
                tooltipArea(
                    sx, y, VACANT_AREA, VACANT_AREA,
                    textTranslate("Vacant position\n\nThe imperial court will assign a new governor next turn."));
            }
        }
    }
    tSetFontSize(ACTION_BUTTON_FONT);
    tSetColorById(COLID_WHITE);
    const int32_t bx = panel.x + ACTION_BUTTON_X, by = panel.y + ACTION_BUTTON_Y;
    // The branches draw at the same spot and exclude each other, which is why the first two can
    // share PLANETID_MAKECORE without breaking the rule that ids are unique in a frame.
    if (imperial && p.colonized && p.coreWorld) {
        if (guiButton(PLANETID_MAKECORE, bx, by, ACTION_BUTTON_W, GUI_AUTO, textTranslate("Administrate")))
            inGameSubTab = PLANETTAB_GOVERNOR;
    } else if (imperial && p.colonized) {
        // Asked once per frame. The same answer then greys the button, picks the tooltip and gates
        // the hotkey, so the three can't disagree.
        const int32_t refusal = planetMakeCoreRefusal(planet);
        CValueTextLine label;
        // The cost goes into the fourth value, the place where the construction buttons put their
        // administrative points.
        label.setTextValues(textTranslate("Make Core"), 0, 0, 0, planetMakeCoreCost(planet));
        // Applies to the next element only, so nothing else may be placed between this line and
        // the button.
        if (refusal != MAKECORE_OK) guiDisableNext();
        bool clicked = guiButtonValueLine(PLANETID_MAKECORE, bx, by, ACTION_BUTTON_W, GUI_AUTO, label);
        planetButtonTip(PLANETID_MAKECORE, [refusal](CRichText& rt) { makeCoreTooltip(rt, refusal); });
        // The key does not pass through the button, so disabling the button does not stop it and
        // the refusal has to be tested again here. While a text field is active the letter belongs
        // to the typing.
        if (!guiTextInputActive && engineInput.keyPressed == SDLK_o && refusal == MAKECORE_OK) clicked = true;
        // Button and key meet in one flag, so pressing both in the same frame still promotes the
        // planet once.
        if (clicked) planetMakeCore(planet);
    } else if (!imperial) {
        const char* label = owners[p.owner].civilized ? "Diplomacy" : "Intelligence";
        if (guiButton(PLANETID_DIPLOMACY, bx, by, ACTION_BUTTON_W, GUI_AUTO, textTranslate(label))) {
            // Both labels lead to the same screen; this planet's owner is set as the selected
            // race.
            ingameOpenScreen(INGAME_SCREEN_ALIENS, 0, 0);
            aliensSelectedRace = p.owner;
        }
    }
    fontSizeSmall();
}

// [SECTION] Loyalty and security

void loyaltyTooltip(CRichText& rt, int32_t planet)
{
    // The terms are worked out here, when the tooltip is built, while the bar itself shows the
    // loyalty stored in the planet's record.
    const CPlanetLoyaltyTerms t = planetLoyaltyTerms(planet);
    richTextAppend(rt, textTranslate("Loyalty of the planet"));
    richTextAppend(rt, "\n\n");
    richTextAppendPercent(rt, t.total);
    richTextAppend(rt, textTranslate(" loyal to the Empire"));
    richTextNewLine(rt);
    // The subtraction is done in 64 bits because a very low total would overflow: 100 -
    // (-2147483600) is 2147483700, above the int32_t maximum, and is clamped to 2147483647. An
    // ordinary total of -20 gives 120% dissidents.
    richTextAppendPercent(rt, clampToInt32(int64_t{100} - t.total));  // past 100 below 0 loyalty
    richTextAppend(rt, textTranslate(" dissidents"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Average loyalty (all imperial planets) "));
    richTextAppendPercentFloat(rt, game.avgLoyalty);
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Source of loyalty"));
    // Adds one row to the breakdown. The base is a plain percentage; the other terms are changes
    // to it and pass true to be printed with their sign.
    const auto term = [&rt](const char* label, int32_t value, bool sign) {
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(label));
        if (sign) richTextAppendPercentSigned(rt, value);
        else richTextAppendPercent(rt, value);
    };
    term(" Base: ", t.base, false);
    term(" From Happiness: ", t.happiness, true);
    term(" From Communication range: ", t.commRange, true);
    term(" From Governor's loyalty: ", t.governor, true);
    // The fief row appears only where the relation enters the sum, so a planet without it shows no
    // misleading zero.
    if (t.fiefCounts) term(" From Fief controller's relations: ", t.fief, true);
    term(" From Other: ", t.other, true);
    planetTipNote(rt, "Dissidents decrease planetary security rating.");
}

// Takes the number the bar was drawn with instead of reading the planet again, so that bar and
// text agree.
void securityTooltip(CRichText& rt, int32_t security)
{
    richTextAppend(rt, textTranslate("Security rating of the planet"));
    richTextAppend(rt, "\n\n");
    richTextAppendPercent(rt, security);
    richTextAppend(rt, textTranslate(" loyal or suppressed"));
    richTextNewLine(rt);
    // Turns the rating back into the rebel support it came from: a support of 130 gives a security
    // of -30, and this line prints 130 again.
    richTextAppendPercent(rt, 100 - security);
    richTextAppend(rt, textTranslate(" rebel supporters"));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Average planet rebel support (all imperial planets) "));
    richTextAppendPercentFloat(rt, game.avgRebelSupport);
    planetTipNote(rt, "Unsuppressed dissidents generate rebel points (more important planets generate more).");
}

/** A labelled bar with its tooltip. */
void labelledBar(int32_t x, int32_t y, const char* label, int32_t percent, const char* bar, const char* track,
                 const std::function<void(CRichText&)>& fill)
{
    // Label and bar form one block. The bar's top follows from the font size, so the caller must
    // choose the font first. With a font of 10 the bar starts 13 pixels below y.
    tSetPosition(x, y);
    tPrint(textTranslate(label));
    // The bar starts clear of the label's descenders and outline.
    const int32_t by = y + tGetFontSize() + 3;
    guiProgressBarBarByName(bar);
    guiProgressBarTrackByName(track);
    guiProgressBarBorderRgb(0, 0, 0);
    guiProgressBar(static_cast<float>(percent), x, by, BAR_W, BAR_H);
    // One area covers the label, the gap and the bar, so the tooltip does not flicker off between
    // them. With a font of 10 it is 13 + 10 = 23 pixels high.
    planetTipArea(x, y, BAR_W, by + BAR_H - y, fill);
}

// Draws the two bars one above the other, 34 pixels apart. The tiny font has to be set before the
// first one, because labelledBar derives its layout from it. The small font is restored at the end
// for the parts drawn next.
void loyaltySecurity(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    fontSizeTiny();
    const int32_t x = panel.right() - LOYALTY_X_FROM_RIGHT, y = panel.y + 8;
    const int32_t loyalty = p.loyalty;
    labelledBar(x, y, "Loyalty:", loyalty, "empire", "red", [planet](CRichText& rt) { loyaltyTooltip(rt, planet); });
    // Below 0 once the rebel support passes 100 (a planet below 0 loyalty): the bar stays
    // empty, the tooltip tells the number.
    const int32_t security = clampToInt32(int64_t{100} - p.rebelSupport);
    labelledBar(x, y + 34, "Security:", security, "yellow", "orange",
                [security](CRichText& rt) { securityTooltip(rt, security); });
    fontSizeSmall();
}

// [SECTION] Markers, label and constructions

/** The planet's markers at the text cursor in kind order, each in its colour. */
void planetDrawMarkers(int32_t planet)
{
    // The caller chooses the size of the pictures through the font; markersAndLabel sets
    // MARKER_FONT just before the call.
    const int32_t size = tGetFontSize();
    for (int32_t kind = 0; kind < PLANETMARKER_COUNT; ++kind) {
        // The same index is used for the planet's flags and for the table of marker definitions,
        // so both must list the kinds in the same order.
        if (!planets[planet].markers[kind]) continue;
        const CPlanetMarker& m = planetMarkers[kind];
        // Read before the picture is drawn, because drawing moves the text cursor and the tooltip
        // has to cover the place where the picture went.
        const int32_t x = tGetX(), y = tGetY();
        gSetColorById(m.colour);
        tDrawImageFile(m.image.c_str(), size);
        // Takes the tint off again at once, so that the marker's colour does not spill onto
        // whatever is drawn next.
        gSetColorById(COLID_WHITE);
        // Capturing by reference is fine here because m refers to the entry in the planetMarkers
        // table, not to a copy that ends with the loop step.
        planetTipArea(x, y, size, size, [&m](CRichText& rt) {
            richTextAppendString(rt, m.name);
            richTextAppend(rt, " (");
            richTextAppendColored(rt, COLID_GREY, textTranslate("special planetary marker"));
            richTextAppend(rt, ")\n\n");
            richTextAppendRich(rt, m.description);
            if (!m.note.empty()) planetTipNote(rt, m.note.c_str());
        });
    }
    gSetColorById(COLID_WHITE);
}

void markersAndLabel(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    int32_t count = 0;
    // The row has to be counted before it is drawn, since its starting point depends on its full
    // width.
    for (uint8_t flag : p.markers) count += flag ? 1 : 0;
    const int32_t centre = panel.x + panel.w / 2;
    tSetFontSize(MARKER_FONT);
    // Half the row's width left of the middle. Three markers take 96 pixels, so in a panel at x 0
    // with a width of 500 the row starts at 250 - 48 = 202.
    tSetPosition(centre - count * MARKER_FONT / 2, panel.y + 36);
    planetDrawMarkers(planet);
    // Must precede the measuring of the label below, which depends on the font in use.
    fontSizeSmall();
    const bool core = p.coreWorld != 0;
    const char* label = textTranslate(core ? "Core World" : "Colony");
    // The label stands 36 + 32 + 12 = 80 pixels below the panel's top. It keeps that height when
    // the planet has no markers.
    tSetPosition(centre - tGetStringLen(label) / 2, panel.y + 36 + MARKER_FONT + 12);
    planetTip([label] { tPrint(label); },
              [core](CRichText& rt) {
                  richTextAppend(rt, textTranslate(core ? "Core World" : "Colony"));
                  planetTipNote(rt, core ? "This system is considered a core imperial world. Losing core worlds can "
                                           "be viewed as a sign of weakness."
                                         : "This system is a colony world.");
              });
}

/** One construction's picture with its tooltip; the cursor moves 50 pixels left. */
void planetDrawConstructionIcon(const char* image, const std::function<void(CRichText&)>& fill)
{
    const int32_t x = tGetX(), y = tGetY();
    std::string path = BUILDING_FOLDER;
    path += image;
    // Each construction tells what stands on the planet: a picture the layout checks see.
    iDrawPicture(path.c_str(), x, y, BUILDING_SIZE, BUILDING_SIZE);
    planetTipArea(x, y, BUILDING_SIZE, BUILDING_SIZE, fill);
    // Leaves the cursor ready for the next picture, so the caller only has to decide whether to
    // call, not where to draw.
    tSetCursor(x - BUILDING_STEP, y);
}

/** Title, an empty line, the text, then the note. */
std::function<void(CRichText&)> buildingTip(const char* title, const char* text, const char* note)
{
    // The closure keeps the pointers, not copies of the texts, so the arguments must outlive it;
    // the callers pass string literals. A null text leaves out the middle paragraph, while the
    // note is appended in either case.
    return [title, text, note](CRichText& rt) {
        richTextAppend(rt, textTranslate(title));
        if (text != nullptr) {
            richTextAppend(rt, "\n\n");
            richTextAppend(rt, textTranslate(text));
        }
        planetTipNote(rt, note);
    };
}

void constructions(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    const int32_t bx = panel.right() - CONSTRUCT_FROM_EDGE - BUILDING_SIZE / 2;
    const int32_t by = panel.bottom() - CONSTRUCT_FROM_EDGE;
    // The range is checked first, so that owners is not indexed with a number outside its slots.
    const bool civilized = p.owner > 0 && p.owner < OWNER_SLOTS && owners[p.owner].civilized;
    // Changes only the button's look. Unlike guiDisableNext elsewhere in this section, it is not
    // used to refuse the click, which still leads to the construction tab, where the conditions
    // are checked.
    if (!civilized) guiSetDisabledColor();
    static int32_t constructImage = 0;
    // The id is looked up once and kept between frames. Zero means not found yet, so a lookup that
    // gives 0 is repeated on the next frame.
    if (constructImage == 0) constructImage = gGetImageIdFromFilename(CONSTRUCT_IMAGE);
    if (guiImageButton(PLANETID_CONSTRUCT, bx, by, BUILDING_SIZE, BUILDING_SIZE, constructImage))
        inGameSubTab = PLANETTAB_CONSTRUCTION;
    guiButtonColorReset();
    // The row grows from here to the left. Since a picture moves the cursor only when it is drawn,
    // what is absent leaves no gap: with just a starbase and a tower, they stand at right - 152
    // and right - 202.
    tSetCursor(panel.right() - BUILDING_FIRST_FROM_RIGHT - BUILDING_SIZE, by);
    // The tests are independent, so one planet can show several pictures. Their order here is
    // their order on screen, from right to left.
    if (planet == game.capitalPlanet)
        planetDrawConstructionIcon("academy1_48.png",
                                   buildingTip("Capital of the Empire", nullptr,
                                               "The heart of the Empire. Administration centers, research centers, the "
                                               "imperial palace are located here. Must be protected at all cost."));
    // Uses the same picture as the capital, so only the tooltip tells the two apart.
    if (p.megalopolis)
        planetDrawConstructionIcon("academy1_48.png",
                                   buildingTip("Megalopolis", nullptr,
                                               "Highly populated planet with an enormous number of cities. Center of "
                                               "manufacturing, culture and administration. Provides bonuses to "
                                               "neighbor planets."));
    if (p.construction[CONSTRUCTION_STARBASE].wanted())
        planetDrawConstructionIcon(
            "lab1_48.png", buildingTip("Starbase", nullptr,
                                       "Imperial Military Starbase is located here. Provide a tactical bonus to "
                                       "planets within range."));
    if (p.construction[CONSTRUCTION_FORTRESS].wanted())
        planetDrawConstructionIcon(
            "building_test3.png",
            buildingTip("Fortress World",
                        "The planet has x3 maximum defensive installations, x5 maximum ground troops and much faster "
                        "reinforcements.",
                        "This planet was designated a Fortress World. The local governor is allowed to order an "
                        "unlimited amount of plastoconcrete to erect defensive installations. This planet has an "
                        "increased Defensive Priority."));
    if (p.construction[CONSTRUCTION_COMMTOWER].wanted())
        planetDrawConstructionIcon(
            "factory2_48.png", buildingTip("Communication Tower", nullptr,
                                           "An enormous antenna is constructed here relaying the imperial signal to "
                                           "nearby systems (in a circular radius, communication signal ignores "
                                           "spacelanes)."));
    // Read from a flag of its own and not from the construction slots, so it is separate from what
    // the construction tab orders or demolishes.
    if (p.alienFortress)
        planetDrawConstructionIcon(
            "alien_fortress.png", buildingTip("Alien Fortress",
                                              "The planet has x3 maximum defensive installations, x5 maximum ground "
                                              "troops and much faster reinforcements. Immune to all kinds of strategic "
                                              "weapons.",
                                              "Enormous defences on the planet present."));
}

// [SECTION] Outposts and colonization

void encourageTooltip(CRichText& rt, bool imperial, bool allowed)
{
    // When the action is not allowed the tooltip holds nothing but the reason. The cancel button
    // passes true and so shows the full description.
    if (!allowed) {
        richTextAppend(rt, textTranslate("Claim the planet first."));
        return;
    }
    richTextAppend(rt,
                   textTranslate("Drastically increases the likelihood of the planet to be selected as the target for "
                                 "a colonization ship."));
    richTextAppend(rt, "\n\n");
    richTextAppendIcon(rt, imperial ? 30 : 31);
    richTextAppend(rt, textTranslate("Must have an Outpost established first."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Establishing a colony allows the empire to harvest food, extract minerals and "
                                     "gather any potential rare resources."));
}

void colonizationSpeedLine(CRichText& rt)
{
    richTextAppend(rt, textTranslate("Colonization speed "));
    // The stat is a bonus on top of the normal speed: a value of 25 is shown as 125%.
    richTextAppendPercent(rt, 100 + owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SPEED]);
}

void planetDrawColonization(int32_t planet, const CPlanet& p, const CPlanetPanel& panel)
{
    const bool imperial = p.owner == OWNER_EMPIRE;
    // Outposts concern planets without an owner, so this block is skipped for an imperial one. The
    // encourage button and the colonization lines below serve both.
    if (!imperial) {
        const bool possible = planetHasNeighbourOwnedBy(planet, OWNER_EMPIRE);
        planetTip(
            [possible] {
                tSetColorById(possible ? COLID_GREEN : COLID_RED);
                tPrint(textTranslate(possible ? "Outpost can be established." : "Outpost construction impossible."));
            },
            [](CRichText& rt) {
                richTextAppend(rt, textTranslate("This system does not meet requirements for establishing an Outpost. "
                                                 "You can still mark it for Outpost target and the construction will "
                                                 "start when the requirements are met."));
            });
        tNewLine();
        // Once an outpost is possible, the hints follow the player's steps: unclaimed asks for the
        // claim, claimed with no progress announces the start next turn. Where it is impossible
        // neither appears, as the red line already says why nothing happens.
        if (possible && !p.claimed) {
            tPrint(textTranslate("Claim the planet to start outpost construction."));
            tNewLine();
        } else if (possible && p.outpostProgress == 0) {
            tPrint(textTranslate("Outpost construction will start next turn."));
            tNewLine();
        }
        // Tested apart from the conditions above, so work already begun stays visible even if the
        // planet no longer has an imperial neighbour.
        if (p.outpostProgress > 0) {
            planetTip(
                [&p] { tPrintf("%s: %d / 100", textTranslate("Outpost construction progress"), p.outpostProgress); },
                [](CRichText& rt) {
                    richTextAppend(rt, textTranslate("Outpost construction in progress."));
                    richTextAppend(rt, "\n\n");
                    richTextAppend(rt, textTranslate("Any number of outposts can be constructed at once. Outpost "
                                                     "construction speed is doubled if adjacent to an imperial "
                                                     "colony world."));
                });
            tNewLine();
        }
    }
    tNewLine();
    const bool allowed = planetEncourageColonizationAllowed(planet);
    const int32_t bw = panel.w - 20;
    // One toggle drawn as two buttons with the same id, of which a frame holds only one.
    // Cancelling is not tied to the permission, so a mark can be removed even when it could not be
    // set now.
    if (!p.encourageColonization) {
        if (!allowed) guiDisableNext();
        if (guiButton(PLANETID_ENCOURAGE, tGetX(), tGetY(), bw, 26, textTranslate("Encourage colonization")))
            planetSetEncourageColonization(planet, true);
        // Has to follow the button, because the tip looks for an element already placed in this
        // frame.
        planetButtonTip(PLANETID_ENCOURAGE,
                        [imperial, allowed](CRichText& rt) { encourageTooltip(rt, imperial, allowed); });
        tNewLine();
    } else {
        if (guiButton(PLANETID_ENCOURAGE, tGetX(), tGetY(), bw, 26, textTranslate("Cancel encourage colonization")))
            planetSetEncourageColonization(planet, false);
        planetButtonTip(PLANETID_ENCOURAGE, [imperial](CRichText& rt) { encourageTooltip(rt, imperial, true); });
        tNewLine();
        tNewLine();
        tPrint(textTranslate("This planet has a much higher chance to be selected as a target for the colonization "
                             "ship."));
    }
    tNewLine();
    tNewLine();
    // Waiting and progress exclude each other. A planet that is not imperial and has no progress
    // prints neither line.
    if (imperial && p.colonizationProgress == 0) {
        planetTip([] { tPrint(textTranslate("Waiting for a colonization ship...")); },
                  [](CRichText& rt) {
                      richTextAppend(rt, textTranslate("Planet ready for colonization, waiting for a free colonization "
                                                       "ship."));
                      richTextAppend(rt, "\n\n");
                      richTextAppend(rt, textTranslate("We have "));
                      // This is the full number of ships, not the number free at the moment, so it
                      // can be above zero while the planet still waits.
                      richTextAppendInt(rt, owners[OWNER_EMPIRE].OSTAT[OSTAT_COLONY_SHIPS]);
                      richTextAppend(rt, textTranslate(" colonization ships total."));
                      richTextNewLine(rt);
                      colonizationSpeedLine(rt);
                      planetTipNote(rt, "Colonization starts automatically once there is a free colonization ship. You "
                                        "can alter which planet should be colonized first by using the \"Encourage "
                                        "colonization\" option.");
                  });
    }
    if (p.colonizationProgress > 0) {
        planetTip([&p] { tPrintf("%s: %d / 100", textTranslate("Colonization progress"), p.colonizationProgress); },
                  [](CRichText& rt) {
                      richTextAppend(rt, textTranslate("Planet is being colonized."));
                      richTextAppend(rt, "\n\n");
                      colonizationSpeedLine(rt);
                      planetTipNote(rt, "Brave imperial colonists embarked on a colonization ship and are settling the "
                                        "planet. Once settled the planet will start harvest food, extract minerals and "
                                        "collect any rare resources present. The governor will also start building "
                                        "cities.");
                  });
    }
}

}  // namespace

/** See planet_screen_parts.h. */
void planetDrawStatusSection(int32_t planet, const CPlanetPanel& panel)
{
    const CPlanet& p = planets[planet];
    const bool imperial = p.owner == OWNER_EMPIRE;
    // Unowned planets and imperial ones not yet colonized show only the colonization state.
    // Returning here also keeps OWNER_NONE away from the functions below, which use the owner as
    // an index.
    if (p.owner == OWNER_NONE || (imperial && !p.colonized)) {
        planetDrawColonization(planet, p, panel);
        return;
    }
    coreWorldBox(planet, p, panel);
    if (imperial) {
        // Under rebel control the two bars are left out, but the markers and the label are still
        // drawn.
        if (!p.rebelHeld) loyaltySecurity(planet, p, panel);
        markersAndLabel(planet, p, panel);
    } else {
        // The card stands where an imperial planet's bars are, above the row of buildings.
        aliensDrawRaceCardForPlanet(planet, panel.right() - LOYALTY_X_FROM_RIGHT, panel.y + 6, BAR_W,
                                    panel.h - 6 - CONSTRUCT_FROM_EDGE);
    }
    constructions(planet, p, panel);
}
