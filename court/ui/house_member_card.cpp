// house_member_card.cpp: the card of a house member over the house screen: the person,
// a first-person introduction and the actions the Emperor can take with that person
// (house_actions.h lists them with their costs and refusals; see politics_screens.h).
#include "court/model/court_actions.h"
#include "court/model/court_services.h"
#include "court/model/heraldry.h"
#include "court/model/house.h"
#include "court/model/house_actions.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/official_cards.h"
#include "court/ui/politics_screens.h"
#include "empire/model/effect_texts.h"
#include "engine/core/color_ids.h"
#include "gui/common.h"
#include "gui/model/icon_table.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

/** "Effects:" and a new line. */
void effectsHead(CRichText& rt) { richTextAppend(rt, "Effects:\n"); }

/** One effect line " <the audience effect's text>". */
void effectLine(CRichText& rt, int32_t code, int32_t a, int32_t b = 0, int32_t c = 0)
{
    // Each effect line is indented by one space and this helper adds no line break itself, so a
    // caller that lists two effects puts a richTextNewLine between the two calls.
    richTextAppend(rt, " ");
    tooltipAutoAudienceEffectPlain(rt, code, a, b, c, 0);
}

/** The progressive-cost line of the consort's and the spouse's actions. */
void progressiveLine(CRichText& rt)
{
    richTextAppendColored(rt, COLID_PALEYELLOW, "Progressively expensive action");
    richTextAppend(rt, " (");
    richTextAppendColored(rt, COLID_GREY, "the cost of this action increases each time it's used");
    richTextAppend(rt, ")");
}

/** The tooltip of a gift, or the season's limit. */
void giftTooltip(CRichText& rt, const CCourtAction& a, int32_t house)
{
    // At the season limit the refusal is the whole tooltip: the effects and the cost note are left
    // out. The button still gets its normal gift label, because memberActionText reads that from
    // the gift table separately.
    if (a.refusal == COURTREFUSAL_SEASON_LIMIT) {
        richTextAppend(rt, "This noble already received many gifts this season. Further letters/gifts/invitations will "
                           "not make the noble impressed.");
        return;
    }
    // The target of a gift action is an index into HOUSE_GIFTS, used here and again for the label
    // in memberActionText. No range check is made in either place, so whoever builds the action
    // has to set a valid index.
    const CHouseGift& g = HOUSE_GIFTS[a.target];
    richTextAppend(rt, g.label);
    richTextAppend(rt, "\n\n");
    effectsHead(rt);
    effectLine(rt, AE_HOUSEX_OPINION, house, g.opinion);
    richTextAppend(rt, "\n\n");
    richTextAppendColored(rt, COLID_BROWN, "Seasonal action");
    richTextAppend(rt, " (");
    richTextAppendColored(
        rt, COLID_GREY,
        "the cost of this action increases each time it's used, at the new season the counter is reset");
    richTextAppend(rt, ")\n\n");
    richTextAppendNote(rt, g.note);
}

/** The tooltip of granting title t to p. */
void titleTooltip(CRichText& rt, const CPersonnel& p, int32_t t, int32_t stock)
{
    const CHonoraryTitleGain gain = honoraryTitleGain(t);
    richTextPrintf(rt, "Grant honorary title \"%s\" to %s %s\n\n", honoraryTitleGetName(t), p.firstName, p.surname);
    // The sign mode stays on the rich text until it is changed, so it is set for the stock number
    // and put back to none straight afterwards. Without the reset the warning mode would also
    // apply to the gains printed further down.
    richTextSetSignMode(rt, RICHTEXT_SIGN_WARNING);
    richTextAppend(rt, "There are still ");
    richTextAppendInt(rt, stock);
    richTextAppend(rt, " titles of this type available to grant.\n\n");
    richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
    richTextAppend(rt, "Effects upon granting the title:\n * Opinion of house ");
    richTextAppendHouseCrest(rt, p.house);
    richTextPrintf(rt, "%s ", houseGetName(p.house));
    richTextAppendIntSigned(rt, gain.opinion);
    // The opinion line is printed for every title, but a title without an authority or monarchism
    // gain gets no line for it, so the list has one to three entries.
    if (gain.authority != 0) {
        richTextAppend(rt, "\n * Authority ");
        richTextAppendIntSigned(rt, gain.authority);
    }
    if (gain.monarchism != 0) {
        richTextAppend(rt, "\n * Monarchism ");
        richTextAppendIntSigned(rt, gain.monarchism);
    }
    richTextAppend(rt, "\n\n");
    richTextAppendNote(rt,
                       "Granting honorary titles to minor members of noble houses, depending on title, can increase "
                       "their Authority and/or Monarchism. In addition, opinion of the house always improves. Each "
                       "noble born can hold up to 3 honorary titles.");
}

