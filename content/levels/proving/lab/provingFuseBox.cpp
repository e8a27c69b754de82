/*
 * Builds a fuse puzzle and scripts the pilot's walk through it: a fuse that can be carried, a rack
 * that counts it, and a slot that opens a gate while it holds it. Rack and slot both recognise the
 * fuse by one shared name. The rack learns of it through trigger messages, while the slot's placed
 * and removed events switch the gate off and on. The builder leaves references to these parts in
 * one shared record, from which the station writes its status lines, so building comes before
 * playing.
 */
#include "content/levels/proving/lab/provingFuseBox.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/devices/puzzles/checkObjectOnTrigger.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"
#include "src/devices/puzzles/putObjectSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The name that rack and slot look for, carried by the fuse's placing component. The scene object
// itself is called "Fuse Canister", so renaming that object does not affect the matching.
constexpr const char* kFuseName = "Fuse";
const Vector3 kRack(4, 0, 21.5f);
// Half the fuse's 0.5 height, so it starts resting on the tray, whose upper face lies at y 0.
const Vector3 kFuse(4, 0.25f, 21.5f);
const Vector3 kRackStand(4, 0, 20.4f);
const Vector3 kPedestal(9, 0.45f, 23.5f);
const Vector3 kSlotStand(9, 0, 22.1f);
const Vector3 kGate(9, 1, 25.6f);
const Vector3 kStrip(11, 0, -2.5f);

// References rather than raw pointers, so that the station can test whether a part is still there
// before using it.
struct FuseBoxParts {
    engine::Ref<SceneObject> fuse, gate;
    engine::Ref<putObjectSystem> slot;
    engine::Ref<checkObjectOnTrigger> rack;
};
FuseBoxParts& fuseBoxParts() {
    static FuseBoxParts parts;
    return parts;
}

class FuseBoxStation : public ProvingStation {
  public:
    FuseBoxStation() : ProvingStation("fuse box", kFuseBoxStart, kFuseBoxEnd) {}

  private:
    grabObjects* grab() const { return sceneObject().getComponent<grabObjects>(); }
    // True only for this fuse: holding some other object does not count, nor does a player without
    // the grab component.
    bool carriesFuse() const {
        grabObjects* g = grab();
        return g && g->isCarryingPhysicalObject() &&
               g->getGrabbedObject() == fuseBoxParts().fuse.get();
    }
    // Reads the live parts, so the text follows what the puzzle really did. A missing rack shows
    // as -1, while a missing slot or gate reads as empty or open. With the fuse racked and the
    // slot empty it gives "the rack holds 1 fuse, the slot is empty, the gate is shut".
    std::string status() const {
        const FuseBoxParts& p = fuseBoxParts();
        const int inRack = p.rack ? static_cast<int>(p.rack->objectsPlacedList.size()) : -1;
        std::string s = "the rack holds " + std::to_string(inRack) + " fuse";
        s += p.slot && p.slot->objectPlaced ? ", the slot holds the fuse" : ", the slot is empty";
        s += p.gate && p.gate->activeSelf() ? ", the gate is shut" : ", the gate is open";
        return s;
    }
    // Both the text here and the one in pressGrab are captured as pointers, so they must outlive
    // the queued steps; string literals do.
    void report(const char* after, float wait = 1.0f) {
        actions.push_back({wait, [this, after] {
                               note(std::string(after) + ": " + status());
                               return true;
                           }});
    }
    void pressGrab(const char* what) {
        actions.push_back({0.4f, [this, what] { return tap(engine::KeyCode::F, what); }});
    }
    void begin() override {
        note("the fuse lies in its rack; " + status());
        walk(kStrip, "walk along the strip");
        walk(Vector3(kStrip.x, 0, 18), "walk north between the recharger and the lift");
        walk(kRackStand, "walk to the fuse rack");
        pressGrab("press F at the fuse rack");
        // Returns false until the fuse is really in hand, so the walk to the slot is not begun
        // with empty hands.
        actions.push_back({0, [this] {
                               if (!carriesFuse()) return false;
                               note("the fuse is carried in both hands");
                               return true;
                           }});
        walk(kSlotStand, "carry the fuse to the fuse box");
        // No key is pressed at the slot: bringing the fuse into its trigger is enough for it to be
        // taken. The longer wait leaves time for the glide to the anchor before the status is
        // noted.
        actions.push_back({1.5f, [this] {
                               frameKeyMoment(Vector3(6.5f, 2.5f, 20.5f), Vector3(9, 1, 24));
                               note("the fuse brought to the slot: " + status());
                               return true;
                           }});
        pressGrab("press F at the slot, take the fuse out");
        // The same check as at the rack, without a note: the report after it should describe a
        // fuse already out of the slot, with the gate shut again.
        actions.push_back({0, [this] { return carriesFuse(); }});
        report("the fuse taken out of the slot");
        // Round to the rack's south side, so that the fuse is held over the rack.
        walk(kRackStand + Vector3(0, 0, -1.4f), "carry the fuse back to the rack");
        // From z 19 to z 20.4 the pilot walks north, towards the rack. The stand itself is 0.3
        // south of the rack's area, which begins at z 20.7, so it is the fuse held ahead of him
        // that reaches over it.
        walk(kRackStand, "step up to the rack");
        pressGrab("press F at the fuse rack, let the fuse go");
        report("the fuse let go over the rack", 1.5f);
        walk(Vector3(kStrip.x, 0, 18), "walk back south");
        walkBackToStrip(kStrip);
    }
};

