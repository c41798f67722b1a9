// portrait_plan.cpp: the layer plan of a face (see portrait_plan.h).
#include "court/model/portrait_plan.h"

#include "court/model/court_services.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "game/model/deftables_png.h"
#include "game/model/record_ids.h"

#include <algorithm>
#include <cstdio>

// [SECTION] configuration and subject

/** See portrait_plan.h. */
std::vector<CPortraitRgb> portraitPaletteFromRow(const std::vector<uint8_t>& rgb, int32_t width,
                                                 const char* overflowMessage)
{
    std::vector<CPortraitRgb> out;
    // Execution can go on past the fatal log, so the width is also cut here. A strip 70 pixels
    // wide logs the message and yields its first 63 colours.
    if (width > PORTRAIT_PALETTE_MAX) {
        logFatalError("%s", overflowMessage);
        width = PORTRAIT_PALETTE_MAX;
    }
    // The loop also ends where the buffer no longer holds a full triple. With width 5 and 12
    // bytes, i = 3 still fits (9 + 2 < 12) but i = 4 does not, so four colours come back.
    for (int32_t i = 0; i < width && static_cast<size_t>(i) * 3 + 2 < rgb.size(); i++) {
        const size_t k = static_cast<size_t>(i) * 3;
        out.push_back(CPortraitRgb{rgb[k], rgb[k + 1], rgb[k + 2]});
    }
    return out;
}

namespace {

/** One palette strip of a sex's folder. */
std::vector<CPortraitRgb> loadPalette(int32_t sex, const char* file, const char* overflowMessage)
{
    char path[160];
    std::snprintf(path, sizeof(path), "%s/%s", portraitSexPrefix(sex), file);
    std::string bytes;
    int32_t width = 0;
    std::vector<uint8_t> rgb;
    // Both failures return an empty palette instead of stopping the load. paletteAt then answers
    // white for it, so the affected layers are drawn untinted.
    if (!fileReadAll(path, bytes)) {
        logError("[personnelInitPortraits] cannot read %s\n", path);
        return {};
    }
    if (!pngReadFirstRow(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), PORTRAIT_PALETTE_MAX, width,
                         rgb)) {
        logError("[personnelInitPortraits] %s is no readable 8-bit PNG\n", path);
        return {};
    }
    return portraitPaletteFromRow(rgb, width, overflowMessage);
}

// Index 0 is the male configuration and 1 the female one. portraitConfig hands out references into
// this array, so a reload changes what earlier callers hold, and references to single palette
// colours do not survive it.
CPortraitConfig g_portraitConfig[2];
bool g_portraitConfigLoaded = false;

}  // namespace

/** See portrait_plan.h. */
CPortraitConfig portraitConfigLoad(int32_t sex)
{
    CPortraitConfig c;
    char ini[160];
    std::snprintf(ini, sizeof(ini), "%s/portrait.ini", portraitSexPrefix(sex));
    const char* section = sex == 1 ? "f" : "m";
    // Negative counts are raised to 0. A count of 0 does not drop the layer: range(1, 0) answers
    // 1, so the plan then names picture 1.
    auto count = [&](const char* key) { return std::max(0, iniGetInt(ini, section, key, "0")); };
    c.base = count("base");
    c.ears = count("ears");
    c.nose = count("nose");
    c.mouth = count("mouth");
    c.eyes = count("eyes");
    c.eyecolor = count("eyecolor");
    c.eyebrows = count("eyebrows");
    c.hair = count("hair");
    c.baseOld = count("baseOld");
    c.hairOld = count("hairOld");
    c.beardOld = count("beardOld");
    c.uniformCivil = count("uniform_civil");
    c.extras = count("extras");
    // For women these two counts stay 0. portraitLayerPlan decides on facial hair for men only, so
    // they are not needed there.
    if (sex != 1) {
        c.mustache = count("mustache");
        c.beard = count("beard");
    }
    // Unlike the counts, the offsets are not clamped, so a negative value is kept and raises the
    // badge instead of lowering it.
    c.offsetHatSmall = iniGetInt(ini, "modifier", "hat_small", "0");
    c.offsetHatRegular = iniGetInt(ini, "modifier", "hat_regular", "0");
    c.offsetHelmetA = iniGetInt(ini, "modifier", "helmet_a", "0");
    c.offsetHelmetB = iniGetInt(ini, "modifier", "helmet_b", "0");
    c.offsetHelmetC = iniGetInt(ini, "modifier", "helmet_c", "0");
    c.skinColors = loadPalette(sex, "colorskin.png", "[personnel][init] color table out of range!\n");
    c.hairColors = loadPalette(sex, "colorhair.png", "[personnel][init] colour table out of range!\n");
    c.hairOldColors = loadPalette(sex, "colorhairOld.png", "[personnel][init] colour table out of range!\n");
    c.eyeColors = loadPalette(sex, "coloreye.png", "[personnel][init] colour table out of range!\n");
    return c;
}

