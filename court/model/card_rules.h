// card_rules.h: the small decisions of portraits, person cards and crests, kept apart
// from the drawing so they work without a window: the office bar a person shows, the
// crest picture size, the rating word of an attribute and the influence a seat gives a house.
#pragma once
#include <cstdint>

// [SECTION] office bar

/** Office bar codes beyond the offices themselves (an office is its own bar code, OFFICE_;
 *  the owner frames show OFFICE_EMPIRE, OFFICE_REBEL_LEADER and OFFICE_ALIEN). */
constexpr int32_t OFFICEBAR_MINISTER = 31;
constexpr int32_t OFFICEBAR_ADVISOR = 32;
constexpr int32_t OFFICEBAR_INSPECTOR = 33;
constexpr int32_t OFFICEBAR_TRAITOR = 34;
constexpr int32_t OFFICEBAR_ON_MISSION = 35;
constexpr int32_t OFFICEBAR_DIPLOMAT_POSITION = 69;

/** What a person's bar depends on. */
struct COfficeBarFacts {
    int32_t office = 0;
    bool minister = false;
    bool diplomatPosition = false;
    bool advisor = false;
    bool inspector = false;
    bool onMission = false;
    bool traitor = false;
};

/** The bar code: the office, then minister, diplomat position, Advisor, Inspector, on
 *  mission and traitor in that order, each later one winning. */
int32_t officeBarCode(const COfficeBarFacts& facts);

/** Which picture a bar is drawn on. */
enum EOfficeBarImage { OFFICEBAR_IMAGE_DEFAULT, OFFICEBAR_IMAGE_GREY, OFFICEBAR_IMAGE_RED, OFFICEBAR_IMAGE_YELLOW };
/** How the grey bar is tinted. */
enum EOfficeBarTint { OFFICEBAR_TINT_NONE, OFFICEBAR_TINT_COLORID, OFFICEBAR_TINT_MINISTRY };

/** How a bar looks: its label ("" for none), picture and tint. */
struct COfficeBarStyle {
    const char* label = "";
    EOfficeBarImage image = OFFICEBAR_IMAGE_DEFAULT;
    EOfficeBarTint tint = OFFICEBAR_TINT_NONE;
    int32_t colorId = 0;
};

/** The style of a bar code; female forms where sex is 1. Unknown codes: no label. */
COfficeBarStyle officeBarStyle(int32_t code, int32_t sex);
/** The file of a bar picture. */
const char* officeBarImageFile(EOfficeBarImage image);

// [SECTION] crests, ratings and seats

/** The picture size of a house crest drawn at size: 24 at 24, 32 below 32, else 128. */
int32_t houseCrestImageSize(int32_t size);
/** The rating word of a base attribute value ("below any standards" .. "above all expectations"). */
const char* personnelRatingWord(int32_t value);
/** The court influence a courtier provides its house: 3 up to seat 7, 2 up to 15, else 1. */
int32_t courtInfluenceForHouse(int32_t seat);
