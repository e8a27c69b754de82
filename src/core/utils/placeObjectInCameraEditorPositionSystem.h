// A level-editing tool: places a set of objects on the surface that the editor's camera looks
// at, rotates them in steps and snaps them to the ground. Its operations are buttons of the
// scene editor; the running game has no editor, so each operation does nothing there: those
// that go through the editor hooks (camera, selection, undo record) reach hooks that are
// inert, and the ones that would move, rotate or list objects leave everything as it is.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class placeObjectInCameraEditorPositionSystem : public engine::Behaviour {
  public:
    // Added to the hit point.
    Vector3 positionOffset;
    // Degrees per rotation step.
    float rotationAmount = 90;
    // The surfaces that can be hit.
    LayerMask layerToPlaceElements;
    bool useCustomObjectToSnap = false;
    Ref<Transform> customObjectToSnap;
    Ref<SceneObject> objectToSelect;
    std::vector<Ref<Transform>> objectsToMoveList;
    // The last raycast result.
    engine::RaycastHit hit;

    // Casts from the editor camera along its forward axis; without an editor camera (always,
    // while the game runs) nothing happens.
    void moveObjects();
    void adjustToSurface(Vector3 raycastPosition, Vector3 raycastDirection);
    void snapToGrounSurface();
    void rotateObject(int direction);
    void resetObjectRotation();
    void addObjectToList(SceneObject* newObject);
    void setDefaultLayermask();
    // Selects `objectToSelect` in the editor when it is set.
    void selectObject();
    void setOffsetFromRendererBound();
    // Records the change for the editor's undo under "Move Object on the scene".
    void updateDirtyScene();
};
