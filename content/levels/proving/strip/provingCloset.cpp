/*
 * Builds a closet with two hinged doors, a coin pouch behind the left and a blanket behind the
 * right, and has a pilot open and shut them while the journal records what shows. Each door has a
 * device in front of it; using it hands the closet the player and the hinge to turn. The order of
 * the closet's door list is relied on throughout: entry 0 is the left door and entry 1 the right,
 * in the readings as in the saved state.
 */
#include "content/levels/proving/strip/provingCloset.h"

#include <string>

#include "content/items/demoPickups.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/doors/closetSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/vendors/currencySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The closet's front edge: the side walls are centred on z 8.5 and 1.8 deep, so they begin at 7.6.
constexpr float kFront = 7.6f;
// Each stand lies in one door's device only. The left device covers x 18.95 to 20.05 and the right
// 19.95 to 21.05, both from z 6.0 to 7.4, so a stand at x 20 would be in both.
const Vector3 kLeftStand(19.4f, 0, 6.5f);
const Vector3 kRightStand(20.6f, 0, 6.5f);
// Just short of the front edge, and 0.8 in z from the pouch's spot at 8.2.
const Vector3 kShelfReach(19.7f, 0, 7.4f);
const Vector3 kStrip(14, 0, -2.5f);

struct ClosetParts {
    engine::Ref<closetSystem> closet;
    engine::Ref<SceneObject> blanket;
};
ClosetParts& closetParts() {
    static ClosetParts parts;
    return parts;
}

class ClosetStation : public ProvingStation {
  public:
    ClosetStation() : ProvingStation("closet", kClosetStart, kClosetEnd) {}

  private:
    // Gives -1 without a wallet, which tells that case from an empty one. Adding 0.5 before the
    // cast rounds to the nearest coin, so 9.6 gives 10.
    int money() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr;
        return wallet ? static_cast<int>(wallet->getCurrentMoneyAmount() + 0.5f) : -1;
    }
    // Inactive pickups are skipped, so the pouch adds nothing while it is switched off.
    int pouches() const {
        int n = 0;
        for (moneyPickup* pouch : engine::findObjectsOfType<moneyPickup>())
            if (pouch->sceneObject().activeInHierarchy()) ++n;
        return n;
    }
    std::string blanket() const {
        SceneObject* b = closetParts().blanket.get();
        return b && b->activeInHierarchy() ? "the blanket shows" : "the blanket is hidden";
    }
    std::string doors() const {
        closetSystem* c = closetParts().closet.get();
        // Both entries are read below, so a shorter list has to be turned away first.
        if (!c || c->closetDoorList.size() < 2) return "?";
        const auto state = [](const closetSystem::closetDoorInfo& d) {
            return std::string(d.opened ? "open" : "shut");
        };
        return "left " + state(c->closetDoorList[0]) + ", right " + state(c->closetDoorList[1]);
    }
    // The lambda keeps the bare pointer until its step runs, so `after` must outlive the call. The
    // callers pass string literals; a temporary string would dangle.
    void report(const char* after) {
        actions.push_back({0.8f, [this, after] {
                               note(std::string(after) + ": " + doors() + "; " +
                                    std::to_string(pouches()) + " pouch on the shelf, " +
                                    blanket());
                               return true;
                           }});
    }
    // `door` must match the name given to closetDoor, which names the device with it.
    void useDoor(const char* door, Vector3 stand) {
        walk(stand, "walk to the closet's door");
        actions.push_back({0.2f, [this, door] { return use(door); }});
    }
    void begin() override {
        walk(Vector3(kLeftStand.x, 0, 0), "walk east along the strip's north edge");
        useDoor("Closet Left Door", kLeftStand);
        report("the left door used");
        actions.push_back({0, [this] {
                               frameKeyMoment(Vector3(17.5f, 2, 4.5f), Vector3(20, 1, 8.4f));
                               return true;
                           }});
        // Comes after the left door's opening, since until then there is no pouch to take.
        walk(kShelfReach, "reach into the closet");
        actions.push_back({0.8f, [this] {
                               note("the player has " + std::to_string(money()) + " coins");
                               return true;
                           }});
        useDoor("Closet Right Door", kRightStand);
        report("the right door used");
        // No walk is needed: the player still stands at the right door from the use before.
        actions.push_back({0.2f, [this] { return use("Closet Right Door"); }});
        report("the right door used again");
        useDoor("Closet Left Door", kLeftStand);
        report("the left door used again");
        actions.push_back({0.2f, [this] { return use("Closet Left Door"); }});
        report("the left door used a third time");
        walk(Vector3(kLeftStand.x, 0, 0), "walk back south");
        walkBackToStrip(kStrip);
    }
};

