// audience_cards_test.cpp: the day's audiences in real frames: where the cards stand and
// how they page, twelve cards drawn, the opening click that picks nothing, and a whole
// audience day played by clicks and resolved at End Turn.
#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/throne_room.h"
#include "court/ui/audience_screen.h"
#include "court/ui/portrait_cache.h"
#include "engine/core/color.h"
#include "gui/model/gui_services.h"
#include "gui/window.h"
#include "menus/model/options.h"
#include "tests/screens/ingame_test_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class AudienceCardsTest : public CIngameTest {
protected:
    std::vector<int32_t> courtiers;
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        audienceTypesDefineAll();
        audienceQueueClear();
        audienceScreenReset();
        optionsCustom.set(OPTION_KEEP_AUDIENCE_WINDOW, false);
        for (int32_t i = 1; i < static_cast<int32_t>(personnel.size()); i++)
            if (personnel[static_cast<size_t>(i)].alive && personnel[static_cast<size_t>(i)].courtier)
                courtiers.push_back(i);
        ASSERT_GE(courtiers.size(), 19u);
        inGameScreenId = INGAME_SCREEN_EMPIRE;
        inGameSubTab = INGAME_SUBTAB_EMPIRE_AUDIENCE;
        inGameSubSubTab = AUDIENCE_TAB_LIST;
        game.audienceDayFlag = 1;
    }
    void TearDown() override
    {
        audienceQueueClear();
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Queues n visits of courtiers. */
    void queue(int32_t n)
    {
        for (int32_t k = 0; k < n; k++) audienceAdd(AUDIENCETYPE_VISIT, 0, 0, courtiers[static_cast<size_t>(k)]);
    }
    /** The zone top and the content x of the Empire window. */
    int32_t zt() const { return iWindowContent.y + variableGet("audiencezone:sy"); }
    int32_t cx() const { return iWindowContent.x; }
    /** The element of the last frame whose rectangle holds the point, id in lo..hi; null none. */
    const CGUIElement* elementAt(int32_t x, int32_t y, int32_t lo, int32_t hi) const
    {
        for (const CGUIElement& e : placedElements)
            if (e.id >= lo && e.id <= hi && x >= e.x && x < e.x + e.w && y >= e.y && y < e.y + e.h) return &e;
        return nullptr;
    }
};

TEST_F(AudienceCardsTest, EightCardsStartAtContentXPlus124)
{
    queue(8);
    gameFrame();
    // The first card stands at content x + 124 (moved right by 64) in the lowered row.
    driver().click(cx() + 124 + 10, zt() + 128 + 60);
    gameFrame();
    EXPECT_EQ(1, SELECTED_AUDIENCE);
    SELECTED_AUDIENCE = 0;
    gameFrame();
    driver().click(cx() + 60 + 10, zt() + 128 + 60);  // where it would stand without the move
    gameFrame();
    EXPECT_EQ(0, SELECTED_AUDIENCE);
}

TEST_F(AudienceCardsTest, NineteenAudiencesGiveTwoPages)
{
    queue(19);
    gameFrame();
    EXPECT_FALSE(placed(AUDIENCEID_PAGE_BACK));  // no "<" on the first page
    ASSERT_TRUE(placed(AUDIENCEID_PAGE_ON));
    const CGUIElement* on = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.id == AUDIENCEID_PAGE_ON) on = &e;
    ASSERT_NE(nullptr, on);
    driver().click(on->x + on->w / 2, on->y + on->h / 2);
    gameFrame();
    EXPECT_EQ(2, audienceScreenState.page);
    gameFrame();
    EXPECT_TRUE(placed(AUDIENCEID_PAGE_BACK));
    EXPECT_FALSE(placed(AUDIENCEID_PAGE_ON));
    // Page 2 shows the 19th card at the first place, not centred.
    driver().click(cx() + 60 + 10, zt() + 60);
    gameFrame();
    EXPECT_EQ(19, SELECTED_AUDIENCE);
}

TEST_F(AudienceCardsTest, TwelveCardsRender)
{
    queue(12);
    portraitCacheClear();
    gameFrame(true);
    // Every card's band in the visiting colour (150, 100, 0) at its place.
    for (int32_t j = 0; j < 12; j++) {
        int32_t x = 0, y = 0;
        audienceCardPlace(j, 12, cx(), zt(), &x, &y);
        const CPixel band = pixel(x + 60, y + 10);
        EXPECT_EQ((CPixel{150, 100, 0}), band) << j;
    }
    EXPECT_EQ(12, portraitCacheComposites());  // twelve faces
}

