#include "content/levels/proving/brawlGround/provingBrawlKit.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/levelActionStates.h"
#include "content/scenes/playerBody.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGround = "Brawl Ground";

// The brawls' action states and the clips they play.
constexpr ActionStateClip kBrawlClips[] = {{"Sparring Throw", "takedownAttacker"},
                                           {"Sparring Thrown", "takedownVictim"},
                                           {"Sparring Flinch", "fistBlock"},
                                           {"Sparring Bow", "stretch"}};

// A body without a motor: its runner takes the root-motion step of the animator's pass while an
// action plays, as the motor does for the player.
class PartnerBody : public engine::Behaviour {
  public:
    engine::Ref<playerActionSystem> runner;
    void onAnimatorMove() override {
        if (playerActionSystem* r = runner.get(); r && r->actionActive) r->rootMotionStep();
    }
};

// The walk between the strip and the brawl ground's south-west corner, from the strip out:
// east south of the platforms and the parlour, north along the level ground's east edge, and
// east along the walkway north of the lookout's ground.
const Vector3 kRoute[] = {Vector3(15, 0, -2.5f), Vector3(49.2f, 0, 0.5f), Vector3(49.2f, 0, 18),
                          Vector3(83, 0, 18), Vector3(87, 0, 19)};

}  // namespace

void provingBrawlGround() {
    if (SceneObject::find(kGround)) return;
    const engine::Color colour(0.45f, 0.42f, 0.38f, 1);
    provingBlock(kGround, Vector3(99.5f, -0.5f, 32.5f), Vector3(31, 1, 35), colour);
    // The walkway from the level's ground along the north edge of the lookout's (x 50..80,
    // z -16..16), which it leaves to the lookout's stations.
    provingBlock("Brawl Walkway", Vector3(67, -0.5f, 18), Vector3(35, 1, 3), colour);
}

void addBrawlActionStates(engine::Animator& animator) {
    addActionStates(animator, kBrawlClips);
}

actionSystem::actionInfo& addBrawlAction(actionSystem& action, const char* name, const char* state,
                                         float duration) {
    return addActionStateEntry(action, name, state, duration);
}

void addBrawlCustomAction(playerActionSystem& runner, const char* name, float duration) {
    SceneObject& owner =
        runner.playerTransform ? runner.playerTransform->sceneObject() : runner.sceneObject();
    SceneObject& holder =
        SceneObject::create((std::string(name) + " Action").c_str(), &owner.transform());
    auto& action = holder.addComponent<actionSystem>();
    addBrawlAction(action, name, name, duration);
    auto category = std::find_if(runner.customActionStateCategoryInfoList.begin(),
                                 runner.customActionStateCategoryInfoList.end(),
                                 [](const playerActionSystem::customActionStateCategoryInfo& c) {
                                     return c.Name == "Brawls";
                                 });
    if (category == runner.customActionStateCategoryInfoList.end()) {
        runner.customActionStateCategoryInfoList.emplace_back().Name = "Brawls";
        category = runner.customActionStateCategoryInfoList.end() - 1;
    }
    auto& custom = category->actionStateInfoList.emplace_back();
    custom.Name = name;
    custom.categoryName = "Brawls";
    custom.mainActionSystem = &action;
    runner.updateActionList(true);
}

SceneObject& sparringPartner(const char* name, Vector3 at, float yaw, float life) {
    SceneObject& partner = SceneObject::create(name);
    partner.transform().setPosition(at);
    partner.transform().setEulerAngles(Vector3(0, yaw, 0));
    const Vector3 size(0.5f, 1.8f, 0.4f);
    partner.addComponent<engine::BoxCollider>(size).setCenter(Vector3(0, size.y / 2, 0));
    auto& animator =
        partner.addComponent<engine::Animator>(actionStateLibrary().controller("locomotion"));
    if (const auto* skeleton = actionStateLibrary().skeleton("humanoid"))
        addPlayerBody(partner, *skeleton);
    addBrawlActionStates(animator);
    auto& registry = partner.addComponent<playerComponentsManager>();
    auto& runner = partner.addComponent<playerActionSystem>();
    runner.playerTransform = &partner.transform();
    runner.mainAnimator = &animator;
    registry.mainPlayerActionSystem = &runner;
    partner.addComponent<PartnerBody>().runner = &runner;
    provingTarget(partner, life);
    return partner;
}

void BrawlStation::walkOut() {
    walk(kRoute[1], "walk east between the platforms and the blades");
    walk(kRoute[2], "walk north past the parlour");
    walk(kRoute[3], "walk east along the walkway");
    walk(kRoute[4], "walk off the walkway onto the brawl ground");
}

void BrawlStation::walkBack() {
    walk(kRoute[3], "walk back onto the walkway");
    walk(kRoute[2], "walk west along the walkway");
    walk(kRoute[1], "walk south past the parlour");
    walkBackToStrip(kRoute[0]);
}

}  // namespace content