// One door: a hinge at the closet's front edge, its leaf beside it, and the device in front of
// it whose use swings it; `outward` is the hinge's turn when open.
closetSystem::closetDoorInfo closetDoor(closetSystem& closet, const char* name, float hingeX,
                                        float leafOffset, float outward) {
    // The closet turns the hinge, not the leaf. As a child set off to one side, the leaf swings
    // round the closet's edge instead of spinning about its own middle.
    SceneObject& hinge = SceneObject::create(std::string(name) + " Hinge", &closet.transform());
    hinge.transform().setPosition(Vector3(hingeX, 1, kFront));
    SceneObject& leaf = SceneObject::create(std::string(name) + " Leaf", &hinge.transform());
    leaf.transform().setLocalPosition(Vector3(leafOffset, 0, 0));
    giveBoxLook(leaf, Vector3(0.76f, 1.9f, 0.05f));
    giveColourLook(leaf, Color(0.5f, 0.3f, 0.15f, 1), name);
    SceneObject& open = SceneObject::create(std::string(name) + " Open", &closet.transform());
    open.transform().setRotation(Quaternion::euler(0, outward, 0));

    electronicDevice& use = provingDevice(name, Vector3(hingeX + leafOffset, 1, kFront - 0.9f),
                                          Vector3(1.1f, 2, 1.4f), "Open");
    use.sendCurrentPlayerOnEvent = true;
    use.setCurrentPlayerEvent.addPersistentListener(closet, &closetSystem::setCurrentPlayer);
    // The hinge passed here tells the closet which door is meant, so it must be the same transform
    // as the door's doorTransform below.
    use.functionToUseDevice.addPersistentListener(closet, &closetSystem::changeDoorOpenCloseState,
                                                  &hinge.transform());
    closetSystem::closetDoorInfo door;
    door.Name = name;
    door.openSpeed = 1.5f;
    door.doorTransform = &hinge.transform();
    door.rotatedPosition = &open.transform();
    return door;
}

// Whether the closet's door `index` stands open: a load opens again a door saved open, which shows
// what it holds.
LevelElementStat doorOpenStat(closetSystem& closet, size_t index, const char* name) {
    engine::Ref<closetSystem> cupboard(&closet);
    // The closures hold a ref and an index, not a reference to the door, and check both at each
    // call: a reference into the list would dangle once the list is reassigned.
    return yesNoStat(
        name,
        [cupboard, index] {
            return cupboard && index < cupboard->closetDoorList.size() &&
                   cupboard->closetDoorList[index].opened;
        },
        [cupboard, index](bool open) {
            if (!open || !cupboard || index >= cupboard->closetDoorList.size()) return;
            closetSystem::closetDoorInfo& door = cupboard->closetDoorList[index];
            // This call changes the door's state whichever it is, so it is made only for a door
            // that is still shut.
            if (!door.opened) cupboard->changeDoorOpenCloseState(door.doorTransform.get());
        });
}

}  // namespace

