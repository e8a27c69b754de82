/*
 * Runs the hazard yard from a driver component on the player, which sets the objects out when the
 * time window opens and destroys them just before it closes. Each frame the driver aims the
 * turret, looks for changes worth a journal line and then tries the current entry of a list of
 * scripted steps. The pilot's walk is a separate timed list; the two meet through the player's
 * position, since several steps wait until he stands at a given spot. The yard must be set out
 * before the steps run, because they read the barrel, the turret and the player's weapons that are
 * found then.
 */
#include "content/levels/course/demoHazards.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/levels/areaDriver.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/tracedRound.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/laserAttachment.h"
#include "src/combat/damage/applyHealOnArea.h"
#include "src/combat/damage/damageOrHealTrigger.h"
#include "src/combat/damage/simpleBreakObject.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/damageScreenSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Where things stand: the barrel north of the stand, the turret's post in the yard's north
// corner, the two plates west of the stand.
const Vector3 kStand(13, 0, 40.5f);
const Vector3 kBarrel(13, 0, 46);
// The middle of the drum, which is 1.2 high and centred 0.6 above the ground.
const Vector3 kBarrelAim(13, 0.6f, 46);
// About 9 m from the stand, well inside the 16 m within which aimTurret lets the turret fire.
const Vector3 kTurretPost(8, 0, 48);
const Vector3 kDamagePlate(10, 0, 42);
const Vector3 kHealPlate(7, 0, 42);
// The way there and back along the open ground east of the course: past the yard's travel
// station and the bell, between the ledge and the camera wall, then north.
const Vector3 kEastStrip(16.6f, 0, 0.3f), kPastBell(16.6f, 0, 10.2f);
const Vector3 kPastWall(14.8f, 0, 13.5f), kYardGate(14.8f, 0, 38.5f);
const Vector3 kStripEnd(14, 0, -2);

// The turret's round: a ray shot with a short tracer.
SceneObject& turretRound() {
    return tracedRound("Turret Round", "Turret Tracer",
                       {0.12f, 0.05f, 0.01f, Color(1, 0.3f, 0.2f, 1), Color(1, 0.2f, 0.1f, 0)});
}

// Plays the area with the player's keys and mouse, points the turret at the player while it
// may fire, and writes what happens into the journal.
class HazardsDriver : public AreaDriver {
  public:
    HazardsDriver() : AreaDriver("hazards") {}

    // What clearAway destroys. Entries are tested first, as an object may have gone before the
    // window ends. Anything new that is created without a parent from this list has to be added
    // here.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<simpleBreakObject> barrel;
    engine::Ref<simpleWeaponSystem> turret;
    engine::Ref<damageScreenSystem> overlay;
    engine::Ref<health> life;
    // Set once the shooting at the barrel is over, or at once when there is no weapon; reset on
    // the healing plate and in clearAway.
    bool turretOn = false;
    // The health's own setting from before the yard switched the attacker event on, put back by
    // clearAway.
    bool attackerEventWasOn = false;
    engine::ListenerToken attackerListener;

