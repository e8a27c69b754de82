#include "content/levels/proving/lab/provingRefraction.h"

#include <string>
#include <vector>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/special/weaponLaser.h"
#include "src/devices/props/laserConnector.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"
#include "src/devices/props/refractionCube.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kStation = "refraction cube";
constexpr int kIgnoreRaycast = 2;
const Color kWhite(1, 1, 1, 1);
const Color kRed(0.9f, 0.15f, 0.1f, 1);
// The emitter shines south along x 0 at chest height; the player standing on kFirstSpot catches
// it on the front of his body. The cube stands level with that catch point, so the beam it
// passes on runs east along the same line onto kSecondSpot.
const Vector3 kEmitter(0, 1.3f, 38);
const Vector3 kFirstSpot(0, 0, 32);
const Vector3 kCube(8, 1.3f, 32.35f);
const Vector3 kSecondSpot(16, 0, 32.35f);
const Vector3 kReceiver(16, 1.3f, 38);
const Vector3 kBreakSpot(0, 0, 35);
const Vector3 kStrip(-7.5f, 0, -2.5f);

int playerLayer() {
    return engine::LayerMask::nameToLayer("Player");
}

void say(std::vector<std::string>* journal, const std::string& what) {
    if (journal) journal->push_back(timeStamp() + kStation + ": " + what);
}

// A beam's line with a material of its own whose tint is the beam's colour (what the beams
// read and pass on), drawn in that colour.
engine::LineRenderer& beamLine(SceneObject& object, Color tint, const char* name) {
    auto& line = object.addComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.05f;
    line.startColor = line.endColor = tint;
    engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
    look->setName(name);
    look->setColor(tint);
    look->setColor("_TintColor", tint);
    line.setSharedMaterial(look);
    return line;
}

// A connector: the beam that carries a caught beam on from the catch point to its target (its
// layers are set once the player's layer is known).
laserConnector& connectorFor(laserDevice& device, const char* name, Color tint) {
    SceneObject& object = SceneObject::create(name);
    beamLine(object, tint, name);
    auto& connector = object.addComponent<laserConnector>();
    object.setActive(false);
    device.laserConnector = &object;
    return connector;
}

// What the receiver powers: a lamp above it that glows while it is powered.
class ReceiverLamp : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    bool lit = false;

    void setPowered(bool state) {
        lit = state;
        if (auto* r = sceneObject().getComponent<engine::MeshRenderer>())
            if (engine::Material* m = r->material())
                m->setColor(state ? Color(1, 0.85f, 0.3f, 1) : Color(0.25f, 0.25f, 0.25f, 1));
        say(journal, std::string("the receiver's lamp is ") + (state ? "lit" : "dark"));
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("setPowered", &ReceiverLamp::setPowered);
        return &table;
    }
};

// The player's hand on the held beam: while the beam is off, the beam of a laser device that
// rests on his body is the one it will carry (the catch); once the beam has handed the caught
// beam on, it forgets it and goes out. The key switches the beam on and off.
class HeldBeamHand : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<weaponLaser> beam;
    std::vector<engine::Ref<laserDevice>> devices;

    bool on() const {
        weaponLaser* b = beam.get();
        return b && b->weaponLaserEnabled && b->sceneObject().activeSelf();
    }

    void inputToggleHeldBeam() {
        weaponLaser* b = beam.get();
        if (!b) return;
        const bool state = !on();
        if (state) b->sceneObject().setActive(true);
        b->setWeaponLaserState(state);
    }

    void update() override {
        weaponLaser* b = beam.get();
        if (!b) return;
        if (held_ && !b->currentLaser) {
            // The beam went on to its target: it holds nothing any more.
            say(journal, "the held beam hands the " + held_->sceneObject().name() + " beam on");
            held_ = nullptr;
            b->removeLaserInfo();
            b->sceneObject().setActive(true);
            b->setWeaponLaserState(false);
            return;
        }
        if (on()) return;
        for (const engine::Ref<laserDevice>& ref : devices) {
            laserDevice* d = ref.get();
            if (!d || !d->sceneObject().activeInHierarchy() || d->assigned || !d->playerDetected ||
                !d->forceFieldEnabled)
                continue;
            if (held_ != d) {
                say(journal, "the " + d->sceneObject().name() + " beam falls on the player");
                b->removeLaserInfo();
            }
            held_ = d;
            b->setLaserInfo(static_cast<int>(d->lasertype), &d->sceneObject(), d->hitPointPosition);
        }
    }

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputToggleHeldBeam", &HeldBeamHand::inputToggleHeldBeam);
        return &table;
    }

  private:
    engine::Ref<laserDevice> held_;
};

