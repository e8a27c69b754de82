// Callback lists: binding order, destroyed targets, constant and by-name bindings, counts,
// run-time listeners, copies, instantiation and changes made while a list is being invoked.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Event;
using engine::ListenerToken;
using engine::MessageArgument;
using engine::Object;
using engine::SceneObject;
using testing_support::Journal;
using testing_support::SceneFixture;

// "Root/Child" for a child, the name alone for a root: tells a template's parts from a copy's.
std::string path(const SceneObject* o) {
    // A constant or invoked object can be null, for instance after its destruction, and handlers
    // pass it here unchecked. The word "null" then stands in the journal as a normal argument.
    if (!o) return "null";
    const engine::Transform* parent = o->transform().parent();
    // Recurses through the parents, so a lid under a crate gives "Crate/Lid" and the same part of
    // a copy "Crate (Clone)/Lid".
    return parent ? path(&parent->sceneObject()) + "/" + o->name() : o->name();
}

// A type of the tests' own, which no built-in conversion covers. It shows that a list's value
// reaches a handler unchanged, by method pointer and by name alike.
struct Payload {
    int id = 0;
};

// The receiving end of the bindings. Each handler writes one line with its name and argument, so
// comparing journal lines checks which calls were made, in what order and with which values.
class Target : public engine::Behaviour {
  public:
    // Without a journal the component still works but records nothing. A copy made by
    // instantiation must keep this pointer, since the instantiation test expects the copy's lid to
    // write to the same journal.
    explicit Target(Journal* journal = nullptr) : journal(journal) {}
    Journal* journal;
    // Set by a test's own listener, not by a handler, to show that a later callback reads the
    // state an earlier one left.
    bool seen = false;

    void hit() { note("hit"); }
    void take(int v) { note("take " + std::to_string(v)); }
    // Streamed rather than passed to std::to_string, which writes six decimals: 0.25 gives "amount
    // 0.25" and 2 gives "amount 2". pair uses std::to_string, hence the "0.500000" expected from
    // it.
    void amount(float v) {
        std::ostringstream s;
        s << "amount " << v;
        note(s.str());
    }
    void flag(bool v) { note(v ? "flag true" : "flag false"); }
    void text(std::string v) { note("text " + v); }
    void point(SceneObject* o) { note("point " + path(o)); }
    // aim and pair are not in the message table, so they can be bound by method pointer but not by
    // name.
    void aim(Target* t) { note("aim " + (t ? path(&t->sceneObject()) : std::string("null"))); }
    void pair(int a, float b) { note("pair " + std::to_string(a) + " " + std::to_string(b)); }
    void receive(Payload p) { note("receive " + std::to_string(p.id)); }

    // Static and public so that a derived class can chain its own table to this one. The local is
    // built on the first call and keeps its address until the program ends, which callers holding
    // the pointer rely on.
    static const engine::MessageTable& table() {
        static const engine::MessageTable t = engine::MessageTable()
                                                  .add("hit", &Target::hit)
                                                  .add("take", &Target::take)
                                                  .add("amount", &Target::amount)
                                                  .add("flag", &Target::flag)
                                                  .add("text", &Target::text)
                                                  .add("point", &Target::point)
                                                  .add("receive", &Target::receive);
        return t;
    }
    // Binding by name asks the component through this virtual call, so a derived class answers
    // with its own table even when bound through a Target reference.
    const engine::MessageTable* messageTable() const override { return &table(); }

  protected:
    // Puts the object's path in front of the call, as in "Box:take 1", so equal calls on different
    // targets can be told apart.
    void note(const std::string& call) {
        if (journal) journal->add(path(&sceneObject()) + ":" + call);
    }
};

// Answers its own name plus everything Target answers.
class Door : public Target {
  public:
    using Target::Target;
    void open() { note("open"); }
    const engine::MessageTable* messageTable() const override {
        // Holds a pointer to the base table, which is complete by then because Target::table()
        // runs while this initializer is evaluated. Only "open" is added; "hit" is found through
        // the base.
        static const engine::MessageTable t =
            engine::MessageTable(&Target::table()).add("open", &Door::open);
        return &t;
    }
};

// A component whose callback list is scene data, as game components hold them.
class Trigger : public engine::Behaviour {
  public:
    // Copied along with the component on instantiation, which is what lets a copy of a template
    // fire its own parts.
    Event<> onFire;
};

class EventTest : public SceneFixture {
  protected:
    // Shared by the targets and the code listeners, so one list of lines shows the order across
    // both kinds.
    Journal journal;

