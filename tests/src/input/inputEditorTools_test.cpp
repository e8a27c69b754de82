// The action table's editing tools: groups and actions added and removed, touch bindings found
// again by name after panels and buttons are removed, and the text listing of the table.
#include "src/input/touch/touchButtonListener.h"
#include "tests/src/input/inputScene.h"

namespace {

using Lines = std::vector<std::string>;

// Each test edits the table built in SetUp and checks two things: the stored positions of the
// touch bindings, and the exact log lines. A binding keeps both names and positions. Its panel
// position counts from 1, with 0 for no panel, while its button position counts from 0. The
// removal calls take plain list positions, so "Act" is panel 1 for them but 2 in a binding.
class InputEditorTools : public InputScene {
  protected:
    void SetUp() override {
        InputScene::SetUp();
        buildLevel();
        step();
        // Panels "Move" (Up, Down) and "Act" (Jump, Fire, Aim).
        table->touchButtonsInfoList = {panel("Move", {"Up", "Down"}),
                                       panel("Act", {"Jump Button", "Fire Button", "Aim Button"})};
        // Jump, Fire and Aim all start on the second panel, "Act", at buttons 0, 1 and 2, so
        // removing anything before them must shift their numbers.
        bind(0, 0, "Act", "Jump Button", 2, 0);
        bind(0, 1, "Act", "Fire Button", 2, 1);
        bind(1, 0, "Act", "Aim Button", 2, 2);
        // Drops whatever building the level logged, because the tests compare the whole log.
        log.clear();
    }

    inputManager::touchButtonsInfo panel(const std::string& name, const Lines& buttons) {
        inputManager::touchButtonsInfo info;
        info.Name = name;
        for (const std::string& b : buttons)
            info.touchButtonList.emplace_back(&objectWith<touchButtonListener>(b));
        return info;
    }
    // Writes the four fields directly, without checking that names and positions agree; tests use
    // this to set up stale or broken bindings.
    void bind(int group, int action, const std::string& panelName, const std::string& button,
              int panelIndex, int buttonIndex) {
        inputManager::Axes& a = table->multiAxesList[group].axes[action];
        a.touchButtonPanel = panelName;
        a.touchButtonName = button;
        a.touchButtonPanelIndex = panelIndex;
        a.touchButtonIndex = buttonIndex;
    }
    // Panel position first, then button position. A cleared binding reads (0, 0), so the button
    // half means something only when the panel half is not 0.
    std::pair<int, int> binding(int group, int action) const {
        const inputManager::Axes& a = table->multiAxesList[group].axes[action];
        return {a.touchButtonPanelIndex, a.touchButtonIndex};
    }
};

}  // namespace

TEST_F(InputEditorTools, GroupsAndActionsAreAddedAndRemoved) {
    table->addNewAxesList();
    ASSERT_EQ(table->multiAxesList.size(), 3u);
    EXPECT_EQ(table->multiAxesList[2].axesName, "New Axes List");
    // The scene's two groups hold positions 0 and 1, so the new one is 2. Position 7 must change
    // nothing, which the size of 1 below confirms.
    table->addNewAxe(2);
    table->addNewAxe(7);  // no such group
    ASSERT_EQ(table->multiAxesList[2].axes.size(), 1u);
    EXPECT_EQ(table->multiAxesList[2].axes[0].Name, "New Action");
    EXPECT_EQ(table->multiAxesList[2].axes[0].joystickButton, inputManager::joystickButtons::None);
    EXPECT_EQ(table->getAxesListIndexByName("New Axes List"), 2);

    // Removing Jump slides Fire down to position 0. The call with position 5 is then out of range
    // and must leave Fire alone.
    table->removeAxesElement(0, 0);
    table->removeAxesElement(0, 5);
    // Takes out "Camera", leaving "Movements" and the new group; the call with -1 is ignored.
    table->removeAxesList(1);
    table->removeAxesList(-1);
    ASSERT_EQ(table->multiAxesList.size(), 2u);
    EXPECT_EQ(table->multiAxesList[0].axes.size(), 1u);
    EXPECT_EQ(table->multiAxesList[0].axes[0].Name, "Fire");
    EXPECT_EQ(table->getAxesListIndexByName("Camera"), -1);
    // Exactly two messages: adding logs nothing, and neither do the two out-of-range removals. The
    // group name is printed as written when an action goes, but in capitals when the whole group
    // goes.
    EXPECT_EQ(
        log.messages(),
        (Lines{"IMPORTANT: Axes elements in the group of actions called Movements has "
               "changed.\n Make sure to update the axes list in the Player Input Manager "
               "inspector of the main player",
               "IMPORTANT: Multi Axes List CAMERA has been removed.\n Make sure to update the "
               "axes list in the Player Input Manager inspector of the main player"}));
}