void buildClosetStation(std::vector<std::string>& journal) {
    const Color wood(0.62f, 0.42f, 0.22f, 1);
    provingBlock("Closet Back", Vector3(20, 1, 9.4f), Vector3(1.8f, 2, 0.1f), wood);
    provingBlock("Closet Left Side", Vector3(19.05f, 1, 8.5f), Vector3(0.1f, 2, 1.8f), wood);
    provingBlock("Closet Right Side", Vector3(20.95f, 1, 8.5f), Vector3(0.1f, 2, 1.8f), wood);
    SceneObject& top = SceneObject::create("Closet Top");
    top.transform().setPosition(Vector3(20, 2.05f, 8.5f));
    giveBoxLook(top, Vector3(2, 0.1f, 1.9f));
    giveColourLook(top, wood, "Closet Top");
    SceneObject& shelf = SceneObject::create("Closet Shelf");
    shelf.transform().setPosition(Vector3(20, 0.75f, 8.5f));
    giveBoxLook(shelf, Vector3(1.8f, 0.05f, 1.7f));
    giveColourLook(shelf, wood, "Closet Shelf");

    SceneObject& holder = SceneObject::create("Closet");
    holder.transform().setPosition(Vector3(20, 0, 8.5f));
    auto& closet = holder.addComponent<closetSystem>();
    closet.openType = closetSystem::doorOpenType::rotate;
    // The offsets mirror each other: the leaves are centred on x 19.5 and 20.5 and are 0.76 wide,
    // which leaves a gap of 0.24 between them.
    closetSystem::closetDoorInfo left = closetDoor(closet, "Closet Left Door", 19.1f, 0.4f, -100);
    closetSystem::closetDoorInfo right = closetDoor(closet, "Closet Right Door", 20.9f, -0.4f, 100);

    // The pouch the left door's first opening puts on the shelf: a pickup kept switched off.
    SceneObject& pouch = placeCoinPouch(0, -20, 0, 10);
    pouch.setActive(false);
    // Has no children until the door's opening puts the pouch under it. The saved state below
    // relies on that, so nothing else should be parented here.
    SceneObject& pouchSpot = SceneObject::create("Closet Pouch Spot", &holder.transform());
    pouchSpot.transform().setPosition(Vector3(19.5f, 1, 8.2f));
    left.spawnObjectsInsideAtStart = true;
    left.objectToSpawInfoList = {{&pouch, &pouchSpot.transform()}};
    // The blanket behind the right door, hidden while the closet is shut.
    SceneObject& blanket = SceneObject::create("Folded Blanket", &holder.transform());
    blanket.transform().setPosition(Vector3(20.45f, 0.9f, 8.6f));
    giveBoxLook(blanket, Vector3(0.6f, 0.25f, 0.5f));
    giveColourLook(blanket, Color(0.2f, 0.35f, 0.7f, 1), "Folded Blanket");
    blanket.setActive(false);
    right.objectsInDoor = {&blanket};
    left.othersDoors = {right.doorTransform};
    right.othersDoors = {left.doorTransform};
    // The list takes copies, so all settings of left and right must be made before this line;
    // later changes to the two locals would not reach the closet.
    closet.closetDoorList = {left, right};

    closetParts() = {&closet, &blanket};
    // A save keeps whether the left door gave its pouch and the player took it: a pouch still
    // on the shelf at the save is put there again by the door's next opening.
    engine::Ref<closetSystem> cupboard(&closet);
    engine::Ref<SceneObject> spot(&pouchSpot);
    // "Pouch Taken" stands ahead of the doors: applied in that order, a load marks the pouch as
    // given before the left door opens again, and no second one appears.
    makeLevelObjectPersistent(
        holder, "closet",
        {yesNoStat(
             "Pouch Taken",
             [cupboard, spot] {
                 if (!cupboard || cupboard->closetDoorList.empty() || !spot) return false;
                 // An unopened closet has an empty spot too, and this flag tells the cases apart.
                 // Never opened gives false, opened with the pouch still there gives false, opened
                 // with the spot empty gives true.
                 if (!cupboard->closetDoorList[0].objectsInsideSpawned) return false;
                 // A pouch taken leaves the level; one left lies under its
                 // spot, shown or not.
                 return spot->transform().children().empty();
             },
             [cupboard](bool taken) {
                 // Only a taken pouch is restored. With false the flag is left alone, so the next
                 // opening still puts the pouch out.
                 if (cupboard && taken && !cupboard->closetDoorList.empty())
                     cupboard->closetDoorList[0].objectsInsideSpawned = true;
             }),
         doorOpenStat(closet, 0, "Left Door Open"), doorOpenStat(closet, 1, "Right Door Open")});
    journal.push_back("proving: the closet stands at x 20 with two doors");
}

// The steps use the devices and parts made by buildClosetStation, so the closet must be built
// before the station begins.
void playClosetStation(LevelPlayer& player) {
    player.object.addComponent<ClosetStation>().journal = &player.journal;
}

}  // namespace content
