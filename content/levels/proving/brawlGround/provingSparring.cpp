/*
 * Builds a ring where the player jabs, throws and slams beside a sparring partner, with a bell
 * that makes nearby characters bow, and drives the pilot through it. The build half leaves
 * references to its objects in sparringParts; the play half must follow it, since it binds the
 * player to that ring and that log. A throw passes from the key to the player's remote activator,
 * which takes its target from the match system; the partner's shared action system then plays the
 * two halves held by the mat's zone. The station presses the keys and notes what changes.
 */
#include "content/levels/proving/brawlGround/provingSparring.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/characters/fistPose.h"
#include "content/characters/fists.h"
#include "content/characters/punchEvents.h"
#include "content/levels/proving/brawlGround/provingBrawlKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/actions/actionSystem.h"
#include "src/actions/activateActionOnCharactersOnScene.h"
#include "src/actions/playerActionSystem.h"
#include "src/actions/sharedActionContent.h"
#include "src/actions/sharedActionSystem.h"
#include "src/actions/sharedActionSystemRemoteActivator.h"
#include "src/actions/sharedActionZone.h"
#include "src/actions/sharedActionZoneManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/airAttackToLandSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/combat/melee/closeCombat/objectToUseMatchTargetSystem.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kPartnerName = "Sparring Partner";
// One name joins the mat's zone, the partner's entry, the player's remote activator and the key's
// argument. The partner's entry demands equal names, so all of them must change together.
constexpr const char* kThrow = "Sparring Throw";
constexpr KeyCode kThrowKey = KeyCode::Keypad4, kJabKey = KeyCode::Keypad5;
// The ring and its mat; the partner stands on the mat's middle, facing the ring's south rope.
const Vector3 kRing(92, 0, 25);
const Vector3 kPartnerAt(92, 0, 25.5f);
// The throw's marks: the thrower's half a step south of the partner, facing him.
const Vector3 kThrowerMark(92, 0, 24.7f);
// Outside the ring's west rope, and the ring's edge 3.5 m south of the partner.
const Vector3 kOutside(87, 0, 21.5f);
// From here the thrower's mark at z 24.7 is 2.7 m away, beyond the 1.2 m the zone allows, while
// the partner's reach, which begins at z 21.5, already takes the player in.
const Vector3 kRingEdge(92, 0, 22);
// The bell outside the ring's west rope, and a second partner on a mat of his own, farther off
// than the bell's call reaches.
const Vector3 kBellStand(87.4f, 0, 23.5f);
const Vector3 kSecondAt(102, 0, 25);
constexpr const char* kBell = "Sparring Bell";
constexpr const char* kBow = "Sparring Bow";

// What the build functions leave for the play half and the station. A slot can be empty, so the
// readers test it for null before use.
struct SparringParts {
    engine::Ref<SceneObject> partner, second;
    engine::Ref<sharedActionSystem> partnerShared;
    engine::Ref<eventTriggerSystem> ring;
};
SparringParts& sparringParts() {
    static SparringParts parts;
    return parts;
}

// The ring's journal lines, bound to the throw's events.
class SparringLog : public engine::Behaviour {
  public:
    // When null, line writes nothing. Otherwise the vector must outlive this object, which keeps
    // only its address.
    std::vector<std::string>* journal = nullptr;
    void line(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "sparring ring: " + what);
    }
    void partnerDown() {
        line("the partner goes down on the mat");
        frameKeyMoment(Vector3(88.5f, 1.8f, 23), Vector3(92, 0.6f, 25.2f));
    }
    void throwStarted() { line("the throw starts on the mat"); }
    void throwRefused() { line("the throw is refused"); }
    void flinch() { line("the partner flinches at the jab"); }
    void slamStarts() { line("the hammer fist drives the player down"); }
    void slamLands() { line("the hammer fist lands on the mat"); }
};

class SparringStation : public BrawlStation {
  public:
    SparringStation() : BrawlStation("sparring ring", kSparringStart, kSparringEnd) {}

