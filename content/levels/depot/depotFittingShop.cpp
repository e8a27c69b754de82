/*
 * Sets out a weapon practice stand and plays it through as a timed demonstration. At the level's
 * start the keys, a disabled twin pistol, the driver and the pilot's walk are prepared. The
 * driver's first update inside its window sets out the shop and fills the action list, which later
 * updates step through. Each step taps an input or waits for weapon, action or health state to
 * show that the last one worked, then writes a note. Near the window's end the driver takes the
 * shop down again, unless the area is played by hand.
 */
#include "content/levels/depot/depotFittingShop.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "content/levels/areaDriver.h"
#include "content/levels/weaponWheelSteps.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "content/weapons/weaponAttachments.h"
#include "content/weapons/weaponMenuCanvas.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/io/application.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/attachmentIconInfo.h"
#include "src/combat/attachments/attachmentSlotInfo.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponHUD/weaponSlotElement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The group is added at the level's start and its handlers are bound later, when the shop is set
// out; both go by this name, and so does the search that opens the group to paused play.
constexpr const char* kKeyGroup = "Fitting Shop";
constexpr const char* kTwinPistol = "Twin Pistol";
// The twin pistol can be made at the level's start or when the shop is set out. Both places read
// this one table, so the weapon is the same either way.
const fireWeaponTable kTwinPistolWeapon{kTwinPistol, 3, 12, 30, false, 20, 0.25f, false, 1.2f, 0};
// One name ties the blow together: the animator state, the action's own name, the custom action
// entry and the rifle's melee setting all use it. A different spelling in one of them would break
// the chain from key to clip.
constexpr const char* kButtAction = "Rifle Butt";
// These keys are read twice, by the key group and by the script's taps, so changing one here keeps
// the two in step.
constexpr KeyCode kEditKey = KeyCode::Semicolon;
constexpr KeyCode kStrikeKey = KeyCode::Slash;
constexpr KeyCode kRightHandKey = KeyCode::RightBracket;
constexpr KeyCode kLeftHandKey = KeyCode::LeftBracket;
constexpr KeyCode kPutAwayKey = KeyCode::Quote;

const Vector3 kBench(-27.6f, 0, -31), kStand(-25, 0, -30);
const Vector3 kCrate(-25, 0.35f, -28.6f), kBoard(-25, 1.6f, -22);
// The run leaves the strip at its west end and comes in from the south, so that the player
// ends facing north, as his view does, over the crate toward the board.
const Vector3 kStripWest(-5, 0, -1.5f), kShopEast(-14, 0, -34), kShopSouth(-25, 0, -35.5f);
// The way back ends a little off the arrival strip's centre line, at x -4, not at the corner the
// run started from.
const Vector3 kStripReturn(-4, 0, -2.5f);

using Action = AreaDriver::Action;

// The rifle-butt clip for the current engine (animators keep pointers to their clips).
class FittingShopClips : public engine::EngineSystem {
  public:
    // Loaded when a controller first needs the clip and dropped when the scenes unload.
    std::optional<engine::AnimationLibrary> library;
    // Controllers already given the blow's state. Unloading does not clear the list, so a
    // controller that outlives a level is not given the state a second time.
    std::vector<const engine::AnimatorController*> prepared;

    // The library's clips go with the level, except the one a prepared controller plays.
    void onScenesUnloaded() override { library.reset(); }
};

// The character's animator gets the blow's state, back to the ground states when it ends.
void addButtState(engine::Animator& animator) {
    // The state is added to layer 0 by number, so a controller whose "Base Layer" is missing or
    // sits elsewhere is left alone.
    engine::AnimatorController* controller = animator.controller();
    if (!controller || controller->findLayer("Base Layer") != 0) return;
    auto& store = engine::Engine::current()->system<FittingShopClips>();
    // Adding the state again would put a second "Rifle Butt" state and transition in the same
    // controller.
    if (std::find(store.prepared.begin(), store.prepared.end(), controller) != store.prepared.end())
        return;
    // The controller is listed before the clip is looked up, so one that finds no clip is not
    // tried again.
    store.prepared.push_back(controller);
    if (!store.library)
        store.library = engine::AnimationLibrary::loadFolder(
            engine::Application::streamingAssetsPath() + "/animation");
    // Without the clip the controller keeps its old states.
    engine::AnimationClip* clip = store.library->clip("meleeChop");
    if (!clip) return;
    controller->addState(0, kButtAction, clip);
    // The state is left when "Action Active" turns false, not when the clip runs out, so the
    // action's length decides how long the blow shows; the blend back takes a quarter of a second.
    controller->addTransition(0, kButtAction, "Grounded")
        .when(engine::AnimatorConditionMode::IfNot, "Action Active")
        .duration = 0.25f;
    controller->markChanged();
}

