// A shop button that pays shop coins for a watched rewarded video. It asks the ad manager
// directly (its own checks apply, not the scene facade's), so the interstitial cooldown does not
// hold it back. The button is usable only while a rewarded video is ready; meanwhile a loading
// indicator shows.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "src/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class WatchAdForCoins : public engine::Behaviour {
  public:
    int coinsPerAd = 50;
    std::string shopCurrencyID = "coins";
    bool showDebugPrint = true;
    Ref<SceneObject> itemRoot;
    Ref<SceneObject> loadingIndicator;
    Ref<engine::Button> button;

    void OnClick();
    void RefreshState();
    void SetLoading(bool on);
    void GrantCoins();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    Ref<engine::Image> _buttonImage;
    bool imageLooked_ = false;
    float _nextRefreshTime = 0;
    engine::ListenerToken click_;
};
