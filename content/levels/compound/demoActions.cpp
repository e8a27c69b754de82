#include "content/levels/compound/demoActions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActionStates.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerBody.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/actions/sharedActionButtonActivator.h"
#include "src/actions/sharedActionContent.h"
#include "src/actions/sharedActionSystem.h"
#include "src/actions/sharedActionZoneTrigger.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/ui/pause/menuPause.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Where the pilot stops: in front of the lever, and behind the bandit.
const Vector3 kLeverSpot(0, 0, -8.9f), kBehindBanditSpot(4, 0, -8.7f);
const Vector3 kLeverPost(0, 0, -10), kBanditAt(4, 0, -10);

// The action states the area's definitions play, added once to the character controller the
// player and the bandit share, each going back to the ground state when the action ends.
constexpr ActionStateClip kActionClips[] = {{"Pull Lever", "pullLever"},
                                            {"Takedown", "takedownAttacker"},
                                            {"Takedown Victim", "takedownVictim"},
                                            {"Stretch", "stretch"}};

// Hands the lever's definition to a character inside the lever's zone, and takes it back when
// the character leaves.
class LeverZone : public engine::Behaviour {
  public:
    engine::Ref<actionSystem> action;
    void onTriggerEnter(engine::Collider& other) override {
        if (action && other.sceneObject().getComponent<playerComponentsManager>())
            action->setPlayerActionActive(&other.sceneObject());
    }
    void onTriggerExit(engine::Collider& other) override {
        if (action && other.sceneObject().getComponent<playerComponentsManager>())
            action->setPlayerActionDeactivate(&other.sceneObject());
    }
};

// The bandit has no motor of its own: this hands its runner the root-motion step of its
// animator's pass, as the motor does for the player.
class BanditBody : public engine::Behaviour {
  public:
    engine::Ref<playerActionSystem> runner;
    void onAnimatorMove() override {
        if (playerActionSystem* r = runner.get(); r && r->actionActive) r->rootMotionStep();
    }
};

// The journal lines of the area, bound to the definitions' events.
class ActionsReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<engine::Transform> handle;
    void leverPulled() {
        if (engine::Transform* h = handle.get()) h->setLocalEulerAngles(Vector3(60, 0, 0));
        line("actions: the lever is pulled");
    }
    void line(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + text);
    }
};

engine::Ref<ActionsReporter> reporter;
engine::Ref<actionSystem> stretchAction;
engine::Ref<SceneObject> banditObject;
engine::Ref<sharedActionContent> takedownContent;

void buildLever(std::vector<std::string>& journal, ActionsReporter& report) {
    box("Lever Post", kLeverPost + Vector3(0, 0.55f, 0), Vector3(0.25f, 1.1f, 0.25f));
    // The handle turns about its pivot on the post's front face.
    SceneObject& pivot = SceneObject::create("Lever Pivot");
    pivot.transform().setPosition(kLeverPost + Vector3(0, 1.0f, 0.13f));
    SceneObject& handle = SceneObject::create("Lever Handle", &pivot.transform());
    handle.transform().setLocalPosition(Vector3(0, 0.2f, 0.05f));
    giveBoxLook(handle, Vector3(0.06f, 0.4f, 0.06f));
    SceneObject& grip = SceneObject::create("Lever Grip", &pivot.transform());
    grip.transform().setLocalPosition(Vector3(0.05f, 0.4f, 0.1f));
    report.handle = &pivot.transform();

    SceneObject& lever = SceneObject::create("Lever Action");
    lever.transform().setPosition(kLeverPost + Vector3(0, 0, 0.8f));
    lever.transform().setEulerAngles(Vector3(0, 180, 0));
    auto& action = lever.addComponent<actionSystem>();
    action.useMinDistanceToActivateAction = true;
    action.minDistanceToActivateAction = 1.5f;
    actionSystem::actionInfo& entry = addActionStateEntry(action, "Pull Lever", "Pull Lever", 1.5f);
    // The button starts it; the player is first placed on the lever's mark, facing it.
    entry.useInteractionButtonToActivateAnimation = true;
    SceneObject& mark = SceneObject::create("Lever Mark");
    mark.transform().setPosition(kLeverPost + Vector3(0, 0, 0.75f));
    mark.transform().setEulerAngles(Vector3(0, 180, 0));
    entry.usePositionToAdjustPlayer = true;
    entry.positionToAdjustPlayer = &mark.transform();
    entry.adjustPlayerPositionSpeed = 1.5f;
    // While the pull plays, the right hand is matched to the grip (across the ground only).
    entry.adjustPlayerPositionRotationDuring = true;
    entry.mainAvatarTarget = engine::AvatarTarget::RightHand;
    entry.matchTargetTransform = &grip.transform();
    entry.matchTargetPositionWeightMask = Vector3(1, 0, 1);
    entry.matchStartValue = 0.1f;
    entry.matchEndValue = 0.35f;
    entry.useEventInfoList = true;
    actionSystem::eventInfo& pulled = entry.eventInfoList.emplace_back();
    pulled.delayToActivate = 0.7f;
    pulled.eventToUse.addPersistentListener(report, &ActionsReporter::leverPulled);

    SceneObject& zone = SceneObject::create("Lever Zone");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(kLeverPost + Vector3(0, 1, 1.2f));
    zone.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    zone.addComponent<LeverZone>().action = &action;
    journal.push_back("Actions area built: the lever on its post");
}

