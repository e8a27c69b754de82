/*
 * Builds two crates of different weight, limits the player's strength, and scripts a try at
 * lifting the heavy one, a push by its handle and a carry of the light one. Lifting is decided by
 * the grab component from the crate's weight and the player's strength; the station reads the
 * outcome and any refusal. The push goes from the handle device's use event through DragHandle to
 * the crate's drag component, whose event for a player who strays comes back to the same handle.
 * The build fills the shared record and must come before the script, whose steps use the heavy
 * crate from it directly.
 */
#include "content/levels/proving/northGround/provingWeighedCrates.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingNorthGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/special/dragObjectSystem.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Has to lie between the two weights given in the build, 10 and 200, or the two crates would no
// longer behave differently.
constexpr float kStrength = 50;
// The heights are half of each crate's side, 0.25 for 0.5 m and 0.4 for 0.8 m, so both stand on
// the ground at height 0. A change of side needs a change here.
const Vector3 kLightCrate(18.5f, 0.25f, 53);
const Vector3 kHeavyCrate(21.5f, 0.4f, 53);

// Names the device in the build and finds it again in the script's use steps, so both go through
// this one constant.
constexpr const char* kHandleName = "Heavy Crate Handle";

// The two crates and the heavy one's drag component, set by the build and read by the station.
struct CrateParts {
    engine::Ref<SceneObject> light, heavy;
    engine::Ref<dragObjectSystem> drag;
};
CrateParts& crateParts() {
    static CrateParts parts;
    return parts;
}

// The heavy crate's handle: its use hands the crate the player and starts the push, and the next
// use, or the player straying from his spot behind the crate, ends it.
class DragHandle : public engine::Behaviour {
  public:
    // Set by the build. While it is empty the methods below do nothing.
    engine::Ref<dragObjectSystem> drag;

    // Reached by message name through the table below, not by a listener. It tells the drag who is
    // pushing, which it needs to know when use() starts the push.
    void setCurrentUser(SceneObject* user) {
        if (dragObjectSystem* d = drag.get()) d->setCurrentPlayer(user);
    }
    // A toggle that asks the drag for its state and keeps no flag of its own. If the push was
    // ended by letGo(), the next use therefore takes hold again and does not try to drop a crate
    // already free.
    void use() {
        dragObjectSystem* d = drag.get();
        if (!d) return;
        if (d->objectGrabbed)
            d->dropObject();
        else
            d->grabObject();
    }
    // Tests the state first, so the event does nothing once the crate has been dropped.
    void letGo() {
        if (dragObjectSystem* d = drag.get(); d && d->objectGrabbed) d->dropObject();
    }

    // Built once, on the first call, from a copy of the base class's table with one entry added.
    // Starting from the base table keeps its messages reachable on the handle.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setCurrentUser", &DragHandle::setCurrentUser);
        return &table;
    }
};

// Runs its steps in order, each one ending when it returns true. The refusal comes first, as it is
// the reason for the push that follows.
class WeighedCratesStation : public ProvingStation {
  public:
    WeighedCratesStation()
        : ProvingStation("weighed crates", kWeighedCratesStart, kWeighedCratesEnd) {}

  private:
    // The heavy crate's z when the handle was taken, from which the length of the push is
    // measured.
    float startZ = 0;

    grabObjects* grab() const { return sceneObject().getComponent<grabObjects>(); }
    // True when the player has a grab component, the crate still exists and it is the very object
    // in his hands. A true result therefore also means that grab() is not null.
    bool holds(const engine::Ref<SceneObject>& crate) const {
        grabObjects* g = grab();
        return g && crate && g->getGrabbedObject() == crate.get();
    }
    void pressGrab(const char* what) {
        actions.push_back({0.4f, [this, what] { return tap(engine::KeyCode::F, what); }});
    }

