/*
 * Sets out a post to shoot at, gives the player auto-fire with a touch button to switch it, and
 * drives the pilot through a showing of both. The build function leaves the post, setting, notice
 * and crosshair in one shared AutoFireParts, and the play function takes them from there, so the
 * build has to run first. The station queues its whole run in begin; its watch lifts the finger
 * after a touch and works through the pause menu's steps by frame count, as the level's clock does
 * not move there.
 */
#include "content/levels/proving/southEastGround/provingAutoFireSwitch.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "content/levels/proving/provingWeaponHands.h"
#include "content/levels/proving/southEastGround/provingSouthEastGround.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/autoFireCrosshair.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/files.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/autofire/AutoFireButton.h"
#include "src/mobile/autofire/QRNAutoFire.h"
#include "src/mobile/autofire/SettingsManager.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kPostName = "Auto-Fire Post";
constexpr const char* kButtonName = "Auto Fire Button";
const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kPostAt(70, 0, -62);
// At 1.6 up the aim lies inside the post's body, which spans y 0 to 2.
const Vector3 kAimPoint(70, 1.6f, -62);
// 7 m from the post, inside kButtonReach, so the touch button is showing when the pilot has to tap
// it. Moving the spot beyond 10 m would leave the tap waiting for a hidden button.
const Vector3 kSpot(70, 0, -55);
// The targets' layer auto-fire shoots at, as the course's touch auto-fire area has it.
constexpr int kTargetLayer = 9;
// How near the post the auto-fire button shows on the touch layout.
constexpr float kButtonReach = 10;
// Frames between two steps in the pause menu, where the level's clock stands still.
constexpr int kMenuFrames = 10;

// The proving ground's auto-fire: its scene data (the setting, the crosshair, the targets'
// layer) is in place before it wakes.
class ProvingAutoFire : public AutoAimSystem::QRNAutoFire {
  public:
    ProvingAutoFire(AutoAimSystem::SettingsManager& settings,
                    const std::vector<engine::RawImage*>& ticks) {
        settingsManager = &settings;
        Ref<engine::RawImage>* slots[] = {&crosshair, &crosshair2, &crosshair3, &crosshair4};
        // Ticks beyond the fourth are passed over, and with fewer than four the remaining slots
        // stay as they were.
        for (size_t i = 0; i < ticks.size() && i < 4; ++i) *slots[i] = ticks[i];
        // A mask with one bit per layer, not the layer's number: layer 9 gives 1 << 9, which is
        // 512.
        enemyLayer.value = 1 << kTargetLayer;
    }
};

// Auto-fire is the touch scheme's: the keyboard's player fires with the mouse button. Shows the
// crosshair while it can fire.
class AutoFireOnTouch : public engine::Behaviour {
  public:
    Ref<AutoAimSystem::QRNAutoFire> autoFire;
    Ref<SceneObject> crosshair;

    void update() override {
        AutoAimSystem::QRNAutoFire* a = autoFire.get();
        if (!a) return;
        const bool touch = levelActionTable().usingTouchControls;
        // Compared first, so setEnabled is called on a change of scheme and not in every frame.
        if (a->enabled() != touch) a->setEnabled(touch);
        // Runs every frame, on the keyboard scheme too, where touch is passed as false.
        if (SceneObject* c = crosshair.get()) showAutoFireCrosshair(*c, *a, touch);
    }
};

// What the build hands on to the play function and to the station's status line. The station looks
// it up afresh each time it needs it and keeps no copy.
struct AutoFireParts {
    Ref<health> post;
    Ref<AutoAimSystem::SettingsManager> settings;
    Ref<SceneObject> notice, crosshair;
    std::vector<Ref<engine::RawImage>> ticks;
};
AutoFireParts& autoFireParts() {
    // Made at the first call and shared from then on, so it outlives a level; the build clears it
    // before filling it again.
    static AutoFireParts parts;
    return parts;
}

// The value the settings file holds; empty when there is no file or no value in it.
std::string settingsFileValue() {
    const std::optional<std::string> text =
        engine::Files::readAll(AutoAimSystem::SettingsManager::settingsPath());
    if (!text) return {};
    const size_t key = text->find("\"autoFireValue\"");
    // A missing key passes npos along, so that the one check below covers both a missing key and a
    // missing colon.
    const size_t colon = key == std::string::npos ? key : text->find(':', key);
    if (colon == std::string::npos) return {};
    char value[16];
    // strtod skips the blanks after the colon and stops at the first character that is no part of
    // a number, so a text of "autoFireValue": 1.0, is read as 1 and written by %g as "1".
    std::snprintf(value, sizeof value, "%g", std::strtod(text->c_str() + colon + 1, nullptr));
    return value;
}

