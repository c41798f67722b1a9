// card_rules.cpp: office bars, crest sizes, rating words and seat numbers (see card_rules.h).
#include "court/model/card_rules.h"

#include "engine/core/color_ids.h"

/** See card_rules.h. */
int32_t officeBarCode(const COfficeBarFacts& f)
{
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
    const bool f = sex == 1;
    switch (code) {
    case 1: return plain("GOVERNOR");
    case 2: return on("COURTIER", OFFICEBAR_IMAGE_GREY, COLID_GREY);
    case 3: return plain("DIPLOMAT");
    case OFFICEBAR_DIPLOMAT_POSITION: return on("DIPLOMAT", OFFICEBAR_IMAGE_GREY, COLID_CADETBLUE);
    case 4: return plain("XENO EXPERT");
    case 5: return plain("CLERK");
    case 6: return plain("NOBLE");
    case 7: return plain(f ? "LADY" : "LORD");
    case 8: return plain(f ? "BARONESS" : "BARON");
    case 9: return plain(f ? "COUNTESS" : "COUNT");
    case 10: return plain(f ? "DUCHESS" : "DUKE");
    case 11: case 36: return plain(f ? "EMPRESS" : "EMPEROR");
    case 12: return plain("ADMIRAL");
    case 13: return plain("VICE ADMIRAL");
    case 14: return plain("COMMODORE");
    case 15: return plain("GENERAL");
    case 16: return plain("COLONEL");
    case 17: case 49: return plain("POL. OFFICER");
    case 18: case 19: case 20: return plain("STAFF");
    case 21: return plain("CHAMBERLAIN");
    case 22: case 42: return plain("SPYMASTER");
    case 23: return plain("SWORDMASTER");
    case 24: return plain("CAPTAIN");
    case 25: return plain("SERVANT");
    case OFFICEBAR_ALIEN: return on("ALIEN", OFFICEBAR_IMAGE_RED);
    case 28: return on("ALIEN GOVERNOR", OFFICEBAR_IMAGE_RED);
    case OFFICEBAR_REBEL: return on("REBEL", OFFICEBAR_IMAGE_RED);
    case OFFICEBAR_EMPIRE: return plain("EMPIRE");
    case OFFICEBAR_MINISTER: {
        COfficeBarStyle s = on("MINISTER", OFFICEBAR_IMAGE_GREY);
        s.tint = OFFICEBAR_TINT_MINISTRY;
        return s;
    }
    case OFFICEBAR_ADVISOR: return on("ADVISOR", OFFICEBAR_IMAGE_GREY, COLID_BROWN);
    case OFFICEBAR_INSPECTOR: return on("INSPECTOR", OFFICEBAR_IMAGE_GREY, COLID_SALMON);
    case OFFICEBAR_TRAITOR: return on("TRAITOR", OFFICEBAR_IMAGE_RED);
    case OFFICEBAR_ON_MISSION: return on("ON MISSION", OFFICEBAR_IMAGE_YELLOW);
    case 37: return plain("E.A.");
    case 38: return plain("MENTOR");
    case 39: return plain("CHANCELLOR");
    case 40: return plain("FEAST MASTER");
    case 41: return plain("PALACE GUARD");
    case 43: return plain("IoPG");
    case 44: return plain("CoDC");
    case 45: return plain("SPACE MARSHAL");
    case 46: case 47: return plain("SPEC OPS");
    case 48: return plain("INTEL. OFFICER");
    case 50: return plain("DESIGNER");
    case 51: return plain("SHIP DESIGNER");
    case 52: return plain("SCIENTIST");
    case 53: return plain("ARCHEOLOGIST");
    case 54: return plain("JUDGE");
    case 55: return plain("PROSECUTOR");
    case 56: return plain("F.E.D.");
    case 57: return plain("REPORTER");
    case 58: return plain("INVESTIGATOR");
    case 59: return plain("ENGINEER");
    case 60: return plain("BANKER");
    case 61: return plain("ADVENTURER");
    case 62: return plain("EXPLORER");
    case 63: return plain("MUSICIAN");
    case 64: return plain("COOK");
    case 65: return plain("POET");
    case 66: case 67: case 68: return plain("BOUNTY HUNTER");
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
    default: return "data/images/portrait/bar-default.bmp";
    }
}

/** See card_rules.h. */
int32_t houseCrestImageSize(int32_t size)
{
    if (size == 24) return 24;
    if (size < 32) return 32;
    return 128;
}

/** See card_rules.h. */
const char* personnelRatingWord(int32_t v)
{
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
    if (seat <= 7) return 3;
    if (seat <= 15) return 2;
    return 1;
}
