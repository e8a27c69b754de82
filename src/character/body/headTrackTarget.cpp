/*
 * Decides where a look target's point is, whether a head can see it, and which characters know
 * about it. Trigger events pass through a tag check to the character's `headTrack`, which is told
 * to add or drop this target. The visibility test is a separate path that recomputes the look
 * point on each call it gets past the enabled check. When `storeHeadTrackFound` is set, the
 * characters found are also listed here, and the bulk removal methods work from that list.
 */
#include "src/character/body/headTrackTarget.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/headTrack.h"

Vector3 headTrackTarget::getLookPositon() {
    // The located flag records the first call only. The position below reads `targetToLook`
    // afresh, so a target assigned later still counts.
    if (!targetLoLookChecked) {
        targetToLookLocated = targetToLook.get() != nullptr;
        targetLoLookChecked = true;
    }
    // The offset is added in world axes and ignores the target's rotation: a target at (1, 2, 0)
    // with offset (0, 0.5, 0) gives (1, 2.5, 0).
    if (Transform* t = targetToLook.get()) return t->position() + positionOffset;
    return transform().transformPoint(positionOffset);
}

bool headTrackTarget::lookTargetVisible(Vector3 headPosition, LayerMask layer) {
    if (!targetEnabled) return false;
    positionToLook = getLookPositon();
    const float distance = Vector3::distance(headPosition, positionToLook);
    // Without a raycast, distance alone decides, and the limit is included: at the default 4, a
    // head exactly 4 away still sees the point.
    if (visibilityTypes == targetVisibilityTypes::None) return distance <= minDistanceToLook;
    if (visibilityTypes != targetVisibilityTypes::Raycast) return false;
    if (distance > minDistanceToLook) return false;
    currentLayerMask = useCustomLayer ? customLayer : layer;
    Transform* own = targetToLook ? targetToLook.get() : &transform();
    bool visible = true;
    // The line ends at the target, so it may strike the target's own collider; that hit does not
    // count as an obstacle.
    if (engine::Physics::linecast(headPosition, positionToLook, hit, currentLayerMask) &&
        hit.transform.get() != own)
        visible = false;
    return visible;
}

Collider* headTrackTarget::trigger() {
    if (!mainCollider) mainCollider = sceneObject().getComponent<Collider>();
    return mainCollider.get();
}

bool headTrackTarget::hasTag(const std::string& tag) const {
    return std::find(tagsToLocate.begin(), tagsToLocate.end(), tag) != tagsToLocate.end();
}

void headTrackTarget::checkTriggerInfo(Collider& other, bool entering) {
    SceneObject& object = other.sceneObject();
    if (!hasTag(object.tag())) return;
    headTrack* track = object.getComponent<headTrack>();
    if (!track || !track->enabled()) return;
    currentHeadTrack = track;
    const auto found = std::find_if(headTrackFoundList.begin(), headTrackFoundList.end(),
                                    [track](const Ref<headTrack>& h) { return h.get() == track; });
    if (entering) {
        track->checkHeadTrackTarget(this);
        if (storeHeadTrackFound && found == headTrackFoundList.end())
            headTrackFoundList.push_back(track);
    } else {
        track->removeHeadTrackTarget(this);
        if (storeHeadTrackFound && found != headTrackFoundList.end())
            headTrackFoundList.erase(found);
    }
}

void headTrackTarget::enableHeadTrack() {
    targetEnabled = true;
    if (Collider* c = trigger()) c->setEnabled(true);
}

void headTrackTarget::removeAllHeadTracksFoundAndDisableHeadTrack() {
    // Works from the stored list, which fills only while `storeHeadTrackFound` is set. References
    // that have gone null are skipped.
    for (const Ref<headTrack>& h : headTrackFoundList)
        if (headTrack* track = h.get()) track->removeHeadTrackTarget(this);
    headTrackFoundList.clear();
    if (Collider* c = trigger()) c->setEnabled(false);
    targetEnabled = false;
}

void headTrackTarget::addTagToLocate(const std::string& tagToAdd) {
    if (!hasTag(tagToAdd)) tagsToLocate.push_back(tagToAdd);
    // Re-enabling the trigger detects again the characters already inside.
    if (Collider* c = trigger()) {
        c->setEnabled(false);
        c->setEnabled(true);
    }
}

void headTrackTarget::removeTagToLocate(const std::string& tagToAdd) {
    if (!hasTag(tagToAdd)) return;
    // Walks backwards because erasing entry i shifts only the later ones, which have been handled
    // already.
    if (storeHeadTrackFound)
        for (int i = static_cast<int>(headTrackFoundList.size()) - 1; i >= 0; --i) {
            headTrack* track = headTrackFoundList[i].get();
            if (!track) {
                headTrackFoundList.erase(headTrackFoundList.begin() + i);
            } else if (track->sceneObject().tag() == tagToAdd) {
                track->removeHeadTrackTarget(this);
                headTrackFoundList.erase(headTrackFoundList.begin() + i);
            }
        }
    std::erase(tagsToLocate, tagToAdd);
}
