/*
 * Turns scripted load and show outcomes into delayed ad reports while keeping one slot of state
 * per ad type. A call such as cache or show takes mutex_, records itself, updates the slot and
 * posts a job to thread_; the job takes mutex_ again, settles the slot, releases the lock and then
 * raises the event. A type must be initialised before cache or show acts on it, and a full-screen
 * ad then goes from loading to loaded to showing and back to empty. Banners skip those stages,
 * since show both loads and displays them.
 */
#include "engine/platform/adMediationService.h"

#include <cstdlib>
#include <thread>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/network.h"

namespace engine {

namespace {

// Separate from the service's mutex_ because the key functions are static and can run before a
// service exists.
std::mutex keyMutex;
std::optional<std::string> keyOverride;

// Joins the flag names in a fixed order for the call record: 5 (1 + 4) gives
// "Interstitial|Banner", and a value with none of the three flags gives "None".
std::string typesText(int types) {
    std::string out;
    for (AdType t : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) {
        if (!hasAdType(types, t)) continue;
        if (!out.empty()) out += "|";
        out += adTypeName(t);
    }
    return out.empty() ? "None" : out;
}

std::string_view styleName(AdShowStyle style) {
    switch (style) {
        case AdShowStyle::Interstitial:
            return "Interstitial";
        case AdShowStyle::RewardedVideo:
            return "RewardedVideo";
        case AdShowStyle::BannerBottom:
            return "BannerBottom";
        case AdShowStyle::BannerTop:
            return "BannerTop";
    }
    return "Interstitial";
}

}  // namespace

std::string_view adTypeName(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Banner:
            return "Banner";
    }
    return "None";
}

AdMediationService::AdMediationService() {
    // thread_ is declared after consent_, so the manager is created in the body, once the thread
    // it refers to has been constructed.
    consent_ = std::make_unique<ConsentManager>(thread_);
    // The loops over slots_ in setAutoCache, cache and finishInitialize visit existing entries, so
    // a type without a slot here would be skipped by them.
    for (AdType t : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) slots_[t];
}

AdMediationService::~AdMediationService() = default;

AdMediationService& AdMediationService::instance() {
    // The engine is looked up on each call, so the answer can change when an engine starts or
    // stops; avoid storing the reference for longer than that.
    if (Engine* engine = Engine::current()) return engine->system<AdMediationService>();
    // Without an engine (tools) one service lives for the process.
    static AdMediationService fallback;
    return fallback;
}

std::string AdMediationService::configuredAppKey() {
    std::lock_guard lock(keyMutex);
    // A key set by code wins over the environment even if it is empty, because the optional
    // remembers that it was set.
    if (keyOverride) return *keyOverride;
    const char* env = std::getenv("ENGINE_AD_APP_KEY");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return env ? env : "";
}

void AdMediationService::setConfiguredAppKey(std::string key) {
    std::lock_guard lock(keyMutex);
    keyOverride = std::move(key);
}

// Adds a default slot if the type has none. The caller holds mutex_; std::map keeps references
// valid when entries are added, so the result can be used for as long as the lock is held.
AdMediationService::Slot& AdMediationService::slot(AdType type) {
    return slots_[type];
}

// The const lookup for the getters: it returns null instead of adding a slot, so a question about
// AdType::None is answered with false or zero. The caller holds mutex_.
const AdMediationService::Slot* AdMediationService::findSlot(AdType type) const {
    auto it = slots_.find(type);
    return it == slots_.end() ? nullptr : &it->second;
}

// The caller must already hold mutex_, which is not recursive, so locking here would deadlock. It
// also keeps the record in the order in which the calls took effect.
void AdMediationService::record(std::string call) {
    calls_.push_back(std::move(call));
}

std::vector<std::string> AdMediationService::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// ---- configuration ----

void AdMediationService::setTestMode(bool on) {
    std::lock_guard lock(mutex_);
    testMode_ = on;
    record(std::string("setTestMode(") + (on ? "true" : "false") + ")");
}

