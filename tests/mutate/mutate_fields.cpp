// mutate_fields.cpp: the records of the save file's blocks and their float fields, for
// the mutation run (see mutate_fields.h).
#include "tests/mutate/mutate_fields.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <type_traits>

#include "court/model/audience.h"
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/research.h"
#include "game/flow/save.h"
#include "game/model/records.h"
#include "military/model/ai_plans.h"
#include "military/model/fleets.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A float or an array of floats of record T. */
template <typename M> CMutateFloatField mutateFloat(const char* name, size_t offset)
{
    // Stripping every array dimension lets float[2][3] pass as well as a single float, while a
    // field whose type is changed to int32_t or double stops the build here.
    static_assert(std::is_same<std::remove_all_extents_t<M>, float>::value, "not a float field");
    // The element count comes from the whole size: a single float gives 4 / 4 = 1, a float[2][3]
    // gives 24 / 4 = 6, laid 4 bytes apart.
    return {name, offset, sizeof(M) / sizeof(float), sizeof(float)};
}

/** A float inside a record U that record T holds once or as an array. */
template <typename O, typename U, typename M> CMutateFloatField mutateFloatIn(const char* name, size_t offset)
{
    static_assert(std::is_same<std::remove_all_extents_t<O>, U>::value, "not an array of that record");
    // Only a single float is accepted inside the inner record, because the result has one stride,
    // and that is already spent on stepping from record to record.
    static_assert(std::is_same<M, float>::value, "not a float field");
    // The float recurs once per inner record, so the stride is the record's size. With a 12-byte U
    // held as U[5], count is 60 / 12 = 5 and the words lie at offset, offset + 12, up to offset +
    // 48.
    return {name, offset, sizeof(O) / sizeof(U), sizeof(U)};
}

// A macro, since a function could take neither the member's name as text nor its offsetof. The
// decltype keeps the array dimensions, from which mutateFloat works out the count.
#define MUTATE_FLOAT(T, f) mutateFloat<decltype(T::f)>(#f, offsetof(T, f))
// The two offsets add up to the place of the float in the first inner record; the stride set by
// mutateFloatIn reaches the same float in the others.
#define MUTATE_FLOAT_IN(T, outer, U, f)                                                                                \
    mutateFloatIn<decltype(T::outer), U, decltype(U::f)>(#outer "." #f, offsetof(T, outer) + offsetof(U, f))

}  // namespace

