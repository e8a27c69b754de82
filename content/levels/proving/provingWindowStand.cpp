/*
 * Shows a set of scene objects for one stretch of the level's clock: standInWindow hides them at
 * once, and the stand's update switches them as the window opens and closes.
 */
#include "content/levels/proving/provingWindowStand.h"

#include <utility>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"

namespace content {

void ProvingWindowStand::update() {
    const float now = levelTime();
    const bool on = AreaDriver::playedByHand() || (now >= start && now < end);
    if (on == standing_) return;
    standing_ = on;
    for (engine::Ref<engine::SceneObject>& o : parts)
        if (engine::SceneObject* part = o.get()) part->setActive(on);
}

void standInWindow(const char* name, std::vector<engine::Ref<engine::SceneObject>> parts,
                   float start, float end) {
    // Off here to match standing_, which starts false; update acts on a change alone and would
    // otherwise leave them showing before the window.
    for (engine::Ref<engine::SceneObject>& o : parts)
        if (engine::SceneObject* part = o.get()) part->setActive(false);
    auto& stand = engine::SceneObject::create(name).addComponent<ProvingWindowStand>();
    stand.parts = std::move(parts);
    stand.start = start;
    stand.end = end;
}

}  // namespace content
