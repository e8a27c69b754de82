/*
 * Sets out a sentry, his drawn field of view and a line of rattling cans, and adds the driver that
 * plays the scene on the level's clock. The build function fills one shared set of references, and
 * the driver reads them each time it looks at the sentry, the fan or the rings, so the build comes
 * before the play. Using the cans sets off the named noise; the sentry's own senses then bring him
 * over and recolour the fan. The driver gives him no orders: it moves the player, waits for the
 * sentry's state to change and notes what it reads.
 */
#include "content/levels/proving/provingHideoutYard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingEastYard.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/ai/fieldOfViewMeshSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/ai/senses/customNoiseSystem.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Names the noise state in the list and is also the argument the cans' device passes to
// setNoiseState, so both sides must keep using this one constant.
constexpr const char* kRattle = "Rattle";
// The sentry looks north and sees 7 m; a crate stands 4 m in front of him.
const Vector3 kSentryPost(95, 0, -21);
// The centre of a 1.2 m cube, so it rests on y 0 and its near face is at z -17.6, 3.4 m in front
// of the sentry.
const Vector3 kCrate(95, 0.6f, -17);
// The tin cans on their post, out of his sight, and where the player rattles them.
const Vector3 kCans(89, 0.9f, -14);
// About 10.6 m from the sentry's post (6 m west, 8.7 m north), so beyond his 7 m of sight until he
// comes closer.
const Vector3 kCansStand(89, 0, -12.3f);
constexpr float kSight = 7, kRattleReach = 12;

// What the build hands to the driver. Each reader checks its reference for null and falls back to
// a plain answer.
struct HideoutParts {
    engine::Ref<SceneObject> sentry;
    engine::Ref<findObjectivesSystem> sense;
    engine::Ref<fieldOfViewMeshSystem> cone;
    engine::Ref<noiseMeshSystem> rings;
};
// One set for the whole program, kept in a function static; each build empties it before filling
// it again.
HideoutParts& hideoutParts() {
    static HideoutParts parts;
    return parts;
}

class HideoutYardStation : public EastYardStation {
  public:
    HideoutYardStation() : EastYardStation("hideout yard", kHideoutYardStart, kHideoutYardEnd) {}

  private:
    // The widest ring seen on any frame of the window so far, so the note does not hang on the
    // ring's size at the moment it is written.
    float widestRing = 0;

    // Measures from the fan's position to each drawn point and keeps the least, starting at the
    // view radius: an uncut fan reads 7.0 m, and one cut only by the crate straight ahead about
    // 3.4 m. White also has full red, so it is the low green that tells the alert colour apart.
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
    // A sentry who is gone counts as 0 m away, so the wait for him to leave his post does not pass
    // by mistake.
    static float sentryFromPost() {
        SceneObject* s = hideoutParts().sentry.get();
        return s ? Vector3::distance(s->transform().position(), kSentryPost) : 0;
    }
    // This component sits on the player's object, so the comparison asks for this player as the
    // target and not just for anyone spotted.
    bool sentrySpotsPlayer() const {
        findObjectivesSystem* s = hideoutParts().sense.get();
        return s && s->onSpotted && s->getCurrentTargetToAttack() == &sceneObject();
    }
    // The ring's box is 1 m wide at scale 1, so the x scale reads as metres across; 0 when there
    // is no ring.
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
        // Read before the player moves, so that the note has the calm fan to set against the one
        // at the end.
        actions.push_back({0.3f, [this] {
                               note("the sentry's field of view on the ground: " + coneLine());
                               return true;
                           }});
        walkToYard(kCansStand);
        actions.push_back({0.3f, [this] { return use("Tin Cans"); }});
        actions.push_back(
            {1, [this] {
                 note(format("a noise ring grows at the cans, %.1f m across so far", widestRing));
                 return true;
             }});
        // Holds the script until he is more than 1.5 m from his post. It has no time limit of its
        // own: if he stays, the later steps do not run before the window closes.
        actions.push_back({0, [this] { return sentryFromPost() > 1.5f; }});
        actions.push_back({0, [this] {
                               note("the sentry heard the rattle: he leaves his post for the cans");
                               return true;
                           }});
        // The player stays at the cans; it is the sentry's approach that brings him within sight.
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
    // Runs before the frame's actions, so the ring note already counts this frame's width.
    void watch() override {
        EastYardStation::watch();
        widestRing = std::max(widestRing, ringNow());
    }
};

