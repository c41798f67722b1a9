// audience_catalogue_test.cpp: the catalogue of audience types. A sweep composes every
// type, subtype and value with the random bits both set and clear and the arguments over
// their ranges, in two worlds (a calm one and a strained one: war, treaties, the hard
// difficulty, few focus points, the developer view); every audience must have a title,
// a text, at most twelve options, a valid default, valid effects and no stray format, log
// no warning and leave the game untouched. The composed texts are compared with the
// committed dump (tests/model/audience_catalogue_dump.txt; VK_AUDIENCE_DUMP_UPDATE=1
// rewrites it). Cases worked out from the rules check single audiences, and 500 audience
// days on the largest galaxy with random choices keep the checks and the court's
// invariants (VK_AUDIENCE_SOAK_DAYS sets another number of days).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "engine/core/log.h"
#include "game/flow/endturn.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "military/model/military_services.h"
#include "tests/model/audience_test_support.h"
#include "tests/model/save_test_support.h"

namespace {

// [SECTION] Checks of a composed audience

/** The effect codes by name, for messages and the dump. */
const char* effectName(int32_t code)
{
    static const char* const NAMES[AE_COUNT] = {"NONE",
                                                "OFFICIALS",
                                                "NOEFFECT",
                                                "CORONATION_START",
                                                "CORONATION_STOP",
                                                "GLORIOUSACHIEVEMENT",
                                                "MONEY",
                                                "ROYALMONEY",
                                                "ADMINPOINTS",
                                                "FOCUSPOINTS",
                                                "STABILITY",
                                                "LEGISLATIONPOINTS",
                                                "REBELS",
                                                "REBELS2",
                                                "EMPIREPERK",
                                                "GBONUS",
                                                "MODIFIER",
                                                "TRIGGEREVENT",
                                                "TRIGGEREVENT_CHANCE",
                                                "RESEARCHPOINTS_RANDOMFIELD",
                                                "RESEARCHPOINTS_FIELDX",
                                                "SPECIALWEAPONS",
                                                "REFORMSUPPORT",
                                                "BANQUETGRANDNESS",
                                                "PERSON_EXECUTE",
                                                "PERSON_IMPRISON",
                                                "MINISTER_FIRE",
                                                "GOVERNOR_FIRE",
                                                "PERSON_REMOVE",
                                                "PERSON_COMPETENCE",
                                                "PERSON_LOYALTY",
                                                "PERSON_CHARISMA",
                                                "PERSON_AUTHORITY",
                                                "PERSON_MONARCHISM",
                                                "COURTIERS_TEST",
                                                "GOVERNORS_AUDIT",
                                                "DIPLOMATS_AUDIT",
                                                "OFFICES_AUDIT",
                                                "HOUSEX_STAT",
                                                "HOUSEX_OPINION",
                                                "HOUSEX_FAVORS",
                                                "HOUSEX_AUTHORITY",
                                                "HOUSEX_MONARCHISM",
                                                "HOUSEX_SUPPORTREFORM",
                                                "HOUSEX_GRANTFIEF",
                                                "HOUSEX_REVOKEFIEF",
                                                "HOUSEX_ISSUESHARES",
                                                "HOUSEX_FORFEITSHARES",
                                                "HOUSEX_SHARESTOROYAL",
                                                "HOUSEX_SHARESFROMROYAL",
                                                "HOUSEX_MONEYTOROYAL",
                                                "HOUSEX_MONEYFROMROYAL",
                                                "HOUSEX_ADDGRUDGE",
                                                "HOUSEX_REMOVEGRUDGE",
                                                "HOUSEX_GAINPOLITICALAGENDA",
                                                "HOUSEX_LOSEPOLITICALAGENDA",
                                                "POLITICALMARRIAGE",
                                                "RELATIONS_CHANCE",
                                                "RELATIONS_MAJOR",
                                                "RELATIONS_MINOR",
                                                "RELATIONS_OTHERS_CHANCE",
                                                "MAKEPEACE",
                                                "DECLAREWAR",
                                                "TRUCE",
                                                "ENDTRUCE",
                                                "TREATY",
                                                "DIPLOMATICPERK",
                                                "DIPLOMATICPROGRESS",
                                                "DIPLOMATICPROGRESS_MINOR",
                                                "INFILTRATIONPERK",
                                                "INFILTRATIONPROGRESS",
                                                "INFILTRATIONPROGRESS_MINOR",
                                                "EXPLORATIONTURNS",
                                                "ARTIFACT_RANDOM",
                                                "CORRUPTION",
                                                "OPENRIFTS",
                                                "MEGASTRUCTURE",
                                                "BUREAUCRACYDOUBLED",
                                                "HOUSEX_REPLACELEADERS",
                                                "DIPLOMATICPOINTS",
                                                "DIPLOMATICPOINTS_MAJOR",
                                                "DIPLOMATICPOINTS_MINOR",
                                                "TEST"};
    return code >= 0 && code < AE_COUNT ? NAMES[code] : "?";
}

/** The first stray mark of a text that should have been formatted or filled, or "". */
std::string strayMark(const std::string& text)
{
    for (const char* mark : {"???", "ERROR", "%s", "%d", "%i", "%f", "%%", "-NULL-"})
        if (text.find(mark) != std::string::npos) return mark;
    return "";
}

/** Whether an owner is one an owner effect may name. */
bool raceOk(int32_t o) { return o > OWNER_EMPIRE && o < ownerCount && o < OWNER_SLOTS; }

/** The first invalid parameter of one effect slot, or "". */
std::string effectProblem(const CAudience& rec, const CAudienceOption& o, int32_t slot)
{
    const int32_t k = o.effectKinds[slot];
    const int32_t a = o.effectParams[slot][0], b = o.effectParams[slot][1], c = o.effectParams[slot][2],
                  d = o.effectParams[slot][3];
    const auto bad = [&](const char* what) { return std::string(effectName(k)) + ": " + what; };
    if (k < 1 || k >= AE_COUNT) return "effect code " + std::to_string(k);
    if (k == AE_OFFICIALS) {
        const int32_t* ex = o.effectEx[slot];
        if (ex[0] < AUDIENCE_GROUP_GOVERNORS || ex[0] > AUDIENCE_GROUP_COURTIERS) return bad("group");
        for (int32_t w = 1; w < AUDIENCE_EFFECT_CONDITIONS; ++w)
            if (ex[w] != 0 && (ex[w] < AUDIENCE_COND_CHANCE || ex[w] > AUDIENCE_COND_HAS_TRAIT))
                return bad("condition");
        if (ex[AUDIENCE_EX_ACTION] < AUDIENCE_ACTION_FIRE || ex[AUDIENCE_EX_ACTION] > AUDIENCE_ACTION_LEAVE_COURT)
            return bad("action");
        return "";
    }
    const bool houseCode = (k >= AE_HOUSEX_STAT && k <= AE_HOUSEX_LOSEPOLITICALAGENDA) || k == AE_HOUSEX_REPLACELEADERS;
    if (houseCode && (a < HOUSE_ROYAL || a > HOUSE_LAST)) return bad("house");
    if ((k == AE_HOUSEX_GAINPOLITICALAGENDA || k == AE_HOUSEX_LOSEPOLITICALAGENDA) &&
        (b < AGENDA_FIRST || b > AGENDA_LAST))
        return bad("agenda");
    if (k == AE_HOUSEX_STAT && (b < 0 || b >= HOUSE_ATTRIBUTES)) return bad("attribute");
    const bool ownerCode = k == AE_RELATIONS_CHANCE ||
                           (k >= AE_RELATIONS_OTHERS_CHANCE && k <= AE_DIPLOMATICPROGRESS) ||
                           k == AE_INFILTRATIONPERK || k == AE_INFILTRATIONPROGRESS || k == AE_DIPLOMATICPOINTS;
    if (ownerCode && !raceOk(a)) return bad("owner");
    if (k == AE_TREATY && (b < TREATY_FIRST || b > TREATY_LAST)) return bad("treaty");
    if (k == AE_DIPLOMATICPERK && (b < CONNECTION_FIRST || b > CONNECTION_LAST)) return bad("perk");
    if (k >= AE_PERSON_EXECUTE && k <= AE_PERSON_MONARCHISM && k != AE_MINISTER_FIRE && !personnelIdValid(rec.iPerson))
        return bad("no subject person");
    if (k == AE_MINISTER_FIRE && (a < DEPARTMENT_FIRST || a > DEPARTMENT_LAST)) return bad("ministry");
    if (k == AE_RESEARCHPOINTS_FIELDX && (a < 1 || a > RESEARCHFIELD_LAST)) return bad("field");
    if (k == AE_MODIFIER && (a < 1 || a >= MODIFIER_COUNT || !modifierTable[a].defined)) return bad("modifier");
    const auto eventOk = [](int32_t id) {
        return id > 0 && id < SCENARIO_EVENTS && scenarioDefines.events[id].defined;
    };
    if (k == AE_TRIGGEREVENT && !eventOk(a)) return bad("event");
    if (k == AE_TRIGGEREVENT_CHANCE && (!eventOk(a) || !eventOk(c) || b + d > 100)) return bad("events");
    if ((k == AE_GBONUS || k == AE_EMPIREPERK) && (a < 0 || a > 255)) return bad("index");
    if (k == AE_SPECIALWEAPONS && (a < 0 || a > 4)) return bad("weapon");
    if (k == AE_OPENRIFTS && (a < 1 || a > 2)) return bad("rift action");
    if (k == AE_MEGASTRUCTURE && (a < 0 || a >= MEGASTRUCTURE_COUNT || !megastructures[a].enabled))
        return bad("megastructure");
    if ((k == AE_MONEY || k == AE_ROYALMONEY || k == AE_ADMINPOINTS) && (a <= -100000000 || a >= 100000000))
        return bad("amount");
    return "";
}

/** Whether the audience may be composed without a default option: the coronation, the
 *  court's speech and the yacht of the modern aristocracy's duties. */
bool noDefaultByDesign(const CAudience& rec)
{
    if (rec.type == AUDIENCETYPE_CORONATION) return true;
    if (rec.type == AUDIENCETYPE_COURT && rec.subtype == 101) return true;
    return rec.type == AUDIENCETYPE_SPECIAL && rec.value == SCENARIO_ARISTOCRACY_DUTIES && rec.args[0] == 2;
}

/** The checks every composed audience keeps; "" when it keeps them. */
std::string checkComposition(const CAudience& rec)
{
    const CAudienceComposition& c = audienceCurrent;
    if (c.optionCount == 0) return "";  // an audience without content is checked by the caller
    if (c.title.empty()) return "no title";
    if (c.text.empty() || c.text == "-NULL-") return "no text";
    for (const std::string* s : {&c.title, &c.text, &c.note})
        if (!strayMark(*s).empty()) return "stray " + strayMark(*s) + " in \"" + *s + "\"";
    if (c.optionCount > AUDIENCE_OPTIONS_MAX) return "more than 12 options";
    if (c.defaultOption < 0 || c.defaultOption > c.optionCount) return "default outside the options";
    if (c.defaultOption == 0 && !noDefaultByDesign(rec)) return "no default option";
    for (int32_t n = 1; n <= c.optionCount; ++n) {
        const CAudienceOption& o = c.options[n];
        const std::string where = "option " + std::to_string(n) + " (" + o.text + "): ";
        if (!o.used || o.text.empty()) return where + "empty";
        if (!strayMark(o.text).empty()) return where + "stray " + strayMark(o.text);
        if (!strayMark(o.tooltipText).empty()) return where + "stray in tooltip";
        for (int32_t e = 0; e < AUDIENCE_EFFECTS_MAX && o.effectKinds[e] != 0; ++e) {
            const std::string p = effectProblem(rec, o, e);
            if (!p.empty()) return where + p;
        }
    }
    return "";
}

/** The warnings and errors logged since the mark. */
std::string loggedSince(size_t mark)
{
    std::string out;
    for (size_t i = mark; i < engineLog.stored.size(); ++i)
        if (engineLog.stored[i].level >= LOG_WARNING) out += engineLog.stored[i].text;
    return out;
}

/** The current audience as text: title, text, note, options with costs, tooltips and
 *  effects (the effects' own tooltip lines are not dumped: they are the effect texts'). */
std::string dumpComposition()
{
    const CAudienceComposition& c = audienceCurrent;
    std::ostringstream out;
    out << "title: " << c.title << "\ntext: " << c.text << "\n";
    if (!c.note.empty()) out << "note: " << c.note << "\n";
    for (int32_t n = 1; n <= c.optionCount; ++n) {
        const CAudienceOption& o = c.options[n];
        out << "  " << n << (n == c.defaultOption ? "*" : " ") << " " << o.text;
        static const char* const COST[AUDIENCE_COSTS] = {"money", "royal", "focus", "admin", "diplo"};
        for (int32_t k = 0; k < AUDIENCE_COSTS; ++k)
            if (o.costs[k]) out << " [" << COST[k] << " " << o.costs[k] << "]";
        out << "\n";
        if (!o.tooltipText.empty()) out << "       tooltip: " << o.tooltipText << "\n";
        for (int32_t e = 0; e < AUDIENCE_EFFECTS_MAX && o.effectKinds[e] != 0; ++e) {
            const int32_t k = o.effectKinds[e];
            out << "       " << effectName(k);
            if (k == AE_OFFICIALS) {
                const int32_t* ex = o.effectEx[e];
                out << " group " << ex[0] << " chance " << ex[6];
                if (ex[2]) out << " if " << ex[2] << "(" << ex[7] << ")";
                out << " action " << ex[AUDIENCE_EX_ACTION] << "(" << ex[AUDIENCE_EX_ACTION_PARAM] << ")";
            } else {
                int32_t last = 3;
                while (last >= 0 && o.effectParams[e][last] == 0) --last;
                for (int32_t p = 0; p <= last; ++p) out << (p ? ", " : " ") << o.effectParams[e][p];
            }
            out << "\n";
        }
    }
    return out.str();
}

// [SECTION] The world and the variants

/** What a variant is expected to compose. */
enum class EExpect { Content, TitleOnly, Empty };

/** One record of the sweep. */
struct CVariant {
    std::string label;
    CAudience rec;
    EExpect expect = EExpect::Content;
};

class AudienceCatalogueTest : public AudienceTest {
protected:
    void SetUp() override
    {
        AudienceTest::SetUp();
        // The reforms in their list order; the people support the first, house 2 every one.
        audienceTestReformsIdle();
        for (CReform& r : reforms) r.houseSupport[2] = 1;
        reforms[REFORM_ADMINISTRATION].popularSupport = 1;
        game.focusPoints = 10.0f;
        game.treasury = 100000;
        // The houses differ in every value an audience reads.
        const int32_t level[HOUSE_SLOTS] = {0, 7, 1, 2, 4, 5, 7, 3};
        const int32_t grudges[HOUSE_SLOTS] = {0, 0, 0, 1, 0, 2, 0, 0};
        const int32_t secrets[HOUSE_SLOTS] = {0, 0, 0, 2, 3, 5, 10, 12};
        const int32_t favors[HOUSE_SLOTS] = {0, 0, 0, 1, -1, 2, 0, 3};
        const int32_t ranks[HOUSE_SLOTS] = {0, HOUSERANK_EMPEROR, 1, 1, 2, 2, 3, 3};
        const char* const names[HOUSE_SLOTS] = {"",        "Celestio", "Vorn",  "Ashgrave",
                                                "Meridan", "Toll",     "Karsk", "Ilven"};
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) {
            std::snprintf(houses[h].name, sizeof houses[h].name, "%s", names[h]);
            houses[h].rank = ranks[h];
            houses[h].income = 1000 * h;
            attr(h, HOUSEATTR_RELATIONS) = level[h];
            attr(h, HOUSEATTR_GRUDGES) = grudges[h];
            attr(h, HOUSEATTR_SECRETS) = secrets[h];
            attr(h, HOUSEATTR_FAVORS) = favors[h];
            attr(h, HOUSEATTR_AUTHORITY) = 10 + h;
            nameOf(houses[h].head, "Head", h);
            nameOf(members[h], "Member", h);
        }
        attr(2, AGENDA_DESIRES_THRONE) = 1;
        attr(3, AGENDA_RIVAL) = 1;
        attr(4, AGENDA_FEUD) = 1;
        attr(5, AGENDA_ALLY) = 1;
        attr(4, HOUSEATTR_EXTRA_FIEFS) = 1;
        attr(5, HOUSEATTR_EXTRA_FIEFS) = 1;
        attr(HOUSE_ROYAL, HOUSEATTR_FIEF_QUOTA) = 3;
        attr(3, HOUSEATTR_JOINED_REBELS) = attr(3, HOUSEATTR_USURPER) = 1;
        attr(4, HOUSEATTR_JOINED_REBELS) = 1;
        person(members[HOUSE_ROYAL]).sex = 1;
        person(houses[HOUSE_ROYAL].head).sex = 1;
        CPersonnel servant = courtPlainPerson(OFFICE_SERVANT);
        servant.houseServant = 1;
        servant.house = 2;
        servantOfHouse = courtAppend(servant);
        nameOf(servantOfHouse, "Servant", 2);
        CPersonnel staff = courtPlainPerson(OFFICE_STAFF_FIRST);
        staff.traitor = 1;
        staffTraitor = courtAppend(staff);
        nameOf(staffTraitor, "Staff", 18);
        CPersonnel courtier = courtPlainPerson(OFFICE_COURTIER);
        courtier.traitor = 1;
        plainTraitor = courtAppend(courtier);
        nameOf(plainTraitor, "Traitor", 2);
        official = courtAppend(courtPlainPerson(OFFICE_CLERK));
        nameOf(official, "Clerk", 5);
        for (int32_t competence : {16, 25}) {
            CPersonnel g = courtPlainPerson(OFFICE_GOVERNOR, competence, 10, 10);
            g.planet = competence == 16 ? 11 : 12;
            const int32_t i = courtAppend(g);
            planets[g.planet].governor = i;
            planets[g.planet].owner = competence == 16 ? OWNER_EMPIRE : 21;
            governors.push_back(i);
        }
        governors.insert(governors.begin(), governor);
        for (int32_t i : governors) nameOf(i, "Governor", person(i).competence);
        std::snprintf(planets[10].name, sizeof planets[10].name, "Terra Nova");
        std::snprintf(planets[11].name, sizeof planets[11].name, "Aurel");
        std::snprintf(planets[12].name, sizeof planets[12].name, "Dusk");
        planets[10].loyalty = 60;
        planets[10].rebelSupport = 15;
        megastructures[2].built = 1;
        for (CMegastructure& m : megastructures) m.effectiveCost = m.cost;
        std::snprintf(owners[2].name, sizeof owners[2].name, "Xelari Concord");
        std::snprintf(owners[21].name, sizeof owners[21].name, "Murr Clans");
    }

