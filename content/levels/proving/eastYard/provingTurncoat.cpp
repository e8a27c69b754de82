/*
 * Sets up a guard with a revolver and a paused deserter, gives the player a power that steals
 * weapons, and scripts a pilot through the disarming and the change of sides. The build step makes
 * both characters and stores references to them; the play step adds the theft and the station to
 * the player. Using the device at the bonds tells the brainwash state who the new partner is and
 * then activates it, and its remote event resumes the deserter. The station compares target names
 * on each watch, and some queued steps wait on those names. Build must precede play, because it
 * clears the references that play adds to.
 */
#include "content/levels/proving/eastYard/provingTurncoat.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/characters/aiCharacterTemplate.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "src/ai/brainwashAIState.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/electronicDevice.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/itemBehaviours/weaponOnInventory.h"
#include "src/items/pickupKinds/weaponPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/abilities/stealObjectFromCharacterSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Names the power both where it is given to the player and where the pilot takes it up.
constexpr const char* kPowerName = "Disarm";
// The one key that joins the weapon row, the catalog record, the pickup and the weapon lookups.
// They find each other by this text alone, so a second spelling would break the chain.
constexpr const char* kRevolver = "Revolver";
// The deserter's event list and the brainwash state's list of events to call both hold this name.
constexpr const char* kSetFree = "Set Free";
constexpr const char* kDeserterName = "Deserter Joss";
// One row arms both sides, so the guard's revolver and the player's are the same weapon under the
// same name.
const fireWeaponTable kRevolverWeapon{kRevolver, 7, 6, 18, false, 25, 0.5f, false, 1.5f, 0};

// The guard looks west over the yard's gate and sees 9 m; the deserter sits tied up north-west
// of him, facing his captor.
const Vector3 kGuardPost(98, 0, 3);
const Vector3 kDeserterAt(94, 0, 8.5f);
// In the guard's sight, and at the deserter's bonds.
const Vector3 kDisarmSpot(91, 0, 1);
// One metre short of the talk device in z: the device stands at 8.5 - 1.2 = 7.3, this spot at 6.3.
const Vector3 kBondsSpot(93, 0, 6.3f);

struct TurncoatParts {
    engine::Ref<SceneObject> guard, deserter;
    engine::Ref<findObjectivesSystem> guardSense, deserterSense;
    engine::Ref<playerWeaponsManager> guardWeapons;
    engine::Ref<health> guardLife;
    engine::Ref<characterFactionManager> deserterSide;
    engine::Ref<stealObjectFromCharacterSystem> thief;
};
// Shared by the builders and the station. It lasts beyond a level, which is why the build step
// empties it first.
TurncoatParts& turncoatParts() {
    static TurncoatParts parts;
    return parts;
}

// The deserter's bonds: he sits paused, his senses too, until the talk that wins him over
// calls the remote event that sets him free.
class DeserterBonds : public engine::Behaviour {
  public:
    engine::Ref<playerController> motor;
    engine::Ref<findObjectivesSystem> senses;
    // Guards the release, so that the resume runs once for each tie.
    bool tied = true;

    // The controller and the senses must be set before this call: a missing senses reference is
    // passed over, and he would sit still yet go on choosing targets.
    void tie() {
        QRN_Utils::pauseOrResumeCharacter(true, motor.get(), 2);
        if (senses) senses->pauseAction(true);
        tied = true;
    }
    // Undoes both pauses of tie(). A repeated call returns at once, so a later pause put on him by
    // something else is not lifted by it.
    void setFree() {
        if (!tied) return;
        tied = false;
        QRN_Utils::pauseOrResumeCharacter(false, motor.get(), 2);
        if (senses) senses->pauseAction(false);
    }
    // Adds setFree to the base class's messages so that it can be found by its name. The table is
    // built on the first call and shared by all objects of the class.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("setFree", &DeserterBonds::setFree);
        return &table;
    }
};

// Gives "nobody" both for missing senses and for no target, so callers can compare plain text
// without a null check.
std::string targetName(const engine::Ref<findObjectivesSystem>& sense) {
    SceneObject* target = sense ? sense->getCurrentTargetToAttack() : nullptr;
    return target ? std::string(target->name()) : std::string("nobody");
}

class TurncoatStation : public EastYardStation {
  public:
    TurncoatStation() : EastYardStation("turncoat", kTurncoatStart, kTurncoatEnd) {}

