#include "content/levels/depot/depotLoadingBay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "content/characters/aiCharacterTemplate.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/ragdoll/ragdollBuilder.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/dropPickUpSystem.h"
#include "src/items/pickups/pickUpElementInfo.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where the player stands to shoot, the bandit, the crate on its stack and the chest.
const Vector3 kStand(0, 0, 51.5f);
const Vector3 kBandit(-4.5f, 0, 58.5f);
const Vector3 kStack(4.5f, 0, 58.5f);
constexpr float kStackHeight = 1.2f;
const Vector3 kChest(0, 0, 63.5f);
const Vector3 kChestStand(0, 0, 61);
// The chest lays its content out on the floor in front of it, towards the player.
const Vector3 kChestContent(-0.6f, 0.02f, 62.2f);
// The way back: the strip's north edge.
const Vector3 kStrip(0, 0, 1.5f);
// The looks of the pickups the bay puts into the world, kept by the level's saves: thrown out
// (the bandit's loot, the crate's contents), they fall; laid out by the chest, they lie still.
const char* const kThrownLook = "Loading Bay Thrown";
const char* const kLaidOutLook = "Loading Bay Laid Out";

// One pickup type of the catalog's item pickups, for a drop's or a chest's copy of the pickup
// catalog.
pickUpElementInfo pickupType(const char* type, std::initializer_list<const char*> names) {
    inventoryListManager& catalog = levelItemCatalog();
    pickUpElementInfo info;
    info.pickUpType = type;
    for (const char* name : names)
        info.pickUpTypeList.push_back(
            {name, catalog.getInventoryPrefabByName(name), nullptr, false, nullptr});
    return info;
}

dropPickUpSystem::dropPickUpTypeElementInfo dropEntry(int nameIndex, int pickups) {
    dropPickUpSystem::dropPickUpTypeElementInfo entry;
    entry.nameIndex = nameIndex;
    entry.amount = pickups;
    entry.quantity = 1;
    return entry;
}

// The item pickups have no shape of their own: the bay's get a small painted box, and those
// that are thrown out fall onto the floor with a body and a solid box of their own.
void dressPickup(SceneObject& pickup, bool falls) {
    struct Look {
        const char* item;
        Color color;
        Vector3 size;
    };
    static const Look looks[] = {
        {kPistolAmmo, Color(0.35f, 0.4f, 0.2f, 1), Vector3(0.3f, 0.18f, 0.22f)},
        {kCannedFood, Color(0.75f, 0.15f, 0.12f, 1), Vector3(0.18f, 0.24f, 0.18f)},
        {kHealthKit, Color(0.92f, 0.92f, 0.9f, 1), Vector3(0.4f, 0.22f, 0.3f)},
        {kBattery, Color(0.9f, 0.55f, 0.12f, 1), Vector3(0.12f, 0.12f, 0.28f)},
        {kRope, Color(0.72f, 0.6f, 0.4f, 1), Vector3(0.42f, 0.12f, 0.42f)},
    };
    const Look* look = nullptr;
    for (const Look& l : looks)
        if (pickup.name().find(l.item) != std::string::npos) look = &l;
    if (!look) return;
    SceneObject& shape =
        meshCube("Loading Bay Pickup Look", pickup.transform().position(), look->size,
                 colourMaterial(look->item, look->color), &pickup.transform());
    shape.transform().setLocalPosition(Vector3(0, look->size.y / 2, 0));
    if (!falls) return;
    pickup.addComponent<engine::BoxCollider>(look->size, Vector3(0, look->size.y / 2, 0));
    pickup.addComponent<engine::Rigidbody>().setMass(1);
    if (auto* p = pickup.getComponent<pickUpObject>()) p->staticPickUp = false;
}

class LoadingBayDriver : public AreaDriver {
  public:
    LoadingBayDriver() : AreaDriver("loading bay") {}

