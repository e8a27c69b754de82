#include "content/levels/outskirts/demoPowers.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerPowers.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The view rests this far north of the post: the orb leaves well off the line to it.
const Vector3 kAimOffset{0, 0.2f, 2.6f};

// Plays the show through the input layer: the stick (the pilot's walk), the look input and
// the area's keys.
class PowersArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<otherPowers> powers;
    Ref<playerCamera> camera;
    Ref<health> post;

    void start() override {
        // A level built again from a later load goes on after the area, one from a load made
        // in the middle of the show (or as it was leaving) from its phase. No save keeps the
        // powers learnt: the seeker the player learnt at the show's start is learnt again.
        progress.keep(phase);
        const bool inTheShow = LevelClock::resumedAt() < kPowersEnd && phase < Phase::leaving;
        if (inTheShow && phase == Phase::starting) return;
        if (!inTheShow) phase = Phase::done;
        if (!powers) return;
        for (auto& power : powers->shootsettings.powersList)
            if (power.Name == kSeekerName) power.powerEnabled = true;
        powers->updateAmountPowersEnabled();
        note("the " + std::string(kSeekerName) +
             " learnt before the load is learnt again (no save keeps the powers)");
    }

    AreaSetOutByHand byHand;
    void update() override {
        progress.keep(phase);
        if (byHand.played([&] {
                if (post) post->sceneObject().setActive(true);
            }))
            return;
        const float now = levelTime();
        if (now < kPowersStart || phase == Phase::done || !motor || !router || !powers) return;
        if (now > kPowersEnd - 0.5f && phase != Phase::leaving) finish("out of time");
        static constexpr PhaseStep steps[] = {&PowersArea::starting,  &PowersArea::walking,
                                              &PowersArea::selecting, &PowersArea::aiming,
                                              &PowersArea::firing,    &PowersArea::flying,
                                              &PowersArea::leaving,   &PowersArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (PowersArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame& f) {
        learnSeeker();
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(f.now, "walk to the firing spot", kSeekerSpot, false,
                                               0.4f)});
        enter(Phase::walking);
    }

    void walking(const Frame&) {
        if (flatDistance(transform().position(), kSeekerSpot) < 0.5f && !walkingOn()) {
            note(format("at the firing spot, the post %.1f m east",
                        kSeekerPost.x - transform().position().x));
            tap(KeyCode::N);
            enter(Phase::selecting);
        }
    }

    void selecting(const Frame&) {
        if (release(KeyCode::N)) return;
        if (const otherPowers::Powers* power = powers->getCurrentPower())
            note("next-power key: " + power->Name + " selected");
        tap(KeyCode::U);
        enter(Phase::aiming);
    }

    void aiming(const Frame&) {
        if (release(KeyCode::U)) return;
        const bool onAim =
            steerLookToward(*router, *motor->mainCameraTransform, kSeekerPost + kAimOffset);
        if ((onAim && powers->isAimingPower()) || levelTime() > since + 2.5f) {
            releaseLook(*router);
            note(format("aiming the power, the view %.0f degrees off the post", offAngle()));
            energyBefore = powers->getCurrentEnergyAmount();
            tap(KeyCode::B);
            enter(Phase::firing);
        }
    }

    void firing(const Frame&) {
        if (release(KeyCode::B)) return;
        if (SceneObject* target = powers->closestEnemy.get())
            note("seeker fired: energy " + format("%.0f", energyBefore) + " -> " +
                 format("%.0f", powers->getCurrentEnergyAmount()) + ", homing on " +
                 target->name());
        else
            note("seeker fired with no target found");
        enter(Phase::flying);
    }

    void flying(const Frame&) {
        if (post && post->healthAmount < post->maxHealthAmount) {
            note(format("the seeker curved onto the post: its health %.0f", 100) +
                 format(" -> %.0f", post->healthAmount));
            finish("aim put down");
        } else if (levelTime() > since + 3) {
            finish("the seeker missed");
        }
    }

    void leaving(const Frame&) {
        if (release(KeyCode::U)) return;
        note(format("back on the strip at x %.1f", transform().position().x));
        if (post) post->sceneObject().setActive(false);
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase { starting, walking, selecting, aiming, firing, flying, leaving, done };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoPowers"};
    float since = 0;
    float energyBefore = 0;
    HeldKey held;

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "powers: " + what);
    }
    static float flatDistance(Vector3 a, Vector3 b) {
        a.y = b.y = 0;
        return Vector3::distance(a, b);
    }
    bool walkingOn() const {
        return router->manualMovementHorizontalInput != 0 ||
               router->manualMovementVerticalInput != 0;
    }
    // A key goes down for one frame, then up.
    void tap(KeyCode key) { held.tap(key); }
    bool release(KeyCode key) { return held.release(key); }
    float offAngle() const {
        const engine::Transform& view = *motor->mainCameraTransform;
        Vector3 toPost = kSeekerPost - view.position(), forward = view.forward();
        toPost.y = forward.y = 0;
        return Vector3::angle(forward, toPost);
    }
    // The seeker is learned when the show begins, so no earlier number key selects it.
    void learnSeeker() {
        for (auto& power : powers->shootsettings.powersList)
            if (power.Name == kSeekerName) power.powerEnabled = true;
        powers->updateAmountPowersEnabled();
        note("learned the power " + std::string(kSeekerName));
        if (post) post->sceneObject().setActive(true);
    }
    void finish(const char* why) {
        releaseLook(*router);
        held.releaseAny();
        if (powers->isAimingPower()) {
            note(why);
            tap(KeyCode::U);
        }
        enter(Phase::leaving);
    }
};

// The post, kept out of the level (and its navigation mesh) until the show: the strip is the
// way between the other areas.
Ref<SceneObject>& seekerPost() {
    static Ref<SceneObject> post;
    return post;
}

}  // namespace

void buildPowersArea(std::vector<std::string>& journal) {
    SceneObject& post = box("Seeker Post", kSeekerPost, Vector3(0.8f, 2, 0.8f));
    post.setTag(kPostTag);
    auto& life = post.addComponent<health>();
    life.impactDecalIndex = -1;
    life.healthAmount = life.maxHealthAmount = 100;
    life.placeToShoot = &post.transform();
    post.setActive(false);
    seekerPost() = &post;
    journal.push_back("Powers area built: a seeker's target post on the strip");
}

void addPowersAreaDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    otherPowers* powers = registry ? registry->getOtherPowers() : nullptr;
    if (!powers) return;
    auto& area = player.addComponent<PowersArea>();
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = player.getComponent<playerController>();
    area.router = player.getComponent<playerInputManager>();
    area.powers = powers;
    area.camera = registry->getPlayerCamera();
    if (SceneObject* target = seekerPost().get()) area.post = target->getComponent<health>();
}

}  // namespace content
