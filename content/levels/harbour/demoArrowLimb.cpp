/*
 * Stages one bowshot at a bandit's leg, run by a driver component on the player.
 * buildArrowLimbArea creates the bandit out of boxes and leaves references to his parts in
 * bandit(), where the limp and the driver look them up. In its window the driver hands over the
 * bow, works through a list of actions and, when the bow calls back, launches an arrow in
 * fireArrow. The arrow's impact event records the limb it stuck in; from then on watchLimp counts
 * the time since the hit, sets the bandit limping and reports how the arrow travelled. clearAway
 * ends the scripted run.
 */
#include "content/levels/harbour/demoArrowLimb.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/rigs/bowRig.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/arrowProjectile.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/input/playerInputManager.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The stand faces the bandit across 8 m of open ground; the bandit limps east from his post.
const Vector3 kStand(-2, 0, -29), kFacing(-2, 0, -29.6f), kBanditPost(-2, 0, -37.5f);
const Vector3 kStripWest(-3, 0, -2.5f);
// At this speed the limp lasts 3.5 s. watchLimp relies on it lasting longer than 2 s: it starts
// 1.2 s after the hit, and `settled`, which the closing report reads, is taken at 3.2 s.
constexpr float kLimpDistance = 3.5f, kLimpSpeed = 1.0f;
constexpr KeyCode kBowKey = kArrowLimbBowKey, kAimKey = kArrowLimbAimKey,
                  kFireKey = kArrowLimbFireKey;
constexpr int kIgnoreRaycast = 2;

struct BanditParts {
    Ref<SceneObject> body;
    Ref<Transform> leftThigh, rightThigh;
    Ref<health> life;
};
BanditParts& bandit() {
    static BanditParts parts;
    return parts;
}

// Paints a box look in its own colour.
void paint(SceneObject& object, engine::Color c, const char* name) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>()) {
        engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
        look->setName(name);
        look->setColor(c);
        renderer->setSharedMaterial(look);
    }
}

// The bandit's walk once he is hit: east along his post's line, his thighs swinging.
class BanditLimp : public engine::Behaviour {
  public:
    bool limping = false;
    float walked = 0;

    void update() override {
        if (!limping || walked >= kLimpDistance) return;
        // He turns to face the way he limps.
        if (walked == 0)
            transform().setRotation(engine::Quaternion::lookRotation(Vector3::right()));
        // The last stride is cut to what is left: with 3.49 m walked and a frame of 0.02 s he
        // moves 0.01 m, not 0.02. So `walked` ends on kLimpDistance, the value the closing report
        // waits for.
        const float stride =
            std::min(kLimpDistance - walked, kLimpSpeed * engine::Time::deltaTime());
        walked += stride;
        transform().setPosition(transform().position() + Vector3::right() * stride);
        // The swing follows the distance, not the clock, so the legs stop when he does. A full
        // swing takes about 2.1 m; at 3.5 m the sine of 10.5 is -0.88, which leaves the left thigh
        // at -22 degrees and the right at 22.
        const float swing = 25.0f * std::sin(walked * 3.0f);
        if (Transform* l = bandit().leftThigh.get())
            l->setLocalRotation(engine::Quaternion::euler(swing, 0, 0));
        if (Transform* r = bandit().rightThigh.get())
            r->setLocalRotation(engine::Quaternion::euler(-swing, 0, 0));
    }
};

