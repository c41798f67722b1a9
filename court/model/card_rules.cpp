// card_rules.cpp: office bars, crest sizes, rating words and seat numbers (see card_rules.h).
#include "court/model/card_rules.h"

#include "court/model/court_services.h"
#include "engine/core/color_ids.h"

/** See card_rules.h. */
int32_t officeBarCode(const COfficeBarFacts& f)
{
    // The flags are applied from weakest to strongest and each overwrites the last, so the order
    // of these lines is the ranking. A minister on a mission shows as on mission, a traitor shows
    // as a traitor whatever else holds, and with no flag set the plain office remains.
    int32_t code = f.office;
    if (f.minister) code = OFFICEBAR_MINISTER;
    if (f.diplomatPosition) code = OFFICEBAR_DIPLOMAT_POSITION;
    if (f.advisor) code = OFFICEBAR_ADVISOR;
    if (f.inspector) code = OFFICEBAR_INSPECTOR;
    if (f.onMission) code = OFFICEBAR_ON_MISSION;
    if (f.traitor) code = OFFICEBAR_TRAITOR;
    return code;
}

namespace {

/** A plain label on the default bar. */
COfficeBarStyle plain(const char* label)
{
    // Only the label is set. Picture, tint and colour keep the defaults of COfficeBarStyle.
    COfficeBarStyle s;
    s.label = label;
    return s;
}

/** A label on a picture, tinted by a colour id when colorId is above 0. */
COfficeBarStyle on(const char* label, EOfficeBarImage image, int32_t colorId = 0)
{
    COfficeBarStyle s;
    s.label = label;
    s.image = image;
    // Without a positive colour id the tint keeps its default. The red alien and rebel bars rely
    // on this, since they pass a picture and no colour.
    if (colorId > 0) {
        s.tint = OFFICEBAR_TINT_COLORID;
        s.colorId = colorId;
    }
    return s;
}

}  // namespace

/** See card_rules.h. */
COfficeBarStyle officeBarStyle(int32_t code, int32_t sex)
{
    // Only sex 1 selects the female titles; any other value gives the male form. It matters just
    // for the noble ranks and the ruler, the other labels are the same for both.
    const bool f = sex == 1;
    // Staff and bounty hunters cover spans of codes, so they are tested as ranges before the
    // switch. A case inside either span would never be reached.
    if (code >= OFFICE_STAFF_FIRST && code <= OFFICE_STAFF_LAST) return plain("STAFF");
    if (code >= OFFICE_BOUNTY_HUNTER_FIRST && code <= OFFICE_BOUNTY_HUNTER_LAST) return plain("BOUNTY HUNTER");
    // The codes are those officeBarCode returns: plain offices mixed with the OFFICEBAR_ codes for
    // special states. The two sets must not share a value, or the switch would not compile.
    switch (code) {
    case OFFICE_GOVERNOR: return plain("GOVERNOR");
    case OFFICE_COURTIER: return on("COURTIER", OFFICEBAR_IMAGE_GREY, COLID_GREY);
    case OFFICE_DIPLOMAT: return plain("DIPLOMAT");
    // This has the same word as OFFICE_DIPLOMAT but a grey picture with a colour, so someone
    // holding a diplomat's position can be told from a diplomat by office.
    case OFFICEBAR_DIPLOMAT_POSITION: return on("DIPLOMAT", OFFICEBAR_IMAGE_GREY, COLID_CADETBLUE);
    case OFFICE_XENO_EXPERT: return plain("XENO EXPERT");
    case OFFICE_CLERK: return plain("CLERK");
    case OFFICE_NOBLE: return plain("NOBLE");
    case OFFICE_NOBLE_LORD: return plain(f ? "LADY" : "LORD");
    case OFFICE_NOBLE_BARON: return plain(f ? "BARONESS" : "BARON");
    case OFFICE_NOBLE_COUNT: return plain(f ? "COUNTESS" : "COUNT");
    case OFFICE_NOBLE_DUKE: return plain(f ? "DUCHESS" : "DUKE");
    case OFFICE_EMPEROR:
    case OFFICE_RULER: return plain(f ? "EMPRESS" : "EMPEROR");
    case OFFICE_ADMIRAL: return plain("ADMIRAL");
    case OFFICE_VICE_ADMIRAL: return plain("VICE ADMIRAL");
    case OFFICE_COMMODORE: return plain("COMMODORE");
    case OFFICE_GENERAL: return plain("GENERAL");
    case OFFICE_COLONEL: return plain("COLONEL");
    case OFFICE_POLITICAL_OFFICER:
    case OFFICE_SPECIAL_POLITICAL_OFFICER: return plain("POL. OFFICER");
    case OFFICE_CHAMBERLAIN: return plain("CHAMBERLAIN");
    case OFFICE_SPYMASTER:
    case OFFICE_SPECIAL_SPYMASTER: return plain("SPYMASTER");
    case OFFICE_SWORDMASTER: return plain("SWORDMASTER");
    case OFFICE_CAPTAIN: return plain("CAPTAIN");
    case OFFICE_SERVANT: return plain("SERVANT");
    case OFFICE_ALIEN: return on("ALIEN", OFFICEBAR_IMAGE_RED);
    case OFFICE_ALIEN_GOVERNOR: return on("ALIEN GOVERNOR", OFFICEBAR_IMAGE_RED);
    case OFFICE_REBEL_LEADER: return on("REBEL", OFFICEBAR_IMAGE_RED);
    case OFFICE_EMPIRE: return plain("EMPIRE");
    case OFFICEBAR_MINISTER: {
        // The tint is set by hand because on() can only give a fixed colour id. The ministry is
        // not passed to this function, so the style merely says that the colour comes from it and
        // leaves the choice to whoever draws the bar.
        COfficeBarStyle s = on("MINISTER", OFFICEBAR_IMAGE_GREY);
        s.tint = OFFICEBAR_TINT_MINISTRY;
        return s;
    }
    case OFFICEBAR_ADVISOR: return on("ADVISOR", OFFICEBAR_IMAGE_GREY, COLID_BROWN);
    case OFFICEBAR_INSPECTOR: return on("INSPECTOR", OFFICEBAR_IMAGE_GREY, COLID_SALMON);
    case OFFICEBAR_TRAITOR: return on("TRAITOR", OFFICEBAR_IMAGE_RED);
    case OFFICEBAR_ON_MISSION: return on("ON MISSION", OFFICEBAR_IMAGE_YELLOW);
    case OFFICE_EA: return plain("E.A.");
    case OFFICE_MENTOR: return plain("MENTOR");
    case OFFICE_CHANCELLOR: return plain("CHANCELLOR");
    case OFFICE_FEAST_MASTER: return plain("FEAST MASTER");
    case OFFICE_PALACE_GUARD: return plain("PALACE GUARD");
    case OFFICE_IOPG: return plain("IoPG");
    case OFFICE_CODC: return plain("CoDC");
    case OFFICE_SPACE_MARSHAL: return plain("SPACE MARSHAL");
    case OFFICE_SPECOPS_A:
    case OFFICE_SPECOPS_B: return plain("SPEC OPS");
    case OFFICE_INTELLIGENCE_OFFICER: return plain("INTEL. OFFICER");
    case OFFICE_DESIGNER: return plain("DESIGNER");
    case OFFICE_SHIP_DESIGNER: return plain("SHIP DESIGNER");
    case OFFICE_SCIENTIST: return plain("SCIENTIST");
    case OFFICE_ARCHEOLOGIST: return plain("ARCHEOLOGIST");
    case OFFICE_JUDGE: return plain("JUDGE");
    case OFFICE_PROSECUTOR: return plain("PROSECUTOR");
    case OFFICE_FED: return plain("F.E.D.");
    case OFFICE_REPORTER: return plain("REPORTER");
    case OFFICE_INVESTIGATOR: return plain("INVESTIGATOR");
    case OFFICE_ENGINEER: return plain("ENGINEER");
    case OFFICE_BANKER: return plain("BANKER");
    case OFFICE_ADVENTURER: return plain("ADVENTURER");
    case OFFICE_EXPLORER: return plain("EXPLORER");
    case OFFICE_MUSICIAN: return plain("MUSICIAN");
    case OFFICE_COOK: return plain("COOK");
    case OFFICE_POET: return plain("POET");
    // An unlisted code gives a default bar without a label instead of an error, so a new office
    // shows no word until it gets a case here.
    default: return plain("");
    }
}

