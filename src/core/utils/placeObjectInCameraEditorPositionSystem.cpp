// The object-placing tool of the level editor. Only `moveObjects` needs the editor's camera;
// the other buttons work on the listed objects directly, so a game or a test can place, rotate
// and snap them as well. Every change ends with the editor's undo record (inert in the game).
#include "src/core/utils/placeObjectInCameraEditorPositionSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// Each recast starts this far past the last hit, so the ray leaves the surface it hit.
constexpr float kRecastStep = 0.08f;
constexpr int kMaxRecastPasses = 201;

// The half-height of the object's renderer, or of the first one in its children; nothing when
// neither has one.
bool rendererHalfHeight(const SceneObject& object, float& halfHeight) {
    const engine::Renderer* renderer = object.getComponent<engine::Renderer>();
    if (!renderer) renderer = object.getComponentInChildren<engine::Renderer>();
    if (!renderer) return false;
    halfHeight = renderer->bounds().extents.y;
    return true;
}

}  // namespace

void placeObjectInCameraEditorPositionSystem::moveObjects() {
    Camera* cameraEditor = QRN_Utils::getCameraEditor();
    if (!cameraEditor) return;
    Transform& cameraTransform = cameraEditor->transform();
    adjustToSurface(cameraTransform.position(), cameraTransform.forward());
}

void placeObjectInCameraEditorPositionSystem::adjustToSurface(Vector3 raycastPosition,
                                                              Vector3 raycastDirection) {
    using engine::Physics;
    const int mask = layerToPlaceElements.value;
    if (Physics::raycast(raycastPosition, raycastDirection, hit, Physics::infinity, mask)) {
        auto listed = [this](const Transform* t) {
            return t && std::any_of(objectsToMoveList.begin(), objectsToMoveList.end(),
                                    [t](const Ref<Transform>& o) { return o.get() == t; });
        };
        auto belowListed = [this](const Transform* t) {
            return t && std::any_of(objectsToMoveList.begin(), objectsToMoveList.end(),
                                    [t](const Ref<Transform>& o) { return o && t->isChildOf(*o); });
        };
        // The objects being placed must not be what they are placed on: look past them.
        const Transform* hitCollider = hit.collider ? &hit.collider->transform() : nullptr;
        if (listed(hitCollider)) {
            engine::RaycastHit behind;
            if (Physics::raycast(hit.point + raycastDirection * kRecastStep, raycastDirection,
                                 behind, Physics::infinity, mask))
                hit = behind;
        } else {
            int passes = 0;
            while (belowListed(hit.transform.get())) {
                if (++passes >= kMaxRecastPasses) {
                    Debug::log(std::to_string(passes));
                    break;
                }
                engine::RaycastHit behind;
                if (!Physics::raycast(hit.point + raycastDirection * kRecastStep, raycastDirection,
                                      behind, Physics::infinity, mask))
                    break;  // nothing further along: keep the last hit
                hit = behind;
            }
        }
        for (const Ref<Transform>& object : objectsToMoveList)
            if (object) object->setPosition(hit.point + positionOffset);
    }
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::snapToGrounSurface() {
    const Transform* from = useCustomObjectToSnap ? customObjectToSnap.get() : &transform();
    if (!from) return;
    const Vector3 up = from->up();
    adjustToSurface(from->position() + up * 2.0f, -up);
}

void placeObjectInCameraEditorPositionSystem::rotateObject(int direction) {
    for (const Ref<Transform>& object : objectsToMoveList)
        if (object)
            object->rotate(Vector3::up(), rotationAmount * static_cast<float>(direction),
                           engine::Space::Self);
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::resetObjectRotation() {
    for (const Ref<Transform>& object : objectsToMoveList)
        if (object) object->setRotation(Quaternion::identity());
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::addObjectToList(SceneObject* newObject) {
    if (!newObject) return;
    Transform* t = &newObject->transform();
    const bool present = std::any_of(objectsToMoveList.begin(), objectsToMoveList.end(),
                                     [t](const Ref<Transform>& o) { return o.get() == t; });
    if (present) return;
    objectsToMoveList.emplace_back(t);
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::setDefaultLayermask() {
    layerToPlaceElements.value |= LayerMask::getMask({"Default", "Terrain"});
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::selectObject() {
    if (objectToSelect) QRN_Utils::setActiveGameObjectInEditor(objectToSelect.get());
}

void placeObjectInCameraEditorPositionSystem::setOffsetFromRendererBound() {
    if (positionOffset.y != 0) return;
    float offset = 0;
    for (const Ref<Transform>& object : objectsToMoveList)
        if (object) rendererHalfHeight(object->sceneObject(), offset);
    if (objectToSelect) rendererHalfHeight(*objectToSelect, offset);
    if (offset == 0) return;
    positionOffset.y = offset;
    updateDirtyScene();
}

void placeObjectInCameraEditorPositionSystem::updateDirtyScene() {
    QRN_Utils::updateDirtyScene("Move Object on the scene", &sceneObject());
}