// Runs on two queues. The base's actions carry the walk, the aim and the waits; menuSteps_ carries
// what happens while the game is paused and is worked through in watch. A step in either that
// returns false is tried again, so a step must be harmless to repeat until it returns true.
class AutoFireSwitchStation : public WeaponHandsStation {
  public:
    AutoFireSwitchStation()
        : WeaponHandsStation("auto-fire switch", kAutoFireSwitchStart, kAutoFireSwitchEnd) {}
    Ref<menuPause> hub;
    Ref<engine::Button> controlsRow;
    Ref<engine::Text> controlsLabel;
    Ref<touchButtonListener> pauseButton;
    Ref<AutoAimSystem::QRNAutoFire> autoFire;

  private:
    std::vector<std::function<bool()>> menuSteps_;
    // The next menu step to run. Equal to the size of menuSteps_ it means that nothing is pending,
    // which also holds at the start, with no steps and 0.
    size_t menuNext_ = 0;
    int menuLast_ = 0;
    // The frame at which the finger is to be lifted, or -1 while no finger is down.
    int fingerUpAt_ = -1;
    Vector2 fingerAt_;
    // The post's health from which status counts the loss; taken in begin and again once auto-fire
    // has been switched off.
    float postStart_ = 0;

    std::string status() const {
        const AutoFireParts& p = autoFireParts();
        const AutoAimSystem::SettingsManager* s = p.settings.get();
        // -1 in the line marks a setting that is gone.
        const float value = s ? s->GetAutoFireValue() : -1;
        // With the start at 10000 and the post now at 9850, the line says the post lost 150.
        const float lost = p.post ? postStart_ - p.post->healthAmount : 0;
        char text[160];
        std::snprintf(text, sizeof text, "the setting %g, auto-fire %s, the post lost %.0f, %s",
                      static_cast<double>(value),
                      autoFire && autoFire->isFiring ? "firing" : "idle", static_cast<double>(lost),
                      p.notice && p.notice->activeInHierarchy() ? "the HUD says Auto-fire off"
                                                                : "no notice on the HUD");
        return text;
    }

    // A finger on the middle of `button`, lifted a few frames later (in watch).
    bool touch(SceneObject* button, const std::string& what) {
        // One finger at a time: a second touch is refused until watch has lifted the first. A
        // refusal returns false, so the calling step simply comes round again, for instance until
        // the button is showing.
        if (playedByHand() || !button || !button->activeInHierarchy() || fingerUpAt_ >= 0)
            return false;
        auto* rect = button->getComponent<engine::RectTransform>();
        if (!rect) return false;
        const auto corners = rect->worldCorners();
        // Corners 0 and 2 lie diagonally across, so their average is the middle: (100, 40) and
        // (180, 100) give (140, 70).
        fingerAt_ = Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        hands().touchDown(0, fingerAt_);
        // Pressed in frame 200, the finger is lifted by the first watch from frame 203 on, so the
        // press lasts over several frames of input.
        fingerUpAt_ = engine::Time::frameCount() + 3;
        note(what);
        return true;
    }
    bool fingerLifted() const { return fingerUpAt_ < 0; }
    // Finds the button by name below the root of the touch controls. It may come back hidden;
    // touch checks for that.
    SceneObject* autoFireButton() const {
        SceneObject* root = SceneObject::find("Touch Controls");
        if (!root) {
            const touchButtonListener* b = pauseButton.get();
            // With no object of that name to be found, climbs from the pause button to its topmost
            // parent and searches from there.
            engine::Transform* t = b ? &b->sceneObject().transform() : nullptr;
            while (t && t->parent()) t = t->parent();
            root = t ? &t->sceneObject() : nullptr;
        }
        if (!root) return nullptr;
        for (engine::RectTransform* r : root->getComponentsInChildren<engine::RectTransform>(true))
            if (r->sceneObject().name() == kButtonName) return &r->sceneObject();
        return nullptr;
    }
    bool paused() const { return hub && hub->gamePaused; }
    bool clickControlsRow() {
        // The same row switches to the touch scheme and back. Its label is read at the click, so
        // the note quotes what the row says at that moment.
        engine::Button* row = controlsRow.get();
        return row && click(&row->sceneObject(),
                            "click \"" + (controlsLabel ? controlsLabel->text : std::string()) +
                                "\" in the pause menu");
    }

