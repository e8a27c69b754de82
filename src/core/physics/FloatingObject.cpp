/*
 * Makes a rigidbody float by pushing it at sample points spread through its collider. Entering
 * water captures the dry values, builds the points and starts a coroutine that applies the forces
 * at each fixed step; leaving stops it. Each point contributes by how deep it lies, and the
 * average depth also blends the drag between its dry and wet values. External pushes and turns are
 * stored by their setters and used up by the next step that applies buoyancy.
 */
#include "src/core/physics/FloatingObject.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshFilter.h"
#include "src/core/physics/waterSurfaceSystem.h"

namespace {
// Finer grids than this would cost more than they give (32 x 32 x 32 candidate points).
constexpr int maxVoxelsPerAxis = 32;
}  // namespace

void FloatingObject::setWaterVolumeState(waterSurfaceSystem* newWaterSurfaceSystem, bool state) {
    if (state && !newWaterSurfaceSystem) {
        Debug::logWarning("WARNING: no water surface was given to the floating object " +
                              sceneObject().name() + ", so it stays out of the water",
                          this);
        return;
    }
    objectOnWaterActive = state;

    if (state) {
        // Set before anything below, since building the points and computing the force both read
        // this reference.
        mainWaterSurfaceSystem = newWaterSurfaceSystem;

        // The dry damping and the original density are captured once, at the first entry.
        if (!initialValuesAssigned) {
            if (mainRigidbody) {
                initialDrag = mainRigidbody->drag();
                initialAngularDrag = mainRigidbody->angularDrag();
            }
            if (calculateDensity) {
                if (!mainMeshFilter) mainMeshFilter = getComponent<engine::MeshFilter>();
                float volume = -1;
                if (mainMeshFilter && mainMeshFilter->sharedMesh())
                    volume = newWaterSurfaceSystem->CalculateVolume_Mesh(
                        mainMeshFilter->sharedMesh(), &mainMeshFilter->transform());
                // A mass spread over no volume has no density: keep the set one.
                if (volume > 0 && mainRigidbody)
                    setNewDensity(mainRigidbody->mass() / volume);
                else
                    Debug::logWarning("WARNING: the mesh volume of " + sceneObject().name() +
                                          " is not positive, so its density is kept at " +
                                          std::to_string(density),
                                      this);
            }
            // Zero stands for "not set yet". This follows the mesh calculation, so the value kept
            // is the computed and clamped density when there is one.
            if (originalDensity == 0) originalDensity = density;
            initialValuesAssigned = true;
        }

        // Gravity has to be up to date before updateMaxBuoyancyForce multiplies by it.
        if (updateGravityFroceFromWaterVolume)
            gravityForce = newWaterSurfaceSystem->getGravityForce();
        if (updateBoundsValuesFromCollider && mainCollider) bounds = mainCollider->bounds();
        mainWaterSurfaceSystemTransform = &newWaterSurfaceSystem->transform();

        if (!voxelsBuilt) buildVoxels();
        voxelsLength = static_cast<int>(voxels.size());

        updateMaxBuoyancyForce();

        // Entering again without leaving would otherwise start a second loop and apply the forces
        // twice per step.
        stopUpdateCoroutine();
        updateCoroutine = startTask(updateTask());
    } else {
        stopUpdateCoroutine();
        mainWaterSurfaceSystem = nullptr;
    }

    checkObjectStateOnWaterEnterOrExit(state);

    if (useEventsOnEnterExitWater) {
        if (state)
            eventonEnterWater.invoke();
        else
            eventOnExitWater.invoke();
    }
}

// Gives the edge of a voxel as a fraction of the bounds, kept within 1/32 to 1. Zero, negative and
// NaN values become 0.5, which is why the test is written as a negated comparison.
float FloatingObject::usableVoxelSize() {
    float size = normalizedVoxelSize;
    if (!(size > 0)) return 0.5f;
    if (size > 1) return 1;
    if (size < 1.0f / maxVoxelsPerAxis) return 1.0f / maxVoxelsPerAxis;
    return size;
}

void FloatingObject::buildVoxels() {
    voxelsBuilt = true;
    voxels.clear();
    if (!mainCollider || !mainWaterSurfaceSystem) return;

    const float size = usableVoxelSize();
    if (size != normalizedVoxelSize)
        Debug::logWarning("WARNING: the voxel size " + std::to_string(normalizedVoxelSize) +
                              " of " + sceneObject().name() + " is outside (" +
                              std::to_string(1.0f / maxVoxelsPerAxis) + ", 1]; " +
                              std::to_string(size) + " is used",
                          this);

    // The grid is laid out in the unrotated pose, so the axis-aligned bounds fit the collider.
    Transform& own = transform();
    const Quaternion rotation = own.rotation();
    own.setRotation(Quaternion::identity());
    engine::Bounds colliderBounds = mainCollider->bounds();

    // A size of 0.5 gives n = 2, so 8 candidates at one and three quarters of each side. Those
    // inside the collider are stored in local space, so they follow the body as it moves and
    // turns.
    voxelSize = colliderBounds.size() * size;
    const int n = Mathf::roundToInt(1.0f / size);
    const Vector3 minCorner = colliderBounds.min();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const Vector3 point =
                    minCorner + Vector3((i + 0.5f) * voxelSize.x, (j + 0.5f) * voxelSize.y,
                                        (k + 0.5f) * voxelSize.z);
                if (mainWaterSurfaceSystem->IsPointInsideCollider(point, mainCollider.get(),
                                                                  colliderBounds))
                    voxels.push_back(own.inverseTransformPoint(point));
            }

    // The rotation must be put back only after the loop, as the inside test and the conversion to
    // local space both rely on the unrotated pose.
    own.setRotation(rotation);
}

