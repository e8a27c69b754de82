#include "content/levels/course/demoWorkshop.h"

#include <algorithm>
#include <functional>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/player/playerCrafting.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/render/lineRenderer.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/crafting/placedStationLinkKeeper.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/stations/craftingStationSystem.h"
#include "src/items/stations/energyStationSystem.h"
#include "src/items/stations/materialExtractionStationSystem.h"
#include "src/items/stations/materialsZoneSystem.h"
#include "src/items/stations/processStationSystem.h"
#include "src/items/stations/simpleDeviceStationSystem.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sceneElements/elementsOnSceneData.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The campfire's placing starts and ends on its own key: P opens the player's skills menu.
constexpr engine::KeyCode kPlaceKey = kWorkshopPlaceKey;

// Where the player stands, on the strip's north side: where the campfire goes up (south of him,
// in the view of the camera, which looks south), at the smelter and at the socket; the machines
// stand on the strip's south side.
const Vector3 kFireStand(14, 0, -1.5f), kSmelterStand(11.5f, 0, -1.5f), kSocketStand(9, 0, -1.5f);
const Vector3 kSmelter(11.5f, 0, -3.6f), kSocket(9, 0, -3.6f);

// The area's blueprints, kept by a component of the scene so that they live as long as it.
class WorkshopBlueprints : public engine::Behaviour {
  public:
    // What a placed campfire is made of; a load sets a saved one down again from it.
    engine::Ref<SceneObject> campfireTemplate;
    // The machines placed and linked: a generator and the work lamp it powers.
    engine::Ref<SceneObject> generatorTemplate;
    engine::Ref<SceneObject> lampTemplate;
    craftingBlueprintInfoTemplate campfire;
    craftingBlueprintInfoTemplate generator;
    craftingBlueprintInfoTemplate lamp;
    craftingBlueprintInfoTemplateData stations;
    craftingBlueprintInfoTemplate ore;
    craftingBlueprintInfoTemplateData parts;
};

// On a placed object and its template: an object a load sets down again is a placed one, which
// the player can pick up as the one he set down.
class PlacedObjectLink : public engine::Behaviour {
  public:
    void awake() override {
        auto* element = sceneObject().getComponent<elementOnScene>();
        auto* marker = sceneObject().getComponent<craftedObjectPlacedHelper>();
        if (!element || !marker) return;
        engine::Ref<craftedObjectPlacedHelper> markerRef(marker);
        element->useEventOnObjectActive = true;
        element->eventOnObjectActive.addListener([markerRef] {
            if (markerRef) markerRef->setObjectPlacedState(true);
        });
    }
};

// An object that placing sets down, made of a box with its collider (the take-back ray finds a
// placed object by it): a persistent element the level's saves keep with its place and turn,
// listed among the level's templates under "Placed Objects" (as the level is built, in the same
// order at every build: the saves keep the templates' numbers).
SceneObject& placedTemplate(const char* name, const char* kit, Vector3 size) {
    SceneObject& placed = SceneObject::createTemplate(name);
    giveBoxLook(placed, size);
    placed.addComponent<engine::BoxCollider>(size);
    auto& marker = placed.addComponent<craftedObjectPlacedHelper>();
    marker.objectName = kit;
    marker.mainGameObject = &placed;
    auto& element = placed.addComponent<elementOnScene>();
    element.savePositionValues = true;
    element.saveRotationValues = true;
    placed.addComponent<PlacedObjectLink>();
    elementsOnSceneData* data = levelElementsManager().mainElementsOnSceneData.get();
    if (!data) return placed;
    int next = 0;
    elementsOnSceneData::elementsOnSceneInfo* category = nullptr;
    for (elementsOnSceneData::elementsOnSceneInfo& c : data->elementsOnSceneInfoList) {
        next += static_cast<int>(c.elementOnSceneInfoList.size());
        if (c.elementOnSceneCategoryName == "Placed Objects") category = &c;
    }
    if (!category) {
        data->elementsOnSceneInfoList.emplace_back();
        category = &data->elementsOnSceneInfoList.back();
        category->elementOnSceneCategoryName = "Placed Objects";
    }
    element.elementPrefabID = next;
    category->elementOnSceneInfoList.push_back({next, &placed});
    return placed;
}