  private:
    // The targets at the last watch. They start with the word targetName() gives for no target, so
    // an idle first watch writes no note.
    std::string guardTarget = "nobody", deserterTarget = "nobody";
    // The guard's health just after the talk, against which the deserter's damage is measured.
    float guardHealthAtTurn = 0;

    // Tells "no hands" when the guard was never armed, which is how a failed armGuard() shows in
    // the journal.
    std::string guardHands() const {
        playerWeaponsManager* w = turncoatParts().guardWeapons.get();
        if (!w) return "no hands";
        IKWeaponSystem* revolver = w->getIKWeaponSystem(kRevolver);
        const bool holds = revolver && revolver->weaponEnabled;
        return std::string("the guard ") + (holds ? "holds his Revolver" : "holds no Revolver");
    }
    // Reports the weapon's enabled flag and the inventory's count side by side, since the theft
    // has to show in both: the revolver is on the player from the start, but disabled.
    std::string playerHands() const {
        playerWeaponsManager* w = weapons();
        IKWeaponSystem* revolver = w ? w->getIKWeaponSystem(kRevolver) : nullptr;
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
        // With no inventory the count is 0, and a negative answer is printed as 0 too.
        const int carried = inventory ? inventory->getInventoryObjectAmountByName(kRevolver) : 0;
        return std::string("the player ") +
               (revolver && revolver->weaponEnabled ? "owns a Revolver" : "owns no Revolver") +
               ", his inventory holds " + std::to_string(carried < 0 ? 0 : carried);
    }
    // Puts "?" or "nobody" for what is gone, so it can be called at any point of the run, before
    // or after the change of sides.
    std::string deserterLine() const {
        const TurncoatParts& p = turncoatParts();
        const std::string side = p.deserterSide ? p.deserterSide->factionName : "?";
        findObjectivesSystem* sense = p.deserterSense.get();
        SceneObject* partner = sense ? sense->partner.get() : nullptr;
        return "the deserter stands with the " + side + ", tagged " +
               (p.deserter ? p.deserter->tag() : std::string("?")) + ", his partner " +
               (partner ? std::string(partner->name()) : std::string("nobody"));
    }
    // A guard who is gone counts as 0 health, which also meets the damage test of the fight step.
    float guardHealth() const {
        health* life = turncoatParts().guardLife.get();
        return life ? life->healthAmount : 0;
    }

    // The first note is written at once, while both characters are still as built; the rest is
    // queued and reads the state when its turn comes.
    void begin() override {
        note("a bandit guards the yard with his Revolver: " + guardHands() +
             "; a deserter of his side sits tied up, " + deserterLine());
        walkToYard(kDisarmSpot);
        // The power goes through the player's crowd manager, which hears of the guard as he
        // attacks. The pilot therefore waits until the guard has picked him before he draws on
        // him. The station sits on the player, so its own object's name is the player's.
        actions.push_back({0, [this] { return guardTarget == sceneObject().name(); }});
        takeUpPower(kPowerName);
        fireAt(kGuardPost + Vector3(0, 1.3f, 0), "disarm the guard");
        actions.push_back({0.5f, [this] {
                               note("after the disarming: " + guardHands() + "; " + playerHands());
                               return true;
                           }});
        putDownPower();
        walk(kBondsSpot, "walk to the deserter's bonds");
        // Finds the device by the name given to it in buildTurncoatStation().
        actions.push_back({0.3f, [this] { return use("Deserter's Bonds"); }});
        actions.push_back({0.5f, [this] {
                               note("talked round: " + deserterLine());
                               // Taken after the talk, so health the guard lost earlier is not
                               // credited to the deserter.
                               guardHealthAtTurn = guardHealth();
                               return true;
                           }});
        // He fights until the guard has lost a quarter of his health, or 20 s.
        actions.push_back({0, [this] {
                               // Both must hold: the deserter is on the guard now, and the guard
                               // is down to three quarters of the noted health, for example 75 or
                               // less from 100. The name is the one the guard is built with.
                               return deserterTarget == "Yard Guard" &&
                                      guardHealth() <= guardHealthAtTurn * 0.75f;
                           }});
        actions.push_back(
            {0, [this] {
                 note(format("the deserter's rounds take the guard from %.0f", guardHealthAtTurn) +
                      format(" to %.0f health", guardHealth()));
                 frameKeyMoment(Vector3(89, 3, 0), Vector3(96, 1, 5.5f));
                 return true;
             }});
        // The deserter stays to hold the yard: he follows the player no further.
        actions.push_back({0.5f, [this] {
                               // The partner is removed before the line is put together, so the
                               // note shows the deserter after the parting.
                               if (findObjectivesSystem* s = turncoatParts().deserterSense.get())
                                   s->removePartner();
                               note("the player leaves the yard to the deserter: " +
                                    deserterLine());
                               return true;
                           }});
        walkHome();
    }
    // Writes a note only when a target changes, then stores the new name. The waiting steps of
    // begin() read these stored names, so without this update they would never see the guard or
    // the deserter pick anyone.
    void watch() override {
        EastYardStation::watch();
        const TurncoatParts& p = turncoatParts();
        const std::string guardNow = targetName(p.guardSense);
        if (guardNow != guardTarget) note("the guard targets " + guardNow);
        guardTarget = guardNow;
        const std::string deserterNow = targetName(p.deserterSense);
        if (deserterNow != deserterTarget) note("the deserter targets " + deserterNow);
        deserterTarget = deserterNow;
    }
};

