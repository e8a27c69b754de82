// The appearance model: pieces standing in for base-body parts, accessories they cover, the
// first-person state, options and aspects, blend shapes in slider units, and the save helpers.
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/character/appearance/AvatarIgnoreTransformAndChilds.h"
#include "src/character/appearance/characterCustomizationBlendshapesHelper.h"
#include "src/character/appearance/characterCustomizationInventoryHelper.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using Info = characterCustomizationManager::characterObjectInfo;
using Group = characterCustomizationManager::characterObjectTypeInfo;

// The model has three base parts that start visible, while the pieces and accessories start
// hidden. They are linked by type name alone: a "Head" helmet replaces the "Head" base part and
// covers "Head" accessories, though all three sit in different lists.
class CustomizationTest : public testing_support::SceneFixture {
  protected:
    SceneObject* model = nullptr;
    characterCustomizationManager* m = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;

    Info part(const std::string& name, const std::string& type, bool active) {
        Info info;
        info.Name = name;
        info.typeName = type;
        info.elementObject = &object(name, &model->transform());
        info.elementObject->setActive(active);
        return info;
    }
    // Gives false for a hidden object and for one that does not exist, so a misspelled name would
    // let an EXPECT_FALSE pass. It reads the object's own switch and leaves the state of its
    // parents out.
    bool shown(const std::string& name) {
        SceneObject* o = SceneObject::find(name);
        return o && o->activeSelf();
    }

    void SetUp() override {
        model = &object("Model");
        m = &model->addComponent<characterCustomizationManager>();
        m->mainCharacterBaseInfo.characterObjectInfoList = {part("Base Head", "Head", true),
                                                            part("Base Torso", "Torso", true),
                                                            part("Base Legs", "Legs", true)};

        Group torso{"Torso Pieces", "Torso Armor", {}};
        torso.characterObjectInfoList = {part("Plate", "Torso", false),
                                         part("Open Vest", "Torso", false)};
        // Index 1 is the Open Vest, which shares the type "Torso" with the Plate but is to leave
        // the base torso visible.
        torso.characterObjectInfoList[1].ignoreDisableSameTypeName = true;
        Group helmets{"Helmets", "Helmet", {}};
        helmets.characterObjectInfoList = {part("Iron Helmet", "Head", false),
                                           part("Steel Helmet", "Head", false)};
        // The loop takes references, so the flag lands in the records themselves. It has to run
        // before the groups are copied into the manager below.
        for (Info& helmet : helmets.characterObjectInfoList)
            helmet.disableAccesoriesSameTypeName = true;
        Group legs{"Leg Pieces", "Leg Armor", {}};
        legs.characterObjectInfoList = {part("Greaves", "Legs", false)};
        m->characterObjectTypeInfoList = {torso, helmets, legs};

        Group hats{"Hats", "Hat", {}};
        hats.characterObjectInfoList = {part("Cap", "Head", false), part("Beanie", "Head", false)};
        m->characterAccessoriesTypeInfoList = {hats};
        // The entry is the group's name "Hats", not its category "Hat".
        m->objectsOnHeadList = {"Hats"};

        engine::Mesh& mesh = engine.createAsset<engine::Mesh>("Face Mesh");
        mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh.setTriangles({0, 1, 2});
        mesh.addBlendShape({"Jaw", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}, {}});
        face = &object("Face", &model->transform()).addComponent<engine::SkinnedMeshRenderer>();
        face->setSharedMesh(&mesh);
        characterCustomizationManager::characterBlendShapeTypeInfo shapes;
        shapes.Name = "Face";
        shapes.mainSkinnedMeshRenderer = face;
        // An upper limit of 80 and not 100 makes slider units and mesh weights differ, so a mix-up
        // of the two shows in the numbers.
        shapes.characterBlendShapeInfoList = {{"Jaw", 0, 0, {0, 80}}};
        m->characterBlendShapeTypeInfoList = {shapes};
    }

    // Wearing a piece takes two calls: the first switches the object on and lists it, the second
    // settles what depends on its type, such as the base part and covered accessories. The second
    // relies on the first, because it looks the piece up among the records already equipped.
    void equip(const std::string& name, const std::string& type) {
        m->setObjectState(true, name, false, "", true);
        m->checkEquippedStateOnObject(true, name, type);
    }
    // Mirrors equip, in the same order: the piece is hidden and unlisted before the base part and
    // the accessories come back.
    void unequip(const std::string& name, const std::string& type) {
        m->setObjectState(false, name, false, "", true);
        m->checkEquippedStateOnObject(false, name, type);
    }
};

