// house_texts.h: the rich-text tooltips that explain a noble house: its summary, the
// breakdowns of Authority, Monarchism, opinion and relations, the political capital
// (favors and vote bonuses) and the political agendas.
//
// Only text is built here (no drawing), from the house records and queries of
// court/model/house.h; screens attach the texts to crests, buttons and numbers. Every
// function takes a house number 1..7 and writes nothing for another number.
#pragma once
#include "gui/model/richtext.h"

#include <cstdint>

/** Agenda line modes: relations (show caps), opinion (show opinion terms), a full tooltip. */
constexpr int32_t AGENDA_MODE_RELATIONS = 1;
constexpr int32_t AGENDA_MODE_OPINION = 2;
constexpr int32_t AGENDA_MODE_FULL = 99;

/** The summary of a house (house cards and lists, the top bar's crests). */
void houseSummaryTooltip(int32_t house, CRichText& rt);
/** The breakdown of the house's Authority. */
void houseAuthorityTooltip(int32_t house, CRichText& rt);
/** The breakdown of the house's Monarchism. */
void houseMonarchismTooltip(int32_t house, CRichText& rt);
/** The breakdown of the house's opinion of the ruler. */
void houseOpinionTooltip(int32_t house, CRichText& rt);
/** Same as houseOpinionTooltip (the record form of other screens). */
void houseOpinionTooltipOf(int32_t house, CRichText& rt);
/** The relations level, its cap and the opinion-to-relations table. */
void houseRelationsTooltip(int32_t house, CRichText& rt);
/** Same as houseRelationsTooltip. */
void houseRelationsTooltipOf(int32_t house, CRichText& rt);
/** Favors and vote bonuses (the council). */
void houseFavorsTooltip(int32_t house, CRichText& rt);
/** The factor lines of agendas 28, 33, 34 and 35 (nothing for the others). */
void houseOpinionFactorsTooltip(int32_t agenda, int32_t house, CRichText& rt);
/** One agenda line (modes below 99) or a whole agenda tooltip (99 and above); true when
 *  something was written. */
bool houseAgendaText(int32_t agenda, int32_t cap, int32_t opinion, int32_t mode, int32_t house, CRichText& rt);
/** The agenda's cap and opinion term, then houseAgendaText. */
bool houseAgendaLine(int32_t agenda, int32_t mode, int32_t house, CRichText& rt);
/** houseAgendaLine for agendas 28 to 35 and 38; true when any line was written. */
bool houseAgendaLines(int32_t mode, int32_t house, CRichText& rt);
/** "Political agenda" lines for every agenda the house holds; true when any. */
bool houseAgendaList(int32_t house, CRichText& rt);
/** The title of a house rank: "Baron", "Count", "Duke", "Emperor"; "" otherwise. */
const char* houseRankTitle(int32_t rank);