    /** Gives a person a readable name: the role and a number. */
    static void nameOf(int32_t i, const char* role, int32_t n)
    {
        std::snprintf(person(i).firstName, sizeof person(i).firstName, "%s", role);
        std::snprintf(person(i).surname, sizeof person(i).surname, "No%d", n);
    }

    /** The strained world: war with both races, the treaties signed, the hard difficulty,
     *  half a focus point, the developer view. */
    static void strain()
    {
        for (int32_t o : {2, 21}) diplomacy[o][OWNER_EMPIRE].war = diplomacy[OWNER_EMPIRE][o].war = 1;
        owners[3].treaty[1] = owners[3].treaty[6] = 1;
        game.difficulty = 8;
        game.focusPoints = 0.5f;
        game.turn = 400;
        audienceDev.developerView = true;
        game.rebelPower = 1234;
        // The people now want the fiscal and the space forces reforms; one reform is in force.
        reforms[REFORM_FISCAL].popularSupport = reforms[REFORM_SPACE_FORCES].popularSupport = 1;
        reforms[REFORM_JUDICIAL].implemented = 1;
    }

    /** Every type, subtype and value, the bits both ways and the arguments over their
     *  ranges. */
    std::vector<CVariant> variants() const
    {
        std::vector<CVariant> out;
        const auto add = [&](CAudience rec, EExpect expect = EExpect::Content) {
            std::ostringstream label;
            label << rec.type << "." << rec.subtype << "." << rec.value << " p" << rec.iPerson;
            if (rec.owner != OWNER_EMPIRE) label << " o" << rec.owner;
            int32_t last = AUDIENCE_ARGS - 1;
            while (last >= 0 && rec.args[last] == 0) --last;
            for (int32_t k = 0; k <= last; ++k) label << (k ? "," : " a") << rec.args[k];
            out.push_back({label.str(), rec, expect});
        };
        const int32_t chancellor = admiral;  // any subject: these audiences do not read it
        // Personal visits: governors (competence 5, 16, 25; one in exile), an official, the
        // members and servants of houses, plainly and about an investigation.
        for (int32_t type : {AUDIENCETYPE_SUMMONED, AUDIENCETYPE_VISIT}) {
            for (int32_t g : governors) add(audienceTestRecord(type, 2, 0, g));
            add(audienceTestRecord(type, 2, 0, official));
            for (int32_t kind : {0, 3}) {
                for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
                    add(audienceTestRecord(type, 2, kind, houses[h].head));
                add(audienceTestRecord(type, 2, kind, members[2]));
                add(audienceTestRecord(type, 2, kind, servantOfHouse));
            }
        }
        add(audienceTestRecord(AUDIENCETYPE_CORONATION, 1, 0, chancellor));
        add(audienceTestRecord(AUDIENCETYPE_TEST, 0, 0, chancellor));
        for (int32_t v : {1, 4}) add(audienceTestRecord(AUDIENCETYPE_TIP, 0, v, chancellor));
        // The scenario group: every event id with its own audience type.
        for (int32_t id = 0; id <= 64; ++id) {
            if (id == SCENARIO_ARISTOCRACY_DUTIES) {
                for (int32_t ceremony = 1; ceremony <= 3; ++ceremony)
                    add(audienceTestRecord(AUDIENCETYPE_SPECIAL, 0, id, chancellor, {ceremony, 4, 6, 2}));
                add(audienceTestRecord(AUDIENCETYPE_SPECIAL, 0, id, chancellor, {1, 5, 0, 0}));
                continue;
            }
            const CScenario& e = scenarioDefines.events[id];
            const bool empty = !e.defined || id == 18 || (id >= 49 && id <= 51);
            add(audienceTestRecord(e.defined ? e.type : 7, 0, id, chancellor),
                empty ? EExpect::Empty : EExpect::Content);
        }
        add(audienceTestRecord(AUDIENCETYPE_EXPLORER, 0, 1, chancellor, {5}));
        add(audienceTestRecord(AUDIENCETYPE_EXPLORER, 0, 0, chancellor), EExpect::Empty);
        for (int32_t v : {0, 1}) add(audienceTestRecord(AUDIENCETYPE_ASSASSIN, 1, v, chancellor));
        add(audienceTestRecord(AUDIENCETYPE_ASSASSIN, 2, 1, chancellor), EExpect::Empty);
        for (int32_t v : {0, 1}) add(audienceTestRecord(AUDIENCETYPE_SABOTAGE, 2, v, chancellor));
        // The aliens: a major and a minor race, every subtype, the treaties and the perks.
        for (int32_t race : {2, 3, 21}) {
            for (int32_t sub : {100, 101, 102, 261, 251, 252, 253})
                add(audienceTestRecord(sub == 100 ? AUDIENCETYPE_AMBASSADOR_WAR : AUDIENCETYPE_AMBASSADOR, sub, 0,
                                       chancellor, {50}, race));
            for (int32_t treaty = TREATY_FIRST; treaty <= TREATY_LAST; ++treaty)
                add(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 300, 0, chancellor, {treaty}, race));
            add(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 400, 0, chancellor, {1, 2, 3}, race));
            add(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 400, 0, chancellor, {0, 3, 0}, race));
            add(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 400, 0, chancellor, {2, 0, 0}, race));
            add(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 999, 0, chancellor, {}, race), EExpect::Empty);
        }
        add(audienceTestRecord(AUDIENCETYPE_AMBASSADOR, 251, 0, chancellor, {}, 1), EExpect::Empty);
        for (int32_t sub = 101; sub <= 106; ++sub) add(audienceTestRecord(AUDIENCETYPE_MANAGEMENT, sub, 0, chancellor));
        // The ministries: every subtype with the five bits in all 32 ways.
        for (int32_t type = AUDIENCETYPE_MINISTRY_FIRST; type <= AUDIENCETYPE_MINISTRY_LAST; ++type) {
            for (int32_t sub : {101, 102, 201, 202})
                for (int32_t bits = 0; bits < 32; ++bits)
                    add(audienceTestRecord(
                        type, sub, sub < 200 ? -1 : -2, courtiers[0],
                        {bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1, (bits >> 4) & 1}));
            add(audienceTestRecord(type, 103, -1, courtiers[0]), EExpect::Empty);
        }
        for (int32_t sub = 100; sub <= 103; ++sub)
            add(audienceTestRecord(AUDIENCETYPE_COURT, sub, sub == 101 ? 3 : 0, chancellor));
        for (int32_t v = 1; v <= 3; ++v)
            add(audienceTestRecord(AUDIENCETYPE_ARCHAEOLOGY, 0, v, chancellor, {4, v, 5 - v}));
        // House politics: every subtype, with and without the second and third house.
        for (int32_t sub = 1; sub <= 7; ++sub) {
            if (sub == 5) {
                add(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, 5, 0, houses[2].head, {2, 3, 4}));
                add(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, 5, 0, houses[4].head, {4, 2, 3, 0, 0, 0}));
                continue;
            }
            add(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, sub, 0, houses[6].head, {6, 7, 3}));
            add(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, sub, 0, houses[7].head, {7, 0, 0}));
        }
        // A house head's requests: every value, r3 over its tens, r4 over its classes, the flag.
        for (int32_t v = 1; v <= 7; ++v)
            for (int32_t r3 : {1, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100})
                for (int32_t r4 : {5, 25, 55, 85})
                    for (int32_t f5 : {0, 1})
                        add(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, v, houses[3].head, {3, 5, r3, r4, f5}));
        // A noble's visit: the seal (6..9) and money, r1 odd, even and other, r2, r3.
        for (int32_t v : {1, 6})
            for (int32_t r1 : {1, 2, 7})
                for (int32_t r2 : {2, 5})
                    for (int32_t r3 : {1, 2})
                        add(audienceTestRecord(AUDIENCETYPE_NOBLE, 0, v, members[4], {r1, r2, r3, 1}));
        // The spymaster: the three offers at both ends of the cost factor; value 0 and 4.
        for (int32_t v = 0; v <= 4; ++v)
            for (int32_t r4 : {50, 200})
                add(audienceTestRecord(AUDIENCETYPE_SPY, 0, v, chancellor, {5, 6, 0, r4}),
                    v >= 1 && v <= 3 ? EExpect::Content : EExpect::Empty);
        add(audienceTestRecord(AUDIENCETYPE_SPY, 0, 3, chancellor, {5, 0, 0, 100}));
        // The royal dynasty, the servant.
        for (int32_t sub = 0; sub <= 2; ++sub)
            for (int32_t v = 0; v <= 2; ++v)
                add(audienceTestRecord(AUDIENCETYPE_FAMILY, sub, v, members[HOUSE_ROYAL]),
                    sub < 2 && v == 1 ? EExpect::Content : EExpect::TitleOnly);
        add(audienceTestRecord(AUDIENCETYPE_FAMILY, 0, 1, members[3]));
        for (int32_t v : {0, 1})
            add(audienceTestRecord(AUDIENCETYPE_SERVANT, 0, v, official), v == 1 ? EExpect::Content : EExpect::Empty);
        // The banquet: postponed, the toast, every guest impressed 1 to 9.
        for (int32_t v : {0, 1}) add(audienceTestRecord(AUDIENCETYPE_BANQUET, 0, v, chancellor));
        for (int32_t i = 1; i <= 9; ++i)
            add(audienceTestRecord(AUDIENCETYPE_BANQUET, 1, 0, houses[HOUSE_ROYAL].head, {i, 3, 4, 5}));
        for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
            for (int32_t i = 1; i <= 9; ++i)
                add(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[h].head,
                                       {i, 5, h == 2 ? 3 : 2, h == 4 ? 5 : 4}));
        add(audienceTestRecord(AUDIENCETYPE_BANQUET, 3, 0, chancellor), EExpect::Empty);
        for (int32_t sub = 1; sub <= 3; ++sub)
            add(audienceTestRecord(AUDIENCETYPE_ACTION, sub, 0, chancellor),
                sub < 3 ? EExpect::Content : EExpect::Empty);
        // The rebellion: every subtype and value, the houses' choices, the trials.
        for (int32_t v = 0; v <= 4; ++v) add(audienceTestRecord(AUDIENCETYPE_REBELLION, 0, v, chancellor));
        for (int32_t sub = 1; sub <= 3; ++sub) add(audienceTestRecord(AUDIENCETYPE_REBELLION, sub, 0, chancellor));
        add(audienceTestRecord(AUDIENCETYPE_REBELLION, 4, 0, chancellor), EExpect::Empty);
        for (int32_t v : {0, 1})
            add(audienceTestRecord(AUDIENCETYPE_REBELLION, 5, v, chancellor), v ? EExpect::Content : EExpect::Empty);
        for (int32_t h : {3, 4, 6})
            for (int32_t v : {0, 1})
                add(audienceTestRecord(v ? AUDIENCETYPE_REBEL : AUDIENCETYPE_LOYALIST, 7, v, houses[h].head, {h}));
        for (int32_t v = 1; v <= 4; ++v) add(audienceTestRecord(AUDIENCETYPE_BOUNTY_HUNTER, 10, v, chancellor));
        add(audienceTestRecord(AUDIENCETYPE_TRIBUNAL, 20, 1, chancellor));
        for (int32_t h : {2, 3, 4}) add(audienceTestRecord(AUDIENCETYPE_TRIBUNAL_HOUSE, 20, 100, houses[h].head, {h}));
        for (int32_t t : {plainTraitor, staffTraitor}) add(audienceTestRecord(AUDIENCETYPE_PRISONER, 20, 200, t));
        add(audienceTestRecord(AUDIENCETYPE_REBELLION_LATE, 6, 0, chancellor), EExpect::Empty);
        add(audienceTestRecord(AUDIENCETYPE_SHIP_DESIGNER, 0, 1, chancellor), EExpect::TitleOnly);
        return out;
    }

    int32_t servantOfHouse = 0, staffTraitor = 0, plainTraitor = 0, official = 0;
    std::vector<int32_t> governors;
};

