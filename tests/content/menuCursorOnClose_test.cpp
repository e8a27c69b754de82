// The pointer after a player menu closes: the inventory, the map and the skills menu, each left
// open a while and closed by its own key, give back the hidden, locked pointer of play, the same
// as closing the menu by its Close button does.
#include <gtest/gtest.h>

#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "src/camera/playerCamera.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;

class MenuCursorOnClose : public testing_support::PlayedByHand {
  protected:
    MenuCursorOnClose() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    struct Pointer {
        bool visible, locked;
        bool operator==(const Pointer&) const = default;
    };
    static Pointer pointer() {
        const engine::InputSystem* input = engine::InputSystem::current();
        return {input->cursorVisible, input->cursorLocked};
    }
    static const engine::SceneObject* shown(const char* name) {
        const engine::SceneObject* o = engine::SceneObject::find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
};

TEST_F(MenuCursorOnClose, EachMenuClosedByItsKeyLocksThePointerAsItsCloseButtonDoes) {
    step(30);
    const Pointer playing = pointer();
    ASSERT_EQ(playing, (Pointer{false, true})) << "the pointer is not hidden and locked in play";
    struct Menu {
        const char* name;
        KeyCode key;
        const char* closeButton;
    };
    for (const Menu& menu : {Menu{"inventory", KeyCode::I, "Close Button"},
                             Menu{"map", KeyCode::M, "Close Map Button"},
                             Menu{"skills menu", content::kSkillsMenuKey, "Close Skills Button"}}) {
        SCOPED_TRACE(menu.name);
        // Open well past the menus' hand-over time, then closed by the key.
        tap(menu.key);
        step(60);
        EXPECT_EQ(pointer(), (Pointer{true, false})) << "open, the pointer is not free";
        tap(menu.key);
        step(10);
        EXPECT_EQ(pointer(), playing) << "closed by its key, the pointer is not given back";
        EXPECT_TRUE(part<menuPause>()->playerCameraManager->cameraCanBeUsedActive());

        // The same menu closed by its button.
        tap(menu.key);
        step(60);
        click(shown(menu.closeButton));
        step(10);
        EXPECT_EQ(pointer(), playing) << "closed by its button, the pointer is not given back";
    }
}

}  // namespace
