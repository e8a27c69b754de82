#include "content/levels/harbour/demoDoorYard.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/configurableJoint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/combat/grab/grabObjects.h"
#include "src/devices/props/movableDoor.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The door's hinge post and the spot the player takes it from, north of the door.
const Vector3 kHinge(27.4f, 0, -27.5f);
const Vector3 kGrabSpot(28, 0, -25.4f);
const Vector3 kStrip(14, 0, -2.5f);
constexpr float kOpenStop = 95, kOtherStop = 265;
constexpr KeyCode kGrabKey = KeyCode::O;

engine::Ref<SceneObject>& door() {
    static engine::Ref<SceneObject> d;
    return d;
}

// The door's angle about its hinge, in degrees (0..360; shut at 0).
float doorAngle() {
    SceneObject* d = door().get();
    return d ? d->transform().localEulerAngles().y : 0;
}

class DoorYard : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<DemoPilot> pilot;
    engine::Ref<playerInputManager> router;

    void update() override {
        progress.keep(phase);
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        const float now = levelTime();
        if (now < kDoorYardStart || phase == Phase::done || !door()) return;
        auto* grab = getComponent<grabObjects>();
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (keyDown) {
            keys.releaseKey(kGrabKey);
            keyDown = false;
        }
        static constexpr PhaseStep steps[] = {
            &DoorYard::idle,   &DoorYard::toDoor,  &DoorYard::aiming,
            &DoorYard::taking, &DoorYard::opening, &DoorYard::closing,
            &DoorYard::letGo,  &DoorYard::back,    &DoorYard::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, grab});
    }

    // The grab key aims the grab at what the view centres on and takes it; letting go is the
    // grab key's own (the level's base binding drops what is held).
    void inputTakeOrLetGo() {
        auto* grab = getComponent<grabObjects>();
        if (!grab || grab->isGrabbedObject()) return;
        grab->setAimingState(true);
        grab->inputGrabObject();
        grab->setAimingState(false);
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputTakeOrLetGo", &DoorYard::inputTakeOrLetGo);
        return &table;
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        grabObjects* grab;
    };
    using PhaseStep = void (DoorYard::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void idle(const Frame&) {
        walk("run south-east to the yard door", kGrabSpot);
        enter(Phase::toDoor);
    }

    void toDoor(const Frame& f) {
        if (!arrived(kGrabSpot) || f.now < since + 0.2f) return;
        enter(Phase::aiming);
    }

    void aiming(const Frame& f) {
        // The view comes round onto the door's handle before the f.grab key; the f.grab
        // aims along the view.
        engine::Camera* view = engine::Camera::main();
        const Transform* eye = view ? &view->transform() : nullptr;
        if (f.grab && view && !f.grab->mainCameraTransform)
            f.grab->mainCameraTransform = &view->transform();
        const bool onIt =
            eye && router && steerLookToward(*router, *eye, kHinge + Vector3(0.9f, 1.1f, 0));
        if (!onIt && f.now < since + 2.5f) return;
        look(0);
        press("look at the door's handle and press O, take it");
        enter(Phase::taking);
    }

    void taking(const Frame& f) {
        if (f.now < since + 0.3f) return;
        if (!f.grab || !f.grab->usingDoor) {
            note(f.grab ? "the door was not taken (" +
                              std::to_string(f.grab->physicalObjectToGrabFoundList.size()) +
                              " offered, held: " +
                              (f.grab->getGrabbedObject() ? f.grab->getGrabbedObject()->name()
                                                          : std::string("nothing")) +
                              ") " + f.grab->lastGrabRefusal
                        : "the door was not taken: no grab component");
            walkBack();
            return;
        }
        note(format("the door is in hand, shut at %.0f degrees", shut(doorAngle())));
        look(1);
        enter(Phase::opening);
    }

    void opening(const Frame& f) {
        // Pushed on well past the stop: the hinge holds it there.
        if (f.now < since + 2) return;
        note(format("pushed open, the door stops at %.0f degrees", doorAngle()));
        look(-1);
        enter(Phase::closing);
    }

    void closing(const Frame& f) {
        if (f.now < since + 4) return;
        look(0);
        note(format("pulled back through shut, it stops at %.0f degrees the other way",
                    doorAngle()));
        press("press O, let go of the door");
        enter(Phase::letGo);
    }

    void letGo(const Frame& f) {
        if (f.now < since + 0.5f) return;
        note(format(f.grab && !f.grab->isGrabbedObject() ? "let go, the door stays at %.0f degrees"
                                                         : "the door is still held at %.0f degrees",
                    doorAngle()));
        walkBack();
    }

    void back(const Frame& f) {
        if (!arrived(kStrip) && f.now < kDoorYardEnd - 1) return;
        note(format("back on the strip at x %.1f", transform().position().x));
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase { idle, toDoor, aiming, taking, opening, closing, letGo, back, done };
    Phase phase = Phase::idle;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoDoorYard"};
    float since = 0;
    bool keyDown = false;

    static float shut(float angle) { return angle > 180 ? angle - 360 : angle; }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "door yard: " + what);
    }
    void press(const char* what) {
        AreaDriver::hands().pressKey(kGrabKey);
        keyDown = true;
        note(what);
    }
    // The look input's vertical push, as a hand on the mouse would give it.
    void look(float vertical) {
        if (playerInputManager* r = router.get()) {
            r->manualMouseHorizontalInput = 0;
            r->manualMouseVerticalInput = vertical;
        }
    }
    void walk(const char* what, Vector3 to) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, true, 0.4f)});
    }
    void walkBack() {
        look(0);
        walk("run back to the strip", kStrip);
        enter(Phase::back);
    }
    bool arrived(Vector3 to) const {
        Vector3 d = to - transform().position();
        d.y = 0;
        return d.magnitude() < 0.6f;
    }
};

}  // namespace

