// What a cut leaves, kept and made again: the cut record notes each cut on an object and its
// pieces (the plane in the object's own space, the piece it went through), and the same cuts
// made again on a whole copy give the same pieces; the level kit keeps a record as a persistent
// element's stats, so that a load lays the pieces where they lay and leaves away a piece put
// away, and refuses a record with too few values with a warning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/levelCuts.h"
#include "content/scenes/levelElements.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/primitiveMesh.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "tests/support/sceneFixture.h"

using engine::Mesh;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

int vertexCountOf(const SceneObject* piece) {
    const auto* filter = piece ? piece->getComponent<engine::MeshFilter>() : nullptr;
    return filter && filter->sharedMesh() ? filter->sharedMesh()->vertexCount() : -1;
}

class CutRecord : public testing_support::SceneFixture {
  protected:
    // A unit crate at `at` drawn with the cube mesh, with a marker and a record (on a holder of
    // its own, as the record outlives the whole).
    surfaceToSlice& crate(const std::string& name, Vector3 at, cutRecord*& record) {
        SceneObject& c = object(name);
        c.transform().setPosition(at);
        c.addComponent<engine::MeshFilter>().setSharedMesh(PrimitiveMesh::get(PrimitiveType::Cube));
        c.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& marker = c.addComponent<surfaceToSlice>();
        record = &object(name + " Cuts").addComponent<cutRecord>();
        record->whole = &marker;
        marker.cutsRecord = record;
        return marker;
    }
    // A cut as a cutter makes it: along the world plane through `point` across `normal`.
    static void cut(SceneObject& target, Vector3 point, Vector3 normal) {
        bool sliced = false;
        SceneObject* above = nullptr;
        SceneObject* below = nullptr;
        sliceSystemUtils::sliceObject(point, &target, normal, nullptr, sliced, above, below);
        ASSERT_TRUE(sliced);
        sliceSystemUtils::slicedPiecesSettings settings;
        settings.activateRigidbodiesOnNewObjects = false;
        sliceSystemUtils::setUpSlicedPieces(*target.getComponent<surfaceToSlice>(), target, *above,
                                            *below, point, settings);
    }
};

// Two cuts, the second through a piece moved and turned since the first: the record holds both
// planes in the crate's own space and the pieces they left; made again on a whole crate standing
// elsewhere, the cuts give pieces of the same shapes and names, with no event on cut.
TEST_F(CutRecord, TheSameCutsMadeAgainOnAWholeCopyGiveTheSamePieces) {
    cutRecord* first = nullptr;
    surfaceToSlice& whole = crate("Crate", {0, 1, 0}, first);
    cut(whole.sceneObject(), {0, 1.2f, 0}, {0, 1, 0});
    SceneObject* top = SceneObject::find("Crate piece 1");
    ASSERT_NE(top, nullptr);
    top->transform().setPosition({3, 0.5f, 0});
    top->transform().setRotation(Quaternion::euler(0, 0, 90));
    cut(*top, {2.6f, 0.5f, 0}, {1, 0, 0});

    ASSERT_EQ(first->cuts().size(), 2u);
    EXPECT_EQ(first->cuts()[0].piece, 0);
    EXPECT_EQ(first->cuts()[1].piece, 1);
    // In the crate's own space the second cut is level too (the turn took the crate's up to
    // minus x), 0.4 m above its centre.
    EXPECT_NEAR(std::fabs(first->cuts()[1].normal.y), 1, 1e-4f);
    EXPECT_NEAR(std::fabs(first->cuts()[1].distance), 0.4f, 1e-4f);
    EXPECT_EQ(first->piecesLeft(), (std::vector<int>{2, 3, 4}));

    cutRecord* second = nullptr;
    surfaceToSlice& copy = crate("Copy", {-4, 2, 1}, second);
    int events = 0;
    copy.useEventOnCut = true;
    copy.eventOnCut.addListener([&events] { ++events; });
    ASSERT_TRUE(second->makeAgain(first->cuts()));
    EXPECT_EQ(events, 0);
    ASSERT_EQ(second->cuts().size(), 2u);
    ASSERT_EQ(second->piecesLeft(), first->piecesLeft());
    for (int number : first->piecesLeft()) {
        const SceneObject* was = first->pieces()[static_cast<std::size_t>(number)].get();
        const SceneObject* is = second->pieces()[static_cast<std::size_t>(number)].get();
        ASSERT_TRUE(was && is);
        EXPECT_EQ(is->name(), "Copy" + was->name().substr(5));
        EXPECT_EQ(vertexCountOf(is), vertexCountOf(was)) << is->name();
        // Made where the whole copy stands.
        EXPECT_LT((is->transform().position() - Vector3(-4, 2, 1)).magnitude(), 1e-4f);
    }
    step();
    EXPECT_EQ(SceneObject::find("Copy"), nullptr);
}

