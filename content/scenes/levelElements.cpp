#include "content/scenes/levelElements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/doors/doorSystem.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/dropPickUpSystem.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sceneElements/elementsOnSceneData.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::SceneObject;

// Beside the level's manager: the numbers its set-out elements took (with the identity each
// belongs to), the area being set out now, the clashes found, and the templates a load
// recreates created pickups from.
class LevelElementNumbers : public engine::Behaviour {
  public:
    struct taken {
        std::string identity;
        engine::Ref<elementOnScene> element;
    };
    std::map<int, taken> numbers;
    std::string area;
    std::vector<std::string> clashes;
    std::shared_ptr<elementsOnSceneData> templates;
    // The switched-off holder of the templates.
    engine::Ref<SceneObject> holder;
    // The holder of the elements that keep whether objects are switched on.
    engine::Ref<SceneObject> switchedOnHolder;

    // At the level's first frame every character of the level is built: what their inventories
    // drop from then on lies in the level as created pickups.
    void start() override {
        for (inventoryManager* inventory : engine::findObjectsOfType<inventoryManager>())
            makeInventoryDropsPersistent(*inventory);
    }
};

// Wires a pickup to its element: taken whole, the level remembers it is gone; loaded as gone,
// it leaves the level; partly taken, its "Amount" stat keeps what is left.
void wirePickup(pickUpObject& item, elementOnScene& element) {
    engine::Ref<pickUpObject> itemRef(&item);
    engine::Ref<elementOnScene> self(&element);
    item.useEventOnTaken = true;
    item.eventOnTaken.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    element.eventOnObjectInactive.addListener([itemRef] {
        if (itemRef) itemRef->removePickupFromLevel();
    });
    element.useStats = true;
    elementOnScene::statInfo amount;
    amount.Name = "Amount";
    amount.eventToGetFloatStat.addListener([itemRef, self] {
        if (itemRef && self) self->setCurrentFloatValueToSave(static_cast<float>(itemRef->amount));
    });
    amount.eventToInitializeFloatStat.addListener([itemRef](float left) {
        if (itemRef && left >= 1) itemRef->setPickUpAmount(static_cast<int>(left));
    });
    element.statInfoList.push_back(std::move(amount));
}

// On a created pickup and on the templates it is recreated from: wires the pickup to its
// element when the object comes to life, so a copy made by a load is wired as the original was.
class CreatedPickupLink : public engine::Behaviour {
  public:
    void awake() override {
        auto* item = sceneObject().getComponent<pickUpObject>();
        auto* element = sceneObject().getComponent<elementOnScene>();
        if (!item || !element) return;
        wirePickup(*item, *element);
        keepHowItWasDropped(*item, *element);
    }

  private:
    // Dropped at the player's feet, a pickup waits for him to step off it before he can take it
    // again; a load that lays it out again at his feet keeps it waiting, or he would pick up at
    // once what he had just dropped.
    static void keepHowItWasDropped(pickUpObject& item, elementOnScene& element) {
        engine::Ref<pickUpObject> itemRef(&item);
        engine::Ref<elementOnScene> self(&element);
        elementOnScene::statInfo waits;
        waits.Name = "Waits For Player";
        waits.statIsAmount = false;
        waits.eventToGetBoolStat.addListener([itemRef, self] {
            const SceneObject* dropper = itemRef ? itemRef->droppedBy.get() : nullptr;
            if (self) self->setCurrentBoolValueToSave(dropper && dropper->compareTag("Player"));
        });
        waits.eventToInitializeBoolStat.addListener([itemRef](bool waiting) {
            if (itemRef && waiting) itemRef->setDroppedBy(SceneObject::findWithTag("Player"));
        });
        element.statInfoList.push_back(std::move(waits));
        // Dropped from an inventory, it is named and labelled after its item, as the drop named
        // it, rather than after the template it is laid out again from.
        elementOnScene::statInfo dropped;
        dropped.Name = "Dropped From Inventory";
        dropped.statIsAmount = false;
        dropped.eventToGetBoolStat.addListener([itemRef, self] {
            const std::string ending = " (inventory)";
            const std::string& name = itemRef ? itemRef->sceneObject().name() : ending;
            if (self)
                self->setCurrentBoolValueToSave(
                    name.size() > ending.size() &&
                    name.compare(name.size() - ending.size(), ending.size(), ending) == 0);
        });
        dropped.eventToInitializeBoolStat.addListener([itemRef](bool fromInventory) {
            if (!itemRef || !fromInventory) return;
            const auto* record =
                itemRef->sceneObject().getComponentInChildren<inventoryObject>(true);
            if (!record || record->inventoryObjectInfo.Name.empty()) return;
            itemRef->sceneObject().setName(record->inventoryObjectInfo.Name + " (inventory)");
            if (auto* label = itemRef->sceneObject().getComponentInChildren<deviceStringAction>())
                label->setNewDeviceName(record->inventoryObjectInfo.Name);
        });
        element.statInfoList.push_back(std::move(dropped));
    }
};

