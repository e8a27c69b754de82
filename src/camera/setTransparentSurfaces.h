// Makes the surfaces between a character's camera and the character see-through. At a fixed
// interval it tests a capsule between a ray origin and a ray target (one pair for the free
// camera, one for the locked camera) and claims every surface inside it from the scene's
// surface manager; surfaces it no longer sees are released and turn back once no player holds
// them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerController;
class setTransparentSurfacesSystem;
namespace engine {
class Shader;
}

class setTransparentSurfaces : public engine::Behaviour {
  public:
    // Surface checking may be used at all; cleared when no manager can be found.
    bool checkSurfaceEnabled = true;
    bool checkSurfaceActiveAtStart = false;
    // Checking runs each frame while on.
    bool checkSurfaceActive = false;
    // Selects the locked-camera ray pair.
    bool lockedCameraActive = false;
    LayerMask layer;
    float capsuleCastRadius = 0.3f;
    bool useCustomShader = false;
    Ref<engine::Shader> customShader;
    std::string mainManagerName = "Set Transparent Surfaces Manager";
    // Seconds of game time between two capsule tests.
    float checkSurfaceInterval = 0.08f;
    float lastTimeCheckSurface = 0;
    bool surfaceFound = false;
    bool surfaceFoundPreviously = false;
    bool playerIsUsingDevices = false;
    bool playerIsUsingDevicesPreviously = false;
    // Surfaces this player has claimed.
    std::vector<Ref<SceneObject>> currentSurfaceGameObjectFoundList;

    bool useEventsOnStartCheckSurface = false;
    Event<> eventOnStartCheckSurface;
    bool useEventsOnStopCheckSurface = false;
    Event<> eventOnStopCheckSurface;
    bool useEventOnSurfaceFound = false;
    Event<> eventOnSurfaceFound;
    bool useEventOnNoSurfaceFound = false;
    Event<> eventOnNoSurfaceFound;

    // Authoring drawing only.
    bool showGizmo = false;
    Color sphereColor = Color(0, 1, 0, 1);
    Color cubeColor = Color(0, 0, 1, 1);

    Ref<::playerController> playerControllerManager;
    int playerID = 0;
    Ref<Transform> rayOriginPositionFreeCamera;
    Ref<Transform> rayTargetPositionFreeCamera;
    Ref<Transform> rayOriginPositionLockedCamera;
    Ref<Transform> rayTargetPositionLockedCamera;
    Ref<setTransparentSurfacesSystem> setTransparentSurfacesManager;

    void start() override;
    void update() override;

    // Starts or stops checking; stopping releases this player's surfaces. Nothing happens while
    // `checkSurfaceEnabled` is off.
    virtual void setCheckSurfaceActiveState(bool state);
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }
    // Surfaces this player holds turn regular (false) or see-through again (true), staying
    // recorded: used while the player uses a device.
    void changeSurfacesToTransparentOrRegularTemporaly(bool state);
    // Every manager record that no player holds turns back and is removed.
    void checkSurfacesToRemove();

    // Surfaces seen by the last capsule test, in hit order.
    const std::vector<Ref<SceneObject>>& surfacesSeen() const { return surfaceGameObjectList; }

  private:
    void checkSurfaces();
    void releaseSurfacesNotSeen();
    bool claimed(const SceneObject* surface) const;

    float distanceToTarget = 0;
    Vector3 rayDirection;
    std::vector<Ref<SceneObject>> surfaceGameObjectList;
    Vector3 point1;
    Vector3 point2;
    Vector3 currentRayOriginPosition;
    Vector3 currentRayTargetPosition;
    bool playerLocated = false;
    bool setTransparentSurfacesManagerLocated = false;
};
