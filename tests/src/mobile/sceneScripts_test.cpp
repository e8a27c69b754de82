// The small level scripts: the hazard's three-phase flare-up, the sub-objective group, the
// swinging mover, the door's prompt and key, the injured movement, the door clip, and the stat
// display and external stat input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/mobile/scene/Door.h"
#include "src/mobile/scene/MorvithController.h"
#include "src/mobile/scene/MoveAxis.h"
#include "src/mobile/scene/ObjectiveSubTaskGroup.h"
#include "src/mobile/scene/RotateMe.h"
#include "src/mobile/scene/decal_shift.h"
#include "src/mobile/scene/playerGroundSpeedModifier.h"
#include "src/progression/externalStatsManager.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/showValuesOnScreenSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Exercises the small level scripts one at a time. Trigger handlers are called directly with a
// collider from toucher(), so no physics overlap has to be arranged, while timed behaviour is
// driven by stepping frames. Scripts whose start-up reads their fields are built on an inactive
// object that is activated once the fields are set.
class SceneScripts : public testing_support::SceneFixture {
  protected:
    // The tag is also part of the object's name, so touchers with different tags stay apart in the
    // scene.
    engine::Collider& toucher(const std::string& tag) {
        SceneObject& o = object("Toucher " + tag);
        o.setTag(tag);
        return o.addComponent<engine::BoxCollider>();
    }
    // Steps whole seconds of game time, a frame at a time.
    void seconds(float s) { step(static_cast<int>(std::lround(s / frame))); }
};

TEST_F(SceneScripts, TheHazardFlaresUpInThreePhasesAndIgnoresTouchesMeanwhile) {
    SceneObject& rest = object("Rest");
    SceneObject& first = object("First");
    SceneObject& second = object("Second");
    SceneObject& hazard = object("Hazard");
    // Inactive until its three looks and its tags are assigned, so that waking up shows the
    // resting look at once.
    hazard.setActive(false);
    auto& m = hazard.addComponent<MorvithController>();
    m.defaultMorvithPrefab = &rest;
    m.secondMorvithPrefab = &first;
    m.thirdMorvithPrefab = &second;
    m.activationTags = {"Player"};
    m.useSecondMorvithEvent = true;
    int events = 0;
    m.OnSecondMorvithEvent.addListener([&] { ++events; });
    hazard.setActive(true);
    // Sums up which looks are visible in three places: "R--" is resting, "-1-" the first phase,
    // "--2" the second. One string also shows that no two looks are on together.
    const auto looks = [&] {
        return std::string(rest.activeSelf() ? "R" : "-") + (first.activeSelf() ? "1" : "-") +
               (second.activeSelf() ? "2" : "-");
    };
    EXPECT_EQ(looks(), "R--");
    m.onTriggerEnter(toucher("Enemy"));  // not a listed tag
    EXPECT_EQ(looks(), "R--");
    engine::Collider& player = toucher("Player");
    m.onTriggerEnter(player);
    EXPECT_EQ(looks(), "-1-");
    EXPECT_EQ(events, 1);
    // The first phase lasts 1 s: 0.9 s is still inside it, and the next 0.2 s brings the total to
    // 1.1 s and the second look.
    seconds(0.9f);
    EXPECT_EQ(looks(), "-1-");
    seconds(0.2f);
    EXPECT_EQ(looks(), "--2");
    seconds(1.9f);  // 3 s: a touch now changes nothing
    m.onTriggerEnter(player);
    EXPECT_EQ(events, 1);
    // 4.9 s in all, so the second phase is still on. The touch at 3 s has not restarted the
    // sequence; if it had, the first look would have come back.
    seconds(1.9f);
    EXPECT_EQ(looks(), "--2");
    // 5.1 s in all: the two phases of 1 s and 4 s are over.
    seconds(0.2f);
    EXPECT_EQ(looks(), "R--");
    EXPECT_FALSE(m.isActive);
    m.onTriggerEnter(player);  // the next touch starts a new flare-up
    EXPECT_EQ(looks(), "-1-");
    EXPECT_EQ(events, 2);
}

