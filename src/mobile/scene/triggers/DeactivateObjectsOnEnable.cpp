/*
 * Walks the list and switches off each entry that is set; a null one is skipped without stopping
 * the rest. `verboseLogs` decides only what is logged, not what is switched.
 */
#include "src/mobile/scene/triggers/DeactivateObjectsOnEnable.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void DeactivateObjectsOnEnable::onEnable() {
    if (objectsToDeactivate.empty()) {
        if (verboseLogs)
            engine::Debug::logWarning(
                "Список объектов для деактивации пуст или не инициализирован.");
        return;
    }
    for (const Ref<SceneObject>& object : objectsToDeactivate) {
        if (!object) {
            if (verboseLogs) engine::Debug::logWarning("Найден объект с значением null в списке.");
            continue;
        }
        object->setActive(false);
        if (verboseLogs) engine::Debug::log("Объект " + object->name() + " деактивирован.");
    }
}