// The revolver's record in the level's catalog, a weapon as the pistol's is: picked, it goes
// into the hands.
void addRevolverToCatalog() {
    inventoryListManager& catalog = levelItemCatalog();
    // A revolver already in the catalog is left as it is, so building the station again adds no
    // second record.
    if (catalog.getInventoryInfoFromName(kRevolver)) return;
    for (inventoryCategoryInfo& category : catalog.inventoryCategoryInfoList) {
        // The record goes into the existing weapons category; with no category of that name
        // nothing is added.
        if (category.Name != "Weapons") continue;
        inventoryInfo info;
        info.Name = kRevolver;
        info.objectInfo = "A six-shot revolver.";
        info.weight = 1.4f;
        info.canBeDropped = true;
        info.canBeDiscarded = true;
        info.isWeapon = true;
        info.canBeEquiped = true;
        // Revolvers do not stack: with a maximum of 1, two of them take two slots.
        info.setMaximumAmountPerSlot = true;
        info.maximumAmountPerSlot = 1;
        info.inventoryGameObject = SceneObject::createTemplate("Revolver Mesh");
        // The pickup is put together as a template, a root with the trigger and the weapon parts
        // and a child with the inventory item.
        SceneObject& root = SceneObject::createTemplate("Revolver Pickup");
        root.addComponent<engine::SphereCollider>(0.8f).setIsTrigger(true);
        root.addComponent<pickUpObject>().staticPickUp = true;
        SceneObject& itemChild = SceneObject::createTemplate("Revolver Item", &root.transform());
        auto& item = itemChild.addComponent<inventoryObject>();
        auto& kind = root.addComponent<weaponPickup>();
        kind.weaponName = kRevolver;
        kind.useCustomPickupMessage = false;
        auto& behaviour = root.addComponent<weaponOnInventory>();
        // The item and its weapon behaviour point at each other, and the behaviour points at the
        // pickup kind. All the links stay within this one template.
        behaviour.mainInventoryObject = &item;
        behaviour.weaponName = kRevolver;
        behaviour.mainWeaponPickup = &kind;
        item.mainObjectOnInventory = &behaviour;
        info.inventoryObjectPrefab = &root;
        // The record is moved into the list and must not be read after this; the refresh comes
        // next so that it takes the new entry in.
        category.inventoryList.push_back(std::move(info));
        catalog.updateInventoryList();
        return;
    }
}

// Looks through the direct children only and gives null when none has the name.
engine::Transform* holsterOf(SceneObject& character) {
    for (engine::Transform* child : character.transform().children())
        if (child->sceneObject().name() == "Weapons Holster") return child;
    return nullptr;
}

