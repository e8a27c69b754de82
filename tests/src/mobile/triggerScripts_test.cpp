// The level's trigger and sequence scripts: tag-filtered delayed switches whose last entry
// counts, the two-step switch, the one-shot that removes what it showed, the name lookup with
// its two delays, the camera swap, the random sequencer's one-at-a-time cycle with its opening
// entry, the delayed activation and the delayed collider.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/mobile/scene/sequences/ActivatePrefab.h"
#include "src/mobile/scene/sequences/DelayedTrigger.h"
#include "src/mobile/scene/sequences/RandomObjectSequencer.h"
#include "src/mobile/scene/triggers/CameraSwitcher.h"
#include "src/mobile/scene/triggers/MultiTagTriggerSwitch.h"
#include "src/mobile/scene/triggers/ToggleObjectByName_Optimized.h"
#include "src/mobile/scene/triggers/TriggerActivateAndDestroy.h"
#include "src/mobile/scene/triggers/TriggerSwitchObjects.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// The tests put scripts on plain objects, fill in their public fields and call the trigger
// callbacks directly with a collider, so no body has to move through the scene. Stepping frames
// then lets the delays run out. Several checks bracket a delay with one wait just short of it and
// one just past it, which also pins the default delays where a test sets none.
class TriggerScripts : public testing_support::SceneFixture {
  protected:
    // The name is built from the tag, so a test can fetch the same collider again later with
    // find("Toucher Player"). The collider is returned because that is what the trigger callbacks
    // take.
    engine::Collider& toucher(const std::string& tag) {
        SceneObject& o = object("Toucher " + tag);
        o.setTag(tag);
        return o.addComponent<engine::BoxCollider>();
    }
    // Starting inactive lets a test add components and set their fields first, then begin the run
    // with setActive(true).
    SceneObject& hidden(const char* name) {
        SceneObject& o = object(name);
        o.setActive(false);
        return o;
    }
    // Rounds to the nearest whole frame, since a plain cast would lose a frame whenever the
    // division lands just under a whole number. With a frame of 1/60 s, 2.5 s is 150 steps.
    void seconds(float s) { step(static_cast<int>(std::lround(s / frame))); }
};