// Sits on the player, so transform() and sceneObject() here are his. The bow's callback and the
// arrow's impact listener both capture `this`, so the driver has to outlive them.
class ArrowLimbDriver : public AreaDriver {
  public:
    ArrowLimbDriver() : AreaDriver("arrow in a limb", 0.1f) {}

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kArrowLimbStart || now >= kArrowLimbEnd + 1))
            return;
        if (!started) {
            started = true;
            startActions(now);
            setOut();
        }
        // The removal is due at 699.5 s while the window above stays open until 701 s, which
        // leaves a second and a half of frames for it to happen in. Played by hand, nothing is
        // taken away.
        if (!AreaDriver::playedByHand() && !cleared && now >= kArrowLimbEnd - 0.5f) clearAway();
        if (cleared) return;
        readKeys();
        steerView();
        if (aiming) aimAtThigh();
        watchLimp();
        stepActions(now);
    }

    void planActions() {
        // An action that returns false is not done yet: the stand, the turning view and the stuck
        // arrow are waited for in this way.
        actions = {
            {0.2f,
             [this] {
                 if (!standsAt(kStand)) return false;
                 note("stands facing the bandit on watch");
                 return true;
             }},
            {0.2f,
             [this] {
                 // The mouse turns the view south, a little west of the bandit: he limps east,
                 // away from the player's back, which would hide him.
                 looking = true;
                 // steerView gives the turn up three seconds after this moment, so the next
                 // action, which waits for `looking` to end, does not hang on a view that never
                 // arrives.
                 lookSince = levelTime();
                 note("the mouse turns the view onto the bandit");
                 return true;
             }},
            {0.1f, [this] { return !looking; }},
            {0.3f, [this] { return tapFor(kBowKey, "press F3: draw the bow", 1); }},
            {0.3f,
             [this] {
                 // The mouse puts the view on the bandit's left thigh.
                 aiming = true;
                 aimAtThigh();
                 note("the mouse aims at the bandit's left thigh");
                 return true;
             }},
            {0.3f, [this] { return tapFor(kAimKey, "hold F4: aim the bow", 150); }},
            {1.9f, [this] { return tapFor(kFireKey, "press F6: shoot", 1); }},
            {0.2f,
             [this] {
                 // Filled by the impact listener. The bow is put away only after the arrow has
                 // stuck; until then the sight keeps following the thigh.
                 if (!stuckIn) return false;
                 aiming = false;
                 return tapFor(kBowKey, "press F3: put the bow away", 1);
             }},
        };
    }

  private:
    std::vector<Ref<SceneObject>> setOutObjects;
    Ref<bowSystem> bow;
    Ref<launchTrayectory> preview;
    Ref<SceneObject> bowObject, sight;
    Ref<arrowProjectile> arrow;
    Ref<Transform> stuckIn;
    // stuckAt and settled are positions within the limb, so his walking does not change them and
    // their distance is the sinking alone. arrowAtHit is a place in the world, so it shows how far
    // he has carried the arrow.
    Vector3 stuckAt, arrowAtHit, settled;
    // limpStarted holds the time of the hit, not of the first step: he sets off 1.2 s later.
    float limpStarted = -1, lookSince = 0;
    bool started = false, cleared = false, aiming = false, looking = false, reportedDeeper = false,
         reportedWalk = false, reportedEnd = false;

    void steerView() {
        if (!looking) return;
        auto* router = getComponent<playerInputManager>();
        auto* motor = getComponent<playerController>();
        Transform* view = motor ? motor->mainCameraTransform.get() : nullptr;
        if (!router || !view) {
            looking = false;
            return;
        }
        // The look input is released whether the view has arrived or the time has run out, so that
        // no turn is left running into the aiming.
        if (steerLookToward(*router, *view, kBanditPost + Vector3(-1.5f, 0.9f, 0)) ||
            levelTime() > lookSince + 3) {
            releaseLook(*router);
            looking = false;
        }
    }

    void readKeys() {
        if (bowSystem* b = bow.get()) readBowKeys(*b, kBowKey, kAimKey, kFireKey);
    }

    // The view from the bow's height straight at the middle of the thigh (the body may still
    // turn under it).
    void aimAtThigh() {
        SceneObject* s = sight.get();
        Transform* thigh = bandit().leftThigh.get();
        if (!s || !thigh) return;
        // The thigh's origin is the hip and the leg hangs down from it, so 0.4 m below lies near
        // the middle of its 0.88 m. With the bandit at his post the mark is at (-2.14, 0.5,
        // -37.5).
        const Vector3 mark = thigh->transformPoint(Vector3(0, -0.4f, 0));
        const Vector3 body = transform().position() + Vector3(0, 1.3f, 0);
        Vector3 to = mark - body;
        to.y = 0;
        // The sight sits half a metre ahead of the body on the level, then is pitched from its own
        // place. From the stand it is at about (-2, 1.3, -29.5), so the mark is 8 m on and 0.8 m
        // lower: nearly 6 degrees down.
        s->transform().setPosition(body + to.normalized() * 0.5f);
        s->transform().setRotation(
            engine::Quaternion::lookRotation(mark - s->transform().position()));
    }

    void watchLimp() {
        arrowProjectile* a = arrow.get();
        Transform* limb = stuckIn.get();
        if (!a || !limb) return;
        const float now = levelTime();
        if (!reportedDeeper && now > limpStarted + 3.2f) {
            reportedDeeper = true;
            settled = a->transform().localPosition();
            note(format("the arrow has sunk %.2f m deeper into the limb",
                        Vector3::distance(settled, stuckAt)));
        }
        auto* limp = bandit().body ? bandit().body->getComponent<BanditLimp>() : nullptr;
        if (!limp) return;
        if (!limp->limping && now > limpStarted + 1.2f) {
            limp->limping = true;
            note("the bandit turns away and limps east");
        }
        if (!reportedWalk && limp->walked > 1.5f) {
            reportedWalk = true;
            note("the bandit limps on with the arrow in his " + limb->sceneObject().name());
        }
        if (!reportedEnd && limp->walked >= kLimpDistance) {
            reportedEnd = true;
            // Only the level part of the way counts, to set it beside the metres walked. The thigh
            // swings as well, so the two need not be equal.
            Vector3 moved = a->transform().position() - arrowAtHit;
            moved.y = 0;
            note(format("the bandit has limped %.1f m; ", limp->walked) +
                 format("the arrow moved %.1f m with him and is still in his ", moved.magnitude()) +
                 (a->transform().parent() == limb ? limb->sceneObject().name() : "nothing") +
                 format(", %.2f m from its place in it",
                        Vector3::distance(a->transform().localPosition(), settled)));
        }
    }

    // Runs through the callback given to handOverBow. The shot is worked out backwards from the
    // preview: the end point is fixed, a flight time is chosen from the distance, and the speed
    // that lands there in that time follows.
    void fireArrow() {
        launchTrayectory* arc = preview.get();
        SceneObject* from = bowObject.get();
        if (!arc || !from) return;
        if (!arc->rayColliding) {
            note("the arc has no end point: no arrow");
            return;
        }
        SceneObject& o = SceneObject::create("Arrow");
        o.setLayer(kIgnoreRaycast);
        const Vector3 start = from->transform().position();
        const Vector3 end = arc->rayPoint;
        // Aimed shots fly a second per 20 m; half a physics step of gravity more upward speed
        // keeps the stepped flight on the parabola.
        const float g = engine::Physics::gravity().magnitude();
        // At 8 m, t is 0.4 s, and with a gravity of 9.81 the arrow gets 1.96 + 0.10 m/s of upward
        // speed on top of d.y / t. The floor of 0.05 s takes over below 1 m and keeps the
        // divisions away from zero.
        const float t = std::max(0.05f, Vector3::distance(start, end) / 20);
        const Vector3 d = end - start;
        const Vector3 velocity(d.x / t, d.y / t + t * 0.5f * g + 0.01f * g, d.z / t);
        o.transform().setPosition(start);
        o.transform().setRotation(engine::Quaternion::lookRotation(velocity));
        auto& body = o.addComponent<engine::Rigidbody>();
        o.addComponent<engine::SphereCollider>(0.02f).setIsTrigger(true);
        // The shaft trails behind the tip, which is the arrow's own point.
        SceneObject& mesh = SceneObject::create("Arrow Mesh", &o.transform());
        mesh.transform().setLocalPosition(Vector3(0, 0, -0.4f));
        giveBoxLook(mesh, Vector3(0.06f, 0.06f, 0.9f));
        paint(mesh, engine::Color(1, 0.55f, 0.05f, 1), "Arrow Shaft");
        auto& p = o.addComponent<projectileSystem>();
        auto& a = o.addComponent<arrowProjectile>();
        p.sendObjectDetectedOnImpactEvent = true;
        p.useEventOnImpact = true;
        p.objectDetectedOnImpactEvent.addListener([this, &a](SceneObject* hit) {
            // The arrow handles the hit first: whether it stuck, and in what, is read from
            // attachedToBodyPart and its parent only afterwards.
            a.checkObjectDetected(hit);
            // Only the first arrow to stick is recorded; later hits leave the limb, the positions
            // and the time as they are.
            if (stuckIn || !hit) return;
            Transform* parent = a.transform().parent();
            if (!a.attachedToBodyPart || !parent) {
                note("the arrow hits the " + hit->name() + " but does not stick in a limb");
                return;
            }
            stuckIn = parent;
            stuckAt = a.transform().localPosition();
            arrowAtHit = a.transform().position();
            limpStarted = levelTime();
            note("the arrow sticks in the bandit's " + parent->sceneObject().name() +
                 format(" at height %.1f", arrowAtHit.y));
            if (health* life = bandit().life.get())
                note(format("the bandit's health is %.0f", life->healthAmount));
        });
        projectileInfo info;
        info.projectileDamage = 10;
        info.projectileSpeed = velocity.magnitude();
        info.launchProjectile = true;
        info.useGravityOnLaunch = true;
        info.useRaycastCheckingOnRigidbody = true;
        info.targetToDamageLayer.value = ~(1 << kIgnoreRaycast);
        info.owner = &sceneObject();
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        // Gravity and speed are set last, so whatever the calls above do to the body, it leaves on
        // the computed parabola.
        body.setUseGravity(true);
        body.setVelocity(velocity);
        arrow = &a;
        setOutObjects.push_back(&o);
        note(format("the arrow flies toward the arc's end %.1f m away",
                    Vector3::distance(start, end)));
    }

    SceneObject& child(const char* name, Vector3 local) {
        SceneObject& o = SceneObject::create(name, &transform());
        o.transform().setLocalPosition(local);
        o.transform().setLocalRotation(engine::Quaternion::identity());
        setOutObjects.push_back(&o);
        return o;
    }

    void setOut() {
        // The areas before this one may have worn the player down (the shield ground's bandit,
        // hunger and thirst); he starts here rested, at full health.
        if (auto* life = sceneObject().getComponent<health>();
            life && life->healthAmount < life->getMaxHealthAmount()) {
            note("the player rests on the strip: health " +
                 std::to_string(static_cast<int>(life->healthAmount)) + " -> " +
                 std::to_string(static_cast<int>(life->getMaxHealthAmount())));
            life->setHealthAmountOnMaxValue();
        }
        note("the bow is handed over");
        // The helper adds what it makes to setOutObjects, so clearAway can destroy it. The last
        // callback is the way to fireArrow, which reads the bow object and the preview stored just
        // below.
        const BowRig rig = handOverBow(
            sceneObject(), 1.3f, setOutObjects, [this](const std::string& line) { note(line); },
            [this] { fireArrow(); });
        bowObject = rig.bowObject;
        sight = rig.sight;
        preview = rig.preview;
        bow = rig.bow;
    }

    void clearAway() {
        cleared = true;
        if (bow) engine::Object::destroy(*bow);
        for (auto& o : setOutObjects)
            if (SceneObject* s = o.get()) engine::Object::destroy(*s);
        setOutObjects.clear();
        // Gone for good: a level built from a later save does not stand him up again.
        if (SceneObject* b = bandit().body.get()) removeFromLevel(*b);
        note("the bow and the bandit are taken away");
    }
};

