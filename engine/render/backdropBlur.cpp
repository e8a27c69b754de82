/*
 * Works out the blur radius from the material's current value on each call, storing nothing.
 */
#include "engine/render/backdropBlur.h"

#include <algorithm>

#include "engine/render/material.h"

namespace engine {

float BackdropBlur::radius() const {
    const Material* m = material.get();
    if (!m || !m->hasProperty("_Size")) return 0;
    return std::max(0.0f, m->getFloat("_Size") * 2);
}

}  // namespace engine
