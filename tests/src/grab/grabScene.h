// A grabbing scene: a hero at the origin facing +Z with a capsule body, a grab component and a
// camera 1.6 m up; loose crates and balls. Frames are fixed (60 per second, physics every
// 0.02 s).
#pragma once

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/grab/grabObjects.h"
#include "tests/support/sceneFixture.h"

class GrabScene : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* hero = nullptr;
    engine::CapsuleCollider* heroBody = nullptr;
    engine::Transform* camera = nullptr;
    grabObjects* grab = nullptr;

    void makeHero() {
        hero = &object("Hero");
        hero->addComponent<engine::Rigidbody>().setIsKinematic(true);
        heroBody = &hero->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        camera = &object("Camera", &hero->transform()).transform();
        camera->setLocalPosition({0, 1.6f, 0});
        grab = &hero->addComponent<grabObjects>();
        grab->mainCameraTransform = camera;
        grab->mainCollider = heroBody;
        grab->ableToGrabTags = {"box"};
    }

    // A free 0.4 m crate of `mass` kg tagged "box", without gravity so that it stays put.
    engine::Rigidbody& crate(engine::Vector3 position, const std::string& name = "Crate",
                             float mass = 5) {
        engine::SceneObject& c = object(name);
        c.setTag("box");
        c.transform().setPosition(position);
        c.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
        auto& body = c.addComponent<engine::Rigidbody>();
        body.setMass(mass);
        body.setUseGravity(false);
        return body;
    }
};
