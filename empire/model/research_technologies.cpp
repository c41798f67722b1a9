// research_technologies.cpp: the technology tree, field by field: one function per
// research field (construction, energy, electronics, bio-chemistry, sociology) that
// defines the field's technologies in order, their ids counted up from the field's first
// id (research_data.cpp calls them at start-up). Each row gives the technology's level,
// the tier the randomiser may move it within, its name and its effects with their slots
// (kind, subtype, value). The rows are the tree itself: nothing else holds it.
#include "empire/model/research.h"

#include "court/model/court_services.h"
#include "game/model/deftables.h"

namespace {

/** Defines a technology with its level, its tier and its name. */
void techRow(int32_t id, int32_t field, int32_t level, int32_t tierMin, int32_t tierMax, const char* name)
{
    // defineTechTier takes no id, so it can only act on the technology that defineTechnology has
    // just opened. The two calls must stay in this order with nothing defined between them, or the
    // tier lands on another row.
    defineTechnology(id, field, level, name);
    // All the rows below keep tierMin <= level <= tierMax, so the level as written is itself a
    // place the tier allows. The three numbers are plain int32_t arguments side by side: swapping
    // two of them still compiles and quietly changes the tree.
    defineTechTier(tierMin, tierMax);
}

/** Starts an effect of the technology: icon (TECHICON_NONE chosen by kind), name and description. */
void techEffect(int32_t icon, const char* name, const char* description) { defineTechEffect(icon, name, description); }

/** One slot of the effect. */
void techSlot(int32_t kind, int32_t subtype, int32_t value) { defineTechEffectSlot(kind, subtype, value); }

}  // namespace

// [SECTION] Construction

