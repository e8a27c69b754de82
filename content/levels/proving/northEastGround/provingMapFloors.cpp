#include "content/levels/proving/northEastGround/provingMapFloors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/proving/northEastGround/provingNorthEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/levelMap.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/progression/map/buildingAndFloorObjectInfoSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kTowerName = "Watchtower";
// The tower's walls: x 221..231, z 81..91, its door in the middle of the south wall.
constexpr float kWest = 221, kEast = 231, kSouth = 81, kNorth = 91, kDoorHalf = 1.5f;
constexpr float kStorey = 4;
const Vector3 kBeforeDoor(226, 0, 77), kInside(226, 0, 84.5f);
// The stair well, open from the ground to the roof (x 226..231, z 87..91), and the supplies
// hung in it on the top floor until the hatch lever lets them drop.
const Vector3 kWell(228.5f, 0, 89), kSuppliesAt(228.5f, 9.5f, 89);
constexpr const char* kSuppliesType = "Supplies";

// The supplies and their map entry, which the well's triggers move from floor to floor.
struct TowerParts {
    engine::Ref<SceneObject> supplies;
};
TowerParts& towerParts() {
    static TowerParts parts;
    return parts;
}

struct TowerFloor {
    const char* name;
    struct Part {
        const char* name;
        float x0, z0, x1, z1;
    };
    std::vector<Part> parts;
};
// The floors, bottom up, and their rooms on the map: three on the ground floor, two on the
// first, the lookout alone on top, so that each floor shows a picture of its own.
const std::vector<TowerFloor>& towerFloors() {
    static const std::vector<TowerFloor> floors = {
        {"Ground Floor",
         {{"Hall", kWest, kSouth, kEast, 87},
          {"Stores", kWest, 87, 226, kNorth},
          {"Stair Well", 226, 87, kEast, kNorth}}},
        {"First Floor",
         {{"Guard Room", kWest, kSouth, kEast, 87}, {"Landing", kWest, 87, kEast, kNorth}}},
        {"Top Floor", {{"Lookout", kWest, kSouth, kEast, kNorth}}},
    };
    return floors;
}

// A change-building trigger as the map's template has it: the entering player reported to the
// map creator, then the building whose map root it sends made the shown one.
void buildingTrigger(const char* name, Vector3 centre, Vector3 size, SceneObject& creator,
                     SceneObject& buildingRoot) {
    SceneObject& o = SceneObject::create(name);
    o.setLayer(kTriggerVolumeLayer);
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    auto& trigger = o.addComponent<eventTriggerSystem>();
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.callFunctionEveryTimeTriggered = true;
    trigger.dontUseDelay = true;
    eventTriggerSystem::eventInfo step;
    step.objectToCall = &creator;
    step.sendObjectDetected = true;
    step.sendObjectDetectedFunction = "getPlayerGameObject";
    step.functionNameList = {"changeCurrentBuilding"};
    step.sendGameObject = true;
    step.objectToSend = &buildingRoot;
    trigger.eventList.push_back(step);
}

// A dynamic-object trigger of one floor of the well, as the map's template has it: the object
// that falls in is handed to the trigger, whose map entry then moves to this floor.
void floorTrigger(int floor, SceneObject& creator, SceneObject& buildingRoot,
                  SceneObject& floorObject, SceneObject& supplies) {
    SceneObject& o = SceneObject::create("Trigger Dynamic Object-" + std::string(kTowerName) + "-" +
                                         floorObject.name() + " 1");
    o.setLayer(kTriggerVolumeLayer);
    o.transform().setPosition(kWell + Vector3(0, kStorey * static_cast<float>(floor) + 1.5f, 0));
    o.addComponent<engine::BoxCollider>(Vector3(4.5f, 3, 3.5f)).setIsTrigger(true);
    auto& info = o.addComponent<buildingAndFloorObjectInfoSystem>();
    info.setBuildingFloorInfo(&buildingRoot.transform(), &floorObject.transform(),
                              creator.getComponent<mapCreator>());
    auto& trigger = o.addComponent<eventTriggerSystem>();
    trigger.useObjectToTrigger = true;
    trigger.objectNeededToTrigger = &supplies;
    trigger.callFunctionEveryTimeTriggered = true;
    trigger.dontUseDelay = true;
    eventTriggerSystem::eventInfo step;
    step.objectToCall = &o;
    step.sendObjectDetected = true;
    step.sendObjectDetectedFunction = "setCurrentObjectToChangeBuildingInfo";
    step.functionNameList = {"setBuildingAndFloorInfoToObject"};
    trigger.eventList.push_back(step);
}

