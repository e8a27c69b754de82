// Persistent scene elements: identities handed out by the scene's manager, state changes of
// level-placed and created elements, and the load reaction.
#include "engine/core/object.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// Every test starts with a manager for scene 3 and ten crates that are already numbered, with
// `level` holding them in creation order so that an index is also the expected element id. The
// numbering pass comes last in SetUp because it has to find the manager's scene number set and the
// crates in place; elements added later in a test are registered through their own calls.
class SceneElements : public testing_support::SceneFixture {
  protected:
    elementOnSceneManager* manager = nullptr;
    std::vector<elementOnScene*> level;

    void SetUp() override {
        manager = &objectWith<elementOnSceneManager>("Elements On Scene Manager");
        manager->elementsScene = 3;
        for (int i = 0; i < 10; ++i)
            level.push_back(&objectWith<elementOnScene>("Crate " + std::to_string(i)));
        manager->getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();
    }
};

TEST_F(SceneElements, LevelElementsAreNumberedAndCreatedOnesContinueAfterTheCounter) {
    // The level took ids 0 to 9 and left the counter at 10. The created elements are expected at
    // 11 and 12, so id 10 goes to neither of them.
    ASSERT_EQ(manager->currentElementID, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(level[i]->elementID, i);
        EXPECT_EQ(level[i]->elementScene, 3);
        EXPECT_TRUE(level[i]->objectOriginallyOnScene);
    }
    auto& first = objectWith<elementOnScene>("Dropped Box");
    first.setNewInstantiatedElementOnSceneManagerIngame();
    auto& second = objectWith<elementOnScene>("Dropped Box");
    second.setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    EXPECT_EQ(first.elementID, 11);
    EXPECT_EQ(second.elementID, 12);
    EXPECT_TRUE(first.useElementPrefabID);
    // A lookup needs both the id and the scene to match: id 12 is found in scene 3, while the same
    // id in scene 4 gives null.
    EXPECT_EQ(manager->getElementOnSceneInfo(12, 3), &second);
    EXPECT_EQ(manager->getElementOnSceneInfo(12, 4), nullptr);
}

TEST_F(SceneElements, RemovedLevelElementsAreRememberedAndCreatedOnesForgotten) {
    // Switching off a level element leaves a record of its id, scene and inactive state, and the
    // element itself can still be looked up.
    level[4]->setElementActiveStateToMainElementOnSceneManager(false);
    ASSERT_EQ(manager->temporalElementOnSceneInfoList.size(), 1u);
    EXPECT_EQ(manager->temporalElementOnSceneInfoList[0].elementID, 4);
    EXPECT_EQ(manager->temporalElementOnSceneInfoList[0].elementScene, 3);
    EXPECT_FALSE(manager->temporalElementOnSceneInfoList[0].elementActiveState);
    EXPECT_EQ(manager->getElementOnSceneInfo(4, 3), level[4]);

    auto& created = objectWith<elementOnScene>("Dropped Box");
    // The scene object is kept by reference because the component is gone after the step below, so
    // `created` must not be used from then on.
    engine::SceneObject& box = created.sceneObject();
    created.setNewInstantiatedElementOnSceneManagerIngame();
    const size_t listed = manager->elementOnSceneList.size();
    created.setElementActiveStateToMainElementOnSceneManager(false);
    EXPECT_EQ(manager->elementOnSceneList.size(), listed - 1);
    // The manager's list shrinks at once, but the component's removal is checked only after a
    // step. The one remaining record is still that of crate 4.
    step();
    EXPECT_EQ(box.getComponent<elementOnScene>(), nullptr);
    EXPECT_EQ(manager->temporalElementOnSceneInfoList.size(), 1u);
}

TEST_F(SceneElements, TheLoadReactionRunsTheListsAndRestoresThePose) {
    std::vector<std::string> calls;
    elementOnScene& crate = *level[0];
    crate.useDelayForEvent = true;
    crate.delayForEvent = 2;
    crate.useEventObjectObjectInactiveWithoutDelay = true;
    crate.eventObjectObjectInactiveWithoutDelay.addListener([&] { calls.push_back("at once"); });
    crate.eventOnObjectInactive.addListener([&] { calls.push_back("delayed"); });
    crate.elementActiveState = false;
    crate.checkStateOnLoad();
    EXPECT_EQ(calls, (std::vector<std::string>{"at once"}));
    step(60);  // one second
    EXPECT_EQ(calls.size(), 1u);
    // At 60 steps a second, 60 + 70 steps come to about 2.17 seconds, just past the delay of 2.
    // The event without delay has already run inside checkStateOnLoad itself.
    step(70);
    EXPECT_EQ(calls, (std::vector<std::string>{"at once", "delayed"}));

    elementOnScene& box = *level[1];
    box.savePositionValues = box.saveRotationValues = true;
    box.setNewPositionValues(Vector3(4, 1, -2));
    box.setNewRotationValues(Vector3(0, 90, 0));
    box.checkStateOnLoad();
    EXPECT_NEAR(box.transform().position().x, 4, 1e-5);
    EXPECT_NEAR(box.getElementRotation().y, 90, 1e-3);
}

TEST_F(SceneElements, StatsAreAskedForBeforeASaveAndHandedBackAfterALoad) {
    elementOnScene& door = *level[2];
    door.useStats = true;
    door.statInfoList.resize(2);
    door.statInfoList[0].Name = "health";
    door.statInfoList[1].Name = "open";
    door.statInfoList[1].statIsAmount = false;
    // The setters take no stat index, so each value has to land in the entry whose event is
    // running: 35 in the first, true in the second.
    door.statInfoList[0].eventToGetFloatStat.addListener(
        [&] { door.setCurrentFloatValueToSave(35); });
    door.statInfoList[1].eventToGetBoolStat.addListener(
        [&] { door.setCurrentBoolValueToSave(true); });
    door.checkEventOnStatsSave();
    EXPECT_FLOAT_EQ(door.statInfoList[0].currentFloatValue, 35);
    EXPECT_TRUE(door.statInfoList[1].currentBoolState);

    float restored = 0;
    // `restored` starts at 0, so reading 35 afterwards shows that the load passed on the value
    // stored by the save.
    door.statInfoList[0].eventToInitializeFloatStat.addListener([&](float v) { restored = v; });
    door.checkStatsStateOnLoad();
    EXPECT_FLOAT_EQ(restored, 35);
}

TEST_F(SceneElements, ASecondManagerLeavesTheFirstAsTheInstance) {
    // The Ref reads as null once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Ref<engine::SceneObject> second(
        &objectWith<elementOnSceneManager>("Elements On Scene Manager").sceneObject());
    step();
    EXPECT_EQ(elementOnSceneManager::Instance(), manager);
    EXPECT_EQ(second.get(), nullptr);
}

}  // namespace
