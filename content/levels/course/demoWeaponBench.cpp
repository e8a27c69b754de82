/*
 * Sets out a weapon bench when its time window opens, plays a fixed run of key and mouse steps on
 * it, and puts the pistol back to its plain state before the window ends. The driver placed on the
 * player has its start run once; that calls setOutBench, which fills the driver's references,
 * binds the key handlers and, last, builds the action list. From then on each update samples the
 * muzzle light, the reload and the draw curve, and the steps wait on those samples before they
 * write to the journal. Played by hand, the set-out happens on the first update that gets past the
 * tap check, and clearAway is not run.
 */
#include "content/levels/course/demoWeaponBench.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "content/levels/areaDriver.h"
#include "content/levels/weaponWheelSteps.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/weapons/weaponAttachments.h"
#include "content/weapons/weaponMenuCanvas.h"
#include "content/weapons/weaponShotEffects.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/attachmentIconInfo.h"
#include "src/combat/attachments/attachmentSlotInfo.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponHUD/weaponSlotElement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/BezierSpline.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

// The editor's key: the player's melee draw already answers V in every level.
constexpr engine::KeyCode kEditKey = engine::KeyCode::Semicolon;

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The stand lies 2.5 in front of the bench's middle; the bench is 0.8 deep, so its near face is at
// z -8.1 and 2.1 remain between it and the player.
const Vector3 kBench(41, 0, -8.5f), kBenchStand(41, 0, -6);
// The run keeps to the strip past the signal mast and the east station, then crosses the open
// ground east of the yard's travel station.
const Vector3 kStripEast(10, 0, -2.5f), kStripEnd(16, 0, -2.5f);
const Vector3 kStripReturn(14, 0, -2.5f);
constexpr const char* kKeyGroup = "Weapon Bench";

using Action = AreaDriver::Action;

// Plays the area with Tab, the mouse, G, V and the number keys, and writes what happens.
class WeaponBenchDriver : public AreaDriver {
  public:
    WeaponBenchDriver() : AreaDriver("weapon bench") {}

    // Objects to destroy when the area is cleared. Children need no entry of their own, since they
    // go with their parent.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<playerWeaponsManager> weapons;
    engine::Ref<weaponListManager> wheel;
    engine::Ref<weaponAttachmentSystem> attachments;
    engine::Ref<IKWeaponSystem> pistol;

