// The weapon's add-ons: the laser sight's beam and dot, the HUD laser dot, the
// attachment-mounted weapon (its gate on the main weapon's view, shared ammunition, the push at
// the shot) and the weapon builder's part swap.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/combat/attachments/laserAttachment.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponBuilder.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponHUD/laserDotOnScreenSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Counts the contact callbacks bound to it.
struct ContactCounter : engine::Behaviour {
    int contacts = 0;
    void touched() { ++contacts; }
};

// A test calls character() first and laserOn() after it: the laser copies the firearm and held
// pointers, which are null until character() fills them. The tests then change flags on these
// objects, run frames with step() and read the laser's public state.
class WeaponAttachments : public CombatScene {
  protected:
    // A character with a weapons manager and a camera at eye height looking along +Z, and a
    // firearm aimed in third person.
    playerWeaponsManager* manager = nullptr;
    playerWeaponSystem* firearm = nullptr;
    IKWeaponSystem* held = nullptr;
    SceneObject* eye = nullptr;
    // The eye sits at (0, 1.6, 0) and the gun at (0.3, 1.3, 0.4) within the body, so the camera's
    // line and the weapon's line are parallel but apart. Tests depend on that gap to tell which of
    // the two lines a hit point came from.
    void character() {
        SceneObject& body = object("Character");
        eye = &object("Eye", &body.transform());
        eye->transform().setLocalPosition({0, 1.6f, 0});
        manager = &body.addComponent<playerWeaponsManager>();
        manager->mainCameraTransform = &eye->transform();
        SceneObject& weapon = object("Weapon", &body.transform());
        held = &weapon.addComponent<IKWeaponSystem>();
        SceneObject& gun = object("Gun", &weapon.transform());
        gun.transform().setLocalPosition({0.3f, 1.3f, 0.4f});
        firearm = &gun.addComponent<playerWeaponSystem>();
        firearm->weaponsManager = manager;
        firearm->IKWeaponManager = held;
        // Set on the firearm itself and not on the manager, because the laser is given the firearm
        // as its weaponManager. The mounted weapon's tests set the manager's own flags instead.
        firearm->aimingInThirdPerson = true;
    }
    // The laser stands 0.05 above and 0.3 ahead of its parent, which under the gun gives (0.3,
    // 1.35, 0.7) in the body's space. The line renderer goes on first, so it is already there when
    // the laser component is added.
    laserAttachment& laserOn(SceneObject& parent) {
        SceneObject& o = object("Laser", &parent.transform());
        o.transform().setLocalPosition({0, 0.05f, 0.3f});
        o.addComponent<engine::LineRenderer>();
        auto& l = o.addComponent<laserAttachment>();
        // With each bit set the mask leaves out no layer, so the walls and posts of the tests need
        // no layer of their own.
        l.layer = ~0;
        l.weaponManager = firearm;
        l.IkWeaponManager = held;
        return l;
    }
};

// The scene has no collider, so the beam has nothing to end on and runs its full laserDistance.
TEST_F(WeaponAttachments, TheLaserEndsFarAheadWhenAimedAtTheSky) {
    character();
    laserAttachment& l = laserOn(firearm->sceneObject());
    l.useLaserDot = true;
    SceneObject& dot = object("Dot");
    // The dot starts hidden here, so the check below shows that a miss leaves it hidden. In the
    // wall tests the same start means that a visible dot was switched on by the laser.
    dot.setActive(false);
    l.laserDot = &dot;
    step(5);
    engine::LineRenderer& line = *l.sceneObject().getComponent<engine::LineRenderer>();
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_FALSE(l.hittingSurface);
    EXPECT_FALSE(dot.activeSelf());
    EXPECT_EQ(l.laserDistance, 1000);
    // The tolerance of 1 is wider than the laser's own offset of 0.7 along z, so the check holds
    // whether the thousand units are counted from the origin or from the laser.
    EXPECT_NEAR(line.getPosition(1).z, 1000, 1);
}

