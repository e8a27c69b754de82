/*
 * Invokes the listed events in order on the frame the key goes down, and disables itself when the
 * list is empty at creation.
 */
#include "src/mobile/survival/EscapeKeyEvents.h"

#include "engine/core/sceneObject.h"
#include "engine/input/input.h"

namespace Varnhold {

void EscapeKeyEvents::awake() {
    _count = static_cast<int>(events.size());
    setEnabled(_count > 0);
}

void EscapeKeyEvents::update() {
    if (!engine::Input::getKeyDown(key)) return;
    if (onlyWhenMenuOpen && !(menuToCheck && menuToCheck->activeInHierarchy())) return;
    // The smaller count keeps the index valid if the list has shrunk.
    const int count = std::min(_count, static_cast<int>(events.size()));
    for (int i = 0; i < count; ++i) events[static_cast<size_t>(i)].onKeyPressed.invoke();
}

}  // namespace Varnhold