/** The label and tooltip of a card action. */
std::string memberActionText(const CCourtAction& a, const CPersonnel& p, CRichText& rt)
{
    // The caller hands in the same rich text for one action after another, so it must be emptied
    // first. Otherwise each tooltip would begin with the text of the action before it.
    richTextClear(rt);
    const int32_t house = p.house;
    // Scratch space for one formatted label or sentence. Returning it is sound because the return
    // type is std::string, which copies the characters before the array goes out of scope;
    // snprintf cuts a longer text to 159 characters.
    char buf[160];
    switch (a.action) {
    case MEMBERACTION_ESTATE:
        richTextAppend(rt, "Upgrade of the royal house estate\n\nHouse estate level: ");
        // The action carries the level the upgrade leads to, and the tooltip shows the present
        // one. With a value of 4 the tooltip reads level 3 and the button offers an upgrade to
        // level 4.
        richTextAppendInt(rt, a.value - 1);
        richTextAppendIcon(rt, ICON_ESTATE);
        richTextAppend(rt, "\n\n");
        effectsHead(rt);
        richTextAppend(rt, " Estate increases Authority of the house by ");
        richTextAppendIntSigned(rt, static_cast<int32_t>(HOUSE_AUTHORITY_PER_ESTATE));
        richTextAppend(rt, " per estate level.\n\n");
        richTextAppendNote(rt,
                           "Each house maintains a large and expensive state which is both their home and a sign of "
                           "the house wealth and power.");
        std::snprintf(buf, sizeof buf, "Upgrade house estate to level %d", a.value);
        return buf;
    case MEMBERACTION_EFFORT:
        richTextAppend(rt, "The Empire needs me!\n\n");
        effectsHead(rt);
        effectLine(rt, AE_FOCUSPOINTS, static_cast<int32_t>(HOUSE_EFFORT_FOCUS));
        richTextAppend(rt, "\n\n");
        richTextAppendColored(rt, COLID_LILAC, "Extraordinary effort");
        richTextAppend(rt, " (");
        // The value is the number of uses left, not the number already spent. The buffer serves
        // the tooltip here, as this action's label is a fixed string.
        std::snprintf(buf, sizeof buf, "only %d such actions can be used per game, can still use %d such actions",
                      HOUSE_EFFORTS_PER_GAME, a.value);
        richTextAppendColored(rt, COLID_GREY, buf);
        richTextAppend(rt, ")\n\n");
        richTextAppendNote(rt, "The life of the Emperor is never easy, but sometimes it calls for especially great "
                               "sacrifice.");
        return "Make an extraordinary effort";
    case MEMBERACTION_REST:
    case MEMBERACTION_SHIFT_TASKS:
        // Rest and shifted tasks differ only in this opening sentence and in the label. They share
        // the cost note, the HOUSE_RELIEF_FOCUS gain and the closing note, so an edit below
        // changes both.
        richTextAppend(rt, a.action == MEMBERACTION_REST
                               ? "Proper rest is in order.\n\n"
                               : "Surely some tasks can be taken over by the imperial administration.\n\n");
        progressiveLine(rt);
        richTextAppend(rt, "\n\n");
        effectsHead(rt);
        effectLine(rt, AE_FOCUSPOINTS, static_cast<int32_t>(HOUSE_RELIEF_FOCUS));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           "A beloved one of unquestionable loyalty behind an imperial throne is an immense asset.");
        return a.action == MEMBERACTION_REST ? "Organize rest for the Emperor"
                                             : "Shift mundane tasks to the administration";
    case MEMBERACTION_GIFT: giftTooltip(rt, a, house); return HOUSE_GIFTS[a.target].label;
    case MEMBERACTION_SECRETS:
        richTextAppend(rt, "Secrets? What secrets?\n\n");
        effectsHead(rt);
        // The secrets change is passed as a negative amount: the house loses
        // HOUSE_SECRETS_PER_FAVOR secrets and the next effect line shows the one favor given in
        // return.
        effectLine(rt, AE_HOUSEX_STAT, house, HOUSEATTR_SECRETS, -HOUSE_SECRETS_PER_FAVOR);
        richTextNewLine(rt);
        effectLine(rt, AE_HOUSEX_FAVORS, house, 1);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, "Some secrets are too minor to be remembered.");
        return "There are some things concerning your house I wish to discuss";
    case MEMBERACTION_GRUDGE:
        richTextAppend(rt, "Remove grudge\n\n");
        progressiveLine(rt);
        richTextAppend(rt, "\n\n");
        effectsHead(rt);
        effectLine(rt, AE_HOUSEX_REMOVEGRUDGE, house);
        richTextAppend(rt, "\n\nThis house grudges: ");
        richTextAppendInt(rt, a.value);
        richTextAppendIcon(rt, ICON_GRUDGES);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(
            rt, "With effort, willing heart and a substantial monetary investment any grudge can be resolved.");
        return "Let's resolve your house grudges";
    case MEMBERACTION_MARRIAGE:
        richTextAppend(rt, "Arrange a political marriage\n\nRoyal family members ready for political marriages ");
        richTextSetSignMode(rt, RICHTEXT_SIGN_GOODPLUS);
        richTextAppendInt(rt, a.value);
        richTextSetSignMode(rt, RICHTEXT_SIGN_NONE);
        richTextAppend(rt, "\n\n");
        effectsHead(rt);
        // This effect is plain text with its own leading space and line break, matching the layout
        // that effectLine and richTextNewLine give to the three effects after it.
        richTextAppend(rt, " All grudges of the house are forgotten.\n");
        effectLine(rt, AE_HOUSEX_AUTHORITY, house, HOUSE_MARRIAGE_AUTHORITY);
        richTextNewLine(rt);
        effectLine(rt, AE_HOUSEX_MONARCHISM, house, HOUSE_MARRIAGE_MONARCHISM);
        richTextNewLine(rt);
        effectLine(rt, AE_HOUSEX_OPINION, house, HOUSE_MARRIAGE_OPINION);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           "Political marriage between minor members of nobles houses can forge new alliances and let "
                           "old grudges bygone.");
        return "Arrange political marriage";
    case MEMBERACTION_TITLE_INELIGIBLE:
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED, "Honorary titles can be granted to minor nobles only.");
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           "Heads of houses and their spouses are not eligible to hold any honorary titles according "
                           "to article 714 paragraph 6b of the 'Noble Born Heraldic Rules of Titles Assignment' act.");
        return "Grant honorary title";
    case MEMBERACTION_GRANT_TITLE:
        // For a title grant the target is the title's id and the value is how many of that title
        // can still be granted. The id is used again for the name in the label.
        titleTooltip(rt, p, a.target, a.value);
        std::snprintf(buf, sizeof buf, "%s \"%s\"", "Grant honorary title", honoraryTitleGetName(a.target));
        return buf;
    case MEMBERACTION_SCANDAL:
        richTextAppend(rt, "Investigate\n\n");
        effectsHead(rt);
        effectLine(rt, AE_HOUSEX_STAT, house, HOUSEATTR_SECRETS, 1);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt,
                           "Your spymaster will attempt to dig out dirty secrets of the minor noble which can be used "
                           "to compromise the house.");
        return "Find scandalous materials";
    // An action without a case gets this placeholder label and an empty tooltip, since the rich
    // text was cleared at the top. A new member action therefore needs its own case here, unless
    // the card handles it earlier as it does summons.
    default: return "???";
    }
}

}  // namespace

