// A UI button that switches auto-fire between off (0) and fully on (1).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace AutoAimSystem {

class SettingsManager;

class AutoFireButton : public engine::Behaviour {
  public:
    engine::Ref<SettingsManager> settingsManager;
    engine::Ref<engine::Button> button;
    bool isInitialized = false;

    void ПереключитьАвтострельбу();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::ListenerToken click_;
};

}  // namespace AutoAimSystem