TEST_F(CustomizationTest, APieceStandsInForItsBasePartAndCoversAccessoriesOfItsType) {
    equip("Plate", "Torso");
    EXPECT_TRUE(shown("Plate"));
    EXPECT_FALSE(shown("Base Torso"));
    EXPECT_EQ(m->currentPiecesList, std::vector<std::string>{"Plate"});
    unequip("Plate", "Torso");
    EXPECT_FALSE(shown("Plate"));
    EXPECT_TRUE(shown("Base Torso"));
    EXPECT_TRUE(m->currentPiecesList.empty());

    // A piece that leaves the base part visible.
    equip("Open Vest", "Torso");
    EXPECT_TRUE(shown("Open Vest") && shown("Base Torso"));

    // A helmet hides the worn cap; taking it off shows the cap again.
    EXPECT_TRUE(m->setObjectState(true, "Cap", false, "", false));
    EXPECT_TRUE(shown("Cap"));
    equip("Iron Helmet", "Head");
    EXPECT_FALSE(shown("Cap"));
    EXPECT_FALSE(shown("Base Head"));
    // A covered accessory is hidden but stays listed. That entry is what allows it to be shown
    // again once the helmet comes off.
    EXPECT_EQ(m->currentAccessoriesList, std::vector<std::string>{"Cap"});
    unequip("Iron Helmet", "Head");
    EXPECT_TRUE(shown("Cap") && shown("Base Head"));

    // The equipped record is found by substring: "Iron Helmet (worn)" names the Iron Helmet.
    m->setObjectState(true, "Iron Helmet", false, "", true);
    m->checkEquippedStateOnObject(true, "Iron Helmet (worn)", "Head");
    EXPECT_FALSE(shown("Base Head"));

    EXPECT_FALSE(m->setObjectState(true, "Crown", false, "", true)) << "no such object";
}

TEST_F(CustomizationTest, DisablingOtherObjectsOfACategoryUnlistsThemFirst) {
    equip("Iron Helmet", "Head");
    // With the third argument true, the other objects of the category "Helmet" are switched off
    // along with this call. The old helmet must leave the list too, or it would hold both names.
    m->setObjectState(true, "Steel Helmet", true, "Helmet", true);
    EXPECT_FALSE(shown("Iron Helmet"));
    EXPECT_TRUE(shown("Steel Helmet"));
    EXPECT_EQ(m->currentPiecesList, std::vector<std::string>{"Steel Helmet"});
}

TEST_F(CustomizationTest, FirstPersonKeepsTheListsAndThirdPersonShowsThem) {
    m->checkCameraViewToFirstOrThirdPerson(true);
    EXPECT_FALSE(shown("Base Head") || shown("Base Torso") || shown("Base Legs"));
    // The calls succeed although nothing becomes visible: in first person the state is recorded in
    // the lists and the meshes stay off.
    EXPECT_TRUE(m->setObjectState(true, "Plate", false, "", true));
    EXPECT_TRUE(m->setObjectState(true, "Beanie", false, "", false));
    EXPECT_FALSE(shown("Plate"));
    EXPECT_FALSE(shown("Beanie"));
    EXPECT_EQ(m->currentPiecesList, std::vector<std::string>{"Plate"});
    EXPECT_EQ(m->currentAccessoriesList, std::vector<std::string>{"Beanie"});

    m->checkCameraViewToFirstOrThirdPerson(false);
    // Going back shows what the lists gathered meanwhile. The Plate hides the base torso, while
    // the Beanie, an accessory, leaves the base head visible.
    EXPECT_TRUE(shown("Plate") && shown("Beanie") && shown("Base Head") && shown("Base Legs"));
    EXPECT_FALSE(shown("Base Torso"));
    EXPECT_FALSE(m->keepAllCharacterMeshesDisabledActive);

    // Off, the switch does nothing.
    m->characterCustomizationEnabled = false;
    m->checkCameraViewToFirstOrThirdPerson(true);
    EXPECT_TRUE(shown("Plate"));
}