// The templates of the level's created pickups: a copy of every pickup of the item catalog,
// with an element that keeps its place, kept in the level under a switched-off holder (so they
// neither play nor are found; a copy made of one is live at once). A name that holds another
// one comes first, so a copy named after its template is matched to that template and not to
// a shorter name within it.
std::shared_ptr<elementsOnSceneData> createdPickupTemplates(engine::Ref<SceneObject>& holderOut) {
    std::shared_ptr<elementsOnSceneData> data(new elementsOnSceneData());
    std::vector<SceneObject*> pickups;
    for (const inventoryCategoryInfo& category : levelItemCatalog().inventoryCategoryInfoList)
        for (const inventoryInfo& info : category.inventoryList)
            if (SceneObject* pickup = info.inventoryObjectPrefab.get())
                if (pickup->getComponent<pickUpObject>() &&
                    std::find(pickups.begin(), pickups.end(), pickup) == pickups.end())
                    pickups.push_back(pickup);
    std::stable_sort(pickups.begin(), pickups.end(), [](SceneObject* a, SceneObject* b) {
        return a->name().size() > b->name().size();
    });
    SceneObject& holder = SceneObject::create("Created Pickup Templates");
    holder.setActive(false);
    holderOut = &holder;
    elementsOnSceneData::elementsOnSceneInfo category;
    category.elementOnSceneCategoryName = "Pickups";
    for (SceneObject* pickup : pickups) {
        SceneObject& copy = engine::instantiate(*pickup, &holder.transform());
        copy.setName(pickup->name());
        auto& element = copy.addComponent<elementOnScene>();
        element.savePositionValues = true;
        element.saveRotationValues = true;
        copy.addComponent<CreatedPickupLink>();
        const int id = static_cast<int>(category.elementOnSceneInfoList.size());
        element.elementPrefabID = id;
        category.elementOnSceneInfoList.push_back({id, &copy});
    }
    data->elementsOnSceneInfoList.push_back(std::move(category));
    return data;
}

// Beside a level's own vehicle: its element takes part in the saves but while the player drives
// it (a computer driver's ride is kept as the vehicle's place).
class VehicleKeptWhileParked : public engine::Behaviour {
  public:
    engine::Ref<elementOnScene> element;
    engine::Ref<IKDrivingSystem> rider;

    void update() override {
        if (elementOnScene* e = element.get())
            if (IKDrivingSystem* r = rider.get())
                e->saveElementEnabled =
                    !r->isVehicleBeingDriven() || r->currentDriverIsAI() || !characterAboard(*r);
    }

  private:
    // Whether a character other than a computer driver sits in it: a computer that drives it
    // from no seat of its own (a route's driver) leaves every seat free.
    static bool characterAboard(const IKDrivingSystem& r) {
        for (const IKDrivingSystem::IKDrivingInformation& seat : r.IKVehiclePassengersList)
            if (!seat.vehicleSeatInfo.seatIsFree && !seat.vehicleSeatInfo.isPassengerAI)
                return true;
        return false;
    }
};

// Marks an inventory whose drops the level keeps, so that they are not kept twice.
class InventoryDropsKept : public engine::Behaviour {};

LevelElementNumbers& numbersOf(elementOnSceneManager& manager) {
    if (auto* numbers = manager.sceneObject().getComponent<LevelElementNumbers>()) return *numbers;
    auto& numbers = manager.sceneObject().addComponent<LevelElementNumbers>();
    numbers.templates = createdPickupTemplates(numbers.holder);
    manager.useElementsOnSceneData = true;
    manager.mainElementsOnSceneData = numbers.templates.get();
    manager.currentElementID = kFirstCreatedElementID;
    return numbers;
}

// The number of the plain template (the catalog's pickup) that `pickup` is a copy of: found by
// the item its record names, which holds whatever the object is called (a drop from the
// inventory is named after the item, not after its template); without a record, by the name the
// manager matched (`byName`); -1 when none.
int plainTemplateOf(const elementsOnSceneData& data, const SceneObject& pickup, int byName) {
    if (data.elementsOnSceneInfoList.empty()) return -1;
    const auto* item = pickup.getComponentInChildren<inventoryObject>(true);
    const SceneObject* catalogPickup =
        item && !item->inventoryObjectInfo.Name.empty()
            ? levelItemCatalog().getInventoryPrefabByName(item->inventoryObjectInfo.Name)
            : nullptr;
    if (!catalogPickup) return byName;
    for (const auto& entry : data.elementsOnSceneInfoList.front().elementOnSceneInfoList)
        if (entry.elementPrefab && entry.elementPrefab->name() == catalogPickup->name())
            return entry.elementPrefabID;
    return byName;
}