// The supplies' icon type, on the creator's list and on the player's map's own copy.
void addSuppliesIconType(mapCreator& creator, mapSystem* map) {
    SceneObject& icon = SceneObject::createTemplate("Supplies Map Icon");
    icon.addComponent<engine::RectTransform>().sizeDelta = engine::Vector2(14, 14);
    icon.addComponent<engine::Image>().color = Color(0.95f, 0.55f, 0.1f, 1);
    mapIconType type;
    type.typeName = kSuppliesType;
    type.icon = &icon;
    creator.mapIconTypes->push_back(type);
    if (map && map->mapIconTypes && map->mapIconTypes != creator.mapIconTypes)
        map->mapIconTypes->push_back(type);
}

// The tower's building on the level's map, after the ground's: a floor object at each storey's
// height, its rooms as map parts, shown from the start; and the door's triggers, the one inside
// showing the tower, the one outside the ground.
void addTowerToMap(mapSystem* map) {
    mapCreator* creator = mapCreator::Instance();
    if (!creator || creator->buildingList.empty()) return;
    Transform* groundRoot = creator->buildingList.front().buildingMapParent.get();
    SceneObject& root = SceneObject::create(kTowerName, &creator->transform());
    SceneObject& content = SceneObject::create("Building Content", &root.transform());
    mapCreator::buildingInfo building;
    building.Name = kTowerName;
    building.buildingMapParent = &root.transform();
    building.buildingFloorsParent = &content.transform();
    const Color colours[] = {Color(0.55f, 0.5f, 0.4f, 1), Color(0.45f, 0.55f, 0.65f, 1),
                             Color(0.7f, 0.6f, 0.35f, 1)};
    int number = 0;
    for (const TowerFloor& storey : towerFloors()) {
        // The map's floor objects are numbered in three digits.
        const std::string objectName = "Floor-00" + std::to_string(number);
        SceneObject& floor = SceneObject::create(objectName, &content.transform());
        floor.transform().setPosition(Vector3(226, kStorey * static_cast<float>(number), 86));
        for (const TowerFloor::Part& part : storey.parts)
            levelMapPart(floor, part.name, part.x0, part.z0, part.x1, part.z1, colours[number % 3],
                         true);
        mapCreator::floorInfo info;
        info.Name = storey.name;
        info.floorNumber = number;
        info.floor = &floor;
        building.buildingFloorsList.push_back(info);
        ++number;
    }
    creator->buildingList.push_back(building);
    const int index = static_cast<int>(creator->buildingList.size()) - 1;
    for (int f = 0; f < number; ++f) creator->updateFloorPartsList(index, f);

    // The supplies on the map: in the tower, on the floor their height gives, and movable.
    addSuppliesIconType(*creator, map);
    if (SceneObject* supplies = towerParts().supplies.get()) {
        auto& info = supplies->addComponent<mapObjectInformation>();
        info.typeName = kSuppliesType;
        info.mapObjectName = "Supplies";
        info.buildingIndex = index;
        info.calculateFloorAtStart = true;
        info.canChangeBuildingAndFloor = true;
        for (int f = 0; f < number; ++f)
            floorTrigger(f, creator->sceneObject(), root,
                         *building.buildingFloorsList[static_cast<size_t>(f)].floor.get(),
                         *supplies);
    }
    // As the player spawner does for the first player: the map joins the creator's fan-out.
    // A floor of the tower shows only the icons of what stands on it.
    if (map) {
        map->checkMapSystemAddedOnMapCreator();
        map->showIconsByFloor = true;
    }
    if (!groundRoot) return;
    buildingTrigger("Watchtower Door In", Vector3(226, 1, kSouth + 1.5f), Vector3(3, 2, 2),
                    creator->sceneObject(), root);
    buildingTrigger("Watchtower Door Out", Vector3(226, 1, kSouth - 2.5f), Vector3(3, 2, 2),
                    creator->sceneObject(), groundRoot->sceneObject());
}

class MapFloorsStation : public ProvingStation {
  public:
    MapFloorsStation() : ProvingStation("map floors", kMapFloorsStart, kMapFloorsEnd) {}