  private:
    // What the last watch saw, so that a line is written on a change and not on every call. The
    // step after the jab also reads stepping, to wait until the player has stopped.
    bool fistsWere = false, stepping = false;
    float airborneSince = 0;
    size_t listed = 0;

    closeCombatSystem* fists() const { return getComponent<closeCombatSystem>(); }
    matchPlayerToTargetSystem* match() const { return getComponent<matchPlayerToTargetSystem>(); }
    // How far the player stands from the partner and how far he is turned from facing him.
    std::string stance() const {
        // Height is dropped from both vectors, so a jump changes neither figure. From the ring's
        // edge at (92, 22) to the partner at (92, 25.5) it gives 3.5 m, and 0 degrees when the
        // player faces due north.
        SceneObject* partner = sparringParts().partner.get();
        if (!partner) return "no partner";
        Vector3 to = partner->transform().position() - transform().position();
        to.y = 0;
        Vector3 facing = transform().forward();
        facing.y = 0;
        char text[96];
        std::snprintf(text, sizeof text, "%.1f m from the partner, turned %.0f degrees from him",
                      static_cast<double>(to.magnitude()),
                      static_cast<double>(Vector3::angle(facing, to)));
        return text;
    }
    void watch() override {
        const closeCombatSystem* c = fists();
        const bool up = c && c->currentPlayerMode;
        if (up != fistsWere) note(up ? "the fists are up" : "the fists are down");
        fistsWere = up;
        const matchPlayerToTargetSystem* m = match();
        const size_t n = m ? m->charactersAround.size() : 0;
        // It is the count that is compared: going from 0 to 1 names the partner, going from 1 to 0
        // reports the empty list, and a steady count stays silent.
        if (n != listed)
            note(n ? "the partner is on the player's list of targets"
                   : "the player's list of targets is empty");
        listed = n;
        const bool moving = m && m->movementActive;
        if (moving && !stepping) note("the player steps in toward his target");
        stepping = moving;
    }
    // Who of the player and the two partners plays the bow.
    std::string bowing() const {
        // Gathers the names, joined by commas. A character counts only while his runner has an
        // action under way and its name is the bow's, so a flinch is left out; a missing character
        // is passed over.
        std::string who;
        const auto check = [&who](SceneObject* character, const char* name) {
            auto* registry =
                character ? character->getComponent<playerComponentsManager>() : nullptr;
            playerActionSystem* r = registry ? registry->getPlayerActionSystem() : nullptr;
            if (!r || !r->actionActive || r->currentCustomActionName != kBow) return;
            who += std::string(who.empty() ? "" : ", ") + name;
        };
        check(&sceneObject(), "the player");
        check(sparringParts().partner.get(), "the partner");
        check(sparringParts().second.get(), "the second partner");
        // begin compares the result with the words "no one bows" to know that the bows have ended,
        // so the two texts must stay alike.
        return who.empty() ? "no one bows" : who + " bow";
    }
    bool throwOver() const {
        // A missing partner counts as over, so the step that waits on this is not held up. It is
        // also true when no throw ever began.
        const sharedActionSystem* s = sparringParts().partnerShared.get();
        return !s || !s->sharedActionActive;
    }
    void begin() override {
        note("the partner stands on the mat, the player's list of targets is empty");
        walkOut();
        walk(kOutside, "walk to the ring's west rope");
        walk(kRingEdge, "step into the ring, south of the partner");
        actions.push_back({0.5f, [this] {
                               note("at the ring's edge: " + stance());
                               return tap(kThrowKey, "press Keypad 4, throw");
                           }});
        // The jab comes between the two throws because its step toward the target closes the
        // distance: 0.6 m south of the partner is z 24.9, only 0.2 m from the thrower's mark.
        actions.push_back({0.5f, [this] { return tap(kJabKey, "press Keypad 5, jab"); }});
        // Answers false while the step-in lasts, so the distance is noted and the second throw
        // asked for only once he has stopped.
        actions.push_back({0.8f, [this] {
                               if (stepping) return false;
                               note("after the jab: " + stance());
                               return tap(kThrowKey, "press Keypad 4, throw");
                           }});
        actions.push_back({1.0f, [this] {
                               if (!throwOver()) return false;
                               // Read only after the throw has ended; -1 in the line means that
                               // the partner or his health component was not there.
                               health* life = sparringParts().partner
                                                  ? sparringParts().partner->getComponent<health>()
                                                  : nullptr;
                               char text[64];
                               std::snprintf(text, sizeof text,
                                             "the throw is over, the partner's health %.0f",
                                             static_cast<double>(life ? life->healthAmount : -1));
                               note(text);
                               return true;
                           }});
        // In the air the jab key throws the hammer fist, which brings the player down at once.
        actions.push_back(
            {0.5f, [this] { return tap(engine::KeyCode::Space, "press Space, jump"); }});
        // Answers false while he is still on the ground, so that the press comes in the air, where
        // the same key means the hammer fist.
        actions.push_back({0.25f, [this] {
                               const auto* motor = getComponent<playerController>();
                               if (motor && motor->playerOnGround) return false;
                               // Taken at the key press and not at take-off, so that the next line
                               // gives the time from the blow to the landing.
                               airborneSince = levelTime();
                               return tap(kJabKey, "press Keypad 5 in the air, hammer fist");
                           }});
        actions.push_back({0.2f, [this] {
                               const auto* motor = getComponent<playerController>();
                               if (!motor || !motor->playerOnGround) return false;
                               char text[64];
                               std::snprintf(text, sizeof text,
                                             "on the mat again %.1f s after the blow",
                                             static_cast<double>(levelTime() - airborneSince));
                               note(text);
                               return true;
                           }});
        walk(kOutside, "walk out of the ring");
        walk(kBellStand, "walk to the bell by the ring");
        actions.push_back({0.2f, [this] { return use(kBell); }});
        actions.push_back({0.3f, [this] {
                               note("after the bell: " + bowing());
                               return true;
                           }});
        // Holds the walk back until the bows are over; each is defined to play for 1.5 seconds.
        actions.push_back({0.5f, [this] { return bowing() == "no one bows"; }});
        walk(kOutside, "walk back past the ring");
        walkBack();
    }
};

