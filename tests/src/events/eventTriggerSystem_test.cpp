// The trigger-driven sequencer: which contacts activate it, once-only and repeatable triggers,
// timed runs and loops, and what one step sends, invokes and calls.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/src/events/eventsScene.h"

namespace {

using Type = eventTriggerSystem::triggerType;

// Holds what the tests share: they wire receivers to steps, fire the trigger by contact or direct
// call, and compare the notes the receivers leave. With `dontUseDelay` set, the steps run inside
// the activating call, so the notes are checked straight away; without it a test has to step
// frames before it looks.
class EventTrigger : public EventsScene {
  protected:
    eventTriggerSystem& trigger(const std::string& name = "Trigger") {
        return objectWith<eventTriggerSystem>(name);
    }
    // A step that sends `function` to `to`, after `delay` seconds in a timed run.
    static eventTriggerSystem::eventInfo sending(SceneObject& to, const std::string& function,
                                                 float delay = 0) {
        // Fields left at their defaults keep the step plain. Tests switch on extras such as a
        // random delay or a broadcast on the element inside `eventList`, because the list holds
        // its own copy of the step.
        eventTriggerSystem::eventInfo step;
        step.objectToCall = to;
        step.functionNameList = {function};
        step.secondsDelay = delay;
        return step;
    }
    SceneObject& tagged(const std::string& name, const std::string& tag) {
        SceneObject& o = object(name);
        o.setTag(tag);
        return o;
    }
};

TEST_F(EventTrigger, aOnceOnlyTriggerRunsItsStepsOnceUntilReset) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.dontUseDelay = true;
    // `justCallOnTrigger` is a test that any contact passes, so the player needs neither a tag nor
    // a reference set on the trigger.
    t.justCallOnTrigger = true;
    t.eventList = {sending(door, "open")};
    SceneObject& player = object("Player");

    t.checkTriggerEventEnterType(&player);
    t.checkTriggerEventEnterType(&player);
    // Direct activation respects the once-only state as well: of these three attempts only the
    // first leaves a note.
    t.activateEvent();
    EXPECT_EQ(texts(), std::vector<std::string>{"Door:open"});
    EXPECT_EQ(t.getLastObjectDetected(), &player);

    // The reset re-arms the trigger, so the next contact brings the total from 1 note to 2.
    t.resetEventTriggered();
    t.checkTriggerEventEnterType(&player);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(EventTrigger, eachPassingTestActivatesARepeatableTrigger) {
    SceneObject& door = receiver("Door").sceneObject();
    SceneObject& player = tagged("Player", "Player");
    // The player passes three tests at once: it is the needed object, it has the needed tag, and
    // any contact counts. A repeatable trigger activates for each, giving 3 notes; otherwise the
    // first activation blocks the other two, giving 1.
    for (bool repeatable : {false, true}) {
        notes.clear();
        eventTriggerSystem& t = trigger();
        t.dontUseDelay = true;
        t.callFunctionEveryTimeTriggered = repeatable;
        t.useObjectToTrigger = true;
        t.objectNeededToTrigger = player;
        t.useTagToTrigger = true;
        t.tagNeededToTrigger = "Player";
        t.justCallOnTrigger = true;
        t.eventList = {sending(door, "open")};
        t.checkTriggerEventEnterType(&player);
        EXPECT_EQ(notes.size(), repeatable ? 3u : 1u) << "repeatable " << repeatable;
    }
}

TEST_F(EventTrigger, directionsChooseTheirLists) {
    SceneObject& door = receiver("Door").sceneObject();
    SceneObject& player = object("Player");

    eventTriggerSystem& both = trigger("Both");
    both.dontUseDelay = true;
    both.callFunctionEveryTimeTriggered = true;
    both.justCallOnTrigger = true;
    both.triggerEventType = Type::both;
    // Each list sends a different function, so a note tells which list ran: "say" for the plain
    // one, "open" for enter, "take" for exit.
    both.eventList = {sending(door, "say")};
    both.enterEventList = {sending(door, "open")};
    both.exitEventList = {sending(door, "take")};
    both.activateEvent();  // no contact yet: the plain list
    both.checkTriggerEventEnterType(&player);
    both.checkTriggerEventExitType(&player);
    // The steps carry no argument, so "say" arrives with an empty text, which leaves the trailing
    // space, and "take" with a null object, noted as "none".
    EXPECT_EQ(texts(), (std::vector<std::string>{"Door:say ", "Door:open", "Door:take none"}));

    notes.clear();
    eventTriggerSystem& exitOnly = trigger("Exit");
    exitOnly.dontUseDelay = true;
    exitOnly.callFunctionEveryTimeTriggered = true;
    exitOnly.justCallOnTrigger = true;
    exitOnly.triggerEventType = Type::exit;
    // With a single direction the plain list serves the contact and the enter list is not read.
    // The enter contact adds nothing, so one "open" comes from the exit; a "say" would mean the
    // wrong list was used.
    exitOnly.eventList = {sending(door, "open")};
    exitOnly.enterEventList = {sending(door, "say")};
    exitOnly.checkTriggerEventEnterType(&player);
    exitOnly.checkTriggerEventExitType(&player);
    EXPECT_EQ(texts(), std::vector<std::string>{"Door:open"});
}

TEST_F(EventTrigger, aButtonTriggerIgnoresContactsButNotDirectActivation) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.dontUseDelay = true;
    t.callFunctionEveryTimeTriggered = true;
    t.triggeredByButton = true;
    t.justCallOnTrigger = true;
    t.eventList = {sending(door, "open")};
    SceneObject& player = object("Player");
    t.checkTriggerEventEnterType(&player);
    // The check called by function is held back like the contact; only `activateEvent` gets past
    // the button setting.
    t.checkTriggerEventTypeByFunction();
    EXPECT_TRUE(notes.empty());
    t.activateEvent();
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(EventTrigger, realContactsPassTheLayerFilterAndTheCheckOperationsSkipIt) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger("Zone");
    t.sceneObject().addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    t.dontUseDelay = true;
    t.callFunctionEveryTimeTriggered = true;
    t.justCallOnTrigger = true;
    t.useLayerMask = true;
    // The mask is a bit set: 1 << 8 admits layer 8 alone, so the ball on layer 8 passes and the
    // stone on layer 0 does not.
    t.layerMask = LayerMask(1 << 8);
    t.eventList = {sending(door, "take")};
    // The object sent is the door itself, not the one detected, hence "take Door" even though the
    // ball made the contact.
    t.eventList[0].sendGameObject = true;
    t.eventList[0].objectToSend = door;

