// Keeps at most one of its toggles on. With `allowSwitchOff` false, the toggle that is on cannot
// be switched off by the user, so one stays on once any is.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Switches every other registered toggle off.
    void notifyToggleOn(Toggle& toggle, bool notify = true);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    Toggle* getFirstActiveToggle() const;
    void setAllTogglesOff(bool notify = true);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