/** Composes a variant and checks it; "" when it keeps every check. */
std::string composeAndCheck(const CVariant& v)
{
    const size_t mark = engineLog.stored.size();
    audienceCompose(v.rec);
    const std::string first = dumpComposition();
    const std::string logged = loggedSince(mark);
    audienceCompose(v.rec);
    if (dumpComposition() != first) return "composing twice differs";
    // The one log line the rules ask for: a visit of a house's person without a reason.
    const bool visitWithoutReason = v.rec.type == AUDIENCETYPE_VISIT && personnelIdValid(v.rec.iPerson) &&
                                    (personnel[static_cast<size_t>(v.rec.iPerson)].houseMember ||
                                     personnel[static_cast<size_t>(v.rec.iPerson)].houseServant);
    if (visitWithoutReason != (logged.find("Audience reason is not filled for VISIT") != std::string::npos))
        return "the visit's log line";
    if (!visitWithoutReason && !logged.empty()) return "logged: " + logged;
    const CAudienceComposition& c = audienceCurrent;
    switch (v.expect) {
    case EExpect::Empty:
        if (c.optionCount != 0 || !c.title.empty()) return "expected no content";
        return "";
    case EExpect::TitleOnly:
        if (c.optionCount != 0 || c.title.empty() || !strayMark(c.title).empty()) return "expected the title only";
        return "";
    case EExpect::Content:
        if (c.optionCount == 0) return "no options";
        return checkComposition(v.rec);
    }
    return "";
}

}  // namespace