    void begin() override {
        walkWay(NorthWay::there());
        walk(Vector3(kHeavyCrate.x, 0, NorthWay::northEast.z), "walk west along the north ground");
        // He stops at z 51.8, 1.2 m from the crate's middle. The crate's grab zone is 2.6 m deep
        // and begins at z 51.7, so he stands 0.1 m inside it; stopping farther off would leave the
        // F key without a crate.
        walk(Vector3(kHeavyCrate.x, 0, kHeavyCrate.z - 1.2f), "walk up to the heavy crate");
        pressGrab("press F at the heavy crate");
        actions.push_back({0.5f, [this] {
                               grabObjects* g = grab();
                               // The refusal text comes from the grab component, so the journal
                               // gives its own reason. The question mark stands for a player
                               // without that component.
                               note(holds(crateParts().heavy)
                                        ? "the heavy crate is lifted"
                                        : "the heavy crate stays: " +
                                              (g ? g->lastGrabRefusal : std::string("?")));
                               return true;
                           }});
        // Too heavy to lift, the heavy crate is pushed by its handle.
        actions.push_back({0.3f, [this] { return use(kHandleName); }});
        actions.push_back({0.8f, [this] {
                               const dragObjectSystem* d = crateParts().drag.get();
                               // Taken after the handle is used and before he walks, so that the
                               // measure covers the push alone.
                               startZ = crateParts().heavy->transform().position().z;
                               note(d && d->objectGrabbed ? "the heavy crate is taken by its handle"
                                                          : "the handle does not take the crate");
                               return true;
                           }});
        // He walks to z 54.8 and the crate is held 1.3 m ahead of him, so it ends near z 56.1,
        // about 3.1 m from where it began.
        walk(Vector3(kHeavyCrate.x, 0, kHeavyCrate.z + 1.8f), "push the heavy crate north");
        actions.push_back({0.3f, [this] {
                               note(format("pushed the heavy crate %.1f m north",
                                           crateParts().heavy->transform().position().z - startZ));
                               // The second use of the same handle, which makes the toggle drop
                               // the crate.
                               return use(kHandleName);
                           }});
        actions.push_back({0.3f, [this] {
                               const dragObjectSystem* d = crateParts().drag.get();
                               note(d && !d->objectGrabbed ? "the heavy crate is let go"
                                                           : "the heavy crate is still held");
                               return true;
                           }});
        walk(Vector3(kLightCrate.x, 0, kHeavyCrate.z + 1.8f), "walk west");
        walk(Vector3(kLightCrate.x, 0, kLightCrate.z - 1.2f), "walk up to the light crate");
        pressGrab("press F at the light crate");
        actions.push_back({0.5f, [this] {
                               grabObjects* g = grab();
                               // The carried branch reads the grab component without a test, which
                               // holds() has already made; the other branch has to test it.
                               note(holds(crateParts().light)
                                        ? format("the light crate is carried, weighing %.0f",
                                                 g->currentObjectWeight) +
                                              format(" of his strength %.0f", g->strengthAmount)
                                        : "the light crate stays: " +
                                              (g ? g->lastGrabRefusal : std::string("?")));
                               return true;
                           }});
        walk(Vector3(kLightCrate.x, 0, kLightCrate.z - 3), "carry it south");
        pressGrab("press F, set the light crate down");
        actions.push_back({0.5f, [this] {
                               note(holds(crateParts().light) ? "the light crate is still held"
                                                              : "the light crate is set down");
                               return true;
                           }});
        walk(Vector3(kLightCrate.x, 0, NorthWay::northEast.z),
             "walk south to the north ground's edge");
        walk(NorthWay::northEast, "walk east along the north ground");
        walkBackToStrip(NorthWay::home());
    }
};