/** The card of the selected member with its actions. */
void houseMemberCard()
{
    CPoliticsScreensState& s = politicsScreens;
    const int32_t person = s.houseSelectedMember;
    // The selection is kept between frames, so the person it names is checked again on each draw.
    // When the check fails the selection goes back to 0 and nothing is drawn.
    if (!courtPersonValid(person)) {
        s.houseSelectedMember = 0;
        return;
    }
    std::string title, text;
    houseMemberCardText(person, title, text);
    // The box is drawn before the action buttons, and its result is only remembered here. The
    // selection is cleared at the end, after the actions have been handled.
    const bool closed = officialSalaryBox(person, 4, title.c_str(), text.c_str());
    // Both objects are static so that their storage is reused from frame to frame. Their contents
    // belong to the current draw: the list is handed to houseMemberActions again and the tooltip
    // is rebuilt for each button.
    static std::vector<CCourtAction> actions;
    static CRichText tip;
    houseMemberActions(person, actions);
    for (const CCourtAction& a : actions) {
        const CPersonnel& p = personnel[static_cast<size_t>(person)];
        // Summons have a button of their own that takes the description as plain text, so they
        // skip memberActionText and politicsActionButton. The target selects both the description
        // and the label, and the value is the number of known secrets, read only for the
        // investigation.
        if (a.action == MEMBERACTION_SUMMON) {
            char description[320];
            if (a.target == HOUSESUMMON_FIEFS)
                std::snprintf(description, sizeof description,
                              "Discuss granting/revoking fiefs or supporting reforms.");
            else
                std::snprintf(description, sizeof description,
                              "Threaten to start an official investigation (best used when accumulated many secrets of "
                              "the house). Right now the Imperial Spymaster knows %d secrets of this noble house.",
                              a.value);
            summonToAudienceButton(
                person, a.target == HOUSESUMMON_FIEFS ? "Summon to discuss fiefs & reforms" : "Summon to investigate",
                description, a.target, a.focus);
            continue;
        }
        const std::string label = memberActionText(a, p, tip);
        // The label and tooltip have to be built before this call, since the button takes both. A
        // click carries out the action on the person the card was opened for, with the action's
        // own target.
        if (politicsActionButton(label.c_str(), a, tip)) {
            houseMemberActionDo(person, a.action, a.target);
            break;  // the list is stale after a click
        }
    }
    // Closing is applied last, so the card is still drawn in full during the frame in which it is
    // closed.
    if (closed) s.houseSelectedMember = 0;
}
