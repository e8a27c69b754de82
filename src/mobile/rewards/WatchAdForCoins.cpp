/*
 * Polls the ad manager twice a second and shows the result on the button: usable when a rewarded
 * video is ready, otherwise locked with the loading indicator on. A click asks for the video, and
 * the manager's first callback pays the coins into ShopCurrencyStore while the second only
 * reports. Both callbacks refresh the button.
 */
#include "src/mobile/rewards/WatchAdForCoins.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/mobile/ads/AdMediationManager.h"
#include "src/mobile/rewards/ShopCurrencyStore.h"

void WatchAdForCoins::awake() {
    button = sceneObject().getComponent<engine::Button>();
}

void WatchAdForCoins::onEnable() {
    if (engine::Button* b = button.get()) click_ = b->onClick.addListener([this] { OnClick(); });
    RefreshState();
}

void WatchAdForCoins::onDisable() {
    if (engine::Button* b = button.get()) b->onClick.removeListener(click_);
    // The token is cleared with the removal; the next enable registers a new listener.
    click_ = {};
}

void WatchAdForCoins::update() {
    // Unscaled time keeps the half-second polling going while game time is slowed or paused.
    const float now = engine::Time::unscaledTime();
    if (now < _nextRefreshTime) return;
    _nextRefreshTime = now + 0.5f;
    RefreshState();
}

void WatchAdForCoins::RefreshState() {
    if (!button) button = sceneObject().getComponent<engine::Button>();
    SceneObject& offer = itemRoot ? *itemRoot : sceneObject();
    // The offer stays visible without an ad; only the button's usability and the loading look
    // change.
    if (!offer.activeSelf()) offer.setActive(true);
    AdMediationManager* ads = AdMediationManager::Instance.get();
    const bool ready = ads && ads->IsRewardedVideoReady();
    if (engine::Button* b = button.get()) b->setInteractable(ready);
    SetLoading(!ready);
}

void WatchAdForCoins::SetLoading(bool on) {
    if (SceneObject* indicator = loadingIndicator.get(); indicator && indicator->activeSelf() != on)
        indicator->setActive(on);
    // The image is looked up once, but not before a button is found; a target graphic of another
    // type leaves the reference empty and is not tried again.
    if (!imageLooked_ && button) {
        imageLooked_ = true;
        _buttonImage = dynamic_cast<engine::Image*>(button->targetGraphic.get());
    }
    // The button's picture is the inverse of the indicator: hidden while loading, shown when
    // ready.
    if (engine::Image* image = _buttonImage.get(); image && image->enabled() == on)
        image->setEnabled(!on);
}

void WatchAdForCoins::OnClick() {
    AdMediationManager* ads = AdMediationManager::Instance.get();
    if (!ads) {
        if (showDebugPrint)
            engine::Debug::log("WatchAdForCoins: реклама недоступна/отключена.", this);
        RefreshState();
        return;
    }
    // Locks out a second click while the request is under way, until a refresh sets the button by
    // readiness again.
    if (engine::Button* b = button.get()) b->setInteractable(false);
    // The callbacks may run after this object is gone, so they hold a reference and test it
    // instead of using `this`.
    engine::Ref<WatchAdForCoins> self = this;
    ads->ShowRewardedVideo(
        [self] {
            if (WatchAdForCoins* s = self.get()) {
                s->GrantCoins();
                s->RefreshState();
            }
        },
        [self] {
            if (WatchAdForCoins* s = self.get()) {
                if (s->showDebugPrint)
                    engine::Debug::log("WatchAdForCoins: реклама ещё не готова, попробуйте позже.",
                                       s);
                s->RefreshState();
            }
        });
}

void WatchAdForCoins::GrantCoins() {
    std::string error;
    if (!ShopCurrencyStore::add(shopCurrencyID, coinsPerAd, &error)) {
        engine::Debug::logWarning("WatchAdForCoins: не удалось начислить монеты (" + error + ").",
                                  this);
        return;
    }
    if (showDebugPrint)
        engine::Debug::log("WatchAdForCoins: начислено " + std::to_string(coinsPerAd) + " " +
                               shopCurrencyID + " за просмотр рекламы.",
                           this);
}