// [SECTION] The sweep and the dump

TEST_F(AudienceCatalogueTest, EveryVariantInBothWorldsKeepsTheChecks)
{
    for (int32_t world = 0; world < 2; ++world) {
        if (world == 1) strain();
        // Composing never changes the game: the whole game's hash is the same after the sweep.
        const uint64_t before = saveTestGameHash();
        for (const CVariant& v : variants()) {
            const std::string problem = composeAndCheck(v);
            EXPECT_EQ(problem, "") << "world " << world << ", " << v.label << "\n" << dumpComposition();
        }
        EXPECT_EQ(saveTestGameHash(), before) << "world " << world;
    }
    audienceDev.developerView = false;
}

TEST_F(AudienceCatalogueTest, TheAlienTypesShareTheirContent)
{
    for (int32_t sub : {100, 101, 251, 300, 400}) {
        std::string first;
        for (int32_t type : {AUDIENCETYPE_DIPLOMACY, AUDIENCETYPE_ESPIONAGE, AUDIENCETYPE_AMBASSADOR,
                             AUDIENCETYPE_AMBASSADOR_PEACE, AUDIENCETYPE_AMBASSADOR_WAR}) {
            audienceCompose(audienceTestRecord(type, sub, 0, 0, {2, 1, 3}, 3));
            if (first.empty()) first = dumpComposition();
            EXPECT_EQ(dumpComposition(), first) << type << "." << sub;
        }
    }
}

