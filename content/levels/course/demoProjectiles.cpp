/*
 * Builds a shooting range and plays a timed show on it once the player has come near. The build
 * step registers two surface kinds in the decal manager's table, gives the wall and the plate
 * their index in it, and hands inactive projectile templates to a driver behaviour. From then on
 * the driver works frame by frame: it waits for the area's start time and the player, fires seven
 * shots by a time table, polls the grenade until it explodes, and sends the pilot back. Shots are
 * copies of the templates, set up through a filled-in record before they are started. Results
 * reach the outside through journal lines.
 */
#include "content/levels/course/demoProjectiles.h"

#include <cmath>
#include <vector>

#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"
#include "src/combat/projectiles/projectileImpactSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Where the player stands to watch, and the turret beside it.
const Vector3 kWatchSpot(-2.5f, 0, -24.5f);
// Above the turret's box, whose top is at y 1.2, and 0.15 in front of its face at z -25.85, so the
// hit-test ray does not start inside the turret.
const Vector3 kMuzzle(1.5f, 1.4f, -26);
// The three aim points lie on the front faces of the targets, both at z -38.0: the wall is centred
// at -38.2 and 0.4 deep, the plate at -38.05 and 0.1 deep. Moving a target in buildProjectilesArea
// means moving its aim point here too.
const Vector3 kConcreteAim(-1.2f, 1.2f, -38);
const Vector3 kSpikeAim(-2.4f, 1.9f, -38);
const Vector3 kMetalAim(4.8f, 1.6f, -38);
// Everything but "Ignore Raycast", where the projectiles themselves and trigger volumes live.
constexpr int kHitLayers = ~(1 << 2);

// Mesh and material are both set as shared, so objects given the same ones draw from a single
// instance, and changing that material later changes them together.
void giveMesh(SceneObject& o, engine::PrimitiveType type, engine::Material* look) {
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(type));
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(look);
}

// A short tone: the grenade's beep and the surfaces' impact sounds.
engine::AudioClip* tone(const char* name, float hertz, float seconds, float decay) {
    // The length in samples is cut to a whole number: 0.25 s at 22050 gives 5512. The data is one
    // channel.
    const int rate = 22050;
    std::vector<float> data(size_t(seconds * rate));
    for (size_t i = 0; i < data.size(); ++i) {
        const float t = float(i) / rate;
        // A sine at 0.4 of full volume under an exponential fade. With decay 14 a 0.25 s sound
        // ends at exp(-3.5), about 3 % of its start, so it does not break off with a click.
        data[i] = 0.4f * std::sin(6.2831853f * hertz * t) * std::exp(-decay * t);
    }
    return engine::AudioClip::create(name, data, 1, rate);
}

// A mark left on a surface: a flat tile. The decal limit recycles the oldest.
SceneObject& decalTemplate(const char* name, Color color, float size) {
    SceneObject& decal = SceneObject::createTemplate(name);
    // The size sits on a child tile, which leaves the mark's own scale at one for whoever places
    // it. The tile is thin along its local y, so the mark lies flat when its y axis points out of
    // the surface.
    SceneObject& tile =
        SceneObject::createTemplate(std::string(name) + " Tile", &decal.transform());
    tile.transform().setLocalScale(Vector3(size, 0.004f, size));
    giveMesh(tile, engine::PrimitiveType::Cube, colourMaterial(name, color));
    return decal;
}

// A one-shot burst of particles along the object's forward, removed once it has played.
SceneObject& burstTemplate(const char* name, Color color, int count, float speed, float size) {
    // The steady rate is zero and a single burst at time 0 emits `count` particles. They live 0.5
    // s, well inside the 1.5 s after which the object is removed, so none is cut off in the air.
    SceneObject& burst = SceneObject::createTemplate(name);
    auto& particles = burst.addComponent<engine::ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 0.6f;
    particles.main.startLifetime = engine::MinMaxCurve(0.5f);
    particles.main.startSpeed = engine::MinMaxCurve(speed);
    particles.main.startSize = engine::MinMaxCurve(size);
    particles.main.startColor = color;
    particles.main.gravityModifier = engine::MinMaxCurve(1.0f);
    // In world space the particles already in flight do not follow the burst object if what
    // carries it moves.
    particles.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles.emission.rateOverTime = engine::MinMaxCurve(0.0f);
    particles.emission.bursts = {engine::ParticleBurst{0, engine::MinMaxCurve(float(count))}};
    particles.shape.angle = 35;
    burst.addComponent<engine::ParticleSystemRenderer>().setSharedMaterial(
        colourMaterial(name, color));
    burst.addComponent<destroyGameObject>().timer = 1.5f;
    return burst;
}