// Cuts that do not fit an object: one through a piece not made yet, one through a piece cut
// already; and a record that holds cuts of its own. Nothing is cut.
TEST_F(CutRecord, CutsThatDoNotFitTheObjectAreNotMade) {
    using Cuts = std::vector<cutRecord::cutInfo>;
    const cutRecord::cutInfo level{0, {0, 1, 0}, 0};
    const struct {
        const char* what;
        Cuts cuts;
    } cases[] = {
        {"a piece not made yet", {level, {5, {0, 1, 0}, 0.2f}}},
        {"a piece cut already", {level, {0, {0, 1, 0}, 0.2f}}},
        {"no piece", {{-1, {0, 1, 0}, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cutRecord::piecesLeftAfter(c.cuts, false), -1);
        cutRecord* record = nullptr;
        surfaceToSlice& whole = crate(std::string("Crate ") + c.what, {0, 1, 0}, record);
        EXPECT_FALSE(record->makeAgain(c.cuts));
        EXPECT_TRUE(record->cuts().empty());
        EXPECT_EQ(SceneObject::find(whole.sceneObject().name() + " piece 1"), nullptr);
    }
    EXPECT_EQ(cutRecord::piecesLeftAfter({level, {1, {1, 0, 0}, 0}}, false), 3);
    EXPECT_EQ(cutRecord::piecesLeftAfter({}, false), 0);

    cutRecord* record = nullptr;
    crate("Cut Once", {0, 1, 0}, record);
    ASSERT_TRUE(record->makeAgain({level}));
    EXPECT_FALSE(record->makeAgain({level}));
    EXPECT_EQ(record->cuts().size(), 1u);
}

// A character of plain meshes: the sever is noted as the mesh it went through, and made again
// on a whole copy it takes off the same part; the record keeps the model and the limb.
TEST_F(CutRecord, ASeverMadeAgainTakesTheSamePartOffAWholeCharacter) {
    auto character = [this](const std::string& name, cutRecord*& record) -> simpleSliceSystem& {
        SceneObject& root = object(name);
        SceneObject& look = object(name + " Look", &root.transform());
        look.transform().setLocalPosition({0, 0.5f, 0});
        look.addComponent<engine::MeshFilter>().setSharedMesh(
            PrimitiveMesh::get(PrimitiveType::Cube));
        auto& data = root.addComponent<simpleSliceSystem>();
        auto& marker = root.addComponent<surfaceToSlice>();
        marker.objectIsCharacter = true;
        marker.setMainSimpleSliceSystem(&root);
        data.mainSurfaceToSlice = &marker;
        record = &object(name + " Cuts").addComponent<cutRecord>();
        record->whole = &marker;
        marker.cutsRecord = record;
        return data;
    };
    cutRecord* first = nullptr;
    simpleSliceSystem& pony = character("Pony", first);
    pony.activateSlice(nullptr, {0.2f, 1, 0}, {0, 0.8f, 0}, {0, 0.8f, 0}, false, {});
    ASSERT_EQ(first->cuts().size(), 1u);
    EXPECT_EQ(first->cuts()[0].piece, -1);
    EXPECT_EQ(first->piecesLeft(), (std::vector<int>{0, 1}));
    EXPECT_EQ(cutRecord::piecesLeftAfter(first->cuts(), true), 2);
    const SceneObject* limb = SceneObject::find("Pony Pony Look");
    ASSERT_NE(limb, nullptr);

    cutRecord* second = nullptr;
    character("Foal", second);
    ASSERT_TRUE(second->makeAgain(first->cuts()));
    const SceneObject* again = SceneObject::find("Foal Foal Look");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(vertexCountOf(again), vertexCountOf(limb));
    EXPECT_LT((again->transform().position() - limb->transform().position()).magnitude(), 1e-4f);
}

// The level kit: the record kept as the element's stats. The saved record of one crate handed
// to a second one as a load hands it: at the next frame its pieces lie where the first one's
// lay, turned as they were, loose as they were, and the piece put away is not there; a record
// with too few values for its cuts is refused with a warning, and the crate stands whole.
class CutsKeptBySaves : public CutRecord {
  protected:
    saveElementsOnSceneInfo* section = nullptr;

    void SetUp() override {
        CutRecord::SetUp();
        section = &object("Saves").addComponent<saveElementsOnSceneInfo>();
        section->persistanceInfoList.emplace();
    }
    surfaceToSlice& keptCrate(const std::string& name, Vector3 at) {
        SceneObject& c = object(name);
        c.transform().setPosition(at);
        c.addComponent<engine::MeshFilter>().setSharedMesh(PrimitiveMesh::get(PrimitiveType::Cube));
        c.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& marker = c.addComponent<surfaceToSlice>();
        content::makeCutsPersistent(marker, name);
        return marker;
    }
    // The record a save makes of the element `name`, given to the element `to` as a load would.
    persistanceElementOnSceneInfo savedAs(const std::string& name, const std::string& to) {
        const int id = content::levelElementNumber({}, name);
        for (persistanceElementOnSceneInfo record :
             section->getPersistanceList(0, false).elementOnSceneList)
            if (record.elementID == id) {
                record.elementID = content::levelElementNumber({}, to);
                return record;
            }
        ADD_FAILURE() << "no record of " << name;
        return {};
    }
};

TEST_F(CutsKeptBySaves, ALoadLaysThePiecesWhereTheyLayAndLeavesAwayThePiecePutAway) {
    surfaceToSlice& whole = keptCrate("Crate", {0, 1, 0});
    cut(whole.sceneObject(), {0, 1.2f, 0}, {0, 1, 0});
    SceneObject* top = SceneObject::find("Crate piece 1");
    ASSERT_NE(top, nullptr);
    cut(*top, {0.1f, 1.5f, 0}, {1, 0, 0});
    SceneObject* left = SceneObject::find("Crate piece 1 piece 2");
    SceneObject* right = SceneObject::find("Crate piece 1 piece 1");
    ASSERT_TRUE(left && right);
    left->transform().setPosition({2, 0.3f, 1});
    left->transform().setRotation(Quaternion::euler(0, 45, 90));
    SceneObject::destroy(SceneObject::find("Crate piece 2"));
    step();
    const bool rightLoose = right->getComponent<engine::Rigidbody>() != nullptr;
    const bool leftLoose = left->getComponent<engine::Rigidbody>() != nullptr;
    const Vector3 rightAt = right->transform().position();
    const int leftVertices = vertexCountOf(left);

    // The save; then the level built again: the crate's pieces go, a whole copy stands.
    const persistanceElementOnSceneInfo saved = savedAs("Crate", "Copy");
    section->persistanceInfoList->push_back(saved);
    SceneObject::destroy(left);
    SceneObject::destroy(right);
    step();
    keptCrate("Copy", {5, 1, 5});
    // Saved again on the load's own frame, before the cuts are made again: the load's cuts.
    EXPECT_EQ(savedAs("Copy", "Copy").floatValueStatList, saved.floatValueStatList);
    step();
    EXPECT_EQ(SceneObject::find("Copy"), nullptr);
    EXPECT_EQ(SceneObject::find("Copy piece 2"), nullptr) << "the piece put away stays away";
    SceneObject* copyLeft = SceneObject::find("Copy piece 1 piece 2");
    SceneObject* copyRight = SceneObject::find("Copy piece 1 piece 1");
    ASSERT_TRUE(copyLeft && copyRight);
    EXPECT_LT((copyLeft->transform().position() - Vector3(2, 0.3f, 1)).magnitude(), 0.01f);
    EXPECT_LT(Quaternion::angle(copyLeft->transform().rotation(), Quaternion::euler(0, 45, 90)),
              0.5f);
    EXPECT_LT((copyRight->transform().position() - rightAt).magnitude(), 0.05f);
    EXPECT_EQ(copyLeft->getComponent<engine::Rigidbody>() != nullptr, leftLoose);
    EXPECT_EQ(copyRight->getComponent<engine::Rigidbody>() != nullptr, rightLoose);
    EXPECT_EQ(vertexCountOf(copyLeft), leftVertices);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
}

TEST_F(CutsKeptBySaves, ARecordWithTooFewValuesIsRefusedAndTheObjectStaysWhole) {
    surfaceToSlice& whole = keptCrate("Crate", {0, 1, 0});
    // Saved whole: nothing changes, nothing is reported.
    section->persistanceInfoList->push_back(savedAs("Crate", "Whole"));
    keptCrate("Whole", {0, 1, 4});
    cut(whole.sceneObject(), {0, 1.2f, 0}, {0, 1, 0});
    // Saved cut, its last values lost.
    persistanceElementOnSceneInfo shortened = savedAs("Crate", "Short");
    shortened.floatValueStatList.resize(shortened.floatValueStatList.size() - 3);
    section->persistanceInfoList->push_back(shortened);
    keptCrate("Short", {0, 1, 8});
    step(2);
    EXPECT_NE(SceneObject::find("Whole"), nullptr);
    EXPECT_NE(SceneObject::find("Short"), nullptr);
    EXPECT_EQ(SceneObject::find("Short piece 1"), nullptr);
    int warnings = 0;
    for (const std::string& line : log.messages())
        if (line.find("WARNING") != std::string::npos) {
            ++warnings;
            EXPECT_NE(line.find("cuts made on Short holds too few values"), std::string::npos)
                << line;
        }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