TEST_F(AudienceCatalogueTest, TheTextsMatchTheCommittedDump)
{
    // Identical audiences are written once, under every variant that gives them.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> labels;
    for (int32_t world = 0; world < 2; ++world) {
        if (world == 1) strain();
        for (const CVariant& v : variants()) {
            audienceCompose(v.rec);
            const std::string text = dumpComposition();
            if (labels.find(text) == labels.end()) order.push_back(text);
            labels[text].push_back((world ? "strained " : "") + v.label);
        }
    }
    audienceDev.developerView = false;
    std::ostringstream dump;
    dump << "# Every audience the catalogue composes, for reading. Each block lists the records\n"
            "# (type.subtype.value, subject, owner, arguments; \"strained\": at war, hard, developer view)\n"
            "# that give it. Regenerate with VK_AUDIENCE_DUMP_UPDATE=1 after a deliberate change.\n";
    for (const std::string& text : order) {
        dump << "\n==";
        const std::vector<std::string>& l = labels[text];
        for (size_t k = 0; k < l.size() && k < 6; ++k) dump << " [" << l[k] << "]";
        if (l.size() > 6) dump << " and " << (l.size() - 6) << " more";
        dump << "\n" << text;
    }
    const char* dir = std::getenv("VK_SOURCE_DIR");
    ASSERT_NE(dir, nullptr) << "VK_SOURCE_DIR is set by CTest";
    const std::string path = std::string(dir) + "/tests/model/audience_catalogue_dump.txt";
    if (const char* update = std::getenv("VK_AUDIENCE_DUMP_UPDATE"); update && update[0] == '1') {
        std::ofstream(path, std::ios::binary) << dump.str();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    if (committed.str() != dump.str()) {
        std::ofstream("audience_catalogue_dump.txt", std::ios::binary) << dump.str();
        FAIL() << "the audiences differ from " << path
               << "; the new dump is audience_catalogue_dump.txt in the test's folder (review it, then rewrite the "
                  "committed one with VK_AUDIENCE_DUMP_UPDATE=1)";
    }
}

// [SECTION] Cases worked out from the rules

namespace {

/** The texts of the current audience's options, in order. */
std::vector<std::string> optionTexts()
{
    std::vector<std::string> out;
    for (int32_t n = 1; n <= audienceCurrent.optionCount; ++n) out.push_back(audienceCurrent.options[n].text);
    return out;
}

/** Effect slot e of option n: kind and the first two parameters. */
std::vector<int32_t> effectOf(int32_t n, int32_t e)
{
    const CAudienceOption& o = audienceCurrent.options[n];
    return {o.effectKinds[e], o.effectParams[e][0], o.effectParams[e][1]};
}

}  // namespace

TEST_F(AudienceCatalogueTest, AFavorWithTheObservatoryCostsByTheRequestsNumber)
{
    // r3 = 100: t3 = 10, the observatory; q = (100 + 50) x 300 / 100 = 450, the chancellor's 8q.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, 1, houses[3].head, {3, 5, 100, 50, 0}));
    EXPECT_NE(audienceCurrent.text.find("orbital observatory"), std::string::npos);
    EXPECT_EQ(audienceCurrent.defaultOption, 1);
    EXPECT_EQ(audienceCurrent.options[1].costs[AUDIENCE_COST_ADMIN], 450);
    EXPECT_EQ(audienceCurrent.options[2].costs[AUDIENCE_COST_ADMIN], 3600);
    EXPECT_EQ(audienceCurrent.options[1].costs[AUDIENCE_COST_FOCUS], 1);
}

TEST_F(AudienceCatalogueTest, AScandalOffersTheHeraldOrThePrivateSettlementByItsSecondNumber)
{
    struct Case {
        int32_t r4;
        size_t options;
        const char* last;
    };
    const Case cases[] = {{9, 3, "House Ashgrave shall be punished."},
                          {10, 4, "This will make an excellent news in the Imperial Herald."},
                          {39, 4, "This will make an excellent news in the Imperial Herald."},
                          {40, 4, "Let us settle this privately..."},
                          {69, 4, "Let us settle this privately..."},
                          {70, 3, "House Ashgrave shall be punished."}};
    for (const Case& c : cases) {
        audienceCompose(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, 2, houses[3].head, {3, 5, 50, c.r4, 0}));
        const std::vector<std::string> texts = optionTexts();
        ASSERT_EQ(texts.size(), c.options) << c.r4;
        EXPECT_EQ(texts.back(), c.last) << c.r4;
    }
    // The settlement: (r4 + 20) x 50 from the house to the Royal House, rounded as money is.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_HOUSE_FAVOR, 0, 2, houses[3].head, {3, 5, 50, 45, 0}));
    EXPECT_EQ(effectOf(4, 0), (std::vector<int32_t>{AE_HOUSEX_MONEYTOROYAL, 3, 3200}));
}

