/*
 * Equips the player with a rifle that carries a switchable lamp, wires the lamp to the rifle's
 * secondary action events and queues a pilot run that journals each state. A key press goes
 * through the input group to the player's weapons manager, whose handlers lead to the events on
 * the rifle's settings, and those call the flashlight. The flashlight works on the lamp, the gauge
 * and the rifle it was given. The parts kept in static storage let the station read all of them
 * back for its notes.
 */
#include "content/levels/proving/deepSouthGround/provingTorchRifle.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/deepSouthGround/provingDeepSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/special/flashlight.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStand(-31, 0, -150);
const Vector3 kBoard(-31, 1.4f, -158);
constexpr const char* kGroup = "Secondary Action";
// The lamp's intensity in normal use and while Mouse 5 is held; the journal shows them as 3 and 8.
constexpr float kBeam = 3, kHighBeam = 8;

// A rifle of its own number key, whose magazine is the light's battery too.
const fireWeaponTable kTorchRifleWeapon{"Torch Rifle", 6, 30, 60, false, 12, 0.2f, false, 1.5f, 0};

struct TorchParts {
    engine::Ref<flashlight> torch;
    engine::Ref<engine::Light> lamp;
    engine::Ref<playerWeaponSystem> rifle;
    engine::Ref<SceneObject> gauge;
    engine::Ref<engine::Slider> charge;
};
TorchParts& torchParts() {
    static TorchParts parts;
    return parts;
}

class TorchRifleStation : public DeepSouthStation {
  public:
    TorchRifleStation() : DeepSouthStation("torch rifle", kTorchRifleStart, kTorchRifleEnd) {}

  private:
    // Works with any part missing, so it can be journalled even if the rifle was never added: the
    // light then reads off, the gauge hidden, and intensity and magazine -1.
    std::string status() const {
        const TorchParts& p = torchParts();
        // The light counts as on only if the flashlight's own flag and the lamp object agree. A
        // flag set while the lamp object is inactive reads as off.
        const bool on =
            p.torch && p.torch->isActivated && p.lamp && p.lamp->sceneObject().activeInHierarchy();
        char gauge[48] = "hidden";
        if (p.gauge && p.gauge->activeInHierarchy() && p.charge)
            std::snprintf(gauge, sizeof gauge, "shows %.0f of %.0f",
                          static_cast<double>(p.charge->value()),
                          static_cast<double>(p.charge->maxValue()));
        char text[160];
        std::snprintf(text, sizeof text,
                      "the light %s, its intensity %.0f, the battery gauge %s, the magazine %d",
                      on ? "on" : "off", static_cast<double>(p.lamp ? p.lamp->intensity : -1),
                      gauge, p.rifle ? p.rifle->getWeaponClipSize() : -1);
        return text;
    }
    void noteAfter(float seconds, const std::string& what) {
        // The text is copied into the step, since the string passed in is gone by the time the
        // step runs. status() is read at that later moment, so the note shows the state after the
        // wait, not the state when the queue was filled.
        actions.push_back({seconds, [this, what] {
                               note(what + ": " + status());
                               return true;
                           }});
    }
    void begin() override {
        goTo(kStand, "walk to the torch rifle's board");
        noteAfter(0.2f, "before");
        // Put away, the rifle's secondary action is not read.
        actions.push_back(
            {0.2f,
             [this] { return tap(kSecondaryActionKey, "press Num Lock, the rifle put away"); }});
        noteAfter(0.5f, "with the rifle put away");
        // Aims at the board as well as drawing the rifle. The aim is essential, because the
        // secondary actions are set to work only while aiming.
        takeUp(kTorchRifleWeapon.name, kBoard);
        actions.push_back(
            {0.2f, [this] { return tap(kSecondaryActionKey, "press Num Lock: the light on"); }});
        noteAfter(0.3f, "switched on");
        actions.push_back({0.3f, [this] {
                               frameKeyMoment(Vector3(-27, 2.2f, -148), Vector3(-31, 1.2f, -156));
                               return hold(kSecondaryButtonKey, "hold Mouse 5: the high beam");
                           }});
        // Two notes during one hold, at 0.6 s and again 1 s later, so the journal shows how the
        // magazine and the gauge change while the high beam burns.
        noteAfter(0.6f, "held");
        noteAfter(1.0f, "held a second longer");
        // Ends the hold begun above. The two must stay paired, or the key would remain down
        // through the steps that follow.
        actions.push_back({0, [this] { return letGo(kSecondaryButtonKey, "let go of Mouse 5"); }});
        noteAfter(0.3f, "let go");
        actions.push_back(
            {0.5f, [this] { return tap(kSecondaryActionKey, "press Num Lock: the light off"); }});
        noteAfter(0.3f, "switched off");
        // The second note after switching off allows a comparison: the magazine should read the
        // same in both if the light no longer draws on it.
        noteAfter(1.0f, "a second later");
        putAway();
        backToTheStrip();
    }
};

