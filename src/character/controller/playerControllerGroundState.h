// The motor's ground probe: the settings of the ground test (main ray, fallbacks, adherence,
// slopes and stairs, friction materials) and what each test leaves for the next one and for other
// components (the ground flags, hits, the surface below, the stair step being climbed), with the
// pause of root motion after a landing.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class PhysicMaterial;
}  // namespace engine

struct playerControllerGroundState {
    // ---- read and written by other components ----
    bool playerOnGround = false;

    // ---- settings (scene data), with their start values ----
    // Ground detection.
    LayerMask layer;
    float rayDistance = 0;
    bool useSphereRaycastForGroundDetection = false;
    float sphereCastRadius = 0.4f;
    float maxDistanceSphereCast = 0.5f;
    float sphereCastOffset = 0;
    float maxExtraRaycastDistanceToGroundDetection = 0.4f;
    bool checkIfSurfaceBelowIsTerrainEnabled = true;

    // Ground adherence and slopes.
    float regularGroundAdherence = 5;
    float slopesGroundAdherenceUp = 2;
    float slopesGroundAdherenceDown = 4;
    float maxRayDistanceRange = 0.5f;
    float maxSlopeRayDistance = 0.5f;
    float maxStairsRayDistance = 0.5f;
    bool useMaxWalkSurfaceAngle = false;
    float maxWalkSurfaceAngle = 0;
    bool useMaxDistanceToCheckSurfaceAngle = false;
    float maxDistanceToCheckSurfaceAngle = 0;
    bool useMaxSlopeInclination = true;
    float maxSlopeInclination = 80;
    float minSlopeInclination = -80;
    bool disableRootMotionTemporalyOnLandThirdPerson = false;
    float durationDisableRootMotionTemporalyOnLandThirdPerson = 0;
    float waitToDisableRootMotionTemporalyOnLandThirdPerson = 0;
    float noAnimatorSlopesGroundAdherenceUp = 1;
    float noAnimatorSlopesGroundAdherenceDown = 8;
    float noAnimatorStairsGroundAdherence = 2;

    // Stairs.
    float stairsMinValue = 0.2f;
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 8;
    bool checkStairsWithInclination = false;
    float minStairInclination = -10;
    float maxStairInclination = 10;
    bool checkForStairAdherenceSystem = false;
    float currentStairAdherenceSystemMaxValue = 0;
    float currentStairAdherenceSystemMinValue = 0;
    float currentStairAdherenceSystemAdherenceValue = 0;

    // Capsule materials while moving and while standing.
    Ref<engine::PhysicMaterial> zeroFrictionMaterial;
    Ref<engine::PhysicMaterial> highFrictionMaterial;
    // Only keeps the ground distance unreduced.
    bool useCaspsuleCastForGroundDetection = false;

    // ---- run-time state ----
    // Ground test: the landing or take-off last handled, the body's position read by the test,
    // the hit record of the obstacle and marker rays, and what the last test found (the ground
    // angle, the point the body is pulled toward and the pull).
    bool onGroundChecked = false;
    Vector3 currentPlayerPosition;
    engine::RaycastHit hit;
    float hitAngle = 0;
    Vector3 groundPoint;
    bool adhereToGround = false;
    float currentGroundAdherence = 0;
    // The stair step being climbed, carried from step to step, and the surface ahead last
    // examined for a stair component.
    bool stairStepDetected = false;
    bool stairInclinationDetected = false;
    bool stairAdherenceSystemDetected = false;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentSurfaceBelowPlayer;
    Ref<Transform> previousSurfaceBelowPlayer;
    bool currentSurfaceBelowPlayerLocated = false;
    bool terrainDetected = false;
    bool highFrictionMaterialActive = false;
    bool physicMaterialAssigmentPaused = false;
    float lastTimeGround = 0;
    bool checkingDisableRootMotionTemporaly = false;
    bool rootMotionDisabledTemporaly = false;
    float lastTimeRootMotionDisabledTemporaly = 0;
    bool checkOnGroungPaused = false;
    bool checkOnGroundStatePaused = false;
    bool checkOnGroundStatePausedFFOrZG = false;
};