// Deactivated mid flare-up, the hazard comes back resting and flares again at the next touch.
TEST_F(SceneScripts, AHazardDeactivatedMidFlareUpRestsAndFlaresAgainWhenBack) {
    SceneObject& rest = object("Rest");
    SceneObject& first = object("First");
    SceneObject& second = object("Second");
    auto& m = objectWith<MorvithController>("Hazard");
    m.defaultMorvithPrefab = &rest;
    m.secondMorvithPrefab = &first;
    m.thirdMorvithPrefab = &second;
    m.activationTags = {"Player"};
    engine::Collider& player = toucher("Player");
    m.onTriggerEnter(player);
    // One second into the second phase, so there is a flare-up for the deactivation to interrupt.
    seconds(2);
    ASSERT_TRUE(second.activeSelf());
    m.sceneObject().setActive(false);
    // Together with the first 2 s this is longer than the whole 5 s flare-up, though the object is
    // inactive meanwhile.
    seconds(4);
    m.sceneObject().setActive(true);
    // The flag matters most here: touches are ignored while it is set, so a value left over from
    // the interrupted run would keep the hazard from ever flaring again.
    EXPECT_FALSE(m.isActive);
    EXPECT_TRUE(rest.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    m.onTriggerEnter(player);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(rest.activeSelf());
}

TEST_F(SceneScripts, TheGroupCompletesOnceAfterAsManyDistinctIdsAsItLists) {
    auto& group = objectWith<ObjectiveSubTaskGroup>("Group");
    // Only the number of entries counts, here three; the ids added below match none of them.
    group.subObjectives = {"a", "b", "c"};
    int done = 0;
    group.onAllSubObjectivesCompleted.addListener([&] { ++done; });
    group.AddSubObjective("x");
    group.AddSubObjective("x");  // the same id counts once
    group.AddSubObjective("y");
    EXPECT_EQ(group.completedCount, 2);
    EXPECT_EQ(done, 0);
    group.AddSubObjective("z");  // ids are not compared with the list
    EXPECT_TRUE(group.finished);
    EXPECT_EQ(done, 1);
    // An id after completion changes neither the count nor the number of callbacks.
    group.AddSubObjective("w");
    EXPECT_EQ(group.completedCount, 3);
    EXPECT_EQ(done, 1);
}

TEST_F(SceneScripts, APingPongMoverSwingsAroundItsStart) {
    SceneObject& o = object("Mover");
    // A start away from zero shows that the swing is centred on the object's own position and not
    // on the origin.
    o.transform().setLocalPosition(Vector3(0, 0, 10));
    auto& mover = o.addComponent<MoveAxis>();
    mover.mode = MoveAxis::Mode::PingPong;
    // Lets the motion get going before the extremes are measured over the next 120 frames, or 2 s.
    step(60);
    // Both start outside the possible range, so the first sample replaces them.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 120; ++i) {
        step(1);
        const float z = o.transform().localPosition().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
        EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0);
    }
    // Half a metre to either side of the start at z 10. The tolerance allows for frames that do
    // not fall exactly on the turning points.
    EXPECT_NEAR(lowest, 9.5f, 0.05f);
    EXPECT_NEAR(highest, 10.5f, 0.05f);

    SceneObject& c = object("Conveyor");
    // The mode is left at its default, which moves steadily along the axis: 60 frames are 1 s, and
    // the object covers 2 m.
    auto& on = c.addComponent<MoveAxis>();
    on.axis = MoveAxis::Axis::X;
    step(60);
    EXPECT_NEAR(c.transform().localPosition().x, 2.0f, 0.05f);
}

