/*
 * Applies a template's part list, name and settings to the vehicle's scene objects. buildVehicle
 * runs four steps in a fixed order: parts are removed or swapped, names are written, the temporary
 * part fields are cleared, and the settings go to their callbacks. The clearing has to follow the
 * swap, because the swap may adopt the temporary mesh whose reference the clearing drops.
 */
#include "src/vehicles/controllers/vehicleBuilder.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {
void destroyMeshes(vehicleBuilder::vehiclePartInfo& part) {
    if (SceneObject* mesh = part.currentVehicleMesh.get()) SceneObject::destroy(mesh);
    for (const Ref<SceneObject>& extra : part.extraVehiclePartMeshesList)
        if (SceneObject* mesh = extra.get()) SceneObject::destroy(mesh);
}
}  // namespace

void vehicleBuilder::buildVehicle() {
    adjustVehicleParts();
    completeVehicleBuild();
    resetTemporalVehicleParts();
    adjustVehicleSettings();
}

void vehicleBuilder::adjustVehicleParts() {
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        if (!part.useVehiclePart) {
            destroyMeshes(part);
            part.currentVehicleMesh = nullptr;
            part.extraVehiclePartMeshesList.clear();
        } else if (SceneObject* replacement = part.newVehicleMesh.get()) {
            destroyMeshes(part);
            part.currentVehicleMesh = nullptr;
            // A temporary mesh already in the scene is adopted with the parent and pose it has.
            // Only without one is the replacement instantiated and placed at the mesh parent's
            // origin.
            if (part.temporalVehicleMeshInstantiated && part.temporalVehicleMesh) {
                part.currentVehicleMesh = part.temporalVehicleMesh;
            } else {
                SceneObject& mesh = engine::instantiate(*replacement);
                mesh.transform().setParent(part.vehicleMeshParent.get(), false);
                mesh.transform().setLocalPosition(Vector3());
                mesh.transform().setLocalRotation(Quaternion::identity());
                part.currentVehicleMesh = &mesh;
            }
        }
        // The request is used up here, so building again does not swap the same mesh a second
        // time.
        part.newVehicleMesh = nullptr;
        // These events follow the part's flag and not a change of mesh, so they fire again on
        // every build.
        if (part.useVehiclePart && part.useEventOnUseVehiclePartEnabled)
            part.eventOnUseVehiclePartEnabled.invoke();
        if (!part.useVehiclePart && part.useEventOnUseVehiclePartDisabled)
            part.eventOnUseVehiclePartDisabled.invoke();
    }
}

// Empty references are skipped. A vehicleName of "Buggy" gives "Buggy Controller" and "Buggy
// Camera".
void vehicleBuilder::completeVehicleBuild() {
    if (vehicleHUDManager* hub = mainVehicleHUDManager.get()) hub->vehicleName = vehicleName;
    if (SceneObject* controller = vehicle.get()) controller->setName(vehicleName + " Controller");
    if (SceneObject* camera = vehicleCamera.get()) camera->setName(vehicleName + " Camera");
    sceneObject().setName(vehicleName);
    Debug::log("New Vehicle Build: " + vehicleName, this);
}

void vehicleBuilder::resetTemporalVehicleParts() {
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        part.temporalVehicleMeshInstantiated = false;
        part.temporalVehicleMesh = nullptr;
        part.temporalNewVehicleMesh = nullptr;
        part.newVehicleMeshPositionOffset = Vector3();
        part.newVehicleMeshEulerOffset = Vector3();
    }
}

void vehicleBuilder::adjustVehicleSettings() {
    for (vehicleSettingsInfo& entry : vehicleSettingsInfoList) {
        // An entry may fire both events, one or neither; the bool goes first.
        if (entry.useBoolState) entry.eventToSetBoolState.invoke(entry.boolState);
        if (entry.useFloatValue) entry.eventToSetFloatValue.invoke(entry.floatValue);
    }
}

void vehicleBuilder::getMeshParentTransformValues() {
    for (vehiclePartInfo& part : vehiclePartInfoList)
        if (const Transform* parent = part.vehicleMeshParent.get()) {
            part.originalMeshParentPosition = parent->localPosition();
            part.originalMeshParentEulerAngles = parent->localEulerAngles();
        }
}
