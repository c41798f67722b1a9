// ship_texts.cpp: ship descriptions, ability lists and the combat help (see ship_texts.h).
#include "military/model/ship_texts.h"

#include <algorithm>
#include <string>

#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "gui/model/format.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "military/model/battle_sim.h"
#include "military/model/ships.h"

namespace {

/** The owner's combat bonus entry; 0 for an owner outside the table. */
int32_t combatBonus(int32_t owner, int32_t entry)
{
    // Both indexes are checked because the array read below has no check of its own. An owner or
    // entry outside its range gives 0, so the help then shows a zero bonus instead of reading past
    // the table.
    if (owner < 0 || owner >= OWNER_SLOTS || entry < 0 || entry >= 256) return 0;
    return owners[owner].COMBATBONUS[entry];
}

/** "%s: %s" of a translated label and a number with separators. */
void labelValue(CRichText& rt, const char* label, int32_t value)
{
    // The label is passed as an untranslated English text and translated here. The formatted
    // number is a temporary string that lives until the call ends, so its c_str() stays valid for
    // the print.
    richTextPrintf(rt, "%s: %s", textTranslate(label), formatThousands(value).c_str());
}

/** " * <label> (bonus from technologies, etc): " and the bonus as a signed percent. */
void bonusLine(CRichText& rt, const char* label, int32_t bonus, bool greyNote)
{
    // The line adds its own bullet but no line break before or after, so the caller decides where
    // it starts and can add more text behind the percentage.
    richTextAppend(rt, " * ");
    richTextAppend(rt, textTranslate(label));
    richTextAppend(rt, " (");
    if (greyNote) richTextAppendColored(rt, COLID_GREY, textTranslate("bonus from technologies, etc"));
    else richTextAppend(rt, textTranslate("bonus from technologies, etc"));
    richTextAppend(rt, "): ");
    // The percentage is written under whatever sign mode rt has at this moment. A caller that
    // wants another mode must set it before the call, as the tractor beam help does.
    richTextAppendPercentSigned(rt, bonus);
}

/** The hit-point sentences (topic 2 and statistic 9). A ship fights worse as soon as its
 *  hull is damaged at all: the simulator halves the beam damage of every ship below its
 *  starting hit points, not only of ships below half of them. */
void hpHelp(CRichText& rt)
{
    // The adjacent literals join into one string before textTranslate receives it, so the split in
    // the source is not visible in the text. The trailing space separates this sentence from the
    // next one, which follows on the same line.
    richTextAppend(rt, textTranslate("As soon as a ship's hull is damaged the ship performs worse (beam weapons of a "
                                     "damaged ship deal half damage). "));
    richTextAppend(rt, textTranslate("When HP of a ship reaches 0 it's instantly removed from battle (fighters of that "
                                     "ship continue fighting)."));
}

/** The shield sentences (topic 3 and statistic 10). A salvo against raised shields puts
 *  half of its damage on the shields and the same half on the hull. */
void shieldsHelp(CRichText& rt)
{
    richTextAppend(rt,
                   textTranslate("While shields are up half of the beam damage goes to Shields and the other half is "
                                 "applied to HPs."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt,
                   textTranslate("When shields are up the ship is immune to damage from fighters also missiles deal "
                                 "half damage."));
}

/** The beam-damage split sentence (topic 4 and statistic 12). */
void beamSplitHelp(CRichText& rt)
{
    // No space or line break is added in front. Both callers therefore end their own sentence with
    // a space before calling this helper.
    richTextAppend(rt, textTranslate("If target shields are up half of the damage will be applied to Shields and the "
                                     "other half to HPs."));
}

/** The three tractor-beam sentences (topic 9 and system 6). */
void tractorHelp(CRichText& rt)
{
    // The text ends without a line break. The topic help stops there, while the system help adds a
    // break and then the owner's bonus line.
    richTextAppend(rt,
                   textTranslate("Tractor beams are used to immobilize enemy ships (immobilized ships are much easier "
                                 "to hit and can't outmaneuver missiles)."));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("They are also used, at half efficiency, to counter enemy tractor beams."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt,
                   textTranslate("Tractor beams overheat during battle making them less efficient each combat round."));
}

/** The scanner sentence (topic 7 and system 8). */
void scannersHelp(CRichText& rt)
{
    richTextAppend(rt,
                   textTranslate("At the start of the combat both sides compare their scanners, the side which gets "
                                 "superiority (including a random factor) will enjoy bonus to accuracy of beam "
                                 "weapons and missiles for the reminder of the fight."));
}

}  // namespace

// [SECTION] Ships

/** The type line of a ship model. */
void shipAppendTypeLine(CRichText& rt, int32_t ship, bool withHullType)
{
    // Class and tonnage come from the hull row, not from the ship model, so models built on the
    // same hull show the same type. A hull of class 4, for example, shows a tonnage of 8.
    const CShipKind& hull = shipHull(ship);
    richTextPrintf(rt, "%s: %s", textTranslate("Type"), textTranslate(shipKindClassName(hull.hullClass)));
    richTextPrintf(rt, " (%d", shipKindTonnage(hull.hullClass));
    richTextAppendIcon(rt, ICON_TONNAGE);
    richTextAppend(rt, ") ");
    // The role and field in brackets are shown for the Empire's models alone. For other owners the
    // line ends after the tonnage, even when withHullType is set.
    if (withHullType && shipGet(ship).owner == OWNER_EMPIRE) {
        richTextAppend(rt, " [");
        richTextAppendColored(rt, COLID_GREY, shipKindTypeName(shipGet(ship).hullRow).c_str());
        richTextAppend(rt, "]");
    }
}

/** The status of a model that is not ready. */
void shipAppendStatusLine(CRichText& rt, int32_t ship)
{
    const CShip& s = shipGet(ship);
    // A ready model adds nothing at all, not even a line break, so callers can call this
    // unconditionally without getting an empty line.
    if (s.ready) return;
    richTextAppend(rt, textTranslate("Status: "));
    // A model that is not ready is in one of two states: promoted, shown in yellow with its test
    // progress as a percentage, or not yet promoted, shown in red without a number.
    if (s.promoted) {
        richTextSetColorId(rt, COLID_YELLOW);
        richTextPrintf(rt, "%s (%d%%)", textTranslate("Prototype"), s.testProgress);
    } else {
        richTextSetColorId(rt, COLID_RED);
        richTextAppend(rt, textTranslate("Blueprint"));
    }
    // The colour set above stays active in rt until it is reset. Without this line the note below
    // and the caller's later text would also come out yellow or red.
    richTextColorReset(rt);
    richTextAppend(rt, textTranslate(" (not ready for production)"));
    richTextNewLine(rt);
}

/** The hull description or the unfinished-hull note. */
void shipAppendHullDescription(CRichText& rt, int32_t ship, bool asNote)
{
    const CShipKind& hull = shipHull(ship);
    // A hull with a description always ends here, so the unfinished-hull text below is reached by
    // hulls with an empty description alone.
    if (!hull.description.empty()) {
        if (asNote) richTextAppendNote(rt, textTranslate(hull.description.c_str()));
        else richTextAppendColored(rt, COLID_GREY, textTranslate(hull.description.c_str()));
        return;
    }
    // A hull of another owner without a description adds nothing. The red text is meant for the
    // player's own models.
    if (shipGet(ship).owner != OWNER_EMPIRE) return;
    richTextAppendColored(
        rt, COLID_RED,
        textTranslate("PROXY ship hull (unfinished). While it has generic abilities according to the "
                      "hull category and can be used with no restrictions exactly like other ships it "
                      "was not designed yet. Will be designed in future versions."));
}

/** The full description of a ship model. */
void shipDescribe(bool withProduction, CRichText& rt, int32_t ship)
{
    const CShip& s = shipGet(ship);
    shipAppendTypeLine(rt, ship, true);
    richTextNewLine(rt);
    richTextPrintf(rt, "%s: ", textTranslate("Class"));
    richTextAppendString(rt, shipName(ship));
    richTextNewLine(rt);
    if (withProduction) {
        // The status line brings its own line break when it prints something, so none is added
        // here.
        shipAppendStatusLine(rt, ship);
        // Costs are stored in thousandths. Dividing by 1000.0 rather than 1000 keeps the decimals:
        // 12500 prints as 12.500, where an integer division would lose the half and would not
        // match the %.3f format.
        richTextPrintf(rt, "\n * %s: %.3f", textTranslate("Manufacturing cost"), s.stats[SHIPSTAT_COST] / 1000.0);
        richTextAppendIcon(rt, ICON_MONEY);
        richTextPrintf(rt, "\n * %s: %.3f", textTranslate("Upkeep"), s.stats[SHIPSTAT_UPKEEP] / 1000.0);
        richTextAppendIcon(rt, ICON_MONEY);
        // labelValue writes no bullet or line break, so both are written before each call.
        richTextAppend(rt, "\n * ");
        labelValue(rt, "Required crew", s.stats[SHIPSTAT_CREW]);
        richTextAppendIcon(rt, ICON_CREW);
        richTextNewLine(rt);
    }
    richTextAppend(rt, "\n * ");
    labelValue(rt, "HP (hit points)", s.stats[SHIPSTAT_HP]);
    richTextAppend(rt, "\n * ");
    labelValue(rt, "Shields", s.stats[SHIPSTAT_SHIELDS]);
    richTextAppend(rt, "\n * ");
    labelValue(rt, "Armor", s.stats[SHIPSTAT_ARMOR]);
    richTextAppend(rt, "  (");
    richTextAppendColored(rt, COLID_GREY, textTranslate(shipMaterialName(s.stats[SHIPSTAT_MATERIAL])));
    richTextAppend(rt, ")");
    // The statistic holds the lower end of the damage range and the upper end is twice that: a
    // stored 150 reads as 150-300. The two formatted numbers are separate temporaries, and both
    // live until the print returns.
    richTextPrintf(rt, "\n * %s: %s-%s", textTranslate("Damage"), formatThousands(s.stats[SHIPSTAT_DAMAGE]).c_str(),
                   formatThousands(2 * s.stats[SHIPSTAT_DAMAGE]).c_str());
    richTextAppend(rt, "  (");
    richTextAppendColored(rt, COLID_GREY, textTranslate(shipBeamKindName(s.stats[SHIPSTAT_BEAM_KIND])));
    richTextAppend(rt, ")");
    richTextNewLine(rt);
    // Both arrays share one unnamed struct type, which is why they are declared in a single
    // statement. Their order is the order of the printed lines, and each system index must stay
    // below SHIP_SYSTEMS.
    const struct {
        int32_t system;
        const char* label;
    } weapons[] = {{SHIPSYS_FIGHTERS, "Fighters"},
                   {SHIPSYS_HEAVY_FIGHTERS, "Heavy Fighters"},
                   {SHIPSYS_MISSILES, "Missiles"},
                   {SHIPSYS_GUIDED_MISSILES, "Guided Missiles"},
                   {SHIPSYS_TRACTOR_BEAMS, "Tractor Beams"}},
      command[] = {{SHIPSYS_COMMAND_BRIDGE, "Command Bridge"}, {SHIPSYS_SCANNERS, "Scanners"}};
    // Remembers whether the group printed a line, so that the separating line break follows a
    // group with content and a ship without these systems gets no gap.
    bool any = false;
    for (const auto& w : weapons) {
        if (s.systems[w.system] == 0) continue;
        richTextPrintf(rt, "\n * %s: %s", textTranslate(w.label), formatThousands(s.systems[w.system]).c_str());
        any = true;
    }
    if (any) richTextNewLine(rt);
    // Must be cleared before the second group. Otherwise a ship with weapons but no bridge or
    // scanners would get an extra line break.
    any = false;
    for (const auto& w : command) {
        if (s.systems[w.system] == 0) continue;
        richTextPrintf(rt, "\n * %s: %s", textTranslate(w.label), formatThousands(s.systems[w.system]).c_str());
        any = true;
    }
    if (any) richTextNewLine(rt);
    // The encrypted link takes the place of the plain one, so a ship with both shows one line.
    // shipAbilityIds applies the same rule to its lists.
    if (s.systems[SHIPABILITY_ENCRYPTED_DATALINK]) richTextPrintf(rt, "\n * %s", textTranslate("Encrypted Data Link"));
    else if (s.systems[SHIPABILITY_DATALINK]) richTextPrintf(rt, "\n * %s", textTranslate("Data Link"));
    if (s.systems[SHIPABILITY_TACTICAL_NET]) richTextPrintf(rt, "\n * %s", textTranslate("Tactical Net"));
    // This call lists scopes 2 to 5, so abilities with the data-link scope are not printed a
    // second time below the lines above.
    shipAbilitiesRichText(ship, rt);
    richTextAppend(rt, "\n\n");
    shipAppendHullDescription(rt, ship, true);
}

// [SECTION] Abilities

/** The ability ids of a systems array in list order. */
void shipAbilityIds(const int32_t* systems, int32_t scopeFirst, int32_t scopeLast, bool skipDataLinkFamily,
                    std::vector<int32_t>& out)
{
    // The caller's vector is emptied first, so results of several calls do not add up in it.
    out.clear();
    // The id indexes both the systems array and the ability table, so the loop must stop at the
    // shorter one. With the usual 42 rows it ends at id 41, and with a cleared table nothing is
    // listed.
    const int32_t rows = std::min<int32_t>(SHIP_SYSTEMS, static_cast<int32_t>(shipAbilities.size()));
    // Scope is the outer loop, so the list is grouped by scope and sorted by id within each group.
    // An ability 30 of scope 2 would come before an ability 15 of scope 3. Empty rows have scope 0
    // and stay out as long as scopeFirst is at least 1.
    for (int32_t scope = scopeFirst; scope <= scopeLast; ++scope) {
        // Starting at 9 leaves out systems 1 to 8, whose values are counts or grades rather than
        // ability flags.
        for (int32_t id = 9; id < rows; ++id) {
            if (shipAbilities[static_cast<size_t>(id)].scope != scope || systems[id] == 0) continue;
            if (id == SHIPABILITY_DATALINK && systems[SHIPABILITY_ENCRYPTED_DATALINK] != 0) continue;
            // This is a range test over ids 10 to 12: plain link, encrypted link and tactical net.
            // It relies on the three ids staying next to each other, and another ability placed
            // between them would be skipped too.
            if (skipDataLinkFamily && id >= SHIPABILITY_DATALINK && id <= SHIPABILITY_TACTICAL_NET) continue;
            out.push_back(id);
        }
    }
}

/** The tag of a scope. */
const char* shipScopeTag(int32_t scope)
{
    // Scopes 3 to 5 have a tag. The others, including 0 for an unknown ability, give an empty
    // string and never a null pointer, so the result can be appended directly.
    switch (scope) {
    case SHIPSCOPE_SQUADRON: return textTranslate("(shared with all)");
    case SHIPSCOPE_SHARED: return textTranslate("(shared via Data Link)");
    case SHIPSCOPE_ENEMY: return textTranslate("(inhibit enemy)");
    default: return "";
    }
}

/** The colour of a scope's tag. */
int32_t shipScopeTagColor(int32_t scope)
{
    // The cases must match those of shipScopeTag, because the callers combine the two results. A
    // scope added to one alone would show a tag in white or a colour without text.
    switch (scope) {
    case SHIPSCOPE_SQUADRON: return COLID_GREEN;
    case SHIPSCOPE_SHARED: return COLID_LIGHTBLUE;
    case SHIPSCOPE_ENEMY: return COLID_RED;
    default: return COLID_WHITE;
    }
}

/** The abilities of scopes 2..5 as lines. */
void shipAbilitiesRichText(int32_t ship, CRichText& rt)
{
    std::vector<int32_t> ids;
    // The data-link family is not filtered by id here; starting at SHIPSCOPE_SELF already leaves
    // out the data-link scope.
    shipAbilityIds(shipGet(ship).systems, SHIPSCOPE_SELF, SHIPSCOPE_ENEMY, false, ids);
    for (int32_t id : ids) {
        richTextPrintf(rt, "\n * %s", textTranslate(shipAbilityName(id)));
        const int32_t scope = shipAbilityScope(id);
        // Abilities of the ship itself need no tag. The comparison works because the scope numbers
        // are ordered, with SHIPSCOPE_SELF (2) just below the first tagged scope (3).
        if (scope < SHIPSCOPE_SQUADRON) continue;
        richTextAppend(rt, " ");
        richTextAppendColored(rt, shipScopeTagColor(scope), shipScopeTag(scope));
    }
}

/** The tooltip of one ability. */
void shipAbilityTooltip(CRichText& rt, int32_t ability, bool squadronForm)
{
    richTextAppend(rt, textTranslate(shipAbilityName(ability)));
    richTextPrintf(rt, " #%d", ability);
    const int32_t scope = shipAbilityScope(ability);
    // Stays null for the ship's own abilities, the data-link scope and unknown ids, and the
    // sentence with its tag is then left out.
    const char* sentence = nullptr;
    // The two wordings differ in that squadronForm drops "in a squadron" from the sentence. The
    // enemy scope has one wording for both forms.
    if (scope == SHIPSCOPE_SQUADRON)
        sentence = squadronForm ? "Any ship can benefit from this ability"
                                : "Any ship in a squadron can benefit from this ability";
    else if (scope == SHIPSCOPE_SHARED)
        sentence = squadronForm ? "Any ship with Data Link can benefit from this ability"
                                : "Any ship with Data Link in a squadron can benefit from this ability";
    else if (scope == SHIPSCOPE_ENEMY) sentence = "Disables or hinders enemy ship abilities";
    if (sentence) {
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(sentence));
        richTextAppend(rt, " ");
        richTextAppendColored(rt, shipScopeTagColor(scope), shipScopeTag(scope));
    }
    // The test for a positive id comes first because a negative one converted to size_t would
    // become a huge number. Id 0 and ids past the table end get no description.
    if (ability > 0 && static_cast<size_t>(ability) < shipAbilities.size()) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate(shipAbilities[static_cast<size_t>(ability)].description.c_str()));
    }
}