    // The order matters: taps are let go first, then the figures are sampled, so a step run later
    // in the same frame sees this frame's flashes and reload state. Clearing starts half a second
    // before the window's end, while updates go on until one second after it, which leaves 1.5 s
    // in which a slow frame can still reach clearAway.
    void update() override {
        if (!letGoOfTaps()) return;
        watchShots();
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kWeaponBenchStart || now >= kWeaponBenchEnd + 1))
            return;
        if (!started) start(now);
        if (!cleared) stepActions(now);
        if (!AreaDriver::playedByHand() && !cleared && now >= kWeaponBenchEnd - 0.5f) clearAway();
    }

    // Null until setOutBench has found the pistol, and also when the pistol has no weapon system,
    // so callers test the result.
    playerWeaponSystem* pistolGun() const {
        return pistol ? pistol->weaponSystemManager.get() : nullptr;
    }
    // Counts the muzzle light's flashes and times the reload from its start to its end.
    void watchShots() {
        watchDrawCurve();
        if (const engine::Light* light = muzzleLight.get()) {
            // Counts the change from dark to lit, not the lit frames: a light that stays on for
            // three frames adds one flash. Two shots with no dark frame seen between them also add
            // just one.
            if (light->enabled() && !flashShown) ++flashes;
            flashShown = light->enabled();
        }
        const playerWeaponSystem* gun = pistolGun();
        const bool reloadingNow = gun && gun->isWeaponReloading();
        // Compares this frame with the last one: the first reloading frame stores the start, the
        // first frame after it gives the duration. Seen at 100.0 and gone at 101.2, reloadTook
        // becomes 1.2, exact to about a frame.
        if (reloadingNow && !reloadSeen) reloadStartedAt = levelTime();
        if (!reloadingNow && reloadSeen) reloadTook = levelTime() - reloadStartedAt;
        reloadSeen = reloadingNow;
    }
    std::string reloadFigures() const {
        const playerWeaponSystem* gun = pistolGun();
        if (!gun || !weapons) return "no pistol";
        return format("reload speed %.2f", weapons->getExtraReloadSpeedStat()) +
               format(", reload time %.2f s", gun->getReloadTime(false));
    }
    // How far the pistol swings out to the right of its straight way while it moves along its
    // draw curve (in the weapons parent's frame).
    void watchDrawCurve() {
        // Samples only while the pistol moves and a curve was set out; without a curve curveSwing
        // stays 0 and the script leaves out its note.
        if (!pistol || !pistol->moving || !drawCurve || !weapons || !weapons->weaponsParent) return;
        // Measured in the parent's frame, so that the player's own walking and turning do not
        // count as swing.
        const Vector3 local =
            weapons->weaponsParent->inverseTransformPoint(pistol->transform().position());
        // Keeps the largest excess over the straight way and never drops below 0. With
        // curveStraightX at 0.2, a sample at x 0.6 gives a swing of 0.4.
        curveSwing = std::max(curveSwing, local.x - curveStraightX);
    }
    engine::Ref<BezierSpline> drawCurve;
    float curveStraightX = 0, curveSwing = 0;
    engine::Ref<engine::Light> muzzleLight;
    int flashes = 0;
    bool flashShown = false, reloadSeen = false;
    // A negative reloadTook means that no reload has ended yet; the reload step waits for it to
    // leave that state.
    float reloadStartedAt = 0, reloadTook = -1;
    std::string pistolFigures() const {
        const playerWeaponSystem* gun = pistol ? pistol->weaponSystemManager.get() : nullptr;
        if (!gun || !weapons) return "no pistol";
        return format("aim view %.0f degrees", pistol->aimFovValue) +
               format(", damage multiplier %.2f", weapons->damageMultiplierStat) +
               (gun->silencerActive ? ", silencer on" : ", silencer off");
    }

    // Called once from start. It must fill the references above and the action list, because the
    // driver itself does not look up the player's components.
    std::function<void(WeaponBenchDriver&)> setOutArea;

  private:
    bool started = false, cleared = false;

    void start(float now) {
        started = true;
        startActions(now);
        if (setOutArea) setOutArea(*this);
    }
    // The bench and the menus go; the pistol's attachments come off so that later areas meet
    // the plain pistol, and the wheel is switched off.
    void clearAway() {
        // Set first, so that update neither steps the script nor clears a second time in the
        // frames left of the window.
        cleared = true;
        if (attachments && attachments->isEditingAttachments() && weapons)
            weapons->editWeaponAttachments();
        if (attachments) {
            // Goes through the places by index and switches each one off, whichever attachments
            // the script managed to fit, so an unfinished run leaves the same plain pistol.
            for (size_t p = 0; p < attachments->attachmentInfoList.size(); ++p)
                attachments->setAttachmentState(false, static_cast<int>(p), 0, "");
        }
        if (wheel) {
            // An open wheel is closed before the manager is disabled, so the selection is not left
            // open behind it.
            if (wheel->selectingWeapon) wheel->selectWeaponsSlots(false);
            wheel->setWeaponListManagerEnabledState(false);
        }
        if (pistol) {
            removeShotEffects(*pistol);
            // The curve lives on an object in setOut that is destroyed below, so the pistol must
            // let go of the spline before that.
            pistol->thirdPersonWeaponInfo.useBezierCurve = false;
            pistol->thirdPersonWeaponInfo.spline = nullptr;
        }
        muzzleLight = nullptr;
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) SceneObject::destroy(o.get());
        setOut.clear();
        // Written after the attachments are off, so the figures are those of the plain pistol.
        note("the bench is taken away and the pistol's attachments come off: " + pistolFigures());
    }
};

