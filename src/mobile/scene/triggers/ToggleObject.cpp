/*
 * Flips the object's own flag, not its state in the hierarchy, so the flag changes even under an
 * inactive parent. Without an object it only logs a warning.
 */
#include "src/mobile/scene/triggers/ToggleObject.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void ToggleObject::Toggle() {
    SceneObject* object = objectToToggle.get();
    if (!object) {
        engine::Debug::logWarning("Не указан объект для включения/выключения!");
        return;
    }
    object->setActive(!object->activeSelf());
    engine::Debug::log("Object toggled: " + object->name() + " is now " +
                       (object->activeSelf() ? "active" : "inactive"));
}
