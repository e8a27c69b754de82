/*
 * Divides the view between two players who are more than splitDistance apart and joins it again
 * when they meet. Each fixed step measures the distance, turns the dividing line through
 * lineAngle, and then either runs split or, once after a split, merge. lineAngle must run before
 * split, which reads the side, height and horizontal distance it stores. maxDistanceReached
 * remembers that a split is in force, so the cameras' follow mode changes only at the transitions.
 */
#include "src/camera/dynamicSplitScreenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"

namespace {
// 180 divided by pi, turning the radians of std::acos and std::asin into degrees.
constexpr float kDegrees = 57.2957795f;
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(
    bool state, SceneObject* player1Object, SceneObject* player2Object,
    bool /*creatingCharactersOnEditor*/) {
    // Has to come before the players are replaced below, so that the cameras released are the ones
    // that were split.
    if (!state) endSplit();
    dynamicSplitScreenActive = state;
    setEnabled(state);
    const auto take = [](SceneObject* player, Ref<Transform>& at, Ref<playerCamera>& rig,
                         Ref<engine::Camera>& lens) {
        // A null player keeps the references from the previous call.
        if (!player) return;
        at = &player->transform();
        if (auto* registry = player->getComponent<playerComponentsManager>())
            rig = registry->getPlayerCamera();
        if (rig) lens = rig->getMainCamera();
    };
    take(player1Object, player1, mainPlayerCameraManager1, camera1);
    take(player2Object, player2, mainPlayerCameraManager2, camera2);
    if (camera2)
        camera2->cullingMask = state ? secondPlayerCameraCullingMask : regularCameraCullingMask;
    engine::Debug::log(std::string("Setting dynamic split camera state as ") +
                       (state ? "True" : "False"));
}

// Switches the split while keeping the current players and cameras; unlike the longer overload it
// leaves the second camera's culling mask alone.
void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state) {
    if (!state) endSplit();
    dynamicSplitScreenActive = state;
    setEnabled(state);
}

void dynamicSplitScreenSystem::start() {
    if (!dynamicSplitScreenActive) return;
    if (splitter)
        if (auto* r = splitter->getComponent<engine::Renderer>()) r->sortingOrder = 2;
    // A split needs both cameras, so without them the feature turns itself off.
    if (!camera1 || !camera2) {
        dynamicSplitScreenActive = false;
        return;
    }
    camera1->depth = 1;
    camera2->depth = 0;
}

// Returns the line's roll in degrees and, in the 2.5D view, also stores the relations between the
// players that split relies on. With neither view mode set the angle stays 0.
float dynamicSplitScreenSystem::lineAngle(Vector3 p1, Vector3 p2) {
    float angle = 0;
    // Two players on the same point would otherwise cause a division by zero.
    const float distance = currentDistance > 0 ? currentDistance : 1;
    if (usingTopDownView) {
        // The clamp keeps rounding from pushing the ratio past 1, where acos and asin return NaN.
        // With player 1 at x 0, z 0 and player 2 at x 3, z 4, the ratio is -4 / 5 and the angle
        // about 143 degrees; with the x values swapped it becomes about -143.
        const float r = std::clamp((p1.z - p2.z) / distance, -1.0f, 1.0f);
        angle = p1.x <= p2.x ? std::acos(r) * kDegrees : std::asin(r) * kDegrees - 90;
    }
    player1OnLeftSide = false;
    if (using2_5dView) {
        const float a1 = movingOnXAxis ? p1.x : p1.z;
        const float a2 = movingOnXAxis ? p2.x : p2.z;
        closeVerticalPosition = (p1.y - p2.y) < 0.5f;
        player1OnLowerPosition = p1.y <= p2.y;
        positionCompare = reverseMovementDirection ? a1 >= a2 : a1 <= a2;
        if (positionCompare) player1OnLeftSide = true;
        currentHorizontalDistance = a1 - a2;
        const float r = std::clamp(currentHorizontalDistance / distance, -1.0f, 1.0f);
        const Vector2 range = currentDistance > maxHorizontalDistanceForVerticalSplit
                                  ? farScreenRotationClampValues
                                  : closeScreenRotationClampValues;
        // The two cases are half a turn apart. Positions 0 and 3 at distance 5 give asin(-0.6),
        // about -37 degrees; swapped, acos(0.6) + 90 gives about 143, the same line reversed,
        // which is why the limits shift by 180 too. std::max keeps the upper bound from falling
        // below the lower one, which std::clamp does not allow.
        if (player1OnLeftSide)
            angle = std::clamp(std::asin(r) * kDegrees, range.x, std::max(range.x, range.y));
        else
            angle = std::clamp(std::acos(r) * kDegrees + 90, range.x + 180,
                               std::max(range.x, range.y) + 180);
    }
    return angle;
}

