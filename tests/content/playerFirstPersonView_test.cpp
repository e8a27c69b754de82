// The view key in a level, as a key binding file binds it: in first person the camera draws
// nothing of the player's own body nor of what he wears, in third person it draws them again; the
// grab looks along the view, and an object held floating before the eyes is let go outside first
// person. The course is built without its areas: the player every level builds is tried.
#include <vector>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelLook.h"
#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/renderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr KeyCode kViewKey = KeyCode::F2;  // the levels' view key

class FirstPersonView : public testing_support::DemoLevelFixture {
  protected:
    playerComponentsManager* registry = nullptr;
    playerCamera* camera = nullptr;

    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        camera = registry->getPlayerCamera();
        ASSERT_NE(camera, nullptr);
        // The view key is the level's own, bound by name in its movement group.
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key, int after = 10) {
        keys().pressKey(key);
        step(1);
        keys().releaseKey(key);
        step(after);
    }
    // Whether the player's camera draws something the test names.
    template <class Drawn>
    bool cameraDraws(Drawn drawn) const {
        std::vector<engine::Renderer*> renderers;
        engine::DrawList::gatherRenderers(renderers);
        engine::DrawList list;
        list.build(*camera->getMainCamera(), renderers);
        for (const auto* items : {&list.opaque(), &list.transparent()})
            for (const engine::DrawItem& item : *items)
                if (drawn(item)) return true;
        return false;
    }
    // Whether the player's camera draws any part of the player's own body.
    bool cameraDrawsTheBody() const {
        return cameraDraws([&](const engine::DrawItem& item) {
            return item.skinned &&
                   item.renderer->sceneObject().transform().isChildOf(player->transform());
        });
    }
    bool cameraDraws(const SceneObject& piece) const {
        return cameraDraws(
            [&](const engine::DrawItem& item) { return &item.renderer->sceneObject() == &piece; });
    }
    grabObjects& hands() { return *registry->getGrabObjects(); }
};

TEST_F(FirstPersonView, TheCameraSeesNothingOfTheBodyInFirstPersonAndAllOfItInThirdPerson) {
    ASSERT_FALSE(camera->isFirstPersonActive());
    ASSERT_TRUE(cameraDrawsTheBody()) << "the third-person camera does not see the player";
    tap(kViewKey);
    ASSERT_TRUE(camera->isFirstPersonActive()) << "the view key did not reach the camera";
    EXPECT_FALSE(cameraDrawsTheBody()) << "the player looks out from inside his own body";
    tap(kViewKey);
    ASSERT_FALSE(camera->isFirstPersonActive());
    EXPECT_TRUE(cameraDrawsTheBody()) << "back in third person the body is not drawn";
}

// What the player wears, added to the appearance every level gives him: a coat among its pieces
// and a cap among its accessories, put on in third person, and a plate vest that his armor system
// puts on in first person. Each piece is big enough to hold the eye, so a piece left shown would
// be drawn around the first-person camera.
struct Worn {
    characterCustomizationManager* look = nullptr;
    inventoryCharacterCustomizationSystem* armor = nullptr;
    SceneObject* coat = nullptr;
    SceneObject* cap = nullptr;
    SceneObject* vest = nullptr;
};

Worn dress(SceneObject& player) {
    Worn w;
    auto* animator = player.getComponent<engine::Animator>();
    engine::Transform* chest =
        animator ? animator->getBoneTransform(engine::HumanBodyBones::Chest) : nullptr;
    engine::Transform* head =
        animator ? animator->getBoneTransform(engine::HumanBodyBones::Head) : nullptr;
    if (!chest || !head) return w;
    auto mesh = [](const char* name, engine::Transform* bone, Vector3 size) {
        SceneObject& o = SceneObject::create(name, bone);
        content::giveBoxLook(o, size);
        o.setActive(false);
        return &o;
    };
    using info = characterCustomizationManager;
    auto group = [](const char* category, const char* name, SceneObject* element) {
        info::characterObjectTypeInfo g;
        g.Name = g.categoryName = category;
        info::characterObjectInfo piece;
        piece.Name = name;
        piece.typeName = category;
        piece.elementObject = element;
        g.characterObjectInfoList.push_back(piece);
        return g;
    };
    w.look = player.getComponent<characterCustomizationManager>();
    w.armor =
        player.getComponent<playerComponentsManager>()->getInventoryCharacterCustomizationSystem();
    if (!w.look || !w.armor) return Worn{};
    w.coat = mesh("Long Coat", chest, Vector3(0.7f, 1.4f, 0.7f));
    w.vest = mesh("Plate Vest", chest, Vector3(0.8f, 1.4f, 0.8f));
    w.cap = mesh("Wool Cap", head, Vector3(0.6f, 0.6f, 0.6f));
    w.look->characterObjectTypeInfoList.push_back(group("Torso", "Long Coat", w.coat));
    w.look->characterObjectTypeInfoList.push_back(group("Armor", "Plate Vest", w.vest));
    w.look->characterAccessoriesTypeInfoList.push_back(group("Headwear", "Wool Cap", w.cap));
    return w;
}

