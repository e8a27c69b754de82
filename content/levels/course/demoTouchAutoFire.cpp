#include "content/levels/course/demoTouchAutoFire.h"

#include <algorithm>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/autoFireCrosshair.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/autofire/QRNAutoFire.h"
#include "src/mobile/autofire/SettingsManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTargetName = "Auto-Fire Target";
// The post stands west of the strip's end, in the open, the spot 10 m east of it.
const Vector3 kTargetAt(-14, 0, -2.5f);
// The view aims at the post's top, so that the line from the camera passes over the roof of the
// crouch tunnel that stands between the spot and the post.
const Vector3 kAimPoint(-14, 1.8f, -2.5f);
const Vector3 kSpot(-4, 0, -2.5f);
// A layer of its own for the targets auto-fire shoots at.
constexpr int kTargetLayer = 9;

constexpr float kSwitchOnTime = kTouchAutoFireStart + 1.5f;
constexpr float kLookAwayTime = kTouchAutoFireStart + 7.5f;
constexpr float kSwitchOffTime = kTouchAutoFireStart + 9.5f;

// The auto-fire of the demo's player: its scene data (the setting, the crosshair, the target
// layer) is in place before it wakes, as a scene file's would be.
class DemoAutoFire : public AutoAimSystem::QRNAutoFire {
  public:
    DemoAutoFire(AutoAimSystem::SettingsManager& settings,
                 const std::vector<engine::RawImage*>& ticks) {
        settingsManager = &settings;
        Ref<engine::RawImage>* slots[] = {&crosshair, &crosshair2, &crosshair3, &crosshair4};
        for (size_t i = 0; i < ticks.size() && i < 4; ++i) *slots[i] = ticks[i];
        enemyLayer.value = 1 << kTargetLayer;
    }
};

void note(std::vector<std::string>* journal, const std::string& text) {
    if (journal) journal->push_back(timeStamp() + "touch auto-fire: " + text);
}

