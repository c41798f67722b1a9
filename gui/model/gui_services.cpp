// gui_services.cpp: the table of game hooks of the interface kit and its neutral answers.
#include "gui/model/gui_services.h"

namespace {
CGuiServices gServices;
}

/** Installs the game's hooks. */
void guiServicesSet(const CGuiServices& services) { gServices = services; }

/** Puts every hook back to its neutral answer. */
void guiServicesReset() { gServices = CGuiServices(); }

/** The hooks in force. */
const CGuiServices& guiServices() { return gServices; }

/** The owner's name, "" when unknown. */
std::string guiOwnerName(int32_t owner) { return gServices.ownerName ? gServices.ownerName(owner) : std::string(); }

/** The owner's crest data; false when unknown. The record is reset field by field so that
 *  its file names keep their memory (a crest drawn every frame allocates nothing). */
bool guiOwnerCrest(int32_t owner, CGuiOwnerCrest& out)
{
    out.r = out.g = out.b = 255;
    out.fullColor = false;
    out.smallFile.clear();
    out.largeFile.clear();
    return gServices.ownerCrest ? gServices.ownerCrest(owner, out) : false;
}

/** The house's name, "" when unknown. */
std::string guiHouseName(int32_t house) { return gServices.houseName ? gServices.houseName(house) : std::string(); }

/** The treasury in credits. */
int32_t guiTreasury() { return gServices.treasury ? gServices.treasury() : 0; }

/** Sets the treasury. */
void guiSetTreasury(int32_t value)
{
    if (gServices.setTreasury) gServices.setTreasury(value);
}

/** The Royal House's money. */
int32_t guiRoyalHouseMoney() { return gServices.royalHouseMoney ? gServices.royalHouseMoney() : 0; }

/** The Emperor's Focus points. */
float guiFocusPoints() { return gServices.focusPoints ? gServices.focusPoints() : 0.0f; }

/** Sets the Emperor's Focus points. */
void guiSetFocusPoints(float value)
{
    if (gServices.setFocusPoints) gServices.setFocusPoints(value);
}

/** The administration points. */
int32_t guiAdminPoints() { return gServices.adminPoints ? gServices.adminPoints() : 0; }

/** Sets the administration points. */
void guiSetAdminPoints(int32_t value)
{
    if (gServices.setAdminPoints) gServices.setAdminPoints(value);
}

/** True when the person is already summoned. */
bool guiPersonSummoned(int32_t person) { return gServices.personSummoned ? gServices.personSummoned(person) : false; }

/** Summons the person with the topic. */
void guiPersonSummon(int32_t person, int32_t topic)
{
    if (gServices.personSummon) gServices.personSummon(person, topic);
}

/** Centres the star map on the planet. */
void guiMapCenterOnPlanet(int32_t planet)
{
    if (gServices.mapCenterOnPlanet) gServices.mapCenterOnPlanet(planet);
}

/** Draws a house crest. */
void guiDrawHouseCrest(int32_t house, int32_t x, int32_t y, int32_t size)
{
    if (gServices.drawHouseCrest) gServices.drawHouseCrest(house, x, y, size);
}
