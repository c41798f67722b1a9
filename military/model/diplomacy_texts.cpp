// diplomacy_texts.cpp: the names of stances, treaties, connections, infiltration perks
// and diplomat positions, and the stance and trade tooltips (see diplomacy.h).
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "military/model/diplomacy.h"
#include "military/model/military_services.h"

namespace {

/** The bullet of the stance tooltip's lines. */
constexpr const char* DIPLOMACY_BULLET = " * ";

/** Names of the stances 1..6. */
const char* const STANCE_NAMES[7] = {"???",
                                     "War Preparations",
                                     "Ignore",
                                     "Peaceful Coexistence",
                                     "Trade Alliance",
                                     "Military Alliance",
                                     "Cultural Unification"};
/** Names of the treaty kinds 0..10 (7 and 8 have none). */
const char* const TREATY_NAMES[11] = {"???",
                                      "Trade agreement",
                                      "Shared reconnaissance",
                                      "Construction treaty",
                                      "Excavation treaty",
                                      "Resources market",
                                      "Cultural exchange",
                                      "???",
                                      "???",
                                      "ALLIANCE",
                                      "PROTECTORATE"};
/** Names of the connections 1..3. */
const char* const CONNECTION_NAMES[4] = {"???", "Cultural similarities", "Political connections",
                                         "Merchants connections"};
/** Names and texts of the infiltration perks 1..6 (4 has none). */
const char* const PERK_NAMES[7] = {"???", "Satellite network access", "Bribed politician", "Ship hulls plans",
                                   "???", "Transponder codes",        "Sleeping agents"};
const char* const PERK_TEXTS[7] = {
    "???",
    "Recon on all planets of that race.",
    "Permanent relations with Empire +20%.",
    "+20% damage vs ships of that race.",
    "???",
    "... NOT IMPLEMENTED YET...",
    "... Upon \"Agents network crackdown\" event only Sleeping agents are removed instead of all infiltration effects."};

}  // namespace

// [SECTION] Names

/** The stance's name. */
const char* diplomacyStanceName(int32_t stance) { return stance >= 1 && stance <= 6 ? STANCE_NAMES[stance] : "???"; }

/** The treaty's name. */
const char* diplomacyTreatyName(int32_t treaty) { return treaty >= 0 && treaty <= 10 ? TREATY_NAMES[treaty] : "???"; }

/** The connection's name. */
const char* diplomacyConnectionName(int32_t connection)
{
    return connection >= 1 && connection <= 3 ? CONNECTION_NAMES[connection] : "???";
}

/** The connection's effect text. */
std::string diplomacyEffectText(int32_t connection)
{
    // The result is a std::string because one case builds its text in a local buffer, which ends
    // with the call.
    switch (connection) {
    case CONNECTION_CULTURAL: {
        char buf[64];
        // The number comes from the constant; %+d writes its sign and %% a plain percent sign, so
        // 25 gives "Diplomat's Efficiency +25%."
        std::snprintf(buf, sizeof buf, "Diplomat's Efficiency %+d%%.", DIPLOMACY_EFFICIENCY_CULTURAL);
        return buf;
    }
    // The percentages here and in the merchants text are part of the literals, so a change to
    // DIPLOMACY_RELATIONS_POLITICAL or DIPLOMACY_TRADE_MERCHANTS must be repeated by hand.
    case CONNECTION_POLITICAL: return "Permanent relations with Empire +10%.";
    case CONNECTION_MERCHANTS: return "Trade Value +20%.";
    default: return "???";
    }
}

/** The infiltration perk's name. */
const char* diplomacyInfiltrationPerkName(int32_t perk) { return perk >= 1 && perk <= 6 ? PERK_NAMES[perk] : "???"; }

/** The infiltration perk's text. */
const char* diplomacyInfiltrationPerkText(int32_t perk) { return perk >= 1 && perk <= 6 ? PERK_TEXTS[perk] : "???"; }

/** Diplomat position 1 is for all minor races; 2..4 carry the name of the first existing
 *  owner holding the position, or a placeholder. */
