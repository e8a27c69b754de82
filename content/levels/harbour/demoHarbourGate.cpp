/*
 * Stages the harbour gate: a hazard, a hinged door, a doorway that changes the camera's look, and
 * a two-page tutorial, with a scripted player who goes through them. The build function makes the
 * objects and leaves their refs in one shared record, and the driver function puts a behaviour on
 * the player that reads that record at each update. From the start of its time window the
 * behaviour steps through its phases, queueing walks with the pilot, pressing keys through the
 * scripted input and writing what it sees to the journal. The last walk ends with the hazard and
 * doorway hidden and a flag set, which is saved so that a loaded level skips the sequence.
 */
#include "content/levels/harbour/demoHarbourGate.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/render/postProcessSettings.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/mobile/scene/Door.h"
#include "src/mobile/scene/MorvithController.h"
#include "src/mobile/scene/PostEffectsDoorAdaptation_OneShot.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/tutorials/playerTutorialSystem.h"
#include "src/ui/tutorials/tutorialActivatorSystem.h"
#include "src/ui/tutorials/tutorialUISystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Along the band east of the strip, at the strip's z.
const Vector3 kHazard(21, 0, -2.5f);
const Vector3 kDoor(26, 0, -2.5f);
const Vector3 kDoorway(30, 0, -2.5f);
// Inside the door's trigger, which reaches 1.5 either way from x 26 (24.5 to 27.5), so the E press
// finds the player in range. With kInside at 33 it also brackets the doorway at x 30, so a walk
// between the two crosses the doorway's trigger.
const Vector3 kBeforeDoor(25, 0, -2.5f);
const Vector3 kInside(33, 0, -2.5f);
const Vector3 kStrip(14, 0, -2.5f);

// Filled by buildHarbourGateArea and read by the driver and the save stats. The shown list holds
// the objects the script switches on at its start and off at its end; the door is not among them
// and stays active throughout.
struct GateObjects {
    Ref<SceneObject> rest, flare, blaze;
    Ref<MorvithController> hazard;
    Ref<Door> door;
    Ref<PostEffectsDoorAdaptation_OneShot> doorway;
    Ref<engine::Text> prompt;
    Ref<tutorialActivatorSystem> tutorialSign;
    Ref<SceneObject> tutorialFrame;
    std::vector<Ref<engine::Text>> tutorialPages;
    std::vector<Ref<SceneObject>> shown;
    // The gate played through and its hazard and doorway put away: a level built from a later
    // save does not set them out again.
    bool putAway = false;
};
// The record is a function static, made at the first call and alive until the program ends. It
// therefore outlasts a level, and the build has to reset it before filling it.
GateObjects& gate() {
    static GateObjects objects;
    return objects;
}

SceneObject& look(const char* name, Vector3 size) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(kHazard + Vector3(0, size.y / 2, 2));
    giveBoxLook(o, size);
    return o;
}