void FloatingObject::updateMaxBuoyancyForce() {
    // A density of zero or below would give an infinite or inverted push: no push instead.
    if (!(density > 0) || !std::isfinite(density)) {
        if (!densityWarningShown)
            Debug::logWarning("WARNING: the density " + std::to_string(density) + " of " +
                                  sceneObject().name() +
                                  " is not positive, so the water does not push it",
                              this);
        // Keeps the warning from repeating at each physics step; it is armed again once the
        // density is usable.
        densityWarningShown = true;
        maxBuoyancyForce = Vector3::zero();
        return;
    }
    densityWarningShown = false;
    if (!mainRigidbody || !mainWaterSurfaceSystem) {
        maxBuoyancyForce = Vector3::zero();
        return;
    }
    // Archimedes' principle: mass over density is the volume, and that volume of water weighs this
    // much. A mass of 100 at density 500 gives 0.2; in water of density 1000 with gravity of -9.81
    // the push is 1962 upward.
    maxBuoyancyForce = (mainRigidbody->mass() / density) * mainWaterSurfaceSystem->getDensity() *
                       (gravityForce * -1.0f);
}

engine::Task FloatingObject::updateTask() {
    for (;;) {
        updateBuoyancy();
        co_await engine::waitForFixedUpdate();
    }
}

void FloatingObject::updateBuoyancy() {
    if (!objectOnWaterActive) return;

    if (applyBuoyancyActive && voxelsLength > 0 && mainRigidbody && mainWaterSurfaceSystem) {
        // Computed anew each step because the density setters change only the density, not the
        // force.
        updateMaxBuoyancyForce();
        const Vector3 forcePerVoxel = maxBuoyancyForce / static_cast<float>(voxelsLength);

        // The extents are half sizes, so a box 2 high with a voxel size of 0.25 gives voxels 0.5
        // high.
        const float voxelHeight = 2 * bounds.extents.y * usableVoxelSize();
        const Vector3 waterUp =
            mainWaterSurfaceSystemTransform ? mainWaterSurfaceSystemTransform->up() : Vector3::up();

        Transform& own = transform();
        float submergedSum = 0;
        for (const Vector3& voxel : voxels) {
            const Vector3 point = own.transformPoint(voxel);
            const float level = mainWaterSurfaceSystem->GetWaterLevel(point);
            // A flat collider has no voxel height: its points are either under or above.
            float submersion;
            // A voxel counts as half under when its centre is at the water level. With a height of
            // 0.5 and the level at 1, a centre at 0.75 gives 1, at 1 gives 0.5 and at 1.25 gives
            // 0.
            if (voxelHeight > 0)
                submersion = Mathf::clamp01((level - point.y + voxelHeight / 2) / voxelHeight);
            else
                submersion = point.y <= level ? 1.0f : 0.0f;
            const Vector3 normal = mainWaterSurfaceSystem->GetSurfaceNormal(point);
            // A voxel at the surface follows its slope; a deep one is pushed straight.
            const Quaternion tilt = Quaternion::slerp(Quaternion::fromToRotation(waterUp, normal),
                                                      Quaternion::identity(), submersion);
            const Vector3 force = tilt * (forcePerVoxel * submersion);
            // Applied at the point rather than at the centre of mass, so uneven submersion also
            // turns the body.
            mainRigidbody->addForceAtPosition(force, point, engine::ForceMode::Force);
            submergedSum += submersion;
        }

        const float fraction = Mathf::clamp01(submergedSum / static_cast<float>(voxelsLength));
        // Blends from the captured dry value and not from the current drag, which would compound
        // step after step. With 0 dry, 2 in water and half the points' depth, the drag is 1.
        mainRigidbody->setDrag(initialDrag + fraction * (dragInWater - initialDrag));
        mainRigidbody->setAngularDrag(initialAngularDrag +
                                      fraction * (angularDragInWater - initialAngularDrag));

        if (externalForcesActive) {
            mainRigidbody->addForce(externalForcesValue, engine::ForceMode::Force);
            // Each request lasts one step. While the outer condition fails it stays pending.
            externalForcesActive = false;
        }
        if (externalRotationForceActive) {
            // An axis of nearly zero length gives no direction to turn about, so the turn is
            // skipped but still counts as used.
            if (currentRotationAxis.sqrMagnitude() >= Vector3::kEqualSqrEpsilon)
                own.rotateAround(externalRotationForcePoint, currentRotationAxis,
                                 externalRotationForce);
            externalRotationForceActive = false;
        }
    }

    checkObjectStateOnWater();
}

// Overwrites the pending force instead of adding to it; passing false withdraws one not yet
// applied.
void FloatingObject::updateExternalForces(Vector3 newValues, bool externalForcesActiveValue) {
    externalForcesValue = newValues;
    externalForcesActive = externalForcesActiveValue;
}

void FloatingObject::updateExternalRotationForces(float rotationAmount, Vector3 rotationAxis,
                                                  Vector3 externalRotationForcePoint) {
    externalRotationForce = rotationAmount;
    currentRotationAxis = rotationAxis;
    this->externalRotationForcePoint = externalRotationForcePoint;
    externalRotationForceActive = true;
}

void FloatingObject::clampDensity() {
    // A maximum of 0 switches off both limits, the minimum included.
    if (maxDensity != 0) density = Mathf::clamp(density, minDensity, maxDensity);
}

void FloatingObject::setNewDensity(float newValue) {
    density = newValue;
    clampDensity();
}

void FloatingObject::addOrRemoveDensity(float newValue) {
    density += newValue;
    clampDensity();
}

void FloatingObject::setOriginalDensity() {
    // Goes through the clamp, so limits changed since the capture also apply to the original
    // value.
    setNewDensity(originalDensity);
}

void FloatingObject::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}
