#include "content/scenes/sceneAds.h"

#include <cstdint>
#include <memory>

#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/platform/adMediationService.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "src/mobile/ads/GameAdsController.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

bool managerStarted() {
    const AdMediationManager* ads = AdMediationManager::Instance.get();
    return ads && ads->IsInitialized && !ads->IsOffline;
}

// Asks for the banner each frame until the service shows one (the manager starts a few frames
// after the menu), keeps the strip in step with the service, and takes the banner down with
// the menu.
class HomeMenuBanner : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> strip;

    void update() override {
        if (!asked && managerStarted()) {
            if (GameAdsController* facade = GameAdsController::Instance.get()) {
                facade->ShowBannerBottom();
                asked = true;
            }
        }
        const bool showing =
            adsRunning() && engine::AdMediationService::instance().isBannerShowing();
        if (SceneObject* s = strip.get(); s && s->activeSelf() != showing) s->setActive(showing);
        shown = shown || showing;
    }
    // The journal tells of the banner as the menu goes, on a frame the menu's own clicks set:
    // the frame the service first shows it follows the service's thread.
    void onDisable() override {
        if (!asked) return;
        asked = false;
        if (journal && shown)
            journal->push_back(
                "ads: the home menu showed a banner at the bottom, taken down as "
                "the menu goes");
        if (GameAdsController* facade = GameAdsController::Instance.get())
            facade->HideBanner();
        else if (AdMediationManager* ads = AdMediationManager::Instance.get())
            ads->HideBanner();
    }

  private:
    bool asked = false;
    bool shown = false;
};

class AdStandInClock : public engine::Behaviour {
  public:
    void awake() override {
        engine::AdMediationService::instance().setDeliveryMode(
            engine::AdServiceThread::Mode::Stepped);
    }
    void update() override {
        // Whole milliseconds, the rest carried to the next frame.
        carried_ += static_cast<double>(engine::Time::unscaledDeltaTime()) * 1000.0;
        const auto ms = static_cast<std::int64_t>(carried_);
        if (ms <= 0) return;
        carried_ -= static_cast<double>(ms);
        engine::AdMediationService::instance().advance(ms);
    }

  private:
    double carried_ = 0;
};

}  // namespace

void addAdStandInClock(SceneObject& ads) {
    ads.addComponent<AdStandInClock>();
}

GameAdsController& buildSceneAds() {
    return SceneObject::create("Game Ads").addComponent<GameAdsController>();
}

bool adsRunning() {
    return AdMediationManager::Instance.get() != nullptr;
}

bool adShowing() {
    const AdMediationManager* ads = AdMediationManager::Instance.get();
    return ads && (ads->isAdShowing() || ads->IsWaitingForInt);
}

void addHomeMenuBanner(SceneObject& canvas, std::vector<std::string>& journal) {
    // The stand-in's banner: a strip across the bottom of the screen.
    SceneObject& strip = SceneObject::create("Ad Banner", &canvas.transform());
    anchoredRect(strip, Vector2(0.5f, 0), Vector2(0, 8), Vector2(728, 90));
    strip.addComponent<engine::Image>().color = engine::Color(0.85f, 0.85f, 0.8f, 1);
    menuLabel(strip, "Advertisement", Vector2(0, 14), 26).color =
        engine::Color(0.1f, 0.1f, 0.1f, 1);
    menuLabel(strip, "a banner of the ad service's stand-in", Vector2(0, -18), 18).color =
        engine::Color(0.25f, 0.25f, 0.25f, 1);
    strip.setActive(false);
    auto& banner = SceneObject::create("Home Menu Banner").addComponent<HomeMenuBanner>();
    banner.journal = &journal;
    banner.strip = &strip;
}

bool showDoorInterstitial(const std::string& door, std::vector<std::string>& journal) {
    GameAdsController* facade = GameAdsController::Instance.get();
    if (!facade || !adsRunning()) return false;
    // The facade keeps the controller's spacing between interstitials: within it, the ad is
    // not asked for and the not-ready callback comes at once. The manager may keep the callback
    // for a later frame, so it holds its flag itself.
    auto notReady = std::make_shared<bool>(false);
    const std::string wait = facade->GetFormattedIntCooldown();
    facade->ShowInterstitialAd([notReady] { *notReady = true; });
    const bool showing = !*notReady && adShowing();
    if (showing)
        journal.push_back(timeStamp() + "ads: an interstitial before the door to the " + door);
    else if (facade->GetSecondsUntilNextInterstitial() > 0)
        journal.push_back(timeStamp() + "ads: no interstitial at the door to the " + door +
                          ", the next one in " + wait);
    else
        journal.push_back(timeStamp() + "ads: no interstitial at the door to the " + door +
                          ", none is ready");
    return showing;
}

}  // namespace content
