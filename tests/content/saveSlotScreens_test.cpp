// The save hub's slot panel as the pause menu's Save and Load rows open it, played by hand: each
// screen is titled for what it does, and the slot the player clicks is drawn marked among the
// others.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelNames.h"
#include "content/ui/saveSlotMenuCanvas.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/ui/image.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class SaveSlotScreens : public testing_support::PlayedByHand {
  protected:
    SaveSlotScreens() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    // A null root or a name that isn't found gives null, so lookups can be chained and checked
    // once at the end. Hidden children must be found too, since the test looks up the title that
    // is not showing.
    SceneObject* under(SceneObject* root, const char* name) const {
        engine::Transform* t = root ? root->transform().find(name) : nullptr;
        return t ? &t->sceneObject() : nullptr;
    }
    // Reads the colour as drawn, so a mark shows up however the entry comes by it. The slot is a
    // zero-based index, and at() throws if the list is shorter.
    engine::Color entryColor(int slot) const {
        SceneObject* entry =
            part<saveGameSystem>()->saveGameListElements.at(size_t(slot)).slotGameObject.get();
        return entry->getComponent<engine::Image>()->drawnColor();
    }
};

TEST_F(SaveSlotScreens, EachScreenIsTitledForWhatItDoesAndMarksTheChosenSlot) {
    struct Screen {
        const char* row;
        const char* title;
        const char* otherTitle;
    };
    // Save comes round again after Load, so each title has to give way to the other in both
    // directions on the same panel.
    for (const Screen& screen :
         {Screen{"Pause Save Button", content::kSaveSlotSaveTitle, content::kSaveSlotLoadTitle},
          Screen{"Pause Load Button", content::kSaveSlotLoadTitle, content::kSaveSlotSaveTitle},
          Screen{"Pause Save Button", content::kSaveSlotSaveTitle, content::kSaveSlotLoadTitle}}) {
        SCOPED_TRACE(screen.row);
        tap(engine::KeyCode::Escape);
        ASSERT_TRUE(part<menuPause>()->gamePaused);
        click(under(part<menuPause>()->pauseMenu.get(), screen.row));
        SceneObject* panel = part<saveGameSystem>()->saveMenu.get();
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        SceneObject* title = under(panel, screen.title);
        SceneObject* other = under(panel, screen.otherTitle);
        ASSERT_TRUE(title && other);
        EXPECT_TRUE(title->activeInHierarchy());
        EXPECT_FALSE(other->activeInHierarchy());

        // Slot 1 is never clicked and serves as the unmarked colour. From the second round on,
        // slot 2 matching it also proves that the mark from the round before was cleared on
        // reopening.
        const engine::Color plain = entryColor(1);
        EXPECT_EQ(entryColor(2), plain);
        click(part<saveGameSystem>()->saveGameListElements.at(2).slotGameObject.get());
        EXPECT_NE(entryColor(2), plain) << "the chosen slot is drawn as the others";
        EXPECT_EQ(entryColor(1), plain);

        // The panel closes before the game resumes, and the round must end unpaused because the
        // next one opens the pause menu with Escape.
        click(under(panel, "Close Button"));
        click(under(part<menuPause>()->pauseMenu.get(), "Resume Button"));
        ASSERT_FALSE(part<menuPause>()->gamePaused);
    }
}

}  // namespace