// The number of the template of `look` dressed from the plain template `plain`: a look's copies
// keep the names of the plain templates they were made from, which are the catalog's own and
// unique, so the match is by the whole name (a name that holds another item's name, as
// "Working Flashlight Pickup" holds "Flashlight Pickup", takes nothing of that item's); -1 when
// the look has no copy of it.
int lookTemplateOf(const elementsOnSceneData& data, const std::string& look, int plain) {
    const SceneObject* plainTemplate = data.getElementScenePrefabById(plain);
    if (!plainTemplate) return -1;
    for (const elementsOnSceneData::elementsOnSceneInfo& category : data.elementsOnSceneInfoList) {
        if (category.elementOnSceneCategoryName != look) continue;
        for (const elementsOnSceneData::elementOnSceneInfo& entry : category.elementOnSceneInfoList)
            if (entry.elementPrefab && entry.elementPrefab->name() == plainTemplate->name())
                return entry.elementPrefabID;
    }
    return -1;
}

// The identity of an element the level sets out: the level's name, the area and the name.
std::string identityOf(const std::string& area, const std::string& name) {
    return engine::SceneManager::activeScene().name() + " / " + area + " / " + name;
}

// An object's name and its place to the centimetre ("Crate at 2.00 0.50 -3.25"): what tells
// apart the level's pickups, crates and characters of one kind in one area.
std::string nameAndPlaceOf(const SceneObject& object) {
    auto cm = [](float v) {
        const float rounded = std::round(v * 100.0f) / 100.0f;
        return static_cast<double>(rounded == 0.0f ? 0.0f : rounded);  // no "-0.00"
    };
    const engine::Vector3 at = object.transform().position();
    char place[96];
    std::snprintf(place, sizeof place, " at %.2f %.2f %.2f", cm(at.x), cm(at.y), cm(at.z));
    return object.name() + place;
}

// FNV-1a of the identity, laid into the numbers from kFirstNamedElementID to the largest int.
int numberOf(const std::string& identity) {
    std::uint32_t h = 2166136261u;
    for (const char c : identity) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr std::uint32_t span =
        static_cast<std::uint32_t>(std::numeric_limits<int>::max() - kFirstNamedElementID) + 1u;
    return kFirstNamedElementID + static_cast<int>(h % span);
}

// Gives `object` an element placed in the level under `identity` and registers it. A number
// another identity took (or the same identity, on an element still in the level) is a clash:
// reported with both names, and the later one takes the number of its identity with "#1"
// ("#2" ...) added, the first of them free: the same at every build that sets the same
// elements out.
elementOnScene& addNamedElement(SceneObject& object, const std::string& identity) {
    auto& element = object.addComponent<elementOnScene>();
    elementOnSceneManager& manager = levelElementsManager();
    element.mainElementOnSceneManager = &manager;
    LevelElementNumbers& numbers = numbersOf(manager);
    int number = numberOf(identity);
    for (int again = 1;; ++again) {
        auto found = numbers.numbers.find(number);
        // An element of the same identity that has left the level gives its number back: the
        // area sets the same object out again.
        if (found == numbers.numbers.end() ||
            (found->second.identity == identity && !found->second.element))
            break;
        const std::string clash = "the persistent elements \"" + found->second.identity +
                                  "\" and \"" + identity + "\" take the same number " +
                                  std::to_string(number);
        numbers.clashes.push_back(clash);
        number = numberOf(identity + " #" + std::to_string(again));
        engine::Debug::logWarning("WARNING: " + clash + "; the second takes " +
                                  std::to_string(number));
    }
    numbers.numbers[number] = {identity, &element};
    // Registered as placed in the level under that number; the manager's counter goes on
    // numbering created ones.
    const int created = manager.currentElementID;
    manager.currentElementID = number;
    manager.addSingleElementOnSceneToManager(element);
    manager.currentElementID = created;
    // Present, whether or not its object is switched on now: one that waits switched off for
    // its window is in the level all the same, its state saved and given back; only a removal
    // (taken, broken, down) makes it gone.
    element.elementActiveState = true;
    return element;
}

// Appends `stats` to the element's stats, each wired to its getter and setter.
void addStats(elementOnScene& element, std::vector<LevelElementStat> stats) {
    engine::Ref<elementOnScene> self(&element);
    for (LevelElementStat& wanted : stats) {
        elementOnScene::statInfo stat;
        stat.Name = wanted.name;
        stat.statIsAmount = wanted.isAmount;
        if (wanted.isAmount) {
            stat.eventToGetFloatStat.addListener([self, get = std::move(wanted.getAmount)] {
                if (self && get) self->setCurrentFloatValueToSave(get());
            });
            stat.eventToInitializeFloatStat.addListener(
                [set = std::move(wanted.setAmount)](float value) {
                    if (set) set(value);
                });
        } else {
            stat.eventToGetBoolStat.addListener([self, get = std::move(wanted.getState)] {
                if (self && get) self->setCurrentBoolValueToSave(get());
            });
            stat.eventToInitializeBoolStat.addListener(
                [set = std::move(wanted.setState)](bool value) {
                    if (set) set(value);
                });
        }
        element.statInfoList.push_back(std::move(stat));
    }
    element.useStats = !element.statInfoList.empty();
}

