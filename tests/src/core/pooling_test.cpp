// Object pools: spawning and returning instances, their names and order, destroyed entries,
// objects that no pool made, preloading, and the pooling elements of templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "src/core/behaviours/lifetime/spawnObject.h"
#include "src/core/pooling/QRN_PoolingElement.h"
#include "src/core/pooling/QRN_PoolingElementAI.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/pooling/QRN_SimplePoolPreloadSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Time;
using testing_support::Recorder;

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class PoolingTest : public testing_support::SceneFixture {
  protected:
    // A template whose instances write their lifecycle calls as "bullet:...".
    SceneObject& bulletTemplate(const std::string& name = "Bullet") {
        SceneObject& t = SceneObject::createTemplate(name);
        t.addComponent<Recorder>(&journal, "bullet");
        return t;
    }
    static SceneObject* spawnAt(SceneObject& prefab, Vector3 position) {
        return QRN_PoolingSystem::Spawn(&prefab, position, Quaternion::identity());
    }
};

TEST_F(PoolingTest, FirstSpawnCreatesThePoolAndNumbersInstances) {
    SceneObject& prefab = bulletTemplate();
    SceneObject* first =
        QRN_PoolingSystem::Spawn(&prefab, {1, 2, 3}, Quaternion::euler(0, 90, 0), 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Bullet (1)");
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FALSE(first->isTemplate());
    EXPECT_EQ(first->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_NE(first->getComponent<QRN_PoolingSystem::PoolMember>(), nullptr);

    QRN_PoolingSystem::Pool* pool = QRN_PoolingSystem::getPool(&prefab);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactive.capacity(), 7u);
    // The quantity of a later call does not touch the existing pool.
    SceneObject* second = QRN_PoolingSystem::Spawn(&prefab, {}, Quaternion::identity(), 50);
    EXPECT_EQ(second->name(), "Bullet (2)");
    EXPECT_EQ(pool->inactive.capacity(), 7u);
    EXPECT_EQ(pool->nextId, 3);

    // Without a quantity a new pool is sized for 3.
    SceneObject& shell = bulletTemplate("Shell");
    EXPECT_EQ(spawnAt(shell, {})->name(), "Shell (1)");
    EXPECT_EQ(QRN_PoolingSystem::getPool(&shell)->inactive.capacity(), 3u);
}

TEST_F(PoolingTest, ReturnedInstancesComeBackLastInFirstOut) {
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    SceneObject* b = spawnAt(prefab, {});
    Transform& holder = object("Holder").transform();
    b->transform().setParent(&holder);
    journal.clear();

    QRN_PoolingSystem::Despawn(a);
    QRN_PoolingSystem::Despawn(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &holder);  // kept its parent
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"bullet:onDisable", "bullet:onDisable"}));

    journal.clear();
    EXPECT_EQ(QRN_PoolingSystem::Spawn(&prefab, {0, 5, 0}, Quaternion::euler(0, 90, 0)), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().position(), Vector3(0, 5, 0));
    EXPECT_NEAR(b->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"bullet:onEnable"}));
    EXPECT_EQ(spawnAt(prefab, {}), a);
    EXPECT_EQ(spawnAt(prefab, {})->name(), "Bullet (3)");
}

TEST_F(PoolingTest, AnInstanceReturnedTwiceIsHandedOutOnce) {
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    QRN_PoolingSystem::Despawn(a);
    QRN_PoolingSystem::Despawn(a);
    EXPECT_TRUE(
        log.contains("WARNING: Bullet (1) is already in its pool; returning it again is "
                     "ignored"));
    EXPECT_EQ(QRN_PoolingSystem::getPool(&prefab)->inactive.size(), 1u);
    SceneObject* first = spawnAt(prefab, {});
    SceneObject* second = spawnAt(prefab, {});
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    // Once out again it may be returned again.
    QRN_PoolingSystem::Despawn(a);
    EXPECT_EQ(spawnAt(prefab, {}), a);
}

// Returns its own object to the pool whenever it is switched off, as effects that clean up
// after themselves do.
class ReturnOnDisable : public engine::Behaviour {
  public:
    void onDisable() override { QRN_PoolingSystem::Despawn(&sceneObject()); }
};