void buildBandit(std::vector<std::string>& journal) {
    SceneObject& bandit = SceneObject::create("Takedown Bandit");
    bandit.transform().setPosition(kBanditAt);
    bandit.transform().setEulerAngles(Vector3(0, 180, 0));
    bandit.setTag("Bandit");
    auto& animator =
        bandit.addComponent<engine::Animator>(actionStateLibrary().controller("locomotion"));
    if (const auto* skeleton = actionStateLibrary().skeleton("humanoid"))
        addPlayerBody(bandit, *skeleton);
    auto& registry = bandit.addComponent<playerComponentsManager>();
    auto& runner = bandit.addComponent<playerActionSystem>();
    runner.playerTransform = &bandit.transform();
    runner.mainAnimator = &animator;
    registry.mainPlayerActionSystem = &runner;
    bandit.addComponent<BanditBody>().runner = &runner;
    banditObject = &bandit;

    // The shared object stands on the bandit and faces his way; the attacker's mark is just
    // behind him.
    SceneObject& takedown = SceneObject::create("Takedown");
    takedown.transform().setPositionAndRotation(bandit.transform().position(),
                                                bandit.transform().rotation());
    auto& content = takedown.addComponent<sharedActionContent>();
    content.adjustPositionToSecondCharacter = true;
    SceneObject& attackerMark =
        SceneObject::create("Takedown Attacker Mark", &takedown.transform());
    attackerMark.transform().setLocalPosition(Vector3(0, 0, -0.7f));

    SceneObject& attackerObject = SceneObject::create("Takedown Attacker", &takedown.transform());
    auto& attacker = attackerObject.addComponent<actionSystem>();
    attacker.ignorePlayerList = true;
    actionSystem::actionInfo& strike = addActionStateEntry(attacker, "Takedown", "Takedown", 1.6f);
    strike.usePositionToAdjustPlayer = true;
    strike.positionToAdjustPlayer = &attackerMark.transform();
    strike.adjustPlayerPositionSpeed = 2;
    strike.useEventInfoList = true;
    actionSystem::eventInfo& down = strike.eventInfoList.emplace_back();
    down.delayToActivate = 0.9f;
    down.eventToUse.addListener([] {
        if (reporter) reporter->line("actions: the bandit is taken down");
    });
    SceneObject& victimObject = SceneObject::create("Takedown Victim", &takedown.transform());
    auto& victim = victimObject.addComponent<actionSystem>();
    victim.ignorePlayerList = true;
    // The bandit stays down once the takedown is over.
    actionSystem::actionInfo& fall =
        addActionStateEntry(victim, "Takedown Victim", "Takedown Victim", 1.6f);
    fall.resumePlayerAfterAction = false;
    fall.stayInState = true;
    content.firstCharacterActionSystem = &attacker;
    content.secondCharacterActionSystem = &victim;
    takedownContent = &content;
    // Played, the takedown is put away by the shared action: it stays away through the saves.
    makeSwitchedOnPersistent(takedown, "takedown");

    // A zone around the bandit offers the takedown on the player's button while he is near.
    SceneObject& zone = SceneObject::create("Takedown Zone");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(kBanditAt + Vector3(0, 1, 0.8f));
    zone.addComponent<engine::BoxCollider>(Vector3(2.5f, 2, 2.5f)).setIsTrigger(true);
    auto& offer = zone.addComponent<sharedActionZoneTrigger>();
    offer.useTagList = true;
    offer.tagList = {"Player"};
    offer.enableSharedActionRemoteActivatorOnTriggerEnter = true;
    offer.sharedActionZoneNameOnEnter = "Takedown";
    offer.disableSharedActionRemoteActivatorOnTriggerExit = true;
    journal.push_back("Actions area built: a bandit stands guard");
}