  private:
    mapSystem* map() const { return sceneObject().getComponent<mapSystem>(); }
    mapWindowPanel* window() const { return sceneObject().getComponent<mapWindowPanel>(); }
    bool suppliesShown() const {
        mapSystem* m = map();
        const mapSystem::mapObjectInfo* entry =
            m ? m->getMapObjectEntry(towerParts().supplies.get()) : nullptr;
        const engine::RectTransform* icon = entry ? entry->mapIcon.get() : nullptr;
        return icon && icon->sceneObject().activeSelf();
    }
    // The map menu's zone text and the parts of its floor drawn.
    std::string shown() const {
        mapSystem* m = map();
        if (!m) return "no map";
        mapWindowPanel* w = window();
        if (w) w->refresh();
        mapUISystem* panel = m->mainMapUISystem.get();
        const std::string zone =
            panel && panel->currentMapZoneText ? panel->currentMapZoneText->text : std::string();
        return "\"" + zone + "\", " + std::to_string(w ? w->shownPartCount() : 0) +
               " parts shown, the supplies' icon " + (suppliesShown() ? "shown" : "hidden");
    }
    void mapKey(const char* what, bool open) {
        actions.push_back({0.5f, [this, what] { return tap(engine::KeyCode::M, what); }});
        actions.push_back({0.2f, [this, open] {
                               mapSystem* m = map();
                               if (!m || m->mapOpened != open) return false;
                               note(open ? "the map opens: " + shown() : "the map closes");
                               return true;
                           }});
    }
    void floorKey(engine::KeyCode key, const char* what) {
        actions.push_back({0.5f, [this, key, what] { return tap(key, what); }});
        actions.push_back({0.2f, [this] {
                               note("the map shows " + shown());
                               return true;
                           }});
    }
    void building(const char* when) {
        actions.push_back({0.3f, [this, when] {
                               mapSystem* m = map();
                               note(std::string(when) + ": the map's building is " +
                                    (m ? m->currentBuildingName : std::string("none")));
                               return true;
                           }});
    }

    void begin() override {
        for (const Vector3& turn : northEastWayOut()) walk(turn, "walk on to the north-east");
        walk(kBeforeDoor, "walk to the watchtower's door");
        building("before the door");
        walk(kInside, "walk in through the door");
        building("inside");
        actions.push_back({0.3f, [this] { return use("Hatch Lever"); }});
        actions.push_back({0.2f, [this] {
                               SceneObject* box = towerParts().supplies.get();
                               if (!box || box->transform().position().y > 1) return false;
                               note("the supplies drop down the well to the ground floor");
                               return true;
                           }});
        mapKey("press M, the map", true);
        floorKey(kNextFloorKey, "press Up, the next floor");
        // The key is the camera's lock-on too, which the open map holds.
        actions.push_back({0, [this] {
                               auto* registry =
                                   sceneObject().getComponent<playerComponentsManager>();
                               playerCamera* camera =
                                   registry ? registry->getPlayerCamera() : nullptr;
                               note(std::string("the view's lock-on is ") +
                                    (camera && camera->isPlayerLookingAtTarget() ? "on" : "off"));
                               return true;
                           }});
        floorKey(kNextFloorKey, "press Up, the next floor");
        floorKey(kNextFloorKey, "press Up on the top floor");
        floorKey(kPreviousFloorKey, "press Down, the floor below");
        mapKey("press M, the map closes", false);
        walk(kBeforeDoor, "walk out of the door");
        building("outside");
        std::vector<Vector3> way = northEastWayOut();
        way.pop_back();
        std::reverse(way.begin(), way.end());
        for (const Vector3& turn : way) walk(turn, "walk back west");
        walkBackToStrip(kProvingStrip);
    }
};

}  // namespace