TEST_F(PoolingTest, AReturnRepeatedWhileSwitchingOffIsIgnored) {
    SceneObject& prefab = SceneObject::createTemplate("Spark");
    prefab.addComponent<ReturnOnDisable>();
    SceneObject* a = spawnAt(prefab, {});
    QRN_PoolingSystem::Despawn(a);
    EXPECT_EQ(QRN_PoolingSystem::getPool(&prefab)->inactive.size(), 1u);
    EXPECT_EQ(spawnAt(prefab, {}), a);
    EXPECT_NE(spawnAt(prefab, {}), a);
}

TEST_F(PoolingTest, DestroyedEntriesAreSkipped) {
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    SceneObject* b = spawnAt(prefab, {});
    SceneObject* c = spawnAt(prefab, {});
    QRN_PoolingSystem::Despawn(a);
    QRN_PoolingSystem::Despawn(b);
    QRN_PoolingSystem::Despawn(c);
    // Destroyed while in the stack, as by a scene change.
    engine::Object::destroy(c);
    engine::Object::destroy(a);
    step();
    EXPECT_EQ(spawnAt(prefab, {}), b);         // c on top was skipped
    SceneObject* fresh = spawnAt(prefab, {});  // a at the bottom too: a new instance
    EXPECT_EQ(fresh->name(), "Bullet (4)");
    EXPECT_TRUE(QRN_PoolingSystem::getPool(&prefab)->inactive.empty());
}

