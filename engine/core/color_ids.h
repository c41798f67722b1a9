// color_ids.h: the palette's colour ids by name. Every caller that selects a colour by id
// (text, drawing, rich texts, buttons, progress bars) uses these names; the colours behind
// the ids 1 to 34 are the interface kit's built-in table (gui/model/util.h).
//
// Ids are named by their colour; the five attribute colours are named by the attribute
// the game always prints in them.
#pragma once
#include <cstdint>

constexpr int32_t COLID_BLACK = 1;
constexpr int32_t COLID_WHITE = 2;
constexpr int32_t COLID_GREY = 3;  // numbers and notes
constexpr int32_t COLID_LIGHTGREY = 4;
constexpr int32_t COLID_RED = 5;        // bad
constexpr int32_t COLID_GREEN = 6;      // good
constexpr int32_t COLID_LIGHTBLUE = 7;  // highlights
constexpr int32_t COLID_YELLOW = 8;     // warnings
constexpr int32_t COLID_ORANGE = 9;     // progress and cautions
constexpr int32_t COLID_DARKCYAN = 12;  // scenario events, rare resources; Legislation, Archaeology, Stability reports
constexpr int32_t COLID_CYAN = 13;
constexpr int32_t COLID_JADE = 14;  // the Events reports, battle events
constexpr int32_t COLID_SALMON = 16;
constexpr int32_t COLID_CRIMSON = 19;
constexpr int32_t COLID_SAND = 22;   // projects, battle checks, the Protocol ministry
constexpr int32_t COLID_CORAL = 23;  // rebels, hostile agendas
constexpr int32_t COLID_PALEYELLOW = 25;
constexpr int32_t COLID_PALEGREEN = 26;
constexpr int32_t COLID_LILAC = 27;
constexpr int32_t COLID_BROWN = 28;
constexpr int32_t COLID_COMPETENCE = 29;
constexpr int32_t COLID_LOYALTY = 30;
constexpr int32_t COLID_CHARISMA = 31;
constexpr int32_t COLID_AUTHORITY = 32;
constexpr int32_t COLID_MONARCHISM = 33;
constexpr int32_t COLID_CADETBLUE = 34;