void buildDoorYardArea(std::vector<std::string>& journal) {
    // The posts either side of the doorway and the lintel over it.
    for (const float x : {kHinge.x - 0.15f, kHinge.x + 1.35f}) {
        SceneObject& post =
            box("Yard Door Post", Vector3(x, 1.25f, kHinge.z), Vector3(0.2f, 2.5f, 0.2f));
        giveBoxLook(post, Vector3(0.2f, 2.5f, 0.2f));
    }
    SceneObject& lintel = box("Yard Door Lintel", Vector3(kHinge.x + 0.6f, 2.6f, kHinge.z),
                              Vector3(1.7f, 0.2f, 0.2f));
    giveBoxLook(lintel, Vector3(1.7f, 0.2f, 0.2f));

    // The door: its origin on the hinge, the panel reaching east from it. A joint holds it to
    // its post; the hinge lets it turn 95 degrees one way and 95 the other.
    SceneObject& d = SceneObject::create("Yard Door");
    d.transform().setPosition(kHinge + Vector3(0, 0.05f, 0));
    auto& body = d.addComponent<engine::Rigidbody>();
    body.setMass(30);
    body.setUseGravity(false);
    d.addComponent<engine::BoxCollider>(Vector3(1.2f, 2.2f, 0.08f), Vector3(0.6f, 1.1f, 0));
    auto& joint = d.addComponent<engine::ConfigurableJoint>();
    joint.setAxis(Vector3(0, 1, 0));
    joint.xMotion = joint.yMotion = joint.zMotion = engine::ConfigurableJointMotion::Locked;
    auto& hinge = d.addComponent<movableDoor>();
    hinge.limitXAxis = engine::Vector2(kOpenStop, kOtherStop);
    hinge.rotationSpeed = 60;
    // Taken by the aim of a character who looks at it.
    d.setTag("door");
    SceneObject& panel = SceneObject::create("Yard Door Panel", &d.transform());
    panel.transform().setLocalPosition(Vector3(0.6f, 1.1f, 0));
    giveBoxLook(panel, Vector3(1.2f, 2.2f, 0.08f));
    door() = &d;
    journal.push_back("Door yard built: a door on its hinge post at (27.4, 0, -27.5)");
}

void playDoorYardArea(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* router = body.getComponent<playerInputManager>();
    auto* grab = body.getComponent<grabObjects>();
    if (!router || !grab) return;
    addLevelKeyGroup(*router, "Door Yard", {{"Grab", kGrabKey}},
                     {{"Grab", 0, inputManager::buttonType::getKeyDown}});
    grab->ableToGrabTags.push_back("door");
    auto& area = body.addComponent<DoorYard>();
    router->bindInputHandler("Door Yard", "Grab", area, "inputTakeOrLetGo");
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.router = router;
}

}  // namespace content