TEST_F(PoolingTest, TemplatesKeepTheirPoolsAcrossSceneLoads) {
    engine::SceneManager::registerScene("Level", [] {});
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    spawnAt(prefab, {});
    QRN_PoolingSystem::Despawn(a);
    engine::SceneManager::loadScene("Level");
    step();  // the old scene's instances go, in use or pooled
    EXPECT_EQ(SceneObject::find("Bullet (2)"), nullptr);

    SceneObject* fresh = spawnAt(prefab, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Bullet (3)");
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_EQ(fresh->scene(), &engine::SceneManager::activeScene());
}

TEST_F(PoolingTest, ALevelLeftLeavesNoPoolBehind) {
    // The level's template goes with it; "Kept" (made outside any loaded level) stays.
    SceneObject* levelPrefab = nullptr;
    engine::SceneManager::registerScene("Level",
                                        [this, &levelPrefab] { levelPrefab = &bulletTemplate(); });
    engine::SceneManager::registerScene("Next", [] {});
    SceneObject& kept = bulletTemplate("Kept");
    engine::SceneManager::loadScene("Level");
    step();
    ASSERT_NE(levelPrefab, nullptr);
    QRN_PoolingSystem::Despawn(spawnAt(*levelPrefab, {}));
    SceneObject* survivor = spawnAt(*levelPrefab, {});
    engine::Object::dontDestroyOnLoad(survivor);
    QRN_PoolingSystem::Despawn(spawnAt(kept, {}));
    QRN_PoolingSystem::Despawn(spawnAt(kept, {}));
    const std::size_t before = QRN_PoolingSystem::poolCount();

    engine::SceneManager::loadScene("Next");
    step();
    SceneObject& shell = bulletTemplate("Shell");
    spawnAt(shell, {});
    // The level template's pool stays while its survivor can still come back to it; the kept
    // pool's stack lets go of the instances destroyed with the level.
    EXPECT_EQ(QRN_PoolingSystem::poolCount(), before + 1);
    EXPECT_TRUE(QRN_PoolingSystem::getPool(&kept)->inactive.empty());
    EXPECT_EQ(spawnAt(kept, {})->name(), "Kept (2)");
    QRN_PoolingSystem::Despawn(survivor);
    EXPECT_FALSE(survivor->activeSelf());
    EXPECT_EQ(survivor->getComponent<QRN_PoolingSystem::PoolMember>()->myPool->inactive.size(), 1u);

    // Once the survivor is gone too, the next new pool finds the level's pool finished.
    engine::Object::destroy(survivor);
    step();
    SceneObject& casing = bulletTemplate("Casing");
    spawnAt(casing, {});
    EXPECT_EQ(QRN_PoolingSystem::poolCount(), before + 1);
}

TEST_F(PoolingTest, ObjectsNoPoolMadeAreDestroyedOnlyWhileTheClockRuns) {
    SceneObject& loose = object("Loose");
    SceneObject& frozen = object("Frozen");
    step();  // a frame with a running clock
    QRN_PoolingSystem::Despawn(&loose);
    step();
    EXPECT_EQ(SceneObject::find("Loose"), nullptr);

    Time::setTimeScale(0);
    step();
    ASSERT_EQ(Time::deltaTime(), 0.0f);
    QRN_PoolingSystem::Despawn(&frozen);
    step();
    EXPECT_TRUE(frozen.alive());
    EXPECT_TRUE(frozen.activeSelf());

    // A template handed back by mistake is never destroyed.
    Time::setTimeScale(1);
    step();
    SceneObject& prefab = bulletTemplate();
    QRN_PoolingSystem::Despawn(&prefab);
    QRN_PoolingSystem::Despawn(nullptr);
    step();
    EXPECT_TRUE(prefab.alive());
    EXPECT_TRUE(
        log.contains("WARNING: the template Bullet was returned to the pool; templates "
                     "are never destroyed by it"));
}

TEST_F(PoolingTest, AnInstanceFoundByItsMemberComponentGoesBack) {
    // A copy of a pooled instance carries the member component and joins that pool.
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    SceneObject& copy = engine::instantiate(*a);
    step();
    QRN_PoolingSystem::Despawn(&copy);
    EXPECT_TRUE(copy.alive());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(spawnAt(prefab, {}), &copy);
}

TEST_F(PoolingTest, PreloadFillsThePoolUpToTheQuantity) {
    SceneObject& prefab = bulletTemplate();
    SceneObject* a = spawnAt(prefab, {});
    SceneObject* b = spawnAt(prefab, {});
    QRN_PoolingSystem::Despawn(a);
    QRN_PoolingSystem::Despawn(b);
    journal.clear();

    QRN_PoolingSystem::Preload(&prefab, 5);
    QRN_PoolingSystem::Pool* pool = QRN_PoolingSystem::getPool(&prefab);
    EXPECT_EQ(pool->inactive.size(), 5u);
    EXPECT_EQ(pool->nextId, 6);
    for (const Ref<SceneObject>& instance : pool->inactive) EXPECT_FALSE(instance->activeSelf());
    // Each instance was switched on and off once.
    EXPECT_EQ(count(journal.lines, "bullet:onEnable"), 5);
    EXPECT_EQ(count(journal.lines, "bullet:onDisable"), 5);
    // Returned in spawn order: the last spawned is on top.
    EXPECT_EQ(pool->inactive.back()->name(), "Bullet (5)");

    QRN_PoolingSystem::Preload(&prefab, 0);
    QRN_PoolingSystem::Preload(&prefab, -2);
    EXPECT_EQ(pool->inactive.size(), 5u);
    QRN_PoolingSystem::Preload(nullptr, 3);
    EXPECT_EQ(QRN_PoolingSystem::Spawn(nullptr, {}, Quaternion::identity()), nullptr);
}

TEST_F(PoolingTest, PreloadSystemFillsItsPoolsOnItsFirstFrame) {
    SceneObject& bullet = bulletTemplate();
    SceneObject& shell = bulletTemplate("Shell");
    auto& preload = objectWith<QRN_SimplePoolPreloadSystem>("Preload");
    preload.poolObjectPreloadInfoList = {{&bullet, 2}, {nullptr, 4}, {&shell, 3}};
    EXPECT_EQ(QRN_PoolingSystem::getPool(&bullet), nullptr);
    step();
    EXPECT_EQ(QRN_PoolingSystem::getPool(&bullet)->inactive.size(), 2u);
    EXPECT_EQ(QRN_PoolingSystem::getPool(&shell)->inactive.size(), 3u);

    SceneObject& casing = bulletTemplate("Casing");
    auto& off = objectWith<QRN_SimplePoolPreloadSystem>("Off");
    off.preloadObjectsEnabled = false;
    off.poolObjectPreloadInfoList = {{&casing, 2}};
    step();
    EXPECT_EQ(QRN_PoolingSystem::getPool(&casing), nullptr);
}

TEST_F(PoolingTest, PoolsOfAFinishedRunNeverHandOutItsInstances) {
    SceneObject* oldInstance = nullptr;
    {
        engine::Engine other;
        SceneObject& prefab = bulletTemplate();
        oldInstance = spawnAt(prefab, {});
        QRN_PoolingSystem::Despawn(oldInstance);
    }
    // Templates of this run are new keys; the old run's stack only holds absent entries.
    SceneObject& prefab = bulletTemplate();
    SceneObject* instance = spawnAt(prefab, {});
    EXPECT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Bullet (1)");
}

// ---- pooling elements ----

// Writes the element's own steps next to its event lists.
class RecordingElement : public QRN_PoolingElement {
  public:
    testing_support::Journal* steps = nullptr;
    void checkObjectStateBeforeDespawn() override { steps->add("before despawn"); }
    void checkObjectStateAfterSpawn() override { steps->add("after spawn"); }
};

class PoolingElementTest : public PoolingTest {
  protected:
    SceneObject* prefab = nullptr;
    RecordingElement* element = nullptr;

    // A pooled instance whose element sits on a child and returns the root.
    void SetUp() override {
        prefab = &SceneObject::createTemplate("Drone");
        SceneObject& part = SceneObject::createTemplate("Part", &prefab->transform());
        auto& e = part.addComponent<RecordingElement>();
        e.steps = &journal;
        e.mainPoolGameObject = prefab;
        e.useEventOnSpawn = true;
        e.useEventOnDespawn = true;
        SceneObject* instance = spawnAt(*prefab, {});
        element = instance->getComponentInChildren<RecordingElement>();
        // Run-time listeners are not copied: bind them on the instance.
        element->eventOnSpawn.addListener([this] { journal.add("spawn event"); });
        element->eventOnDespawn.addListener([this] { journal.add("despawn event"); });
        element->eventToEnablePoolManagement.addListener([this] { journal.add("enable"); });
        element->eventToDisablePoolManagement.addListener([this] { journal.add("disable"); });
    }
};

TEST_F(PoolingElementTest, SpawnAndDespawnRunStepsAndEventsInOrder) {
    SceneObject& root = *element->mainPoolGameObject;
    EXPECT_EQ(root.name(), "Drone (1)");  // retargeted to the instance's root

    element->despawnPoolObject();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"before despawn", "despawn event"}));
    EXPECT_FALSE(root.activeSelf());

    journal.clear();
    EXPECT_EQ(spawnAt(*prefab, {}), &root);
    element->spawnPoolObject();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"spawn event", "after spawn"}));

    // Without their switches the lists stay silent; the steps still run.
    journal.clear();
    element->useEventOnSpawn = false;
    element->useEventOnDespawn = false;
    element->spawnPoolObject();
    element->despawnPoolObject();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"after spawn", "before despawn"}));
}

