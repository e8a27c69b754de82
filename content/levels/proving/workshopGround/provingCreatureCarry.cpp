/*
 * Builds three booths and a bone, gives the player's body changer two creature bodies, and runs a
 * scripted pilot that tries them out. The build leaves the bone in boneOf(), where the pilot's
 * component finds it, so it has to run before there is a bone to follow. begin() queues the steps
 * of the route, while watch() compares the present body and load with those of its last call and
 * writes a note when one has changed. The constants kPony, kHound and kBone tie booths, body
 * entries and the carry point together by name.
 */
#include "content/levels/proving/workshopGround/provingCreatureCarry.h"

#include <string>
#include <utility>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWorkshopGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "src/character/states/setCustomCharacterStateTriggerSystem.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kHound = "Hound";
constexpr const char* kPony = "Pony";
constexpr const char* kBone = "Bone";
const Vector3 kPonyBooth(-148, 0, 14), kHoundBooth(-148, 0, 20), kOwnBooth(-148, 0, 26);
// The stick is 0.12 m high, so a centre at 0.15 leaves its underside 0.09 m above y 0.
const Vector3 kBoneAt(-156, 0.15f, 20);
// East and west of the pony's booth, the pony's spot by the bone, the way round between the
// booths, east of the hound's booth, the hound's spot by the bone, and west of the last booth.
const Vector3 kPonyEast(-144, 0, 14), kPonyWest(-152, 0, 14), kPonyByBone(-155.2f, 0, 18.8f),
    kBetweenWest(-151, 0, 17), kBetweenEast(-144, 0, 17);
// kByBone is 0.8 m east of the bone, within the 1.2 m its grab zone reaches. The line from kEast
// to it keeps to z 20 and so passes through the hound's booth at x -148.
const Vector3 kEast(-144, 0, 20), kByBone(-155.2f, 0, 20), kWestOfOwn(-153, 0, 26),
    kEastOfOwn(-144, 0, 26);

// Shared by the build function and the pilot's component, which are not handed the bone. It is
// empty until a build has run and a second build replaces it, so fetch it afresh and test for
// null.
Ref<SceneObject>& boneOf() {
    static Ref<SceneObject> bone;
    return bone;
}

// Formats one number at a time and joins the pieces: 0, -0.05 and 0.05 give "(0.00, -0.05, 0.05)".
std::string pose(const Vector3& p) {
    return format("(%.2f, ", p.x) + format("%.2f, ", p.y) + format("%.2f)", p.z);
}

// Remembers just the body and the load it last saw. The grab and the bone are looked up again at
// each use, and a player without a grab component is reported as not grabbing and not carrying.
class CreatureCarryStation : public WorkshopGroundStation {
  public:
    CreatureCarryStation()
        : WorkshopGroundStation("creature carry", kCreatureCarryStart, kCreatureCarryEnd) {}

  private:
    // Empty stands for the player's own body. That is also the starting value, so beginning in his
    // own body writes no note.
    std::string wasBody;
    bool carrying = false;