void dynamicSplitScreenSystem::fixedUpdate() {
    Transform* t1 = player1.get();
    Transform* t2 = player2.get();
    if (dynamicSplitScreenActive && t1 && t2) {
        const Vector3 p1 = t1->position(), p2 = t2->position();
        const float dt = engine::Time::fixedDeltaTime();
        currentDistance = Vector3::distance(p1, p2);
        const float angle = lineAngle(p1, p2);
        currentScreenRotation = angle;
        if (splitter) {
            Transform& line = splitter->transform();
            // Closes part of the remaining turn per step: speed 5 at a step of 0.02 s covers a
            // tenth of it. The cap at 1 stops high speeds from overshooting.
            line.setLocalRotation(Quaternion::lerp(line.localRotation(),
                                                   Quaternion::euler(0, 0, angle),
                                                   std::min(1.0f, dt * screenRotationSpeed)));
        }
        if (currentDistance > splitDistance) {
            split(p1, p2, dt);
            // Skips the merge below, which would otherwise undo the split in the same step.
            return;
        }
        if (splitter && splitter->activeSelf()) {
            splitter->setActive(false);
            if (camera2) camera2->setEnabled(false);
        }
    }
    // Also reached when a player is gone or the split is inactive, so the cameras do not keep
    // their split offsets.
    if (maxDistanceReached) merge();
}

void dynamicSplitScreenSystem::split(Vector3 p1, Vector3 p2, float dt) {
    const float h = splitDistance / 2;
    // Half the way from player 1 to player 2, limited on each axis to half of splitDistance. With
    // splitDistance 10 and players at x 0 and 30, the 15 is cut to 5 and the cameras aim at 5 and
    // 25. At exactly 10 apart both aim at the midpoint, so the split begins without a jump.
    Vector3 c = (p1 + p2) * 0.5f - p1;
    c = Vector3(std::clamp(c.x, -h, h), std::clamp(c.y, -h, h), std::clamp(c.z, -h, h));
    if (splitter && !splitter->activeSelf()) {
        splitter->setActive(true);
        if (camera2) camera2->setEnabled(true);
    }
    playerCamera* rig1 = mainPlayerCameraManager1.get();
    playerCamera* rig2 = mainPlayerCameraManager2.get();
    // Done once per split: each camera stops framing both players and follows its own.
    if (!maxDistanceReached) {
        if (rig1) rig1->setFollowingMultipleTargetsState(false, false);
        if (rig2) rig2->setFollowingMultipleTargetsState(false, false);
        maxDistanceReached = true;
    }
    if (usingTopDownView) {
        currentExtraPositionOffset1 = extraPositionOffset1TopDown;
        currentExtraPositionOffset2 = extraPositionOffset2TopDown;
    }
    if (using2_5dView && movingOnXAxis) {
        const float t =
            minHorizontalAxisDistanceToOffset2_5d != 0
                ? std::clamp(currentHorizontalDistance / minHorizontalAxisDistanceToOffset2_5d,
                             0.0f, 1.0f)
                : 1.0f;
        // The offset fades as the horizontal distance grows: at 4 of 10 units, t is 0.4 and 60
        // percent of it remains.
        const float o = horizontaAxisOffset2_5d * (1 - t);
        currentExtraPositionOffset1.y = o;
        currentExtraPositionOffset2.y = o;
        if (closeVerticalPosition) {
            const float k = std::clamp(3 * dt, 0.0f, 1.0f);
            currentExtraPositionOffset1.y -= currentExtraPositionOffset1.y * k;
            currentExtraPositionOffset2.y -= currentExtraPositionOffset2.y * k;
        } else if (player1OnLeftSide == player1OnLowerPosition) {
            currentExtraPositionOffset2.y = -o;
        } else {
            currentExtraPositionOffset1.y = -o;
        }
    }
    Vector3 target1 = p1 + c;
    Vector3 target2 = p2 - c;
    // The shift toward the other player applies only sideways here; each camera keeps its own
    // player's height.
    if (using2_5dView) {
        target1.y = p1.y;
        target2.y = p2.y;
    }
    // Measured from where the rig stands now, so it has to be recomputed each step as rig and
    // player move.
    if (rig1)
        rig1->extraPositionOffset =
            target1 + currentExtraPositionOffset1 - rig1->transform().position();
    if (rig2)
        rig2->extraPositionOffset =
            target2 + currentExtraPositionOffset2 - rig2->transform().position();
}

void dynamicSplitScreenSystem::endSplit() {
    // Switched off, the component no longer steps, so a split screen would stay split: each
    // camera kept pulled toward a player who may have left, the line still drawn. It ends as
    // if the players had come together first.
    if (!maxDistanceReached) return;
    if (splitter && splitter->activeSelf()) {
        splitter->setActive(false);
        if (camera2) camera2->setEnabled(false);
    }
    merge();
}

// Returns both cameras to framing the two players together and clears the offsets left by split.
// Resetting the flag lets the next split change the follow mode again.
void dynamicSplitScreenSystem::merge() {
    if (playerCamera* rig = mainPlayerCameraManager1.get()) {
        rig->setFollowingMultipleTargetsState(true, false);
        rig->extraPositionOffset = Vector3::zero();
    }
    if (playerCamera* rig = mainPlayerCameraManager2.get()) {
        rig->setFollowingMultipleTargetsState(true, false);
        rig->extraPositionOffset = Vector3::zero();
    }
    maxDistanceReached = false;
}