// Each row ties a block's name to the header and the struct name that CDeclReader looks for as
// text, to the size the compiler gives, and to the float fields. An empty list states that the
// record holds no float, and mutateFieldsSelfTest reports any float a row leaves out, so a float
// added to one of these records needs an entry here.
const std::vector<CMutateRecordKind>& mutateRecordKinds()
{
    // Built once at the first call and not changed afterwards, so the pointers that
    // mutateRecordKind hands out stay good for the rest of the run.
    static const std::vector<CMutateRecordKind> kinds = {
        {"header", "game/flow/save.h", "CSaveHeader", sizeof(CSaveHeader), {}},
        {"game",
         "game/model/records.h",
         "CGame",
         sizeof(CGame),
         {
             MUTATE_FLOAT(CGame, relativeDifficulty),
             MUTATE_FLOAT(CGame, scoreMultiplier),
             MUTATE_FLOAT(CGame, focusPoints),
             MUTATE_FLOAT(CGame, empirePoints),
             MUTATE_FLOAT(CGame, planetPoints),
             MUTATE_FLOAT(CGame, researchFromBlueSuns),
             MUTATE_FLOAT(CGame, researchFromBlackHoles),
             MUTATE_FLOAT(CGame, courtValue),
             MUTATE_FLOAT_IN(CGame, departments, CDepartment, efficiency),
             MUTATE_FLOAT(CGame, corruptionPercent),
             MUTATE_FLOAT(CGame, treatiesCost),
             MUTATE_FLOAT(CGame, legislation),
             MUTATE_FLOAT(CGame, legislationGain),
             MUTATE_FLOAT(CGame, avgRebelSupport),
             MUTATE_FLOAT(CGame, avgLoyalty),
             MUTATE_FLOAT(CGame, planetsRebelSupport),
             MUTATE_FLOAT(CGame, rebelPrepLastTotal),
             MUTATE_FLOAT_IN(CGame, turnCounters, CTurnCounters, rebelEventsThisTurn),
             MUTATE_FLOAT_IN(CGame, turnCounters, CTurnCounters, rebelSuppressionThisTurn),
             MUTATE_FLOAT_IN(CGame, turnCounters, CTurnCounters, legislationFromEvents),
             MUTATE_FLOAT(CGame, legislationBase),
             MUTATE_FLOAT(CGame, legislationFromHouses),
             MUTATE_FLOAT(CGame, legislationFromStability),
             MUTATE_FLOAT(CGame, legislationFromCouncil),
             MUTATE_FLOAT(CGame, legislationPointsBonus),
             MUTATE_FLOAT(CGame, corruptionBase),
             MUTATE_FLOAT(CGame, corruptionFromCourtiers),
             MUTATE_FLOAT(CGame, corruptionFromGovernors),
             MUTATE_FLOAT(CGame, corruptionFromOfficers),
             MUTATE_FLOAT(CGame, corruptionFromOthers),
             MUTATE_FLOAT(CGame, justiceCorruption),
             MUTATE_FLOAT(CGame, corruptionFromLaws),
             MUTATE_FLOAT(CGame, corruptionFromTechnologies),
             MUTATE_FLOAT(CGame, corruptionFromEvents),
             MUTATE_FLOAT(CGame, corruptionFromUnknown),
             MUTATE_FLOAT(CGame, bureaucracyFromOfficials),
         }},
        {"rules", "game/model/records.h", "CRules", sizeof(CRules), {}},
        {"houses",
         "court/model/court_services.h",
         "CHouse",
         sizeof(CHouse),
         {MUTATE_FLOAT(CHouse, legislationTerm), MUTATE_FLOAT(CHouse, courtTerm)}},
        {"races", "game/model/records.h", "CPop", sizeof(CPop), {}},
        {"owners",
         "game/model/records.h",
         "COwner",
         sizeof(COwner),
         {
             MUTATE_FLOAT(COwner, growthFactor),
             MUTATE_FLOAT(COwner, ownerFactor),
             MUTATE_FLOAT(COwner, culturalPower),
             MUTATE_FLOAT(COwner, diplomacyProgress),
             MUTATE_FLOAT(COwner, militaryFactor),
             MUTATE_FLOAT(COwner, budget),
             MUTATE_FLOAT(COwner, budgetCopy),
             MUTATE_FLOAT(COwner, offensivesStored),
             MUTATE_FLOAT(COwner, offensivesLastTurn),
             MUTATE_FLOAT(COwner, emergencyStored),
             MUTATE_FLOAT(COwner, emergencyLastTurn),
             MUTATE_FLOAT(COwner, averageSquadronTonnage),
         }},
        {"diplomacy",
         "game/model/records.h",
         "CDiplomacy",
         sizeof(CDiplomacy),
         {MUTATE_FLOAT(CDiplomacy, claimsTension), MUTATE_FLOAT(CDiplomacy, desirePlanetsTension),
          MUTATE_FLOAT(CDiplomacy, specialTension)}},
        {"planets",
         "game/model/records.h",
         "CPlanet",
         sizeof(CPlanet),
         {MUTATE_FLOAT(CPlanet, developmentLevel), MUTATE_FLOAT(CPlanet, storedInfrastructure),
          MUTATE_FLOAT(CPlanet, cultureShares)}},
        {"planet owners",
         "game/model/records.h",
         "CPlanetOwner",
         sizeof(CPlanetOwner),
         {MUTATE_FLOAT(CPlanetOwner, claim)}},
        {"research fields", "empire/model/research.h", "CResearchField", sizeof(CResearchField), {}},
        {"technologies", "empire/model/research.h", "CResearch", sizeof(CResearch), {}},
        {"personnel", "court/model/court_services.h", "CPersonnel", sizeof(CPersonnel), {}},
        {"audiences", "court/model/audience.h", "CAudience", sizeof(CAudience), {}},
        {"council bills", "court/model/council.h", "CCouncilBill", sizeof(CCouncilBill), {}},
        {"High Command", "military/model/fleets.h", "CHighCommand", sizeof(CHighCommand), {}},
        {"AI plans", "military/model/ai_plans.h", "CAIplan", sizeof(CAIplan), {MUTATE_FLOAT(CAIplan, power)}},
        {"fleets",
         "military/model/fleets.h",
         "CFleet",
         sizeof(CFleet),
         {MUTATE_FLOAT(CFleet, competence), MUTATE_FLOAT(CFleet, loyalty), MUTATE_FLOAT(CFleet, charisma)}},
        {"squadrons",
         "military/model/squadrons.h",
         "CSquadron",
         sizeof(CSquadron),
         {MUTATE_FLOAT(CSquadron, activeShare), MUTATE_FLOAT(CSquadron, cost), MUTATE_FLOAT(CSquadron, upkeep)}},
        {"ships", "military/model/ships.h", "CShip", sizeof(CShip), {}},
        {"reforms", "court/model/reforms.h", "CReform", sizeof(CReform), {}},
        {"scenario", "court/model/scenario.h", "CScenarioState", sizeof(CScenarioState), {}},
        {"storylines",
         "court/model/court_services.h",
         "CStoryline",
         sizeof(CStoryline),
         {MUTATE_FLOAT(CStoryline, progress), MUTATE_FLOAT(CStoryline, speed)}},
    };
    return kinds;
}

