/*
 * Gives each object handed over by the area its own dissolve component, configured from the area's
 * settings.
 */
#include "src/combat/damage/applyDissolveOnArea.h"

#include "engine/core/sceneObject.h"
#include "src/core/behaviours/lifetime/dissolveObject.h"

void applyDissolveOnArea::applyEffect(SceneObject* objectToAffect) {
    // An object already dissolving is left to it.
    if (objectToAffect->getComponent<dissolveObject>()) {
        // Dropping it from the list keeps later rate ticks from handing it over again.
        removeDetectedObject(objectToAffect);
        return;
    }
    dissolveObject& dissolve = objectToAffect->addComponent<dissolveObject>();
    dissolve.shaderToApply = shaderToApply;
    dissolve.dissolveTexture = dissolveTexture;
    dissolve.dissolveColor = dissolveColor;
    dissolve.dissolveColorAlpha = dissolveColorAlpha;
    dissolve.timeToDestroyObject = timeToDestroyObject;
    dissolve.dissolveSpeed = dissolveSpeed;
    // Activation comes last, after the component has received all its settings.
    dissolve.activateDissolve(objectToAffect);
}
