// A push button: `onClick` runs on a left click or a submit while the button is active and
// interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    Event<> onClick;

    void onPointerClick(PointerEventData& eventData) override;
    void onSubmit(BaseEventData& eventData) override;

  private:
    void press();
};

}  // namespace engine
