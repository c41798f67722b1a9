// storefront_scripted.h: a storefront backend that plays a script of replies and records
// every call, for tests of the achievements layer.
//
// Each request (sign-in, retrieval, store) gets the script's reply for its kind after
// the script's delay: the reply is delivered by the delay-th processData call after the
// request (delay 0: by the next one), as a real client delivers them. The calls are
// recorded as texts ("init .", "register 7", "signIn", "processData", "request",
// "set ACHIEVEMENT_VICTORY", "store", "shutdown"); the credentials are kept apart and
// never recorded in the texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "menus/model/storefront.h"

/** How the scripted backend answers one kind of request. */
enum class EStorefrontReply { None, Success, Failure };

/** The script. */
struct CStorefrontScript {
    bool initSucceeds = true;
    EStorefrontReply signIn = EStorefrontReply::Success;
    int32_t signInFailureReason = 0;
    int32_t signInDelay = 0;  ///< processData calls before the reply arrives
    EStorefrontReply retrieve = EStorefrontReply::Success;
    int32_t retrieveDelay = 0;
    EStorefrontReply store = EStorefrontReply::Success;
    int32_t lostAtProcessCall = 0;  ///< processData call (1-based) that loses the sign-in; 0 never
};

/** The scripted backend. */
class CStorefrontScriptedBackend : public CStorefrontBackend {
public:
    explicit CStorefrontScriptedBackend(const CStorefrontScript& script) : script_(script) {}

    bool init(const std::string& clientId, const std::string& clientSecret, const char* configFolder) override;
    void registerListener(CStorefrontListener* listener) override;
    void signIn(CStorefrontSignInListener* listener) override;
    void requestUserStatsAndAchievements(CStorefrontRetrieveListener* listener) override;
    void setAchievement(const char* key) override;
    void storeStatsAndAchievements(CStorefrontStoreListener* listener) override;
    void processData() override;
    void shutdown() override;

    /** Every call so far, in order. */
    const std::vector<std::string>& calls() const { return calls_; }
    /** The keys set so far, in order. */
    const std::vector<std::string>& keysSet() const { return keysSet_; }
    /** The keys that reached a store call (stored on the account). */
    const std::vector<std::string>& keysStored() const { return keysStored_; }
    /** How many calls were recorded with this text. */
    int32_t count(const std::string& call) const;
    /** The credentials init received (kept for the tests' checks only). */
    const std::string& clientId() const { return clientId_; }
    const std::string& clientSecret() const { return clientSecret_; }

private:
    /** A reply waiting for its processData call. */
    struct CPending {
        int32_t due = 0;   ///< processData call that delivers it
        int32_t kind = 0;  ///< STOREFRONT_LISTENER_
        CStorefrontListener* listener = nullptr;
        std::vector<std::string> keys;  ///< store: the keys it stores
    };
    /** Queues the reply to a request. */
    void queue(int32_t kind, CStorefrontListener* listener, int32_t delay);
    /** Delivers one reply. */
    void deliver(const CPending& p);

    CStorefrontScript script_;
    std::vector<std::string> calls_;
    std::vector<std::string> keysSet_;
    std::vector<std::string> keysUnstored_;
    std::vector<std::string> keysStored_;
    std::vector<CPending> pending_;
    CStorefrontSignInListener* signInListener_ = nullptr;
    int32_t processCalls_ = 0;
    std::string clientId_;
    std::string clientSecret_;
};