    auto ball = [&](const char* name, int layer) -> SceneObject& {
        SceneObject& b = object(name);
        b.setLayer(layer);
        b.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        // Kinematic bodies are not moved by gravity or by contacts, so the test alone decides
        // where they are.
        b.addComponent<engine::Rigidbody>().setIsKinematic(true);
        b.transform().setPosition({0, 0, 10});
        return b;
    };
    SceneObject& wrongLayer = ball("Stone", 0);
    SceneObject& rightLayer = ball("Ball", 8);
    // The bodies must first be simulated outside the zone; moving them in afterwards makes a
    // contact begin, which is what the trigger reacts to.
    step(2, 0.02f);
    wrongLayer.transform().setPosition({0, 0, 0});
    rightLayer.transform().setPosition({0, 0, 0});
    step(2, 0.02f);
    EXPECT_EQ(texts(), std::vector<std::string>{"Door:take Door"});
    EXPECT_EQ(t.getLastObjectDetected(), &rightLayer);

    t.checkTriggerEventEnterType(&wrongLayer);  // no layer test here
    // Neither external call adds a note: the stone is on a layer the mask refuses, and the other
    // object has no collider. The total goes from 1 to 2 through the direct check above alone.
    t.setObjectOnTriggerEnterExternally(&wrongLayer);
    t.setObjectOnTriggerEnterExternally(&object("No Collider"));
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(EventTrigger, aTimedRunWaitsBeforeEachStep) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    // Each delay counts from the end of the step before it, so three delays of 1 s put the notes
    // at 1, 2 and 3 s, and the 200 frames below have to cover all 3 s.
    t.eventList = {sending(door, "open", 1), sending(door, "say", 1), sending(door, "take", 1)};
    step();
    const float start = engine::Time::time();
    t.activateEvent();
    // The flag is up as soon as the call returns, before any step has run, and drops once the last
    // step is done.
    EXPECT_TRUE(t.coroutineActive);
    step(200);
    ASSERT_EQ(notes.size(), 3u);
    // A wait can only end on a frame, so each note may miss its exact second by a little; 0.02 s
    // allows for that.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(notes[i].time - start, i + 1.0f, 0.02f) << i;
    EXPECT_FALSE(t.coroutineActive);
}

