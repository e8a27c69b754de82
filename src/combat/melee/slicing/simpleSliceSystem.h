// A character's slice data: the model that is cut, its sliceable ragdoll copy, the body parts
// that can be severed, the identifier stamped on its pieces, and the slice effect of a cut on
// the character (the limb cutter plus the particles at the cut).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class surfaceToSlice;
namespace engine {
class Collider;
}

class simpleSliceSystem : public engine::Behaviour {
  public:
    bool sliceEnabled = true;
    // The character's model; this object when not set.
    Ref<SceneObject> objectToSlice;
    Ref<SceneObject> alternatePrefab;
    Ref<Material> infillMaterial;
    Ref<surfaceToSlice> mainSurfaceToSlice;
    std::vector<Ref<Transform>> severables;
    std::string prefabsPath;
    Ref<Material> sliceMaterial;
    bool setTagOnSkeletonRigidbodies = true;
    std::string tagOnSkeletonRigidbodies = "box";
    bool ignoreUpdateLastObjectSpeed = false;
    bool ignoreDestroyOriginalObject = false;
    Event<> eventsOnIgnoreDestroyOriginalObject;
    bool setCustomIDOnSliceSpieces = false;
    bool showDebugPrint = false;

    // Run-time state.
    bool sliceInitialized = false;
    std::string randomString;
    static constexpr const char* glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";

    void awake() override;

    // The slice effect of a cut on this character, while slicing is enabled.
    void activateSlice(engine::Collider* objectCollider, Vector3 newNormalInWorldSpaceValue,
                       Vector3 positionInWorldSpace, Vector3 slicePosition,
                       bool updateLastObjectSpeed, Vector3 lastSpeed);
    void initializeValuesOnHackableComponent();
    void setSliceEnabledState(bool state);
    // Sets the identifier only while it is empty.
    void setRandomString(const std::string& newValue);
    // With custom ids and no identifier yet: a new one of 10 to 19 glyphs.
    void setRandomString();
    const std::string& getRandomString() const { return randomString; }
    void destroyAllSlicedPiecesByRandomString();
    void setDestructionPending(bool state);

    // Fills `severables` with every child that has a rigid body and a non-trigger collider.
    void searchBodyParts();
    // Gives every present body part that tag.
    void setTagOnBodyParts(const std::string& newTag);
    // The bone anchors of that object's ragdoll builder.
    void setNewSeverablesList(SceneObject* newObject);
    SceneObject* getMainAlternatePrefab() const { return alternatePrefab.get(); }
    const std::vector<Ref<Transform>>& getSeverables() const { return severables; }

  private:
    void initializeSlice();
};
