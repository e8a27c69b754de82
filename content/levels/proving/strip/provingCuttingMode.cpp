/*
 * Builds a log and a sword that may take a cutting stance, then has a scripted pilot cut the log
 * twice and note what happened. The build step must run first: it leaves the blade's template in a
 * shared record, and the play step wires the player from it and adds the stance for the station to
 * read. The stance key goes through the melee runner, whose start and end events switch the
 * stance. The cut key goes straight to the stance, whose cutting event makes the stroke place the
 * slicer on the panel's plane and fire it.
 */
#include "content/levels/proving/strip/provingCuttingMode.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelCuts.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/slicing/cuttingModeSystem.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// This one name ties the blade together: its template, its entry in the weapon list, its attack
// profile, the rack's offer and the pilot's check of what he holds all use it.
constexpr const char* kCuttingBlade = "Cutting Blade";
constexpr const char* kRack = "Cutting Blade Rack";
// Pieces are counted by this prefix, so a cut-off part counts as long as its name still begins
// with it.
constexpr const char* kLogName = "Cutting Log";
// The layer of what a blade may cut, as the other cutting stations use.
constexpr int kCuttableLayer = 14;
// The rack stands east of the spot the player takes the blade from, north of where he uses it.
const Vector3 kRackAt(43.3f, 0, -6);
const Vector3 kRackStand(42.4f, 0, -6);
const Vector3 kStand(42.4f, 0, -8);
// The log is 1.6 high and its centre is at y 0.8, so it reaches from the ground at 0 up to 1.6. It
// shares x 42.4 with the pilot's stand, 1.5 south of it.
const Vector3 kLog(42.4f, 0.8f, -9.5f);
const Vector3 kLane(42.4f, 0, -3.5f);
const Vector3 kStrip(15, 0, -2.5f);

// What the build step, the wiring of the player and the station's static readings share without
// being handed each other.
struct CuttingParts {
    engine::Ref<SceneObject> bladeTemplate;
    engine::Ref<cuttingModeSystem> stance;
};
// One record lives for the whole run of the program, so it outlasts a level; the build step
// empties it before filling it again.
CuttingParts& cuttingParts() {
    static CuttingParts parts;
    return parts;
}

// A cut of the stance: the slicing system cuts along the panel's plane, in a thin box that
// reaches from the panel through what stands before the player.
class CuttingStroke : public engine::Behaviour {
  public:
    engine::Ref<sliceSystem> slicer;
    // The place and the three plane points are all children of the panel, so a turned panel turns
    // the cut with it and nothing has to be copied over.
    engine::Ref<engine::Transform> cutAt, definer1, definer2, definer3;

    // Called by the stance's cutting event. It does nothing once the slicer is gone.
    void cut() {
        sliceSystem* s = slicer.get();
        if (!s) return;
        // The box and plane are handed over at every cut, before the slicer is fired, because the
        // panel may have turned since the last one and the slicer may be shared with another
        // station.
        s->setCustomCutTransformValues(Vector3(1.5f, 0.1f, 3), cutAt.get(), cutAt.get(),
                                       definer1.get(), definer2.get(), definer3.get());
        s->activateCutExternally();
    }
};

// The pilot's run. begin() queues the steps; a step that returns false stays in turn and is tried
// again, which is how it waits for a state or spreads over frames. watch() separately notes each
// change of the stance, whichever step or key caused it.
class CuttingModeStation : public WeaponHandsStation {
  public:
    CuttingModeStation() : WeaponHandsStation("cutting mode", kCuttingModeStart, kCuttingModeEnd) {}

  private:
    bool wasOn = false;
    // Counts the frames of the current push of the mouse. It stands at 11 when a push is done, so
    // it must go back to 0 before the next one or that push would end at once.
    int lookFrames = 0;
    float panelBefore = 0, viewBefore = 0;

