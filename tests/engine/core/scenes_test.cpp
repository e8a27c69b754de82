// Scene registration and loading, kept objects, the loaded notification, background loads.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engineSystem.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneContent.h"
#include "engine/core/sceneManager.h"
#include "tests/support/sceneFixture.h"

using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Scenes : public testing_support::SceneFixture {
  protected:
    void SetUp() override {
        SceneManager::registerScene(
            "MainMenu", [this] { SceneObject::create("menu").addComponent<Recorder>(&journal); });
        SceneManager::registerScene(
            "Level", [this] { SceneObject::create("level").addComponent<Recorder>(&journal); });
    }
};

}  // namespace

TEST_F(Scenes, BuildListNamesAndIndexes) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::sceneNameFromBuildIndex(1), "Level");
    EXPECT_EQ(SceneManager::sceneNameFromBuildIndex(2), "");
    EXPECT_EQ(SceneManager::sceneNameFromBuildIndex(-1), "");
    SceneManager::loadScene("Nowhere");
    EXPECT_TRUE(log.contains("Scene 'Nowhere' is not in the build list and cannot be loaded"));
}

TEST_F(Scenes, SingleLoadTearsDownOldSceneKeepsDontDestroyOnLoadAndNotifiesAfterAwake) {
    auto& kept = object("kept");
    engine::Object::dontDestroyOnLoad(&kept);
    auto& gone = object("gone");
    gone.addComponent<Recorder>(&journal);
    Ref<SceneObject> goneRef(gone);
    SceneManager::subscribeSceneLoaded(
        [this](engine::Scene& s, LoadSceneMode) { journal.add("loaded:" + s.name()); });
    journal.clear();
    SceneManager::loadScene("Level");
    EXPECT_TRUE(journal.lines.empty()) << "takes effect at the end of the frame";
    step();
    std::erase_if(journal.lines, [](const std::string& l) {
        return l.find("update") != std::string::npos || l.find("start") != std::string::npos ||
               l.find("Update") != std::string::npos;
    });
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"gone:onDisable", "gone:onDestroy", "level:awake",
                                        "level:onEnable", "loaded:Level"}));
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(SceneManager::activeScene().name(), "Level");
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 1);
    EXPECT_NE(SceneObject::find("level"), nullptr);
}