// The name must match the table letter for letter, spaces and capitals included ("High Command").
// An unknown block gives nullptr, which callers have to test for.
const CMutateRecordKind* mutateRecordKind(const std::string& block)
{
    for (const CMutateRecordKind& k : mutateRecordKinds())
        if (block == k.block) return &k;
    return nullptr;
}

// Spreads each field into the offsets of its single floats: offset 40, count 3 and stride 12 give
// 40, 52 and 64.
std::vector<size_t> mutateFloatWords(const CMutateRecordKind& kind)
{
    std::vector<size_t> words;
    for (const CMutateFloatField& f : kind.floats)
        for (size_t k = 0; k < f.count; ++k) words.push_back(f.offset + k * f.stride);
    // Fields may be listed in another order than they lie in, and the fields of an array of
    // records interleave, so the offsets come out ascending only after sorting.
    std::sort(words.begin(), words.end());
    return words;
}

// [SECTION] The declarations read from the headers

namespace {

/** One member of a declaration as laid out again. */
struct CDeclMember {
    std::string type;
    std::string name;
    std::vector<size_t> dims;      ///< array sizes, outermost first (none: a single value)
    size_t offset = 0;             ///< in its record
    size_t elemSize = 0;           ///< one element
    // An index and not a pointer, because CDeclReader::decls can move its contents when another
    // record is appended.
    int sub = -1;                  ///< the nested declaration of a record element, -1 for a plain type
    long comment = -1;             ///< the offset the member's comment gives ("// 52: ..."), -1 none
    bool relativeComment = false;  ///< the comment's offset is written "+N"
    size_t elements() const
    {
        // Starting from 1 makes a member without dimensions count as one element; dims of 2 and 3
        // give 6.
        size_t n = 1;
        for (size_t d : dims) n *= d;
        return n;
    }
};

/** One record declaration laid out again. */
struct CDecl {
    std::string name;
    size_t size = 0;
    // Starts at 1 so that the rounding at the end of layOut never divides by zero, even when no
    // member was read.
    size_t align = 1;
    std::vector<CDeclMember> members;
};

/** Sizes of the plain types a saved record holds. */
bool declPlainSize(const std::string& type, size_t& size)
{
    // layOut uses these sizes as alignments too, so an int64_t is placed on a multiple of 8. The
    // spelling must match exactly: "std::int32_t" is no key here and would be looked for as a
    // record.
    static const std::map<std::string, size_t> sizes = {
        {"char", 1},    {"bool", 1},     {"int8_t", 1}, {"uint8_t", 1}, {"int16_t", 2},  {"uint16_t", 2},
        {"int32_t", 4}, {"uint32_t", 4}, {"float", 4},  {"int64_t", 8}, {"uint64_t", 8}, {"double", 8},
    };
    const auto it = sizes.find(type);
    if (it == sizes.end()) return false;
    size = it->second;
    return true;
}

/** The named array sizes the records' declarations use. */
bool declConstant(const std::string& name, size_t& value)
{
    // The values are the compiled constants, so a changed constant is followed without an edit
    // here. A new name used as a dimension in a saved record has to be added, or layOut gives up
    // on that record. The whole text between the brackets is the key, so a sum such as "N + 1" is
    // not worked out.
    static const std::map<std::string, size_t> constants = {
        {"AUDIENCE_ARGS", AUDIENCE_ARGS},
        {"AUDIENCE_EFFECTS_MAX", AUDIENCE_EFFECTS_MAX},
        {"AUDIENCE_EFFECT_PARAMS", AUDIENCE_EFFECT_PARAMS},
        {"AUDIENCE_EFFECT_EX_WORDS", AUDIENCE_EFFECT_EX_WORDS},
        {"CITYTERM_COUNT", CITYTERM_COUNT},
        {"CONSTRUCTION_SLOTS", CONSTRUCTION_SLOTS},
        {"DYNASTYPERK_IDS", DYNASTYPERK_IDS},
        {"EXTRARULE_COUNT", EXTRARULE_COUNT},
        {"FLEET_NAME_SIZE", FLEET_NAME_SIZE},
        {"FLEET_SECTORS", FLEET_SECTORS},
        {"HAPPINESSSOURCE_COUNT", HAPPINESSSOURCE_COUNT},
        {"HOUSE_ATTRIBUTES", HOUSE_ATTRIBUTES},
        {"PERSONEVENT_COUNT", PERSONEVENT_COUNT},
        {"PLANET_LANES_MAX", PLANET_LANES_MAX},
        {"SCENARIO_EVENTS", SCENARIO_EVENTS},
        {"SHIP_STATS", SHIP_STATS},
        {"SHIP_SYSTEMS", SHIP_SYSTEMS},
        {"SQUADRON_SLOTS", SQUADRON_SLOTS},
        {"TITLE_COUNT", TITLE_COUNT},
        {"TRAIT_COUNT", TRAIT_COUNT},
        {"VICTORYSLOTS", VICTORYSLOTS},
        {"WARCOUNTER_COUNT", WARCOUNTER_COUNT},
    };
    const auto it = constants.find(name);
    if (it == constants.end()) return false;
    value = it->second;
    return true;
}

/** Reads record declarations from the headers of the table, on demand. */
class CDeclReader {
public:
    // A record is appended only once all its members are laid out, so nested records stand before
    // the ones that hold them. Indexes stay valid because nothing is removed.
    std::vector<CDecl> decls;
    std::string error;