    Target& target(const std::string& name, engine::Transform* parent = nullptr) {
        return object(name, parent).addComponent<Target>(&journal);
    }
    // Captures the text by value, since callers pass temporaries, and the fixture by pointer, so
    // the listener may only run while the test's fixture exists.
    std::function<void()> note(const std::string& line) {
        return [this, line] { journal.add(line); };
    }
};

TEST_F(EventTest, InvokeCallsPersistentListenersInOrderThenRuntimeListenersInOrder) {
    Target& a = target("A");
    Target& b = target("B");
    Event<> e;
    e.addListener(note("code 1"));  // added first, still after every persistent listener
    // B is bound before A although A was created first, so the expected order can only come from
    // the order of binding.
    e.addPersistentListener(b, &Target::hit);
    e.addListener(note("code 2"));
    e.addPersistentListener(a, &Target::hit);
    e.addPersistentListener(b, &Target::take, 2);

    e.invoke();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"B:hit", "A:hit", "B:take 2", "code 1", "code 2"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventTest, ListenersWithArgumentsGetTheInvokedValues) {
    Target& a = target("A");
    Event<int, float> two;
    two.addPersistentListener(a, &Target::pair);
    two.addPersistentListener(a, &Target::hit);  // a method without parameters fits any list
    // The int and the float are added as floats, so 3 and 0.5 give "code 3.500000".
    two.addListener([this](int i, float f) { journal.add("code " + std::to_string(i + f)); });
    two.invoke(3, 0.5f);
    Event<Payload> custom;
    custom.addPersistentListener(a, &Target::receive);
    custom.invoke(Payload{9});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:pair 3 0.500000", "A:hit",
                                                       "code 3.500000", "A:receive 9"}));
}

TEST_F(EventTest, CallbacksSeeStateChangedByEarlierCallbacksOfTheSameInvoke) {
    Target& gate = target("Gate");
    Event<> e;
    e.addPersistentListener(gate, &Target::hit);
    e.addListener([&] { gate.seen = true; });
    // Bound after the listener that sets the flag. It journals "not seen" if the state were
    // captured before the callbacks ran.
    e.addListener([&] { journal.add(gate.seen ? "seen" : "not seen"); });
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Gate:hit", "seen"}));
}

TEST_F(EventTest, DestroyedTargetsAreSkippedOnceDestructionTakesEffect) {
    Target& a = target("A");
    Target& b = target("B");
    Target& c = target("C");
    Event<> e;
    e.addPersistentListener(a, &Target::hit);
    e.addPersistentListener(b, &Target::hit);
    e.addPersistentListener(c, &Target::hit);

    // The binding's target is the component, so it has to stop answering when its object goes as
    // well as when it is destroyed itself, as b is below.
    Object::destroy(&a.sceneObject());  // the whole object
    Object::destroy(&b);                // the component only
    e.invoke();                         // requested, not yet done: both still answer
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:hit", "B:hit", "C:hit"}));

    // Destruction requested above takes effect during this frame; the same list then calls C
    // alone.
    step();
    journal.clear();
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"C:hit"}));
    EXPECT_EQ(e.persistentListenerCount(), 3u);  // still bound, as scene data said
    // The dead binding keeps its slot and reads as null, so the indexes of the later bindings do
    // not shift.
    EXPECT_EQ(e.persistentTarget(0), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventTest, TargetDestroyedByAnEarlierCallbackIsSkippedInTheSameInvoke) {
    struct Killer : engine::Behaviour {
        engine::Ref<SceneObject> victim;
        // Takes effect at once instead of at the end of the frame, so the victim is already gone
        // when the list reaches its binding.
        void kill() { Object::destroyImmediate(victim.get()); }
    };
    Target& a = target("A");
    Target& b = target("B");
    Killer& killer = object("Killer").addComponent<Killer>();
    killer.victim = &b.sceneObject();
    Event<> e;
    // Bound first so that b is alive when the invoke starts and dead when its turn comes. Targets
    // therefore have to be checked just before each call, not once at the start. The binding to a
    // after it shows that the loop goes on past the one skipped.
    e.addPersistentListener(killer, &Killer::kill);
    e.addPersistentListener(b, &Target::hit);
    e.addPersistentListener(a, &Target::hit);
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A:hit"}));
}