TEST_F(EventTrigger, theSameDelayAndZeroDelaysWaitAFrameEach) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.useSameDelay = true;
    // The shared delay of 0 overrides the 5 s of both steps. Even a zero delay gives up one frame,
    // so nothing is noted by the activating call and each later frame brings one note.
    t.generalDelay = 0;
    t.eventList = {sending(door, "open", 5), sending(door, "say", 5)};
    t.activateEvent();
    EXPECT_TRUE(notes.empty());
    step();
    EXPECT_EQ(notes.size(), 1u);
    step();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(EventTrigger, aRandomDelayFallsWithinItsRange) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.callFunctionEveryTimeTriggered = true;
    t.eventList = {sending(door, "open", 5)};
    t.eventList[0].useRandomDelay = true;
    // The range replaces the fixed 5 s, which lies outside it, so a note between 0.5 and 1 s shows
    // that the range was used.
    t.eventList[0].randomDelayRange = Vector2(0.5f, 1);
    // Several runs sample the draw, since a single one could land in the range by chance.
    for (int run = 0; run < 5; ++run) {
        notes.clear();
        step();
        const float start = engine::Time::time();
        t.activateEvent();
        step(70);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_GE(notes[0].time - start, 0.5f);
        // Only the upper bound has leeway: the run resumes on the first frame after the delay, so
        // it can be late but not early.
        EXPECT_LE(notes[0].time - start, 1.0f + 0.02f);
    }
}

TEST_F(EventTrigger, aNewActivationReplacesTheRunningOne) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.callFunctionEveryTimeTriggered = true;
    // "open" is due at 0.5 s and "say" at 1 s. The second activation falls between them and drops
    // the pending "say", so the restarted run gives "open" again, and "say" needs the further 30
    // frames.
    t.eventList = {sending(door, "open", 0.5f), sending(door, "say", 0.5f)};
    t.activateEvent();
    step(45);  // "open" ran, "say" is pending
    t.activateEvent();
    step(45);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Door:open", "Door:open"}));
    step(30);
    EXPECT_EQ(notes.size(), 3u);

    // A step that restarts its own trigger ends the old run at once.
    notes.clear();
    t.eventList = {sending(door, "open", 0), sending(door, "say", 0)};
    // Invoking the step's own event takes the place of its messages, so this step leaves no
    // "Door:open" in either run.
    t.eventList[0].useEventFunction = true;
    int restarts = 0;
    t.eventList[0].eventFunction.addListener([&] {
        // Only the first call restarts the trigger; without the counter each new run would restart
        // it again. The old run calls this once and ends, the new run calls it a second time and
        // goes on to the one "say". Had the old run continued, "say" would appear twice.
        if (restarts++ == 0) t.activateEvent();
    });
    t.activateEvent();
    step(5);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(texts(), std::vector<std::string>{"Door:say "});
}

TEST_F(EventTrigger, aLoopRepeatsARepeatableRunAndStopsWhenAsked) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.callFunctionEveryTimeTriggered = true;
    t.loopEventAtTheEndEnabled = true;
    t.eventList = {sending(door, "open", 0)};
    t.activateEvent();
    // A zero delay costs one frame per loop, so 4 frames give 4 notes.
    step(4);
    EXPECT_EQ(notes.size(), 4u);
    t.stopAllEventsAndDisableTriggerSystem();
    step(4);
    // Stopping also disables the trigger, so neither the later frames nor this direct activation
    // adds to the 4 notes.
    t.activateEvent();
    EXPECT_EQ(notes.size(), 4u);
}

TEST_F(EventTrigger, aLoopOverAnEmptyListWaitsAFrameInsteadOfHanging) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger("Empty Loop");
    t.callFunctionEveryTimeTriggered = true;
    t.loopEventAtTheEndEnabled = true;
    t.justCallOnTrigger = true;
    t.triggerEventType = Type::both;
    t.eventList = {sending(door, "say", 0)};
    // In `both` mode a contact selects the enter list, which is empty here; the "say" in the plain
    // list must stay unused.
    t.checkTriggerEventEnterType(&object("Player"));  // no enter steps at all
    step(3);
    EXPECT_TRUE(notes.empty());
    // Several loops have passed by now, yet the warning is expected once, not once per loop.
    EXPECT_EQ(warnings("WARNING: the event trigger system Empty Loop loops over an empty list of "
                       "events; each loop waits one frame"),
              1);

    // The loop stays alive: a step added to the list runs from the next loop on.
    t.enterEventList.push_back(sending(door, "open", 0));
    step(3);
    // Three frames give two notes: the first ends the empty loop's wait, and the next two each end
    // the new step's zero delay.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Door:open", "Door:open"}));
    // With the loop flag cleared the run ends by itself; the trigger's own flag and the coroutine
    // handle must agree on that.
    t.setLoopEventAtTheEndEnabledState(false);
    step(2);
    EXPECT_FALSE(t.coroutineActive);
    EXPECT_FALSE(t.eventCoroutine.running());
}

