// achievements_test.cpp: the achievements through the scripted storefront backend:
// registration, once-per-run unlocks, failed, late and lost sign-ins with the queue,
// a backend that cannot start, the null backend, and the credentials kept out of the
// log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "menus/model/achievements.h"
#include "menus/model/menus_services.h"
#include "menus/model/storefront_scripted.h"
#include "tests/support/core/temp_folders.h"

namespace {

// The achievements layer and the environment are shared by the whole process, so both are reset
// before and after each test. A test describes the storefront in a script, calls start(), runs
// frames and then inspects the calls the backend recorded.
class AchievementsTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    // Not owned: start() hands the object to the layer and keeps this pointer for inspection. It
    // stays null in a test that never calls start(), and it must not be used after
    // achievementsResetAll() until the next start().
    CStorefrontScriptedBackend* backend_ = nullptr;

    void SetUp() override
    {
        achievementsResetAll();
        // Values set in the shell that runs the tests would otherwise reach the backend.
        unsetenv(ACHIEVEMENTS_CLIENT_ID_SETTING);
        unsetenv(ACHIEVEMENTS_CLIENT_SECRET_SETTING);
    }
    void TearDown() override
    {
        achievementsResetAll();
        unsetenv(ACHIEVEMENTS_CLIENT_ID_SETTING);
        unsetenv(ACHIEVEMENTS_CLIENT_SECRET_SETTING);
    }
    /** Installs a scripted backend and starts the layer. */
    void start(const CStorefrontScript& script)
    {
        auto b = std::make_unique<CStorefrontScriptedBackend>(script);
        // Taken before the move, which leaves b null.
        backend_ = b.get();
        achievementsSetBackend(std::move(b));
        achievementsInit();
    }
    static void frames(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) achievementsFrame();
    }
    static bool logged(const char* text)
    {
        // Matches any part of a message, so callers can pass just a prefix.
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) return true;
        return false;
    }
    static COnlineAchievementsPlatformSpecific& platform() { return achievementsPlatform(); }
};

}  // namespace

TEST_F(AchievementsTest, EighteenIdsRegisteredWithTheirKeys)
{
    start(CStorefrontScript());
    EXPECT_EQ(achievementsData().registered.size(), 18u);
    // Keys do not follow the id order (5 is a scenario key, and 6 is COMMON_3 while 7 is
    // COMMON_1), so these pairs guard against a renumbering. Ids 0 and 19 lie just outside the
    // registered 1 to 18 and give the placeholder key.
    const std::vector<std::pair<int32_t, const char*>> keys = {
        {1, "ACHIEVEMENT_VICTORY"},      {2, "ACHIEVEMENT_VICTORY_HARD"}, {5, "ACHIEVEMENT_VICTORY_SCENARIO_3"},
        {6, "ACHIEVEMENT_COMMON_3"},     {7, "ACHIEVEMENT_COMMON_1"},     {8, "ACHIEVEMENT_COMMON_2"},
        {13, "ACHIEVEMENT_POLITICAL_1"}, {18, "ACHIEVEMENT_PERSONNEL_4"}, {0, "__UNDEFINED_ACHIEVEMENT"},
        {19, "__UNDEFINED_ACHIEVEMENT"},
    };
    for (const auto& k : keys) EXPECT_STREQ(achievementKey(k.first), k.second) << k.first;
    EXPECT_FALSE(achievementRegister(1, "SOMETHING_ELSE"));
    EXPECT_STREQ(achievementKey(1), "ACHIEVEMENT_VICTORY") << "an id keeps its first key";
    EXPECT_TRUE(achievementRegister(40, "ACHIEVEMENT_EXTRA"));
}

TEST_F(AchievementsTest, SignedInRunSendsEachIdOnce)
{
    start(CStorefrontScript());
    // All of this happens inside achievementsInit(), before any frame. The first processData
    // delivers the sign-in, which allows the request; the second delivers the retrieved
    // achievements.
    const std::vector<std::string> startCalls = {"init .", "register 7",  "register 12", "register 13",
                                                 "signIn", "processData", "request",     "processData"};
    EXPECT_EQ(backend_->calls(), startCalls);
    EXPECT_TRUE(logged("[Nerrin API] Auth Success !\n"));
    EXPECT_TRUE(logged("[Nerrin API] Achievements Retrieve Success!\n"));
    EXPECT_EQ(platform().failed, 0);

    EXPECT_TRUE(achievementUnlock(1));
    EXPECT_FALSE(achievementUnlock(1)) << "the same id twice";
    EXPECT_FALSE(achievementUnlock(99)) << "not registered";
    EXPECT_FALSE(achievementUnlock(0));
    EXPECT_TRUE(achievementUnlock(6));
    frames(2);
    EXPECT_EQ(backend_->keysSet(), (std::vector<std::string>{"ACHIEVEMENT_VICTORY", "ACHIEVEMENT_COMMON_3"}));
    EXPECT_EQ(backend_->keysStored(), backend_->keysSet());
    // Once signed in, each accepted unlock brings its own store, unlike the queued unlocks of a
    // late sign-in, which share one.
    EXPECT_EQ(backend_->count("store"), 2);
    EXPECT_TRUE(logged("[Nerrin API] Achievements store success!\n"));

    achievementsShutdown();
    EXPECT_EQ(backend_->count("shutdown"), 1);
}

