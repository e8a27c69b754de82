#include "content/levels/proving/bankGround/provingPickupKinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/bankGround/provingPickupItems.h"
#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/levels/proving/provingWestGround.h"
#include "content/player/playerProgression.h"
#include "content/player/playerStatLinks.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/levelMap.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/sphereCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickupKinds/abilityPickup.h"
#include "src/items/pickupKinds/energyPickup.h"
#include "src/items/pickupKinds/inventoryExtraSpacePickup.h"
#include "src/items/pickupKinds/jetpackFuelPickup.h"
#include "src/items/pickupKinds/mapPickup.h"
#include "src/items/pickupKinds/meleeShieldPickup.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/pickupKinds/rewardPickup.h"
#include "src/items/pickupKinds/skillPointPickup.h"
#include "src/items/pickupKinds/staminaPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/vendors/currencySystem.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapZoneUnlocker.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The way there, as the first row's: west south of the survival station, north between the
// powers' ground and the turret, west onto the bank's ground, then north-west to the rows.
const Vector3 kStrip(0, 0, -2.5f), kStripEnd(-4, 0, -2.5f), kSouthLane(-10, 0, 1.5f),
    kPowersCorner(-36.5f, 0, 1.5f), kNorthCorner(-36.5f, 0, 32), kGroundEdge(-55, 0, 32);
// The south line, walked west, and the north line, walked back east.
constexpr float kSouthZ = 56, kNorthZ = 59, kEastX = -58, kWestX = -88;
// The map part the map pickup reveals: the ground of the rows.
constexpr const char* kCachePart = "Supply Cache";

// A catalog item's pickup on its post.
SceneObject* placeItemOnPost(const char* item, Vector3 at, int amount) {
    SceneObject* pickup = placeItemPickup(levelItemCatalog(), item, at.x, at.y, at.z, amount);
    if (pickup) pickup->setLayer(kTriggerVolumeLayer);
    return pickup;
}

Vector3 south(int post) {
    return Vector3(-61 - 3.5f * static_cast<float>(post), 0.6f, kSouthZ);
}
Vector3 north(int post) {
    return Vector3(-61 - 3.5f * static_cast<float>(post), 0.6f, kNorthZ);
}

playerComponentsManager* registryOf(SceneObject& player) {
    return player.getComponent<playerComponentsManager>();
}

