// Timed removal, dissolve and fade: when objects go, how (destroyed, switched off, pooled),
// what the disable step makes up for, and what the dissolve and fade write to materials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/shader.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "src/core/behaviours/lifetime/dissolveObject.h"
#include "src/core/behaviours/lifetime/fadeObject.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Time;

// Runs timed removal, dissolve and fade frame by frame and checks what is left of each object.
// Tests set the component's fields, let frames pass with step(count, seconds), and then look at a
// Ref, which turns false once its object is destroyed. Where an object should be switched off or
// pooled instead, its active state or the next spawned instance is checked. The time scale is
// global, so tests that pause set it back to 1.
class RemovalTest : public testing_support::SceneFixture {};

// ---- timed removal ----

TEST_F(RemovalTest, TimedRemovalDestroysAfterTheDelayAndHoldsWhilePaused) {
    SceneObject& obj = object("Shell");
    Ref<SceneObject> ref = &obj;
    destroyGameObject& d = obj.addComponent<destroyGameObject>();
    d.timer = 0.5f;
    step(1, 0.1f);  // first frame starts the wait
    EXPECT_TRUE(d.destroyCoroutineActive);
    // These frames bring the wait to 0.3 of 0.5 seconds, so the object must still be there; the
    // two after them reach 0.5.
    step(3, 0.1f);
    EXPECT_TRUE(ref);
    step(2, 0.1f);
    EXPECT_FALSE(ref);

    // At time scale 0 the wait holds, and a direct destroy does nothing.
    SceneObject& paused = object("Paused");
    Ref<SceneObject> pausedRef = &paused;
    destroyGameObject& p = paused.addComponent<destroyGameObject>();
    // No wait starts by itself, which leaves the direct call below as the one thing that could
    // remove the object.
    p.destroyObjectAtStart = false;
    Time::setTimeScale(0);
    step(2, 0.1f);
    p.destroy();
    step(1, 0.1f);
    EXPECT_TRUE(pausedRef);
    // The flag records that destroy() was called, not that the object went.
    EXPECT_TRUE(p.destroyObjectFunctionCalled);
    Time::setTimeScale(1);
}

TEST_F(RemovalTest, StartingAgainOnlyRestartsThroughDestroyObjectInTime) {
    SceneObject& obj = object("Decal");
    Ref<SceneObject> ref = &obj;
    destroyGameObject& d = obj.addComponent<destroyGameObject>();
    d.timer = 0.3f;
    step(1, 0.1f);
    step(1, 0.1f);
    // A restart here would leave 0.2 of a new 0.3 second wait done after the next two frames, and
    // the object would still exist.
    d.checkToDestroyObjectInTime(false);  // ignored while waiting
    step(2, 0.1f);
    EXPECT_FALSE(ref);

    SceneObject& other = object("Decal 2");
    Ref<SceneObject> otherRef = &other;
    destroyGameObject& e = other.addComponent<destroyGameObject>();
    e.timer = 0.3f;
    step(1, 0.1f);
    step(2, 0.1f);
    // By now 0.2 of 0.3 seconds have passed. Two more frames would end the old wait but bring the
    // new one only to 0.2, so the object outlives them and goes within the following two.
    e.destroyObjectInTime();  // restarts the full wait
    step(2, 0.1f);
    EXPECT_TRUE(otherRef);
    step(2, 0.1f);
    EXPECT_FALSE(otherRef);

    // A cancelled removal never happens.
    SceneObject& kept = object("Kept");
    Ref<SceneObject> keptRef = &kept;
    destroyGameObject& k = kept.addComponent<destroyGameObject>();
    step(1, 0.1f);
    k.cancelDestroy();
    step(10, 0.1f);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(k.destroyCoroutineActive);
}

