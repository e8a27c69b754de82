// Named remote events: lookup, absorption by the first enabled entry, one-shot entries, and the
// socket, activator, searcher and animator table around them.
#include <gtest/gtest.h>

#include "engine/physics/sphereCollider.h"
#include "src/core/events/remoteAnimatorEventTriggerSystem.h"
#include "src/core/events/remoteEventActivator.h"
#include "src/core/events/remoteEventSearcher.h"
#include "src/core/events/remoteEventSocket.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/src/core/coreScene.h"

// Records what named events fire by having listeners push labels into the shared calls vector, so
// order and absence are both visible. Entries come from entry(), and table() copies them into a
// component before listen() attaches the recorders. Tests then call a name on the table itself or
// through an activator or searcher, and compare calls with the expected sequence. The listeners
// capture the fixture, so they write to the vector of the running test.
class RemoteEvents : public CoreScene {
  protected:
    std::vector<std::string> calls;

    // An entry whose plain and amount lists record `label`. Listeners added by code are not
    // part of a copy, so they are attached where the entry finally lives.
    struct labeled {
        remoteEventSystem::eventInfo info;
        std::string label;
    };
    // Switches on the amount list but leaves eventEnabled and the other switches at their
    // defaults, so a test states just what differs from an ordinary enabled entry.
    static labeled entry(const std::string& name, const std::string& label) {
        labeled e;
        e.info.Name = name;
        e.info.useAmountOnEvent = true;
        e.label = label;
        return e;
    }
    // Must be given the entry in its final place. The label is captured by value because the
    // caller's copy may be gone when the event fires. The amount is cut to an int, so 6.0 under
    // "second" is recorded as "second 6".
    void listen(remoteEventSystem::eventInfo& e, const std::string& label) {
        e.eventToActive.addListener([this, label] { calls.push_back(label); });
        e.eventToActiveAmount.addListener(
            [this, label](float v) { calls.push_back(label + " " + std::to_string(int(v))); });
    }
    remoteEventSystem& table(SceneObject& o, const std::vector<labeled>& entries) {
        auto& t = o.addComponent<remoteEventSystem>();
        // All entries go in before any listener is attached, since growing the vector can relocate
        // entries and their listeners would not follow a copy.
        for (const labeled& e : entries) t.eventInfoList.push_back(e.info);
        for (std::size_t i = 0; i < entries.size(); ++i)
            listen(t.eventInfoList[i], entries[i].label);
        return t;
    }
};

TEST_F(RemoteEvents, theFirstEnabledEntryOfTheExactNameFires) {
    auto first = entry("Open", "first");
    // A disabled entry is passed over, so "Open" falls through to the second one.
    first.info.eventEnabled = false;
    auto& events = table(object("Door"), {first, entry("Open", "second"), entry("open", "lower")});
    events.callRemoteEvent("Open");
    // Differs from both spellings in the table and so records nothing; the comparison is case
    // sensitive.
    events.callRemoteEvent("OPEN");
    events.callRemoveEvent("open");
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "lower"}));
}

TEST_F(RemoteEvents, aMatchingEntryAbsorbsACallItsListIsOffFor) {
    auto first = entry("Hit", "first");
    // The entry still matches "Hit" although its amount list is off. The call with 5 therefore
    // stops here instead of moving on to the second entry.
    first.info.useAmountOnEvent = false;
    first.info.disableEventAfterActivation = true;
    auto& events = table(object("Target"), {first, entry("Hit", "second")});
    events.callRemoteEventWithAmount("Hit", 5);
    EXPECT_TRUE(calls.empty());
    // The absorbed call still uses up the one-shot entry, which is why the call with 6 gets past
    // it.
    EXPECT_FALSE(events.eventInfoList[0].eventEnabled);
    events.callRemoteEventWithAmount("Hit", 6);
    EXPECT_EQ(calls, std::vector<std::string>{"second 6"});
}