// The guard carries the revolver alone: his pistol and rifle are left out of his hands.
void armGuard(SceneObject& guard, TurncoatParts& p) {
    auto* w = guard.getComponent<playerWeaponsManager>();
    engine::Transform* holster = holsterOf(guard);
    // Without weapons, their parent or a holster he is left as built, and guardWeapons stays
    // empty.
    if (!w || !w->weaponsParent || !holster) return;
    addFireWeapon(*w, *w->weaponsParent, *holster, kRevolverWeapon);
    // Raises the slot count to reach the revolver's key and never lowers it. It has to happen
    // before awake(), which sets the manager up from these values.
    w->weaponsSlotsAmount = std::max(w->weaponsSlotsAmount, kRevolverWeapon.numberKey);
    // Run by hand because the revolver was added after the character was built.
    w->awake();
    // The others are disabled before the revolver is chosen, so it is the one left to hold.
    for (const char* other : {"Pistol", "Rifle"})
        if (IKWeaponSystem* weapon = w->getIKWeaponSystem(other)) weapon->weaponEnabled = false;
    w->setWeaponByName(kRevolver);
    // His weapons leave his hands: the thief's pull takes them.
    w->canDropWeapons = true;
    p.guardWeapons = w;
}

// The player's side of the theft: the revolver listed but not his until he takes one, the
// crowd manager that the guard's senses report to as he attacks, and the power that steals.
void addDisarming(SceneObject& player) {
    if (IKWeaponSystem* revolver = addStationWeapon(player, kRevolverWeapon))
        revolver->weaponEnabled = false;
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    if (AIAroundManager* around = registry->getAIAroundManager()) {
        remoteEventSystem* events = registry->getRemoteEventSystem();
        // The deserter and the player each need an event system. A new one is also entered in the
        // registry, so that whoever asks there later finds this one and does not make another.
        if (!events) {
            events = &player.addComponent<remoteEventSystem>();
            registry->mainRemoteEventSystem = events;
        }
        remoteEventSystem::eventInfo add;
        add.Name = "Add Character Around";
        // These two events hand over the transform of the character concerned, so the plain event
        // without an argument is switched off.
        add.useRegularEvent = false;
        add.useTransformOnEvent = true;
        add.eventToActiveTransform.addPersistentListener(*around,
                                                         &AIAroundManager::addCharacterAround);
        events->eventInfoList.push_back(std::move(add));
        // The counterpart of the event above: without it a guard who breaks off would stay on the
        // crowd manager's list.
        remoteEventSystem::eventInfo remove;
        remove.Name = "Remove Character Around";
        remove.useRegularEvent = false;
        remove.useTransformOnEvent = true;
        remove.eventToActiveTransform.addPersistentListener(
            *around, &AIAroundManager::removeCharacterAround);
        events->eventInfoList.push_back(std::move(remove));
    }
    auto& thief = player.addComponent<stealObjectFromCharacterSystem>();
    // A full chance, so the pilot's single shot does not hang on luck.
    thief.probabilityToStealWeapon = 100;
    thief.useMaxDistanceToStealWeapon = true;
    // The pilot shoots from (91, 1) at the guard on (98, 3), about 7.3 m away, well inside the 12
    // m.
    thief.maxDistanceToGetStealWeapon = 12;
    thief.mainAIAroundManager = registry->getAIAroundManager();
    thief.mainPlayerController = player.getComponent<playerController>();
    thief.mainInventoryManager = registry->getInventoryManager();
    // The rig and its camera are set together, or both left unset when the player has no rig.
    if (playerCamera* rig = registry->getPlayerCamera()) {
        thief.mainPlayerCamera = rig;
        thief.mainCamera = rig->getMainCamera();
    }
    turncoatParts().thief = &thief;
    otherPowers::Powers power = stationPower(kPowerName);
    // The power itself knows nothing of theft: its event calls the thief. The listener is hung on
    // before the power is handed to the player.
    power.eventToCall.addPersistentListener(
        thief, &stealObjectFromCharacterSystem::activateStealFromCharacter);
    addStationPower(player, power);
}

}  // namespace