TEST_F(EventTest, ConstantArgumentsAreStoredInTheBinding) {
    Target& t = target("Pad");
    SceneObject& lamp = object("Lamp");
    Target& other = target("Other");
    Event<> e;
    e.addPersistentListener(t, &Target::take, 1);
    e.addPersistentListener(t, &Target::take, -1);
    // Zero is a real constant and must be passed like any other, not taken for a missing argument.
    e.addPersistentListener(t, &Target::take, 0);
    e.addPersistentListener(t, &Target::amount, 0.25f);
    e.addPersistentListener(t, &Target::amount, 2);  // converted when bound
    e.addPersistentListener(t, &Target::flag, true);
    e.addPersistentListener(t, &Target::text, "open");
    e.addPersistentListener(t, &Target::point, &lamp);
    e.addPersistentListener(t, &Target::aim, &other);
    // A null constant still makes the call, with null as the argument; only a missing target skips
    // it.
    e.addPersistentListener(t, &Target::point, nullptr);
    // SceneObject::setActive writes nothing to the journal, so this binding is checked through
    // activeSelf() below.
    e.addPersistentListener(lamp, &SceneObject::setActive, false);  // a scene object as target

    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "Pad:take 1", "Pad:take -1", "Pad:take 0", "Pad:amount 0.25",
                                 "Pad:amount 2", "Pad:flag true", "Pad:text open", "Pad:point Lamp",
                                 "Pad:aim Other", "Pad:point null"}));
    EXPECT_FALSE(lamp.activeSelf());
}

TEST_F(EventTest, ConstantObjectArgumentReadsNullOnceDestroyed) {
    Target& t = target("Pad");
    SceneObject& lamp = object("Lamp");
    Event<> e;
    e.addPersistentListener(t, &Target::point, &lamp);
    // Here the argument dies, not the target. The call is still made and reads null, unlike a
    // binding whose target is gone, which is skipped.
    Object::destroy(&lamp);
    step();
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Pad:point null"}));
}

TEST_F(EventTest, ConstantTakesThePlaceOfTheInvokedValue) {
    Target& t = target("Slider");
    Event<float> e;
    e.addPersistentListener(t, &Target::amount);
    e.addPersistentListener(t, &Target::take, 3);
    e.addPersistentListener(t, "amount", MessageArgument(1.5f));
    // Only the first binding has no constant and gets 9.5; the others pass 3 and 1.5 whatever is
    // invoked.
    e.invoke(9.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Slider:amount 9.5", "Slider:take 3",
                                                       "Slider:amount 1.5"}));
}

TEST_F(EventTest, BindingsByNameGoThroughTheMessageTable) {
    Target& t = target("Box");
    Door& door = object("Door").addComponent<Door>(&journal);
    SceneObject& lamp = object("Lamp");
    Event<> e;
    e.addPersistentListener(t, "hit");
    e.addPersistentListener(t, "take", 1);
    // The conversion to int drops the fraction, so 2.75 arrives as 2.
    e.addPersistentListener(t, "take", 2.75f);  // numbers convert: int handler, float constant
    e.addPersistentListener(t, "amount", 4);
    e.addPersistentListener(t, "flag", true);
    e.addPersistentListener(t, "text", "go");
    e.addPersistentListener(t, "point", &lamp);
    e.addPersistentListener(t, "take");  // no constant: the handler's default value
    e.addPersistentListener(door, "open");
    e.addPersistentListener(door, "hit");  // found in the base class's table
    e.invoke();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Box:hit", "Box:take 1", "Box:take 2", "Box:amount 4",
                                        "Box:flag true", "Box:text go", "Box:point Lamp",
                                        "Box:take 0", "Door:open", "Door:hit"}));
    EXPECT_EQ(e.persistentMethodName(0), "hit");
    // Index 8 is the ninth binding, "open". The target is the door itself, although part of what
    // it answers comes from its base class's table.
    EXPECT_EQ(e.persistentTarget(8), &door);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventTest, BindingByNameOnATypedListPassesTheInvokedValue) {
    Target& t = target("Box");
    SceneObject& lamp = object("Lamp");
    Event<float> amount;
    amount.addPersistentListener(t, "amount");
    amount.addPersistentListener(t, "take");  // float -> int
    amount.addPersistentListener(t, "hit");   // the handler takes nothing
    amount.invoke(2.5f);
    Event<SceneObject*> detected;
    detected.addPersistentListener(t, "point");
    detected.invoke(&lamp);
    // A null invoked value is passed on, so the handler runs and journals "point null".
    detected.invoke(nullptr);
    Event<Payload> custom;
    custom.addPersistentListener(t, "receive");
    custom.invoke(Payload{4});
    Event<int, float> two;  // two values do not fit a message: only a constant is passed
    two.addPersistentListener(t, "take", 8);
    // With neither a constant nor a single value to pass, the int handler gets its default, hence
    // "take 0" and not 1 or 2.
    two.addPersistentListener(t, "take");
    two.invoke(1, 2.0f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "Box:amount 2.5", "Box:take 2", "Box:hit", "Box:point Lamp",
                                 "Box:point null", "Box:receive 4", "Box:take 8", "Box:take 0"}));
}

