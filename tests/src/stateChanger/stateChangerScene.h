// A character whose services record, in one shared list, what the state changer asks of them,
// with a few values read at the moment of the call so that the order of the aspects shows.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "src/camera/playerCamera.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/setGravity.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/changePlayerStateOnTriggerSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/map/mapSystem.h"
#include "tests/support/sceneFixture.h"

using Calls = std::vector<std::string>;

// Builds characters whose services write down what is asked of them, as text in one shared list.
// Each recorder overrides methods of a real service and adds an entry, often with values read at
// that moment; many then pass the call on to the real service. Because the values are read before
// the call is passed on, an entry shows which changes had already been made. The character()
// method creates the recorders on one object and enters them in its registry, and tests compare
// the resulting list. The recorders hold plain pointers to the list and to other components, so
// those must exist first and stay alive while calls are made.
inline std::string flag(bool value) {
    return value ? "1" : "0";
}

// Puts the comma in front of a name once there is text: "A" and "B" give "A,B", and an empty list
// gives an empty text. Empty names at the front leave no trace, because the text is still empty
// when the next name is added.
inline std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

struct recordingStates : playerStatesManager {
    explicit recordingStates(Calls* c) : calls(c) {}
    Calls* calls;
    void setPlayerModeByName(const std::string& name) override {
        // Written before the real method runs, so this entry precedes any that the real method may
        // lead to.
        calls->push_back("mode " + name);
        playerStatesManager::setPlayerModeByName(name);
    }
};

// Takes the controller of the same character, because the view entry reports two of its jump
// flags.
struct recordingCamera : playerCamera {
    recordingCamera(Calls* c, playerController* owner) : calls(c), controller(owner) {}
    Calls* calls;
    playerController* controller;
    void changeCameraToThirdOrFirstView(bool state) override {
        // Gives, for example, "view first (jump 0 double 0)". The flags tell whether the jump rows
        // had been applied before the view was switched.
        calls->push_back(std::string("view ") + (state ? "first" : "third") + " (jump " +
                         flag(controller->enabledRegularJump) + " double " +
                         flag(controller->enabledDoubleJump) + ")");
        playerCamera::changeCameraToThirdOrFirstView(state);
    }
    void setCameraStateExternally(const std::string& name) override {
        // The view-change flag is the camera's own field, read before the real method could alter
        // it.
        calls->push_back("camera state " + name + " (view change " + flag(changeCameraViewEnabled) +
                         ")");
        playerCamera::setCameraStateExternally(name);
    }
    void resetCameraRotation() override {
        // Shows the default state name in force when the reset is requested, and so whether a new
        // default had been set by then.
        calls->push_back("reset rotation (default " + defaultThirdPersonStateName + ")");
        playerCamera::resetCameraRotation();
    }
    void setLookAtTargetEnabledState(bool state) override {
        calls->push_back("look-at enabled " + flag(state) + " (icon " + flag(useLookTargetIcon) +
                         ")");
        playerCamera::setLookAtTargetEnabledState(state);
    }
    void setLookAtTargetStateManual(bool state, Transform* objectToLook) override {
        // A null target is written as "none". Distance and speed are cut to whole numbers, so 7.2
        // and 7.9 both read 7; tests need whole values to tell them apart.
        calls->push_back("look manual " + flag(state) + " " +
                         (objectToLook ? objectToLook->name() : "none") + " (distance " +
                         std::to_string(int(maxDistanceToFindTarget)) + " speed " +
                         std::to_string(int(lookAtTargetSpeed)) + ")");
        playerCamera::setLookAtTargetStateManual(state, objectToLook);
    }
    void setLookAtTargetEnabledStateDuration(bool current, float duration, bool next) override {
        // The numbers are the state now, the duration without its fraction, and the state
        // afterwards: true, 3 and false read "look-at timed 1 3 0".
        calls->push_back("look-at timed " + flag(current) + " " + std::to_string(int(duration)) +
                         " " + flag(next) + " (speed " + std::to_string(int(lookAtTargetSpeed)) +
                         ")");
        playerCamera::setLookAtTargetEnabledStateDuration(current, duration, next);
    }
    void setOriginalmaxDistanceToFindTargetValue() override {
        // Carries no values; its place in the list shows whether the distance was restored before
        // or after the look-at calls.
        calls->push_back("restore distance");
        playerCamera::setOriginalmaxDistanceToFindTargetValue();
    }
    void setOriginalUseLookTargetIconValue() override {
        calls->push_back("restore icon");
        playerCamera::setOriginalUseLookTargetIconValue();
    }
    void setZoom(bool state) override {
        calls->push_back("zoom " + flag(state));
        playerCamera::setZoom(state);
    }
    void setZoomStateDuration(bool current, float duration, bool next) override {
        calls->push_back("zoom timed " + flag(current) + " " + std::to_string(int(duration)) + " " +
                         flag(next));
        playerCamera::setZoomStateDuration(current, duration, next);
    }
};