TEST_F(WeaponAttachments, TheDotSitsOnTheWallAndContactsRunOncePerObject) {
    character();
    SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 10});
    // The box is 0.5 thick around z = 10, so its near face is at 10 - 0.25 = 9.75. It covers y
    // from -0.5 to 3.5, which takes in both the camera's height of 1.6 and the laser's of 1.35.
    wall.addComponent<engine::BoxCollider>(Vector3(10, 4, 0.5f));
    laserAttachment& l = laserOn(firearm->sceneObject());
    l.useLaserDot = true;
    SceneObject& dot = object("Dot");
    dot.setActive(false);
    l.laserDot = &dot;
    l.sendMessageOnContact = true;
    auto& counter = object("Counter").addComponent<ContactCounter>();
    l.contantFunctions.addPersistentListener(counter, &ContactCounter::touched);
    // Thirty frames on the same wall must still give one contact: the event belongs to the change
    // of object hit, not to each frame of touching.
    step(30);
    EXPECT_TRUE(l.hittingSurface);
    EXPECT_TRUE(dot.activeSelf());
    // The accepted range, 9.72 to 9.76, lies around a point 0.01 in front of the wall's face at
    // 9.75.
    EXPECT_NEAR(dot.transform().position().z, 9.74f, 0.02f);
    EXPECT_EQ(counter.contacts, 1);
    // An obstacle in front of the muzzle only: the rays disagree, no dot.
    SceneObject& post = object("Post");
    post.transform().setPosition(l.transform().position() + Vector3(0, 0, 0.6f));
    // The cube reaches 0.1 to each side of the laser's line, so it spans about x 0.2 to 0.4 and y
    // 1.25 to 1.45. The camera's line at x = 0, y = 1.6 passes beside it and still meets the wall,
    // which is what makes the two rays find different objects.
    post.addComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    step(5);
    EXPECT_FALSE(l.sameObjectFound);
    EXPECT_FALSE(dot.activeSelf());
    // Switched off: no beam.
    l.setLaserEnabledState(false);
    // No frame runs between the call and this check, so the switch has to act on the line renderer
    // at once.
    EXPECT_FALSE(l.sceneObject().getComponent<engine::LineRenderer>()->enabled());
}

TEST_F(WeaponAttachments, RecoilStopsTheAimAndAViewChangeMovesTheDotOnce) {
    character();
    SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 10});
    wall.addComponent<engine::BoxCollider>(Vector3(10, 4, 0.5f));
    laserAttachment& l = laserOn(firearm->sceneObject());
    l.useLaserDot = true;
    SceneObject& dot = object("Dot");
    dot.setActive(false);
    l.laserDot = &dot;
    step(5);
    EXPECT_TRUE(l.laserCanBeUsed);
    // Third person: the dot hangs from the weapons manager's object.
    EXPECT_EQ(dot.transform().parent(), &manager->transform());
    held->weaponOnRecoil = true;
    step(2);
    EXPECT_FALSE(l.laserCanBeUsed);
    // The recoil flag is still set here, so this shows that looking in the camera's direction
    // overrides the stop that recoil causes.
    l.alwaysLookInCameraDirection = true;
    step(2);
    EXPECT_TRUE(l.laserCanBeUsed);
    held->weaponOnRecoil = false;
    // First person: the dot goes under the laser's parent.
    firearm->carryingWeaponInFirstPerson = true;
    step(2);
    // Here the laser's parent is the gun. The test leaves aimingInThirdPerson set on the firearm,
    // so the first-person carry flag alone has to bring about this move.
    EXPECT_EQ(dot.transform().parent(), l.transform().parent());
    EXPECT_TRUE(l.firstPersonActive);
    // Back in third person with a holder for weapon parts outside the body: the dot hangs there.
    SceneObject& holder = object("Weapon Parts");
    // The holder is assigned while still in first person, before the view flag goes back, so it is
    // in place when the change of view picks a parent. It then takes precedence over the manager's
    // own object, which was the parent at the start of the test.
    manager->temporalParentForWeapons = &holder.transform();
    firearm->carryingWeaponInFirstPerson = false;
    step(2);
    EXPECT_EQ(dot.transform().parent(), &holder.transform());
    EXPECT_FALSE(l.firstPersonActive);
}

