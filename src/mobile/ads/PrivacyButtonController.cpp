/*
 * Mirrors the ads facade's privacy state onto a button object's active flag. onEnable subscribes
 * to the facade's two lists, or retries a frame later if there is none, and each scene load checks
 * whether a different facade has taken over. onDisable undoes this. The remembered facade and the
 * subscribed flag together decide whether to attach, detach or do nothing.
 */
#include "src/mobile/ads/PrivacyButtonController.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "src/mobile/ads/GameAdsController.h"

void PrivacyButtonController::awake() {
    if (!privacyButton)
        engine::Debug::logError(
            "[Privacy] Не назначен Privacy Button в инспекторе PrivacyButtonController!", this);
}

void PrivacyButtonController::onEnable() {
    TrySubscribe();
    sceneToken_ = engine::SceneManager::subscribeSceneLoaded(
        [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void PrivacyButtonController::onDisable() {
    engine::SceneManager::unsubscribeSceneLoaded(sceneToken_);
    sceneToken_ = 0;
    // Ends a pending retry before detaching, so it cannot subscribe again while this is disabled.
    stopAllTasks();
    Unsubscribe();
}

void PrivacyButtonController::ShowPrivacyButton() {
    if (!privacyButton) {
        engine::Debug::logWarning("[Privacy] ShowPrivacyButton(): privacyButton == null", this);
        return;
    }
    privacyButton->setActive(true);
}

void PrivacyButtonController::HidePrivacyButton() {
    if (!privacyButton) {
        engine::Debug::logWarning("[Privacy] HidePrivacyButton(): privacyButton == null", this);
        return;
    }
    privacyButton->setActive(false);
}

void PrivacyButtonController::TrySubscribe() {
    if (!privacyButton) return;
    GameAdsController* facade = GameAdsController::Instance.get();
    if (!facade) {
        startTask(RetrySubscribeNextFrame());
        return;
    }
    if (_isSubscribed) return;
    _isSubscribed = true;
    _subscribedController = facade;
    showListener_ = facade->onPrivacyOptionsRequired.addListener([this] { ShowPrivacyButton(); });
    hideListener_ =
        facade->onPrivacyOptionsNotRequired.addListener([this] { HidePrivacyButton(); });
    // The facade invokes its lists on change alone and may have announced its state before this
    // subscribed, so the starting state is copied directly.
    privacyButton->setActive(facade->IsPrivacyOptionsRequired());
}

engine::Task PrivacyButtonController::RetrySubscribeNextFrame() {
    // Waits a single frame and tries once; a facade that appears later is picked up by the next
    // scene load or re-enable.
    co_await engine::nextFrame();
    if (!GameAdsController::Instance)
        engine::Debug::logWarning(
            "[Privacy] GameAdsController.Instance всё ещё не создан — проверь порядок "
            "инициализации сцены.",
            this);
    else
        TrySubscribe();
}

void PrivacyButtonController::OnSceneLoaded() {
    if (GameAdsController::Instance.get() == _subscribedController.get()) return;
    // The old facade went with its scene; its lists are not touched.
    _isSubscribed = false;
    TrySubscribe();
}

void PrivacyButtonController::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // If the facade is already gone there are no lists to leave, and just the local state is
    // reset.
    if (GameAdsController* facade = _subscribedController.get()) {
        facade->onPrivacyOptionsRequired.removeListener(showListener_);
        facade->onPrivacyOptionsNotRequired.removeListener(hideListener_);
    }
    _subscribedController = nullptr;
}

const engine::MessageTable* PrivacyButtonController::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("ShowPrivacyButton", &PrivacyButtonController::ShowPrivacyButton)
            .add("HidePrivacyButton", &PrivacyButtonController::HidePrivacyButton);
    return &table;
}
