// Slicing: the plane cut of a mesh into two closed halves, and the blade that cuts what enters
// its trigger (pieces placed, marked with one cut less, given bodies and colliders; the cut
// object destroyed; the blade's wait between cuts and its disarming).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/combat/melee/slicing/runtimeShatterRecursive.h"
#include "src/combat/melee/slicing/sliceObject.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "tests/support/sceneFixture.h"

using engine::Mesh;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {
// Signed volume enclosed by the triangles (positive for outward-facing triangles).
double volumeOf(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const std::vector<int> t = mesh.triangles();
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(t[i])];
        const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
        sum += Vector3::dot(a, Vector3::cross(b, c));
    }
    // A triangle faces cross(b - a, c - a); a · (b - a) x (c - a) = a · b x c.
    return sum / 6.0;
}

// Closed: with vertices welded by position (to 0.1 mm), every directed edge is matched by its
// reverse.
bool isClosed(const Mesh& mesh) {
    using Key = std::array<long long, 3>;
    std::map<Key, int> ids;
    auto id = [&](Vector3 p) {
        const Key k{std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)};
        return ids.emplace(k, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const std::vector<int> t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        int c[3];
        for (int k = 0; k < 3; ++k) c[k] = id(mesh.vertices()[static_cast<std::size_t>(t[i + k])]);
        for (int k = 0; k < 3; ++k) ++edges[{c[k], c[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        if (edge.first == edge.second) continue;
        auto reverse = edges.find({edge.second, edge.first});
        if (reverse == edges.end() || reverse->second != count) return false;
    }
    return !edges.empty();
}
}  // namespace

class SliceMesh : public testing_support::SceneFixture {};

TEST_F(SliceMesh, HalvesAreClosedAndTheirVolumesAddUpToTheWhole) {
    struct Case {
        PrimitiveType shape;
        Vector3 point;
        Vector3 normal;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {0, 0, 0}, {0, 1, 0}},
        {PrimitiveType::Cube, {0.1f, 0.2f, -0.1f}, {1, 1, 0.3f}},
        {PrimitiveType::Cube, {0.45f, 0, 0}, {1, 0, 0}},
        {PrimitiveType::Sphere, {0, 0.1f, 0}, {0.2f, 1, 0.5f}},
        {PrimitiveType::Capsule, {0, 0.7f, 0}, {0, 1, 0.1f}},
        {PrimitiveType::Cylinder, {0, 0, 0}, {1, 0.3f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveMesh::typeName(c.shape));
        const Mesh& whole = *PrimitiveMesh::get(c.shape);
        ASSERT_TRUE(isClosed(whole));
        Mesh above;
        Mesh below;
        ASSERT_TRUE(sliceSystemUtils::cutMesh(whole, c.point, c.normal, above, below, true));
        EXPECT_TRUE(isClosed(above));
        EXPECT_TRUE(isClosed(below));
        const double total = volumeOf(whole);
        ASSERT_GT(total, 0);
        const double a = volumeOf(above);
        const double b = volumeOf(below);
        EXPECT_GT(a, 0);
        EXPECT_GT(b, 0);
        EXPECT_NEAR(a + b, total, 0.01 * total);
        // The cap is its own sub-mesh, drawn with the cross-section material.
        EXPECT_EQ(above.subMeshCount(), 2);
        EXPECT_FALSE(above.getTriangles(1).empty());
        // The part above the plane lies above it.
        const Vector3 n = c.normal.normalized();
        for (Vector3 p : above.vertices()) EXPECT_GT(Vector3::dot(p - c.point, n), -1e-4f);
        for (Vector3 p : below.vertices()) EXPECT_LT(Vector3::dot(p - c.point, n), 1e-4f);
    }
}

TEST_F(SliceMesh, APlaneThatMissesTheMeshCutsNothing) {
    Mesh above;
    Mesh below;
    const Mesh& cube = *PrimitiveMesh::get(PrimitiveType::Cube);
    EXPECT_FALSE(sliceSystemUtils::cutMesh(cube, {0, 2, 0}, {0, 1, 0}, above, below, false));
    EXPECT_FALSE(sliceSystemUtils::cutMesh(cube, {0, 0, 0}, {0, 0, 0}, above, below, false));
    EXPECT_EQ(above.vertexCount(), 0);
    EXPECT_EQ(below.vertexCount(), 0);
}

// A piece cut again keeps its earlier cut faces in the cut faces' sub-mesh, so they stay drawn
// with the cross-section material; without that sub-mesh asked for, everything stays in one.
TEST_F(SliceMesh, ACutOfAPieceKeepsItsEarlierCutFacesApart) {
    const Mesh& cube = *PrimitiveMesh::get(PrimitiveType::Cube);
    Mesh top;
    Mesh bottom;
    ASSERT_TRUE(sliceSystemUtils::cutMesh(cube, {0, 0, 0}, {0, 1, 0}, top, bottom, true));
    Mesh left;
    Mesh right;
    ASSERT_TRUE(sliceSystemUtils::cutMesh(top, {0, 0, 0}, {1, 0, 0}, right, left, true));
    for (const Mesh* half : {&left, &right}) {
        EXPECT_TRUE(isClosed(*half));
        EXPECT_NEAR(volumeOf(*half), 0.25, 1e-3);
        ASSERT_EQ(half->subMeshCount(), 2);
        // Sub-mesh 1 holds the new cap (facing x) and half the old one (facing down).
        bool downward = false;
        for (int i : half->getTriangles(1)) {
            const Vector3 n = half->normals()[static_cast<std::size_t>(i)];
            if (n.y < -0.9f) downward = true;
        }
        EXPECT_TRUE(downward);
        for (int i : half->getTriangles(0))
            EXPECT_GT(half->normals()[static_cast<std::size_t>(i)].y, -0.9f);
    }
    Mesh one;
    Mesh two;
    ASSERT_TRUE(sliceSystemUtils::cutMesh(cube, {0, 0.2f, 0}, {0, 1, 0}, one, two, false));
    EXPECT_EQ(one.subMeshCount(), 1);
    EXPECT_TRUE(isClosed(one));
}

// A shatter breaks a mesh into closed pieces around the point whose volumes add up to the
// whole's, also when the point is off-centre; planes through a point far from the mesh miss it.
TEST_F(SliceMesh, AShatterBreaksAMeshIntoClosedPiecesAroundThePoint) {
    struct Case {
        PrimitiveType shape;
        Vector3 point;
        float turn;
        std::size_t fewest;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {0, 0, 0}, 0, 8},
        {PrimitiveType::Cube, {0.3f, -0.2f, 0.1f}, 2.0f, 5},
        {PrimitiveType::Sphere, {0, 0.1f, 0}, 4.5f, 8},
        {PrimitiveType::Cylinder, {0, 0.5f, 0}, 1.0f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveMesh::typeName(c.shape));
        const Mesh& whole = *PrimitiveMesh::get(c.shape);
        std::vector<Mesh> pieces;
        ASSERT_TRUE(sliceSystemUtils::shatterMesh(whole, c.point, c.turn, true, pieces));
        EXPECT_GE(pieces.size(), c.fewest);
        EXPECT_LE(pieces.size(), 8u);
        double sum = 0;
        for (const Mesh& piece : pieces) {
            EXPECT_TRUE(isClosed(piece));
            const double v = volumeOf(piece);
            EXPECT_GT(v, 0);
            sum += v;
        }
        EXPECT_NEAR(sum, volumeOf(whole), 0.01 * volumeOf(whole));
    }
    std::vector<Mesh> none;
    EXPECT_FALSE(sliceSystemUtils::shatterMesh(*PrimitiveMesh::get(PrimitiveType::Cube),
                                               {40, 50, 60}, 0, true, none));
    EXPECT_TRUE(none.empty());
}

class SliceBlade : public testing_support::SceneFixture {
  protected:
    sliceObject* blade = nullptr;
    engine::BoxCollider* solid = nullptr;
    static constexpr int kCrateLayer = 9;

    // A blade at (0, 1, 0) cutting along the horizontal plane through its position; its
    // trigger is 2 m wide.
    void SetUp() override {
        SceneObject& b = object("Blade");
        b.transform().setPosition({0, 1, 0});
        b.addComponent<engine::Rigidbody>().setIsKinematic(true);
        solid = &b.addComponent<engine::BoxCollider>(Vector3(0.1f, 0.1f, 0.1f));
        auto& trigger = b.addComponent<engine::BoxCollider>(Vector3(2, 0.2f, 2));
        trigger.setIsTrigger(true);
        trigger.setEnabled(false);
        blade = &b.addComponent<sliceObject>();
        blade->mainCollider = solid;
        blade->triggerCollider = &trigger;
        blade->cutPositionTransform = &b.transform();
        blade->cutDirectionTransform = &b.transform();
        blade->targetToDamageLayer = LayerMask(1 << kCrateLayer);
    }

    // A unit crate centred at `position`, drawn with the cube mesh, with a marker.
    surfaceToSlice& crate(const char* name, Vector3 position, bool withBody) {
        SceneObject& c = object(name);
        c.setLayer(kCrateLayer);
        c.transform().setPosition(position);
        c.addComponent<engine::MeshFilter>().setSharedMesh(PrimitiveMesh::get(PrimitiveType::Cube));
        c.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        if (withBody) c.addComponent<engine::Rigidbody>().setIsKinematic(true);
        return c.addComponent<surfaceToSlice>();
    }

    static std::vector<SceneObject*> pieces(const char* name) {
        std::vector<SceneObject*> out;
        for (const char* suffix : {" piece 1", " piece 2"})
            if (SceneObject* p = SceneObject::find(std::string(name) + suffix)) out.push_back(p);
        return out;
    }
};

TEST_F(SliceBlade, ACrateEnteringTheArmedBladeIsCutInTwoPiecesWithOneCutLessEach) {
    surfaceToSlice& surface = crate("Crate", {0, 1, 0}, true);
    surface.useLimitedNumberOfCuts = true;
    surface.limitedNumberOfCuts = 2;
    surface.setNewTagOnCut = true;
    surface.newTagOnCut = "Piece";
    Ref<SceneObject> original(&surface.sceneObject());
    step(2);
    blade->setSliceActiveState(true);
    EXPECT_FALSE(solid->enabled());
    step(3);

    EXPECT_FALSE(original);
    const std::vector<SceneObject*> cut = pieces("Crate");
    ASSERT_EQ(cut.size(), 2u);
    double volume = 0;
    for (SceneObject* p : cut) {
        auto* marker = p->getComponent<surfaceToSlice>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->limitedNumberOfCuts, 1);
        EXPECT_EQ(p->tag(), "Piece");
        EXPECT_NE(p->getComponent<engine::Rigidbody>(), nullptr);
        auto* hull = p->getComponent<engine::MeshCollider>();
        ASSERT_NE(hull, nullptr);
        EXPECT_TRUE(hull->convex());
        volume += volumeOf(*p->getComponent<engine::MeshFilter>()->sharedMesh());
    }
    EXPECT_NEAR(volume, 1.0, 0.01);
    // The pieces made by this blade are not cut by it again while it stays armed.
    EXPECT_EQ(blade->objectsDetected.size(), 2u);

    // With the default settings the blade disarms 0.5 s after the contact.
    step(36);
    EXPECT_FALSE(blade->sliceActive);
    EXPECT_TRUE(solid->enabled());
    EXPECT_TRUE(blade->objectsDetected.empty());
}