bool AdMediationService::testMode() const {
    std::lock_guard lock(mutex_);
    return testMode_;
}

void AdMediationService::setLogLevel(AdLogLevel level) {
    std::lock_guard lock(mutex_);
    logLevel_ = level;
    record(std::string("setLogLevel(") +
           (level == AdLogLevel::Verbose ? "Verbose"
            : level == AdLogLevel::Debug ? "Debug"
                                         : "None") +
           ")");
}

AdLogLevel AdMediationService::logLevel() const {
    std::lock_guard lock(mutex_);
    return logLevel_;
}

void AdMediationService::setAutoCache(int adTypes, bool on) {
    std::lock_guard lock(mutex_);
    // Sets the flag without loading anything. It is read when a start completes, a show finishes
    // or an ad expires, so for an already started type with an empty slot a cache call is still
    // needed to begin.
    for (auto& [t, s] : slots_)
        if (hasAdType(adTypes, t)) s.autoCache = on;
    record("setAutoCache(" + typesText(adTypes) + ", " + (on ? "true" : "false") + ")");
}

bool AdMediationService::isAutoCacheEnabled(AdType type) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    return s && s->autoCache;
}

void AdMediationService::muteVideosIfCallsMuted(bool on) {
    std::lock_guard lock(mutex_);
    muteIfCallsMuted_ = on;
    record(std::string("muteVideosIfCallsMuted(") + (on ? "true" : "false") + ")");
}

void AdMediationService::setTriggerOnLoadedOnPrecache(int adTypes, bool on) {
    std::lock_guard lock(mutex_);
    // deliverLoad reads this flag for interstitials; precache ads of other types are reported
    // whatever it says.
    for (auto& [t, s] : slots_)
        if (hasAdType(adTypes, t)) s.reportPrecache = on;
    record("setTriggerOnLoadedOnPrecache(" + typesText(adTypes) + ", " + (on ? "true" : "false") +
           ")");
}

std::string AdMediationService::pluginVersion() const {
    std::lock_guard lock(mutex_);
    return pluginVersion_;
}

std::string AdMediationService::nativeSdkVersion() const {
    std::lock_guard lock(mutex_);
    return nativeVersion_;
}

// ---- start-up ----

void AdMediationService::initialize(const std::string& appKey, int adTypes) {
    AdMediationScript::InitOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        record(std::string("initialize(appKey=") + (appKey.empty() ? "<empty>" : "<hidden>") +
               ", types=" + typesText(adTypes) + ")");
        if (appKey.empty()) {
            // Logged only from the main thread: the engine log is not thread-safe.
            if (Engine::current() && std::this_thread::get_id() != thread_.id())
                Debug::logWarning("AdMediationService: initialize refused: no app key is set");
            return;
        }
        // While a start is pending, a second call is recorded and dropped, so it neither adds its
        // types nor causes a second report.
        if (initializing_) return;
        initializing_ = true;
        // Copied under the lock, so a later setInitOutcome does not alter a start already under
        // way.
        outcome = init_;
    }
    // A scripted silent start ends here with initializing_ still set, so later calls stop at the
    // check above.
    if (!outcome.reports) return;
    auto job = [this, adTypes, outcome] { finishInitialize(adTypes, outcome); };
    // The network is tested when the delay has passed, not at the call. With delayMs 200 and a
    // network that returns after 100 ms, the start completes at 200 without being parked.
    thread_.post(outcome.delayMs, [this, job] {
        // Offline the start waits for the network, then completes.
        if (Network::isReachable()) {
            job();
        } else {
            thread_.park([] { return Network::isReachable(); }, job);
        }
    });
}