// The fuse: a canister carried in both hands, offered to the player inside its grab zone, that
// the fuse box's slot takes by its name. It keeps its grab state between grabs, so that the slot
// always knows whose hands to take it from.
SceneObject& makeFuse() {
    SceneObject& fuse = SceneObject::create("Fuse Canister");
    fuse.transform().setPosition(kFuse);
    const Vector3 size(0.5f, 0.5f, 0.5f);
    fuse.addComponent<engine::BoxCollider>(size);
    fuse.addComponent<engine::Rigidbody>().setMass(4);
    giveBoxLook(fuse, size);
    giveColourLook(fuse, Color(0.9f, 0.55f, 0.1f, 1), "Fuse Canister");
    auto& carry = fuse.addComponent<grabPhysicalObjectSystem>();
    carry.colliderScale = Vector3(0.5f, 0.5f, 0.5f);
    // One pass for each hand: side 1 sets the right hand's place, -1 the left's. At 0.27 from the
    // centre they sit just outside the fuse's half width of 0.25. As children they move with it.
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& hand = SceneObject::create(
            side > 0 ? "Fuse Canister Right Hand" : "Fuse Canister Left Hand", &fuse.transform());
        hand.transform().setLocalPosition(Vector3(side * 0.27f, 0.05f, -0.05f));
        (side > 0 ? carry.rightHandPosition : carry.lefHandPosition) = &hand.transform();
    }
    SceneObject& zone = SceneObject::create("Fuse Canister Grab Zone", &fuse.transform());
    zone.setLayer(kTriggerVolumeLayer);
    // Being a child, the zone follows the fuse wherever it is set down. At the rack its depth of 3
    // covers z 20 to 23, which includes the pilot's stand at 20.4.
    zone.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 3)).setIsTrigger(true);
    fuse.addComponent<grabbedObjectState>().removeComponentOnDropObject = false;
    fuse.addComponent<objectToPlaceSystem>().objectName = kFuseName;
    return fuse;
}

}  // namespace