const char* diplomatGetPositionName(int32_t position)
{
    // Indexed by position: slot 1 is the fixed minor races label, slots 2..4 stand in for a
    // position that no owner holds.
    static const char* const PLACEHOLDERS[5] = {"???", "All Minor Races", "?A", "?B", "?C"};
    // Static so that the pointer outlives the call. A later call that finds an owner overwrites
    // it, so copy the name before asking for a second one. The extra byte is for the terminator,
    // since a stored name may fill its whole field.
    static char name[sizeof(owners[0].name) + 1];
    if (position == DIPLOMATSLOT_MINOR_RACES) return PLACEHOLDERS[1];
    // Besides rejecting bad positions, this keeps the PLACEHOLDERS index at the end of the
    // function within the array.
    if (position < DIPLOMATSLOT_FIRST_MAJOR || position > DIPLOMATSLOT_FIRST_MAJOR + DIPLOMATSLOT_MAJOR_COUNT - 1) {
        logError("[diplomatGetPositionName] - ???\n");
        return "???";
    }
    // Limited by OWNER_SLOTS as well as ownerCount, so a count larger than the table cannot read
    // past it. If two owners hold the position, the lower index wins.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        if (!owners[o].exists || owners[o].diplomatSlot != position) continue;
        const std::string n = ownerNameOf(o);
        std::snprintf(name, sizeof name, "%s", n.c_str());
        return name;
    }
    return PLACEHOLDERS[position];
}

// [SECTION] Tooltips

namespace {

/** "Similar to ... but will focus on %s related treaties first" for a stance's two treaties. */
void stanceFocusLine(CRichText& rt, const char* kind, int32_t first, int32_t second)
{
    // The treaty names come from the shared name table, so a renamed treaty changes here too. The
    // order of the two arguments is the order shown.
    richTextPrintf(rt,
                   "Similar to \"Peaceful Coexistence\" but will focus on %s related treaties first (\"%s\", \"%s\").",
                   kind, diplomacyTreatyName(first), diplomacyTreatyName(second));
}

}  // namespace

/** The stance tooltip. */
void diplomacyStanceTooltip(int32_t stance, CRichText& rt)
{
    // This tooltip replaces whatever rt held, whereas diplomacyTradeTooltip appends to it.
    richTextClear(rt);
    richTextAppend(rt, "Diplomatic stance: ");
    richTextAppend(rt, diplomacyStanceName(stance));
    richTextNewLine(rt);
    richTextNewLine(rt);
    // The cases leave their last line open; the two line breaks after the switch close it and set
    // the note apart.
    switch (stance) {
    case DIPLOSTANCE_WAR_PREPARATIONS:
        richTextAppend(rt, DIPLOMACY_BULLET);
        richTextAppend(rt, "Infiltration progress pace doubled.");
        richTextNewLine(rt);
        richTextAppend(rt, DIPLOMACY_BULLET);
        richTextAppend(rt, "All treaty negotiations slowed down to half the pace.");
        richTextNewLine(rt);
        richTextAppend(rt, DIPLOMACY_BULLET);
        richTextAppend(rt, "Very high chance that this race will declare a war.");
        break;
    case DIPLOSTANCE_IGNORE:
        // The trailing space joins this text to the sentence appended next, in the same paragraph.
        richTextAppend(rt, "The race is not worthy of your attention. Imperial diplomats should minimize contact with "
                           "those pathetic, useless creatures. ");
        richTextAppend(rt, "No treaties negotiation will take place.");
        break;
    case DIPLOSTANCE_COEXISTENCE:
        richTextAppend(rt,
                       "Let them live in harmony with the Empire. Imperial diplomats will attempt to sign all kinds "
                       "of profitable treaties and not aggravate any potential wars with this race.");
        break;
    case DIPLOSTANCE_TRADE: stanceFocusLine(rt, "trading", TREATY_TRADE, TREATY_RESOURCES); break;
    case DIPLOSTANCE_MILITARY: stanceFocusLine(rt, "military", TREATY_RECON, TREATY_CONSTRUCTION); break;
    case DIPLOSTANCE_CULTURAL: stanceFocusLine(rt, "culture", TREATY_CULTURAL, TREATY_EXCAVATION); break;
    default:
        richTextAppendHighlightLine(rt, "Not implemented yet, will act as \"Peaceful Coexistence\" stance.");
        break;
    }
    richTextNewLine(rt);
    richTextNewLine(rt);
    richTextAppendNote(rt, "Diplomatic stance determines on what the imperial diplomats should focus on when dealing "
                           "with this alien race.");
}