std::string whole(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// What the player reads of each thing the row gives, in the words the station writes.
std::string energy(SceneObject& p) {
    otherPowers* powers = registryOf(p) ? registryOf(p)->getOtherPowers() : nullptr;
    if (!powers) return "no energy pool";
    return "energy " + whole(powers->getCurrentEnergyAmount()) + " of " +
           whole(powers->shootsettings.maxPowerAmount);
}
std::string fuel(SceneObject& p) {
    jetpackSystem* pack = registryOf(p) ? registryOf(p)->getJetpackSystem() : nullptr;
    return pack ? "jetpack fuel " + whole(pack->jetpackFuelAmount) : "no jetpack";
}
std::string stamina(SceneObject& p) {
    staminaSystem* meter = registryOf(p) ? registryOf(p)->getStaminaSystem() : nullptr;
    return meter ? "stamina " + whole(meter->getCurrentStaminaAmount()) : "no stamina";
}
std::string money(SceneObject& p) {
    currencySystem* wallet = registryOf(p) ? registryOf(p)->getCurrencySystem() : nullptr;
    if (!wallet) return "no money";
    std::string line = "money " + whole(wallet->getCurrentMoneyAmount());
    if (engine::Text* text = wallet->totalMoneyAmountText.get())
        line += " (the HUD reads \"" + text->text + "\")";
    return line;
}
std::string experience(SceneObject& p) {
    playerExperienceSystem* e =
        registryOf(p) ? registryOf(p)->getPlayerExperienceSystem() : nullptr;
    if (!e) return "no experience";
    return std::to_string(e->totalExperienceAmount) + " experience, " +
           std::to_string(e->getSkillPointsAmount()) + " skill points";
}
std::string slots(SceneObject& p) {
    inventoryManager* bag = registryOf(p) ? registryOf(p)->getInventoryManager() : nullptr;
    return bag ? std::to_string(bag->getInventorySlotAmount()) + " inventory slots"
               : "no inventory";
}
std::string skill(SceneObject& p) {
    playerSkillsSystem* skills = registryOf(p) ? registryOf(p)->getPlayerSkillsSystem() : nullptr;
    if (!skills) return "no skills";
    const int category = skills->getCategoryIndex(kWoodcraftSkills);
    const int index = skills->getSkillIndex(kWoodcraftSkills, kNightEyes);
    const playerSkillsSystem::skillInfo* s = skills->getSkillInfoByIndex(category, index);
    if (!s) return "no Night Eyes skill";
    return std::string("Night Eyes ") + (s->skillComplete ? "learned" : "not learned") +
           (skills->getBoolSkillValue(kNightEyes) ? ", the lamp's high beam on" : "");
}
std::string mapPart(SceneObject&) {
    for (mapTileBuilder* part : engine::findObjectsOfType<mapTileBuilder>(true))
        if (part->mapPartName == kCachePart)
            return std::string("the map's \"") + kCachePart + "\" " +
                   (part->mapPartEnabled ? "shown" : "hidden");
    return std::string("no \"") + kCachePart + "\" on the map";
}
std::string held(SceneObject& p, const char* item) {
    inventoryManager* bag = registryOf(p) ? registryOf(p)->getInventoryManager() : nullptr;
    const int n = bag ? bag->getInventoryObjectAmountByName(item) : 0;
    return std::string(item) + " x " + std::to_string(n < 0 ? 0 : n) + " in the inventory";
}

std::string shieldOnArm(SceneObject& p) {
    meleeWeaponsGrabbedManager* m =
        registryOf(p) ? registryOf(p)->getMeleeWeaponsGrabbedManager() : nullptr;
    if (!m) return "no melee weapons";
    const std::string name = m->getCurrentShieldName();
    return held(p, kBucklerShield) + ", " +
           (name.empty() ? "no shield on his arm" : "the " + name + " on his arm");
}
std::string oxygen(SceneObject& p) {
    auto* meter = p.getComponent<oxygenSystem>();
    return meter ? "oxygen " + whole(meter->oxygenAmount) : "no oxygen";
}
// The melee weapons he carries, and whether the inventory marks the knife equipped.
std::string knife(SceneObject& p) {
    auto* m = p.getComponent<meleeWeaponsGrabbedManager>();
    auto* bag = p.getComponent<inventoryManager>();
    if (!m || !bag) return "no melee weapons";
    std::string carried;
    for (const auto& weapon : m->meleeWeaponGrabbedInfoList)
        carried += (carried.empty() ? "" : ", ") + weapon.Name;
    bool equipped = false;
    for (const inventoryInfo& slot : bag->getInventoryList())
        equipped = equipped || (slot.Name == kHuntingKnife && slot.isEquipped);
    return std::string("the knife ") + (equipped ? "equipped" : "not equipped") +
           ", his melee weapons: " + (carried.empty() ? "none" : carried);
}

// The object named `name` at or under `root`.
SceneObject* childNamed(SceneObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children())
        if (SceneObject* found = childNamed(child->sceneObject(), name)) return found;
    return nullptr;
}

// One post of the rows: what the journal calls it, its pickup, and what the station reads of
// what it gives.
using Reading = std::function<std::string(SceneObject&)>;
struct Post {
    const char* label;
    engine::Ref<SceneObject> pickup;
    Reading reading;
};

std::vector<Post>& posts() {
    static std::vector<Post> list;
    return list;
}

class PickupKindsStation : public PowerHandsStation {
  public:
    PickupKindsStation() : PowerHandsStation("pickup kinds", kPickupKindsStart, kPickupKindsEnd) {}

  private:
    size_t hudLinesSeen = 0;
    std::vector<int> stage;  // per post: 0 ahead, 1 reached, 2 taken

