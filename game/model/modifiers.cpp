// modifiers.cpp: modifier definitions, activation and expiry (see modifiers.h).
#include "game/model/modifiers.h"

#include "engine/core/log.h"
#include "game/model/records.h"

#include <cmath>

CModifierDefine modifierTable[MODIFIER_COUNT];

// The modifier being defined and the number of effects added to it so far.
static int32_t modifierDefining = 0;
static int32_t modifierDefiningEffects = 0;

/** Whether id addresses the table. */
static bool modifierIdValid(int32_t id) {
    return id >= 0 && id < MODIFIER_COUNT;
}

void modifierDefine(int32_t id, char type, float value, const char* name, const char* description) {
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

void modifierDefineAddEffect(int32_t kind, int32_t subtype, int32_t value) {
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

void modifierActivate(int32_t id) {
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
    // 25 turns at game speed 1, 30 at 2, 35 at 3.
    const int32_t base = static_cast<int32_t>(static_cast<float>(game.gameSpeed * 2 + 8) * 2.5f);
    const float end = static_cast<float>(base) * m.value + static_cast<float>(game.turn);
    int32_t endTurn;
    if (std::isnan(end)) endTurn = game.turn;
    else if (end >= 2147483520.0f) endTurn = INT32_MAX;  // largest float below 2^31
    else if (end <= -2147483648.0f) endTurn = INT32_MIN;
    else endTurn = static_cast<int32_t>(end);
    game.modifierEndTurn[id] = endTurn;
}

const char* modifierName(int32_t id) {
    if (!modifierIdValid(id)) {
        logError("[modifierName] id (=%d) out of range - ABORTED\n", id);
        return "???";
    }
    return modifierTable[id].name.c_str();
}

void modifiersExpire() {
    for (int32_t id = 0; id < MODIFIER_COUNT; id++) {
        if (!modifierTable[id].permanent && game.modifierEndTurn[id] <= game.turn) game.modifierActive[id] = 0;
    }
}

void modifiersResetDefinitions() {
    for (CModifierDefine& m : modifierTable) m = CModifierDefine();
    modifierDefining = 0;
    modifierDefiningEffects = 0;
}