/** The trade income of a race: the Empire's trade efficiency of its current trade value. */
int32_t diplomacyTradeIncome(const COwner& owner)
{
    // One percent of the economy points is the most the trade can be worth; tradeValue is the
    // percentage of it reached. With 5000 points, a trade value of 80 and an efficiency of 150:
    // maximum 50, current 40, income 60.
    const float maximum = static_cast<float>(owner.economyPoints) * 0.01f;
    const float current = static_cast<float>(owner.tradeValue) / 100.0f * maximum;
    // Read from the Empire's record, not from the race passed in, so the same efficiency applies
    // whichever race is asked about.
    const int32_t efficiency = owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY];
    // Saturated: the trade efficiency and the economy points are stored values of any size.
    return truncateToInt32(static_cast<double>(static_cast<float>(efficiency) * current / 100.0f));
}

/** The trade tooltip of a race; returns its trade income. */
int32_t diplomacyTradeTooltip(COwner& owner, CRichText& rt)
{
    // The same two formulas as in diplomacyTradeIncome, repeated to show the steps; change them
    // together or the lines will no longer explain the income.
    const float maximum = static_cast<float>(owner.economyPoints) * 0.01f;
    const float current = static_cast<float>(owner.tradeValue) / 100.0f * maximum;
    const int32_t efficiency = owners[OWNER_EMPIRE].OSTAT[OSTAT_TRADE_EFFICIENCY];
    // Worked out from unrounded values, so it can differ from what the displayed numbers suggest.
    // With 5050 points, a trade value of 80 and an efficiency of 300, the tooltip shows 50 and 40
    // but an income of 121, not 120.
    const int32_t income = diplomacyTradeIncome(owner);
    richTextAppend(rt, "Maximum trade value ");
    richTextAppendInt(rt, truncateToInt32(static_cast<double>(maximum)));
    richTextAppendIcon(rt, ICON_MONEY);
    richTextNewLine(rt);
    richTextAppend(rt, " Trade value base ");
    richTextAppendPercentSigned(rt, DIPLOMACY_TRADE_BASE);
    richTextNewLine(rt);
    // The bonus lines appear under the race's own treaty and connection flags. With both set, the
    // listed terms are 30 + 50 + 20 = 100 percent, at which the current value equals the maximum.
    if (owner.treaty[TREATY_TRADE]) {
        richTextAppend(rt, " Trade value from Trade agreement ");
        richTextAppendPercentSigned(rt, DIPLOMACY_TRADE_AGREEMENT);
        richTextNewLine(rt);
    }
    if (owner.connections[CONNECTION_MERCHANTS]) {
        richTextAppend(rt, " Trade value from Merchant connections ");
        richTextAppendPercentSigned(rt, DIPLOMACY_TRADE_MERCHANTS);
        richTextNewLine(rt);
    }
    richTextAppend(rt, " Total trade value ");
    // Printed as stored in the owner record; the terms listed above are not summed here.
    richTextAppendPercent(rt, owner.tradeValue);
    richTextNewLine(rt);
    richTextAppend(rt, "Current trade value ");
    richTextAppendInt(rt, truncateToInt32(static_cast<double>(current)));
    richTextAppendIcon(rt, ICON_MONEY);
    richTextNewLine(rt);
    richTextNewLine(rt);
    richTextAppend(rt, "Trade income ");
    richTextAppendIntSigned(rt, income);
    richTextAppendIcon(rt, ICON_MONEY);
    richTextAppend(rt, " (trade efficiency ");
    richTextAppendPercent(rt, efficiency);
    richTextAppend(rt, ")");
    // The same number as printed, so a caller can use it without a second calculation. The last
    // line is left open, so text appended afterwards continues on it.
    return income;
}
