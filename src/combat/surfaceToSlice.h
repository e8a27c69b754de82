// A surface that a slicing weapon can cut: whether cutting is on, its cross-section material,
// what a cut piece gets (collider kind, layer, tag, force) and the limits between two cuts.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleSliceSystem;

class surfaceToSlice : public engine::Behaviour {
  public:
    bool cutSurfaceEnabled = true;
    Ref<Material> crossSectionMaterial;
    bool ignoreRegularDamageIfCutSurfaceNotEnabled = false;
    bool objectIsCharacter = false;
    Ref<simpleSliceSystem> mainSimpleSliceSystem;
    bool useCustomForceAmount = false;
    float customForceAmount = 0;
    bool useBoxCollider = false;
    bool setNewLayerOnCut = false;
    std::string newLayerOnCut;
    bool setNewTagOnCut = false;
    std::string newTagOnCut;
    // Cuts allowed (with `useCutLimit`) and the time of the last one.
    bool useCutLimit = false;
    int cutLimit = 0;
    int currentNumberOfCuts = 0;
    float lastTimeCut = -1000;
    bool destroySlicedPartsAfterDelay = false;
    float delayToDestroySlicedParts = 0;
    bool useEventOnCut = false;
    Event<> eventOnCut;
    bool useTimeBulletOnCut = false;
    float timeBulletDuration = 0;
    float timeBulletScale = 1;

    // Takes that object's slice system as its own.
    void setMainSimpleSliceSystem(SceneObject* newObject);
    // Whether the object can be cut now: cuts left when limited, and the delay since the last
    // cut passed. A true answer counts the cut.
    bool sliceCanBeActivated(float minDelayToSliceSameObject);
    // Copies this surface's cut settings to `other` (a new piece).
    void copySurfaceInfo(surfaceToSlice& other) const;
    // Unless the object is a character, removes the piece after the surface's delay.
    void checkDestroySlicedPartsAfterDelay();
    void checkEventOnCut();
    void checkTimeBulletOnCut();
};