TEST_F(Scenes, AdditiveLoadKeepsEverything) {
    object("stays");
    SceneManager::loadScene(0, LoadSceneMode::Additive);
    step();
    EXPECT_NE(SceneObject::find("stays"), nullptr);
    EXPECT_NE(SceneObject::find("menu"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(Scenes, BackgroundLoadReportsProgressAndHoldsActivation) {
    auto op = SceneManager::loadSceneAsync("Level");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneObject::find("level"), nullptr);
    op->allowSceneActivation = true;
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_NE(SceneObject::find("level"), nullptr);
}

// An object that leaves a kept hierarchy after its own scene was unloaded belongs to the kept
// scene, never to the freed one it was created in.
TEST_F(Scenes, ObjectMadeARootAgainAfterALoadBelongsToALoadedScene) {
    auto& keeper = object("keeper");
    engine::Object::dontDestroyOnLoad(&keeper);
    auto& traveller = object("traveller");
    auto& passenger = object("passenger", &traveller.transform());
    Ref<SceneObject> travellerRef(traveller), passengerRef(passenger);
    traveller.transform().setParent(&keeper.transform());
    SceneManager::loadScene("Level");
    step();
    ASSERT_TRUE(traveller.alive());

    traveller.transform().setParent(nullptr);
    auto& keptScene = engine::Engine::current()->scenes().dontDestroyOnLoadScene();
    EXPECT_EQ(traveller.scene(), &keptScene);
    passenger.transform().setParent(nullptr);  // created as a child, never a root before
    EXPECT_EQ(passenger.scene(), &keptScene);

    // A root moved under an object of the new scene, then out again, stays in that scene.
    auto& level = *SceneObject::find("level");
    traveller.transform().setParent(&level.transform());
    traveller.transform().setParent(nullptr);
    EXPECT_EQ(traveller.scene(), &SceneManager::activeScene());
    SceneManager::loadScene("MainMenu");
    step();
    EXPECT_FALSE(travellerRef) << "torn down with the scene it belongs to";
    EXPECT_TRUE(passengerRef);
}

namespace {
// An asset that says when it is freed.
struct Marker : engine::Object {
    explicit Marker(std::shared_ptr<bool> freed) : freed(std::move(freed)) {}
    ~Marker() override { *freed = true; }
    std::shared_ptr<bool> freed;
};

// An asset listed with the active scene, as the render assets are when they are made.
Marker& sceneAsset(std::shared_ptr<bool> freed) {
    engine::Engine& e = *engine::Engine::current();
    Marker& m = e.createAsset<Marker>(std::move(freed));
    engine::SceneContent::noteAsset(e, m);
    return m;
}
}  // namespace

// What a loaded scene made besides its objects goes when it is unloaded: its templates (made in
// its build or as it played, with their parts), and its assets that nothing holds any more (a
// texture held by a material that goes too). An asset something kept still holds stays, and so
// does whatever was made before any load, in the starting scene.
TEST_F(Scenes, AnUnloadedSceneTakesItsTemplatesAndUnheldAssetsWithIt) {
    auto freed = [] { return std::make_shared<bool>(false); };
    const auto startFreed = freed(), unheldFreed = freed(), innerFreed = freed(),
               heldFreed = freed();
    sceneAsset(startFreed);
    Ref<SceneObject> fromStart(SceneObject::createTemplate("from start"));
    Ref<SceneObject> fromBuild, part;
    Ref<Marker> held;
    SceneManager::registerScene("Workshop", [&] {
        fromBuild = &SceneObject::createTemplate("from build");
        part = &SceneObject::create("part", &fromBuild->transform());
        held = &sceneAsset(heldFreed);
    });
    SceneManager::loadScene("Workshop");
    step();
    Ref<SceneObject> whilePlaying(SceneObject::createTemplate("while playing"));
    // An older asset held only by a newer one that goes.
    struct Holder : Marker {
        using Marker::Marker;
        Ref<Marker> inner;
    };
    Marker& inner = sceneAsset(innerFreed);
    auto& holder = engine::Engine::current()->createAsset<Holder>(unheldFreed);
    engine::SceneContent::noteAsset(*engine::Engine::current(), holder);
    holder.inner = &inner;
    ASSERT_TRUE(fromBuild && part && whilePlaying);
    EXPECT_TRUE(part->isTemplate());

    // An additive load unloads nothing.
    SceneManager::loadScene("MainMenu", LoadSceneMode::Additive);
    step();
    EXPECT_TRUE(fromBuild && whilePlaying);
    EXPECT_FALSE(*unheldFreed);

    SceneManager::loadScene("Level");
    step();
    EXPECT_FALSE(fromBuild);
    EXPECT_FALSE(part);
    EXPECT_FALSE(whilePlaying);
    EXPECT_TRUE(*unheldFreed);
    EXPECT_TRUE(*innerFreed);
    EXPECT_TRUE(held);
    EXPECT_FALSE(*heldFreed);
    EXPECT_TRUE(fromStart);
    EXPECT_FALSE(*startFreed);
}

namespace {
// A system that keeps one shared copy of an asset for whoever asks, as a look cache does.
struct CopyCache : engine::EngineSystem {
    Ref<Marker> copy;
    void onScenesUnloaded() override { copy = nullptr; }
};
}  // namespace

// A system's cache lets go when a single load tears the old scenes down, before their assets
// are freed, so what it kept for them goes with them; an additive load keeps it.
TEST_F(Scenes, ACacheOfASystemLetsGoOfTheOldScenesAssetsOnASingleLoad) {
    const auto cachedFreed = std::make_shared<bool>(false);
    SceneManager::registerScene("Workshop", [&] {
        engine::Engine::current()->system<CopyCache>().copy = &sceneAsset(cachedFreed);
    });
    SceneManager::loadScene("Workshop");
    step();
    SceneManager::loadScene("MainMenu", LoadSceneMode::Additive);
    step();
    EXPECT_TRUE(engine::Engine::current()->system<CopyCache>().copy);
    SceneManager::loadScene("Level");
    step();
    EXPECT_FALSE(engine::Engine::current()->system<CopyCache>().copy);
    EXPECT_TRUE(*cachedFreed);
}

// An asset of an unloaded scene that something kept still held (a setting that keeps the last
// level's sky until the next sets its own) stays while held and goes at a later single load
// once it is let go; one still held then stays.
TEST_F(Scenes, AnAssetHeldAcrossALoadGoesAtALaterLoadOnceLetGo) {
    const auto letGoFreed = std::make_shared<bool>(false);
    const auto keptFreed = std::make_shared<bool>(false);
    Ref<Marker> letGo, kept;
    SceneManager::registerScene("Workshop", [&] {
        letGo = &sceneAsset(letGoFreed);
        kept = &sceneAsset(keptFreed);
    });
    SceneManager::loadScene("Workshop");
    step();
    SceneManager::loadScene("Level");
    step();
    EXPECT_FALSE(*letGoFreed);
    letGo = nullptr;
    EXPECT_FALSE(*letGoFreed) << "freed only by a single load";
    SceneManager::loadScene("MainMenu");
    step();
    EXPECT_TRUE(*letGoFreed);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(*keptFreed);
}

namespace {
struct LevelOnlyMark : engine::Behaviour {};
struct KeptMark : engine::Behaviour {};
}  // namespace

// A single load forgets the component classes only the old scene had and gives back the room
// its objects grew in the engine's lists; a kept object's components stay listed and found.
TEST_F(Scenes, ASingleLoadForgetsTheOldScenesClassesAndGivesBackTheirRoom) {
    auto& kept = object("kept");
    kept.addComponent<KeptMark>();
    engine::Object::dontDestroyOnLoad(&kept);
    for (int i = 0; i < 2000; ++i) object("crate").addComponent<LevelOnlyMark>();
    step();
    ASSERT_EQ(engine::findObjectsOfType<LevelOnlyMark>().size(), 2000u);
    ASSERT_GE(engine.objects().capacity(), 2000u);
    SceneManager::loadScene("Level");
    step();
    EXPECT_FALSE(engine.listsComponentClass(typeid(LevelOnlyMark)));
    EXPECT_TRUE(engine.listsComponentClass(typeid(KeptMark)));
    EXPECT_LT(engine.objects().capacity(), 100u);
    EXPECT_EQ(engine::findObjectOfType<KeptMark>(), kept.getComponent<KeptMark>());
    EXPECT_TRUE(engine::findObjectsOfType<LevelOnlyMark>().empty());
    // A class registered again after the trim is found again.
    object("new crate").addComponent<LevelOnlyMark>();
    EXPECT_EQ(engine::findObjectsOfType<LevelOnlyMark>().size(), 1u);
}
