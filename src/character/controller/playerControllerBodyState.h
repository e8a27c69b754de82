// Body and colliders: the rigid body, the main collider and the capsule, the character's
// meshes and extra colliders, the head, a custom body and the ragdoll state.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class customCharacterControllerBase;
namespace engine {
class CapsuleCollider;
}  // namespace engine

struct playerControllerBodyState {
    // ---- read and written by other components ----
    float characterRadius = 0;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;

    // ---- settings (scene data), with their start values ----
    // Capsule centres.
    bool setCustomCapsuleCenter = false;
    Vector3 customCapsuleCenter;
    Vector3 customCapsuleCenterOnCrouch;
    Ref<engine::CapsuleCollider> capsule;
    bool canRagdollMove = true;

    // ---- run-time state ----
    float originalHeight = 0;
    float originalRadius = 0;
    float currentHeight = 0;

    // Character meshes and extra colliders.
    Ref<SceneObject> characterMeshGameObject;
    std::vector<Ref<SceneObject>> extraCharacterMeshGameObject;
    bool checkCharacterMeshIfGeneratedOnStart = false;
    Ref<SceneObject> objectToCheckCharacterIfGeneratedOnStart;
    bool useEventsOnEnableDisableCharacterMeshes = false;
    Event<> eventOnEnableCharacterMeshes;
    Event<> eventOnDisableCharacterMeshes;
    bool useExtraColliderList = false;
    std::vector<Ref<Collider>> extraColliderList;
    std::vector<Ref<SceneObject>> externalCharacterMeshList;
    bool usingExternalCharacterMeshList = false;
    bool characterMeshesChecked = false;
    Event<bool> characterMeshesListToDisableOnEvent;
    bool headScaleChanged = false;

    // A custom body owns the animation (it writes its own ground value).
    bool customCharacterControllerActive = false;

    // The body in use while `customCharacterControllerActive`.
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    bool usingGenericModelActive = false;
    bool ragdollCurrentlyActive = false;
};