TEST_F(SceneScripts, TheDoorPromptsOpensWithEAndClearsThePromptOnLeaving) {
    auto& label = objectWith<engine::Text>("Prompt");
    SceneObject& d = object("Door");
    auto& door = d.addComponent<Door>();
    door.txt = &label;
    // One frame for the door's start-up before it is touched.
    step(1);
    engine::Collider& player = toucher("Player");
    door.onTriggerEnter(toucher("Enemy"));
    EXPECT_FALSE(door.trig);
    door.onTriggerEnter(player);
    EXPECT_EQ(label.text, "Open E");
    // The key goes down only after the player has entered: E acts on the door the player stands
    // at.
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::E);
    step(1);
    engine::InputSystem::current()->scripted().releaseKey(engine::KeyCode::E);
    EXPECT_TRUE(door.open);
    // The prompt follows the state at once, while the leaf itself still has to turn.
    EXPECT_EQ(label.text, "Close E");
    // Four seconds for the gradual turn to come close to 90 degrees; the check allows 1 degree.
    step(240);
    EXPECT_NEAR(d.transform().eulerAngles().y, 90.0f, 1.0f);
    door.onTriggerExit(player);
    // The prompt is cleared to a single space, not to an empty text.
    EXPECT_EQ(label.text, " ");
}

TEST_F(SceneScripts, InjuredMovementReplacesTheJumpsAndResetRestoresThem) {
    SceneObject& p = object("Player");
    auto& controller = p.addComponent<playerController>();
    // Three different values, so a mixed-up restore would show.
    controller.jumpPower = 12;
    controller.sprintJumpPower = 15;
    controller.noAnimatorAirSpeed = 11;
    auto& modifier = p.addComponent<playerGroundSpeedModifier>();
    // The start-up in this frame takes note of the healthy jump values, so they must be set before
    // it and the modifier used after it.
    step(1);
    modifier.setGroundSpeedMultiplier(0.9f);
    EXPECT_TRUE(modifier.isModified);
    // The jumps are replaced, not scaled: 0.9 of 12 would be 10.8, but the injured jump is 5
    // whatever the multiplier.
    EXPECT_EQ(controller.jumpPower, 5);
    EXPECT_EQ(controller.sprintJumpPower, 5);
    EXPECT_EQ(controller.jumpForceAmontWhileButtonPressed, 5);
    EXPECT_EQ(controller.addJumpForceDuration, 5);
    // The air speed is not part of the injury and keeps its 11.
    EXPECT_EQ(controller.noAnimatorAirSpeed, 11);
    modifier.resetGroundSpeedMultiplier();
    EXPECT_FALSE(modifier.isModified);
    EXPECT_EQ(controller.jumpPower, 12);
    EXPECT_EQ(controller.sprintJumpPower, 15);
    // Never set by this test, so the reset returns it to the controller's own 0.
    EXPECT_EQ(controller.jumpForceAmontWhileButtonPressed, 0);
}

// A sprint's end puts the controller's resting jump back: while injured that is the injured
// jump, so a run of a step does not heal it, and the bandage gives the resting jump back.
TEST_F(SceneScripts, TheInjuredJumpOutlastsASprintAndTheResetGivesTheRestingJumpBack) {
    SceneObject& p = object("Player");
    auto& controller = p.addComponent<playerController>();
    controller.jumpPower = 12;
    controller.sprintJumpPower = 15;
    auto& modifier = p.addComponent<playerGroundSpeedModifier>();
    step(1);
    // Precondition: ending a sprint copies originalJumpPower back, so this field must hold the
    // healthy jump before the injury replaces it.
    ASSERT_EQ(controller.originalJumpPower, 12);
    modifier.setGroundSpeedMultiplier(0.5f);
    controller.setRunnningState(true);
    EXPECT_EQ(controller.jumpPower, 5) << "the injured sprint jump";
    controller.setRunnningState(false);
    EXPECT_EQ(controller.jumpPower, 5) << "the sprint's end healed the jump";
    modifier.resetGroundSpeedMultiplier();
    EXPECT_EQ(controller.jumpPower, 12);
    // A second sprint after the reset proves that the resting value was restored too. Were only
    // jumpPower put back, the sprint's end would bring the 5 in again.
    controller.setRunnningState(true);
    controller.setRunnningState(false);
    EXPECT_EQ(controller.jumpPower, 12);
}

