// Visual, light and animation behaviours: switching objects, forwarded activations, clip plays
// forward and backward with their end events, the lens flare, ambient light, the lamp, particle
// stops and colour blends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/engine.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderSettings.h"
#include "engine/render/shader.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/core/behaviours/visual/changeObjectColors.h"
#include "src/core/behaviours/visual/setGameObjectActiveState.h"
#include "src/core/behaviours/visual/simpleAnimationSystem.h"
#include "src/core/behaviours/visual/simpleLamp.h"
#include "src/core/behaviours/visual/simpleLensFlareSystem.h"
#include "src/core/behaviours/visual/simpleLightingModifier.h"
#include "src/core/behaviours/visual/stopParticlesAtStart.h"
#include "tests/support/sceneFixture.h"

namespace {

// Counts the messages that reach it. Messages are looked up by text, so a method can be called
// this way only if the table lists it.
class pressCounter : public engine::Behaviour {
  public:
    int presses = 0;
    void press() { ++presses; }
    const engine::MessageTable* messageTable() const override {
        // The table is built on the first call and shared by all instances. Being static, it
        // outlives each component, so the returned pointer stays valid.
        static const engine::MessageTable table =
            engine::MessageTable().add("press", &pressCounter::press);
        return &table;
    }
};

class VisualTest : public testing_support::SceneFixture {};

TEST_F(VisualTest, ActiveStateTogglesFromTheStateItLastApplied) {
    SceneObject& door = object("Door");
    setGameObjectActiveState& s = objectWith<setGameObjectActiveState>("Switch");
    s.objectToActive = &door;
    s.setInitialState = true;
    s.initialState = false;
    // The initial state is applied during the first step, not when the field is set.
    step();
    EXPECT_FALSE(door.activeSelf());
    // Two switches in a row, off to on and back to off, show that each one starts from the state
    // left by the one before.
    s.changeActiveState();
    s.changeActiveState();
    EXPECT_FALSE(door.activeSelf());
    // Another component switching the object is not noticed.
    door.setActive(true);
    // The behaviour last applied "off", so its next state is "on", and the door, already on, stays
    // so. Reading the door itself would have switched it off.
    s.changeActiveState();
    EXPECT_TRUE(door.activeSelf());
    EXPECT_TRUE(s.objectActive);
}

TEST_F(VisualTest, ActionButtonForwardsItsMessage) {
    SceneObject& target = object("Target");
    pressCounter& counter = target.addComponent<pressCounter>();
    simpleActionButton& b = objectWith<simpleActionButton>("Button");
    b.objectToActive = &target;
    b.functionName = "press";
    // Two hops by name: the message reaches the button's activateDevice, which sends "press" on to
    // the target.
    b.sceneObject().sendMessage("activateDevice");
    EXPECT_EQ(counter.presses, 1);
    // A name that no component answers is dropped without an error, and the count stays at 1.
    b.functionName = "nobodyAnswers";
    b.activateDevice();
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(VisualTest, BackwardPlayRunsFromTheEndAndEndsOnce) {
    auto& clip = engine.createAsset<engine::AnimationClip>("hatch");
    // The length of 1 sets the start of a backward play, which begins at time 1 and runs towards
    // 0.
    clip.length = 1;
    SceneObject& hatch = object("Hatch");
    engine::Animation& player = hatch.addComponent<engine::Animation>();
    // Without this the player could start the clip by itself, and the checks would not show what
    // the behaviour did.
    player.playAutomatically = false;
    // The player knows the clip as "open", whatever the asset is called, so animationName must
    // match this name.
    player.addClip(&clip, "open");
    simpleAnimationSystem& a = hatch.addComponent<simpleAnimationSystem>();
    a.animationName = "open";
    // The speed is given as a positive number and applied as -2, so the clip of length 1 takes
    // half a second.
    a.backwardSpeed = 2;
    a.useEventOnEndOfAnimationBackward = a.useEventOnPlayAnimationBackward = true;
    std::vector<std::string> events;
    a.eventOnPlayAnimationBackward.addListener([&] { events.push_back("play backward"); });
    a.eventOnEndOfAnimationBackward.addListener([&] { events.push_back("end backward"); });
    step();

    a.playBackwardAnimation();
    EXPECT_FLOAT_EQ(player.state("open")->time, 1);
    EXPECT_FLOAT_EQ(player.state("open")->speed, -2);
    // After 0.1 seconds the clip is at 1 - 0.2 = 0.8 and must still be playing. The ten steps that
    // follow cover a full second, well past the end.
    step(1, 0.1f);
    EXPECT_TRUE(a.playingAnimation);
    EXPECT_TRUE(player.isPlaying("open"));
    step(10, 0.1f);
    EXPECT_FALSE(a.playAnimation);
    EXPECT_EQ(events, (std::vector<std::string>{"play backward", "end backward"}));
    // Further frames must not raise the end event again, so the list keeps its two entries.
    step(5, 0.1f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VisualTest, LensFlareShowsForItsDurationAndHidesOnFalse) {
    SceneObject& flare = object("Flare");
    flare.setActive(false);
    simpleLensFlareSystem& l = objectWith<simpleLensFlareSystem>("Flash");
    l.lensFlareGameObject = &flare;
    step();
    l.enableOrDisableLesnFlare(true);
    EXPECT_TRUE(flare.activeSelf());
    // This is 1.5 seconds, still within the duration. The second call then starts the time again
    // from zero.
    step(15, 0.1f);
    l.enableOrDisableLesnFlare(true);  // restarts the full duration
    // Three seconds have passed since the first call but only 1.5 since the restart, so the flare
    // is still shown. Six more steps make 2.1 seconds and it goes out.
    step(15, 0.1f);
    EXPECT_TRUE(flare.activeSelf());
    step(6, 0.1f);
    EXPECT_FALSE(flare.activeSelf());

    l.enableOrDisableLesnFlare(true);
    // Passing false hides the flare at once. The three seconds stepped afterwards show that the
    // cancelled play does not bring it back.
    l.enableOrDisableLesnFlare(false);
    EXPECT_FALSE(flare.activeSelf());
    step(30, 0.1f);
    EXPECT_FALSE(flare.activeSelf());
}

TEST_F(VisualTest, AmbientColourFromOneNumberSetsAllThree) {
    simpleLightingModifier& m = objectWith<simpleLightingModifier>("Lighting");
    // The single number fills all four channels, alpha included.
    m.setAmbientColor(0.5f);
    // Held by reference, so the checks after the second call read the current settings and not a
    // copy.
    const engine::RenderSettings& settings = engine::RenderSettings::current();
    EXPECT_EQ(settings.ambientSkyColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(settings.ambientEquatorColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(settings.ambientGroundColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // The ground colour depends on the equator switch too: with that switch off it keeps its grey
    // when red is set.
    m.lightingAmbientEquatorSettingEnabled = false;
    m.setAmbientColor(engine::Vector4(1, 0, 0, 1));
    EXPECT_EQ(settings.ambientGroundColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(VisualTest, LampNeedsPlacingBeforeItClicksAndToggles) {
    SceneObject& bulb = object("Bulb");
    simpleLamp& lamp = objectWith<simpleLamp>("Lamp");
    AudioSource& source = lamp.sceneObject().addComponent<AudioSource>();
    lamp.lampLight = &bulb;
    lamp.switchSound = AudioClip::create("click", 44100, 1, 44100);
    step();
    // Before it is placed the lamp ignores the call completely: the bulb keeps its state and no
    // click is heard.
    lamp.activateDevice();
    EXPECT_TRUE(bulb.activeSelf());
    EXPECT_FALSE(source.isPlaying());

    lamp.lampPlaced();
    // The same action, now sent by name, gets through. The bulb was on, so the first toggle
    // switches it off.
    lamp.sceneObject().sendMessage("activateDevice");
    EXPECT_FALSE(bulb.activeSelf());
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(VisualTest, ParticlesStopAndClearOnTheFirstFrame) {
    SceneObject& fx = object("Smoke");
    SceneObject& child = object("Child", &fx.transform());
    // The effect is on a child of the object that holds the behaviour, so the stop has to reach
    // down the hierarchy.
    engine::ParticleSystem& effect = child.addComponent<engine::ParticleSystem>();
    effect.play();
    // Live particles are needed for the second check: ending the emission alone would leave these
    // five in place.
    effect.emit(5);
    fx.addComponent<stopParticlesAtStart>();
    step();
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_EQ(effect.particleCount(), 0);
}

TEST_F(VisualTest, ColourBlendReachesTheStoredColoursAfterThreeSeconds) {
    Material* a = Material::create(engine::Shader::find("Standard"));
    Material* b = Material::create(engine::Shader::find("Standard"));
    // Both start black, so a change to red is plain to see and an untouched material is recognised
    // by still being black.
    a->setColor(Color::black());
    b->setColor(Color::black());
    changeObjectColors& c = objectWith<changeObjectColors>("Blend");
    // A shorter colour list only blends the pairs it covers.
    c.setCurrentColors({a, b}, {Color::red()});
    // Thirty steps of 0.1 are the three seconds of the blend, and the colour must match exactly by
    // then.
    step(30, 0.1f);
    EXPECT_EQ(a->color(), Color::red());
    EXPECT_EQ(b->color(), Color::black());
    // The flag is still set when the colour has been reached, so it cannot be used here to tell
    // that the blend is over.
    EXPECT_TRUE(c.changeColors);
}

}  // namespace
