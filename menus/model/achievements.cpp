// achievements.cpp: the achievements and their storefront side (see achievements.h).
#include "menus/model/achievements.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "menus/model/menus_services.h"

namespace {

/** One registration: id and key. */
struct CAchievementDefine {
    int32_t id;
    const char* key;
};

/** The achievements in the order they are registered. */
constexpr CAchievementDefine ACHIEVEMENT_DEFINES[ACHIEVEMENT_COUNT] = {
    {ACHIEVEMENT_VICTORY, "ACHIEVEMENT_VICTORY"},
    {ACHIEVEMENT_VICTORY_HARD, "ACHIEVEMENT_VICTORY_HARD"},
    {ACHIEVEMENT_VICTORY_SCENARIO_1, "ACHIEVEMENT_VICTORY_SCENARIO_1"},
    {ACHIEVEMENT_VICTORY_SCENARIO_2, "ACHIEVEMENT_VICTORY_SCENARIO_2"},
    {ACHIEVEMENT_VICTORY_SCENARIO_3, "ACHIEVEMENT_VICTORY_SCENARIO_3"},
    {ACHIEVEMENT_SCIENCE_LEVEL_6, "ACHIEVEMENT_COMMON_1"},
    {ACHIEVEMENT_SCIENCE_LEVEL_12, "ACHIEVEMENT_COMMON_2"},
    {ACHIEVEMENT_REBELLION, "ACHIEVEMENT_COMMON_3"},
    {ACHIEVEMENT_ALL_REFORMS, "ACHIEVEMENT_COMMON_4"},
    {ACHIEVEMENT_ALL_LAWS, "ACHIEVEMENT_COMMON_5"},
    {ACHIEVEMENT_CENTRALIZATION, "ACHIEVEMENT_COMMON_6"},
    {ACHIEVEMENT_STABILITY, "ACHIEVEMENT_COMMON_7"},
    {ACHIEVEMENT_POLITICAL_MARRIAGE, "ACHIEVEMENT_POLITICAL_1"},
    {ACHIEVEMENT_POLITICAL_2, "ACHIEVEMENT_POLITICAL_2"},
    {ACHIEVEMENT_PERSONNEL_1, "ACHIEVEMENT_PERSONNEL_1"},
    {ACHIEVEMENT_PERSONNEL_2, "ACHIEVEMENT_PERSONNEL_2"},
    {ACHIEVEMENT_PERSONNEL_3, "ACHIEVEMENT_PERSONNEL_3"},
    {ACHIEVEMENT_PERSONNEL_4, "ACHIEVEMENT_PERSONNEL_4"},
};

/** An environment setting ("" when unset). */
std::string achievementsSetting(const char* name)
{
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

}  // namespace

// [SECTION] Listeners

/** Signed in. */
void CSignInListener::onSignInSuccess()
{
    logNotice("[Nerrin API] Auth Success !\n");
    signedIn_ = 1;
}

/** Sign-in failed. */
void CSignInListener::onSignInFailure(int32_t reason)
{
    logWarning("[Nerrin API] Auth Failed! (%d)\n", reason);
    signedIn_ = 0;
}

/** Sign-in lost. */
void CSignInListener::onSignInLost()
{
    logNotice("[Nerrin API] Auth Lost! \n");
    signedIn_ = 0;
}

/** Achievements retrieved. */
void CAchievementsRetrieveListener::onRetrieveSuccess()
{
    logNotice("[Nerrin API] Achievements Retrieve Success!\n");
    retrieved_ = 1;
}

/** Retrieval failed. */
void CAchievementsRetrieveListener::onRetrieveFailure() { logWarning("[Nerrin API] Achievements Retrieve Failed!!\n"); }

/** Stored. */
void CAchievementsStoreListener::onStoreSuccess() { logNotice("[Nerrin API] Achievements store success!\n"); }

/** Store failed. */
void CAchievementsStoreListener::onStoreFailure() { logWarning("[Nerrin API] Achievements store failed!\n"); }

// [SECTION] Storefront side

/** The null backend and listeners bound to the flags. */
COnlineAchievementsPlatformSpecific::COnlineAchievementsPlatformSpecific()
    : backend(new CStorefrontNullBackend()), signInListener(signedIn), retrieveListener(retrieved)
{}

/** Nothing beyond the members. */
COnlineAchievementsPlatformSpecific::~COnlineAchievementsPlatformSpecific() = default;

/** Starts the backend and asks for the sign-in. */
void COnlineAchievementsPlatformSpecific::init()
{
    if (started) return;
    {
        // The credentials live only for this call.
        const std::string clientId = achievementsSetting(ACHIEVEMENTS_CLIENT_ID_SETTING);
        const std::string clientSecret = achievementsSetting(ACHIEVEMENTS_CLIENT_SECRET_SETTING);
        const bool ok = backend->init(clientId, clientSecret, ACHIEVEMENTS_CONFIG_FOLDER);
        if (!ok) {
            logWarning("[Nerrin API] Init failed!\n");
            return;
        }
    }
    started = 1;
    backend->registerListener(&signInListener);
    backend->registerListener(&retrieveListener);
    backend->registerListener(&storeListener);
    backend->signIn(&signInListener);
    backend->processData();
    if (signedIn) {
        requestWhenSignedIn();
        backend->processData();
    } else {
        failed = 1;
    }
}

/** Queues the key and sends the queue when signed in and retrieved. */
bool COnlineAchievementsPlatformSpecific::unlock(int32_t id)
{
    pending.emplace_back(achievementKey(id));
    if (started) flushPending();
    return true;
}

/** Results, a late sign-in and the queue. */
void COnlineAchievementsPlatformSpecific::frame()
{
    if (!started) return;
    backend->processData();
    if (signedIn && !requested) requestWhenSignedIn();
    flushPending();
}

/** Stops the backend. */
void COnlineAchievementsPlatformSpecific::shutdown()
{
    if (!started) return;
    backend->shutdown();
    started = 0;
    pending.clear();
}

/** One request for the account's achievements. */
void COnlineAchievementsPlatformSpecific::requestWhenSignedIn()
{
    requested = 1;
    backend->requestUserStatsAndAchievements(&retrieveListener);
}

/** The queue in one store. */
void COnlineAchievementsPlatformSpecific::flushPending()
{
    if (pending.empty() || !signedIn || !retrieved) return;
    for (const std::string& key : pending) backend->setAchievement(key.c_str());
    backend->storeStatsAndAchievements(&storeListener);
    pending.clear();
}

// [SECTION] Achievements

/** Made on first use, never destroyed (safe during static destruction). */
COnlineAchievementsData& achievementsData()
{
    static COnlineAchievementsData* const data = new COnlineAchievementsData();
    return *data;
}

/** Made on first use, never destroyed. */
COnlineAchievementsPlatformSpecific& achievementsPlatform()
{
    static COnlineAchievementsPlatformSpecific* const platform = new COnlineAchievementsPlatformSpecific();
    return *platform;
}

/** Registers the 18 achievements, then signs in. */
void achievementsInit()
{
    for (const CAchievementDefine& d : ACHIEVEMENT_DEFINES) achievementRegister(d.id, d.key);
    achievementsPlatform().init();
}

/** Adds a registration. */
bool achievementRegister(int32_t id, const char* key)
{
    if (key == nullptr) return false;
    return achievementsData().registered.emplace(id, key).second;
}

/** The key of an id. */
const char* achievementKey(int32_t id)
{
    const auto& reg = achievementsData().registered;
    const auto it = reg.find(id);
    return it != reg.end() ? it->second.c_str() : ACHIEVEMENT_UNDEFINED_KEY;
}

/** Hands an achievement over once per run. */
bool achievementUnlock(int32_t id)
{
    COnlineAchievementsData& data = achievementsData();
    if (data.registered.find(id) == data.registered.end()) return false;
    if (!data.unlocked.insert(id).second) return false;
    return achievementsPlatform().unlock(id);
}

/** Once per frame. */
void achievementsFrame() { achievementsPlatform().frame(); }

/** At exit. */
void achievementsShutdown() { achievementsPlatform().shutdown(); }

/** Installs a backend (before achievementsInit). */
void achievementsSetBackend(std::unique_ptr<CStorefrontBackend> backend)
{
    COnlineAchievementsPlatformSpecific& p = achievementsPlatform();
    if (p.started) p.shutdown();
    p.backend = backend ? std::move(backend) : std::unique_ptr<CStorefrontBackend>(new CStorefrontNullBackend());
}

/** Back to the start of a run. */
void achievementsResetAll()
{
    COnlineAchievementsData& data = achievementsData();
    data.registered.clear();
    data.unlocked.clear();
    COnlineAchievementsPlatformSpecific& p = achievementsPlatform();
    p.shutdown();
    p.backend.reset(new CStorefrontNullBackend());
    p.pending.clear();
    p.retrieved = p.signedIn = p.failed = p.started = p.requested = 0;
}
