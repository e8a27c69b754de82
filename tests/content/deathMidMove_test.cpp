// A death by damage in the middle of a use of the world, played by hand in the proving ground: a
// reading at the notice board, a climb up a rope, a hold of a wall's top, a climb up a ladder, a
// power aimed, a ride on the hovercraft (wrecked under him). The use is over as he falls, and Get
// Up clicked on the death screen gives him his legs, the view (the mouse turns it, the walk key
// takes him the way it looks), the hidden cursor and his keys back (the use's own way in takes
// him into it again, and out). One level build walks the table.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "engine/physics/boxCollider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

class DeathMidMove : public testing_support::PlayedByHand {
  protected:
    DeathMidMove()
        : PlayedByHand(content::kProvingLevel, {"notice board", "ropes", "hovercraft"}) {}
    // The stations' drivers stand aside too: the test's hands play.
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        PlayedByHand::TearDown();
    }
    engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    playerController& motor() { return *part<playerController>(); }
    playerInputManager& router() { return *part<playerInputManager>(); }

    void killByABlow(Vector3 direction = Vector3(0, 0, 1)) {
        health* life = part<playerComponentsManager>()->getHealth();
        SceneObject& club = SceneObject::create("Bandit's Club");
        applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50, direction,
                                 player->transform().position() + Vector3(0, 1, 0), &club, false,
                                 false, true, true, false, false, -1, -1);
    }
    // The player set down at `at`, on the ground, at rest, the view turned toward `lookAt`.
    void standAt(Vector3 at, Vector3 lookAt) {
        player->transform().setPosition(Vector3(at.x, at.y + 0.3f, at.z));
        step(40);
        turnTheViewToward(lookAt);
    }
    // The look turned toward `point` as the mouse turns it; false when it never gets there.
    bool turnTheViewToward(Vector3 point) {
        router().manualControlActive = true;
        bool there = false;
        for (int i = 0; i < 240 && !there; ++i) {
            there = content::steerLookToward(router(), *motor().mainCameraTransform, point);
            step(1);
        }
        content::releaseLook(router());
        router().manualControlActive = false;
        step(10);
        return there;
    }
    // Where `key` held for half a second takes him, on the ground.
    Vector3 walked(KeyCode key) {
        const Vector3 from = player->transform().position();
        keys().pressKey(key);
        step(30);
        keys().releaseKey(key);
        step(10);
        const Vector3 by = player->transform().position() - from;
        return Vector3(by.x, 0, by.z);
    }
    // The way the view looks, on the ground.
    Vector3 viewAhead() {
        const Vector3 f = motor().mainCameraTransform->forward();
        return Vector3(f.x, 0, f.z).normalized();
    }

    struct Use {
        const char* name;
        std::function<void()> enter;
        std::function<bool()> inUse;
        std::function<void()> leave;
        // What kills him there, when not a blow on him.
        std::function<void()> kill = {};
        // Whether the use is over as he falls, or only once he gets up.
        bool overAsHeFalls = true;
    };
};

// A wall 4 m high whose face stands 0.6 m before `at` (the player faces +z there), and a
// ladder up a column before `ladderAt`, facing him.
void buildWallAndLadder(Vector3 at, Vector3 ladderAt) {
    SceneObject& wall = SceneObject::create("Test Wall");
    wall.transform().setPosition(at + Vector3(0, 2, 1.1f));
    wall.addComponent<engine::BoxCollider>(Vector3(6, 4, 1));
    SceneObject& column = SceneObject::create("Test Column");
    column.transform().setPosition(ladderAt + Vector3(0, 4, 2.2f));
    column.addComponent<engine::BoxCollider>(Vector3(2, 8, 1));
    SceneObject& volume = SceneObject::create("Test Ladder");
    volume.transform().setPosition(ladderAt + Vector3(0, 4.6f, 1.3f));
    volume.addComponent<engine::BoxCollider>(Vector3(1.4f, 9.2f, 0.8f)).setIsTrigger(true);
    volume.setLayer(content::kTriggerVolumeLayer);
    auto& ladder = volume.addComponent<ladderSystem>();
    ladder.tagToCheck = "Player";
    ladder.useLadderHorizontalMovement = false;
    ladder.moveInLadderCenter = true;
    SceneObject& frame = SceneObject::create("Test Ladder Frame", &volume.transform());
    frame.transform().setPosition(ladderAt + Vector3(0, 0, 1.3f));
    ladder.ladderDirectionTransform = &frame.transform();
    ladder.ladderRaycastDirectionTransform = &frame.transform();
}