// Plays the area with Tab, the mouse, G, "/", ";", ".", "," and H, and writes what happens.
class FittingShopDriver : public AreaDriver {
  public:
    FittingShopDriver() : AreaDriver("fitting shop") {}

    // Objects destroyed when the shop goes. The helpers for the wheel and the attachment menu are
    // handed this list too. The hand poses of the pair are not put in it, so they stay for another
    // use.
    std::vector<engine::Ref<SceneObject>> setOut;
    // The references stay empty when the player lacks the pistol or the rifle, which is why
    // clearAway tests them before use.
    engine::Ref<playerWeaponsManager> weapons;
    engine::Ref<weaponListManager> wheel;
    engine::Ref<weaponAttachmentSystem> attachments;
    engine::Ref<IKWeaponSystem> pistol, rifle, twin;
    engine::Ref<health> crate, board;
    // Set only once the player is found to have an action system; until then the step that waits
    // for the blow does not pass.
    engine::Ref<playerActionSystem> runner;
    // Called once, from start. It is a function so that the driver need not hold the player it was
    // made for.
    std::function<void(FittingShopDriver&)> setOutArea;
    // Shots already noted for each hand. With the rounds taken at the aim they give the magazine
    // count the next shot must leave.
    int rightShots = 0, leftShots = 0;
    // The board's health just before the scoped shot, so that the note gives the damage of that
    // shot alone.
    float boardBefore = 0;
    int pistolRounds = 0, twinRounds = 0;

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kFittingShopStart || now >= kFittingShopEnd + 1))
            return;
        // The first update inside the window sets the area out, and the same update goes on to the
        // first action.
        if (!started) start(now);
        if (!cleared) stepActions(now);
        // Clearing comes half a second before the end, while the window test above lets updates
        // through until a second after it. That leaves a second and a half in which a late frame
        // can still do the clearing.
        if (!AreaDriver::playedByHand() && !cleared && now >= kFittingShopEnd - 0.5f) clearAway();
    }

    // Nothing drawn, nothing moving.
    bool weaponsAtRest() const {
        // Needs weapons to be set; the script that asks is built only after that.
        return !weapons->isUsingWeapons() && !weapons->currentWeaponIsMoving() &&
               !weapons->changingWeapon;
    }
    // Returns -1 when there is no weapon or no weapon system. Taken as the starting count, -1
    // would make the first shot wait for -2, so the step would hold and not report a shot that
    // never happened.
    static int rounds(const IKWeaponSystem* held) {
        const playerWeaponSystem* gun = held ? held->weaponSystemManager.get() : nullptr;
        return gun ? gun->getProjectilesInMagazine() : -1;
    }
    // Reads the pistol and the weapons manager without a test, so both must be set. The notes
    // before and after the scope use it, so their figures can be compared.
    std::string pistolFigures() const {
        return format("aim view %.0f degrees", pistol->aimFovValue) +
               format(", damage multiplier %.2f", weapons->getDamageMultiplierStat());
    }
    // The pictures look at the player from his right, a little ahead, with the crate in view.
    void frameMoment() {
        // The offsets are in world axes and do not turn with the player, so they suit a player
        // facing north. From the stand at (-25, 0, -30) the view is from (-22.2, 1.7, -28.8)
        // toward (-25, 1.1, -29.6).
        const Vector3 at = transform().position();
        frameKeyMoment(at + Vector3(2.8f, 1.7f, 1.2f), at + Vector3(0, 1.1f, 0.4f), 4);
    }

  private:
    // Both go from false to true once and are not reset: started guards the setting out, cleared
    // stops the actions and a second clearing.
    bool started = false, cleared = false;

    void start(float now) {
        started = true;
        // The actions themselves are filled in by setOutArea just below, when the player has the
        // weapons for them.
        startActions(now);
        if (setOutArea) setOutArea(*this);
    }
    // The shop goes: the scope comes off, the twin pistol goes back to the shop, the rifle
    // loses its blow and the wheel is switched off.
    void clearAway() {
        cleared = true;
        // The window can end with the script cut short in the editor, so the editor is closed
        // before the scope comes off.
        if (attachments && attachments->isEditingAttachments() && weapons)
            weapons->editWeaponAttachments();
        // Switches off the first attachment of each place, by index 0. The scope is the first
        // attachment of the first place.
        if (attachments)
            for (size_t p = 0; p < attachments->attachmentInfoList.size(); ++p)
                attachments->setAttachmentState(false, static_cast<int>(p), 0, "");
        if (wheel) {
            // A wheel still held open is closed before it is switched off.
            if (wheel->selectingWeapon) wheel->selectWeaponsSlots(false);
            wheel->setWeaponListManagerEnabledState(false);
        }
        if (twin) {
            // The twin gives up its part as the pistol's partner before it is disabled.
            twin->setWeaponConfiguredAsDualWeaponState(false, "");
            twin->setWeaponEnabledState(false);
        }
        // A disabled weapon should not stay the current one, so the pistol takes its place.
        if (weapons && weapons->currentIKWeapon.get() == twin.get())
            weapons->selectWeaponByName("Pistol", false);
        // The blow is switched off before the objects below are destroyed, because the rifle's
        // reach point is one of them.
        if (rifle) {
            IKWeaponSystem::IKWeaponInfo& third = rifle->thirdPersonWeaponInfo;
            third.useMeleeAttack = third.useActionSystemForMeleeAttack = false;
        }
        // Entries whose object is already gone are skipped.
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) SceneObject::destroy(o.get());
        setOut.clear();
        // The figures are read after the scope is off, so the note shows the pistol's plain values
        // again.
        note("the shop is taken away: the scope comes off (" +
             (pistol ? pistolFigures() : std::string("no pistol")) +
             ") and the twin pistol goes back");
    }
};