TEST_F(InputEditorTools, RemovingAPanelClearsItsActionsAndMovesTheOthersByName) {
    bind(0, 0, "Move", "Up", 1, 0);  // Jump now on the first panel
    // List position 0 is "Move", which Jump's binding knows as panel 1. Jump is cleared to (0, 0),
    // while Fire goes from (2, 1) to (1, 1) and Aim from (2, 2) to (1, 2): the panel number drops
    // by one and the button number stays.
    table->removeTouchPanel(0);
    EXPECT_EQ(binding(0, 0), std::make_pair(0, 0));
    EXPECT_EQ(binding(0, 1), std::make_pair(1, 1));
    EXPECT_EQ(binding(1, 0), std::make_pair(1, 2));
    // The removal is reported first, then one line per action in table order.
    EXPECT_EQ(log.messages(),
              (Lines{"Touch panel  Move removed. Updating all touch panel list\n\n",
                     "The touch panel and button assigned to the action Jump has been removed, "
                     "make sure to set a new touch button for that action",
                     "FIRE action updated with touch panel index 1",
                     "AIM action updated with touch panel index 1"}));
    // The name lists are rebuilt as well. "None" takes position 0, which is why bindings count
    // panels from 1.
    EXPECT_EQ(table->touchButtonListString, (Lines{"None", "Act"}));
    ASSERT_EQ(table->touchButtonsStringInfoList.size(), 2u);
    // The button lists keep a nameless, empty entry in front, so a binding's panel number can
    // index them directly.
    EXPECT_EQ(table->touchButtonsStringInfoList[0].Name, "");
    EXPECT_TRUE(table->touchButtonsStringInfoList[0].touchButtonListString.empty());
    EXPECT_EQ(table->touchButtonsStringInfoList[1].touchButtonListString,
              (Lines{"Jump Button", "Fire Button", "Aim Button"}));
}

TEST_F(InputEditorTools, RemovingAButtonClearsOnlyItsActionsAndMovesLaterOnes) {
    // Button 0 of "Act" is Jump's. The panel stays, so Fire and Aim keep panel 2 and only their
    // button numbers drop, from 1 to 0 and from 2 to 1. Fire now has the position Jump held, so
    // Jump must be cleared rather than left pointing at it.
    table->removeTouchButton(1, 0);
    EXPECT_EQ(binding(0, 0), std::make_pair(0, 0));
    EXPECT_EQ(binding(0, 1), std::make_pair(2, 0));
    EXPECT_EQ(binding(1, 0), std::make_pair(2, 1));
    EXPECT_EQ(log.messages(),
              (Lines{"Touch button  Jump Button removed. Updating Act touch panel list\n\n",
                     "The touch button assigned to the action Jump has been removed, make sure "
                     "to set a new touch button for that action",
                     "FIRE action updated with touch button index 0",
                     "AIM action updated with touch button index 1"}));
    // Two buttons are left on "Act" and there are two panels, so button 9 and panel 4 are both out
    // of range.
    table->removeTouchButton(1, 9);  // no such button: nothing
    table->removeTouchButton(4, 0);
    EXPECT_EQ(table->touchButtonsInfoList[1].touchButtonList.size(), 2u);
}

