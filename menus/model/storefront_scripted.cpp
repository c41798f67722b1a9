// storefront_scripted.cpp: the scripted storefront backend (see storefront_scripted.h).
#include "menus/model/storefront_scripted.h"

#include <algorithm>

/** Records the start; keeps the credentials apart from the call texts. */
bool CStorefrontScriptedBackend::init(const std::string& clientId, const std::string& clientSecret,
                                      const char* configFolder)
{
    calls_.push_back(std::string("init ") + (configFolder != nullptr ? configFolder : ""));
    clientId_ = clientId;
    clientSecret_ = clientSecret;
    return script_.initSucceeds;
}

/** Records the registration. */
void CStorefrontScriptedBackend::registerListener(CStorefrontListener* listener)
{
    calls_.push_back("register " + std::to_string(listener != nullptr ? listener->type() : 0));
}

/** Queues the sign-in reply. */
void CStorefrontScriptedBackend::signIn(CStorefrontSignInListener* listener)
{
    calls_.push_back("signIn");
    signInListener_ = listener;
    if (script_.signIn != EStorefrontReply::None) queue(STOREFRONT_LISTENER_SIGNIN, listener, script_.signInDelay);
}

/** Queues the retrieval reply. */
void CStorefrontScriptedBackend::requestUserStatsAndAchievements(CStorefrontRetrieveListener* listener)
{
    calls_.push_back("request");
    if (script_.retrieve != EStorefrontReply::None)
        queue(STOREFRONT_LISTENER_RETRIEVE, listener, script_.retrieveDelay);
}

/** Records the key. */
void CStorefrontScriptedBackend::setAchievement(const char* key)
{
    const std::string k = key != nullptr ? key : "";
    calls_.push_back("set " + k);
    keysSet_.push_back(k);
    keysUnstored_.push_back(k);
}

/** Queues the store reply with the keys set since the last store. */
void CStorefrontScriptedBackend::storeStatsAndAchievements(CStorefrontStoreListener* listener)
{
    calls_.push_back("store");
    if (script_.store == EStorefrontReply::None) return;
    queue(STOREFRONT_LISTENER_STORE, listener, 0);
    pending_.back().keys.swap(keysUnstored_);
    keysUnstored_.clear();
}

/** Delivers the replies that are due, and a scripted loss of the sign-in. */
void CStorefrontScriptedBackend::processData()
{
    calls_.push_back("processData");
    ++processCalls_;
    std::vector<CPending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const CPending& p) { return p.due > processCalls_; });
    due.assign(split, pending_.end());
    pending_.erase(split, pending_.end());
    for (const CPending& p : due) deliver(p);
    if (script_.lostAtProcessCall == processCalls_ && signInListener_ != nullptr) signInListener_->onSignInLost();
}

/** Records the stop. */
void CStorefrontScriptedBackend::shutdown() { calls_.push_back("shutdown"); }

/** Calls with this text. */
int32_t CStorefrontScriptedBackend::count(const std::string& call) const
{
    return static_cast<int32_t>(std::count(calls_.begin(), calls_.end(), call));
}

/** A reply due delay processData calls from now. */
void CStorefrontScriptedBackend::queue(int32_t kind, CStorefrontListener* listener, int32_t delay)
{
    CPending p;
    p.due = processCalls_ + 1 + std::max(0, delay);
    p.kind = kind;
    p.listener = listener;
    pending_.push_back(p);
}

/** Calls the listener with the script's reply. */
void CStorefrontScriptedBackend::deliver(const CPending& p)
{
    if (p.listener == nullptr) return;
    switch (p.kind) {
    case STOREFRONT_LISTENER_SIGNIN: {
        auto* l = static_cast<CStorefrontSignInListener*>(p.listener);
        if (script_.signIn == EStorefrontReply::Success) l->onSignInSuccess();
        else l->onSignInFailure(script_.signInFailureReason);
        break;
    }
    case STOREFRONT_LISTENER_RETRIEVE: {
        auto* l = static_cast<CStorefrontRetrieveListener*>(p.listener);
        if (script_.retrieve == EStorefrontReply::Success) l->onRetrieveSuccess();
        else l->onRetrieveFailure();
        break;
    }
    case STOREFRONT_LISTENER_STORE: {
        auto* l = static_cast<CStorefrontStoreListener*>(p.listener);
        if (script_.store == EStorefrontReply::Success) {
            keysStored_.insert(keysStored_.end(), p.keys.begin(), p.keys.end());
            l->onStoreSuccess();
        } else {
            l->onStoreFailure();
        }
        break;
    }
    default: break;
    }
}
