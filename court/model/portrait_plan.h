// portrait_plan.h: what a face is made of: the portrait configuration of each sex and
// the layer plan of one person (which file, in which colour, in which order).
//
// A person's face is never stored: it is rebuilt from the person's portrait seed with a
// generator of its own (CPortraitRandom), so the same person always gets the same face
// and drawing a face never draws from or reseeds the game's dice. The plan is a plain
// list of layers that the portrait widget composites once and keeps by look
// (court/ui/portrait.cpp); everything here works without a window.
//
// Example:
//   CPortraitSubject s;  s.seed = 1234;  s.sex = 1;  s.ageClass = 1;  s.office = 2;
//   CPortraitPlan plan;
//   portraitLayerPlan(portraitConfig(1), s, slimCache, plan);
//   for (const CPortraitLayer& l : plan.layers) ...  // l.file drawn tinted (l.r, l.g, l.b)
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color_ids.h"

/** Longest palette of the portrait configuration. */
constexpr int32_t PORTRAIT_PALETTE_MAX = 63;
/** Hair styles the slim-hair cache knows (styles 0..63). */
constexpr int32_t PORTRAIT_SLIM_STYLES = 64;
/** Side of a face in pixels. */
constexpr int32_t PORTRAIT_FACE_SIZE = 96;
/** Alpha of the overlay over the dead. */
constexpr uint8_t PORTRAIT_DEAD_ALPHA = 150;
/** Colour id of the rank badge of high ranks (rank 10 and more). */
constexpr int32_t PORTRAIT_BADGE_COLORID = COLID_YELLOW;
/** Rank from which epaulets and badges are gold. */
constexpr int32_t PORTRAIT_RANK_GOLD = 10;
// A house's colour scheme 1..HOUSE_COLOUR_SCHEMES (game/model/record_ids.h) has a noble
// uniform (uniform_noble_1..7); any other scheme wears scheme 1's.
/** Highest gold epaulet picture (uniform_addon_epaulets_gold_0..4). */
constexpr int32_t PORTRAIT_GOLD_EPAULETS_LAST = 4;

// [SECTION] configuration

/** A palette colour. */
struct CPortraitRgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

/** One sex's portrait configuration: layer counts and palettes (portrait.ini and the
 *  colour strips of data/images/portrait/m or f). */
struct CPortraitConfig {
    int32_t base = 0, ears = 0, nose = 0, mouth = 0, eyes = 0, eyecolor = 0, eyebrows = 0, hair = 0;
    int32_t baseOld = 0, hairOld = 0, beardOld = 0, uniformCivil = 0, extras = 0, mustache = 0, beard = 0;
    int32_t neck = 0;  ///< no key: always 0, so the neck is always picture 1
    /** Vertical offsets of the rank badge on each kind of hat ([modifier]). */
    int32_t offsetHatSmall = 0, offsetHatRegular = 0, offsetHelmetA = 0, offsetHelmetB = 0, offsetHelmetC = 0;
    std::vector<CPortraitRgb> skinColors, hairColors, hairOldColors, eyeColors;
};

/** A palette from the first pixel row of a colour strip (width pixels, red, green and
 *  blue bytes for at least the first 63 of them); a strip wider than
 *  PORTRAIT_PALETTE_MAX logs the message at fatal level and keeps the first 63. */
std::vector<CPortraitRgb> portraitPaletteFromRow(const std::vector<uint8_t>& rgb, int32_t width,
                                                 const char* overflowMessage);
/** Loads one sex's configuration: portrait.ini of data/images/portrait/m or f (section
 *  "m" or "f" and [modifier]) and the four colour strips beside it. Missing counts are 0
 *  and an unreadable strip an empty palette (logged). */
CPortraitConfig portraitConfigLoad(int32_t sex);
/** The configuration of a sex, loaded on first use (personnelInitPortraits). */
const CPortraitConfig& portraitConfig(int32_t sex);
/** Loads both sexes' configurations again (first use, and the developers' reload). */
void personnelInitPortraits();

// [SECTION] the subject

/** Everything a face depends on (taken from the person and house records). */
struct CPortraitSubject {
    uint32_t seed = 0;     ///< the person's portrait seed
    int32_t sex = 0;       ///< 0 male, 1 female
    int32_t ageClass = 1;  ///< 2 old
    int32_t office = 0;
    int32_t rank = 0;  ///< the person's rank byte (signed)
    bool houseMember = false;
    int32_t memberRole = 0;   ///< 1 member, 2 spouse of the head, 3 head
    int32_t houseRank = 0;    ///< 1 baron .. 4 the Royal House
    int32_t houseScheme = 0;  ///< the house's uniform colour (colour scheme)
    int32_t ministry = 0;     ///< ministry headed, 0 none
    CPortraitRgb ministryColor;
    bool alive = true;

    bool operator==(const CPortraitSubject& o) const;
};

// [SECTION] the generator

/** The faces' own generator: the game's 15-bit dice, on a state of its own. */
struct CPortraitRandom {
    uint32_t state = 1;
    /** One draw in 0..32767. */
    int32_t rand();
    /** Integer in lo..hi, both included; lo (without drawing) when hi < lo. */
    int32_t range(int32_t lo, int32_t hi);
};

// [SECTION] the slim-hair cache

/** Remembers, per sex, age class and hair style, whether the slim hair picture worn under
 *  the minister's hat exists (styles 0..63; the young and the old have different files). */
class CPortraitSlimCache {
public:
    /** The check asked on first need: does this file exist? */
    explicit CPortraitSlimCache(std::function<bool(const std::string&)> exists) : exists_(std::move(exists))
    {
        clear();
    }
    /** Forgets everything (every entry unknown). */
    void clear();
    /** Whether the slim file exists; asks the check once per key. A style outside 0..63
     *  logs "[CPortraitLook] style hair iPerson out of range.\n" and answers false. */
    bool slimExists(int32_t sex, bool old, int32_t style, const std::string& file);
    /** How many times the check was asked (tests). */
    int32_t checks() const { return checks_; }

private:
    std::function<bool(const std::string&)> exists_;
    uint8_t known_[2][2][PORTRAIT_SLIM_STYLES] = {};
    int32_t checks_ = 0;
};

// [SECTION] the plan

/** One layer: a file drawn over the face's square, multiplied by a colour (a colour id
 *  when colorId is above 0), at an alpha (255: the portrait's own) and lowered by dy. */
struct CPortraitLayer {
    std::string file;
    uint8_t r = 255, g = 255, b = 255;
    int32_t colorId = 0;
    uint8_t alpha = 255;
    int32_t dy = 0;
};

/** The layers of one face, bottom first. */
struct CPortraitPlan {
    std::vector<CPortraitLayer> layers;
    bool bald = false;  ///< what the rolls decided (tests)
    bool extras = false;
    int32_t facialHair = 0;  ///< 0 none, 1 moustache, 2 beard
};

/** The kinds of uniform rows: plain, or one of the military rows that get epaulets and a hat. */
enum EPortraitRow {
    PORTRAIT_ROW_NONE,
    PORTRAIT_ROW_FLEET,
    PORTRAIT_ROW_ARMY,
    PORTRAIT_ROW_GUARD,
    PORTRAIT_ROW_GUARDCAP,
    PORTRAIT_ROW_SERVICE
};

/** Builds the plan of a face (the configuration of the subject's sex). */
void portraitLayerPlan(const CPortraitConfig& config, const CPortraitSubject& subject, CPortraitSlimCache& slim,
                       CPortraitPlan& out);
/** The folder prefix of a sex: "data/images/portrait/m" or ".../f". */
const char* portraitSexPrefix(int32_t sex);