// The turret's round: a ray-cast carrier with its tracer.
SceneObject& roundTemplate() {
    SceneObject& round = SceneObject::createTemplate("Range Round");
    auto& shot = round.addComponent<projectileSystem>();
    // The tracer is a child of the round with its own trail and flight component, and the round is
    // given a pointer to that component. shootRound later names the point the trail is to fly to.
    SceneObject& tracer = SceneObject::createTemplate("Range Round Tracer", &round.transform());
    auto& trail = tracer.addComponent<engine::TrailRenderer>();
    trail.time = 0.15f;
    trail.minVertexDistance = 0.05f;
    trail.startWidth = 0.06f;
    trail.endWidth = 0.01f;
    trail.startColor = Color(1, 0.9f, 0.45f, 1);
    // Alpha runs from 1 at the head to 0 at the tail, so the streak thins out and fades.
    trail.endColor = Color(1, 0.55f, 0.15f, 0);
    auto& flight = tracer.addComponent<fakeProjectileTrailSystem>();
    flight.mainTrail = &trail;
    flight.speedMultiplier = 0.08f;
    shot.fakeProjectileTrail = &flight;
    // Plays the surface's impact sound where the round hit, then goes.
    SceneObject& sound = SceneObject::createTemplate("Range Round Impact", &round.transform());
    auto& source = sound.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    auto& remover = sound.addComponent<destroyGameObject>();
    // The remover must not act at start, or the impact object could go before its sound is heard.
    // The impact component gets the remover and the source, so it holds both what to play and what
    // to end.
    remover.destroyObjectAtStart = false;
    auto& impact = sound.addComponent<projectileImpactSystem>();
    impact.mainAudioSource = &source;
    impact.mainDestroyGameObject = &remover;
    return round;
}

// A spike: a fast physical projectile that sticks into what it hits.
SceneObject& spikeTemplate() {
    SceneObject& spike = SceneObject::createTemplate("Range Spike");
    // Layer 2 is the one kHitLayers leaves out, so the hit tests of other shots pass through the
    // spike.
    spike.setLayer(2);
    // Without gravity the spike flies straight along the line to kSpikeAim. A thrown body would
    // drop below it on the 12.6 m to the wall.
    spike.addComponent<engine::Rigidbody>().setUseGravity(false);
    spike.addComponent<engine::SphereCollider>(0.06f).setIsTrigger(true);
    SceneObject& mesh = SceneObject::createTemplate("Range Spike Mesh", &spike.transform());
    mesh.transform().setLocalScale(Vector3(0.05f, 0.05f, 0.6f));
    // The cube is 0.6 long and shifted back by 0.2, so it reaches from 0.5 behind the spike's
    // origin to 0.1 in front. The trigger sphere sits near the tip, and the shaft stays outside
    // the wall when the spike sticks.
    mesh.transform().setLocalPosition(Vector3(0, 0, -0.2f));
    giveMesh(mesh, engine::PrimitiveType::Cube, colourMaterial("Spike", Color(0.25f, 0.25f, 0.3f)));
    auto& shot = spike.addComponent<projectileSystem>();
    // The spike stays visible where it sticks.
    shot.disableProjectileMeshOnImpact = false;
    return spike;
}

