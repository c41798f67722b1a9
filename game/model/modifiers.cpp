// modifiers.cpp: modifier definitions, activation and expiry (see modifiers.h).
#include "game/model/modifiers.h"

#include "engine/core/log.h"
#include "game/model/records.h"
#include "game/model/rules.h"

#include <cmath>

CModifierDefine modifierTable[MODIFIER_COUNT];

// The modifier being defined and the number of effects added to it so far.
static int32_t modifierDefining = 0;
static int32_t modifierDefiningEffects = 0;

/** A float truncated toward zero into int32, clamped at the ends; NaN gives fallback. */
static int32_t modifierTruncate(float v, int32_t fallback) { return std::isnan(v) ? fallback : truncateToInt32(v); }

/** Whether id addresses the table. */
static bool modifierIdValid(int32_t id) { return id >= 0 && id < MODIFIER_COUNT; }

/** Starts the definition of a modifier. */
void modifierDefine(int32_t id, char type, float value, const char* name, const char* description)
{
    if (!modifierIdValid(id)) {
        // Nothing may be written outside the table; later effects are refused too.
        logError("modifierDefine id (=%d) out of range - ABORTED\n", id);
        modifierDefining = -1;
        modifierDefiningEffects = 0;
        return;
    }
    modifierDefining = id;
    modifierDefiningEffects = 0;
    CModifierDefine& m = modifierTable[id];
    m.defined = 1;
    if (type == 'p') m.permanent = 1;
    else if (type == 't') m.permanent = 0;
    else logFatalError("modifierDefine invalid type!\n");
    m.value = value;
    m.name = name ? name : "";
    m.description = description ? description : "";
}

/** Adds an effect to the modifier being defined (five at most). */
void modifierDefineAddEffect(int32_t kind, int32_t subtype, int32_t value)
{
    if (!modifierIdValid(modifierDefining)) {
        logError("modifierDefineAddEffect no modifier being defined - ABORTED\n");
        return;
    }
    if (modifierDefiningEffects >= MODIFIER_EFFECTS) {
        logError("modifierDefineAddEffect out of tech effect slots - ABORTED\n");
        return;
    }
    CModifierDefine& m = modifierTable[modifierDefining];
    m.kinds[modifierDefiningEffects] = kind;
    m.subtypes[modifierDefiningEffects] = subtype;
    m.values[modifierDefiningEffects] = value;
    modifierDefiningEffects++;
}

static float modifierBaseTurns();

/** Switches a modifier on, for good or until its end turn. */
void modifierActivate(int32_t id)
{
    if (!modifierIdValid(id)) {
        logError("[modifierActivate] id (=%d) out of range - ABORTED\n", id);
        return;
    }
    const CModifierDefine& m = modifierTable[id];
    game.modifierActive[id] = 1;
    if (m.permanent) {
        game.modifierEndTurn[id] = -1;
        return;
    }
    const float end = modifierBaseTurns() * m.value + static_cast<float>(game.turn);
    game.modifierEndTurn[id] = modifierTruncate(end, game.turn);
}

/** The turns of a temporary modifier before its duration factor. */
static float modifierBaseTurns()
{
    // 25 turns at game speed 1, 30 at 2, 35 at 3.
    // A game speed from a damaged save must not overflow: the sum is taken in 64 bits.
    const float baseF = static_cast<float>(static_cast<int64_t>(game.gameSpeed) * 2 + 8) * 2.5f;
    return static_cast<float>(modifierTruncate(baseF, 0));
}

/** See modifiers.h. */
int32_t modifierDurationTurns(int32_t id)
{
    if (!modifierIdValid(id) || modifierTable[id].permanent) return 0;
    return modifierTruncate(modifierBaseTurns() * modifierTable[id].value, 0);
}

/** The name of a modifier ("???" outside the table). */
const char* modifierName(int32_t id)
{
    if (!modifierIdValid(id)) {
        logError("[modifierName] id (=%d) out of range - ABORTED\n", id);
        return "???";
    }
    return modifierTable[id].name.c_str();
}

/** Switches off every temporary modifier whose end turn has come. */
void modifiersExpire()
{
    for (int32_t id = 0; id < MODIFIER_COUNT; id++) {
        if (!modifierTable[id].permanent && game.modifierEndTurn[id] <= game.turn) game.modifierActive[id] = 0;
    }
}

/** Forgets every definition (start-up state). */
void modifiersResetDefinitions()
{
    for (CModifierDefine& m : modifierTable) m = CModifierDefine();
    modifierDefining = 0;
    modifierDefiningEffects = 0;
}
