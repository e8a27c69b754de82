/*
 * Guards the fill fraction on its way in: a NaN leaves the previous value standing, and clamping
 * could not be relied on to remove it.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"

namespace engine {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) {
        Debug::logWarning("Image " + sceneObject().name() + ": fill amount NaN ignored", this);
        return;
    }
    fillAmount_ = Mathf::clamp01(amount);
}

}  // namespace engine