/** See portrait_plan.h. */
void personnelInitPortraits()
{
    g_portraitConfig[0] = portraitConfigLoad(0);
    g_portraitConfig[1] = portraitConfigLoad(1);
    // Set even when files could not be read, so a failed load is not repeated on every query. Only
    // another call of personnelInitPortraits reads the files again.
    g_portraitConfigLoaded = true;
}

/** See portrait_plan.h. */
const CPortraitConfig& portraitConfig(int32_t sex)
{
    if (!g_portraitConfigLoaded) {
        logNotice("[notice] init Personnel\n");
        personnelInitPortraits();
    }
    // Any sex other than 1 gets the male entry, the same choice portraitSexPrefix makes for the
    // folder.
    return g_portraitConfig[sex == 1 ? 1 : 0];
}

/** Two subjects give the same face. */
bool CPortraitSubject::operator==(const CPortraitSubject& o) const
{
    // Every field of the subject takes part. A new field that influences portraitLayerPlan must be
    // added here too, or two different faces would count as equal. The test is stricter than the
    // picture: age classes 0 and 1 give the same plan but compare unequal.
    return seed == o.seed && sex == o.sex && ageClass == o.ageClass && office == o.office && rank == o.rank &&
           houseMember == o.houseMember && memberRole == o.memberRole && houseRank == o.houseRank &&
           houseScheme == o.houseScheme && ministry == o.ministry && ministryColor.r == o.ministryColor.r &&
           ministryColor.g == o.ministryColor.g && ministryColor.b == o.ministryColor.b && alive == o.alive;
}

// [SECTION] generator and slim cache

/** See portrait_plan.h. */
int32_t CPortraitRandom::rand()
{
    // The unsigned arithmetic wraps at 32 bits, which the generator relies on. From state 1 the
    // new state is 2745024, and its bits 16 to 30 give 41. Changing a constant or the shift would
    // give everyone a new face.
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7fffu);
}

/** See portrait_plan.h. */
int32_t CPortraitRandom::range(int32_t lo, int32_t hi)
{
    // An empty range consumes no draw, so a count of 0 in the configuration also shifts all later
    // rolls of the face. A range of one value (lo equal to hi) does consume a draw.
    if (hi < lo) return lo;
    // Computed in 64 bits because hi - lo + 1 can exceed a 32-bit integer. A draw of 41 in
    // range(1, 100) gives 1 + 41 % 100 = 42. As a draw ends at 32767, spans above 32768 never
    // reach their upper end.
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int32_t>(lo + rand() % span);
}

namespace {
// Marks an entry not asked yet; known answers are stored as 0 (no file) or 1 (file exists).
constexpr uint8_t SLIM_UNKNOWN = 255;
}  // namespace

/** See portrait_plan.h. */
void CPortraitSlimCache::clear()
{
    // The constructor depends on this loop: the array starts zeroed, and 0 would read as "the file
    // does not exist" for every style.
    for (auto& sex : known_)
        for (auto& age : sex)
            for (uint8_t& v : age) v = SLIM_UNKNOWN;
    checks_ = 0;
}

/** See portrait_plan.h. */
bool CPortraitSlimCache::slimExists(int32_t sex, bool old, int32_t style, const std::string& file)
{
    // Must come before the array access below. A style of 64 or more is never cached, so it warns
    // on each call and the caller falls back to the normal hair picture.
    if (style < 0 || style >= PORTRAIT_SLIM_STYLES) {
        logWarning("[CPortraitLook] style hair iPerson out of range.\n");
        return false;
    }
    // The file name is not part of the key. Callers must build it from the same sex, age and
    // style, because only the first name asked for a key decides the answer.
    uint8_t& v = known_[sex == 1 ? 1 : 0][old ? 1 : 0][style];
    if (v == SLIM_UNKNOWN) {
        checks_++;
        // An empty check function counts as "no such file", and that answer is cached like any
        // other.
        v = exists_ && exists_(file) ? 1 : 0;
    }
    return v == 1;
}

// [SECTION] the plan