    /** The index of the laid-out declaration of a record, -1 (with error set) when it
     *  cannot be read. A record is looked for in the first header, then in all. */
    int find(const std::string& record, const std::string& firstHeader)
    {
        // A record already laid out, whether asked for directly or met as a member, is not read
        // again. One that failed is not stored, so a later call tries it afresh.
        for (size_t i = 0; i < decls.size(); ++i)
            if (decls[i].name == record) return static_cast<int>(i);
        std::vector<std::string> headers = {firstHeader};
        for (const CMutateRecordKind& k : mutateRecordKinds()) headers.push_back(k.header);
        for (const std::string& h : headers) {
            // Fresh for each header, since readDeclaration may have added lines before it reaches
            // the end of a file without finding the closing brace.
            std::vector<std::string> lines;
            if (!readDeclaration(h, record, lines)) continue;
            // The first header with a complete declaration decides: if its layout fails, -1 goes
            // back to the caller and no further header is tried.
            return layOut(record, h, lines);
        }
        fail("no declaration of " + record);
        return -1;
    }

private:
    void fail(const std::string& what)
    {
        // The first message is kept. When a nested record fails, its own cause is recorded before
        // the outer "cannot see inside" message, which then changes nothing.
        if (error.empty()) error = what;
    }

    /** The lines between "struct NAME {" and "};" of a header. */
    static bool readDeclaration(const std::string& header, const std::string& record, std::vector<std::string>& out)
    {
        // If the header cannot be opened, the first getline fails and the result is false, so find
        // moves on to the next header.
        std::ifstream in(sourceFolder() + "/" + header);
        const std::string begin = "struct " + record + " {";
        std::string line;
        bool inside = false;
        while (std::getline(in, line)) {
            if (!inside) {
                // The declaration must start in the first column with the brace on the same line.
                // The blank and brace in the searched text keep out forward declarations and
                // longer names: "struct CFleet {" does not match "struct CFleets {".
                inside = line == begin || line.rfind(begin + " ", 0) == 0;
                continue;
            }
            // Only a "};" in the first column ends the record, so the indented closing braces of
            // nested blocks are passed on as ordinary lines.
            if (line.rfind("};", 0) == 0) return true;
            out.push_back(line);
        }
        return false;
    }