// The throw the mat offers: the thrower's half on his mark (the zone measures his reach from it),
// the partner's half where he stands.
sharedActionContent& throwContent(SceneObject& mat, SparringLog& log) {
    SceneObject& holder = SceneObject::create(kThrow, &mat.transform());
    holder.transform().setPosition(kPartnerAt);
    // The holder is turned before its children are placed. Turned afterwards, it would swing them
    // round the partner: the mark 0.8 m to his south, at z 24.7, would end up to his north at z
    // 26.3.
    holder.transform().setEulerAngles(Vector3(0, 180, 0));
    auto& content = holder.addComponent<sharedActionContent>();

    SceneObject& mark = SceneObject::create("Sparring Thrower Mark", &holder.transform());
    mark.transform().setPosition(kThrowerMark);
    SceneObject& throwerObject = SceneObject::create("Sparring Thrower", &holder.transform());
    throwerObject.transform().setPosition(kThrowerMark);
    auto& thrower = throwerObject.addComponent<actionSystem>();
    thrower.ignorePlayerList = true;
    actionSystem::actionInfo& heave = addBrawlAction(thrower, kThrow, "Sparring Throw", 1.6f);
    // The thrower may start anywhere within 1.2 m of his mark, so the action draws him onto it;
    // otherwise the two halves would play out of line with each other.
    heave.usePositionToAdjustPlayer = true;
    heave.positionToAdjustPlayer = &mark.transform();
    heave.adjustPlayerPositionSpeed = 2;

    SceneObject& thrownObject = SceneObject::create("Sparring Thrown", &holder.transform());
    auto& thrown = thrownObject.addComponent<actionSystem>();
    thrown.ignorePlayerList = true;
    // Both halves last 1.6 seconds so that thrower and partner finish together; a change to one
    // needs the same change to the other.
    actionSystem::actionInfo& fall =
        addBrawlAction(thrown, "Sparring Thrown", "Sparring Thrown", 1.6f);
    fall.useEventInfoList = true;
    actionSystem::eventInfo& down = fall.eventInfoList.emplace_back();
    // The partner is reported down 0.9 seconds into the fall, with 1.6 - 0.9 = 0.7 seconds of the
    // action still to run.
    down.delayToActivate = 0.9f;
    down.eventToUse.addPersistentListener(log, &SparringLog::partnerDown);
    // The order goes with the zone's setPlayerAsFirstCharacter: the player takes the first half,
    // the throw, and the partner the second, the fall. Swapped, the player would be the one
    // thrown.
    content.firstCharacterActionSystem = &thrower;
    content.secondCharacterActionSystem = &thrown;
    return content;
}

