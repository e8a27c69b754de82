#include "content/levels/proving/eastYard/provingHideoutYard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/ai/fieldOfViewMeshSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/ai/senses/customNoiseSystem.h"
#include "src/ai/senses/objectSignalForTargetToAI.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kRattle = "Rattle";
// The sentry looks north and sees 7 m; a crate stands 4 m in front of him.
const Vector3 kSentryPost(95, 0, -21);
const Vector3 kCrate(95, 0.6f, -17);
// The tin cans on their post, out of his sight, and where the player rattles them.
const Vector3 kCans(89, 0.9f, -14);
const Vector3 kCansStand(89, 0, -12.3f);
constexpr float kSight = 7, kRattleReach = 18;
// Where the player throws the lure from, out of the sentry's sight, and where it lands, behind
// him to the south-east.
const Vector3 kThrowSpot(86.5f, 0, -19);
const Vector3 kLureLands(100, 0, -24.5f);
constexpr const char* kLurePower = "Lure";

struct HideoutParts {
    engine::Ref<SceneObject> sentry;
    // The sentry's body and agent, out of the pilot's run until the window opens.
    std::vector<engine::Ref<SceneObject>> waiting;
    engine::Ref<findObjectivesSystem> sense;
    engine::Ref<fieldOfViewMeshSystem> cone;
    engine::Ref<noiseMeshSystem> rings;
    engine::Ref<SceneObject> lure;
};
HideoutParts& hideoutParts() {
    static HideoutParts parts;
    return parts;
}

constexpr const char* kLureName = "Lure Stone";

// The thrown lure: as it comes down on the ground it stays where it fell (the stone does not
// roll) and starts calling the closest character to it. A contact the flight reports, but the
// thrower's, lands it as well.
class LureLanding : public engine::Behaviour {
  public:
    bool landed = false;
    Vector3 thrownFrom;

    void start() override { thrownFrom = transform().position(); }
    void update() override {
        if (landed) return;
        if (Vector3::distance(transform().position(), thrownFrom) < 1.5f) return;
        if (transform().position().y < 0.2f) land();
    }
    void lureLanded(engine::Collider* contact) {
        if (landed || !contact || contact->sceneObject().compareTag("Player")) return;
        if (Vector3::distance(transform().position(), thrownFrom) < 1.5f) return;
        land();
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("lureLanded", &LureLanding::lureLanded);
        return &table;
    }

    // A lure a load lays out again where it lay: landed, and silent (the sentry came to it).
    void lieAsLoaded() {
        landed = true;
        if (auto* body = getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
        hideoutParts().lure = &sceneObject();
    }

  private:
    void land() {
        landed = true;
        if (auto* body = getComponent<engine::Rigidbody>()) {
            body->setVelocity(Vector3::zero());
            body->setIsKinematic(true);
        }
        Vector3 at = transform().position();
        transform().setPosition(Vector3(at.x, 0.11f, at.z));
        hideoutParts().lure = &sceneObject();
        // Landed, it lies in the level: a save keeps it there, under its template's name (a
        // throw's copy carries its pool's number).
        sceneObject().setName(kLureName);
        makeCreatedObjectPersistent(sceneObject());
        if (auto* signal = getComponent<objectSignalForTargetToAI>())
            signal->activateSignalWithRate();
    }
};

class HideoutYardStation : public EastYardStation {
  public:
    HideoutYardStation() : EastYardStation("hideout yard", kHideoutYardStart, kHideoutYardEnd) {}

  private:
    float widestRing = 0;
    Vector3 leftFrom;