TEST_F(AudienceCatalogueTest, TheSpymasterPricesFollowTheTurnAndStampOnlyAtResolution)
{
    // Turn 0, r4 = 50: m = 1, e = 1, f = trunc (1000 x 1.0) / 100 = 10: 1000 and 2500.
    game.turn = 0;
    audienceCompose(audienceTestRecord(AUDIENCETYPE_SPY, 0, 1, admiral, {5, 6, 0, 50}));
    EXPECT_EQ(audienceCurrent.options[2].costs[AUDIENCE_COST_MONEY], 1000);
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_MONEY], 2500);
    EXPECT_EQ(audienceCurrent.options[5].costs[AUDIENCE_COST_ROYALMONEY], 2500);
    // Turn 500, r4 = 200: m = 1.5, e = 4; informer f = trunc (7500 x 4) / 100 = 300: 30000, 60000.
    game.turn = 500;
    audienceCompose(audienceTestRecord(AUDIENCETYPE_SPY, 0, 2, admiral, {5, 6, 0, 200}));
    EXPECT_EQ(audienceCurrent.options[2].costs[AUDIENCE_COST_MONEY], 30000);
    EXPECT_EQ(audienceCurrent.options[3].costs[AUDIENCE_COST_MONEY], 60000);
    // Composing stamps nothing; resolving stamps the house reported on, even for a value
    // that composes nothing.
    houses[5].spymasterReportTurn = -99;
    audienceAddEx(AUDIENCETYPE_SPY, 0, 9, admiral, 5, 6, 0, 50);
    ASSERT_TRUE(audiencePrepare(1));
    EXPECT_EQ(audienceCurrent.optionCount, 0);
    EXPECT_EQ(houses[5].spymasterReportTurn, -99);
    audienceResolveAll();
    EXPECT_EQ(houses[5].spymasterReportTurn, 500);
}

TEST_F(AudienceCatalogueTest, TheOfficialsReviewIsMarkedDoneWhenAScenarioAudienceIsResolved)
{
    game.reviewRequested = 1;
    game.audienceNumber = 17;
    game.lastReviewAudience = 3;
    audienceAdd(AUDIENCETYPE_MANAGEMENT, 104, 0, admiral);
    const int32_t review = audienceAdd(scenarioDefines.events[44].type, 0, 44, admiral);
    ASSERT_TRUE(audiencePrepare(review));
    ASSERT_TRUE(audienceChoose(review, 1));
    EXPECT_EQ(game.reviewRequested, 1);  // viewing and choosing change nothing
    EXPECT_EQ(game.lastReviewAudience, 3);
    audienceResolveAll();
    EXPECT_EQ(game.reviewRequested, 0);
    EXPECT_EQ(game.lastReviewAudience, 17);
}