namespace {

/** What an office wears: the uniform file (below P"/uniforms/"; "" for the civil roll,
 *  "fleet" for the fleet roll), the row, and the rank the row uses (-1 the person's own). */
struct CUniformRule {
    const char* file;
    EPortraitRow row;
    int32_t rank;
};

CUniformRule uniformRule(int32_t office)
{
    // The bounty hunters are a range of office numbers, so they are tested before the switch,
    // which handles single offices.
    if (office >= OFFICE_BOUNTY_HUNTER_FIRST && office <= OFFICE_BOUNTY_HUNTER_LAST)
        return {"uniform_spacepilot.png", PORTRAIT_ROW_NONE, 0};
    switch (office) {
    case OFFICE_ADMIRAL:
    case OFFICE_VICE_ADMIRAL:
    case OFFICE_COMMODORE:
    case OFFICE_STAFF_1:
    // "fleet" is a marker, not a file name: portraitLayerPlan compares against it and rolls one of
    // four fleet uniforms. Renaming it here alone would put a nonexistent file into the plan.
    case OFFICE_PALACE_GUARD: return {"fleet", PORTRAIT_ROW_FLEET, -1};
    // A fixed rank replaces the person's own for both epaulets and badge. Rank 14 gives gold
    // epaulets 4 and the eagle badge, whatever the record says.
    case OFFICE_SPACE_MARSHAL: return {"fleet", PORTRAIT_ROW_FLEET, 14};
    case OFFICE_XENO_EXPERT:
    case OFFICE_GENERAL:
    case OFFICE_COLONEL:
    case OFFICE_STAFF_2: return {"military/uniform_army_4.png", PORTRAIT_ROW_ARMY, -1};
    case OFFICE_POLITICAL_OFFICER:
    case OFFICE_STAFF_3: return {"military/uniform_guard_3.png", PORTRAIT_ROW_GUARD, -1};
    case OFFICE_SPECIAL_SPYMASTER: return {"military/uniform_guard_3.png", PORTRAIT_ROW_GUARD, 9};
    case OFFICE_INTELLIGENCE_OFFICER: return {"military/uniform_guard_3.png", PORTRAIT_ROW_GUARD, 2};
    case OFFICE_SPECIAL_POLITICAL_OFFICER: return {"military/uniform_guard_3.png", PORTRAIT_ROW_GUARD, 14};
    case OFFICE_CAPTAIN: return {"military/uniform_guard_2.png", PORTRAIT_ROW_GUARDCAP, 1};
    case OFFICE_SPECOPS_A: return {"military/uniform_service_3.png", PORTRAIT_ROW_SERVICE, 9};
    case OFFICE_SPECOPS_B: return {"military/uniform_service_3.png", PORTRAIT_ROW_SERVICE, 13};
    case OFFICE_CHAMBERLAIN: return {"uniform_courtier_red.png", PORTRAIT_ROW_NONE, 0};
    case OFFICE_SPYMASTER:
    case OFFICE_SWORDMASTER: return {"military/uniform_guard.png", PORTRAIT_ROW_NONE, 0};
    case OFFICE_MENTOR:
    case OFFICE_CHANCELLOR:
    case OFFICE_FEAST_MASTER: return {"uniform_imperial_chancellor.png", PORTRAIT_ROW_NONE, 0};
    case OFFICE_SHIP_DESIGNER: return {"uniform_scientist_2.png", PORTRAIT_ROW_NONE, 0};
    case OFFICE_SCIENTIST: return {"uniform_scientist.png", PORTRAIT_ROW_NONE, 0};
    // Offices without a case get the empty name, which makes the plan roll a civil uniform.
    default: return {"", PORTRAIT_ROW_NONE, 0};
    }
}

/** Appends the layer P + middle + n + tail (P a sex's folder). */
CPortraitLayer& addLayer(CPortraitPlan& out, const char* P, const char* middle, int32_t n, const char* tail = ".png")
{
    // The returned reference points into the vector and is valid only until the next layer is
    // appended, which may move the elements. With middle "/face/hair", n 3 and tail "back.png",
    // the file ends in "/face/hair3back.png".
    out.layers.emplace_back();
    std::string& f = out.layers.back().file;
    f = P;
    f += middle;
    f += std::to_string(n);
    f += tail;
    return out.layers.back();
}

/** Appends a layer of a fixed file. */
CPortraitLayer& addFile(CPortraitPlan& out, const std::string& file)
{
    out.layers.emplace_back();
    out.layers.back().file = file;
    return out.layers.back();
}

void tint(CPortraitLayer& l, const CPortraitRgb& c)
{
    // Only the multiplying colour is set; colorId, alpha and dy keep their values, so they can be
    // set before or after.
    l.r = c.r;
    l.g = c.g;
    l.b = c.b;
}

/** A palette colour by index (white for an empty palette). */
CPortraitRgb paletteAt(const std::vector<CPortraitRgb>& palette, int32_t index)
{
    if (palette.empty()) return CPortraitRgb{};
    // The clamp keeps the index within the palette even if a caller passes one that was not rolled
    // from its size.
    return palette[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(palette.size()) - 1))];
}

