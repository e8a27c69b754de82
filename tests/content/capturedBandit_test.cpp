// The compound's captured bandit taken over with the remote control's key: the view goes to his
// shoulder, the stick walks him while the player's own body waits, the weapon keys draw and fire
// his pistol, and the key again hands everything back, the stick walking the player once more.
// Killed by damage while taken over, he gives the player his view and his keys back, and the key
// no longer takes him.
#include <string>

#include "content/levels/compound/demoAI.h"
#include "content/player/playerRemoteControl.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputDeviceState.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "src/ai/AINavMesh.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Plays a takeover of the compound's bandit from key press to release, frame by frame, and checks
// who moves, fires and holds the view. The fixture puts the bandit under the remote control's ray
// first, since the tests' key press relies on him being there. Each test then calls takeTheBandit,
// stops if that failed, and uses walk to measure which body answers the W key. Waits are loops
// with a frame limit, so something that never happens ends in a failed check instead of a hang.
float flatDistance(Vector3 a, Vector3 b) {
    // Both vectors are copies, so the caller's positions keep their height. From (0, 0, 0) to (3,
    // 2, 4) the result is 5, the climb of 2 being ignored.
    a.y = b.y = 0;
    return Vector3::distance(a, b);
}

class CapturedBandit : public testing_support::PlayedByHand {
  protected:
    CapturedBandit() : PlayedByHand(content::kCompoundLevel, {"ai"}) {}

    // Filled by SetUp and not owned here. The first three are asserted non-null before a test body
    // runs.
    SceneObject* bandit = nullptr;
    overrideElementControlSystem* remote = nullptr;
    overrideInputManager* source = nullptr;
    engine::Transform* ownHolder = nullptr;

    void SetUp() override {
        PlayedByHand::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on a level that failed to load.
        if (HasFatalFailure()) return;
        // The area's fight stays out of it.
        if (SceneObject* area = SceneObject::find("AI Area")) area->setActive(false);
        bandit = SceneObject::find(content::kCapturedBanditName);
        ASSERT_NE(bandit, nullptr);
        source = bandit->getComponent<overrideInputManager>();
        ASSERT_NE(source, nullptr);
        auto* registry = part<playerComponentsManager>();
        remote = registry->getOverrideElementControlSystem();
        ASSERT_NE(remote, nullptr);
        // Noted before any takeover, as the parent the lens must have again once control is handed
        // back.
        ownHolder = registry->getPlayerCamera()->getCameraTransform();
        // The bandit is brought to where the player looks, 5 m ahead on the ground.
        const engine::Transform& eye = *remote->raycastPosition;
        // Height is dropped before normalizing, so a tilted view does not shorten the distance: a
        // forward of (0, -0.6, 0.8) becomes (0, 0, 1), and the spot lies 6 units off.
        Vector3 ahead = eye.forward();
        ahead.y = 0;
        Vector3 spot = eye.position() + ahead.normalized() * 6;
        spot.y = player->transform().position().y;
        bandit->transform().setPosition(spot);
        if (auto* nav = bandit->getComponent<AINavMesh>())
            if (engine::NavMeshAgent* agent = nav->agent.get()) {
                // The agent has a transform of its own, so moving the bandit alone would leave it
                // at the old place.
                agent->transform().setPosition(spot);
                agent->warp(spot);
            }
        step(30);
        lookDownAtTheBandit();
    }

    // The mouse lowers the view until the remote control's ray meets the bandit.
    void lookDownAtTheBandit() {
        auto& keys = engine::InputSystem::current()->scripted();
        // The ray is tested before each motion, so a view already on the bandit is not moved. At 2
        // counts a frame, the limit of 120 frames allows 240 counts in all.
        for (int i = 0; i < 120 && !rayMeetsTheBandit(); ++i) {
            keys.at(engine::ScriptedInput::nextFrame, [](engine::InputDeviceState& d) {
                d.addMouseMotion({0, -2});
            });
            step(1);
        }
        // The ray is tested again after five more frames, so a view that merely swept across him
        // does not pass.
        step(5);
        ASSERT_TRUE(rayMeetsTheBandit()) << "the view never came onto the bandit";
    }
    // Uses the remote control's own origin, range and layers, so it agrees with what the key can
    // reach. The collider must sit on the bandit's own object; one on a child object does not
    // count.
    bool rayMeetsTheBandit() const {
        const engine::Transform& eye = *remote->raycastPosition;
        engine::RaycastHit hit;
        return engine::Physics::raycast(eye.position(), eye.forward(), hit, remote->raycastDistance,
                                        remote->layer.value) &&
               hit.collider && &hit.collider->sceneObject() == bandit;
    }