// A placed machine: a station of its kind with an input and an output socket, and its links
// kept by the saves.
template <class Station>
Station& stationTemplate(const char* name, const char* kit, Vector3 size) {
    SceneObject& placed = placedTemplate(name, kit, size);
    auto& station = placed.addComponent<Station>();
    station.stationName = name;
    for (const bool input : {true, false}) {
        SceneObject& end =
            SceneObject::create(input ? "Input Socket" : "Output Socket", &placed.transform());
        end.transform().setLocalPosition(Vector3(input ? -size.x / 2 : size.x / 2, size.y / 2, 0));
        auto& socket = end.addComponent<craftingSocket>();
        socket.isInputSocket = input;
        (input ? station.inputSocket : station.outputSocket) = &socket;
        if (input) continue;
        // The link drawn from the output to the station it feeds, shown while placing.
        auto& line = end.addComponent<engine::LineRenderer>();
        line.startWidth = line.endWidth = 0.03f;
        line.startColor = line.endColor = engine::Color(1, 0.85f, 0.2f, 1);
        line.setEnabled(false);
        socket.mainLineRenderer = &line;
    }
    placed.addComponent<placedStationLinkKeeper>();
    return station;
}

// The placed objects, in the order of their template numbers.
void placedTemplates(WorkshopBlueprints& blueprints) {
    blueprints.campfireTemplate =
        &placedTemplate("Campfire", kCampfireKit, Vector3(0.8f, 0.3f, 0.8f));
    auto& generator = stationTemplate<energyStationSystem>(kGeneratorName, kGeneratorKit,
                                                           Vector3(0.8f, 0.6f, 0.6f));
    generator.stationToConnectNameList = {kWorkLampName};
    generator.energyName = "Power";
    generator.maxEnergyAmount = generator.currentEnergyAmount = 100;
    generator.energyActive = true;
    blueprints.generatorTemplate = &generator.sceneObject();
    blueprints.lampTemplate = &stationTemplate<simpleDeviceStationSystem>(
                                   kWorkLampName, kWorkLampKit, Vector3(0.4f, 1.2f, 0.4f))
                                   .sceneObject();
}

// The smelter as a device: the first use switches its extractor and furnace on; a use once an
// ingot is made hands the ingots to the player.
class SmelterDevice : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> user;
    engine::Ref<materialExtractionStationSystem> extractor;
    engine::Ref<processStationSystem> furnace;
    engine::Ref<inventoryBankSystem> ingots;

    void setCurrentUser(SceneObject* character) { user = character; }
    void activateDevice() {
        if (!extractor || !furnace || !ingots) return;
        const int made = ingots->getInventoryObjectAmountByName(kIronIngot);
        if (made <= 0) {
            extractor->setExtractionActiveState(true);
            furnace->setStationActiveState(true);
            journal->push_back(timeStamp() + "workshop: the smelter runs");
            return;
        }
        auto* registry = user ? user->getComponent<playerComponentsManager>() : nullptr;
        inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
        if (!inventory || !inventory->tryToPickUpObjectByName(kIronIngot, made)) return;
        ingots->removeObjectAmountFromInventory(kIronIngot, made);
        journal->push_back(timeStamp() + "workshop: took " + std::to_string(made) +
                           " iron ingot from the smelter");
    }

  protected:
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setCurrentUser", &SmelterDevice::setCurrentUser)
                .add("activateDevice", &SmelterDevice::activateDevice);
        return &table;
    }
};

// A device's use volume with its prompt, and its body at the strip's north edge.
SceneObject& device(const char* name, Vector3 at, const char* action) {
    SceneObject& o = usableObject(name, at + Vector3(0, 1, 1.1f), Vector3(1.6f, 2, 2.2f), action);
    SceneObject& body = box((std::string(name) + " Body").c_str(), at + Vector3(0, 0.4f, 0),
                            Vector3(1, 0.8f, 0.6f));
    body.transform().setParent(&o.transform(), true);
    return o;
}

// One scripted action of the pilot's hands, timed from the end of the one before.
using Action = AreaDriver::Action;

// The place key and the hands. P switches placement of the inventory's placeable objects on
// and off; while it is on, the left mouse button sets the object down where the aim meets the
// ground. The hands walk the player between the stands and press the keys.
class WorkshopDriver : public AreaDriver {
  public:
    WorkshopDriver() : AreaDriver("workshop") {}