// A grenade: thrown with a trigger sphere; at its first touch a solid shell takes over so it
// bounces, the beep counts down and it explodes.
SceneObject& grenadeTemplate() {
    // Two colliders share the work: a trigger sphere of radius 0.14 on the grenade and a solid one
    // of 0.11 on the shell child. The shell starts inactive, and the projectile component receives
    // it as its secondary mesh and collider, so these three pointers must stay set together.
    SceneObject& grenade = SceneObject::createTemplate("Range Grenade");
    grenade.setLayer(2);
    grenade.addComponent<engine::Rigidbody>();
    grenade.addComponent<engine::SphereCollider>(0.14f).setIsTrigger(true);
    SceneObject& mesh = SceneObject::createTemplate("Range Grenade Mesh", &grenade.transform());
    mesh.transform().setLocalScale(Vector3(0.22f, 0.22f, 0.22f));
    giveMesh(mesh, engine::PrimitiveType::Sphere,
             colourMaterial("Grenade", Color(0.2f, 0.35f, 0.15f)));
    SceneObject& shell = SceneObject::createTemplate("Range Grenade Shell", &grenade.transform());
    shell.setLayer(2);
    auto& solid = shell.addComponent<engine::SphereCollider>(0.11f);
    // The material is made through the current engine, so an engine must be running when the
    // templates are built.
    auto& bounce = engine::Engine::current()->createSceneAsset<engine::PhysicMaterial>(
        "Grenade Bounce", 0.4f, 0.4f, 0.6f);
    solid.setMaterial(&bounce);
    shell.setActive(false);
    SceneObject& beeper = SceneObject::createTemplate("Range Grenade Beep", &grenade.transform());
    auto& source = beeper.addComponent<engine::AudioSource>();
    // Neither the source nor the beeper plays by itself on creation, so a freshly thrown grenade
    // is silent until its countdown.
    source.playOnAwake = false;
    auto& bip = beeper.addComponent<audioClipBip>();
    bip.playBipAtStart = false;
    bip.playRate = 0.45f;
    bip.increasePlayRateSpeed = 0.08f;
    bip.increasePitchSpeed = 0.06f;
    bip.soundClip = tone("Grenade Beep", 1400, 0.08f, 20);
    bip.mainAudioSource = &source;
    auto& shot = grenade.addComponent<projectileSystem>();
    shot.bulletMesh = &mesh;
    shot.secondaryBulletMesh = &shell;
    shot.secondaryBulletMeshCollider = &solid;
    shot.disableProjectileMeshOnImpact = true;
    return grenade;
}

// One surface kind of the scene's impact table; returns its index.
int addSurfaceKind(const char* name, SceneObject& mark, SceneObject& burst, float pitch) {
    // Uses the scene's decal manager where there is one and creates it otherwise. The returned
    // index is the entry's place in the table: on an empty table concrete gets 0 and metal 1,
    // after three earlier entries 3 and 4. Removing or reordering entries later would make
    // surfaces answer with the wrong mark.
    decalManager* manager = decalManager::Instance();
    if (!manager) manager = &SceneObject::create("Decal Manager").addComponent<decalManager>();
    decalManager::impactInfo entry;
    entry.name = name;
    entry.surfaceName = name;
    entry.scorch = &mark;
    entry.impactParticles = &burst;
    entry.impactSound = tone(name, pitch, 0.25f, 14);
    manager->impactListInfo.push_back(entry);
    return int(manager->impactListInfo.size()) - 1;
}

// `kind` must be an index returned by addSurfaceKind; it is what ties this box to its mark, burst
// and sound. The box already has a renderer, so only its material is replaced.
SceneObject& surface(const char* name, Vector3 centre, Vector3 size, int kind, Color color) {
    SceneObject& s = box(name, centre, size);
    s.getComponent<engine::MeshRenderer>()->setSharedMaterial(colourMaterial(name, color));
    s.addComponent<decalTypeInformation>().impactDecalIndex = kind;
    return s;
}

