// An on/off switch drawn as a two-state scroll bar: a tap flips it, as a thumb flicks it over,
// and a drag moves its handle to either end.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/eventHandlers.h"

namespace engine {
class Scrollbar;
}

namespace content {

class optionSwitch : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    engine::Ref<engine::Scrollbar> bar;

    void onPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace content
