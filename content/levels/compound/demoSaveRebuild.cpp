#include "content/levels/compound/demoSaveRebuild.h"

#include "content/levels/areaDriver.h"
#include "content/levels/compound/compoundLevel.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/doors/doorSystem.h"
#include "src/input/playerInputManager.h"
#include "src/save/checkpoints/checkpointElement.h"
#include "src/save/checkpoints/checkpointSystem.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

const char* const kDoors[] = {"Hall Door", "Storehouse Door"};
const char* const kBandits[] = {"Bandit 1", "Bandit 2"};

std::string where(const SceneObject& object) {
    const Vector3 p = object.transform().position();
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("(").append(format("%.1f", p.x)) + ", " + format("%.1f", p.z) + ")";
}

bool doorOpen(const doorSystem& door) {
    return door.doorState == doorSystem::doorCurrentState::opened;
}

// The doors' and the bandits' states, as the journal shows them.
std::string compoundState() {
    std::string text;
    for (const char* name : kDoors)
        if (SceneObject* o = SceneObject::find(name))
            if (auto* door = o->getComponent<doorSystem>())
                text += std::string(text.empty() ? "" : ", ") + name +
                        (doorOpen(*door) ? " open" : " closed");
    for (const char* name : kBandits)
        if (SceneObject* o = SceneObject::find(name))
            if (auto* life = o->getComponent<health>())
                text += std::string(", ") + name + (life->dead ? " down" : " standing");
    return text;
}

// The checkpoint and the save keys: the checkpoint's callback and the keys write the journal,
// F5 makes the full save and F8 loads it.
class RebuildHand : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<saveGameSystem> saves;
    Vector3 deathPlace;
    bool dead = false;
    bool loaded = false;
    float loadedAt = 0;

    void update() override {
        SceneObject& player = sceneObject();
        auto* life = player.getComponent<health>();
        if (life && life->dead && !dead) {
            dead = true;
            deathPlace = player.transform().position();
            journal->push_back(timeStamp() + "rebuild: the player dies at " + where(player));
        } else if (dead && life && !life->dead) {
            dead = false;
            journal->push_back(
                timeStamp() + "rebuild: the player respawned at " + where(player) + ", " +
                format("%.1f", (player.transform().position() - deathPlace).magnitude()) +
                " m from where he died");
        }
        if (engine::Input::getKeyDown(kRebuildSaveKey)) save(player);
        if (engine::Input::getKeyDown(kRebuildLoadKey)) load();
        // A moment after the load, once the doors have slid open again.
        if (loaded && engine::Time::time() >= loadedAt + 2) {
            loaded = false;
            journal->push_back(timeStamp() + "rebuild: after the load the player is at " +
                               where(player) + "; " + compoundState());
        }
    }

  private:
    void save(SceneObject& player) {
        saveGameSystem* hub = saves.get();
        if (!hub) return;
        hub->setSaveGameTransformInfo(&player.transform(), true);
        hub->ensureSaveSlotExists(kRebuildSlot);
        hub->selectSaveSlot(kRebuildSlot);
        hub->saveGame();
        journal->push_back(
            timeStamp() +
            "rebuild: " + (hub->lastSaveSucceeded() ? "saved to slot " : "could not save slot ") +
            std::to_string(kRebuildSlot + 1) + " at " + where(player) + "; " + compoundState());
    }
    void load() {
        saveGameSystem* hub = saves.get();
        if (!hub) return;
        journal->push_back(timeStamp() + "rebuild: loading slot " +
                           std::to_string(kRebuildSlot + 1) + "; before the load " +
                           compoundState());
        // The compound built again from the slot goes on from the load's moment.
        LevelClock::noteResume();
        hub->ensureSaveSlotExists(kRebuildSlot);
        hub->loadGameBySlotIndex(kRebuildSlot);
    }
};