TEST_F(InputEditorTools, BindingsAreResolvedAgainByName) {
    bind(0, 0, "Gone", "Jump Button", 2, 0);  // panel no longer there
    bind(0, 1, "Act", "Missing", 2, 1);       // button no longer there
    bind(1, 0, "Act", "Aim Button", 1, 0);    // stale positions
    // Names decide and stored positions are overwritten. Jump's panel is not found. Fire's panel
    // is found but its button is not, and still both halves go to 0. Aim's names are right, so its
    // stale (1, 0) becomes (2, 2).
    table->updateTouchButtonList();
    EXPECT_EQ(binding(0, 0), std::make_pair(0, 0));
    EXPECT_EQ(binding(0, 1), std::make_pair(0, 0));
    EXPECT_EQ(binding(1, 0), std::make_pair(2, 2));
    EXPECT_EQ(log.messages(),
              (Lines{"WARNING: Touch Panel called GONE hasn't been found, make sure to configure "
                     "an action with that name in the main input manager",
                     "WARNING: Touch Button called MISSING hasn't been found, make sure to "
                     "configure an action with that name in the main input manager",
                     "Multi axes Camera AIM updated with index 2 for Aim Button"}));
}

TEST_F(InputEditorTools, ListingOfTheTableWithAndWithoutFilters) {
    // With both flags off an action shows its name, key and joystick button. The list holds a
    // header, one entry per group and a closing total.
    table->showCurrentInputActionList(false, false);
    EXPECT_EQ(table->currentInputActionList,
              (Lines{"TOTAL INPUT LIST AMOUNT: 2\n\n\n",
                     "MOVEMENTS\n     -Jump  ------>  SPACE  ------>  A \n     -Fire  ------>  F  "
                     "------>  RIGHTTRIGGER \n\n\n",
                     "CAMERA\n     -Aim  ------>  MOUSE1  ------>  LEFTDPADX \n\n\n",
                     "\n\nTOTAL ACTIONS AMOUNT: 3\n\n"}));
    // The first flag reduces each action to its key. Entry 0 is the header, so "Movements" is
    // entry 1.
    table->showCurrentInputActionList(true, false);
    EXPECT_EQ(table->currentInputActionList[1], "MOVEMENTS\n     -Space\n     -F\n\n\n");

    table->actionKeyToFilter = engine::KeyCode::F;
    // Only Fire uses F, so "Camera" gets no entry at all. The count of matches is 1, while the
    // closing total still counts the whole table. The filter flag must be off again afterwards, or
    // later listings would stay filtered.
    table->showCurrentInputActionListByKeyFilter();
    EXPECT_FALSE(table->keyFilterActive);
    EXPECT_EQ(table->currentInputActionList,
              (Lines{"TOTAL INPUT LIST AMOUNT: 2\n\n\n", "MOVEMENTS\n     -Fire\n\n\n",
                     "\n\n TOTAL ACTIONS FOUND: 1\n\n", "\n\nTOTAL ACTIONS AMOUNT: 3\n\n"}));

    // No action in the scene's table uses Y, so a "not found" entry takes the place of both the
    // groups and the match count.
    table->joystickButtonToFilter = inputManager::joystickButtons::Y;
    table->showCurrentInputActionListByJoystickFilter();
    EXPECT_FALSE(table->joystickFilterActive);
    EXPECT_EQ(table->currentInputActionList,
              (Lines{"TOTAL INPUT LIST AMOUNT: 2\n\n\n", "\n\n NO ACTIONS FOUND\n\n",
                     "\n\nTOTAL ACTIONS AMOUNT: 3\n\n"}));
    table->clearInputActionListText();
    EXPECT_TRUE(table->currentInputActionList.empty());
}