    static std::string coneLine() {
        fieldOfViewMeshSystem* cone = hideoutParts().cone.get();
        if (!cone || cone->viewPoints.empty()) return "no field of view drawn";
        const Vector3 from = cone->transform().position();
        float shortest = cone->viewRadius;
        for (const Vector3& p : cone->viewPoints)
            shortest = std::min(shortest, Vector3::distance(from, p));
        engine::MeshRenderer* renderer = cone->mainMeshRenderer.get();
        engine::Material* look = renderer ? renderer->material() : nullptr;
        const bool red = look && look->color().r > 0.9f && look->color().g < 0.5f;
        return std::string(red ? "red, " : "white, ") +
               format("%.0f points", double(cone->viewPoints.size())) +
               format(", the shortest ray %.1f m", shortest);
    }
    static Vector3 sentryAt() {
        SceneObject* s = hideoutParts().sentry.get();
        return s ? s->transform().position() : Vector3();
    }
    static bool sentryByLure() {
        SceneObject* lure = hideoutParts().lure.get();
        if (!lure) return false;
        const Vector3 a = sentryAt(), b = lure->transform().position();
        return std::hypot(a.x - b.x, a.z - b.z) < 2;
    }
    static float lureToSentry() {
        SceneObject* lure = hideoutParts().lure.get();
        if (!lure) return 0;
        const Vector3 a = sentryAt(), b = lure->transform().position();
        return std::hypot(a.x - b.x, a.z - b.z);
    }
    static float sentryFromPost() {
        SceneObject* s = hideoutParts().sentry.get();
        return s ? Vector3::distance(s->transform().position(), kSentryPost) : 0;
    }
    bool sentrySpotsPlayer() const {
        findObjectivesSystem* s = hideoutParts().sense.get();
        return s && s->onSpotted && s->getCurrentTargetToAttack() == &sceneObject();
    }
    static float ringNow() {
        noiseMeshSystem* rings = hideoutParts().rings.get();
        engine::Transform* parent = rings ? rings->noiseMeshesParent.get() : nullptr;
        float widest = 0;
        if (parent)
            for (engine::Transform* ring : parent->children())
                widest = std::max(widest, ring->localScale().x);
        return widest;
    }