/** See card_rules.h. */
const char* officeBarImageFile(EOfficeBarImage image)
{
    switch (image) {
    case OFFICEBAR_IMAGE_GREY: return "data/images/portrait/bar-grey.bmp";
    case OFFICEBAR_IMAGE_RED: return "data/images/portrait/bar-red.bmp";
    case OFFICEBAR_IMAGE_YELLOW: return "data/images/portrait/bar-yellow.bmp";
    // The default branch serves the ordinary bar and any unlisted value, so the caller always gets
    // a file name.
    default: return "data/images/portrait/bar-default.bmp";
    }
}

/** See card_rules.h. */
int32_t houseCrestImageSize(int32_t size)
{
    // Size 24 must be tested first, or the next line would turn it into 32. Other sizes below 32
    // use the 32 picture and everything from there up the 128 one, so 28 gives 32 and 64 gives
    // 128.
    if (size == 24) return 24;
    if (size < 32) return 32;
    return 128;
}

/** See card_rules.h. */
const char* personnelRatingWord(int32_t v)
{
    // The limits are inclusive and tested upwards, so the first match decides: 10 is still poor,
    // 11 is average. Negative values fall into the lowest word and 23 or more into the highest.
    if (v <= 2) return "below any standards";
    if (v <= 5) return "terrible";
    if (v <= 7) return "very poor";
    if (v <= 10) return "poor";
    if (v <= 15) return "average";
    if (v <= 17) return "good";
    if (v <= 20) return "very good";
    if (v <= 22) return "excellent";
    return "above all expectations";
}

/** See card_rules.h. */
int32_t courtInfluenceForHouse(int32_t seat)
{
    // Lower seat numbers weigh more: seat 7 gives 3, seat 8 gives 2, seat 16 gives 1. There is no
    // lower bound, so a negative seat would count as 3, and no seat gives 0.
    if (seat <= 7) return 3;
    if (seat <= 15) return 2;
    return 1;
}