TEST_F(AudienceCardsTest, TheOpeningClickPicksNoOption)
{
    // The test audience has many options: some lie over the card's place.
    audienceAdd(AUDIENCETYPE_TEST, 0, 0, courtiers[0]);
    gameFrame();
    int32_t x = 0, y = 0;
    audienceCardPlace(0, 1, cx(), zt(), &x, &y);
    // Find a point of the card that an option of the panel covers.
    SELECTED_AUDIENCE = 1;
    gameFrame();
    int32_t px = -1, py = -1;
    for (int32_t ty = y; ty < y + AUDIENCE_CARD_HOVER_H && px < 0; ty += 2)
        for (int32_t tx = x; tx < x + AUDIENCE_CARD_HOVER_W && px < 0; tx += 4)
            if (elementAt(tx, ty, 1, 12)) px = tx, py = ty;
    ASSERT_GE(px, 0) << "no option over the card: the test needs one";
    SELECTED_AUDIENCE = 0;
    gameFrame();
    driver().click(px, py);
    gameFrame();
    EXPECT_EQ(1, SELECTED_AUDIENCE);  // opened
    EXPECT_EQ(0, audienceQueue[1].done);
    EXPECT_EQ(0, audienceQueue[1].chosenOption);
    // A later click on the same place picks that option.
    driver().click(px, py);
    gameFrame();
    EXPECT_EQ(1, audienceQueue[1].done);
    EXPECT_EQ(0, SELECTED_AUDIENCE);  // back to the list without "Do not auto close"
}

TEST_F(AudienceCardsTest, EveryOptionShowsTheLinesOfItsEffects)
{
    // The explorer's options carry effects only; the test audience mixes effects and
    // officials-system lines. Hovering each option shows its tooltip: the effect lines.
    struct Case {
        int32_t type, value;
    };
    for (const Case c : {Case{AUDIENCETYPE_EXPLORER, 1}, Case{AUDIENCETYPE_TEST, 0}}) {
        audienceQueueClear();
        audienceAdd(c.type, 0, c.value, courtiers[0]);
        SELECTED_AUDIENCE = 1;
        auto room = [] {
            iWindowOpen(0, 0, -1, -1);
            audienceScreen();
            iWindowEnd();
        };
        screenFrame(
            [&] {
                room();
                tooltipReset();
            },
            false);
        std::vector<CGUIElement> options;
        for (const CGUIElement& e : placedElements)
            if (e.id >= 1 && e.id <= AUDIENCE_OPTIONS_MAX && e.w == AUDIENCE_OPTION_W) options.push_back(e);
        int32_t effectOnly = 0;
        for (const CGUIElement& e : options) {
            const CAudienceOption& opt = audienceCurrent.options[e.id];
            const std::string expected = richTextPlain(opt.tooltip);
            const std::string shown = hoverTip(room, e.x + 400, e.y + 14);
            EXPECT_EQ(expected, shown) << c.type << " option " << e.id;
            if (!opt.tooltipHasText && !expected.empty()) effectOnly++;
        }
        EXPECT_GE(effectOnly, 2) << c.type;
    }
    // The explorer's generous option names what it costs and what it brings.
    audienceQueueClear();
    audienceAdd(AUDIENCETYPE_EXPLORER, 0, 1, courtiers[0]);
    audiencePrepare(1);
    const std::string third = richTextPlain(audienceCurrent.options[3].tooltip);
    EXPECT_NE(std::string::npos, third.find("Cost 8,000")) << third;
    EXPECT_NE(std::string::npos, third.find("\n Extra +3 exploration attempts each turn for the next 6 turns."))
        << third;
}

/** What the composed test audience holds: its options, a long text and a note. */
struct CPanelCase {
    int32_t options;
    bool longText;
    bool note;
};
CPanelCase panelCase;

