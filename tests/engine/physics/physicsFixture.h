// Scene helpers for the physics tests: bodies and static shapes in one line, fixed steps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "tests/support/sceneFixture.h"

namespace physics_test {

using namespace engine;

class PhysicsFixture : public testing_support::SceneFixture {
  protected:
    // One physics step per frame.
    void physicsSteps(int n) { step(n, 0.02f); }

    // Size is the full edge length, not half: a box of size 2 centred at z 10 has its near face at
    // z 9. With no Rigidbody it stays static; a caller that adds one to the returned object makes
    // it a body.
    SceneObject& staticBox(const std::string& name, Vector3 position, Vector3 size) {
        SceneObject& o = object(name);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(size);
        return o;
    }
    // The body is left with its default settings, so a test that wants it held still or moved by
    // hand sets it kinematic afterwards.
    Rigidbody& sphereBody(const std::string& name, Vector3 position, float radius = 0.5f) {
        SceneObject& o = object(name);
        o.transform().setPosition(position);
        o.addComponent<SphereCollider>(radius);
        return o.addComponent<Rigidbody>();
    }
};

// Writes every contact call as "label:call:other".
class ContactLog : public Behaviour {
  public:
    // In the initialisers the name in brackets is the parameter, which hides the member of the
    // same name.
    explicit ContactLog(std::vector<std::string>* out = nullptr, std::string label = "")
        : out(out), label(std::move(label)) {}
    // Not owned: the vector must outlive this component. When null, nothing is logged, but `last`
    // is still kept.
    std::vector<std::string>* out;
    std::string label;
    // Set on enter only; stay and exit calls leave it as it was.
    Collision last;
    void onTriggerEnter(Collider& c) override { note("triggerEnter", c.sceneObject().name()); }
    void onTriggerStay(Collider& c) override { note("triggerStay", c.sceneObject().name()); }
    void onTriggerExit(Collider& c) override { note("triggerExit", c.sceneObject().name()); }
    void onCollisionEnter(const Collision& c) override {
        last = c;
        note("collisionEnter", c.sceneObject()->name());
    }
    void onCollisionStay(const Collision& c) override {
        note("collisionStay", c.sceneObject()->name());
    }
    void onCollisionExit(const Collision& c) override {
        note("collisionExit", c.sceneObject()->name());
    }

  private:
    // Entries keep the order of the calls, so a test can compare the whole vector, as with
    // "zone:triggerEnter:resting".
    void note(const char* call, const std::string& other) {
        if (out) out->push_back(label + ":" + call + ":" + other);
    }
};

}  // namespace physics_test