    engine::Transform& playerLens() const {
        return part<playerComponentsManager>()->getPlayerCamera()->getMainCamera()->transform();
    }
    void takeTheBandit() {
        tap(content::kRemoteControlKey);
        // Control does not have to come on the frame of the key press. The assertion after the
        // loop leaves only this helper, which is why callers check HasFatalFailure.
        for (int i = 0; i < 300 && !remote->isUsingOverride(); ++i) step(1);
        ASSERT_TRUE(remote->isUsingOverride()) << "the key took no control of the bandit";
        ASSERT_EQ(remote->currentCharacter.get(), bandit);
        EXPECT_TRUE(source->inputEnabled);
        EXPECT_EQ(playerLens().parent(),
                  source->overrideCameraControllerManager->cameraTransform.get())
            << "the view is not at the bandit's shoulder";
        step(40);  // the bandit's router starts reading
    }
    // Holds W for `frames` and returns how far the bandit and the player went.
    std::pair<float, float> walk(int frames) {
        // Copies of the starting points. The result is the net displacement, including any
        // coasting in the ten frames after the key is released, not the length of the path.
        const Vector3 banditFrom = bandit->transform().position();
        const Vector3 playerFrom = player->transform().position();
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(KeyCode::W);
        step(frames);
        keys.releaseKey(KeyCode::W);
        step(10);
        return {flatDistance(bandit->transform().position(), banditFrom),
                flatDistance(player->transform().position(), playerFrom)};
    }
};

TEST_F(CapturedBandit, TheStickWalksHimTheFireKeyFiresAndTheKeyAgainLetsGo) {
    takeTheBandit();
    if (HasFatalFailure()) return;
    const auto [banditWalked, playerWalked] = walk(90);
    EXPECT_GT(banditWalked, 1.0f) << "the stick does not walk the bandit";
    EXPECT_LT(playerWalked, 0.2f) << "the player's own body walks too";

    auto* weapons = bandit->getComponent<playerWeaponsManager>();
    // A guard carries his pistol drawn; G draws it when he does not.
    if (!weapons->carryingWeaponInThirdPerson) tap(KeyCode::G);
    // Ends at once when the pistol is already out, so the same wait serves both cases.
    for (int i = 0; i < 120 && !weapons->carryingWeaponInThirdPerson; ++i) step(1);
    ASSERT_TRUE(weapons->carryingWeaponInThirdPerson) << "the bandit's pistol is not drawn";
    step(30);
    playerWeaponSystem* pistol = weapons->getCurrentWeaponSystem();
    ASSERT_NE(pistol, nullptr);
    // Read before the shot and compared with "less than" later, so the check does not depend on
    // how many rounds one press spends.
    const int loaded = pistol->getWeaponClipSize();
    auto& keys = engine::InputSystem::current()->scripted();
    // The button is let go before aiming is checked, so the aim has to outlast the press.
    keys.pressMouseButton(1);  // aim, then fire
    step(2);
    keys.releaseMouseButton(1);
    for (int i = 0; i < 60 && !weapons->aimingInThirdPerson; ++i) step(1);
    ASSERT_TRUE(weapons->aimingInThirdPerson) << "the aim key does not aim his pistol";
    step(20);
    keys.pressMouseButton(0);
    step(2);
    keys.releaseMouseButton(0);
    step(10);
    EXPECT_LT(pistol->getWeaponClipSize(), loaded) << "the fire key does not fire his pistol";

    tap(content::kRemoteControlKey);
    // The view's parent is compared only after the camera has finished its flight back.
    for (int i = 0; i < 300 && remote->launchingCamera; ++i) step(1);
    EXPECT_FALSE(remote->isUsingOverride()) << "the key again does not let go";
    EXPECT_FALSE(source->inputEnabled) << "the bandit still reads the player's keys";
    EXPECT_EQ(playerLens().parent(), ownHolder) << "the view stays at the bandit";
    EXPECT_TRUE(bandit->getComponent<playerController>()->usedByAI)
        << "the bandit's AI does not take him back";
    // The same measure as before with the limits swapped: now the player must cover more than 1
    // unit and the bandit less than 0.2.
    const auto [banditAfter, playerAfter] = walk(60);
    EXPECT_GT(playerAfter, 1.0f) << "the stick does not walk the player again";
    EXPECT_LT(banditAfter, 0.2f) << "the stick still walks the bandit";
}

TEST_F(CapturedBandit, HisDeathByDamageHandsThePlayerBackAndHeCannotBeTakenAgain) {
    takeTheBandit();
    if (HasFatalFailure()) return;
    health* life = bandit->getComponent<health>();
    SceneObject& rifle = SceneObject::create("Guard's Rifle");
    // The damage is taken from his current health, so it exceeds it whatever the amount: with 100
    // left, it is 150.
    applyDamage::checkHealth(&rifle, bandit, life->getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             bandit->transform().position() + Vector3(0, 1, 0), &rifle, false,
                             false, true, true, false, false, -1, -1);
    step(5);
    ASSERT_TRUE(life->isDead());
    // No key has been pressed since the takeover, so the release checked below has to come from
    // the death itself.
    for (int i = 0; i < 300 && remote->launchingCamera; ++i) step(1);
    EXPECT_FALSE(remote->isUsingOverride()) << "the player still controls the dead bandit";
    EXPECT_FALSE(source->inputEnabled);
    EXPECT_EQ(playerLens().parent(), ownHolder) << "the view stays with the dead bandit";
    EXPECT_TRUE(part<playerController>()->canPlayerMove()) << "the player's motor stays paused";

    tap(content::kRemoteControlKey);
    step(30);
    EXPECT_FALSE(remote->isUsingOverride()) << "the key takes the dead bandit";
    // Walking after the refused key press also shows that the press did not take the stick from
    // the player.
    EXPECT_GT(walk(60).second, 1.0f) << "the stick does not walk the player again";
}

}  // namespace