// A state machine over Phase: each update runs the function of the current phase, which returns
// early until its condition holds and then calls enter for the next. It has to sit on the player's
// own object, because it measures arrival from its own transform and looks for the tutorial system
// on its own object.
class HarbourGateArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "harbour gate: " + what);
    }

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        // The lambda shows the hazard and the doorway for a player at the controls. When played
        // returns true the update ends here, so the script presses no keys and queues no walks.
        if (byHand.played([&] {
                for (auto& o : gate().shown)
                    if (o) o->setActive(true);
            }))
            return;
        const float now = levelTime();
        GateObjects& g = gate();
        // Nothing runs before the window opens, after the last phase, or while the hazard or the
        // door is absent, so the phases can count on both.
        if (now < kHarbourGateStart || phase == Phase::done || !g.hazard || !g.door) return;
        // A save made after the gate was put away brings the flag back; the phase then goes
        // straight to done, and starting never shows the hazard and doorway again.
        if (g.putAway) {
            enter(Phase::done);
            return;
        }
        auto& keys = AreaDriver::hands();
        // E goes down in one update and up in the next, which makes it a single tap. The phase
        // still runs in this update, as opening only waits at that point.
        if (keyDown) {
            keys.releaseKey(engine::KeyCode::E);
            keyDown = false;
        }
        // Releasing Space takes an update of its own. The return keeps the tutorial phase from
        // reading the page or pressing again until the key is up.
        if (spaceDown) {
            keys.releaseKey(engine::KeyCode::Space);
            spaceDown = false;
            return;
        }
        // Called outside the phases, so a change of the hazard's look is logged whichever phase is
        // running.
        noteHazardLook();
        // Indexed by the value of phase, so the table and the enum must keep the same order:
        // goingIn is 4 and picks the fifth entry. A new phase goes in at the same place in both.
        static constexpr PhaseStep steps[] = {
            &HarbourGateArea::starting, &HarbourGateArea::tutorial, &HarbourGateArea::toDoor,
            &HarbourGateArea::opening,  &HarbourGateArea::goingIn,  &HarbourGateArea::goingOut,
            &HarbourGateArea::leaving,  &HarbourGateArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, g, keys});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        GateObjects& g;
        engine::ScriptedInput& keys;
    };
    using PhaseStep = void (HarbourGateArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame& f) {
        for (auto& o : f.g.shown)
            if (o) o->setActive(true);
        // The gate's sign opens its tutorial as the player comes, as a trigger would.
        if (f.g.tutorialSign) f.g.tutorialSign->activateTutorial(&sceneObject());
        enter(Phase::tutorial);
    }

    // Turns the pages with Space until the tutorial closes, then sends the player to the door. An
    // open tutorial that has had no press is told from one not yet opened by tutorialOpened, and a
    // closed one from one not yet opened by pagesTurned being above 0.
    void tutorial(const Frame& f) {
        auto* tutorials = sceneObject().getComponent<playerTutorialSystem>();
        const bool open = tutorials && tutorials->tutorialOpened;
        if (open && pagesTurned == 0 && !tutorialNoted) {
            tutorialNoted = true;
            note("the tutorial \"Gate Controls\" opens: \"" + tutorialPage() + "\"");
        }
        // Presses are spaced by the count so far: the first comes 2.0 seconds into the phase, the
        // second at 2.6. With two pages the second press is the one expected to close the
        // tutorial.
        if (open && f.now > since + 2.0f + 0.6f * static_cast<float>(pagesTurned)) {
            note("press Space, the next page");
            f.keys.pressKey(engine::KeyCode::Space);
            spaceDown = true;
            ++pagesTurned;
            return;
        }
        if (open && pagesTurned == 1 && !secondNoted && !spaceDown) {
            secondNoted = true;
            note("the tutorial's second page: \"" + tutorialPage() + "\"");
        }
        if (!open && pagesTurned > 0) {
            note("the tutorial is closed");
            walk("run east through the hazard to the door", kBeforeDoor);
            enter(Phase::toDoor);
        } else if (f.now > since + 8) {
            note("the tutorial did not play through");
            walk("run east through the hazard to the door", kBeforeDoor);
            enter(Phase::toDoor);
        }
    }

    void toDoor(const Frame& f) {
        if (!arrived(kBeforeDoor)) return;
        // The half second counts from the start of the walk, not from the arrival.
        if (f.now < since + 0.5f) return;
        note("at the door, the prompt reads \"" + promptText() + "\": the E key");
        f.keys.pressKey(engine::KeyCode::E);
        keyDown = true;
        enter(Phase::opening);
    }

    void opening(const Frame& f) {
        if (f.now < since + 3) return;
        note("the prompt reads \"" + promptText() + "\"" +
             format(", the door turned %.0f degrees", doorAngle()));
        walk("run through the doorway", kInside);
        enter(Phase::goingIn);
    }

    void goingIn(const Frame& f) {
        // Runs before the arrival test because the effect starts while the player is still on his
        // way through the doorway.
        noteLook(0.4f, "going in");
        // Out again once the going-in look has eased back.
        if (!arrived(kInside) || f.now < since + 2 ||
            PostEffectsDoorAdaptation_OneShot::activeOwner == f.g.doorway.get())
            return;
        walk("run back out through the doorway", kBeforeDoor);
        enter(Phase::goingOut);
        // Clears the latch so that the way out gets its own line; otherwise noteLook would return
        // at once in goingOut.
        lookNoted = false;
    }

    void goingOut(const Frame& f) {
        noteLook(0.4f, "coming out");
        if (!arrived(kBeforeDoor) || f.now < since + 2 ||
            PostEffectsDoorAdaptation_OneShot::activeOwner == f.g.doorway.get())
            return;
        noteBase();
        walk("run back to the strip", kStrip);
        enter(Phase::leaving);
    }

    void leaving(const Frame& f) {
        // One second before the window closes the phase ends even if the player is not back, and
        // the line gives the x he has reached.
        if (!arrived(kStrip) && f.now < kHarbourGateEnd - 1) return;
        note(format("back on the strip at x %.1f", transform().position().x));
        for (auto& o : f.g.shown)
            if (o) o->setActive(false);
        // Saved through the door's "Put Away" stat, and the reason a later load ends in done.
        f.g.putAway = true;
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase { starting, tutorial, toDoor, opening, goingIn, goingOut, leaving, done };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoHarbourGate"};
    // Level time at which the current phase began; the waits in the phases are measured from it,
    // so phase should change only through enter.
    float since = 0;
    bool keyDown = false;
    bool spaceDown = false;
    int pagesTurned = 0;
    bool tutorialNoted = false, secondNoted = false;
    bool lookNoted = false;
    // Level time at which the doorway was first seen to own the effect, or -1 while it does not.
    float doorwayAt = -1;
    std::string lastHazardLook = "rest";

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    // Queues one step with the pilot and returns at once; the phases find out about the arrival by
    // polling arrived.
    void walk(const char* what, Vector3 to) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, true)});
    }
    // Height is left out, so only the distance along the ground counts: 0.3 off in x and 0.3 in z
    // is about 0.42, which is near enough.
    bool arrived(Vector3 to) const {
        Vector3 d = to - transform().position();
        d.y = 0;
        return d.magnitude() < 0.5f;
    }
    std::string promptText() const {
        return gate().prompt ? gate().prompt->text : std::string("(none)");
    }
    // Tests activeInHierarchy because the pages are children of the frame: a page under a hidden
    // frame is not on screen, whatever its own flag says.
    std::string tutorialPage() const {
        for (auto& page : gate().tutorialPages)
            if (page && page->sceneObject().activeInHierarchy()) return page->text;
        return "(no page)";
    }
    float doorAngle() const { return gate().door ? gate().door->transform().eulerAngles().y : 0; }
    // Logs changes only, by comparing with the last look seen. Flare wins if both are up, and rest
    // also stands for neither being up.
    void noteHazardLook() {
        GateObjects& g = gate();
        const std::string now = g.flare && g.flare->activeSelf()   ? "flare"
                                : g.blaze && g.blaze->activeSelf() ? "blaze"
                                                                   : "rest";
        if (now == lastHazardLook) return;
        lastHazardLook = now;
        note(now == "flare"   ? "the hazard flares up"
             : now == "blaze" ? "the hazard blazes"
                              : "the hazard settles back to rest");
    }
    // Once the doorway's effect has run `after` seconds, the camera's look in a line.
    void noteLook(float after, const char* way) {
        if (lookNoted) return;
        auto* doorway = gate().doorway.get();
        if (!doorway || !doorway->postEffects) return;
        // Losing ownership clears the start time, so the delay is counted afresh the next time the
        // doorway takes the effect. If it is first seen at 10.0 with a delay of 0.4, the line is
        // written at the first update from 10.4 on.
        if (PostEffectsDoorAdaptation_OneShot::activeOwner != doorway) {
            doorwayAt = -1;
            return;
        }
        if (doorwayAt < 0) doorwayAt = levelTime();
        if (levelTime() < doorwayAt + after) return;
        lookNoted = true;
        doorwayAt = -1;
        const engine::PostProcessSettings& s = doorway->postEffects->settings;
        note(std::string(way) + format(": brightness %.2f", s.brightness) +
             format(", contrast %.2f", s.contrast) + format(", vignette %.2f", s.vignetteFade));
    }
    // Called once the doorway no longer owns the effect, so the values are those left after the
    // easing.
    void noteBase() {
        auto* doorway = gate().doorway.get();
        if (!doorway || !doorway->postEffects) return;
        const engine::PostProcessSettings& s = doorway->postEffects->settings;
        note(format("the look eased back: brightness %.2f", s.brightness) +
             format(", contrast %.2f", s.contrast) +
             (s.vignetteEnabled ? ", the vignette on" : ", the vignette off"));
    }
};

}  // namespace