    // Steps in the pause menu, a few frames apart: the level's clock stands still there.
    void inPauseMenu(std::vector<std::function<bool()>> steps) {
        // The steps are loaded when this action's turn comes, not when it is queued. Both visits
        // to the menu share menuSteps_, and loading them in begin would let the second visit
        // overwrite the first.
        actions.push_back({0.3f, [this, steps = std::move(steps)] {
                               menuSteps_ = steps;
                               menuNext_ = 0;
                               // Counts from now, so the first step too waits kMenuFrames.
                               menuLast_ = engine::Time::frameCount();
                               return true;
                           }});
        // Holds the rest of the actions back until watch has finished the last menu step.
        actions.push_back({0, [this] { return menuNext_ >= menuSteps_.size(); }});
    }
    void watch() override {
        WeaponHandsStation::watch();
        // Comes before the early returns below, since a finger must be lifted whether or not menu
        // steps are pending.
        if (fingerUpAt_ >= 0 && engine::Time::frameCount() >= fingerUpAt_) {
            hands().touchUp(0, fingerAt_);
            fingerUpAt_ = -1;
        }
        if (menuNext_ >= menuSteps_.size()) return;
        if (engine::Time::frameCount() - menuLast_ < kMenuFrames) return;
        // A step that is not done leaves menuLast_ alone, so it is tried again every frame. After
        // a step finished in frame 500 the next is first tried in 510, then in 511, 512 and on
        // until it returns true.
        if (!menuSteps_[menuNext_]()) return;
        ++menuNext_;
        menuLast_ = engine::Time::frameCount();
    }

    // Queues two actions: the touch, then a line on the state once the finger is up. The lambda
    // keeps the pointer itself, so what must outlive the queue; a string literal does.
    void tapSwitch(const char* what, float wait) {
        actions.push_back(
            {0.3f, [this, what] { return touch(autoFireButton(), std::string("tap ") + what); }});
        actions.push_back({wait, [this] {
                               if (!fingerLifted()) return false;
                               note("tapped: " + status());
                               return true;
                           }});
    }