TEST_F(CustomizationTest, BlendShapesReadAndWriteInSliderUnitsWithinTheirLimits) {
    // The last argument is the slider's maximum. Half of 100 becomes half of the limit: 50 / 100 x
    // 80 = 40, and reading back reverses it: 40 / 80 x 100 = 50.
    m->setBlendShapeValue("Jaw", 50, false, 100);
    EXPECT_FLOAT_EQ(face->getBlendShapeWeight(0), 40);
    EXPECT_FLOAT_EQ(m->getBlendShapeValue("Jaw", 100), 50);
    // An unknown shape gives -1, since 0 is a valid weight.
    EXPECT_FLOAT_EQ(m->getBlendShapeValue("Brow", 100), -1);

    // A saved weight above the upper limit is clamped on loading.
    m->setBlendshapeList({{"Jaw", 95}});
    EXPECT_FLOAT_EQ(face->getBlendShapeWeight(0), 80);
    const auto& saved = m->getTemporalBlendshapeInfoList();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Name, "Jaw");
    EXPECT_FLOAT_EQ(saved[0].blendShapeValue, 80);
}

TEST_F(CustomizationTest, AHelmetOnAHelmetAsksToTakeTheFirstOffUnlessAllowedTogether) {
    // With nothing worn on the head there is no conflict, and the answer is an empty list.
    EXPECT_TRUE(m->checkIfArmorPartCanBeEquippedOnSameBodyPart("Steel Helmet").empty());
    equip("Iron Helmet", "Head");
    // The worn helmet is named whether or not the two may be combined. What tells the cases apart
    // is the extra second entry, which is gone once an enabled group lists both helmets, so a
    // caller has to look at the length too.
    EXPECT_EQ(m->checkIfArmorPartCanBeEquippedOnSameBodyPart("Steel Helmet"),
              (std::vector<std::string>{"Iron Helmet", ""}));
    m->useMultipleBodyPartsInfoList = true;
    m->multipleBodyPartsInfoList = {{"Layered", true, {"Iron Helmet", "Steel Helmet"}}};
    EXPECT_EQ(m->checkIfArmorPartCanBeEquippedOnSameBodyPart("Steel Helmet"),
              std::vector<std::string>{"Iron Helmet"});
    // The lookup by body part answers with what is worn there, while the category of a piece is
    // found even when it is not worn, as for the Greaves.
    EXPECT_EQ(m->getArmorClothPieceByName("Head"), "Iron Helmet");
    EXPECT_EQ(m->getArmorClothCategoryByName("Greaves"), "Legs");
    EXPECT_EQ(m->getArmorClothPieceByName("Legs"), "");
}