TEST_F(SceneScripts, TheValueDisplayFormatsAndStaysHiddenWhenDisabled) {
    SceneObject& panel = object("Value Panel");
    panel.setActive(false);
    auto& text = objectWith<engine::Text>("Value");
    auto& show = objectWith<showValuesOnScreenSystem>("Display");
    show.valueTextPanel = &panel;
    show.valueText = &text;
    // Whole numbers appear without decimals. The extra text is joined as it stands, so " coins" in
    // front of 3 gives " coins3" with its leading space.
    struct Case {
        bool extra, atStart;
        float value;
        const char* shown;
    } cases[] = {{false, false, 5, "5"},
                 {false, false, 2.5f, "2.5"},
                 {true, false, 3, "3 coins"},
                 {true, true, 3, " coins3"}};
    show.extraString = " coins";
    for (const Case& c : cases) {
        show.addExtraString = c.extra;
        show.addExtraStringAtStart = c.atStart;
        // The displayed number is the second argument; the 7 appears in none of the expected
        // texts.
        show.updateValueAmount(7, c.value);
        EXPECT_EQ(text.text, c.shown);
    }
    // The panel began inactive, so the updates themselves have opened it.
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(show.panelActive);

    // Disabled: hidden at start, and updates change nothing.
    SceneObject& other = object("Other Panel");
    auto& otherText = objectWith<engine::Text>("Other Value");
    otherText.text = "as authored";
    SceneObject& holder = object("Other Display");
    // The display must already be disabled when it starts, because hiding the panel belongs to its
    // start-up.
    holder.setActive(false);
    auto& off = holder.addComponent<showValuesOnScreenSystem>();
    off.showValueEnabled = false;
    off.valueTextPanel = &other;
    off.valueText = &otherText;
    holder.setActive(true);
    step(1);
    EXPECT_FALSE(other.activeSelf());
    // With the display disabled, neither the text nor the panel may react.
    off.updateValueAmount(4);
    EXPECT_EQ(otherText.text, "as authored");
    EXPECT_FALSE(other.activeSelf());

    // A stat that cannot be read (no character) is not shown at start.
    SceneObject& third = object("Third Display");
    third.setActive(false);
    auto& missing = third.addComponent<showValuesOnScreenSystem>();
    missing.statNameToShow = "Coins";
    missing.showStatValueOnStart = true;
    missing.valueText = &otherText;
    third.setActive(true);
    // Half a second, so that a display that comes late would be caught too.
    step(30);
    EXPECT_FALSE(missing.panelActive);
    // The text still holds its authored words, so no zero was written in place of the unreadable
    // stat.
    EXPECT_EQ(otherText.text, "as authored");
}