void buildHarbourGateArea(std::vector<std::string>& journal) {
    GateObjects& g = gate();
    // Drops the refs and the putAway flag of an earlier build, so that the lists do not grow and a
    // new game does not start as already played.
    g = GateObjects{};
    // The hazard: a low trigger across the band, its three looks beside it.
    SceneObject& hazard = SceneObject::create("Harbour Hazard");
    hazard.transform().setPosition(kHazard + Vector3(0, 0.5f, 0));
    hazard.addComponent<engine::BoxCollider>(Vector3(1, 1, 3)).setIsTrigger(true);
    // Hidden until the starting phase, so that nobody sets it off by walking through before the
    // window.
    hazard.setActive(false);
    g.rest = &look("Hazard Rest", Vector3(0.6f, 0.3f, 0.6f));
    g.flare = &look("Hazard Flare", Vector3(0.6f, 0.9f, 0.6f));
    g.blaze = &look("Hazard Blaze", Vector3(0.8f, 1.6f, 0.8f));
    // The hazard shows its resting look until something sets it off.
    g.flare->setActive(false);
    g.blaze->setActive(false);
    auto& m = hazard.addComponent<MorvithController>();
    m.defaultMorvithPrefab = g.rest;
    m.secondMorvithPrefab = g.flare;
    m.thirdMorvithPrefab = g.blaze;
    m.activationTags = {"Player"};
    g.hazard = &m;

    // The hinged door: its trigger round the hinge, the panel a child beside it.
    SceneObject& door = SceneObject::create("Harbour Door");
    door.transform().setPosition(kDoor + Vector3(0, 1, 0));
    door.addComponent<engine::BoxCollider>(Vector3(3, 2, 3)).setIsTrigger(true);
    SceneObject& panel = SceneObject::create("Harbour Door Panel", &door.transform());
    // The panel is 1.2 wide and its centre is 0.6 from the parent, so one edge lies on the hinge
    // and turning the parent swings it like a door.
    panel.transform().setLocalPosition(Vector3(0, 0, 0.6f));
    giveBoxLook(panel, Vector3(0.1f, 2, 1.2f));
    SceneObject& canvas = menuCanvas("Harbour Door Prompt", 15);
    g.prompt = &menuLabel(canvas, " ", engine::Vector2(0, -200), 28);
    auto& hinge = door.addComponent<Door>();
    hinge.txt = g.prompt;
    g.door = &hinge;

    // The doorway behind it, its forward (east) pointing inside.
    SceneObject& doorway = SceneObject::create("Harbour Doorway");
    doorway.transform().setPosition(kDoorway + Vector3(0, 1, 0));
    // The quarter turn lays the 3 wide side of the trigger across the path and leaves it 0.4 thick
    // along x, from 29.8 to 30.2.
    doorway.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    doorway.addComponent<engine::BoxCollider>(Vector3(3, 2, 0.4f)).setIsTrigger(true);
    doorway.setActive(false);
    g.doorway = &doorway.addComponent<PostEffectsDoorAdaptation_OneShot>();

    // The gate's tutorial: two pages on a canvas of their own, opened by the sign.
    SceneObject& tutorialCanvas = menuCanvas("Harbour Tutorial Canvas", 30);
    auto& tutorials = tutorialCanvas.addComponent<tutorialUISystem>();
    tutorials.tutorialsPanel = &tutorialCanvas.transform();
    SceneObject& frame = menuPanel(tutorialCanvas, "Gate Tutorial Frame", engine::Vector2(620, 180),
                                   engine::Color(0.1f, 0.12f, 0.16f, 0.9f));
    frame.setActive(false);
    tutorialInfo gateTutorial;
    gateTutorial.Name = "Gate Controls";
    gateTutorial.panelGameObject = &frame;
    gateTutorial.pressAnyButtonToNextTutorial = true;
    gateTutorial.openTutorialDelay = 0.5f;
    for (const char* text :
         {"Walk into the hazard: it flares up, then settles", "Press E at the door to open it"}) {
        engine::Text& page = menuLabel(frame, text, engine::Vector2(0, 0), 26);
        // Both pages are placed at the same spot in the frame, so they start hidden and must be
        // shown one at a time.
        page.sceneObject().setActive(false);
        g.tutorialPages.push_back(&page);
        gateTutorial.tutorialPanelList.push_back({text, &page.sceneObject()});
    }
    tutorials.tutorialInfoList.push_back(gateTutorial);
    SceneObject& sign = SceneObject::create("Harbour Gate Sign");
    sign.transform().setPosition(Vector3(17, 0, -4.5f));
    auto& activator = sign.addComponent<tutorialActivatorSystem>();
    activator.tutorialName = "Gate";
    g.tutorialSign = &activator;

    g.shown = {&hazard, &doorway};
    // Kept through the saves: whether the gate was played through, and which of its looks the
    // hazard shows (its flare-up, cut short as the hazard is put away, leaves that look up).
    makeLevelObjectPersistent(
        door, "harbour gate",
        {yesNoStat(
            "Put Away", [] { return gate().putAway; }, [](bool away) { gate().putAway = away; })});
    // Saves the look as a number: 0 rest, 1 flare, 2 blaze. It is needed apart from the hazard's
    // own state because the looks are separate objects.
    makeLevelObjectPersistent(hazard, "harbour hazard",
                              {amountStat(
                                  "Look",
                                  [] {
                                      const GateObjects& k = gate();
                                      return k.blaze && k.blaze->activeSelf()   ? 2.0f
                                             : k.flare && k.flare->activeSelf() ? 1.0f
                                                                                : 0.0f;
                                  },
                                  [](float shown) {
                                      const GateObjects& k = gate();
                                      // Rounded before comparing, as the stat is a float: 0.98
                                      // still gives the flare. Exactly one look is switched on for
                                      // 0, 1 or 2, and none for another number.
                                      const int look = static_cast<int>(std::lround(shown));
                                      if (k.rest) k.rest->setActive(look == 0);
                                      if (k.flare) k.flare->setActive(look == 1);
                                      if (k.blaze) k.blaze->setActive(look == 2);
                                  })});
    journal.push_back("harbour gate: the hazard, the door and the doorway are built");
}

// The player must already have his controller and pause menu, as both are looked up here once. A
// camera that already has a post-processing effect keeps its settings.
void addHarbourGateDriver(SceneObject& player, DemoPilot& pilot,
                          std::vector<std::string>& journal) {
    // The doorway acts on the main camera's post-processing look: give it one at its defaults.
    if (engine::Camera* main = engine::Camera::main())
        if (!main->sceneObject().getComponent<engine::PostProcessEffect>()) {
            auto& look = main->sceneObject().addComponent<engine::PostProcessEffect>();
            look.settings.brightness = 1;
            look.settings.contrast = 1;
        }
    // The player's tutorial system, paused and resumed through his controller and pause menu.
    auto& tutorials = player.addComponent<playerTutorialSystem>();
    tutorials.tutorialsEnabled = true;
    tutorials.playerControllerManager = player.getComponent<playerController>();
    tutorials.pauseManager = player.getComponent<menuPause>();
    auto& area = player.addComponent<HarbourGateArea>();
    area.journal = &journal;
    area.pilot = &pilot;
}

}  // namespace content