// The amount `life` holds, as the stat "Health". Saved down, with `downAgain` it is put down
// again; without, it is left (the character's element keeps it gone).
LevelElementStat healthStat(health& life, bool downAgain) {
    engine::Ref<health> ref(&life);
    return amountStat(
        "Health", [ref] { return ref ? ref->getCurrentHealthAmount() : 0.0f; },
        [ref, downAgain](float amount) {
            if (!ref || ref->dead) return;
            if (amount > 0) {
                ref->initializeHealthAmount(
                    ref->maxHealthAmount > 0 ? std::min(amount, ref->maxHealthAmount) : amount);
                return;
            }
            if (!downAgain) return;
            // Down again as saved: its death paid its killer before the save (his experience
            // and money are in the saved stats), so the death's event for the attacker does
            // not pay him a second time.
            const bool paysAttacker = ref->useEventWithAttackerOnDeath;
            ref->useEventWithAttackerOnDeath = false;
            ref->killByButton();
            if (ref) ref->useEventWithAttackerOnDeath = paysAttacker;
        });
}

// What a character keeps through a save, beside its place and facing: its health, its side,
// its weapons (which it has, which it holds) and each firearm's rounds (in the clip and left),
// where it is on its patrol round (the point it walks to next) and a companion's order. The list
// depends only on what the character is built with, so it is the same at every build. An AI's
// current target, alert and path are not kept: the decision core finds them afresh from where
// the load puts it.
std::vector<LevelElementStat> characterStats(SceneObject& body, health& life, bool downAgain) {
    std::vector<LevelElementStat> stats;
    stats.push_back(healthStat(life, downAgain));
    if (auto* member = body.getComponent<characterFactionManager>()) {
        engine::Ref<characterFactionManager> side(member);
        stats.push_back(amountStat(
            "Side", [side] { return side ? static_cast<float>(side->factionIndex) : 0.0f; },
            [side](float saved) {
                if (!side) return;
                side->getFactionManager();
                const factionSystem* factions = side->factionManager.get();
                const long index = std::lround(saved);
                if (!factions || index < 0 ||
                    index >= static_cast<long>(factions->factionList.size())) {
                    engine::Debug::logWarning("WARNING: the save gives " +
                                              side->sceneObject().name() +
                                              " a side the level does not have; it keeps its own");
                    return;
                }
                const std::string& name = factions->factionList[static_cast<size_t>(index)].Name;
                if (name != side->factionName)
                    side->changeCharacterToFactionAndCleanTargetListIngame(name);
            }));
    }
    if (auto* weapons = body.getComponent<playerWeaponsManager>()) {
        engine::Ref<playerWeaponsManager> arms(weapons);
        for (const auto& held : weapons->weaponsList) {
            IKWeaponSystem* weapon = held.get();
            if (!weapon) continue;
            engine::Ref<IKWeaponSystem> kept(weapon);
            const std::string name = weapon->getWeaponSystemName();
            // Whether he still has it (a weapon lent or taken is not his) and whether it is the
            // one in his hands.
            stats.push_back(yesNoStat(
                name + " Enabled", [kept] { return kept && kept->weaponEnabled; },
                [kept](bool enabled) {
                    if (kept) kept->weaponEnabled = enabled;
                }));
            stats.push_back(yesNoStat(
                name + " Current", [kept] { return kept && kept->currentWeapon; },
                [kept, arms](bool current) {
                    if (kept && arms && current && !kept->currentWeapon)
                        arms->setWeaponByName(kept->getWeaponName());
                }));
            if (!weapon->weaponSystemManager) continue;
            engine::Ref<playerWeaponSystem> firearm(weapon->weaponSystemManager.get());
            stats.push_back(amountStat(
                name + " Clip",
                [firearm] {
                    return firearm ? static_cast<float>(firearm->weaponSettings.clipSize) : 0.0f;
                },
                [firearm](float rounds) {
                    if (firearm && rounds >= 0)
                        firearm->weaponSettings.clipSize = static_cast<int>(std::lround(rounds));
                }));
            stats.push_back(amountStat(
                name + " Rounds Left",
                [firearm] {
                    return firearm ? static_cast<float>(firearm->weaponSettings.remainAmmo) : 0.0f;
                },
                [firearm](float rounds) {
                    if (firearm && rounds >= 0)
                        firearm->weaponSettings.remainAmmo = static_cast<int>(std::lround(rounds));
                }));
        }
    }
    if (auto* patrol = body.getComponent<AIPatrolSystem>()) {
        engine::Ref<AIPatrolSystem> round(patrol);
        // Both points are given back by the second stat, once the first has been read.
        auto savedPatrol = std::make_shared<int>(0);
        stats.push_back(amountStat(
            "Patrol", [round] { return round ? static_cast<float>(round->currentPatrolIndex) : 0; },
            [savedPatrol](float index) { *savedPatrol = static_cast<int>(std::lround(index)); }));
        stats.push_back(amountStat(
            "Waypoint",
            [round] { return round ? static_cast<float>(round->currentWaypointIndex) : 0; },
            [round, savedPatrol](float index) {
                if (round)
                    round->resumeAtWaypoint(*savedPatrol, static_cast<int>(std::lround(index)));
            }));
    }
    if (auto* core = body.getComponent<findObjectivesSystem>()) {
        engine::Ref<findObjectivesSystem> senses(core);
        // A companion's order: whether he joins the player when near (a wait order ends it) and
        // whether he follows him now.
        stats.push_back(yesNoStat(
            "Joins The Player", [senses] { return senses && senses->followPartnerOnTrigger; },
            [senses](bool joins) {
                if (senses) senses->followPartnerOnTrigger = joins;
            }));
        stats.push_back(yesNoStat(
            "Follows The Player",
            [senses] {
                const SceneObject* partner = senses ? senses->partner.get() : nullptr;
                return senses && senses->partnerFound && partner && partner->compareTag("Player");
            },
            [senses](bool follows) {
                if (!senses) return;
                if (follows && !senses->partnerFound) {
                    const bool joins = senses->followPartnerOnTrigger;
                    senses->addPlayerAsPartner(SceneObject::findWithTag("Player"));
                    senses->followPartnerOnTrigger = joins;
                } else if (!follows && senses->partnerFound) {
                    senses->removePartner();
                }
            }));
    }
    return stats;
}

