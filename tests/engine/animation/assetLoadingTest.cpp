// Malformed or incomplete JSON assets load with one clear warning and a safe fallback.
#include <gtest/gtest.h>

#include "engine/animation/animationAssetLoader.h"
#include "engine/animation/animationClip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Feeds JSON text to AnimationAssetLoader and compares both the asset that comes back and the
// messages caught in the fixture's log. Controllers get a function that maps a clip name to a
// clip, and some are then put on an Animator and stepped, to show that what was kept still plays.
// The last test follows loaded assets across scene loads: an asset stays while something holds it
// and leaves the engine's count at a load after the last hold is dropped.
class AssetLoadingTest : public testing_support::SceneFixture {};

TEST_F(AssetLoadingTest, clipWithMissingOrBadFieldsFallsBack) {
    struct Case {
        const char* json;
        // Null for unreadable JSON, where just the start of the message is compared.
        const char* warning;
        float length;
    };
    // Without a length the last key's time is used, so keys at 0 and 2 give 2 s. A length of 1e-9
    // is above 0 but still refused: one 1/60 s frame would hold about 16.7 million loops of it,
    // with the event at time 0 due in each. The warning prints six decimals, hence 0.000000 for
    // both tiny values.
    const Case cases[] = {
        {R"({"curves": [{"path": "A", "keys": [[0, [0,0,0]], [2, [1,0,0]]]}]})",
         "Animation asset 'a.clip.json': missing field 'length'; using 2.000000", 2.0f},
        {R"({"length": -1})", "Animation asset 'a.clip.json': length must be above 0; using 1",
         1.0f},
        {R"({"length": 1, "curves": [{"path": "A", "keys": [[0, "x"]]}]})",
         "Animation asset 'a.clip.json': a curve key is not [time, [x, y, z]]; skipped", 1.0f},
        {"{ not json", nullptr, 1.0f},
        {R"({"length": 1e-9, "loop": true, "events": [{"time": 0, "function": "F"}]})",
         "Animation asset 'a.clip.json': length 0.000000 is too short to play; using 1", 1.0f},
        {R"({"length": 1e-30, "loop": true, "events": [{"time": 0, "function": "F"}]})",
         "Animation asset 'a.clip.json': length 0.000000 is too short to play; using 1", 1.0f},
    };
    for (const Case& c : cases) {
        // Messages of the case before must go, since entry 0 is read below as this case's own.
        log.clear();
        AnimationClip& clip = AnimationAssetLoader::clipFromJson(c.json, "a.clip.json");
        EXPECT_FLOAT_EQ(clip.length, c.length) << c.json;
        ASSERT_FALSE(log.entries().empty()) << c.json;
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << log.messages()[0];
        } else {
            // rfind with position 0 gives 0 only when the message starts with this text, so the
            // reader's own detail after it is left open.
            EXPECT_EQ(log.messages()[0].rfind("Animation asset 'a.clip.json': cannot read JSON", 0),
                      0u)
                << log.messages()[0];
        }
    }
}