TEST_F(SliceBlade, WithoutBodiesOnlyThePieceFartherFromTheCrateFallsAway) {
    blade->activateRigidbodiesOnNewObjects = false;
    crate("Crate", {0, 0.8f, 0}, false);
    step(2);
    blade->setSliceActiveState(true);
    step(3);
    const std::vector<SceneObject*> cut = pieces("Crate");
    ASSERT_EQ(cut.size(), 2u);
    // The plane at y 1 leaves 0.3 m above the crate's centre at 0.8: piece 1 (above) is farther.
    EXPECT_NE(cut[0]->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(cut[1]->getComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(SliceBlade, AContactSoonAfterACutIsIgnoredAndASurfaceWithNoCutsLeftIsOnlyDamaged) {
    blade->disableSliceAfterFirstCutEnabled = false;
    crate("First", {0, 1, 0}, true);
    surfaceToSlice& spent = crate("Spent", {0, 1, 3}, true);
    spent.useLimitedNumberOfCuts = true;
    spent.limitedNumberOfCuts = 0;
    step(2);
    blade->setSliceActiveState(true);
    step(3);
    ASSERT_EQ(pieces("First").size(), 2u);
    const float cutTime = blade->lastTimeSlice;

    // A second crate 0.2 s later is ignored.
    crate("Second", {0, 1, 3}, true);
    blade->transform().setPosition({0, 1, 3});
    step(2);
    EXPECT_TRUE(pieces("Second").empty());
    EXPECT_TRUE(pieces("Spent").empty());
    EXPECT_FLOAT_EQ(blade->lastTimeSlice, cutTime);
}

TEST_F(SliceBlade, PiecesOfASurfaceThatDestroysThemVanishAfterTheDelay) {
    surfaceToSlice& surface = crate("Crate", {0, 1, 0}, true);
    surface.destroySlicedPartsAfterDelay = true;
    surface.delayToDestroySlicedParts = 4;
    step(2);
    blade->setSliceActiveState(true);
    step(3);
    const std::vector<SceneObject*> cut = pieces("Crate");
    ASSERT_EQ(cut.size(), 2u);
    Ref<SceneObject> p1(cut[0]);
    Ref<SceneObject> p2(cut[1]);
    step(60 * 4 - 10);
    EXPECT_TRUE(p1);
    step(20);
    EXPECT_FALSE(p1);
    EXPECT_FALSE(p2);
}

class SliceCutter : public SliceBlade {
  protected:
    sliceSystem* cutter = nullptr;

    // A cutter at (0, 1, 0) whose plane is level at 1 m; its box spans ±5 m sideways.
    void makeCutter() {
        SceneObject& c = object("Cutter");
        c.transform().setPosition({0, 1, 0});
        cutter = &c.addComponent<sliceSystem>();
        cutter->cutPositionTransform = &c.transform();
        cutter->cutDirectionTransform = &c.transform();
        const Vector3 points[3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        engine::Ref<engine::Transform>* definers[3] = {
            &cutter->planeDefiner1, &cutter->planeDefiner2, &cutter->planeDefiner3};
        for (int i = 0; i < 3; ++i) {
            SceneObject& p = object("Definer", &c.transform());
            p.transform().setLocalPosition(points[i]);
            *definers[i] = &p.transform();
        }
        cutter->targetToDamageLayer = LayerMask(1 << kCrateLayer);
    }
};

TEST_F(SliceCutter, ACutHitsWhatIsInItsBoxOnceAndHandsTheObjectsOutOnce) {
    makeCutter();
    crate("Near", {4, 1, 0}, true);
    crate("Far", {7, 1, 0}, true);
    step(2);
    cutter->activateCut();
    EXPECT_TRUE(cutter->anyObjectDetectedOnLastSlice());
    // Handed out once (the cut crate is destroyed at the end of the frame).
    const std::vector<SceneObject*> first = cutter->getLastCollidersListDetected();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->name(), "Near");
    EXPECT_TRUE(cutter->getLastCollidersListDetected().empty());
    step(1);
    EXPECT_EQ(pieces("Near").size(), 2u);
    EXPECT_TRUE(pieces("Far").empty());

    // Cut again at once: the pieces were cut less than 0.3 s ago and stay whole.
    cutter->activateCut();
    EXPECT_FALSE(cutter->anyObjectDetectedOnLastSlice());
    step(1);
    EXPECT_EQ(pieces("Near piece 1").size() + pieces("Near piece 2").size(), 0u);
    EXPECT_EQ(cutter->getLastCollidersListDetected().size(), 2u);

    // A named set-up that does not exist cuts nothing.
    const float last = cutter->lastTimeSliceActivated;
    step(30);
    cutter->setCustomSliceTransformValues("No Such Cut");
    EXPECT_FLOAT_EQ(cutter->lastTimeSliceActivated, last);
}

TEST_F(SliceCutter, ADisabledSurfaceThatIgnoresDamageIsNeitherCutNorPushed) {
    makeCutter();
    cutter->applyForcesOnObjectsDetected = true;
    cutter->addForceMultiplier = 5;
    surfaceToSlice& off = crate("Off", {2, 1, 0}, false);
    off.sceneObject().addComponent<engine::Rigidbody>();
    off.cutSurfaceEnabled = false;
    off.ignoreRegularDamageIfCutSurfaceNotEnabled = true;
    step(2);
    cutter->activateCut();
    step(1);
    EXPECT_TRUE(pieces("Off").empty());
    // The push would be along the cut direction, the cutter's right.
    EXPECT_NEAR(off.sceneObject().getComponent<engine::Rigidbody>()->velocity().x, 0, 1e-4f);
}

// A shatter set to run at start detaches its objects on the first frame; with no pieces made
// each pass keeps the list as it was. A disabled shatter leaves everything in place.
TEST_F(SliceMesh, AShatterAtStartDetachesItsObjectsAndKeepsThemWhenNoPiecesAreMade) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        SceneObject& shelf = object("Shelf");
        SceneObject& vase = object("Vase", &shelf.transform());
        SceneObject& loose = object("Loose Vase");
        auto& shatter = object("Shatter").addComponent<runtimeShatterRecursive>();
        shatter.shatterEnabled = enabled;
        shatter.activateShatterAtStart = true;
        shatter.numberOfShatters = 3;
        shatter.objectsToShatter = {&vase, &loose};
        step(1);
        EXPECT_EQ(vase.transform().parent() == nullptr, enabled);
        ASSERT_EQ(shatter.objectsToShatter.size(), 2u);
        EXPECT_EQ(shatter.objectsToShatter[0].get(), &vase);
        EXPECT_EQ(shatter.objectsToShatter[1].get(), &loose);
    }
}

// Two passes on a vase: it is switched off, the list holds the pieces of its pieces (those of
// the first pass destroyed), and each piece falls with a hull, a body with its share of the
// vase's mass and, as asked, a marker with one cut less than the vase's; their volumes add up
// to the vase's.
TEST_F(SliceMesh, ARecursiveShatterBreaksThePiecesInTurnAndLetsTheLastOnesFall) {
    SceneObject& vase = object("Vase");
    vase.transform().setPosition({1, 2, 3});
    vase.transform().setLocalScale({0.5f, 1, 0.5f});
    vase.addComponent<engine::MeshFilter>().setSharedMesh(PrimitiveMesh::get(PrimitiveType::Cube));
    vase.addComponent<engine::Rigidbody>().setMass(4);
    auto& marker = vase.addComponent<surfaceToSlice>();
    marker.useLimitedNumberOfCuts = true;
    marker.limitedNumberOfCuts = 3;
    auto& shatter = object("Shatter").addComponent<runtimeShatterRecursive>();
    shatter.numberOfShatters = 2;
    shatter.addSliceComponentToPieces = true;
    shatter.applyForceOnShatter = true;
    shatter.forceToApplyToCutPart = 5;
    shatter.forceMode = engine::ForceMode::VelocityChange;
    shatter.objectsToShatter = {&vase};
    step(1);
    shatter.activateShatterOnObject();
    step(1);

    EXPECT_FALSE(vase.activeSelf());
    const std::size_t count = shatter.objectsToShatter.size();
    EXPECT_GT(count, 8u);
    EXPECT_LE(count, 64u);
    EXPECT_EQ(SceneObject::find("Vase shard 1"), nullptr);
    double volume = 0;
    float mass = 0;
    for (const engine::Ref<SceneObject>& ref : shatter.objectsToShatter) {
        ASSERT_TRUE(ref);
        SceneObject& piece = *ref;
        EXPECT_TRUE(piece.activeSelf());
        EXPECT_EQ(piece.name().rfind("Vase shard ", 0), 0u);
        const Mesh& mesh = *piece.getComponent<engine::MeshFilter>()->sharedMesh();
        EXPECT_TRUE(isClosed(mesh));
        volume += volumeOf(mesh) * 0.25;
        auto* hull = piece.getComponent<engine::MeshCollider>();
        ASSERT_NE(hull, nullptr);
        EXPECT_TRUE(hull->convex());
        auto* body = piece.getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        mass += body->mass();
        // Pushed off by the shatter.
        EXPECT_GT(body->velocity().magnitude(), 0.5f);
        auto* pieceMarker = piece.getComponent<surfaceToSlice>();
        ASSERT_NE(pieceMarker, nullptr);
        EXPECT_EQ(pieceMarker->limitedNumberOfCuts, 2);
    }
    EXPECT_NEAR(volume, 0.25, 0.01);
    EXPECT_NEAR(mass, 4.0f, 0.05f);
}

// A limb severed from a skinned body of blocks: an arm of two bones, its upper block from x 0 to
// 1 and its lower block from 1 to 2, each a unit-section box bound to its bone.
class SliceLimb : public testing_support::SceneFixture {
  protected:
    SceneObject* character = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;
    Mesh* shared = nullptr;

    void SetUp() override {
        testing_support::SceneFixture::SetUp();
        character = &object("Cut Dummy");
        SceneObject& upper = object("Upper", &character->transform());
        upper.transform().setLocalPosition({0, 1, 0});
        SceneObject& lower = object("Lower", &upper.transform());
        lower.transform().setLocalPosition({1, 0, 0});
        SceneObject& look = object("Body", &character->transform());
        skin = &look.addComponent<engine::SkinnedMeshRenderer>();
        skin->bones = {&upper.transform(), &lower.transform()};
        const Mesh& cube = *PrimitiveMesh::get(PrimitiveType::Cube);
        std::vector<Vector3> v;
        std::vector<Vector3> n;
        std::vector<engine::Color> c;
        std::vector<engine::BoneWeight> w;
        std::vector<int> t;
        for (int bone = 0; bone < 2; ++bone) {
            const int base = static_cast<int>(v.size());
            for (std::size_t i = 0; i < cube.vertices().size(); ++i) {
                v.push_back(cube.vertices()[i] + Vector3(0.5f + bone, 1, 0));
                n.push_back(cube.normals()[i]);
                c.push_back(engine::Color(0.2f, 0.3f, 0.8f, 1));
                engine::BoneWeight bw;
                bw.boneIndex0 = bone;
                bw.weight0 = 1;
                w.push_back(bw);
            }
            for (int i : cube.triangles()) t.push_back(base + i);
        }
        shared = Mesh::create("Dummy Body");
        shared->setVertices(v);
        shared->setNormals(n);
        shared->setColors(c);
        shared->setBoneWeights(w);
        shared->setTriangles(t);
        shared->setBindposes(
            {upper.transform().worldToLocalMatrix() * look.transform().localToWorldMatrix(),
             lower.transform().worldToLocalMatrix() * look.transform().localToWorldMatrix()});
        skin->setSharedMesh(shared);
    }
};

// The cut across the upper block: its half at the shoulder stays, capped; the other half falls
// with the lower block, where the limb stands now (the arm is turned down first), keeping the
// last speed. The body's shared mesh, which other characters draw, is left as it was.
TEST_F(SliceLimb, TheCutLimbFallsWithTheBonesBelowAndTheBodyKeepsACappedStump) {
    // Turned down about the shoulder: the arm hangs along minus y from (0, 1, 0).
    SceneObject::find("Upper")->transform().setLocalRotation(Quaternion::euler(0, 0, -90));
    const int before = shared->vertexCount();
    sliceSystemUtils::sliceCharacter(character, {0, 0.4f, 0}, {0, 1, 0}, true, {0, -1, 2});
    EXPECT_EQ(shared->vertexCount(), before);
    const Mesh* body = skin->sharedMesh();
    ASSERT_NE(body, shared);
    EXPECT_TRUE(isClosed(*body));
    EXPECT_NEAR(volumeOf(*body), 0.6, 1e-3);
    for (const engine::BoneWeight& w : body->boneWeights()) EXPECT_EQ(w.boneIndex0, 0);

    SceneObject* piece = SceneObject::find("Cut Dummy Upper");
    ASSERT_NE(piece, nullptr);
    const Mesh& limb = *piece->getComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_NEAR(volumeOf(limb), 1.4, 1e-3);
    // In the world, the piece reaches from the cut at y 0.4 down to the hand at y -1.
    const engine::Bounds bounds = limb.bounds();
    EXPECT_NEAR(piece->transform().position().y + bounds.max().y, 0.4f, 1e-3f);
    EXPECT_NEAR(piece->transform().position().y + bounds.min().y, -1.0f, 1e-3f);
    ASSERT_NE(piece->getComponent<engine::MeshCollider>(), nullptr);
    auto* fall = piece->getComponent<engine::Rigidbody>();
    ASSERT_NE(fall, nullptr);
    EXPECT_NEAR(fall->velocity().z, 2, 1e-4f);
    // The stump's cap is wound-coloured.
    bool wound = false;
    for (const engine::Color& c : body->colors()) wound = wound || c.r > 0.5f;
    EXPECT_TRUE(wound);
}

// A cut that crosses no block, or has no normal, severs nothing.
TEST_F(SliceLimb, ACutThatMissesTheLimbsSeversNothing) {
    sliceSystemUtils::sliceCharacter(character, {0, 3, 0}, {0, 1, 0}, false, {});
    sliceSystemUtils::sliceCharacter(character, {0.5f, 1, 0}, {0, 0, 0}, false, {});
    EXPECT_EQ(skin->sharedMesh(), shared);
    EXPECT_EQ(SceneObject::find("Cut Dummy Upper"), nullptr);
}

// A body of plain meshes: a block standing on the character's feet loses its top beyond a level
// cut; the bottom, on the side it hangs from, stays, capped.
TEST_F(SliceMesh, ABodyOfPlainMeshesLosesThePartBeyondTheCut) {
    SceneObject& pony = object("Pony Body");
    SceneObject& look = object("Pony Body Look", &pony.transform());
    look.transform().setLocalPosition({0, 0.5f, 0});
    look.addComponent<engine::MeshFilter>().setSharedMesh(PrimitiveMesh::get(PrimitiveType::Cube));
    sliceSystemUtils::sliceCharacter(&pony, {0, 0.8f, 0}, {0.2f, 1, 0}, false, {});
    const Mesh& stays = *look.getComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_TRUE(isClosed(stays));
    EXPECT_NEAR(volumeOf(stays), 0.8, 0.01);
    SceneObject* top = SceneObject::find("Pony Body Pony Body Look");
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(volumeOf(*top->getComponent<engine::MeshFilter>()->sharedMesh()), 0.2, 0.01);
    EXPECT_GT(top->transform().position().y, 0.8f);
}
