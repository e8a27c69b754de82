// Room containment by the even-odd rule on a concave (L-shaped) prism: the notch of the L is
// outside, the arms inside, and the height markers bound the prism with their heights outside.
// An object leaving the room takes the gravity outside it.
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

class ZeroGravityRoom : public testing_support::SceneFixture {};

namespace {

// The room's trigger volume, bound to the room as scene data binds it: whatever leaves the
// volume is checked for leaving the room.
class RoomExitDetector : public engine::Behaviour {
  public:
    zeroGravityRoomSystem* room = nullptr;
    void onTriggerExit(engine::Collider& other) override {
        room->checkObjectToRemove(&other.sceneObject());
    }
};

}  // namespace

// A crate pulled out of a custom-gravity room into a custom outside gravity falls along the
// outside direction: it gets a new custom gravity there, not the one the room took away.
TEST_F(ZeroGravityRoom, AnObjectLeavingIntoACustomOutsideGravityFallsAlongIt) {
    auto& room = objectWith<zeroGravityRoomSystem>("Custom Room");
    for (Vector3 corner :
         {Vector3(-2, 0, -2), Vector3(2, 0, -2), Vector3(2, 0, 2), Vector3(-2, 0, 2)}) {
        engine::SceneObject& p = object("Corner", &room.transform());
        p.transform().setPosition(corner);
        room.roomPointsList.push_back(&p.transform());
    }
    engine::SceneObject& low = object("Lowest", &room.transform());
    low.transform().setPosition({0, -10, 0});
    engine::SceneObject& high = object("Highest", &room.transform());
    high.transform().setPosition({0, 10, 0});
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    // Inside, the pull is along +x, toward the wall the crate leaves by; outside it is down.
    engine::SceneObject& inward = object("Room Pull");
    inward.transform().setRotation(engine::Quaternion::fromToRotation(Vector3::up(), {1, 0, 0}));
    room.gravityDirectionTransform = &inward.transform();
    engine::SceneObject& outward = object("Outside Pull");
    outward.transform().setRotation(engine::Quaternion::fromToRotation(Vector3::up(), {0, -1, 0}));
    room.useNewGravityOutside = true;
    room.outsideGravityDirectionTransform = &outward.transform();
    auto& volume = room.sceneObject().addComponent<engine::BoxCollider>(Vector3(4, 20, 4));
    volume.setIsTrigger(true);
    room.sceneObject().addComponent<RoomExitDetector>().room = &room;

    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition({1, 0, 0});
    crate.addComponent<engine::SphereCollider>(0.2f);
    auto& body = crate.addComponent<engine::Rigidbody>();
    room.objectsInsideList.push_back(&crate);
    step();
    ASSERT_NE(crate.getComponent<artificialObjectGravity>(), nullptr);
    EXPECT_FALSE(body.useGravity());

    // The room's pull carries the crate out through its wall.
    for (int i = 0; i < 300 && room.objectInsideRoom(&crate); ++i) step();
    ASSERT_FALSE(room.objectInsideRoom(&crate)) << "the crate never left";
    step(30);
    const artificialObjectGravity* outside = crate.getComponent<artificialObjectGravity>();
    ASSERT_NE(outside, nullptr) << "no custom gravity outside";
    EXPECT_LT((outside->normal - Vector3(0, -1, 0)).magnitude(), 1e-4f);
    EXPECT_LT(body.velocity().y, -1.0f) << "the outside pull has the crate falling";
}

TEST_F(ZeroGravityRoom, TheConcavePrismKeepsItsNotchOutside) {
    auto& room = objectWith<zeroGravityRoomSystem>("L Room");
    // An L: 0..4 along x and z with the square 2..4 x 2..4 cut out.
    for (Vector3 corner : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 2), Vector3(2, 0, 2),
                           Vector3(2, 0, 4), Vector3(0, 0, 4)}) {
        engine::SceneObject& p = object("Corner", &room.transform());
        p.transform().setPosition(corner);
        room.roomPointsList.push_back(&p.transform());
    }
    engine::SceneObject& low = object("Lowest", &room.transform());
    engine::SceneObject& high = object("Highest", &room.transform());
    high.transform().setPosition({0, 3, 0});
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    step();

    struct Probe {
        const char* what;
        Vector3 at;
        bool inside;
    };
    const Probe probes[] = {
        {"the corner arm", {1, 1, 1}, true},     {"the x arm", {3, 1, 1}, true},
        {"the z arm", {1, 1, 3}, true},          {"the notch", {3, 1, 3}, false},
        {"beyond the x arm", {5, 1, 1}, false},  {"the near border (half-open)", {1, 1, 0}, true},
        {"the far border", {1, 1, 4}, false},    {"the notch's inner edge", {2, 1, 3}, false},
        {"at the top marker", {1, 3, 1}, false}, {"at the bottom marker", {1, 0, 1}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(room.ContainsPoint({p.at.x, p.at.z}) && room.checkInsideFarthestPosition(p.at),
                  p.inside)
            << p.what;
}