TEST_F(TriggerScripts, TheTagSwitchCountsItsTagsAndTheLastEntry) {
    SceneObject& lamp = hidden("Lamp");
    auto& s = object("Switch").addComponent<MultiTagTriggerSwitch>();
    s.targetTags = {"Player", "enemy"};
    s.objectToActivateOnEnter = &lamp;
    // Called by hand after the tags and the object are set, so that anything awake reads from them
    // has the test's values.
    s.awake();
    engine::Collider& enemy = toucher("enemy");
    engine::Collider& crate = toucher("Crate");
    // "Crate" is not among the target tags, so its entry must start no timer, even after a wait
    // longer than the delay.
    s.onTriggerEnter(crate);
    seconds(2.5f);
    EXPECT_FALSE(lamp.activeSelf());
    s.onTriggerEnter(enemy);
    seconds(1);
    s.onTriggerExit(enemy);
    s.onTriggerEnter(enemy);  // restarts the entry timer
    // The second entry came 1 s after the first. After this wait 2.5 s have passed since the first
    // and 1.5 s since the second, and the lamp must still be off. At 2.1 s since the second it is
    // on, so only the last entry counted.
    seconds(1.5f);
    EXPECT_FALSE(lamp.activeSelf());
    seconds(0.6f);
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(TriggerScripts, TheTwoStepSwitchTurnsOffThenOnAndTheOneShotRemovesWhatItShowed) {
    SceneObject& off = object("Old Sign");
    SceneObject& on = hidden("New Sign");
    auto& two = object("Two Step").addComponent<TriggerSwitchObjects>();
    two.objectToDeactivateOnEnter = &off;
    two.objectToActivateOnEnter = &on;
    two.onTriggerEnter(toucher("Player"));
    // The stages run one after the other: at 2.1 s the old sign is off and the new one is not yet
    // on, and by 4.1 s the new one is on.
    seconds(2.1f);
    EXPECT_FALSE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
    seconds(2);
    EXPECT_TRUE(on.activeSelf());

    SceneObject& flash = hidden("Flash");
    SceneObject& once = object("Once");
    auto& shot = once.addComponent<TriggerActivateAndDestroy>();
    shot.objectToActivate = &flash;
    // With no delay both events must fire inside onTriggerEnter itself, which is why the order is
    // checked before any frame is stepped.
    shot.activationTime = 0;
    std::string order;
    // The listener reads the object's state at the moment of the event, so "shown " proves that
    // the object was switched on before onActivated was raised.
    shot.onActivated.addListener([&] { order += flash.activeSelf() ? "shown " : "hidden "; });
    shot.onDeactivated.addListener([&] { order += "finished"; });
    shot.onTriggerEnter(*SceneObject::find("Toucher Player")->getComponent<engine::Collider>());
    EXPECT_EQ(order, "shown finished");
    step(1);
    EXPECT_EQ(SceneObject::find("Flash"), nullptr);
    EXPECT_EQ(SceneObject::find("Once"), nullptr);
}

TEST_F(TriggerScripts, TheNameLookupSwitchesOnAtTheLongerDelayAndOffAtTheOther) {
    SceneObject& target = hidden("TargetObject");
    auto& t = object("Toggler").addComponent<ToggleObjectByName_Optimized>();
    t.target = &target;  // an inactive object is not found by name: scene data links it
    // With both actions asked for, switching on waits for the longer of the two delays, here 3 s
    // rather than its own 1 s: off at 2.9 s, on at 3.1 s, and off again by 5.1 s.
    t.enableObject = t.disableObject = true;
    t.enableDelay = 1;
    t.disableDelay = 3;
    seconds(2.9f);
    EXPECT_FALSE(target.activeSelf());
    seconds(0.2f);
    EXPECT_TRUE(target.activeSelf());
    seconds(2);
    EXPECT_FALSE(target.activeSelf());
}

TEST_F(TriggerScripts, TheCameraSwitcherNeedsBothCameras) {
    auto& first = object("First Camera").addComponent<engine::Camera>();
    auto& s = object("Camera Switch").addComponent<CameraSwitcher>();
    s.camera1 = &first;
    step(1);
    // With camera2 still null the entry must change nothing, or the scene would be left without a
    // picture.
    s.onTriggerEnter(toucher("Player"));
    EXPECT_TRUE(first.enabled());
    auto& second = object("Second Camera").addComponent<engine::Camera>();
    s.camera2 = &second;
    s.onTriggerEnter(*SceneObject::find("Toucher Player")->getComponent<engine::Collider>());
    EXPECT_FALSE(first.enabled());
    EXPECT_TRUE(second.enabled());
}

TEST_F(TriggerScripts, TheSequencerOpensWithItsFirstEntryThenShowsOneObjectAtATime) {
    using QRN::Custom::RandomObjectSequencer;
    SceneObject& host = hidden("Sequencer");
    auto& seq = host.addComponent<RandomObjectSequencer>();
    std::vector<SceneObject*> objects;
    for (const char* name : {"Beacon A", "Beacon B", "Beacon C"}) {
        objects.push_back(&object(name));
        RandomObjectSequencer::ObjectTimerInfo entry;
        entry.объектДляВключения = objects.back();
        seq.списокОбъектов.push_back(entry);
    }
    seq.списокОбъектов[1].запуститьПервым = true;
    seq.списокОбъектов[1].задержкаПервогоЗапуска = 3;
    // The list has to be complete before this line, because activation alone starts the sequence.
    // The three beacons were created active, so the count of 0 below shows that starting also
    // switches them off.
    host.setActive(true);
    const auto on = [&] {
        int count = 0;
        for (SceneObject* o : objects) count += o->activeSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(on(), 0);
    seconds(3.05f);
    EXPECT_TRUE(objects[1]->activeSelf());
    seq.ЗапуститьСистему();  // running: nothing changes
    // B appears about 3 s in. This wait ends at 7.95 s with B still on, and the next at 8.15 s
    // with nothing on, so the extra start call neither cut short nor prolonged its turn of about 5
    // s.
    seconds(4.9f);
    EXPECT_TRUE(objects[1]->activeSelf());
    seconds(0.2f);
    EXPECT_EQ(on(), 0);
    // The order is random, so the test counts instead of naming beacons. Over 3600 frames the most
    // seen at once must be 1, and shown must rise above 0, as a sequencer that stayed idle would
    // otherwise pass.
    int most = 0, shown = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        step(1);
        most = std::max(most, on());
        shown += on();
    }
    EXPECT_EQ(most, 1);
    EXPECT_GT(shown, 0);
    seq.ОстановитьСистему();
    EXPECT_EQ(on(), 0);
}

TEST_F(TriggerScripts, TheDelayedActivationStaysOnAndTheDelayedColliderTurnsSolid) {
    SceneObject& bridge = hidden("Bridge");
    SceneObject& host = hidden("Activator");
    auto& a = host.addComponent<ActivatePrefab>();
    a.prefabToActivate = &bridge;
    a.activationTime = 1;
    host.setActive(true);
    seconds(0.9f);
    EXPECT_FALSE(bridge.activeSelf());
    // At 5.9 s, long after the 1 s delay, the bridge must still be on: nothing switches it back.
    seconds(5);
    EXPECT_TRUE(bridge.activeSelf());

    SceneObject& gate = hidden("Gate");
    auto& box = gate.addComponent<engine::BoxCollider>();
    // The collider starts as a disabled trigger, the opposite of the expected end on both counts,
    // so both changes must come from the script.
    box.setIsTrigger(true);
    box.setEnabled(false);
    gate.addComponent<DelayedTrigger>().reverseBehavior = true;
    gate.setActive(true);
    seconds(1.1f);
    EXPECT_TRUE(box.enabled());
    EXPECT_FALSE(box.isTrigger());
}

}  // namespace