// Builds the steps in playing order. A step that returns false has not yet seen what it waits for,
// and its note is written only once the state is really reached. The lambdas keep a reference to
// the driver, which also holds the list.
std::vector<Action> script(WeaponBenchDriver& d) {
    auto chooseOnWheel = [&d](const char* weaponName) {
        return chooseOnWheelSteps(d, d.wheel, d.weapons, weaponName, 0.5f, "selected");
    };
    std::vector<Action> all = {
        {0.2f,
         [&d] {
             if (!d.standsAt(kBenchStand)) return false;
             d.note("stands at the weapon bench");
             return true;
         }},
    };
    // The pistol comes last because the remaining steps draw, edit and fire whatever weapon the
    // wheel left selected.
    for (const char* weapon : {"Rifle", "Pistol"})
        for (Action& a : chooseOnWheel(weapon)) all.push_back(a);
    const std::vector<Action> editing = {
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to draw the pistol"); }},
        {0.3f,
         [&d] {
             // Waits until the draw movement has ended as well, so curveSwing holds the whole
             // swing when it is noted.
             if (!d.weapons->isPlayerCarringWeapon() || d.weapons->currentWeaponIsMoving())
                 return false;
             d.note("the pistol is drawn: " + d.pistolFigures());
             if (d.drawCurve)
                 d.note(
                     format("the pistol came out along its curve, swinging %.1f m out to the "
                            "right",
                            d.curveSwing));
             return true;
         }},
        {0.3f, [&d] { return d.tap(kEditKey, "press ; to edit the pistol's attachments"); }},
        {0.3f,
         [&d] {
             SceneObject* menu = d.attachments->currentWeaponAttachmentsMenu.get();
             // The slots are laid out only when the menu is showing and the check of the places is
             // over; the click in the next step needs the slot at its final position.
             if (!menu || !menu->activeSelf() || d.attachments->chechAttachmentPlaces) return false;
             layOutAttachmentPlaceSlots(*d.attachments);
             d.note("the attachment editor shows the places Sight, Muzzle and Magazine");
             return true;
         }},
        {0.6f,
         [&d] {
             // The slot is found by position, first attachment of the first place, while the step
             // after checks for the name "Scope". The scope must therefore stay first in the
             // pistol's list.
             attachmentInfo& scope =
                 d.attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
             SceneObject* button = scope.attachmentSlotManager.slotButton
                                       ? &scope.attachmentSlotManager.slotButton->sceneObject()
                                       : nullptr;
             return d.click(button, "click the slot SCOPE");
         }},
        {0.3f,
         [&d] {
             if (!d.attachments->isAttachmentAlreadyActiveOnWeapon("Scope")) return false;
             d.note("the scope is fitted: " + d.pistolFigures());
             return true;
         }},
        {0.5f, [&d] { return d.tap(KeyCode::Alpha2, "press 2 for the muzzle's next attachment"); }},
        {0.3f,
         [&d] {
             if (!d.attachments->isAttachmentAlreadyActiveOnWeapon("Silencer")) return false;
             d.note("the silencer is fitted: " + d.pistolFigures());
             return true;
         }},
        {0.5f,
         [&d] { return d.tap(KeyCode::Alpha3, "press 3 for the magazine's quick magazine"); }},
        {0.3f,
         [&d] {
             if (!d.attachments->isAttachmentAlreadyActiveOnWeapon("Quick Magazine")) return false;
             d.note("the quick magazine is fitted: " + d.reloadFigures());
             return true;
         }},
        {0.6f, [&d] { return d.tap(kEditKey, "press ; to close the editor"); }},
        {0.3f,
         [&d] {
             // Both conditions are needed: the editor can be closed while the pistol is still on
             // its way back to the hands, and aiming comes next.
             if (d.attachments->isEditingAttachments() || d.pistol->moving) return false;
             d.note("the editor is closed and the pistol back in the hands");
             return true;
         }},
        {0.2f, [&d] { return d.mouseTap(1, "right mouse button, aim the pistol at the bench"); }},
        {0.2f,
         [&d] {
             if (!d.weapons->isAimingWeapons() || d.pistol->moving) return false;
             // Counting restarts once the aim has settled, so the later check sees only the
             // flashes of the three shots that follow.
             d.flashes = 0;
             return true;
         }},
        {0.3f, [&d] { return d.mouseTap(0, "left mouse button, fire"); }},
        {0.35f, [&d] { return d.mouseTap(0, "left mouse button, fire"); }},
        {0.35f, [&d] { return d.mouseTap(0, "left mouse button, fire"); }},
        {0.3f,
         [&d] {
             const playerWeaponSystem* gun = d.pistolGun();
             // Waits for three separate flashes. The flash and shell numbers in the note are
             // measured; the leading 3 is fixed text.
             if (!gun || d.flashes < 3) return false;
             d.note("3 shots: the muzzle flashed " + std::to_string(d.flashes) + " times and " +
                    std::to_string(gun->shells.size()) + " shells lie on the ground");
             return true;
         }},
        {0.2f, [&d] { return d.tap(KeyCode::R, "press R to reload"); }},
        {0.2f,
         [&d] {
             if (d.reloadTook < 0) return false;
             d.note(format("the reload took %.1f s with the quick magazine", d.reloadTook));
             return true;
         }},
        {0.2f,
         [&d] {
             const playerWeaponSystem* gun = d.pistolGun();
             // The step waits for the gun's shell list to become empty; the 3 s in the note is
             // wording and is not measured here.
             if (!gun || !gun->shells.empty()) return false;
             d.note("the shells are gone 3 s after the last shot");
             return true;
         }},
        {0.2f, [&d] { return d.mouseTap(1, "right mouse button, lower the pistol"); }},
        {0.3f, [&d] { return d.tap(KeyCode::G, "press G to holster the pistol"); }},
        {0.3f,
         [&d] {
             if (d.weapons->isUsingWeapons() || d.weapons->currentWeaponIsMoving()) return false;
             d.note(d.drawCurve ? "the pistol is holstered, back along its curve"
                                : "the pistol is holstered");
             return true;
         }},
    };
    for (const Action& a : editing) all.push_back(a);
    return all;
}