// Selecting a weapon puts it in hand, so that a later holster request has something to holster.
struct recordingInventory : inventoryManager {
    recordingInventory(Calls* c, playerController* owner) : calls(c), controller(owner) {}
    Calls* calls;
    playerController* controller;
    void checkQuickAccessSlotToSelectByName(const std::string& name) override {
        calls->push_back("select slot " + name);
        // Stands in for the whole selection: the real inventory method is not called, so no slot
        // or weapon has to be set up.
        controller->playerUsingMeleeWeapons = true;
    }
    bool selectCurrentSlotWeaponIfAvailable() override {
        calls->push_back("select current slot");
        // Reports success whatever the inventory holds, so a caller never sees the case of no
        // weapon being available through this recorder.
        return true;
    }
    void selectFirstGeneralWeaponAvailable() override { calls->push_back("select first weapon"); }
};

struct recordingMelee : meleeWeaponsGrabbedManager {
    explicit recordingMelee(Calls* c) : calls(c) {}
    Calls* calls;
    // Only records. The melee flag on the controller stays as it was, so a test cannot use that
    // flag to see that the weapon was put away.
    void checkToKeepWeapon() override { calls->push_back("holster melee weapon"); }
};

struct recordingGrab : grabObjects {
    recordingGrab(Calls* c, playerWeaponsManager* w) : calls(c), weapons(w) {}
    Calls* calls;
    playerWeaponsManager* weapons;
    void enableOrDisableGeneralCursorFromExternalComponent(bool state) override {
        // The lowered flag comes from the weapons manager and tells whether the carry position had
        // been changed before the cursor was.
        calls->push_back("grab cursor " + flag(state) + " (lowered " +
                         flag(weapons->carryWeaponInLowerPositionActive) + ")");
        grabObjects::enableOrDisableGeneralCursorFromExternalComponent(state);
    }
};

struct recordingGravity : gravitySystem {
    recordingGravity(Calls* c, playerWeaponsManager* w) : calls(c), weapons(w) {}
    Calls* calls;
    playerWeaponsManager* weapons;
    void setZeroGravityModeOnState(bool state) override {
        // Joins flags from two places: the weapons manager's fire input and this component's own
        // gravity power. Both are read before the real method runs, so the entry shows what was
        // set ahead of zero gravity.
        calls->push_back("zero gravity " + flag(state) + " (fire " +
                         flag(weapons->fireWeaponsInputActive) + " power " +
                         flag(gravityPowerEnabled) + ")");
        gravitySystem::setZeroGravityModeOnState(state);
    }
    void setfreeFloatingModeOnState(bool state) override {
        calls->push_back("free floating " + flag(state));
        gravitySystem::setfreeFloatingModeOnState(state);
    }
};

// A gravity zone that reports the objects it is applied to, with the state of the character's
// first input action at that moment.
struct recordingZone : setGravity {
    recordingZone(Calls* c, playerInputManager* i) : calls(c), input(i) {}
    Calls* calls;
    playerInputManager* input;
    void checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter) override {
        // Reads the first action of the first group without checking that either exists. The input
        // manager passed in must already hold one, as character() arranges. The real zone is not
        // called, so no gravity changes.
        calls->push_back(std::string("zone ") + (isEnter ? "enter " : "exit ") +
                         objectToCheck->name() + " (action " +
                         flag(input->multiAxesList[0].axes[0].actionEnabled) + ")");
    }
};

struct recordingSurfaces : setTransparentSurfaces {
    recordingSurfaces(Calls* c, playerController* owner) : calls(c), controller(owner) {}
    Calls* calls;
    playerController* controller;
    void setCheckSurfaceActiveState(bool state) override {
        // The sprint flag tells whether the sprint row had been applied when surface detection was
        // switched.
        calls->push_back("surfaces " + flag(state) + " (sprint " + flag(controller->sprintEnabled) +
                         ")");
        setTransparentSurfaces::setCheckSurfaceActiveState(state);
    }
};

struct recordingRagdoll : ragdollActivator {
    recordingRagdoll(Calls* c, playerController* owner) : calls(c), controller(owner) {}
    Calls* calls;
    playerController* controller;
    void pushCharacter(Vector3 direction) override {
        // Rounds instead of cutting, since a rotated direction is rarely exact: 9.9999 becomes 10,
        // where a cast would give 9, and a tiny negative rest becomes a plain 0. The push is not
        // passed on, so the ragdoll does not start.
        calls->push_back("push " + std::to_string(std::lround(direction.x)) + " " +
                         std::to_string(std::lround(direction.y)) + " " +
                         std::to_string(std::lround(direction.z)) + " (sprint " +
                         flag(controller->sprintEnabled) + " status " +
                         std::to_string(controller->playerStatusID) + " root motion " +
                         flag(controller->useRootMotionActive) + ")");
    }
};

struct recordingAbilities : playerAbilitiesSystem {
    explicit recordingAbilities(Calls* c) : calls(c) {}
    Calls* calls;
    void setCurrentAbilityByName(const std::string& name) override {
        calls->push_back("ability " + name);
        playerAbilitiesSystem::setCurrentAbilityByName(name);
    }
    void enableOrDisableAbilityGroupByName(const std::vector<std::string>& names,
                                           bool state) override {
        // Group changes are recorded and go no further, unlike the choice of a single ability
        // above, which also reaches the real system.
        calls->push_back(std::string("abilities ") + (state ? "enable " : "disable ") +
                         joined(names));
    }
};

