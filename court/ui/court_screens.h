// court_screens.h: drawing calls of the court screens that other modules use.
// Not built yet: stand-ins (court_screens_standins.cpp).
#pragma once
#include <cstdint>

/** Draws the house's crest at (x, y), size x size, without a tooltip. */
void houseDrawCrestPlain(int32_t house, int32_t x, int32_t y, int32_t size);

struct CRichText;
/** The noble houses window (in-game screen 12), once per frame. */
void noblesTabScreen();
/** Appends the house's summary tooltip (crest, name, relations, opinion, agenda). */
void houseSummaryTooltip(int32_t house, CRichText& out);