TEST_F(AudienceCatalogueTest, TheInvestigationOptionsFollowTheSecretsKnown)
{
    struct Case {
        int32_t secrets;
        std::vector<std::string> after;  // the options after the dismissal
    };
    const Case cases[] = {
        {2, {"There might be no sufficient evidence yet, but I'm keeping an eye on you all!"}},
        {3, {"That's right, an open investigation is in order."}},
        {5, {"That's right, an open investigation is in order.", "A full scale investigation will be conducted."}},
        {10,
         {"That's right, an open investigation is in order.", "A full scale investigation will be conducted.",
          "Your house is guilty of every misdeed imaginable..."}},
    };
    for (const Case& c : cases) {
        attr(4, HOUSEATTR_SECRETS) = c.secrets;
        audienceCompose(audienceTestRecord(AUDIENCETYPE_SUMMONED, 2, 3, houses[4].head));
        std::vector<std::string> texts = optionTexts();
        ASSERT_FALSE(texts.empty());
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.after) << c.secrets;
    }
    // The full investigation: five secrets spent, Authority -2, a grudge.
    EXPECT_EQ(effectOf(3, 0), (std::vector<int32_t>{AE_HOUSEX_STAT, 4, HOUSEATTR_SECRETS}));
    EXPECT_EQ(audienceCurrent.options[3].effectParams[0][2], -5);
    EXPECT_EQ(effectOf(3, 1), (std::vector<int32_t>{AE_HOUSEX_AUTHORITY, 4, -2}));
}

TEST_F(AudienceCatalogueTest, TheRebellionsHouses)
{
    // The usurper (house 3, the leading house) has one option: rebels + 3 x 20 x Authority 13.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_REBEL, 7, 1, houses[3].head, {3}));
    ASSERT_EQ(audienceCurrent.optionCount, 1);
    EXPECT_EQ(audienceCurrent.title, "House Ashgrave attempts to usurp the throne!");
    EXPECT_EQ(effectOf(1, 0), (std::vector<int32_t>{AE_REBELS2, 780, 0}));
    // Another rebel house (4, Authority 14, s = 280): 1.5 s, 1.2 s, s, 1.1 s.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_REBEL, 7, 1, houses[4].head, {4}));
    ASSERT_EQ(audienceCurrent.optionCount, 4);
    const int32_t rebels[4] = {420, 336, 280, 308};
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(audienceCurrent.options[n].effectParams[0][1 - 1], rebels[n - 1]);
    // A loyal house weakens the rebels by s / 2.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_LOYALIST, 7, 0, houses[4].head, {4}));
    EXPECT_EQ(effectOf(1, 0), (std::vector<int32_t>{AE_REBELS2, -140, 0}));
    // A house on trial that holds the throne claim and no grudge: forgiveness drops the claim.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_TRIBUNAL_HOUSE, 20, 100, houses[2].head, {2}));
    EXPECT_EQ(effectOf(1, 0), (std::vector<int32_t>{AE_HOUSEX_LOSEPOLITICALAGENDA, 2, AGENDA_DESIRES_THRONE}));
    EXPECT_EQ(effectOf(1, 1), (std::vector<int32_t>{AE_HOUSEX_FAVORS, 2, 3}));
    EXPECT_EQ(audienceCurrent.defaultOption, 3);
}

TEST_F(AudienceCatalogueTest, BanquetGuests)
{
    // Impressed at 3, house 3 (relations 2, one grudge, supporting no reform): the passable
    // text without a rating, gossip about g1 only, the reform question for 3 focus points and
    // 1000 x (3 - 10) of the Royal House's wealth, the grudges aside for 70000.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[3].head, {3, 5, 2, 4}));
    EXPECT_EQ(audienceCurrent.title, "Head No3 disappointed by banquet");
    EXPECT_EQ(audienceCurrent.text, "Passable banquet I would say, I have seen worse. ");
    ASSERT_EQ(optionTexts().size(), 5u);
    EXPECT_EQ(effectOf(3, 1), (std::vector<int32_t>{AE_HOUSEX_STAT, 2, HOUSEATTR_SECRETS}));
    EXPECT_EQ(audienceCurrent.options[3].effectKinds[2], 0);
    EXPECT_EQ(audienceCurrent.options[4].text, "Have you considered supporting a reform?");
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_FOCUS], 3);
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_ROYALMONEY], 7000);
    EXPECT_EQ(effectOf(4, 2), (std::vector<int32_t>{AE_HOUSEX_SUPPORTREFORM, 3, REFORM_ADMINISTRATION}));
    EXPECT_EQ(audienceCurrent.options[5].costs[AUDIENCE_COST_ROYALMONEY], 70000);
    // Impressed at 9: three secrets of g1 and one of g2, the reform for 2 focus points and no
    // money, the grudges for 10000.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[3].head, {9, 5, 2, 4}));
    EXPECT_EQ(audienceCurrent.options[3].effectParams[1][2], 3);
    EXPECT_EQ(effectOf(3, 2), (std::vector<int32_t>{AE_HOUSEX_STAT, 4, HOUSEATTR_SECRETS}));
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_FOCUS], 2);
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_ROYALMONEY], 0);
    EXPECT_EQ(audienceCurrent.options[5].costs[AUDIENCE_COST_ROYALMONEY], 10000);
    // Impressed at 6: 100 x (6 - 10). At 1 the grudges cost 90000.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[3].head, {6, 5, 2, 4}));
    EXPECT_EQ(audienceCurrent.options[4].costs[AUDIENCE_COST_ROYALMONEY], 400);
    audienceCompose(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[3].head, {1, 5, 2, 4}));
    EXPECT_EQ(audienceCurrent.options[5].costs[AUDIENCE_COST_ROYALMONEY], 90000);
    // A guest of relations level 1 (house 2) hears no gossip and no reform question.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_BANQUET, 2, 0, houses[2].head, {9, 5, 3, 4}));
    EXPECT_EQ(optionTexts(), (std::vector<std::string>{"Indeed.", "Let's talk about our differences."}));
}

TEST_F(AudienceCatalogueTest, AliensOfferWhatWarAndTreatiesAllow)
{
    // At war: the dismissal and the peace only.
    diplomacy[2][OWNER_EMPIRE].war = 1;
    audienceCompose(audienceTestRecord(AUDIENCETYPE_AMBASSADOR, 252, 0, admiral, {}, 2));
    EXPECT_EQ(optionTexts(), (std::vector<std::string>{"Nothing to discuss right now, you might go.",
                                                       "It's time to end this senseless war."}));
    // A race with the trade agreement and the cultural exchange: three options besides the dismissal.
    owners[3].treaty[1] = owners[3].treaty[6] = 1;
    audienceCompose(audienceTestRecord(AUDIENCETYPE_AMBASSADOR, 251, 0, admiral, {}, 3));
    EXPECT_EQ(optionTexts().size(), 4u);
    // A minor race's talks cost less.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_AMBASSADOR, 251, 0, admiral, {}, 21));
    EXPECT_EQ(audienceCurrent.title, "Alien Ambassador (minor race)");
    EXPECT_EQ(audienceCurrent.options[2].costs[AUDIENCE_COST_MONEY], 2000);
    // A diplomatic level with arguments (0, 3): the connection of argument 2 and "OK", the default.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_DIPLOMACY, 400, 0, admiral, {0, 3, 0}, 2));
    ASSERT_EQ(audienceCurrent.optionCount, 2);
    EXPECT_EQ(audienceCurrent.options[1].text, diplomacyConnectionName(3));
    EXPECT_EQ(audienceCurrent.options[2].text, "OK");
    EXPECT_EQ(audienceCurrent.defaultOption, 2);
}

