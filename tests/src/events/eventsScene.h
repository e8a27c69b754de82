// Shared pieces of the event tests: a receiver that answers engine messages and notes each one
// with the game time it arrived at, and a fixture that owns the notes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/prelude.h"
#include "tests/support/sceneFixture.h"

struct note {
    std::string text;
    float time = 0;
};

// Answers "open" (no value), "take" (a scene object) and "say" (a text).
class messageReceiver : public engine::Behaviour {
  public:
    std::vector<note>* notes = nullptr;

    void open() { add("open"); }
    void take(SceneObject* other) { add("take " + (other ? other->name() : std::string("none"))); }
    void say(const std::string& text) { add("say " + text); }

    const engine::MessageTable* messageTable() const override {
        using R = messageReceiver;
        static const engine::MessageTable table =
            engine::MessageTable().add("open", &R::open).add("take", &R::take).add("say", &R::say);
        return &table;
    }

  private:
    void add(std::string text) {
        if (notes) notes->push_back({name() + ":" + std::move(text), engine::Time::time()});
    }
};

class EventsScene : public testing_support::SceneFixture {
  protected:
    std::vector<note> notes;

    messageReceiver& receiver(const std::string& name) {
        messageReceiver& r = objectWith<messageReceiver>(name);
        r.notes = &notes;
        return r;
    }
    // A callback that notes `text` with the time.
    std::function<void()> noting(std::string text) {
        return [this, text] { notes.push_back({text, engine::Time::time()}); };
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const note& n : notes) out.push_back(n.text);
        return out;
    }
    int warnings(const std::string& text) const {
        int count = 0;
        for (const auto& e : log.entries())
            if (e.type == engine::LogType::Warning && e.message == text) ++count;
        return count;
    }
};
