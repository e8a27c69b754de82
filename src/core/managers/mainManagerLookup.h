// The lookup every user of a scene's main manager makes: the manager's registered instance,
// else one created from its named prefab through the administrator (registered on creation),
// else any loaded manager of that type found in the scene.
#pragma once

#include <string>

#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/core/utils/componentClass.h"

template <typename T>
T* findOrCreateMainManager(const std::string& mainManagerName) {
    if (T* manager = T::Instance()) return manager;
    QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        mainManagerName, componentClass::of<T>(), true);
    if (T* manager = T::Instance()) return manager;
    return engine::findObjectOfType<T>();
}