// The ring: its mat, the mat's shared action zone (the player throws, the partner is thrown,
// whoever asks for it) and the scene's list of zones.
void buildRing(SparringLog& log) {
    SceneObject& mat = provingBlock("Sparring Mat", kRing + Vector3(0, 0.005f, 0),
                                    Vector3(6, 0.01f, 6), Color(0.3f, 0.45f, 0.6f, 1));
    for (float x : {-3.f, 3.f})
        for (float z : {-3.f, 3.f})
            provingBlock("Sparring Ring Post", kRing + Vector3(x, 0.6f, z),
                         Vector3(0.15f, 1.2f, 0.15f), Color(0.8f, 0.8f, 0.78f, 1));
    auto& zone = mat.addComponent<sharedActionZone>();
    zone.sharedActionName = kThrow;
    zone.setPlayerAsFirstCharacter = true;
    zone.mainSharedActionContent = &throwContent(mat, log);
    // The partner asked must stand on the mat, the thrower within reach of his mark.
    zone.maxDistanceToUseSharedActionZone = 1.5f;
    zone.useMinDistanceToActivateActionFirstCharacter = true;
    // Serves as the farthest the thrower may be from his mark, whatever the word min suggests.
    zone.minDistanceToActivateActionFirstCharacter = 1.2f;
    auto& zones = SceneObject::create("Sparring Zones").addComponent<sharedActionZoneManager>();
    zones.sharedActionZoneList.emplace_back(&zone);

    // Inside the ropes (and over them, in a jump) a fighter's fists go up; the player's are bound
    // as he is made.
    SceneObject& ropes = SceneObject::create("Sparring Ring");
    ropes.setLayer(kTriggerVolumeLayer);
    // Centred 3 m up and 6 m tall, the box spans y 0 to 6 over the mat's x 89 to 95 and z 22 to
    // 28, so a jump does not count as leaving the ring and lower the fists in mid-air.
    ropes.transform().setPosition(kRing + Vector3(0, 3, 0));
    ropes.addComponent<engine::BoxCollider>(Vector3(6, 6, 6)).setIsTrigger(true);
    auto& sensor = ropes.addComponent<eventTriggerSystem>();
    sensor.triggerEventType = eventTriggerSystem::triggerType::both;
    // Needed for more than one visit: the fists must go up and down each time he enters or leaves,
    // not just the first time.
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    sensor.useTagToTrigger = true;
    sensor.tagNeededToTrigger = "Player";
    sparringParts().ring = &sensor;
}