TEST_F(CustomizationTest, OptionsAndAspectsShowGroupsAndHideTheBaseParts) {
    characterCustomizationInfo whole;
    whole.Name = "Torso Pieces";
    whole.typeName = "Object";
    whole.categoryName = "Torso Armor";
    whole.boolValue = true;
    // With this flag the name means a whole group, "Torso Pieces", and each piece in it is
    // switched on.
    whole.multipleElements = true;
    m->setCustomizationFromOptionInfo(whole, false);
    EXPECT_TRUE(shown("Plate") && shown("Open Vest"));
    EXPECT_EQ(m->currentPiecesList, (std::vector<std::string>{"Plate", "Open Vest"}));
    // The Open Vest alone would leave the base torso visible; the Plate in the same group is
    // enough to hide it.
    EXPECT_FALSE(shown("Base Torso"));

    // An option with the value false still hides the base part of the piece's type.
    m->setMainCharacterBaseInfoFullActiveState(true);
    characterCustomizationInfo greaves;
    greaves.Name = "Greaves";
    greaves.typeName = "Object";
    greaves.categoryName = "Leg Armor";
    greaves.boolValue = false;
    m->setCustomizationFromOptionInfo(greaves, false);
    EXPECT_FALSE(shown("Greaves"));
    EXPECT_FALSE(shown("Base Legs"));

    // A full aspect starts from the base model.
    characterAspectCustomizationTemplate aspect;
    aspect.Name = "Rider";
    // The type name decides how an option is applied: "Accessories" goes to the accessory lists
    // and "BlendShapes" to the mesh. Both kinds may stand in one group of the aspect.
    characterCustomizationInfo cap;
    cap.Name = "Cap";
    cap.typeName = "Accessories";
    cap.categoryName = "Hat";
    cap.boolValue = true;
    characterCustomizationInfo jaw;
    jaw.Name = "Jaw";
    jaw.typeName = "BlendShapes";
    // The value is a mesh weight, so 30 arrives as 30 and not scaled by the limit to 24.
    jaw.floatValue = 30;
    aspect.characterCustomizationTypeInfoList = {{"Head", {cap, jaw}}};
    // A full aspect drops the worn pieces before applying its own options. The Plate and the Open
    // Vest from above are thus gone, and the base torso and legs are back.
    m->setCustomizationFromTemplate(aspect, true);
    EXPECT_TRUE(m->currentPiecesList.empty());
    EXPECT_EQ(m->currentAccessoriesList, std::vector<std::string>{"Cap"});
    EXPECT_TRUE(shown("Base Torso") && shown("Base Legs") && shown("Cap"));
    EXPECT_FALSE(shown("Plate"));
    EXPECT_FLOAT_EQ(face->getBlendShapeWeight(0), 30);
}

TEST_F(CustomizationTest, TheHeadShownForAWhileHidesTheHelmetAndBringsItBack) {
    // The cap is put on before the helmet, so it is already covered when the head is shown.
    // Bringing the helmet back must not uncover it.
    m->setObjectState(true, "Cap", false, "", false);
    equip("Iron Helmet", "Head");
    m->enableOrDisableHeadTemporaly(true);
    EXPECT_TRUE(shown("Base Head"));
    EXPECT_FALSE(shown("Iron Helmet"));
    m->enableOrDisableHeadTemporaly(false);
    EXPECT_FALSE(shown("Base Head"));
    EXPECT_TRUE(shown("Iron Helmet"));
    EXPECT_FALSE(shown("Cap")) << "the helmet covers the cap";
}

TEST_F(CustomizationTest, SpawnedPiecesAreMadeOnFirstUseUnderTheirBoneOrMount) {
    SceneObject& hatTemplate = object("Hat Template");
    Info spawned;
    spawned.Name = "Feather Hat";
    spawned.typeName = "Head";
    spawned.spawnElementObject = true;
    // The record has no scene object of its own yet, just a template from which one is made.
    spawned.objectToSpawn = &hatTemplate;
    spawned.useCustomSpawnPositionRotation = true;
    spawned.customSpawnPosition = {0, 0.2f, 0};
    m->characterAccessoriesTypeInfoList[0].characterObjectInfoList.push_back(spawned);

    // Without the character root nothing is spawned, yet the record counts as prepared.
    Info early = spawned;
    m->checkElementObjectInitialized(early);
    EXPECT_TRUE(early.objectInstantiated);
    EXPECT_FALSE(early.elementObject);

    m->setCharacterTransform(&model->transform());
    // A later call with null does not clear the root already set.
    m->setCharacterTransform(nullptr);
    EXPECT_EQ(m->characterTransform.get(), &model->transform()) << "set once";
    EXPECT_TRUE(m->setObjectState(true, "Feather Hat", false, "", false));
    // The new object is stored in the manager's record, which was pushed last; the local "spawned"
    // was copied and does not change.
    Info& hat = m->characterAccessoriesTypeInfoList[0].characterObjectInfoList.back();
    ASSERT_TRUE(hat.elementObject);
    // The piece is a new object and not the template itself, so the template can serve again.
    EXPECT_NE(hat.elementObject.get(), &hatTemplate);
    EXPECT_EQ(hat.elementObject->transform().localPosition(), engine::Vector3(0, 0.2f, 0));
    EXPECT_TRUE(hat.elementObject->activeSelf());
}