// The range's show: once the player has come close, the turret fires its programme once; when
// it is over the player is sent back to the strip.
class ProjectileRange : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // A shot whose template is empty is skipped without a journal line. The crate reference
    // doubles as a flag: watchGrenade clears it after reporting the push.
    Ref<SceneObject> round, spike, grenade, crate;
    Ref<SceneObject> grenadeScorch, grenadeBlast;

    void update() override {
        const float now = levelTime();
        // A negative start time means the show has not begun. Until the area's time has come and a
        // player is within 12 m of the watch spot, each frame ends here. Walking down x -2.5 the
        // player crosses that limit near z -12.5, so the turret opens fire before the walk is
        // over.
        if (startTime < 0) {
            if (now < kProjectilesAreaStart) return;
            SceneObject* player = SceneObject::findWithTag("Player");
            if (!player || (player->transform().position() - kWatchSpot).magnitude() > 12) return;
            startTime = now;
            // Measured now and not when the crate was built, so the distance reported later covers
            // this show alone, even if a load has put the crate somewhere else.
            crateStart = crate ? crate->transform().position() : Vector3();
            note("projectiles: the turret starts firing");
        }
        // Shots are fired in a loop, so a long frame loses none: if the first frame after the
        // start comes at t = 1.0, shots 0, 1 and 2 go off together in order.
        const float t = now - startTime;
        while (next < 7 && t >= kTimes[next]) fire(next++);
        watchGrenade();
        // Once the blast has settled (or the grenade is long overdue), the player walks back.
        if (!sentBack && ((exploded && now > explodedAt + 0.5f) || t > 8)) {
            // Set before the pilot is looked up, so the walk back is ordered once. The 0.5 s wait
            // after the blast is longer than the 0.4 s after which watchGrenade reports the crate,
            // so that line is written first.
            sentBack = true;
            if (auto* pilot = SceneObject::findWithTag("Player")->getComponent<DemoPilot>())
                pilot->addSteps({DemoPilot::walkToStep(now, "run back to the strip",
                                                       Vector3(-2.5f, 0, -2.5f), true, 0.6f)});
        }
    }

  private:
    // Seconds after the show starts, one per shot index in fire. The times must rise, because the
    // loop stops at the first shot that is not yet due, and the 7 in that loop must match the
    // table's length.
    static constexpr float kTimes[7] = {0.0f, 0.5f, 0.9f, 1.3f, 1.7f, 2.1f, 2.5f};
    float startTime = -1;
    int next = 0;
    Vector3 crateStart;
    // The grenade in flight, empty before the throw and again after the explosion. If it vanishes
    // without exploding, `exploded` stays false and the 8 s limit in update sends the player back.
    Ref<projectileSystem> lobbed;
    bool touchedDown = false, exploded = false, sentBack = false;
    float explodedAt = 0;

    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + line);
    }

    // Copies a template at the muzzle, turned towards the aim point, resets it and gives it its
    // record. It does not start the projectile: the caller does that, which leaves room to add
    // listeners or switches first.
    projectileSystem* launch(SceneObject& original, Vector3 aim, const projectileInfo& info) {
        const Quaternion look = Quaternion::lookRotation(aim - kMuzzle);
        SceneObject& copy = engine::instantiate(original, kMuzzle, look);
        projectileSystem* p = copy.getComponent<projectileSystem>();
        p->checkToResetProjectile();
        p->setProjectileInfo(info);
        return p;
    }

    // The settings the shots share; each shot changes its own copy. No owner is set. The damage
    // and scorch masks leave out layer 2, so the spike and the grenade are not taken for targets.
    static projectileInfo baseRecord() {
        projectileInfo info;
        info.owner = nullptr;
        info.targetToDamageLayer.value = kHitLayers;
        info.targetForScorchLayer.value = kHitLayers;
        info.scorchRayCastDistance = 1.5f;
        info.useDisableTimer = true;
        info.noImpactDisableTimer = 6;
        info.impactDisableTimer = 0.2f;
        return info;
    }

    // Shot 0 is the spike and shot 1 the grenade. From 2 on, even numbers go to the concrete and
    // odd ones to the metal: 2, 4 and 6 against 3 and 5.
    void fire(int index) {
        if (index == 0) shootSpike();
        if (index == 1) lobGrenade();
        if (index >= 2) shootRound(index % 2 == 0 ? kConcreteAim : kMetalAim);
    }

    void shootRound(Vector3 aim) {
        if (!round) return;
        projectileInfo info = baseRecord();
        info.useRayCastShoot = true;
        info.useFakeProjectileTrails = true;
        info.impactForceApplied = 2;
        projectileSystem* p = launch(*round, aim, info);
        const Vector3 direction = (aim - kMuzzle).normalized();
        engine::RaycastHit hit;
        // On a miss there is no surface to report, so the round is started, its trail is sent to
        // the end of the 40 m ray and the round is destroyed. The targets are about 12 m away, so
        // this happens only if they are gone or moved.
        if (!engine::Physics::raycast(kMuzzle, direction, hit, 40, kHitLayers) || !hit.collider) {
            p->initializeProjectile();
            p->creatFakeProjectileTrail(kMuzzle + direction * 40);
            p->setDestroyTrailAfterTimeState(true);
            p->destroyProjectile();
            return;
        }
        // The ray has already found the target, so the round does not have to fly: the trail is
        // sent to the hit point and the projectile is handed the collider, point and direction
        // directly.
        p->creatFakeProjectileTrail(hit.point);
        p->rayCastShoot(hit.collider.get(), hit.point, direction);
        note("projectiles: tracer round hit " + hit.collider->sceneObject().name());
    }

    void shootSpike() {
        if (!spike) return;
        projectileInfo info = baseRecord();
        info.projectileSpeed = 45;
        // At 45 m/s the spike covers 0.75 m in a sixtieth of a second, more than the wall's 0.4 m
        // depth. The ray check is there for such steps, where the small trigger could pass
        // through.
        info.useRaycastCheckingOnRigidbody = true;
        info.adhereToSurface = true;
        // Turns off the timer that baseRecord switches on, since the spike is meant to stay in the
        // wall.
        info.useDisableTimer = false;
        projectileSystem* p = launch(*spike, kSpikeAim, info);
        p->useEventOnAdhereToSurface = true;
        // Added before the projectile is started, so no hit can come before the listener. It
        // captures this range, which therefore has to outlive the spike.
        p->eventOnAdhereToSurface.addListener([this](SceneObject* into) {
            note(std::string("projectiles: spike stuck in ") + (into ? into->name() : "nothing"));
        });
        p->initializeProjectile();
    }

    void lobGrenade() {
        if (!grenade) return;
        projectileInfo info = baseRecord();
        info.launchProjectile = true;
        info.isExplosive = true;
        info.useExplosionDelay = true;
        info.explosionDelay = 1.6f;
        info.explosionRadius = 4;
        info.explosionForce = 14;
        info.forceMode = engine::ForceMode::Impulse;
        info.impactDisableTimer = 0.5f;
        info.scorch = grenadeScorch;
        info.impactParticles = grenadeBlast;
        const Vector3 landing(0.5f, 0, -32);
        projectileSystem* p = launch(*grenade, landing, info);
        p->initializeProjectile();
        // Thrown in an arc that comes down 0.9 s later at the landing point.
        const float flight = 0.9f;
        const Vector3 gap = landing - kMuzzle;
        // The gap is (-1, -1.4, -6), giving a velocity of about (-1.11, 2.86, -6.67). The vertical
        // part adds half of gravity times the flight time, which makes up for the fall: 2.86 * 0.9
        // - 0.5 * 9.81 * 0.81 is -1.4, the drop from muzzle to ground. It holds for a gravity of
        // 9.81 and no drag.
        const Vector3 velocity(gap.x / flight, gap.y / flight + 0.5f * 9.81f * flight,
                               gap.z / flight);
        // Set after initializeProjectile, so the arc replaces any speed the body got there.
        if (Rigidbody* body = p->getProjectileRigibody()) body->setVelocity(velocity);
        lobbed = p;
        note("projectiles: grenade thrown");
    }

    void watchGrenade() {
        // Waits 0.4 s after the blast so the crate has had time to move, then clears the reference
        // so the line is written once.
        if (exploded && crate && levelTime() > explodedAt + 0.4f) {
            const float moved = (crate->transform().position() - crateStart).magnitude();
            note(format("projectiles: the blast pushed the crate %.2f m", moved));
            crate = nullptr;
        }
        projectileSystem* p = lobbed.get();
        if (!p) return;
        if (!touchedDown && p->projectileWaitingToExplodeActive) {
            touchedDown = true;
            note("projectiles: grenade bounced, countdown beeping");
        }
        // The explosion is noticed by polling the projectile's flag. Letting go of the grenade
        // here ends the polling, and the time kept drives both the crate report and the walk back.
        if (!exploded && p->explosionActivated) {
            exploded = true;
            explodedAt = levelTime();
            const float away =
                crate ? (crate->transform().position() - p->transform().position()).magnitude() : 0;
            note(format("projectiles: grenade exploded %.1f m from the crate", away));
            lobbed = nullptr;
        }
    }
};

}  // namespace