// [SECTION] Combat help

/** The help of a combat topic. */
void militaryCombatHelpText(int32_t topic, int32_t value, CRichText& rt)
{
    // The topics are COMBATBONUS_ entries. Several cases use the same helpers as shipStatHelpText
    // and shipSystemHelpText, so a changed sentence shows up in both places.
    switch (topic) {
    case COMBATBONUS_GROUND: richTextAppend(rt, textTranslate("Combat power of ground troops.")); break;
    case COMBATBONUS_HP: hpHelp(rt); break;
    case COMBATBONUS_SHIELDS: shieldsHelp(rt); break;
    case COMBATBONUS_BEAM_DAMAGE:
        richTextAppend(rt, textTranslate("Damage a ships' beam weapons can deal to a target ship. "));
        beamSplitHelp(rt);
        break;
    case COMBATBONUS_BEAM_ACCURACY:
        richTextAppend(rt, textTranslate("Accuracy of beam weapons determines the chance of enemy ship being hit."));
        break;
    case COMBATBONUS_POINT_DEFENSE:
        richTextAppend(rt,
                       textTranslate("Point Defense fire is used by ships to fend off approaching fighters on bomb run "
                                     "missions and to shoot down incoming missiles."));
        break;
    case COMBATBONUS_SCANNERS: scannersHelp(rt); break;
    case COMBATBONUS_THRUSTERS:
        richTextAppend(rt, textTranslate("Ships are considered heavier by "));
        // This is the one topic that uses value. With 20 the sentence says that ships count as
        // heavier by a signed 20 percent; the other topics ignore the argument.
        richTextAppendPercentSigned(rt, value);
        richTextAppendIcon(rt, ICON_TONNAGE);
        richTextAppend(rt, textTranslate(" for the purpose of resisting tractor beams."));
        break;
    case COMBATBONUS_TRACTOR_BEAMS: tractorHelp(rt); break;
    case COMBATBONUS_BOMB_DAMAGE:
        richTextAppend(rt, textTranslate("Fighters and Heavy Fighters make bomb runs vs ships that have their shields "
                                         "down. Ships with Hardened Armor receive halved damage from bombs."));
        break;
    case COMBATBONUS_FIGHTER_AGILITY:
        richTextAppend(rt, textTranslate("Fighters and Heavy Fighters resistance to PD (Point Defense) fire."));
        break;
    // Topics without a help text get a visible placeholder, which is not passed through the
    // translation.
    default: richTextAppend(rt, "??? no tooltip yet ???"); break;
    }
}