TEST_F(PoolingElementTest, DisabledPoolingIgnoresRequests) {
    element->checkEventsOnEnableOrDisablePoolingManagementOnObject(false);
    EXPECT_FALSE(element->usePoolingEnabled);
    element->spawnPoolObject();
    element->despawnPoolObject();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"disable"}));
    EXPECT_TRUE(element->mainPoolGameObject->activeSelf());
    EXPECT_TRUE(QRN_PoolingSystem::getPool(prefab)->inactive.empty());

    element->checkEventsOnEnableOrDisablePoolingManagementOnObject(true);
    element->despawnPoolObject();
    EXPECT_EQ(journal.lines.back(), "despawn event");
    EXPECT_EQ(journal.lines[1], "enable");
    EXPECT_EQ(QRN_PoolingSystem::getPool(prefab)->inactive.size(), 1u);
}

TEST_F(PoolingElementTest, DespawnByMessageAndWithoutRoot) {
    // Scene data reaches the element by name.
    element->sceneObject().sendMessage("despawnPoolObject");
    EXPECT_EQ(QRN_PoolingSystem::getPool(prefab)->inactive.size(), 1u);

    auto& orphan = objectWith<QRN_PoolingElement>("Orphan");
    orphan.despawnPoolObject();
    EXPECT_TRUE(orphan.sceneObject().activeSelf());
    EXPECT_TRUE(log.contains(
        "WARNING: the pooling element on Orphan has no main pool object to return to the pool"));
}