// The "Actions" group of the level's table: B pulls the lever, K takes the bandit down, T
// stretches. The handlers are the area's own, bound before the router starts (it reads the
// groups it has then); they reach the runner once the area has made it.
void bindActionKeys(SceneObject& player, engine::Behaviour& area) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using B = inputManager::buttonType;
    addLevelKeyGroup(
        *router, "Actions",
        {{"Pull", KeyCode::Insert}, {"Takedown", KeyCode::K}, {"Stretch", KeyCode::Delete}},
        {{"Pull", 0, B::getKeyDown},
         {"Takedown", 1, B::getKeyDown},
         {"Stretch", 2, B::getKeyDown}});
    router->bindInputHandler("Actions", "Pull", area, "inputPull");
    router->bindInputHandler("Actions", "Takedown", area, "inputTakedown");
    router->bindInputHandler("Actions", "Stretch", area, "inputStretch");
}

// Gives the player's action runner the area's actions when its window opens (the animator's
// action states, the stretch, the takedown), and presses the area's keys as the pilot reaches each
// spot; each press is released on the next frame.
class ActionsArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputPull", &ActionsArea::inputPull)
                .add("inputTakedown", &ActionsArea::inputTakedown)
                .add("inputStretch", &ActionsArea::inputStretch);
        return &table;
    }

    // The lever's action, played by the runner's interaction button.
    void inputPull() {
        if (playerActionSystem* r = runner.get())
            r->inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
    }

    // The takedown on offer, asked of the player's button activator.
    void inputTakedown() {
        if (sharedActionButtonActivator* b = button.get()) b->activateSharedActionByName();
    }

    // The custom action on its key.
    void inputStretch() {
        if (playerActionSystem* r = runner.get()) {
            r->activateCustomAction("stretch");
            if (r->actionActive && r->currentCustomActionName == "Stretch")
                report("actions: custom action Stretch played");
        }
    }

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (held) {
            keys.releaseKey(*held);
            held.reset();
        }
        const float now = levelTime();
        if (now < kActionsAreaStart || now > kActionsAreaEnd) return;
        if (!runner) setUp();
        playerActionSystem* r = runner.get();
        if (!r) return;
        const Vector3 at = transform().position();
        static constexpr PhaseStep steps[] = {
            &ActionsArea::pullingLever,    &ActionsArea::leverPulled, &ActionsArea::takedown,
            &ActionsArea::takedownPlaying, &ActionsArea::stretching,  &ActionsArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({keys, now, r, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        engine::ScriptedInput& keys;
        float now;
        playerActionSystem* r;
        Vector3 at;
    };
    using PhaseStep = void (ActionsArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void pullingLever(const Frame& f) {
        if (near(f.at, kLeverSpot, 0.5f) && f.r->actionFound)
            press(f.keys, KeyCode::Insert, "pull key");
    }

    void leverPulled(const Frame& f) {
        if (!f.r->actionActive && f.now > lastPress + 1) nextPhase();
    }

    void takedown(const Frame& f) {
        // Behind the bandit and facing him, as a player lines up a takedown.
        Vector3 toBandit = kBanditAt - f.at;
        toBandit.y = 0;
        const bool facing = Vector3::dot(transform().forward(), toBandit.normalized()) > 0.7f;
        if (near(f.at, kBehindBanditSpot, 0.4f) && facing && f.now > lastPress + 0.5f)
            press(f.keys, KeyCode::K, "takedown key");
    }

    void takedownPlaying(const Frame& f) {
        if (shared && !shared->sharedActionActive && f.now > lastPress + 1) {
            report(shared->isLastSharedActionFound() ? "actions: the takedown is over"
                                                     : "actions: the takedown was refused");
            nextPhase();
        }
    }

    void stretching(const Frame& f) {
        if (f.now > lastPress + 2.5f) press(f.keys, KeyCode::Delete, "stretch key");
    }

    void done(const Frame&) {}

    engine::Ref<playerActionSystem> runner;
    engine::Ref<sharedActionSystem> shared;
    engine::Ref<sharedActionButtonActivator> button;
    // The lever pulled and let go, the takedown lined up and played, the stretch, and over.
    enum class Phase {
        pullingLever,
        leverPulled,
        takedown,
        takedownPlaying,
        stretching,
        done,
    };
    Phase phase = Phase::pullingLever;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoActions"};
    // Whether `at` lies within `radius` of `spot` on the ground.
    static bool near(Vector3 at, Vector3 spot, float radius) {
        return std::hypot(at.x - spot.x, at.z - spot.z) < radius;
    }
    void nextPhase() { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }
    float lastPress = 0;
    std::optional<KeyCode> held;

    void report(const std::string& text) {
        if (journal) journal->push_back(timeStamp() + text);
    }

    void press(engine::ScriptedInput& keys, KeyCode key, const char* what) {
        keys.pressKey(key);
        held = key;
        lastPress = levelTime();
        report(std::string("actions: press the ") + what);
        nextPhase();
    }

    void setUp() {
        SceneObject& player = sceneObject();
        auto* registry = player.getComponent<playerComponentsManager>();
        auto* motor = player.getComponent<playerController>();
        auto* animator = player.getComponent<engine::Animator>();
        if (!registry || !motor || !animator) return;
        addActionStates(*animator, kActionClips);

        // The player's own runner plays the area's actions.
        playerActionSystem* own = registry->getPlayerActionSystem();
        if (!own) return;
        playerActionSystem& r = *own;
        runner = &r;

        // The stretch: a custom action of the runner's table, played by a definition the player
        // carries.
        SceneObject& stretchObject = SceneObject::create("Stretch Action", &player.transform());
        auto& stretch = stretchObject.addComponent<actionSystem>();
        addActionStateEntry(stretch, "Stretch", "Stretch", 1.5f);
        stretchAction = &stretch;
        auto& category = r.customActionStateCategoryInfoList.emplace_back();
        category.Name = "Gestures";
        auto& custom = category.actionStateInfoList.emplace_back();
        custom.Name = "Stretch";
        custom.categoryName = "Gestures";
        custom.mainActionSystem = &stretch;
        r.updateActionList(true);

        // The takedown, asked of the player's own shared action system with the bandit as the
        // partner; the guards around are paused while it plays.
        auto& system = player.addComponent<sharedActionSystem>();
        system.characterTransform = &player;
        system.pauseAIAroundDuringActionActive = true;
        sharedActionSystemInfo& takedown = system.sharedActionSystemInfoList.emplace_back();
        takedown.Name = "Takedown";
        takedown.setThisCharacterAsFirstCharacter = true;
        takedown.checkCharacterOrientation = true;
        takedown.actionToPlayInFrontOfCharacter = true;
        if (sharedActionContent* c = takedownContent.get()) {
            takedown.mainSharedActionContent = c;
            takedown.sharedActionGameObject = &c->sceneObject();
        }
        r.mainSharedActionSystem = &system;
        shared = &system;
        auto& b = player.addComponent<sharedActionButtonActivator>();
        b.mainSharedActionSystem = &system;
        b.setExternalCharacter(banditObject.get());
        r.mainSharedActionButtonActivator = &b;
        button = &b;
        if (SceneObject* bandit = banditObject.get())
            if (auto* banditAnimator = bandit->getComponent<engine::Animator>())
                addActionStates(*banditAnimator, kActionClips);

        report("actions: the player can play actions");
    }
};

}  // namespace

void buildActionsArea(std::vector<std::string>& journal) {
    SceneObject& holder = SceneObject::create("Actions Area");
    auto& report = holder.addComponent<ActionsReporter>();
    report.journal = &journal;
    reporter = &report;
    buildLever(journal, report);
    buildBandit(journal);
}

void addActionsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& area = player.addComponent<ActionsArea>();
    area.journal = &journal;
    bindActionKeys(player, area);
}

std::vector<DemoPilot::Step> actionsAreaSteps() {
    using S = DemoPilot;
    const float t = kActionsAreaStart;
    return {
        S::walkToStep(t, "run west along the strip", Vector3(0, 0, -2.5f), true, 0.6f),
        S::walkToStep(t + 0.1f, "walk to the lever", kLeverSpot, false, 0.3f),
        S::walkToStep(t + 13, "walk around the bandit", Vector3(5.5f, 0, -7.5f), false, 0.4f),
        S::walkToStep(t + 13.1f, "walk up behind the bandit", kBehindBanditSpot, false, 0.3f),
        S::walkToStep(t + 25, "walk back to the strip", Vector3(4, 0, -2.5f), false, 0.5f),
    };
}

}  // namespace content
