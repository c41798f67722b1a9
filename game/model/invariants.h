// invariants.h: the invariants the game records keep at any time in a game: no negative
// populations, cities or stocks, counts consistent with the records, every stored float a
// number. The loader refuses a staged game that breaks one (a damaged or forged file
// whose ids are all in range); the turn tests check the running game after every turn.
//
// The game records' invariants live here; each subsystem checks the values of its own
// staged records in its save block's check (game/flow/save_blocks.h), with
// CSaveReader::checkValue and CSaveReader::checkFinite.
#pragma once
#include <cstdint>
#include <string>

struct CGame;
struct COwner;
struct CPlanet;

/** The game records the invariants are checked on: the running game or the staging
 *  copy of a load. */
struct CGameRecordsView {
    const CGame* game = nullptr;
    const COwner* owners = nullptr;   ///< OWNER_SLOTS records
    const CPlanet* planets = nullptr; ///< planetCount records, planet 0 included
    int32_t planetCount = 0;          ///< PLANET_NUM
};

/** The view of the running game. */
CGameRecordsView gameRecordsLive();
/** The first invariant the records break, as a line for the log ("planet 5 race 3
 *  population -16777216"), or "" when they keep them all. */
std::string gameRecordsInvariantBroken(const CGameRecordsView& records);
