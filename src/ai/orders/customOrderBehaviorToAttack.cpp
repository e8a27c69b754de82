/*
 * Picks whom a companion should attack. getCustomTarget tries the order owner itself if so
 * configured, then the lock-on target, then the optional screen-view search, and last the nearest
 * living tagged object. The screen-view search collects candidates by tag and by aim point, drops
 * those off screen or behind obstacles if asked to, and ranks the rest by distance. Apart from
 * canAIAttack, which looks at the companion, the searches work from the order owner and the
 * player's camera.
 */
#include "src/ai/orders/customOrderBehaviorToAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/pointToLook.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Debug;

bool customOrderBehaviorToAttack::canAIAttack(Transform* character) {
    if (!character) return false;
    // The core may sit on a child object; a character without one cannot attack.
    auto* core = character->sceneObject().getComponentInChildren<findObjectivesSystem>();
    return core && core->attackType != findObjectivesSystem::AIAttackType::none;
}

// Has no range limit and skips dead candidates. The strict comparison keeps the first of two
// equally near ones, and null comes back when no candidate is left.
Transform* customOrderBehaviorToAttack::getClosestEnemy(Transform* centre) const {
    if (!centre) return nullptr;
    Transform* best = nullptr;
    float bestDistance = 0;
    for (const std::string& tag : tagToLocate)
        for (SceneObject* candidate : SceneObject::findObjectsWithTag(tag)) {
            if (applyDamage::checkIfDead(candidate)) continue;
            const float d =
                Vector3::distance(centre->position(), candidate->transform().position());
            if (!best || d < bestDistance) {
                best = &candidate->transform();
                bestDistance = d;
            }
        }
    return best;
}

Transform* customOrderBehaviorToAttack::getViewTarget(Transform* orderOwner, bool& searched,
                                                      bool& fallBack) {
    searched = false;
    fallBack = false;
    if (!checkIfTargetOnLockOnViewEnabled || !orderOwner) return nullptr;
    auto* registry = orderOwner->sceneObject().getComponent<playerComponentsManager>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    if (!camera) return nullptr;
    searched = true;
    // The lock-on may rest on a character or on one of its aim points; for an aim point the owning
    // character is returned. If neither resolves, the search goes on below.
    if (camera->isPlayerLookingAtTarget())
        if (Transform* looked = camera->lastCharacterToLook.get()) {
            if (applyDamage::isCharacter(&looked->sceneObject())) return looked;
            if (SceneObject* owner = applyDamage::getCharacterFromPlaceToShoot(looked))
                return &owner->transform();
        }
    if (!getClosestTargetToCameraViewIfNoLockOnActive) {
        fallBack = true;
        return nullptr;
    }
    Transform* found = getClosestEnemyToScreenView();
    // The view search can return an aim point's transform, so its result counts only if its own
    // object is a character.
    if (!found || !applyDamage::isCharacter(&found->sceneObject())) {
        fallBack = true;
        return nullptr;
    }
    if (showDebugPrint) Debug::log("target located " + found->sceneObject().name(), this);
    return found;
}

Transform* customOrderBehaviorToAttack::getCustomTarget(Transform* character,
                                                        Transform* orderOwner) {
    // Comes before the attack check, so a companion that cannot fight still receives the owner as
    // target.
    if (sendPlayerAsTarget) return orderOwner;
    if (!canAIAttack(character)) return nullptr;
    bool searched = false, fallBack = false;
    if (Transform* seen = getViewTarget(orderOwner, searched, fallBack)) return seen;
    // Distance is measured from the order owner, not from the companion: an enemy 3 units from the
    // owner beats one standing next to the companion but 10 from the owner.
    return getClosestEnemy(orderOwner);
}