// The pistol's draw swings out to the right along a curve from the holster to the walk pose, and
// its holster runs the curve back.
void setOutDrawCurve(WeaponBenchDriver& d, playerWeaponsManager& weapons, IKWeaponSystem& pistol) {
    engine::Transform* parent = weapons.weaponsParent.get();
    IKWeaponSystem::IKWeaponInfo& third = pistol.thirdPersonWeaponInfo;
    // The curve starts where the pistol is now, so it is built only while the pistol is not
    // carried; in the hands, that place would not be the holster. On this return drawCurve stays
    // null and the pistol keeps its usual draw.
    if (!parent || !third.walkPosition || pistol.carryingWeapon) return;
    SceneObject& curveObject = SceneObject::create("Pistol Draw Curve", parent);
    auto& curve = curveObject.addComponent<BezierSpline>();
    const Vector3 start = parent->inverseTransformPoint(pistol.transform().position());
    // A local position, used together with a start given in the weapons parent's frame, so the
    // walk pose has to be a direct child of that parent for the two to match.
    const Vector3 end = third.walkPosition->localPosition();
    // One cubic segment: start, two handles pushed to the right, end. If start and end share the
    // same x, the middle of the curve lies 3/8 of 0.55 plus 3/8 of 0.5 to the right, about 0.39,
    // which the note prints as 0.4.
    curve.points = {start, start + Vector3(0.55f, 0.15f, 0.1f), end + Vector3(0.5f, 0.1f, 0), end};
    curve.modes = {BezierSpline::BezierControlPointMode::Free,
                   BezierSpline::BezierControlPointMode::Free};
    // The weapon turns toward the walk pose's turn all along; the curve's end is where the
    // holster starts from.
    SceneObject& look = SceneObject::create("Pistol Draw Look", &curveObject.transform());
    look.transform().setLocalPosition(start);
    look.transform().setLocalRotation(third.walkPosition->localRotation());
    SceneObject& lookEnd = SceneObject::create("Pistol Draw Look End", &curveObject.transform());
    lookEnd.transform().setLocalPosition(end);
    lookEnd.transform().setLocalRotation(third.walkPosition->localRotation());
    curve.lookDirectionList = {&look.transform(), &lookEnd.transform()};
    third.useBezierCurve = true;
    third.spline = &curve;
    third.bezierDuration = 0.6f;
    d.drawCurve = &curve;
    // The further right of the two ends is the base line, so a sideways distance between holster
    // and walk pose is not counted as swing.
    d.curveStraightX = std::max(start.x, end.x);
    d.setOut.push_back(&curveObject);
}

