// startup.h: the start-up of the rules: everything the game reads or defines once before
// any game exists, so that a new game or a load finds it in place: the balance values of
// "data/balance.ini" and every built-in definition table (dynasty perks, planet types,
// rare resources, event modifiers, planet markers, megastructures, projects, fields of
// science, laws and reforms, council bills, house perks and agendas, court groups,
// scenario events, honorary titles).
//
// The application's start-up (gameDefinitionsInit, game/app) calls it after its own,
// windowed steps; every headless caller that builds or loads games (the autoplay driver,
// the test fixtures, the benchmarks, the fuzz targets) calls the same function, so that
// all of them play by the same rules. It needs the game's data folder in the current
// folder.
#pragma once

/** Reads the balance values and defines every start-up definition table, in the order
 *  the game has always defined them. Safe to call again at any time: each table is
 *  rebuilt from scratch, so a second call gives the same tables (also after
 *  gameStateResetAll, which empties them). Values a test needs different are set after
 *  it. */
void gameRulesStartup();
