// Registration shared by the scene managers: the first instance of a class created in a scene
// registers; a later one destroys its own scene object and stays unregistered, while the rest of
// its creation step goes on. The static link reads null once its manager is destroyed, so the
// first manager of a newly loaded scene registers although the link still names the manager of
// the previous scene.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"

template <typename T>
void registerSceneManagerInstance(T& self, engine::Ref<T>& registered, bool& instanceInitialized) {
    if (instanceInitialized) return;
    if (registered && registered.get() != &self) {
        engine::Object::destroy(&self.sceneObject());
        return;
    }
    registered = &self;
    instanceInitialized = true;
}