// A crate carried in both hands, offered inside its grab zone, with the grab settings of its
// weight.
SceneObject& crate(const char* name, Vector3 at, float side, float mass, float weight,
                   Color colour) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(at);
    // One size serves the collider, the look and the carried shape, so that they agree.
    const Vector3 size(side, side, side);
    o.addComponent<engine::BoxCollider>(size);
    o.addComponent<engine::Rigidbody>().setMass(mass);
    giveBoxLook(o, size);
    giveColourLook(o, colour, name);
    auto& carry = o.addComponent<grabPhysicalObjectSystem>();
    carry.colliderScale = size;
    // The sign picks the side, +1 for the right hand and -1 for the left. With a side of 0.5 the
    // hands sit at x 0.27 and -0.27, 2 cm outside the crate's faces. They are children of the
    // crate and move with it.
    for (const float hand : {1.0f, -1.0f}) {
        SceneObject& h = SceneObject::create(
            std::string(name) + (hand > 0 ? " Right Hand" : " Left Hand"), &o.transform());
        h.transform().setLocalPosition(Vector3(hand * (side / 2 + 0.02f), 0.05f, -0.05f));
        (hand > 0 ? carry.rightHandPosition : carry.lefHandPosition) = &h.transform();
    }
    // A child of the crate, so the offer to grab goes wherever the crate is carried or pushed. It
    // is a trigger and does not block the player, and its size is the same for both crates.
    SceneObject& zone = SceneObject::create(std::string(name) + " Grab Zone", &o.transform());
    zone.setLayer(kTriggerVolumeLayer);
    zone.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 2.6f)).setIsTrigger(true);
    auto& properties = o.addComponent<grabObjectProperties>();
    // Separate from the rigidbody's mass: the light crate has mass 5 and weight 10, the heavy one
    // 80 and 200. Changing one leaves the other as it was.
    properties.objectWeight = weight;
    return o;
}

}  // namespace

void buildWeighedCratesStation(std::vector<std::string>& journal) {
    // Cleared first, so nothing from an earlier build is left in the record.
    crateParts() = {};
    provingNorthGround();
    crateParts().light =
        &crate("Light Crate", kLightCrate, 0.5f, 5, 10, Color(0.75f, 0.6f, 0.35f, 1));
    crateParts().heavy =
        &crate("Heavy Crate", kHeavyCrate, 0.8f, 80, 200, Color(0.4f, 0.3f, 0.2f, 1));
    // The heavy crate is pushed from behind: its drag follows a point 1.3 m ahead of the player,
    // the spot he pushes from goes with it, and a player who strays a metre from that spot lets
    // go.
    SceneObject& heavy = *crateParts().heavy;
    auto& drag = heavy.addComponent<dragObjectSystem>();
    drag.distanceToPlayer = 1.3f;
    drag.checkObstacleRaycastDistance = 0.6f;
    drag.mainRigidbody = heavy.getComponent<engine::Rigidbody>();
    drag.mainTransform = &heavy.transform();
    drag.playerDragPosition =
        &SceneObject::create("Heavy Crate Drag Spot", &heavy.transform()).transform();
    // The device's zone covers z 51.6 to 52.6, from just behind the spot where he stops to the
    // crate's south face at 52.6.
    electronicDevice& handleDevice = provingDevice(
        kHandleName, kHeavyCrate + Vector3(0, 0.6f, -0.9f), Vector3(1.2f, 1.6f, 1), "Push or pull");
    // Makes the handle travel with the crate. If it stayed behind, the use that ends the push
    // would have no handle within reach.
    handleDevice.sceneObject().transform().setParent(&heavy.transform(), true);
    auto& handle = handleDevice.sceneObject().addComponent<DragHandle>();
    handle.drag = &drag;
    // The two listeners close the circle: the device's use starts or ends the push, and the drag's
    // event for a player too far away ends it through the same handle.
    handleDevice.functionToUseDevice.addPersistentListener(handle, &DragHandle::use);
    drag.eventOnFarFromObject.addPersistentListener(handle, &DragHandle::letGo);
    crateParts().drag = &drag;
    // A save keeps where the player carried or pushed them.
    makeLooseObjectPersistent(*crateParts().light, "light crate");
    makeLooseObjectPersistent(heavy, "heavy crate");
    journal.push_back("proving: a light and a heavy crate stand on the north ground at x 20");
}

// The strength is set when the player has a grab component. The station is added either way, and
// without that component it notes that the crates stay.
void playWeighedCratesStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    if (auto* grab = object.getComponent<grabObjects>()) {
        // His strength counts here: what weighs more than it stays where it is.
        grab->useInfiniteStrength = false;
        grab->strengthAmount = kStrength;
    }
    object.addComponent<WeighedCratesStation>().journal = &player.journal;
}

}  // namespace content
