// achievements.h: the achievements: the 18 registered ids and their keys, the set
// unlocked in this run, and the sign-in and delivery through the storefront layer
// (storefront.h).
//
// The rules report an achievement with achievementUnlock (id); each id is handed over
// once per run. While the player is not signed in, or the account's achievements have
// not been retrieved yet, the keys wait in a queue; once both are done (the sign-in may
// arrive late: the queue is looked at in every frame) the queue is sent with one store.
// Without a storefront (the null backend, the default) the queue is dropped at exit.
//
// The client id and secret are settings outside the repository, read from the
// environment when the layer starts, handed to the backend and forgotten; they are never
// logged or shown. Both are empty unless set.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menus/model/storefront.h"

/** Environment settings holding the storefront credentials (empty when unset). */
constexpr const char* ACHIEVEMENTS_CLIENT_ID_SETTING = "VASKARON2_STOREFRONT_CLIENT_ID";
constexpr const char* ACHIEVEMENTS_CLIENT_SECRET_SETTING = "VASKARON2_STOREFRONT_CLIENT_SECRET";
/** The backend's configuration folder. */
constexpr const char* ACHIEVEMENTS_CONFIG_FOLDER = ".";
/** The key of an id that is not registered. */
constexpr const char* ACHIEVEMENT_UNDEFINED_KEY = "__UNDEFINED_ACHIEVEMENT";

/** Registered achievement ids (the ids the rules unlock are in menus_services.h). */
constexpr int32_t ACHIEVEMENT_COUNT = 18;
/** Achievements registered that no rule unlocks. */
constexpr int32_t ACHIEVEMENT_POLITICAL_2 = 14;
constexpr int32_t ACHIEVEMENT_PERSONNEL_1 = 15;
constexpr int32_t ACHIEVEMENT_PERSONNEL_2 = 16;
constexpr int32_t ACHIEVEMENT_PERSONNEL_3 = 17;
constexpr int32_t ACHIEVEMENT_PERSONNEL_4 = 18;

/** The registered achievements and the ids unlocked in this run. */
class COnlineAchievementsData {
public:
    virtual ~COnlineAchievementsData() = default;
    std::map<int32_t, std::string> registered;  ///< id to key; an id keeps its first key
    std::set<int32_t> unlocked;                 ///< ids handed over in this run
};

/** Sign-in results: set or clear the signed-in flag and log. */
class CSignInListener : public CStorefrontSignInListener {
public:
    explicit CSignInListener(uint8_t& signedIn) : signedIn_(signedIn) {}
    void onSignInSuccess() override;
    void onSignInFailure(int32_t reason) override;
    void onSignInLost() override;

private:
    uint8_t& signedIn_;
};

/** Retrieval results: set the retrieved flag and log. */
class CAchievementsRetrieveListener : public CStorefrontRetrieveListener {
public:
    explicit CAchievementsRetrieveListener(uint8_t& retrieved) : retrieved_(retrieved) {}
    void onRetrieveSuccess() override;
    void onRetrieveFailure() override;

private:
    uint8_t& retrieved_;
};

/** Store results: log only. */
class CAchievementsStoreListener : public CStorefrontStoreListener {
public:
    void onStoreSuccess() override;
    void onStoreFailure() override;
};

/** The storefront side: the backend, its listeners, the flags and the queue. */
class COnlineAchievementsPlatformSpecific {
public:
    COnlineAchievementsPlatformSpecific();
    virtual ~COnlineAchievementsPlatformSpecific();

    /** Starts the backend, registers the listeners and asks for the sign-in. */
    void init();
    /** Hands a key over: sets and stores it when signed in and retrieved, else queues it. */
    bool unlock(int32_t id);
    /** Once per frame: delivers the backend's results, asks for the account's
     *  achievements after a late sign-in, and sends the queue when it can. */
    void frame();
    /** Stops the backend when it was started; the queue is dropped. */
    void shutdown();

    std::unique_ptr<CStorefrontBackend> backend;
    CSignInListener signInListener;
    CAchievementsRetrieveListener retrieveListener;
    CAchievementsStoreListener storeListener;
    uint8_t retrieved = 0;             ///< the account's achievements were retrieved
    std::vector<std::string> pending;  ///< keys waiting for sign-in and retrieval
    uint8_t signedIn = 0;
    uint8_t failed = 0;     ///< not signed in when the achievements were to be retrieved
    uint8_t started = 0;    ///< the backend's init succeeded
    uint8_t requested = 0;  ///< the account's achievements were asked for

private:
    /** Asks for the account's achievements once signed in. */
    void requestWhenSignedIn();
    /** Sends the queue in one store when signed in and retrieved. */
    void flushPending();
};

/** The registered ids and the unlocked set (made on first use). */
COnlineAchievementsData& achievementsData();
/** The storefront side (made on first use, with the null backend). */
COnlineAchievementsPlatformSpecific& achievementsPlatform();

/** Registers the 18 achievements, then starts the storefront side (start-up). */
void achievementsInit();
/** Adds an id and its key unless the id is registered; whether it was added. */
bool achievementRegister(int32_t id, const char* key);
/** The key of a registered id, else "__UNDEFINED_ACHIEVEMENT". */
const char* achievementKey(int32_t id);
/** The storefront side's frame (the application calls it once per frame). */
void achievementsFrame();
/** Stops the storefront side (shutdown). */
void achievementsShutdown();
/** Replaces the backend before achievementsInit (tests install the scripted one). */
void achievementsSetBackend(std::unique_ptr<CStorefrontBackend> backend);
/** Forgets the registrations, the unlocked set, the queue and the flags and puts the
 *  null backend back (tests). */
void achievementsResetAll();
