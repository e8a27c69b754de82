/*
 * Holds the cut settings and cut history of one object and answers whether it may be cut now. An
 * accepted request is recorded at once, and the other checks do nothing unless their option is on.
 */
#include "src/combat/surfaceToSlice.h"

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/combat/simpleSliceSystem.h"
#include "src/core/utils/QRN_Utils.h"

void surfaceToSlice::setMainSimpleSliceSystem(SceneObject* newObject) {
    // A null object clears the link.
    mainSimpleSliceSystem = newObject ? newObject->getComponent<simpleSliceSystem>() : nullptr;
}

bool surfaceToSlice::sliceCanBeActivated(float minDelayToSliceSameObject) {
    // A refused request changes neither the count nor the time. With a delay of 0.5 and a cut at
    // 10.0, 10.3 is refused and 10.5 accepted.
    if (useCutLimit && currentNumberOfCuts >= cutLimit) return false;
    if (Time::time() < lastTimeCut + minDelayToSliceSameObject) return false;
    lastTimeCut = Time::time();
    currentNumberOfCuts++;
    return true;
}

void surfaceToSlice::copySurfaceInfo(surfaceToSlice& other) const {
    // The cut count and last cut time are left out, so `other` keeps its own history, as are the
    // event, time bullet and character settings.
    other.cutSurfaceEnabled = cutSurfaceEnabled;
    other.crossSectionMaterial = crossSectionMaterial;
    other.ignoreRegularDamageIfCutSurfaceNotEnabled = ignoreRegularDamageIfCutSurfaceNotEnabled;
    other.useCustomForceAmount = useCustomForceAmount;
    other.customForceAmount = customForceAmount;
    other.useBoxCollider = useBoxCollider;
    other.setNewLayerOnCut = setNewLayerOnCut;
    other.newLayerOnCut = newLayerOnCut;
    other.setNewTagOnCut = setNewTagOnCut;
    other.newTagOnCut = newTagOnCut;
    other.useCutLimit = useCutLimit;
    other.cutLimit = cutLimit;
    other.destroySlicedPartsAfterDelay = destroySlicedPartsAfterDelay;
    other.delayToDestroySlicedParts = delayToDestroySlicedParts;
}

void surfaceToSlice::checkDestroySlicedPartsAfterDelay() {
    if (objectIsCharacter || !destroySlicedPartsAfterDelay) return;
    engine::Object::destroy(sceneObject(), delayToDestroySlicedParts);
}

void surfaceToSlice::checkEventOnCut() {
    if (useEventOnCut) eventOnCut.invoke();
}

void surfaceToSlice::checkTimeBulletOnCut() {
    if (useTimeBulletOnCut)
        QRN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeBulletScale);
}
