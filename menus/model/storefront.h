// storefront.h: the game's own small storefront client layer, through which the
// achievements reach a storefront account.
//
// A backend signs the player in, retrieves the account's statistics and achievements,
// sets achievements by key and stores them. Every result arrives later, through a
// listener, inside processData; the game calls processData once per frame. Listeners
// are registered by type (7 sign-in, 12 retrieval, 13 store).
//
// This build ships one real backend, the null backend: it never signs in, opens no
// connection and needs no credentials; achievements handed to it stay queued in the
// achievements layer and are dropped at exit. Tests use the scripted backend
// (storefront_scripted.h), which plays a script of replies and records every call.
#pragma once
#include <cstdint>
#include <string>

/** Listener types of the registrar. */
constexpr int32_t STOREFRONT_LISTENER_SIGNIN = 7;
constexpr int32_t STOREFRONT_LISTENER_RETRIEVE = 12;
constexpr int32_t STOREFRONT_LISTENER_STORE = 13;

/** A listener of one type. */
class CStorefrontListener {
public:
    virtual ~CStorefrontListener() = default;
    /** The registrar type (STOREFRONT_LISTENER_). */
    virtual int32_t type() const = 0;
};

/** Sign-in results. */
class CStorefrontSignInListener : public CStorefrontListener {
public:
    int32_t type() const override { return STOREFRONT_LISTENER_SIGNIN; }
    /** The player is signed in. */
    virtual void onSignInSuccess() = 0;
    /** Sign-in failed, for a backend's reason code. */
    virtual void onSignInFailure(int32_t reason) = 0;
    /** A sign-in was lost. */
    virtual void onSignInLost() = 0;
};

/** Results of retrieving the account's statistics and achievements. */
class CStorefrontRetrieveListener : public CStorefrontListener {
public:
    int32_t type() const override { return STOREFRONT_LISTENER_RETRIEVE; }
    virtual void onRetrieveSuccess() = 0;
    virtual void onRetrieveFailure() = 0;
};

/** Results of storing statistics and achievements. */
class CStorefrontStoreListener : public CStorefrontListener {
public:
    int32_t type() const override { return STOREFRONT_LISTENER_STORE; }
    virtual void onStoreSuccess() = 0;
    virtual void onStoreFailure() = 0;
};

/** A storefront client. The client id and secret are handed to init only; a backend
 *  must never log or show them. */
class CStorefrontBackend {
public:
    virtual ~CStorefrontBackend() = default;
    /** Starts the client with the credentials and its configuration folder; false when
     *  it cannot start (nothing else is then called but the destructor). */
    virtual bool init(const std::string& clientId, const std::string& clientSecret, const char* configFolder) = 0;
    /** Registers a listener under its type. */
    virtual void registerListener(CStorefrontListener* listener) = 0;
    /** Asks for a sign-in; the result goes to the listener. */
    virtual void signIn(CStorefrontSignInListener* listener) = 0;
    /** Asks for the account's statistics and achievements. */
    virtual void requestUserStatsAndAchievements(CStorefrontRetrieveListener* listener) = 0;
    /** Sets an achievement by key (reaches the account with the next store). */
    virtual void setAchievement(const char* key) = 0;
    /** Stores the statistics and achievements set so far. */
    virtual void storeStatsAndAchievements(CStorefrontStoreListener* listener) = 0;
    /** Delivers the results that have arrived to their listeners. */
    virtual void processData() = 0;
    /** Stops the client (after a successful init only). */
    virtual void shutdown() = 0;
};

/** The null backend: starts, never signs in, does nothing else. */
class CStorefrontNullBackend : public CStorefrontBackend {
public:
    bool init(const std::string&, const std::string&, const char*) override { return true; }
    void registerListener(CStorefrontListener*) override {}
    void signIn(CStorefrontSignInListener*) override {}
    void requestUserStatsAndAchievements(CStorefrontRetrieveListener*) override {}
    void setAchievement(const char*) override {}
    void storeStatsAndAchievements(CStorefrontStoreListener*) override {}
    void processData() override {}
    void shutdown() override {}
};