    // The look input pushed sideways for ten frames, as the pilot's mouse would; done after them.
    bool pushMouse(float amount) {
        auto* router = sceneObject().getComponent<playerInputManager>();
        if (!router) return true;
        // Calls 1 to 10 write the amount; the 11th writes 0 and reports done. Without that zero
        // the last amount would stay in the router's field after the push.
        const bool done = ++lookFrames > 10;
        router->manualMouseHorizontalInput = done ? 0 : amount;
        return done;
    }
    // The view's heading about the vertical, in degrees.
    float viewYaw() const {
        auto* motor = sceneObject().getComponent<playerController>();
        playerCamera* camera = motor ? motor->getPlayerCameraManager() : nullptr;
        engine::Transform* view = camera ? camera->getCameraTransform() : nullptr;
        if (!view) return 0;
        const Vector3 f = view->forward();
        // atan2 of x over z gives 0 facing along +z and 90 facing along +x; 57.29578 turns radians
        // into degrees. The result jumps from 180 to -180 behind the player, so differences of two
        // headings go through turnOf().
        return std::atan2(f.x, f.z) * 57.29578f;
    }
    // An angle folded into -180..180, without its sign.
    static float turnOf(float degrees) {
        while (degrees > 180) degrees -= 360;
        while (degrees < -180) degrees += 360;
        // For headings of 170 before and -175 after, the difference is -345; adding 360 gives 15,
        // the real turn, where the bare difference would read as nearly a full circle.
        return std::fabs(degrees);
    }

