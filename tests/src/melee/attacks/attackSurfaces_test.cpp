// The held weapon's hits on surfaces: the surface record chosen by the target's material (its own
// surface data, its character's, or "Regular"), the 0.5 s sound gate of one attack, muted sounds,
// bounces that unblockable attacks never make, the push sent to the target and the heal by the
// damage dealt, the cut of attacks that cut, and sounds in order that advance on every report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

// A target that records the push messages it receives.
class PushRecorder : public engine::Behaviour {
  public:
    std::vector<Vector3> pushes;
    void pushCharacter(Vector3 force) { pushes.push_back(force); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("pushCharacter", &PushRecorder::pushCharacter);
        return &table;
    }
};

class AttackSurfaces : public MeleeScene {
  protected:
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    std::vector<std::string> bounces;

    void SetUp() override {
        makeHero();
        sword = &makeSword({attack("Regular", 10, 1, 0.1f, 0.9f)});
        for (const char* name : {"Metal", "Wood", "Regular", "Swing On Air"}) {
            grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack s;
            s.surfaceName = name;
            s.soundsAudioElements.resize(2);
            s.surfaceActivatesBounceOnCharacter = true;
            runner->surfaceInfoOnMeleeAttackList.push_back(s);
        }
        for (auto& s : runner->surfaceInfoOnMeleeAttackList) {
            const std::string name = s.surfaceName;
            s.eventOnBounceCharacter.addListener([this, name] { bounces.push_back(name); });
        }
        arm(*sword);
    }

    engine::SceneObject& thing(const char* name, const char* surface, bool enabled = true) {
        auto& o = object(name);
        o.transform().setPosition({0, 1, 1});
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        if (surface) {
            auto& data = o.addComponent<meleeAttackSurfaceInfo>();
            data.surfaceName = surface;
            data.surfaceEnabled = enabled;
        }
        return o;
    }

    // One contact of the blade with `target`, as the trigger reports it.
    void contact(engine::SceneObject& target) {
        runner->currentHitCombat->setLastSurfaceDetected(&target);
        runner->setNoDamageDetectedOnTriggerById(&target);
    }
};

// The record by material: the target's own data, its character's data, "Regular" for a character
// without data; a disabled surface plays the swing sound and no bounce; a loose object that
// belongs to no character and has no data makes no reaction at all.
TEST_F(AttackSurfaces, RecordByMaterial) {
    auto& plate = thing("Plate", "Metal");
    auto& crate = thing("Crate", "Wood");
    auto& dull = thing("Dull", "Metal", false);
    auto& rock = thing("Rock", nullptr);
    health& bandit = target("Bandit", {0, 0, 2});
    struct Case {
        engine::SceneObject* target;
        const char* record;  // nullptr: no reaction
        bool bounce;
    } cases[] = {{&plate, "Metal", true},
                 {&crate, "Wood", true},
                 {&bandit.sceneObject(), "Regular", true},
                 {&dull, "Swing On Air", false},
                 {&rock, nullptr, false}};
    for (const Case& c : cases) {
        bounces.clear();
        runner->lastSurfaceDetecetedIndex = -1;
        contact(*c.target);
        if (!c.record) {
            EXPECT_EQ(runner->lastSurfaceDetecetedIndex, -1) << c.target->name();
            continue;
        }
        ASSERT_GE(runner->lastSurfaceDetecetedIndex, 0) << c.target->name();
        EXPECT_EQ(runner
                      ->surfaceInfoOnMeleeAttackList[static_cast<std::size_t>(
                          runner->lastSurfaceDetecetedIndex)]
                      .surfaceName,
                  c.record)
            << c.target->name();
        EXPECT_EQ(bounces.size(), c.bounce ? 1u : 0u) << c.target->name();
    }
}

// The same surface twice within 0.5 s of one attack plays once; another surface plays at once;
// muted, nothing is recorded; an unblockable attack never bounces.
TEST_F(AttackSurfaces, SoundGateMuteAndUnblockable) {
    auto& plate = thing("Plate", "Metal");
    auto& crate = thing("Crate", "Wood");
    contact(plate);
    const float first = runner->lastTimeSurfaceAudioPlayed;
    step(6);
    contact(plate);
    EXPECT_EQ(runner->lastTimeSurfaceAudioPlayed, first);
    contact(crate);
    EXPECT_GT(runner->lastTimeSurfaceAudioPlayed, first);
    const float second = runner->lastTimeSurfaceAudioPlayed;
    step(40);
    runner->setMeleeAttackSoundPausedState(true);
    contact(plate);
    EXPECT_EQ(runner->lastTimeSurfaceAudioPlayed, second);
    runner->setMeleeAttackSoundPausedState(false);
    bounces.clear();
    sword->attackInfoList[0].attackCantBeBlocked = true;
    runner->currentAttackInfoIndex = 0;
    contact(plate);
    EXPECT_TRUE(bounces.empty());
}

