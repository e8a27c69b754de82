// A scene fixture: a fresh engine per test, objects built in a line, fixed frames stepped.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "tests/support/lateFolderRemoval.h"

namespace testing_support {

// Records lifecycle calls as "name:call" lines into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    void clear() { lines.clear(); }
};

class Recorder : public engine::Behaviour {
  public:
    explicit Recorder(Journal* journal = nullptr, std::string label = "")
        : journal(journal), label(std::move(label)) {}

    Journal* journal;
    std::string label;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const char* call) {
        if (journal) journal->add((label.empty() ? name() : label) + ":" + call);
    }
};

class SceneFixture : public ::testing::Test {
  protected:
    // 60 frames per second by default; the physics step stays at 0.02 s.
    static constexpr float frame = 1.0f / 60.0f;

    // Declared first, so gone last: a test's data folder is removed only after the engine's
    // teardown has written its settings files into it.
    LateFolderRemoval folderRemoval;
    // Declared before the engine: teardown calls (onDisable, onDestroy) may still write here.
    Journal journal;
    engine::LogCapture log;
    engine::Engine engine;

    engine::SceneObject& object(std::string name = "Object", engine::Transform* parent = nullptr) {
        return engine::SceneObject::create(std::move(name), parent);
    }
    template <typename T, typename... Args>
    T& objectWith(std::string name, Args&&... args) {
        return object(std::move(name)).addComponent<T>(std::forward<Args>(args)...);
    }
    void step(int frames = 1, float seconds = frame) { engine.runFrames(frames, seconds); }
};

}  // namespace testing_support