    void begin() override {
        stage.assign(posts().size(), 0);
        if (auto* texts = sceneObject().getComponent<pickUpsScreenInfo>())
            hudLinesSeen = texts->textList.size();
        walk(kSouthLane, "walk west south of the survival station");
        walk(kPowersCorner, "walk west to the powers' ground");
        walk(kNorthCorner, "walk north past the turret");
        walk(kGroundEdge, "walk west onto the bank's ground");
        walk(Vector3(kEastX, 0, kSouthZ), "walk to the second pickup row");
        // Two energy bolts into the ground spend what the energy cell then gives back.
        takeUpPower("Energy Bolt");
        fireAt(Vector3(-63, 0, kNorthZ + 1), "an energy bolt into the ground");
        fireAt(Vector3(-63, 0, kNorthZ + 1), "another one");
        putDownPower();
        // A hop on the jetpack burns some of its fuel.
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::J, "press J, the jetpack on"); }});
        actions.push_back({0.3f, [this] { return hold(engine::KeyCode::H, "hold H, thrust"); }});
        actions.push_back({2.0f, [this] { return letGo(engine::KeyCode::H, "let go of H"); }});
        actions.push_back(
            {0.2f, [this] { return tap(engine::KeyCode::J, "press J, the jetpack off"); }});
        actions.push_back({0.2f, [this] {
                               auto* motor = sceneObject().getComponent<playerController>();
                               if (motor && !motor->isPlayerOnGround()) return false;
                               note("landed: " + fuel(sceneObject()));
                               return true;
                           }});
        // The stamina meter is on for the row: he runs to the tonic, which fills what the run
        // spent.
        actions.push_back({0, [this] {
                               playerComponentsManager* r = registryOf(sceneObject());
                               if (staminaSystem* meter = r ? r->getStaminaSystem() : nullptr)
                                   meter->useStaminaEnabled = true;
                               return hold(kRunKey, "hold Left Shift, run");
                           }});
        walk(Vector3(south(1).x - 0.5f, 0, kSouthZ), "run west to the tonic");
        actions.push_back({0, [this] { return letGo(kRunKey, "let go of Left Shift"); }});
        walk(Vector3(kWestX, 0, kSouthZ), "walk west along its south line");
        walk(Vector3(kWestX, 0, kNorthZ), "step over to its north line");
        walk(Vector3(kEastX, 0, kNorthZ), "walk east along the north line");
        // A player who comes with his bag full takes the south line's last posts only once the
        // satchel on the north line has made room: he walks the south line again.
        walk(Vector3(kEastX, 0, kSouthZ), "step back to the south line");
        walk(Vector3(kWestX, 0, kSouthZ), "walk west along it again, for what a full bag left");
        walk(Vector3(kEastX, 0, kSouthZ), "walk back east along it");
        actions.push_back({1.0f, [this] {
                               size_t left = 0;
                               for (const Post& post : posts()) left += post.pickup ? 1 : 0;
                               note("past the rows: " + std::to_string(left) + " pickups left");
                               // The stamina meter was on for the row only.
                               playerComponentsManager* r = registryOf(sceneObject());
                               if (staminaSystem* meter = r ? r->getStaminaSystem() : nullptr)
                                   meter->useStaminaEnabled = false;
                               return true;
                           }});
        // What the rows stored, used from the inventory menu: the energy bar eaten, the oxygen
        // canister tried at full oxygen, the hunting knife equipped.
        actions.push_back(
            {0.2f, [this] { return tap(engine::KeyCode::I, "press I, the inventory"); }});
        actions.push_back({0.3f, [this] {
                               inventoryManager* bag = inventory();
                               return bag && bag->isInventoryMenuOpened();
                           }});
        fromMenu(kEnergyBar, "Use Button",
                 [](SceneObject& p) { return energy(p) + ", " + held(p, kEnergyBar); });
        fromMenu(kOxygenCanister, "Use Button",
                 [](SceneObject& p) { return oxygen(p) + ", " + held(p, kOxygenCanister); });
        fromMenu(kHuntingKnife, "Equip Button", knife);
        actions.push_back({0.3f, [this] { return tap(engine::KeyCode::I, "press I, close it"); }});
        walk(kGroundEdge, "walk to the ground's east edge");
        walk(kNorthCorner, "walk east to the turret's west side");
        walk(kPowersCorner, "walk south past the powers' ground");
        walk(kSouthLane, "walk east south of the survival station");
        walk(kStripEnd, "walk back to the strip");
        walkBackToStrip(kStrip, "walk onto the strip");
    }

    // Whether the slot's button is not yet to be clicked: while any of it lies outside the
    // inventory list's view, one notch of the mouse wheel over the list towards it (journalled
    // once); while the list still moves after a notch, a wait.
    bool scrollListTo(inventoryManager& bag, SceneObject& button) {
        engine::ScrollRect* list = bag.inventoryListScrollRect.get();
        engine::RectTransform* view = list ? list->viewRect() : nullptr;
        auto* slot = button.getComponent<engine::RectTransform>();
        if (!view || !slot || playedByHand()) return false;
        const auto seen = view->worldCorners(), at = slot->worldCorners();
        const float top = std::max(at[0].y, at[2].y), bottom = std::min(at[0].y, at[2].y);
        const float low = std::min(seen[0].y, seen[2].y), high = std::max(seen[0].y, seen[2].y);
        const bool moving = std::abs(bottom - lastSlotY_) > 0.01f;
        lastSlotY_ = bottom;
        if (bottom >= low && top <= high) return moving;
        pointAt((seen[0] + seen[2]) * 0.5f);
        engine::InputSystem::current()->scripted().scroll(
            engine::Vector2(0, bottom < low ? -1.0f : 1.0f));
        if (!scrolled_) note("scroll the list with the mouse wheel");
        scrolled_ = true;
        return true;
    }
    float lastSlotY_ = -1e9f;
    bool scrolled_ = false;

    inventoryManager* inventory() {
        playerComponentsManager* r = registryOf(sceneObject());
        return r ? r->getInventoryManager() : nullptr;
    }
    // Clicks the item's slot on the open menu, then `button`, then notes what the player reads.
    void fromMenu(const char* item, const char* button, Reading reading) {
        actions.push_back({0.3f, [this, item, reading] {
                               note(std::string("before the ") + item + ": " +
                                    reading(sceneObject()));
                               return true;
                           }});
        actions.push_back({0, [this, item] {
                               inventoryManager* bag = inventory();
                               if (!bag) return false;
                               for (inventoryInfo& slot : bag->getInventoryList()) {
                                   if (slot.Name != item || slot.amount <= 0 || !slot.button)
                                       continue;
                                   SceneObject& button = slot.button->sceneObject();
                                   // A full bag's later slots lie below the list's view: the
                                   // wheel over the list brings the slot into it first.
                                   if (scrollListTo(*bag, button)) return false;
                                   return click(&button,
                                                std::string("click the ") + item + " slot");
                               }
                               return false;
                           }});
        actions.push_back({0.3f, [this, button] {
                               // His own menu's button: a second player-run character (the
                               // companion switch's) has a menu of his own with the same names.
                               inventoryManager* bag = inventory();
                               SceneObject* panel = bag ? bag->inventoryPanel.get() : nullptr;
                               SceneObject* target = panel ? childNamed(*panel, button) : nullptr;
                               return click(target, std::string("click ") + button);
                           }});
        actions.push_back({0.3f, [this, item, reading] {
                               note(std::string("after the ") + item + ": " +
                                    reading(sceneObject()));
                               return true;
                           }});
    }

    // As the player comes up to a post, what he reads before; once its pickup has left the
    // level, what he reads after. Each new HUD line as it appears.
    void watch() override {
        PowerHandsStation::watch();
        SceneObject& player = sceneObject();
        const Vector3 at = player.transform().position();
        for (size_t i = 0; i < posts().size() && i < stage.size(); ++i) {
            const Post& post = posts()[i];
            if (stage[i] == 0 && post.pickup) {
                const Vector3 there = post.pickup->transform().position();
                const float dx = at.x - there.x, dz = at.z - there.z;
                if (dx * dx + dz * dz < 2.6f * 2.6f) {
                    stage[i] = 1;
                    note("at the " + std::string(post.label) + ": " + post.reading(player));
                }
            }
            if (stage[i] == 1 && !post.pickup) {
                stage[i] = 2;
                note("the " + std::string(post.label) + " taken: " + post.reading(player));
            }
        }
        auto* texts = player.getComponent<pickUpsScreenInfo>();
        if (!texts) return;
        if (texts->textList.size() < hudLinesSeen) hudLinesSeen = texts->textList.size();
        while (hudLinesSeen < texts->textList.size()) {
            note("the HUD shows \"" + texts->textList[hudLinesSeen++].text + "\"");
            if (hudLinesSeen == 1)
                frameKeyMoment(Vector3(-58, 2.6f, 62), Vector3(-70, 0.6f, kSouthZ));
        }
    }
};

