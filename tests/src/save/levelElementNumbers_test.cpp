// The numbers of a level's persistent elements come from what each is (the level, the area that
// sets it out, its name), not from the order the areas set them out in; a clash of two names
// is reported with both and the later takes a number of its own; no level of the demo and no
// station of the proving ground has a clash.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

class LevelElementNumbers : public testing_support::SceneFixture {
  protected:
    elementOnScene& setOut(const std::string& area, const std::string& name) {
        content::setLevelElementArea(area);
        elementOnScene& element =
            content::makeLevelObjectPersistent(SceneObject::create(name), name, {});
        content::setLevelElementArea({});
        return element;
    }
};

TEST_F(LevelElementNumbers, AnElementsNumberFollowsItsAreaAndNameWhateverTheOrder) {
    elementOnScene& gate = setOut("keypad terminal", "gate");
    elementOnScene& machine = setOut("token machine", "machine");
    elementOnScene& otherGate = setOut("armed door", "gate");
    EXPECT_EQ(gate.elementID, content::levelElementNumber("keypad terminal", "gate"));
    EXPECT_EQ(machine.elementID, content::levelElementNumber("token machine", "machine"));
    EXPECT_NE(gate.elementID, otherGate.elementID);
    for (const elementOnScene* e : {&gate, &machine, &otherGate}) {
        EXPECT_GE(e->elementID, content::kFirstNamedElementID);
        EXPECT_TRUE(e->objectOriginallyOnScene);
        EXPECT_EQ(e->elementScene, engine::SceneManager::activeScene().buildIndex());
    }
    // Created elements keep their own numbers, far below.
    EXPECT_LT(content::levelElementsManager().currentElementID, content::kFirstNamedElementID);
    EXPECT_TRUE(content::levelElementClashes().empty());
}

TEST_F(LevelElementNumbers, TwoLiveElementsOfOneNameAreAClashAndTheSecondTakesANumberOfItsOwn) {
    elementOnScene& first = setOut("closet", "door");
    elementOnScene& second = setOut("closet", "door");
    EXPECT_EQ(first.elementID, content::levelElementNumber("closet", "door"));
    EXPECT_NE(second.elementID, first.elementID);
    EXPECT_EQ(second.elementID, content::levelElementNumber("closet", "door #1"));
    ASSERT_EQ(content::levelElementClashes().size(), 1u);
    const std::string& clash = content::levelElementClashes()[0];
    EXPECT_NE(clash.find("/ closet / door\" and \""), std::string::npos) << clash;
}

TEST_F(LevelElementNumbers, AnElementSetOutAgainAfterItsObjectWentTakesItsNumberBack) {
    elementOnScene& first = setOut("hoist", "crate");
    const int number = first.elementID;
    SceneObject::destroy(&first.sceneObject());
    step();
    EXPECT_EQ(setOut("hoist", "crate").elementID, number);
    EXPECT_TRUE(content::levelElementClashes().empty());
}

// Every level of the demo and the proving ground, built with all their areas: no two of their
// persistent elements share a number, and no clash was reported.
class LevelsWithoutClashes : public testing_support::SceneFixture,
                             public ::testing::WithParamInterface<const char*> {
  protected:
    static inline std::vector<std::string> lines;
};

TEST_P(LevelsWithoutClashes, EveryPersistentElementHasANumberOfItsOwn) {
    lines.clear();
    content::setLevelTravelEnabled(false);
    content::registerDemoScenes(lines);
    engine::SceneManager::loadScene(GetParam());
    step(1);
    EXPECT_TRUE(content::levelElementClashes().empty()) << content::levelElementClashes().front();
    std::set<int> numbers;
    for (const auto& element : content::levelElementsManager().elementOnSceneList) {
        if (element) {
            EXPECT_TRUE(numbers.insert(element->elementID).second) << element->elementID;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, LevelsWithoutClashes,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kOutskirtsLevel, content::kHarbourLevel,
                                           content::kDepotLevel, content::kProvingLevel));

}  // namespace