void AdMediationService::finishInitialize(int adTypes, AdMediationScript::InitOutcome outcome) {
    {
        std::lock_guard lock(mutex_);
        initializing_ = false;
        initializedTypes_ |= adTypes;
    }
    // Raised after the flags are set and the lock is released, so a handler can see isInitialized
    // as true and can call back into the service without deadlocking on mutex_.
    onInitialized.invoke(outcome.failedNetworks);
    std::lock_guard lock(mutex_);
    // Automatic loads follow the report, so a handler may call cache or setAutoCache first. A load
    // it started shows up as `loading` and is not started twice.
    for (auto& [t, s] : slots_) {
        if (t == AdType::Banner || !hasAdType(adTypes, t) || !s.autoCache) continue;
        if (s.loaded || s.loading) continue;
        // A queued outcome is used once, and the default serves whenever the queue is empty. With
        // one queued outcome, the first load takes it and the second gets defaultLoad.
        AdMediationScript::LoadOutcome next = s.loads.empty() ? s.defaultLoad : s.loads.front();
        if (!s.loads.empty()) s.loads.pop_front();
        startLoadLocked(t, next);
    }
}

bool AdMediationService::isInitialized(AdType type) const {
    std::lock_guard lock(mutex_);
    return hasAdType(initializedTypes_, type);
}

void AdMediationService::markAlreadyInitialized(int adTypes) {
    std::lock_guard lock(mutex_);
    // Adds the types without a report and without starting automatic loads.
    initializedTypes_ |= adTypes;
}

// ---- loads ----

void AdMediationService::startLoadLocked(AdType type,
                                         const AdMediationScript::LoadOutcome& outcome) {
    Slot& s = slot(type);
    s.loading = true;
    // Consent is read when the load starts, so a later change affects the next load and not this
    // one. consent_ is used even while consentManager() returns null.
    s.personalised = consent_->canRequestPersonalizedAds();
    // Numbers the load so that an older job can tell it was replaced. If load 1 is due in 500 ms
    // and scheduleLoad starts load 2 due in 100 ms, load 2 fills the slot, and job 1 then finds 2
    // != 1 and returns.
    const std::uint64_t generation = ++s.generation;
    record("load(" + std::string(adTypeName(type)) +
           (s.personalised ? ", personalised)" : ", non-personalised)"));
    // mutex_ is still held here. The thread releases its own lock before running a job, so a job
    // waiting for mutex_ does not block this post.
    thread_.post(outcome.delayMs,
                 [this, type, outcome, generation] { deliverLoad(type, outcome, generation); });
}

void AdMediationService::deliverLoad(AdType type, AdMediationScript::LoadOutcome outcome,
                                     std::uint64_t generation) {
    bool filled = false, report = true;
    {
        std::lock_guard lock(mutex_);
        Slot& s = slot(type);
        if (s.generation != generation) return;  // replaced by a later load
        s.loading = false;
        // An outcome scripted to fill still fails when the network is down at delivery. Failure
        // leaves `loaded` alone, so an ad loaded earlier stays available when its replacement does
        // not arrive.
        filled = outcome.fill && Network::isReachable();
        if (filled) {
            s.loaded = true;
            s.precache = outcome.precache;
            s.ecpm = outcome.ecpm;
            // A precache interstitial is reported only when the game asked for it.
            report = !(type == AdType::Interstitial && outcome.precache && !s.reportPrecache);
            // A negative value means no expiry. The time counts from the fill: delayMs 100 with
            // expireAfterMs 1000 expires the ad 1100 ms after the load started.
            if (outcome.expireAfterMs >= 0) {
                thread_.post(outcome.expireAfterMs, [this, type, generation] {
                    {
                        std::lock_guard inner(mutex_);
                        Slot& slotNow = slot(type);
                        // The expiry belongs to one load, so it does nothing once a later load has
                        // started or the ad has been shown.
                        if (slotNow.generation != generation || !slotNow.loaded || slotNow.showing)
                            return;
                        slotNow.loaded = false;
                        slotNow.ecpm = 0;
                        // Automatic caching replaces an expired ad.
                        if (slotNow.autoCache && !slotNow.loading) {
                            AdMediationScript::LoadOutcome next =
                                slotNow.loads.empty() ? slotNow.defaultLoad : slotNow.loads.front();
                            if (!slotNow.loads.empty()) slotNow.loads.pop_front();
                            // The replacement is delivered by a separate job on this same thread,
                            // so even with a delay of 0 its report comes after the expired report
                            // below.
                            startLoadLocked(type, next);
                        }
                    }
                    if (type == AdType::Interstitial) onInterstitialExpired.invoke();
                    if (type == AdType::RewardedVideo) onRewardedVideoExpired.invoke();
                });
            }
        }
    }
    // A withheld precache ad is loaded all the same: isLoaded and isPrecache return true and show
    // accepts it.
    if (!report) return;
    // A banner load passing through here raises no event; banner reports come from show. A failed
    // load is reported but not retried, even with automatic caching on.
    if (type == AdType::Interstitial) {
        if (filled)
            onInterstitialLoaded.invoke(outcome.precache);
        else
            onInterstitialFailedToLoad.invoke();
    } else if (type == AdType::RewardedVideo) {
        if (filled)
            onRewardedVideoLoaded.invoke(outcome.precache);
        else
            onRewardedVideoFailedToLoad.invoke();
    }
}

