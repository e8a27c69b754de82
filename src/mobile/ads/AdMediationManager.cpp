// AdMediationManager: creation, consent, start-up with verification and retries, the network
// watch, and the hand-over of the service's reports to the frame loop.
#include "src/mobile/ads/AdMediationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/platform/adMediationService.h"
#include "engine/platform/consentManager.h"
#include "engine/platform/network.h"

namespace {

// Formats with a fixed number of decimals, so fixed(12.5, 1) gives "12.5". snprintf cuts anything
// longer than the buffer instead of overrunning it.
std::string fixed(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// The separator goes before every part but the first: {"a", "b"} gives "a, b", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
    return out;
}

const char* boolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

engine::AdMediationService& AdMediationManager::service() const {
    return engine::AdMediationService::instance();
}

// The types are bit flags joined into one mask. Banners join it only when enabled, so a later
// change of enableBanner has no effect on an initialize call already made.
int AdMediationManager::adTypes() const {
    int types = engine::AdType::Interstitial | engine::AdType::RewardedVideo;
    if (enableBanner) types = types | engine::AdType::Banner;
    return types;
}

// Dropped unless verbose logging is on, whereas LogWarning and LogError always write.
void AdMediationManager::Log(const std::string& message, bool consent) const {
    if (!enableVerboseLogging) return;
    engine::Debug::log(std::string(kTag) + (consent ? "[CMP] " : "") + message, this);
}

void AdMediationManager::LogWarning(const std::string& message, bool consent) const {
    engine::Debug::logWarning(std::string(kTag) + (consent ? "[CMP] " : "") + message, this);
}

void AdMediationManager::LogError(const std::string& message) const {
    engine::Debug::logError(std::string(kTag) + message, this);
}

// ---- creation and first frame ----

void AdMediationManager::awake() {
    if (Instance && Instance.get() != this) {
        // start and onDestroy test this flag, so a second manager neither starts the service nor
        // clears the Instance and subscriptions of the first.
        _duplicate = true;
        setEnabled(false);
        engine::Object::destroy(&sceneObject());
        return;
    }
    Instance = this;
    engine::Object::dontDestroyOnLoad(&sceneObject());
    WarnDebugOnDevice();
    // Subscribed before start can call initialize, so that the initialized report is not missed.
    SubscribeToCallbacks();
    // The watch begins before start has checked the key, which is why MonitorNetwork tests
    // _firstFrameDone before it initializes.
    startTask(MonitorNetwork());
}

void AdMediationManager::WarnDebugOnDevice() {
    if (enableTestMode) LogWarning("TestMode ON — выключи перед релизом!");
    if (enableVerboseLogging) LogWarning("Verbose Logging ON — выключи перед релизом!");
}

void AdMediationManager::start() {
    if (_duplicate || _firstFrameDone) return;
    _firstFrameDone = true;
    // Without a real key nothing is set up. MonitorNetwork repeats this test, so a returning
    // connection does not start the service either.
    if (appKey.empty() || appKey == kPlaceholderKey) {
        LogError("appKey не задан! Укажи его в инспекторе.");
        return;
    }
    // Consent is asked first; until it succeeded the service loads only non-personalised ads.
    SetupConsentManager();
    // The settings are applied before TryInitialize so that they are in place when the service
    // starts.
    SetupSDK();
    TryInitialize();
}

// Each callback only fills a Report and publishes it; the work is done later, when the report is
// handled on the frame loop.
void AdMediationManager::SubscribeToCallbacks() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    using K = Report::Kind;
    engine::AdMediationService& s = service();
    // Two makers of callbacks: simple sends a bare kind, note sends a kind with fixed text. Both
    // copy their arguments, since the callbacks outlive this method.
    auto simple = [this](K kind) { return [this, kind] { publish(Report(kind)); }; };
    auto note = [this](K kind, std::string text) {
        return [this, kind, text] {
            Report r(kind);
            r.text = text;
            publish(std::move(r));
        };
    };
    // The order of the tokens is a contract with UnsubscribeFromCallbacks, which finds each
    // event's token by its index. A new event has to be added at the same place in both lists, and
    // the expected count of 15 changed.
    serviceTokens_ = {
        s.onInitialized.add([this](const std::optional<std::vector<std::string>>& errors) {
            Report r(K::SdkInitialized);
            r.errors = errors;
            publish(std::move(r));
        }),
        // Load reports only write log lines; the engine log is the main thread's, so they are
        // queued like the others.
        s.onInterstitialLoaded.add([this](bool precache) {
            Report r(K::Log);
            r.text = std::string("Int loaded | precache=") + boolText(precache);
            publish(std::move(r));
        }),
        s.onInterstitialFailedToLoad.add(note(K::Warning, "Int failed to load")),
        s.onInterstitialShown.add(simple(K::IntShown)),
        s.onInterstitialShowFailed.add(simple(K::IntShowFailed)),
        s.onInterstitialClosed.add(simple(K::IntClosed)),
        s.onInterstitialExpired.add(note(K::Log, "Int expired")),
        s.onRewardedVideoLoaded.add([this](bool precache) {
            Report r(K::Log);
            r.text = std::string("Rew loaded | precache=") + boolText(precache);
            publish(std::move(r));
        }),
        s.onRewardedVideoFailedToLoad.add(note(K::Warning, "Rew failed to load")),
        s.onRewardedVideoShown.add(simple(K::RewShown)),
        s.onRewardedVideoShowFailed.add(simple(K::RewShowFailed)),
        s.onRewardedVideoClosed.add([this](bool finished) {
            Report r(K::RewClosed);
            r.finished = finished;
            publish(std::move(r));
        }),
        s.onRewardedVideoFinished.add(
            [this](double, const std::string&) { publish(Report(K::RewFinished)); }),
        s.onRewardedVideoExpired.add(note(K::Log, "Rew expired")),
        s.onAdRevenueReceived.add([this](const engine::AdRevenueInfo& info) {
            Report r(K::AdRevenue);
            r.revenue = info;
            publish(std::move(r));
        }),
    };
}

