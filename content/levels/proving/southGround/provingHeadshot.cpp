/*
 * Stands two motionless bandits on the south ground, gives each a different way to lose his head
 * on death, and queues a run that shoots them in turn and reports. The effects hang on each
 * bandit's death event, so the station only shoots and then looks at the result. The build step
 * stores each one's health and head bone in a shared static record that the station's notes read.
 * The play step makes sure the scene has a time control, which the first bandit's slow motion
 * needs.
 */
#include "content/levels/proving/southGround/provingHeadshot.h"

#include <cstdio>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/animation/animator.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/body/headExplodeExample.h"
#include "src/character/body/hideBodyPartOnCharacterSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/timeControl/timeBullet.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// Midway between the two posts in x and 6 m short of them, so each bandit is about 6.3 m away and
// neither blocks the line to the other.
const Vector3 kStand(-36, 0, -54);
const Vector3 kBurstPost(-38, 0, -60);
const Vector3 kHiddenPost(-34, 0, -60);

// The head is empty if the body has no animator, and state() then never calls it gone.
struct Mannequin {
    engine::Ref<health> life;
    engine::Ref<engine::Transform> head;
};
struct HeadshotParts {
    Mannequin burst, hidden;
};
HeadshotParts& headshotParts() {
    static HeadshotParts parts;
    return parts;
}

// Draws the pistol once and uses it for both shots, with a pause between them so that the first
// one's slow motion doesn't spill into the second's note.
class HeadshotStation : public WeaponHandsStation {
  public:
    HeadshotStation() : WeaponHandsStation("headshot", kHeadshotStart, kHeadshotEnd) {}

  private:
    // A head counts as gone when its bone is scaled to almost nothing: at full scale (1, 1, 1) the
    // magnitude is about 1.73, far above the 0.01 limit. An empty health reads as "standing".
    static std::string state(const Mannequin& m) {
        const bool dead = m.life && m.life->getCurrentHealthAmount() <= 0;
        const bool headGone = m.head && m.head->localScale().magnitude() < 0.01f;
        return std::string(dead ? "down" : "standing") + (headGone ? ", his head gone" : "");
    }
    // Gives the clock beside the bandits, because the two effects differ in it: 0.2 during the
    // first one's slow motion, 1.0 at normal speed.
    std::string status() const {
        char clock[32];
        std::snprintf(clock, sizeof clock, "the clock at %.1f",
                      static_cast<double>(engine::Time::timeScale()));
        const HeadshotParts& p = headshotParts();
        return "the first bandit " + state(p.burst) + ", the second " + state(p.hidden) + ", " +
               clock;
    }
    // Queues four steps: turn to the post, wait for the aim, click, and note the result. `post` is
    // the bandit's foot point, so the aim is 1.2 m above it, at the body and not at the head bone.
    // That is enough, because the head effects answer to his death and not to where the round
    // struck.
    void shoot(const char* which, Vector3 post) {
        actions.push_back({0, [this, post] {
                               lookAt(post + Vector3(0, 1.2f, 0));
                               return true;
                           }});
        // Returns the aim check itself, so the click doesn't go off while the view is still
        // turning.
        actions.push_back({0.3f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, shoot"); }});
        // `which` is kept as a bare pointer until the lambda runs, so callers must pass text that
        // lives on, such as the literals used below.
        actions.push_back({0.3f, [this, which] {
                               note(std::string("after the shot at the ") + which + ": " +
                                    status());
                               // Made into a string to compare the letters; comparing the two
                               // pointers would not be reliable.
                               if (std::string(which) == "first")
                                   frameKeyMoment(Vector3(-35, 2, -55), Vector3(-38, 1.5f, -60));
                               return true;
                           }});
    }
    void begin() override {
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(kStand, "walk to the mannequins");
        // Already aims at the first post while drawing, so the first shot needs little or no
        // turning.
        takeUp(kPistolWeapon.name, kBurstPost + Vector3(0, 1.2f, 0));
        shoot("first", kBurstPost);
        // The slow motion lasts three seconds of the real clock.
        actions.push_back({4, [this] {
                               // The wait of 4 outlasts the slow motion, so this note should show
                               // the clock back at 1.0 and the second shot starts from normal
                               // speed.
                               note("some seconds later: " + status());
                               return true;
                           }});
        shoot("second", kHiddenPost);
        putAway();
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk east along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// A bandit who stands still, neither watching nor shooting, and falls to one round.
Mannequin mannequin(const char* name, Vector3 post) {
    // `post` is where his feet go, at y 0, which shoot() relies on when it adds the height of its
    // aim.
    aiCharacterParts bandit = buildAICharacter(name, kBanditFaction, 1, post, 0);
    // Down, he stays down after a load.
    if (bandit.life) makeCharacterPersistent(*bandit.life);
    // Controller and AI core are paused separately, the one for his movement and the other for his
    // actions.
    QRN_Utils::pauseOrResumeCharacter(true, bandit.body->getComponent<playerController>(), 2);
    bandit.core->pauseAction(true);
    bandit.life->healthAmount = 20;
    auto* animator = bandit.body->getComponent<engine::Animator>();
    // Found through the animator's bone map and not by an object's name, so it doesn't depend on
    // how the model names its bones.
    engine::Transform* head =
        animator ? animator->getBoneTransform(engine::HumanBodyBones::Head) : nullptr;
    return {bandit.life, head};
}

}  // namespace

void buildHeadshotStation(std::vector<std::string>& journal) {
    provingSouthGround();
    HeadshotParts& p = headshotParts();
    p.burst = mannequin("Burst Bandit", kBurstPost);
    p.hidden = mannequin("Hidden Head Bandit", kHiddenPost);
    // The first one's head bursts away as he falls, the clock slowed to a fifth for three
    // seconds.
    if (health* life = p.burst.life.get()) {
        // Added to the object that carries the health, then tied to its death event; the head is
        // handed over first, so it is known when the event fires.
        auto& burst = life->sceneObject().addComponent<headExplodeExample>();
        burst.headTransform = p.burst.head;
        life->deadFuncionCall.addPersistentListener(burst, &headExplodeExample::explode);
    }
    // The second one's is hidden through the body-part hider, without slow motion.
    if (health* life = p.hidden.life.get()) {
        SceneObject& body = life->sceneObject();
        auto& hider = body.addComponent<hideBodyPartOnCharacterSystem>();
        // Keeps the clock at full speed, which sets this death apart from the first one.
        hider.useTimeBullet = false;
        hider.characterTransform = &body.transform();
        hider.currentBodyPartToHide = p.hidden.head;
        // The cast picks the hideBodyPart that takes no arguments; the bare name could stand for
        // more than one function and the listener couldn't be chosen.
        life->deadFuncionCall.addPersistentListener(
            hider, static_cast<void (hideBodyPartOnCharacterSystem::*)()>(
                       &hideBodyPartOnCharacterSystem::hideBodyPart));
    }
    journal.push_back("proving: two still bandits stand at x -38 and -34 on the south ground");
}

void playHeadshotStation(LevelPlayer& player) {
    // The slow motion of the burst runs through the scene's time control.
    if (!engine::findObjectOfType<timeBullet>())
        player.object.addComponent<timeBullet>().timeBulletEnabled = true;
    // Added last, when the time control is in place.
    player.object.addComponent<HeadshotStation>().journal = &player.journal;
}

}  // namespace content