// A pooled raider: its health and navigation driver beside the pooling element of computer-run
// characters. Its death hands it to its remover, which returns it to the pool through the
// element; a spawner takes it out again and lets the element bring it back.
class PoolingElementAITest : public PoolingTest {
  protected:
    SceneObject* prefab = nullptr;
    SceneObject* raider = nullptr;
    health* life = nullptr;
    AINavMesh* navigation = nullptr;
    QRN_PoolingElementAI* element = nullptr;
    spawnObject* spawner = nullptr;

    void SetUp() override {
        prefab = &SceneObject::createTemplate("Raider");
        auto& templateLife = prefab->addComponent<health>();
        auto& templateNavigation = prefab->addComponent<AINavMesh>();
        auto& e = prefab->addComponent<QRN_PoolingElementAI>();
        e.mainPoolGameObject = prefab;
        e.mainHealth = &templateLife;
        e.mainAINavMesh = &templateNavigation;
        auto& remover = prefab->addComponent<destroyGameObject>();
        remover.destroyObjectAtStart = false;
        remover.disableInsteadOfDestroyActive = true;
        remover.sendObjectToPoolSystemToDisable = true;
        remover.sendObjectByQRN_PoolingElementToDisable = true;
        remover.mainQRN_PoolingElement = &e;

        spawner = &objectWith<spawnObject>("Raider Spawner");
        spawner->spawnObjectFromPoolingSystem = true;
        spawner->checkQRN_PoolingElementOnSpawnedObject = true;
        spawner->createObject(prefab);
        step(2);
        raider = SceneObject::find("Raider");
        ASSERT_NE(raider, nullptr);
        ASSERT_NE(raider, prefab);
        life = raider->getComponent<health>();
        navigation = raider->getComponent<AINavMesh>();
        element = raider->getComponent<QRN_PoolingElementAI>();
        auto* instanceRemover = raider->getComponent<destroyGameObject>();
        life->deadFuncionCall.addListener([instanceRemover] { instanceRemover->destroy(); });
    }

    void killAndRespawn() {
        applyDamage::checkHealth(nullptr, raider, 1000, Vector3(0, 0, 1),
                                 raider->transform().position(), nullptr, false, false, true, true,
                                 false, false, -1, -1);
        step(1);
        ASSERT_TRUE(life->isDead());
        ASSERT_FALSE(raider->activeSelf());
        EXPECT_TRUE(navigation->navMeshPaused);
        spawner->createObject(prefab);
        step(1);
    }
};

TEST_F(PoolingElementAITest, ARevivedRaiderComesBackWithFullHealthAndMoving) {
    // Scene data revives the character on the resurrect request; it stands up half hurt.
    life->eventToResurrectAfterDelay.addListener([this] {
        life->resurrect();
        life->healthAmount = 10;
    });
    killAndRespawn();
    EXPECT_TRUE(raider->activeSelf());
    EXPECT_FALSE(life->isDead());
    EXPECT_FLOAT_EQ(life->healthAmount, life->getMaxHealthAmount());
    EXPECT_FALSE(navigation->navMeshPaused);
}

TEST_F(PoolingElementAITest, ARaiderStillDeadAfterTheResurrectRequestStaysAsItIs) {
    killAndRespawn();
    EXPECT_TRUE(raider->activeSelf());
    EXPECT_TRUE(life->isDead());
    EXPECT_FLOAT_EQ(life->healthAmount, 0);
    EXPECT_TRUE(navigation->navMeshPaused);
}

}  // namespace
