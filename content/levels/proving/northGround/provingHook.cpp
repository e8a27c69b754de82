/*
 * Sets up a crate on a ledge with a hook target, gives the player a grappling hook, and runs a
 * pilot that throws it and reports what happened. buildHookYardStation comes first: it makes the
 * ledge, crate and target and leaves references in hookParts(). playHookYardStation then adds the
 * hook, the target marks, the rope and the key to the player, and fills in the rest of those
 * references. The station it adds last queues its steps in begin(). They poll the hook and the
 * rope through hookParts() and write notes, with time limits on the waits for the hook.
 */
#include "content/levels/proving/northGround/provingHook.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingNorthGround.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/grapplingHook/grapplingHookEffect.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookTarget.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"
#include "src/locomotion/grapplingHook/objectToAttractWithGrapplingHook.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kGroup = "Hook Yard";
// The ledge is 3 m high and the crate 0.8 m, so a centre at 3 + 0.4 = 3.4 m sets the crate exactly
// on the ledge's top.
const Vector3 kCrate(27, 3.4f, 67);
// Must lie inside the target's volume, or the hook has nothing to aim at. The volume's centre is
// (27, 1, 63) with radius 5, and this spot is sqrt(1 + 9) = 3.2 m from it.
const Vector3 kThrowSpot(27, 0, 60);

// What the build and play functions hand to the station. The station tests the hook and the rope
// for null before it reads them, as they are set only once the player's side is set up.
struct HookParts {
    engine::Ref<SceneObject> crate;
    engine::Ref<grapplingHookSystem> hook;
    engine::Ref<grapplingHookTargetsSystem> targets;
    engine::Ref<grapplingHookEffect> rope;
    engine::Ref<grapplingHookTarget> mark;
};
// One instance for the whole program, so it outlives a level; buildHookYardStation empties it
// before filling it again.
HookParts& hookParts() {
    static HookParts parts;
    return parts;
}

class HookYardStation : public ProvingStation {
  public:
    HookYardStation() : ProvingStation("hook yard", kHookYardStart, kHookYardEnd) {}

  private:
    // Level time at which the current wait began. A step that starts a wait sets it, and the steps
    // after measure their time limits from it.
    float since = 0;
    // Set only when the hook is seen pulling an object. While it is false, the rope and release
    // steps finish at once without a note.
    bool held = false;

    // Gives the origin when the crate is gone, so a note can still be written.
    Vector3 crateAt() const {
        SceneObject* c = hookParts().crate.get();
        return c ? c->transform().position() : Vector3();
    }
    // Counts points only while the line is enabled and the effect is active. A line that keeps old
    // points after the hook has let go therefore counts as 0, which the release step reads as the
    // rope being gone.
    int ropePoints() const {
        const grapplingHookEffect* rope = hookParts().rope.get();
        const engine::LineRenderer* line = rope ? rope->lineRenderer.get() : nullptr;
        return line && line->enabled() && rope->grapplingHookEffectActive ? line->positionCount()
                                                                          : 0;
    }

    // Queues the whole run up front; nothing here happens at once. A step that returns false is
    // still waiting, and one that returns true is done. What a step learns therefore has to pass
    // to later ones through since and held, not through locals.
    void begin() override {
        walkWay(NorthWay::there());
        walk(kThrowSpot, "walk north toward the crate's ledge");
        actions.push_back({0.3f, [this] {
                               const grapplingHookSystem* hook = hookParts().hook.get();
                               // Compares transforms by address, so only this very crate counts as
                               // aimed at. The target names the crate's transform as its custom
                               // one, which is what makes the two match.
                               const bool aimed = hook && hook->currentGrapplingHookTarget &&
                                                  hook->currentGrapplingHookTarget.get() ==
                                                      &hookParts().crate->transform();
                               note(std::string("in the crate target's reach: ") +
                                    (aimed ? "the hook aims at the crate, its mark shown"
                                           : "the hook has no target"));
                               // Taken before the key press, so the next step's 2 s run from the
                               // throw.
                               since = levelTime();
                               return tap(kHookThrowKey, "press Slash: the hook");
                           }});
        actions.push_back({0, [this] {
                               const grapplingHookSystem* hook = hookParts().hook.get();
                               // The pull flag is the proof of a catch. grapplingHookActive alone
                               // can also mean that the hook holds on to something without pulling
                               // an object.
                               if (hook && hook->attractingObjectActive) {
                                   held = true;
                                   note("the hook holds the crate and pulls it");
                                   since = levelTime();
                                   return true;
                               }
                               if (levelTime() > since + 2) {
                                   note(std::string("the hook caught no crate") +
                                        (hook && hook->grapplingHookActive ? ", it holds on" : ""));
                                   // A hook that holds on without a pull is taken off here, so
                                   // that the pilot does not walk home still attached.
                                   if (grapplingHookSystem* h = hookParts().hook.get())
                                       if (h->grapplingHookActive) h->removeHook();
                                   return true;
                               }
                               return false;
                           }});
        // The rope shows while the hook holds, and goes with the hook.
        actions.push_back({0, [this] {
                               if (!held) return true;
                               // The line may get its points a little after the catch, so this
                               // polls for up to 1 s. If none appear the step ends silently and
                               // the journal simply has no rope note.
                               if (ropePoints() > 0) {
                                   note("its rope drawn from his hand, " +
                                        std::to_string(ropePoints()) + " points");
                                   return true;
                               }
                               return levelTime() > since + 1;
                           }});
        actions.push_back(
            {0, [this] {
                 if (!held) return true;
                 const grapplingHookSystem* hook = hookParts().hook.get();
                 // since still holds the moment of the catch, as the rope step leaves it alone. A
                 // hook still active 5 s after that ends the step without a release note.
                 if (hook && hook->grapplingHookActive) return levelTime() > since + 5;
                 // The height difference stays in, so the distance is the straight line from the
                 // player's origin to the crate's centre. A crate 2 m away and 0.4 m higher reads
                 // 2.0 m.
                 const Vector3 flat = crateAt() - sceneObject().transform().position();
                 note(format("the hook lets go of the crate %.1f m from him", flat.magnitude()) +
                      (ropePoints() == 0 ? ", the rope gone" : ", the rope still drawn"));
                 return true;
             }});
        // Waits a second for the crate to settle. This runs even when nothing was caught: a crate
        // that never left the ledge reads 3.4 m.
        actions.push_back({1, [this] {
                               note(format("the crate rests at %.1f m up", crateAt().y));
                               return true;
                           }});
        walk(NorthWay::northEast, "walk south to the north ground's edge");
        walkBackToStrip(NorthWay::home());
    }
};