// The bell by the ring calls the bow of every character within 8 m of the ring; a second
// partner stands on a mat of his own farther off.
void buildBell() {
    provingBlock("Sparring Bell Post", Vector3(kBellStand.x + 0.9f, 0.7f, kBellStand.z),
                 Vector3(0.2f, 1.4f, 0.2f), Color(0.7f, 0.55f, 0.2f, 1));
    electronicDevice& bell = provingDevice(kBell, kBellStand + Vector3(0, 1, 0),
                                           Vector3(1.4f, 2, 1.4f), "Ring the bell");
    SceneObject& centre = SceneObject::create("Sparring Ring Centre");
    centre.transform().setPosition(kRing);
    auto& call = bell.sceneObject().addComponent<activateActionOnCharactersOnScene>();
    // The ring's centre stands in as the player's transform, so the 8 m are counted from there and
    // not from whoever rings. The partner is 0.5 m from it and the player at the bell about 4.8 m,
    // so both are within range; the second partner, 10 m off, is not.
    call.playerTransform = &centre.transform();
    activateActionOnCharactersOnScene::characterActionInfo& bow =
        call.characterActionInfoList.emplace_back();
    bow.Name = kBow;
    bow.activateAction = true;
    bow.useMaxDistance = true;
    bow.maxDistance = 8;
    // The argument must equal bow.Name, by which the call finds its entry.
    bell.functionToUseDevice.addPersistentListener(
        call, &activateActionOnCharactersOnScene::activateActionOnCharacters, std::string(kBow));

    provingBlock("Sparring Second Mat", kSecondAt + Vector3(0, 0.005f, 0), Vector3(3, 0.01f, 3),
                 Color(0.3f, 0.45f, 0.6f, 1));
    SceneObject& second = sparringPartner("Sparring Second", kSecondAt, 270, 100);
    // He is given the bow like the others, so it is the distance that keeps him still when the
    // bell rings.
    if (auto* runner = second.getComponent<playerActionSystem>())
        addBrawlCustomAction(*runner, kBow, 1.5f);
    sparringParts().second = &second;
}

// The partner: his own shared action system, which plays the throw at the zone it finds, and
// his reach, which offers him as a target to a fighter stepping into it.
void buildPartner(SparringLog& log) {
    SceneObject& partner = sparringPartner(kPartnerName, kPartnerAt, 180, 100);
    auto* runner = partner.getComponent<playerActionSystem>();
    if (auto* animator = partner.getComponent<engine::Animator>()) addBrawlActionStates(*animator);
    auto& shared = partner.addComponent<sharedActionSystem>();
    shared.characterTransform = &partner;
    // The entry holds no throw of its own: it searches the scene for a zone with the same action
    // name, which leads it to the mat's content.
    sharedActionSystemInfo& entry = shared.sharedActionSystemInfoList.emplace_back();
    entry.Name = kThrow;
    entry.searchSharedActionZonesOnSceneEnabled = true;
    entry.sharedActionNamesMustMatch = true;
    if (runner) runner->mainSharedActionSystem = &shared;

    // His hit reactions: a blow from the front makes him flinch.
    auto& reactions = partner.addComponent<damageHitReactionSystem>();
    reactions.hitReactionActive = true;
    reactions.playerControllerTransform = &partner.transform();
    reactions.mainPlayerActionSystem = runner;
    damageHitReactionSystem::hitReactionInfo& front = reactions.hitReactionInfoList.emplace_back();
    front.Name = "Blow From The Front";
    front.reactionCategory = reactions.defaultCategoryReaction;
    front.minAmountToReceiveDamage = 1;
    front.damageDirection = damageHitReactionSystem::hitDamageDirection::front;
    front.playHitAction = true;
    // Must be the name of a custom action on his runner, which is added further down; without it a
    // blow would have no action to play.
    front.hitActionName = "Sparring Flinch";
    front.eventOnHit.addPersistentListener(log, &SparringLog::flinch);
    if (auto* life = partner.getComponent<health>()) {
        // Damage reaches the reaction system through his health, so both this flag and the pointer
        // are needed for a blow to end in a flinch.
        life->useDamageHitReaction = true;
        life->mainDamageHitReactionSystem = &reactions;
    }
    if (runner) {
        addBrawlCustomAction(*runner, "Sparring Flinch", 0.5f);
        addBrawlCustomAction(*runner, kBow, 1.5f);
    }
    sparringParts().partnerShared = &shared;
    sparringParts().partner = &partner;

    SceneObject& reach = SceneObject::create("Sparring Partner Reach", &partner.transform());
    reach.setLayer(kTriggerVolumeLayer);
    reach.transform().setLocalPosition(Vector3(0, 3, 0));
    // The box reaches 4 m each way from the partner, x 88 to 96 and z 21.5 to 29.5. A player at
    // the ring's edge, z 22, is therefore already a target, while one waiting at kOutside, x 87,
    // is not.
    reach.addComponent<engine::BoxCollider>(Vector3(8, 6, 8)).setIsTrigger(true);
    auto& offer = reach.addComponent<objectToUseMatchTargetSystem>();
    offer.checkObjectTag = true;
    offer.tagsToLocate = {"Player"};
    // The target offered is the partner himself and not this child object, which sits 3 m above
    // his feet.
    offer.mainCharacterTransform = &partner.transform();
}

