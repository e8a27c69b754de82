// Shatters a list of objects again and again: each pass breaks every listed object and lists its
// pieces in its place, so the next pass breaks the pieces. The pieces left after the last pass
// fall with hulls and bodies of their own. Runs on request, or on the first frame when asked to.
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
    // The pieces take a slice marker (a copy of the whole's when it had one).
    bool addSliceComponentToPieces = false;
    std::vector<Ref<SceneObject>> objectsToShatter;
    bool useCustomShatterPosition = false;
    Ref<Transform> customShatterPosition;
    // An explosion push of the pieces from where their whole broke (10 m, upward modifier 1).
    bool applyForceOnShatter = false;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceToApplyToCutPart = 0;
    bool activateShatterAtStart = false;

    void start() override;
    // Detaches the listed objects from their parents, then runs `numberOfShatters` passes; a
    // broken object is switched off, and the pieces broken again on the way are destroyed.
    void activateShatterOnObject();
};