    /** Whether c may stand in a name or a type name. */
    static bool isNameChar(char c)
    {
        // The colon keeps a qualified name such as "std::string" in one word. Brackets of a
        // template are not accepted, so they end the word.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
    }

    /** Reads a member declaration "[const] type name[dim]...[ = init];" into type, name
     *  and the texts of its dimensions. */
    static bool readMember(const std::string& code, std::string& type, std::string& name,
                           std::vector<std::string>& dims)
    {
        // The one read position, which both lambdas below move forward.
        size_t i = 0;
        const auto blanks = [&] {
            while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
        };
        const auto word = [&] {
            const size_t from = i;
            while (i < code.size() && isNameChar(code[i])) ++i;
            return code.substr(from, i - from);
        };
        blanks();
        type = word();
        if (type == "const") {
            blanks();
            type = word();
        }
        blanks();
        name = word();
        // An empty name also catches the forms this reader does not handle: in "char* p;" the word
        // after the type stops at the star at once, so the member is refused.
        if (type.empty() || name.empty()) return false;
        // One pass for each dimension, so "x[2][3]" yields the texts "2" and "3", outermost first.
        for (blanks(); i < code.size() && code[i] == '['; blanks()) {
            const size_t close = code.find(']', i);
            if (close == std::string::npos) return false;
            std::string d = code.substr(i + 1, close - i - 1);
            // For a text of blanks only, this erase clears it; the next one then finds nothing,
            // and npos + 1 wraps to 0, which is a valid position in an empty string.
            d.erase(0, d.find_first_not_of(" \t"));
            d.erase(d.find_last_not_of(" \t") + 1);
            dims.push_back(d);
            i = close + 1;
        }
        // The initial value does not affect the layout and is jumped over. With no semicolon, find
        // returns npos and the next test refuses the line.
        if (i < code.size() && code[i] == '=') i = code.find(';', i);
        if (i >= code.size() || code[i] != ';') return false;
        ++i;
        blanks();
        // Anything left after the semicolon refuses the line, so "int32_t a; int32_t b;" is
        // reported and not taken as one member. "int32_t a, b;" already fails at the comma.
        return i == code.size();
    }