    static int pieces() {
        int n = 0;
        // A piece counts if it can be sliced, is active in the scene and its name starts with the
        // log's; rfind with position 0 tests just the start of the name. The whole log gives 1, a
        // log cut once in two gives 2.
        for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>())
            if (s->sceneObject().activeInHierarchy() &&
                s->sceneObject().name().rfind(kLogName, 0) == 0)
                ++n;
        return n;
    }
    static std::string status() {
        const int n = pieces();
        return "the log in " + std::to_string(n) + (n == 1 ? " piece" : " pieces");
    }
    // The panel's roll, 0 when level, in degrees either way.
    static float roll() {
        cuttingModeSystem* stance = cuttingParts().stance.get();
        engine::Transform* panel = stance ? stance->cuttingPanelTransform.get() : nullptr;
        if (!panel) return 0;
        // Euler angles may come back as 0 to 360, so a small roll the other way reads as a large
        // one: 350 becomes -10 and is reported as 10.
        float z = panel->localEulerAngles().z;
        if (z > 180) z -= 360;
        return std::fabs(z);
    }
    std::string inHand() const {
        // "nothing" stands for an empty hand and for a player without the runner. The step after
        // sheathing compares against this very word, so the two must change together.
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    void watch() override {
        WeaponHandsStation::watch();
        cuttingModeSystem* stance = cuttingParts().stance.get();
        // A stance that is missing or already destroyed reads as not active, so the station still
        // runs if the player could not be wired.
        const bool on = stance && stance->cuttingModeActive;
        if (on != wasOn)
            note(on ? "the cutting stance is taken, the panel shows"
                    : "the cutting stance is left, the panel is hidden");
        wasOn = on;
    }
    void begin() override {
        note("the log stands whole: " + status());
        walk(kLane, "walk east along the strip's south side");
        walk(kRackStand, "walk to the cutting blade's rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back({0.3f, [this] {
                               // Holds the run here until the blade is really in hand, since the
                               // stance key acts on the weapon held.
                               if (inHand() != kCuttingBlade) return false;
                               return true;
                           }});
        walk(kStand, "step south, clear of the rack");
        actions.push_back({0.2f, [this] {
                               lookAt(kLog);
                               return true;
                           }});
        // Waits until the aim has settled on the log; the next step lets go of the aim before it
        // takes the stance, so that aiming and the pushed mouse do not work against each other.
        actions.push_back({0.8f, [this] { return onTarget(); }});
        actions.push_back({0.2f, [this] {
                               stopLooking();
                               return tap(kCuttingModeKey, "press Insert, the cutting stance");
                           }});
        // The look input pushed right turns the panel, as the pilot's mouse would.
        actions.push_back({0.3f, [this] {
                               note("move the mouse right: turn the panel");
                               return true;
                           }});
        actions.push_back({0, [this] {
                               auto* router = sceneObject().getComponent<playerInputManager>();
                               if (!router) return true;
                               // The same ten-frame push as pushMouse(), using the counter's
                               // starting value of 0. With no router it reports done, so the run
                               // goes on with the panel unturned.
                               const bool done = ++lookFrames > 10;
                               router->manualMouseHorizontalInput = done ? 0 : 0.6f;
                               return done;
                           }});
        actions.push_back({0.3f, [this] {
                               char text[48];
                               // The roll lies between 0 and 180, so the longest line has 31
                               // characters and fits the buffer with its end mark.
                               std::snprintf(text, sizeof text, "the panel is turned %.0f degrees",
                                             static_cast<double>(roll()));
                               note(text);
                               return tap(kCuttingCutKey, "press Delete, cut");
                           }});
        actions.push_back({0.6f, [this] {
                               note("after the cut: " + status());
                               frameKeyMoment(Vector3(40, 1.8f, -8.4f),
                                              Vector3(42.4f, 0.9f, -9.5f));
                               return true;
                           }});
        // The view key hands the mouse to the view: the panel holds still while the view turns
        // right and back, and the key hands it back to the panel.
        actions.push_back(
            {0.3f,
             [this] { return tap(kCuttingViewKey, "press Keypad 6, the mouse turns the view"); }});
        // Taken after the view key and before the push, so that the report below measures this
        // push alone and leaves out the panel's earlier turn.
        actions.push_back({0.2f, [this] {
                               panelBefore = roll();
                               viewBefore = viewYaw();
                               lookFrames = 0;
                               return true;
                           }});
        actions.push_back({0, [this] { return pushMouse(0.6f); }});
        actions.push_back({0.3f, [this] {
                               char text[96];
                               std::snprintf(text, sizeof text,
                                             "the view turned %.0f degrees, the panel %.0f",
                                             static_cast<double>(turnOf(viewYaw() - viewBefore)),
                                             static_cast<double>(std::fabs(roll() - panelBefore)));
                               note(text);
                               lookFrames = 0;
                               return true;
                           }});
        // The equal push the other way brings the view back towards the log before the second cut.
        actions.push_back({0, [this] { return pushMouse(-0.6f); }});
        actions.push_back({0.3f, [this] {
                               return tap(kCuttingViewKey,
                                          "press Keypad 6, the mouse turns the panel again");
                           }});
        actions.push_back({0.3f, [this] { return tap(kCuttingCutKey, "press Delete, cut back"); }});
        actions.push_back({0.6f, [this] {
                               note("after the second cut: " + status());
                               return tap(kCuttingModeKey, "press Insert, leave the stance");
                           }});
        actions.push_back({0.4f, [this] { return tap(KeyCode::V, "press V, sheathe the blade"); }});
        actions.push_back({0.3f, [this] {
                               // Waits for the empty hand, then presses the cut key once more; the
                               // piece count noted next shows whether a cut was made outside the
                               // stance.
                               if (inHand() != "nothing") return false;
                               return tap(kCuttingCutKey, "press Delete out of the stance");
                           }});
        actions.push_back({0.6f, [this] {
                               note("after the cut key out of the stance: " + status());
                               return true;
                           }});
        walk(kLane, "walk back north");
        walkBackToStrip(kStrip);
    }
};

// The blade: the training sword's shape with a dark blade, which can take the cutting stance.
SceneObject& cuttingBladeTemplate() {
    SceneObject& blade = createNamedSwordTemplate(kTriggerVolumeLayer, kCuttingBlade);
    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->canActivateCuttingMode = true;
    return blade;
}