// The HUD's battery gauge: a thin bar low on the left, hidden until the light shows it.
void addBatteryGauge(flashlight& torch) {
    // The bar hangs under its own canvas and the fill under the bar, so hiding the bar hides the
    // fill with it.
    SceneObject& canvas = menuCanvas("Torch Rifle HUD", 4);
    SceneObject& bar = SceneObject::create("Torch Battery Gauge", &canvas.transform());
    anchoredRect(bar, {0.15f, 0.12f}, {0, 0}, {160, 10});
    bar.addComponent<engine::Image>().color = Color(0.1f, 0.1f, 0.12f, 0.6f);
    auto& slider = bar.addComponent<engine::Slider>();
    SceneObject& fill = SceneObject::create("Fill", &bar.transform());
    auto& rect = fill.addComponent<engine::RectTransform>();
    // Anchors from corner to corner with no extra size make the fill follow its parent; the slider
    // then has a full-width rectangle to work on.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    fill.addComponent<engine::Image>().color = Color(1, 0.9f, 0.5f, 0.9f);
    slider.fillRect = &rect;
    // Hidden only once it is complete. The flashlight shows and hides this same object, and
    // status() reads whether it is active.
    bar.setActive(false);
    torch.useFlashlightIndicatorPanel = true;
    torch.flahslightIndicatorPanel = &bar;
    torch.mainSlider = &slider;
    torchParts().gauge = &bar;
    // Kept beside the gauge so that status() can read the value and the maximum without searching
    // the HUD.
    torchParts().charge = &slider;
}

// The light under the barrel, its battery the rifle's magazine, and the rifle's secondary
// actions bound to it: the action switches it, the button's press turns it to the high beam,
// its hold shows the gauge and its release turns the light back and hides the gauge. Only while
// the rifle is aimed, as a light under the barrel is used.
void addTorch(IKWeaponSystem& weapon) {
    playerWeaponSystem& rifle = *weapon.weaponSystemManager;
    SceneObject& body = SceneObject::create("Torch Rifle Light", &rifle.transform());
    body.transform().setLocalPosition(Vector3(0, -0.05f, 0.2f));
    giveBoxLook(body, Vector3(0.05f, 0.05f, 0.12f));
    // The lamp is an object of its own below the light's body, so switching it off leaves the body
    // visible and the flashlight component on it active.
    SceneObject& lampObject = SceneObject::create("Torch Rifle Lamp", &body.transform());
    lampObject.transform().setLocalPosition(Vector3(0, 0, 0.07f));
    auto& lamp = lampObject.addComponent<engine::Light>();
    lamp.type = engine::LightType::Spot;
    lamp.range = 18;
    lamp.spotAngle = 35;
    lamp.innerSpotAngle = 20;
    lamp.intensity = kBeam;
    lamp.color = Color(1, 0.95f, 0.82f, 1);
    // Starts dark, so the first press of the action turns it on.
    lampObject.setActive(false);
    auto& torch = body.addComponent<flashlight>();
    torch.weaponManager = &rifle;
    // The flashlight gets both the object, which is switched, and the light component on it, whose
    // intensity changes. They have to belong to the same lamp.
    torch.mainLight = &lampObject;
    torch.mainFlashlight = &lamp;
    torch.useEnergyRate = 0.5f;
    torch.amountEnergyUsed = 1;
    torch.useHighIntentity = true;
    torch.highIntensityAmount = kHighBeam;
    // Comes before the events below are wired, so the flashlight already has its panel and slider
    // when one of them asks for the gauge.
    addBatteryGauge(torch);

    // A reference, not a copy: the changes have to reach the rifle's own settings.
    weaponInfo& w = rifle.weaponSettings;
    w.useSecondaryActionsOnlyAimingThirdPerson = true;
    w.useSecondaryAction = true;
    // Each event needs its use flag set as well as a listener. This one switches the light over on
    // each press, so a single key serves for on and off.
    w.secondaryAction.addPersistentListener(torch, &flashlight::changeFlashLightState);
    w.useSecondaryActionOnDownPress = true;
    w.secondaryActionOnDownPress.addPersistentListener(torch, &flashlight::setHighIntensity);
    w.useSecondaryActionOnHoldPress = true;
    // The true is stored with the listener and passed on each call, so the hold keeps asking for
    // the gauge to be shown; the release below passes false.
    w.secondaryActionOnHoldPress.addPersistentListener(
        torch, &flashlight::enableOrDisableFlashlightIndicator, true);
    w.useSecondaryActionOnUpPress = true;
    w.secondaryActionOnUpPress.addPersistentListener(torch, &flashlight::setOriginalIntensity);
    w.secondaryActionOnUpPress.addPersistentListener(
        torch, &flashlight::enableOrDisableFlashlightIndicator, false);
    // Put away or changed for another weapon, the rifle leaves its light off and its gauge hidden.
    w.useStopDrawAction = true;
    // Sets the state to off rather than switching it over. Switching over would turn the light on
    // whenever the rifle was put away with it already off.
    w.stopDrawAction.addPersistentListener(torch, &flashlight::setFlashlightState, false);
    w.stopDrawAction.addPersistentListener(torch, &flashlight::enableOrDisableFlashlightIndicator,
                                           false);
    // Filled in last, for status(). Until this runs, the references are empty and the notes use
    // their fallback values.
    TorchParts& p = torchParts();
    p.torch = &torch;
    p.lamp = &lamp;
    p.rifle = &rifle;
}