    // Taps are dealt with before the window is tested, and a false from letGoOfTaps ends the
    // frame, so no new step starts until it returns true.
    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kHazardsStart || now >= kHazardsEnd + 1)) return;
        if (!started) begin();
        progress.keep(phase);
        // Clearing starts half a second before the end while the window test above lets frames
        // through until one second after it. That leaves 1.5 seconds in which a slow frame can
        // still reach this line.
        if (!AreaDriver::playedByHand() && !cleared && now >= kHazardsEnd - 0.5f) clearAway();
        if (cleared) return;
        aimTurret(now);
        watch();
        watchLaserSight();
        // Steers on every frame, also between clicks, so the view stays on the target. The test of
        // weapons has to come before view(), which gives null without them.
        if (lookTarget && weapons) steerLookToward(*weapons->playerInput, *view(), lookPoint);
        // The watchers above keep running after the last step, so late events such as the fading
        // overlay are still noted.
        if (now < waitUntil || phase >= steps.size()) return;
        // A step that returns false is tried again next frame; one that returns true hands over to
        // the next after a pause of 0.3 seconds.
        if (steps[phase]()) {
            ++phase;
            waitUntil = now + 0.3f;
        }
    }

  private:
    bool started = false, cleared = false;
    size_t phase = 0;
    // The step reached, kept through a load the pilot makes.
    PhaseProgress progress{"hazards"};
    // Level time before which no step is tried.
    float waitUntil = 0;
    std::vector<std::function<bool()>> steps;
    // Null when the player has no weapons manager or that manager has no input. Code that finds it
    // set relies on playerInput having been there in begin.
    playerWeaponsManager* weapons = nullptr;
    Vector3 lookPoint;
    bool lookTarget = false;
    int shots = 0;
    float lastClickAt = 0;
    // The turret's lastShoot as last seen; a later value there means a new shot.
    float lastShotAt = 0;
    // Negative until the first reading, so the first frame can't count as a loss of health.
    float lastHealth = -1;
    // Latches: each note about the overlay is written once, however often the screen lights up
    // again.
    bool overlayShown = false, overlayFaded = false;
    bool healed = false, piecesGone = false, turretHit = false;
    engine::Ref<laserAttachment> sight;
    int dotNotes = 0;
    engine::Ref<SceneObject> dotOn;

    // A laser sight on the drawn weapon, its red dot on what the beam meets, a character too. The
    // aim's camera ray passes over the shoulder, beside the player's own capsule, and the beam
    // starts at the weapon in front of it; the dot has no collider, so the beam never meets it.
    void fitLaserSight() {
        // Without a current weapon no sight is made and the sight reference stays empty, which
        // watchLaserSight and the holstering step both allow for.
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        if (!gun) return;
        SceneObject& sightObject = SceneObject::create("Laser Sight", &gun->transform());
        sightObject.transform().setLocalPosition(Vector3(0, 0.06f, 0.25f));
        auto& line = sightObject.addComponent<engine::LineRenderer>();
        line.startWidth = line.endWidth = 0.01f;
        line.startColor = line.endColor = Color(1, 0.1f, 0.1f, 1);
        // Unlike the sight, the dot is no child of the weapon, so it doesn't inherit the weapon's
        // movement. For the same reason both objects go into setOut separately.
        SceneObject& dotObject = SceneObject::create("Laser Dot");
        dotObject.transform().setLocalScale(Vector3(0.06f, 0.06f, 0.06f));
        dotObject.addComponent<engine::MeshFilter>().setSharedMesh(
            engine::RenderSystem::instance().primitive(engine::PrimitiveType::Sphere));
        dotObject.addComponent<engine::MeshRenderer>().setSharedMaterial(
            colourMaterial("Laser Dot", Color(1, 0.05f, 0.05f, 1)));
        dotObject.setActive(false);
        auto& laser = sightObject.addComponent<laserAttachment>();
        laser.layer.value = kPlayerShotLayers;
        laser.useLaserDot = true;
        laser.laserDot = &dotObject;
        laser.weaponManager = gun;
        laser.IkWeaponManager = weapons->currentIKWeapon;
        laser.weaponsManager = weapons;
        laser.lRenderer = &line;
        sight = &laser;
        setOut.push_back(&sightObject);
        setOut.push_back(&dotObject);
    }

    engine::Transform* view() const {
        return weapons ? weapons->getMainCameraTransform() : nullptr;
    }
    // Adds a half and cuts off the fraction, which rounds to the nearest whole number: 85.6 reads
    // 86 and 85.4 reads 85. Without a health component the text is a question mark.
    std::string healthText() const {
        return life ? std::to_string(static_cast<int>(life->healthAmount + 0.5f)) : "?";
    }

    // Finds the weapons and the health before the yard is set out, because the overlay is built
    // only when the health is known.
    void begin() {
        started = true;
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
        // Aiming and shooting steer through playerInput, so a manager without it is treated as no
        // weapons at all and the script skips to the plates.
        if (weapons && !weapons->playerInput) weapons = nullptr;
        life = registry ? registry->getHealth() : nullptr;
        setOutYard(registry);
        steps = script();
    }

    void setOutYard(playerComponentsManager* registry) {
        // The barrel: a health of 30 whose death breaks it into six staves that fade away.
        engine::Material* wood = colourMaterial("Barrel Wood", Color(0.75f, 0.35f, 0.12f, 1));
        SceneObject& drum = meshCube("Hazard Barrel", kBarrel + Vector3(0, 0.6f, 0),
                                     Vector3(0.8f, 1.2f, 0.8f), wood);
        drum.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        setOut.push_back(&drum);
        SceneObject& pieces = SceneObject::create("Hazard Barrel Pieces");
        pieces.transform().setPosition(kBarrel);
        for (int i = 0; i < 6; ++i) {
            // Staves round the barrel's axis, each leaning out a little so that it falls away.
            const float a = static_cast<float>(i) * 1.047f;
            SceneObject& stave = meshCube(
                "Barrel Stave",
                kBarrel + Vector3(0.25f * std::cos(a), 0.35f + 0.1f * (i % 2), 0.25f * std::sin(a)),
                Vector3(0.2f, 0.6f, 0.2f), wood, &pieces.transform());
            // Tilts the top by 12 degrees away from the axis. Stave 0 lies toward +x and turns -12
            // about z, which swings its top toward +x as well.
            stave.transform().setRotation(
                engine::Quaternion::euler(12 * std::sin(a), 0, -12 * std::cos(a)));
        }
        // The staves stand inside the drum's own space, so they stay hidden until it breaks.
        pieces.setActive(false);
        setOut.push_back(&pieces);
        auto& breaker = drum.addComponent<simpleBreakObject>();
        breaker.breakInPieces = true;
        breaker.brokenObjectPiecesParent = &pieces;
        breaker.removePiecesParent = true;
        breaker.disableMainObject = true;
        breaker.disableMainObjectMesh = true;
        breaker.canBreakWithCollisionsEnabled = false;
        breaker.fadePiecesEnabled = true;
        breaker.fadePiecesSpeed = 2;
        breaker.timeToRemovePieces = 3;
        breaker.destroyFadedPieces = true;
        breaker.explosionForceToPieces = 4;
        barrel = &breaker;
        health& drumHealth = drum.addComponent<health>();
        drumHealth.impactDecalIndex = -1;
        drumHealth.healthAmount = 30;
        drumHealth.maxHealthAmount = 30;
        // The listener holds a reference it can test rather than a bare pointer, so a death
        // reported after the breaker has gone does nothing.
        engine::Ref<simpleBreakObject> breakRef(&breaker);
        // Shots lower the drum's health, its death breaks it here, and the shooting step and
        // watch() learn of it through the breaker's broken flag.
        drumHealth.deadFuncionCall.addListener([breakRef] {
            if (breakRef) breakRef->activateBreakObject();
        });
        // Broken before a save, it breaks again as the level built from it sets it out.
        makeHealthPersistent(drumHealth, drum.name());

        // The turret: a post and a head that carries the standalone shooter.
        SceneObject& post =
            box("Hazard Turret Post", kTurretPost + Vector3(0, 0.7f, 0), Vector3(0.4f, 1.4f, 0.4f));
        setOut.push_back(&post);
        SceneObject& head =
            meshCube("Hazard Turret", kTurretPost + Vector3(0, 1.6f, 0), Vector3(0.5f, 0.4f, 0.5f),
                     colourMaterial("Turret Steel", Color(0.35f, 0.38f, 0.42f, 1)));
        setOut.push_back(&head);
        // A child of the head, set forward along its z axis, so turning the head carries the
        // muzzle round to point at the player.
        SceneObject& muzzle = SceneObject::create("Hazard Turret Muzzle", &head.transform());
        muzzle.transform().setLocalPosition(Vector3(0, 0, 0.8f));
        auto& gun = head.addComponent<simpleWeaponSystem>();
        weaponInfo& w = gun.weaponSettings;
        w.Name = "Yard Turret";
        w.projectilePosition = {&muzzle.transform()};
        w.projectilesPerShoot = 1;
        w.useRayCastShoot = true;
        w.useFakeProjectileTrails = true;
        w.projectileDamage = 4;
        w.fireRate = 1.0f;
        w.clipSize = 30;
        w.infiniteAmmo = true;
        gun.weaponProjectile = &turretRound();
        gun.projectilesPoolEnabled = false;
        // The weapon expects a camera to aim with; given the muzzle, it follows the turret's
        // facing and not the player's view.
        gun.mainCameraTransform = &muzzle.transform();
        gun.targetToDamageLayer = ~0;
        gun.playerControllerGameObject = &head;
        turret = &gun;

        // The plates: a drain that takes 5 every half second, a heal that gives 20.
        auto plate = [&](const char* name, Vector3 at, Color color) -> SceneObject& {
            // The visible floor is 0.04 thick and centred at 0.02, so it lies flat on the ground.
            // The effect needs a separate trigger volume that reaches from the ground to 2 m up.
            SceneObject& floor = meshCube(name, at + Vector3(0, 0.02f, 0),
                                          Vector3(2.4f, 0.04f, 2.4f), colourMaterial(name, color));
            setOut.push_back(&floor);
            SceneObject& volume = SceneObject::create(std::string(name) + " Volume");
            volume.setLayer(kTriggerVolumeLayer);
            volume.transform().setPosition(at + Vector3(0, 1, 0));
            volume.addComponent<engine::BoxCollider>(Vector3(2.4f, 2, 2.4f)).setIsTrigger(true);
            setOut.push_back(&volume);
            // The volume is returned, not the floor, since the effect component must sit on the
            // object with the trigger collider.
            return volume;
        };
        auto& drain = plate("Damage Plate", kDamagePlate, Color(0.8f, 0.1f, 0.1f, 1))
                          .addComponent<damageOrHealTrigger>();
        drain.useWithPlayer = true;
        drain.removeAmountEnabled = true;
        drain.canHeal = true;
        drain.healRate = 0.5f;
        drain.healtAmount = 5;
        auto& heal = plate("Healing Plate", kHealPlate, Color(0.1f, 0.75f, 0.25f, 1))
                         .addComponent<applyHealOnArea>();
        heal.useEffectRate = true;
        heal.effectRate = 0.5f;
        heal.effectAmount = 20;
        // Turns the player's layer number into a mask with that single bit: layer 8 would give
        // 256. Objects on other layers are left out of the healing.
        heal.layerToAffect = 1 << sceneObject().layer();
        heal.mainCollider = heal.sceneObject().getComponent<engine::BoxCollider>();
        // Switched on last, after the rate, amount, mask and collider are in place. At 20 every
        // half second it restores 40 health a second.
        heal.setEffectActiveState(true);

        // The red overlay over the whole screen, fed by the player's hits.
        if (life && registry) {
            // Without a health component none of this is built, overlay stays empty and watch()
            // passes over it.
            SceneObject& canvas = SceneObject::create("Hazard Damage Screen Canvas");
            canvas.addComponent<engine::RectTransform>();
            canvas.addComponent<engine::Canvas>().sortingOrder = 6;
            SceneObject& screen = SceneObject::create("Damage Screen", &canvas.transform());
            auto& rect = screen.addComponent<engine::RectTransform>();
            // Anchors at opposite corners with no extra size stretch the image over the whole
            // canvas at any resolution.
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            auto& image = screen.addComponent<engine::Image>();
            // Starts fully transparent; the alpha may rise to the 0.6 set below.
            image.color = Color(0.85f, 0, 0, 0);
            screen.setActive(false);
            setOut.push_back(&canvas);
            // Sits on the player himself, who outlives the yard, so it can't go into setOut and
            // clearAway destroys the component by itself.
            auto& d = sceneObject().addComponent<damageScreenSystem>();
            d.damageScreenEnabled = true;
            d.damageColor = Color(0.85f, 0, 0, 0);
            d.maxAlphaDamage = 0.6f;
            d.fadeToDamageColorSpeed = 4;
            d.fadeToTransparentSpeed = 0.6f;
            d.timeToStartToHeal = 1.5f;
            d.damageScreen = &screen;
            d.damageImage = &image;
            d.healtManager = life;
            d.player = &sceneObject();
            d.mainPlayerCamera = registry->getPlayerCamera();
            overlay = &d;
            engine::Ref<damageScreenSystem> ref(&d);
            // Must be read before the next line overwrites it, or clearAway would leave the event
            // switched on.
            attackerEventWasOn = life->useEventOnDamageWithAttacker;
            life->useEventOnDamageWithAttacker = true;
            attackerListener = life->eventOnDamageWithAttacker.addListener(
                [ref, self = engine::Ref<SceneObject>(&sceneObject())](SceneObject* attacker) {
                    // Hits from the yard's hazards: the hunger and radiation meters'
                    // own damage has no attacker.
                    if (ref && attacker && attacker != self.get())
                        ref->setDamageDirectionWithDamageScreen(attacker);
                });
        }
        note(
            "a barrel, a turret on a post, a red damage plate and a green healing plate at the "
            "course's north edge");
    }

    // The turret turns to the player's chest and fires at its rate while it is switched on.
    // Each surface the laser sight's dot comes to rest on, as the view swings onto the barrel.
    void watchLaserSight() {
        laserAttachment* dot = sight.get();
        // At most four notes, so that a dot sweeping over many surfaces doesn't fill the journal.
        if (!dot || dotNotes >= 4) return;
        const SceneObject* on = dot->lastObjectDetected.get();
        // Compares with the last surface noted, not with all earlier ones: going from wall to
        // barrel and back to the wall gives three notes.
        if (!dot->laserDotActive || !dot->hittingSurface || !on || on == dotOn.get()) return;
        // The reference type holds a non-const object, hence the cast; here the object is only
        // compared, not changed.
        dotOn = const_cast<SceneObject*>(on);
        ++dotNotes;
        note(std::string("the laser sight's dot is on the ") + on->name());
    }

    void aimTurret(float now) {
        if (!turretOn || !turret) return;
        engine::Transform& head = turret->transform();
        const Vector3 chest = transform().position() + Vector3(0, 1.2f, 0);
        // Turned before firing, so that the muzzle already points at the chest when the round
        // leaves.
        head.setRotation(engine::Quaternion::lookRotation(chest - head.position()));
        // Beyond 16 m the head still follows the player but doesn't fire.
        if (Vector3::distance(head.position(), chest) > 16) return;
        // Asked on every frame; how often a round really leaves is up to the weapon, so shots are
        // counted from lastShoot and not from these calls.
        turret->shootWeaponExternally();
        if (now > lastShotAt + 0.5f && turret->lastShoot > lastShotAt) {
            lastShotAt = turret->lastShoot;
            if (!turretHit) note("the turret fires at the player");
        }
    }

    // What the player sees: hits, the overlay, the plates' effects.
    void watch() {
        if (life) {
            const float h = life->healthAmount;
            // A hit is told by the fall in health between two frames while the turret is on: one
            // round of 4 takes 100 to 96. Falls of 0.1 or less are passed over.
            if (lastHealth >= 0 && h < lastHealth - 0.1f && turretOn && !turretHit) {
                turretHit = true;
                note("the turret hits the player, health " + healthText());
            }
            lastHealth = h;
        }
        if (overlay && overlay->damageScreen) {
            const bool on = overlay->damageScreen->activeSelf();
            // Waits for an alpha above 0.3, half of the overlay's maximum, so that the note means
            // a clearly visible red and not the first faint frame.
            if (on && !overlayShown && overlay->damageImage &&
                overlay->damageImage->color.a > 0.3f) {
                overlayShown = true;
                note("the red damage overlay is on screen");
            }
            if (overlayShown && !on && !overlayFaded) {
                overlayFaded = true;
                note("the damage overlay has faded");
            }
        }
        if (barrel && barrel->broken && !piecesGone) {
            bool any = false;
            // References to destroyed pieces test as empty, so the pieces count as gone once none
            // is left. The broken flag is tested first, as a standing barrel has lost nothing yet.
            for (const engine::Ref<SceneObject>& p : barrel->getPieces()) any = any || p;
            if (!any) {
                piecesGone = true;
                note("the barrel's pieces are gone");
            }
        }
    }

    // The steps run strictly in this order, and the jump in the second one counts on their
    // positions: adding or removing a step before the damage plate means changing that number too.
    std::vector<std::function<bool()>> script() {
        return {
            [this] {
                if (!standsAt(kStand)) return false;
                note("at the barrel, health " + healthText());
                return true;
            },
            [this] {
                if (!weapons) {
                    note("no weapon to draw");
                    turretOn = true;
                    // Index 5 is the damage plate step, past aiming, shooting and holstering,
                    // which all need a weapon. The false returned next matters: true would make
                    // update add one and skip the plate.
                    phase = 5;
                    return false;
                }
                tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
                return true;
            },
            [this] {
                // Waits for the weapon to be in hand, since the sight is fitted to the current
                // weapon.
                if (!weapons->isPlayerCarringWeapon()) return false;
                lookPoint = kBarrelAim;
                lookTarget = true;
                mouseTap(1, "right mouse button, aim at the barrel");
                fitLaserSight();
                return true;
            },
            [this] {
                // Tested before the ammunition, so a last round that breaks the barrel counts as a
                // success.
                if (barrel && barrel->broken) {
                    note("the barrel breaks into " + std::to_string(barrel->getPieces().size()) +
                         " pieces");
                    // Cleared together with the release, as update would otherwise take hold of
                    // the view again on the next frame.
                    lookTarget = false;
                    releaseLook(*weapons->playerInput);
                    return true;
                }
                playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
                // Gives up after eight clicks, or when magazine and reserve are both empty, so
                // that a barrel left standing can't hold up the plates.
                if (shots >= 8 || (gun && gun->getProjectilesInMagazine() == 0 &&
                                   gun->getRegularRemainAmmo() == 0)) {
                    note("the barrel still stands");
                    lookTarget = false;
                    releaseLook(*weapons->playerInput);
                    return true;
                }
                // One shot at a time: the next waits until this one has landed.
                if (levelTime() < lastClickAt + 0.4f) return false;
                // No click until the view has been brought onto the barrel; the step simply comes
                // back next frame.
                if (!steerLookToward(*weapons->playerInput, *view(), kBarrelAim)) return false;
                lastClickAt = levelTime();
                ++shots;
                mouseTap(0, "left mouse button, shoot the barrel");
                // Still false after a click: the step stays current so that later frames can see
                // whether the barrel broke.
                return false;
            },
            [this] {
                if (laserAttachment* dot = sight.get()) dot->setLaserEnabledState(false);
                tap(KeyCode::G, "press G, holster");
                // The turret wakes only now, so the player isn't under fire while he aims at the
                // barrel.
                turretOn = true;
                return true;
            },
            [this] {
                // The tolerance of 0.7 is less than the plate's half width of 1.2, so a player who
                // passes is well on the plate.
                if (!standsAt(kDamagePlate, 0.7f)) return false;
                note("on the damage plate, health " + healthText());
                return true;
            },
            [this] {
                if (!standsAt(kHealPlate, 0.7f)) return false;
                // Switched off so that no further rounds take health while the next step waits for
                // it to be full.
                turretOn = false;
                note("on the healing plate, health " + healthText());
                return true;
            },
            [this] {
                // Without a health component this stays false for good, which holds nothing up as
                // it is the last step.
                if (!life || life->healthAmount < life->maxHealthAmount) return false;
                healed = true;
                note("healed to full health, " + healthText());
                return true;
            },
        };
    }

    void clearAway() {
        cleared = true;
        turretOn = false;
        if (overlay) {
            // Hidden first, so no red is left on the screen when the system that fades it is gone.
            if (overlay->damageScreen) overlay->damageScreen->setActive(false);
            engine::Object::destroy(overlay.get());
        }
        if (life) {
            // Both the listener and the saved setting exist whenever life does, as they are made
            // under the same condition in setOutYard. The health belongs to the player and lives
            // on, so it must be handed back as it was.
            life->eventOnDamageWithAttacker.removeListener(attackerListener);
            life->useEventOnDamageWithAttacker = attackerEventWasOn;
        }
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) SceneObject::destroy(o.get());
        setOut.clear();
        // setOut holds the staves' group but not the staves themselves; those the breaker still
        // lists are destroyed one by one.
        if (barrel)
            for (const engine::Ref<SceneObject>& p : barrel->getPieces())
                if (p) SceneObject::destroy(p.get());
        note("the yard is taken away");
    }
};

}  // namespace