    void begin() override {
        for (engine::Ref<SceneObject>& o : hideoutParts().waiting)
            if (o) o->setActive(true);
        actions.push_back({0.3f, [this] {
                               note("the sentry's field of view on the ground: " + coneLine());
                               return true;
                           }});
        walkToYard(kThrowSpot);
        takeUpPower(kLurePower);
        fireAt(kLureLands, "throw the lure behind the sentry");
        putDownPower();
        actions.push_back({0, [this] { return hideoutParts().lure.get() != nullptr; }});
        actions.push_back({0, [this] {
                               const Vector3 at = hideoutParts().lure->transform().position();
                               note(format("the lure lands at x %.0f", at.x) +
                                    format(", z %.0f", at.z));
                               return true;
                           }});
        actions.push_back({0, [this] { return sentryFromPost() > 1.5f; }});
        actions.push_back({0, [this] {
                               note("the lure calls the sentry: he leaves his post for it");
                               return true;
                           }});
        actions.push_back({0, [this] { return sentryByLure(); }});
        actions.push_back({0, [this] {
                               note("the sentry stands by the lure");
                               leftFrom = sentryAt();
                               return true;
                           }});
        actions.push_back({0, [this] {
                               // Its call ends by itself once the sentry has come to it.
                               SceneObject* lure = hideoutParts().lure.get();
                               auto* call =
                                   lure ? lure->getComponent<objectSignalForTargetToAI>() : nullptr;
                               return call && !call->isSignalActive();
                           }});
        actions.push_back(
            {0, [this] {
                 note(format("the lure falls silent, the sentry %.1f m from it", lureToSentry()));
                 return true;
             }});
        walk(kCansStand, "walk round to the tin cans");
        actions.push_back({0.3f, [this] { return use("Tin Cans"); }});
        actions.push_back(
            {1, [this] {
                 note(format("a noise ring grows at the cans, %.1f m across so far", widestRing));
                 return true;
             }});
        actions.push_back({0, [this] { return Vector3::distance(sentryAt(), leftFrom) > 1.5f; }});
        actions.push_back({0, [this] {
                               note("the sentry heard the rattle: he leaves the lure for the cans");
                               return true;
                           }});
        actions.push_back({0, [this] { return sentrySpotsPlayer(); }});
        actions.push_back({0.3f, [this] {
                               note(
                                   "the sentry spots the player by the cans: his field of view "
                                   "on the ground: " +
                                   coneLine());
                               frameKeyMoment(Vector3(86, 3.5f, -10), Vector3(92, 0, -17));
                               return true;
                           }});
        walkHome();
    }
    void watch() override {
        EastYardStation::watch();
        widestRing = std::max(widestRing, ringNow());
    }
};

// The rings the scene's noises show: a thin disc a noise grows to its reach.
noiseMeshSystem& noiseRings() {
    if (noiseMeshSystem* existing = noiseMeshSystem::Instance()) return *existing;
    SceneObject& ring = SceneObject::createTemplate("Noise Ring");
    giveBoxLook(ring, Vector3(1, 0.002f, 1));
    giveColourLook(ring, Color(0.95f, 0.85f, 0.3f, 1), "Noise Ring");
    ring.transform().setLocalScale(Vector3(0.1f, 0.1f, 0.1f));
    auto& rings =
        SceneObject::create(noiseMeshSystem::mainManagerName).addComponent<noiseMeshSystem>();
    rings.noiseMeshPrefab = &ring;
    return rings;
}

// The sentry's field of view drawn on the ground: a fan as wide as he looks and as long as he
// sees, cut where a solid thing stands, white while he is calm and red while he has spotted
// someone.
fieldOfViewMeshSystem& drawnFieldOfView(SceneObject& sentry, findObjectivesSystem& sense) {
    SceneObject& fan = SceneObject::create("Sentry Field Of View", &sentry.transform());
    fan.transform().setLocalPosition(Vector3(0, 0.05f, 0));
    giveBoxLook(fan, Vector3(0.01f, 0.01f, 0.01f));
    giveColourLook(fan, Color(1, 1, 1, 1), "Sentry Field Of View");
    auto& cone = fan.addComponent<fieldOfViewMeshSystem>();
    cone.fieldOfViewActive = true;
    cone.viewRadius = kSight;
    cone.viewAngle = 100;
    cone.meshResolution = 0.3f;
    cone.edgeResolveIterations = 4;
    cone.edgeDstThreshold = 0.5f;
    cone.useObstacleRaycast = true;
    cone.obstacleMask = LayerMask(~(1 << kTriggerVolumeLayer));
    cone.viewMeshFilter = fan.getComponent<engine::MeshFilter>();
    cone.mainMeshRenderer = fan.getComponent<engine::MeshRenderer>();
    sense.useEventOnSpotted = true;
    sense.eventOnSpotted.addPersistentListener(cone, &fieldOfViewMeshSystem::setAlertColor);
    sense.useEventOnNoEnemies = true;
    sense.eventOnNoEnemies.addPersistentListener(cone, &fieldOfViewMeshSystem::setRegularColor);
    return cone;
}

// The lure the player throws: a stone on the power keys, thrown in an arc onto the point he
// aims at, which, landed, calls the sentry closest to it until he has come to it.
void addLure(SceneObject& player) {
    SceneObject& stone = SceneObject::createTemplate(kLureName);
    auto& body = stone.addComponent<engine::Rigidbody>();
    body.setMass(0.3f);
    stone.addComponent<engine::SphereCollider>(0.12f);
    giveBoxLook(stone, Vector3(0.22f, 0.22f, 0.22f));
    giveColourLook(stone, Color(0.85f, 0.55f, 0.2f, 1), "Lure Stone");
    auto& flight = stone.addComponent<projectileSystem>();
    flight.abilityFunctionName = "lureLanded";
    stone.addComponent<LureLanding>();
    auto& signal = stone.addComponent<objectSignalForTargetToAI>();
    signal.rangeToDetectAI = 15;
    // It calls characters only: the player's body and theirs share his template's layer.
    signal.layerDetection = LayerMask(1 << player.layer());
    signal.sendDetectionSignalRate = 1;
    signal.checkToSendToSingleAI = true;
    signal.disableSignalOnceAIReached = true;
    addCreatedObjectTemplate(stone, "Thrown Lures", {}, [](SceneObject& copy) {
        auto* element = copy.getComponent<elementOnScene>();
        auto* landing = copy.getComponent<LureLanding>();
        if (!element || !landing) return;
        const engine::Ref<LureLanding> landingRef(landing);
        element->eventOnObjectActive.addListener([landingRef] {
            if (landingRef) landingRef->lieAsLoaded();
        });
    });
    otherPowers::Powers power;
    power.Name = kLurePower;
    power.powerEnabled = true;
    power.projectile = &stone;
    power.amountPowerNeeded = 0;
    power.launchProjectile = true;
    power.useParableSpeed = true;
    power.projectileWithAbility = true;
    addStationPower(player, power);
}

}  // namespace