void AdMediationService::cache(int adTypes) {
    std::lock_guard lock(mutex_);
    record("cache(" + typesText(adTypes) + ")");
    for (auto& [t, s] : slots_) {
        if (t == AdType::Banner || !hasAdType(adTypes, t)) continue;
        // Keeps cache from starting a second load for a slot that is busy or full. A type passed
        // over here uses up no queued outcome.
        if (!hasAdType(initializedTypes_, t) || s.loaded || s.loading || s.showing) continue;
        AdMediationScript::LoadOutcome next = s.loads.empty() ? s.defaultLoad : s.loads.front();
        if (!s.loads.empty()) s.loads.pop_front();
        startLoadLocked(t, next);
    }
}

void AdMediationService::scheduleLoad(AdType type, AdMediationScript::LoadOutcome outcome) {
    // Skips the checks made by cache: the type need not be initialised nor its slot empty, and no
    // queued outcome is taken. The new generation makes a load still in flight drop its result.
    std::lock_guard lock(mutex_);
    startLoadLocked(type, outcome);
}

bool AdMediationService::isLoaded(AdType type) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    return s && s->loaded;
}

bool AdMediationService::isPrecache(AdType type) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    // The precache flag keeps its value after the ad is shown or expires, so it means something
    // only together with `loaded`.
    return s && s->loaded && s->precache;
}

bool AdMediationService::canShow(AdType type, const std::string& placement) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    if (!s || !hasAdType(initializedTypes_, type) || s->capped) return false;
    // A banner needs no loaded ad, because show fetches it.
    return type == AdType::Banner || s->loaded;
}

double AdMediationService::predictedEcpm(AdType type) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    return s && s->loaded ? s->ecpm : 0.0;
}

bool AdMediationService::lastLoadPersonalised(AdType type) const {
    std::lock_guard lock(mutex_);
    const Slot* s = findSlot(type);
    // Describes the latest load started, which may still be in flight; false before the first one.
    return s && s->personalised;
}

// ---- shows ----