void buildPanelCase(const CAudience&)
{
    audienceSetTitle("A petition");
    std::string text = "A long petition is read out before the throne.";
    if (panelCase.longText)
        for (int32_t i = 0; i < 4; i++) text += " The petitioners list their grievances one by one, at length.";
    audienceSetText(text.c_str());
    for (int32_t o = 1; o <= panelCase.options; o++) {
        audienceAddOptionf(o == 1, "Answer number %d.", o);
        audienceOptionEffect(AE_MONEY, -100 * o);
    }
    if (panelCase.note) audienceSetNote("A note under the options, on what the answers may bring later.");
}

TEST_F(AudienceCardsTest, TheDecisionPanelKeepsItsOptionsAboveItsFooterAtTheShippedSize)
{
    ASSERT_TRUE(glFixtureOpenWindow(1280, 768));
    queue(1);
    audiencePrepare(1);  // the catalogue is defined at the first composition: before ours
    audienceTypeDefine(AUDIENCETYPE_TEST, buildPanelCase);
    for (const CPanelCase c : {CPanelCase{1, false, false}, CPanelCase{4, true, true}, CPanelCase{10, false, false},
                               CPanelCase{12, true, true}}) {
        panelCase = c;
        audienceQueueClear();
        audienceAdd(AUDIENCETYPE_TEST, 0, 0, courtiers[0]);
        SELECTED_AUDIENCE = 1;
        gameFrame();
        std::vector<CGUIElement> options;
        for (const CGUIElement& e : placedElements)
            if (e.id >= 1 && e.id <= AUDIENCE_OPTIONS_MAX && e.w == AUDIENCE_OPTION_W) options.push_back(e);
        ASSERT_EQ(static_cast<size_t>(c.options), options.size()) << c.options;
        for (size_t k = 1; k < options.size(); k++) EXPECT_EQ(31, options[k].y - options[k - 1].y) << c.options;
        const CGUIElement* prev = find(AUDIENCEID_DECISION_PREV);
        const CGUIElement* keep = find(AUDIENCEID_DECISION_KEEP_OPEN);
        ASSERT_TRUE(prev && keep) << c.options;
        // The footer's line of text stands 15 above the buttons; the note (one line of the
        // tiny font) lies between the last option and that line.
        const int32_t lastBottom = options.back().y + options.back().h;
        EXPECT_LE(lastBottom + (c.note ? 12 : 0) + 4, prev->y - 15) << c.options;
        EXPECT_GE(keep->y, lastBottom) << c.options;
        // The panel stays inside the Empire window's content.
        EXPECT_GE(options.front().y, iWindowContent.y) << c.options;
        EXPECT_LE(prev->y + prev->h, iWindowContent.y + iWindowContent.h) << c.options;
        if (c.options == 1) {
            // The usual box: 420 high at 145 under the content's top, buttons at 395 - 5.
            EXPECT_EQ(iWindowContent.y + 145 + 390, prev->y);
        }
    }
}

/** An audience of three answers whose last is the default. */
void buildDefaultLast(const CAudience&)
{
    audienceSetTitle("Three answers");
    audienceSetText("The petitioner waits for the answer.");
    for (int32_t o = 1; o <= 3; o++) {
        audienceAddOptionf(o == 3, "Answer number %d.", o);
        audienceOptionEffect(AE_MONEY, -100 * o);
    }
}

