// The level-editing tools in a running game: they place, rotate, snap and list objects as in
// the editor; only what needs the editor itself (its camera, its selection) does nothing.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/primitiveMesh.h"
#include "src/core/utils/pathInfoValues.h"
#include "src/core/utils/placeObjectInCameraEditorPositionSystem.h"
#include "src/core/utils/selectObjectManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// Members are initialised in declaration order, before SetUp runs: the crate must come before the
// lid that is parented to it, and the placer before the tool added to it.
class EditorToolsTest : public testing_support::SceneFixture {
  protected:
    // Ground whose top is at y = 0.5; a crate (1 m box) with a lid (its own collider) on top.
    void SetUp() override {
        ground.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
        crate.transform().setPosition({1, 2, 3});
        // The starting turn of 30 degrees makes relative rotation (30 to 120) distinguishable from
        // setting an absolute angle.
        crate.transform().setRotation(Quaternion::euler(0, 30, 0));
        crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        // With the crate at y = 2 the lid's centre is at 2.6, so a ray from above meets the lid
        // before the crate.
        lid.transform().setLocalPosition({0, 0.6f, 0});
        lid.addComponent<engine::BoxCollider>(Vector3(1, 0.1f, 1));
        // Only the crate is listed. The lid has to be looked past because it is the crate's child.
        tool.objectsToMoveList.push_back(Ref<Transform>(&crate.transform()));
        tool.layerToPlaceElements = ~0;
    }
    SceneObject& ground = object("Ground");
    SceneObject& crate = object("Crate");
    SceneObject& lid = object("Lid", &crate.transform());
    SceneObject& placer = object("Placer");
    placeObjectInCameraEditorPositionSystem& tool =
        placer.addComponent<placeObjectInCameraEditorPositionSystem>();
};

TEST_F(EditorToolsTest, PlacingLooksPastTheListedObjectsAndTheirChildren) {
    struct Case {
        const char* what;
        Vector3 from;
        Vector3 placed;
    };
    // Both rays start at y = 10 and point straight down. The first would stop at the lid, near y =
    // 2.65, if listed objects and their children were not skipped.
    const Case cases[] = {
        {"lands on the ground through the lid and the crate", {1, 10, 3}, {1, 0.5f, 3}},
        {"lands on the ground beside the crate", {4, 10, 3}, {4, 0.5f, 3}},
    };
    for (const Case& c : cases) {
        // The previous case has moved the crate, so it goes back to its start and stands in the
        // first ray's way as described.
        crate.transform().setPosition({1, 2, 3});
        tool.adjustToSurface(c.from, Vector3(0, -1, 0));
        EXPECT_TRUE(Vector3::distance(crate.transform().position(), c.placed) < 1e-4f)
            << c.what << ": " << crate.transform().position().toString();
        // The recorded hit must be the surface that was finally accepted, not an object skipped on
        // the way.
        EXPECT_EQ(tool.hit.transform.get(), &ground.transform()) << c.what;
    }

    // The offset is added to the hit point: 0.5 for the ground's top plus 0.25 gives y = 0.75.
    tool.positionOffset = {0, 0.25f, 0};
    tool.adjustToSurface({-2, 10, 0}, Vector3(0, -1, 0));
    EXPECT_TRUE(Vector3::distance(crate.transform().position(), {-2, 0.75f, 0}) < 1e-4f);

    // Nothing to hit (no layer to place on, or a ray into the sky): nothing moves.
    const Vector3 before = crate.transform().position();
    // Two separate ways to miss: a ray pointing up, then a downward ray with an empty layer mask.
    // Neither may move the crate or log anything.
    tool.adjustToSurface({0, 10, 0}, Vector3(0, 1, 0));
    tool.layerToPlaceElements = 0;
    tool.adjustToSurface({0, 10, 0}, Vector3(0, -1, 0));
    EXPECT_EQ(crate.transform().position(), before);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EditorToolsTest, SnappingCastsDownFromTheToolOrTheCustomObject) {
    // The tool sits at 0.2, inside the ground box whose top is at 0.5, and the crate still lands
    // on top. The downward cast therefore has to begin higher than the tool's own position.
    placer.transform().setPosition({5, 0.2f, -4});  // just below the ground's top
    tool.snapToGrounSurface();
    EXPECT_TRUE(Vector3::distance(crate.transform().position(), {5, 0.5f, -4}) < 1e-4f);

    SceneObject& marker = object("Marker");
    marker.transform().setPosition({-3, 6, 2});
    // The marker is used only with this switch on; the crate then lands under the marker at x =
    // -3, z = 2 and no longer under the tool.
    tool.useCustomObjectToSnap = true;
    tool.customObjectToSnap = Ref<Transform>(&marker.transform());
    tool.snapToGrounSurface();
    EXPECT_TRUE(Vector3::distance(crate.transform().position(), {-3, 0.5f, 2}) < 1e-4f);

    // No moving tool without its editor camera.
    tool.moveObjects();
    EXPECT_TRUE(Vector3::distance(crate.transform().position(), {-3, 0.5f, 2}) < 1e-4f);
}

