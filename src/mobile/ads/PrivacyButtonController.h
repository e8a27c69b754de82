// Shows the privacy-options button only while the consent manager says the user must be offered
// privacy options. It follows the scene's ads facade and attaches to the new one when a scene
// load brings it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class GameAdsController;

class PrivacyButtonController : public engine::Behaviour {
  public:
    Ref<SceneObject> privacyButton;

    void ShowPrivacyButton();
    void HidePrivacyButton();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    const engine::MessageTable* messageTable() const override;

  private:
    void TrySubscribe();
    void Unsubscribe();
    engine::Task RetrySubscribeNextFrame();
    void OnSceneLoaded();

    bool _isSubscribed = false;
    engine::Ref<GameAdsController> _subscribedController;
    engine::ListenerToken showListener_;
    engine::ListenerToken hideListener_;
    int sceneToken_ = 0;
};