// The player's side: the blade and its profile, the stance with its panel in front of the
// chest (turned by the mouse, its plane the cut's), the slicing system the cuts go through
// (the player's own when another station gave him one), and the stance's three keys.
void addCuttingMode(SceneObject& player) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    SceneObject* bladeTemplate = cuttingParts().bladeTemplate.get();
    // Leaves before anything is changed, so the player is never half wired. The shared stance then
    // stays null, which the station's readings allow for.
    if (!manager || !runner || !router || !motor || !bladeTemplate) return;
    // The entry's number is the list's size before it is added, which is the index it lands on:
    // with three weapons listed, the new one gets 3.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kCuttingBlade, bladeTemplate,
         static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kCuttingBlade;
    profile.useEventsOnDamageDetected = true;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));

    // The panel: a see-through pane before the chest; the sweep's point moves along it.
    SceneObject& panel = SceneObject::create("Cutting Panel", &player.transform());
    panel.transform().setLocalPosition(Vector3(0, 1.0f, 1.2f));
    SceneObject& pane = SceneObject::create("Cutting Panel Pane", &panel.transform());
    giveBoxLook(pane, Vector3(1.4f, 0.02f, 0.6f));
    giveColourLook(pane, Color(0.9f, 0.9f, 1, 0.3f), "Cutting Panel Pane");
    // The pane's colour has an alpha of 0.3; the transparent queue draws it after the solid
    // things, so that they show through it.
    if (auto* renderer = pane.getComponent<engine::MeshRenderer>())
        if (engine::Material* look = renderer->sharedMaterial())
            look->setRenderQueue(engine::RenderQueue::Transparent);
    // Makes an empty child at a local offset, so each point follows its parent's moves and turns.
    const auto point = [](const char* name, engine::Transform& parent,
                          Vector3 local) -> engine::Transform& {
        SceneObject& o = SceneObject::create(name, &parent);
        o.transform().setLocalPosition(local);
        return o.transform();
    };
    engine::Transform& sweep = point("Cutting Panel Point", panel.transform(), Vector3(1.3f, 0, 0));
    engine::Transform& follower =
        point("Cutting Panel Follower", panel.transform(), Vector3(0, 0, 0));
    engine::Transform& direction =
        point("Cutting Panel Direction", panel.transform(), Vector3(0, 0, 0));

    auto& stance = player.addComponent<cuttingModeSystem>();
    // The object to show and hide is the pane, while the transform to turn is its parent. Hiding
    // the pane therefore leaves the panel and the cut's points active.
    stance.cuttingPanelGameObject = &pane;
    stance.cuttingPanelTransform = &panel.transform();
    stance.cuttingPanelFirstReferenceTransform = &sweep;
    stance.cuttingPanelSecondReferenceTransform = &follower;
    stance.cuttingDirectionTransform = &direction;
    stance.mainPlayerController = motor;
    stance.mainPlayerCamera = motor->getPlayerCameraManager();
    stance.mainPlayerInputManager = router;
    stance.playerCanMoveOnCuttingModeActive = false;
    stance.useStaminaOnSliceEnabled = false;
    // The stance holds the view still; its view key hands the mouse to the view and back.
    stance.canToggleCameraRotation = true;
    // The stance begins switched off, so the pane must begin hidden to match it.
    pane.setActive(false);

    auto* slicer = player.getComponent<sliceSystem>();
    // A slicer found on the player keeps its own settings. A new one gets a mask with the single
    // bit of layer 14, 1 << 14 or 16384, the layer the log is put on.
    if (!slicer) {
        slicer = &player.addComponent<sliceSystem>();
        slicer->targetToDamageLayer = 1 << kCuttableLayer;
        slicer->playerGameObject = &player;
        slicer->forceToApplyToCutPart = 2;
    }
    auto& stroke = player.addComponent<CuttingStroke>();
    stroke.slicer = slicer;
    stroke.cutAt = &panel.transform();
    // The three points have a local height of 0 and do not lie on one line, so they fix exactly
    // the panel's own flat plane; points in a row would leave the plane's tilt open.
    stroke.definer1 = &point("Cutting Plane 1", panel.transform(), Vector3(-0.5f, 0, 0));
    stroke.definer2 = &point("Cutting Plane 2", panel.transform(), Vector3(0, 0, 1.5f));
    stroke.definer3 = &point("Cutting Plane 3", panel.transform(), Vector3(0.5f, 0, 0));
    stance.eventOnCutting.addPersistentListener(stroke, &CuttingStroke::cut);

    // The runner takes and leaves the stance; its two callback lists switch the stance.
    runner->eventOnCuttingModeStart.addPersistentListener(
        stance, &cuttingModeSystem::setCuttingModeActiveState, true);
    runner->eventOnCuttingModeEnd.addPersistentListener(
        stance, &cuttingModeSystem::setCuttingModeActiveState, false);
    // Every gamepad button of the level's table has its action: the three are keys only.
    using B = inputManager::buttonType;
    // The numbers in the second list are places in the first: 0 is Insert, 1 Delete, 2 the view
    // key. Reordering the keys means renumbering the actions. The group and action names are
    // repeated in the bindings and touch buttons below and must match.
    addLevelKeyGroup(*router, "Cutting Mode",
                     {{"Cutting Stance", kCuttingModeKey, "Insert"},
                      {"Cut", kCuttingCutKey, "Delete"},
                      {"Turn View", kCuttingViewKey}},
                     {{"Cutting Stance", 0, B::getKeyDown},
                      {"Cut", 1, B::getKeyDown},
                      {"Turn View", 2, B::getKeyDown}});
    // The stance key goes to the runner and not to the stance, so that the runner's start and end
    // events stay in step with it. Handlers are named by strings, so the compiler does not notice
    // a renamed method.
    router->bindInputHandler("Cutting Mode", "Cutting Stance", *runner,
                             "inputEnableOrDisableCuttingMode");
    router->bindInputHandler("Cutting Mode", "Cut", stance, "inputActivateCut");
    router->bindInputHandler("Cutting Mode", "Turn View", stance, "inputToggleCameraRotation");
    // On touch, the stance's button shows while a blade is held, the cut's and the view key's
    // while in the stance.
    addUseTouchButton(player, "Cutting Mode", "Stance Button", "Cutting Mode", "Cutting Stance",
                      [r = engine::Ref<grabbedObjectMeleeAttackSystem>(runner)] {
                          // The test holds a reference and not a bare pointer, so it answers false
                          // once the runner is gone.
                          return r && r->carryingObject;
                      });
    const auto inStance = [s = engine::Ref<cuttingModeSystem>(&stance)] {
        return s && s->cuttingModeActive;
    };
    addUseTouchButton(player, "Cutting Mode", "Cut Button", "Cutting Mode", "Cut", inStance);
    addUseTouchButton(player, "Cutting Mode", "Turn View Button", "Cutting Mode", "Turn View",
                      inStance);
    cuttingParts().stance = &stance;
}

}  // namespace

void buildCuttingModeStation(std::vector<std::string>& journal) {
    // Drops the template and stance of an earlier build, so that no reading mixes them with this
    // level's.
    cuttingParts() = {};
    const Vector3 size(0.5f, 1.6f, 0.5f);
    SceneObject& log = SceneObject::create(kLogName);
    log.setLayer(kCuttableLayer);
    log.transform().setPosition(kLog);
    log.addComponent<engine::BoxCollider>(size);
    giveBoxLook(log, size);
    giveColourLook(log, Color(0.5f, 0.35f, 0.2f, 1), kLogName);
    // Cut, it lies cut after a load.
    makeCutsPersistent(log.addComponent<surfaceToSlice>(), kLogName);
    cuttingParts().bladeTemplate = &cuttingBladeTemplate();
    journal.push_back("proving: the cutting blade's rack stands at x 43, a log before it");
}

void playCuttingModeStation(LevelPlayer& player) {
    // The blade is entered in the player's lists before the rack that offers it by name is set up,
    // and the stance is in the shared record before the station that reads it is added.
    addCuttingMode(player.object);
    provingBladeRack(kRack, kRackAt, player.object, kCuttingBlade);
    player.object.addComponent<CuttingModeStation>().journal = &player.journal;
}

}  // namespace content
