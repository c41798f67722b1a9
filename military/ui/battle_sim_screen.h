// battle_sim_screen.h: the battle simulator screens of the Squadrons tab: the panel that
// pits an Empire design against the known design of any owner with the officers of a
// chosen fleet (quick simulation: both survival ratios and the outcome), and the full
// simulation screen that reruns the battle with its log and shows it round by round.
//
// The screens run their battles on a simulator and a dice generator of their own
// (battleSimScreenSim): opening them never draws the game's dice, so no battle of a turn
// depends on whether the player looked at the simulator.
#pragma once
#include <cstdint>

#include "military/model/battle_sim.h"

/** The simulator screens' state (one instance, kept for the run). */
struct CBattleSimState {
    uint8_t fullScreenOpen = 0;  ///< the full simulation screen is shown
    uint8_t runRequested = 0;    ///< rerun the battle with its log before the next full-screen draw
    int32_t turnOfResults = 0;   ///< game turn in which the results were computed
    int32_t ownDesign = 0;       ///< the Empire design being tested (given every frame)
    int32_t enemyOwner = 0;      ///< owner whose known design is the opponent; chosen on first use
    int32_t enemyDesign = 0;     ///< that owner's known design
    int32_t fleet = 1;           ///< Empire fleet (1..7) whose officers lead the own side
    float ownSurvival = 0.0f;    ///< own survival ratio x 100
    float enemySurvival = 0.0f;  ///< enemy survival ratio x 100
    int32_t selectedRound = 1;   ///< round shown by the full screen
};
extern CBattleSimState battleSimState;
/** Set by the buttons that open the panel: the panel runs a fresh quick simulation. */
extern uint8_t battleSimRecalculate;
/** GUI ids of the screens: the full simulation's button, the full screen's rounds (+ round)
 *  and its next round. */
constexpr int32_t BATTLESIMID_FULL = 102;
constexpr int32_t BATTLESIMID_ROUND = 110;
constexpr int32_t BATTLESIMID_NEXT = 120;

/** The owner the panel opens against the first time: 5, or the first existing owner
 *  2..30 when 5 does not exist. */
int32_t battleSimDefaultEnemy();
/** The panel for an Empire design, or the full screen when it is open. */
void battleSimulatorPanel(int32_t ownDesign);
/** The full simulation screen (rerun: the battle was just run again). */
void battleSimulatorScreen(bool rerun);
/** The log events of the selected round, one after the other with a line between them. */
void battleSimDrawRoundEvents();
/** One side's snapshot of a round at the text cursor: crest, survival and every ship. */
void battleSimDrawSideRound(const CBattleSimRound& snapshot, int32_t round);
/** The screens' own simulator (its own dice, never the game's). */
CBattleSim& battleSimScreenSim();
/** Runs the screens' battle of the state's designs and fleet (logged or not) and stores
 *  both survival ratios x 100; a logged run starts the full screen at round 1. */
void battleSimScreenRun(bool logged);
/** Puts the state back to its start (the screens' tests; a new game keeps it, and the
 *  panel checks its designs before every run). */
void battleSimScreenReset();
