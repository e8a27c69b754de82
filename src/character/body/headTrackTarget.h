// A point a character's head turns toward. Its trigger registers it with the head look of every
// character that enters with one of its tags, and unregisters it when the character leaves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class headTrack;

class headTrackTarget : public engine::Behaviour {
  public:
    enum class targetVisibilityTypes : int { None = 0, Raycast = 1 };

    // ---- Settings ----
    bool targetEnabled = true;
    // A world offset from `targetToLook`, or a local offset in this object's space without it.
    Vector3 positionOffset;
    float minDistanceToLook = 4;
    targetVisibilityTypes visibilityTypes = targetVisibilityTypes::None;
    std::vector<std::string> tagsToLocate;
    bool useCustomLayer = false;
    LayerMask customLayer;
    bool storeHeadTrackFound = false;
    std::vector<Ref<headTrack>> headTrackFoundList;
    bool showGizmo = false;
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<Transform> targetToLook;
    Ref<Collider> mainCollider;

    // ---- Run-time state ----
    Ref<headTrack> currentHeadTrack;
    LayerMask currentLayerMask;
    Vector3 positionToLook;
    engine::RaycastHit hit;
    bool targetToLookLocated = false;
    bool targetLoLookChecked = false;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }

    bool lookTargetVisible(Vector3 headPosition, LayerMask layer);
    Vector3 getLookPositon();
    void setEnableState(bool state) { targetEnabled = state; }
    void disableState() { targetEnabled = false; }
    void enableHeadTrack();
    void removeAllHeadTracksFoundAndDisableHeadTrack();
    void addTagToLocate(const std::string& tagToAdd);
    void removeTagToLocate(const std::string& tagToAdd);

  private:
    void checkTriggerInfo(Collider& other, bool entering);
    Collider* trigger();
    bool hasTag(const std::string& tag) const;
};