    // Queues the whole run at once. The lambdas read the state when their turn comes, so each
    // status line tells of that moment, while the line noted here tells of the start.
    void begin() override {
        if (health* post = autoFireParts().post.get()) postStart_ = post->healthAmount;
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk south past the tower stations");
        walk(Vector3(kSouthEastMidwayX, 0, kSouthEastLane), "walk east along the edge");
        walk(Vector3(kSpot.x, 0, kSouthEastLane), "walk on east along the edge");
        walk(kSpot, "walk to the auto-fire post");
        // The pistol is the weapon auto-fire raises; on the touch scheme the keys do nothing.
        actions.push_back({0.2f, [this] {
                               // Comes round until the pistol is the current weapon, pressing Q
                               // once more after each change that brought another one.
                               playerWeaponsManager* w = weapons();
                               if (!w) return false;
                               handOverOnItsKey(*w, kPistolWeapon.name);
                               if (w->currentWeaponName == kPistolWeapon.name) return true;
                               // Waits out a change in progress; without this Q would be pressed
                               // again in the middle of it.
                               if (w->currentWeaponIsMoving() || w->changingWeapon) return false;
                               tap(KeyCode::Q, "press Q, next weapon");
                               return false;
                           }});
        actions.push_back({0.2f, [this] {
                               lookAt(kAimPoint);
                               return true;
                           }});
        // Goes on once the aim has come to rest on the post, so that auto-fire finds its target as
        // soon as the scheme changes.
        actions.push_back({0, [this] { return onTarget(); }});
        // Presses and waits take turns. A press that succeeds is not repeated, and the step after
        // it reads the state until the press has taken effect: the menu open, then the menu closed
        // with the touch scheme on.
        inPauseMenu({
            [this] { return tap(KeyCode::Escape, "press the pause key (Escape)"); },
            [this] { return paused(); },
            [this] { return clickControlsRow(); },
            [this] { return !paused() && levelActionTable().usingTouchControls; },
        });
        actions.push_back({0, [this] {
                               note("on the touch scheme: " + status());
                               return true;
                           }});
        // The pilot presses nothing here: AutoFireOnTouch enables auto-fire on the touch scheme,
        // and this waits for it to fire by itself.
        actions.push_back({0, [this] { return autoFire && autoFire->isFiring; }});
        actions.push_back({1.5f, [this] {
                               note("auto-fire shoots the post: " + status());
                               frameKeyMoment(Vector3(72.5f, 2.4f, -52.5f), kAimPoint);
                               return true;
                           }});
        tapSwitch("the Auto Fire button, off", 1.0f);
        actions.push_back({0, [this] {
                               note("the settings file holds " + settingsFileValue());
                               // Counts afresh from the moment auto-fire is off. Were the post at
                               // 9850 here and still there at the next line, that line would say
                               // it lost 0 and so show that the shooting has stopped.
                               if (health* post = autoFireParts().post.get())
                                   postStart_ = post->healthAmount;
                               return true;
                           }});
        actions.push_back({1.5f, [this] {
                               note("some time later: " + status());
                               return true;
                           }});
        tapSwitch("the Auto Fire button, on", 1.5f);
        actions.push_back({0, [this] {
                               note("the settings file holds " + settingsFileValue());
                               return true;
                           }});
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return true;
                           }});
        // Goes back by the pause button on the screen instead of the Escape key. The second step
        // also waits for the finger to be up, so that the row is not clicked while the screen is
        // still being touched.
        inPauseMenu({
            [this] {
                return touch(pauseButton ? &pauseButton->sceneObject() : nullptr,
                             "tap the pause button on the screen");
            },
            [this] { return fingerLifted() && paused(); },
            [this] { return clickControlsRow(); },
            [this] { return !paused() && !levelActionTable().usingTouchControls; },
        });
        actions.push_back({0, [this] {
                               note("on the keyboard scheme: " + status());
                               return true;
                           }});
        // Empty hands need no key, so the step is done at once; otherwise G is pressed one time
        // and the next action waits until the weapon is away.
        actions.push_back({0.5f, [this] {
                               playerWeaponsManager* w = weapons();
                               if (!w || w->currentWeaponIsMoving()) return false;
                               if (!w->isPlayerCarringWeapon()) return true;
                               return tap(KeyCode::G, "press G, holster the pistol");
                           }});
        actions.push_back({0.3f, [this] {
                               playerWeaponsManager* w = weapons();
                               return w && !w->isPlayerCarringWeapon() &&
                                      !w->currentWeaponIsMoving();
                           }});
        // The way out in reverse, by the same points.
        walk(Vector3(kSpot.x, 0, kSouthEastLane), "walk back to the edge");
        walk(Vector3(kSouthEastMidwayX, 0, kSouthEastLane), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk on west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// The HUD's notice while auto-fire is off, under the top's middle.
SceneObject& offNotice() {
    SceneObject& canvas = menuCanvas("Auto Fire Notice", 3);
    SceneObject& notice = SceneObject::create("Auto Fire Off Notice", &canvas.transform());
    auto& rect = notice.addComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the middle of the top edge, so the position below is measured
    // from there: the notice takes up 130 to 162 units below the top.
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 1);
    rect.pivot = Vector2(0.5f, 1);
    rect.anchoredPosition = Vector2(0, -130);
    rect.sizeDelta = Vector2(260, 32);
    auto& text = notice.addComponent<engine::Text>();
    QRN::Localization::writeLocalizedText(text, "Auto-fire off");
    text.fontSize = 22;
    text.color = Color(1, 0.85f, 0.4f, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The text takes no touches, so it cannot swallow one meant for something beneath it.
    text.raycastTarget = false;
    return notice;
}

// The crosshair shown with auto-fire, and its ticks.
SceneObject& crosshairTicks(std::vector<Ref<engine::RawImage>>& ticks) {
    SceneObject& cross = autoFireCrosshair("Proving Auto Fire Crosshair");
    for (engine::RawImage* tick : cross.getComponentsInChildren<engine::RawImage>(true))
        ticks.emplace_back(tick);
    return cross;
}

}  // namespace

