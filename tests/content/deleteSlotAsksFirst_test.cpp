// The save slot panel's Delete, played by hand with the pause menu's own buttons: Delete asks
// "Delete this save?" over the whole panel and deletes nothing yet; No keeps the slot, a click
// behind the question lands nowhere (Close and Load among them), Yes deletes it; the question
// speaks the player's language and the panel opens again without it. The pause menu's Restart
// asks "Restart this level?" the same way: No leaves the paused game as it was, Yes restarts.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class DeleteSlotAsksFirst : public testing_support::PlayedByHand {
  protected:
    DeleteSlotAsksFirst() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}
    void TearDown() override {
        if (auto* selector = gameLanguageSelector::Instance()) selector->setGameLanguage("English");
        PlayedByHand::TearDown();
    }

    // The object named `name` anywhere under the slot panel.
    SceneObject* inPanel(const char* name) const { return under(*saves().saveMenu, name); }
    static SceneObject* under(SceneObject& root, const std::string& name) {
        for (int i = 0; i < root.transform().childCount(); ++i) {
            SceneObject& child = root.transform().getChild(i)->sceneObject();
            if (child.name() == name) return &child;
            if (SceneObject* found = under(child, name)) return found;
        }
        return nullptr;
    }
    bool asking() const {
        const SceneObject* question = inPanel("Delete Question");
        return question && question->activeInHierarchy();
    }
    bool slotFilled() const { return saves().saveGameListElements.at(kSlot).infoAdded; }
    std::string shownText(const char* under) const {
        const SceneObject* o = inPanel(under);
        const auto* text = o ? o->getComponentInChildren<engine::Text>(false) : nullptr;
        return text ? text->text : "";
    }
    // The pause menu's Load row and the slot.
    void openTheSlot() {
        pause();
        click(pauseRow("Pause Load Button"));
        click(slotEntry());
    }
};

TEST_F(DeleteSlotAsksFirst, DeleteAsksAndOnlyYesDeletes) {
    saveFromThePauseMenu();
    openTheSlot();
    ASSERT_TRUE(slotFilled());
    ASSERT_TRUE(saves().canDelete);

    click("Delete Button");
    ASSERT_TRUE(asking());
    EXPECT_EQ(shownText("Delete Question Box"), "Delete this save?");
    EXPECT_TRUE(slotFilled()) << "Delete deleted before the answer";
    // Behind the question the panel takes no click: Load stays unpressed.
    click("Load Button");
    EXPECT_EQ(activeLevel(), content::kCourseLevel);
    EXPECT_TRUE(asking());

    click(inPanel("Delete No Button"));
    EXPECT_FALSE(asking());
    EXPECT_TRUE(slotFilled());

    // Asked, then the panel left by the pause key and opened again: no question is left up.
    click("Delete Button");
    ASSERT_TRUE(asking());
    tap(engine::KeyCode::Escape);
    ASSERT_TRUE(part<menuPause>()->gamePaused);
    ASSERT_FALSE(saves().saveMenu->activeInHierarchy());
    click(pauseRow("Pause Load Button"));
    EXPECT_FALSE(asking());
    click(slotEntry());

    click("Delete Button");
    click(inPanel("Delete Yes Button"));
    EXPECT_FALSE(asking());
    EXPECT_FALSE(slotFilled());
    // An empty slot has nothing to delete: Delete asks nothing.
    click(slotEntry());
    click("Delete Button");
    EXPECT_FALSE(asking());
}

TEST_F(DeleteSlotAsksFirst, TheQuestionSpeaksSpanish) {
    saveFromThePauseMenu();
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(2);
    openTheSlot();
    click("Delete Button");
    ASSERT_TRUE(asking());
    EXPECT_EQ(shownText("Delete Question Box"), "¿Borrar esta partida?");
    EXPECT_EQ(shownText("Delete Yes Button"), "Sí");
    EXPECT_EQ(shownText("Delete No Button"), "No");
}

TEST_F(DeleteSlotAsksFirst, RestartAsksAndOnlyYesRestarts) {
    const auto asked = [] {
        const SceneObject* cover = SceneObject::find("Restart Question");
        return cover && cover->activeInHierarchy();
    };
    const int from = static_cast<int>(lines.size());
    pause();
    click(pauseRow("Restart Button"));
    ASSERT_TRUE(asked());
    const SceneObject* box = SceneObject::find("Restart Question Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getComponentInChildren<engine::Text>(false)->text, "Restart this level?");
    // Behind the question the pause panel takes no click: Resume stays unpressed.
    click(pauseRow("Resume Button"));
    EXPECT_TRUE(part<menuPause>()->gamePaused);

    click("Restart No Button");
    EXPECT_FALSE(asked());
    EXPECT_TRUE(part<menuPause>()->gamePaused);
    // Asked, then left by the pause key: the game resumes and the next pause asks nothing.
    click(pauseRow("Restart Button"));
    ASSERT_TRUE(asked());
    tap(engine::KeyCode::Escape);
    EXPECT_FALSE(part<menuPause>()->gamePaused);
    EXPECT_FALSE(asked());
    pause();
    EXPECT_FALSE(asked());
    EXPECT_LT(lineOf(" level built: ", {}, from), 0) << "the level restarted before Yes";

    click(pauseRow("Restart Button"));
    ASSERT_TRUE(pressOn(*SceneObject::find("Restart Yes Button")));
    step(1);
    letGoOfTheMouse();
    for (int i = 0; i < 600 && lineOf(" level built: ", {}, from) < 0; ++i) step(1);
    EXPECT_GE(lineOf(" level built: ", {}, from), 0) << "Yes did not restart the level";
    EXPECT_EQ(activeLevel(), content::kCourseLevel);
}

}  // namespace