TEST_F(CustomizationTest, TheSaveHelperAndTheInventoryHelperReadTheManager) {
    m->setObjectState(true, "Beanie", false, "", false);
    // With -1 as the slider's maximum the value is taken as a mesh weight: 20 stays 20, where a
    // maximum of 100 would give 16.
    m->setBlendShapeValue("Jaw", 20, false, -1);
    SceneObject& player = object("Player");
    // The helper is given the player and not the manager, so the model has to be below the player
    // before storing for the manager to be located.
    model->transform().setParent(&player.transform());
    auto& helper = player.addComponent<characterCustomizationBlendshapesHelper>();
    helper.playerGameObject = &player;
    helper.storeBlendshapesCustomization();
    EXPECT_TRUE(helper.componentLocated);
    ASSERT_EQ(helper.temporalBlendshapeInfoList.size(), 1u);
    EXPECT_FLOAT_EQ(helper.temporalBlendshapeInfoList[0].blendShapeValue, 20);
    EXPECT_EQ(helper.temporalCurrentAccessoriesList, std::vector<std::string>{"Beanie"});

    // Loading: the weights go back clamped and the worn accessories are shown.
    m->setObjectState(false, "Beanie", false, "", false);
    // 200 is above the limit and ends as 80, the same clamping as in the manager's own loading.
    helper.temporalBlendshapeInfoList = {{"Jaw", 200}};
    helper.temporalCurrentAccessoriesList = {"Cap"};
    helper.setBlendshapeList();
    EXPECT_FLOAT_EQ(face->getBlendShapeWeight(0), 80);
    EXPECT_TRUE(shown("Cap"));
    EXPECT_FALSE(shown("Beanie"));

    auto& catalog = object("Catalog").addComponent<inventoryListManager>();
    inventoryInfo plate;
    plate.Name = "Plate";
    // The amount of 7 differs from the 1 expected later, so a stored record that merely copied the
    // catalog's amount would be noticed.
    plate.amount = 7;
    catalog.inventoryList = {plate};
    auto& worn = player.addComponent<characterCustomizationInventoryHelper>();
    worn.mainCharacterCustomizationManager = m;
    worn.mainInventoryListManager = &catalog;
    equip("Plate", "Torso");
    // A worn name without a catalog record is skipped, which is why one entry is expected from two
    // worn pieces.
    m->currentPiecesList.push_back("Unknown Piece");
    worn.storeCustomizationElementsAsInventory();
    ASSERT_EQ(worn.inventoryList.size(), 1u);
    EXPECT_EQ(worn.inventoryList[0].Name, "Plate");
    EXPECT_EQ(worn.inventoryList[0].amount, 1);
    EXPECT_TRUE(worn.inventoryList[0].isEquipped);
    EXPECT_EQ(catalog.inventoryList[0].amount, 7) << "the catalog keeps its record";
}

TEST(AvatarIgnoreTransformAndChilds, ListsEveryTransformBelowTheIgnoredOnes) {
    // This test has no fixture, so it makes its own engine. It is declared before the scene
    // objects are created and outlives the references to them.
    engine::Engine engine;
    SceneObject& root = SceneObject::create("Root");
    SceneObject& a = SceneObject::create("A", &root.transform());
    SceneObject::create("A1", &a.transform());
    SceneObject::create("A2", &a.transform());
    auto& marker = root.addComponent<AvatarIgnoreTransformAndChilds>();
    marker.childsToIgnore = {&a.transform()};
    marker.setChildrenList();
    // The ignored transform counts along with its children: A, A1 and A2. The root, which carries
    // the marker, is not included.
    EXPECT_EQ(marker.numberOfChilds, 3);
    EXPECT_EQ(marker.getChildrenList().front().get(), &a.transform());
    // Removing the list has to reset the count as well, since the count is a field of its own.
    marker.removeChildList();
    EXPECT_EQ(marker.numberOfChilds, 0);
}

}  // namespace