// Puts a character back where it stood, turned as it was, with its navigation agent (which
// otherwise plans from the place the level built it at).
void keepCharacterPlace(elementOnScene& element) {
    element.savePositionValues = true;
    element.saveRotationValues = true;
    element.useEventObjectObjectActiveWithoutDelay = true;
    engine::Ref<SceneObject> body(&element.sceneObject());
    element.eventObjectObjectActiveWithoutDelay.addListener([body] {
        if (!body) return;
        if (auto* nav = body->getComponent<AINavMesh>())
            nav->placeAIOnNewPosition(body->transform().position());
    });
}

// What an element keeps of its object beside its stats.
enum class Kept { state, place, characterPlace };

// Makes `object` a persistent element named `name` of `area` (empty: the area being set out)
// with `stats`, keeping also what `kept` says; `wire` wires its load reactions before it takes
// the load's state.
elementOnScene& persistentElement(engine::SceneObject& object, const std::string& name,
                                  std::vector<LevelElementStat> stats, const std::string& area,
                                  Kept kept, const std::function<void(elementOnScene&)>& wire = {});

}  // namespace

elementOnSceneManager& levelElementsManager() {
    elementOnSceneManager* manager = engine::findObjectOfType<elementOnSceneManager>();
    if (!manager)
        manager = &engine::SceneObject::create(elementOnSceneManager::getMainManagerName())
                       .addComponent<elementOnSceneManager>();
    // The save keeps and restores the records of the scene whose build index they carry.
    manager->elementsScene = engine::SceneManager::activeScene().buildIndex();
    numbersOf(*manager);
    return *manager;
}

void setLevelElementArea(const std::string& area) {
    numbersOf(levelElementsManager()).area = area;
}

int levelElementNumber(const std::string& area, const std::string& name) {
    return numberOf(identityOf(area, name));
}

const std::vector<std::string>& levelElementClashes() {
    return numbersOf(levelElementsManager()).clashes;
}

LevelElementStat amountStat(std::string name, std::function<float()> get,
                            std::function<void(float)> set) {
    LevelElementStat stat;
    stat.name = std::move(name);
    stat.isAmount = true;
    stat.getAmount = std::move(get);
    stat.setAmount = std::move(set);
    return stat;
}

LevelElementStat yesNoStat(std::string name, std::function<bool()> get,
                           std::function<void(bool)> set) {
    LevelElementStat stat;
    stat.name = std::move(name);
    stat.getState = std::move(get);
    stat.setState = std::move(set);
    return stat;
}

elementOnScene& makeLevelObjectPersistent(engine::SceneObject& object, const std::string& name,
                                          std::vector<LevelElementStat> stats,
                                          const std::string& area) {
    return persistentElement(object, name, std::move(stats), area, Kept::state);
}

elementOnScene& makeLooseObjectPersistent(engine::SceneObject& object, const std::string& name,
                                          std::vector<LevelElementStat> stats,
                                          const std::string& area) {
    return persistentElement(object, name, std::move(stats), area, Kept::place);
}

namespace {

elementOnScene& persistentElement(engine::SceneObject& object, const std::string& name,
                                  std::vector<LevelElementStat> stats, const std::string& area,
                                  Kept kept, const std::function<void(elementOnScene&)>& wire) {
    elementOnSceneManager& manager = levelElementsManager();
    elementOnScene& element =
        addNamedElement(object, identityOf(area.empty() ? numbersOf(manager).area : area, name));
    element.savePositionValues = kept == Kept::place;
    element.saveRotationValues = kept == Kept::place;
    if (kept == Kept::characterPlace) keepCharacterPlace(element);
    addStats(element, std::move(stats));
    if (wire) wire(element);
    takeSavedState(element);
    return element;
}

}  // namespace