    engine::Ref<DemoPilot> pilot;

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kLoadingBayStart || now >= kLoadingBayEnd + 1))
            return;
        if (!started) {
            begin();
        } else if (banditWaits) {
            // A frame after he is set out his body has started: put down by a load, he falls
            // into his ragdoll as he did when shot.
            banditWaits = false;
            keepBanditDown();
        }
        if (!AreaDriver::playedByHand() && !cleared && now >= kLoadingBayEnd - 0.5f) clearAway();
        if (cleared) return;
        watch();
        if (aiming && weapons && weapons->playerInput && view())
            steerLookToward(*weapons->playerInput, *view(), aimPoint, LookSteering{0.05f, 1.2f});
        if (now < waitUntil || phase >= steps.size()) return;
        if (now > kLoadingBayEnd - 17 && !leaving) {
            leave("out of time");
            return;
        }
        if (steps[phase]()) {
            ++phase;
            waitUntil = now + 0.3f;
        }
    }

  private:
    bool started = false, cleared = false, leaving = false;
    size_t phase = 0;
    float waitUntil = 0;
    std::vector<std::function<bool()>> steps;
    std::vector<engine::Ref<SceneObject>> setOut;
    aiCharacterParts bandit;
    // Set out, the bandit waits a frame for the state a load holds for him; while he takes it.
    bool banditWaits = false, takingSavedState = false;
    engine::Ref<crate> breakable;
    engine::Ref<chestSystem> chest;
    engine::Ref<playerWeaponsManager> weapons;
    engine::Ref<inventoryManager> inventory;
    engine::Ref<usingDevicesSystem> devices;
    // The pickups the bandit, the crate and the chest put into the world, by where they came
    // from.
    std::vector<engine::Ref<SceneObject>> banditLoot, crateLoot, chestLoot;
    bool aiming = false;
    Vector3 aimPoint;
    int shots = 0;
    float lastShotAt = 0;
    bool crateNoted = false;
    float crateBrokenAt = -1, banditLootAt = -1;
    int ammoBefore = 0, kitsBefore = 0, batteriesBefore = 0, ropeBefore = 0;
    Vector3 walkTarget;
    float walkRadius = 0, walkSince = -100;

    engine::Transform* view() const {
        return weapons ? weapons->getMainCameraTransform() : nullptr;
    }
    int held_(const char* name) const {
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(name)) : 0;
    }
    void walk(const char* what, Vector3 to, bool run = true, float radius = 0.3f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, run, radius)});
        walkTarget = to;
        walkRadius = radius + 0.15f;
        walkSince = levelTime();
    }
    static int left(const std::vector<engine::Ref<SceneObject>>& pickups) {
        return static_cast<int>(std::count_if(pickups.begin(), pickups.end(), [](const auto& p) {
            return p && p->activeInHierarchy();
        }));
    }
    // Since when the player stands on a pickup that is still lying there (-1: he does not).
    float standingOnPickupSince = -1;
    // Walks through the pickups still lying there, one after the other; true once none is left.
    bool collect(std::vector<engine::Ref<SceneObject>>& pickups, const char* what) {
        if (left(pickups) == 0) return true;
        // A full inventory leaves lying what it cannot store: a pickup the player has stood on
        // for a second without taking it stays, and so does the rest.
        const bool onOne =
            !pilotWalking() && std::any_of(pickups.begin(), pickups.end(), [this](const auto& p) {
                return p && p->activeInHierarchy() &&
                       standsAt(p->transform().position(), walkRadius + 0.2f);
            });
        if (!onOne) {
            standingOnPickupSince = -1;
        } else if (standingOnPickupSince < 0) {
            standingOnPickupSince = levelTime();
        } else if (levelTime() > standingOnPickupSince + 1) {
            standingOnPickupSince = -1;
            note("the inventory takes no more: the rest stays where it lies");
            return true;
        }
        if (!pilotWalking())
            for (const engine::Ref<SceneObject>& p : pickups)
                if (p && p->activeInHierarchy()) {
                    Vector3 at = p->transform().position();
                    at.y = 0;
                    walk(what, at, true, 0.5f);
                    break;
                }
        return false;
    }
    // Whether the last walk is still under way (it gives up after a while, as the pilot does).
    bool pilotWalking() const {
        return !standsAt(walkTarget, walkRadius) && levelTime() < walkSince + 10;
    }

    void begin() {
        started = true;
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
        if (weapons && !weapons->playerInput) weapons = nullptr;
        inventory = registry ? registry->getInventoryManager() : nullptr;
        devices = registry ? registry->getUsingDevicesSystem() : nullptr;
        setOutBandit();
        setOutCrate();
        setOutChest();
        banditWaits = true;
        note("a bandit on watch, a crate on a pallet stack and a chest at the dock wall");
        steps = script();
        walk("run north to the loading bay", kStand, true, 0.4f);
    }

    void setOutBandit() {
        bandit = buildAICharacter("Loading Bay Bandit", "Bandits", 1, kBandit, 150);
        SceneObject* body = bandit.body;
        if (!body) return;
        // On watch over the dock: he does not see the player come.
        if (bandit.core) bandit.core->setEnabled(false);
        // He falls into a ragdoll that the builder makes from his skeleton.
        auto* ragdoll = body->getComponent<ragdollActivator>();
        auto& builder = body->addComponent<ragdollBuilder>();
        builder.animator = body->getComponent<engine::Animator>();
        builder.mainRagdollActivator = ragdoll;
        builder.totalMass = 70;
        if (ragdoll) removeTemplateRagdoll(*ragdoll);
        const bool made = builder.createRagdoll();
        if (bandit.life) bandit.life->advancedSettings.haveRagdoll = made;
        setOut.push_back(body);
        if (SceneObject* agent = SceneObject::find(body->name() + " Agent"))
            setOut.push_back(agent);
        auto& loot = body->addComponent<dropPickUpSystem>();
        loot.managerPickUpList = {pickupType("Supplies", {kPistolAmmo, kCannedFood})};
        dropPickUpSystem::dropPickUpElementInfo drop;
        drop.typeIndex = 0;
        drop.dropPickUpTypeList = {dropEntry(0, 2), dropEntry(1, 1)};
        loot.dropPickUpList = {drop};
        loot.maxRadiusToInstantiate = 0.6f;
        loot.extraForceToPickup = 1;
        loot.pickUpOffset = Vector3(0, 0.5f, 0);
        loot.dropDelay = 0.5f;
        loot.useEventToSendSpawnedObjects = true;
        loot.eventToSendSpawnedObjects.addListener([this](SceneObject* spawned) {
            if (banditLoot.empty()) banditLootAt = levelTime();
            banditLoot.push_back(spawned);
            if (spawned) dressPickup(*spawned, true);
        });
        if (health* life = bandit.life)
            life->deadFuncionCall.addListener([this, d = engine::Ref<dropPickUpSystem>(&loot)] {
                // Put down again by the load, he dropped his loot before the save: it lies as
                // it was saved.
                if (takingSavedState) return;
                if (dropPickUpSystem* drop = d.get()) drop->createDropPickUpObjects();
                note("the bandit is down and drops his loot");
            });
    }

    // The bandit keeps his place, health and rounds through the saves; down at a save, a load
    // sets him out and puts him down again where he stood, his agent with him, and his loot
    // lying is kept pickup by pickup. He is known by his name and place, as he was when a load
    // took him out of the level, so a save made then keeps him down too.
    void keepBanditDown() {
        if (!bandit.life || !bandit.body) return;
        if (auto* loot = bandit.body->getComponent<dropPickUpSystem>())
            makeDropPersistent(*loot, kThrownLook);
        auto cm = [](float v) {
            const float rounded = std::round(v * 100.0f) / 100.0f;
            return static_cast<double>(rounded == 0.0f ? 0.0f : rounded);  // no "-0.00"
        };
        const Vector3 at = bandit.body->transform().position();
        char place[96];
        std::snprintf(place, sizeof place, " at %.2f %.2f %.2f", cm(at.x), cm(at.y), cm(at.z));
        takingSavedState = true;
        makeCharacterStatePersistent(*bandit.life, bandit.body->name() + place);
        takingSavedState = false;
    }

    // The body came with the template's hand-made ragdoll: its joints, bodies and colliders go.
    static void removeTemplateRagdoll(ragdollActivator& ragdoll) {
        const std::vector<engine::Ref<engine::Rigidbody>> bodies = ragdoll.getBodyRigidbodyList();
        for (const engine::Ref<engine::Rigidbody>& body : bodies) {
            engine::Rigidbody* rb = body.get();
            if (!rb) continue;
            SceneObject& bone = rb->sceneObject();
            if (auto* joint = bone.getComponent<engine::CharacterJoint>())
                engine::Object::destroyImmediate(joint);
            engine::Object::destroyImmediate(rb);
            if (auto* collider = bone.getComponent<engine::Collider>())
                engine::Object::destroyImmediate(collider);
        }
    }

    // The crate sits on a stack of pallets; shot to pieces it spills two health kits.
    void setOutCrate() {
        engine::Material* pallet =
            colourMaterial("Loading Bay Pallet", Color(0.55f, 0.45f, 0.3f, 1));
        SceneObject& stack =
            meshCube("Loading Bay Pallet Stack", kStack + Vector3(0, kStackHeight / 2, 0),
                     Vector3(1.3f, kStackHeight, 1.3f), pallet);
        stack.addComponent<engine::BoxCollider>();
        setOut.push_back(&stack);
        engine::Material* wood =
            colourMaterial("Loading Bay Crate Wood", Color(0.66f, 0.44f, 0.2f, 1));
        SceneObject& crateObject =
            meshCube("Loading Bay Crate", kStack + Vector3(0, kStackHeight + 0.4f, 0),
                     Vector3(0.8f, 0.8f, 0.8f), wood);
        crateObject.addComponent<engine::BoxCollider>();
        crateObject.addComponent<engine::Rigidbody>().setMass(20);
        auto& breakableCrate = crateObject.addComponent<crate>();
        breakableCrate.minVelocityToBreak = 6;
        breakableCrate.forceMode = engine::ForceMode::VelocityChange;
        breakableCrate.breakForce = 2;
        SceneObject& pieces = SceneObject::createTemplate("Loading Bay Crate Pieces");
        for (int i = 0; i < 4; ++i)
            meshCube("Crate Board", Vector3(i % 2 ? 0.2f : -0.2f, 0, i < 2 ? 0.2f : -0.2f),
                     Vector3(0.38f, 0.7f, 0.38f), wood, &pieces.transform(), true);
        breakableCrate.brokenCrate = &pieces;
        breakable = &breakableCrate;
        setOut.push_back(&crateObject);

        auto& contents = crateObject.addComponent<dropPickUpSystem>();
        contents.managerPickUpList = {pickupType("Medical", {kHealthKit})};
        dropPickUpSystem::dropPickUpElementInfo drop;
        drop.typeIndex = 0;
        drop.dropPickUpTypeList = {dropEntry(0, 2)};
        contents.dropPickUpList = {drop};
        // The contents spill well clear of the stack's front edge, towards the player: one that
        // lands on the edge could stay up out of his reach.
        contents.pickUpOffset = Vector3(0, 0, -1.4f);
        contents.maxRadiusToInstantiate = 0.3f;
        contents.extraForceToPickup = 1;
        contents.useEventToSendSpawnedObjects = true;
        contents.eventToSendSpawnedObjects.addListener([this](SceneObject* spawned) {
            crateLoot.push_back(spawned);
            if (spawned) dressPickup(*spawned, true);
        });

        auto& life = crateObject.addComponent<health>();
        life.healthAmount = life.maxHealthAmount = 20;
        life.deadFuncionCall.addListener([b = engine::Ref<crate>(&breakableCrate),
                                          d = engine::Ref<dropPickUpSystem>(&contents)] {
            if (crate* c = b.get()) c->breakCrate();
            if (dropPickUpSystem* drop = d.get()) drop->createDropPickUpObjects();
        });
        // Broken, it stays broken in the saves from now on; its contents lying are kept too.
        makeCratePersistent(breakableCrate, kThrownLook);
    }

    // The chest against the dock wall: a device that lays a battery and two coils of rope out in
    // front of it, taken by walking over them.
    void setOutChest() {
        SceneObject& wall =
            box("Loading Bay Dock Wall", kChest + Vector3(0, 1.25f, 1.2f), Vector3(8, 2.5f, 0.4f));
        setOut.push_back(&wall);
        SceneObject& device = SceneObject::create("Loading Bay Chest");
        device.setLayer(kTriggerVolumeLayer);
        device.setTag("device");
        device.transform().setPosition(kChest + Vector3(0, 1, -1.2f));
        // The first child holds the content the chest lays out.
        SceneObject& content =
            SceneObject::create("Loading Bay Chest Content", &device.transform());
        content.transform().setPosition(kChestContent);
        // Reaches the spot where the player stands, 2.5 m in front of the chest.
        device.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 4)).setIsTrigger(true);
        auto& prompt = device.addComponent<deviceStringAction>();
        prompt.deviceName = "Chest";
        prompt.deviceAction = "Open";
        prompt.showIcon = true;
        auto& store = device.addComponent<chestSystem>();
        store.managerPickUpList = {pickupType("Supplies", {kBattery, kRope})};
        chestSystem::chestPickUpElementInfo supplies;
        supplies.typeIndex = 0;
        supplies.chestPickUpTypeList = {{kBattery, 1, 1, {}, {}, 0}, {kRope, 1, 2, {}, {}, 1}};
        store.chestPickUpList = {supplies};
        store.pickUpScale = 1;
        store.amount = Vector2(1, 2);
        store.space = Vector3(1.2f, 0.5f, 0.8f);
        store.placeWhereInstantiatePickUps = &content.transform();
        store.setPickupsAsGetByTriggerTypeEnabled = true;
        store.setIgnoreExaminePickupObject = true;
        store.newPickupTriggerRadius = 0.6f;
        store.useEventToSendSpawnedObjects = true;
        store.eventToSendSpawnedObjects.addListener([this](SceneObject* spawned) {
            chestLoot.push_back(spawned);
            if (spawned) dressPickup(*spawned, false);
        });
        store.useEventOnOpenChest = true;
        store.eventOnOpenChest.addListener([this] {
            if (chestSystem* c = chest.get())
                note("the chest opens: " + std::to_string(c->numberOfObjects) +
                     " things inside, a battery and coils of rope");
        });
        SceneObject& body =
            box("Loading Bay Chest Body", kChest + Vector3(0, 0.35f, 0), Vector3(1.4f, 0.7f, 0.8f));
        body.transform().setParent(&device.transform(), true);
        chest = &store;
        setOut.push_back(&device);
        // Opened, it stays open in the saves from now on; its content lying is kept too.
        makeChestPersistent(store, kLaidOutLook);
    }

    // Journal lines for what happens on its own: the crate's break.
    void watch() {
        if (breakable && breakable->broken && crateBrokenAt < 0) crateBrokenAt = levelTime();
        // Noted once the contents have had a moment to fall.
        if (crateBrokenAt >= 0 && !crateNoted && !crateLoot.empty() &&
            levelTime() > crateBrokenAt + 0.7f) {
            crateNoted = true;
            frameKeyMoment(kStack + Vector3(-3, 2.4f, -5), kStack + Vector3(0, 0.8f, -0.5f), 8);
            note("the crate breaks and its contents fall out: " + std::to_string(crateLoot.size()) +
                 " health kits");
        }
    }

    // Shoots at `point` until `done`, at most `maxShots` shots; true when the firing is over.
    bool shootAt(Vector3 point, const std::function<bool()>& done, int maxShots,
                 const std::string& what) {
        aimPoint = point;
        aiming = true;
        if (done()) return true;
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        if (shots >= maxShots ||
            (gun && gun->getProjectilesInMagazine() == 0 && gun->getRegularRemainAmmo() == 0))
            return true;
        if (gun && gun->isWeaponReloading()) return false;
        if (gun && gun->getProjectilesInMagazine() == 0) {
            if (levelTime() < lastShotAt + 0.4f) return false;
            lastShotAt = levelTime();
            tap(KeyCode::R, "press R, reload");
            return false;
        }
        // One shot at a time: the next waits until this one has landed.
        if (levelTime() < lastShotAt + 0.45f) return false;
        if (!steerLookToward(*weapons->playerInput, *view(), point, LookSteering{0.05f, 1.2f}))
            return false;
        lastShotAt = levelTime();
        ++shots;
        mouseTap(0, "left mouse button, shoot " + what);
        return false;
    }

    std::vector<std::function<bool()>> script() {
        return {
            [this] {
                if (!standsAt(kStand, 0.6f)) return false;
                note("at the loading bay, the bandit and the crate ahead");
                if (!weapons) {
                    leave("no weapon to draw");
                    return false;
                }
                tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
                return true;
            },
            [this] {
                if (!weapons->isPlayerCarringWeapon()) return false;
                aimPoint = bandit.body ? bandit.body->transform().position() + Vector3(0, 1.2f, 0)
                                       : kBandit;
                aiming = true;
                mouseTap(1, "right mouse button, aim at the bandit");
                return true;
            },
            [this] {
                health* life = bandit.life;
                const bool over = shootAt(
                    kBandit + Vector3(0, 1.2f, 0), [life] { return !life || life->isDead(); }, 12,
                    "at the bandit");
                if (!over) return false;
                if (life && !life->isDead()) note("the bandit still stands");
                shots = 0;
                return true;
            },
            [this] {
                // The loot lands a moment after the fall.
                if (bandit.life && bandit.life->isDead() &&
                    (banditLoot.empty() || levelTime() < banditLootAt + 0.8f))
                    return false;
                frameKeyMoment(kBandit + Vector3(3, 2.4f, -5), kBandit + Vector3(0, 0.3f, -0.3f),
                               8);
                note("the bandit's loot lies by him: " + std::to_string(banditLoot.size()) +
                     " pickups");
                return true;
            },
            [this] {
                const bool over = shootAt(
                    kStack + Vector3(0, kStackHeight + 0.4f, 0),
                    [this] { return !breakable || breakable->broken; }, 8, "at the crate");
                if (!over) return false;
                if (breakable && !breakable->broken) note("the crate still stands");
                return true;
            },
            [this] {
                // A moment for the contents to land.
                if (levelTime() < lastShotAt + 1.2f || (crateBrokenAt >= 0 && !crateNoted))
                    return false;
                aiming = false;
                if (weapons && weapons->playerInput) releaseLook(*weapons->playerInput);
                tap(KeyCode::G, "press G, holster");
                ammoBefore = held_(kPistolAmmo);
                kitsBefore = held_(kHealthKit);
                return true;
            },
            [this] {
                if (!collect(banditLoot, "walk over the bandit's loot")) return false;
                note("picked up the bandit's loot: " +
                     std::to_string(held_(kPistolAmmo) - ammoBefore) +
                     " boxes of pistol cartridges, canned food carried " +
                     std::to_string(held_(kCannedFood)));
                return true;
            },
            [this] {
                if (!collect(crateLoot, "walk over the crate's contents")) return false;
                note("picked up the crate's contents: " +
                     std::to_string(held_(kHealthKit) - kitsBefore) + " health kits");
                walk("walk to the chest", kChestStand, false, 0.3f);
                return true;
            },
            [this] {
                if (!chest) {
                    leave("the chest was taken away before the save");
                    return false;
                }
                if (!standsAt(kChestStand, 0.5f) || pilotWalking()) return false;
                if (!devices || devices->getCurrentDeviceToUse() != &chest->sceneObject())
                    return false;
                batteriesBefore = held_(kBattery);
                ropeBefore = held_(kRope);
                tap(KeyCode::E, "press E at the chest");
                return true;
            },
            [this] {
                if (!chest || !chest->opened) return false;
                // The lid's moment: the chest open with its content laid out.
                frameKeyMoment(kChest + Vector3(3.5f, 2.4f, -1.8f),
                               kChest + Vector3(0, 0.2f, -1.2f), 8);
                note("the chest is open, its content laid out in front of it");
                return true;
            },
            [this] {
                if (!collect(chestLoot, "walk over the chest's content")) return false;
                note("took the chest's content: " +
                     std::to_string(held_(kBattery) - batteriesBefore) + " battery, " +
                     std::to_string(held_(kRope) - ropeBefore) + " coils of rope");
                leave("the bay is cleared");
                return true;
            },
        };
    }

    void leave(const std::string& why) {
        if (leaving) return;
        leaving = true;
        note("leaving: " + why);
        if (aiming && weapons && weapons->playerInput) releaseLook(*weapons->playerInput);
        aiming = false;
        if (weapons && weapons->isPlayerCarringWeapon()) tap(KeyCode::G, "press G, holster");
        walk("run back to the strip", kStrip, true, 0.5f);
        phase = steps.size();
    }

    void clearAway() {
        cleared = true;
        aiming = false;
        // Gone for good: a level rebuilt from a later save does not set any of it out again.
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) removeFromLevel(*o);
        setOut.clear();
        int left = 0;
        for (auto* list : {&banditLoot, &crateLoot, &chestLoot})
            for (const engine::Ref<SceneObject>& o : *list)
                if (o) {
                    ++left;
                    removeFromLevel(*o);
                }
        note("the loading bay is taken away (" + std::to_string(left) +
             " pickups were left lying)");
    }
};

}  // namespace

void buildLoadingBayArea(std::vector<std::string>& journal) {
    // The bay's floor, level with the yard's ground, which ends short of the north strip.
    box("Loading Bay Ground", Vector3(0, -0.5f, 72.5f), Vector3(60, 1, 45));
    // A load brings the bay's pickups back as they lay, each with its look.
    addCreatedPickupLook(kThrownLook, {kHealthKit, kPistolAmmo, kCannedFood},
                         [](SceneObject& pickup) { dressPickup(pickup, true); });
    addCreatedPickupLook(kLaidOutLook, {kBattery, kRope},
                         [](SceneObject& pickup) { dressPickup(pickup, false); });
    journal.push_back("Loading bay built: set out as its window opens");
}

void addLoadingBayDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    if (!player.getComponent<playerComponentsManager>()) return;
    auto& driver = player.addComponent<LoadingBayDriver>();
    driver.journal = &journal;
    driver.pilot = &pilot;
}

}  // namespace content
