// Finds the surface under or near the character when a melee attack strikes the ground without a
// contact, and reports it to the attack runner as a contact hit would be reported. Hidden
// surfaces count by distance; nearby material zones may be extracted on each search.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class hiddenMeleeSurface;
class materialsZoneSystem;

class searchMeleeSurfaceSystem : public engine::Behaviour {
  public:
    bool searchSurfaceEnabled = true;
    LayerMask layerToCheck;
    float raycastDistance = 2;
    Ref<Transform> playerTransform;
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    float maxDistanceToHiddenSurfaces = 3;
    bool checkForMaterialsZoneToExtract = false;
    float maxDetectionDistanceToExtract = 10;
    bool useMaxMaterialZonesToExtractAtSameTime = false;
    int maxMaterialZonesToExtractAtSameTime = 0;
    bool showDebugPrint = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    // ---- run-time state ----
    Ref<SceneObject> lastSurfaceDetected;
    Vector3 attackPosition;
    Vector3 attackNormal;
    std::vector<Ref<materialsZoneSystem>> materialsZoneSystemLocatedList;
    // Collected once, on the first frame.
    std::vector<Ref<hiddenMeleeSurface>> cachedHiddenMeleeSurfaces;
    std::vector<Ref<materialsZoneSystem>> cachedMaterialsZoneSystems;

    void start() override;
    // The surface below the character.
    void checkSurfaceDown() { checkSurfaceType(true); }
    // The hidden surfaces near the character.
    void checkHiddenSurfacesDown() { checkSurfaceType(false); }
    void checkSurfaceType(bool checkByRaycast);
    // Reports `lastSurfaceDetected` to the runner.
    void checkSurface();

    const engine::MessageTable* messageTable() const override;

  private:
    void extractFromMaterialZones(Vector3 characterPosition);
};
