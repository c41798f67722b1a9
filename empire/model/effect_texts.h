// effect_texts.h: the automatic texts of effects. Every (kind, subtype, value) triple of a
// technology, law, project, modifier or house perk has a one-line text; the rare
// resources and the science perks have their effect lines; every audience effect code
// (AE_) and the officials system have a sentence. Texts are rich texts built headless;
// numbers are green when they help, red when they hurt, yellow when neutral, and the
// test is inverted where lower is better (corruption, bureaucracy, costs, crew).
//
// Every index a text reads from its parameters (fields, perks, projects, houses, owners,
// modifiers, events, ministries) is range-checked first: a bad one shows a grey "???"
// instead of a name. Nothing here writes the game.
#pragma once
#include <cstdint>

struct CRichText;

// [SECTION] Colour modes of the line builders

/** Higher is better: green above 0, red otherwise. */
constexpr int32_t EFFECTTEXT_MODE_HIGHER = 1;
/** Lower is better: green below 0, red otherwise. */
constexpr int32_t EFFECTTEXT_MODE_LOWER = 2;
/** Neutral: yellow. */
constexpr int32_t EFFECTTEXT_MODE_NEUTRAL = 0;

/** The colour id of a value in a mode (6 green, 5 red, 8 yellow). */
int32_t effectTextColour(int32_t mode, int32_t value);

// [SECTION] Line builders (each ends with the text colour back to white)

/** The value as "%+d%%" in the mode's colour. */
void tooltipEffectValuePercent(CRichText& rt, int32_t mode, int32_t value);
/** label, then " %+d%%" in the mode's colour. */
void tooltipEffectLinePercent(CRichText& rt, int32_t mode, const char* label, int32_t value);
/** label, then " %+d" in the mode's colour. */
void tooltipEffectLineNumber(CRichText& rt, int32_t mode, const char* label, int32_t value);
/** label, then shown in green (mode 1), red (mode 2) or yellow. */
void tooltipEffectLineText(CRichText& rt, int32_t mode, const char* label, const char* shown);
/** A science perk's percent line: value, icon, label, "per level of" or "every N levels of",
 *  the field's name in yellow, " field of science.". */
void tooltipPerkLinePercent(CRichText& rt, int32_t field, int32_t divisor, int32_t mode, const char* label,
                            int32_t value, int32_t icon);
/** The same with a plain signed number. */
void tooltipPerkLineNumber(CRichText& rt, int32_t field, int32_t divisor, int32_t mode, const char* label,
                           int32_t value, int32_t icon);
/** "Gain N (style design style) hull blueprints (classes)". */
void tooltipHullBlueprints(CRichText& rt, int32_t count, bool largeClasses, int32_t style);

/** The reform's name, or "???" for an id without a reform (nothing logged). */
const char* effectTextReformName(int32_t reform);

// [SECTION] Effect triples, rare resources, science perks

/** Appends the text of one effect triple; no line break before or after. */
void tooltipAutoTechEffect(CRichText& rt, int32_t kind, int32_t subtype, int32_t value);
/** Appends the effect lines of a rare resource (what 1 and 2 sources grant, as the bonus
 *  rebuild gives it); nothing for a resource without an effect. */
void tooltipRareResourceEffect(CRichText& rt, int32_t resource);
/** Appends the effect of a science perk, scaled by its field's levels. */
void tooltipSciencePerkEffect(CRichText& rt, int32_t perk);

// [SECTION] Audience effects

/** Image of the audience bullet. */
constexpr const char* AUDIENCE_BULLET_IMAGE = "data/images/interface/dot-audiencetooltip.png";

/** The line of one audience effect: a line break first when newLine or index > 0, the
 *  bullet when asked, the code's text; a code without a text appends nothing at all. */
void tooltipAutoAudienceEffect(bool bullet, bool newLine, int32_t index, CRichText& rt, int32_t code, int32_t p1,
                               int32_t p2, int32_t p3, int32_t p4);
/** tooltipAutoAudienceEffect with the bullet (audience options). */
void tooltipAutoAudienceEffectBulleted(bool newLine, int32_t index, CRichText& rt, int32_t code, int32_t p1, int32_t p2,
                                       int32_t p3, int32_t p4);
/** tooltipAutoAudienceEffect without bullet or line break (house actions and gifts). */
void tooltipAutoAudienceEffectPlain(CRichText& rt, int32_t code, int32_t p1, int32_t p2, int32_t p3, int32_t p4);

/** The officials-system effect being described (one global instance). */
struct CTooltipEffectModifyOfficialsSystem {
    uint8_t pending = 0;
    int32_t action = 0;
    int32_t actionValue = 0;
    int32_t who = 0;
    int32_t whoValue = 0;
    int32_t condition[4] = {};
    int32_t conditionValue[4] = {};
    uint8_t errorReported = 0;

    /** Writes the officials-system sentence and clears pending; an unsupported group,
     *  condition or action appends a red " !ERROR!" (logged once per run). */
    void analyse(CRichText& rt);
};
extern CTooltipEffectModifyOfficialsSystem tooltipOfficialsSystem;

/** Stores an officials-system effect in the global instance and writes it with the bullet. */
void tooltipAutoOfficialsSystemEffect(bool newLine, int32_t index, CRichText& rt, int32_t action, int32_t actionValue,
                                      int32_t who, int32_t whoValue, int32_t c1, int32_t v1, int32_t c2, int32_t v2,
                                      int32_t c3, int32_t v3, int32_t c4, int32_t v4);