// The map's hidden part over the rows, and the unlocker on the map pickup that reveals it.
void addCachePart(SceneObject* mapPost) {
    mapCreator* creator = mapCreator::Instance();
    if (!creator || creator->buildingList.empty() ||
        creator->buildingList[0].buildingFloorsList.empty())
        return;
    SceneObject* floor = creator->buildingList[0].buildingFloorsList[0].floor.get();
    if (!floor || !mapPost) return;
    levelMapPart(*floor, kCachePart, -90, 54, -56, 61, Color(0.75f, 0.6f, 0.3f, 1), false);
    finishLevelMap();
    auto& unlocker = mapPost->addComponent<mapZoneUnlocker>();
    unlocker.mapCreatorManager = creator;
    unlocker.searchBuildingList();
    for (auto& building : unlocker.buildingList)
        for (auto& floorInfo : building.buildingFloorsList) {
            floorInfo.floorEnabled = true;
            for (auto& part : floorInfo.mapPartsList)
                part.mapPartEnabled = part.mapPartName == kCachePart;
        }
}

// The player's side: the stat the energy bar raises, bound to his energy pool's ceiling; an
// abilities manager for the ability pickup to reach; the buckler's template and where it rides.
void wirePlayer(SceneObject& player) {
    playerComponentsManager* registry = registryOf(player);
    if (!registry) return;
    auto* stats = player.getComponent<playerStatsSystem>();
    auto* powers = player.getComponent<otherPowers>();
    if (stats && powers && stats->getStatValueIndex(kMaxEnergyStat) < 0) {
        playerStatsSystem::statInfo stat;
        stat.Name = kMaxEnergyStat;
        stat.currentValue = powers->shootsettings.maxPowerAmount;
        stat.eventToAddAmount.addPersistentListener(*powers, &otherPowers::increaseMaxPowerAmount);
        // Set back by a load: the pool's ceiling, then the pool itself, which the energy stat
        // (set back before this one) could not fill above the ceiling it had then.
        const engine::Ref<otherPowers> pool(powers);
        const engine::Ref<playerStatsSystem> statsRef(stats);
        stat.eventToInitializeStat.addListener([pool, statsRef](float ceiling) {
            if (!pool || !statsRef) return;
            pool->initializeMaxPowerAmount(ceiling);
            pool->updateSliderMaxValue(ceiling);
            pool->initializePowerAmount(
                std::min(statsRef->getStatValue(kPlayerEnergyStat), ceiling));
            pool->getEnergy(0);
        });
        stats->statInfoList.push_back(std::move(stat));
    }
    provingAbilities(player);
    // The registry is filled once the set-up is complete: the manager is asked of the player.
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!manager || !runner) return;
    // The hunting knife is a sword's template under its own name.
    bool knifeKnown = false;
    for (const auto& prefab : manager->meleeWeaponPrefabInfoList)
        knifeKnown = knifeKnown || prefab.Name == kHuntingKnife;
    if (!knifeKnown)
        manager->meleeWeaponPrefabInfoList.push_back(
            {kHuntingKnife, &createTrainingSwordTemplate(kTriggerVolumeLayer),
             static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    for (const auto& prefab : manager->shieldPrefabInfoList)
        if (prefab.Name == kBucklerShield) return;
    SceneObject& buckler = SceneObject::createTemplate("Buckler Shield");
    giveBoxLook(buckler, Vector3(0.5f, 0.5f, 0.06f));
    buckler.addComponent<meleeShieldObjectSystem>().blockDamageProtectionAmount = 1;
    SceneObject& arm = SceneObject::create("Buckler Arm Mount", &player.transform());
    arm.transform().setLocalPosition(Vector3(-0.35f, 1.1f, 0.3f));
    SceneObject& back = SceneObject::create("Buckler Back Mount", &player.transform());
    back.transform().setLocalPosition(Vector3(0, 1.2f, -0.25f));
    if (!runner->shieldLeftHandMountPoint) runner->shieldLeftHandMountPoint = &arm.transform();
    if (!runner->shieldRightHandMountPoint) runner->shieldRightHandMountPoint = &arm.transform();
    if (!runner->shieldBackMountPoint) runner->shieldBackMountPoint = &back.transform();
    meleeWeaponsGrabbedManager::shieldPrefabInfo prefab;
    prefab.Name = kBucklerShield;
    prefab.shieldPrefab = &buckler;
    prefab.shieldPrefabIndex = static_cast<int>(manager->shieldPrefabInfoList.size());
    manager->shieldPrefabInfoList.push_back(prefab);
    if (!manager->playerGameObject) manager->playerGameObject = &player;
    // The buckler goes from its post onto his arm, not into the inventory, and the saves keep
    // carried melee weapons, not shields: a save keeps it carried here, and a load puts it back
    // on his arm as its pickup did.
    const engine::Ref<meleeWeaponsGrabbedManager> carrier(manager);
    makeLevelObjectPersistent(
        SceneObject::create("Buckler Carried"), "buckler carried",
        {yesNoStat(
            "Carried",
            [carrier] {
                if (!carrier) return false;
                for (const auto& shield : carrier->shieldGrabbedInfoList)
                    if (shield.Name == kBucklerShield && shield.carryingShield) return true;
                return false;
            },
            [carrier](bool carried) {
                if (!carrier || !carried) return;
                for (const auto& shield : carrier->shieldGrabbedInfoList)
                    if (shield.Name == kBucklerShield) return;
                carrier->equipShield(kBucklerShield);
            })});
}

}  // namespace

