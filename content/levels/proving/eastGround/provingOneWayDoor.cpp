/*
 * Builds a wall with a hinged door in it and scripts the pilot using that door from both sides.
 * Using the device calls the door system, which turns the hinge, and a direction component on the
 * same object deals with the side the player stands on. The station queues use, wait and note
 * steps, and judges the swing by where the leaf's free end really is, read through references the
 * build leaves in a shared static.
 */
#include "content/levels/proving/eastGround/provingOneWayDoor.h"

#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/mobile/scene/DoorDirectionFixMobile.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The doorway's middle; the hinge at its west post, the leaf reaching 1.4 m east from it.
const Vector3 kDoorway(128, 0, 44);
// The gap, lintel, hinge offset, leaf and measuring point all follow from this width, so they
// change together.
constexpr float kLeafWidth = 1.4f;
// Both stands lie inside the door's trigger, z 41.5 to 46.5. The north one is also clear of the
// leaf, whose end reaches z 45.4 when it is swung north.
const Vector3 kSouthStand(128, 0, 42.3f), kNorthStand(128, 0, 46.3f);

// The build fills these in this order, so the fields must not be swapped without changing it.
struct DoorParts {
    engine::Ref<doorSystem> door;
    engine::Ref<SceneObject> hinge;
};
DoorParts& doorParts() {
    static DoorParts parts;
    return parts;
}

class OneWayDoorStation : public ProvingStation {
  public:
    OneWayDoorStation() : ProvingStation("one-way door", kOneWayDoorStart, kOneWayDoorEnd) {}

  private:
    // Where the leaf's free end stands: north or south of the wall, and how far it turned.
    static std::string leaf() {
        const DoorParts& p = doorParts();
        if (!p.hinge || !p.door) return "?";
        const engine::Transform& hinge = p.hinge->transform();
        // The free end is carried from the hinge's space into the world. Shut, it lies at z 44 and
        // the side is 0; swung a quarter turn north, it lies at 45.4 and the side is 1.4.
        const Vector3 end = hinge.transformPoint(Vector3(kLeafWidth, 0, 0));
        float turned = hinge.localEulerAngles().y;
        // Folds the angle to either side of zero: 270 reads as -90.
        if (turned > 180) turned -= 360;
        const float side = end.z - kDoorway.z;
        // A door that is neither fully open nor fully shut is reported as moving. Together with
        // the 0.3 margin below, a leaf turned less than about 12 degrees counts as in the wall.
        std::string s = p.door->isDoorOpened()   ? "open"
                        : p.door->isDoorClosed() ? "shut"
                                                 : "moving";
        return "the door is " + s +
               (side > 0.3f    ? ", its leaf swung north"
                : side < -0.3f ? ", its leaf swung south"
                               : ", its leaf in the wall") +
               format(", turned %.0f deg", turned + 0.0f);
    }
    // Queues one use of the door and the note on its outcome. The text is kept as a bare pointer
    // until the note is written, so pass a string literal or something that lives as long.
    void useAndWait(const char* from) {
        actions.push_back({0.3f, [this] { return use("One-Way Door"); }});
        // The leaf must come to rest before it is measured; a door that no longer exists ends the
        // wait.
        actions.push_back({0, [] {
                               doorSystem* d = doorParts().door.get();
                               return !d || !d->moving;
                           }});
        actions.push_back({0.5f, [this, from] {
                               frameKeyMoment(Vector3(131.5f, 2.6f, 49),
                                              kDoorway + Vector3(0, 1, 0));
                               note(std::string(from) + ": " + leaf());
                               return true;
                           }});
    }

    void begin() override {
        walkWay(EastWay::there());
        walk(kSouthStand, "walk to the door's south side");
        actions.push_back({0.3f, [this] {
                               note("at the door: " + leaf());
                               return true;
                           }});
        // The same use step opens and shuts the door in turn, so the order of these calls decides
        // whether each label is true. The last use leaves the door open for the walk back.
        useAndWait("opened from the south");
        walk(kNorthStand, "walk through to the north side");
        useAndWait("shut from the north");
        useAndWait("opened from the north");
        walk(kSouthStand, "walk back through to the south side");
        walkBackToStrip(EastWay::home());
    }
};

}  // namespace

