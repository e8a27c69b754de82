// Small UI components: the UI switchboard with its name search, and the scroll list that goes
// back to its position each time it is shown.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "src/ui/widgets/QRNUIManager.h"
#include "src/ui/widgets/resetScrollRectOnEnable.h"
#include "src/ui/widgets/setCanvasParentSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Adds no shared set-up, so each test builds the objects it needs.
class UIWidgets : public testing_support::SceneFixture {};

TEST_F(UIWidgets, theSwitchboardTogglesByNameAndSearchesNamesAndTags) {
    auto& board = objectWith<QRNUIManager>("UI Manager");
    SceneObject& map = object("Map Panel");
    int shown = 0, hidden = 0;
    QRNUIManager::UIElementInfo a;
    a.Name = "World Map";
    a.UIGameObject = &map;
    a.useMoreNameTagsToSearch = true;
    a.moreNameTagsToSearchList = {"mapa", "Atlas"};
    QRNUIManager::UIElementInfo b;
    // This entry gets no scene object and no tags, so the calls that go through the whole list
    // also meet a sparse record.
    b.Name = "Inventory";
    board.UIElementInfoList = {a, b};
    // Copies keep only scene bindings: listen on the manager's own records.
    board.UIElementInfoList[0].eventToEnableUIGameObject.addListener([&] { ++shown; });
    board.UIElementInfoList[0].envetToDisableUIGameObject.addListener([&] { ++hidden; });
    step(1);

    board.disableUIElement("World Map");
    EXPECT_FALSE(map.activeSelf());
    EXPECT_FALSE(board.UIElementInfoList[0].elementActive);
    // The map stays off, and the count of one below shows that this call did not raise the enable
    // event either.
    board.enableUIElement("world map");  // names match exactly
    EXPECT_FALSE(map.activeSelf());
    board.enableAllUIElement();
    EXPECT_TRUE(map.activeSelf());
    // One event each: hidden from disabling by name, shown from enabling all.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);

    // Found by its name and by a tag: listed once.
    board.objectSearcherName = "MAP";
    board.showObjectsBySearchName();
    EXPECT_EQ(board.objectSearchResultList, (std::vector<std::string>{"World Map"}));
    // Only the tag "Atlas" contains "at", so this result proves that tags are searched, and that
    // the entry's name is listed rather than the tag.
    board.objectSearcherName = "at";
    board.showObjectsBySearchName();
    EXPECT_EQ(board.objectSearchResultList, (std::vector<std::string>{"World Map"}));
    board.objectSearcherName.clear();  // an empty search keeps the results
    board.showObjectsBySearchName();
    EXPECT_EQ(board.objectSearchResultList.size(), 1u);
    board.clearObjectsSearcResultList();
    EXPECT_TRUE(board.objectSearchResultList.empty());
    EXPECT_FALSE(board.searchObjectsActive);
}

TEST_F(UIWidgets, aShownListGoesBackToItsPositionTwoFramesLater) {
    SceneObject& panel = object("List Panel");
    auto& viewportRect =
        object("Viewport", &panel.transform()).addComponent<engine::RectTransform>();
    viewportRect.sizeDelta = {100, 100};
    auto& contentRect = object("Content", &viewportRect.sceneObject().transform())
                            .addComponent<engine::RectTransform>();
    // Content 400 high in a viewport of 100 leaves 300 to scroll; without that surplus the
    // normalized position would have no range to move in.
    contentRect.sizeDelta = {100, 400};
    auto& scroll = panel.addComponent<engine::ScrollRect>();
    scroll.viewport = &viewportRect;
    scroll.content = &contentRect;
    scroll.horizontal = false;
    // The panel is off while the component is added and filled in, so it is first shown with its
    // scroll rect and position already set.
    panel.setActive(false);
    auto& reset = panel.addComponent<resetScrollRectOnEnable>();
    reset.mainScrollRect = &scroll;
    reset.useVerticalPosition = true;
    reset.positionValue = 1;
    panel.setActive(true);
    step(1);
    // Moves the list to the end opposite positionValue, so that a later 1 shows the position was
    // put back.
    scroll.setVerticalNormalizedPosition(0);
    panel.setActive(false);
    panel.setActive(true);
    step(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-3f);  // not yet
    // Three frames have now passed since the panel was shown again. The test pins that nothing
    // moves after the first and that the move is done by the third.
    step(2);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(UIWidgets, aPanelMovesUnderItsNewParentAtItsOrigin) {
    auto& mover = objectWith<setCanvasParentSystem>("Mover");
    auto& panel = object("Panel").addComponent<engine::RectTransform>();
    auto& parent = object("New Parent").addComponent<engine::RectTransform>();
    // Position and scale start away from their defaults; otherwise the checks for zero and one
    // would pass even if the move left both untouched.
    panel.setLocalPosition({5, 5, 0});
    panel.setLocalScale({2, 2, 2});
    mover.panelToChange = &panel;
    mover.newPanelParent = &parent;
    int changed = 0;
    mover.useEventOnParentChanged = true;
    mover.eventOnParentChanged.addListener([&] { ++changed; });
    // No frame is stepped after this call, so the new parent, the reset position and scale, and
    // the event must all be in place when it returns.
    mover.activateParentChange();
    EXPECT_EQ(panel.parent(), &parent);
    EXPECT_EQ(panel.localPosition(), engine::Vector3::zero());
    EXPECT_EQ(panel.localScale(), engine::Vector3::one());
    EXPECT_EQ(changed, 1);
}

}  // namespace