bool AdMediationService::show(AdShowStyle style, const std::string& placement, std::string* error) {
    std::unique_lock lock(mutex_);
    record("show(" + std::string(styleName(style)) + ", " + placement + ")");

    if (style == AdShowStyle::BannerBottom || style == AdShowStyle::BannerTop) {
        Slot& s = slot(AdType::Banner);
        // Refusals come before an outcome is taken from the queue, so a refused show does not
        // shift the script. The full-screen path below keeps the same order.
        if (!hasAdType(initializedTypes_, AdType::Banner) || s.capped) return false;
        // The banner counts as showing from the call itself, before the load result is known; a
        // failed load clears the flag again in the job.
        bannerShowing_ = true;
        bannerPosition_ = style;
        AdMediationScript::LoadOutcome outcome = s.loads.empty() ? s.defaultLoad : s.loads.front();
        if (!s.loads.empty()) s.loads.pop_front();
        thread_.post(outcome.delayMs, [this, outcome] {
            const bool filled = outcome.fill && Network::isReachable();
            {
                std::lock_guard inner(mutex_);
                if (!filled) bannerShowing_ = false;
            }
            if (!filled) {
                onBannerFailedToLoad.invoke();
                return;
            }
            onBannerLoaded.invoke();
            onBannerShown.invoke();
        });
        return true;
    }

    const AdType type =
        style == AdShowStyle::Interstitial ? AdType::Interstitial : AdType::RewardedVideo;
    Slot& s = slot(type);
    if (!hasAdType(initializedTypes_, type) || !s.loaded || s.showing || s.capped) return false;
    AdMediationScript::ShowOutcome outcome = s.shows.empty() ? s.defaultShow : s.shows.front();
    if (!s.shows.empty()) s.shows.pop_front();
    // The ad is untouched, so `loaded` stays true and a retry can show it, but the queued outcome
    // is spent. With CallFails queued once, the first show returns false and the second follows
    // the next outcome.
    if (outcome.result == AdMediationScript::ShowOutcome::Result::CallFails) {
        if (error) *error = outcome.callError;
        return false;
    }
    s.loaded = false;  // the ad is used up by showing it
    s.showing = true;
    // Saved before it is cleared, because the revenue report comes later and another load may have
    // written a new value by then.
    const double ecpm = s.ecpm;
    s.ecpm = 0;
    // With no job posted, nothing calls finishShow: the slot stays showing, and later show and
    // cache calls for this type are refused.
    if (outcome.result == AdMediationScript::ShowOutcome::Result::NoReports) return true;
    lock.unlock();
    thread_.post(outcome.shownDelayMs, [this, type, outcome, ecpm, placement] {
        deliverShow(type, outcome, ecpm, placement);
    });
    return true;
}

void AdMediationService::deliverShow(AdType type, AdMediationScript::ShowOutcome outcome,
                                     double ecpm, std::string placement) {
    const bool interstitial = type == AdType::Interstitial;
    if (outcome.result == AdMediationScript::ShowOutcome::Result::ShowFailed) {
        // A failed show still costs the ad, since show has already cleared `loaded`. This frees
        // the slot and may start an automatic load.
        finishShow(type);
        if (interstitial)
            onInterstitialShowFailed.invoke();
        else
            onRewardedVideoShowFailed.invoke();
        return;
    }
    if (interstitial)
        onInterstitialShown.invoke();
    else
        onRewardedVideoShown.invoke();
    if (outcome.reportRevenue) {
        // eCPM is revenue per thousand impressions, so one impression earns a thousandth of it:
        // 2.5 gives 0.0025. A scripted revenue record replaces this one as a whole, not field by
        // field.
        AdRevenueInfo info = outcome.revenue.value_or(AdRevenueInfo{
            "stand-in network", "stand-in " + std::string(adTypeName(type)), placement,
            ecpm / 1000.0, "USD", std::string(adTypeName(type)), "estimated"});
        onAdRevenueReceived.invoke(info);
    }
    if (outcome.clicked) {
        if (interstitial)
            onInterstitialClicked.invoke();
        else
            onRewardedVideoClicked.invoke();
    }
    // No closing job follows, so the slot stays showing, as with NoReports.
    if (outcome.lostAfterShown) return;
    // The delay counts from the shown report: in Stepped mode, shownDelayMs 100 and closeDelayMs
    // 2000 close the ad 2100 ms after the show call.
    thread_.post(outcome.closeDelayMs, [this, type, outcome, interstitial] {
        // Frees the slot before the events, so a handler of the closed report can already call
        // cache. It must run without mutex_ held, because finishShow takes it.
        finishShow(type);
        if (interstitial) {
            onInterstitialClosed.invoke();
            return;
        }
        // The reward can be scripted to arrive before or after the closed report, so handlers
        // cannot rely on the order; the closed report carries the finished flag in both cases.
        if (outcome.finished && !outcome.finishedAfterClosed)
            onRewardedVideoFinished.invoke(outcome.rewardAmount, outcome.rewardCurrency);
        onRewardedVideoClosed.invoke(outcome.finished);
        if (outcome.finished && outcome.finishedAfterClosed)
            onRewardedVideoFinished.invoke(outcome.rewardAmount, outcome.rewardCurrency);
    });
}