TEST_F(AudienceCardsTest, TheOptionThatWillApplyCarriesTheEmpiresCrest)
{
    // The crest marks the option that applies: the one chosen, and until one is chosen the
    // default (the end of turn records it as the choice). Opening the audience records
    // nothing.
    queue(1);
    audiencePrepare(1);  // the catalogue is defined at the first composition: before ours
    audienceTypeDefine(AUDIENCETYPE_TEST, buildDefaultLast);
    audienceQueueClear();
    audienceAdd(AUDIENCETYPE_TEST, 0, 0, courtiers[0]);
    SELECTED_AUDIENCE = 1;
    gameFrame();  // opened: the next frames draw the panel as it stays
    // The pixels where an option's crest goes (32 x 32 from 5 right of and 4 above the
    // button's corner), option by option, in the frame drawn last.
    const auto crestPlaces = [this]() {
        std::vector<CGUIElement> options;
        for (const CGUIElement& e : placedElements)
            if (e.id >= 1 && e.id <= AUDIENCE_OPTIONS_MAX && e.w == AUDIENCE_OPTION_W) options.push_back(e);
        std::vector<std::vector<CPixel>> places;
        for (const CGUIElement& e : options) {
            std::vector<CPixel> place;
            for (int32_t y = e.y - 4; y < e.y + 28; y++)
                for (int32_t x = e.x + 5; x < e.x + 37; x++) place.push_back(pixel(x, y));
            places.push_back(place);
        }
        return places;
    };
    // With the given option recorded as chosen.
    const auto chosenPlaces = [&](int32_t chosen) {
        audienceQueue[1].chosenOption = chosen;
        gameFrame(true);
        return crestPlaces();
    };
    const std::vector<std::vector<CPixel>> none = chosenPlaces(0);
    EXPECT_EQ(0, audienceQueue[1].chosenOption);  // drawing chose nothing
    EXPECT_EQ(0, audienceQueue[1].done);
    const std::vector<std::vector<CPixel>> last = chosenPlaces(3), first = chosenPlaces(1);
    ASSERT_EQ(3u, none.size());
    ASSERT_EQ(3u, first.size());
    EXPECT_TRUE(none == last) << "nothing chosen: the default, the last option, carries the crest";
    EXPECT_FALSE(none[2] == first[2]) << "the crest is drawn where the chosen option's goes";
    EXPECT_FALSE(none[0] == first[0]);
    EXPECT_TRUE(none[1] == first[1]);

    // The frame whose click chooses the first option: the default below it carries no
    // crest in that frame either (its lower rows: the clicked option's tooltip reaches
    // the top of its place).
    audienceQueue[1].chosenOption = 0;
    gameFrame();
    const CGUIElement* option = nullptr;
    for (const CGUIElement& e : placedElements)
        if (e.id == 1 && e.w == AUDIENCE_OPTION_W) option = &e;
    ASSERT_NE(option, nullptr);
    driver().click(option->x + option->w - 10, option->y + 10);
    gameFrame(true);
    ASSERT_EQ(1, audienceQueue[1].chosenOption);
    const auto lowerRows = [](const std::vector<CPixel>& place) {
        return std::vector<CPixel>(place.begin() + 16 * 32, place.end());  // rows 16..31 of 32
    };
    EXPECT_FALSE(lowerRows(none[2]) == lowerRows(first[2])) << "the crest reaches the lower rows";
    EXPECT_TRUE(lowerRows(crestPlaces()[2]) == lowerRows(first[2]))
        << "the default's crest is gone in the frame of the click";
}

TEST_F(AudienceCardsTest, TheCardsCrestsEndAboveTheName)
{
    // A race's name stands 114 under the portrait's top; the large crests of the audience
    // cards (the Empire's 72 high from "audiencecrest:y" - 5, a race's 44 high from
    // "audiencecrest:y" + 20) end above it.
    const int32_t v = variableGet("audiencecrest:y");
    for (const int32_t bottom : {v - 5 + 72, v + 20 + 44}) EXPECT_LE(bottom, 114) << bottom;
}

TEST_F(AudienceCardsTest, TheCardAndThePanelLookTheSameWhateverTextEffectWasLeftOn)
{
    // A court audience brought by the chancellor (no house, no race: nothing on the left
    // column resets the text effect); drawn after a screen that left the outline on, and
    // after one that left no effect.
    audienceAdd(AUDIENCETYPE_COURT, 0, 1, personnelFindOrCreateByOffice(OFFICE_CHANCELLOR));
    SELECTED_AUDIENCE = 1;
    const auto room = [](int32_t effectBefore) {
        return [effectBefore] {
            tSetEffect(effectBefore);
            iWindowOpen(0, 0, -1, -1);
            audienceScreen();
            iWindowEnd();
            tSetEffect(TEXT_EFFECT_NONE);
        };
    };
    screenFrame(room(TEXT_EFFECT_NONE), false);
    screenFrame(room(TEXT_EFFECT_NONE), true);
    const std::vector<uint8_t> plain = pixels;
    screenFrame(room(TEXT_EFFECT_OUTLINE), true);
    ASSERT_EQ(plain.size(), pixels.size());
    int32_t differing = 0;
    for (size_t i = 0; i < plain.size(); i++) differing += plain[i] != pixels[i];
    EXPECT_EQ(0, differing);
}

