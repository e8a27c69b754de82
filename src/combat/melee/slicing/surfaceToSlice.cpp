/*
 * Decides whether a surface may be cut now and passes its settings on to the pieces of a cut. Both
 * sides share the cut time and the cut budget: copySurfaceInfo stamps the one and hands on the
 * other reduced, and sliceCanBeActivated reads them. The other methods run optional effects of a
 * cut or work with the linked slice system.
 */
#include "src/combat/melee/slicing/surfaceToSlice.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "src/core/utils/QRN_Utils.h"

const engine::MessageTable* surfaceToSlice::messageTable() const {
    // Built once, on the first call, and shared by all instances; it starts from the base class's
    // table.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCutSurfaceEnabledState", &surfaceToSlice::setCutSurfaceEnabledState);
    return &table;
}

bool surfaceToSlice::sliceCanBeActivated(float minDelayToSliceSameObject) const {
    if (useLimitedNumberOfCuts && limitedNumberOfCuts < 1) return false;
    // Strictly greater: after a cut at 10 s with a delay of 0.5, a cut at 10.5 is still refused.
    return engine::Time::time() > lastTimeSliced + minDelayToSliceSameObject;
}

void surfaceToSlice::checkEventOnCut() {
    if (useEventOnCut) eventOnCut.invoke();
}

void surfaceToSlice::checkTimeBulletOnCut() {
    if (useTimeBulletOnSliceEnabled)
        QRN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
}

void surfaceToSlice::copySurfaceInfo(surfaceToSlice& surfaceToCopy) {
    // Stamped before the copy below, so a piece starts with this time and has to wait out the
    // delay too.
    lastTimeSliced = engine::Time::time();
    surfaceToCopy.crossSectionMaterial = crossSectionMaterial;
    surfaceToCopy.setNewTagOnCut = setNewTagOnCut;
    surfaceToCopy.newTagOnCut = newTagOnCut;
    surfaceToCopy.setNewLayerOnCut = setNewLayerOnCut;
    surfaceToCopy.newLayerOnCut = newLayerOnCut;
    surfaceToCopy.cutMultipleTimesActive = cutMultipleTimesActive;
    // This surface's own count stays unchanged, so pieces of one cut get equal budgets: from 3
    // each gets 2, from 1 each gets 0 and is refused. Without a limit, the piece's own limit
    // fields are left alone.
    if (useLimitedNumberOfCuts) {
        surfaceToCopy.useLimitedNumberOfCuts = true;
        surfaceToCopy.limitedNumberOfCuts = limitedNumberOfCuts - 1;
    }
    surfaceToCopy.useCustomForceAmount = useCustomForceAmount;
    surfaceToCopy.customForceAmount = customForceAmount;
    surfaceToCopy.useBoxCollider = useBoxCollider;
    surfaceToCopy.lastTimeSliced = lastTimeSliced;
    surfaceToCopy.destroySlicedPartsAfterDelay = destroySlicedPartsAfterDelay;
    surfaceToCopy.delayToDestroySlicedParts = delayToDestroySlicedParts;
    surfaceToCopy.copyEventOnSlicedObjects = copyEventOnSlicedObjects;
    surfaceToCopy.cutsRecord = cutsRecord;
    if (copyEventOnSlicedObjects) {
        surfaceToCopy.useEventOnCut = useEventOnCut;
        surfaceToCopy.eventOnCut = eventOnCut;
    }
}

void surfaceToSlice::checkDestroySlicedPartsAfterDelay() {
    if (!destroySlicedPartsAfterDelay || objectIsCharacter) return;
    // The component is kept and reused, so a repeated call sets its timer again instead of adding
    // another.
    if (!mainDestroyGameObject)
        mainDestroyGameObject = &sceneObject().addComponent<destroyGameObject>();
    mainDestroyGameObject->setTimer(delayToDestroySlicedParts);
}

void surfaceToSlice::setMainSimpleSliceSystem(SceneObject* newObject) {
    // A null object clears the link, after which setDestructionPending does nothing.
    mainSimpleSliceSystem = newObject ? newObject->getComponent<simpleSliceSystem>() : nullptr;
}

void surfaceToSlice::setDestructionPending(bool state) {
    if (mainSimpleSliceSystem) mainSimpleSliceSystem->setDestructionPending(state);
}

void surfaceToSlice::setCutSurfaceEnabledState(bool state) {
    cutSurfaceEnabled = state;
    if (showDebugPrint)
        engine::Debug::log("Set Cut Surface Enabled State " + std::string(state ? "True" : "False"),
                           this);
}

simpleSliceSystem* surfaceToSlice::getMainSimpleSliceSystem() const {
    return mainSimpleSliceSystem.get();
}

Material* surfaceToSlice::getCrossSectionMaterial() const {
    return crossSectionMaterial.get();
}

void surfaceToSlice::setCrossSectionMaterial(Material* newMaterial) {
    crossSectionMaterial = newMaterial;
}