struct RefractionParts {
    engine::Ref<laserDevice> emitter, cubeDevice;
    engine::Ref<refractionCube> cube;
    engine::Ref<laserReceiver> receiver;
    engine::Ref<ReceiverLamp> lamp;
    std::vector<engine::Ref<laserConnector>> connectors;
};
RefractionParts& refractionParts() {
    static RefractionParts parts;
    return parts;
}

class RefractionStation : public WeaponHandsStation {
  public:
    RefractionStation() : WeaponHandsStation(kStation, kRefractionCubeStart, kRefractionCubeEnd) {}

  private:
    Vector3 secondSpot_ = kSecondSpot;
    Vector3 lastPosition_, stepOut_;
    int stillFrames_ = 0;

    std::string status() const {
        const RefractionParts& p = refractionParts();
        std::string s = p.cube && p.cube->isRefracting() ? "the cube refracts" : "the cube is idle";
        s += p.receiver && p.receiver->connected ? ", the receiver is powered"
                                                 : ", the receiver is not powered";
        return s;
    }
    void report(const char* after) {
        actions.push_back({1.0f, [this, after] {
                               note(std::string(after) + ": " + status());
                               return true;
                           }});
    }
    void aim(Vector3 point) {
        actions.push_back({0, [this, point] {
                               lookAt(point);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
    }
    // Walks to the cube's beam, `east` metres east of the second spot.
    void walkAlongside(float east, const char* what) {
        actions.push_back(
            {0, [this, east, what] { return walkTo(secondSpot_ + Vector3(east, 0, 0), what); }});
        actions.push_back(
            {0, [this, east] { return standsAt(secondSpot_ + Vector3(east, 0, 0), 0.5f); }});
    }
    // The catch point is on the body: the beam goes on only once the body has come to rest,
    // or a last step back into the caught beam would cut it again at once.
    void switchBeam(const char* what) {
        actions.push_back({0.3f, [this] { return stillFrames_ >= 10; }});
        actions.push_back({0, [this, what] { return tap(kHeldBeamKey, what); }});
    }
    void watch() override {
        WeaponHandsStation::watch();
        const Vector3 here = transform().position();
        stillFrames_ = (here - lastPosition_).magnitude() < 0.001f ? stillFrames_ + 1 : 0;
        lastPosition_ = here;
    }
    void begin() override {
        note("the emitter shines south; " + status());
        walk(kStrip, "walk west along the strip");
        walk(Vector3(kStrip.x, 0, 20), "walk north past the machines");
        walk(Vector3(kFirstSpot.x, 0, 28), "walk to the emitter's line");
        walk(kFirstSpot, "step into the emitter's beam");
        aim(kReceiver);
        switchBeam("press ;, the held beam on");
        report("the white beam aimed at the receiver");
        aim(kCube);
        report("the white beam aimed at the red cube");
        actions.push_back({0, [this] {
                               stopLooking();
                               return true;
                           }});
        walk(Vector3(kFirstSpot.x, 0, 28), "step back out of the beam");
        walk(Vector3(kSecondSpot.x + 3, 0, 28), "walk east below the cube's beam");
        // The cube's beam runs on along the line from the catch point to the cube: where it
        // crosses x 16 is found from the beam itself, and the pilot walks in along it from the
        // east, so that he stops on its line.
        actions.push_back({0, [this] {
                               secondSpot_ = kSecondSpot;
                               if (laserDevice* d = refractionParts().cubeDevice.get()) {
                                   const Vector3 from = d->transform().position();
                                   const Vector3 along = d->transform().forward();
                                   if (along.x > 0.1f)
                                       secondSpot_.z =
                                           from.z + along.z * (kSecondSpot.x - from.x) / along.x;
                               }
                               return true;
                           }});
        walkAlongside(3, "walk north into the cube's beam");
        walkAlongside(0, "walk west along the cube's beam");
        aim(kReceiver);
        switchBeam("press ;, the held beam on");
        actions.push_back({1.0f, [this] {
                               frameKeyMoment(Vector3(8, 4, 25), Vector3(9, 1.3f, 34));
                               note("the red beam aimed at the receiver: " + status());
                               return true;
                           }});
        actions.push_back({0, [this] {
                               stopLooking();
                               return true;
                           }});
        // Out of the beam east first, along it and away from the cube: a step west would put
        // the body back into the caught beam before its catch point and cut it.
        actions.push_back({0, [this] {
                               stepOut_ = transform().position() + Vector3(1.5f, 0, 0);
                               return walkTo(stepOut_, "step back out of the beam");
                           }});
        actions.push_back({0, [this] { return standsAt(stepOut_, 0.5f); }});
        walk(Vector3(kSecondSpot.x + 1.5f, 0, 28), "walk south");
        report("stepped out of the cube's beam");
        walk(Vector3(-3, 0, 28), "walk west");
        walk(Vector3(-3, 0, kBreakSpot.z), "walk north beside the emitter's beam");
        walk(kBreakSpot, "step into the emitter's beam before its catch point");
        report("the emitter's beam cut");
        walk(Vector3(kStrip.x, 0, kBreakSpot.z), "walk west out of the beam");
        walk(kStrip, "walk back south");
        walkBackToStrip(Vector3(-4, 0, kStrip.z));
    }
};

}  // namespace

void buildRefractionCubeStation(std::vector<std::string>& journal) {
    RefractionParts& parts = refractionParts();
    parts = {};
    const int beamLayers = ~(1 << kIgnoreRaycast);

    // The emitter: a housing and, just in front of it, the beam shining south.
    provingBlock("Laser Emitter Housing", kEmitter + Vector3(0, 0, 0.35f),
                 Vector3(0.4f, 0.4f, 0.4f), Color(0.3f, 0.3f, 0.35f, 1));
    SceneObject& emitterObject = SceneObject::create("Laser Emitter");
    emitterObject.transform().setPosition(kEmitter);
    emitterObject.transform().setRotation(Quaternion::lookRotation(Vector3(0, 0, -1)));
    beamLine(emitterObject, kWhite, "Laser Emitter Beam");
    auto& emitter = emitterObject.addComponent<laserDevice>();
    emitter.layer.value = beamLayers;
    parts.connectors.push_back(&connectorFor(emitter, "Laser Emitter Connector", kWhite));
    parts.emitter = &emitter;
    // A wall behind the first spot takes the emitter's beam while nobody catches it.
    provingBlock("Emitter Backstop", Vector3(0, 1, 24), Vector3(2, 2, 0.3f),
                 Color(0.4f, 0.4f, 0.4f, 1));

    // The red cube and, as its first child, its own laser device, off until a beam is passed
    // to it; it shines on with the cube's colour.
    SceneObject& cubeObject = provingBlock("Refraction Cube", kCube, Vector3(0.8f, 0.8f, 0.8f),
                                           Color(0.5f, 0.5f, 0.5f, 1));
    auto& cube = cubeObject.addComponent<refractionCube>();
    cube.refractionCubeColor = kRed;
    SceneObject& cubeBeam = SceneObject::create("Refraction Cube Beam", &cubeObject.transform());
    cubeBeam.transform().setLocalPosition(Vector3::zero());
    beamLine(cubeBeam, kRed, "Refraction Cube Beam");
    auto& cubeDevice = cubeBeam.addComponent<laserDevice>();
    cubeDevice.layer.value = beamLayers;
    parts.connectors.push_back(&connectorFor(cubeDevice, "Refraction Cube Connector", kRed));
    cubeBeam.setActive(false);
    cube.cubeLaserDeviceGameObject = &cubeBeam;
    parts.cube = &cube;
    parts.cubeDevice = &cubeDevice;
    provingBlock("Cube Beam Backstop", Vector3(22, 1, kCube.z), Vector3(0.3f, 2, 2),
                 Color(0.4f, 0.4f, 0.4f, 1));

    // The receiver takes a red beam only; its first child turns while it is powered, and it
    // powers the lamp above it.
    SceneObject& receiverObject =
        provingBlock("Laser Receiver", kReceiver, Vector3(1, 1, 1), Color(0.35f, 0.35f, 0.4f, 1));
    SceneObject& dial = SceneObject::create("Laser Receiver Dial", &receiverObject.transform());
    dial.transform().setLocalPosition(Vector3(0, 0, -0.55f));
    giveBoxLook(dial, Vector3(0.5f, 0.5f, 0.05f));
    giveColourLook(dial, kWhite, "Laser Receiver Dial");
    auto& receiver = receiverObject.addComponent<laserReceiver>();
    receiver.colorNeeded = kRed;
    SceneObject& lampObject = SceneObject::create("Receiver Lamp");
    lampObject.transform().setPosition(kReceiver + Vector3(0, 1, 0));
    giveBoxLook(lampObject, Vector3(0.4f, 0.4f, 0.4f));
    giveColourLook(lampObject, Color(0.25f, 0.25f, 0.25f, 1), "Receiver Lamp");
    auto& lamp = lampObject.addComponent<ReceiverLamp>();
    lamp.journal = &journal;
    receiver.objectToConnect = &lampObject;
    receiver.activeFunctionName = "setPowered";
    parts.receiver = &receiver;
    parts.lamp = &lamp;
    journal.push_back(
        "proving: the laser emitter stands at x 0, z 38, the red refraction cube at x 8 and the "
        "receiver at x 16");
}

void playRefractionCubeStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    RefractionParts& parts = refractionParts();
    // The connectors start inside the player's body, where they caught the beam: their layers
    // leave his out.
    for (const engine::Ref<laserConnector>& connector : parts.connectors)
        if (laserConnector* c = connector.get())
            c->layer.value = ~((1 << kIgnoreRaycast) | (1 << playerLayer()));
    // The held beam, at the right hand, aimed along the player's view.
    SceneObject& beamObject = SceneObject::create("Held Laser Beam", &body.transform());
    beamObject.transform().setLocalPosition(Vector3(0.25f, 1.3f, 0.3f));
    beamLine(beamObject, kWhite, "Held Laser Beam");
    auto& beam = beamObject.addComponent<weaponLaser>();
    beam.layer.value = ~((1 << kIgnoreRaycast) | (1 << playerLayer()));
    beam.laserDamage = 0;
    if (auto* registry = body.getComponent<playerComponentsManager>())
        if (playerCamera* camera = registry->getPlayerCamera())
            beam.mainCameraTransform = camera->getCameraTransform();
    auto& hand = body.addComponent<HeldBeamHand>();
    hand.journal = &player.journal;
    hand.beam = &beam;
    hand.devices = {parts.emitter, parts.cubeDevice};
    // Every gamepad button of the level's table has its action: the switch is a key only.
    if (auto* router = body.getComponent<playerInputManager>()) {
        addLevelKeyGroup(*router, "Laser Puzzle", {{"Held Beam", kHeldBeamKey, "Semicolon"}},
                         {{"Held Beam", 0, inputManager::buttonType::getKeyDown}});
        router->bindInputHandler("Laser Puzzle", "Held Beam", hand, "inputToggleHeldBeam");
    }
    body.addComponent<RefractionStation>().journal = &player.journal;
}

}  // namespace content