TEST_F(AssetLoadingTest, controllerWithUnknownStatesAndClipsKeepsTheRest) {
    AnimationClip& idle = engine.createAsset<AnimationClip>("idle");
    const char* json = R"({
      "parameters": [{"name": "Go", "type": "bool"}, {"name": "X", "type": "vector"}],
      "layers": [{"name": "Base Layer", "defaultState": "Missing", "states": [
        {"name": "Idle", "motion": "idle", "transitions": [
          {"to": "Nowhere", "conditions": [{"parameter": "Go", "mode": "If"}]},
          {"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0}]},
        {"name": "Run", "motion": "sprintless"}]}]})";
    // The last argument looks up clips by name; null means the name is unknown, which leaves Run
    // with an empty motion instead of dropping the state.
    AnimatorController& c = AnimationAssetLoader::controllerFromJson(
        json, "c.controller.json",
        [&](const std::string& n) { return n == "idle" ? &idle : nullptr; });
    const auto m = log.messages();
    EXPECT_TRUE(log.contains(
        "Animation asset 'c.controller.json': parameter 'X': unknown type 'vector'; ignored"));
    EXPECT_TRUE(
        log.contains("Animation asset 'c.controller.json': state 'Run': unknown clip 'sprintless'; "
                     "the motion is empty"));
    EXPECT_TRUE(
        log.contains("Animator controller 'c': default state 'Missing' not found on layer 'Base "
                     "Layer'; using the first state"));
    EXPECT_TRUE(
        log.contains("Animator controller 'c': transition from 'Idle' to unknown state 'Nowhere' "
                     "on layer 'Base Layer' ignored"));

    // The kept parts must still work together: Idle is the start state although the file names
    // Missing, and Go takes the transition to Run because the one to Nowhere, listed before it
    // with the same condition, was dropped. Run can be entered without a clip.
    Animator& a = object("A").addComponent<Animator>(&c);
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
    a.setBool("Go", true);
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Run"));
}

TEST_F(AssetLoadingTest, deeplyNestedControllerIsRefused) {
    // Motions nested 20,000 deep, and blend trees nested as deep as the limit allows.
    std::string deep = R"({"layers": [{"name": "L", "states": [{"name": "S", "motion": )";
    // Each turn opens one more object, closed by the 20,000 braces added below, so the text is
    // well formed and depth is the sole reason to refuse it.
    for (int i = 0; i < 20000; ++i) deep += R"({"motion": )";
    deep += R"("idle")" + std::string(20000, '}') + "}]}]}";
    AnimatorController& refused = AnimationAssetLoader::controllerFromJson(
        deep, "deep.controller.json", [](const std::string&) { return nullptr; });
    EXPECT_TRUE(
        log.contains("Animation asset 'deep.controller.json': values are nested deeper "
                     "than 64 levels; using an empty asset"));
    // Even the empty asset has one layer, so the warning above, not this count, tells it from a
    // loaded one.
    ASSERT_EQ(refused.layers.size(), 1u);

    AnimationClip& idle = engine.createAsset<AnimationClip>("idle");
    std::string trees = R"({"layers": [{"name": "L", "states": [{"name": "S", "motion": )";
    // A blend tree adds four levels: the motion object, the tree, the children array and the
    // child. With the five levels around the outermost motion that makes 5 + 12 * 4 = 53, within
    // the 64 allowed.
    const int nested = 12;
    for (int i = 0; i < nested; ++i)
        trees += R"({"blendTree": {"parameter": "X", "children": [{"threshold": 0, "motion": )";
    trees += R"("idle")";
    for (int i = 0; i < nested; ++i) trees += "}]}}";
    trees += "}]}]}";
    log.clear();
    AnimatorController& kept = AnimationAssetLoader::controllerFromJson(
        trees, "trees.controller.json",
        [&](const std::string& n) { return n == "idle" ? &idle : nullptr; });
    EXPECT_FALSE(
        log.contains("Animation asset 'trees.controller.json': values are nested deeper "
                     "than 64 levels; using an empty asset"));
    ASSERT_EQ(kept.layers.size(), 1u);
}

TEST_F(AssetLoadingTest, unknownParametersAndStatesWarnOnce) {
    auto& c = engine.createAsset<AnimatorController>("c");
    c.addFloat("Speed");
    c.addState(0, "Idle");
    Animator& a = object("Hero").addComponent<Animator>(&c);
    // The same wrong name three times must leave a single message. The comparison below takes the
    // whole log, so a repeated or additional message fails the test too.
    for (int i = 0; i < 3; ++i) a.setFloat("Sped", 1.0f);
    a.setBool("Speed", true);
    a.play("Nope");
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Animator 'Hero': parameter 'Sped' does not exist",
                                        "Animator 'Hero': parameter 'Speed' is a float, not a bool",
                                        "Animator 'Hero': no state 'Nope' on layer -1"}));
    // 32-bit FNV-1a reference values.
    EXPECT_EQ(Animator::stringToHash(""), static_cast<int>(0x811c9dc5u));
    // The hash is computed as 32 unsigned bits but returned as int, so values from 0x80000000 up,
    // like this one, are negative; the cast gives the expected value the same form.
    EXPECT_EQ(Animator::stringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(Animator::stringToHash("foobar"), static_cast<int>(0xbf9cf968u));
}

}  // namespace

// Assets loaded while a level plays go with it once nothing holds them: a loose clip the test
// still holds goes at a later load once the test lets go, while a kept animator's controller
// and the clip it plays stay.
TEST_F(AssetLoadingTest, ALevelsLoadedAssetsGoWithItUnlessHeld) {
    Ref<AnimationClip> loose;
    Ref<AnimatorController> controller;
    SceneManager::registerScene("Level", [&] {
        loose = &AnimationAssetLoader::clipFromJson(R"({"length": 1})", "loose.clip.json");
        // The test keeps no Ref to this clip. After the level is gone it can be reached just
        // through the controller's Idle state, so its survival depends on that link.
        AnimationClip* played =
            &AnimationAssetLoader::clipFromJson(R"({"length": 2})", "held.clip.json");
        controller = &AnimationAssetLoader::controllerFromJson(
            R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "held"}]}]})",
            "keeper.controller.json",
            [&](const std::string& name) { return name == "held" ? played : nullptr; });
        SceneObject& keeper = SceneObject::create("keeper");
        keeper.addComponent<Animator>(controller.get());
        Object::dontDestroyOnLoad(&keeper);
    });
    SceneManager::registerScene("Next", [] {});
    SceneManager::loadScene("Level");
    step();
    ASSERT_TRUE(loose && controller);
    SceneManager::loadScene("Next");
    step(3);
    ASSERT_TRUE(loose);
    // Held here, it stays listed and goes at a later single load once let go.
    const std::size_t assets = engine::Engine::current()->assetCount();
    // Letting go does not remove the clip by itself as far as this test asks: the count is
    // compared after another scene load.
    loose = nullptr;
    SceneManager::loadScene("Next");
    step();
    // Next creates no assets, so the difference is the loose clip alone. Had the played clip gone
    // as well, the count would have dropped by two.
    EXPECT_EQ(engine::Engine::current()->assetCount(), assets - 1);
    ASSERT_TRUE(controller);
    Animator& animator = *SceneObject::find("keeper")->getComponent<Animator>();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));
}