void AdMediationManager::UnsubscribeFromCallbacks() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    engine::AdMediationService& s = service();
    // Removing waits for a delivery in progress, so no report reaches a destroyed manager.
    auto drop = [](auto& event, int id) { event.remove(id); };
    const std::vector<int>& t = serviceTokens_;
    // With another count the indexes would not match the events, so nothing is removed.
    if (t.size() == 15) {
        drop(s.onInitialized, t[0]);
        drop(s.onInterstitialLoaded, t[1]);
        drop(s.onInterstitialFailedToLoad, t[2]);
        drop(s.onInterstitialShown, t[3]);
        drop(s.onInterstitialShowFailed, t[4]);
        drop(s.onInterstitialClosed, t[5]);
        drop(s.onInterstitialExpired, t[6]);
        drop(s.onRewardedVideoLoaded, t[7]);
        drop(s.onRewardedVideoFailedToLoad, t[8]);
        drop(s.onRewardedVideoShown, t[9]);
        drop(s.onRewardedVideoShowFailed, t[10]);
        drop(s.onRewardedVideoClosed, t[11]);
        drop(s.onRewardedVideoFinished, t[12]);
        drop(s.onRewardedVideoExpired, t[13]);
        drop(s.onAdRevenueReceived, t[14]);
    }
    serviceTokens_.clear();
    // The consent manager is fetched again here and may be absent, in which case there is nothing
    // to remove from. Its three tokens follow the order used in SetupConsentManager.
    if (engine::ConsentManager* consent = service().consentManager();
        consent && consentTokens_.size() == 3) {
        consent->onConsentInfoUpdateSucceeded.remove(consentTokens_[0]);
        consent->onConsentInfoUpdateFailed.remove(consentTokens_[1]);
        consent->onConsentFormDismissed.remove(consentTokens_[2]);
    }
    consentTokens_.clear();
}

void AdMediationManager::SetupConsentManager() {
    engine::ConsentManager* consent = service().consentManager();
    if (!consent) {
        LogWarning("Consent manager is missing", true);
        return;
    }
    using K = Report::Kind;
    // Returns a function that turns the service's optional error into a report of the given kind.
    // Without an error, errorCode keeps its default.
    auto withCode = [](K kind) {
        return [kind](const std::optional<engine::ConsentManager::Error>& error) {
            Report r(kind);
            if (error) r.errorCode = error->code;
            return r;
        };
    };
    // The callbacks are added once, but the request below goes out on each call. Adding them first
    // means that a quick answer still finds its listener.
    if (!_consentSubscribed) {
        _consentSubscribed = true;
        consentTokens_ = {
            consent->onConsentInfoUpdateSucceeded.add(
                [this] { publish(Report(K::ConsentUpdated)); }),
            consent->onConsentInfoUpdateFailed.add(
                [this, make = withCode(K::ConsentUpdateFailed)](
                    const std::optional<engine::ConsentManager::Error>& e) { publish(make(e)); }),
            consent->onConsentFormDismissed.add(
                [this, make = withCode(K::ConsentFormDismissed)](
                    const std::optional<engine::ConsentManager::Error>& e) { publish(make(e)); }),
        };
    }
    engine::ConsentManager::UpdateRequest request;
    request.appKey = appKey;
    request.tagForUnderAgeOfConsent = false;
    request.sdkName = engine::AdMediationService::sdkName;
    request.sdkVersion = service().nativeSdkVersion();
    consent->requestConsentInfoUpdate(request);
    Log("RequestConsentInfoUpdate() called", true);
}

