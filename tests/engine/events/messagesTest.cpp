// Engine messages by name: who receives them, what arguments reach the handler, and what is
// logged when nobody answers or the argument does not fit.
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::MessageArgument;
using engine::SceneObject;
using engine::SendMessageOptions;
using engine::Vector3;
using testing_support::Journal;
using testing_support::SceneFixture;

// Stands in for a user-defined argument type: the tests wrap it in std::any to send it. The
// default id of 0 is what the "payload" case sent without an argument expects, as "payload 0".
struct Payload {
    int id = 0;
};

// Stream formatting drops trailing zeros, so 3.0f becomes "3" and 2.5f becomes "2.5".
// std::to_string would give "3.000000" and no expected line would match.
std::string show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Records each call it gets as one journal line, so a test can compare who answered, in what order
// and with what value. The handlers differ in parameter type, which lets one class exercise the
// conversions from MessageArgument.
class Receiver : public engine::Behaviour {
  public:
    explicit Receiver(Journal* journal = nullptr, std::string label = "")
        : journal(journal), label(std::move(label)) {}
    // Borrowed, not owned. It may be null, in which case the handlers still run but record
    // nothing.
    Journal* journal;
    std::string label;

    void ping() { note("ping"); }
    void amount(float v) { note("amount " + show(v)); }
    void count(int v) { note("count " + std::to_string(v)); }
    void flag(bool v) { note(v ? "flag true" : "flag false"); }
    void text(const std::string& v) { note("text '" + v + "'"); }
    void where(Vector3 v) { note("where " + show(v.x) + "," + show(v.y) + "," + show(v.z)); }
    // Null is a legal argument here and in the two handlers below, so each tests the pointer
    // before reading a name from it.
    void object(SceneObject* o) { note("object " + (o ? o->name() : std::string("null"))); }
    void place(engine::Transform* t) {
        note("place " + (t ? t->sceneObject().name() : std::string("null")));
    }
    void objectRef(engine::Ref<SceneObject> o) {
        note("objectRef " + (o ? o->name() : std::string("null")));
    }
    void payload(Payload p) { note("payload " + std::to_string(p.id)); }

    // Maps message names to handlers. Derived classes pass the address of this table as the base
    // of their own, so it has to be a static: built on the first call, then at the same address
    // for the rest of the run.
    static const engine::MessageTable& table() {
        static const engine::MessageTable t = engine::MessageTable()
                                                  .add("ping", &Receiver::ping)
                                                  .add("amount", &Receiver::amount)
                                                  .add("count", &Receiver::count)
                                                  .add("flag", &Receiver::flag)
                                                  .add("text", &Receiver::text)
                                                  .add("where", &Receiver::where)
                                                  .add("object", &Receiver::object)
                                                  .add("place", &Receiver::place)
                                                  .add("objectRef", &Receiver::objectRef)
                                                  .add("payload", &Receiver::payload);
        return t;
    }
    const engine::MessageTable* messageTable() const override { return &table(); }

  protected:
    // Builds "who:call". With an empty label the component's name() is used, so a receiver on Box
    // writes "Box:ping", while one labelled "first" writes "first:ping". Labels are needed when
    // several receivers share an object.
    void note(const std::string& call) {
        if (journal) journal->add((label.empty() ? name() : label) + ":" + call);
    }
};

// Adds its own message and replaces one of the base's.
class Guard : public Receiver {
  public:
    using Receiver::Receiver;
    void alarm() { note("alarm"); }
    void loudPing() { note("loud ping"); }
    // ping() is not virtual, so loudPing() takes over through this table alone: the "ping" entry
    // added here is found before the one in the base table. Names not added here, such as "count",
    // are still found in the base.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable t = engine::MessageTable(&Receiver::table())
                                                  .add("alarm", &Guard::alarm)
                                                  .add("ping", &Guard::loudPing);
        return &t;
    }
};

// Answers nothing.
class Silent : public engine::Behaviour {};

// Creates objects beside its own when told to: a handler that changes the hierarchy a
// broadcast is walking.
class Spawner : public Receiver {
  public:
    using Receiver::Receiver;
    void spawn() {
        note("spawn");
        // The new objects go under the parent of this object, becoming its siblings, which is the
        // list of children a broadcast from that parent goes through. No Receiver is added to
        // them, so they never write to the journal.
        for (int i = 0; i < 8; ++i) SceneObject::create("Spawned", transform().parent());
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable t =
            engine::MessageTable(&Receiver::table()).add("spawn", &Spawner::spawn);
        return &t;
    }
};

class MessageTest : public SceneFixture {
  protected:
    // Receivers keep a raw pointer to this journal, so it has to outlive every message sent to
    // them.
    Journal journal;

    Receiver& receiver(SceneObject& o, std::string label = "") {
        return o.addComponent<Receiver>(&journal, std::move(label));
    }
    // Leaves the label empty, so journal lines start with the object's own name.
    SceneObject& withReceiver(const std::string& name, engine::Transform* parent = nullptr) {
        SceneObject& o = object(name, parent);
        receiver(o);
        return o;
    }
};

