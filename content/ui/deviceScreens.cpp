/*
 * Builds the in-world device screens' HUD in code and attaches a hacking minigame to a device.
 * addHackTerminal is the entry to the whole chain: it gets a stretched panel from
 * deviceScreenPanel, places the symbols, time bar and message on it with centredRect, and hands
 * them to a hackTerminal along with four drawn arrow textures. From then on ScreenWhileUsed polls
 * the terminal's usingPanel flag and switches the panel to match, so visibility follows that one
 * piece of shared state.
 */
#include "content/ui/deviceScreens.h"

#include <cmath>

#include "content/ui/menuWidgets.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/devices/terminals/hackTerminal.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

// Returns the inner panel, not the canvas, so a caller that hides the result leaves the canvas
// object itself active.
SceneObject& deviceScreenPanel(const std::string& name, engine::Transform* parent) {
    SceneObject& canvas = SceneObject::create(name + " Canvas", parent);
    auto& area = canvas.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    // In canvas units, as the HUD: the panel's parts keep their size on any screen.
    scaleWithScreen(canvas);
    SceneObject& panel = SceneObject::create(name, &canvas.transform());
    auto& rect = panel.addComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return panel;
}

// With anchors and pivot all at the middle, `at` is the offset from the parent's centre to this
// rect's centre.
engine::RectTransform& centredRect(SceneObject& o, Vector2 at, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// Direction 0 points towards low x, 2 towards high y, 3 towards low y, and any other value towards
// high x. Needs a current engine, and makes a new texture on each call.
engine::Texture2D& arrowIcon(int direction) {
    constexpr int n = 32;
    auto& icon = engine::Engine::current()->createSceneAsset<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // u runs along the arrow (0 at its tail, 1 at its tip), v across it (-1..1).
            const float fx = (x + 0.5f) / n, fy = (y + 0.5f) / n;
            float u = fx, v = fy * 2 - 1;
            if (direction == 0) u = 1 - fx;
            if (direction == 2 || direction == 3) {
                u = direction == 2 ? fy : 1 - fy;
                v = fx * 2 - 1;
            }
            // The head narrows to the tip: for direction 1, column 31 has u = 0.984, so the limit
            // on |v| is about 0.033 and only rows 15 and 16 are filled.
            const bool head = u > 0.55f && std::fabs(v) < (1 - u) * 2.1f;
            const bool shaft = u > 0.1f && u <= 0.6f && std::fabs(v) < 0.22f;
            icon.setPixel(x, y,
                          head || shaft ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 0));
        }
    icon.apply();
    return icon;
}

// Does nothing while the panel or the condition is unset, and calls setActive only when the state
// differs.
void ScreenWhileUsed::update() {
    if (SceneObject* p = panel.get(); p && inUse && p->activeSelf() != inUse())
        p->setActive(inUse());
}

hackTerminal& addHackTerminal(SceneObject& holder, SceneObject& device, const std::string& hudName,
                              engine::Transform* hudParent) {
    SceneObject& hud = deviceScreenPanel(hudName, hudParent);
    for (int i = 0; i < 4; ++i) {
        SceneObject& slot =
            SceneObject::create("Hack Symbol " + std::to_string(i + 1), &hud.transform());
        // Centres fall at x = -135, -45, 45 and 135, which keeps the row symmetrical with gaps of
        // 18 between symbols.
        centredRect(slot, Vector2(-135 + 90.0f * i, 40), Vector2(72, 72));
        slot.addComponent<engine::RawImage>();
    }
    SceneObject& bar = SceneObject::create("Hack Time Bar", &hud.transform());
    centredRect(bar, Vector2(0, -30), Vector2(360, 16));
    auto& slider = bar.addComponent<engine::Slider>();
    slider.setMaxValue(100);
    SceneObject& words = SceneObject::create("Hack Message", &hud.transform());
    centredRect(words, Vector2(0, 110), Vector2(420, 40));
    auto& message = words.addComponent<engine::Text>();
    message.fontSize = 24;
    message.alignment = engine::TextAnchor::MiddleCenter;

    auto& hack = holder.addComponent<hackTerminal>();
    hack.electronicDeviceGameObject = &device;
    hack.hackHud = &hud;
    hack.hackText = &words;
    hack.timeSlider = &slider;
    hack.typeTime = 0.3f;
    hack.timerSpeed = 10;
    // An icon's index in the list equals its arrow direction.
    for (int d = 0; d < 4; ++d) hack.icons.push_back(&arrowIcon(d));
    // The HUD has no closing clip: it is shown exactly while the panel is in use.
    auto& shown = device.addComponent<ScreenWhileUsed>();
    shown.panel = &hud;
    // The closure refers to the terminal itself, so the terminal must exist for as long as this
    // condition is polled.
    shown.inUse = [&hack] { return hack.usingPanel; };
    return hack;
}

}  // namespace content
