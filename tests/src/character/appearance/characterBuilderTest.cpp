// The character builder's settings: the order a setting's lists fire in, templates matched by name
// ignoring case, what a template keeps, the side of a computer-run character; the build itself
// changes nothing while the game runs.
#include <gtest/gtest.h>

#include "src/character/appearance/buildPlayer.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using Setting = buildPlayer::settingsInfo;

class CharacterBuilderTest : public testing_support::SceneFixture {
  protected:
    buildPlayer* builder = nullptr;
    std::vector<std::string> calls;
    // The builder keeps a pointer to this template, so it is a member of the fixture and not a
    // local of SetUp, where it would be gone before the test body ran.
    buildPlayer::characterSettingsTemplate bandit;

    void SetUp() override {
        builder = &object("Builder").addComponent<buildPlayer>();
        // The enemy and neutral settings are told apart by their names, so these strings are part
        // of the behaviour and not mere labels.
        Setting enemy;
        enemy.Name = "AI Is Enemy";
        enemy.useRegularValue = true;
        Setting neutral;
        neutral.Name = "AI Is Neutral";
        neutral.useRegularValue = true;
        Setting follow;
        follow.Name = "Follow Faction Partner On Trigger";
        follow.useBoolState = true;
        follow.boolState = true;
        Setting speed;
        speed.Name = "Walk Speed";
        speed.useFloatValue = true;
        speed.floatValue = 2;
        speed.useVector3Value = true;
        speed.vector3Value = {1, 2, 3};
        builder->settingsInfoCategoryList = {{"AI", {enemy, neutral, follow}}, {"Motor", {speed}}};
        // The template's entry differs from the builder's in the case of both names and in both
        // values. One load can thus show that the match ignores case, that the float is taken over
        // and that the vector is not.
        Setting fast = speed;
        fast.Name = "walk speed";
        fast.floatValue = 6;
        fast.vector3Value = {9, 9, 9};
        bandit.settingsInfoCategoryList = {{"motor", {fast}}};
        builder->characterSettingsTemplateInfoList = {{"Bandit", &bandit}};
    }
    // Returns a reference into the builder's own list, so a test can change a setting through it.
    // Category 0 holds enemy, neutral and follow in that order; category 1 holds the walk speed.
    Setting& setting(size_t category, size_t index) {
        return builder->settingsInfoCategoryList[category].settingsInfoList[index];
    }
};

TEST_F(CharacterBuilderTest, ASettingFiresItsBoolListBeforeItsEnableList) {
    Setting s;
    s.Name = "Jetpack";
    s.useBoolState = true;
    s.boolState = true;
    s.useRegularValue = true;
    s.regularValue = true;
    std::vector<Setting> list = {s};
    // Listeners are added in place: a copied callback list keeps only scene-bound ones.
    list[0].eventToSetBoolState.addListener(
        [&](bool v) { calls.push_back(v ? "bool true" : "bool false"); });
    list[0].eventToEnableActiveValue.addListener([&] { calls.push_back("enable"); });
    builder->adjustSettingsFromList(list);
    // One vector collects the calls of both listeners, so the comparison checks their order as
    // well as their number. The bool listener receives the state, while the enable listener gets
    // no argument.
    EXPECT_EQ(calls, (std::vector<std::string>{"bool true", "enable"}));
    EXPECT_TRUE(log.contains("Setting Jetpack set as True"));
}

TEST_F(CharacterBuilderTest, ANeutralCharacterFromATemplateIsNamedAndConfigured) {
    builder->setCharacterValuesAndAdjustSettingsExternally(false, true, false, true, "BANDIT", true,
                                                           false, false, false);
    // One side is switched on and the other off, so the two never hold together. The follow
    // setting started as true and is cleared for a neutral character.
    EXPECT_TRUE(setting(0, 1).regularValue);
    EXPECT_FALSE(setting(0, 0).regularValue);
    EXPECT_FALSE(setting(0, 2).boolState);
    EXPECT_FLOAT_EQ(setting(1, 0).floatValue, 6) << "loaded by name ignoring case";
    EXPECT_EQ(setting(1, 0).vector3Value, engine::Vector3(1, 2, 3)) << "3-vectors are not kept";
    // The name is put together from the side and the template name as the caller wrote it, so it
    // reads "BANDIT" and not the stored "Bandit".
    EXPECT_EQ(builder->sceneObject().name(), "AI Neutral BANDIT");
    EXPECT_TRUE(log.contains("Created new AI Neutral of type BANDIT"));
}

TEST_F(CharacterBuilderTest, SavingAndLoadingATemplateKeepsTheValuesButNotTheVectors) {
    buildPlayer::characterSettingsTemplate saved;
    builder->characterTemplateID = 4;
    builder->newCharacterSettingsTemplate = &saved;
    setting(1, 0).floatValue = 3.5f;
    builder->saveSettingsListToFile();
    EXPECT_EQ(saved.characterTemplateID, 4);
    // The live values are wiped after saving, so the 3.5 can only come back from the template. The
    // vector stays at zero, since it was not saved.
    setting(1, 0).floatValue = 0;
    setting(1, 0).vector3Value = {0, 0, 0};
    builder->loadSettingsListFromFile();
    EXPECT_FLOAT_EQ(setting(1, 0).floatValue, 3.5f);
    EXPECT_EQ(setting(1, 0).vector3Value, engine::Vector3(0, 0, 0));
    // The categories are flattened into one list: three AI settings and one for the motor.
    EXPECT_EQ(builder->temporalSettingsInfoList.size(), 4u);

    // The template was saved with the ID 4, so a builder set to 5 gets the warning about the
    // mismatch.
    builder->characterTemplateID = 5;
    builder->loadSettingsListFromFile();
    EXPECT_TRUE(
        log.contains("WARNING: The character template id don't match, make sure to use a "
                     "compatible template with this character ID, which is 5"));
    // A missing template ends in a warning as well, without a crash.
    builder->newCharacterSettingsTemplate = nullptr;
    builder->loadSettingsListFromFile();
    EXPECT_TRUE(
        log.contains("WARNING: no character template has been assigned in the character settings "
                     "template field"));
}

TEST_F(CharacterBuilderTest, TheBuildChangesNothingWhileTheGameRuns) {
    SceneObject& model = object("New Model");
    // Choosing the model stores it and no more; the build is a separate call, and the order
    // matters because the build works on the stored model.
    builder->setCharacterVariables(false, false, true, &model);
    builder->buildCharacterByButton();
    EXPECT_EQ(builder->newCharacterModel.get(), &model);
    // The build returns without taking the model over: none becomes current, and the new model is
    // not put under another object.
    EXPECT_EQ(builder->currentCharacterModel.get(), nullptr);
    EXPECT_EQ(model.transform().parent(), nullptr);
}

}  // namespace