// The order matters: the shared references are cleared first, the catalog knows the revolver
// before a guard carries one, and the deserter's persistence comes last, after his side's.
void buildTurncoatStation(std::vector<std::string>& journal) {
    TurncoatParts& p = turncoatParts();
    p = {};
    provingEastYardGround();
    addRevolverToCatalog();

    aiCharacterParts guard = buildAICharacter("Yard Guard", kBanditFaction, 1, kGuardPost, 270);
    // The radius takes in both the disarming spot, about 7.3 m off, and the deserter, about 6.8 m
    // off. The deserter is of the guard's own faction until he is talked round.
    guard.core->fovRadius = 9;
    // The characters he attacks learn of him: the player's crowd manager lists him.
    guard.core->addAndRemoveEnemyAroundToDetectedPlayers = true;
    armGuard(*guard.body, p);
    p.guard = guard.body;
    p.guardSense = guard.core;
    p.guardLife = guard.life;

    // The angle turns him to the guard: from (94, 8.5) to (98, 3) is 4 east and 5.5 south, which
    // is 144 degrees clockwise from north.
    aiCharacterParts deserter = buildAICharacter("Deserter", kBanditFaction, 1, kDeserterAt, 144);
    SceneObject& body = *deserter.body;
    auto& bonds = body.addComponent<DeserterBonds>();
    bonds.motor = body.getComponent<playerController>();
    bonds.senses = deserter.core;
    // Comes after the controller and the senses are set, since tie() pauses just what it has been
    // given.
    bonds.tie();
    auto* registry = body.getComponent<playerComponentsManager>();
    remoteEventSystem* events = registry ? registry->getRemoteEventSystem() : nullptr;
    if (!events) {
        events = &body.addComponent<remoteEventSystem>();
        if (registry) registry->mainRemoteEventSystem = events;
    }
    remoteEventSystem::eventInfo free;
    // The brainwash state calls the event by this name, and the listener then resumes him.
    free.Name = kSetFree;
    free.eventToActive.addPersistentListener(bonds, &DeserterBonds::setFree);
    events->eventInfoList.push_back(std::move(free));

    // Talked round at his bonds, he changes sides: the player's faction, a friend's tag and
    // name, the one who talked to him his partner, and his bonds undone.
    auto& turn = body.addComponent<brainwashAIState>();
    turn.characterGameObject = &body;
    turn.factionToConfigure = kPlayerFaction;
    turn.newTag = "friend";
    turn.setNewName = true;
    turn.newName = kDeserterName;
    turn.AIIsFriend = true;
    turn.useRemoteEvents = true;
    turn.remoteEventNameList = {kSetFree};
    electronicDevice& talk =
        provingDevice("Deserter's Bonds", kDeserterAt + Vector3(-0.5f, 1, -1.2f),
                      Vector3(2.4f, 2, 2), "Talk him round");
    // Two events with two tasks: the first hands over the player as the new partner, the second
    // carries out the change. The load path below keeps the same order.
    talk.setCurrentPlayerEvent.addPersistentListener(turn,
                                                     &brainwashAIState::setnewPartnerGameObject);
    talk.functionToUseDevice.addPersistentListener(turn, &brainwashAIState::activateState);
    p.deserter = &body;
    p.deserterSense = deserter.core;
    p.deserterSide = deserter.member;
    // A save keeps the guard down once he is, and the deserter's side: talked round before the
    // save, he stands with the player again after a load, freed, his partner.
    if (guard.life) makeCharacterPersistent(*guard.life);
    // The save functions outlive this call, so they hold references they can test for null and not
    // bare pointers.
    engine::Ref<characterFactionManager> side(deserter.member);
    engine::Ref<brainwashAIState> turned(&turn);
    makeLevelObjectPersistent(
        body, "deserter",
        {yesNoStat(
            "Turned", [side] { return side && side->factionName == kPlayerFaction; },
            [side, turned](bool talkedRound) {
                // Does nothing if the save says he was not turned, or if he already stands with
                // the player, so the change is not run twice. A saved yes with him still among the
                // bandits goes on.
                if (!talkedRound || !turned || (side && side->factionName == kPlayerFaction))
                    return;
                // Nobody has used the device after a load, so the partner is looked up by the
                // player's tag before the change is activated.
                turned->setnewPartnerGameObject(SceneObject::findWithTag("Player"));
                turned->activateState();
            })});
    // His place, health and rounds, given back once his side is (his side's stat then finds
    // him turned already).
    if (deserter.life) makeCharacterPersistent(*deserter.life);
    journal.push_back("proving: a bandit guards a tied-up deserter in the east yard at x 94");
}

// The theft is set up before the station is added, so the power and the disabled revolver are on
// the player when the pilot's steps begin. The station writes into the player's own journal
// through a pointer.
void playTurncoatStation(LevelPlayer& player) {
    addDisarming(player.object);
    player.object.addComponent<TurncoatStation>().journal = &player.journal;
}

}  // namespace content