// The pilot's finger on the area's keys, and the hand that closes the compound's doors and
// downs its bandits when the earlier areas have not (the area played on its own).
class RebuildFinger : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // The steps in order: the death, the get-up, the compound settled, the save, the load.
    enum class Phase {
        dying,
        gettingUp,
        settling,
        saving,
        releasingSave,
        loading,
        releasingLoad,
        done
    };
    Phase phase = Phase::dying;

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        const float now = levelTime();
        lookAtTheCompound(now);
        const Frame frame{now, AreaDriver::hands()};
        static constexpr PhaseStep steps[] = {
            &RebuildFinger::dying,         &RebuildFinger::gettingUp,     &RebuildFinger::settling,
            &RebuildFinger::saving,        &RebuildFinger::releasingSave, &RebuildFinger::loading,
            &RebuildFinger::releasingLoad, &RebuildFinger::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)(frame);
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (RebuildFinger::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void dying(const Frame& f) {
        if (f.now < kRebuildDeathTime) return;
        if (auto* life = sceneObject().getComponent<health>()) life->killByButton();
        phase = Phase::gettingUp;
    }
    void gettingUp(const Frame& f) {
        // The death screen's get-up, a few seconds after the fall.
        if (f.now < kRebuildDeathTime + 3) return;
        applyDamage::resurrectCharacter(&sceneObject());
        phase = Phase::settling;
    }
    void settling(const Frame& f) {
        if (f.now < kRebuildSaveTime - 1) return;
        settleCompound();
        phase = Phase::saving;
    }
    void saving(const Frame& f) {
        if (f.now < kRebuildSaveTime) return;
        f.script.pressKey(kRebuildSaveKey);
        phase = Phase::releasingSave;
    }
    void releasingSave(const Frame& f) {
        f.script.releaseKey(kRebuildSaveKey);
        phase = Phase::loading;
    }
    void loading(const Frame& f) {
        if (f.now < kRebuildLoadTime) return;
        f.script.pressKey(kRebuildLoadKey);
        phase = Phase::releasingLoad;
    }
    void releasingLoad(const Frame& f) {
        f.script.releaseKey(kRebuildLoadKey);
        phase = Phase::done;
    }
    void done(const Frame&) {}

    bool looking = false;

    // Around the save and the load the view turns south, to the doors and the bandits, by the
    // look input as a hand on the mouse would.
    void lookAtTheCompound(float now) {
        auto* weapons = sceneObject().getComponent<playerWeaponsManager>();
        auto* router = weapons ? weapons->playerInput.get() : nullptr;
        engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
        if (!router || !view) return;
        const bool wanted = now >= kRebuildSaveTime - 4 && now < kRebuildEnd - 2;
        if (wanted) {
            steerLookToward(*router, *view, Vector3(17, 1.5f, -28), LookSteering{0.03f, 3});
            looking = true;
        } else if (looking) {
            releaseLook(*router);
            looking = false;
        }
    }

    // In the whole run the devices and AI areas have opened the doors and downed the bandits.
    void settleCompound() {
        bool changed = false;
        for (const char* name : kDoors)
            if (SceneObject* o = SceneObject::find(name))
                if (auto* door = o->getComponent<doorSystem>(); door && !doorOpen(*door)) {
                    door->locked = false;
                    door->openDoorsIfClosed();
                    changed = true;
                }
        for (const char* name : kBandits)
            if (SceneObject* o = SceneObject::find(name))
                if (auto* life = o->getComponent<health>(); life && !life->dead) {
                    life->killByButton();
                    changed = true;
                }
        if (changed)
            journal->push_back(timeStamp() +
                               "rebuild: the doors opened and the bandits downed for the save "
                               "(the area played on its own)");
    }
};

// In the scripted run a death that the area does not script (a bandit's shots in another of the
// compound's areas) would leave the run on the death screen: a few seconds after it opens the
// pilot clicks its Get Up, which respawns him at the checkpoint once he has reached it and else
// gets him up where he lies. The area's own death is got up from by its finger.
class DeathScreenGetUp : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    static constexpr float kWait = 3;

    void update() override {
        if (pressed) {
            releaseMouse();
            pressed = false;
            return;
        }
        auto* hub = getComponent<menuPause>();
        if (AreaDriver::playedByHand() || !hub || !hub->dead || scriptedDeath()) {
            shownFor = 0;
            return;
        }
        // Real time: the death screen may stop the game's clock.
        shownFor += engine::Time::unscaledDeltaTime();
        if (shownFor < kWait) return;
        SceneObject* button = SceneObject::find("Get Up Button");
        if (!button || !button->activeInHierarchy()) return;
        pressed = pressMouseOn(*button);
        if (!pressed) return;
        shownFor = 0;
        journal->push_back(timeStamp() + "rebuild: the death screen is up: click Get Up");
    }

  private:
    float shownFor = 0;
    bool pressed = false;

    bool scriptedDeath() const {
        const auto* finger = getComponent<RebuildFinger>();
        return finger && finger->phase == RebuildFinger::Phase::gettingUp;
    }
};

}  // namespace

