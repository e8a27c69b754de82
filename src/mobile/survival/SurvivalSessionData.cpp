/*
 * Registers one carry-over store as Instance, keeps its object through scene loads, and writes or
 * clears its four values together.
 */
#include "src/mobile/survival/SurvivalSessionData.h"

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"

namespace Varnhold {

void SurvivalSessionData::awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::destroy(&sceneObject());
        return;
    }
    Instance = this;
    engine::Object::dontDestroyOnLoad(&sceneObject());
}

void SurvivalSessionData::onDestroy() {
    // A duplicate destroyed by awake can also get here, and it must leave the surviving Instance
    // in place.
    if (Instance.get() == this) Instance = nullptr;
}

void SurvivalSessionData::Сохранить(float голод, float жажда, float радиация, float токсины) {
    Голод = голод;
    Жажда = жажда;
    Радиация = радиация;
    Токсины = токсины;
}

void SurvivalSessionData::Сбросить() {
    Сохранить(-1, -1, -1, -1);
}

}  // namespace Varnhold