TEST_F(WeaponAttachments, TheEditorStopsTheAimAndTheManagerChoosesTheBeamsAxis) {
    character();
    SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 10});
    wall.addComponent<engine::BoxCollider>(Vector3(10, 4, 0.5f));
    laserAttachment& l = laserOn(firearm->sceneObject());
    step(5);
    EXPECT_TRUE(l.laserCanBeUsed);
    // With the attachment editor open the laser stops aiming and goes back to rest, straight
    // ahead of the weapon; the beam keeps the camera's last aim.
    manager->editingWeaponAttachments = true;
    step(30);
    EXPECT_FALSE(l.laserCanBeUsed);
    // The values x = 0 and y = 1.6 are on the camera's line; the laser's own line would give about
    // 0.3 and 1.35. The tolerance of 0.05 is far smaller than those gaps, so the check tells the
    // two apart.
    EXPECT_NEAR(l.hitPointPosition.x, 0, 0.05f);
    EXPECT_NEAR(l.hitPointPosition.y, 1.6f, 0.05f);
    // The manager's switch makes the beam follow the laser's own axis: it meets the wall straight
    // ahead of the laser.
    manager->useForwardDirectionOnLaserAttachments = true;
    step();
    EXPECT_TRUE(l.useForwardDirectionOnLaserAttachments);
    const Vector3 laser = l.transform().position();
    EXPECT_NEAR(l.hitPointPosition.x, laser.x, 0.01f);
    EXPECT_NEAR(l.hitPointPosition.y, laser.y, 0.01f);
    // The laser's axis runs straight along +Z, so z is that of the wall's near face: 10 less half
    // the thickness of 0.5.
    EXPECT_NEAR(l.hitPointPosition.z, 9.75f, 0.01f);
    // The forward-axis switch stays on, so closing the editor is by itself enough to let the laser
    // aim again.
    manager->editingWeaponAttachments = false;
    step();
    EXPECT_TRUE(l.laserCanBeUsed);
}

TEST_F(WeaponAttachments, TheHudDotNeverShowsAPointBehindTheCamera) {
    SceneObject& cam = object("Camera");
    auto& camera = cam.addComponent<engine::Camera>();
    SceneObject& icon = object("Icon");
    auto& hud = object("Hud").addComponent<laserDotOnScreenSystem>();
    hud.mainCamera = &camera;
    hud.laserDotIcon = &icon;
    hud.setLasetDotIconActiveState(true);
    hud.updateLaserDotPosition({0, 0, 10});
    EXPECT_TRUE(icon.activeSelf());
    // A point on the camera's axis projects to the middle of the screen whether it is 10 in front
    // or 10 behind. The screen position can't tell them apart, so the icon has to depend on the
    // sign of the depth.
    hud.updateLaserDotPosition({0, 0, -10});
    EXPECT_FALSE(icon.activeSelf());
    // The icon comes back through the position update alone, without a second call to
    // setLasetDotIconActiveState.
    hud.updateLaserDotPosition({0, 0, 5});
    EXPECT_TRUE(icon.activeSelf());
}

// mount() prepares a weapon that could shoot but leaves the manager's carry and aim flags to each
// test. Those flags decide whether a trigger press on the mounted weapon has any effect.
class MountedWeapon : public WeaponAttachments {
  protected:
    weaponSystem* mounted = nullptr;
    // Builds on character(), then fills the mounted weapon's settings before getWeaponComponents()
    // and the first frames run. The parameter picks the magazine that shots and reloads use: the
    // mounted weapon's own 2 rounds with 4 in reserve, or the main firearm's 10.
    void mount(bool sharedAmmo) {
        character();
        SceneObject& under = object("Launcher", &firearm->transform());
        SceneObject& muzzle = object("Launcher Muzzle", &under.transform());
        mounted = &under.addComponent<weaponSystem>();
        SceneObject& round = SceneObject::createTemplate("Launcher Round");
        round.addComponent<projectileSystem>();
        mounted->weaponProjectile = &round;
        mounted->projectilesPoolEnabled = false;
        mounted->weaponSettings.projectilePosition = {&muzzle.transform()};
        mounted->weaponSettings.projectilesPerShoot = 1;
        // Frames last a sixtieth of a second, so half a second is 30 of them. The 40 frames run
        // further down get past it, and so does the wait between two shots in the shell test.
        mounted->weaponSettings.fireRate = 0.5f;
        mounted->weaponSettings.clipSize = 2;
        mounted->weaponSettings.remainAmmo = 4;
        mounted->weaponSettings.reloadTime = 0.5f;
        mounted->IKWeaponManager = held;
        mounted->useAmmoFromMainPlayerWeaponSystem = sharedAmmo;
        mounted->mainPlayerWeaponSystem = firearm;
        firearm->weaponSettings.clipSize = 10;
        firearm->weaponSettings.ammoPerClip = 10;
        mounted->getWeaponComponents(manager);
        // The first shot needs the clock past the fire rate.
        step(40);
        // The manager lets weapons input through: a current weapon is held.
        manager->anyWeaponAvailable = true;
        manager->weaponsModeActive = true;
        // The manager's current weapon and the weapon's own currentWeapon flag are set together,
        // so both sides agree on which weapon is held.
        manager->currentIKWeapon = held;
        held->currentWeapon = true;
    }
};