// The push: (forward x 4 + up) x 2 with an extra direction (0, 1, 0) and extra force 2.
TEST_F(AttackSurfaces, PushWithExtraDirection) {
    auto& dummy = thing("Dummy", "Wood");
    auto& recorder = dummy.addComponent<PushRecorder>();
    attackInfo& a = sword->attackInfoList[0];
    a.pushCharactersOnDamage = true;
    a.ignoreMeleeWeaponAttackDirection = true;
    a.useExtraPushDirection = true;
    a.extraPushDirection = {0, 1, 0};
    a.extraPushForce = 2;
    runner->currentAttackInfoIndex = 0;
    contact(dummy);
    ASSERT_EQ(recorder.pushes.size(), 1u);
    const Vector3 expected = (hero->transform().forward() * 4 + Vector3(0, 1, 0)) * 2;
    EXPECT_NEAR(Vector3::distance(recorder.pushes[0], expected), 0, 1e-4f);
}

// A hit heals the attacker by the damage dealt only when the ignore switches are off.
TEST_F(AttackSurfaces, HealByDamageDealt) {
    health& own = hero->addComponent<health>();
    own.healthAmount = 50;
    runner->mainHealth = &own;
    auto& dummy = thing("Dummy", "Wood");
    attackInfo& a = sword->attackInfoList[0];
    a.getHealthFromDamagingObjects = true;
    a.healthFromDamagingObjectsMultiplier = 0.5f;
    runner->currentAttackInfoIndex = 0;
    runner->currentHitCombat->hitDamage = 10;
    contact(dummy);
    EXPECT_NEAR(own.healthAmount, 50, 1e-4f) << "ignored by default";
    runner->ignoreGetHealthFromDamagingObjectsOnWeaponInfo = false;
    contact(dummy);
    EXPECT_NEAR(own.healthAmount, 55, 1e-4f);
}

// An attack that cuts slices on every report with a target, unless the runner ignores the cut
// mode of weapon attacks (its default).
TEST_F(AttackSurfaces, AnAttackThatCutsSlicesOnEveryHit) {
    auto& slicer = hero->addComponent<sliceSystem>();
    runner->mainSliceSystem = &slicer;
    auto& crate = thing("Crate", "Wood");
    sword->attackInfoList[0].useCutModeOnAttack = true;
    runner->currentAttackInfoIndex = 0;
    contact(crate);
    EXPECT_FALSE(runner->cutActivatedOnAttackChecked) << "ignored by default";
    runner->setIgnoreCutModeOnMeleeWeaponAttackState(false);
    step(1);
    contact(crate);
    EXPECT_TRUE(runner->cutActivatedOnAttackChecked);
    EXPECT_FLOAT_EQ(runner->lastTimeCutActiveOnAttack, now());
    EXPECT_TRUE(slicer.currentSliceActivatedExternally);
    // A swing in the air has no target and cuts nothing.
    runner->checkSurfaceFoundOnAttack(false);
    EXPECT_FALSE(runner->cutActivatedOnAttackChecked);
    // Without the attack's switch no cut either.
    sword->attackInfoList[0].useCutModeOnAttack = false;
    contact(crate);
    EXPECT_FALSE(runner->cutActivatedOnAttackChecked);
}

// Sounds in order move on with every report, also one that the 0.5 s gate keeps silent.
TEST_F(AttackSurfaces, SoundsInOrderAdvanceOnEveryReport) {
    auto& plate = thing("Plate", "Metal");
    auto& metal = runner->surfaceInfoOnMeleeAttackList[0];
    metal.useSoundsListOnOrder = true;
    metal.soundsAudioElements.resize(3);
    metal.currentSoundIndex = 0;
    contact(plate);
    EXPECT_EQ(metal.currentSoundIndex, 1);
    const float played = runner->lastTimeSurfaceAudioPlayed;
    step(6);
    contact(plate);  // gated: no sound, but the next one is chosen
    EXPECT_EQ(runner->lastTimeSurfaceAudioPlayed, played);
    EXPECT_EQ(metal.currentSoundIndex, 2);
    step(40);
    contact(plate);
    EXPECT_EQ(metal.currentSoundIndex, 0);
    EXPECT_GT(runner->lastTimeSurfaceAudioPlayed, played);
}

}  // namespace
