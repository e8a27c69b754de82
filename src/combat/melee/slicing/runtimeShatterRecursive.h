// Shatters a list of objects again and again: each pass breaks every listed object and lists its
// pieces in its place, so the next pass breaks the pieces. Runs on request, or on the first frame
// when asked to.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class runtimeShatterRecursive : public engine::Behaviour {
  public:
    bool shatterEnabled = true;
    Ref<Material> crossSectionMaterial;
    int numberOfShatters = 0;
    // Settings for the mesh operation's pieces; nothing here reads them.
    bool addSliceComponentToPieces = false;
    std::vector<Ref<SceneObject>> objectsToShatter;
    bool useCustomShatterPosition = false;
    Ref<Transform> customShatterPosition;
    bool applyForceOnShatter = false;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceToApplyToCutPart = 0;
    bool activateShatterAtStart = false;

    void start() override;
    // Detaches the listed objects from their parents, then runs `numberOfShatters` passes.
    void activateShatterOnObject();
};
