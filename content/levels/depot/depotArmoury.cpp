/*
 * Sets out a small shooting range with a target board, a rack and two rifles to pick up, then
 * plays it through the player's real keys and mouse. The build function creates the objects and
 * the driver, and the play function lists the marksman rifle on the player, hands the driver its
 * pilot and queues the first walks. From then on the driver's update runs one phase per turn: each
 * phase tests what the weapons report, presses a key or queues a walk, and names the next phase
 * with a delay. The first update inside the time window also fits the player for the area
 * (ammunition, sniper sight, drop key), and the last phase gives the pistol its own reserve back.
 * Building has to come before playing, because the play function finds the driver by its object's
 * name.
 */
#include "content/levels/depot/depotArmoury.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/droppedWeapons.h"
#include "content/player/playerWeaponDrop.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "content/weapons/sightOverlay.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/color.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/cameraStateInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/simpleSniperSightSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "src/items/pickupKinds/weaponPickup.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The marksman rifle: five rounds, heavy hits, one shot a second, a sight for long shots.
const fireWeaponTable kMarksmanWeapon{"Marksman Rifle", 3, 5, 20, false, 60, 1.0f, true, 2.5f, 0};

// The walks and the arrival checks use points on the ground; only x and z count in the checks, so
// the rifles' height of 0.15 would not matter there either.
const Vector3 kFiringLine(-25, 0, 20);
const Vector3 kBoard(-25, 1.5f, 34);
// Both marks lie on the face of the board turned to the firing line: the board is centred at z 34
// and 0.3 deep, so that face is at 34 - 0.15 = 33.85. The first mark is for the pistol, the second
// for the marksman rifle.
const Vector3 kBoardMarks[2] = {{-25.3f, 1.7f, 33.85f}, {-24.7f, 1.3f, 33.85f}};
const Vector3 kMarksmanLies(-33, 0.15f, 24);
const Vector3 kSpareRifleLies(-14, 0.15f, 13);
const Vector3 kStrip(-3, 0, -2.5f);

// Builds a rifle that is taken by walking over it. The box's own collider becomes a trigger so it
// does not block the player, and a wider sphere trigger of radius 0.7 is added around it. The
// object starts inactive, so it cannot be picked up before the driver shows it.
SceneObject& rifleOnTheFloor(const char* name, const Vector3& at, const std::string& weapon) {
    SceneObject& rifle = box(name, at, Vector3(0.12f, 0.1f, 0.8f));
    if (auto* solid = rifle.getComponent<engine::BoxCollider>()) solid->setIsTrigger(true);
    rifle.addComponent<engine::SphereCollider>(0.7f).setIsTrigger(true);
    rifle.addComponent<pickUpObject>().staticPickUp = true;
    auto& kind = rifle.addComponent<weaponPickup>();
    kind.weaponName = weapon;
    kind.useCustomPickupMessage = false;
    rifle.setActive(false);
    return rifle;
}

// Plays the area as a chain of phases, or only prepares it when the level is played by hand. The
// public fields are filled from outside: the build and play functions set the pointers, and a load
// writes the saved values back.
class DepotArmouryArea : public AreaDriver {
  public:
    DepotArmouryArea() : AreaDriver("armoury") {}

    // Null until playDepotArmouryArea sets it; walkTo queues nothing while it is null.
    DemoPilot* pilot = nullptr;
    Ref<SceneObject> panel, marksmanPickup, sparePickup;
    // Whether the rack has handed its ammunition over, and the pistol's own reserve it keeps
    // meanwhile: a save keeps both, so a level built again from it hands nothing over twice
    // and gives the pistol back the reserve it had before the rack.
    bool ammunitionHandedOver = false;
    int pistolReserve = 0;
    // Whether the area is over, the pistol given its own reserve back: a level built again from
    // a later save plays the area no more.
    bool pistolHandedBack = false;
    // Both are used only when the level is played by hand: the first stops the fitting once it has
    // succeeded, the second records that the rifles have been shown.
    bool fitted = false, shownByHand = false;

