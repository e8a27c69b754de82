// Marks a scene object as clickable for tap-to-move: a device to walk to and use, a vehicle, a
// friend or an enemy. It says where the player stands, how close to stop, what the element
// panel shows and what happens on hover, use and removal; its trigger tells the player's scheme
// when the player stands at the element.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerNavMeshSystem;

class pointAndClickElement : public engine::Behaviour {
  public:
    // `friend` is a keyword, hence the trailing underscore.
    enum class typeOfObject : int { device = 0, vehicle = 1, friend_ = 2, enemy = 3 };

    bool elementEnabled = true;
    typeOfObject elementType = typeOfObject::device;
    bool useOnOffDeviceState = false;
    bool isPickup = false;
    bool activePanelAfterStopUse = false;
    bool disablePanelAfterUse = false;
    bool followObjectToUsePosition = false;
    bool useFrontRearPositionForNavMesh = false;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;
    bool useCustomElementName = false;
    std::string customElementName;
    LayerMask layerForElements;
    bool useElementTextInfo = false;
    std::string elementTextInfo;
    bool usingElement = false;
    bool hovervingPointAndClickElement = false;
    Event<> activateElementEvent;
    Event<> deactivateElementEvent;
    bool useEventsOnHover = false;
    Event<> eventOnHoverOn;
    Event<> eventOnHoverOff;
    bool showGizmo = false;
    Color gizmoLabelColor = Color(0, 1, 0, 1);
    Color gizmoColor = Color(1, 1, 1, 1);
    float gizmoRadius = 0.3f;
    Ref<SceneObject> objectToUse;
    Ref<Transform> positionForNavMesh;
    Ref<Transform> frontPositionForNavMesh;
    Ref<Transform> rearPositionForNavMesh;
    Ref<Collider> mainCollider;
    Ref<Transform> objectToFollow;
    std::vector<Ref<playerNavMeshSystem>> playerNavMeshSystemList;
    bool elementInstantiated = false;

    bool isDevice() const { return elementType == typeOfObject::device; }
    bool isFriend() const { return elementType == typeOfObject::friend_; }
    bool isEnemy() const { return elementType == typeOfObject::enemy; }
    SceneObject* getElementToUse() const { return objectToUse.get(); }
    const std::string& getPointAndClickElementTextInfo() const { return elementTextInfo; }
    // The stand point for a player at `playerPosition`: the single one, or the front or rear
    // one by the player's side.
    Transform* getPositionForNavMesh(Vector3 playerPosition) const;
    void setHoveringPointAndClickElementState(bool state);
    void usePointAndClickElement();
    void setElementEnabledState(bool state);
    bool checkIfRemove() const { return isPickup; }
    void removeElement();

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    const engine::MessageTable* messageTable() const override;

  private:
    // The scheme of the player whose collider this is, when the collider counts.
    playerNavMeshSystem* schemeOf(Collider& other) const;
};