void buildHazardsArea(std::vector<std::string>& journal) {
    journal.push_back("Hazard yard built: set out as its window opens");
}

void addHazardsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    if (!player.getComponent<playerComponentsManager>()) return;
    // The driver keeps a pointer to the journal, so the journal has to outlive the player's
    // component.
    player.addComponent<HazardsDriver>().journal = &journal;
}

std::vector<DemoPilot::Step> hazardsAreaSteps() {
    using S = DemoPilot;
    const float t = kHazardsStart;
    // The first legs are timed 0.1 seconds apart though they cover some 41 m from the east strip
    // to the stand, so these times give their order, not their arrival. The damage plate waits
    // until 20 seconds in, which leaves time for the barrel. The 2.5 seconds until the next leg
    // cost about 25 health at 5 per half second, and the way out retraces the way in.
    return {
        S::walkToStep(t, "run east along the strip", kEastStrip, true, 0.8f),
        S::walkToStep(t + 0.1f, "run north past the bell", kPastBell, true, 0.8f),
        S::walkToStep(t + 0.2f, "run between the ledge and the camera wall", kPastWall, true, 0.8f),
        S::walkToStep(t + 0.3f, "run north to the yard", kYardGate, true, 0.8f),
        S::walkToStep(t + 0.4f, "run to the barrel", kStand, true, 0.3f),
        S::walkToStep(t + 20, "run onto the damage plate", kDamagePlate, true, 0.4f),
        S::walkToStep(t + 22.5f, "run onto the healing plate", kHealPlate, true, 0.4f),
        S::walkToStep(t + 26.5f, "run out of the yard", kYardGate, true, 0.8f),
        S::walkToStep(t + 26.6f, "run south between the camera wall and the ledge", kPastWall, true,
                      0.8f),
        S::walkToStep(t + 26.7f, "run south past the bell", kPastBell, true, 0.8f),
        S::walkToStep(t + 26.8f, "run back to the strip", kEastStrip, true, 0.8f),
        S::walkToStep(t + 26.9f, "run onto the strip", kStripEnd, true, 0.4f),
        S::Step{kHazardsEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
