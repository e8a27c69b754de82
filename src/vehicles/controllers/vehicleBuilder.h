// The assembler on a vehicle template: it picks which optional meshes the vehicle carries, swaps
// meshes for new ones, names the vehicle and its parts, and applies a list of named settings
// (each a bool and/or an amount handed to its callbacks). It runs when the template is built, not
// during play; the editor's previews, gizmos and placing by the editor camera are not part of it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;

class vehicleBuilder : public engine::Behaviour {
  public:
    struct vehiclePartInfo {
        std::string Name;
        bool useVehiclePart = true;
        bool moveMeshParentInsteadOfPart = false;
        Ref<Transform> vehicleMeshParent;
        Ref<SceneObject> currentVehicleMesh, newVehicleMesh;
        bool objectAlwaysUsed = false;
        std::vector<Ref<SceneObject>> extraVehiclePartMeshesList;
        bool temporalVehicleMeshInstantiated = false;
        Ref<SceneObject> temporalVehicleMesh, temporalNewVehicleMesh;
        bool useEventOnUseVehiclePartEnabled = false;
        Event<> eventOnUseVehiclePartEnabled;
        bool useEventOnUseVehiclePartDisabled = false;
        Event<> eventOnUseVehiclePartDisabled;
        Vector3 newVehicleMeshPositionOffset, newVehicleMeshEulerOffset;
        Vector3 originalMeshParentPosition, originalMeshParentEulerAngles;
        bool expandElement = false;
        bool showHandleTool = true;
    };
    struct vehicleSettingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        Event<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        Event<float> eventToSetFloatValue;
        bool expandElement = false;
    };

    std::string vehicleName;
    LayerMask layerToPlaceVehicle;
    float placeVehicleOffset = 2;
    bool showGizmo = false, showGizmoLabel = false;
    float gizmoRadius = 0;
    bool useHandle = false;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> vehicleCamera;
    Ref<Transform> vehicleViewTransform;
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    std::vector<vehiclePartInfo> vehiclePartInfoList;
    std::vector<vehicleSettingsInfo> vehicleSettingsInfoList;
    bool placeVehicleInScene = false;
    std::string buildVehicleExplanation =
        "IMPORTANT: once you create a new vehicle, add the colliders you need on the vehicle, set "
        "those colliders to the layer 'vehicle' and attach a vehicle damage receiver component. "
        "\n\nFinally, go to vehicle hud manager component and press UPDATE VEHICLE PARTS button";

    void buildVehicle();
    void adjustVehicleParts();
    void completeVehicleBuild();
    void resetTemporalVehicleParts();
    void adjustVehicleSettings();
    void getMeshParentTransformValues();
};
