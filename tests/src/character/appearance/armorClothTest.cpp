// Armor and cloth pieces: their effects on stats applied once and taken back exactly, full
// sets, durability records hit by category, drops, initial aspects; and the aspect menu's
// controls; the customization mode's animator on unscaled time through the menu hub.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using Info = characterCustomizationManager::characterObjectInfo;

// SetUp runs again for each test, so every test starts from an Armor of 100 and a Speed of 10 with
// nothing worn. The armor system and the stats sit on the character's root, while the
// customization manager sits on the model below it. The member pointers refer to components owned
// by the scene, so the tests must not delete them.
class ArmorClothTest : public testing_support::SceneFixture {
  protected:
    SceneObject* root = nullptr;
    characterCustomizationManager* manager = nullptr;
    inventoryCharacterCustomizationSystem* armor = nullptr;
    playerStatsSystem* stats = nullptr;

    // Builds the record and its scene object together under one name. The object starts inactive,
    // because a piece counts as shown once it is switched on. The type is what later ties a piece
    // to a body part, as in equipObject("Iron Chest", "Chest").
    Info piece(const std::string& name, const std::string& type, SceneObject& model) {
        Info info;
        info.Name = name;
        info.typeName = type;
        info.elementObject = &object(name, &model.transform());
        info.elementObject->setActive(false);
        return info;
    }
    float stat(const std::string& name) { return stats->getStatValue(name); }

    void SetUp() override {
        root = &object("Character");
        SceneObject& model = object("Model", &root->transform());
        manager = &model.addComponent<characterCustomizationManager>();
        characterCustomizationManager::characterObjectTypeInfo group{"Armor", "Armor", {}};
        group.characterObjectInfoList = {piece("Iron Helmet", "Head", model),
                                         piece("Iron Chest", "Chest", model),
                                         piece("Leather Boots", "Feet", model)};
        // The assignment copies the group, so it has to be filled first: a change to the local
        // afterwards would not reach the manager. The copied records still point at the same scene
        // objects.
        manager->characterObjectTypeInfoList = {group};

        stats = &root->addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo armorStat;
        armorStat.Name = "Armor";
        armorStat.currentValue = 100;
        playerStatsSystem::statInfo speed;
        speed.Name = "Speed";
        speed.currentValue = 10;
        stats->statInfoList = {armorStat, speed};

        armor = &root->addComponent<inventoryCharacterCustomizationSystem>();
        // No inventory exists in this scene; equipping is driven here through the manager and the
        // stats alone.
        armor->useInventoryManager = false;
        armor->playerTransform = &root->transform();
        armor->mainPlayerStatsSystem = stats;

        // The three effects cover the three ways an amount is found. The multiplier takes its
        // amount from the current stat: 1.2 on an Armor of 100 gives 120, so 20 is added.
        armorClothStatsInfo multiplier;
        multiplier.Name = "Armor";
        multiplier.statAmount = 1.2f;
        multiplier.useStatMultiplier = true;
        // The amount is drawn when the piece is put on, so a Speed of 10 ends up between 11 and
        // 14. It has to be remembered, since a second draw could give another number.
        armorClothStatsInfo random;
        random.Name = "Speed";
        random.useRandomRange = true;
        random.randomRange = {1, 4};
        armorClothStatsInfo flat;
        flat.Name = "Speed";
        flat.statAmount = 2;
        // Templates are matched to the manager's pieces by name, so the names here must be spelled
        // as in SetUp's piece calls.
        armor->mainArmorClothPieceTemplateData.armorClothPieceTemplateList = {
            {"Iron Chest", "Iron", 1, {multiplier}},
            {"Leather Boots", "", 2, {random}},
            {"Iron Helmet", "Iron", 3, {flat}}};
        // The set bonus comes on top of the pieces' own effects: with the helmet's 2, Speed goes
        // 10 + 2 + 5 = 17. The boots are not in the set's list and do not count towards it.
        armorClothStatsInfo setBonus;
        setBonus.Name = "Speed";
        setBonus.statAmount = 5;
        armor->mainFullArmorClothTemplateData.fullArmorClothTemplateList = {
            {"Iron", 1, {"Iron Helmet", "Iron Chest"}, {setBonus}}};
        // The step comes last, so whatever the components prepare in it sees complete lists and
        // links.
        step(1);
    }
};