// Needs no player: it leaves everything in AutoFireParts for playAutoFireSwitchStation.
void buildAutoFireSwitchStation(std::vector<std::string>& journal) {
    provingSouthEastGround();
    AutoFireParts& p = autoFireParts();
    // Drops what an earlier build left. The ticks are appended further down, so without this the
    // old ones would stay at the front of the list and fill the crosshair's slots.
    p = {};
    // The post: a health of its own that does not run out here, its solid part on the targets'
    // layer.
    SceneObject& post = SceneObject::create(kPostName);
    post.transform().setPosition(kPostAt);
    health& life = provingTarget(post, 10000);
    SceneObject& body = provingBlock("Auto-Fire Post Body", kPostAt + Vector3(0, 1, 0),
                                     Vector3(0.8f, 2, 0.8f), Color(0.75f, 0.3f, 0.25f, 1));
    body.transform().setParent(&post.transform(), true);
    body.setLayer(kTargetLayer);
    // Shots hit the body while the health sits on its parent, so the receiver is told of both and
    // carries the damage across.
    auto& receiver = body.addComponent<characterDamageReceiver>();
    receiver.character = &post;
    receiver.healthManager = &life;
    p.post = &life;

    // The setting, kept in its file; its notice shows while it is off.
    SceneObject& bar = SceneObject::create("Proving Auto Fire Scrollbar");
    bar.addComponent<engine::RectTransform>();
    auto& scrollbar = bar.addComponent<engine::Scrollbar>();
    // The scrollbar is there for the settings to work with and is not meant to be seen.
    bar.setActive(false);
    p.notice = &offNotice();
    SceneObject& holder = SceneObject::create("Proving Auto Fire Settings");
    // Off while the component is added and filled in, so that it wakes at setActive(true) with its
    // scrollbar and its notice already set.
    holder.setActive(false);
    auto& settings = holder.addComponent<AutoAimSystem::SettingsManager>();
    settings.autoFireScrollbar = &scrollbar;
    settings.objectToToggle = p.notice;
    holder.setActive(true);
    p.settings = &settings;
    p.crosshair = &crosshairTicks(p.ticks);
    journal.push_back("proving: the auto-fire post stands at x 70 on the south-east ground");
}

void playAutoFireSwitchStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    AutoFireParts& p = autoFireParts();
    auto* hub = body.getComponent<menuPause>();
    AutoAimSystem::SettingsManager* settings = p.settings.get();
    // Checked before anything is added, so a player who lacks one of these is left as he was, with
    // a line in the journal to say why.
    if (!hub || !settings || p.ticks.empty() || !body.getComponent<playerWeaponsManager>()) {
        player.journal.push_back("proving: no pause menu, setting or weapons, no auto-fire switch");
        return;
    }
    std::vector<engine::RawImage*> ticks;
    for (const Ref<engine::RawImage>& t : p.ticks) ticks.push_back(t.get());
    auto& autoFire = body.addComponent<ProvingAutoFire>(*settings, ticks);
    // Off until AutoFireOnTouch finds the touch scheme in use; a player who starts on the keyboard
    // does not have the weapon fire by itself.
    autoFire.setEnabled(false);
    auto& scheme = body.addComponent<AutoFireOnTouch>();
    scheme.autoFire = &autoFire;
    scheme.crosshair = p.crosshair;

    const LevelControlsSwitch controls = addLevelControlsSwitch(body);

    // The switch on the touch layout: a button of its own (no key has its job), shown at the
    // post.
    const TouchButtonSlot slot = addLevelTouchButton("Auto Fire", kButtonName);
    // Without a touch button the station is still added, but the button's set-up is left out.
    if (touchButtonListener* listener = slot.button) {
        SceneObject& button = listener->sceneObject();
        // Switched off while its components are added, so that AutoFireButton wakes with its
        // settings in place; afterwards the button gets back the state it had, which may be
        // hidden.
        const bool wasActive = button.activeSelf();
        button.setActive(false);
        button.addComponent<engine::Button>();
        button.addComponent<AutoAimSystem::AutoFireButton>().settingsManager = settings;
        button.setActive(wasActive);
        if (auto* shown = body.getComponent<PlayerUseTouchButtons>()) {
            const Ref<SceneObject> self(&body);
            // Adds the rule for showing the button to the player's list. The lambda keeps a Ref
            // and checks it before measuring the distance to the post.
            shown->entries.push_back({&button, [self] {
                                          return self &&
                                                 Vector3::distance(self->transform().position(),
                                                                   kPostAt) < kButtonReach;
                                      }});
        }
    }

    auto& station = body.addComponent<AutoFireSwitchStation>();
    station.journal = &player.journal;
    // The references may be empty; the station tests each of them where it uses it.
    station.hub = hub;
    station.controlsRow = controls.row;
    station.controlsLabel = controls.label;
    station.pauseButton = controls.pauseButton;
    station.autoFire = &autoFire;
}

}  // namespace content