void AdMediationManager::SetupSDK() {
    engine::AdMediationService& s = service();
    s.setTestMode(enableTestMode);
    s.setLogLevel(enableVerboseLogging ? engine::AdLogLevel::Verbose : engine::AdLogLevel::None);
    // Automatic loading covers interstitials and rewarded videos, the same two types that
    // PrecacheAds asks for; banners are left out.
    s.setAutoCache(engine::AdType::Interstitial | engine::AdType::RewardedVideo, true);
    s.muteVideosIfCallsMuted(true);
    s.setTriggerOnLoadedOnPrecache(static_cast<int>(engine::AdType::Interstitial), true);
}

void AdMediationManager::TryInitialize() {
    // Allows one attempt at a time. Offline it does nothing, because MonitorNetwork calls it again
    // when the connection returns.
    if (_isInitializing || IsInitialized || IsOffline) return;
    // The service is a shared instance and may have been started before this manager, in which
    // case no new report need be awaited.
    if (service().isInitialized(engine::AdType::Interstitial)) {
        Log("SDK уже был инициализирован ранее — помечаем готовность");
        MarkInitialized(std::nullopt);
        return;
    }
    // Stays set until MarkInitialized or the timeout in VerifyInitialization clears it, and blocks
    // further attempts until then.
    _isInitializing = true;
    service().initialize(appKey, adTypes());
    Log(std::string("Initialize called (banner=") + boolText(enableBanner) + ")");
    startTask(VerifyInitialization());
}

// A second way to notice success in case the initialized report does not arrive. It asks the
// service once per second: with initVerifyTimeout at 3 it asks at 0, 1 and 2 seconds and gives up
// at 3. If the report comes first, IsInitialized ends the loop.
engine::Task AdMediationManager::VerifyInitialization() {
    const engine::WaitForSecondsRealtime second{1};
    float elapsed = 0;
    while (!IsInitialized) {
        if (elapsed < initVerifyTimeout) {
            if (service().isInitialized(engine::AdType::Interstitial)) {
                Log("OnInitialized не пришёл, но SDK инициализирован — завершаем вручную");
                MarkInitialized(std::nullopt);
                co_return;
            }
            co_await second;
            elapsed += 1;
            continue;
        }
        // Offline at the timeout: the attempt is given up so that the network watch starts a
        // fresh one when the connection returns (kept marked, no attempt could ever begin).
        _isInitializing = false;
        if (IsOffline) co_return;
        LogWarning("Init не завершился за " + fixed(initVerifyTimeout, 0) +
                   "с — повторная попытка");
        // The retry is a task of its own, so this check can end; the next attempt starts a new
        // one.
        startTask(RetryInitAfterDelay());
        co_return;
    }
}

engine::Task AdMediationManager::RetryInitAfterDelay() {
    // The delay doubles with each retry up to 60 seconds. With retryInitDelay at 5 the waits are
    // 5, 10, 20, 40, 60 and then 60 again. MarkInitialized sets the count back to 0.
    const float delay =
        std::min(retryInitDelay * std::pow(2.0f, static_cast<float>(_retryInitCount)), 60.0f);
    ++_retryInitCount;
    Log("Init retry #" + std::to_string(_retryInitCount) + " через " + fixed(delay, 0) + "с");
    co_await engine::waitForSecondsRealtime(delay);
    // Looks again because the state may have changed during the wait. If the network watch has
    // already begun an attempt, TryInitialize returns.
    if (!IsInitialized && !IsOffline) TryInitialize();
}