elementOnScene& makeSwitchedOnPersistent(engine::SceneObject& object, const std::string& name) {
    engine::Ref<SceneObject> ref(&object);
    // The element sits on a holder of its own, which leaves the object's own elements as they
    // are, and stays in the level whether or not the object is switched on.
    LevelElementNumbers& numbers = numbersOf(levelElementsManager());
    if (!numbers.switchedOnHolder)
        numbers.switchedOnHolder = &SceneObject::create("Objects Switched On");
    elementOnScene& element =
        makeLevelObjectPersistent(*numbers.switchedOnHolder, name,
                                  {yesNoStat(
                                      "Switched On", [ref] { return ref && ref->activeSelf(); },
                                      [ref](bool on) {
                                          if (ref) ref->setActive(on);
                                      })});
    // First in the list, so first in the saves and first to be given back: the elements under
    // the object take their states once it is switched on.
    auto& list = levelElementsManager().elementOnSceneList;
    auto at = std::find_if(list.begin(), list.end(),
                           [&element](const auto& listed) { return listed.get() == &element; });
    if (at != list.end()) std::rotate(list.begin(), at, at + 1);
    return element;
}

elementOnScene& makeParkedVehiclePersistent(engine::SceneObject& object, IKDrivingSystem& rider,
                                            const std::string& name) {
    elementOnScene& element = makeLooseObjectPersistent(object, name);
    auto& kept = object.addComponent<VehicleKeptWhileParked>();
    kept.element = &element;
    kept.rider = &rider;
    return element;
}

elementOnScene& makeDoorPersistent(doorSystem& door, const std::string& name,
                                   const std::string& area) {
    engine::Ref<doorSystem> ref(&door);
    return makeLevelObjectPersistent(
        door.sceneObject(), name,
        {yesNoStat(
             "Open", [ref] { return ref && (ref->isDoorOpened() || ref->isDoorOpening()); },
             [ref](bool open) {
                 if (!ref || !open) return;
                 // Opened as it was: a lock is put back by the next stat.
                 ref->locked = false;
                 ref->openDoorsIfClosed();
             }),
         yesNoStat(
             "Locked", [ref] { return ref && ref->locked; },
             [ref](bool locked) {
                 if (ref) ref->locked = locked;
             })},
        area);
}

elementOnScene& makeHealthPersistent(health& life, const std::string& name,
                                     const std::string& area) {
    return makeLevelObjectPersistent(life.sceneObject(), name, {healthStat(life, true)}, area);
}

elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName) {
    elementOnSceneManager& manager = levelElementsManager();
    elementOnScene& element =
        addNamedElement(object, identityOf(numbersOf(manager).area, nameAndPlaceOf(object)));
    if (!statName.empty()) {
        element.useStats = true;
        elementOnScene::statInfo stat;
        stat.Name = statName;
        stat.statIsAmount = false;
        element.statInfoList.push_back(std::move(stat));
    }
    return element;
}

void takeSavedState(elementOnScene& element) {
    if (auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>())
        section->applyPendingRecordTo(element);
}

bool loadHoldsStateOf(const elementOnScene& element) {
    const auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>();
    if (!section || !section->persistanceInfoList) return false;
    return saveElementsOnSceneInfo::getElementOnSceneIndex(
               *section->persistanceInfoList, element.elementID, element.elementScene) >= 0;
}

void makePickupPersistent(engine::SceneObject& pickup) {
    auto* item = pickup.getComponent<pickUpObject>();
    if (!item) return;
    elementOnScene& element = addLevelElement(pickup);
    wirePickup(*item, element);
    takeSavedState(element);
}

void addCreatedPickupLook(const std::string& look, const std::vector<std::string>& items,
                          const std::function<void(engine::SceneObject&)>& dress) {
    LevelElementNumbers& numbers = numbersOf(levelElementsManager());
    elementsOnSceneData& data = *numbers.templates;
    SceneObject* holder = numbers.holder.get();
    if (!holder || data.elementsOnSceneInfoList.empty()) return;
    int next = 0;
    for (const elementsOnSceneData::elementsOnSceneInfo& category : data.elementsOnSceneInfoList) {
        if (category.elementOnSceneCategoryName == look) return;  // added already
        next += static_cast<int>(category.elementOnSceneInfoList.size());
    }
    elementsOnSceneData::elementsOnSceneInfo dressed;
    dressed.elementOnSceneCategoryName = look;
    for (const std::string& item : items) {
        // The template of the catalog's pickup of the item (in the first category).
        const SceneObject* pickup = levelItemCatalog().getInventoryPrefabByName(item);
        SceneObject* plain = nullptr;
        for (const auto& entry : data.elementsOnSceneInfoList.front().elementOnSceneInfoList)
            if (pickup && entry.elementPrefab && entry.elementPrefab->name() == pickup->name())
                plain = entry.elementPrefab.get();
        if (!plain) {
            engine::Debug::logWarning("WARNING: the item catalog has no pickup of " + item +
                                      ", so the look " + look + " is not kept for it");
            continue;
        }
        SceneObject& copy = engine::instantiate(*plain, &holder->transform());
        copy.setName(plain->name());
        if (dress) dress(copy);
        if (auto* element = copy.getComponent<elementOnScene>()) element->elementPrefabID = next;
        dressed.elementOnSceneInfoList.push_back({next, &copy});
        ++next;
    }
    data.elementsOnSceneInfoList.push_back(std::move(dressed));
}