    /** The offset a member's comment gives ("// 52: ...", "///< 552: ...", "// 104..319",
     *  "// +4: ..."); false when the comment starts with no offset. */
    static bool readCommentOffset(const std::string& comment, long& offset, bool& relative)
    {
        size_t i = 0;
        while (i < comment.size() && (comment[i] == '/' || comment[i] == '<' || comment[i] == '!')) ++i;
        while (i < comment.size() && comment[i] == ' ') ++i;
        relative = i < comment.size() && comment[i] == '+';
        if (relative) ++i;
        const size_t from = i;
        while (i < comment.size() && comment[i] >= '0' && comment[i] <= '9') ++i;
        if (i == from) return false;
        const std::string rest = comment.substr(i);
        // What follows the digits tells an offset from a count in plain words: "// 52: crew" and
        // "// 104..319" give 52 and 104, while "// 3 ships" is refused.
        if (!(rest.empty() || rest[0] == ':' || rest.compare(0, 2, "..") == 0 ||
              rest.find_first_not_of(" \t") == std::string::npos))
            return false;
        offset = std::stol(comment.substr(from, i - from));
        return true;
    }

    /** Lays out the members of a declaration; returns its index or -1. */
    int layOut(const std::string& record, const std::string& header, const std::vector<std::string>& lines)
    {
        // Repeats the usual layout rules on the text of the declaration: each member goes to the
        // next multiple of its alignment, and the record's size is rounded up to its largest
        // alignment. The record is built in a local, because laying out a nested record appends to
        // decls in the meantime.
        CDecl decl;
        decl.name = record;
        size_t at = 0;
        int depth = 0;
        // Kept across lines, so that a block comment spanning several of them hides all its text.
        bool blockComment = false;
        for (const std::string& raw : lines) {
            // The code of the line without its comments, and its line comment.
            std::string code, comment;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (blockComment) {
                    if (raw.compare(i, 2, "*/") == 0) {
                        blockComment = false;
                        ++i;
                    }
                    continue;
                }
                if (raw.compare(i, 2, "/*") == 0) {
                    blockComment = true;
                    ++i;
                    continue;
                }
                if (raw.compare(i, 2, "//") == 0) {
                    comment = raw.substr(i);
                    break;
                }
                code += raw[i];
            }
            // A line is judged by the depth at its start. "int32_t x[2] = {};" opens and closes
            // its brace on one line and still counts as a member, while lines inside a method's
            // body are passed over.
            const int depthBefore = depth;
            depth += static_cast<int>(std::count(code.begin(), code.end(), '{'));
            depth -= static_cast<int>(std::count(code.begin(), code.end(), '}'));
            // Methods are told by their parenthesis, labels and blank lines by the lack of a
            // semicolon. A data member therefore has to stand whole on one line, with no
            // parenthesis in its initial value, to be laid out.
            if (depthBefore != 0 || code.find(';') == std::string::npos || code.find('(') != std::string::npos)
                continue;
            const size_t first = code.find_first_not_of(" \t");
            const std::string trimmed = first == std::string::npos ? "" : code.substr(first);
            // Static members, aliases and friends take no room in the record, so counting them
            // would shift the offsets of the members after them.
            if (trimmed.rfind("static ", 0) == 0 || trimmed.rfind("using ", 0) == 0 ||
                trimmed.rfind("friend ", 0) == 0 || trimmed.rfind("typedef ", 0) == 0)
                continue;
            std::string type, name;
            std::vector<std::string> dimTexts;
            // An unreadable member ends the layout, because leaving it out would misplace the
            // members that follow.
            if (!readMember(code, type, name, dimTexts)) {
                fail(record + ": cannot read the member \"" + trimmed + "\"");
                return -1;
            }
            CDeclMember member;
            member.type = type;
            member.name = name;
            for (const std::string& d : dimTexts) {
                size_t n = 0;
                // The test for empty comes first, since all_of is true for an empty text and stoul
                // would then throw on it.
                if (!d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    n = std::stoul(d);
                else if (!declConstant(d, n)) {
                    fail(record + "::" + member.name + ": unknown array size " + d);
                    return -1;
                }
                member.dims.push_back(n);
            }
            // The result can be ignored: without an offset member.comment stays -1, and the
            // self-test looks at that before anything else.
            readCommentOffset(comment, member.comment, member.relativeComment);
            size_t align = 0;
            if (declPlainSize(member.type, member.elemSize)) {
                align = member.elemSize;
            } else {
                // Goes back through find, which may lay out further records and grow decls. The
                // nested record is looked for first in the header of the one that holds it.
                const int sub = find(member.type, header);
                if (sub < 0) {
                    fail(record + "::" + member.name + ": cannot see inside " + member.type);
                    return -1;
                }
                member.sub = sub;
                member.elemSize = decls[static_cast<size_t>(sub)].size;
                align = decls[static_cast<size_t>(sub)].align;
            }
            // Rounds up to the alignment: after 5 bytes, a member aligned to 4 lands at (5 + 3) /
            // 4 * 4 = 8, leaving 3 bytes of padding.
            at = (at + align - 1) / align * align;
            member.offset = at;
            at += member.elemSize * member.elements();
            decl.align = std::max(decl.align, align);
            decl.members.push_back(member);
        }
        // The padding at the end keeps every element of an array of this record aligned: 13 bytes
        // with alignment 8 become 20 / 8 * 8 = 16.
        decl.size = (at + decl.align - 1) / decl.align * decl.align;
        decls.push_back(decl);
        return static_cast<int>(decls.size() - 1);
    }
};

/** The reader of the run (declarations read once). */
CDeclReader& declReader()
{
    static CDeclReader reader;
    return reader;
}

/** The float words of a declaration at base, with their names. */
void declFloats(const CDeclReader& r, int index, size_t base, const std::string& prefix,
                std::map<size_t, std::string>& out)
{
    const CDecl& d = r.decls[static_cast<size_t>(index)];
    for (const CDeclMember& m : d.members) {
        // Plain members of other types are skipped; a nested record is always entered, as it may
        // hold floats further down.
        if (m.sub < 0 && m.type != "float" && m.type != "double") continue;
        for (size_t k = 0; k < m.elements(); ++k) {
            // The index counts through all dimensions together, so the last element of a
            // float[2][3] is called "[5]" here, where declByteName writes "[1][2]".
            std::string name = prefix + m.name + (m.dims.empty() ? "" : "[" + std::to_string(k) + "]");
            const size_t at = base + m.offset + k * m.elemSize;
            if (m.sub >= 0) declFloats(r, m.sub, at, name + ".", out);
            else out[at] = m.type == "double" ? name + "(double)" : name;
        }
    }
}

/** The name of the byte at offset of a declaration ("(padding)" between members). */
std::string declByteName(const CDeclReader& r, int index, size_t offset)
{
    const CDecl& d = r.decls[static_cast<size_t>(index)];
    for (const CDeclMember& m : d.members) {
        const size_t end = m.offset + m.elemSize * m.elements();
        // This range test also protects the division below: a member of no size has its end at its
        // start, so it is passed over here.
        if (offset < m.offset || offset >= end) continue;
        const size_t element = (offset - m.offset) / m.elemSize;
        std::string name = m.name;
        // The indexes of every dimension, outermost first.
        std::vector<size_t> idx(m.dims.size());
        size_t rest = element;
        // Takes the element number apart from the innermost dimension outwards. With dims 2 and 3,
        // element 4 gives 4 % 3 = 1 and a rest of 1, then 1 % 2 = 1, so "[1][1]".
        for (size_t k = m.dims.size(); k-- > 0;) {
            idx[k] = rest % m.dims[k];
            rest /= m.dims[k];
        }
        for (size_t i : idx) name += "[" + std::to_string(i) + "]";
        // The remainder is the offset within one nested record, so a gap inside it is named like
        // "slots[2].(padding)".
        if (m.sub >= 0) name += "." + declByteName(r, m.sub, (offset - m.offset) % m.elemSize);
        return name;
    }
    return "(padding)";
}

}  // namespace

