// Voxel buoyancy: the collider is cut into a grid of sample points, and each point under the
// water surface pushes the body up with a share of the buoyant force, tilted by the surface's
// slope. The body's damping blends toward water damping as it sinks in. Water vehicles derive
// from this class and fill the two hooks.
#pragma once

#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/bounds.h"
#include "src/core/physics/objectOnWater.h"

namespace engine {
class MeshFilter;
class Task;
}  // namespace engine

class waterSurfaceSystem;

class FloatingObject : public objectOnWater {
  public:
    bool calculateDensity = false;
    float density = 0.75f;
    float maxDensity = 0;
    float minDensity = 0;
    float normalizedVoxelSize = 0.5f;
    float dragInWater = 1;
    float angularDragInWater = 1;
    bool updateBoundsValuesFromCollider = true;
    engine::Bounds bounds;
    bool updateGravityFroceFromWaterVolume = true;
    Vector3 gravityForce{0, -9.8f, 0};
    bool showGizmo = false;

    bool objectOnWaterActive = false;
    bool externalForcesActive = false;
    Vector3 externalForcesValue;
    bool externalRotationForceActive = false;
    float externalRotationForce = 0;
    Vector3 externalRotationForcePoint;
    Vector3 currentRotationAxis;
    bool initialValuesAssigned = false;
    bool applyBuoyancyActive = true;
    Vector3 maxBuoyancyForce;
    Ref<waterSurfaceSystem> mainWaterSurfaceSystem;

    bool useEventsOnEnterExitWater = false;
    Event<> eventonEnterWater;
    Event<> eventOnExitWater;

    Ref<Collider> mainCollider;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::MeshFilter> mainMeshFilter;
    Ref<Transform> mainWaterSurfaceSystemTransform;
    float initialDrag = 0;
    float initialAngularDrag = 0;
    Vector3 voxelSize;
    std::vector<Vector3> voxels;
    int voxelsLength = 0;
    engine::TaskHandle updateCoroutine;
    float originalDensity = 0;

    // Enters (state true) or leaves (false) the given water.
    void setWaterVolumeState(waterSurfaceSystem* newWaterSurfaceSystem, bool state);

    void updateExternalForces(Vector3 newValues, bool externalForcesActiveValue) override;
    bool isObjectOnWaterActive() override { return objectOnWaterActive; }
    void updateExternalRotationForces(float rotationAmount, Vector3 rotationAxis,
                                      Vector3 externalRotationForcePoint) override;
    float getDensity() override { return density; }
    void setNewDensity(float newValue) override;
    void addOrRemoveDensity(float newValue) override;
    void setOriginalDensity() override;

    // Called once per update step while in water, and on entering and leaving it.
    virtual void checkObjectStateOnWater() {}
    virtual void checkObjectStateOnWaterEnterOrExit(bool state) {}

    void setNewGravityForce(Vector3 newValues) { gravityForce = newValues; }
    void setApplyBuoyancyActiveState(bool state) { applyBuoyancyActive = state; }
    void updateMaxBuoyancyForce();
    Collider* getMainCollider() { return mainCollider.get(); }
    void stopUpdateCoroutine();

    // One buoyancy step (also run by the update task after every physics step).
    void updateBuoyancy();

  private:
    engine::Task updateTask();
    void buildVoxels();
    // The voxel fraction actually used: the setting, kept to a grid of 1 to 32 points per axis.
    float usableVoxelSize();
    void clampDensity();

    bool voxelsBuilt = false;
    bool densityWarningShown = false;
};
