// Touch buttons of a level's touch layout, found by name and pressed with a finger through the
// scripted input: for tests played on a touch platform.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector2.h"
#include "engine/ui/rectTransform.h"

namespace testing_support {

// A touch button of the layout, shown or not.
inline engine::SceneObject* touchButton(const std::string& name) {
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    if (!root) return nullptr;
    for (engine::RectTransform* rect : root->getComponentsInChildren<engine::RectTransform>(true))
        if (rect->sceneObject().name() == name) return &rect->sceneObject();
    return nullptr;
}

// A finger on the middle of the named button for `frames` frames, then lifted; `step` runs the
// test's frames.
inline void pressTouchButton(const std::string& name, int frames,
                             const std::function<void(int)>& step) {
    engine::SceneObject* button = touchButton(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->activeInHierarchy()) << name << " is not on the screen";
    const auto corners = button->getComponent<engine::RectTransform>()->worldCorners();
    const engine::Vector2 at((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
    hands.touchDown(0, at);
    step(frames);
    hands.touchUp(0, at);
    step(2);
}

}  // namespace testing_support