void AdMediationManager::MarkInitialized(const std::optional<std::vector<std::string>>& errors) {
    // Success can be noticed by the service's report, by the poll or by TryInitialize; the first
    // one counts and the rest do nothing.
    if (IsInitialized) return;
    _isInitializing = false;
    // Has to be set before PrecacheAds below, which refuses to run without it.
    IsInitialized = true;
    _retryInitCount = 0;
    // Networks that failed are only reported; the service as a whole still counts as initialized.
    if (errors && !errors->empty())
        LogWarning("SDK инициализирован. Сети с ошибкой: " + joined(*errors));
    else
        engine::Debug::log(std::string(kTag) + "SDK инициализирован успешно", this);
    // An exception from these calls is logged and leaves IsInitialized true, so it does not cause
    // another start.
    try {
        engine::AdMediationService& s = service();
        engine::Debug::log(std::string(kTag) + "Plugin v" + s.pluginVersion() + " | Native SDK v" +
                               s.nativeSdkVersion(),
                           this);
        Log(std::string("AutoCache Int=") +
            boolText(s.isAutoCacheEnabled(engine::AdType::Interstitial)) +
            " | Rew=" + boolText(s.isAutoCacheEnabled(engine::AdType::RewardedVideo)));
        PrecacheAds();
    } catch (const std::exception& e) {
        LogError(std::string("Post-init step error: ") + e.what());
    }
}

// Polls every 5 seconds of real time and acts only when the state changes, so a loss or return can
// be noticed up to about 5 seconds late and is logged once.
engine::Task AdMediationManager::MonitorNetwork() {
    const engine::WaitForSecondsRealtime wait{5};
    for (;;) {
        if (engine::Network::isReachable()) {
            if (IsOffline) {
                IsOffline = false;
                Log("Network restored");
                // When the connection returns, a started service gets a fresh load request and one
                // that has not started gets a new attempt.
                if (IsInitialized)
                    PrecacheAds();
                else if (_firstFrameDone && !appKey.empty() && appKey != kPlaceholderKey)
                    TryInitialize();
            }
        } else if (!IsOffline) {
            IsOffline = true;
            LogWarning("Network lost");
        }
        co_await wait;
    }
}

void AdMediationManager::PrecacheAds() {
    if (!IsInitialized || IsOffline) return;
    // A single request in addition to automatic loading, made after initialization and after the
    // network returns.
    service().cache(engine::AdType::Interstitial | engine::AdType::RewardedVideo);
    Log("PrecacheAds(): разовый кик кэша");
}

// Gives 0.0 before initialization without asking the service.
double AdMediationManager::GetPredictedEcpmInt() const {
    return IsInitialized ? service().predictedEcpm(engine::AdType::Interstitial) : 0.0;
}

double AdMediationManager::GetPredictedEcpmRew() const {
    return IsInitialized ? service().predictedEcpm(engine::AdType::RewardedVideo) : 0.0;
}

// Does not depend on IsInitialized, so the form can be requested before the ads are ready.
void AdMediationManager::OpenPrivacySettings() {
    engine::ConsentManager* consent = service().consentManager();
    if (!consent) {
        LogWarning("Consent manager is missing", true);
        return;
    }
    consent->showPrivacyOptionsForm();
    Log("ShowPrivacyOptionsForm() (user action)", true);
}

void AdMediationManager::ShowMediationDebugger() {
    if (!IsInitialized) {
        LogWarning("MediationDebugger: SDK не инициализирован");
        return;
    }
    service().showMediationDebugger();
    Log("ShowMediationDebugger()");
}

// Runs a callback so that its exceptions stop here: they are logged, and the caller carries on. An
// empty callback is skipped.
void AdMediationManager::SafeInvoke(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        LogError(std::string("callback error: ") + e.what());
    } catch (...) {
        // Catches thrown values that do not derive from std::exception and so carry no message to
        // print.
        LogError("callback error: unknown");
    }
}

void AdMediationManager::RefreshPrivacyOptionsStatus() {
    engine::ConsentManager* consent = service().consentManager();
    if (!consent) return;
    const bool required = consent->privacyOptionsRequirementStatus() ==
                          engine::ConsentManager::PrivacyOptionsRequirementStatus::Required;
    if (required == IsPrivacyOptionsRequired) return;
    // Stored before the event is raised, so listeners that read the property see the new value. An
    // unchanged status raises no event.
    IsPrivacyOptionsRequired = required;
    Log(std::string("IsPrivacyOptionsRequired = ") + boolText(required), true);
    OnPrivacyOptionsStatusChanged.invoke();
}

void AdMediationManager::onDestroy() {
    // Tasks are stopped first, for a duplicate as well, so none of them goes on using the object
    // while it is being taken down.
    stopAllTasks();
    if (_duplicate) return;
    if (Instance.get() == this) Instance = nullptr;
    UnsubscribeFromCallbacks();
}
