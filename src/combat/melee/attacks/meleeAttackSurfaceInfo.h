// What a melee hit finds on an object: its surface name (which picks the hit sounds and
// particles), whether it counts as a surface at all, what a thrown weapon does on it, how much
// durability hits on it cost, and the events and remote events a hit, a throw or a return
// raises. A surface that is disabled or temporarily ignored counts as no surface.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class meleeAttackSurfaceInfo : public engine::Behaviour {
  public:
    bool surfaceEnabled = true;
    std::string surfaceName;
    // Throwing and teleporting onto this surface.
    bool useOffsetTransformOnWeaponThrow = false;
    Ref<Transform> offsetTransformOnWeaponThrow;
    bool useOffsetDistanceOnWeaponThrow = false;
    float offsetDistanceOnWeaponThrow = 0;
    bool disableInstaTeleportOnThisSurface = false;
    bool setAttachMeleeWeaponOnSurfaceValue = false;
    bool attachMeleeWeaponOnSurfaceValue = false;
    // Durability.
    bool ignoreDurability = false;
    float extraDurabilityMultiplier = 0;
    // Events.
    bool useEventOnSurfaceDetected = false;
    Event<> eventOnSurfaceDeteceted;
    bool useEventOnThrowWeapon = false;
    Event<> eventOnThrowWeapon;
    bool useEventOnReturnWeapon = false;
    Event<> eventOnReturnWeapon;
    bool useRemoteEvent = false;
    std::vector<std::string> remoteEventNameList;
    bool useRemoteEventOnWeapon = false;
    std::vector<std::string> remoteEventOnWeaponNameList;
    bool showDebugPrint = false;
    // ---- run-time ----
    bool ignoreSurfaceActive = false;
    std::string originalSurfaceName;

    void start() override { originalSurfaceName = surfaceName; }

    bool isSurfaceEnabled() const { return surfaceEnabled && !ignoreSurfaceActive; }
    const std::string& getSurfaceName() const { return surfaceName; }
    void setNewSurfaceName(const std::string& newSurfaceName) { surfaceName = newSurfaceName; }
    void setOriginalSurfaceName() { surfaceName = originalSurfaceName; }
    void setIgnoreSurfaceActiveState(bool state);
    void setUseRemoteEventState(bool state) { useRemoteEvent = state; }
    void setUseRemoteEventOnWeaponState(bool state) { useRemoteEventOnWeapon = state; }
    void checkEventOnSurfaceDetected();
    void checkEventOnThrowWeapon();
    void checkEventOnReturnWeapon();
};