void buildMapFloorsStation(std::vector<std::string>& journal) {
    towerParts() = {};
    provingNorthEastGround();
    const Color stone(0.5f, 0.47f, 0.42f, 1), slab(0.4f, 0.38f, 0.34f, 1);
    const float height = 3 * kStorey, mid = (kWest + kEast) / 2, across = (kSouth + kNorth) / 2;
    provingBlock("Watchtower West Wall", Vector3(kWest - 0.25f, height / 2, across),
                 Vector3(0.5f, height, kNorth - kSouth), stone);
    provingBlock("Watchtower East Wall", Vector3(kEast + 0.25f, height / 2, across),
                 Vector3(0.5f, height, kNorth - kSouth), stone);
    provingBlock("Watchtower North Wall", Vector3(mid, height / 2, kNorth + 0.25f),
                 Vector3(kEast - kWest + 1, height, 0.5f), stone);
    const float side = mid - kDoorHalf - kWest;
    provingBlock("Watchtower South Wall West",
                 Vector3(kWest + side / 2, height / 2, kSouth - 0.25f), Vector3(side, height, 0.5f),
                 stone);
    provingBlock("Watchtower South Wall East",
                 Vector3(kEast - side / 2, height / 2, kSouth - 0.25f), Vector3(side, height, 0.5f),
                 stone);
    provingBlock("Watchtower Lintel", Vector3(mid, (3 + height) / 2, kSouth - 0.25f),
                 Vector3(2 * kDoorHalf, height - 3, 0.5f), stone);
    // The floors above the ground leave the stair well open; the roof closes it.
    for (int storey = 1; storey <= 2; ++storey) {
        const float y = kStorey * static_cast<float>(storey);
        const std::string name = "Watchtower Floor " + std::to_string(storey);
        provingBlock(name.c_str(), Vector3(mid, y, (kSouth + 87) / 2),
                     Vector3(kEast - kWest, 0.2f, 87 - kSouth), slab);
        provingBlock((name + " Stores").c_str(), Vector3((kWest + 226) / 2, y, (87 + kNorth) / 2),
                     Vector3(226 - kWest, 0.2f, kNorth - 87), slab);
    }
    provingBlock("Watchtower Roof", Vector3(mid, 3 * kStorey, across),
                 Vector3(kEast - kWest, 0.2f, kNorth - kSouth), slab);
    // The supplies hang in the well on the top floor; the hatch lever by the door lets them
    // drop to the ground floor.
    const Vector3 crate(0.8f, 0.8f, 0.8f);
    SceneObject& supplies = SceneObject::create("Supplies");
    supplies.transform().setPosition(kSuppliesAt);
    supplies.addComponent<engine::BoxCollider>(crate);
    giveBoxLook(supplies, crate);
    giveColourLook(supplies, Color(0.75f, 0.5f, 0.2f, 1), "Supplies");
    auto& body = supplies.addComponent<engine::Rigidbody>();
    body.setMass(20);
    body.setIsKinematic(true);
    towerParts().supplies = &supplies;
    // A save keeps whether the hatch let the supplies drop and where they came to rest.
    const engine::Ref<engine::Rigidbody> hanging(&body);
    makeLooseObjectPersistent(
        supplies, "supplies",
        {yesNoStat(
            "Dropped", [hanging] { return hanging && !hanging->isKinematic(); },
            [hanging](bool dropped) {
                if (hanging && dropped) hanging->setIsKinematic(false);
            })});
    electronicDevice& lever =
        provingDevice("Hatch Lever", kInside + Vector3(0, 1, 0.3f), Vector3(1.4f, 2, 1.4f), "Drop");
    provingBlock("Hatch Lever Post", kInside + Vector3(-1.2f, 0.6f, 0.6f),
                 Vector3(0.2f, 1.2f, 0.2f), Color(0.7f, 0.6f, 0.1f, 1));
    lever.functionToUseDevice.addPersistentListener(body, &engine::Rigidbody::setIsKinematic,
                                                    false);
    journal.push_back("proving: the watchtower, three floors, on the north-east ground");
}

void playMapFloorsStation(LevelPlayer& player) {
    auto* router = player.object.getComponent<playerInputManager>();
    auto* map = player.object.getComponent<mapSystem>();
    addTowerToMap(map);
    if (router && map) {
        using press = inputManager::buttonType;
        addLevelKeyGroup(
            *router, kMapFloorsGroup,
            {{"Next Floor", kNextFloorKey, "Up Arrow"},
             {"Previous Floor", kPreviousFloorKey, "Down Arrow"}},
            {{"Next Floor", 0, press::getKeyDown}, {"Previous Floor", 1, press::getKeyDown}});
        router->bindInputHandler(kMapFloorsGroup, "Next Floor", *map, "inputNextFloor");
        router->bindInputHandler(kMapFloorsGroup, "Previous Floor", *map, "inputPreviousFloor");
    }
    player.object.addComponent<MapFloorsStation>().journal = &player.journal;
}

}  // namespace content