TEST_F(RemoteEvents, aOneShotEntryFiresOnceUntilEnabledAgain) {
    auto once = entry("Alarm", "alarm");
    once.info.disableEventAfterActivation = true;
    auto& events = table(object("Panel"), {once});
    // Debug printing logs the name when an entry fires. Three calls give two messages because the
    // middle one finds the entry disabled.
    events.showDebugPrint = true;
    events.callRemoteEvent("Alarm");
    events.callRemoteEvent("Alarm");
    events.setEnabledEventState("Alarm");
    events.callRemoteEvent("Alarm");
    EXPECT_EQ(calls, (std::vector<std::string>{"alarm", "alarm"}));
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"Alarm", "Alarm"}));
}

TEST_F(RemoteEvents, enableAndDisableActOnTheFirstEntryOfTheName) {
    auto first = entry("Light", "first");
    first.info.eventEnabled = false;
    auto& events = table(object("Lamp"), {first, entry("Light", "second")});
    // The first "Light" is already off, so this changes nothing. Picking the first enabled entry
    // instead would switch off "second" and lose the next call.
    events.setDisabledEventState("Light");
    events.callRemoteEvent("Light");
    // Switched off, the table ignores calls but still takes enable and disable.
    events.remoteEventsEnabled = false;
    events.setEnabledEventState("Light");
    // Dropped because the table is off, yet the enable just before it has taken effect. The call
    // after switching on again therefore lands on "first", which now absorbs it ahead of "second".
    events.callRemoteEvent("Light");
    EXPECT_TRUE(events.eventInfoList[0].eventEnabled);
    events.remoteEventsEnabled = true;
    events.callRemoteEvent("Light");
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(RemoteEvents, typedCallsCarryTheirValue) {
    SceneObject& door = object("Door");
    auto& events = table(door, {entry("Use", "use")});
    // The reference points into the vector and holds only while no entry is added.
    remoteEventSystem::eventInfo& e = events.eventInfoList[0];
    e.useStringOnEvent = true;
    e.eventToActivateString.addListener([this](const std::string& v) { calls.push_back(v); });
    e.useGameObjectOnEvent = true;
    e.eventToActiveGameObject.addListener(
        [this](SceneObject* o) { calls.push_back(o ? o->name() : "none"); });
    e.useBoolOnEvent = true;
    e.eventToActiveBool.addListener([this](bool b) { calls.push_back(b ? "true" : "false"); });
    events.callRemoteEventWithString("Use", "combo");
    events.callRemoteEventWithGameObject("Use", &door);
    events.callRemoteEventWithBool("Use", true);
    // Neither this call nor the typed ones before it fall back to the plain list, or "use" would
    // show up among the results.
    events.callRemoteEventWithTransform("Use", &door.transform());  // list switched off
    EXPECT_EQ(calls, (std::vector<std::string>{"combo", "Door", "true"}));
}

TEST_F(RemoteEvents, namesOnTheStartListAreCalledAtTheEndOfTheFirstFrame) {
    SceneObject& o = object("Scripted");
    // Kept inactive while being set up, so the start flag and the name list are in place before
    // the component starts.
    o.setActive(false);
    auto& events = table(o, {entry("Intro", "intro"), entry("Music", "music")});
    events.activateRemoteEventsOnStart = true;
    // Given in the opposite order to the table, to show that this list decides the calling order.
    events.remoteEventsOnStartList = {"Music", "Intro"};
    o.setActive(true);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"music", "intro"}));
}

TEST_F(RemoteEvents, aSocketLendsItsTableOnlyWhileEnabled) {
    auto& events = table(object("Body"), {entry("Hit", "hit")});
    auto& socket = objectWith<remoteEventSocket>("Arm");
    socket.mainRemoteEventSystem = &events;
    EXPECT_EQ(socket.getMainRemoteEventSystem(), &events);
    socket.remoteEventSocketEnabled = false;
    // Callers have to expect null here even though the table is still assigned.
    EXPECT_EQ(socket.getMainRemoteEventSystem(), nullptr);
}