    // The area's objects, taken away at the window's end.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<craftingPlacementSystem> placement;
    engine::Ref<craftingSystem> facade;
    engine::Ref<SceneObject> aim;

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the workshop is set out from the level's start and stays for the
        // player to use; the script sets it out and clears it away in its window.
        const bool byHand = playedByHand();
        if (!byHand && (now < kWorkshopStart || now >= kWorkshopEnd + 1)) return;
        if (!started) start(now);
        // The aim looks 50 degrees down toward the south (turned by `aimTurn`), wherever the
        // player faces.
        if (aim) aim->transform().setRotation(engine::Quaternion::euler(50, 180 + aimTurn, 0));
        readPlaceKeys();
        if (!byHand && !cleared && now >= kWorkshopEnd - 0.5f) clearAway();
        if (!cleared) stepActions(now);
    }

    // The use key at a device once the device user has it selected.
    bool use(const char* name, const std::string& what) {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        usingDevicesSystem* devices = registry ? registry->getUsingDevicesSystem() : nullptr;
        SceneObject* target = devices ? devices->getCurrentDeviceToUse() : nullptr;
        if (!target || target->name() != name) return false;
        return tap(engine::KeyCode::E, what);
    }

    std::function<void(WorkshopDriver&)> setOutArea;
    // Degrees the placing aim is turned from due south: the hands aim beside the campfire.
    float aimTurn = 0;

  private:
    bool started = false, cleared = false;

    void start(float now) {
        started = true;
        startActions(now);
        if (setOutArea) setOutArea(*this);
    }
    void readPlaceKeys() {
        if (!facade || !placement) return;
        if (engine::Input::getKeyDown(kPlaceKey))
            facade->setPlacementActiveStateExternally(!placement->placementActive);
        else if (placement->placementActive && engine::Input::getMouseButtonDown(0))
            placement->inputConfirmToPlaceObject();
    }
    void clearAway() {
        cleared = true;
        if (placement && placement->placementActive && facade)
            facade->setPlacementActiveStateExternally(false);
        for (craftedObjectPlacedHelper* placed :
             engine::findObjectsOfType<craftedObjectPlacedHelper>())
            setOut.push_back(&placed->sceneObject());
        // Gone for good: a level rebuilt from a later save does not set the campfire kit out
        // again when it was left lying.
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) removeFromLevel(*o);
        setOut.clear();
        note("the workshop is cleared away");
    }
};

// The vein, the smelter (an extractor filling an ore store, a furnace turning three ore into an
// ingot), the socket with its lamp and the campfire kit at the player's first stand.
void setOutWorkshop(WorkshopDriver& d, WorkshopBlueprints& blueprints) {
    std::vector<std::string>& journal = *d.journal;
    auto keep = [&d](SceneObject& o) -> SceneObject& {
        d.setOut.push_back(&o);
        return o;
    };
    SceneObject& vein = keep(SceneObject::create("Iron Vein"));
    vein.transform().setPosition(kSmelter + Vector3(-0.8f, 0, 0));
    auto& zone = vein.addComponent<materialsZoneSystem>();
    zone.materialExtractionAmount = 3;
    zone.materialExtractionRate = 1;
    materialsZoneSystem::materialZoneInfo ore;
    ore.materialName = kIronOre;
    ore.materialAmount = ore.maxMaterialAmount = 6;
    zone.materialZoneInfoList.push_back(ore);

    // The device takes the use key; the stores and machines sit on objects of their own, so
    // that the key reaches only the device.
    SceneObject& smelter = keep(device("Smelter", kSmelter, "Run"));
    SceneObject& oreObject = keep(SceneObject::create("Smelter Ore"));
    auto& oreStore = oreObject.addComponent<inventoryBankSystem>();
    oreStore.useInventoryFromThisBank = true;
    SceneObject& ingotObject = keep(SceneObject::create("Smelter Ingots"));
    auto& ingotStore = ingotObject.addComponent<inventoryBankSystem>();
    ingotStore.useInventoryFromThisBank = true;
    SceneObject& works = keep(SceneObject::create("Smelter Works"));
    works.transform().setPosition(kSmelter);
    auto& extractor = works.addComponent<materialExtractionStationSystem>();
    extractor.maxDetectionDistance = 3;
    extractor.mainInventoryBankSystem = &oreStore;
    auto& furnace = works.addComponent<processStationSystem>();
    blueprints.ore.Name = kIronOre;
    blueprints.ore.processMaterialInfoList = {{kIronIngot, "smelt", 3, 1}};
    blueprints.parts.craftingBlueprintInfoTemplateList.push_back(&blueprints.ore);
    furnace.materialProcessNameList = {kIronIngot};
    furnace.processRate = 1;
    furnace.inventoryBankMaterialsSource = &oreStore;
    furnace.inventoryBankMaterialsProcessed = &ingotStore;
    furnace.craftingBlueprintInfoTemplateDataList = {&blueprints.parts};
    auto& use = smelter.addComponent<SmelterDevice>();
    use.journal = &journal;
    use.extractor = &extractor;
    use.furnace = &furnace;
    use.ingots = &ingotStore;

    SceneObject& socketObject = keep(SceneObject::create("Ingot Socket"));
    socketObject.transform().setPosition(kSocket + Vector3(0, 1, 1.1f));
    socketObject.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 2.2f)).setIsTrigger(true);
    socketObject.setLayer(kTriggerVolumeLayer);
    socketObject.addComponent<deviceStringAction>().deviceAction = "Examine";
    auto& socket = socketObject.addComponent<useInventoryObject>();
    socket.useInventoryType = useInventoryObject::useInventoryObjectType::button;
    useInventoryObject::inventoryObjectNeededInfo need;
    need.useObjectNeededName = true;
    need.objectNeededName = kIronIngot;
    need.amountNeeded = 1;
    need.useObjectAction = true;
    need.objectAction = "Insert the ingot";
    socket.inventoryObjectNeededList.push_back(need);
    socket.unlockFunctionCall.addListener(
        [&journal] { journal.push_back(timeStamp() + "workshop: the socket takes the ingot"); });
    keep(box("Socket Lamp", kSocket + Vector3(0, 0.4f, 0), Vector3(0.6f, 0.8f, 0.6f)));

    if (SceneObject* kit =
            placeItemPickup(levelItemCatalog(), kCampfireKit, kFireStand.x, 0.5f, kFireStand.z, 1))
        keep(*kit);
    journal.push_back(timeStamp() + "workshop: a vein, a smelter, a socket and a campfire kit");
}

