// empire_standins.cpp: stand-ins for planets, economy and research functions that
// other modules call before their real code exists. Each does the least its callers need.
#include "empire/model/empire_services.h"

#include "gui/model/richtext.h"

/** Stand-in: no developer planet inspector yet, so no planet is marked. */
bool planetDeveloperMarker(int32_t /*planet*/) { return false; }

// [SECTION] Effect texts

/** Stand-in: the effect texts are not written yet; a neutral line names the effect. */
void tooltipAutoAudienceEffectBulleted(bool flag, int32_t /*zero*/, CRichText& rt, int32_t effect, int32_t a,
                                       int32_t /*b*/, int32_t /*c*/, int32_t /*d*/)
{
    if (effect == 0) return;
    if (flag || rt.hasContent) richTextNewLine(rt);
    richTextPrintf(rt, " * Audience effect %d (%d)", effect, a);
}
/** Stand-in: a neutral line names the group and the action. */
void tooltipAutoOfficialsSystemEffect(bool newLine, int32_t /*index*/, CRichText& rt, int32_t action,
                                      int32_t actionValue, int32_t who, int32_t /*whoValue*/, int32_t, int32_t,
                                      int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    if (newLine || rt.hasContent) richTextNewLine(rt);
    richTextPrintf(rt, " * Officials %d: action %d (%d)", who, action, actionValue);
}

/** Stand-in: a neutral line naming the triple (no effect texts yet). */
void tooltipAutoTechEffect(CRichText& rt, int32_t kind, int32_t subtype, int32_t value)
{
    richTextPrintf(rt, "Effect %d (%d, %+d)", kind, subtype, value);
}