void buildSaveRebuildArea(std::vector<std::string>& journal) {
    // The checkpoint on the strip; a death after it respawns the player there.
    auto& checkpoints = SceneObject::create("Rebuild Checkpoints").addComponent<checkpointSystem>();
    checkpoints.deathLoackCheckpointType = checkpointSystem::deathLoadCheckpoint::respawn;
    checkpoints.layerToRespawn = engine::LayerMask::getMask({"Default"});
    SceneObject& point = SceneObject::create("Checkpoint 1");
    point.setLayer(kTriggerVolumeLayer);
    point.transform().setPosition(Vector3(kRebuildCheckpointX, 1, kRebuildStripZ));
    auto& trigger = point.addComponent<engine::BoxCollider>(Vector3(2, 2, 2));
    trigger.setIsTrigger(true);
    auto& checkpoint = point.addComponent<checkpointElement>();
    checkpoint.checkpointID = 1;
    checkpoint.tagToSave = {"Player"};
    checkpoint.mainCollider = &trigger;
    checkpoint.checkpointManager = &checkpoints;
    checkpoint.useEventOnCheckpointActivated = true;
    checkpoint.eventOnCheckpointActivated.addListener(
        [&journal] { journal.push_back(timeStamp() + "rebuild: checkpoint 1 reached"); });
    checkpoints.checkPointList.emplace_back(&point.transform());
    checkpoints.checkPoinElementtList.emplace_back(&checkpoint);

    // The doors and the bandits keep their state through a save: a door its "Open" flag, a
    // bandit its "Down" flag.
    for (const char* name : kDoors) {
        SceneObject* object = SceneObject::find(name);
        auto* door = object ? object->getComponent<doorSystem>() : nullptr;
        if (!door) continue;
        elementOnScene& element = addLevelElement(*object, "Open");
        engine::Ref<doorSystem> ref(door);
        engine::Ref<elementOnScene> self(&element);
        element.statInfoList[0].eventToGetBoolStat.addListener([ref, self] {
            if (ref && self) self->setCurrentBoolValueToSave(doorOpen(*ref));
        });
        element.statInfoList[0].eventToInitializeBoolStat.addListener([ref](bool open) {
            if (!ref || !open) return;
            ref->locked = false;
            ref->openDoorsIfClosed();
        });
    }
    for (const char* name : kBandits) {
        SceneObject* object = SceneObject::find(name);
        auto* life = object ? object->getComponent<health>() : nullptr;
        if (!life) continue;
        elementOnScene& element = addLevelElement(*object, "Down");
        engine::Ref<health> ref(life);
        engine::Ref<elementOnScene> self(&element);
        element.statInfoList[0].eventToGetBoolStat.addListener([ref, self] {
            if (ref && self) self->setCurrentBoolValueToSave(ref->dead);
        });
        element.statInfoList[0].eventToInitializeBoolStat.addListener([ref](bool down) {
            if (ref && down && !ref->dead) ref->killByButton();
        });
    }

    // Built again from the area's slot: the clock goes on from the load.
    if (LevelClock::resumedAt() >= kRebuildLoadTime) {
        journal.push_back(timeStamp() + "rebuild: the compound is built again from slot " +
                          std::to_string(kRebuildSlot + 1));
    }
}

void addSaveRebuildDriver(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* saves = object.getComponent<saveGameSystem>();
    auto& hand = object.addComponent<RebuildHand>();
    hand.journal = &player.journal;
    hand.saves = saves;
    object.addComponent<DeathScreenGetUp>().journal = &player.journal;
    // The level goes on after the area's load (the pilot leaves the steps before it out): the
    // player's sections read the slot as the game manager was created.
    if (LevelClock::resumedAt() >= kRebuildLoadTime) {
        hand.loaded = saves != nullptr;
        hand.loadedAt = engine::Time::time();
        auto& finger = object.addComponent<RebuildFinger>();
        finger.journal = &player.journal;
        finger.phase = RebuildFinger::Phase::done;
        return;
    }
    object.addComponent<RebuildFinger>().journal = &player.journal;
    using S = DemoPilot;
    player.pilot.addSteps({
        S::walkToStep(kRebuildStart, "walk west along the strip to the checkpoint",
                      Vector3(kRebuildCheckpointX, 0, kRebuildStripZ), true),
        S::walkToStep(kRebuildStart + 6, "walk east from the checkpoint",
                      Vector3(10, 0, kRebuildStripZ), true),
        S::walkToStep(kRebuildSaveTime - 4, "walk back to the save spot on the strip",
                      Vector3(6, 0, kRebuildStripZ), true),
        S::walkToStep(kRebuildSaveTime + 1, "walk east after the save",
                      Vector3(12, 0, kRebuildStripZ), true),
        DemoPilot::Step{kRebuildEnd - 2, "stop on the strip after the load", 0, 0, false, false},
    });
}

}  // namespace content