    // The order matters. The look is steered before the tap and wait checks, so the aim keeps
    // following its point while a phase is waiting, and the phase then reads this frame's result.
    void update() override {
        keepDroppedWeapon();
        progress.keep(phase);
        const float now = levelTime();
        // Played by hand, the armoury's sight is fitted and both rifles lie ready from the
        // start, for the player to take up himself.
        if (AreaDriver::playedByHand()) {
            // A fitting that fails is tried again on the next update, which costs nothing because
            // setUp changes nothing on the player before its early return.
            if (!fitted) fitted = setUp();
            // The rifles are shown on one update only; without the flag, a rifle made inactive
            // later would be switched on again.
            for (const Ref<SceneObject>& rifle : {marksmanPickup, sparePickup})
                if (rifle && !rifle->activeSelf() && !shownByHand) rifle->setActive(true);
            shownByHand = true;
            return;
        }
        if (now < kDepotArmouryStart || phase == Phase::done || pistolHandedBack) return;
        // Here a failed fitting is not tried again: the area ends at once. Later updates find
        // weapons set and skip the call.
        if (!weapons && !setUp()) {
            phase = Phase::done;
            return;
        }
        if (!engine::InputSystem::current()) return;
        const bool onTarget = steerLook();
        // A held tap is let go before any phase runs again, so a phase cannot press a new key on
        // top of the last one.
        if (holdsTaps()) {
            letGoOfTaps();
            return;
        }
        if (now < waitUntil) return;
        // Past the window's end the area gives up where it stands and sends the player home.
        if (now > kDepotArmouryEnd - 4 && phase < Phase::walkingOut) {
            note("out of time, leaving the armoury");
            looking = false;
            walkTo(kStrip, "run back from the armoury to the strip");
            phase = Phase::walkingOut;
            return;
        }
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        // The manager was found on the player object, so this is the player's own position.
        const Vector3 at = weapons->sceneObject().transform().position();
        // Indexed by the value of Phase, so the entries must stand in the enum's order:
        // selectPistol has the value 1 and is the second entry. A phase added to one list has to
        // be added at the same place in the other.
        static constexpr PhaseStep steps[] = {&DepotArmouryArea::walkingIn,
                                              &DepotArmouryArea::selectPistol,
                                              &DepotArmouryArea::pistolDrawn,
                                              &DepotArmouryArea::pistolShooting,
                                              &DepotArmouryArea::reloading,
                                              &DepotArmouryArea::reloaded,
                                              &DepotArmouryArea::holsterPistol,
                                              &DepotArmouryArea::selectRifle,
                                              &DepotArmouryArea::droppingRifle,
                                              &DepotArmouryArea::rifleDropped,
                                              &DepotArmouryArea::walkingToMarksman,
                                              &DepotArmouryArea::pickingUp,
                                              &DepotArmouryArea::backOnLine,
                                              &DepotArmouryArea::selectMarksman,
                                              &DepotArmouryArea::marksmanDrawn,
                                              &DepotArmouryArea::zoomed,
                                              &DepotArmouryArea::marksmanShot,
                                              &DepotArmouryArea::unaiming,
                                              &DepotArmouryArea::unaimed,
                                              &DepotArmouryArea::walkingOut,
                                              &DepotArmouryArea::takingSpare,
                                              &DepotArmouryArea::leaving,
                                              &DepotArmouryArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, onTarget, gun, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        bool onTarget;
        playerWeaponSystem* gun;
        Vector3 at;
    };
    using PhaseStep = void (DepotArmouryArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walkingIn(const Frame& f) {
        // The walk itself was queued by playDepotArmouryArea; this phase only waits for the player
        // to come within 0.4 of the line.
        if (flatDistance(f.at, kFiringLine) > 0.4f) return;
        note("at the firing line facing the target board");
        next(Phase::selectPistol, 0.2f);
    }

    void selectPistol(const Frame&) {
        // While another weapon is selected, select presses the key and returns false, so this
        // phase runs again until the name matches.
        if (!select(kPistolWeapon.name)) return;
        tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
        next(Phase::pistolDrawn, 0.2f);
    }

    void pistolDrawn(const Frame& f) {
        // G only starts the draw. Aiming waits until the weapon is in the hands and has stopped
        // moving.
        if (!weapons->isPlayerCarringWeapon() || !f.gun || weapons->currentWeaponIsMoving()) return;
        lookAt(kBoardMarks[0]);
        mouseTap(1, "right mouse button, aim the pistol");
        next(Phase::pistolShooting, 0.5f);
    }

    void pistolShooting(const Frame& f) {
        // The phase names itself as the next one, so it fires one shot per turn, at least 0.4
        // seconds apart. The count is tested before the aim, so after the fourth shot it moves on
        // even if the view has left the mark.
        if (shots == 4) {
            next(Phase::reloading, 0.4f);
            return;
        }
        if (!f.onTarget) return;
        mouseTap(0, "left mouse button, shoot the board");
        ++shots;
        next(Phase::pistolShooting, 0.4f);
    }

    void reloading(const Frame& f) {
        // Kept for the note in the reloaded phase, which shows the inventory's count before and
        // after.
        ammoBefore = inventoryAmmo();
        tap(KeyCode::R, "press R, reload the pistol (" + f.gun->getCurrentAmmoText() + ", " +
                            std::to_string(ammoBefore) + " " + kPistolAmmo + " in the inventory)");
        next(Phase::reloaded, 0.3f);
    }

    void reloaded(const Frame& f) {
        if (f.gun->isWeaponReloading()) return;
        note("reloaded from the inventory: magazine " + std::to_string(f.gun->getWeaponClipSize()) +
             ", " + kPistolAmmo + " " + std::to_string(ammoBefore) + " -> " +
             std::to_string(inventoryAmmo()));
        // Ends the steering; the next update releases the look input.
        looking = false;
        mouseTap(1, "right mouse button, stop aiming");
        next(Phase::holsterPistol, 0.4f);
    }

    void holsterPistol(const Frame&) {
        tap(KeyCode::G, "press G, holster the pistol");
        next(Phase::selectRifle, 0.5f);
    }

    void selectRifle(const Frame&) {
        // G draws as well as holsters, so the pistol must be fully away before it is pressed again
        // for the rifle.
        if (weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
        if (!select(kRifleWeapon.name)) return;
        tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
        next(Phase::droppingRifle, 0.3f);
    }

    void droppingRifle(const Frame&) {
        // Backspace drops the weapon in the hands, so the rifle has to be drawn and at rest first.
        if (!weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
        tap(KeyCode::Backspace, "press Backspace, drop the Rifle");
        next(Phase::rifleDropped, 0.2f);
    }

    void rifleDropped(const Frame& f) {
        if (weapons->checkIfWeaponIsAvailable(kRifleWeapon.name)) {
            // The phase before set waitUntil to 0.2 seconds after the key press, and it does not
            // change while this phase repeats. The drop therefore gets about 2.2 seconds from the
            // press, after which the area goes on without it.
            if (f.now > waitUntil + 2) {
                note("the Rifle could not be dropped");
                next(Phase::walkingToMarksman, 0);
            }
            return;
        }
        SceneObject* dropped = weapons->getLastWeaponDroppedObject();
        // With no dropped object to ask, the note gives the position as (0.0, 0.0).
        const Vector3 lies = dropped ? dropped->transform().position() : Vector3();
        note("the Rifle is dropped, " + std::to_string(weapons->getNumberOfWeaponsAvailable()) +
             " weapon owned; it lies at (" + format("%.1f", lies.x) + ", " +
             format("%.1f", lies.z) + ")");
        next(Phase::walkingToMarksman, 0.3f);
    }

    void walkingToMarksman(const Frame&) {
        // Shown only now, so the earlier phases run with no marksman rifle to pick up.
        if (marksmanPickup) marksmanPickup->setActive(true);
        walkTo(kMarksmanLies, "walk over the marksman rifle by the wall");
        next(Phase::pickingUp, 0.1f);
    }

    void pickingUp(const Frame&) {
        // There is no time limit of its own here: if the rifle is never picked up, the check near
        // the window's end in update moves the area on.
        if (!weapons->checkIfWeaponIsAvailable(kMarksmanWeapon.name)) return;
        note("picked up the Marksman Rifle from the floor, " +
             std::to_string(weapons->getNumberOfWeaponsAvailable()) + " weapons owned");
        walkTo(kFiringLine, "walk back to the firing line");
        next(Phase::backOnLine, 0.5f);
    }

    void backOnLine(const Frame& f) {
        if (flatDistance(f.at, kFiringLine) > 0.4f) return;
        next(Phase::selectMarksman, 0.2f);
    }

    void selectMarksman(const Frame&) {
        if (!select(kMarksmanWeapon.name)) return;
        tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
        next(Phase::marksmanDrawn, 0.3f);
    }

    void marksmanDrawn(const Frame& f) {
        if (!weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
        // The aim result in the frame was worked out before this call. On the first turn nothing
        // was being looked at, so it is false and the phase comes back once the view has been
        // steered to the mark.
        lookAt(kBoardMarks[1]);
        if (!f.onTarget) return;
        // Read before the sight is switched on; the zoomed phase compares it with the value 0.8
        // seconds later.
        fovBefore = degrees();
        mouseTap(1, "right mouse button, aim through the sniper sight");
        next(Phase::zoomed, 0.8f);
    }

    void zoomed(const Frame&) {
        note("sniper sight on, field of view " + fovBefore + " -> " + degrees());
        next(Phase::marksmanShot, 0.4f);
    }

    void marksmanShot(const Frame& f) {
        if (!f.onTarget) return;
        mouseTap(0, "left mouse button, one shot through the sight");
        next(Phase::unaiming, 1.2f);
    }

    void unaiming(const Frame&) {
        looking = false;
        mouseTap(1, "right mouse button, leave the sight");
        next(Phase::unaimed, 0.6f);
    }

    void unaimed(const Frame&) {
        note("sight off, field of view " + degrees());
        tap(KeyCode::G, "press G, holster the Marksman Rifle");
        next(Phase::walkingOut, 0.5f);
    }

    void walkingOut(const Frame&) {
        // The spare rifle is shown and walked to only with empty hands, after the last weapon is
        // holstered.
        if (weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
        if (sparePickup) sparePickup->setActive(true);
        walkTo(kSpareRifleLies, "walk out over the rack's spare rifle");
        next(Phase::takingSpare, 0.1f);
    }

    void takingSpare(const Frame& f) {
        if (!weapons->checkIfWeaponIsAvailable(kRifleWeapon.name)) {
            // The area gives up its earlier phases 4 seconds before the window's end and the spare
            // rifle 2.5 seconds before it, which leaves 1.5 seconds between the two limits.
            if (f.now < kDepotArmouryEnd - 2.5f) return;
            note("the spare rifle was not reached");
        } else {
            note("took the rack's spare Rifle, " +
                 std::to_string(weapons->getNumberOfWeaponsAvailable()) + " weapons owned");
        }
        // Hidden whether it was taken or not, so it does not stay on the floor after the area.
        if (sparePickup) sparePickup->setActive(false);
        walkTo(kStrip, "run back from the armoury to the strip");
        next(Phase::leaving, 0.2f);
    }

    void leaving(const Frame& f) {
        if (weapons->currentWeaponIsMoving() || weapons->changingWeapon) return;
        // The pistol is selected during the run home, since this comes before the distance check.
        // The reserve is handed back only when both are done.
        if (!select(kPistolWeapon.name)) return;
        if (flatDistance(f.at, kStrip) > 0.6f) return;
        handBack();
        note("back on the strip, the pistol selected");
        phase = Phase::done;
    }

    void done(const Frame&) {}

    // The order carries meaning: the values index the table in update, and every phase before
    // walkingOut is cut short near the window's end.
    enum class Phase {
        walkingIn,
        selectPistol,
        pistolDrawn,
        pistolShooting,
        reloading,
        reloaded,
        holsterPistol,
        selectRifle,
        droppingRifle,
        rifleDropped,
        walkingToMarksman,
        pickingUp,
        backOnLine,
        selectMarksman,
        marksmanDrawn,
        zoomed,
        marksmanShot,
        unaiming,
        unaimed,
        walkingOut,
        takingSpare,
        leaving,
        done
    };
    Phase phase = Phase::walkingIn;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotArmoury"};
    // These pointers belong to the player's objects and are null until setUp finds them. For the
    // played area, weapons also tells whether setUp has been called.
    playerWeaponsManager* weapons = nullptr;
    playerCamera* rig = nullptr;
    inventoryManager* inventory = nullptr;
    // Stays null when the player's list has no pistol; then no ammunition is handed over and
    // handBack leaves the reserves alone.
    playerWeaponSystem* pistolGun = nullptr;
    // A point in level time, not a duration; no phase runs before it.
    float waitUntil = 0;
    int shots = 0, ammoBefore = 0;
    bool looking = false;
    Vector3 lookPoint;
    std::string fovBefore;

    // The rack's ammunition, the pistol's reserve read from it, the sniper sight on the
    // player's camera and the drop key's handler.
    bool setUp() {
        SceneObject* player = SceneObject::findWithTag("Player");
        weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        rig = registry ? registry->getPlayerCamera() : nullptr;
        inventory = registry ? registry->getInventoryManager() : nullptr;
        // Everything above only looks things up. The changes to the player start below this line,
        // so a call that fails here can be repeated without doubling anything.
        if (!weapons || !rig || !weapons->playerInput) return false;
        for (const Ref<IKWeaponSystem>& w : weapons->weaponsList)
            if (w && w->getWeaponName() == kPistolWeapon.name)
                pistolGun = w->weaponSystemManager.get();
        if (inventory && pistolGun) {
            weaponInfo& w = pistolGun->weaponSettings;
            if (!ammunitionHandedOver) {
                inventoryObjectGiver::giveInventoryObjectToCharacter(
                    player, kPistolAmmo, 24, nullptr, 0, 0, engine::ForceMode::Impulse, 0, false,
                    false, false);
                ammunitionHandedOver = true;
                // Read while the pistol still counts its own reserve, before the lines below
                // switch it to the inventory. It is read only at the handover, so a level built
                // from a later save keeps the saved value.
                pistolReserve = w.remainAmmo;
                note("the rack hands over two boxes of " + std::string(kPistolAmmo) + " (" +
                     std::to_string(inventoryAmmo()) +
                     " rounds in the inventory); the pistol reloads from them");
            }
            // Done on each fitting, also when the ammunition was handed over before the save, so
            // that the pistol draws on the inventory again.
            w.ammoName = kPistolAmmo;
            w.useRemainAmmoFromInventory = true;
            weapons->setWeaponRemainAmmoFromInventory(*pistolGun);
        }
        // A sight the player already has is left as it is, and no second camera state is added.
        if (!weapons->mainSimpleSniperSightSystem) {
            for (const cameraStateInfo& state : rig->playerCameraStates)
                if (state.Name == "Aim Right") {
                    cameraStateInfo sniper = state;
                    sniper.Name = "Sniper Camera View Third Person";
                    sniper.camPositionOffset = Vector3(0.35f, 0.1f, -0.6f);
                    rig->playerCameraStates.push_back(sniper);
                    // The loop must stop here: adding to the list it walks can make its iterator
                    // and the state reference invalid. The copy above is taken before the list
                    // grows for the same reason.
                    break;
                }
            auto& sight = player->addComponent<simpleSniperSightSystem>();
            sight.mainPlayerCamera = rig;
            sight.mainPlayerController = weapons->playerControllerManager;
            sight.mainPlayerWeaponsManager = weapons;
            sight.sniperSightPanel = panel;
            weapons->mainSimpleSniperSightSystem = &sight;
        }
        for (const Ref<IKWeaponSystem>& w : weapons->weaponsList)
            if (w && w->getWeaponName() == kMarksmanWeapon.name)
                if (playerWeaponSystem* sightGun = w->weaponSystemManager.get())
                    sightGun->weaponSettings.sniperSightThirdPersonEnabled = true;
        // Each entry of the group calls the same handler and differs only in the value passed:
        // true for the entry named Drop, false for the others.
        if (auto* router = weapons->playerInput.get())
            for (playerInputManager::multiAxes& group : router->multiAxesList)
                if (group.axesName == "Weapon Drop")
                    for (playerInputManager::Axes& entry : group.axes)
                        entry.buttonEvent.addPersistentListener(
                            *weapons, &playerWeaponsManager::inputPressDownOrReleaseDropWeapon,
                            entry.Name == "Drop");
        // Dropping is allowed from here until handBack turns it off.
        weapons->canDropWeapons = true;
        // A dropped weapon lies where it falls as a plain stock-sized box.
        for (const Ref<IKWeaponSystem>& w : weapons->weaponsList)
            if (w && !w->weaponPrefabModel)
                w->weaponPrefabModel = &droppedModel(w->getWeaponName());
        return true;
    }
    // A weapon dropped lies in the level through the saves, where it fell.
    Ref<SceneObject> droppedKept;
    // Called at the start of each update, also before setUp has run, so weapons can still be null
    // here.
    void keepDroppedWeapon() { keepLastDroppedWeapon(weapons, droppedKept); }
    // The pistol keeps its own reserve again, as much as was left in the inventory's boxes.
    void handBack() {
        // Saved with the rack's values; once it is set, update plays no further phase, also after
        // a load.
        pistolHandedBack = true;
        weapons->canDropWeapons = false;
        if (!pistolGun) return;
        weaponInfo& w = pistolGun->weaponSettings;
        w.useRemainAmmoFromInventory = false;
        // The larger of the two counts is kept, so the pistol never ends with less than it had
        // before the rack: a reserve of 30 with 14 rounds in the inventory gives 30, a reserve of
        // 10 gives 14.
        w.remainAmmo = std::max(pistolReserve, inventoryAmmo());
    }
    static SceneObject& droppedModel(const std::string& weaponName) {
        return droppedWeaponModel(weaponName);
    }
    // A missing inventory counts as no rounds, and a negative amount is raised to 0, so the notes
    // and handBack get a usable number.
    int inventoryAmmo() const {
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(kPistolAmmo)) : 0;
    }
    // Presses Q until the named weapon is the selected one; true once it is.
    bool select(const std::string& name) {
        if (weapons->currentWeaponName == name) return true;
        // Pressing again during a change could skip past the wanted weapon, so nothing is pressed
        // until the last change has finished.
        if (weapons->currentWeaponIsMoving() || weapons->changingWeapon) return false;
        tap(KeyCode::Q, "press Q, next weapon");
        waitUntil = levelTime() + 0.3f;
        return false;
    }
    // Leaves height out, so a difference in y does not keep the player from counting as arrived.
    static float flatDistance(const Vector3& a, const Vector3& b) {
        return Vector3::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
    }
    // The field of view rounded to whole degrees for the notes, 59.6 becoming 60, or a question
    // mark when there is no camera.
    std::string degrees() const {
        const engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
        return lens ? std::to_string(int(std::lround(lens->fieldOfView))) : "?";
    }
    void walkTo(const Vector3& point, const char* what) {
        if (pilot) pilot->addSteps({DemoPilot::walkToStep(levelTime(), what, point, true, 0.3f)});
    }
    // The delay counts from now in level time. With 0 the new phase can run on the next update,
    // not in the same one.
    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    void lookAt(const Vector3& point) {
        lookPoint = point;
        looking = true;
    }
    // True only when the view is on the point. It is false when nothing is being looked at, so a
    // phase that waits for the aim must call lookAt first.
    bool steerLook() {
        auto* router = weapons->playerInput.get();
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!router || !view) return false;
        if (!looking) {
            releaseLook(*router);
            return false;
        }
        return steerLookToward(*router, *view, lookPoint);
    }
};

}  // namespace

// Sets out the area at rest: both rifles are inactive and nothing is changed on the player. The
// driver keeps the journal's address, so the journal must outlive it.
void buildDepotArmouryArea(std::vector<std::string>& journal) {
    // A weapon dropped lies as a copy of its box, which a load lays out again from a template
    // of it, with the body a drop gives it.
    addDroppedWeaponTemplates({kPistolWeapon.name, kRifleWeapon.name, kMarksmanWeapon.name});
    box("Armoury Target Board", kBoard, Vector3(2, 2, 0.3f));
    box("Armoury Rack", Vector3(-36, 0.9f, 30), Vector3(0.6f, 1.8f, 3));
    auto& area = SceneObject::create("Depot Armoury Area").addComponent<DepotArmouryArea>();
    area.journal = &journal;
    area.panel = &sightOverlay("Armoury");
    area.marksmanPickup =
        &rifleOnTheFloor("Armoury Marksman Rifle", kMarksmanLies, kMarksmanWeapon.name);
    area.sparePickup = &rifleOnTheFloor("Armoury Spare Rifle", kSpareRifleLies, kRifleWeapon.name);
    // The stats hold this reference rather than the bare pointer and test it on each call: if the
    // driver is gone, reading gives false or 0 and writing does nothing. The reserve is stored as
    // a float and rounded back to a whole number on loading.
    engine::Ref<DepotArmouryArea> rack(&area);
    makeLevelObjectPersistent(
        area.sceneObject(), "ammunition rack",
        {yesNoStat(
             "Ammunition Handed Over", [rack] { return rack && rack->ammunitionHandedOver; },
             [rack](bool given) {
                 if (rack) rack->ammunitionHandedOver = given;
             }),
         amountStat(
             "Pistol Reserve",
             [rack] { return rack ? static_cast<float>(rack->pistolReserve) : 0.0f; },
             [rack](float rounds) {
                 if (rack) rack->pistolReserve = static_cast<int>(std::lround(rounds));
             }),
         yesNoStat(
             "Pistol Handed Back", [rack] { return rack && rack->pistolHandedBack; },
             [rack](bool back) {
                 if (rack) rack->pistolHandedBack = back;
             })});
    journal.push_back(
        "depot: the armoury's target board stands at (-25, 34), the firing line at (-25, 20)");
}

// Prepares the player and starts the walk. The rifle has to be listed before the driver's setUp
// runs, because setUp switches on the sniper sight for the weapon it finds in the list by name.
void playDepotArmouryArea(LevelPlayer& player) {
    auto* weapons = player.object.getComponent<playerWeaponsManager>();
    if (weapons && weapons->weaponsParent) {
        // The marksman rifle is listed but not owned until it is picked up.
        engine::Transform* holster = nullptr;
        // Only direct children are searched. Without a holster the marksman rifle is not added,
        // while the drop key and the walks below still are.
        for (engine::Transform* child : player.object.transform().children())
            if (child->sceneObject().name() == "Weapons Holster") holster = child;
        if (holster) {
            IKWeaponSystem& marksman =
                addFireWeapon(*weapons, *weapons->weaponsParent, *holster, kMarksmanWeapon);
            marksman.weaponEnabled = false;
        }
    }
    addArmoryDropKey(player.object);
    // If the area has not been built, nothing is found and the two walks are queued without a
    // driver to follow them.
    if (auto* area = engine::SceneObject::find("Depot Armoury Area"))
        if (auto* driver = area->getComponent<DepotArmouryArea>()) driver->pilot = &player.pilot;
    player.pilot.addSteps({
        DemoPilot::walkToStep(kDepotArmouryStart, "run to the armoury", Vector3(-14, 0, 10), true),
        DemoPilot::walkToStep(kDepotArmouryStart + 0.1f, "walk up to the firing line", kFiringLine,
                              true),
    });
}

}  // namespace content