// Builds the steps in playing order: rifle butt, scope, then pair. A waiting step returns false
// until the game shows the result, and true once it has written its note. The steps keep a
// reference to the driver, which also holds the list, so they do not outlast it.
std::vector<Action> script(FittingShopDriver& d) {
    // The wheel and the weapons manager are read here, while the list is built, not when the step
    // runs. Both must therefore be set before script is called.
    auto chooseOnWheel = [&d](const char* weaponName) {
        return chooseOnWheelSteps(d, d.wheel, d.weapons, weaponName, 0.4f, "chosen");
    };
    // Waits until a weapon is in hand and neither moving nor being changed. The step keeps the
    // pointer to the text, not a copy, so pass a string literal.
    auto drawn = [&d](const char* what) {
        return Action{0.3f, [&d, what] {
                          if (!d.weapons->isPlayerCarringWeapon() ||
                              d.weapons->currentWeaponIsMoving() || d.weapons->changingWeapon)
                              return false;
                          d.note(what);
                          return true;
                      }};
    };
    // The counterpart for holstering. The next choice on the wheel comes after it, so a weapon
    // still on its way down does not get in the way.
    auto atRest = [&d](const char* what) {
        return Action{0.3f, [&d, what] {
                          if (!d.weaponsAtRest()) return false;
                          d.note(what);
                          return true;
                      }};
    };
    std::vector<Action> all = {
        {0.2f,
         [&d] {
             if (!d.standsAt(kStand)) return false;
             d.note("stands at the bench, the crate before him and the board beyond");
             return true;
         }},
    };
    // Appends copies, so the temporary lists built at each call may go at once.
    auto add = [&all](const std::vector<Action>& more) {
        for (const Action& a : more) all.push_back(a);
    };
    // The rifle and its butt.
    add(chooseOnWheel("Rifle"));
    add({
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to draw the rifle"); }},
        drawn("the rifle is drawn"),
        {0.4f, [&d] { return d.tap(kStrikeKey, "press / to strike with the rifle's butt"); }},
        {0.0f,
         [&d] {
             // Passes only while the action is running, which shows that the key really started
             // the blow.
             if (!d.runner || !d.runner->actionActive) return false;
             d.note("the blow plays as an action: the rifle sits in the drawing hand (" +
                    std::string(d.rifle->actionActive ? "hands off the rifle" : "hands on") + ")");
             return true;
         }},
        {0.0f,
         [&d] {
             // The crate starts at 100, so anything lower means the blow landed. If the blow's 25
             // is taken in full, the note reads 100 -> 75. The picture is framed here, at the
             // moment of impact.
             if (!d.crate || d.crate->healthAmount >= 100) return false;
             d.frameMoment();
             d.note(format("the rifle butt strikes the Practice Crate: its health 100 -> %.0f",
                           d.crate->healthAmount));
             return true;
         }},
        {0.3f,
         [&d] {
             // The action may end before the rifle has settled, so its own flag and its movement
             // are waited for too, before the key that holsters it.
             if (d.runner->actionActive || d.rifle->actionActive || d.rifle->moving) return false;
             d.note("the blow is over and the rifle back in both hands");
             return true;
         }},
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to holster the rifle"); }},
        atRest("the rifle is holstered"),
    });
    // The pistol and its scope.
    add(chooseOnWheel("Pistol"));
    add({
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to draw the pistol"); }},
        {0.3f,
         [&d] {
             if (!d.weapons->isPlayerCarringWeapon() || d.weapons->currentWeaponIsMoving())
                 return false;
             // These are the figures without the scope, to set against those noted once it is
             // fitted.
             d.note("the pistol is drawn: " + d.pistolFigures());
             return true;
         }},
        {0.3f, [&d] { return d.tap(kEditKey, "press ; to edit the pistol's attachments"); }},
        {0.3f,
         [&d] {
             // The slots are laid out only when the menu is showing and chechAttachmentPlaces has
             // gone false; the click that follows needs them in their places.
             SceneObject* menu = d.attachments->currentWeaponAttachmentsMenu.get();
             if (!menu || !menu->activeSelf() || d.attachments->chechAttachmentPlaces) return false;
             layOutAttachmentPlaceSlots(*d.attachments);
             d.note("the attachment editor shows the pistol's places");
             return true;
         }},
        {0.5f,
         [&d] {
             // The scope is found by position, first place and first attachment, so that order
             // must hold. The button is looked up as the step runs, and click gets null if the
             // slot has none.
             attachmentInfo& scope =
                 d.attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
             SceneObject* button = scope.attachmentSlotManager.slotButton
                                       ? &scope.attachmentSlotManager.slotButton->sceneObject()
                                       : nullptr;
             return d.click(button, "click the slot SCOPE");
         }},
        {0.3f,
         [&d] {
             // Asks the attachment system and not the button, so a click that missed leaves the
             // step waiting.
             if (!d.attachments->isAttachmentAlreadyActiveOnWeapon("Scope")) return false;
             d.note("the scope is fitted in the editor: " + d.pistolFigures());
             return true;
         }},
        {0.8f, [&d] { return d.tap(kEditKey, "press ; to close the editor"); }},
        {0.3f,
         [&d] {
             // Aiming comes next, so the pistol must have come back from the editing pose first.
             if (d.attachments->isEditingAttachments() || d.pistol->moving) return false;
             d.note("the editor is closed and the pistol back in the hands");
             return true;
         }},
        {0.2f, [&d] { return d.mouseTap(1, "right mouse button, aim through the scope"); }},
        {0.6f,
         [&d] {
             if (!d.weapons->isAimingWeapons() || d.pistol->moving) return false;
             d.note("aimed at the board through the scope");
             // Taken after the aim has settled and before the trigger tap.
             d.boardBefore = d.board ? d.board->healthAmount : 0;
             return true;
         }},
        {0.2f, [&d] { return d.mouseTap(0, "left mouse button, fire at the board"); }},
        {0.0f,
         [&d] {
             // Waits for the hit and not for the shot: a miss leaves the health as it was and the
             // step does not pass.
             if (!d.board || d.board->healthAmount >= d.boardBefore) {
                 return false;
             }
             // The figure is the fall in health, so 1000 down to 970 is written as 30. The 20 for
             // the plain pistol is fixed text, not measured.
             d.note(format("the scoped shot takes %.0f from the board (20 with the plain pistol)",
                           d.boardBefore - d.board->healthAmount));
             return true;
         }},
        {0.3f, [&d] { return d.mouseTap(1, "right mouse button, lower the pistol"); }},
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to holster the pistol"); }},
        atRest("the pistol is holstered"),
    });
    // The pair.
    add(chooseOnWheel(kTwinPistol));
    add({
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to draw the twin pistol"); }},
        {0.3f,
         [&d] {
             // The pair counts as drawn only when both pistols are carried and still; either one
             // may arrive first.
             if (!d.weapons->usingDualWeapon || !d.pistol->carryingWeapon ||
                 !d.twin->carryingWeapon || d.pistol->moving || d.twin->moving ||
                 d.weapons->changingWeapon)
                 return false;
             d.note(std::string("the pair is drawn: the ") +
                    d.weapons->currentRightIKWeapon->getWeaponName() + " in the right hand, the " +
                    d.weapons->currentLeftIkWeapon->getWeaponName() + " in the left");
             return true;
         }},
        {0.2f, [&d] { return d.mouseTap(1, "right mouse button, aim the pair"); }},
        {0.4f,
         [&d] {
             if (!d.weapons->isAimingWeapons() || d.pistol->moving || d.twin->moving) return false;
             // The counts are taken once, before the first shot, and the four firing checks below
             // measure from them.
             d.pistolRounds = FittingShopDriver::rounds(d.pistol.get());
             d.twinRounds = FittingShopDriver::rounds(d.twin.get());
             d.note("both pistols are aimed");
             return true;
         }},
    });
    // Both passes add the same steps. What sets them apart is the shot counters, which are read
    // when a step runs, not when it is added.
    for (int round = 0; round < 2; ++round)
        add({
            {0.3f, [&d] { return d.tap(kRightHandKey, "press ] to fire the right hand"); }},
            {0.0f,
             [&d] {
                 // With 12 rounds at the aim, the first pass waits for 12 - 1 - 0 = 11 and the
                 // second, with rightShots now 1, for 12 - 1 - 1 = 10. The match is exact, so the
                 // hand must have used one round per tap.
                 if (FittingShopDriver::rounds(d.pistol.get()) != d.pistolRounds - 1 - d.rightShots)
                     return false;
                 ++d.rightShots;
                 d.note("the right hand fires: Pistol " +
                        std::to_string(FittingShopDriver::rounds(d.pistol.get())) +
                        " rounds, Twin Pistol " +
                        std::to_string(FittingShopDriver::rounds(d.twin.get())));
                 return true;
             }},
            {0.3f, [&d] { return d.tap(kLeftHandKey, "press [ to fire the left hand"); }},
            {0.0f,
             [&d] {
                 // Same count for the left hand, against the twin's own magazine. Noting both
                 // magazines shows that one hand's shot leaves the other's rounds alone.
                 if (FittingShopDriver::rounds(d.twin.get()) != d.twinRounds - 1 - d.leftShots)
                     return false;
                 ++d.leftShots;
                 // One picture is enough, taken at the left hand's first shot, when both hands
                 // have fired.
                 if (d.leftShots == 1) d.frameMoment();
                 d.note("the left hand fires: Pistol " +
                        std::to_string(FittingShopDriver::rounds(d.pistol.get())) +
                        " rounds, Twin Pistol " +
                        std::to_string(FittingShopDriver::rounds(d.twin.get())));
                 return true;
             }},
        });
    add({
        {0.3f, [&d] { return d.mouseTap(1, "right mouse button, lower the pair"); }},
        {0.4f, [&d] { return d.tap(kPutAwayKey, "press ' to put the pair away"); }},
        {0.3f,
         [&d] {
             // Putting the pair away does not empty the hands: the pistol must still be carried
             // and the twin not, so a separate key press holsters the pistol afterwards.
             if (d.weapons->usingDualWeapon || d.weapons->changingWeapon ||
                 !d.pistol->carryingWeapon || d.twin->carryingWeapon || d.pistol->moving ||
                 d.twin->moving)
                 return false;
             d.note("the pair is put away and the pistol drawn alone");
             return true;
         }},
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to holster the pistol"); }},
        atRest("the pistol is holstered"),
    });
    return all;
}