// Turns the aim by `turn` degrees and presses the next-object key until the preview is of `kit`.
std::function<bool()> choose(WorkshopDriver& d, const char* kit, float turn) {
    return [&d, kit, turn] {
        d.aimTurn = turn;
        craftingSystem* facade = d.facade.get();
        craftingUISystem* menu = facade ? facade->mainCraftingUISystem.get() : nullptr;
        if (!menu || menu->currentObjectSelectedName == kit) return true;
        d.tap(kNextObjectToPlaceKey, "press the next-object key");
        return false;
    };
}

// Notes where the station named `station` stands once it is set down.
std::function<bool()> placedAt(WorkshopDriver& d, const char* station) {
    return [&d, station] {
        for (craftingStationSystem* placed : engine::findObjectsOfType<craftingStationSystem>())
            if (placed->stationName == station) {
                const Vector3 at = placed->transform().position();
                d.note(std::string("the ") + station + " stands at x " + format("%.1f", at.x) +
                       ", z " + format("%.1f", at.z));
                return true;
            }
        d.note(std::string("no ") + station + " stands");
        return true;
    };
}

// The link key with the aim turned by `turn` degrees onto `what`.
std::function<bool()> linkAt(WorkshopDriver& d, float turn, const char* what) {
    return [&d, turn, what] {
        if (d.aimTurn != turn) {
            d.aimTurn = turn;
            return false;  // the aim turns on this frame; the key goes next
        }
        return d.tap(kWorkshopLinkKey, std::string("press the link key at ") + what);
    };
}