// One limb of the bandit: a box he is hit in, a kinematic body and a receiver that hands the
// hits to his health.
SceneObject& limb(SceneObject& owner, health& life, const char* name, Vector3 local, Vector3 size) {
    SceneObject& o = SceneObject::create(name, &owner.transform());
    o.transform().setLocalPosition(local);
    o.transform().setLocalRotation(engine::Quaternion::identity());
    SceneObject& look = SceneObject::create((std::string(name) + " Look").c_str(), &o.transform());
    // The limb's origin is its joint and the box hangs below it: a thigh at 0.9 m, 0.88 m long,
    // has its centre at 0.46 m and ends 0.02 m above the ground. The collider is shifted by the
    // same amount, so what is seen is what is hit.
    look.transform().setLocalPosition(Vector3(0, -size.y / 2, 0));
    giveBoxLook(look, size);
    o.addComponent<engine::BoxCollider>(size, Vector3(0, -size.y / 2, 0));
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    o.addComponent<characterDamageReceiver>().setCharacter(&owner, &life);
    return o;
}

}  // namespace

// The body object itself is given no collider here: hits land on the six limbs, whose receivers
// all lead to this one health.
void buildArrowLimbArea(std::vector<std::string>& journal) {
    // He faces north, toward the stand; his limbs hang from their joints (hips, shoulders, neck).
    SceneObject& body = SceneObject::create("Bandit On Watch");
    body.setTag("enemy");
    body.transform().setPosition(kBanditPost);
    body.transform().setRotation(engine::Quaternion::lookRotation(Vector3(0, 0, 1)));
    health& life = body.addComponent<health>();
    life.impactDecalIndex = -1;
    life.healthAmount = life.maxHealthAmount = 100;
    auto& ragdoll = body.addComponent<ragdollActivator>();
    SceneObject& chest =
        limb(body, life, "Chest", Vector3(0, 1.55f, 0), Vector3(0.5f, 0.65f, 0.3f));
    SceneObject& head =
        limb(body, life, "Head", Vector3(0, 1.85f, 0), Vector3(0.25f, 0.28f, 0.25f));
    SceneObject& leftArm =
        limb(body, life, "Left Arm", Vector3(-0.34f, 1.5f, 0), Vector3(0.14f, 0.65f, 0.14f));
    SceneObject& rightArm =
        limb(body, life, "Right Arm", Vector3(0.34f, 1.5f, 0), Vector3(0.14f, 0.65f, 0.14f));
    SceneObject& leftThigh =
        limb(body, life, "Left Thigh", Vector3(-0.14f, 0.9f, 0), Vector3(0.2f, 0.88f, 0.22f));
    SceneObject& rightThigh =
        limb(body, life, "Right Thigh", Vector3(0.14f, 0.9f, 0), Vector3(0.2f, 0.88f, 0.22f));
    ragdoll.bodyParts = {{"Chest", &chest.transform(), {}, {}},
                         {"Head", &head.transform(), {}, {}},
                         {"Left Arm", &leftArm.transform(), {}, {}},
                         {"Right Arm", &rightArm.transform(), {}, {}},
                         {"Left Thigh", &leftThigh.transform(), {}, {}},
                         {"Right Thigh", &rightThigh.transform(), {}, {}}};
    body.addComponent<BanditLimp>();
    BanditParts& parts = bandit();
    parts.body = &body;
    parts.leftThigh = &leftThigh.transform();
    parts.rightThigh = &rightThigh.transform();
    parts.life = &life;
    // Down at a save, he is down again in the level built from it, where he fell.
    makeCharacterStatePersistent(life, "bandit on watch");
    journal.push_back("Arrow in a limb built: a bandit on watch south of the strip");
}

// The journal is kept by address and has to outlive the driver. The actions are planned here so
// that the list is full before the first update starts it.
void addArrowLimbDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<ArrowLimbDriver>();
    driver.journal = &journal;
    driver.planActions();
}

// The times are level seconds: out at 675, back from 691 whether or not the arrow has struck, and
// a stop at 699.7, just after clearAway's 699.5. The shot therefore has to fit into the sixteen
// seconds between.
std::vector<DemoPilot::Step> arrowLimbAreaSteps() {
    const float t = kArrowLimbStart;
    return {
        DemoPilot::walkToStep(t, "run south to the stand", kStand, true, 0.4f),
        DemoPilot::walkToStep(t + 0.1f, "face the bandit", kFacing),
        DemoPilot::walkToStep(t + 16, "run back north", Vector3(-3, 0, -6), true, 0.8f),
        DemoPilot::walkToStep(t + 16.1f, "run onto the strip", kStripWest, true, 0.5f),
        DemoPilot::Step{kArrowLimbEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