// Plays the area: the pause menu's controls row on and off, the look onto the target and away,
// and reports what auto-fire does.
class TouchAutoFireArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<menuPause> hub;
    Ref<engine::Button> controlsRow;
    Ref<engine::Text> controlsLabel;
    Ref<AutoAimSystem::QRNAutoFire> autoFire;
    Ref<SceneObject> crosshairObject;
    Ref<engine::RawImage> crosshair;
    Ref<health> target;
    Ref<engine::BoxCollider> targetBody;
    Ref<touchButtonListener> pauseButton;

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !hub || !autoFire) return;
        if (heldKey != KeyCode::None) {
            AreaDriver::hands().releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        // A release and the next press go to separate frames, or the click is lost.
        if (clicked) {
            releaseMouse();
            clicked = false;
            return;
        }
        const bool touch = levelActionTable().usingTouchControls;
        // Auto-fire is the touch scheme's: the keyboard's player fires with the mouse button.
        if (autoFire->enabled() != touch) autoFire->setEnabled(touch);
        if (SceneObject* c = crosshairObject.get()) showAutoFireCrosshair(*c, *autoFire, touch);
        // Played by hand, the player switches auto-fire on and off himself.
        if (AreaDriver::playedByHand()) return;
        steerLook();
        const float now = levelTime();
        static constexpr PhaseStep steps[] = {
            &TouchAutoFireArea::waiting,      &TouchAutoFireArea::pausingOn,
            &TouchAutoFireArea::switchingOn,  &TouchAutoFireArea::aiming,
            &TouchAutoFireArea::lookingAway,  &TouchAutoFireArea::pausingOff,
            &TouchAutoFireArea::switchingOff, &TouchAutoFireArea::holstering,
            &TouchAutoFireArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({touch, now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        bool touch;
        float now;
    };
    using PhaseStep = void (TouchAutoFireArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void waiting(const Frame& f) {
        if (f.now < kSwitchOnTime) return;
        pressKey(KeyCode::Escape, "press the pause key (Escape)");
        phase = Phase::pausingOn;
    }

    void pausingOn(const Frame&) {
        if (!hub->gamePaused || !clickRow()) return;
        phase = Phase::switchingOn;
    }

    void switchingOn(const Frame& f) {
        if (hub->gamePaused || !f.touch) return;
        note(journal, "the game resumes on the touch scheme: auto-fire on, crosshair shown");
        looking = true;
        if (engine::BoxCollider* b = targetBody.get()) b->setEnabled(true);
        {
            // The pause button joined the action table after the table took its list.
            inputManager& table = levelActionTable();
            table.numberOfTouchControls = static_cast<int>(table.touchButtonList.size());
        }
        startHealth = target ? target->healthAmount : 0;
        phase = Phase::aiming;
    }

    void aiming(const Frame& f) {
        watch();
        if (f.now < kLookAwayTime) return;
        report();
        // A quarter turn to the right: nothing on the post's layer there.
        lookPoint = kSpot + Vector3(0, 1.3f, -10);
        note(journal, "turn the view away from the target");
        phase = Phase::lookingAway;
    }

    void lookingAway(const Frame& f) {
        if (autoFire->isFiring) return;
        if (!released) {
            released = true;
            note(journal, std::string("target lost: the fire input is released, crosshair ") +
                              crosshairColour());
        }
        if (f.now < kSwitchOffTime) return;
        looking = false;
        // On the f.touch scheme the keys do nothing: the finger taps the pause button.
        if (touchButtonListener* b = pauseButton.get()) {
            note(journal, "tap the pause button on the screen");
            clicked = pressMouseOn(b->sceneObject());
        }
        phase = Phase::pausingOff;
    }

    void pausingOff(const Frame&) {
        if (!hub->gamePaused || !clickRow()) return;
        phase = Phase::switchingOff;
    }

    void switchingOff(const Frame& f) {
        if (hub->gamePaused || f.touch) return;
        note(journal, "the game resumes on the keyboard scheme: auto-fire off, crosshair hidden");
        if (weapons() && weapons()->isPlayerCarringWeapon())
            pressKey(KeyCode::G, "press G, holster the " + weapons()->currentWeaponName);
        phase = Phase::holstering;
    }

    void holstering(const Frame&) {
        if (playerWeaponsManager* w = weapons();
            w && (w->isPlayerCarringWeapon() || w->currentWeaponIsMoving()))
            return;
        note(journal, "holstered");
        if (engine::BoxCollider* b = targetBody.get()) b->setEnabled(false);
        phase = Phase::done;
    }

    void done(const Frame&) {}

    enum class Phase {
        waiting,
        pausingOn,
        switchingOn,
        aiming,
        lookingAway,
        pausingOff,
        switchingOff,
        holstering,
        done
    };
    Phase phase = Phase::waiting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"touch auto-fire"};
    KeyCode heldKey = KeyCode::None;
    bool clicked = false;
    bool looking = false;
    bool raised = false, locked = false, released = false;
    Vector3 lookPoint = kAimPoint;
    float startHealth = 0;
    std::string startAmmo;

    playerWeaponsManager* weapons() const { return autoFire->weaponsManager.get(); }

    void pressKey(KeyCode key, const std::string& what) {
        note(journal, what);
        AreaDriver::hands().pressKey(key);
        heldKey = key;
    }

    bool clickRow() {
        engine::Button* row = controlsRow.get();
        if (!row) return false;
        note(journal, std::string("click \"") +
                          (controlsLabel ? controlsLabel->text : std::string()) +
                          "\" in the pause menu");
        clicked = pressMouseOn(row->sceneObject());
        return clicked;
    }

    void steerLook() {
        playerWeaponsManager* w = weapons();
        playerInputManager* router = w ? w->playerInput.get() : nullptr;
        engine::Transform* view = w ? w->getMainCameraTransform() : nullptr;
        if (!router || !view) return;
        if (looking)
            steerLookToward(*router, *view, lookPoint);
        else if (phase != Phase::waiting && phase != Phase::done)
            releaseLook(*router);
    }

    std::string crosshairColour() const {
        const engine::RawImage* c = crosshair.get();
        if (!c) return "?";
        return c->color == Color(1, 0, 0, 1)   ? "red"
               : c->color == Color(1, 1, 1, 1) ? "white"
                                               : "?";
    }

    void watch() {
        playerWeaponsManager* w = weapons();
        if (!w) return;
        if (!raised && w->isPlayerCarringWeapon()) {
            raised = true;
            if (playerWeaponSystem* gun = w->getCurrentWeaponSystem())
                startAmmo = gun->getCurrentAmmoText();
            note(journal, "auto-fire raised the " + w->currentWeaponName + " (" + startAmmo + ")");
        }
        if (!locked && autoFire->isFiring) {
            locked = true;
            note(journal, std::string("the crosshair rests on the ") + kTargetName +
                              ": auto-fire holds the fire input, crosshair " + crosshairColour());
        }
    }

    void report() {
        playerWeaponsManager* w = weapons();
        playerWeaponSystem* gun = w ? w->getCurrentWeaponSystem() : nullptr;
        const float lost = target ? startHealth - target->healthAmount : 0;
        note(journal, std::string("fired at the ") + kTargetName + ": " +
                          (gun ? gun->weaponSettings.Name + " " + gun->getCurrentAmmoText()
                               : std::string("no weapon")) +
                          ", the target lost " + format("%.0f", lost) + " health");
    }
};

}  // namespace

void buildTouchAutoFireArea(std::vector<std::string>& journal) {
    // The target: a post with a health of its own that does not run out here, one solid part
    // on the targets' layer. Solid only in the area's window, off every other walk's line.
    SceneObject& post = SceneObject::create(kTargetName);
    post.transform().setPosition(kTargetAt);
    auto& h = post.addComponent<health>();
    h.impactDecalIndex = -1;
    h.healthAmount = h.maxHealthAmount = 10000;
    // What the auto-fire took off it, a save keeps.
    makeHealthPersistent(h, kTargetName);
    SceneObject& body =
        box("Auto-Fire Target Body", kTargetAt + Vector3(0, 1, 0), Vector3(0.8f, 2, 0.8f));
    body.transform().setParent(&post.transform(), true);
    body.setLayer(kTargetLayer);
    body.getComponent<engine::BoxCollider>()->setEnabled(false);
    auto& receiver = body.addComponent<characterDamageReceiver>();
    receiver.character = &post;
    receiver.healthManager = &h;

    // The auto-fire setting: the switch of the settings menu, kept in its file.
    SceneObject& bar = SceneObject::create("Auto Fire Scrollbar");
    bar.addComponent<engine::RectTransform>();
    auto& scrollbar = bar.addComponent<engine::Scrollbar>();
    bar.setActive(false);
    SceneObject& holder = SceneObject::create("Auto Fire Settings");
    holder.setActive(false);
    holder.addComponent<AutoAimSystem::SettingsManager>().autoFireScrollbar = &scrollbar;
    holder.setActive(true);

    // The crosshair, shown with auto-fire.
    autoFireCrosshair("Auto Fire Crosshair");
    journal.push_back(
        "Touch auto-fire area: a target post at (-14, 0, -2.5), the auto-fire "
        "setting and its crosshair");
}

void addTouchAutoFireDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* hub = player.getComponent<menuPause>();
    SceneObject* holder = SceneObject::find("Auto Fire Settings");
    SceneObject* canvas = SceneObject::find("Auto Fire Crosshair");
    auto* settings = holder ? holder->getComponent<AutoAimSystem::SettingsManager>() : nullptr;
    const std::vector<engine::RawImage*> ticks =
        canvas ? canvas->getComponentsInChildren<engine::RawImage>(true)
               : std::vector<engine::RawImage*>();
    engine::RawImage* cross = ticks.empty() ? nullptr : ticks[0];
    SceneObject* pause = hub ? hub->pauseMenu.get() : nullptr;
    if (!hub || !settings || !cross || !pause || !player.getComponent<playerWeaponsManager>()) {
        journal.push_back("Touch auto-fire area: no pause menu, setting or weapons, skipped");
        return;
    }
    auto& autoFire = player.addComponent<DemoAutoFire>(*settings, ticks);
    autoFire.setEnabled(false);

    // The pause menu's controls row, and the pause button the touch scheme pauses with.
    const LevelControlsSwitch controls = addLevelControlsSwitch(player);

    auto& area = player.addComponent<TouchAutoFireArea>();
    area.pauseButton = controls.pauseButton;
    area.journal = &journal;
    area.hub = hub;
    area.controlsRow = controls.row;
    area.controlsLabel = controls.label;
    area.autoFire = &autoFire;
    area.crosshairObject = cross->transform().parent() ? &cross->transform().parent()->sceneObject()
                                                       : &cross->sceneObject();
    area.crosshair = cross;
    if (SceneObject* post = SceneObject::find(kTargetName)) {
        area.target = post->getComponent<health>();
        area.targetBody = post->getComponentInChildren<engine::BoxCollider>(true);
    }
}

std::vector<DemoPilot::Step> touchAutoFireAreaSteps() {
    return {
        DemoPilot::walkToStep(kTouchAutoFireStart + 0.1f, "walk to the auto-fire spot", kSpot),
        DemoPilot::Step{kTouchAutoFireStart + 1.4f, "stand facing west", 0, 0, false, false},
    };
}

}  // namespace content