void AdMediationService::finishShow(AdType type) {
    std::lock_guard lock(mutex_);
    Slot& s = slot(type);
    s.showing = false;
    // Automatic caching loads the next ad as soon as one is used.
    if (s.autoCache && !s.loaded && !s.loading) {
        AdMediationScript::LoadOutcome next = s.loads.empty() ? s.defaultLoad : s.loads.front();
        if (!s.loads.empty()) s.loads.pop_front();
        startLoadLocked(type, next);
    }
}

void AdMediationService::hide(AdType type) {
    std::lock_guard lock(mutex_);
    record("hide(" + std::string(adTypeName(type)) + ")");
    // For other types the call is recorded and changes nothing, so a loaded ad stays loaded.
    // destroy behaves the same way.
    if (type == AdType::Banner) bannerShowing_ = false;
}

void AdMediationService::destroy(AdType type) {
    std::lock_guard lock(mutex_);
    record("destroy(" + std::string(adTypeName(type)) + ")");
    if (type == AdType::Banner) bannerShowing_ = false;
}

bool AdMediationService::isBannerShowing() const {
    std::lock_guard lock(mutex_);
    return bannerShowing_;
}

std::optional<AdShowStyle> AdMediationService::bannerPosition() const {
    std::lock_guard lock(mutex_);
    // bannerPosition_ keeps the last style after the banner is gone, so it is reported only while
    // one is showing.
    if (!bannerShowing_) return std::nullopt;
    return bannerPosition_;
}

bool AdMediationService::showMediationDebugger() {
    std::lock_guard lock(mutex_);
    record("showMediationDebugger()");
    return initializedTypes_ != 0;
}

ConsentManager* AdMediationService::consentManager() {
    std::lock_guard lock(mutex_);
    // The service keeps ownership, so the caller must not delete the pointer or use it after the
    // service is destroyed.
    return consentPresent_ ? consent_.get() : nullptr;
}

// ---- script ----

void AdMediationService::setInitOutcome(AdMediationScript::InitOutcome outcome) {
    std::lock_guard lock(mutex_);
    // Stays in place for later starts, unlike a queued load or show outcome, which is used once.
    init_ = std::move(outcome);
}

void AdMediationService::setDefaultLoad(AdType type, AdMediationScript::LoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    slot(type).defaultLoad = outcome;
}

void AdMediationService::queueLoad(AdType type, AdMediationScript::LoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    slot(type).loads.push_back(outcome);
}

void AdMediationService::setDefaultShow(AdType type, AdMediationScript::ShowOutcome outcome) {
    std::lock_guard lock(mutex_);
    slot(type).defaultShow = std::move(outcome);
}

void AdMediationService::queueShow(AdType type, AdMediationScript::ShowOutcome outcome) {
    std::lock_guard lock(mutex_);
    slot(type).shows.push_back(std::move(outcome));
}

void AdMediationService::setPlacementCapped(AdType type, bool capped) {
    std::lock_guard lock(mutex_);
    // A cap applies to the whole type and blocks canShow and show; loads go on as before.
    slot(type).capped = capped;
}

void AdMediationService::setConsentManagerPresent(bool present) {
    std::lock_guard lock(mutex_);
    consentPresent_ = present;
}

void AdMediationService::setVersions(std::string plugin, std::string native) {
    std::lock_guard lock(mutex_);
    pluginVersion_ = std::move(plugin);
    nativeVersion_ = std::move(native);
}

}  // namespace engine