TEST_F(FirstPersonView, WhatThePlayerWearsIsHiddenInFirstPersonAndShownInThirdPerson) {
    const Worn w = dress(*player);
    ASSERT_NE(w.look, nullptr) << "the player has no appearance, or no chest or head bone";
    step(2);
    ASSERT_TRUE(w.look->setObjectState(true, "Long Coat", true, "Torso", true));
    ASSERT_TRUE(w.look->setObjectState(true, "Wool Cap", false, "", true));
    step(2);
    for (const SceneObject* piece : {w.coat, w.cap})
        ASSERT_TRUE(cameraDraws(*piece)) << piece->name() << " is not drawn in third person";

    tap(kViewKey);
    ASSERT_TRUE(camera->isFirstPersonActive());
    ASSERT_TRUE(w.armor->equipObject("Plate Vest", "Armor")) << "the armor did not take the vest";
    step(2);
    EXPECT_TRUE(w.look->checkIfObjectAlreadyOnCurrentPiecesList("Plate Vest"));
    for (const SceneObject* piece : {w.coat, w.cap, w.vest})
        EXPECT_FALSE(cameraDraws(*piece)) << piece->name() << " is drawn around the eye";

    tap(kViewKey);
    ASSERT_FALSE(camera->isFirstPersonActive());
    for (const SceneObject* piece : {w.coat, w.cap, w.vest})
        EXPECT_TRUE(cameraDraws(*piece)) << piece->name() << " is not drawn back in third person";
    EXPECT_TRUE(cameraDrawsTheBody());
}

// In first person the grab key lifts what the view is on, and the view key back to third person
// lets an object held floating before the eyes go.
TEST_F(FirstPersonView, TheGrabKeyLiftsWhatTheViewIsOnAndLeavingFirstPersonLetsItGo) {
    hands().ableToGrabTags.push_back("box");
    tap(kViewKey);
    ASSERT_TRUE(camera->isFirstPersonActive());
    engine::Transform& eye = *camera->getCameraTransform();
    SceneObject& box = SceneObject::create("Light Box");
    box.setTag("box");
    box.transform().setPosition(eye.position() + eye.forward() * 2);
    box.addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
    box.addComponent<engine::Rigidbody>().setUseGravity(false);
    step(2);
    tap(KeyCode::F, 20);
    ASSERT_EQ(hands().getGrabbedObject(), &box) << "the grab key lifted nothing";
    tap(kViewKey, 30);
    ASSERT_FALSE(camera->isFirstPersonActive());
    EXPECT_EQ(hands().getGrabbedObject(), nullptr) << "the box still floats before the player";
}

// In first person the motor moves the body by its own speeds: held with the walk forward, the
// run key runs at the first-person run speed the player is given, not at the walk's half-length
// step of it.
TEST_F(FirstPersonView, TheRunKeyRunsAtTheFirstPersonRunSpeed) {
    player->getComponent<content::DemoPilot>()->setEnabled(false);
    player->getComponent<playerInputManager>()->manualControlActive = false;
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    tap(kViewKey);
    ASSERT_TRUE(camera->isFirstPersonActive());
    // The speed over the ground, over a quarter second.
    auto groundSpeed = [&] {
        const Vector3 from = player->transform().position();
        step(15);
        Vector3 d = player->transform().position() - from;
        d.y = 0;
        return d.magnitude() / (15 * frame);
    };
    keys().pressKey(KeyCode::W);
    step(40);
    const float walking = groundSpeed();
    keys().pressKey(KeyCode::LeftShift);
    step(40);
    ASSERT_TRUE(motor->isPlayerRunning());
    const float running = groundSpeed();
    EXPECT_NEAR(running, motor->noAnimatorRunMovementSpeed, 0.25f) << "walking " << walking;
    EXPECT_LT(walking, motor->noAnimatorWalkMovementSpeed);
    keys().releaseKey(KeyCode::LeftShift);
    step(40);
    EXPECT_FALSE(motor->isPlayerRunning());
    EXPECT_NEAR(groundSpeed(), walking, 0.1f) << "the walk is not given back after the run";
    keys().releaseKey(KeyCode::W);
}

}  // namespace