TEST_F(EditorToolsTest, RotatingListingAndLayers) {
    // The argument multiplies rotationAmount, whose default is 90 here: 30 + 1 * 90 = 120 degrees.
    tool.rotateObject(1);
    EXPECT_TRUE(Quaternion::angle(crate.transform().rotation(), Quaternion::euler(0, 120, 0)) <
                0.01f);
    tool.rotationAmount = 45;
    // A negative count turns back: 120 - 2 * 45 = 30 degrees.
    tool.rotateObject(-2);
    EXPECT_TRUE(Quaternion::angle(crate.transform().rotation(), Quaternion::euler(0, 30, 0)) <
                0.01f);
    // Reset goes to the identity rotation, not back to the 30 degrees the crate began with.
    tool.resetObjectRotation();
    EXPECT_TRUE(crate.transform().rotation() == Quaternion::identity());

    // Of four additions only the first is taken: the second ground is a duplicate, the crate has
    // been listed since SetUp, and null is ignored.
    tool.addObjectToList(&ground);
    tool.addObjectToList(&ground);
    tool.addObjectToList(&crate);
    tool.addObjectToList(nullptr);
    ASSERT_EQ(tool.objectsToMoveList.size(), 2u);
    EXPECT_EQ(tool.objectsToMoveList[1].get(), &ground.transform());

    // A bit outside the defaults shows that the default layers are merged into the existing mask
    // instead of replacing it.
    tool.layerToPlaceElements = 1 << 9;
    tool.setDefaultLayermask();
    EXPECT_EQ(tool.layerToPlaceElements.value,
              (1 << 9) | LayerMask::getMask({"Default", "Terrain"}));
    EXPECT_TRUE(tool.layerToPlaceElements.contains(LayerMask::nameToLayer("Default")));
}

TEST_F(EditorToolsTest, OffsetComesFromTheLastRendererHalfHeight) {
    // The crate's renderer is on a child; the selected object carries its own, the last found.
    SceneObject& crateMesh = engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube);
    crateMesh.transform().setParent(&crate.transform(), false);
    // The cube is 1 metre high before scaling, so a scale of 2 gives a half height of 1. The
    // crate's turn about the vertical axis does not change that.
    crateMesh.transform().setLocalScale({1, 2, 1});
    tool.setOffsetFromRendererBound();
    EXPECT_NEAR(tool.positionOffset.y, 1.0f, 1e-5f);

    SceneObject& barrel = engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube);
    barrel.transform().setLocalScale({1, 3, 1});
    tool.objectToSelect = Ref<SceneObject>(&barrel);
    tool.setOffsetFromRendererBound();
    EXPECT_NEAR(tool.positionOffset.y, 1.0f, 1e-5f) << "a set height is kept";
    // The height is computed only while y is 0, so it must be cleared first. The selected barrel
    // then wins over the crate: 3 / 2 = 1.5.
    tool.positionOffset.y = 0;
    tool.setOffsetFromRendererBound();
    EXPECT_NEAR(tool.positionOffset.y, 1.5f, 1e-5f);

    // Nothing with a renderer: the offset stays 0.
    tool.positionOffset = Vector3::zero();
    tool.objectToSelect = Ref<SceneObject>(&lid);
    // The ground and the lid carry colliders only, so neither the list nor the selection offers a
    // renderer to measure.
    tool.objectsToMoveList = {Ref<Transform>(&ground.transform())};
    tool.setOffsetFromRendererBound();
    EXPECT_EQ(tool.positionOffset, Vector3::zero());
}

TEST_F(EditorToolsTest, SearchListsEachMatchingEntryOnceIgnoringCase) {
    auto& shortcuts = objectWith<selectObjectManager>("Character");
    SceneObject& head = object("Head");
    auto entry = [](std::string name, std::vector<std::string> tags) {
        selectObjectManager::objectToSelectInfo e;
        e.Name = std::move(name);
        // Read before the next line moves the tags away; after the move the vector could no longer
        // tell whether there were any.
        e.useMoreNameTagsToSearch = !tags.empty();
        e.moreNameTagsToSearchList = std::move(tags);
        return e;
    };
    // The third entry has no name but a tag that matches "he". It appears in none of the expected
    // results, so a nameless entry is not listed even when its tag matches.
    shortcuts.objectToSelectInfoList = {entry("Head", {"skull", "HELMET"}), entry("Right Hand", {}),
                                        entry("", {"head"}), entry("Hips", {"pelvis"})};
    shortcuts.objectToSelectInfoList[0].objectToSelect = Ref<SceneObject>(&head);

    struct Case {
        std::string search;
        std::vector<std::string> found;
    };
    // A match may lie anywhere in a name or tag, as "elvi" does in "pelvis". The result holds the
    // entry's name, never the tag that matched, and keeps the order of the list.
    const Case cases[] = {
        {"he", {"Head"}},  // the name and a tag match: listed once
        {"H", {"Head", "Right Hand", "Hips"}},
        {"skU", {"Head"}},
        {"elvi", {"Hips"}},
        {"foot", {}},
    };
    for (const Case& c : cases) {
        shortcuts.objectSearcherName = c.search;
        shortcuts.showObjectsBySearchName();
        EXPECT_EQ(shortcuts.objectSearchResultList, c.found) << c.search;
        EXPECT_TRUE(shortcuts.searchObjectsActive);
    }

    shortcuts.objectSearcherName = "he";
    shortcuts.showObjectsBySearchName();
    shortcuts.objectSearcherName.clear();
    shortcuts.showObjectsBySearchName();  // no search text: the last results stay
    EXPECT_EQ(shortcuts.objectSearchResultList, std::vector<std::string>{"Head"});

    // The text is filled in again so that clearing can be seen to empty the search field along
    // with the results.
    shortcuts.objectSearcherName = "he";
    shortcuts.clearObjectsSearcResultList();
    EXPECT_TRUE(shortcuts.objectSearchResultList.empty());
    EXPECT_EQ(shortcuts.objectSearcherName, "");
    EXPECT_FALSE(shortcuts.searchObjectsActive);

    // Selecting goes to the editor, which the running game does not have.
    shortcuts.selectObjectByName("Head");
    // Both indices lie outside the four entries, one below and one above; they must be passed over
    // without an error in the log.
    shortcuts.selectObjectByIndex(-1);
    shortcuts.selectObjectByIndex(5);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