struct recordingPowers : otherPowers {
    explicit recordingPowers(Calls* c) : calls(c) {}
    Calls* calls;
    void setCurrentPowerByName(const std::string& name) override {
        calls->push_back("power " + name);
        otherPowers::setCurrentPowerByName(name);
    }
};

struct recordingMap : mapSystem {
    explicit recordingMap(Calls* c) : calls(c) {}
    Calls* calls;
    void setCompassEnabledStateAndUpdateState(bool state) override {
        calls->push_back("compass " + flag(state));
        mapSystem::setCompassEnabledStateAndUpdateState(state);
    }
};

// Holds plain pointers and owns nothing. Returning or copying it yields another handle to the same
// character, not a second one.
struct recordedCharacter {
    SceneObject* object = nullptr;
    playerComponentsManager* registry = nullptr;
    playerController* controller = nullptr;
    recordingCamera* camera = nullptr;
    playerWeaponsManager* weapons = nullptr;
    playerInputManager* input = nullptr;
    remoteEventSystem* events = nullptr;
};

class StateChangerScene : public testing_support::SceneFixture {
  protected:
    // GoogleTest creates a new fixture for each test, so the list starts empty every time. Within
    // a test nothing clears it, and the entries of successive changes add up.
    Calls calls;

    // A character with every service the changer reaches, each registered on its registry.
    recordedCharacter character(const std::string& name) {
        recordedCharacter c;
        c.object = &object(name);
        SceneObject& o = *c.object;
        // Made first because the recorders for camera, inventory, surfaces and ragdoll are given
        // this pointer when they are constructed.
        c.controller = &o.addComponent<playerController>();
        auto& r = o.addComponent<playerComponentsManager>();
        c.registry = &r;
        r.mainPlayerController = c.controller;
        c.camera = &o.addComponent<recordingCamera>(&calls, c.controller);
        // The camera states the changer switches between.
        for (const char* name : {"Third Person Close", "Third Person Far"})
            c.camera->playerCameraStates.emplace_back().Name = name;
        r.mainPlayerCamera = c.camera;
        // Has to exist before the grab and gravity recorders below, which keep a pointer to it to
        // read its flags.
        c.weapons = &o.addComponent<playerWeaponsManager>();
        r.mainPlayerWeaponsManager = c.weapons;
        r.mainInventoryManager = &o.addComponent<recordingInventory>(&calls, c.controller);
        r.mainMeleeWeaponsGrabbedManager = &o.addComponent<recordingMelee>(&calls);
        r.mainGrabObjects = &o.addComponent<recordingGrab>(&calls, c.weapons);
        r.mainGravitySystem = &o.addComponent<recordingGravity>(&calls, c.weapons);
        c.input = &o.addComponent<playerInputManager>();
        playerInputManager::multiAxes group;
        group.axesName = "Movements";
        playerInputManager::Axes jump;
        // This becomes the first action of the first group, the one recordingZone reads. Appending
        // copies the values, so each item must be filled in before it is added to its container.
        jump.Name = "Jump";
        group.axes.push_back(jump);
        c.input->multiAxesList.push_back(group);
        r.mainPlayerInputManager = c.input;
        r.mainSetTransparentSurfaces = &o.addComponent<recordingSurfaces>(&calls, c.controller);
        r.mainRagdollActivator = &o.addComponent<recordingRagdoll>(&calls, c.controller);
        r.mainPlayerAbilitiesSystem = &o.addComponent<recordingAbilities>(&calls);
        r.mainOtherPowers = &o.addComponent<recordingPowers>(&calls);
        r.mainMapSystem = &o.addComponent<recordingMap>(&calls);
        r.mainPlayerStatesManager = &o.addComponent<recordingStates>(&calls);
        c.events = &o.addComponent<remoteEventSystem>();
        // Starts without events from this method; a test adds them with remoteEvent() or directly
        // to the list.
        r.mainRemoteEventSystem = c.events;
        return c;
    }

    // A remote event of that name that records its calls.
    void remoteEvent(remoteEventSystem& events, const std::string& name) {
        remoteEventSystem::eventInfo entry;
        entry.Name = name;
        // The name is copied into the listener because the event is raised after this method has
        // returned, when the caller's string may be gone.
        entry.eventToActive.addListener([this, name] { calls.push_back("remote " + name); });
        events.eventInfoList.push_back(std::move(entry));
    }

    // Returns a reference; callers should bind it with auto&, since plain auto would ask for a
    // copy of the component.
    changePlayerStateOnTriggerSystem& changer(const std::string& name = "State Changer") {
        return objectWith<changePlayerStateOnTriggerSystem>(name);
    }
};

// Tests compare this with a complete message, so it must match the logged text exactly. The
// adjacent literals join into one string, which is why the first ends in a space. Being inline, it
// may be defined in a header that several test sources include.
inline const std::string missingCharacterWarning =
    "WARNING: no player controller has been assigned to the change player state on trigger. "
    "Make sure to use a trigger to activate the element or assign the player manually";