TEST_F(SceneScripts, ExternalStatInputSetsTheNamedStatOnceAndNothingWhenDisabled) {
    SceneObject& p = object("Player");
    auto& stats = p.addComponent<playerStatsSystem>();
    playerStatsSystem::statInfo coins;
    coins.Name = "Coins";
    coins.currentValue = 10;
    // The list keeps its own copy, so the checks below read statInfoList and not the local coins.
    stats.statInfoList.push_back(coins);
    auto& external = objectWith<externalStatsManager>("External");
    external.mainPlayerStatsSystem = &stats;
    external.updatePlayerStateOfTemporalStat(3);  // no name set: nothing
    EXPECT_EQ(stats.statInfoList[0].currentValue, 10);
    external.setTemporalStatName("Coins");
    external.updatePlayerStateOfTemporalStat(3);  // sets, does not add
    external.updatePlayerStateOfTemporalStat(8);  // the name was used up
    // 3 and not 13 shows that the value was replaced; not 8 shows that the second call found no
    // name to work with.
    EXPECT_EQ(stats.statInfoList[0].currentValue, 3);
    // The same change by position in the list, without a name.
    external.updateStatValueExternally(0, 6);
    EXPECT_EQ(stats.statInfoList[0].currentValue, 6);
    external.statsManagerEnabled = false;
    external.setTemporalStatName("Coins");
    // A disabled manager does not even accept the name, so nothing is left over to take effect
    // once it is enabled again.
    EXPECT_EQ(external.temporalStatName, "");
    // Both forms, by name and by index, have to respect the switch.
    external.updateStatValueExternally("Coins", 1);
    external.updateStatValueExternally(0, 1);
    EXPECT_EQ(stats.statInfoList[0].currentValue, 6);
}

TEST_F(SceneScripts, TheRotatorTurnsAboutItsRenderersCentreAndAnObjectWithoutOneStaysStill) {
    // A cube 2 m east of the object's origin: the pivot is the cube's centre, so the cube turns
    // in place while the origin swings round it.
    SceneObject& spinner = object("Spinner");
    SceneObject& cube = object("Cube");
    cube.transform().setParent(&spinner.transform());
    cube.transform().setLocalPosition(Vector3(2, 0, 0));
    // Without a mesh the renderer would have no extent to take a centre from.
    cube.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::PrimitiveMesh::get(engine::PrimitiveType::Cube));
    cube.addComponent<engine::MeshRenderer>();
    auto& rotate = spinner.addComponent<RotateMe>();
    SceneObject& bare = object("Bare");
    bare.addComponent<RotateMe>();
    seconds(1);
    EXPECT_NEAR(rotate.center_to_ratate.x, 2, 1e-3f);
    // The cube lies on the pivot, so it stays where it is, although it is a child of the object
    // that turns.
    EXPECT_NEAR(Vector3::distance(cube.transform().position(), Vector3(2, 0, 0)), 0, 1e-3f);
    // The origin has moved, and the next check shows it still 2 m from the pivot: it travels on a
    // circle around the cube.
    EXPECT_GT(Vector3::distance(spinner.transform().position(), Vector3::zero()), 0.1f);
    EXPECT_NEAR(Vector3::distance(spinner.transform().position(), Vector3(2, 0, 0)), 2, 1e-3f);
    // Without a renderer there is no pivot, so the rotation stays exactly as it was.
    EXPECT_EQ(bare.transform().rotation(), engine::Quaternion::identity());
}

TEST_F(SceneScripts, TheDecalSnapsBiasInFrontOfTheSurfaceItFacesOnlyWithinReach) {
    SceneObject& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 0, 5));
    // The box is 1 m thick around z 5, so its near face is at 4.5, which is 4.5 m from the near
    // decal and within reach.
    wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
    SceneObject& near = object("Near Decal");
    auto& snap = near.addComponent<decal_shift>();
    SceneObject& far = object("Far Decal");
    far.transform().setPosition(Vector3(0, 0, -10));
    auto& tooFar = far.addComponent<decal_shift>();
    // The flag is a one-time request: it is set here and cleared by the script, whether or not a
    // surface was found.
    snap.PressHereToMove = tooFar.PressHereToMove = true;
    step(1);
    // The wall's face is at z 4.5: the decal rests 0.05 m in front of it.
    EXPECT_NEAR(near.transform().position().z, 4.45f, 1e-3f);
    EXPECT_FALSE(snap.PressHereToMove);
    // 14.5 m away is beyond the 10 m reach: the flag clears, the decal stays.
    EXPECT_NEAR(far.transform().position().z, -10, 1e-4f);
    EXPECT_FALSE(tooFar.PressHereToMove);
}

}  // namespace
