// The edit-time hooks of QRN_Utils. What they do belongs to the scene editor; the running game
// has no editor, so each one does nothing and returns the neutral value.
#include "engine/math/color.h"
#include "src/core/utils/QRN_Utils.h"

// Gives the editor helpers empty bodies, so shared code can call them without checking whether an
// editor is present. Arguments are left unnamed and unread, and no call changes a scene, selection
// or asset. The functions that return a pointer return null every time, so a caller must test the
// result before using it. No state links the calls, so their order does not matter.
void QRN_Utils::updateComponent(Component*) {}

void QRN_Utils::updateComponent(engine::Object*) {}

void QRN_Utils::updateDirtyScene(const std::string&, SceneObject*) {}

void QRN_Utils::setActiveGameObjectInEditor(SceneObject*) {}

SceneObject* QRN_Utils::getActiveGameObjectInEditor() {
    return nullptr;
}

// Answers false even for a null argument, although getActiveGameObjectInEditor returns null too.
bool QRN_Utils::isCurrentSelectionActiveGameObject(SceneObject*) {
    return false;
}

Camera* QRN_Utils::getCameraEditor() {
    return nullptr;
}

engine::Object* QRN_Utils::getLoadAssetAtPath(const std::string&) {
    return nullptr;
}

void QRN_Utils::alignViewToObject(Transform*) {}

void QRN_Utils::alignViewToPositionRotation(const Vector3&, const Quaternion&) {}

void QRN_Utils::refreshAssetDatabase() {}

// Null here means no prefab was made; neither path is read.
SceneObject* QRN_Utils::createPrefab(const std::string&, const std::string&, SceneObject*) {
    return nullptr;
}

SceneObject* QRN_Utils::instantiatePrefabInScene(const std::string&, const std::string&,
                                                 LayerMask) {
    return nullptr;
}

void QRN_Utils::createInventoryWeapon(const std::string&, const std::string&, SceneObject*,
                                      const std::string&, Texture*, const std::string&, bool, bool,
                                      float, float, float, bool, float, float) {}

// The drawing helpers return nothing, so callers need no check.
void QRN_Utils::ForGizmo(Vector3, Vector3, float, float) {}
void QRN_Utils::drawGizmoArrow(Vector3, Vector3, Color, float, float) {}
void QRN_Utils::ForDebug(Vector3, Vector3, float, float) {}
void QRN_Utils::ForDebug(Vector3, Vector3, Color, float, float) {}
void QRN_Utils::drawCapsuleGizmo(Vector3, Vector3, float, Color, Color, Vector3, Vector3, float) {}
void QRN_Utils::drawRectangleGizmo(Vector3, Quaternion, Vector3, Vector3, Color) {}