TEST_F(AudienceCatalogueTest, StateEventsAndVisitsOfferWhatTheRulesSay)
{
    // Strike 14 offers four options, 13 three; event 6 every reform still without support.
    audienceCompose(audienceTestRecord(7, 0, 14, admiral));
    EXPECT_EQ(audienceCurrent.optionCount, 4);
    audienceCompose(audienceTestRecord(7, 0, 13, admiral));
    EXPECT_EQ(audienceCurrent.optionCount, 3);
    audienceCompose(audienceTestRecord(7, 0, 6, admiral));
    EXPECT_EQ(optionTexts(), (std::vector<std::string>{"Nothing, Empire needs stability now.", "Promote Fiscal reform.",
                                                       "Promote Justice reform.", "Promote Education reform."}));
    // A governor of competence 11 to 16 gets the tutor and the revocation; 10 or less the scorn.
    for (int32_t competence : {10, 11, 16, 17}) {
        CPersonnel& g = person(governor);
        g.competence = competence;
        audienceCompose(audienceTestRecord(AUDIENCETYPE_SUMMONED, 2, 0, governor));
        const std::vector<std::string> texts = optionTexts();
        EXPECT_EQ(texts.size(), competence <= 16 ? 4u : 3u) << competence;
        EXPECT_EQ(texts.back(),
                  competence <= 10 ? "Your incompetence is staggering. Begone!" : "Your office is revoked.");
    }
    // Events 24, 30 and 33 concern houses 2 and 3.
    audienceCompose(audienceTestRecord(7, 0, 33, admiral));
    EXPECT_EQ(optionTexts()[0], "Take side of house Vorn.");
    EXPECT_EQ(optionTexts()[1], "Take side of house Ashgrave.");
    audienceCompose(audienceTestRecord(7, 0, 30, admiral));
    EXPECT_EQ(audienceCurrent.text.rfind("The evidence shows that House Ashgrave has stolen", 0), 0u);
    // House politics without a second and third house: house A's option and the refusal.
    audienceCompose(audienceTestRecord(AUDIENCETYPE_GRAND_POLITICS, 1, 0, houses[7].head, {7, 0, 0}));
    EXPECT_EQ(optionTexts(), (std::vector<std::string>{"What a stellar idea!", "No! House Celestio stands alone!"}));
    // The royal nephew with half a focus point: two options.
    game.focusPoints = 0.5f;
    audienceCompose(audienceTestRecord(AUDIENCETYPE_FAMILY, 0, 1, members[HOUSE_ROYAL]));
    EXPECT_EQ(audienceCurrent.optionCount, 2);
    EXPECT_NE(audienceCurrent.text.find("your niece"), std::string::npos);
}

// [SECTION] Many audience days

TEST_F(SaveTest, FiveHundredAudienceDaysOnTheLargestGalaxyKeepTheChecks)
{
    const char* env = std::getenv("VK_AUDIENCE_SOAK_DAYS");
    const int32_t days = env ? std::max(1, std::atoi(env)) : 500;
    newGameWith(5151u, GALAXY_SIZE_MAX, 1, EMPIREAGE_OLD);
    ASSERT_EQ(courtCheckInvariants(), "");
    devNoDefeat = true;           // nobody governs the empire here: it must last to the last audience day
    rules.audienceFrequency = 1;  // every turn an audience day
    std::mt19937 choices(2024);
    std::set<int32_t> typesSeen;
    int32_t audiences = 0;
    for (int32_t day = 0; day < days;) {
        // Situations that turns without a player seldom or never bring about by themselves.
        if (day % 25 == 5) {
            game.banquetOrganized = 1;
            game.banquetGrandness = day % 20;
        }
        if (day % 60 == 10) game.rebellionActive = 1;
        if (day % 60 == 20) game.tribunalPending = 1;
        if (day % 60 == 21) {
            game.rebellionActive = game.tribunalPending = 0;
            game.rebellionAudienceFlag = 0;
            for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
                houses[h].attributes[HOUSEATTR_JOINED_REBELS] = houses[h].attributes[HOUSEATTR_USURPER] = 0;
        }
        if (day % 30 == 7)
            for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o)
                if (owners[o].aiActive == 1 && owners[o].civilized) {
                    owners[o].ambassadorInvited = 1;
                    owners[o].diplomacyProgress[DIPLOPROGRESS_TREATY] += 100.0f;
                    owners[o].diplomacyProgress[DIPLOPROGRESS_INFLUENCE] += 60.0f;
                }
        const size_t resolved = engineLog.stored.size();
        endTurn();
        // The chosen options' effects were applied without a refused parameter.
        ASSERT_EQ(loggedSince(resolved).find("[audience]"), std::string::npos) << loggedSince(resolved);
        if (!game.audienceDayFlag) continue;
        ++day;
        for (int32_t i = 1; i < audienceQueueCount(); ++i) {
            const CAudience rec = audienceQueue[static_cast<size_t>(i)];
            const size_t mark = engineLog.stored.size();
            ASSERT_TRUE(audiencePrepare(i));
            ASSERT_EQ(loggedSince(mark), "") << "day " << day << ", audience " << rec.type << "." << rec.subtype;
            typesSeen.insert(rec.type);
            ++audiences;
            if (audienceCurrent.optionCount == 0) {
                EXPECT_EQ(rec.type, AUDIENCETYPE_SHIP_DESIGNER) << rec.subtype << "." << rec.value;
                continue;
            }
            ASSERT_EQ(checkComposition(rec), "")
                << "day " << day << ", audience " << rec.type << "." << rec.subtype << "." << rec.value << "\n"
                << dumpComposition();
            const int32_t option = std::uniform_int_distribution<int32_t>(1, audienceCurrent.optionCount)(choices);
            ASSERT_TRUE(audienceChoose(i, option));
        }
        const std::string court = courtCheckInvariants();
        ASSERT_EQ(court, "") << "day " << day;
    }
    endTurn();  // the last day's audiences are resolved too
    EXPECT_EQ(courtCheckInvariants(), "");
    devNoDefeat = false;
    if (days >= 500) {
        EXPECT_GT(audiences, 2000);
        // The day's generators bring the houses, the ministries, the banquet, the rebellion,
        // the tribunal and the aliens.
        for (int32_t type :
             {AUDIENCETYPE_GRAND_POLITICS, AUDIENCETYPE_HOUSE_FAVOR, AUDIENCETYPE_NOBLE, AUDIENCETYPE_SPY,
              AUDIENCETYPE_MINISTRY_FIRST, AUDIENCETYPE_BANQUET, AUDIENCETYPE_REBELLION, AUDIENCETYPE_REBEL,
              AUDIENCETYPE_TRIBUNAL_HOUSE, AUDIENCETYPE_AMBASSADOR, AUDIENCETYPE_DIPLOMACY})
            EXPECT_TRUE(typesSeen.count(type)) << "type " << type;
    }
}