TEST_F(AudienceCardsTest, TheTextAfterABadgeOrARaceRelationGoesOnInThePanelsStyle)
{
    // The GOOD or BAD badge of a ministry audience and an alien owner's relation print
    // outlined in a style of their own; the audience's text after them goes on in the
    // style the panel set before them (plain on purpose), not in one the helper left.
    struct Case {
        const char* what;
        int32_t type, subtype, value, owner;
        std::vector<std::string> first;  ///< the helper's outlined word (one of these)
        std::string last;                ///< the helper's last text ("": the outlined word)
    };
    const Case cases[] = {
        {"a good ministry event", AUDIENCETYPE_MINISTRY_FIRST, 101, -1, 0, {"GOOD"}, "Event"},
        {"a bad ministry event", AUDIENCETYPE_MINISTRY_FIRST + 2, 201, -2, 0, {"BAD"}, "Event"},
        {"an invited ambassador", AUDIENCETYPE_DIPLOMACY, 251, 0, 17, {"Peace", "War", "Truce"}, ""},
    };
    for (const Case& c : cases) {
        audienceQueueClear();
        if (c.owner != 0) audienceAddToQueue(c.type, c.subtype, c.value, 0, c.owner, 1);
        else audienceAdd(c.type, c.subtype, c.value, courtiers[0]);
        SELECTED_AUDIENCE = 1;
        screenFrame(
            [] {
                iWindowOpen(0, 0, -1, -1);
                audienceScreen();
                iWindowEnd();
            },
            false);
        const std::vector<CLayoutItem>& items = layoutGuardRecord().items;
        size_t word = items.size(), last = items.size();
        for (size_t i = 0; i < items.size() && last == items.size(); i++) {
            if (items[i].kind != LAYOUT_TEXT) continue;
            const bool outlined = std::find(c.first.begin(), c.first.end(), items[i].text) != c.first.end();
            if (word == items.size() && outlined) word = i;
            if (word != items.size() && (c.last.empty() ? i == word : items[i].text == c.last)) last = i;
        }
        ASSERT_LT(last, items.size()) << c.what;
        EXPECT_EQ(TEXT_EFFECT_OUTLINE, items[word].effect) << c.what;
        size_t after = last + 1;
        while (after < items.size() && items[after].kind != LAYOUT_TEXT) after++;
        ASSERT_LT(after, items.size()) << c.what;
        const CLayoutItem& text = items[after];
        EXPECT_NE("-NULL-", text.text) << c.what << ": the audience is composed";
        EXPECT_EQ(TEXT_EFFECT_NONE, text.effect) << c.what << ": " << text.text;
        EXPECT_TRUE(text.effectPlain) << c.what << ": " << text.text;
        EXPECT_LT(text.effectSet, items[word].effectSet)
            << c.what << ": \"" << text.text << "\" takes the helper's effect";
    }
    SELECTED_AUDIENCE = 0;
}

TEST_F(AudienceCardsTest, AWholeDayPlayedByClicksResolvesAtEndTurn)
{
    queue(3);
    game.audienceNotViewed = 1;
    game.audiencePending = 1;
    gameFrame();
    for (int32_t j = 0; j < 3; j++) {
        int32_t x = 0, y = 0;
        audienceCardPlace(j, 3, cx(), zt(), &x, &y);
        driver().click(x + 60, y + 150);
        gameFrame();
        ASSERT_EQ(j + 1, SELECTED_AUDIENCE);
        gameFrame();
        const CGUIElement* option = nullptr;
        for (const CGUIElement& e : placedElements)
            if (e.id == 1 && e.w == AUDIENCE_OPTION_W) option = &e;
        ASSERT_NE(nullptr, option);
        driver().click(option->x + 300, option->y + 10);
        gameFrame();
        EXPECT_EQ(1, audienceQueue[static_cast<size_t>(j + 1)].done);
        EXPECT_EQ(1, audienceQueue[static_cast<size_t>(j + 1)].chosenOption);
    }
    EXPECT_EQ(0, game.audienceNotViewed);
    const int32_t turn = game.turn;
    driver().click(screenWidth - 62, 20);  // End Turn
    gameFrame();
    EXPECT_EQ(turn + 1, game.turn);
    EXPECT_EQ(0, audienceQueueCount());  // resolved and emptied
    for (int32_t k = 0; k < 3; k++)
        EXPECT_EQ(turn + 1, personnel[static_cast<size_t>(courtiers[static_cast<size_t>(k)])].lastAudienceTurn);
}

}  // namespace
