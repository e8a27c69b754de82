// The object-placing tool of the level editor. While the game runs there is no editor camera,
// selection or undo record, and the tool's editing buttons are not pressed, so every operation
// leaves the scene and the component's fields unchanged.
#include "src/core/utils/placeObjectInCameraEditorPositionSystem.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/core/utils/QRN_Utils.h"

void placeObjectInCameraEditorPositionSystem::moveObjects() {
    Camera* cameraEditor = QRN_Utils::getCameraEditor();
    if (!cameraEditor) return;
    Transform& cameraTransform = cameraEditor->transform();
    adjustToSurface(cameraTransform.position(), cameraTransform.forward());
}

void placeObjectInCameraEditorPositionSystem::adjustToSurface(Vector3, Vector3) {}

void placeObjectInCameraEditorPositionSystem::snapToGrounSurface() {}

void placeObjectInCameraEditorPositionSystem::rotateObject(int) {}

void placeObjectInCameraEditorPositionSystem::resetObjectRotation() {}

void placeObjectInCameraEditorPositionSystem::addObjectToList(SceneObject*) {}

void placeObjectInCameraEditorPositionSystem::setDefaultLayermask() {}

void placeObjectInCameraEditorPositionSystem::selectObject() {
    if (objectToSelect) QRN_Utils::setActiveGameObjectInEditor(objectToSelect.get());
}

void placeObjectInCameraEditorPositionSystem::setOffsetFromRendererBound() {}

void placeObjectInCameraEditorPositionSystem::updateDirtyScene() {
    QRN_Utils::updateDirtyScene("Move Object on the scene", &sceneObject());
}