void buildFuseBoxStation(std::vector<std::string>& journal) {
    FuseBoxParts& parts = fuseBoxParts();
    // The record is static and outlives a single build, so it is emptied first; no reference from
    // an earlier build is then left among the new ones.
    parts = {};
    SceneObject& fuse = makeFuse();
    parts.fuse = &fuse;

    // The rack: a low tray whose area counts the fuses inside it (its trigger passes what
    // comes and goes to the count).
    provingBlock("Fuse Rack Tray", kRack + Vector3(0, -0.02f, 0), Vector3(1.6f, 0.04f, 1.6f),
                 Color(0.35f, 0.3f, 0.25f, 1));
    SceneObject& rackArea = SceneObject::create("Fuse Rack Area");
    rackArea.setLayer(kTriggerVolumeLayer);
    rackArea.transform().setPosition(kRack + Vector3(0, 0.4f, 0));
    rackArea.addComponent<engine::BoxCollider>(Vector3(1.6f, 0.8f, 1.6f)).setIsTrigger(true);
    auto& rack = rackArea.addComponent<checkObjectOnTrigger>();
    rack.objectNameToPlace = kFuseName;
    auto& sensor = rackArea.addComponent<eventTriggerSystem>();
    sensor.triggerEventType = eventTriggerSystem::triggerType::both;
    sensor.justCallOnTrigger = true;
    // The fuse enters and leaves the area more than once, lying there at first, carried off and
    // later let go over it again, so the sensor has to keep reporting after its first event.
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    eventTriggerSystem::eventInfo entered;
    entered.name = "Fuse In";
    entered.objectToCall = &rackArea;
    entered.sendObjectDetected = true;
    // The handler is named by a string and sits on the rack area itself, so the compiler will not
    // notice if the method is renamed.
    entered.sendObjectDetectedFunction = "checkObjectOnTriggerEnter";
    // Copied once the entry is complete, so it shares the target and the passing on of the
    // detected object; only its name and the function called differ.
    eventTriggerSystem::eventInfo left = entered;
    left.name = "Fuse Out";
    left.sendObjectDetectedFunction = "checkObjectOnTriggerExit";
    sensor.enterEventList = {entered};
    sensor.exitEventList = {left};
    parts.rack = &rack;

    // The fuse box: a pedestal, the slot's trigger above it with the anchor the fuse glides
    // into, and the gate it opens while it holds the fuse.
    provingBlock("Fuse Box Pedestal", kPedestal, Vector3(0.8f, 0.9f, 0.8f),
                 Color(0.3f, 0.35f, 0.4f, 1));
    SceneObject& gate =
        provingBlock("Fuse Gate", kGate, Vector3(2.4f, 2, 0.2f), Color(0.55f, 0.2f, 0.2f, 1));
    SceneObject& slotObject = SceneObject::create("Fuse Slot");
    slotObject.setLayer(kTriggerVolumeLayer);
    // The trigger spans z 22.4 to 24 and y 0.5 to 1.9. The pilot stops at z 22.1, just short of
    // it, and the fuse carried in front reaches in.
    slotObject.transform().setPosition(Vector3(kPedestal.x, 1.2f, kPedestal.z - 0.3f));
    auto& trigger = slotObject.addComponent<engine::BoxCollider>(Vector3(1.4f, 1.4f, 1.6f));
    trigger.setIsTrigger(true);
    SceneObject& anchor = SceneObject::create("Fuse Slot Anchor", &slotObject.transform());
    // Set in world space although the anchor is a child of the slot. Its height is 0.45 + 0.7 =
    // 1.15, so the fuse, 0.25 from centre to base, comes to rest on the pedestal's top at 0.9.
    anchor.transform().setPosition(kPedestal + Vector3(0, 0.7f, 0));
    auto& slot = slotObject.addComponent<putObjectSystem>();
    slot.objectNameToPlace = kFuseName;
    slot.placeToPutObject = &anchor.transform();
    slot.placeObjectPositionSpeed = 2;
    slot.mainTrigger = &trigger;
    // An active gate is a shut one: placing the fuse deactivates the gate and removing it brings
    // the gate back. status() reads the same flag.
    slot.objectPlacedEvent.addPersistentListener(gate, &SceneObject::setActive, false);
    slot.objectRemovedEvent.addPersistentListener(gate, &SceneObject::setActive, true);
    parts.slot = &slot;
    parts.gate = &gate;
    // A save keeps where the fuse lies and whether it sits in the slot: loaded in it, the slot
    // takes it again and the gate stands open.
    engine::Ref<putObjectSystem> holds(&slot);
    // The callbacks below run after this function has returned, so they capture references by
    // value and test them, instead of holding on to its locals.
    engine::Ref<SceneObject> fuseRef(&fuse);
    makeLooseObjectPersistent(fuse, "fuse",
                              {yesNoStat(
                                  "In The Slot", [holds] { return holds && holds->objectPlaced; },
                                  [holds, fuseRef](bool placed) {
                                      // Acts only when the save says placed and the slot is still
                                      // empty, so a fuse already seated is not put in twice. It
                                      // hands the fuse to the slot as if it had entered the
                                      // trigger; a saved "no" changes nothing here.
                                      if (holds && fuseRef && placed && !holds->objectPlaced)
                                          holds->checkTriggerInfo(true, fuseRef.get());
                                  })});
    journal.push_back(
        "proving: the fuse rack stands at x 4, z 21, the fuse box and its gate at x 9");
}

void playFuseBoxStation(LevelPlayer& player) {
    player.object.addComponent<FuseBoxStation>().journal = &player.journal;
}

}  // namespace content
