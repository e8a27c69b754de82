// The level-editing tools in a running game: they can sit on scene objects, and neither their
// frames nor their buttons change the scene, their fields or the log, since there is no editor.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "src/core/utils/pathInfoValues.h"
#include "src/core/utils/placeObjectInCameraEditorPositionSystem.h"
#include "src/core/utils/selectObjectManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class EditorToolsTest : public testing_support::SceneFixture {};

TEST_F(EditorToolsTest, PlacingToolMovesNothingWhileTheGameRuns) {
    SceneObject& moved = object("Crate");
    moved.transform().setPosition({1, 2, 3});
    moved.transform().setRotation(Quaternion::euler(0, 30, 0));
    SceneObject& ground = object("Ground");

    SceneObject& placer = object("Placer");
    auto& tool = placer.addComponent<placeObjectInCameraEditorPositionSystem>();
    placer.addComponent<pathInfoValues>();
    tool.objectsToMoveList.push_back(Ref<Transform>(&moved.transform()));
    tool.objectToSelect = Ref<SceneObject>(&moved);
    step(3);

    tool.moveObjects();
    tool.adjustToSurface({1, 10, 3}, {0, -1, 0});
    tool.snapToGrounSurface();
    tool.rotateObject(1);
    tool.resetObjectRotation();
    tool.addObjectToList(&ground);
    tool.setDefaultLayermask();
    tool.selectObject();
    tool.setOffsetFromRendererBound();
    tool.updateDirtyScene();
    step();

    EXPECT_EQ(moved.transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(moved.transform().rotation() == Quaternion::euler(0, 30, 0));
    ASSERT_EQ(tool.objectsToMoveList.size(), 1u);
    EXPECT_EQ(tool.positionOffset, Vector3(0, 0, 0));
    EXPECT_EQ(tool.rotationAmount, 90);
    EXPECT_EQ(tool.layerToPlaceElements.value, 0);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EditorToolsTest, SelectionShortcutsChangeNothingWhileTheGameRuns) {
    auto& shortcuts = objectWith<selectObjectManager>("Character");
    SceneObject& head = object("Head");
    selectObjectManager::objectToSelectInfo entry;
    entry.Name = "Head";
    entry.useMoreNameTagsToSearch = true;
    entry.moreNameTagsToSearchList = {"skull"};
    entry.objectToSelect = Ref<SceneObject>(&head);
    shortcuts.objectToSelectInfoList.push_back(entry);
    shortcuts.objectSearcherName = "he";
    step(3);

    shortcuts.showObjectsBySearchName();
    shortcuts.selectObjectByName("Head");
    shortcuts.selectObjectByName("Missing");
    shortcuts.selectObjectByIndex(0);
    shortcuts.selectObjectByIndex(-1);
    shortcuts.selectObjectByIndex(5);
    shortcuts.clearObjectsSearcResultList();
    step();

    EXPECT_EQ(shortcuts.objectSearcherName, "he");
    EXPECT_TRUE(shortcuts.objectSearchResultList.empty());
    EXPECT_FALSE(shortcuts.searchObjectsActive);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
