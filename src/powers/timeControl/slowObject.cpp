/*
 * Connects a status effect to the component that times it, and keeps the list of transforms the
 * tint must skip. `start` flattens the excluded subtrees once, so the later check is a plain
 * search.
 */
#include "src/powers/timeControl/slowObject.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/powers/timeControl/slowObjectsColor.h"

void slowObject::start() {
    if (!objectToCallFunction) objectToCallFunction = &sceneObject();
    if (!useMeshesToIgnore) return;
    for (const Ref<engine::Transform>& root : meshesToIgnore) {
        engine::Transform* top = root.get();
        if (!top) continue;
        for (engine::Transform* child :
             top->sceneObject().getComponentsInChildren<engine::Transform>(false))
            objectsToIgnoreChildren.push_back(child);
    }
}

// Repeats the default from `start`, because a hit can ask for the host before `start` has run.
SceneObject* slowObject::getObjectToCallFunction() {
    if (!objectToCallFunction) objectToCallFunction = &sceneObject();
    return objectToCallFunction.get();
}

void slowObject::activateStateAffected(float stateDuration, float stateAmount) {
    SceneObject* host = getObjectToCallFunction();
    slowObjectsColor* timing = host->getComponent<slowObjectsColor>();
    if (!timing) timing = &host->addComponent<slowObjectsColor>();
    timing->startSlowObject(useSlowObjectColor, customSlowObjectsColor, stateAmount, stateDuration,
                            this);
}

bool slowObject::checkChildsObjectsToIgnore(const engine::Transform* obj) const {
    for (const Ref<engine::Transform>& t : meshesToIgnore)
        if (t.get() == obj) return true;
    // Descendants are listed only when `start` ran with `useMeshesToIgnore` on; the roots above
    // match either way.
    for (const Ref<engine::Transform>& t : objectsToIgnoreChildren)
        if (t.get() == obj) return true;
    return false;
}