TEST_F(EventTest, UnknownNameWarnsAtBindTimeAndCallsNothing) {
    Target& t = target("Box");
    // Trigger does not override messageTable(), so even "hit", which Target knows, is unknown
    // here.
    auto& plain = object("Plain").addComponent<Trigger>();  // no message table at all
    Event<> e;
    e.addPersistentListener(t, "jump");
    e.addPersistentListener(plain, "hit");
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"Callback jump is not a method of Box",
                                                        "Callback hit is not a method of Plain"}));
    EXPECT_EQ(log.entries()[0].type, engine::LogType::Warning);
    // The warning carries the id of the component, not of its scene object.
    EXPECT_EQ(log.entries()[0].contextId, t.instanceId());
    EXPECT_EQ(e.persistentListenerCount(), 2u);  // scene data bound them
    // Cleared so that the check after the invoke covers only the call: the warning is given once,
    // when binding, and not again.
    log.clear();
    e.invoke();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventTest, ArgumentTheHandlerCannotTakeWarnsAndSkipsThatListenerOnly) {
    Target& t = target("Box");
    Event<> e;
    // The name exists, so binding succeeds; the text "many" cannot become an int, which shows only
    // at the call.
    e.addPersistentListener(t, "take", "many");
    e.addPersistentListener(t, "hit");
    Event<std::string> named;
    named.addPersistentListener(t, "point");
    EXPECT_TRUE(log.entries().empty());  // the kind is known only when called
    // The refused "take" must not end the invoke: "hit", bound after it, is still called.
    e.invoke();
    named.invoke("x");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit"}));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Callback take on Box cannot take its argument",
                                        "Callback point on Box cannot take its argument"}));
}

TEST_F(EventTest, CountsTellWhetherScenesBoundCallbacks) {
    Target& t = target("Box");
    Event<> e;
    EXPECT_EQ(e.persistentListenerCount(), 0u);
    EXPECT_FALSE(e.hasBoundCallbacks());
    e.invoke();  // an empty list does nothing
    e.addListener([] {});
    EXPECT_FALSE(e.hasBoundCallbacks());  // code, not scene data
    EXPECT_EQ(e.listenerCount(), 1u);
    e.addPersistentListener(t, &Target::hit);
    e.addPersistentListener(t, "hit");
    EXPECT_TRUE(e.hasBoundCallbacks());
    EXPECT_EQ(e.persistentListenerCount(), 2u);
    // A binding made with a method pointer has no name to report, so it reads as empty; the one
    // made by name keeps it.
    EXPECT_EQ(e.persistentMethodName(0), "");
    EXPECT_EQ(e.persistentMethodName(1), "hit");
    // Index 5 is past the two bindings: both queries answer with an empty result instead of
    // failing.
    EXPECT_EQ(e.persistentTarget(5), nullptr);
    EXPECT_EQ(e.persistentMethodName(5), "");
}

TEST_F(EventTest, RemovingRuntimeListeners) {
    Target& t = target("Box");
    Event<> e, other;
    e.addPersistentListener(t, &Target::hit);
    const ListenerToken first = e.addListener(note("first"));
    const ListenerToken second = e.addListener(note("second"));
    // Added to a second list so that its token can be tried on the first. A token must not match a
    // listener of another list, as it could if each list simply numbered its own from the start.
    const ListenerToken elsewhere = other.addListener([] {});
    EXPECT_NE(first, second);

    EXPECT_TRUE(e.removeListener(first));
    EXPECT_FALSE(e.removeListener(first));      // already gone
    EXPECT_FALSE(e.removeListener(elsewhere));  // another list's token
    EXPECT_FALSE(e.removeListener(ListenerToken{}));
    // The token returned for an empty callable tests false, so callers can tell that nothing was
    // added.
    EXPECT_FALSE(e.addListener(nullptr));  // an empty callable is not added
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit", "second"}));

    e.addListener(note("third"));
    e.removeAllListeners();
    journal.clear();
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit"}));  // persistent ones stay
    EXPECT_EQ(e.listenerCount(), 0u);
    EXPECT_EQ(e.persistentListenerCount(), 1u);
    // Removing all listeners also ends the tokens handed out earlier.
    EXPECT_FALSE(e.removeListener(second));
}