// The mark on a hook target: a small cyan diamond on the HUD.
SceneObject& targetIconTemplate() {
    SceneObject& icon = SceneObject::createTemplate("Hook Target Mark");
    icon.addComponent<engine::RectTransform>().sizeDelta = Vector2(26, 26);
    // A plain square image turned by 45 degrees is what gives the diamond.
    icon.transform().setLocalRotation(engine::Quaternion::euler(0, 0, 45));
    icon.addComponent<engine::Image>().color = Color(0.2f, 0.9f, 1, 0.9f);
    icon.setActive(false);
    return icon;
}

}  // namespace

void buildHookYardStation(std::vector<std::string>& journal) {
    // Drops the references of an earlier build before new objects are made, so no step can read a
    // crate or hook from the last level.
    hookParts() = {};
    provingNorthGround();
    provingBlock("Hook Ledge", Vector3(kCrate.x, 1.5f, kCrate.z), Vector3(4, 3, 3),
                 Color(0.5f, 0.48f, 0.42f, 1));
    SceneObject& crate =
        provingBlock("Hook Crate", kCrate, Vector3(0.8f, 0.8f, 0.8f), Color(0.7f, 0.5f, 0.3f, 1));
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.setMass(20);
    auto& pulled = crate.addComponent<objectToAttractWithGrapplingHook>();
    pulled.mainRigidbody = &body;
    pulled.mainTransform = &crate.transform();
    // A save keeps where the hook pulled it.
    makeLooseObjectPersistent(crate, "crate");

    // The target's volume reaches out from the ledge to where a player would throw from.
    SceneObject& target = SceneObject::create("Hook Crate Target");
    target.setLayer(kTriggerVolumeLayer);
    // Centred 4 m south of the crate and 1 m up. With radius 5 it meets the ground at about
    // sqrt(25 - 1) = 4.9 m, so along x 27 the reach starts near z 58.1.
    target.transform().setPosition(Vector3(kCrate.x, 1, kCrate.z - 4));
    auto& volume = target.addComponent<engine::SphereCollider>(5.0f);
    volume.setIsTrigger(true);
    auto& mark = target.addComponent<grapplingHookTarget>();
    mark.tagsToCheck = {"Player"};
    // The player is detected by the volume, but the hook has to aim at the crate. Without the
    // custom transform the two would not be told apart.
    mark.useCustomTransformTarget = true;
    mark.customTransformTarget = &crate.transform();
    mark.mainSphereCollider = &volume;
    hookParts().crate = &crate;
    hookParts().mark = &mark;
    journal.push_back("proving: the hook crate stands on its ledge on the north ground at x 27");
}

void playHookYardStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* router = object.getComponent<playerInputManager>();
    auto* registry = object.getComponent<playerComponentsManager>();
    // Checked before anything is added: a player without one of these gets no hook and no station,
    // rather than half a setup.
    if (!motor || !router || !registry) return;

    auto& hook = object.addComponent<grapplingHookSystem>();
    hook.mainPlayerController = motor;
    hook.mainCameraTransform = motor->mainCameraTransform;
    hook.layerToCheckSurfaces.value = motor->layer;
    // From the throw spot the crate is 7 m north and 3.4 m up, about 7.8 m from the player's feet,
    // well inside this range.
    hook.maxRaycastDistance = 20;
    // A pulled object comes at 8 m/s and is let go 2 m from him.
    hook.regularAttractionForce = hook.increasedAttractionForce = 8;
    hook.minDistanceToStopAttractObject = 2;

    // The marks of the targets he stands in reach of, and the one nearest the view's centre
    // handed to the hook.
    SceneObject& hud = SceneObject::create("Hook Target Marks");
    hud.addComponent<engine::RectTransform>();
    // One below the touch controls, so that the marks are drawn under the buttons and do not cover
    // them.
    hud.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder - 1;
    auto& targets = object.addComponent<grapplingHookTargetsSystem>();
    targets.grapplingHookTargetIconPrefab = &targetIconTemplate();
    targets.grapplingHookTargetIconsParent = &hud.transform();
    targets.grapplingHookSystemList = {&hook};
    playerCamera* camera = registry->getPlayerCamera();
    if (!camera) camera = engine::findObjectOfType<playerCamera>();
    if (camera) {
        targets.mainPlayerCamera = camera;
        targets.mainCamera = camera->getMainCamera();
    }
    targets.mainCameraTransform = motor->mainCameraTransform;
    registry->mainGrapplingHookTargetsSystem = &targets;

    // The rope: a line from a point at his right hand to the hook's tip, shown while it holds.
    SceneObject& hand = SceneObject::create("Hook Hand", &object.transform());
    // Fixed in the player's own space, so it turns with him but does not follow an arm's
    // animation.
    hand.transform().setLocalPosition(Vector3(0.3f, 1.3f, 0.3f));
    SceneObject& ropeObject = SceneObject::create("Hook Rope", &object.transform());
    auto& line = ropeObject.addComponent<engine::LineRenderer>();
    engine::Material* look = engine::Material::create(engine::Shader::find("Sprites/Default"));
    look->setName("Hook Rope");
    look->setColor(Color(0.35f, 0.25f, 0.15f, 1));
    line.setSharedMaterial(look);
    line.startWidth = line.endWidth = 0.05f;
    line.startColor = line.endColor = Color(0.35f, 0.25f, 0.15f, 1);
    // Starts hidden; the effect is switched on and off by the hook's events below.
    line.setEnabled(false);
    auto& rope = ropeObject.addComponent<grapplingHookEffect>();
    rope.lineRenderer = &line;
    rope.mainCameraTransform = motor->mainCameraTransform;
    rope.lineRendererOriginPositionTransform = &hand.transform();
    rope.playerControllerTransform = &object.transform();
    rope.layerMask.value = motor->layer;
    rope.Segments = 40;
    // The rope depends on these events: one starts it with the throw's direction, one ends it, and
    // one gives it the transform its tip follows. Leave one out and the rope fails to appear, to
    // go away, or to follow a new tip.
    hook.useEventsOnGrapplingHook = true;
    hook.eventWithDirectionOnHookActive.addPersistentListener(
        rope, &grapplingHookEffect::activateGrapplingHookEffect);
    hook.eventOnGrapplingHookDeactivate.addPersistentListener(
        rope, &grapplingHookEffect::deactivateGrapplingHookEffect);
    hook.eventToSendNewGrapplingHookTipTransform.addPersistentListener(
        rope, &grapplingHookEffect::setNewlineRendererTargetPositionTransform);

    addLevelKeyGroup(*router, kGroup, {{"Throw Hook", kHookThrowKey, "Slash"}},
                     {{"Throw Hook", 0, inputManager::buttonType::getKeyDown}});
    // The handler is looked up by name, so the string has to match the hook's method, and the
    // group and action have to match those added just above.
    router->bindInputHandler(kGroup, "Throw Hook", hook, "inputThrowGrapplingHook");
    // On touch, the throw's button shows while his hook has its target marked.
    addUseTouchButton(object, kGroup, "Hook Button", kGroup, "Throw Hook",
                      [t = engine::Ref<grapplingHookTargetsSystem>(&targets)] {
                          // Holds a checked reference rather than a pointer, so the button just
                          // stays hidden if the targets system is gone.
                          return t && t->hookTargetsDetected;
                      });
    // The target counts the player's layer.
    if (grapplingHookTarget* mark = hookParts().mark.get())
        mark->layermaskToCheck = engine::LayerMask(1 << object.layer());
    hookParts().hook = &hook;
    hookParts().targets = &targets;
    hookParts().rope = &rope;
    // Added last, when hookParts() is complete. The station keeps the address of the journal, so
    // the journal has to outlive it.
    object.addComponent<HookYardStation>().journal = &player.journal;
}

}  // namespace content