TEST_F(MountedWeapon, HandlersDoNothingAtTheHipAndFireWhenAimed) {
    mount(false);
    step();
    // Carrying without aiming is the hip position: the press that follows must leave both rounds
    // in the magazine.
    manager->carryingWeaponInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    EXPECT_EQ(mounted->weaponSettings.clipSize, 2);
    manager->aimingInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    EXPECT_EQ(mounted->weaponSettings.clipSize, 1);
    // No frame runs between setting the manager's flag and the press, so the press itself has to
    // bring the aim state over to the mounted weapon.
    EXPECT_TRUE(mounted->aimingInThirdPerson);
}

TEST_F(MountedWeapon, TheViewsDrawAndAimListsRunOnTheirChanges) {
    mount(false);
    auto& drawn = object("Drawn").addComponent<ContactCounter>();
    auto& aimed = object("Aimed").addComponent<ContactCounter>();
    mounted->weaponSettings.useStartDrawActionThirdPerson = true;
    mounted->weaponSettings.startDrawActionThirdPerson.addPersistentListener(
        drawn, &ContactCounter::touched);
    mounted->weaponSettings.useStartAimActionThirdPerson = true;
    mounted->weaponSettings.startAimActionThirdPerson.addPersistentListener(
        aimed, &ContactCounter::touched);
    manager->carryingWeaponInThirdPerson = true;
    mounted->checkCarryAndAimStates();
    // The second call sees the same view as the first. The count of 1 below shows that the draw
    // list runs when the state changes and not at each check.
    mounted->checkCarryAndAimStates();
    EXPECT_EQ(drawn.contacts, 1);
    EXPECT_EQ(aimed.contacts, 0);
    manager->aimingInThirdPerson = true;
    mounted->checkCarryAndAimStates();
    EXPECT_EQ(aimed.contacts, 1);
}

TEST_F(MountedWeapon, SharedAmmunitionComesFromTheMainMagazine) {
    mount(true);
    step();
    manager->carryingWeaponInThirdPerson = true;
    manager->aimingInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    EXPECT_EQ(firearm->weaponSettings.clipSize, 9);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 2);
    // The text shows the main firearm's magazine and reserve. From the mounted weapon's own
    // counters it would have read 2/4.
    EXPECT_EQ(mounted->getCurrentAmmoText(), "9/0");
}

TEST_F(MountedWeapon, ASharedReloadMovesTheMainFirearmsRoundsAndLosesNone) {
    mount(true);
    firearm->weaponSettings.clipSize = 0;
    firearm->weaponSettings.remainAmmo = 6;
    mounted->manualReload();
    // These three seconds are well beyond the half-second reloadTime of the mounted weapon. The
    // magazine has space for 10 but the reserve holds 6, so the smaller number moves and the sum
    // of the two stays 6.
    step(180);
    // One magazine and one reserve: the six rounds are in the main magazine, and the mounted
    // weapon's own counters are untouched.
    EXPECT_EQ(firearm->weaponSettings.clipSize, 6);
    EXPECT_EQ(firearm->weaponSettings.remainAmmo, 0);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 2);
    EXPECT_EQ(mounted->weaponSettings.remainAmmo, 4);
    EXPECT_EQ(mounted->getCurrentAmmoText(), "6/0");
}

TEST_F(MountedWeapon, TheShotPushesAlongTheCameraAxesScaledByTheAmount) {
    mount(false);
    mounted->weaponSettings.applyForceAtShoot = true;
    // This is the setting, given in the camera's axes, while the forceDirection checked below on
    // the weapon itself is the result of the shot. The camera is not turned, so its right is world
    // X: 1 * 5 = 5 on x and nothing on z.
    mounted->weaponSettings.forceDirection = {1, 0, 0};
    mounted->weaponSettings.forceAmount = 5;
    step();
    manager->carryingWeaponInThirdPerson = true;
    manager->aimingInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    EXPECT_NEAR(mounted->forceDirection.x, 5, 1e-4f);
    EXPECT_NEAR(mounted->forceDirection.z, 0, 1e-4f);
}