TEST_F(ArmorClothTest, EffectsApplyOnceAndUnequippingTakesBackWhatWasRecorded) {
    // A multiplier of 1.2 on 100 adds 20; the later change of the stat does not alter what is
    // taken back.
    ASSERT_TRUE(armor->equipObject("Iron Chest", "Chest"));
    EXPECT_FLOAT_EQ(stat("Armor"), 120);
    stats->increasePlayerStat("Armor", 7);
    // Equipping it again changes nothing more.
    ASSERT_TRUE(armor->equipObject("Iron Chest", "Chest"));
    // The repeated call still returns true, so the result says that the piece is worn and not that
    // an effect was added. A second application would have given 127 x 1.2 = 152.4.
    EXPECT_FLOAT_EQ(stat("Armor"), 127);
    ASSERT_TRUE(armor->unequipObject("Iron Chest", "Chest"));
    EXPECT_FLOAT_EQ(stat("Armor"), 107);
    // The record goes away with its effect. If it stayed, a later removal could subtract the same
    // 20 again.
    EXPECT_TRUE(armor->temporalStatValueList.empty());

    // A random range of [1, 4] adds a whole number, and exactly that comes off.
    for (int i = 0; i < 8; ++i) {
        // The draw is random, so several rounds are run. Each round has to end at exactly 10,
        // because the next one measures the added amount from that base.
        ASSERT_TRUE(armor->equipObject("Leather Boots", "Feet"));
        const float added = stat("Speed") - 10;
        EXPECT_GE(added, 1);
        EXPECT_LE(added, 4);
        // The cast to int cuts off the fraction, so the two sides agree just for whole numbers:
        // 2.5 would become 2 and fail.
        EXPECT_FLOAT_EQ(added, float(int(added)));
        ASSERT_TRUE(armor->unequipObject("Leather Boots", "Feet"));
        EXPECT_FLOAT_EQ(stat("Speed"), 10);
    }

    // An unknown name is refused with false and leaves no entry behind. The list is already empty
    // here, because the last round took the boots off.
    EXPECT_FALSE(armor->equipObject("Golden Crown", "Head")) << "no such piece";
    EXPECT_TRUE(armor->currentPiecesList.empty());
}

TEST_F(ArmorClothTest, AFullSetAppliesOnceWithItsLastPieceAndGoesWithAnyPiece) {
    armor->equipObject("Iron Helmet", "Head");
    // The helmet's flat effect gives 10 + 2 = 12. One of two listed pieces does not yet complete
    // the set.
    EXPECT_FLOAT_EQ(stat("Speed"), 12);
    EXPECT_FALSE(armor->fullArmorClothActive);
    armor->equipObject("Iron Chest", "Chest");
    EXPECT_TRUE(armor->fullArmorClothActive);
    EXPECT_EQ(armor->currentFullArmorClothActiveName, "Iron");
    EXPECT_FLOAT_EQ(stat("Speed"), 17);
    // Three records exist now: the helmet's 2, the chest's 20 on Armor and the set's 5. The set's
    // record is last and carries the name of the piece that completed it, with isFullSetActive
    // telling it from the chest's own record.
    ASSERT_EQ(armor->temporalStatValueList.size(), 3u);
    EXPECT_EQ(armor->temporalStatValueList.back().objectName, "Iron Chest");
    EXPECT_TRUE(armor->temporalStatValueList.back().isFullSetActive);

    // The piece taken off is deliberately not the one the set's record is filed under. The bonus
    // must go all the same, so its removal cannot rest on the piece's name alone: 17 - 2 - 5 = 10.
    armor->unequipObject("Iron Helmet", "Head");
    EXPECT_FALSE(armor->fullArmorClothActive);
    EXPECT_EQ(armor->currentFullArmorClothActiveName, "");
    EXPECT_FLOAT_EQ(stat("Speed"), 10);
}

TEST_F(ArmorClothTest, DurabilityRecordsTakeHitsByCategory) {
    // The records are written directly, without equipping anything, so no stat effect takes part.
    // Each holds a name, a category and a durability, and the category is what the hits are
    // addressed to.
    armor->currentPiecesInfoList = {{"Iron Chest", "Chest", 30}, {"Leather Boots", "Feet", -1}};
    // A weak spot's hit of 10 with its multiplier of 0.5 arrives negated.
    armor->addOrRemoveDurabilityAmountToObjectByCategoryName("Chest", -10 * 0.5f, false);
    // The amount is signed and gets added: 30 + (-5) = 25.
    EXPECT_FLOAT_EQ(armor->getDurabilityAmountStateOnObjectByName("Iron Chest"), 25);
    armor->addOrRemoveDurabilityAmountToObjectByCategoryName("Chest", -40, false);
    // 25 - 40 would be -15; the value stops at 0, which keeps a worn-out piece apart from one
    // whose durability is -1.
    EXPECT_FLOAT_EQ(armor->getDurabilityAmountStateOnObjectByName("Iron Chest"), 0);
    armor->addOrRemoveDurabilityAmountToObjectByCategoryName("Feet", -5, false);
    // A durability of -1 is left as it is by a hit, so it acts as a marker and not as an amount to
    // count down to -6.
    EXPECT_FLOAT_EQ(armor->getDurabilityAmountStateOnObjectByName("Leather Boots"), -1);
    // Initializing replaces the stored value, even one that has already reached 0.
    armor->initializeDurabilityValue(50, "Iron Chest", 0);
    EXPECT_FLOAT_EQ(armor->getDurabilityAmountStateOnObjectByName("Iron Chest"), 50);

    // With storing switched off, the query answers -1 although 50 was recorded a moment ago.
    // Callers therefore have to treat -1 as "no durability" and not as an amount.
    armor->storeDurabilityValuesOfPiecesEnabled = false;
    EXPECT_FLOAT_EQ(armor->getDurabilityAmountStateOnObjectByName("Iron Chest"), -1);
}