/** The 23 technologies of Construction, with ids firstId, firstId + 1, ... */
void defineTechnologiesConstruction(int32_t field, int32_t firstId)
{
    // A technology's id is nothing but its place in this list: with firstId = F, the first row
    // gets F and the last F + 22. researchQueueFirst answers 0 for an empty queue, so firstId has
    // to be above 0 or the first technology would look like no technology. A row added here also
    // takes the id F + 23, which the next field must not be using already.
    int32_t id = firstId;
    // Read the numbers as level, then lowest and highest tier level: this one stands on level 4
    // and may be moved within 1 to 4. Each techRow opens a technology, and the techEffect and
    // techSlot calls after it carry no id, so they belong to it until the next techRow. Moving an
    // effect line across a techRow therefore gives the effect to a different technology.
    techRow(id++, field, 4, 1, 4, "Modernization");
    techEffect(TECHICON_SCIENCE, "Ongoing ships modernization", "");
    // For an unlock the subtype stays 0 and the value is the id of the perk, not an amount.
    // Scaling the values of all slots alike would break rows such as this one.
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_MODERNIZATION);
    techRow(id++, field, 6, 5, 8, "Automatization");
    techEffect(TECHICON_SCIENCE, "Automatized assembly line", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_ASSEMBLY_LINE);
    techRow(id++, field, 3, 1, 3, "Command ships");
    techEffect(TECHICON_LARGE_HULLS, "Heavy command hulls", "");
    // In a hull slot the subtype is the blueprint and the value is the role. Both must describe
    // the same hull, as nothing in this call ties the one to the other. The light hulls use
    // TECHEFFECT_SMALLHULLS2 with the same layout.
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_CONSTRUCTION_HEAVY_COMMAND, HULLROLE_COMMAND);
    // This second slot belongs to the hull effect above, because no techEffect comes between them.
    // Each of the hull effects in the five fields carries the same pair, a hull slot and then a
    // prototype slot of 1, so a new hull row should have both.
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    // A separate effect, with its own name and icon, though it comes with the same technology. The
    // other modernization slots in the tree hold 25 as well.
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    // Level 1 is where a field opens: with highestLevel 0 and an empty queue the view level is 0,
    // and researchTechLocked lets through levels up to 0 + 1. Construction has two such rows, this
    // one and "Civilian shipyards". Queueing either raises the view level to 1 and opens level 2.
    techRow(id++, field, 1, 1, 3, "Assault ships");
    techEffect(TECHICON_SMALL_HULLS, "Light assault hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, HULLBLUEPRINT_CONSTRUCTION_LIGHT_ASSAULT, HULLROLE_ASSAULT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 9, 9, 11, "Bombardment ships");
    techEffect(TECHICON_LARGE_HULLS, "Heavy assault hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_CONSTRUCTION_HEAVY_ASSAULT, HULLROLE_ASSAULT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 3, "Reconnaissance ships");
    techEffect(TECHICON_SMALL_HULLS, "Light recon hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, HULLBLUEPRINT_CONSTRUCTION_LIGHT_RECON, HULLROLE_RECON);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    // With the levels as written this is the only Construction technology on level 5. Until it is
    // queued, or highestLevel reaches 5, the view level stops at 4 and level 6 stays locked, since
    // 6 > 4 + 1. Moving this row elsewhere would leave a gap that the queue cannot bridge.
    techRow(id++, field, 5, 5, 8, "Planetary constructions");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 7, 5, 8, "Planetary underground constructions");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    // The same slot as in "Planetary constructions", and both rows have the tier 5 to 8, so their
    // levels can change places. That does no harm, because each grants the same 1.
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 12, 9, 12, "Planetary skyline constructions");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Civilian shipyards");
    techEffect(TECHICON_NONE, "Cheap colonization modules", "");
    // OSTAT slots use the subtype to say which figure changes and the value to say by how much.
    // The units differ with the subtype: 1 here counts for colony ships, while
    // OSTAT_MINERAL_REFINING below gets 50, so values are comparable only within one subtype.
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 1);
    techEffect(TECHICON_NONE, "Cheap trading vessels", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 2);
    techRow(id++, field, 3, 1, 4, "Industrial plan");
    techEffect(TECHICON_MINERALS_REFINING, "Minerals refining", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 50);
    techEffect(TECHICON_ECONOMY, "Refineries construction", "");
    // This is a different figure from the refining above: the maximum of refineries. Only one
    // other row raises it, "Industrial investment" in Sociology, also by 3.
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINERIES_MAX, 3);
    techRow(id++, field, 2, 1, 4, "Boosters mass production");
    techEffect(TECHICON_NONE, "Cheap thrusters", "");
    // The effect's name is only text for the player. What the technology does is in the slot, here
    // a thrusters combat bonus and not a price, so search by the slot constants when looking for
    // what changes a figure.
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_THRUSTERS, 10);
    techEffect(TECHICON_NONE, "Fast fighters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 20);
    techRow(id++, field, 4, 1, 4, "Precise metallurgy");
    techEffect(TECHICON_MILITARY, "Gun stabilizers", "");
    // Three slots in a row form one effect under one name and icon. To show the ground bonus as an
    // effect of its own, it would need a techEffect call before it.
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 2);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 5);
    techRow(id++, field, 4, 1, 4, "Light industry");
    techEffect(TECHICON_NONE, "Cheap consumer goods", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 5);
    techRow(id++, field, 6, 5, 8, "Robots & androids industry");
    techEffect(TECHICON_ECONOMY, "Robots assembly line", "");
    // Nothing in this row asks for EMPIREPERK_ROBOTS_ALLOWED, which comes from "Intelligent
    // mechanical servants" in Electronics. Rows carry no prerequisite, and the lock compares
    // levels within one field only, so this technology can be finished first.
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 50);
    techRow(id++, field, 7, 5, 8, "Advanced light industry");
    techEffect(TECHICON_NONE, "Very cheap consumer goods", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 8);
    techRow(id++, field, 8, 5, 8, "Heavy battlesuits");
    techEffect(TECHICON_NONE, "Infantry armor", "");
    // Ground combat is the bonus spread most widely: eleven slots over Construction, Energy and
    // Bio-Chemistry, with values that add up to 150. Check that total when changing one of them.
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 8, 5, 8, "Repair-maintenance complex");
    techEffect(TECHICON_ECONOMY, "Refineries replacement parts", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 5);
    techEffect(TECHICON_NONE, "Ship plating replacement", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    // The tier 6 to 11 reaches below the usual 9 to 12 of the late rows, so this row can end up on
    // a lower level than "Heavy battlesuits", whose tier is 5 to 8. If so, the larger bonus of 15
    // becomes available before the 10.
    techRow(id++, field, 10, 6, 11, "Ultra heavy battlesuits");
    techEffect(TECHICON_NONE, "Infantry heavy armor", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 15);
    techRow(id++, field, 10, 9, 12, "Merchant shipyards");
    techEffect(TECHICON_NONE, "Advanced trading vessels", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 8);
    // The only Construction row written on level 11, so it is the step to the two level 12 rows.
    // With view level 10, level 12 is locked (12 > 10 + 1); queueing this row makes the view level
    // 11 and opens them.
    techRow(id++, field, 11, 9, 12, "Heavy industrial machines");
    techEffect(TECHICON_ECONOMY, "Heavy minerals refining machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 10);
    techEffect(TECHICON_ECONOMY, "Heavy foods processing machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 20);
    techRow(id++, field, 12, 9, 12, "Colonization industrial complex");
    techEffect(TECHICON_NONE, "Advanced colonization modules", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 2);
    techEffect(TECHICON_NONE, "Settlement construction machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    // A level 9 row after level 12 rows is fine: the rows need no sorting, as locking and hiding
    // read the level and not the id. Inserting a row higher up would renumber all the rows after
    // it. A saved game holds its technologies by position, and the effects stay as built, so old
    // progress would then meet the wrong effects.
    techRow(id++, field, 9, 9, 12, "Micro thrusters");
    techEffect(TECHICON_NONE, "Very fast fighters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 25);
}

// [SECTION] Energy

/** The 28 technologies of Energy, with ids firstId, firstId + 1, ... */
void defineTechnologiesEnergy(int32_t field, int32_t firstId)
{
    // The same scheme as in Construction: 28 rows take firstId to firstId + 27. What sets this
    // field apart is its three theory rows. Their tiers are 1 to 1, 4 to 4 and 8 to 8, and the
    // other rows keep to 2 to 3, 5 to 7 or 9 to 12, so a theory is alone on its level wherever the
    // tiers move the rest.
    int32_t id = firstId;
    // The way into the field: the other Energy rows start at level 2 or higher, so with view level
    // 0 this is the only one not locked. Once it is queued, level 2 opens with its four rows.
    techRow(id++, field, 1, 1, 1, "Theory of energy");
    // An effect without a slot. It is there to be shown and changes no figure, which is why this
    // is the one effect of the tree with a description text.
    techEffect(TECHICON_SCIENCE, "Theory", "It grants nothing... Unfortunately, we need to get it to proceed further.");
    // The second gate. Levels 5 to 7 need a view level of at least 4, and this is the only row
    // that can stand on level 4. Widening its tier, or letting another tier reach 4, would undo
    // that.
    techRow(id++, field, 4, 4, 4, "Theory of high energies");
    techEffect(TECHICON_SCIENCE, "Theory", "");
    // The value is a field's id, not an amount. It is written as the constant RESEARCHFIELD_ENERGY
    // and not taken from the parameter field, so it would not follow if this function were called
    // for another field.
    techSlot(TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_ENERGY);
    // The third gate, before levels 9 to 12. Under the hiding rule it shows up once highestLevel
    // is 6 (8 > 5 + 2 is hidden, 8 > 6 + 2 is not), but it can be queued only when the view level
    // is 7.
    techRow(id++, field, 8, 8, 8, "Theory of extreme energies");
    techEffect(TECHICON_SCIENCE, "Theory", "");
    techSlot(TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_ENERGY);
    techEffect(TECHICON_NONE, "Beam amplifier", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 10);
    techRow(id++, field, 3, 2, 3, "Shields fluctuation");
    techEffect(TECHICON_SCIENCE, "Adaptative shields", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_ADAPTATIVE_SHIELDS);
    techRow(id++, field, 2, 2, 3, "Strike ships");
    techEffect(TECHICON_SMALL_HULLS, "Light power assault hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, HULLBLUEPRINT_ENERGY_LIGHT_ASSAULT, HULLROLE_ASSAULT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 5, 5, 7, "Shield enhanced ships");
    techEffect(TECHICON_LARGE_HULLS, "Heavy shielding support hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_ENERGY_HEAVY_SUPPORT, HULLROLE_SUPPORT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 9, 9, 12, "Heavy strike ships");
    techEffect(TECHICON_LARGE_HULLS, "Heavy power assault hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_ENERGY_HEAVY_ASSAULT, HULLROLE_ASSAULT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    // Shields I, II and III have the tiers 2 to 3, 5 to 7 and 9 to 12, which do not overlap.
    // However the levels are moved, a lower grade never ends up on a higher level than the next
    // one. Powergrid below uses the same three tiers for the same result.
    techRow(id++, field, 2, 2, 3, "Basic shields");
    techEffect(TECHICON_SHIP_COMPONENT, "Shields I", "");
    // For a ship component the subtype names the part and the value is its grade, 1 to 3, matching
    // the I, II or III in the effect's name. It is a grade and not a bonus to be added up.
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 1);
    techRow(id++, field, 7, 5, 7, "Advanced shields");
    techEffect(TECHICON_SHIP_COMPONENT, "Shields II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 2);
    // The end of the line at level 12: it is hidden until highestLevel is 10, unless
    // EXTRARULE_VISIBLE_TECHNOLOGIES is set, and locked until the view level is 11.
    techRow(id++, field, 12, 9, 12, "Ultimate shields");
    techEffect(TECHICON_SHIP_COMPONENT, "Shields III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 3);
    techRow(id++, field, 3, 2, 3, "Energy distribution");
    techEffect(TECHICON_SHIP_COMPONENT, "Powergrid I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 1);
    techEffect(TECHICON_NONE, "Economic ships production", "");
    // Negative on purpose: this slot changes a cost, so lowering it is the gain. "High energy
    // tools" follows the same sign with -8.
    techSlot(TECHEFFECT_GBONUS, GBONUS_SHIP_COST, -5);
    techRow(id++, field, 6, 5, 7, "Efficient energy distribution");
    techEffect(TECHICON_SHIP_COMPONENT, "Powergrid II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 2);
    techRow(id++, field, 11, 9, 12, "Extreme energy distribution");
    techEffect(TECHICON_SHIP_COMPONENT, "Powergrid III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 3);
    techRow(id++, field, 6, 5, 7, "Planetary power stations");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 3, 2, 3, "Cheap energy");
    techEffect(TECHICON_IMPERIAL, "City highspeed transit system", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 5);
    techRow(id++, field, 2, 2, 3, "Point defense lasers recharger");
    techEffect(TECHICON_MILITARY, "Advanced PD (Point Defense)", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 30);
    techRow(id++, field, 2, 2, 3, "Energy emitters");
    techEffect(TECHICON_NONE, "Enhanced shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 5);
    techEffect(TECHICON_NONE, "Improved tractor beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 10);
    techRow(id++, field, 5, 5, 7, "High energy tools");
    techEffect(TECHICON_NONE, "High energy plates welding", "");
    // One effect may mix kinds: this slot is a GBONUS and the next a COMBATBONUS, both shown under
    // "High energy plates welding". The kind decides how the subtype is to be read, so kind and
    // subtype have to be changed together.
    techSlot(TECHEFFECT_GBONUS, GBONUS_SHIP_COST, -8);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 2);
    techEffect(TECHICON_ECONOMY, "Minerals heating chamber", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 25);
    techRow(id++, field, 6, 5, 7, "Personal forcefields");
    techEffect(TECHICON_NONE, "Combat forcefields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(TECHICON_NONE, "Heavy bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 5, 5, 7, "Energy concentration");
    techEffect(TECHICON_NONE, "Concentrated beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 25);
    techRow(id++, field, 6, 5, 7, "High energy guns");
    techEffect(TECHICON_GROUND_COMBAT, "Imperial heavy rifle", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(TECHICON_NONE, "Personal guard pistols", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 7, 5, 7, "Force fields");
    techEffect(TECHICON_NONE, "Hull integrity field", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 10);
    techEffect(TECHICON_MILITARY, "Beam dissipater", "");
    // Resistance is given per beam kind, with the kind as the subtype. One effect therefore needs
    // three slots to cover laser, ion and plasma with 3, 2 and 1. The larger values, 5 and 10 for
    // each kind, are in Bio-Chemistry.
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 3);
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 2);
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 1);
    techRow(id++, field, 10, 9, 12, "Camouflage field");
    techEffect(TECHICON_NONE, "Combat camouflage", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 9, 9, 12, "Efficient emitters");
    techEffect(TECHICON_NONE, "Self phase reshifting shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 10);
    techEffect(TECHICON_NONE, "Advanced tractor beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 10);
    techRow(id++, field, 10, 9, 12, "Wave harmonics");
    techEffect(TECHICON_NONE, "Multiphasing shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 15);
    techRow(id++, field, 9, 9, 12, "Lasers miniaturization");
    techEffect(TECHICON_NONE, "Portable laser machine gun", "");
    // By far the largest ground bonus: 50 of the 150 in the whole tree, where the next largest
    // slot holds 15.
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 50);
    techRow(id++, field, 12, 9, 12, "Energy shape control");
    techEffect(TECHICON_NONE, "Personal guard energy lances", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 20);
    techRow(id++, field, 11, 9, 12, "Precise beam control");
    techEffect(TECHICON_NONE, "Deadly beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 20);
    techEffect(TECHICON_NONE, "Focused beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
}

// [SECTION] Electronics

/** The 37 technologies of Electronics, with ids firstId, firstId + 1, ... */
void defineTechnologiesElectronics(int32_t field, int32_t firstId)
{
    // 37 rows, firstId to firstId + 36, the longest list of the five. Every level from 1 to 12 has
    // at least two rows as written, so the queue can climb through the field without depending on
    // a single technology.
    int32_t id = firstId;
    techRow(id++, field, 5, 5, 8, "Science machines");
    techEffect(TECHICON_SCIENCE, "Scientific equipment", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_SCIENTIFIC_EQUIPMENT);
    techRow(id++, field, 4, 1, 4, "Advanced machine intelligence");
    techEffect(TECHICON_SCIENCE, "Thinking machines", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_THINKING_MACHINES);
    // A tier of 2 to 5 crosses the usual border between levels 4 and 5, so this row can be moved
    // in among the middle technologies.
    techRow(id++, field, 4, 2, 5, "Electronic command ships");
    techEffect(TECHICON_SMALL_HULLS, "Heavy electronic command hulls", "");  // a heavy hull with the light hulls' icon
    // The slot kind decides the hull's size, not the icon: this is TECHEFFECT_LARGEHULLS2 with a
    // heavy blueprint.
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_ELECTRONICS_HEAVY_COMMAND, HULLROLE_COMMAND);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 3, "Combat support ships");
    techEffect(TECHICON_SMALL_HULLS, "Light electronic support hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, HULLBLUEPRINT_ELECTRONICS_LIGHT_SUPPORT, HULLROLE_SUPPORT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 9, 8, 12, "Tactical support ships");
    techEffect(TECHICON_SMALL_HULLS, "Heavy electronic support hulls", "");  // a heavy hull with the light hulls' icon
    techSlot(TECHEFFECT_LARGEHULLS2, HULLBLUEPRINT_ELECTRONICS_HEAVY_SUPPORT, HULLROLE_SUPPORT);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 3, 1, 3, "Long range reconnaissance ships");
    techEffect(TECHICON_SMALL_HULLS, "Light electronic recon hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, HULLBLUEPRINT_ELECTRONICS_LIGHT_RECON, HULLROLE_RECON);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(TECHICON_NONE, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    // The tiers of the computers are 1 to 2, 5 to 7 and 10 to 12, and those of the scanners 2 to
    // 4, 6 to 8 and 10 to 12. The gaps keep grades I, II and III in rising order within each part,
    // so a wider tier must not reach into that of the next grade.
    techRow(id++, field, 1, 1, 2, "Basic computers");
    techEffect(TECHICON_SHIP_COMPONENT, "Computers I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 1);
    techRow(id++, field, 7, 5, 7, "Quantum computers");
    techEffect(TECHICON_SHIP_COMPONENT, "Computers II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 2);
    techRow(id++, field, 12, 10, 12, "Omega computers");
    techEffect(TECHICON_SHIP_COMPONENT, "Computers III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 3);
    techRow(id++, field, 2, 2, 4, "Basic scanners");
    techEffect(TECHICON_SHIP_COMPONENT, "Scanners I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 1);
    techRow(id++, field, 7, 6, 8, "Advanced scanners");
    techEffect(TECHICON_SHIP_COMPONENT, "Scanners II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 2);
    techRow(id++, field, 10, 10, 12, "Nano scanners");
    techEffect(TECHICON_SHIP_COMPONENT, "Scanners III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 3);
    techRow(id++, field, 5, 5, 8, "Ship designing computers");
    techEffect(TECHICON_SHIP_COMPONENT, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    // The prototype slot otherwise accompanies a hull. Here it stands alone as its own effect, so
    // a prototype slot does not imply that the technology brings a hull.
    techEffect(TECHICON_SHIP_COMPONENT, "Rapid prototyping", "");
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 4, "Flight control");
    techEffect(TECHICON_MILITARY, "Autopilot", "");
    // Crew is another figure where less is better, hence the minus sign. Four Electronics rows
    // lower it, by 1, 5, 5 and 5.
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -1);
    techEffect(TECHICON_MILITARY, "Auto bomb targeting", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 10);
    techRow(id++, field, 6, 5, 8, "Automatic helper");
    techEffect(TECHICON_MILITARY, "Crewman assistant", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 10, 9, 12, "Automatic crewman");
    techEffect(TECHICON_MILITARY, "Crewman android", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 11, 9, 12, "Self learning algorithms");
    techEffect(TECHICON_NONE, "Automated PD array", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 25);
    techEffect(TECHICON_NONE, "Auto navigator", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 5, 5, 8, "Electronic space command");
    techEffect(TECHICON_MILITARY, "Squadron command computer", "");
    // Five slots raise the squadron tonnage, two here and three in Sociology, each by 3, which
    // makes 15 over the whole tree. Keep that sum in mind when changing one of them.
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techRow(id++, field, 9, 9, 12, "Electronic commanders");
    techEffect(TECHICON_MILITARY, "Squadron command cyberbrain", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techRow(id++, field, 2, 2, 4, "Intelligent mechanical servants");
    techEffect(TECHICON_ECONOMY, "Robots & androids manufacturing", "");
    // The perk that allows robots. Its row has the tier 2 to 4, and the other robot rows of this
    // field start at 5 or 9, so within Electronics it stays on a lower level than the technologies
    // that build on robots.
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_ROBOTS_ALLOWED);
    techRow(id++, field, 5, 5, 8, "Robotization");
    techEffect(TECHICON_ECONOMY, "Cheap robots", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 20);
    techRow(id++, field, 10, 9, 12, "Precise electronics assembly");
    techEffect(TECHICON_ECONOMY, "Robots spare parts delivery system", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 30);
    techRow(id++, field, 12, 9, 12, "Advanced mechanical servants");
    techEffect(TECHICON_ECONOMY, "Advanced robots", "");
    // The value is again a perk id, while the slot of the next effect holds an amount, 10. Both
    // belong to this one technology, but only the second can be tuned by changing its number.
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_ROBOTS_DOUBLE_LABOUR);
    techEffect(TECHICON_ECONOMY, "Mass produced robots chips", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 10);
    techRow(id++, field, 4, 1, 4, "Planetary electronics");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 10, 9, 12, "Planetary intelligent infrastructure");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Organic matter replication");
    techEffect(TECHICON_ECONOMY, "Experimental food replicator", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 30);
    techRow(id++, field, 2, 1, 4, "Brain port");
    techEffect(TECHICON_NONE, "Translation chip", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 3, 1, 4, "Autonomous governance");
    techEffect(TECHICON_IMPERIAL, "City cybermajor", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 8);
    techRow(id++, field, 5, 5, 8, "Small electronics");
    techEffect(TECHICON_MILITARY, "Auxiliary scanners", "");
    // This is a combat bonus for scanners and separate from the scanner grades above, which are
    // SHIPCOMPONENT slots. Raising the 25 unlocks no better part.
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SCANNERS, 25);
    techEffect(TECHICON_MILITARY, "Smart bombs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 10);
    techRow(id++, field, 6, 5, 8, "Cyber animals");
    techEffect(TECHICON_IMPERIAL, "Robotic pet", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 5);
    techEffect(TECHICON_IMPERIAL, "Cyber palace dog", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 8, 5, 8, "Defensive algorithms");
    techEffect(TECHICON_IMPERIAL, "Cybernetic bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 8, 5, 8, "Micro electronics");
    techEffect(TECHICON_NONE, "Fighters flight control system", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 25);
    techRow(id++, field, 9, 9, 12, "Economic algorithms");
    techEffect(TECHICON_NONE, "Cyber merchant", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 5);
    techRow(id++, field, 9, 9, 12, "Fiscal algorithms");
    techEffect(TECHICON_NONE, "Cyber tax collector", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 5);
    techRow(id++, field, 10, 9, 12, "Large scale computers");
    techEffect(TECHICON_NONE, "Alien behavior analyzer", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 11, 9, 12, "Colonization AI routines");
    techEffect(TECHICON_NONE, "Automatic colonization ships", "");
    // Much larger than the 1 and 2 that the two Construction rows give for the same subtype, so
    // this row carries 10 of the tree's 13.
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 10);
    techRow(id++, field, 8, 5, 8, "Legislation algorithms");
    techEffect(TECHICON_IMPERIAL, "Automatic legislatron", "");
    techSlot(TECHEFFECT_LEGISLATION, 0, 20);
}

// [SECTION] Bio-Chemistry

/** The 25 technologies of Bio-Chemistry, with ids firstId, firstId + 1, ... */
void defineTechnologiesBioChemistry(int32_t field, int32_t firstId)
{
    // 25 rows, firstId to firstId + 24. The ship parts come first and then the beam resistances,
    // but that grouping is only for reading; each row's own level decides when it opens.
    int32_t id = firstId;
    // Two component effects in one technology: thrusters and armor start together at grade 1 and
    // then part ways. Grade 2 comes from "Controlled explosion" and "Armor production", grade 3
    // from "Smart materials" and "Reflective armor".
    techRow(id++, field, 1, 1, 3, "Early thrusters & armor");
    techEffect(TECHICON_SHIP_COMPONENT, "Thrusters I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 1);
    techEffect(TECHICON_SHIP_COMPONENT, "Armor I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 1);
    techRow(id++, field, 5, 5, 7, "Armor production");
    techEffect(TECHICON_SHIP_COMPONENT, "Armor II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 2);
    techRow(id++, field, 9, 9, 12, "Reflective armor");
    techEffect(TECHICON_SHIP_COMPONENT, "Armor III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 3);
    techRow(id++, field, 7, 6, 8, "Controlled explosion");
    techEffect(TECHICON_SHIP_COMPONENT, "Thrusters II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 2);
    techEffect(TECHICON_NONE, "Heavy bombs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 20);
    techRow(id++, field, 10, 9, 12, "Smart materials");
    techEffect(TECHICON_NONE, "Self repairing materials", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techEffect(TECHICON_SHIP_COMPONENT, "Thrusters III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 3);
    techRow(id++, field, 8, 5, 8, "Planetary bioengineering");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Laser physics");
    techEffect(TECHICON_MILITARY, "Laser absorbing surfaces", "");
    // The resistances come in pairs, 5 and then 10 for each beam kind. Laser and ion have their
    // first row in tier 1 to 4 and the second in 5 to 8; plasma runs one step later, 5 to 8 and 9
    // to 12. The stronger row of a kind thus stays above the weaker one.
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 5);
    techRow(id++, field, 3, 1, 4, "Ion physics");
    techEffect(TECHICON_MILITARY, "Ion absorbing surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 5);
    techRow(id++, field, 6, 5, 8, "Plasma physics");
    techEffect(TECHICON_MILITARY, "Plasma absorbing surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 5);
    techRow(id++, field, 5, 5, 8, "Advanced laser physics");
    techEffect(TECHICON_MILITARY, "Laser reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 10);
    techRow(id++, field, 7, 5, 8, "Advanced ion physics");
    techEffect(TECHICON_MILITARY, "Ion reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 10);
    techRow(id++, field, 10, 9, 12, "Advanced plasma physics");
    techEffect(TECHICON_MILITARY, "Plasma reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 10);
    techRow(id++, field, 2, 1, 4, "Organic chemistry");
    techEffect(TECHICON_ECONOMY, "Plants processing", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 50);
    techEffect(TECHICON_ECONOMY, "Food conservation", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSORS_MAX, 3);
    techRow(id++, field, 3, 1, 4, "Explosives mass production");
    techEffect(TECHICON_NONE, "Hand grenades", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 5);
    techRow(id++, field, 2, 1, 4, "Loyalty bio-scanner");
    techEffect(TECHICON_NONE, "Loyalty checks", "");
    // The value picks which personnel effect applies and is not a strength.
    techSlot(TECHEFFECT_PERSONNEL, 0, PERSONNELEFFECT_LOYAL_COURTIERS);
    techRow(id++, field, 4, 1, 4, "Brain enhancers");
    techEffect(TECHICON_NONE, "Learning drugs", "");
    // The only slot in the tree of kind TECHEFFECT_RESEARCHPOINTS. More points per turn shorten
    // the estimate of researchTurnsToComplete, which rounds up: 100 remaining at 9 a turn is 12
    // turns, at 10 a turn it is 10.
    techSlot(TECHEFFECT_RESEARCHPOINTS, 0, 1);
    techEffect(TECHICON_NONE, "Combat drugs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 4, 1, 4, "Food enhancers");
    techEffect(TECHICON_NONE, "Hunger stopper enzyme", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 20);
    techEffect(TECHICON_NONE, "Taste enhancers", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 1);
    techRow(id++, field, 6, 5, 8, "Tritanium metallurgy");
    techEffect(TECHICON_MILITARY, "Tritanium alloys", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 2);
    // A perk in the same effect as a hit point bonus. It is switched on by its id, so there is no
    // number here to adjust the doubling.
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_TRITANIUM_DOUBLED);
    techRow(id++, field, 4, 1, 4, "Synthetic metals");
    techEffect(TECHICON_ECONOMY, "Tritanium synthesis", "");
    // Unlocks a project by its id. "Peacekeeping rules" in Sociology is the only other row with
    // this kind of slot.
    techSlot(TECHEFFECT_UNLOCKPROJECT, 0, PROJECT_SYNTHETIC_TRITANIUM);
    techEffect(TECHICON_NONE, "Extra light hull plating", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techRow(id++, field, 9, 9, 12, "High intensity fuels");
    techEffect(TECHICON_NONE, "Auxiliary thrusters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_THRUSTERS, 30);
    techEffect(TECHICON_NONE, "Fighters super fuel", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 10);
    techRow(id++, field, 11, 9, 12, "Microsurgery");
    techEffect(TECHICON_NONE, "Alien brain analysis", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 11, 9, 12, "Refining enhancers");
    techEffect(TECHICON_ECONOMY, "Advanced minerals refineries", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 15);
    techRow(id++, field, 12, 9, 12, "Organic nano-assembly");
    techEffect(TECHICON_ECONOMY, "Nano foods processors", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 30);
    techRow(id++, field, 12, 9, 12, "Musculature bioengineering");
    techEffect(TECHICON_NONE, "Bionic arms", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(TECHICON_NONE, "Enhanced palace guards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 8, 5, 8, "Human enhancement");
    techEffect(TECHICON_NONE, "Bio-enhanced soldiers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 15);
}

// [SECTION] Sociology

/** The 25 technologies of Sociology, with ids firstId, firstId + 1, ... */
void defineTechnologiesSociology(int32_t field, int32_t firstId)
{
    // 25 rows, firstId to firstId + 24. Most rows use the tiers 1 to 4, 5 to 8 and 9 to 12; the
    // three space command rows are the exception.
    int32_t id = firstId;
    techRow(id++, field, 3, 1, 4, "Cult of military");
    techEffect(TECHICON_SCIENCE, "Military education", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_MILITARY_EDUCATION);
    techRow(id++, field, 6, 5, 8, "Aliens study");
    techEffect(TECHICON_SCIENCE, "Xeno culture", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_XENO_CULTURE);
    // The tier 1 to 12 lets this row move over the whole field, as it does for the next two. Their
    // order may therefore come out reversed, which the tonnage does not mind, as each gives 3.
    // Only their second effects differ.
    techRow(id++, field, 4, 1, 12, "Space command education");
    techEffect(TECHICON_MILITARY, "Squadron command school", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(TECHICON_MILITARY, "Subcommanders", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
    techRow(id++, field, 8, 1, 12, "Auxiliary space command");
    techEffect(TECHICON_MILITARY, "Squadron command support staff", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(TECHICON_MILITARY, "On-board repair teams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techRow(id++, field, 12, 1, 12, "Theory of space command");
    techEffect(TECHICON_MILITARY, "Squadron command procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(TECHICON_MILITARY, "Weapons targeting procedures", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 10);
    techRow(id++, field, 2, 1, 4, "Council of urbanization");
    techEffect(TECHICON_IMPERIAL, "City services", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 5);
    techRow(id++, field, 4, 1, 4, "Local commerce");
    techEffect(TECHICON_IMPERIAL, "City markets", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 3);
    techEffect(TECHICON_ECONOMY, "Local trade", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 3);
    techRow(id++, field, 6, 5, 8, "Magacities");
    techEffect(TECHICON_IMPERIAL, "City planning", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 10);
    techRow(id++, field, 8, 5, 8, "Planetary architecture");
    techEffect(TECHICON_NONE, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "New administration");
    techEffect(TECHICON_ECONOMY, "Tax collectors procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 10);
    techEffect(TECHICON_ECONOMY, "Archivists system", "");
    // Bureaucracy and corruption are burdens, so their slots are negative like costs and crew. A
    // positive number here would turn the reward into a penalty.
    techSlot(TECHEFFECT_BUREAUCRACY, 0, -10);
    techRow(id++, field, 1, 1, 4, "Trade consortium");
    techEffect(TECHICON_ECONOMY, "Trading shuttles", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 20);
    techEffect(TECHICON_NONE, "F.E.D. restructurization", "");
    // The value is the event's number written out, not a named constant. If the events are
    // renumbered, this row and the two others with TECHEFFECT_TRIGGEREVENT have to be changed by
    // hand, as the compiler will not notice.
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 56);  // event "F.E.D. Directorship meeting"
    techRow(id++, field, 2, 1, 4, "Industrial investment");
    techEffect(TECHICON_ECONOMY, "Food & minerals investments", "");
    // Two maxima are raised in one effect. Together with "Organic chemistry" and "Industrial plan"
    // each comes to 6 over the tree.
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSORS_MAX, 3);
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINERIES_MAX, 3);
    techRow(id++, field, 3, 1, 4, "Food education");
    techEffect(TECHICON_ECONOMY, "Food storage", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 25);
    techRow(id++, field, 4, 1, 4, "Peacekeeping rules");
    techEffect(TECHICON_ECONOMY, "Law enforcers code", "");
    techSlot(TECHEFFECT_UNLOCKPROJECT, 0, PROJECT_LAW_ENFORCEMENT);
    techEffect(TECHICON_IMPERIAL, "Special units", "");
    techSlot(TECHEFFECT_SPECOPS, 0, 10);
    techRow(id++, field, 5, 5, 8, "Schools of space engineering");
    techEffect(TECHICON_MILITARY, "Shields engineers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 10);
    techRow(id++, field, 5, 5, 8, "Schools of war engineering");
    techEffect(TECHICON_MILITARY, "Combat engineers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 10);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 5);
    techRow(id++, field, 7, 5, 8, "Food enhancement program");
    techEffect(TECHICON_ECONOMY, "Food enrichment", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 10);
    techRow(id++, field, 7, 5, 8, "Cult of the Emperor");
    techEffect(TECHICON_IMPERIAL, "Volunteer bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 1);
    techEffect(TECHICON_IMPERIAL, "Volunteer propagandists", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 10);
    techRow(id++, field, 9, 9, 12, "Stars exploration administration");
    techEffect(TECHICON_IMPERIAL, "Deep space expeditions", "");
    // Perk and amount side by side once more: the expedition effect switches something on by id,
    // while the colony speed below is one of three slots of 10 in the tree.
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_EXTRA_EXPLORATION);
    techEffect(TECHICON_IMPERIAL, "Colonization procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    techRow(id++, field, 9, 9, 12, "Self-controlled administration");
    techEffect(TECHICON_NONE, "Anti-corruption ethos", "");
    techSlot(TECHEFFECT_CORRUPTION, 0, -3);
    techRow(id++, field, 10, 9, 12, "Colonization education");
    techEffect(TECHICON_IMPERIAL, "Colonist's handbook", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    techEffect(TECHICON_NONE, "New world's dream", "");
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 7);  // event "Desire to colonize new worlds"
    techRow(id++, field, 10, 9, 12, "Modern feudalism");
    techEffect(TECHICON_NONE, "Reforms desire", "");
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 6);  // event "People want reforms"
    techEffect(TECHICON_IMPERIAL, "Protocol reforms", "");
    // The value names the reform that gains support, not how much support it gets.
    techSlot(TECHEFFECT_REFORMSUPPORT, 0, REFORM_FOCUS_POINTS);
    techRow(id++, field, 11, 9, 12, "Security exams");
    techEffect(TECHICON_IMPERIAL, "Professional bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 11, 9, 12, "Imperial unity");
    techEffect(TECHICON_IMPERIAL, "Anti-rebel militia", "");
    techSlot(TECHEFFECT_SPECOPS, 0, 20);
    // Level 12 is the top level used in the tree. researchLoad checks saved levels against
    // RESEARCH_LEVEL_MAX, so a row placed higher needs that limit to allow it, or a game saved
    // with the row would not pass the check.
    techRow(id++, field, 12, 9, 12, "Modern bureaucracy");
    techEffect(TECHICON_NONE, "Simplification of procedures", "");
    techSlot(TECHEFFECT_BUREAUCRACY, 0, -5);
    techEffect(TECHICON_NONE, "Anti-corruption procedures", "");
    techSlot(TECHEFFECT_CORRUPTION, 0, -1);
}
