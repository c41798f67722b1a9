// portrait_preview.cpp: the portrait of a ruler chosen on the dynasty page before the
// game exists: the frame, the Emperor's office bar, the Empire's background and the face
// of the look the page describes, drawn from the look alone (no person record).
#include "court/model/card_rules.h"
#include "court/model/court_services.h"
#include "court/model/portrait_plan.h"
#include "court/ui/court_screens.h"
#include "court/ui/portrait.h"
#include "court/ui/portrait_cache.h"
#include "engine/gfx/draw.h"

/** See court_screens.h. */
void portraitDrawPreview(int32_t sex, int32_t ageClass, int32_t portraitSeed, int32_t houseScheme, int32_t x, int32_t y)
{
    gSetColor(255, 255, 255);
    gBlitFile(PORTRAIT_FRAME_FILE, x, y + 5);
    COfficeBarFacts facts;
    facts.office = OFFICE_EMPEROR;
    portraitDrawOfficeBar(officeBarCode(facts), 0, sex, x + 28, y + 2);
    gSetColor(255, 255, 255);
    gBlitFile(PORTRAIT_BG_EMPIRE, x + 13, y + 18);
    CPortraitSubject s;
    s.seed = static_cast<uint32_t>(portraitSeed);
    s.sex = sex == 1 ? 1 : 0;
    s.ageClass = ageClass == AGECLASS_OLD ? AGECLASS_OLD : AGECLASS_ADULT;
    s.office = OFFICE_EMPEROR;
    s.houseMember = true;
    s.memberRole = MEMBERROLE_HEAD;
    s.houseRank = HOUSERANK_EMPEROR;
    s.houseScheme = houseScheme;
    const int32_t face = portraitFaceImage(s);
    if (face > 0) gBlitScaled(face, x + 13, y + 18, PORTRAIT_FACE_SIZE, PORTRAIT_FACE_SIZE);
    gSetColor(255, 255, 255);
}
