// The hands the options screens' tests use: clicks through the input layer as the menus' pilot
// makes them (pressed on one frame, landing with the release), a press at a place along a
// slider, a pick in a drop-down's list, and the options files read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/menuPilot.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rectTransform.h"

namespace testing_support {

class OptionsHands {
  public:
    explicit OptionsHands(engine::Engine& engine) : engine_(engine) {}

    void click(const char* name) {
        engine::SceneObject* target = engine::SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(content::pressMouseOn(*target)) << name;
        release();
    }
    // A press at `fraction` of the way along the widget, from its left end.
    void clickAlong(const char* name, float fraction) {
        engine::SceneObject* target = engine::SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->activeInHierarchy()) << name;
        const auto corners = target->getComponent<engine::RectTransform>()->worldCorners();
        const float x = corners[0].x + (corners[2].x - corners[0].x) * fraction;
        const float y = (corners[0].y + corners[2].y) * 0.5f;
        auto& script = engine::InputSystem::current()->scripted();
        script.moveMouse(engine::Vector2(x, y));
        script.pressMouseButton(0);
        release();
    }
    // Opens the drop-down and clicks its `index`-th item.
    void pick(const char* name, int index) {
        click(name);
        engine::SceneObject* target = engine::SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        auto* list = target->getComponent<engine::Dropdown>();
        ASSERT_TRUE(list && list->isExpanded()) << name << " did not open";
        const std::vector<engine::SceneObject*> items = list->items();
        ASSERT_LT(static_cast<std::size_t>(index), items.size()) << name;
        ASSERT_TRUE(content::pressMouseOn(*items[static_cast<std::size_t>(index)]));
        release();
    }
    void press(engine::KeyCode key) {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(key);
        engine_.runFrames(1, 1.0f / 60.0f);
        script.releaseKey(key);
        engine_.runFrames(2, 1.0f / 60.0f);
    }
    static bool shown(const char* name) {
        const engine::SceneObject* o = engine::SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    engine::Engine& engine_;
    void release() {
        engine_.runFrames(1, 1.0f / 60.0f);
        content::releaseMouse();
        engine_.runFrames(2, 1.0f / 60.0f);
    }
};

}  // namespace testing_support
