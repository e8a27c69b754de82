#include "content/levels/course/demoGravity.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerBody.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animationLibrary.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "src/character/body/humanoidRagdoll.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/setGravity.h"
#include "src/character/ragdoll/ragdollActivator.h"

namespace content {
namespace {

using engine::Vector3;

const Vector3 kPillarTop{-16.0f, 1.6f, 29.0f};
const Vector3 kKnockedDummy{-17.5f, 0.0f, 25.0f};

void line(std::vector<std::string>* journal, const std::string& text) {
    if (journal) journal->push_back(timeStamp() + "gravity: " + text);
}

// A killing hit from the south throws the dummy off the pillar.
void hitOffThePillar(ragdollActivator& dummy) {
    dummy.damageDirection = Vector3(0, 0.3f, 1).normalized();
    dummy.die(dummy.transform().position() + Vector3(0, 1.5f, 0));
}

// Dead where it lay: it falls there again, with no hit to throw it on.
void fallDeadWhereItLay(ragdollActivator& dummy) {
    dummy.damageDirection = Vector3::zero();
    dummy.die(dummy.transform().position());
}

void knockDown(ragdollActivator& dummy) {
    dummy.pushFullCharacter(Vector3(0, 0.4f, 1));
}

// Reports the player on the planet (entering, the largest tilt of its up, leaving), kills the
// dummy on the pillar and knocks the other one down as the player leaves the planet, and reports
// the ragdolls coming to rest and getting up.
class GravityAreaReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<ragdollActivator> pillarDummy, knockedDummy;
    std::vector<Ref<artificialObjectGravity>> crates;
    float largestTilt = 0;
    bool onPlanet = false, dummiesHit = false, restReported = false, cratesReported = false;
    float slowSince = -1;

    void onTriggerEnter(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player") || onPlanet) return;
        onPlanet = true;
        line(journal, "entered the planet's gravity volume");
    }

    void onTriggerExit(engine::Collider& other) override {
        if (!other.sceneObject().compareTag("Player") || !onPlanet) return;
        onPlanet = false;
        line(journal, "left the planet's gravity volume, largest tilt of the up " +
                          format("%.0f degrees", largestTilt));
        if (dummiesHit) return;
        dummiesHit = true;
        if (ragdollActivator* dummy = pillarDummy.get()) {
            hitOffThePillar(*dummy);
            line(journal, "the dummy on the pillar is hit and dies as a ragdoll");
        }
        if (ragdollActivator* dummy = knockedDummy.get()) {
            knockDown(*dummy);
            line(journal, "the second dummy is knocked down");
        }
    }

    // Dummies a load brings down again, once their ragdolls are up (at the first frame).
    struct BringDown {
        Ref<ragdollActivator> dummy;
        void (*bringDown)(ragdollActivator&);
    };
    std::vector<BringDown> downOnFirstFrame;

    void update() override {
        for (const BringDown& down : downOnFirstFrame)
            if (ragdollActivator* d = down.dummy.get(); d && !d->isRagdollActive())
                down.bringDown(*d);
        downOnFirstFrame.clear();
        if (onPlanet)
            if (engine::SceneObject* player = engine::SceneObject::findWithTag("Player"))
                largestTilt =
                    std::fmax(largestTilt, Vector3::angle(player->transform().up(), Vector3::up()));
        ragdollActivator* dummy = pillarDummy.get();
        if (dummy && dummy->isRagdollActive() && !restReported) {
            engine::Rigidbody* hips = dummy->getHipsRigidbody();
            const bool slow = hips && hips->velocity().magnitude() < 0.1f;
            const float now = levelTime();
            if (!slow) slowSince = -1;
            if (slow && slowSince < 0) slowSince = now;
            if (slow && now - slowSince > 0.5f) {
                restReported = true;
                line(journal, "the dead dummy's ragdoll rests on the ground, hips at height " +
                                  format("%.2f m", hips->position().y));
            }
        }
        if (!cratesReported && levelTime() > 3) {
            int resting = 0;
            for (const Ref<artificialObjectGravity>& crate : crates)
                if (crate && crate->onGround) ++resting;
            if (resting == int(crates.size()) && resting > 0) {
                cratesReported = true;
                line(journal,
                     format("%.0f crates rest on the planet, pulled toward its centre", resting));
            }
        }
    }