// The player's side: the fists (a jab steps him in front of his target), the target list the
// partner's reach fills, the remote activator that asks the target for the throw, the ring's
// fists up and down, and the two keys.
void addSparring(SceneObject& player, SparringLog& log) {
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without these three he gets no fists, keys or target list; the station's watch then finds
    // neither component and writes nothing.
    if (!router || !motor || !registry) return;
    closeCombatSystem& fists = giveFists(player, 4, 0.8f);
    player.addComponent<PunchEvents>().combat = &fists;
    player.addComponent<FistPose>().combat = &fists;
    if (auto* animator = player.getComponent<engine::Animator>()) addBrawlActionStates(*animator);

    // In the air the jab is a hammer fist that drives the player down to the ground.
    auto& land = player.addComponent<airAttackToLandSystem>();
    land.mainPlayerController = motor;
    land.playerTransform = &player.transform();
    // Leaves out the trigger volumes and the player's own layer, so that the search for the ground
    // stops neither at the ring's box and the partner's reach, which surround him, nor at his own
    // body.
    land.raycastLayermask = ~((1 << kTriggerVolumeLayer) | (1 << player.layer()));
    land.minDistanceToDetectGround = 0.3f;
    land.eventOnStartAttack.addPersistentListener(log, &SparringLog::slamStarts);
    land.eventOnEndAttack.addPersistentListener(log, &SparringLog::slamLands);
    // A copy, not a reference: the hammer fist starts from the first combat type's settings, and
    // the new name and landing event leave the original type untouched.
    closeCombatSystem::combatTypeInfo slam = fists.combatTypeInfoList.front();
    slam.Name = "Hammer Fist";
    slam.attacksUsedOnAir = true;
    // Refers into slam, so its changes must be finished before slam is moved into the list, and it
    // must not be used after that.
    closeCombatSystem::combatAttackInfo& blow = slam.combatAttackInfoList.front();
    blow.Name = "Hammer Fist";
    blow.useEventOnAttackStart = true;
    blow.eventOnAttackStart.addPersistentListener(land,
                                                  &airAttackToLandSystem::activateAirAttackToLand);
    fists.combatTypeInfoList.push_back(std::move(slam));
    // Lets the fists attack off the ground at all; the types are then told apart by
    // attacksUsedOnAir.
    fists.playerOnGroundToActivateAttack = false;
    // Called after the push_back, so that the hammer fist is already in the list.
    fists.udpateHitCombatInfo();

    auto& match = player.addComponent<matchPlayerToTargetSystem>();
    match.playerTransform = &player.transform();
    match.mainPlayerController = motor;
    match.mainPlayerCamera = motor->getPlayerCameraManager();
    match.mainPlayerInputManager = router;
    match.getClosestTargetWithoutConditionsActive = true;
    // The ring's edge, 3.5 m from the partner, falls within this band, so a jab from there brings
    // the player in. The angles go up to a full half turn, so he need not face his target first.
    match.minDistanceToMatchPosition = 0.5f;
    match.maxDistanceToMatchPosition = 5;
    match.minAngleToMatchRotation = 2;
    match.maxAngleToMatchRotation = 180;
    registry->mainMatchPlayerToTargetSystem = &match;
    fists.useMatchTargetSystemOnAttack = true;
    fists.ignoreAttackSettingToMatchTarget = true;
    // Every punch steps in to the fists' reach.
    fists.useMainMatchPositionOffset = true;
    fists.mainMatchPositionOffset = 0.6f;
    fists.mainMatchPlayerToTargetSystem = &match;

    auto& remote = player.addComponent<sharedActionSystemRemoteActivator>();
    remote.characterGameObject = &player;
    // The throw is asked of whoever the match system has as its target, so the partner's reach
    // must have listed him first.
    remote.useMatchTargetSystemToGetTarget = true;
    remote.mainMatchPlayerToTargetSystem = &match;
    remoteSharedActionSystemInfo& result = remote.remoteSharedActionSystemInfoList.emplace_back();
    result.Name = kThrow;
    result.checkSharedActionSystmeResultEnabled = true;
    result.eventOnSharedActionActivated.addPersistentListener(log, &SparringLog::throwStarted);
    result.eventOnSharedActionNotActivated.addPersistentListener(log, &SparringLog::throwRefused);
    if (auto* runner = registry->getPlayerActionSystem()) {
        runner->mainSharedActionSystemRemoteActivator = &remote;
        addBrawlCustomAction(*runner, kBow, 1.5f);
    }

    if (eventTriggerSystem* ring = sparringParts().ring.get()) {
        eventTriggerSystem::eventInfo in;
        in.name = "Fists Up";
        in.useEventFunction = true;
        // Copied before any listener is added, so that each event carries only its own. Copied
        // later, leaving the ring would raise the fists as well as lower them.
        eventTriggerSystem::eventInfo out = in;
        out.name = "Fists Down";
        in.eventFunction.addPersistentListener(fists, &closeCombatSystem::setCurrentPlayerMode,
                                               true);
        out.eventFunction.addPersistentListener(fists, &closeCombatSystem::setCurrentPlayerMode,
                                                false);
        // The listeners must be bound by now, because the lists take copies. Assigning replaces
        // what the lists held, so bindings to an earlier player do not pile up on the ring.
        ring->enterEventList = {in};
        ring->exitEventList = {out};
    }

    // Every gamepad button of the level's table has its action: the two are keys only.
    using B = inputManager::buttonType;
    // The numbers 0 and 1 follow the order of the keys, Throw then Jab. The handlers and touch
    // buttons below refer to the same group and action names, which must be spelled alike.
    addLevelKeyGroup(*router, "Sparring", {{"Throw", kThrowKey}, {"Jab", kJabKey}},
                     {{"Throw", 0, B::getKeyDown}, {"Jab", 1, B::getKeyDown}});
    // The method is given as text, so renaming it in its class means changing it here too; the
    // compiler does not notice a mismatch.
    router->bindInputHandler("Sparring", "Throw", remote,
                             "checkSharedActionSystemByExternalDetection", std::string(kThrow));
    router->bindInputHandler("Sparring", "Jab", fists, "inputAttack", std::string("Jab"));
    // The same key in the air: the jab is for the ground, the hammer fist for the air.
    router->bindInputHandler("Sparring", "Jab", fists, "inputAttack", std::string("Hammer Fist"));
    // On touch, the two show while the fists are up.
    const auto fistsUp = [c = engine::Ref<closeCombatSystem>(&fists)] {
        return c && c->currentPlayerMode;
    };
    addUseTouchButton(player, "Sparring", "Throw Button", "Sparring", "Throw", fistsUp);
    addUseTouchButton(player, "Sparring", "Jab Button", "Sparring", "Jab", fistsUp);
}

}  // namespace

void buildSparringStation(std::vector<std::string>& journal) {
    // Drops the references of an earlier build first, so that no part of an old ring is taken for
    // the new one.
    sparringParts() = {};
    provingBrawlGround();
    // Made before the ring and the partner, whose events are bound to it. playSparringStation
    // finds it again by its type.
    auto& log = SceneObject::create("Sparring Log").addComponent<SparringLog>();
    log.journal = &journal;
    buildRing(log);
    buildPartner(log);
    buildBell();
    journal.push_back(
        "proving: the sparring ring stands on the brawl ground, its partner on the mat");
}

void playSparringStation(LevelPlayer& player) {
    // Without a log from the build half the player gets no fists, keys or target list, but the
    // station is still added.
    if (auto* log = engine::findObjectOfType<SparringLog>()) addSparring(player.object, *log);
    player.object.addComponent<SparringStation>().journal = &player.journal;
}

}  // namespace content