// Holds three accounts of each record against one another: the declaration's text as laid out by
// CDeclReader, the compiler's sizes and offsets, and the table of float fields. An empty result
// means they agree; otherwise the findings are joined by "; ".
std::string mutateFieldsSelfTest()
{
    CDeclReader& r = declReader();
    std::string out;
    const auto add = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
    for (const CMutateRecordKind& kind : mutateRecordKinds()) {
        const int index = r.find(kind.record, kind.header);
        if (index < 0) {
            add(r.error);
            // The other records are still checked, so one run reports as much as it can.
            continue;
        }
        const CDecl& d = r.decls[static_cast<size_t>(index)];
        if (d.size != kind.size)
            add(std::string(kind.record) + " lays out as " + std::to_string(d.size) + " bytes, the compiler's " +
                std::to_string(kind.size));
        // Offsets written "+N" are left out, as they do not count from the start of the record.
        // Only the record's own members are compared here, not those of the records nested in it.
        for (const CDeclMember& m : d.members)
            if (m.comment >= 0 && !m.relativeComment && static_cast<size_t>(m.comment) != m.offset)
                add(std::string(kind.record) + "::" + m.name + " lies at " + std::to_string(m.offset) +
                    ", its comment says " + std::to_string(m.comment));
        std::map<size_t, std::string> declared;
        declFloats(r, index, 0, "", declared);
        const std::vector<size_t> listed = mutateFloatWords(kind);
        const std::set<size_t> listedSet(listed.begin(), listed.end());
        // Checked both ways: first each declared float must be in the table, then each word of the
        // table must be the start of a declared float.
        for (const auto& [at, name] : declared)
            if (!listedSet.count(at))
                add(std::string(kind.record) + "::" + name + " (" + std::to_string(at) +
                    ") is a float the table of float fields lacks");
        for (size_t at : listed) {
            // Comes first because past the record there is no member to name.
            if (at + 4 > kind.size)
                add(std::string(kind.record) + ": float word " + std::to_string(at) + " past the record");
            else if (!declared.count(at))
                add(std::string(kind.record) + ": table word " + std::to_string(at) + " (" +
                    declByteName(r, index, at) + ") is no float");
        }
    }
    return out;
}

