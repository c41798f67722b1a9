// rifts.cpp: the rift action of the audiences and the developer tools: opening the
// transdimensional rifts (with its report) or sealing them, and switching the invasion off.
#include "engine/core/log.h"
#include "engine/core/textcache.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "military/model/military_services.h"
#include "military/model/special_factions.h"

/** Opens (1, with its report) or seals (2) the transdimensional rifts. */
void actionOpenRifts(int32_t action)
{
    if (action == 1) {
        reportAddPicture(REPORT_KIND_EVENT_ALERT, REPORT_PIC_RIFTS, textCacheFind("Transdimensional rifts opened!"),
                         "%s",
                         textCacheFind("By an imperial order our scientists have destabilized transdimensional rifts "
                                       "which makes them open. The connection between our and another dimension has "
                                       "been established. One way connection to be precise! Detected incoming alien "
                                       "fleet."));
        logNotice("[action] OPEN TRANSDIMENSIONAL RIFTS\n");
        aliensOpenRifts();
    } else if (action == 2) {
        aliensSealRifts();
    }
}

/** The invasion's switch off (the rift state's first value); the counter stays. */
void aliensStopRiftInvasion() { game.riftState[0] = 0; }