TEST_F(DeathMidMove, GetUpEndsTheUseAndGivesBackLegsViewCursorAndKeys) {
    auto* ledge = part<climbLedgeSystem>();
    auto* ladder = part<playerLadderSystem>();
    auto* rope = part<climbRopeSystem>();
    auto* powers = part<otherPowers>();
    auto* hub = part<menuPause>();
    playerCamera* view = part<playerComponentsManager>()->getPlayerCamera();
    health* life = part<playerComponentsManager>()->getHealth();
    ASSERT_TRUE(ledge && ladder && rope && powers);
    // On the east ground, clear of the hovercraft.
    const Vector3 wallAt(170, 0, 20), ladderAt(180, 0, 20);
    buildWallAndLadder(wallAt, ladderAt);
    const Vector3 north(0, 1.6f, 10);
    const auto holdKeyUntil = [&](KeyCode key, const std::function<bool()>& done, int frames) {
        keys().pressKey(key);
        for (int i = 0; i < frames && !done(); ++i) step(1);
        keys().releaseKey(key);
    };
    const std::vector<Use> uses = {
        {"a reading at the notice board",
         [&] {
             standAt(Vector3(-10, 0, 6.3f), Vector3(-10, 1.4f, 8));
             tap(KeyCode::E);
             step(20);
         },
         [&] { return motor().usingDevice; },
         [&] {
             tap(KeyCode::E);
             step(20);
         }},
        {"a climb up a rope",
         [&] {
             // Beside the first rope, pushed into it facing west, and up it a little.
             standAt(Vector3(-0.3f, 0, -41), Vector3(-6.5f, 1.5f, -41));
             router().manualControlActive = true;
             for (int i = 0; i < 360; ++i) {
                 content::steerLookToward(router(), *motor().mainCameraTransform,
                                          Vector3(-6.5f, 1.5f, -41));
                 router().manualMovementVerticalInput = 1;
                 step(1);
                 if (rope->movementSystemActive && player->transform().position().y > 1.5f) break;
             }
             router().manualMovementVerticalInput = 0;
             content::releaseLook(router());
             router().manualControlActive = false;
             step(5);
         },
         [&] { return rope->movementSystemActive; },
         [&] {
             holdKeyUntil(
                 KeyCode::S, [&] { return !rope->movementSystemActive; }, 300);
         }},
        {"a hold of a wall's top",
         [&] {
             standAt(wallAt, wallAt + north);
             keys().pressKey(KeyCode::W);
             step(5);
             tap(content::kJumpKey);
             for (int i = 0; i < 120 && !ledge->climbingLedge; ++i) step(1);
             keys().releaseKey(KeyCode::W);
             step(60);
         },
         [&] { return ledge->climbingLedge; },
         [&] {
             keys().pressKey(KeyCode::S);
             step(2);
             tap(content::kJumpKey);
             keys().releaseKey(KeyCode::S);
             step(120);
         }},
        {"a climb up a ladder",
         [&] {
             standAt(ladderAt, ladderAt + north);
             keys().pressKey(KeyCode::W);
             step(90);
             keys().releaseKey(KeyCode::W);
             step(10);
         },
         [&] { return ladder->ladderFoundFirstPerson; },
         [&] {
             tap(content::kJumpKey);
             step(150);
             // The jump turns him and the view away from the ladder, and back in the third
             // person view the walk key takes him the way it looks.
             const Vector3 ahead = viewAhead();
             const Vector3 by = walked(KeyCode::W);
             EXPECT_GT(Vector3::dot(by, ahead), std::max(by.magnitude() * 0.5f, 0.3f))
                 << "off the ladder the walk key does not take him the way he looks";
         },
         {},
         // The dead body stays on the ladder until he gets up: with no ragdoll, the death's
         // own motion holds a body that falls off in the air, where no death screen comes.
         false},
        {"a power aimed",
         [&] {
             tap(KeyCode::U);
             step(10);
         },
         [&] { return powers->isAimingPower(); },
         [&] {
             tap(KeyCode::U);
             step(10);
         }},
        // A driver takes no blow through his own health: the vehicle does. The hovercraft
        // wrecked with him aboard kills him, and there is no riding it again.
        {"a ride on the hovercraft",
         [&] {
             standAt(Vector3(148.4f, 0, -15), Vector3(150, 1.2f, -15));
             tap(KeyCode::E);
             step(120);
         },
         [&] { return motor().isPlayerDriving(); },
         {},
         [&] {
             SceneObject* craft = SceneObject::find("Hover Dock Hovercraft");
             ASSERT_NE(craft, nullptr);
             SceneObject& rock = SceneObject::create("Falling Rock");
             applyDamage::checkHealth(&rock, craft, 500, Vector3(0, -1, 0),
                                      craft->transform().position(), &rock, false, false, true,
                                      true, false, false, -1, -1);
         }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        use.enter();
        ASSERT_TRUE(use.inUse()) << "could not begin the use, at "
                                 << player->transform().position().x << " "
                                 << player->transform().position().y << " "
                                 << player->transform().position().z << " ext "
                                 << motor().isIgnoreExternalActionsActiveState() << " ladder "
                                 << motor().isLadderFound();

        if (use.kill)
            use.kill();
        else
            killByABlow();
        step(2);
        ASSERT_TRUE(life->isDead());
        for (int i = 0; i < 60 * 10 && !hub->dead; ++i) step(1);
        ASSERT_TRUE(hub->dead) << "no death screen";
        if (use.overAsHeFalls) {
            EXPECT_FALSE(use.inUse()) << "the use goes on over the death screen";
        }
        EXPECT_TRUE(menuPause::isCursorVisible()) << "no cursor to click Get Up with";

        click("Get Up Button");
        step(60 * 4);
        ASSERT_FALSE(life->isDead());
        EXPECT_FALSE(hub->dead);
        EXPECT_FALSE(use.inUse()) << "Get Up leaves the use going";
        EXPECT_TRUE(motor().canPlayerMove()) << "Get Up leaves him without his legs";
        EXPECT_TRUE(view->cameraCanBeUsedActive()) << "Get Up leaves him without the view";
        {
            // The look turns a quarter to the right, level with his eyes, and back.
            const Vector3 eyes = motor().mainCameraTransform->position();
            const Vector3 ahead = viewAhead();
            const Vector3 right(ahead.z, 0, -ahead.x);
            EXPECT_TRUE(turnTheViewToward(eyes + right * 10)) << "the look does not turn";
            EXPECT_TRUE(turnTheViewToward(eyes + ahead * 10)) << "the look does not turn back";
        }
        EXPECT_FALSE(menuPause::isCursorVisible()) << "the cursor stays after Get Up";
        EXPECT_TRUE(menuPause::isCursorLocked());
        // The walk key takes him the way he looks; facing the wall he died on, the walk back
        // takes him away from it.
        const Vector3 ahead = viewAhead();
        Vector3 by = walked(KeyCode::W);
        float along = Vector3::dot(by, ahead);
        if (by.magnitude() < 0.3f) {
            by = walked(KeyCode::S);
            along = -Vector3::dot(by, ahead);
        }
        EXPECT_GT(by.magnitude(), 0.3f) << "the walk keys do not move him";
        EXPECT_GT(along, by.magnitude() * 0.5f) << "the walk keys do not take him the way he looks";
        // His keys: the use's own way in takes him into it again, and out.
        if (!use.leave) continue;
        use.enter();
        EXPECT_TRUE(use.inUse()) << "the way in no longer begins the use";
        use.leave();
        EXPECT_FALSE(use.inUse()) << "the way out no longer ends the use";
    }
}

}  // namespace
