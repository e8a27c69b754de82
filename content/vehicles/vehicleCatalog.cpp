/*
 * Fills the scene's prefab manager with one group of vehicle templates, one entry for each
 * requested kind. Each kind is mapped to a builder function and a standing height, the builder is
 * run, and the resulting root is recorded with its names and spawn offset.
 */
#include "content/vehicles/vehicleCatalog.h"

#include "content/vehicles/boatTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/flyerTemplate.h"
#include "content/vehicles/hoverboardTemplate.h"
#include "content/vehicles/motorbikeTemplate.h"
#include "content/vehicles/wolfTemplate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/core/managers/prefabsManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace content {

namespace {

struct KindTemplate {
    engine::SceneObject& (*build)();
    // Where the root stands above flat ground with the vehicle at rest.
    float standingHeight;
};

// Only picks the builder; nothing is created until the caller runs `build`. A value outside the
// listed kinds falls back to the car.
KindTemplate templateOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::car:
            return {buildCarTemplate, 0.8f};
        case VehicleKind::motorbike:
            return {buildMotorbikeTemplate, 0.6f};
        case VehicleKind::flyer:
            return {buildFlyerTemplate, 1.0f};
        case VehicleKind::hoverboard:
            return {buildHoverboardTemplate, 0.9f};
        // Afloat, its hull's centre at the surface of water 2 m deep (the harbour's basin).
        case VehicleKind::boat:
            return {buildBoatTemplate, 2.0f};
        // On its feet.
        case VehicleKind::wolf:
            return {buildWolfTemplate, 0.02f};
    }
    return {buildCarTemplate, 0.8f};
}

}  // namespace

// Each call builds fresh templates and appends another "Vehicles" group, even to a manager that
// already has one. A kind listed twice gets two entries, and an empty list gives an empty group.
prefabsManager& buildVehicleCatalog(std::initializer_list<VehicleKind> kinds) {
    prefabsManager* catalog = engine::findObjectOfType<prefabsManager>();
    if (!catalog)
        catalog = &engine::SceneObject::create("Prefabs Manager").addComponent<prefabsManager>();
    prefabsManager::prefabTypeInfo vehicles;
    vehicles.Name = "Vehicles";
    vehicles.prefabExplanation =
        "The vehicles of the level, made again when a game saved at "
        "their wheel is loaded";
    for (const VehicleKind kind : kinds) {
        const KindTemplate made = templateOf(kind);
        engine::SceneObject& vehicle = made.build();
        prefabsManager::prefabInfo entry;
        const auto* hub = vehicle.getComponent<vehicleHUDManager>();
        // Shows the hub's vehicle name, or the object's name if the root has no hub.
        entry.Name = hub ? hub->vehicleName : vehicle.name();
        entry.urlName = vehicle.name();
        // The entry points at the template itself, so that object must stay alive as long as the
        // catalog is used.
        entry.prefabGameObject = &vehicle;
        entry.positionToSpawnOffset = made.standingHeight;
        vehicles.prefabInfoList.push_back(entry);
    }
    // The group is copied in, so this has to follow the loop that fills it.
    catalog->prefabTypeInfoList.push_back(vehicles);
    return *catalog;
}

}  // namespace content