TEST_F(AchievementsTest, FailedSignInSendsNothing)
{
    CStorefrontScript script;
    script.signIn = EStorefrontReply::Failure;
    script.signInFailureReason = 5;
    start(script);
    EXPECT_TRUE(logged("[Nerrin API] Auth Failed! (5)\n"));
    EXPECT_EQ(platform().failed, 1);
    EXPECT_EQ(backend_->count("request"), 0);
    // The return value says that the id is new in this run, not that it was sent: both unlocks are
    // accepted and wait in the queue.
    EXPECT_TRUE(achievementUnlock(1));
    EXPECT_TRUE(achievementUnlock(2));
    frames(5);
    EXPECT_TRUE(backend_->keysSet().empty());
    EXPECT_EQ(backend_->count("store"), 0);
    EXPECT_EQ(platform().pending.size(), 2u);
    achievementsShutdown();
    EXPECT_TRUE(platform().pending.empty()) << "dropped at exit";
}

TEST_F(AchievementsTest, LateSignInFlushesTheQueueInOneStore)
{
    CStorefrontScript script;
    // With a delay of 3 the processing done during init gets no answer, nor do the first two
    // frames; the third frame delivers it.
    script.signInDelay = 3;
    start(script);
    EXPECT_EQ(platform().signedIn, 0);
    // Set because init ended without a sign-in, yet it is not final: the later sign-in below still
    // gets its request and flushes the queue.
    EXPECT_EQ(platform().failed, 1);
    EXPECT_TRUE(achievementUnlock(1));
    EXPECT_TRUE(achievementUnlock(10));
    frames(2);
    EXPECT_EQ(backend_->count("request"), 0);
    frames(1);  // the sign-in arrives; the achievements are asked for
    EXPECT_EQ(platform().signedIn, 1);
    EXPECT_EQ(backend_->count("request"), 1);
    EXPECT_TRUE(backend_->keysSet().empty()) << "not before the achievements are retrieved";
    // These frames deliver the retrieval, after which both keys go out in unlock order with a
    // single store.
    frames(3);
    EXPECT_EQ(backend_->keysSet(), (std::vector<std::string>{"ACHIEVEMENT_VICTORY", "ACHIEVEMENT_COMMON_5"}));
    EXPECT_EQ(backend_->count("store"), 1);
    EXPECT_EQ(backend_->keysStored(), backend_->keysSet());
    EXPECT_TRUE(platform().pending.empty());
    frames(3);
    EXPECT_EQ(backend_->count("request"), 1);
    EXPECT_EQ(backend_->count("store"), 1);
}

TEST_F(AchievementsTest, LostSignInQueuesTheNextUnlocks)
{
    CStorefrontScript script;
    // Startup uses processData calls 1 and 2, so the loss strikes in the first frame, after a
    // successful sign-in and retrieval.
    script.lostAtProcessCall = 3;
    start(script);
    frames(1);
    EXPECT_EQ(platform().signedIn, 0);
    EXPECT_TRUE(logged("[Nerrin API] Auth Lost! \n"));
    EXPECT_TRUE(achievementUnlock(3));
    frames(3);
    EXPECT_TRUE(backend_->keysSet().empty());
    EXPECT_EQ(platform().pending.size(), 1u);
}

TEST_F(AchievementsTest, RetrievalAndStoreFailuresAreLoggedOnly)
{
    CStorefrontScript script;
    script.retrieve = EStorefrontReply::Failure;
    start(script);
    EXPECT_TRUE(logged("[Nerrin API] Achievements Retrieve Failed!!\n"));
    EXPECT_TRUE(achievementUnlock(1));
    // Signed in but without retrieved achievements, the layer holds the key back.
    frames(3);
    EXPECT_TRUE(backend_->keysSet().empty());
    // Without this reset id 1 would still count as unlocked, and the second half's
    // achievementUnlock(1) would return false.
    achievementsResetAll();

    // A fresh script, so that the retrieval succeeds again and the run gets as far as the store.
    script = CStorefrontScript();
    script.store = EStorefrontReply::Failure;
    start(script);
    EXPECT_TRUE(achievementUnlock(1));
    frames(1);
    EXPECT_TRUE(logged("[Nerrin API] Achievements store failed!\n"));
    EXPECT_TRUE(backend_->keysStored().empty());
    EXPECT_FALSE(achievementUnlock(1)) << "an unlock the storefront did not take still counts for the run";
}