TEST_F(RemovalTest, DeactivateModeSwitchesOffOrPoolsTheObjectAndItsList) {
    SceneObject& obj = object("Main");
    SceneObject& extra = object("Extra");
    destroyGameObject& d = obj.addComponent<destroyGameObject>();
    d.destroyObjectAtStart = false;
    d.changeDestroyForSetActiveFunction(true);
    d.useGameObjectList = true;
    d.addObjectToGameObjectList(&extra);
    // Adding the same object twice keeps a single entry.
    d.addObjectToGameObjectList(&extra);
    EXPECT_EQ(d.gameObjectList.size(), 1u);

    Time::setTimeScale(0);  // switching off works while paused too
    d.destroy();
    // Checked without a frame in between, because switching off happens inside destroy().
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_FALSE(extra.activeSelf());
    // Time has to run again for the 0.2 second wait of the pooled copy below.
    Time::setTimeScale(1);

    // Pool mode returns pooled instances to their pool.
    SceneObject& prefab = SceneObject::createTemplate("Spark");
    prefab.addComponent<destroyGameObject>().timer = 0.2f;
    SceneObject* spark = QRN_PoolingSystem::Spawn(&prefab, {}, Quaternion::identity());
    // Set on the spawned copy before its first frame. It also turns on the switch-off mode, as the
    // next check shows.
    spark->getComponent<destroyGameObject>()->setSendObjectToPoolSystemToDisableState(true);
    EXPECT_TRUE(spark->getComponent<destroyGameObject>()->disableInsteadOfDestroyActive);
    step(4, 0.1f);
    EXPECT_FALSE(spark->activeSelf());
    // Getting the same pointer back shows that the instance went into the pool and was not merely
    // switched off.
    EXPECT_EQ(QRN_PoolingSystem::Spawn(&prefab, {}, Quaternion::identity()), spark);
}