TEST_F(EventTrigger, aStepWithoutAReceiverWarnsButStillInvokesItsList) {
    eventTriggerSystem& t = trigger("Lonely");
    t.dontUseDelay = true;
    t.callFunctionEveryTimeTriggered = true;
    eventTriggerSystem::eventInfo sendsNothing;
    sendsNothing.useEventFunction = true;
    eventTriggerSystem::eventInfo sendsToNobody;
    sendsToNobody.functionNameList = {"open"};
    // Neither step has a receiver: the first has only listeners to invoke, the second names a
    // function with nobody to send it to. The listener still runs, and one warning is expected for
    // the pair.
    t.eventList = {sendsNothing, sendsToNobody};
    t.eventList[0].eventFunction.addListener(noting("list"));
    t.activateEvent();
    EXPECT_EQ(texts(), std::vector<std::string>{"list"});
    EXPECT_EQ(warnings("WARNING: no object to call has been configure on the event trigger system "
                       "Lonely, check it is correctly assigned"),
              1);
    EXPECT_EQ(t.currentObjectToCall.get(), nullptr);
}

TEST_F(EventTrigger, theDetectedObjectIsHandedOnAndItsRemoteEventsCalled) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.dontUseDelay = true;
    t.callFunctionEveryTimeTriggered = true;
    t.justCallOnTrigger = true;
    eventTriggerSystem::eventInfo byMessage = sending(door, "open");
    byMessage.sendObjectDetected = true;
    byMessage.sendObjectDetectedFunction = "take";
    byMessage.useRemoteEvent = true;
    byMessage.remoteEventNameList = {"Greet", "Wave"};
    // The copy keeps `sendObjectDetected` and the "take" name, but handing the object on by event
    // replaces that message, so the second step notes "event Visitor" and no "take".
    eventTriggerSystem::eventInfo byEvent = byMessage;
    byEvent.sendObjectDetectedByEvent = true;
    byEvent.useRemoteEvent = false;
    t.eventList = {byMessage, byEvent};
    t.eventList[1].eventToSendObjectDetected.addListener(
        [this](SceneObject* o) { notes.push_back({"event " + o->name()}); });

    auto table = [&](remoteEventSystem& events) {
        for (const char* name : {"Greet", "Wave"}) {
            events.eventInfoList.emplace_back().Name = name;
            events.eventInfoList.back().eventToActive.addListener(noting(name));
        }
    };
    // The object's own table first; a character answers through its registry's table.
    SceneObject& visitor = object("Visitor");
    table(visitor.addComponent<remoteEventSystem>());
    t.checkTriggerEventEnterType(&visitor);
    // The order within a step is fixed: first the detected object is handed on, then its remote
    // events are called in list order, and the step's own function is sent last.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Door:take Visitor", "Greet", "Wave", "Door:open",
                                                 "event Visitor", "Door:open"}));

    notes.clear();
    SceneObject& character = object("Character");
    remoteEventSystem& characterEvents =
        object("Character Events").addComponent<remoteEventSystem>();
    table(characterEvents);
    // The character has no table of its own; the events sit on another object and are reached only
    // through this reference.
    character.addComponent<playerComponentsManager>().mainRemoteEventSystem = characterEvents;
    // Dropping the second step and the hand-on leaves just the remote events and the step's own
    // message to compare.
    t.eventList.resize(1);
    t.eventList[0].sendObjectDetected = false;
    t.checkTriggerEventEnterType(&character);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Greet", "Wave", "Door:open"}));
}

TEST_F(EventTrigger, oneReceiverAndOneFunctionListReplaceTheSteps) {
    messageReceiver& self = objectWith<messageReceiver>("Self");
    self.notes = &notes;
    eventTriggerSystem& t = self.sceneObject().addComponent<eventTriggerSystem>();
    SceneObject& door = receiver("Door").sceneObject();
    t.dontUseDelay = true;
    t.useSameObjectToCall = true;
    // The shared receiver is the trigger's own object, which is why the trigger was added to the
    // object that carries the message receiver.
    t.callThisObject = true;
    t.useSameFunctionInList = true;
    t.sameFunctionList = {"say", "open"};
    t.eventList = {sending(door, "take")};
    t.eventList[0].useEventFunction = true;  // not run: the shared list replaces the step
    t.eventList[0].eventFunction.addListener(noting("list"));
    t.activateEvent();
    // The one step is replaced by the two shared functions in their order; the door, its "take"
    // and the listener leave no trace.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Self:say ", "Self:open"}));
    EXPECT_EQ(t.currentObjectToCall.get(), &self.sceneObject());
}

TEST_F(EventTrigger, aBroadcastReachesTheReceiverAndItsActiveChildren) {
    messageReceiver& top = receiver("Top");
    messageReceiver& child = objectWith<messageReceiver>("Child");
    child.notes = &notes;
    child.transform().setParent(&top.transform());
    messageReceiver& hidden = objectWith<messageReceiver>("Hidden");
    hidden.notes = &notes;
    hidden.transform().setParent(&top.transform());
    hidden.sceneObject().setActive(false);

    eventTriggerSystem& t = trigger();
    t.dontUseDelay = true;
    t.eventList = {sending(top.sceneObject(), "take")};
    t.eventList[0].useBroadcastMessage = true;
    // The broadcast list is used in place of the step's function names, so "open" is noted and
    // "take" is not. The hidden child has a receiver too but is inactive, so it adds nothing.
    t.eventList[0].broadcastMessageStringList = {"open"};
    t.activateEvent();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Top:open", "Child:open"}));
}

TEST_F(EventTrigger, tagSettingsAndAddedStepsWorkAtRunTime) {
    SceneObject& door = receiver("Door").sceneObject();
    SceneObject& parent = object("Parent");
    eventTriggerSystem& t = trigger();
    t.transform().setParent(&parent.transform());
    t.dontUseDelay = true;
    t.callFunctionEveryTimeTriggered = true;
    t.setParentToNull = true;
    // One call supplies both the step, "open" sent to the door, and the tag test, so nothing else
    // has to be set for a contact to count.
    t.setSimpleFunctionByTag("open", &door, "enemy");
    EXPECT_TRUE(t.useTagToTrigger);

    t.checkTriggerEventEnterType(&tagged("Friend", "friend"));
    t.checkTriggerEventEnterType(&tagged("Enemy", "enemy"));
    EXPECT_EQ(notes.size(), 1u);
    // The trigger leaves its parent when it activates, which the enemy's contact has just caused.
    EXPECT_EQ(t.transform().parent(), nullptr);

    t.setUseTagListState(true);
    t.addElementToTagList("friend");
    t.addElementToTagList("friend");
    EXPECT_EQ(t.tagList, std::vector<std::string>{"friend"});
    t.checkTriggerEventEnterType(&tagged("Friend 2", "friend"));
    t.checkTriggerEventEnterType(&tagged("Enemy 2", "enemy"));
    // The list replaces the single tag: "Friend 2" now passes and "Enemy 2" is refused, so 1
    // becomes 2. If the old tag still counted, there would be 3.
    EXPECT_EQ(notes.size(), 2u);
    t.removeElementToTagList("friend");
    // Adding the tag twice stored it once, so one removal empties the list and the same tag is
    // refused.
    t.checkTriggerEventEnterType(&tagged("Friend 3", "friend"));
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(EventTrigger, aTriggerAtStartRunsOnItsFirstFrame) {
    SceneObject& door = receiver("Door").sceneObject();
    eventTriggerSystem& t = trigger();
    t.triggerEventAtStart = true;
    t.dontUseDelay = true;
    t.eventList = {sending(door, "open")};
    EXPECT_TRUE(notes.empty());
    step();
    EXPECT_EQ(notes.size(), 1u);

    // Bound by name in scene data, the direct call runs only while the object is active.
    t.callFunctionEveryTimeTriggered = true;
    Event<> fromScene;
    fromScene.addPersistentListener(t, "activateEventIfObjectActiveSelf");
    t.sceneObject().setActive(false);
    // Ignored while the object is inactive; the invoke after reactivation supplies the second
    // note.
    t.activateEventIfObjectActiveSelf();
    t.sceneObject().setActive(true);
    fromScene.invoke();
    EXPECT_EQ(notes.size(), 2u);
}

}  // namespace
