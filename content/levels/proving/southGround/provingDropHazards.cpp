/*
 * Hangs two boxes over two dummies, wires a lever that lets both fall, and queues a run that pulls
 * the lever and reports the outcome. No script moves the loads: they are held as kinematic bodies,
 * the lever clears that flag, and physics does the rest. Collision components on the loads then
 * turn the impact into damage. The build step stores the dummies, the loads and the crate's health
 * in a shared static record, which has to be filled before the station takes its first note.
 */
#include "content/levels/proving/southGround/provingDropHazards.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/health.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/props/checkCollisionToApplyDamage.h"
#include "src/devices/props/damageCharacterOnCollision.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// Midway between the dummies, at 1.5 m to either side in x, and 4 m short of them, clear of the
// falling loads.
const Vector3 kLeverStand(15, 0, -54);
const Vector3 kWeightDummy(13.5f, 1, -58);
const Vector3 kCrateDummy(16.5f, 1, -58);
// Hung 2.5 m over the dummies' heads.
constexpr float kHangHeight = 4.8f;

// The loads are kept beside the healths because health alone can't tell a hanging load from a
// fallen one.
struct DropParts {
    engine::Ref<health> weightDummy, crateDummy, crateLife;
    engine::Ref<SceneObject> weight, crate;
};
DropParts& dropParts() {
    static DropParts parts;
    return parts;
}