// The twin pistol: a second pistol on the number key 3, set up as the pistol's left-hand
// partner, and the carry poses of both hands.
IKWeaponSystem& setOutTwinPistol(playerWeaponsManager& weapons, IKWeaponSystem& pistol) {
    // As a rule the twin was already listed at the level's start and is found here; it is made
    // only when that did not happen.
    IKWeaponSystem* twin = weapons.getIKWeaponSystem(kTwinPistol);
    if (!twin) {
        twin = &addFireWeapon(weapons, *weapons.weaponsParent, *pistol.holsterParent,
                              kTwinPistolWeapon);
        weapons.awake();
        // Raises the slot count to 3 for the new weapon and leaves a larger count as it is.
        weapons.weaponsSlotsAmount = std::max(weapons.weaponsSlotsAmount, 3);
    }
    // The twin was listed as disabled, so this is where the player comes to own it.
    twin->setWeaponEnabledState(true);
    twin->setWeaponConfiguredAsDualWeaponState(true, "Pistol");
    // The twin is the left-hand partner, so its right-hand flag must be off.
    twin->usingRightHandDualWeapon = false;
    engine::Transform* parent = weapons.weaponsParent.get();
    // Makes an empty object under the weapons' parent, so a pose is given relative to that parent
    // and moves with it.
    auto pose = [parent](const char* name, Vector3 at) {
        engine::Transform& t = SceneObject::create(name, parent).transform();
        t.setLocalPosition(at);
        return &t;
    };
    // Each hand's side of the pair: carried low at its own side, and aimed held out in front
    // at shoulder height, apart (without its own aim pose each side would take its weapon's
    // single aim pose, the two pistols in one place at the chest).
    auto side = [&](IKWeaponSystem::dualWeaponInfo& hand, bool right, const std::string& name) {
        // The sign mirrors the poses: carried at x 0.32 and -0.32, aimed at 0.2 and -0.2, which
        // puts the aimed pistols 0.4 apart. A pose that is already set is kept, so a second call
        // makes no duplicates.
        const float x = right ? 1.0f : -1.0f;
        if (!hand.walkPosition)
            hand.walkPosition = pose((name + " Walk").c_str(), Vector3(0.32f * x, -0.05f, 0.4f));
        if (!hand.aimPosition)
            hand.aimPosition = pose((name + " Aim").c_str(), Vector3(0.2f * x, 0.12f, 0.55f));
        if (!hand.aimRecoilPosition) {
            // The recoil pose is the aim pose moved 0.03 up and 0.07 back toward the body, with a
            // tilt of 6 degrees.
            hand.aimRecoilPosition =
                pose((name + " Aim Recoil").c_str(), Vector3(0.2f * x, 0.15f, 0.48f));
            hand.aimRecoilPosition->setLocalRotation(engine::Quaternion::euler(-6, 0, 0));
        }
    };
    // Each weapon gets poses only for the hand it uses in this pair: right for the pistol, left
    // for the twin.
    side(pistol.thirdPersonWeaponInfo.rightHandDualWeaopnInfo, true, "Pistol Right Hand");
    side(twin->thirdPersonWeaponInfo.leftHandDualWeaponInfo, false, "Twin Pistol Left Hand");
    // Each hand on its own pistol's handle, so the arms hold the pair out.
    addPairHandGrip(pistol, true);
    addPairHandGrip(*twin, false);
    return *twin;
}