/** The help of a ship system. */
void shipSystemHelpText(int32_t owner, int32_t system, CRichText& rt)
{
    switch (system) {
    case SHIPSYS_FIGHTERS:
    case SHIPSYS_HEAVY_FIGHTERS:
        richTextAppend(rt,
                       textTranslate("Fighters and Heavy Fighters are scrambled at the start combat (therefore will "
                                     "still operate when their ship is destroyed) and can make a bomb run vs ships "
                                     "which have their shields down."));
        // The shared text above covers both kinds of fighters, and the heavy ones get this extra
        // paragraph.
        if (system == SHIPSYS_HEAVY_FIGHTERS) {
            richTextAppend(rt, "\n\n");
            richTextAppend(rt,
                           textTranslate("Heavy Fighters are much more resistant to Point Defense fire, but otherwise "
                                         "are identical to Fighters (carry identical bombs payload, etc)."));
        }
        break;
    case SHIPSYS_MISSILES:
    case SHIPSYS_GUIDED_MISSILES:
        richTextAppend(rt, textTranslate("Missiles deal damage equal to "));
        // The percentage comes from the battle simulator's constant instead of being written into
        // the sentence, so the help follows when the constant changes.
        richTextAppendPercent(rt, BATTLESIM_MISSILE_DAMAGE_PERCENT);
        richTextAppend(rt, textTranslate(" of the maximum HP of the target (best for heavy targets). If the target's "
                                         "shields are up missiles deal only half damage."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Missiles (especially unguided) can miss the target."));
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate("Missiles (especially unguided) can be deceived by Decoys."));
        break;
    case SHIPSYS_TRACTOR_BEAMS: {
        tractorHelp(rt);
        richTextNewLine(rt);
        // The sign mode is part of rt and would outlast this function. It is saved here and
        // restored after the bonus line, so that text the caller adds later keeps its own mode.
        const int32_t mode = rt.signMode;
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
        // The bonus belongs to the owner passed in, not to a particular ship, and an owner outside
        // the table shows as zero.
        bonusLine(rt, "Tractor beams", combatBonus(owner, COMBATBONUS_TRACTOR_BEAMS), true);
        richTextSetSignMode(rt, mode);
        break;
    }
    case SHIPSYS_COMMAND_BRIDGE:
        richTextAppend(rt, textTranslate("Command Bridge grade, multiplied by presence of Data Link and Tactical net, "
                                         "determines coordination between ships also called Command Bonus."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt,
                       textTranslate("Each combat round a command & tactics check is made (also taking into account "
                                     "Tactical bonus from starbases proximity, competence of officers, etc). The side "
                                     "which has it higher (adding a random factor) is considered to have "));
        // The coloured words sit in the middle of a sentence, so it is translated in three pieces.
        // The space at the end of the piece before and at the start of the piece after keep the
        // words apart.
        richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("Tactical Advantage"));
        richTextAppend(rt, textTranslate(" and gets a chance for extra actions that round."));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           textTranslate("Coordination between ships in a squadron, communication systems, competence "
                                         "of officers, presence of nearby starbases, all those are vital to achieving "
                                         "a Tactical Advantage over enemy."));
        break;
    case SHIPSYS_SCANNERS: scannersHelp(rt); break;
    default: richTextAppend(rt, "??? Description not implemented yet ???"); break;
    }
}