    grabObjects* grab() const { return sceneObject().getComponent<grabObjects>(); }
    // The step runs later and keeps only the pointer `what`, so pass a literal or other text that
    // lasts until then.
    void pressGrab(const char* what) {
        actions.push_back({0.4f, [this, what] { return tap(engine::KeyCode::F, what); }});
    }
    void watch() override {
        const auto* manager = getComponent<customCharacterControllerManager>();
        const std::string body = manager && manager->customCharacterControllerActive
                                     ? manager->currentCharacterControllerName
                                     : std::string();
        // A change from "" to "Pony" and one from "Pony" straight to "Hound" both count as taking
        // a body; only a change to "" is a return to his own. The carry points are read in the
        // same call, so the note tells how they stood when the change was seen.
        if (body != wasBody) {
            grabObjects* g = grab();
            const bool points = g && g->currentGrabObjectGenericModeMountPointSystemAssigned;
            note(!body.empty() ? "the player takes the " + body + "'s body; " +
                                     (points ? "its carry points are his" : "no carry points")
                               : std::string("the player is back in his own body; ") +
                                     (points ? "the carry points stay" : "the carry points go"));
        }
        wasBody = body;
        grabObjects* g = grab();
        SceneObject* bone = boneOf().get();
        // Holding some other object does not count as carrying the bone. A true `now` also means
        // `bone` is not null, which the note below relies on when it reads the bone's transform.
        const bool now =
            g && bone && g->isCarryingPhysicalObject() && g->getGrabbedObject() == bone;
        if (now != carrying) {
            engine::Transform* parent = bone ? bone->transform().parent() : nullptr;
            note(now ? "the bone is carried on " +
                           (parent ? parent->sceneObject().name() : std::string("nothing")) +
                           " at " + pose(bone->transform().localPosition())
                     : "the bone is let go");
        }
        // True only in the call that first sees the bone carried, so a long carry frames one
        // moment and not one per call.
        if (now && !carrying) {
            const Vector3 at = transform().position();
            frameKeyMoment(at + Vector3(2.5f, 1.8f, -2.5f), at + Vector3(0, 0.6f, 0));
        }
        // Has to come last: set before the test above, it would already equal `now` and no moment
        // would be framed.
        carrying = now;
    }
    // Queues the whole route; the grab is asked for its state when a step runs, not here. The
    // pony's try at the bone must stay ahead of the hound's booth, since past that booth the
    // player has a body that can carry.
    void begin() override {
        walkToWorkshopGround();
        walk(kPonyEast, "walk to the pony's booth");
        walk(kPonyWest, "walk west through the pony's booth");
        // From (-152, 14) to (-155.2, 18.8) he stays west of the booths at x -148, so he reaches
        // the bone still as the pony.
        walk(kPonyByBone, "walk to the bone");
        actions.push_back({0.3f, [this] {
                               grabObjects* g = grab();
                               note(std::string("the pony by the bone: ") +
                                    (g && g->canUseInput() ? "it may grab" : "it may not grab"));
                               return true;
                           }});
        pressGrab("press F by the bone, as the pony");
        actions.push_back(
            {1, [this] {
                 grabObjects* g = grab();
                 note(std::string("the pony ") +
                      (g && g->isCarryingPhysicalObject() ? "carries" : "does not carry") +
                      " the bone");
                 return true;
             }});
        // The line z 17 lies halfway between the booths at z 14 and z 20, 3 m from each, so he
        // gets back east without walking through either.
        walk(kBetweenWest, "walk back between the booths");
        walk(kBetweenEast, "walk east between the booths");
        walk(kEast, "walk to the hound's booth");
        walk(kByBone, "walk west through the hound's booth to the bone");
        actions.push_back({0.3f, [this] {
                               grabObjects* g = grab();
                               note(std::string("by the bone: ") +
                                    (g && g->isCurrentObjectToGrabFound(boneOf().get())
                                         ? "it is in reach"
                                         : "out of reach"));
                               return true;
                           }});
        pressGrab("press F by the bone");
        actions.push_back(
            {1.5f, [this] {
                 grabObjects* g = grab();
                 note(std::string("the hound ") +
                      (g && g->isCarryingPhysicalObject() ? "carries" : "does not carry") +
                      " the bone");
                 return true;
             }});
        // No step reports the result here, because watch() notes the letting go itself.
        pressGrab("press F again, let the bone go");
        walk(kWestOfOwn, "walk north, west of the second booth");
        walk(kEastOfOwn, "walk east through the second booth");
        walkHomeFromWorkshopGround();
    }
};

// A booth: two posts either side of a walk-through trigger that hands the character walking in
// to the booth's body changer.
setCustomCharacterStateTriggerSystem& booth(const char* name, Vector3 at, Color colour) {
    // The posts stand apart along z because the pilot crosses the booths along x. Centres 1.8 m
    // apart and posts 0.15 m thick leave an opening of 1.65 m, and a centre at 1.1 puts the foot
    // of a 2.2 m post at the booth's own height.
    for (float z : {-0.9f, 0.9f})
        provingBlock((std::string(name) + " Post").c_str(), at + Vector3(0, 1.1f, z),
                     Vector3(0.15f, 2.2f, 0.15f), colour);
    return provingBodyChanger(name, at);
}

// The bone: a small stick carried whole, offered to the player inside its grab zone; its
// name is what the hound's mouth poses it by.
SceneObject& makeBone() {
    SceneObject& bone = SceneObject::create("Bone");
    bone.transform().setPosition(kBoneAt);
    const Vector3 size(0.5f, 0.12f, 0.12f);
    bone.addComponent<engine::BoxCollider>(size);
    bone.addComponent<engine::Rigidbody>().setMass(1);
    giveBoxLook(bone, size);
    giveColourLook(bone, Color(0.92f, 0.9f, 0.82f, 1), "Bone");
    auto& carry = bone.addComponent<grabPhysicalObjectSystem>();
    carry.objectName = kBone;
    // A creature may take it up (in its mouth, by the name of its carry point).
    carry.canBeGrabbedOnGenericMode = true;
    carry.colliderScale = Vector3(0.5f, 0.5f, 0.5f);
    // As a child of the bone the zone moves with it, so the bone can be offered again wherever it
    // is let go. At 2.4 m wide it reaches 1.2 m from the bone along x and z, and as a trigger it
    // blocks nobody.
    SceneObject& zone = SceneObject::create("Bone Grab Zone", &bone.transform());
    zone.setLayer(kTriggerVolumeLayer);
    zone.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 2.4f)).setIsTrigger(true);
    return bone;
}