void buildOneWayDoorStation(std::vector<std::string>& journal) {
    // Forgets the door of an earlier build.
    doorParts() = {};
    provingEastGround();
    const Color wall(0.5f, 0.47f, 0.42f, 1);
    // The gap runs from x 127.3 to 128.7, so each wall piece is 6.3 wide, with centres at 124.15
    // and 131.85.
    const float gapWest = kDoorway.x - kLeafWidth / 2, gapEast = kDoorway.x + kLeafWidth / 2;
    provingBlock("One-Way Door Wall West", Vector3((121 + gapWest) / 2, 1.25f, kDoorway.z),
                 Vector3(gapWest - 121, 2.5f, 0.3f), wall);
    provingBlock("One-Way Door Wall East", Vector3((gapEast + 135) / 2, 1.25f, kDoorway.z),
                 Vector3(135 - gapEast, 2.5f, 0.3f), wall);
    // The lintel spans y 2.3 to 2.5, level with the wall's top and 0.1 above the leaf.
    provingBlock("One-Way Door Lintel", Vector3(kDoorway.x, 2.4f, kDoorway.z),
                 Vector3(kLeafWidth, 0.2f, 0.3f), wall);

    // The door: a device at the doorway, facing north, whose trigger reaches both sides.
    electronicDevice& use =
        provingDevice("One-Way Door", kDoorway + Vector3(0, 1, 0), Vector3(2.4f, 2, 5), "Open");
    SceneObject& doorway = use.sceneObject();
    SceneObject& hinge = SceneObject::create("One-Way Door Hinge", &doorway.transform());
    // The device's origin is 1 above the floor, so -1 brings the hinge down to it; half a leaf
    // west puts it at the gap's edge.
    hinge.transform().setLocalPosition(Vector3(-kLeafWidth / 2, -1, 0));
    SceneObject& panel = provingBlock("One-Way Door Leaf", Vector3(),
                                      Vector3(kLeafWidth, 2.2f, 0.08f), Color(0.6f, 0.3f, 0.2f, 1));
    panel.transform().setParent(&hinge.transform());
    // Set after parenting so that it counts from the hinge. Half a width along, the leaf's edge
    // lies on the hinge line and it swings about that edge, not its middle.
    panel.transform().setLocalPosition(Vector3(kLeafWidth / 2, 1.1f, 0));
    // An empty object that holds the open pose for the door system: a quarter turn about the
    // upright axis.
    SceneObject& turned = SceneObject::create("One-Way Door Open", &doorway.transform());
    turned.transform().setLocalRotation(engine::Quaternion::euler(0, 90, 0));

    auto& door = doorway.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::button;
    door.movementType = doorSystem::doorMovementType::rotate;
    door.rotateInBothDirections = true;
    door.openSpeed = 6;
    door.tagListToOpen = {"Player"};
    doorSystem::singleDoorInfo part;
    part.doorMesh = &hinge;
    part.rotatedPosition = &turned;
    door.doorsInfo = {part};
    // This connects the device to the door; without it, using the device would not move the leaf.
    use.functionToUseDevice.addPersistentListener(door, &doorSystem::changeDoorsStateByButton);
    // Whichever side the player stands, the door swings as it would away from one in front.
    doorway.addComponent<DoorDirectionFixMobile>();

    doorParts() = {&door, &hinge};
    // A save keeps whether the door stands open.
    makeDoorPersistent(door, "door");
    journal.push_back("proving: the one-way door stands in its wall at z 44");
}

void playOneWayDoorStation(LevelPlayer& player) {
    player.object.addComponent<OneWayDoorStation>().journal = &player.journal;
}

}  // namespace content