std::vector<Action> script(WorkshopDriver& d) {
    auto arrived = [&d](Vector3 spot, const char* where) {
        return [&d, spot, where] {
            if (!d.standsAt(spot, 0.5f)) return false;
            d.note(std::string("stands at the ") + where);
            return true;
        };
    };
    SceneObject& player = d.sceneObject();
    auto* registry = player.getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    return {
        {0.2f, arrived(kFireStand, "campfire kit")},
        {0.3f,
         [&d, inventory] {
             if (inventory->getInventoryObjectAmountByName(kCampfireKit) < 1) return false;
             d.note("carries a campfire kit");
             return true;
         }},
        {0.2f,
         [&d] {
             return d.tap(kPlaceKey, "press the place key " + engine::keyCodeName(kPlaceKey));
         }},
        {0.4f, [&d] { return d.mouseTap(0, "click to set the campfire down"); }},
        {0.3f,
         [&d, inventory] {
             const auto placed = engine::findObjectsOfType<craftedObjectPlacedHelper>();
             if (placed.empty()) {
                 d.note("no campfire stands");
                 return true;
             }
             const Vector3 at = placed.front()->transform().position();
             d.note("the campfire stands at x " + format("%.1f", at.x) + ", z " +
                    format("%.1f", at.z) + "; kits carried " +
                    std::to_string(
                        std::max(0, inventory->getInventoryObjectAmountByName(kCampfireKit))));
             return true;
         }},
        // Still placing: a generator set down south-west of the campfire and a work lamp
        // south-east of it, then the generator linked to the lamp it powers.
        {0.2f,
         [&d, inventory] {
             inventory->tryToPickUpObjectByName(kGeneratorKit, 1);
             inventory->tryToPickUpObjectByName(kWorkLampKit, 1);
             d.note("is handed a generator kit and a work lamp kit");
             return true;
         }},
        {0.2f, choose(d, kGeneratorKit, 40)},
        {0.3f, [&d] { return d.mouseTap(0, "click to set the generator down"); }},
        {0.3f, placedAt(d, kGeneratorName)},
        {0.2f, choose(d, kWorkLampKit, -40)},
        {0.3f, [&d] { return d.mouseTap(0, "click to set the work lamp down"); }},
        {0.3f, placedAt(d, kWorkLampName)},
        {0.2f, linkAt(d, 40, "the generator")},
        {0.3f, linkAt(d, -40, "the work lamp")},
        {0.3f,
         [&d] {
             d.aimTurn = 0;
             const auto lamps = engine::findObjectsOfType<simpleDeviceStationSystem>();
             const auto generators = engine::findObjectsOfType<energyStationSystem>();
             const bool fed = !lamps.empty() && !generators.empty() &&
                              generators.front()->stationOnOutput() == lamps.front();
             d.note(std::string("the generator ") + (fed ? "feeds" : "does not feed") +
                    " the work lamp; the lamp is " +
                    (!lamps.empty() && lamps.front()->stationActive ? "lit" : "dark"));
             return true;
         }},
        {0.2f,
         [&d] {
             return d.tap(kPlaceKey,
                          "press " + engine::keyCodeName(kPlaceKey) + " again: placing ends");
         }},
        {0.3f, [&d] { return d.walkTo(kSmelterStand, "walk to the smelter"); }},
        {0.2f, arrived(kSmelterStand, "smelter")},
        {0.2f, [&d] { return d.use("Smelter", "press E at the smelter"); }},
        {0.4f,
         [&d] {
             auto* ingots = SceneObject::find("Smelter Ingots");
             auto* store = ingots ? ingots->getComponent<inventoryBankSystem>() : nullptr;
             auto* veinObject = SceneObject::find("Iron Vein");
             auto* vein = veinObject ? veinObject->getComponent<materialsZoneSystem>() : nullptr;
             if (!store || !vein || store->getInventoryObjectAmountByName(kIronIngot) < 1)
                 return false;
             const int taken = 6 - std::max(0, vein->materialZoneInfoList[0].materialAmount);
             d.note("the extractor took " + std::to_string(taken) +
                    " ore from the vein; the furnace made " +
                    std::to_string(store->getInventoryObjectAmountByName(kIronIngot)) +
                    " iron ingot of three");
             return true;
         }},
        {0.2f, [&d] { return d.use("Smelter", "press E at the smelter again"); }},
        {0.3f, [&d] { return d.walkTo(kSocketStand, "walk to the socket"); }},
        {0.2f, arrived(kSocketStand, "socket")},
        {0.2f, [&d] { return d.use("Ingot Socket", "press E at the socket"); }},
        {0.4f,
         [&d, inventory] {
             d.note("iron ingots carried: " +
                    std::to_string(
                        std::max(0, inventory->getInventoryObjectAmountByName(kIronIngot))));
             return true;
         }},
    };
}

}  // namespace

void buildWorkshopArea(std::vector<std::string>& journal) {
    placedTemplates(SceneObject::create("Workshop Blueprints").addComponent<WorkshopBlueprints>());
    journal.push_back("Workshop built: set out as its window opens");
}

