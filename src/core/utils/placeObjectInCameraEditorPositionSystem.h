// A level-editing tool: places a set of objects on the surface that the editor's camera looks
// at, rotates them in steps and snaps them to the ground. Its operations are buttons of the
// scene editor; while the game runs there is no editor camera, so `moveObjects` does nothing,
// and selecting and the undo record reach inert editor hooks, but placing on a surface,
// snapping, rotating and listing work on the listed objects as in the editor.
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
    // Moves every listed object to where the ray meets `layerToPlaceElements` (plus
    // `positionOffset`), looking past hits on the listed objects and their children.
    void adjustToSurface(Vector3 raycastPosition, Vector3 raycastDirection);
    // Casts down along the negative up axis from two up-axis lengths above `customObjectToSnap`
    // (with `useCustomObjectToSnap`) or this object.
    void snapToGrounSurface();
    // `rotationAmount` × direction degrees about each listed object's own vertical axis.
    void rotateObject(int direction);
    void resetObjectRotation();
    // Appends the object's transform unless it is listed already.
    void addObjectToList(SceneObject* newObject);
    // Adds the layers "Default" and "Terrain".
    void setDefaultLayermask();
    // Selects `objectToSelect` in the editor when it is set.
    void selectObject();
    // While the offset's y is 0: the half-height of the renderer on (or below) each listed
    // object and then `objectToSelect`, the last found winning, becomes that y when non-zero.
    void setOffsetFromRendererBound();
    // Records the change for the editor's undo under "Move Object on the scene".
    void updateDirtyScene();
};
