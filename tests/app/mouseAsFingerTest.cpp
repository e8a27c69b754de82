// Touch in a window: the mouse of a window becomes one finger, and with it the demo's touch
// stick can be played on the touch platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/mouseAsFinger.h"
#include "content/game/demoLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/scenes/demoPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/input/input.h"
#include "engine/input/inputSource.h"
#include "engine/input/inputSystem.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// A window's mouse as the window input source sees it: what happens before each poll goes
// through the mapping.
class WindowMouse : public engine::InputSource {
  public:
    explicit WindowMouse(app::MouseAsFinger& finger) : finger_(finger) {}
    std::function<void(app::MouseAsFinger&, engine::InputDeviceState&)> next;
    void poll(engine::InputDeviceState& d, std::int64_t) override {
        if (next) next(finger_, d);
        next = nullptr;
    }

  private:
    app::MouseAsFinger& finger_;
};

class MouseAsFingerTest : public testing_support::SceneFixture {
  protected:
    app::MouseAsFinger finger;
    WindowMouse* mouse = nullptr;

    void SetUp() override {
        auto source = std::make_unique<WindowMouse>(finger);
        mouse = source.get();
        engine.system<engine::InputSystem>().addSource(std::move(source));
    }
    void TearDown() override { engine::Application::setPlatform(engine::Platform::Desktop); }

    // Runs one frame with `events` arriving before its poll; returns its touches as
    // "id:phase@x,y" and whether the left mouse button read held.
    std::string frameWith(
        std::function<void(app::MouseAsFinger&, engine::InputDeviceState&)> events) {
        mouse->next = std::move(events);
        engine.runFrame(frame);
        std::string out;
        for (const engine::Touch& t : Input::touches())
            out += std::to_string(t.fingerId) + ":" + std::to_string(int(t.phase)) + "@" +
                   std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) +
                   " ";
        if (Input::getMouseButton(0) || Input::getMouseButton(1)) out += "mouse held";
        return out;
    }
};

}  // namespace

TEST_F(MouseAsFingerTest, TheLeftButtonIsOneFingerAndTheMouseClicksNothing) {
    using D = engine::InputDeviceState;
    using F = app::MouseAsFinger;
    struct Step {
        std::function<void(F&, D&)> events;
        const char* touches;
    };
    const Step steps[] = {
        // Moving without a press, and the other buttons, touch nothing.
        {[](F& f, D& d) {
             f.motion({50, 60}, d);
         },
         ""},
        {[](F& f, D& d) {
             f.button(1, true, {50, 60}, d);
         },
         ""},
        {[](F& f, D& d) {
             f.button(1, false, {50, 60}, d);
         },
         ""},
        // Press, drag, hold still, let go.
        {[](F& f, D& d) {
             f.button(0, true, {100, 200}, d);
         },
         "0:0@100,200 "},
        {[](F& f, D& d) {
             f.motion({130, 210}, d);
         },
         "0:1@130,210 "},
        {nullptr, "0:2@130,210 "},
        {[](F& f, D& d) {
             f.button(0, false, {140, 215}, d);
         },
         "0:3@140,215 "},
        {nullptr, ""},
        // A click within one frame is not lost: down in this frame, up in the next.
        {[](F& f, D& d) {
             f.button(0, true, {10, 10}, d);
             f.button(0, false, {10, 10}, d);
         },
         "0:0@10,10 "},
        {nullptr, "0:3@10,10 "},
        // A window that loses the pointer with the button down cancels the finger; the release
        // that follows outside the window is not a second lift.
        {[](F& f, D& d) {
             f.button(0, true, {300, 40}, d);
         },
         "0:0@300,40 "},
        {[](F& f, D& d) { f.cancel(d); }, "0:4@300,40 "},
        {[](F& f, D& d) {
             f.button(0, false, {300, 40}, d);
         },
         ""},
    };
    int index = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(frameWith(s.events), s.touches) << "step " << index;
        ++index;
    }
}

// The demo level on the touch platform, played with the mouse: a press in the movement stick's
// zone and a drag to the right walk the player's router to the right; letting go stops it.
TEST_F(MouseAsFingerTest, DraggingInTheMovementZoneDrivesThePlayersStick) {
    engine::Application::setPlatform(engine::Platform::Android);
    std::vector<std::string> journal;
    content::registerDemoScenes(journal);
    engine::SceneManager::loadScene(content::kCourseLevel);
    for (int i = 0; i < 30; ++i) engine.runFrame(frame);

    auto* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* router = player->getComponent<playerInputManager>();
    ASSERT_NE(router, nullptr);
    // The player plays, not the demo's pilot (whose manual values would stand in for the stick).
    if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    router->disableManuaInput();
    auto* zone = engine::SceneObject::find("Movement Stick Zone");
    ASSERT_NE(zone, nullptr) << "no movement stick in the touch layout";
    auto* base = engine::SceneObject::find("Movement Stick Base");
    ASSERT_NE(base, nullptr);
    const auto corners = base->getComponent<engine::RectTransform>()->worldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};

    frameWith(
        [&](app::MouseAsFinger& f, engine::InputDeviceState& d) { f.button(0, true, centre, d); });
    for (int i = 1; i <= 10; ++i)
        frameWith([&, i](app::MouseAsFinger& f, engine::InputDeviceState& d) {
            f.motion(centre + Vector2(12.0f * i, 0), d);
        });
    EXPECT_GT(router->getPlayerMovementAxis().x, 0.5f);
    EXPECT_NEAR(router->getPlayerMovementAxis().y, 0.0f, 0.05f);
    EXPECT_TRUE(router->areTouchJoysticksPressed());

    frameWith([&](app::MouseAsFinger& f, engine::InputDeviceState& d) {
        f.button(0, false, centre + Vector2(120, 0), d);
    });
    frameWith(nullptr);
    EXPECT_EQ(router->getPlayerMovementAxis(), Vector2::zero());
    engine::SceneManager::loadScene("MainMenu");
    engine.runFrame(frame);
}