namespace {

void bindWorkshopKeys(SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* placement = player.getComponent<craftingPlacementSystem>();
    if (!router || !placement) return;
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kWorkshopGroup,
                     {{"Turn Left", kWorkshopTurnLeftKey},
                      {"Turn Right", kWorkshopTurnRightKey},
                      {"Take Back", kWorkshopTakeBackKey},
                      {"Link Stations", kWorkshopLinkKey},
                      {"Unlink Station", kWorkshopUnlinkKey}},
                     {{"Turn Left", 0, press::getKeyDown},
                      {"Turn Right", 1, press::getKeyDown},
                      {"Take Back", 2, press::getKeyDown},
                      {"Link Stations", 3, press::getKeyDown},
                      {"Unlink Station", 4, press::getKeyDown}});
    router->bindInputHandler(kWorkshopGroup, "Turn Left", *placement,
                             "inputRotateObjectToRightOrLeft", false);
    router->bindInputHandler(kWorkshopGroup, "Turn Right", *placement,
                             "inputRotateObjectToRightOrLeft", true);
    router->bindInputHandler(kWorkshopGroup, "Take Back", *placement,
                             "inputConfirmToTakeObjectBackToInventory");
    router->bindInputHandler(kWorkshopGroup, "Link Stations", *placement,
                             "inputCheckConnectStationInput");
    router->bindInputHandler(kWorkshopGroup, "Unlink Station", *placement,
                             "inputCheckRemoveStationInput");
}

}  // namespace

void addWorkshopAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    bindWorkshopKeys(player);
    auto* registry = player.getComponent<playerComponentsManager>();
    SceneObject* keeper = SceneObject::find("Workshop Blueprints");
    WorkshopBlueprints* blueprints = keeper ? keeper->getComponent<WorkshopBlueprints>() : nullptr;
    if (!registry || !blueprints) return;
    auto& driver = player.addComponent<WorkshopDriver>();
    driver.journal = &journal;
    driver.setOutArea = [blueprints, &player](WorkshopDriver& d) {
        auto* registry = player.getComponent<playerComponentsManager>();
        // The player's crafting facade and its menu (the trade post gives the menu; a course
        // without it gets a bare one), with the campfire's blueprint among the menu's lists.
        craftingSystem* facade = registry->getCraftingSystem();
        if (!facade) return;
        craftingUISystem* menu = facade->mainCraftingUISystem.get();
        if (!menu) {
            menu = &SceneObject::create("Workshop Crafting").addComponent<craftingUISystem>();
            menu->mainCraftingSystem = facade;
            menu->componentsAssigned = true;
            facade->assignCraftingMenu(*menu);
        }
        blueprints->campfire.Name = kCampfireKit;
        blueprints->campfire.useObjectToPlace = true;
        blueprints->campfire.objectToPlace = blueprints->campfireTemplate;
        blueprints->parts.Name = "Parts";
        blueprints->parts.craftingBlueprintInfoTemplateList = {&blueprints->campfire};
        menu->craftingBlueprintInfoTemplateDataList.push_back(&blueprints->parts);
        for (auto [blueprint, name, object] :
             {std::tuple{&blueprints->generator, kGeneratorKit, blueprints->generatorTemplate},
              std::tuple{&blueprints->lamp, kWorkLampKit, blueprints->lampTemplate}}) {
            blueprint->Name = name;
            blueprint->useObjectToPlace = true;
            blueprint->objectToPlace = object;
        }
        blueprints->stations.Name = "Stations";
        blueprints->stations.craftingBlueprintInfoTemplateList = {&blueprints->generator,
                                                                  &blueprints->lamp};
        menu->craftingBlueprintInfoTemplateDataList.push_back(&blueprints->stations);

        // Placement aims from the player's eyes at the ground south of him.
        SceneObject& aim = SceneObject::create("Workshop Aim", &player.transform());
        aim.transform().setLocalPosition(Vector3(0, 1.6f, 0));
        d.aim = &aim;
        // The player's placement (his crafting set-up gives him one with its keys).
        auto* own = player.getComponent<craftingPlacementSystem>();
        auto& placement = own ? *own : player.addComponent<craftingPlacementSystem>();
        placement.mainCraftingSystem = facade;
        placement.layerToPlaceObjects = ~0;
        placement.layerToTakeObjectsBack = ~0;
        placement.maxRaycastDistance = 6;
        placement.maxSurfaceAngleToPlaceObjects = 45;
        placement.playerControllerGameObject = &player;
        placement.mainCameraTransform = &aim.transform();
        placement.mainPlayerCollider = player.getComponent<engine::Collider>();
        facade->mainCraftingPlacementSystem = &placement;
        d.placement = &placement;
        d.facade = facade;
        d.setOut.push_back(&aim);
        setOutWorkshop(d, *blueprints);
        d.actions = script(d);
    };
}

std::vector<DemoPilot::Step> workshopAreaSteps() {
    return {
        DemoPilot::walkToStep(kWorkshopStart, "walk to the campfire kit", kFireStand, true),
        DemoPilot::Step{kWorkshopEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