TEST_F(EventTest, CopiesKeepPersistentListenersAndDropRuntimeOnes) {
    Target& t = target("Box");
    Event<> original;
    original.addPersistentListener(t, &Target::hit);
    const ListenerToken token = original.addListener(note("code"));

    Event<> copy(original);
    copy.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit"}));
    EXPECT_EQ(copy.persistentListenerCount(), 1u);
    EXPECT_EQ(copy.listenerCount(), 0u);
    // The original's token means nothing to the copy, which holds no code listeners.
    EXPECT_FALSE(copy.removeListener(token));

    copy.addPersistentListener(t, &Target::take, 5);  // the copy is a separate list
    journal.clear();
    original.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit", "code"}));

    Event<> assigned;
    assigned.addListener(note("dropped"));
    assigned = original;  // becomes a copy: its own code listeners go too
    journal.clear();
    assigned.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit"}));

    // Unlike a copy, a move takes the code listeners too, so "code" is called again below. The
    // original is not used after this.
    Event<> moved(std::move(original));  // a move is the same list in a new place
    journal.clear();
    moved.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit", "code"}));
}

TEST_F(EventTest, InstantiationRetargetsBindingsInsideTheTemplateOnly) {
    SceneObject& crate = SceneObject::createTemplate("Crate");
    SceneObject& lid = SceneObject::createTemplate("Lid", &crate.transform());
    Target& lidTarget = lid.addComponent<Target>(&journal);
    // Lives outside the template, so the copy's bindings must go on pointing at this same object.
    Target& player = target("Player");
    Trigger& trigger = crate.addComponent<Trigger>();
    trigger.onFire.addPersistentListener(lidTarget, &Target::hit);
    trigger.onFire.addPersistentListener(player, &Target::hit);
    trigger.onFire.addPersistentListener(lidTarget, "take", 7);
    trigger.onFire.addPersistentListener(player, &Target::point, &lid);      // constant inside
    trigger.onFire.addPersistentListener(player, "point", &lid);             // same, by name
    trigger.onFire.addPersistentListener(lidTarget, &Target::aim, &player);  // constant outside
    trigger.onFire.addListener(note("code"));

    SceneObject& copy =
        engine::instantiate(crate, engine::Vector3(1, 0, 0), engine::Quaternion::identity());
    Trigger* copyTrigger = copy.getComponent<Trigger>();
    ASSERT_NE(copyTrigger, nullptr);
    // Six persistent bindings are copied; the code listener is not, which is why "code" is absent
    // from the lines below.
    EXPECT_EQ(copyTrigger->onFire.persistentListenerCount(), 6u);
    copyTrigger->onFire.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "Crate (Clone)/Lid:hit", "Player:hit", "Crate (Clone)/Lid:take 7",
                                 "Player:point Crate (Clone)/Lid", "Player:point Crate (Clone)/Lid",
                                 "Crate (Clone)/Lid:aim Player"}));

    journal.clear();
    trigger.onFire.invoke();  // the template's list is untouched
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Crate/Lid:hit", "Player:hit", "Crate/Lid:take 7",
                                        "Player:point Crate/Lid", "Player:point Crate/Lid",
                                        "Crate/Lid:aim Player", "code"}));

    // The copy's bindings follow the copy's parts: destroying the copy's lid skips it.
    Object::destroy(&copy.transform().children()[0]->sceneObject());
    step();
    journal.clear();
    copyTrigger->onFire.invoke();
    // Of the six bindings, the three that target the lid are skipped. The three on Player still
    // run, two of them with the destroyed lid as argument, which now reads null.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Player:hit", "Player:point null", "Player:point null"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventTest, ListenersAddedOrRemovedDuringInvoke) {
    Event<> e;
    // Declared before the listeners because they capture these by reference; both are assigned
    // before the invoke reads them.
    ListenerToken self, later;
    bool added = false;
    self = e.addListener([&] {
        journal.add("self");
        // The callable is still executing when it is removed, so the list must keep it alive until
        // it returns.
        e.removeListener(self);  // removing the running listener
    });
    e.addListener([&] {
        journal.add("remover");
        e.removeListener(later);  // not reached yet: not called
    });
    later = e.addListener(note("later"));
    e.addListener([&] {
        journal.add("adder");
        // The flag limits this to one addition. Without it the second invoke would add another
        // listener and the final count would be 4, not 3.
        if (!added) e.addListener(note("added"));  // first called by the next invoke
        added = true;
    });

    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"self", "remover", "adder"}));
    journal.clear();
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"remover", "adder", "added"}));
    EXPECT_EQ(e.listenerCount(), 3u);
}