TEST_F(AchievementsTest, BackendThatCannotStartIsNeverShutDown)
{
    CStorefrontScript script;
    script.initSucceeds = false;
    start(script);
    EXPECT_EQ(backend_->calls(), (std::vector<std::string>{"init ."}));
    EXPECT_TRUE(achievementUnlock(1));
    frames(2);
    achievementsShutdown();
    // Comparing the whole call list shows that after the failed init there was no registration,
    // sign-in, processing or shutdown, although an unlock, two frames and a shutdown were asked of
    // the layer.
    EXPECT_EQ(backend_->calls(), (std::vector<std::string>{"init ."}));
}

TEST_F(AchievementsTest, NullBackendQueuesAndDropsAtExit)
{
    // Called directly instead of through start(), so no scripted backend is installed and backend_
    // stays null. The layer still counts as started, but never signs in, and the queue keeps its
    // unlock order over the ten frames.
    achievementsInit();
    EXPECT_EQ(platform().started, 1);
    EXPECT_EQ(platform().signedIn, 0);
    EXPECT_TRUE(achievementUnlock(1));
    EXPECT_TRUE(achievementUnlock(2));
    frames(10);
    EXPECT_EQ(platform().pending, (std::vector<std::string>{"ACHIEVEMENT_VICTORY", "ACHIEVEMENT_VICTORY_HARD"}));
    achievementsShutdown();
    EXPECT_TRUE(platform().pending.empty());
    EXPECT_FALSE(logged("[Nerrin API] Auth"));
}

TEST_F(AchievementsTest, CredentialsReachTheBackendButNeverTheLog)
{
    const std::string id = "40213377000012345";
    const std::string secret = "0a15473bdef6f62723b31bfdb08f520f7bcf1f301bab67860fa5b7d5138420d6";
    // Points the preferences path at the temporary folder before the first message of the test is
    // logged, as the log file is read back at the end.
    std::snprintf(PrefPath, sizeof(PrefPath), "%s", folders_.gameFolder().c_str());
    // Must come after SetUp(), which clears both variables, and before start(), whose init passes
    // them to the backend.
    setenv(ACHIEVEMENTS_CLIENT_ID_SETTING, id.c_str(), 1);
    setenv(ACHIEVEMENTS_CLIENT_SECRET_SETTING, secret.c_str(), 1);
    logNotice("run with a scripted storefront\n");
    CStorefrontScript script;
    script.signIn = EStorefrontReply::Failure;
    script.signInFailureReason = 401;
    // The refusal arrives in a frame rather than during init, so the log is checked for that path
    // too.
    script.signInDelay = 1;
    start(script);
    EXPECT_EQ(backend_->clientId(), id);
    EXPECT_EQ(backend_->clientSecret(), secret);
    EXPECT_TRUE(achievementUnlock(1));
    frames(3);
    achievementsShutdown();
    achievementsResetAll();

    CStorefrontScript good;
    // The variables are still set, so the successful run is covered with the same credentials.
    start(good);
    EXPECT_TRUE(achievementUnlock(1));
    frames(2);
    achievementsShutdown();

    std::string all;
    // Joining the messages also catches a value split over two consecutive ones.
    for (const CLogMessage& m : engineLog.stored) all += m.text;
    // The expected message must be present first; on an empty log the absence checks below would
    // pass without proving anything.
    EXPECT_NE(all.find("[Nerrin API] Auth Failed! (401)"), std::string::npos);
    EXPECT_EQ(all.find(secret), std::string::npos);
    EXPECT_EQ(all.find(id), std::string::npos);
    ASSERT_FALSE(engineLog.path.empty());
    const std::string file = folders_.readFile(engineLog.path);
    EXPECT_NE(file.find("[Nerrin API] Auth Success !"), std::string::npos);
    EXPECT_EQ(file.find(secret), std::string::npos);
    // A shortened secret would slip past the full search, so its first 16 characters are looked
    // for as well.
    EXPECT_EQ(file.find(secret.substr(0, 16)), std::string::npos);
    EXPECT_EQ(file.find(id), std::string::npos);
    for (const std::string& call : backend_->calls()) EXPECT_EQ(call.find(secret), std::string::npos) << call;
}

TEST_F(AchievementsTest, WithoutSettingsTheCredentialsAreEmpty)
{
    start(CStorefrontScript());
    EXPECT_TRUE(backend_->clientId().empty());
    EXPECT_TRUE(backend_->clientSecret().empty());
}
