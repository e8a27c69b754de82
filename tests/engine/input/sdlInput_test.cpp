// The SDL2 device source, driven by events pushed into SDL's own queue (SDL's dummy video
// driver: no display needed). Built only where the SDL2 backends are built.
#ifdef ENGINE_WITH_SDL2

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/sdlInput.h"
#include "tests/support/sceneFixture.h"

namespace {

class SdlInputTest : public testing_support::SceneFixture {
  protected:
    SDL_Window* window = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        auto& system = engine.system<engine::InputSystem>();
        system.addSource(std::make_unique<engine::SdlInput>(window, system));
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
};

}  // namespace

TEST_F(SdlInputTest, KeysAndTheMouseReachTheFramesSnapshot) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    push(key);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 80;  // from the top: 400 from the bottom of a 480-pixel window
    push(motion);
    step();
    EXPECT_TRUE(engine::Input::getKeyDown(engine::KeyCode::A));
    EXPECT_TRUE(engine::Input::getKey(engine::KeyCode::A));
    EXPECT_EQ(engine::Input::mousePosition().x, 100.0f);
    EXPECT_EQ(engine::Input::mousePosition().y, 400.0f);

    key.type = SDL_KEYUP;
    push(key);
    step();
    EXPECT_TRUE(engine::Input::getKeyUp(engine::KeyCode::A));
    EXPECT_FALSE(engine::Input::getKey(engine::KeyCode::A));
}

// A locked cursor stays where it is and the mouse reports only how far it moved: the mouse axes
// read that motion (y up), so the view turns past the window's edge.
TEST_F(SdlInputTest, TheMouseAxesReadTheMotionWhileThePointerStaysPut) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 320;
    motion.motion.y = 240;
    push(motion);
    engine.system<engine::InputSystem>().cursorLocked = true;
    step();  // the lock applies at this poll (and drops motion still queued)
    motion.motion.xrel = 30;
    motion.motion.yrel = 10;  // down the screen
    push(motion);
    push(motion);
    step();
    EXPECT_EQ(engine::Input::mousePosition().x, 320.0f);
    EXPECT_FLOAT_EQ(engine::Input::getAxis("Mouse X"), 6.0f);  // a tenth of 60 pixels
    EXPECT_FLOAT_EQ(engine::Input::getAxis("Mouse Y"), -2.0f);
    step();
    EXPECT_FLOAT_EQ(engine::Input::getAxis("Mouse X"), 0.0f);
}

#endif  // ENGINE_WITH_SDL2