// Names the four bytes from offset on. "-" stands for an unknown block or an offset past the
// record, "?" for a record whose declaration could not be read.
std::string mutateFieldName(const std::string& block, size_t offset)
{
    const CMutateRecordKind* kind = mutateRecordKind(block);
    if (kind == nullptr) return "-";
    CDeclReader& r = declReader();
    const int index = r.find(kind->record, kind->header);
    if (index < 0) return "?";
    const size_t size = r.decls[static_cast<size_t>(index)].size;
    if (offset >= size) return "-";
    const std::string first = declByteName(r, index, offset);
    // Held to the last byte of the record, so an offset less than four bytes from the end still
    // gets a name.
    const std::string last = declByteName(r, index, std::min(offset + 3, size - 1));
    // The usual case: the four bytes lie within one element, such as an aligned float or int32_t.
    if (first == last) return first;
    // Bytes of one array: "name[4..7]".
    const size_t a = first.rfind('['), b = last.rfind('[');
    // The text before the last bracket must be equal and both names must end in an index:
    // "name[4]" and "name[7]" become "name[4..7]". "a[0][2]" and "a[1][0]" differ before their
    // last bracket, and "s[1].x" does not end in one, so such pairs are written out in full below.
    if (a != std::string::npos && b != std::string::npos && first.compare(0, a, last, 0, b) == 0 &&
        first.back() == ']' && last.back() == ']')
        return first.substr(0, first.size() - 1) + ".." + last.substr(b + 1);
    return first + ".." + last;
}