/** The hat of a military row and its badge offset; rolls as the rows say. */
void militaryHat(const CPortraitConfig& cf, EPortraitRow row, bool extras, CPortraitRandom& rnd, std::string& hat,
                 int32_t& offset)
{
    // The roll stands before the test for extras, so it is consumed either way. Rolls 71 to 100
    // give a helmet, a 30% chance, but never to someone wearing extras.
    if (rnd.range(1, 100) > 70 && !extras) {
        // One roll picks both the kind and the picture: 1 to 3, 4 to 6 and 7 to 9 are the three
        // kinds. A 5 gives helmet_regular_2.png. Each kind has its own badge offset.
        const int32_t h = rnd.range(1, 9);
        char buf[64];
        if (h <= 3) {
            std::snprintf(buf, sizeof(buf), "helmet_fleet_black_%d.png", h);
            offset = cf.offsetHelmetA;
        } else if (h <= 6) {
            std::snprintf(buf, sizeof(buf), "helmet_regular_%d.png", h - 3);
            offset = cf.offsetHelmetB;
        } else {
            std::snprintf(buf, sizeof(buf), "helmet_starship_%d.png", h - 6);
            offset = cf.offsetHelmetC;
        }
        hat = buf;
    } else {
        // Both 1 and 2 lead to hat_fleet_1.png, so it is twice as likely as either other fleet
        // hat.
        const int32_t k = rnd.range(1, 4);
        hat = k == 3 ? "hat_fleet_2.png" : (k == 4 ? "hat_fleet_3.png" : "hat_fleet_1.png");
        offset = k == 4 ? cf.offsetHatRegular : cf.offsetHatSmall;
        // The fleet roll above has already been used up when the army or guard captain hat
        // replaces its result. Moving this test ahead of it would change the later draws.
        if (row == PORTRAIT_ROW_ARMY) {
            const int32_t a = rnd.range(1, 5);
            hat = "hat_army_" + std::to_string(a) + ".png";
            offset = a <= 2 ? cf.offsetHatSmall : cf.offsetHatRegular;
        } else if (row == PORTRAIT_ROW_GUARDCAP) {
            hat = rnd.range(1, 2) == 1 ? "hat_guard_1.png" : "hat_guard_2.png";
            offset = cf.offsetHatSmall;
        }
    }
    // These two rows have one fixed hat, which overrides even a rolled helmet. The offset is
    // replaced along with the hat so that the badge still sits right.
    if (row == PORTRAIT_ROW_GUARD) {
        hat = "hat_guard_1.png";
        offset = cf.offsetHatSmall;
    } else if (row == PORTRAIT_ROW_SERVICE) {
        hat = "hat_service_1.png";
        offset = cf.offsetHatRegular;
    }
}

/** The badge on a hat for a rank. */
const char* hatBadge(int32_t rank)
{
    // Gives the picture only; portraitLayerPlan adds the colour of high ranks itself.
    switch (rank) {
    case 9:
    case 11: return "hat_addon_star1-2.png";
    case 12: return "hat_addon_star2-2.png";
    case 13: return "hat_addon_star3-2.png";
    case 14: return "hat_addon_eagle.png";
    default: return "hat_addon_circle.png";
    }
}

/** The crown of a house rank (4 and the ruler: the Emperor's). */
const char* crownOfRank(int32_t houseRank)
{
    switch (houseRank) {
    case HOUSERANK_BARON: return "data/images/portrait/uniforms/crown_baron.png";
    case HOUSERANK_COUNT: return "data/images/portrait/uniforms/crown_count.png";
    case HOUSERANK_DUKE: return "data/images/portrait/uniforms/crown_duke.png";
    default: return "data/images/portrait/uniforms/crown_emperor.png";
    }
}

}  // namespace

/** See portrait_plan.h. */
const char* portraitSexPrefix(int32_t sex) { return sex == 1 ? "data/images/portrait/f" : "data/images/portrait/m"; }