TEST_F(MessageTest, SendReachesEveryAnsweringComponentDisabledOnesTooAtOnce) {
    SceneObject& o = object("Box");
    receiver(o, "first");
    o.addComponent<Silent>();
    // Disabling a component does not stop messages to it; only the active state of the object
    // counts, as the next test shows.
    receiver(o, "disabled").setEnabled(false);
    o.addComponent<Guard>(&journal, "guard");
    o.sendMessage("ping");
    // Synchronous: no frame has run.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first:ping", "disabled:ping", "guard:loud ping"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(MessageTest, InactiveObjectsReceiveNothing) {
    SceneObject& parent = withReceiver("Parent");
    SceneObject& child = withReceiver("Child", &parent.transform());
    SceneObject& off = withReceiver("Off");
    off.setActive(false);
    parent.setActive(false);
    off.sendMessage("ping");
    child.sendMessage("ping");  // active itself, inactive in the hierarchy
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.entries().empty());
    // The object does carry a Receiver, but being inactive it counts as having none, so requiring
    // one logs the error.
    off.sendMessage("ping", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"SendMessage ping has no receiver!"}));
}

TEST_F(MessageTest, NoReceiverIsSilentUnlessOneIsRequired) {
    SceneObject& root = object("Root");
    root.addComponent<Silent>();
    SceneObject& child = object("Child", &root.transform());
    // Has a receiver for "ping" but lies outside Root's hierarchy. If a send strayed to it, the
    // journal check at the end would fail.
    withReceiver("Unrelated");
    root.sendMessage("ping");
    child.sendMessageUpwards("ping");
    root.broadcastMessage("ping");
    EXPECT_TRUE(log.entries().empty());

    root.sendMessage("ping", {}, SendMessageOptions::RequireReceiver);
    child.sendMessageUpwards("ping", 1, SendMessageOptions::RequireReceiver);
    // Receiver registers no "pong". The logged text begins with "SendMessage" for all three ways
    // of sending.
    root.broadcastMessage("pong", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"SendMessage ping has no receiver!",
                                                        "SendMessage ping has no receiver!",
                                                        "SendMessage pong has no receiver!"}));
    for (const auto& e : log.entries()) EXPECT_EQ(e.type, engine::LogType::Error);
    // Entry 1 comes from the upwards send. Its context is the object the send started from, not
    // the root where the climb ended.
    EXPECT_EQ(log.entries()[1].contextId, child.instanceId());
    EXPECT_TRUE(journal.lines.empty());

    log.clear();
    // One answering descendant is enough to satisfy the requirement, although neither Root nor
    // Child answers.
    withReceiver("Answers", &root.transform());
    root.broadcastMessage("ping", {}, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(MessageTest, SendUpwardsReachesTheObjectThenEachAncestor) {
    SceneObject& top = withReceiver("Top");
    SceneObject& middle = withReceiver("Middle", &top.transform());
    SceneObject& self = withReceiver("Self", &middle.transform());
    // Below and Sibling could both answer, so the exact list also proves that the climb visits
    // neither children nor siblings.
    withReceiver("Below", &self.transform());
    withReceiver("Sibling", &middle.transform());
    self.sendMessageUpwards("count", 3);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Self:count 3", "Middle:count 3", "Top:count 3"}));
}

TEST_F(MessageTest, BroadcastReachesTheObjectAndItsActiveDescendants) {
    SceneObject& above = withReceiver("Above");
    SceneObject& root = withReceiver("Root", &above.transform());
    SceneObject& a = withReceiver("A", &root.transform());
    withReceiver("A1", &a.transform());
    SceneObject& b = withReceiver("B", &root.transform());
    withReceiver("B1", &b.transform());  // active itself, under an inactive parent
    SceneObject& c = object("C", &root.transform());
    // C's component is disabled yet answers, whereas B's whole object is inactive and takes B1 out
    // with it.
    receiver(c).setEnabled(false);
    b.setActive(false);
    // The expected order is depth first: A1, a child of A, comes before C. Above stays out because
    // a broadcast does not climb.
    root.broadcastMessage("ping");
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Root:ping", "A:ping", "A1:ping", "C:ping"}));
}

TEST_F(MessageTest, EveryArgumentKindReachesItsHandler) {
    SceneObject& o = withReceiver("Box");
    SceneObject& lamp = object("Lamp");
    // One row sends one message; expected is the whole journal line, including the "Box:" prefix.
    struct Case {
        std::string message;
        MessageArgument argument;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ping", {}, "Box:ping"},
        {"amount", 2.5f, "Box:amount 2.5"},
        {"count", -4, "Box:count -4"},
        {"flag", true, "Box:flag true"},
        {"text", "hello", "Box:text 'hello'"},
        {"text", std::string("world"), "Box:text 'world'"},
        {"where", Vector3(1, 2, 3), "Box:where 1,2,3"},
        {"object", &lamp, "Box:object Lamp"},
        {"object", static_cast<SceneObject*>(nullptr), "Box:object null"},
        {"place", &lamp.transform(), "Box:place Lamp"},
        {"objectRef", &lamp, "Box:objectRef Lamp"},
        {"payload", std::any(Payload{7}), "Box:payload 7"},
        // A handler without parameters takes any message of its name.
        {"ping", 5, "Box:ping"},
        {"ping", std::any(Payload{1}), "Box:ping"},
        // Numbers convert.
        {"amount", 3, "Box:amount 3"},
        {"amount", true, "Box:amount 1"},
        {"count", 2.9f, "Box:count 2"},
        {"flag", 0, "Box:flag false"},
        // No argument: the handler's default value.
        {"count", {}, "Box:count 0"},
        {"text", {}, "Box:text ''"},
        {"object", {}, "Box:object null"},
        {"payload", {}, "Box:payload 0"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the comparison also fails if a handler runs twice or a second
        // one answers.
        journal.clear();
        o.sendMessage(c.message, c.argument);
        EXPECT_EQ(journal.lines, std::vector<std::string>{c.expected}) << c.expected;
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(MessageTest, ArgumentOfTheWrongKindWarnsAndSkipsTheHandler) {
    SceneObject& o = object("Box");
    receiver(o, "first");
    receiver(o, "second");
    struct Case {
        std::string message;
        MessageArgument argument;
    };
    // Related types do not stand in for each other: "object" rejects a Transform and "place"
    // rejects a SceneObject, even when both belong to Box. Numbers convert among themselves but
    // not to or from text, vectors or a Payload.
    const std::vector<Case> cases = {
        {"count", "many"}, {"amount", Vector3(1, 0, 0)},    {"text", 3},
        {"where", 1.0f},   {"object", &o.transform()},      {"place", &o},
        {"payload", 7},    {"count", std::any(Payload{1})},
    };
    for (const Case& c : cases) {
        log.clear();
        o.sendMessage(c.message, c.argument);
        const std::string line = "Message " + c.message + " has an argument that Box cannot take";
        // Two identical lines, one per receiver: a mismatch in the first does not stop delivery to
        // the second.
        EXPECT_EQ(log.messages(), (std::vector<std::string>{line, line})) << c.message;
        EXPECT_EQ(log.entries()[0].type, engine::LogType::Warning);
    }
    // The journal is not cleared between rows, so this covers all of them at once.
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(MessageTest, BaseClassTablesAreSearched) {
    SceneObject& o = object("Post");
    o.addComponent<Guard>(&journal);
    o.sendMessage("alarm");
    o.sendMessage("count", 2);  // only in the base's table
    o.sendMessage("ping");      // the class's own entry hides the base's
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Post:alarm", "Post:count 2", "Post:loud ping"}));
    // Adding entries to the derived table leaves the base table as it was.
    EXPECT_EQ(Receiver::table().find("alarm"), nullptr);
    // A lookup that starts at Guard's table goes on into the base table.
    EXPECT_NE(o.getComponent<Guard>()->messageTable()->find("where"), nullptr);
}

// Disabled until broadcastMessage gathers its receivers before delivering: today it walks the
// children vectors while handlers grow them (heap use after free).
TEST_F(MessageTest, HandlersMayChangeTheHierarchyBeingWalked) {
    SceneObject& root = withReceiver("Root");
    SceneObject& child = object("Child", &root.transform());
    child.addComponent<Spawner>(&journal);
    withReceiver("Next", &root.transform());
    root.broadcastMessage("spawn");
    root.broadcastMessage("ping");
    // Objects created during the walk are not visited by it; the rest are, once each.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Child:spawn", "Root:ping", "Child:ping", "Next:ping"}));
    // Child and Next, plus the eight objects made by the single spawn.
    EXPECT_EQ(root.transform().childCount(), 10);
}

TEST_F(MessageTest, ReceiverDestroyedByTheMessageStillAnswersUntilTheFrameEnds) {
    struct Quitter : Receiver {
        using Receiver::Receiver;
        void leave() {
            note("leave");
            // Asks for the destruction of the object whose handler is still running. Both q1 and
            // q2 do so, so the request is made twice for the same object.
            engine::Object::destroy(&sceneObject());
        }
        const engine::MessageTable* messageTable() const override {
            static const engine::MessageTable t =
                engine::MessageTable(&Receiver::table()).add("leave", &Quitter::leave);
            return &t;
        }
    };
    SceneObject& o = object("Box");
    o.addComponent<Quitter>(&journal, "q1");
    o.addComponent<Quitter>(&journal, "q2");
    o.sendMessage("leave");
    o.sendMessage("ping");
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"q1:leave", "q2:leave", "q1:ping", "q2:ping"}));
    // Taken before the frame runs, because the plain reference o must not be used once the object
    // is gone. The Ref can still be tested then, and turns false.
    const engine::Ref<SceneObject> box(&o);
    step();
    EXPECT_FALSE(box);
}

}  // namespace