TEST_F(ArmorClothTest, DroppingAPieceNotWornHereDoesNothing) {
    // The piece is switched on through the manager directly, so the manager lists it while the
    // armor system's own list does not. That mismatch is the case under test.
    manager->setObjectState(true, "Iron Helmet", false, "", true);
    armor->dropArmorClothPieceByName("Iron Helmet");
    armor->dropArmorClothPieceByCategoryName("Head");
    // Both drops, by name and by category, must leave the manager's piece on. They also end before
    // the point where a missing object would be reported, hence the check of the log.
    EXPECT_TRUE(manager->checkIfObjectAlreadyOnCurrentPiecesList("Iron Helmet"));
    EXPECT_FALSE(log.contains("wasn't found"));
}

TEST_F(ArmorClothTest, AnInitialAspectCarriesEffectsButNoDurabilityRecords) {
    armor->useInventoryManager = false;
    armor->setInitialArmorClothPieceList = true;
    armor->useCharacterAspectCustomizationTemplate = true;
    characterCustomizationInfo helmet;
    helmet.Name = "Iron Helmet";
    // The type name "Object" marks the option as a piece; the body part "Head" is the name of the
    // group around it in the aspect.
    helmet.typeName = "Object";
    helmet.boolValue = true;
    armor->initialCharacterAspectCustomizationTemplate = {"Knight", 1, {{"Head", {helmet}}}};
    // The fixture's step has already run when these options are set, so the initial list is
    // applied by a direct call.
    armor->setInitialArmorClothList();
    EXPECT_EQ(armor->currentPiecesList, std::vector<std::string>{"Iron Helmet"});
    EXPECT_TRUE(armor->currentPiecesInfoList.empty());
    // The aspect goes through the stat effects like ordinary equipping: 10 + 2 from the helmet.
    EXPECT_FLOAT_EQ(stat("Speed"), 12);
}