/** See portrait_plan.h. */
void portraitLayerPlan(const CPortraitConfig& cf, const CPortraitSubject& s, CPortraitSlimCache& slim,
                       CPortraitPlan& out)
{
    // The plan is reset first, so callers can reuse one object for many faces.
    out.layers.clear();
    out.bald = false;
    out.extras = false;
    out.facialHair = 0;
    const char* P = portraitSexPrefix(s.sex);
    const bool female = s.sex == 1, old = s.ageClass == 2;
    CPortraitRandom rnd;
    // From here on, the order and number of rolls are part of the result. Adding, removing or
    // moving a draw changes every feature rolled after it, for all existing persons.
    rnd.state = s.seed;

    // Colours and the hair style.
    const CPortraitRgb skin = paletteAt(cf.skinColors, rnd.range(0, static_cast<int32_t>(cf.skinColors.size()) - 1));
    // The style is rolled once and shared by a woman's back hair, the front hair and its slim
    // variant, so these pictures must match by number.
    const int32_t style = old ? rnd.range(1, cf.hairOld) : rnd.range(1, cf.hair);
    const std::vector<CPortraitRgb>& hairPalette = old ? cf.hairOldColors : cf.hairColors;
    const CPortraitRgb hair = paletteAt(hairPalette, rnd.range(0, static_cast<int32_t>(hairPalette.size()) - 1));

    // Back hair, then the face in the skin colour.
    if (female) tint(addLayer(out, P, "/face/hair", style, "back.png"), hair);
    tint(addLayer(out, P, "/face/neck", rnd.range(1, cf.neck)), skin);
    if (old) tint(addLayer(out, P, "/face/baseOld", rnd.range(1, cf.baseOld)), skin);
    else tint(addLayer(out, P, "/face/base", rnd.range(1, cf.base)), skin);
    tint(addLayer(out, P, "/face/ears", rnd.range(1, cf.ears)), skin);
    tint(addLayer(out, P, "/face/mouth", rnd.range(1, cf.mouth)), skin);
    tint(addLayer(out, P, "/face/eyes", rnd.range(1, cf.eyes)), skin);
    const CPortraitRgb eye = paletteAt(cf.eyeColors, rnd.range(0, static_cast<int32_t>(cf.eyeColors.size()) - 1));
    tint(addLayer(out, P, "/face/eyecolor", rnd.range(1, cf.eyecolor)), eye);

    // The uniform by office; a house member outside the military rows wears the house's.
    const CUniformRule rule = uniformRule(s.office);
    std::string uniform = std::string(P) + "/uniforms/";
    // The comparison goes through std::string because comparing the two character pointers would
    // test addresses, not text.
    if (std::string(rule.file) == "fleet") {
        uniform += "military/uniform_fleet" + std::to_string(rnd.range(1, 4)) + ".png";
    } else if (rule.file[0] != '\0') {
        uniform += rule.file;
    } else {
        int32_t civil = rnd.range(1, cf.uniformCivil);
        // The second roll replaces the first, but both are consumed, so a governor's later
        // features differ from those the same seed gives in another civil office.
        if (s.office == OFFICE_GOVERNOR) civil = rnd.range(1, cf.uniformCivil);  // a governor rolls twice
        uniform += "uniform_civil" + std::to_string(civil) + ".png";
    }
    // The noble uniform replaces the finished choice, after any civil roll was spent, so joining a
    // house does not reshuffle the rest of the face. Schemes outside the range, such as 0, wear
    // uniform 1.
    if (rule.row == PORTRAIT_ROW_NONE && s.houseMember) {
        const int32_t scheme = s.houseScheme >= 1 && s.houseScheme <= HOUSE_COLOUR_SCHEMES ? s.houseScheme : 1;
        uniform = std::string(P) + "/uniforms/uniform_noble_" + std::to_string(scheme) + ".png";
    }
    addFile(out, uniform);

    // Epaulets by rank on the military rows.
    const int32_t rank = rule.rank >= 0 ? rule.rank : s.rank;
    if (rule.row != PORTRAIT_ROW_NONE) {
        // Ranks up to 5, negative ones included, wear bars, 6 to 9 silver and 10 upwards gold.
        // Rank 12 gives gold picture 2, and from rank 14 on the picture stays at 4.
        if (rank <= 5) addLayer(out, P, "/uniforms/military/uniform_addon_epaulets_bar_", 2);
        else if (rank < PORTRAIT_RANK_GOLD) addLayer(out, P, "/uniforms/military/uniform_addon_epaulets_silver_", 3);
        else
            addLayer(out, P, "/uniforms/military/uniform_addon_epaulets_gold_",
                     std::min(rank - PORTRAIT_RANK_GOLD, PORTRAIT_GOLD_EPAULETS_LAST));
    }

    // Facial hair is decided now and drawn over the hair later.
    if (!female) {
        // Baldness raises the chance of facial hair from 45% to 67%, split evenly between
        // moustache and beard. A man with hair thus has a beard in about 22.5% of cases.
        out.bald = rnd.range(1, 100) <= 15;
        const int32_t chance = out.bald ? 67 : 45;
        if (rnd.range(1, 100) <= chance) out.facialHair = rnd.range(1, 100) <= 50 ? 1 : 2;
    }
    tint(addLayer(out, P, "/face/nose", rnd.range(1, cf.nose)), skin);
    // Without extras in the configuration no roll is made. The flag matters again further down,
    // where it rules out a helmet.
    if (cf.extras > 0 && rnd.range(1, 100) <= (female ? 70 : 30)) {
        out.extras = true;
        addLayer(out, P, "/extras/extras", rnd.range(1, cf.extras));
    }

    // Eyebrows, hair (slim under the minister's hat when there is such a file), facial hair.
    tint(addLayer(out, P, "/face/eyebrows", rnd.range(1, cf.eyebrows)), hair);
    // A bald man only loses the hair layer; his eyebrows and any facial hair still take the hair
    // colour.
    if (!out.bald) {
        const char* kind = old ? "hairOld" : "hair";
        char normal[192], slimFile[192];
        std::snprintf(normal, sizeof(normal), "%s/face/%s%d.png", P, kind, style);
        std::snprintf(slimFile, sizeof(slimFile), "%s/face/%s%dslim.png", P, kind, style);
        // The ministry test comes first, so the file check is made only for ministers. The answer
        // selects a file name and touches no roll, so taking office leaves the face itself
        // unchanged.
        const bool useSlim = s.ministry > 0 && slim.slimExists(s.sex, old, style, slimFile);
        tint(addFile(out, useSlim ? slimFile : normal), hair);
    }
    if (out.facialHair == 1) tint(addLayer(out, P, "/face/mustache", rnd.range(1, cf.mustache)), hair);
    if (out.facialHair == 2) {
        if (old) tint(addLayer(out, P, "/face/beardOld", rnd.range(1, cf.beardOld)), hair);
        else tint(addLayer(out, P, "/face/beard", rnd.range(1, cf.beard)), hair);
    }

    // Hat and badge of the military rows.
    if (rule.row != PORTRAIT_ROW_NONE) {
        std::string hat;
        int32_t offset = 0;
        militaryHat(cf, rule.row, out.extras, rnd, hat, offset);
        addFile(out, std::string(P) + "/uniforms/military/" + hat);
        // The reference is used up before another layer is appended. The badge follows the hat in
        // the list so that it is drawn on top of it.
        CPortraitLayer& badge = addFile(out, std::string(P) + "/uniforms/military/" + hatBadge(rank));
        badge.dy = offset;
        if (rank >= PORTRAIT_RANK_GOLD) badge.colorId = PORTRAIT_BADGE_COLORID;
    }

    // Crowns of the nobility and the ruler, the minister's hat, the dead.
    if (s.houseMember && s.memberRole == MEMBERROLE_SPOUSE)
        addFile(out, female ? "data/images/portrait/uniforms/crown_lady.png"
                            : "data/images/portrait/uniforms/crown_lord.png");
    else if (s.office == OFFICE_RULER) addFile(out, crownOfRank(HOUSERANK_EMPEROR));
    else if (s.houseMember && s.memberRole == MEMBERROLE_HEAD) addFile(out, crownOfRank(s.houseRank));
    // Added after a possible crown, so someone entitled to both gets both. The first picture takes
    // the ministry's colour and the second, left untinted, lies over it.
    if (s.ministry > 0) {
        tint(addFile(out, "data/images/portrait/uniforms/hat_minister_bw.png"), s.ministryColor);
        addFile(out, "data/images/portrait/uniforms/hat_minister_gold.png");
    }
    // Must stay the last layer, so that the overlay covers the clothes and hats as well as the
    // face.
    if (!s.alive) addFile(out, "data/images/portrait/dead.png").alpha = PORTRAIT_DEAD_ALPHA;
}
