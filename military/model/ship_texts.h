// ship_texts.h: the rich texts that describe ship models, their abilities and the rules
// of space combat: the full ship description (the tooltip of hull cells, ship icons and
// design slots), the ability lists, and the combat help that tooltips on the military
// screens and the research screen append. The help says what the battle simulator
// really does (military/model/battle_sim.h): where the two ever disagree, the simulator
// is right and the text is mended.
#pragma once
#include <cstdint>
#include <vector>

#include "gui/model/richtext.h"

// [SECTION] Ships

/** Appends "%s: %s" of "Type" and the class name, the tonnage with its icon and, for
 *  Empire models, the hull type; used by the panel, the description and the design slots. */
void shipAppendTypeLine(CRichText& rt, int32_t ship, bool withHullType);
/** Appends a not-ready model's status: "Prototype (p%)" in yellow or "Blueprint" in red,
 *  then " (not ready for production)\n"; nothing for a ready model. */
void shipAppendStatusLine(CRichText& rt, int32_t ship);
/** The full description of a ship model (with or without the production lines). */
void shipDescribe(bool withProduction, CRichText& rt, int32_t ship);
/** The hull's description, or for an Empire model whose hull has none the red note that
 *  the hull is unfinished; appended as it stands (no note line). */
void shipAppendHullDescription(CRichText& rt, int32_t ship, bool asNote);

// [SECTION] Abilities

/** The ability ids of a systems array in list order: scopes first..last, ids from 9 up
 *  within a scope; Datalink left out when Encrypted Datalink is there, and with
 *  skipDataLinkFamily all of 10..12 left out. */
void shipAbilityIds(const int32_t* systems, int32_t scopeFirst, int32_t scopeLast, bool skipDataLinkFamily,
                    std::vector<int32_t>& out);
/** The translated tag of a scope: 3 "(shared with all)", 4 "(shared via Data Link)",
 *  5 "(inhibit enemy)"; "" for the others. */
const char* shipScopeTag(int32_t scope);
/** Colour id of a scope's tag (green, light blue, red). */
int32_t shipScopeTagColor(int32_t scope);
/** Appends "\n * name" with the scope tag for each ability of scopes 2..5 the model has. */
void shipAbilitiesRichText(int32_t ship, CRichText& rt);
/** The tooltip of one ability: name, " #id", the scope sentence (the squadron form for
 *  the design lists), a blank line and the description. */
void shipAbilityTooltip(CRichText& rt, int32_t ability, bool squadronForm);

// [SECTION] Combat help

/** Appends the help of a combat bonus (the topic is a COMBATBONUS_ id); value is the
 *  thrusters percent of COMBATBONUS_THRUSTERS. */
void militaryCombatHelpText(int32_t topic, int32_t value, CRichText& rt);
/** Appends the help of a ship system (1..8) with the owner's bonuses where they apply. */
void shipSystemHelpText(int32_t owner, int32_t system, CRichText& rt);
/** Appends the help of a ship statistic slot (2, 3, 4, 9..12). */
void shipStatHelpText(int32_t owner, int32_t slot, CRichText& rt);
/** Appends one crew-event line: " * n% chance for <name> tactical event during space battle.\n". */
void crewEventHelpLine(CRichText& rt, const char* name, int32_t chance);
/** Appends the crew-performance events (levels 3, 2, 1) with the Empire's chances and the
 *  note on one event per round. */
void crewEventsHelpText(CRichText& rt);