TEST_F(RemoteEvents, anActivatorCallsWithTheFirstValueKindOrStepByStep) {
    SceneObject& door = object("Door");
    table(door, {entry("Open", "open"), entry("Close", "close")});
    auto& activator = objectWith<remoteEventActivator>("Button");
    activator.remoteEventToCall = "Open";
    activator.useAmount = true;
    activator.amountValue = 3;
    // The door passed here is also the target of callEvent() below, which takes no object.
    activator.callRemoteEvent(&door);

    remoteEventActivator::removeEventInfo plain;
    plain.remoteEventToCall = "Close";
    remoteEventActivator::removeEventInfo withAmount;
    withAmount.remoteEventToCall = "Open";
    withAmount.useAmount = true;
    withAmount.amountValue = 8;
    activator.useRemoveEventInfoList = true;
    // With this off each step uses its own name. The steps run in list order, and the activator's
    // own "Open" with 3 is not sent again.
    activator.useSameRemoteEvenToCall = false;
    activator.removeEventInfoList = {plain, withAmount};
    activator.callEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"open 3", "close", "open 8"}));
}

TEST_F(RemoteEvents, aManualActivatorWithoutObjectWarns) {
    auto& activator = objectWith<remoteEventActivator>("Button");
    activator.assignObjectManually = true;
    // Having the player search on as well does not keep the warning away here.
    activator.searchPlayerOnSceneIfNotAssigned = true;
    activator.callEvent();
    EXPECT_TRUE(
        log.contains("WARNING: no object has been assigned manually on remote event activator"));
}

TEST_F(RemoteEvents, aSearcherCallsTablesInItsSphereAndReusesTheLastSearchForUnknownNames) {
    SceneObject& near = object("Near");
    near.addComponent<engine::SphereCollider>();
    table(near, {entry("Shock", "near shock"), entry("Burn", "near burn")});
    SceneObject& far = object("Far");
    far.transform().setPosition(Vector3(50, 0, 0));
    // Far has a collider and a "Shock" entry just like Near, so its distance of 50 against a
    // radius of 5 is what leaves it out.
    far.addComponent<engine::SphereCollider>();
    table(far, {entry("Shock", "far shock")});

    auto& searcher = objectWith<remoteEventSearcher>("Emitter");
    remoteEventSearcher::remoteEventSearcherInfo shock;
    shock.Name = "Shock wave";
    shock.remoteEventToCall = "Shock";
    shock.radiusToSearch = 5;
    // Sets every layer bit, so no layer is filtered out.
    shock.radiusLayer = ~0;
    remoteEventSearcher::remoteEventSearcherInfo burn = shock;
    burn.Name = "Burn wave";
    burn.remoteEventToCall = "Burn";
    searcher.remoteEventSearcherInfoList = {shock, burn};

    // No search has this name, so the first entry of the list is used and "near shock" is
    // recorded. Once "Burn wave" has run, the same unknown name repeats that search instead.
    searcher.activateRemoteEventSearcher("Nothing");  // the first search on the first call
    searcher.activateRemoteEventSearcher("Burn wave");
    searcher.activateRemoteEventSearcher("Nothing");
    EXPECT_EQ(calls, (std::vector<std::string>{"near shock", "near burn", "near burn"}));
}

TEST_F(RemoteEvents, theAnimatorTableFiresPlainEntries) {
    auto& animatorEvents = objectWith<remoteAnimatorEventTriggerSystem>("Animator");
    auto once = entry("Step", "step");
    once.info.disableEventAfterActivation = true;
    animatorEvents.eventInfoList = {once.info};
    // Attached to the element inside the list, because the assignment above copied the entry.
    listen(animatorEvents.eventInfoList[0], once.label);
    animatorEvents.callRemoteEvent("Step");
    animatorEvents.callRemoteEvent("Step");
    animatorEvents.setEnabledEventState("Step");
    animatorEvents.callRemoteEvent("Step");
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "step"}));
}