TEST_F(MountedWeapon, AnEmptyMagazineReloadsFromItsOwnReserve) {
    mount(false);
    // mount() has already run frames with 2 rounds loaded, so ammoPerClip is taken by now and
    // emptying the magazine does not turn it into 0.
    mounted->weaponSettings.clipSize = 0;
    step();
    manager->carryingWeaponInThirdPerson = true;
    manager->aimingInThirdPerson = true;
    mounted->checkCarryAndAimStates();
    // ammoPerClip came from the magazine at start (2), so the reload fills two.
    mounted->weaponSettings.clipSize = 0;
    // The wait of 0.75 s covers the reloadTime of 0.5 s. Nothing calls for a reload or presses the
    // trigger, so the aimed weapon has to start it by itself; the 4 in reserve then split into 2
    // loaded and 2 left.
    step(45);
    EXPECT_EQ(mounted->weaponSettings.clipSize, 2);
    EXPECT_EQ(mounted->weaponSettings.remainAmmo, 2);
}

TEST_F(MountedWeapon, EachShotDropsItsShellsOnceAndTheyGoAfterThreeSeconds) {
    mount(false);
    SceneObject& place = object("Launcher Shell Place", &mounted->transform());
    SceneObject& shell = SceneObject::createTemplate("Launcher Shell");
    mounted->weaponSettings.shell = &shell;
    mounted->weaponSettings.shellPosition = {&place.transform()};
    step();
    manager->carryingWeaponInThirdPerson = true;
    manager->aimingInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    step(5);
    ASSERT_EQ(mounted->shells.size(), 1u) << "one shell per shot, however long it stays aimed";
    // This reference turns false once its object is destroyed. It therefore tells a shell that was
    // really removed from one that merely left the list.
    engine::Ref<SceneObject> first = mounted->shells[0];
    // With the 5 frames before, 40 frames or 0.67 s have passed since the first shot, enough for
    // the fire rate of 0.5 s. The magazine of 2 has exactly one round left for the second shot.
    step(35);
    mounted->inputShootWeaponOnPressDown();
    step(5);
    EXPECT_EQ(mounted->shells.size(), 2u);
    EXPECT_TRUE(first);
    // Three seconds after the last shot the dropped shells are removed.
    step(200);
    EXPECT_TRUE(mounted->shells.empty());
    EXPECT_FALSE(first);
}

TEST_F(MountedWeapon, ALaunchedRoundLandsOnTheAimedPointAndTheBodyShakes) {
    mount(false);
    // The round flies on its own body; the aim ray finds a wall 10 m ahead.
    SceneObject& round = *mounted->weaponProjectile;
    // The body goes on the template before the shot, so the round that is made from it has one as
    // well.
    round.addComponent<engine::Rigidbody>();
    SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 10});
    wall.addComponent<engine::BoxCollider>(Vector3(10, 4, 0.5f));
    mounted->weaponSettings.launchProjectile = true;
    mounted->weaponSettings.useParableSpeed = true;
    mounted->weaponSettings.shakeUpperBodyWhileShooting = true;
    mounted->weaponSettings.shakeAmount = 4;
    mounted->weaponSettings.shakeSpeed = 10;
    auto& upper = manager->sceneObject().addComponent<upperBodyRotationSystem>();
    upper.IKUpperBodyActive = true;
    manager->upperBodyRotationManager = &upper;
    step();
    manager->carryingWeaponInThirdPerson = true;
    manager->aimingInThirdPerson = true;
    mounted->inputShootWeaponOnPressDown();
    ASSERT_TRUE(mounted->objectiveFound);
    EXPECT_NEAR(mounted->aimedZone.z, 9.75f, 1e-3f);
    EXPECT_TRUE(upper.shakeUpperBodyRotationCoroutine.running());
    // The wall goes so that the round flies its whole arc: it reaches the aimed point after
    // |d| / 20 seconds.
    const auto rounds = engine::findObjectsOfType<projectileSystem>();
    // The template carries a projectileSystem too, so a count of 1 also shows that the search
    // finds the flying round and leaves the template out.
    ASSERT_EQ(rounds.size(), 1u);
    SceneObject* flying = &rounds[0]->sceneObject();
    const Vector3 start = flying->transform().position();
    // From a start near the gun at (0.3, 1.3, 0.4) to the aimed point (0, 1.6, 9.75) the distance
    // is about 9.36, which gives about 0.47 s. That is some 28 frames, so the 90 frames of the
    // loop cover the whole flight.
    const float flight = Vector3::distance(mounted->aimedZone, start) / 20;
    wall.setActive(false);
    // The body moves in physics steps: the path between two steps passes the aimed point.
    float closest = 1e9f, closestAt = 0;
    const float launched = engine::Time::time();
    Vector3 previous = flying->transform().position();
    for (int i = 0; i < 90; ++i) {
        step(1);
        const Vector3 now = flying->transform().position();
        const Vector3 along = now - previous;
        const float length2 = along.sqrMagnitude();
        // k is the place on this frame's path nearest the aimed point, held between its two ends.
        // If z goes from 9.6 to 9.93 and the aim is at 9.75, k is 0.15 / 0.33 = 0.45 and the
        // distance along z falls to 0, where the nearer end would give 0.15. A round that did not
        // move has length 0 and takes k = 0, which avoids a division by zero.
        const float k =
            length2 > 0 ? std::clamp(Vector3::dot(mounted->aimedZone - previous, along) / length2,
                                     0.0f, 1.0f)
                        : 0.0f;
        const float d = Vector3::distance(previous + along * k, mounted->aimedZone);
        if (d < closest) {
            closest = d;
            // The time is that of the frame's end, so it can be up to one frame, 0.017 s, later
            // than the real passing. The tolerance of 0.05 s leaves space for that.
            closestAt = engine::Time::time() - launched;
        }
        previous = now;
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_NEAR(closestAt, flight, 0.05f);
}