// Fills the driver from the player's components and puts up the bench, wheel, attachments, shot
// effects, curve and editor menu. Whatever is created here for the area has to reach setOut or be
// undone in clearAway, or it stays on into later areas.
void setOutBench(WeaponBenchDriver& d, SceneObject& player) {
    auto* weapons = player.getComponent<playerWeaponsManager>();
    IKWeaponSystem* pistol = weapons ? weapons->getIKWeaponSystem("Pistol") : nullptr;
    // Without a usable pistol the action list stays empty and the references stay null, which the
    // figures and clearAway allow for.
    if (!weapons || !pistol || !pistol->weaponEnabled) {
        d.note("the player carries no pistol: the bench stands unused");
        return;
    }
    d.weapons = weapons;
    d.pistol = pistol;
    // The box is placed by its middle: half of the 0.9 height is 0.45, so its underside rests at y
    // 0.
    SceneObject& bench = box("Weapon Bench", kBench + Vector3(0, 0.45f, 0), Vector3(2, 0.9f, 0.8f));
    d.setOut.push_back(&bench);
    d.wheel = &setOutWeaponWheel(d.setOut, player, *weapons);
    weaponAttachmentSystem* attachments = pistol->getWeaponAttachmentSystem();
    // A pistol that already has an attachment system keeps it; only the quick magazine is then
    // added, before the editor menu is set out for that system.
    if (!attachments) attachments = &addPistolAttachments(*pistol, true);
    d.attachments = attachments;
    addPistolQuickMagazine(*attachments);
    d.muzzleLight = addShotEffects(*pistol);
    setOutDrawCurve(d, *weapons, *pistol);
    setOutAttachmentEditorMenu(d.setOut, *attachments);
    if (auto* router = player.getComponent<playerInputManager>()) {
        // The group and action names must match those registered in addWeaponBenchAreaDriver
        // letter for letter, since they are what links a key to its handler.
        router->bindInputHandler(kKeyGroup, "Open Weapon Wheel", *d.wheel, "inputOpenWeaponsWheel");
        router->bindInputHandler(kKeyGroup, "Close Weapon Wheel", *d.wheel,
                                 "inputCloseWeaponsWheel");
        router->bindInputHandler(kKeyGroup, "Edit Attachments", *weapons,
                                 "inputEditWeaponAttachments");
    }
    d.note("a bench with a scope, a red dot, a silencer and a quick magazine for the pistol");
    if (d.drawCurve) d.note("the pistol draws along a curve out to the right");
    // Comes last because script hands the wheel and the weapons manager to the wheel steps as it
    // builds them, so both must be set by now.
    d.actions = script(d);
}

}  // namespace

// Only writes to the journal; the objects need the player's weapons and are created later by the
// driver.
void buildWeaponBenchArea(std::vector<std::string>& journal) {
    journal.push_back("Weapon bench built: set out as its window opens");
}

void addWeaponBenchAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    // The key group joins the router before its first frame; its handlers are bound when the
    // bench is set out.
    if (auto* router = player.getComponent<playerInputManager>()) {
        using type = inputManager::buttonType;
        // The number in each action points into the key list before it: 0 is Tab, 1 is the
        // editor's key. Tab opens the wheel when pressed and closes it when released, so the wheel
        // stays up while the key is held.
        addLevelKeyGroup(*router, kKeyGroup,
                         {{"Weapon Wheel", KeyCode::Tab}, {"Edit Attachments", kEditKey}},
                         {{"Open Weapon Wheel", 0, type::getKeyDown},
                          {"Close Weapon Wheel", 0, type::getKeyUp},
                          {"Edit Attachments", 1, type::getKeyDown}});
        // The wheel and the editor take the player's menus: their keys work meanwhile.
        for (playerInputManager::multiAxes& group : router->multiAxesList)
            if (group.axesName == kKeyGroup) {
                group.canUseInputOnPlayerPaused = group.usableInPlayerMenus = true;
                for (auto& entry : group.axes) entry.canBeUsedOnPausedGame = true;
            }
    }
    auto& driver = player.addComponent<WeaponBenchDriver>();
    // The driver keeps the journal's address, so the journal has to outlive it.
    driver.journal = &journal;
    driver.setOutArea = [&player](WeaponBenchDriver& d) { setOutBench(d, player); };
}

// The pilot's walking, timed against the same window as the driver. The run back begins 7.5 s
// before the end and the clearing 0.5 s before it, so the player has 7 s to leave; a longer script
// needs this start moved too.
std::vector<DemoPilot::Step> weaponBenchAreaSteps() {
    return {
        DemoPilot::walkToStep(kWeaponBenchStart, "run east along the strip", kStripEast, true),
        DemoPilot::walkToStep(kWeaponBenchStart + 4, "run to the strip's east end", kStripEnd,
                              true),
        DemoPilot::walkToStep(kWeaponBenchStart + 6, "run to the weapon bench", kBenchStand, true),
        DemoPilot::walkToStep(kWeaponBenchEnd - 7.5f, "run back from the weapon bench to the strip",
                              kStripReturn, true),
    };
}

}  // namespace content