// The surface kinds come first because the wall and the plate need their indices. The journal is
// kept by address in the driver, so it must outlive the level's objects.
void buildProjectilesArea(std::vector<std::string>& journal) {
    const int concrete = addSurfaceKind(
        "Concrete", decalTemplate("Concrete Mark", Color(0.15f, 0.15f, 0.16f), 0.16f),
        burstTemplate("Concrete Dust", Color(0.75f, 0.72f, 0.66f), 24, 2.5f, 0.07f), 220);
    const int metal =
        addSurfaceKind("Metal", decalTemplate("Metal Mark", Color(0.95f, 0.6f, 0.25f), 0.1f),
                       burstTemplate("Metal Sparks", Color(1, 0.85f, 0.3f), 30, 5, 0.04f), 1800);
    surface("Range Concrete Wall", Vector3(-1, 1.5f, -38.2f), Vector3(5, 3, 0.4f), concrete,
            Color(0.62f, 0.6f, 0.57f));
    surface("Range Metal Plate", Vector3(5, 1.5f, -38.05f), Vector3(3, 3, 0.1f), metal,
            Color(0.45f, 0.5f, 0.56f));
    box("Range Turret", Vector3(1.5f, 0.6f, -25.6f), Vector3(0.5f, 1.2f, 0.5f));

    // The crate stands about 1.9 m from the grenade's landing point, inside the blast radius of 4,
    // and its mass of 2 is light enough for a visible push.
    SceneObject& crateObject =
        box("Range Crate", Vector3(1.6f, 0.4f, -33.5f), Vector3(0.8f, 0.8f, 0.8f));
    auto& body = crateObject.addComponent<engine::Rigidbody>();
    body.setMass(2);
    // Where the blast threw it, a save keeps.
    makeLooseObjectPersistent(crateObject, crateObject.name());

    SceneObject& driver = SceneObject::create("Projectile Range");
    auto& range = driver.addComponent<ProjectileRange>();
    range.journal = &journal;
    range.round = &roundTemplate();
    range.spike = &spikeTemplate();
    range.grenade = &grenadeTemplate();
    range.crate = &crateObject;
    range.grenadeScorch = &decalTemplate("Blast Mark", Color(0.08f, 0.08f, 0.08f), 0.9f);
    range.grenadeBlast = &burstTemplate("Grenade Blast", Color(1, 0.55f, 0.15f), 80, 6, 0.16f);
    journal.push_back("Projectile range built: concrete wall, metal plate, turret, crate");
}

// The first point shares x -2.5 with the watch spot, so the second walk runs straight down the
// range's west edge. The start times rise in list order: 345.0, 345.1 and 345.2.
std::vector<DemoPilot::Step> projectilesAreaSteps() {
    const float t = kProjectilesAreaStart;
    return {
        DemoPilot::walkToStep(t, "to the west edge of the firing range", Vector3(-2.5f, 0, -3),
                              true, 0.6f),
        DemoPilot::walkToStep(t + 0.1f, "down to the projectile range", kWatchSpot, true, 0.5f),
        // The range sends the player back once its show is over.
        DemoPilot::Step{t + 0.2f, "watch the projectile range", 0, 0, false, false},
    };
}

}  // namespace content