// The rifle's butt: a blow played as the character action "Rifle Butt", whose impact at 0.35 s
// calls the weapons manager back; the hands let go of the rifle while it plays.
void setOutRifleButt(FittingShopDriver& d, SceneObject& player, playerWeaponsManager& weapons,
                     IKWeaponSystem& rifle) {
    // Without one of these components the rifle is left without a blow, and the rest of the shop
    // is still set out.
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    auto* animator = player.getComponent<engine::Animator>();
    if (!registry || !motor || !animator) return;
    addButtState(*animator);
    playerActionSystem* r = registry->getPlayerActionSystem();
    if (!r) return;
    // Kept for the script, which watches actionActive to see the blow begin and end.
    d.runner = r;
    SceneObject& holder = SceneObject::create("Rifle Butt Action", &player.transform());
    // The action is a child of the player and goes with the shop's other objects.
    d.setOut.push_back(&holder);
    auto& action = holder.addComponent<actionSystem>();
    actionSystem::actionInfo& entry = action.actionInfoList.emplace_back();
    entry.Name = kButtAction;
    entry.useActionName = true;
    entry.actionName = kButtAction;
    // The action lasts 0.9 s and the impact comes at 0.35 s, leaving 0.55 s for the follow-through
    // before the player is released.
    entry.animationDuration = 0.9f;
    entry.resumePlayerAfterAction = true;
    // The blow is started by its name from the weapon, not by the interaction button.
    entry.useInteractionButtonToActivateAnimation = false;
    entry.pausePlayerCameraViewChange = false;
    entry.disableIKWeaponsDuringAction = true;
    entry.useEventInfoList = true;
    actionSystem::eventInfo& impact = entry.eventInfoList.emplace_back();
    impact.delayToActivate = 0.35f;
    // The damage is dealt by this call at the impact, so the crate is hit when the butt arrives
    // and not when the key goes down.
    impact.eventToUse.addPersistentListener(weapons,
                                            &playerWeaponsManager::checkMeleeAttackExternally);
    // The player's action system finds custom actions in these categories; this entry leads from
    // the name "Rifle Butt" to the action made above.
    auto& category = r->customActionStateCategoryInfoList.emplace_back();
    category.Name = "Weapon Blows";
    auto& custom = category.actionStateInfoList.emplace_back();
    custom.Name = kButtAction;
    custom.categoryName = "Weapon Blows";
    custom.mainActionSystem = &action;
    // Called once the new category and its entry are complete.
    r->updateActionList(true);

    // The blow reaches low and short, from just in front of the hips, into the crate.
    SceneObject& reach = SceneObject::create("Rifle Butt Reach", &player.transform());
    // From the stand at z -30 the reach begins at z -29.55, height 0.4. The crate's near face is
    // at z -28.95, 0.6 further on and up to 0.7 high, so the cast of 1.4 meets it with room for a
    // player who stops a little short.
    reach.transform().setLocalPosition(Vector3(0, 0.4f, 0.45f));
    d.setOut.push_back(&reach);
    IKWeaponSystem::IKWeaponInfo& third = rifle.thirdPersonWeaponInfo;
    third.useMeleeAttack = true;
    third.useActionSystemForMeleeAttack = true;
    third.meleeAttackActionName = kButtAction;
    third.meleeAttackRaycastPosition = &reach.transform();
    third.meleeAttackRaycastDistance = 1.4f;
    third.meleeAttackRaycastRadius = 0.4f;
    third.meleeAttackDamageAmount = 25;
    third.useCustomMeleeAttackLayer = true;
    // All bits set: the blow looks at every layer, so the crate needs no layer of its own.
    third.customMeleeAttackLayer.value = ~0;
}

