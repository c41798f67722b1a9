// gui_services.h: what the interface kit asks of the game (owners, houses, stocks, map).
//
// The kit sits below the game's records in the build, so it reaches them through this
// table of hooks. The game installs its functions at start-up (guiServicesSet); until
// then every hook gives a neutral answer (empty names, zero stocks, nothing drawn),
// so the kit and its tests work without any game records.
#pragma once
#include <cstdint>
#include <string>

/** Owner slots of the game (owner 0 stands for no owner, 1 is the Empire). The kit cannot
 *  see the game's records: the application's binding of these hooks checks at compile time
 *  that this and the next value are the game's (OWNER_SLOTS, HOUSE_LAST). */
constexpr int32_t GUI_OWNER_SLOTS = 31;
/** Houses 1 (the Royal House) to 7; record 0 holds no house. */
constexpr int32_t GUI_HOUSE_LAST = 7;

/** How an owner's crest is drawn: its colour, whether it is full-colour, and its files. */
struct CGuiOwnerCrest {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool fullColor = false;  // drawn untinted
    std::string smallFile;   // crest at 32 pixels or less
    std::string largeFile;   // crest above 32 pixels
};

/** The game-side functions the kit calls; any hook left null gives the neutral answer. */
struct CGuiServices {
    std::string (*ownerName)(int32_t owner) = nullptr;                 // COwner name
    bool (*ownerCrest)(int32_t owner, CGuiOwnerCrest& out) = nullptr;  // COwner crest data
    std::string (*houseName)(int32_t house) = nullptr;                 // CHouse name, houses 0..7
    int32_t (*treasury)() = nullptr;                                   // CGame treasury (credits)
    void (*setTreasury)(int32_t value) = nullptr;
    int32_t (*royalHouseMoney)() = nullptr;  // the Royal House's money
    float (*focusPoints)() = nullptr;        // the Emperor's Focus points
    void (*setFocusPoints)(float value) = nullptr;
    int32_t (*adminPoints)() = nullptr;  // administration points
    void (*setAdminPoints)(int32_t value) = nullptr;
    bool (*personSummoned)(int32_t person) = nullptr;               // CPersonnel summoned flag
    void (*personSummon)(int32_t person, int32_t topic) = nullptr;  // sets flag and topic
    void (*mapCenterOnPlanet)(int32_t planet) = nullptr;            // star map centring
    void (*drawHouseCrest)(int32_t house, int32_t x, int32_t y, int32_t size) = nullptr;
};

/** Installs the game's hooks (copies the table). */
void guiServicesSet(const CGuiServices& services);
/** Puts every hook back to its neutral answer (tests use it between cases). */
void guiServicesReset();
/** The hooks in force. */
const CGuiServices& guiServices();

// Neutral-safe calls through the hooks.
/** The owner's name, "" when unknown. */
std::string guiOwnerName(int32_t owner);
/** The owner's crest data; false (and a white, file-less crest) when unknown. */
bool guiOwnerCrest(int32_t owner, CGuiOwnerCrest& out);
/** The house's name, "" when unknown. */
std::string guiHouseName(int32_t house);
/** The treasury in credits (0 without a game). */
int32_t guiTreasury();
/** Sets the treasury. */
void guiSetTreasury(int32_t value);
/** The Royal House's money (0 without a game). */
int32_t guiRoyalHouseMoney();
/** The Emperor's Focus points (0 without a game). */
float guiFocusPoints();
/** Sets the Emperor's Focus points. */
void guiSetFocusPoints(float value);
/** The administration points (0 without a game). */
int32_t guiAdminPoints();
/** Sets the administration points. */
void guiSetAdminPoints(int32_t value);
/** True when the person is already summoned to the next audience. */
bool guiPersonSummoned(int32_t person);
/** Summons the person to the next audience with the topic. */
void guiPersonSummon(int32_t person, int32_t topic);
/** Centres the star map on the planet. */
void guiMapCenterOnPlanet(int32_t planet);
/** Draws a house crest at (x, y), size x size; nothing without a game. */
void guiDrawHouseCrest(int32_t house, int32_t x, int32_t y, int32_t size);