Transform* customOrderBehaviorToAttack::getClosestEnemyToScreenView() {
    Transform* from = playerCameraTransform.get();
    if (!from) return nullptr;
    std::vector<Transform*> candidates;
    std::vector<Transform*> aimPoints;
    for (const std::string& tag : tagToLocate)
        for (SceneObject* o : SceneObject::findObjectsWithTag(tag))
            if (Vector3::distance(o->transform().position(), from->position()) <
                maxDistanceToFindTarget)
                candidates.push_back(&o->transform());
    if (searchPointToLookComponents)
        for (engine::Collider* c : engine::Physics::overlapSphere(
                 from->position(), maxDistanceToFindTarget, pointToLookComponentsLayer,
                 engine::QueryTriggerInteraction::Collide)) {
            // Only trigger colliders count as aim points, which is why the query asks for triggers
            // to be included.
            if (!c->isTrigger()) continue;
            auto* point = c->sceneObject().getComponent<pointToLook>();
            if (!point || !point->pointToLookEnabled || !point->pointToLookTransform) continue;
            candidates.push_back(point->pointToLookTransform.get());
            // Remembered separately because an aim point need not carry a listed tag; the filter
            // below lets it through by this list.
            aimPoints.push_back(point->pointToLookTransform.get());
        }
    engine::Camera* view = mainCamera.get();
    const Vector2 screen = QRN_Utils::getScreenResolution();
    // Visibility and screen distance are tested at the place to shoot if there is one, otherwise
    // at the object's own position.
    const auto testPoint = [](Transform* t) {
        Transform* place = applyDamage::getPlaceToShoot(&t->sceneObject());
        return place ? place->position() : t->position();
    };
    std::vector<Transform*> results;
    for (Transform* t : candidates) {
        if (!t) continue;
        const bool tagged = std::find(tagToLocate.begin(), tagToLocate.end(),
                                      t->sceneObject().tag()) != tagToLocate.end();
        const bool aimPoint = std::find(aimPoints.begin(), aimPoints.end(), t) != aimPoints.end();
        if (!tagged && !aimPoint) continue;
        const Vector3 p = testPoint(t);
        // Without a camera the screen test is skipped and candidates stay in.
        if (lookOnlyIfTargetOnScreen && view) {
            const bool screenSpace =
                mainPlayerCamera && mainPlayerCamera->isUsingScreenSpaceCamera();
            if (screenSpace) {
                // Viewport coordinates run from 0 to 1 across the view, and a positive z means in
                // front of the camera; points exactly on the border are dropped.
                const Vector3 v = view->worldToViewportPoint(p);
                if (!(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) continue;
            } else {
                // The same test in pixels: at 1920 x 1080 a point at x 2000 is rejected.
                const Vector3 s = view->worldToScreenPoint(p);
                if (!(s.z > 0 && s.x > 0 && s.x < screen.x && s.y > 0 && s.y < screen.y)) continue;
            }
        }
        if (checkObstaclesToTarget && mainCameraTransform) {
            const Vector3 toCamera = mainCameraTransform->position() - p;
            engine::RaycastHit hit;
            // The ray runs from the target to the camera and is no longer than that distance, so
            // objects beyond the camera do not block. Any hit on layerToLook drops the candidate.
            if (engine::Physics::raycast(p, toCamera.normalized(), hit, toCamera.magnitude(),
                                         layerToLook)) {
                if (showDebugPrint && hit.collider)
                    Debug::log("obstacle detected " + hit.collider->sceneObject().name() + " " +
                                   t->sceneObject().name(),
                               this);
                continue;
            }
        }
        results.push_back(t);
    }
    if (results.empty()) return nullptr;
    const Vector2 centre = mainPlayerCamera ? mainPlayerCamera->getScreenCenter()
                                            : Vector2(screen.x / 2, screen.y / 2);
    // The depth z is part of this distance: with the centre at (960, 540), a point at (990, 580)
    // and depth 120 gives 130, not 50. Without a camera all candidates get the same value.
    const auto screenDistance = [&](Transform* t) {
        const Vector3 s = view ? view->worldToScreenPoint(testPoint(t)) : Vector3::zero();
        return Vector3::distance(s, Vector3(centre.x, centre.y, 0));
    };
    Transform* best = nullptr;
    float bestDistance = 0;
    for (Transform* t : results) {
        float d = 0;
        if (getClosestToCameraCenter) {
            d = screenDistance(t);
            // A candidate exactly at the limit is already out, so with the default of 200 only
            // values below 200 compete.
            if (useMaxDistanceToCameraCenter && d >= maxDistanceToCameraCenter) continue;
        } else {
            // This ranking uses the transform's own position, not the place to shoot.
            d = Vector3::distance(t->position(), from->position());
        }
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    if (best && useMaxDistanceToCameraCenter && getClosestToCameraCenter &&
        screenDistance(best) > maxDistanceToCameraCenter)
        best = nullptr;
    if (best && showDebugPrint) Debug::log("target found " + best->sceneObject().name(), this);
    return best;
}
