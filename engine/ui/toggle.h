// An on/off switch. A click or submit flips it. In a toggle group, switching one on switches
// the others off, and unless the group allows switching off, the last one on stays on.
// `onValueChanged` runs only when the value really changes, and not for the WithoutNotify set.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    // The check mark: shown (cross-fade alpha 1) while on, hidden while off.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { set(value, true); }
    void setIsOnWithoutNotify(bool value) { set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onEnable() override;
    void onDisable() override;
    void onPointerClick(PointerEventData& eventData) override;
    void onSubmit(BaseEventData& eventData) override;

  private:
    friend class ToggleGroup;
    void set(bool value, bool notify);
    void updateGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
