// The marker of an object that slicing can cut: whether it may be cut now, how many cuts it has
// left, what its pieces inherit (tag, layer, cut budget, destroy timer, events), the push of its
// pieces and the bullet time of a cut. A character carries one on its body parts, linked to its
// slice data.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleSliceSystem;
class destroyGameObject;
class cutRecord;

class surfaceToSlice : public engine::Behaviour {
  public:
    bool cutSurfaceEnabled = true;
    bool useCustomForceAmount = false;
    float customForceAmount = 0;
    bool useBoxCollider = false;
    bool ignoreRegularDamageIfCutSurfaceNotEnabled = false;
    Ref<Material> crossSectionMaterial;
    bool setNewTagOnCut = false;
    std::string newTagOnCut;
    bool setNewLayerOnCut = false;
    std::string newLayerOnCut;
    bool useParticlesOnSlice = false;
    Ref<SceneObject> particlesOnSlicePrefab;
    bool cutMultipleTimesActive = true;
    bool useLimitedNumberOfCuts = false;
    int limitedNumberOfCuts = 0;
    bool objectIsCharacter = false;
    Ref<simpleSliceSystem> mainSimpleSliceSystem;
    bool useTimeBulletOnSliceEnabled = false;
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    bool destroySlicedPartsAfterDelay = false;
    float delayToDestroySlicedParts = 0;
    bool useEventOnCut = false;
    Event<> eventOnCut;
    bool copyEventOnSlicedObjects = false;
    bool showDebugPrint = false;
    // Where the cuts made on the object are kept, when they are (its pieces inherit it).
    Ref<cutRecord> cutsRecord;

    // Run-time state: the time of the last cut that made pieces of it.
    float lastTimeSliced = -1000;
    Ref<destroyGameObject> mainDestroyGameObject;

    // False when cuts are limited and none is left; otherwise whether more than that delay has
    // passed since the last cut.
    bool sliceCanBeActivated(float minDelayToSliceSameObject) const;
    void checkEventOnCut();
    void checkTimeBulletOnCut();
    // Stamps this surface's cut time and copies what a piece inherits into `surfaceToCopy`
    // (with one cut less when cuts are limited).
    void copySurfaceInfo(surfaceToSlice& surfaceToCopy);
    // A piece that removes itself after the delay (never a character's).
    void checkDestroySlicedPartsAfterDelay();
    // Takes that object's slice system as its own.
    void setMainSimpleSliceSystem(SceneObject* newObject);
    void setDestructionPending(bool state);

    bool isObjectCharacter() const { return objectIsCharacter; }
    bool isCutSurfaceEnabled() const { return cutSurfaceEnabled; }
    void setCutSurfaceEnabledState(bool state);
    void setIgnoreRegularDamageIfCutSurfaceNotEnabledState(bool state) {
        ignoreRegularDamageIfCutSurfaceNotEnabled = state;
    }
    bool isIgnoreRegularDamageIfCutSurfaceNotEnabled() const {
        return ignoreRegularDamageIfCutSurfaceNotEnabled;
    }
    float getLastTimeSliced() const { return lastTimeSliced; }
    simpleSliceSystem* getMainSimpleSliceSystem() const;
    void setUseTimeBulletValue(bool state) { useTimeBulletOnSliceEnabled = state; }
    Material* getCrossSectionMaterial() const;
    void setCrossSectionMaterial(Material* newMaterial);

    const engine::MessageTable* messageTable() const override;
};