    void onExitRagdoll() { line(journal, "the second dummy got up and regained control"); }
};

void giveLook(engine::SceneObject& o, engine::PrimitiveType type, const char* material) {
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(type));
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(levelMaterial(material));
}

// A dummy with the player's humanoid body, standing at `feet`, its bones given a ragdoll.
ragdollActivator* dummy(const char* name, Vector3 feet,
                        const engine::SkeletonDescription* skeleton) {
    if (!skeleton) return nullptr;
    engine::SceneObject& root = engine::SceneObject::create(name);
    root.transform().setPosition(feet);
    root.transform().setRotation(engine::Quaternion::euler(0, 180, 0));
    root.addComponent<engine::CapsuleCollider>(0.3f, 1.8f).setCenter(Vector3(0, 0.9f, 0));
    engine::SceneObject& model =
        engine::SceneObject::create(std::string(name) + " Model", &root.transform());
    addPlayerBody(model, *skeleton);
    auto& ragdoll = root.addComponent<ragdollActivator>();
    humanoidRagdoll::build(ragdoll, model, 60);
    ragdoll.usedByAI = true;
    ragdoll.layer = ~(1 << kTriggerVolumeLayer);
    ragdoll.extraForceOnRagdoll = 4;
    ragdoll.maxVelocityToGetUp = 0.2f;
    ragdoll.maxRagdollVelocity = 15;
    ragdoll.timeToGetUp = 2;
    ragdoll.getUpDelay = 1;
    return &ragdoll;
}

// Down at a save (a ragdoll, dead or knocked over), a dummy is brought down again by the load
// the way it fell, from where it lay, and the player's walk off the planet does not hit it a
// second time.
void keepDummyDown(const Ref<ragdollActivator>& dummy, GravityAreaReporter& reporter,
                   std::function<bool()> isDown, void (*bringDown)(ragdollActivator&)) {
    ragdollActivator* body = dummy.get();
    if (!body) return;
    Ref<GravityAreaReporter> report = &reporter;
    makeLooseObjectPersistent(
        body->sceneObject(), body->sceneObject().name(),
        {yesNoStat("Down", std::move(isDown), [dummy, report, bringDown](bool down) {
            if (!down || !dummy || dummy->isRagdollActive()) return;
            if (GravityAreaReporter* r = report.get()) {
                r->dummiesHit = true;
                r->downOnFirstFrame.push_back({dummy, bringDown});
            }
        })});
}

}  // namespace