// The rings the scene's noises show: a thin disc a noise grows to its reach.
noiseMeshSystem& noiseRings() {
    // An existing manager is shared and returned as it is, with its own ring template.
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
    // A child of the sentry, so the fan moves and turns with him.
    SceneObject& fan = SceneObject::create("Sentry Field Of View", &sentry.transform());
    fan.transform().setLocalPosition(Vector3(0, 0.05f, 0));
    // The box look goes on first because the filter and renderer fetched below come from it.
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
    // Every layer but the trigger volumes, so that zones and pickups, which a person sees past, do
    // not cut the fan.
    cone.obstacleMask = LayerMask(~(1 << kTriggerVolumeLayer));
    cone.viewMeshFilter = fan.getComponent<engine::MeshFilter>();
    cone.mainMeshRenderer = fan.getComponent<engine::MeshRenderer>();
    // The sentry's own events recolour the fan, and coneLine reads that colour back.
    sense.useEventOnSpotted = true;
    sense.eventOnSpotted.addPersistentListener(cone, &fieldOfViewMeshSystem::setAlertColor);
    sense.useEventOnNoEnemies = true;
    sense.eventOnNoEnemies.addPersistentListener(cone, &fieldOfViewMeshSystem::setRegularColor);
    return cone;
}

}  // namespace

void buildHideoutYardStation(std::vector<std::string>& journal) {
    HideoutParts& p = hideoutParts();
    // Drops references left by an earlier build before anything new is stored.
    p = {};
    provingEastYardGround();
    aiCharacterParts sentry = buildAICharacter("Yard Sentry", kBanditFaction, 1, kSentryPost, 0);
    sentry.core->fovRadius = kSight;
    sentry.core->alertFactionOnSpotted = false;
    p.sentry = sentry.body;
    p.sense = sentry.core;
    p.cone = &drawnFieldOfView(*sentry.body, *sentry.core);
    provingBlock("Sentry Crate", kCrate, Vector3(1.2f, 1.2f, 1.2f), Color(0.55f, 0.4f, 0.25f, 1));

    // The tin cans on their post: their rattle is a noise of their own that reaches 12 m and
    // shows its ring.
    p.rings = &noiseRings();
    // The post spans y 0 to 0.9 and the cans, 0.2 high about y 1, sit right on top of it.
    provingBlock("Tin Can Post", kCans + Vector3(0, -0.45f, 0), Vector3(0.15f, 0.9f, 0.15f),
                 Color(0.4f, 0.3f, 0.2f, 1));
    SceneObject& cans = provingBlock("Tin Can Line", kCans + Vector3(0, 0.1f, 0),
                                     Vector3(0.9f, 0.2f, 0.12f), Color(0.7f, 0.72f, 0.75f, 1));
    auto& noise = cans.addComponent<customNoiseSystem>();
    // The noise comes from the ground on the sentry's side of the line, where he comes to look.
    SceneObject& origin = SceneObject::create("Tin Can Noise", &cans.transform());
    // A world position although the origin is the cans' child: z -14.7, about 8.7 m from the
    // sentry's post and so inside the 12 m reach.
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
    // The trigger spans z -13.6 to -12, which takes in the spot at z -12.3 where the player is
    // sent.
    electronicDevice& pull =
        provingDevice("Tin Cans", kCans + Vector3(0, 0.1f, 1.2f), Vector3(1.6f, 2, 1.6f), "Rattle");
    pull.functionToUseDevice.addPersistentListener(noise, &customNoiseSystem::setNoiseState,
                                                   std::string(kRattle));
    journal.push_back(
        "proving: a sentry keeps watch by a line of tin cans at x 89 in the east yard");
}

void playHideoutYardStation(LevelPlayer& player) {
    // The station keeps a pointer to the journal, which must outlive it.
    player.object.addComponent<HideoutYardStation>().journal = &player.journal;
}

}  // namespace content