// Puts the objects in the level, fits the weapons, binds the keys and then builds the script. It
// relies on the key group having been added at the level's start.
void setOutShop(FittingShopDriver& d, SceneObject& player) {
    auto* weapons = player.getComponent<playerWeaponsManager>();
    IKWeaponSystem* pistol = weapons ? weapons->getIKWeaponSystem("Pistol") : nullptr;
    IKWeaponSystem* rifle = weapons ? weapons->getIKWeaponSystem("Rifle") : nullptr;
    // Both weapons must be present and enabled. Otherwise nothing is set out, the driver gets no
    // script and its references stay empty.
    if (!weapons || !pistol || !rifle || !pistol->weaponEnabled || !rifle->weaponEnabled) {
        d.note("the player carries no pistol and rifle: the shop stands unused");
        return;
    }
    d.weapons = weapons;
    d.pistol = pistol;
    d.rifle = rifle;
    SceneObject& bench =
        box("Fitting Shop Bench", kBench + Vector3(0, 0.45f, 0), Vector3(0.8f, 0.9f, 2.4f));
    d.setOut.push_back(&bench);
    SceneObject& crate = box("Practice Crate", kCrate, Vector3(0.7f, 0.7f, 0.7f));
    health& crateHealth = crate.addComponent<health>();
    // The script's check and its note both take 100 as the crate's full health; change them
    // together.
    crateHealth.healthAmount = crateHealth.maxHealthAmount = 100;
    d.crate = &crateHealth;
    d.setOut.push_back(&crate);
    SceneObject& board = box("Target Board", kBoard, Vector3(2.6f, 2.6f, 0.2f));
    health& boardHealth = board.addComponent<health>();
    // The script fires five shots, so 1000 would run out only if they averaged 200 each.
    boardHealth.healthAmount = boardHealth.maxHealthAmount = 1000;
    d.board = &boardHealth;
    d.setOut.push_back(&board);

    d.twin = &setOutTwinPistol(*weapons, *pistol);
    setOutRifleButt(d, player, *weapons, *rifle);
    d.wheel = &setOutWeaponWheel(d.setOut, player, *weapons);
    weaponAttachmentSystem* attachments = pistol->getWeaponAttachmentSystem();
    // A pistol that already has an attachment system keeps it; one is added only when it is
    // missing.
    if (!attachments) attachments = &addPistolAttachments(*pistol, true);
    d.attachments = attachments;
    setOutAttachmentEditorMenu(d.setOut, *attachments);
    // The handlers are bound here because the wheel does not exist earlier. Group, action and
    // method are all given as strings, so each must match its counterpart exactly.
    if (auto* router = player.getComponent<playerInputManager>()) {
        router->bindInputHandler(kKeyGroup, "Open Weapon Wheel", *d.wheel, "inputOpenWeaponsWheel");
        router->bindInputHandler(kKeyGroup, "Close Weapon Wheel", *d.wheel,
                                 "inputCloseWeaponsWheel");
        router->bindInputHandler(kKeyGroup, "Edit Attachments", *weapons,
                                 "inputEditWeaponAttachments");
        router->bindInputHandler(kKeyGroup, "Weapon Blow", *weapons, "inputWeaponMeleeAttack");
        // Each hand has a press and a release handler, so that a trigger does not stay held after
        // the key comes up.
        router->bindInputHandler(kKeyGroup, "Fire Right Hand", *weapons,
                                 "inputPressShootRightWeapon");
        router->bindInputHandler(kKeyGroup, "Release Right Hand", *weapons,
                                 "inputReleaseShootRightWeapon");
        router->bindInputHandler(kKeyGroup, "Fire Left Hand", *weapons,
                                 "inputPressShootLeftWeapon");
        router->bindInputHandler(kKeyGroup, "Release Left Hand", *weapons,
                                 "inputReleaseShootLeftWeapon");
        router->bindInputHandler(kKeyGroup, "Put Away Pair", *weapons, "inputKeepDualWeapons");
    }
    d.note(
        "a bench with a scope for the pistol, a twin pistol for the left hand, a practice "
        "crate and a target board");
    // Built last, since script reads the wheel and the weapons manager as it makes its list.
    d.actions = script(d);
}

}  // namespace