// A creature's body: a block of `size` and `colour` in place of the player's own, its look
// 0.1 m off the ground.
SceneObject& creatureBody(SceneObject& player, const std::string& name, Vector3 size,
                          Color colour) {
    SceneObject& creature = provingBoxBody(player, name, size, colour, 0.35f, 0.9f, 0.3f);
    // Raises the children the body has at this moment. Those added later, such as the hound's
    // mouth, keep the height they are given.
    for (engine::Transform* child : creature.transform().children())
        child->setLocalPosition(child->localPosition() + Vector3(0, 0.1f, 0));
    return creature;
}

// The hound's body: a long grey block whose mouth, at the front, is the carry point of
// everything it takes up; a bone lies across the mouth.
SceneObject& houndBody(SceneObject& player) {
    SceneObject& hound =
        creatureBody(player, kHound, Vector3(0.5f, 0.7f, 1.1f), Color(0.5f, 0.5f, 0.52f, 1));
    // Made after creatureBody() has raised the look, so its height stays 0.6. Its 0.75 forward is
    // 0.2 m more than half the body's 1.1 m length, which puts it ahead of the block.
    SceneObject& mouth = SceneObject::create("Hound Mouth", &hound.transform());
    mouth.transform().setLocalPosition(Vector3(0, 0.6f, 0.75f));
    SceneObject& across = SceneObject::create("Bone Across The Mouth", &mouth.transform());
    across.transform().setLocalPosition(Vector3(0, -0.05f, 0.05f));
    across.transform().setLocalRotation(engine::Quaternion::euler(0, 90, 0));
    auto& points = hound.addComponent<grabObjectGenericModeMountPointSystem>();
    grabObjectGenericModeMountPointSystem::objectPointInfo point;
    point.Name = "Mouth";
    point.objectTransform = &mouth.transform();
    point.usePointAsDefault = true;
    // Paired with the bone through its objectName, so both sides must use kBone.
    point.referencePositionInfoList.push_back({kBone, &across.transform()});
    // The list takes a copy, so the point has to be complete before this line.
    points.objectPointInfoList.push_back(point);
    return hound;
}

// The player's body changer: the one a level gave him already, or one of his own; the pony and
// the hound are among its bodies, and the grab lends itself to the bodies' carry points.
void addCreatures(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without both components neither a manager nor a body is added, yet the caller still adds the
    // pilot's component.
    if (!motor || !registry) return;
    auto* manager = player.getComponent<customCharacterControllerManager>();
    // Only a manager created here is wired up and registered. One the player already has keeps its
    // wiring and gains the two entries below.
    if (!manager) {
        manager = &player.addComponent<customCharacterControllerManager>();
        manager->mainPlayerController = motor;
        manager->mainPlayerCamera = motor->getPlayerCameraManager();
        manager->mainAnimator = player.getComponent<engine::Animator>();
        manager->mainCapsuleCollider = player.getComponent<engine::CapsuleCollider>();
        manager->mainPlayerWeaponManager = player.getComponent<playerWeaponsManager>();
        manager->customCharacterControllerParent = &player.transform();
        registry->mainCustomCharacterControllerManager = manager;
    }
    // Outside the branch on purpose: a manager the player already had needs his grab as well.
    manager->mainGrabObjects = player.getComponent<grabObjects>();
    // The pony has no carry points: in its body nothing is taken up.
    SceneObject& pony =
        creatureBody(player, kPony, Vector3(0.55f, 0.9f, 1.2f), Color(0.6f, 0.45f, 0.3f, 1));
    SceneObject& hound = houndBody(player);
    for (auto [name, body] : {std::pair{kPony, &pony}, std::pair{kHound, &hound}}) {
        // `entry` refers into the list, so it is filled before the next emplace_back, which may
        // move the elements.
        customCharacterControllerManager::characterControllerStateInfo& entry =
            manager->characterControllerStateInfoList.emplace_back();
        // The name a booth asks for in customCharacterNameToConfigure; the same constant serves
        // both.
        entry.Name = name;
        entry.customCharacterController = body->getComponent<customCharacterControllerBase>();
    }
}

}  // namespace

void buildCreatureCarryStation(std::vector<std::string>& journal) {
    provingWorkshopGround();
    booth("Pony Booth", kPonyBooth, Color(0.6f, 0.45f, 0.3f, 1)).customCharacterNameToConfigure =
        kPony;
    booth("Hound Booth", kHoundBooth, Color(0.5f, 0.5f, 0.52f, 1)).customCharacterNameToConfigure =
        kHound;
    // Names no body: setRegularCharacter takes the place of the name the other two booths are
    // given.
    booth("Own Body Booth", kOwnBooth, Color(0.6f, 0.6f, 0.65f, 1)).setRegularCharacter = true;
    boneOf() = &makeBone();
    journal.push_back(
        "proving: the pony's and the hound's booths, a bone and the own body booth on the "
        "workshop ground's west side");
}

void playCreatureCarryStation(LevelPlayer& player) {
    // The bodies go on before the component that watches for them. That component keeps the
    // journal by address, so `player` must outlive it.
    addCreatures(player.object);
    player.object.addComponent<CreatureCarryStation>().journal = &player.journal;
}

}  // namespace content