/** The help of a ship statistic. */
void shipStatHelpText(int32_t owner, int32_t slot, CRichText& rt)
{
    // Slots without a case, such as beam kind, material and class value, end in the placeholder at
    // the bottom.
    switch (slot) {
    case SHIPSTAT_COST: richTextAppend(rt, textTranslate("Manufacturing cost of the ship.")); break;
    case SHIPSTAT_UPKEEP: richTextAppend(rt, textTranslate("Upkeep of the ship.")); break;
    case SHIPSTAT_CREW: richTextAppend(rt, textTranslate("Required crew to operate the ship.")); break;
    case SHIPSTAT_HP: hpHelp(rt); break;
    case SHIPSTAT_SHIELDS: shieldsHelp(rt); break;
    case SHIPSTAT_ARMOR:
        // Armor Piercing is stopped by the target's Hardened Armor (not by its shields).
        richTextAppend(rt,
                       textTranslate("Armor reduces damage dealt to HP (it does not affect damage to Shields). Armor "
                                     "is ignored when fired on by a ship with Armor Piercing, unless the ship has "
                                     "Hardened Armor."));
        break;
    case SHIPSTAT_DAMAGE:
        richTextAppend(rt, textTranslate("Damage a ship can deal when firing at an enemy ship. "));
        beamSplitHelp(rt);
        richTextAppend(rt, "\n\n");
        bonusLine(rt, "Beam weapons damage", combatBonus(owner, COMBATBONUS_BEAM_DAMAGE), false);
        // The damage bonus above is information, not something to add: the note tells the player
        // that the damage figure of the ship already contains it. The accuracy line below has no
        // such note, as accuracy is not among the statistics slots.
        richTextAppend(rt, textTranslate(" (this bonus is already included in the statistics)"));
        richTextNewLine(rt);
        bonusLine(rt, "Beam weapons accuracy", combatBonus(owner, COMBATBONUS_BEAM_ACCURACY), false);
        break;
    default: richTextAppend(rt, "??? SHIP VAL Description not implemented yet ???"); break;
    }
}

/** One crew-event line. */
void crewEventHelpLine(CRichText& rt, const char* name, int32_t chance)
{
    // The line ends with its own line break, so several calls in a row form a list and the text
    // after them starts on a new line.
    richTextAppend(rt, " * ");
    richTextAppendPercent(rt, chance);
    richTextAppend(rt, textTranslate(" chance for "));
    richTextAppendColored(rt, BATTLECOLOR_EVENT, textTranslate(name));
    richTextAppend(rt, textTranslate(" tactical event during space battle."));
    richTextNewLine(rt);
}

/** The crew-performance events with the Empire's chances. */
void crewEventsHelpText(CRichText& rt)
{
    // The kinds are listed from 3 down to 1. Names and chances are asked from the battle
    // simulator, so this help holds no numbers of its own, and a kind is listed even if its chance
    // is 0.
    for (int32_t kind = 3; kind >= 1; --kind)
        crewEventHelpLine(rt, battleSimEventName(kind), battleSimEventChance(kind, OWNER_EMPIRE, 0));
    richTextAppend(rt, textTranslate("There is a limit of one crew performance tactical event per combat round."));
}