void buildHideoutYardStation(std::vector<std::string>& journal) {
    HideoutParts& p = hideoutParts();
    p = {};
    provingEastYardGround();
    aiCharacterParts sentry = buildAICharacter("Yard Sentry", kBanditFaction, 1, kSentryPost, 0);
    // Down, he stays down after a load.
    if (sentry.life) makeCharacterPersistent(*sentry.life);
    sentry.core->fovRadius = kSight;
    sentry.core->alertFactionOnSpotted = false;
    p.sentry = sentry.body;
    p.sense = sentry.core;
    p.cone = &drawnFieldOfView(*sentry.body, *sentry.core);
    // Played by hand he stands from the start. The pilot's run sets him out as the window opens:
    // standing from the start, he was drawn off his post by the turncoat's deserter, who hunts
    // the enemies in sight once the player leaves him, and stood in the flying turret's yard,
    // where the turret took him for its target instead of the dozing bandit.
    if (!AreaDriver::playedByHand()) {
        p.waiting.push_back(sentry.body);
        if (SceneObject* agent = SceneObject::find("Yard Sentry Agent")) p.waiting.push_back(agent);
        for (engine::Ref<SceneObject>& o : p.waiting) o->setActive(false);
    }
    provingBlock("Sentry Crate", kCrate, Vector3(1.2f, 1.2f, 1.2f), Color(0.55f, 0.4f, 0.25f, 1));

    // The tin cans on their post: their rattle is a noise of their own that reaches 12 m and
    // shows its ring.
    p.rings = &noiseRings();
    provingBlock("Tin Can Post", kCans + Vector3(0, -0.45f, 0), Vector3(0.15f, 0.9f, 0.15f),
                 Color(0.4f, 0.3f, 0.2f, 1));
    SceneObject& cans = provingBlock("Tin Can Line", kCans + Vector3(0, 0.1f, 0),
                                     Vector3(0.9f, 0.2f, 0.12f), Color(0.7f, 0.72f, 0.75f, 1));
    auto& noise = cans.addComponent<customNoiseSystem>();
    // The noise comes from the ground on the sentry's side of the line, where he comes to look.
    SceneObject& origin = SceneObject::create("Tin Can Noise", &cans.transform());
    origin.transform().setPosition(Vector3(kCans.x, 0.05f, kCans.z - 0.7f));
    noise.noiseOriginTransform = &origin.transform();
    customNoiseSystem::noiseStateInfo rattle;
    rattle.Name = kRattle;
    rattle.useNoise = true;
    rattle.noiseRadius = kRattleReach;
    rattle.noiseExpandSpeed = 8;
    rattle.useNoiseDetection = true;
    rattle.noiseDetectionLayer = LayerMask(~0);
    rattle.noiseDecibels = 1;
    noise.noiseStateInfoList.push_back(std::move(rattle));
    electronicDevice& pull =
        provingDevice("Tin Cans", kCans + Vector3(0, 0.1f, 1.2f), Vector3(1.6f, 2, 1.6f), "Rattle");
    pull.functionToUseDevice.addPersistentListener(noise, &customNoiseSystem::setNoiseState,
                                                   std::string(kRattle));
    journal.push_back(
        "proving: a sentry keeps watch by a line of tin cans at x 89 in the east yard");
}

void playHideoutYardStation(LevelPlayer& player) {
    addLure(player.object);
    player.object.addComponent<HideoutYardStation>().journal = &player.journal;
}

}  // namespace content
