#include "content/ui/optionSwitch.h"

#include "engine/ui/pointerEventData.h"
#include "engine/ui/scrollbar.h"

namespace content {

void optionSwitch::onPointerClick(engine::PointerEventData& eventData) {
    engine::Scrollbar* target = bar.get();
    if (!target || eventData.button != engine::PointerEventData::InputButton::Left) return;
    // A drag that ended on the bar has set it already.
    if (eventData.dragging) return;
    target->setValue(target->value() < 0.5f ? 1.0f : 0.0f);
}

}  // namespace content
