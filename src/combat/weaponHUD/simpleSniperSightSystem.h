// The sniper sight: while a weapon with a sight is aimed, an overlay is shown, the camera takes
// a named sniper state and a narrow field of view, and both are restored afterwards.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class playerCamera;
class playerController;
class playerWeaponsManager;

class simpleSniperSightSystem : public engine::Behaviour {
  public:
    bool sniperSightThirdPersonEnabled = true;
    bool sniperSightFirstPersonEnabled = true;
    std::string sniperCameraThirdPersonStateName = "Sniper Camera View Third Person";
    std::string sniperCameraFirstPersonStateName = "Sniper Camera View First Person";
    std::string sniperCameraFBAStateName = "Sniper Camera View FBA";
    float newCameraFovValueThirdPerson = 20;
    float newCameraFovValueFirstPerson = 15;
    bool changeFovSmoothly = false;
    float changeFovSpeed = 0;

    // The overlay shown while the sight is on.
    Ref<SceneObject> sniperSightPanel;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    // The camera that draws first-person weapons; off while the sight is on in first person.
    Ref<Camera> weaponsCamera;

    // The weapons manager's request, checked against the view and the camera type.
    void enableOrDisableSniperSight(bool state);
    // The switch itself.
    void setSniperSightState(bool state, bool isFirstPersonActive);
    void disableSniperSight();
    // Interruptions (a menu, an action): off now, and back on afterwards while still aiming.
    void disableSniperSightIfActive();
    void enableSniperSightIfActivePreviously();
    // The camera's state values, placement and authored field of view, all at once.
    void setCameraStateValues();

    bool isSniperSightActive() const { return sniperSightActive; }
    const std::string& getPreviousCameraState() const { return previuousCameraState; }

  private:
    bool sniperSightActive = false;
    std::string previuousCameraState;
    bool sniperSightActivePreviously = false;
    engine::TaskHandle sniperSightCoroutine;

    engine::Task enableSniperSightTask();
};
