// ships_save.h: the squadron-design and ship-model parts of the military save block:
// two counted vectors of raw records (CSquadron, then CShip), read into a staging copy,
// validated against the staged game and owner records, and committed only when the
// whole file was accepted.
#pragma once
#include <cstdint>
#include <vector>

struct CSaveWriter;
struct CSaveReader;
struct CGame;
struct COwner;
struct CSquadron;
struct CShip;

/** Appends the design vector (int32 count, then the records). */
void squadronSaveVector(CSaveWriter& out);
/** Appends the ship-model vector (int32 count, then the records). */
void shipSaveVector(CSaveWriter& out);
/** Reads the design vector into the staging copy. */
bool squadronLoadVector(CSaveReader& in);
/** Reads the ship-model vector into the staging copy. */
bool shipLoadVector(CSaveReader& in);
/** Range checks of the staged designs and ship models and of the owners' design and
 *  ship-model indexes: hull rows (with the first release's stand-in rows only where its
 *  games need them), owner ids, slot models and design indexes. A failure is recorded
 *  in the reader. */
void militaryShipsLoadValidate(CSaveReader& in, const CGame& stagedGame, const COwner* stagedOwners);
/** Replaces the designs and ship models with the staging copy; each ship model's own
 *  index is set from its position (the stored one is ignored). */
void militaryShipsLoadCommit();
/** Drops the staging copy (every load ends with it, refused or not). */
void militaryShipsLoadDiscard();
/** The staged designs and ship models of the load in progress, for the check of the
 *  whole state. */
const std::vector<CSquadron>& militaryLoadStagedSquadrons();
const std::vector<CShip>& militaryLoadStagedShips();
/** Whether a game started by this build version with this highest hull row needs the
 *  eleven stand-in hull rows of the first release. */
bool shipNeedsProxyHulls(const int32_t buildVersion[4], int32_t highestHullRow);
/** After a load: redefines every owner's ship models from the hull tables. */
void fixMilitaryShip_RedefineDefineAll();
/** After a load: shipApplyModernizations on every ship model. */
void shipApplyModernizationsAll();