TEST_F(EventTest, PersistentListenersAddedDuringInvokeWaitForTheNextInvoke) {
    Target& t = target("Box");
    struct Binder : engine::Behaviour {
        Event<>* list = nullptr;
        Target* target = nullptr;
        void bindMany() {
            // Forty additions are enough to make growing storage move while bindMany, itself one
            // of the bindings, is running. The invoke must therefore not depend on references into
            // that storage, nor on a count read again after each call.
            for (int i = 0; i < 40; ++i) list->addPersistentListener(*target, &Target::take, i);
        }
    };
    Binder& binder = object("Binder").addComponent<Binder>();
    Event<> e;
    binder.list = &e;
    binder.target = &t;
    e.addPersistentListener(binder, &Binder::bindMany);
    e.addPersistentListener(t, &Target::hit);
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit"}));
    // The two bound at first plus the forty added; none of the forty ran in this invoke.
    EXPECT_EQ(e.persistentListenerCount(), 42u);
}

TEST_F(EventTest, RemoveAllDuringInvokeStopsRuntimeListenersNotYetCalled) {
    Target& t = target("Box");
    Event<> e;
    e.addPersistentListener(t, &Target::hit);
    e.addListener([&] {
        journal.add("clear");
        e.removeAllListeners();
    });
    e.addListener(note("after"));
    // The first invoke calls "hit" and "clear" and drops "after" before its turn. The second finds
    // only the persistent binding, which removeAllListeners() leaves in place.
    e.invoke();
    e.invoke();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Box:hit", "clear", "Box:hit"}));
}

TEST_F(EventTest, NestedInvokeOfTheSameList) {
    Event<int> e;
    ListenerToken last;
    e.addListener([&](int depth) {
        journal.add("first " + std::to_string(depth));
        // Only the outer call, with depth 0, invokes again, so the nesting stops at one level.
        if (depth == 0) e.invoke(1);
    });
    e.addListener([&](int depth) {
        journal.add("second " + std::to_string(depth));
        if (depth == 1) e.removeListener(last);  // the outer invoke has not reached it either
    });
    last = e.addListener([&](int depth) { journal.add("last " + std::to_string(depth)); });
    e.invoke(0);
    // The outer invoke calls "first 0", which runs the whole inner one: "first 1", then "second
    // 1", which removes the last listener. Back outside, "second 0" follows, and the removed
    // listener is skipped there as well.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first 0", "first 1", "second 1", "second 0"}));
    EXPECT_EQ(e.listenerCount(), 2u);
}

TEST_F(EventTest, ListDestroyedOrMovedByItsOwnCallbackFinishesTheInvoke) {
    // Destroyed: the owner lets go of the list from inside a callback.
    auto owned = std::make_unique<Event<>>();
    owned->addListener([&] {
        journal.add("drop");
        // Destroys the list while its invoke() is still on the stack, so the invoke must hold what
        // it needs independently of the list object.
        owned.reset();
    });
    // Still called after the list is gone: destroying the list does not cancel the invoke under
    // way, whereas removing the listeners does.
    owned->addListener(note("after drop"));
    owned->invoke();

    // Moved: a callback grows the vector that holds the list.
    struct Entry {
        Event<> onCall;
    };
    std::vector<Entry> entries(1);
    entries[0].onCall.addListener([&] {
        journal.add("grow");
        // Growing from one entry to 65 reallocates the vector, so the list being invoked is moved
        // to a new address and its old place is destroyed before the next listener runs.
        for (int i = 0; i < 64; ++i) entries.emplace_back();
    });
    entries[0].onCall.addListener(note("after grow"));
    entries[0].onCall.invoke();
    // Indexes the vector again, so this reads the list at its new address; both listeners are
    // still there, giving "2".
    journal.add(std::to_string(entries[0].onCall.listenerCount()));  // moved along with the entry

    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"drop", "after drop", "grow", "after grow", "2"}));
}

}  // namespace
