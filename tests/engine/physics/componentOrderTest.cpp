#include "engine/physics/meshCollider.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

using ComponentOrderTest = PhysicsFixture;

// A body, a box and a collider that has no shape (a mesh collider given no mesh yet) may be
// added in any order, stepped or not in between, and the object destroyed (or the body and the
// colliders removed one by one, either first) afterwards.
TEST_F(ComponentOrderTest, AnyOrderOfAddingAndRemovingABodyAndItsCollidersIsSafe) {
    enum Removal { Object, BodyFirst, CollidersFirst };
    struct Case {
        const char* order;  // R: rigid body, B: box, M: shapeless mesh collider
        int stepsBetweenAdds;
        Removal removal;
    };
    const Case cases[] = {
        {"RBM", 0, Object},    {"RBM", 1, Object},         {"RMB", 1, Object},
        {"BMR", 0, Object},    {"MBR", 1, Object},         {"RBM", 1, BodyFirst},
        {"BRM", 1, BodyFirst}, {"RBM", 1, CollidersFirst}, {"MRB", 0, CollidersFirst},
    };
    staticBox("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order << ", steps " << c.stepsBetweenAdds
                                        << ", removal " << int(c.removal));
        SceneObject& o = object("box");
        o.transform().setPosition(Vector3(0, 2, 0));
        Rigidbody* rb = nullptr;
        BoxCollider* box = nullptr;
        MeshCollider* mesh = nullptr;
        for (const char* k = c.order; *k; ++k) {
            if (*k == 'R') rb = &o.addComponent<Rigidbody>();
            if (*k == 'B') box = &o.addComponent<BoxCollider>(Vector3::one());
            if (*k == 'M') mesh = &o.addComponent<MeshCollider>();
            physicsSteps(c.stepsBetweenAdds);
        }
        physicsSteps(60);
        // The body fell onto the ground on its box and carries both colliders.
        EXPECT_EQ(box->attachedRigidbody(), rb);
        EXPECT_EQ(mesh->attachedRigidbody(), rb);
        EXPECT_NEAR(o.transform().position().y, 0.5f, 0.1f);
        if (c.removal == Object) {
            Object::destroy(&o);
        } else if (c.removal == BodyFirst) {
            Object::destroy(rb);
            physicsSteps(1);
            EXPECT_EQ(mesh->attachedRigidbody(), nullptr);
            Object::destroy(box);
            Object::destroy(mesh);
            physicsSteps(1);
            Object::destroy(&o);
        } else {
            Object::destroy(box);
            Object::destroy(mesh);
            physicsSteps(1);
            Object::destroy(rb);
            physicsSteps(1);
            Object::destroy(&o);
        }
        physicsSteps(2);
        // The world goes on without the removed pieces: a ray down hits only the ground.
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Vector3(0, 5, 0), Vector3::down(), hit, 10));
        EXPECT_EQ(hit.collider->sceneObject().name(), "ground");
    }
}

}  // namespace physics_test