void makeCreatedPickupPersistent(engine::SceneObject& pickup, const std::string& look) {
    if (!pickup.getComponent<pickUpObject>() || pickup.getComponent<elementOnScene>()) return;
    auto& element = pickup.addComponent<elementOnScene>();
    element.savePositionValues = true;
    element.saveRotationValues = true;
    elementOnSceneManager& manager = levelElementsManager();
    element.mainElementOnSceneManager = &manager;
    pickup.addComponent<CreatedPickupLink>();
    element.setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    const elementsOnSceneData* data = manager.mainElementsOnSceneData.get();
    if (!data) return;
    // Recreated from the template of its own item, with its look when the look has a copy of
    // it, rather than from the first template whose name the object's name holds.
    const int plain =
        plainTemplateOf(*data, pickup, element.useElementPrefabID ? element.elementPrefabID : -1);
    const int dressed = look.empty() ? -1 : lookTemplateOf(*data, look, plain);
    if (const int chosen = dressed >= 0 ? dressed : plain; chosen >= 0) {
        element.elementPrefabID = chosen;
        element.useElementPrefabID = true;
    }
}

void makeInventoryDropsPersistent(inventoryManager& inventory) {
    SceneObject& owner = inventory.sceneObject();
    if (owner.getComponent<InventoryDropsKept>()) return;
    owner.addComponent<InventoryDropsKept>();
    inventory.useEventToSendDroppedObjects = true;
    inventory.eventToSendDroppedObjects.addListener([](SceneObject* dropped) {
        if (dropped) makeCreatedPickupPersistent(*dropped);
    });
}

void makeDropPersistent(dropPickUpSystem& drops, const std::string& look) {
    drops.useEventToSendSpawnedObjects = true;
    drops.eventToSendSpawnedObjects.addListener([look](SceneObject* spawned) {
        if (spawned) makeCreatedPickupPersistent(*spawned, look);
    });
}

void makeCratePersistent(crate& box, const std::string& pickupLook) {
    SceneObject& object = box.sceneObject();
    auto* life = object.getComponent<health>();
    if (!life) {
        engine::Debug::logWarning("WARNING: the crate " + object.name() +
                                  " has no damage receiver to report its break: it is not saved");
        return;
    }
    elementOnScene& element = addLevelElement(object);
    engine::Ref<elementOnScene> self(&element);
    // The break kills the crate's own damage receiver, whose death the level remembers.
    life->deadFuncionCall.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    // What it drops is kept pickup by pickup.
    if (auto* drops = object.getComponent<dropPickUpSystem>())
        makeDropPersistent(*drops, pickupLook);
    // Loaded as broken: the crate is not there, and what it dropped lies as it was saved.
    engine::Ref<SceneObject> objectRef(&object);
    element.eventOnObjectInactive.addListener([objectRef] {
        if (objectRef) SceneObject::destroy(objectRef.get());
    });
    takeSavedState(element);
}

void makeChestPersistent(chestSystem& chest, const std::string& pickupLook) {
    elementOnScene& element = addLevelElement(chest.sceneObject(), "Opened");
    engine::Ref<chestSystem> chestRef(&chest);
    engine::Ref<elementOnScene> self(&element);
    element.statInfoList[0].eventToGetBoolStat.addListener([chestRef, self] {
        if (chestRef && self) self->setCurrentBoolValueToSave(chestRef->opened);
    });
    element.statInfoList[0].eventToInitializeBoolStat.addListener([chestRef](bool opened) {
        if (chestRef && opened) chestRef->setOpenedOnLoad();
    });
    // What the chest lays out is kept pickup by pickup.
    chest.useEventToSendSpawnedObjects = true;
    chest.eventToSendSpawnedObjects.addListener([pickupLook](SceneObject* spawned) {
        if (spawned) makeCreatedPickupPersistent(*spawned, pickupLook);
    });
    // Loaded as taken out of the level: the chest is not there.
    engine::Ref<SceneObject> objectRef(&chest.sceneObject());
    element.eventOnObjectInactive.addListener([objectRef] {
        if (objectRef) SceneObject::destroy(objectRef.get());
    });
    takeSavedState(element);
}