// The firearm's secondary keys, read by the player's weapons: the action's press, and the
// button's press, hold and release.
void bindSecondaryKeys(SceneObject& player) {
    // Without a router or a weapons manager there is nothing to bind, and the player is left with
    // no half-made key group.
    auto* router = player.getComponent<playerInputManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    if (!router || !weapons) return;
    using press = inputManager::buttonType;
    // The number in each action is the index of its key in the first list: 0 is Num Lock, 1 is
    // Mouse 5. Three actions share key 1 and differ only in the phase they answer to: pressed,
    // held or let go.
    addLevelKeyGroup(*router, kGroup,
                     {{"Secondary Action", kSecondaryActionKey, "Num Lock"},
                      {"Secondary Button", kSecondaryButtonKey, "Mouse 5"}},
                     {{"Secondary Action", 0, press::getKeyDown},
                      {"Secondary Button", 1, press::getKeyDown},
                      {"Secondary Button Held", 1, press::getKey},
                      {"Secondary Button Up", 1, press::getKeyUp}});
    // Action names must match the group above letter for letter, and the handlers are named as
    // text too, so a new name on either side has to be changed here.
    router->bindInputHandler(kGroup, "Secondary Action", *weapons, "inputActivateSecondaryAction");
    router->bindInputHandler(kGroup, "Secondary Button", *weapons,
                             "inputActivateSecondaryActionOnPressDown");
    router->bindInputHandler(kGroup, "Secondary Button Held", *weapons,
                             "inputActivateSecondaryActionOnPressHold");
    router->bindInputHandler(kGroup, "Secondary Button Up", *weapons,
                             "inputActivateSecondaryActionOnPressUp");
    // On touch, their buttons show while the rifle is drawn.
    const auto drawn = [w = engine::Ref<playerWeaponsManager>(weapons)] {
        return w && w->isPlayerCarringWeapon() && w->currentWeaponName == kTorchRifleWeapon.name;
    };
    addUseTouchButton(player, kGroup, "Light Button", kGroup, "Secondary Action", drawn);
    addUseTouchButton(player, kGroup, "Beam Button", kGroup, "Secondary Button", drawn);
}

}  // namespace

void buildTorchRifleStation(std::vector<std::string>& journal) {
    // Clears references left by an earlier build, since the static parts outlast the level they
    // were filled in.
    torchParts() = {};
    provingDeepSouthGround();
    // Centred 1.4 m up and 2.4 m high, the board spans 0.2 to 2.6 m. It stands 8 m in front of the
    // stand, well inside the lamp's range of 18.
    provingBlock("Torch Rifle Board", kBoard, Vector3(3, 2.4f, 0.3f),
                 Color(0.12f, 0.12f, 0.14f, 1));
    journal.push_back(
        "proving: the torch rifle's dark board stands at x -31 on the deep south ground");
}

void playTorchRifleStation(LevelPlayer& player) {
    // If the rifle cannot be added, the lamp is left out but the keys and the station still are
    // set up, and the journal then shows the fallback values.
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kTorchRifleWeapon))
        addTorch(*weapon);
    bindSecondaryKeys(player.object);
    player.object.addComponent<TorchRifleStation>().journal = &player.journal;
}

}  // namespace content