void buildGravityArea(std::vector<std::string>& journal) {
    // The planet: a sphere sunk into the ground, a hump 1.2 m high, that the player walks over.
    engine::SceneObject& planet = engine::SceneObject::create("Gravity Planet");
    planet.setTag("sphere");
    planet.transform().setPosition(kGravityPlanetCentre);
    planet.addComponent<engine::SphereCollider>(kGravityPlanetRadius);
    engine::SceneObject& shell =
        engine::SceneObject::create("Gravity Planet Shell", &planet.transform());
    shell.transform().setLocalScale(Vector3(1, 1, 1) * (kGravityPlanetRadius * 2));
    giveLook(shell, engine::PrimitiveType::Sphere, "Slope");

    // Its gravity volume: entering, the player's up follows the planet's surface and loose
    // bodies fall toward its centre; leaving, the player turns back to regular gravity.
    engine::SceneObject& volume = engine::SceneObject::create("Planet Gravity Volume");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(kGravityPlanetCentre);
    volume.addComponent<engine::SphereCollider>(kGravityPlanetRadius + 0.5f).setIsTrigger(true);
    auto& enter = volume.addComponent<setGravity>();
    enter.useWithPlayer = true;
    enter.useWithAnyRigidbody = true;
    enter.setGravityMode = false;
    enter.storeSetGravityManager = false;
    enter.setCircumnavigateSurfaceState = true;
    enter.circumnavigateSurfaceState = true;
    enter.useCenterPoint = true;
    enter.useCenterPointForRigidbodies = true;
    enter.centerPoint = &planet.transform();
    enter.useCenterPointOnCharacters = true;
    auto& leave = volume.addComponent<setGravity>();
    leave.useWithPlayer = true;
    leave.typeOfTrigger = setGravity::triggerType::exit;
    leave.storeSetGravityManager = false;
    leave.setCircumnavigateSurfaceState = true;
    leave.circumnavigateSurfaceState = false;
    leave.setRegularGravity = true;
    auto& reporter = volume.addComponent<GravityAreaReporter>();
    reporter.journal = &journal;

    // Crates on the planet's north flank, given its gravity from the start.
    const Vector3 cratePlaces[] = {
        {-9.0f, 2.2f, 28.7f}, {-10.6f, 2.0f, 28.1f}, {-7.4f, 2.0f, 28.3f}};
    int index = 0;
    for (const Vector3& at : cratePlaces) {
        engine::SceneObject& crate =
            engine::SceneObject::create(("Planet Crate " + std::to_string(++index)).c_str());
        crate.transform().setPosition(at);
        crate.transform().setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        crate.addComponent<engine::Rigidbody>().setMass(5);
        giveBoxLook(crate, Vector3(1, 1, 1));
        enter.initialObjectsOnGravityList.push_back(&crate);
        auto& gravity = crate.addComponent<artificialObjectGravity>();
        gravity.layer = ~(1 << kTriggerVolumeLayer);
        gravity.rayDistance = 0.1f;
        reporter.crates.push_back(&gravity);
        // Where the crate rests on the planet, a save keeps.
        makeLooseObjectPersistent(crate, crate.name());
    }
    enter.useInitialObjectsOnGravityList = true;

    // The pillar with a dummy on top, and a second dummy on the ground beside it.
    box("Ragdoll Pillar", Vector3(kPillarTop.x, kPillarTop.y / 2, kPillarTop.z),
        Vector3(1.2f, kPillarTop.y, 1.2f));
    const auto library = engine::AnimationLibrary::loadFolder(
        engine::Application::streamingAssetsPath() + "/animation");
    const engine::SkeletonDescription* skeleton = library.skeleton("humanoid");
    reporter.pillarDummy = dummy("Pillar Dummy", kPillarTop, skeleton);
    reporter.knockedDummy = dummy("Knocked Dummy", kKnockedDummy, skeleton);
    if (ragdollActivator* knocked = reporter.knockedDummy.get())
        knocked->eventOnExitRagdoll.addPersistentListener(reporter,
                                                          &GravityAreaReporter::onExitRagdoll);
    // The dead one lies as a ragdoll for good; the knocked one is down while its ragdoll is.
    Ref<GravityAreaReporter> hits = &reporter;
    keepDummyDown(
        reporter.pillarDummy, reporter, [hits] { return hits && hits->dummiesHit; },
        [](ragdollActivator& d) { fallDeadWhereItLay(d); });
    Ref<ragdollActivator> knocked = reporter.knockedDummy;
    keepDummyDown(
        reporter.knockedDummy, reporter,
        [knocked] { return knocked && knocked->isRagdollActive(); },
        [](ragdollActivator& d) { knockDown(d); });
    journal.push_back(
        "Gravity area built: planet with its gravity volume, crates, two ragdoll "
        "dummies");
}

std::vector<DemoPilot::Step> gravityAreaSteps() {
    using S = DemoPilot;
    const float t = kGravityAreaStart;
    return {
        S::walkToStep(t, "run west along the strip", Vector3(-3, 0, -2), true, 0.8f),
        S::walkToStep(t + 0.1f, "run north beside the course", Vector3(-3, 0, 21), true, 0.8f),
        S::walkToStep(t + 0.2f, "run to the planet", Vector3(-4.5f, 0, 25.5f), true, 0.8f),
        S::walkToStep(t + 0.3f, "run over the planet", Vector3(-14, 0, 25.5f), true, 0.8f),
        S::walkToStep(t + 0.4f, "run back beside the course", Vector3(-3, 0, 2), true, 0.8f),
        S::walkToStep(t + 0.5f, "run back to the strip", Vector3(-3, 0, -2), true, 0.8f),
    };
}

}  // namespace content