// Adds no objects, only a line in the journal: the shop needs the player's weapons, which are
// looked up when the driver starts.
void buildFittingShopArea(std::vector<std::string>& journal) {
    journal.push_back("Fitting shop built: set out as its window opens");
}

// Prepares the parts that must be there from the level's start and leaves the rest to the driver.
// A player without an input manager still gets the driver and the walk, but no keys.
void playFittingShopArea(LevelPlayer& p) {
    SceneObject& player = p.object;
    if (auto* router = player.getComponent<playerInputManager>()) {
        using type = inputManager::buttonType;
        // The second list points into the first by index: 3 is the right-hand key, used for both
        // press and release. A key put in the middle of the first list shifts the indexes after
        // it.
        addLevelKeyGroup(*router, kKeyGroup,
                         {{"Weapon Wheel", KeyCode::Tab},
                          {"Edit Attachments", kEditKey},
                          {"Weapon Blow", kStrikeKey},
                          {"Right Hand", kRightHandKey, "]"},
                          {"Left Hand", kLeftHandKey, "["},
                          {"Put Away Pair", kPutAwayKey}},
                         {{"Open Weapon Wheel", 0, type::getKeyDown},
                          {"Close Weapon Wheel", 0, type::getKeyUp},
                          {"Edit Attachments", 1, type::getKeyDown},
                          {"Weapon Blow", 2, type::getKeyDown},
                          {"Fire Right Hand", 3, type::getKeyDown},
                          {"Release Right Hand", 3, type::getKeyUp},
                          {"Fire Left Hand", 4, type::getKeyDown},
                          {"Release Left Hand", 4, type::getKeyUp},
                          {"Put Away Pair", 5, type::getKeyDown}});
        // The wheel and the editor take the player's menus: their keys work meanwhile.
        for (playerInputManager::multiAxes& group : router->multiAxesList)
            if (group.axesName == kKeyGroup) {
                // Both the group and its single entries carry a flag for paused play, and both are
                // set. The key that closes the editor is pressed while the editor is open.
                group.canUseInputOnPlayerPaused = group.usableInPlayerMenus = true;
                for (auto& entry : group.axes) entry.canBeUsedOnPausedGame = true;
            }
    }
    // The twin pistol is listed from the level's start, not owned until the shop hands it over:
    // a level built again from a save made after the shop finds it for the weapons' records.
    if (auto* weapons = player.getComponent<playerWeaponsManager>())
        if (IKWeaponSystem* pistol = weapons->getIKWeaponSystem("Pistol");
            pistol && weapons->weaponsParent && pistol->holsterParent &&
            !weapons->getIKWeaponSystem(kTwinPistol)) {
            IKWeaponSystem& twin = addFireWeapon(*weapons, *weapons->weaponsParent,
                                                 *pistol->holsterParent, kTwinPistolWeapon);
            // Disabled until setOutTwinPistol enables it; that function finds this weapon by name
            // and does not make another.
            twin.weaponEnabled = false;
            weapons->weaponsSlotsAmount = std::max(weapons->weaponsSlotsAmount, 3);
        }
    auto& driver = player.addComponent<FittingShopDriver>();
    driver.journal = &p.journal;
    // The function keeps a reference to the player. The driver holding it is a component of that
    // same player.
    driver.setOutArea = [&player](FittingShopDriver& d) { setOutShop(d, player); };
    // The four legs out start one second apart and are walked in turn. The way back starts 7.5 s
    // before the end, seven seconds before the shop is cleared, so the script should be done by
    // then.
    p.pilot.addSteps({
        DemoPilot::walkToStep(kFittingShopStart, "run to the strip's west end", kStripWest, true),
        DemoPilot::walkToStep(kFittingShopStart + 1, "run to the fitting shop", kShopEast, true),
        DemoPilot::walkToStep(kFittingShopStart + 2, "run round the shop's south side", kShopSouth,
                              true),
        DemoPilot::walkToStep(kFittingShopStart + 3, "run up to the fitting shop's bench", kStand,
                              true),
        DemoPilot::walkToStep(kFittingShopEnd - 7.5f, "run back from the fitting shop to the strip",
                              kStripReturn, true),
    });
}

}  // namespace content