void buildPickupKindsStation(std::vector<std::string>& journal) {
    provingWestGround();
    addPickupKindsItems();
    std::vector<Post>& list = posts();
    list.clear();
    const auto add = [&list](const char* label, SceneObject* object, Reading reading) {
        if (object) list.push_back({label, object, std::move(reading)});
    };
    const auto item = [](const char* name) {
        return [name](SceneObject& p) { return held(p, name); };
    };

    // The south line, walked west: what refills the meters he has just spent, then what goes
    // into the inventory.
    add("Energy Cell",
        &provingPickup<energyPickup>("Energy Cell", south(0), 40, Color(0.3f, 0.6f, 1, 1))
             .sceneObject(),
        energy);
    add("Fuel Canister",
        &provingPickup<jetpackFuelPickup>("Fuel Canister", south(1), 10,
                                          Color(0.95f, 0.55f, 0.15f, 1))
             .sceneObject(),
        fuel);
    add("Stamina Tonic",
        &provingPickup<staminaPickup>("Stamina Tonic", south(2), 30, Color(0.4f, 0.9f, 0.4f, 1))
             .sceneObject(),
        stamina);
    add(kOxygenCanister, placeItemOnPost(kOxygenCanister, south(3), 2), item(kOxygenCanister));
    add(kShieldCell, placeItemOnPost(kShieldCell, south(4), 1), item(kShieldCell));
    add(kEnergyBar, placeItemOnPost(kEnergyBar, south(5), 2), item(kEnergyBar));
    add(kRedDotSight, placeItemOnPost(kRedDotSight, south(6), 1), item(kRedDotSight));
    add(kHuntingKnife, placeItemOnPost(kHuntingKnife, south(7), 1), item(kHuntingKnife));

    // The north line, walked east: the skill, slots, the map, money, rewards, skill points,
    // the knives and the buckler.
    auto& ability =
        provingPickup<abilityPickup>("Night Eyes Charm", north(7), 1, Color(0.6f, 0.4f, 0.95f, 1));
    ability.abilityName = kNightEyes;
    add("Night Eyes Charm", &ability.sceneObject(), skill);

    auto& space = provingPickup<inventoryExtraSpacePickup>("Satchel", north(6), 4,
                                                           Color(0.55f, 0.4f, 0.25f, 1));
    // The slots it gives are its item record's amount, the pickup's.
    SceneObject& satchelItem = SceneObject::create("Satchel Item", &space.transform());
    satchelItem.addComponent<inventoryObject>().inventoryObjectInfo.Name = "Satchel";
    add("Satchel", &space.sceneObject(), slots);

    auto& map = provingPickup<mapPickup>("Cache Map", north(5), 1, Color(0.85f, 0.8f, 0.55f, 1));
    add("Cache Map", &map.sceneObject(), mapPart);

    add("Coin Purse",
        &provingPickup<moneyPickup>("Coin Purse", north(4), 25, Color(1, 0.85f, 0.2f, 1))
             .sceneObject(),
        money);

    auto& reward =
        provingPickup<rewardPickup>("Reward Chest", north(3), 1, Color(0.75f, 0.3f, 0.3f, 1));
    auto& giver = reward.sceneObject().addComponent<objectExperienceSystem>();
    giver.experienceAmount = 40;
    giver.moneyAmount = 15;
    reward.mainObjectExperienceSystem = &giver;
    add("Reward Chest", &reward.sceneObject(),
        [](SceneObject& p) { return experience(p) + ", " + money(p); });

    add("Skill Scroll",
        &provingPickup<skillPointPickup>("Skill Scroll", north(2), 2, Color(0.3f, 0.85f, 0.85f, 1))
             .sceneObject(),
        experience);
    add(kThrowingKnife, placeItemOnPost(kThrowingKnife, north(1), 3), item(kThrowingKnife));
    add(kBucklerShield, placeItemOnPost(kBucklerShield, north(0), 1), shieldOnArm);

    journal.push_back(
        "proving: a second pickup row of sixteen kinds stands north of the first on the bank's "
        "ground");
}

void playPickupKindsStation(LevelPlayer& player) {
    wirePlayer(player.object);
    for (const Post& post : posts())
        if (std::string(post.label) == "Cache Map") addCachePart(post.pickup.get());
    auto& station = player.object.addComponent<PickupKindsStation>();
    station.journal = &player.journal;
}

}  // namespace content