// The mode runs the player's animator on unscaled time through the menu hub while it is open,
// so the character still animates under a menu's custom time scale.
TEST_F(ArmorClothTest, TheModeRunsThePlayersAnimatorOnUnscaledTimeThroughTheHub) {
    SceneObject& player = object("Player");
    auto& anim = player.addComponent<engine::Animator>();
    auto& motor = player.addComponent<playerController>();
    // Disabled, the controller does not run its own updates during the step. It is here as a link
    // in the chain from the armor system to the hub, from the hub to the controller, and from
    // there to the animator.
    motor.setEnabled(false);
    motor.animator = &anim;
    auto& hub = player.addComponent<menuPause>();
    hub.playerControllerManager = &motor;
    armor->pauseManager = &hub;
    armor->setUnscaledTimeOnAnimator = true;
    step(1);

    armor->openOrCloseCustomizationMenu(true);
    EXPECT_EQ(anim.updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    armor->openOrCloseCustomizationMenu(false);
    // Closing has to undo the change, or the animator would go on ignoring the time scale during
    // play.
    EXPECT_EQ(anim.updateMode, engine::AnimatorUpdateMode::Normal);
}

// The hat and the base head share the type "Head". A piece equipped as armor would cover that base
// part, so the pair lets the tests show that a menu toggle behaves differently.
class AspectMenuTest : public testing_support::SceneFixture {
  protected:
    characterCustomizationManager* manager = nullptr;
    characterAspectCustomizationUISystem* menu = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;
    SceneObject* hatObject = nullptr;

    void SetUp() override {
        SceneObject& model = object("Model");
        manager = &model.addComponent<characterCustomizationManager>();
        Info base;
        base.Name = "Base Head";
        base.typeName = "Head";
        base.elementObject = &object("Base Head", &model.transform());
        manager->mainCharacterBaseInfo.characterObjectInfoList = {base};
        Info hat;
        hat.Name = "Hat";
        hat.typeName = "Head";
        // The chained assignment keeps a second pointer to the hat, so the tests can look at the
        // object itself and not at the manager's record of it.
        hat.elementObject = hatObject = &object("Hat", &model.transform());
        hatObject->setActive(false);
        manager->characterObjectTypeInfoList = {{"Hats", "Hat", {hat}}};

        engine::Mesh& mesh = engine.createAsset<engine::Mesh>("Face Mesh");
        mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh.setTriangles({0, 1, 2});
        // A blend shape needs one offset per vertex, so three offsets go with the three vertices;
        // the second one moves the vertex by 1 along z.
        mesh.addBlendShape({"Nose", {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, {}});
        face = &object("Face", &model.transform()).addComponent<engine::SkinnedMeshRenderer>();
        face->setSharedMesh(&mesh);
        // The limits of 0 and 100 are what a slider between 0 and 1 is stretched over.
        manager->characterBlendShapeTypeInfoList = {{"Face", face, {{"Nose", 0, 0, {0, 100}}}}};

        menu = &object("Aspect Menu").addComponent<characterAspectCustomizationUISystem>();
        menu->currentCharacterCustomizationManager = manager;
        step(1);
    }
};

TEST_F(AspectMenuTest, ControlsApplyTheirOptionsOncePerPressUnlessRepeatable) {
    SceneObject& hatToggle = object("Hat Toggle");
    auto& toggle = hatToggle.addComponent<engine::Toggle>();
    characterAspectCustomizationUISystem::characterCustomizationButtonInfo control;
    // A press is matched to its control by this object, so it must be the very one handed to
    // checkButtonPressed.
    control.buttonObject = &hatToggle;
    control.isToggle = true;
    control.toggleName = "Hat";
    menu->characterCustomizationTypeButtonInfoList = {{"Head", {control}}};

    // Setting the toggle without notifying keeps its own callbacks out of the test; the explicit
    // call below is then the press.
    toggle.setIsOnWithoutNotify(true);
    menu->checkButtonPressed(&hatToggle);
    EXPECT_TRUE(hatObject->activeSelf());
    EXPECT_EQ(manager->currentPiecesList, std::vector<std::string>{"Hat"});
    // The same control twice in a row: the second press is ignored.
    toggle.setIsOnWithoutNotify(false);
    menu->checkButtonPressed(&hatToggle);
    EXPECT_TRUE(hatObject->activeSelf());
    // This entry point skips the check for a repeated control, so the state "off", ignored a
    // moment ago, is now applied.
    menu->checkButtonPressedWithoutCheckIfPreviouslyPressed(&hatToggle);
    EXPECT_FALSE(hatObject->activeSelf());
    EXPECT_TRUE(manager->currentPiecesList.empty());
    EXPECT_TRUE(SceneObject::find("Base Head")->activeSelf()) << "toggles cover nothing";

    // The flag is set in the menu's list, because the list holds a copy; changing the local
    // control would have no effect.
    menu->characterCustomizationTypeButtonInfoList[0]
        .characterCustomizationButtonInfoList[0]
        .canBePressedMultipleTimes = true;
    toggle.setIsOnWithoutNotify(true);
    menu->checkButtonPressed(&hatToggle);
    toggle.setIsOnWithoutNotify(false);
    menu->checkButtonPressed(&hatToggle);
    // The hat can be hidden here just if the second press counted: had it been ignored, the "on"
    // of the first would still show.
    EXPECT_FALSE(hatObject->activeSelf());
}

TEST_F(AspectMenuTest, ASliderMapsOntoTheBlendShapeAndASubPanelReadsItBack) {
    SceneObject& noseSlider = object("Nose Slider");
    auto& slider = noseSlider.addComponent<engine::Slider>();
    slider.setValueWithoutNotify(0.5f);
    characterAspectCustomizationUISystem::characterCustomizationButtonInfo control;
    control.buttonObject = &noseSlider;
    control.isSlider = true;
    control.sliderName = "Nose";
    control.setInitialValueFromBlendshape = true;
    menu->characterCustomizationTypeButtonInfoList = {{"Face", {control}}};
    menu->checkButtonPressed(&noseSlider);
    // The slider's 0.5 is scaled to the shape's upper limit: 0.5 x 100 = 50.
    EXPECT_FLOAT_EQ(face->getBlendShapeWeight(0), 50);

    SceneObject& selector = object("Face Selector");
    SceneObject& panel = object("Face Panel");
    characterAspectCustomizationUISystem::panelInfo facePanel;
    facePanel.panelButton = &selector;
    facePanel.panelObject = &panel;
    menu->panelCategoryInfoList = {{"Looks", {}}};
    // The panel is pushed afterwards by move, because a braced list can only copy its elements.
    menu->panelCategoryInfoList[0].panelInfoList.push_back(std::move(facePanel));
    // The slider is zeroed first, so a later 0.5 must have been read from the mesh: 50 / 100.
    slider.setValueWithoutNotify(0);
    menu->openPanelInfo(&selector);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(menu->panelCategoryInfoList[0].panelInfoList[0].isCurrentPanel);
    menu->closeAllPanelInfo();
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