bool makeCharacterPersistent(health& life, const std::string& pickupLook) {
    SceneObject& object = life.sceneObject();
    elementOnScene& element = addLevelElement(object);
    engine::Ref<elementOnScene> self(&element);
    keepCharacterPlace(element);
    addStats(element, characterStats(object, life, false));
    life.deadFuncionCall.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    if (auto* drops = object.getComponent<dropPickUpSystem>())
        makeDropPersistent(*drops, pickupLook);
    // Loaded as down: the character is not there, and what it dropped lies as it was saved.
    engine::Ref<SceneObject> objectRef(&object);
    element.eventOnObjectInactive.addListener([objectRef] {
        if (objectRef) SceneObject::destroy(objectRef.get());
    });
    takeSavedState(element);
    return element.elementActiveState;
}

elementOnScene& makeCharacterStatePersistent(health& life, const std::string& name,
                                             const std::string& area) {
    SceneObject& body = life.sceneObject();
    // Loaded as taken out of the level (removeFromLevel): he is not there, nor his agent.
    engine::Ref<SceneObject> bodyRef(&body);
    auto* nav = body.getComponent<AINavMesh>();
    engine::Ref<SceneObject> agentRef(nav && nav->agent ? &nav->agent->sceneObject() : nullptr);
    return persistentElement(body, name, characterStats(body, life, true), area,
                             Kept::characterPlace, [bodyRef, agentRef](elementOnScene& element) {
                                 element.eventOnObjectInactive.addListener([bodyRef, agentRef] {
                                     if (agentRef) SceneObject::destroy(agentRef.get());
                                     if (bodyRef) SceneObject::destroy(bodyRef.get());
                                 });
                             });
}

namespace {

// On a template of a created object and on its copies: the number of its template, which a
// copy keeps (a copy's name may hold the name of another template, which the manager's lookup
// by name would take), and what a copy needs wired as it comes to life.
class CreatedObjectLink : public engine::Behaviour {
  public:
    int templateID = -1;
    std::function<void(SceneObject&)> wire;

    void awake() override {
        if (auto* element = sceneObject().getComponent<elementOnScene>()) {
            engine::Ref<elementOnScene> self(element);
            const int id = templateID;
            // A copy a load makes is registered by name: it keeps its own template's number.
            element->useEventOnObjectActive = true;
            element->eventOnObjectActive.addListener([self, id] {
                if (self) self->setElementPrefabIDValue(id);
            });
        }
        if (wire) wire(sceneObject());
    }
};

}  // namespace

void addCreatedObjectTemplate(engine::SceneObject& original, const std::string& kind,
                              const std::string& copiesNamed,
                              std::function<void(engine::SceneObject&)> wire) {
    LevelElementNumbers& numbers = numbersOf(levelElementsManager());
    SceneObject* holder = numbers.holder.get();
    if (!holder) return;
    elementsOnSceneData& data = *numbers.templates;
    int next = 0;
    elementsOnSceneData::elementsOnSceneInfo* category = nullptr;
    for (elementsOnSceneData::elementsOnSceneInfo& c : data.elementsOnSceneInfoList) {
        next += static_cast<int>(c.elementOnSceneInfoList.size());
        if (c.elementOnSceneCategoryName == kind) category = &c;
    }
    if (!category) {
        data.elementsOnSceneInfoList.emplace_back();
        category = &data.elementsOnSceneInfoList.back();
        category->elementOnSceneCategoryName = kind;
    }
    auto* element = original.getComponent<elementOnScene>();
    if (!element) element = &original.addComponent<elementOnScene>();
    element->savePositionValues = true;
    element->saveRotationValues = true;
    element->elementPrefabID = next;
    auto& link = original.addComponent<CreatedObjectLink>();
    link.templateID = next;
    link.wire = std::move(wire);
    // The template a load copies: switched on under the switched-off holder, so that it neither
    // plays nor is found, and a copy made of it is live at once.
    SceneObject& kept = engine::instantiate(original, &holder->transform());
    kept.setName(copiesNamed.empty() ? original.name() : copiesNamed);
    kept.setActive(true);
    category->elementOnSceneInfoList.push_back({next, &kept});
}

void makeCreatedObjectPersistent(engine::SceneObject& copy) {
    auto* element = copy.getComponent<elementOnScene>();
    auto* link = copy.getComponent<CreatedObjectLink>();
    if (!element || !link) return;
    elementOnSceneManager& manager = levelElementsManager();
    for (const engine::Ref<elementOnScene>& listed : manager.elementOnSceneList)
        if (listed.get() == element) return;  // kept already
    element->mainElementOnSceneManager = &manager;
    element->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    element->setElementPrefabIDValue(link->templateID);
    element->setUseElementPrefabIDState(true);
}

void removeFromLevel(engine::SceneObject& object) {
    for (elementOnScene* element : object.getComponentsInChildren<elementOnScene>(true))
        element->setElementActiveStateToMainElementOnSceneManager(false);
    SceneObject::destroy(&object);
}

}  // namespace content