TEST_F(RemovalTest, ChildrenOnlyModeKeepsTheObject) {
    SceneObject& obj = object("Holder");
    Ref<SceneObject> a = &object("A", &obj.transform());
    // B hangs below A rather than below the holder, so the removal has to reach deeper levels too.
    Ref<SceneObject> b = &object("B", &a->transform());
    destroyGameObject& d = obj.addComponent<destroyGameObject>();
    d.destroyObjectAtStart = false;
    d.destroyJustAllChildObjects = true;
    step();
    d.destroy();
    step();
    EXPECT_TRUE(obj.alive());
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(RemovalTest, SwitchingOffTheParentOfAPendingRemovalStillRemoves) {
    // Table: timer, whether the object survives its parent being switched off mid-wait.
    struct Case {
        float timer;
        bool survives;
    };
    // With 0.5 the parent is switched off about 0.01 seconds into the wait, and the disable step
    // completes the removal that was cut short. With 0 there is no wait to make up for, and the
    // child stays.
    for (const Case& c : {Case{0.5f, false}, Case{0.0f, true}}) {
        SceneObject& parent = object("Parent");
        SceneObject& child = object("Child", &parent.transform());
        Ref<SceneObject> ref = &child;
        destroyGameObject& d = child.addComponent<destroyGameObject>();
        d.timer = c.timer;
        d.showDebugPrint = true;
        step(1, 0.01f);
        if (c.timer > 0) {
            EXPECT_TRUE(d.destroyCoroutineActive);
        }
        // Emptied so that the message checked below must come from switching off the parent.
        log.clear();
        parent.setActive(false);
        step(1, 0.01f);
        EXPECT_EQ(static_cast<bool>(ref), c.survives) << "timer " << c.timer;
        if (!c.survives) {
            EXPECT_TRUE(
                log.contains("DESTROYING OBJECT WHICH WAS SET TO BE DESTROYED BUT IT WAS STOPPED"));
        }
        // Also takes along the child that survives the zero timer case.
        engine::Object::destroy(&parent);
        step();
    }
}

// ---- dissolve ----

class DissolveTest : public testing_support::SceneFixture {
  protected:
    void SetUp() override {
        // Declares _Amount as a float, the property in which the tests read the fade's progress.
        dissolveShader = &engine::Shader::registerShader(
            "Test/Dissolve", {{"_Amount", engine::ShaderPropertyType::Float, {}, ""}});
        standard = engine::Shader::find("Standard");
    }
    // A body with one renderer of two materials, and a particle effect child that is skipped.
    SceneObject& body() {
        SceneObject& o = object("Barrel");
        // The rigidbody matters: with it the barrel is classed as a regular object, while the test
        // with a bare renderer shows an object that is left untouched.
        o.addComponent<engine::Rigidbody>().setIsKinematic(true);
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.setSharedMaterials({Material::create(standard), Material::create(standard)});
        SceneObject& fx = object("Smoke", &o.transform());
        fx.addComponent<engine::ParticleSystem>();
        // The smoke has a renderer and material of its own, so finding two materials instead of
        // three proves that the particle child was skipped.
        fx.addComponent<engine::MeshRenderer>().setSharedMaterial(Material::create(standard));
        return o;
    }
    // The component sits on an object of its own, so its lists and fade value can still be read
    // after the dissolved object is gone. The shader and colours must be set before
    // activateDissolve(), which writes them to the materials.
    dissolveObject& dissolver() {
        dissolveObject& d = objectWith<dissolveObject>("Dissolver");
        d.shaderToApply = dissolveShader;
        d.dissolveColor = {1, 0.5f, 0, 1};
        d.dissolveColorAlpha = 0.25f;
        return d;
    }
    engine::Shader* dissolveShader = nullptr;
    engine::Shader* standard = nullptr;
};

TEST_F(DissolveTest, MaterialsTakeTheShaderAndTheFadeGrowsUntilTheObjectGoes) {
    SceneObject& barrel = body();
    Ref<SceneObject> ref = &barrel;
    dissolveObject& d = dissolver();
    step();
    d.activateDissolve(&barrel);

    EXPECT_EQ(d.currentTypeObjectFound, dissolveObject::typeObjectFound::regularObject);
    ASSERT_EQ(d.materialList.size(), 2u);  // the particle child is left alone
    for (const Ref<Material>& m : d.materialList) {
        EXPECT_EQ(m->shader(), dissolveShader);
        EXPECT_EQ(m->getColor("_DissolveColor"), Color(1, 0.5f, 0, 1));
        EXPECT_FLOAT_EQ(m->getFloat("_DissolveColorAlpha"), 0.25f);
    }
    // originalShader runs parallel to materialList and keeps what each material used before the
    // swap; cancelDissolve() depends on it.
    EXPECT_EQ(d.originalShader[0].get(), standard);

    step(25, 0.02f);  // 0.5 s: 25 physics steps of 0.02 × 0.2
    EXPECT_NEAR(d.currentFadeValue, 0.1f, 1e-4f);
    EXPECT_NEAR(d.materialList[1]->getFloat("_Amount"), 0.1f, 1e-4f);
    EXPECT_TRUE(ref);
    // Fifty steps of 0.004 bring the fade to 0.2 at most, so the object goes because its time is
    // up, not because the fade is complete.
    step(25, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(DissolveTest, ALongDelayRemovesAtTheFirstStepAfterItWithoutAFade) {
    SceneObject& barrel = body();
    Ref<SceneObject> ref = &barrel;
    dissolveObject& d = dissolver();
    d.dissolveDelay = 2;
    step();
    // Taken before activation so that the delay is measured from the call. The loop below gives up
    // after 3 seconds, so a removal that does not happen fails the check instead of hanging.
    const float started = Time::time();
    d.activateDissolve(&barrel);
    while (ref && Time::time() < started + 3) step(1, 0.02f);
    EXPECT_FALSE(ref);
    // The delay of 2 seconds plus one step of 0.02 gives 2.02, and the tolerance allows for about
    // one step either way.
    EXPECT_NEAR(Time::time() - started, 2.02f, 0.03f);
}

TEST_F(DissolveTest, CancelGivesTheShadersBackAndAReusedDissolveFadesFromTheStart) {
    SceneObject& barrel = body();
    dissolveObject& d = dissolver();
    d.dissolveDelay = 1;
    // Long enough for the barrel to outlast both dissolves, since its materials are read at the
    // end.
    d.timeToDestroyObject = 10;
    step();
    d.activateDissolve(&barrel);
    step(5, 0.02f);
    // Cancelled before the fade began, the materials still get their shaders back.
    d.cancelDissolve();
    EXPECT_EQ(d.materialList[0]->shader(), standard);
    EXPECT_EQ(d.materialList[1]->shader(), standard);

    // A fade left above 1 by an earlier dissolve starts from 0 again.
    d.currentFadeValue = 5;
    d.dissolveDelay = 0;
    d.activateDissolve(&barrel);
    // The second activation reads the shaders afresh. Had the cancel not restored them, the
    // dissolve shader would be stored here as the original.
    EXPECT_EQ(d.originalShader[0].get(), standard);
    step(5, 0.02f);
    // Five steps of 0.004 from 0 give 0.02; carrying on from 5 would give 5.02.
    EXPECT_NEAR(d.materialList[0]->getFloat("_Amount"), 0.02f, 1e-4f);
}

TEST_F(DissolveTest, AnObjectOfNoKnownKindIsNotTouched) {
    SceneObject& plain = object("Plain");
    plain.addComponent<engine::MeshRenderer>().setSharedMaterial(Material::create(standard));
    Ref<SceneObject> ref = &plain;
    dissolveObject& d = dissolver();
    // The 20 steps below last 0.4 seconds, four times this limit, so a removal started by mistake
    // would show.
    d.timeToDestroyObject = 0.1f;
    step();
    d.activateDissolve(&plain);
    step(20, 0.02f);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(d.materialList.empty());
    EXPECT_FLOAT_EQ(d.currentFadeValue, 0);
}

// ---- fade ----

class FadeTest : public testing_support::SceneFixture {
  protected:
    // Each call creates a new material, so one object's fade cannot change the colour of another.
    fadeObject& fader(float alpha, const std::string& name = "Footprint") {
        SceneObject& o = object(name);
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.setSharedMaterial(Material::create(engine::Shader::find("Standard")));
        r.material()->setColor({1, 1, 1, alpha});
        return o.addComponent<fadeObject>();
    }
};

TEST_F(FadeTest, AlphaFallsWithTheFrameTimeUntilTheObjectIsDestroyed) {
    fadeObject& f = fader(1);
    Ref<SceneObject> ref = &f.sceneObject();
    f.vanishSpeed = 2;
    step();
    f.activeVanish(0);  // 0 keeps the configured speed
    // The first fade step happens inside activeVanish() itself, using the time of the frame just
    // run.
    EXPECT_FLOAT_EQ(f.meshRenderer->material()->color().a, 1 - 2 * Time::deltaTime());
    step(2, 0.1f);
    // That first step took 2/60 and two frames of 0.1 at speed 2 take 0.4, leaving about 0.567.
    // Three more frames take 0.6, which passes 0 and destroys the object.
    EXPECT_NEAR(f.meshRenderer->material()->color().a, 1 - 2 * (1.0f / 60) - 0.4f, 1e-4f);
    step(3, 0.1f);
    EXPECT_FALSE(ref);

    // With a speed of 0 the fade never ends.
    fadeObject& still = fader(1, "Still");
    Ref<SceneObject> stillRef = &still.sceneObject();
    step();
    // Here the configured speed is left at its default, and passing 0 does not replace it.
    still.activeVanish(0);
    step(50, 0.1f);
    EXPECT_TRUE(stillRef);
    EXPECT_FLOAT_EQ(still.meshRenderer->material()->color().a, 1);
}

TEST_F(FadeTest, AnAlreadyTransparentObjectStaysOrGoesBackToItsPool) {
    fadeObject& f = fader(0);
    Ref<SceneObject> ref = &f.sceneObject();
    step();
    f.activeVanish(1);
    step(5);
    // Starting at alpha 0 does not count as a finished fade, so without pooling the object is
    // kept.
    EXPECT_TRUE(ref);

    // A pooled copy goes back to the pool after one frame, and gets its colour back next time.
    SceneObject& prefab = SceneObject::createTemplate("Print");
    prefab.addComponent<engine::MeshRenderer>().setSharedMaterial(
        Material::create(engine::Shader::find("Standard")));
    fadeObject& pf = prefab.addComponent<fadeObject>();
    pf.sendObjectToPoolSystemToDisable = true;
    pf.vanishSpeed = 10;
    SceneObject* copy = QRN_PoolingSystem::Spawn(&prefab, {}, Quaternion::identity());
    step();
    // The reference stays usable across the pooling below because the copy is switched off, not
    // destroyed.
    fadeObject& cf = *copy->getComponent<fadeObject>();
    // Falls back to white if the component has not looked up its renderer yet.
    const Color first = cf.meshRenderer ? cf.meshRenderer->material()->color() : Color::white();
    cf.activeVanish(0);
    // At speed 10 each frame of 1/60 second takes about 0.167, so a full alpha of 1 runs out well
    // within these ten frames.
    step(10);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(copy->alive());
    // This spawn is also needed to bring the copy back into use before its second fade.
    EXPECT_EQ(QRN_PoolingSystem::Spawn(&prefab, {}, Quaternion::identity()), copy);
    cf.activeVanish(0);
    EXPECT_TRUE(cf.originalColorStored);
    // One step below the first alpha means that the stored colour was put back before fading;
    // otherwise the value would continue from the used-up alpha.
    EXPECT_FLOAT_EQ(cf.meshRenderer->material()->color().a, first.a - 10 * Time::deltaTime());
}

TEST_F(FadeTest, VanishAtOnceWaitsTheDelay) {
    fadeObject& f = fader(1);
    Ref<SceneObject> ref = &f.sceneObject();
    f.vanishAtOnce = true;
    f.delayToVanishAtOnce = 0.5f;
    step();
    f.activeVanish(0);
    // 0.4 seconds is short of the 0.5 second delay, and the two further frames pass it.
    step(4, 0.1f);
    EXPECT_TRUE(ref);
    step(2, 0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace
