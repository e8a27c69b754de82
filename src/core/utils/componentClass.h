// A component class passed as a value, for the operations that search the scene for "a
// component of the requested class": componentClass::of<objectiveManager>().
#pragma once

#include "engine/core/objectQueries.h"

struct componentClass {
    // The first component of the class on an active object of the loaded scenes, or null.
    engine::Component* (*findFirstInScene)() = nullptr;

    template <typename T>
    static componentClass of() {
        return {[]() -> engine::Component* { return engine::findObjectOfType<T>(); }};
    }
};