TEST_F(WeaponAttachments, TheBuilderSwapsMeshesAndKeepsTheIKTransforms) {
    SceneObject& weapon = object("Old Rifle");
    SceneObject& meshes = object("Meshes", &weapon.transform());
    SceneObject& stock = object("Stock", &meshes.transform());
    SceneObject& grip = object("Grip IK", &stock.transform());
    SceneObject& barrel = object("Barrel", &meshes.transform());
    SceneObject& newBarrel = SceneObject::createTemplate("Long Barrel");
    auto& builder = weapon.addComponent<weaponBuilder>();
    builder.weaponMeshParent = &meshes;
    weaponBuilder::partInfo removedPart;
    removedPart.Name = "Stock";
    removedPart.removeWeaponPartIfNoNewMesh = true;
    removedPart.currentWeaponMesh = &stock;
    removedPart.containsIKTransform = true;
    // The grip is a child of the stock, which is about to be removed. It must be moved under the
    // mesh parent first or it would go with the stock.
    removedPart.IKPositionsListOnMesh = {&grip.transform()};
    weaponBuilder::partInfo swapped;
    swapped.Name = "Barrel";
    swapped.currentWeaponMesh = &barrel;
    swapped.newWeaponMesh = &newBarrel;
    swapped.weaponMeshParent = &meshes.transform();
    int disabledEvents = 0;
    removedPart.useEventOnUseWeaponPartDisabled = true;
    // The list holds copies of the two entries, so what belongs to them must be set before this
    // line. Later changes to the local variables would not reach the builder.
    builder.weaponPartInfoList = {removedPart, swapped};
    // Run-time listeners stay with the list entry they were added to.
    builder.weaponPartInfoList[0].eventOnUseWeaponPartDisabled.addListener(
        [&] { ++disabledEvents; });
    builder.setNewWeaponName("Long Rifle");
    // No new arms model is given, so this request can't be met. The build is expected to log the
    // warning checked below and still finish its other work.
    builder.replaceArmsModel = true;
    step();
    builder.buildWeapon();
    EXPECT_EQ(grip.transform().parent(), &meshes.transform());
    EXPECT_EQ(disabledEvents, 1);
    // The entry now has to point to the copy of the new mesh instead of the old barrel. A later
    // build would start from this pointer.
    SceneObject* fresh = builder.weaponPartInfoList[1].currentWeaponMesh.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Long Barrel (Clone)");
    EXPECT_EQ(fresh->transform().parent(), &meshes.transform());
    EXPECT_EQ(weapon.name(), "Long Rifle");
    EXPECT_EQ(builder.previousWeaponName, "");
    EXPECT_TRUE(log.contains(
        "WARNING: no new arms were found, please, drop an arms model into the new arms field to "
        "assign it"));
    EXPECT_TRUE(log.contains("New Weapon Built: Long Rifle"));
    EXPECT_EQ(builder.vendorPrice, 1000);
    EXPECT_EQ(builder.sellPrice, 500);
    builder.setWeaponAmmoAmountValue(7.9f);
    // The fraction is cut off and not rounded: 7.9 becomes 7, not 8.
    EXPECT_EQ(builder.weaponAmmoAmountValue, 7);
    EXPECT_FALSE(weaponBuilder::isSafeTemplateName("../Rifle"));
    EXPECT_FALSE(weaponBuilder::isSafeTemplateName("a/b"));
    EXPECT_TRUE(weaponBuilder::isSafeTemplateName("Long Rifle"));
}

}  // namespace