// Rounds to the nearest whole number, so 0.4 health left reads as 0 even though it isn't spent.
std::string whole(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

class DropHazardsStation : public ProvingStation {
  public:
    DropHazardsStation() : ProvingStation("drop hazards", kDropHazardsStart, kDropHazardsEnd) {}

  private:
    // The order of the tests matters: a broken crate is switched off but still has a position, so
    // without the first test it would be reported as fallen.
    static const char* place(const engine::Ref<SceneObject>& load) {
        if (!load || !load->activeSelf()) return "is broken and gone";
        // The 0.2 m margin keeps small offsets from counting as a fall: a centre above 4.6 still
        // hangs. The weight at rest on the ground has its centre near 0.3, and on a dummy's head
        // near 2.3, so both read as fallen.
        return load->transform().position().y > kHangHeight - 0.2f ? "hangs" : "has fallen";
    }
    std::string status() const {
        const DropParts& p = dropParts();
        return std::string("the weight ") + place(p.weight) + ", its dummy " +
               whole(p.weightDummy->getCurrentHealthAmount()) + "; the crate " + place(p.crate) +
               " at " + whole(p.crateLife->getCurrentHealthAmount()) + " health, its dummy " +
               whole(p.crateDummy->getCurrentHealthAmount());
    }
    // Takes the first note at once and queues the rest, so the status inside the lambda is read
    // after the loads have dropped.
    void begin() override {
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kLeverStand.x, 0, kSouthGroundEdge - 1), "walk east along the edge");
        walk(kLeverStand, "walk to the release lever");
        // The name must match the one given to provingDevice in the build step.
        actions.push_back({0.2f, [this] { return use("Drop Release"); }});
        // A fall of 2.5 m takes about 0.7 s under Earth's gravity, so a wait of 1.5 s leaves both
        // loads time to land before the note.
        actions.push_back({1.5f, [this] {
                               note("after the lever: " + status());
                               frameKeyMoment(Vector3(15, 2.5f, -53), Vector3(15, 1, -58));
                               return true;
                           }});
        walk(Vector3(kLeverStand.x, 0, kSouthGroundEdge - 1), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

health& dummy(const char* name, Vector3 centre) {
    SceneObject& body =
        provingBlock(name, centre, Vector3(0.9f, 2, 0.9f), Color(0.5f, 0.5f, 0.55f, 1));
    return provingTarget(body, 100);
}

// A loose box held still over `below` until the lever lets it fall.
SceneObject& hungLoad(const char* name, Vector3 below, Vector3 size, float mass, Color colour) {
    SceneObject& load = SceneObject::create(name);
    // Only x and z are taken from `below`; the height is the same for each load, whatever the
    // dummy's own y.
    load.transform().setPosition(Vector3(below.x, kHangHeight, below.z));
    load.addComponent<engine::BoxCollider>(size);
    auto& body = load.addComponent<engine::Rigidbody>();
    body.setMass(mass);
    // While kinematic, the body ignores gravity and stays where it was put. Without this the load
    // would drop as soon as physics ran.
    body.setIsKinematic(true);
    giveBoxLook(load, size);
    giveColourLook(load, colour, name);
    return load;
}

}  // namespace

// The dummies come first, then the loads, and last the lever, because its listeners need the
// loads' rigidbodies to exist.
void buildDropHazardsStation(std::vector<std::string>& journal) {
    provingSouthGround();
    DropParts& p = dropParts();
    p.weightDummy = &dummy("Weight Dummy", kWeightDummy);
    p.crateDummy = &dummy("Crate Dummy", kCrateDummy);

    // The iron weight: its blow hurts by the speed of the impact, without killing outright.
    SceneObject& weight = hungLoad("Iron Weight", kWeightDummy, Vector3(0.6f, 0.6f, 0.6f), 40,
                                   Color(0.25f, 0.25f, 0.28f, 1));
    // A save keeps where the weight fell.
    makeLooseObjectPersistent(weight, "iron weight");
    auto& blow = weight.addComponent<damageCharacterOnCollision>();
    blow.killCharacterOnCollision = false;
    blow.applyDamageWhenPushCharacter = true;
    blow.addForceToRigidbodies = false;
    blow.useMinimumCollisionSpeed = true;
    // Keeps light touches from hurting. Under Earth's gravity a drop of about 0.46 m reaches 3
    // m/s, while the 2.5 m drop here ends near 7 m/s, well over the limit.
    blow.minimumCollisionSpeed = 3;
    blow.damageMultiplier = 5;

    // The brittle crate: its blow hurts what it lands on and its own health alike.
    SceneObject& crate = hungLoad("Brittle Crate", kCrateDummy, Vector3(0.7f, 0.7f, 0.7f), 8,
                                  Color(0.6f, 0.42f, 0.2f, 1));
    // This health sits on the crate itself, apart from the dummy's, and is much lower: 30 against
    // 100.
    health& crateLife = provingTarget(crate, 30);
    auto& impact = crate.addComponent<checkCollisionToApplyDamage>();
    impact.useMinimumCollisionSpeed = true;
    impact.minimumCollisionSpeed = 3;
    impact.applyDamageOnDetectedObject = true;
    // The two multipliers are separate: 2 weighs the blow for what the crate hits, and 5 further
    // down weighs it for the crate, so the crate suffers more from the same impact.
    impact.damageMultiplierOnObjectDetected = 2;
    impact.applyDamageOnObject = true;
    impact.damageMultiplier = 5;
    // Tells the component which health takes the crate's own share of the blow.
    impact.mainHealthManagement = &crateLife;
    // Broken, it leaves the scene.
    crateLife.deadFuncionCall.addPersistentListener(crate, &SceneObject::setActive, false);

    // The use area is centred 0.3 m in front of the stand and is 1.4 m deep, so it spans z -55 to
    // -53.6 and contains the spot at z -54 where the pilot stops.
    electronicDevice& lever = provingDevice("Drop Release", kLeverStand + Vector3(0, 1, -0.3f),
                                            Vector3(1.4f, 2, 1.4f), "Release");
    provingBlock("Drop Release Post", kLeverStand + Vector3(0, 0.6f, -1.2f),
                 Vector3(0.2f, 1.2f, 0.2f), Color(0.7f, 0.6f, 0.1f, 1));
    // One use frees both loads at once. hungLoad gives each a rigidbody, so the lookup finds one,
    // and the fixed argument false makes a second use of the lever change nothing more.
    for (SceneObject* load : {&weight, &crate})
        lever.functionToUseDevice.addPersistentListener(*load->getComponent<engine::Rigidbody>(),
                                                        &engine::Rigidbody::setIsKinematic, false);
    // The gantry they hang from.
    provingBlock("Drop Gantry", Vector3(15, kHangHeight + 0.5f, -58), Vector3(5, 0.2f, 0.4f),
                 Color(0.4f, 0.4f, 0.42f, 1));

    // Stored for the station, which tells from these whether each load hangs, has fallen or is
    // gone.
    p.weight = &weight;
    p.crate = &crate;
    p.crateLife = &crateLife;
    journal.push_back(
        "proving: the drop hazards hang over two dummies at x 15 on the south ground");
}

// Adds just the scripted run; the hazards themselves work for a player without it.
void playDropHazardsStation(LevelPlayer& player) {
    player.object.addComponent<DropHazardsStation>().journal = &player.journal;
}

}  // namespace content
