// research_technologies.cpp: the technology tree, field by field. Each row gives the
// technology's level, the tier the randomiser may move it within, its name and its
// effects with their slots (kind, subtype, value).
//
// The rows were generated once from the design tables and reviewed; edit them here.
#include "empire/model/research.h"

namespace {

/** Defines a technology with its level, its tier and its name. */
void techRow(int32_t id, int32_t field, int32_t level, int32_t tierMin, int32_t tierMax, const char* name)
{
    defineTechnology(id, field, level, name);
    defineTechTier(tierMin, tierMax);
}

/** Starts an effect of the technology: icon (0 chosen by kind), name and description. */
void techEffect(int32_t icon, const char* name, const char* description)
{
    defineTechEffect(icon, name, description);
}

/** One slot of the effect. */
void techSlot(int32_t kind, int32_t subtype, int32_t value) { defineTechEffectSlot(kind, subtype, value); }

}  // namespace

// [SECTION] Construction

/** The 23 technologies of Construction, with ids firstId, firstId + 1, ... */
void defineTechnologiesConstruction(int32_t field, int32_t firstId)
{
    int32_t id = firstId;
    techRow(id++, field, 4, 1, 4, "Modernization");
    techEffect(20, "Ongoing ships modernization", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_MODERNIZATION);
    techRow(id++, field, 6, 5, 8, "Automatization");
    techEffect(20, "Automatized assembly line", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_ASSEMBLY_LINE);
    techRow(id++, field, 3, 1, 3, "Command ships");
    techEffect(31, "Heavy command hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 11, 1);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 1, 1, 3, "Assault ships");
    techEffect(30, "Light assault hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, 12, 2);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 9, 9, 11, "Bombardment ships");
    techEffect(31, "Heavy assault hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 13, 2);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 3, "Reconnaissance ships");
    techEffect(30, "Light recon hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, 14, 4);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 5, 5, 8, "Planetary constructions");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 7, 5, 8, "Planetary underground constructions");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 12, 9, 12, "Planetary skyline constructions");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Civilian shipyards");
    techEffect(0, "Cheap colonization modules", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 1);
    techEffect(0, "Cheap trading vessels", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 2);
    techRow(id++, field, 3, 1, 4, "Industrial plan");
    techEffect(10, "Minerals refining", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 50);
    techEffect(11, "Refineries construction", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINERIES_MAX, 3);
    techRow(id++, field, 2, 1, 4, "Boosters mass production");
    techEffect(0, "Cheap thrusters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_THRUSTERS, 10);
    techEffect(0, "Fast fighters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 20);
    techRow(id++, field, 4, 1, 4, "Precise metallurgy");
    techEffect(2, "Gun stabilizers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 2);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 5);
    techRow(id++, field, 4, 1, 4, "Light industry");
    techEffect(0, "Cheap consumer goods", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 5);
    techRow(id++, field, 6, 5, 8, "Robots & androids industry");
    techEffect(11, "Robots assembly line", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 50);
    techRow(id++, field, 7, 5, 8, "Advanced light industry");
    techEffect(0, "Very cheap consumer goods", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 8);
    techRow(id++, field, 8, 5, 8, "Heavy battlesuits");
    techEffect(0, "Infantry armor", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 8, 5, 8, "Repair-maintenance complex");
    techEffect(11, "Refineries replacement parts", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 5);
    techEffect(0, "Ship plating replacement", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techRow(id++, field, 10, 6, 11, "Ultra heavy battlesuits");
    techEffect(0, "Infantry heavy armor", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 15);
    techRow(id++, field, 10, 9, 12, "Merchant shipyards");
    techEffect(0, "Advanced trading vessels", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 8);
    techRow(id++, field, 11, 9, 12, "Heavy industrial machines");
    techEffect(11, "Heavy minerals refining machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 10);
    techEffect(11, "Heavy foods processing machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 20);
    techRow(id++, field, 12, 9, 12, "Colonization industrial complex");
    techEffect(0, "Advanced colonization modules", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 2);
    techEffect(0, "Settlement construction machines", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    techRow(id++, field, 9, 9, 12, "Micro thrusters");
    techEffect(0, "Very fast fighters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 25);
}

// [SECTION] Energy

/** The 28 technologies of Energy, with ids firstId, firstId + 1, ... */
void defineTechnologiesEnergy(int32_t field, int32_t firstId)
{
    int32_t id = firstId;
    techRow(id++, field, 1, 1, 1, "Theory of energy");
    techEffect(20, "Theory", "It grants nothing... Unfortunately, we need to get it to proceed further.");
    techRow(id++, field, 4, 4, 4, "Theory of high energies");
    techEffect(20, "Theory", "");
    techSlot(TECHEFFECT_RESEARCHFIELD, 0, 2);
    techRow(id++, field, 8, 8, 8, "Theory of extreme energies");
    techEffect(20, "Theory", "");
    techSlot(TECHEFFECT_RESEARCHFIELD, 0, 2);
    techEffect(0, "Beam amplifier", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 10);
    techRow(id++, field, 3, 2, 3, "Shields fluctuation");
    techEffect(20, "Adaptative shields", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_ADAPTATIVE_SHIELDS);
    techRow(id++, field, 2, 2, 3, "Strike ships");
    techEffect(30, "Light power assault hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, 21, 2);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 5, 5, 7, "Shield enhanced ships");
    techEffect(31, "Heavy shielding support hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 23, 3);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 9, 9, 12, "Heavy strike ships");
    techEffect(31, "Heavy power assault hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 22, 2);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 2, 3, "Basic shields");
    techEffect(4, "Shields I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 1);
    techRow(id++, field, 7, 5, 7, "Advanced shields");
    techEffect(4, "Shields II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 2);
    techRow(id++, field, 12, 9, 12, "Ultimate shields");
    techEffect(4, "Shields III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SHIELDS, 3);
    techRow(id++, field, 3, 2, 3, "Energy distribution");
    techEffect(4, "Powergrid I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 1);
    techEffect(0, "Economic ships production", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_SHIP_COST, -5);
    techRow(id++, field, 6, 5, 7, "Efficient energy distribution");
    techEffect(4, "Powergrid II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 2);
    techRow(id++, field, 11, 9, 12, "Extreme energy distribution");
    techEffect(4, "Powergrid III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_POWERGRID, 3);
    techRow(id++, field, 6, 5, 7, "Planetary power stations");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 3, 2, 3, "Cheap energy");
    techEffect(1, "City highspeed transit system", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 5);
    techRow(id++, field, 2, 2, 3, "Point defense lasers recharger");
    techEffect(2, "Advanced PD (Point Defense)", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 30);
    techRow(id++, field, 2, 2, 3, "Energy emitters");
    techEffect(0, "Enhanced shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 5);
    techEffect(0, "Improved tractor beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 10);
    techRow(id++, field, 5, 5, 7, "High energy tools");
    techEffect(0, "High energy plates welding", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_SHIP_COST, -8);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 2);
    techEffect(11, "Minerals heating chamber", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 25);
    techRow(id++, field, 6, 5, 7, "Personal forcefields");
    techEffect(0, "Combat forcefields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(0, "Heavy bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 5, 5, 7, "Energy concentration");
    techEffect(0, "Concentrated beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 25);
    techRow(id++, field, 6, 5, 7, "High energy guns");
    techEffect(5, "Imperial heavy rifle", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(0, "Personal guard pistols", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 7, 5, 7, "Force fields");
    techEffect(0, "Hull integrity field", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 10);
    techEffect(2, "Beam dissipater", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 3);
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 2);
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 1);
    techRow(id++, field, 10, 9, 12, "Camouflage field");
    techEffect(0, "Combat camouflage", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 9, 9, 12, "Efficient emitters");
    techEffect(0, "Self phase reshifting shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 10);
    techEffect(0, "Advanced tractor beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 10);
    techRow(id++, field, 10, 9, 12, "Wave harmonics");
    techEffect(0, "Multiphasing shields", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 15);
    techRow(id++, field, 9, 9, 12, "Lasers miniaturization");
    techEffect(0, "Portable laser machine gun", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 50);
    techRow(id++, field, 12, 9, 12, "Energy shape control");
    techEffect(0, "Personal guard energy lances", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 20);
    techRow(id++, field, 11, 9, 12, "Precise beam control");
    techEffect(0, "Deadly beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 20);
    techEffect(0, "Focused beams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
}

// [SECTION] Electronics

/** The 37 technologies of Electronics, with ids firstId, firstId + 1, ... */
void defineTechnologiesElectronics(int32_t field, int32_t firstId)
{
    int32_t id = firstId;
    techRow(id++, field, 5, 5, 8, "Science machines");
    techEffect(20, "Scientific equipment", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_SCIENTIFIC_EQUIPMENT);
    techRow(id++, field, 4, 1, 4, "Advanced machine intelligence");
    techEffect(20, "Thinking machines", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_THINKING_MACHINES);
    techRow(id++, field, 4, 2, 5, "Electronic command ships");
    techEffect(30, "Heavy electronic command hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 31, 1);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 3, "Combat support ships");
    techEffect(30, "Light electronic support hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, 32, 3);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 9, 8, 12, "Tactical support ships");
    techEffect(30, "Heavy electronic support hulls", "");
    techSlot(TECHEFFECT_LARGEHULLS2, 33, 3);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 3, 1, 3, "Long range reconnaissance ships");
    techEffect(30, "Light electronic recon hulls", "");
    techSlot(TECHEFFECT_SMALLHULLS2, 34, 4);
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techEffect(0, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techRow(id++, field, 1, 1, 2, "Basic computers");
    techEffect(4, "Computers I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 1);
    techRow(id++, field, 7, 5, 7, "Quantum computers");
    techEffect(4, "Computers II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 2);
    techRow(id++, field, 12, 10, 12, "Omega computers");
    techEffect(4, "Computers III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_COMPUTERS, 3);
    techRow(id++, field, 2, 2, 4, "Basic scanners");
    techEffect(4, "Scanners I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 1);
    techRow(id++, field, 7, 6, 8, "Advanced scanners");
    techEffect(4, "Scanners II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 2);
    techRow(id++, field, 10, 10, 12, "Nano scanners");
    techEffect(4, "Scanners III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_SCANNERS, 3);
    techRow(id++, field, 5, 5, 8, "Ship designing computers");
    techEffect(4, "Ship modernization", "");
    techSlot(TECHEFFECT_MODERNIZATION, 0, 25);
    techEffect(4, "Rapid prototyping", "");
    techSlot(TECHEFFECT_PROTOTYPE, 0, 1);
    techRow(id++, field, 2, 1, 4, "Flight control");
    techEffect(2, "Autopilot", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -1);
    techEffect(2, "Auto bomb targeting", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 10);
    techRow(id++, field, 6, 5, 8, "Automatic helper");
    techEffect(2, "Crewman assistant", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 10, 9, 12, "Automatic crewman");
    techEffect(2, "Crewman android", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 11, 9, 12, "Self learning algorithms");
    techEffect(0, "Automated PD array", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 25);
    techEffect(0, "Auto navigator", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_CREW, -5);
    techRow(id++, field, 5, 5, 8, "Electronic space command");
    techEffect(2, "Squadron command computer", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techRow(id++, field, 9, 9, 12, "Electronic commanders");
    techEffect(2, "Squadron command cyberbrain", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techRow(id++, field, 2, 2, 4, "Intelligent mechanical servants");
    techEffect(11, "Robots & androids manufacturing", "");
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_ROBOTS_ALLOWED);
    techRow(id++, field, 5, 5, 8, "Robotization");
    techEffect(11, "Cheap robots", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 20);
    techRow(id++, field, 10, 9, 12, "Precise electronics assembly");
    techEffect(11, "Robots spare parts delivery system", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 30);
    techRow(id++, field, 12, 9, 12, "Advanced mechanical servants");
    techEffect(11, "Advanced robots", "");
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_ROBOTS_DOUBLE_LABOUR);
    techEffect(11, "Mass produced robots chips", "");
    techSlot(TECHEFFECT_ROBOTSPERCITY, 0, 10);
    techRow(id++, field, 4, 1, 4, "Planetary electronics");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 10, 9, 12, "Planetary intelligent infrastructure");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Organic matter replication");
    techEffect(11, "Experimental food replicator", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 30);
    techRow(id++, field, 2, 1, 4, "Brain port");
    techEffect(0, "Translation chip", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 3, 1, 4, "Autonomous governance");
    techEffect(1, "City cybermajor", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 8);
    techRow(id++, field, 5, 5, 8, "Small electronics");
    techEffect(2, "Auxiliary scanners", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SCANNERS, 25);
    techEffect(2, "Smart bombs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 10);
    techRow(id++, field, 6, 5, 8, "Cyber animals");
    techEffect(1, "Robotic pet", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 5);
    techEffect(1, "Cyber palace dog", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 8, 5, 8, "Defensive algorithms");
    techEffect(1, "Cybernetic bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 10);
    techRow(id++, field, 8, 5, 8, "Micro electronics");
    techEffect(0, "Fighters flight control system", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 25);
    techRow(id++, field, 9, 9, 12, "Economic algorithms");
    techEffect(0, "Cyber merchant", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 5);
    techRow(id++, field, 9, 9, 12, "Fiscal algorithms");
    techEffect(0, "Cyber tax collector", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 5);
    techRow(id++, field, 10, 9, 12, "Large scale computers");
    techEffect(0, "Alien behavior analyzer", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 11, 9, 12, "Colonization AI routines");
    techEffect(0, "Automatic colonization ships", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 10);
    techRow(id++, field, 8, 5, 8, "Legislation algorithms");
    techEffect(1, "Automatic legislatron", "");
    techSlot(TECHEFFECT_LEGISLATION, 0, 20);
}

// [SECTION] Bio-Chemistry

/** The 25 technologies of Bio-Chemistry, with ids firstId, firstId + 1, ... */
void defineTechnologiesBioChemistry(int32_t field, int32_t firstId)
{
    int32_t id = firstId;
    techRow(id++, field, 1, 1, 3, "Early thrusters & armor");
    techEffect(4, "Thrusters I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 1);
    techEffect(4, "Armor I", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 1);
    techRow(id++, field, 5, 5, 7, "Armor production");
    techEffect(4, "Armor II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 2);
    techRow(id++, field, 9, 9, 12, "Reflective armor");
    techEffect(4, "Armor III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_ARMOR, 3);
    techRow(id++, field, 7, 6, 8, "Controlled explosion");
    techEffect(4, "Thrusters II", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 2);
    techEffect(0, "Heavy bombs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BOMB_DAMAGE, 20);
    techRow(id++, field, 10, 9, 12, "Smart materials");
    techEffect(0, "Self repairing materials", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techEffect(4, "Thrusters III", "");
    techSlot(TECHEFFECT_SHIPCOMPONENT, SHIPCOMPONENT_THRUSTERS, 3);
    techRow(id++, field, 8, 5, 8, "Planetary bioengineering");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "Laser physics");
    techEffect(2, "Laser absorbing surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 5);
    techRow(id++, field, 3, 1, 4, "Ion physics");
    techEffect(2, "Ion absorbing surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 5);
    techRow(id++, field, 6, 5, 8, "Plasma physics");
    techEffect(2, "Plasma absorbing surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 5);
    techRow(id++, field, 5, 5, 8, "Advanced laser physics");
    techEffect(2, "Laser reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_LASER, 10);
    techRow(id++, field, 7, 5, 8, "Advanced ion physics");
    techEffect(2, "Ion reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_ION, 10);
    techRow(id++, field, 10, 9, 12, "Advanced plasma physics");
    techEffect(2, "Plasma reflection surfaces", "");
    techSlot(TECHEFFECT_RESISTANCEVSWEAPON, BEAMKIND_PLASMA, 10);
    techRow(id++, field, 2, 1, 4, "Organic chemistry");
    techEffect(11, "Plants processing", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 50);
    techEffect(11, "Food conservation", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSORS_MAX, 3);
    techRow(id++, field, 3, 1, 4, "Explosives mass production");
    techEffect(0, "Hand grenades", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 5);
    techRow(id++, field, 2, 1, 4, "Loyalty bio-scanner");
    techEffect(0, "Loyalty checks", "");
    techSlot(TECHEFFECT_PERSONNEL, 0, 1);
    techRow(id++, field, 4, 1, 4, "Brain enhancers");
    techEffect(0, "Learning drugs", "");
    techSlot(TECHEFFECT_RESEARCHPOINTS, 0, 1);
    techEffect(0, "Combat drugs", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techRow(id++, field, 4, 1, 4, "Food enhancers");
    techEffect(0, "Hunger stopper enzyme", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 20);
    techEffect(0, "Taste enhancers", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 1);
    techRow(id++, field, 6, 5, 8, "Tritanium metallurgy");
    techEffect(2, "Tritanium alloys", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 2);
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_TRITANIUM_DOUBLED);
    techRow(id++, field, 4, 1, 4, "Synthetic metals");
    techEffect(11, "Tritanium synthesis", "");
    techSlot(TECHEFFECT_UNLOCKPROJECT, 0, 11);
    techEffect(0, "Extra light hull plating", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techRow(id++, field, 9, 9, 12, "High intensity fuels");
    techEffect(0, "Auxiliary thrusters", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_THRUSTERS, 30);
    techEffect(0, "Fighters super fuel", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 10);
    techRow(id++, field, 11, 9, 12, "Microsurgery");
    techEffect(0, "Alien brain analysis", "");
    techSlot(TECHEFFECT_DIPLOMATS, 0, 10);
    techRow(id++, field, 11, 9, 12, "Refining enhancers");
    techEffect(11, "Advanced minerals refineries", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 15);
    techRow(id++, field, 12, 9, 12, "Organic nano-assembly");
    techEffect(11, "Nano foods processors", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 30);
    techRow(id++, field, 12, 9, 12, "Musculature bioengineering");
    techEffect(0, "Bionic arms", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    techEffect(0, "Enhanced palace guards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 8, 5, 8, "Human enhancement");
    techEffect(0, "Bio-enhanced soldiers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 15);
}

// [SECTION] Sociology

/** The 25 technologies of Sociology, with ids firstId, firstId + 1, ... */
void defineTechnologiesSociology(int32_t field, int32_t firstId)
{
    int32_t id = firstId;
    techRow(id++, field, 3, 1, 4, "Cult of military");
    techEffect(20, "Military education", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_MILITARY_EDUCATION);
    techRow(id++, field, 6, 5, 8, "Aliens study");
    techEffect(20, "Xeno culture", "");
    techSlot(TECHEFFECT_UNLOCKSCIENCEPERK, 0, SCIENCEPERK_XENO_CULTURE);
    techRow(id++, field, 4, 1, 12, "Space command education");
    techEffect(2, "Squadron command school", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(2, "Subcommanders", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 5);
    techRow(id++, field, 8, 1, 12, "Auxiliary space command");
    techEffect(2, "Squadron command support staff", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(2, "On-board repair teams", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_HP, 5);
    techRow(id++, field, 12, 1, 12, "Theory of space command");
    techEffect(2, "Squadron command procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_MAX_SQUADRON_TONNAGE, 3);
    techEffect(2, "Weapons targeting procedures", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 10);
    techRow(id++, field, 2, 1, 4, "Council of urbanization");
    techEffect(1, "City services", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 5);
    techRow(id++, field, 4, 1, 4, "Local commerce");
    techEffect(1, "City markets", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 3);
    techEffect(11, "Local trade", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 3);
    techRow(id++, field, 6, 5, 8, "Magacities");
    techEffect(1, "City planning", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 10);
    techRow(id++, field, 8, 5, 8, "Planetary architecture");
    techEffect(0, "Planetary infrastructure", "");
    techSlot(TECHEFFECT_INFRASTRUCTURE, 0, 1);
    techRow(id++, field, 1, 1, 4, "New administration");
    techEffect(11, "Tax collectors procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 10);
    techEffect(11, "Archivists system", "");
    techSlot(TECHEFFECT_BUREAUCRACY, 0, -10);
    techRow(id++, field, 1, 1, 4, "Trade consortium");
    techEffect(11, "Trading shuttles", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 20);
    techEffect(0, "F.E.D. restructurization", "");
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 56);
    techRow(id++, field, 2, 1, 4, "Industrial investment");
    techEffect(11, "Food & minerals investments", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSORS_MAX, 3);
    techSlot(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINERIES_MAX, 3);
    techRow(id++, field, 3, 1, 4, "Food education");
    techEffect(11, "Food storage", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 25);
    techRow(id++, field, 4, 1, 4, "Peacekeeping rules");
    techEffect(11, "Law enforcers code", "");
    techSlot(TECHEFFECT_UNLOCKPROJECT, 0, 12);
    techEffect(1, "Special units", "");
    techSlot(TECHEFFECT_SPECOPS, 0, 10);
    techRow(id++, field, 5, 5, 8, "Schools of space engineering");
    techEffect(2, "Shields engineers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_SHIELDS, 10);
    techRow(id++, field, 5, 5, 8, "Schools of war engineering");
    techEffect(2, "Combat engineers", "");
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 10);
    techSlot(TECHEFFECT_COMBATBONUS, COMBATBONUS_TRACTOR_BEAMS, 5);
    techRow(id++, field, 7, 5, 8, "Food enhancement program");
    techEffect(11, "Food enrichment", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_FOOD_PROCESSING, 10);
    techRow(id++, field, 7, 5, 8, "Cult of the Emperor");
    techEffect(1, "Volunteer bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 1);
    techEffect(1, "Volunteer propagandists", "");
    techSlot(TECHEFFECT_HAPPINESS, 0, 10);
    techRow(id++, field, 9, 9, 12, "Stars exploration administration");
    techEffect(1, "Deep space expeditions", "");
    techSlot(TECHEFFECT_EMPIREPERK, 0, EMPIREPERK_EXTRA_EXPLORATION);
    techEffect(1, "Colonization procedures", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    techRow(id++, field, 9, 9, 12, "Self-controlled administration");
    techEffect(0, "Anti-corruption ethos", "");
    techSlot(TECHEFFECT_CORRUPTION, 0, -3);
    techRow(id++, field, 10, 9, 12, "Colonization education");
    techEffect(1, "Colonist's handbook", "");
    techSlot(TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10);
    techEffect(0, "New world's dream", "");
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 7);
    techRow(id++, field, 10, 9, 12, "Modern feudalism");
    techEffect(0, "Reforms desire", "");
    techSlot(TECHEFFECT_TRIGGEREVENT, 0, 6);
    techEffect(1, "Protocol reforms", "");
    techSlot(TECHEFFECT_REFORMSUPPORT, 0, 7);
    techRow(id++, field, 11, 9, 12, "Security exams");
    techEffect(1, "Professional bodyguards", "");
    techSlot(TECHEFFECT_GBONUS, GBONUS_PALACE_GUARDS, 5);
    techRow(id++, field, 11, 9, 12, "Imperial unity");
    techEffect(1, "Anti-rebel militia", "");
    techSlot(TECHEFFECT_SPECOPS, 0, 20);
    techRow(id++, field, 12, 9, 12, "Modern bureaucracy");
    techEffect(0, "Simplification of procedures", "");
    techSlot(TECHEFFECT_BUREAUCRACY, 0, -5);
    techEffect(0, "Anti-corruption procedures", "");
    techSlot(TECHEFFECT_CORRUPTION, 0, -1);
}

