// The general utilities of the helper class.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/timeControl/timeBullet.h"
#include "tests/src/core/coreScene.h"

using engine::Preferences;

// Calls the static helper functions directly and checks their results or their effect on global
// state: time scale, preferences and the loaded scene. The pure helpers need no scene, while
// bullet time and the searches work on components the test places in it. The derived fixture
// registers three scenes whose builders each leave a named marker object, so a test can request a
// load, step once and see which scene arrived.
class GeneralUtilities : public CoreScene {};

TEST_F(GeneralUtilities, timeFactorsUndoSlowMotion) {
    // The factor is one divided by the time scale: 0.5 gives 2 and 4 gives 0.25. A stopped clock
    // gives 1, which avoids a division by zero.
    const std::vector<std::pair<float, float>> deltaFactors = {
        {0, 1}, {0.5f, 2}, {1, 1}, {4, 0.25f}};
    for (auto [scale, factor] : deltaFactors) {
        engine::Time::setTimeScale(scale);
        EXPECT_FLOAT_EQ(QRN_Utils::getCurrentDeltaTime(), factor) << scale;
    }
    engine::Time::setTimeScale(1);
    engine::Time::setFixedDeltaTime(0.01f);
    EXPECT_EQ(QRN_Utils::getCurrentScaleTime(), 1.0f);  // the physics step is not read at 1
    engine::Time::setTimeScale(0.5f);
    engine::Time::setFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(QRN_Utils::getCurrentScaleTime(), 2.0f);
}

TEST_F(GeneralUtilities, bulletTimeIsSwitchedThroughTheScenesComponent) {
    QRN_Utils::activateTimeBulletXSeconds(2, 0.1f);  // none in the scene: nothing happens
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    auto& bullet = objectWith<timeBullet>("Bullet Time");
    bullet.timeBulletEnabled = true;  // a switched-off component keeps normal time
    // Lets the component go through a frame before it is switched; the calls that follow rely on
    // it being in place.
    step();
    // A duration of zero means no time limit: the slow motion holds until another call, here the
    // one with a scale of 1, which also clears the activated flag.
    QRN_Utils::activateTimeBulletXSeconds(0, 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    QRN_Utils::activateTimeBulletXSeconds(0, 1);
    EXPECT_FALSE(bullet.timeBulletActivated);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    QRN_Utils::activateTimeBulletXSeconds(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    // The limit of 0.5 s counts real time. At a scale of 0.25 these 40 steps are only about 0.17 s
    // of game time, so a scaled timer would still be running here.
    step(40);  // two thirds of a second of real time
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GeneralUtilities, vectorMaths) {
    // The differences are 3, 4 and 0, which makes a distance of 5.
    EXPECT_FLOAT_EQ(QRN_Utils::distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
    // The arguments after the vector are the maximum and then the minimum length. A zero vector
    // has no direction to stretch along, so it stays zero instead of being raised to 1.
    EXPECT_EQ(QRN_Utils::ClampMagnitude(Vector3::zero(), 5, 1), Vector3::zero());
    EXPECT_EQ(QRN_Utils::ClampMagnitude(Vector3(0, 10, 0), 5, 1), Vector3(0, 5, 0));
    // Shorter than the minimum: the length goes up from 0.5 to 1 and the direction is kept. The
    // next line, with length 2, lies within the limits and is unchanged.
    EXPECT_EQ(QRN_Utils::ClampMagnitude(Vector3(0.5f, 0, 0), 5, 1), Vector3(1, 0, 0));
    EXPECT_EQ(QRN_Utils::ClampMagnitude(Vector3(2, 0, 0), 5, 1), Vector3(2, 0, 0));
    EXPECT_NEAR(QRN_Utils::getAngle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45, 1e-3);
    // An angle and its supplement read alike; parallel vectors never give NaN.
    EXPECT_NEAR(QRN_Utils::getAngle(Vector3(1, 0, 0), Vector3(-1, 1, 0)), 45, 1e-3);
    EXPECT_EQ(QRN_Utils::getAngle(Vector3(3, 3, 3), Vector3(1, 1, 1)), 0);
    EXPECT_EQ(QRN_Utils::Abs(-2.5f), 2.5f);
}

TEST_F(GeneralUtilities, launchSpeeds) {
    // With neither a surface nor the maximum distance to aim at, there is no target. The result is
    // a marker of three times -1, which callers have to test for before using it as a velocity.
    EXPECT_EQ(QRN_Utils::getParableSpeed(Vector3::zero(), Vector3(5, 0, 0), Vector3::forward(),
                                         nullptr, false, false, 10),
              Vector3(-1, -1, -1));
    // The object keeps its default pose, so the camera's axes match the world's and the expected
    // components can be read directly.
    SceneObject& frame = object("Camera Direction");
    // Straight above: no horizontal part; up 20 m takes 1 s, so 20 + 9.81 / 2 upwards.
    const Vector3 up = QRN_Utils::getParableSpeed(
        Vector3::zero(), Vector3(0, 20, 0), Vector3::forward(), &frame.transform(), true, false, 0);
    EXPECT_NEAR(up.x, 0, 1e-5);
    EXPECT_NEAR(up.z, 0, 1e-5);
    EXPECT_NEAR(up.y, 20 + 9.81f * 0.5f, 1e-3);
    // No surface found: the target is the maximum distance along the camera direction.
    const Vector3 flat = QRN_Utils::getParableSpeed(
        Vector3::zero(), Vector3::zero(), Vector3::forward(), &frame.transform(), false, true, 20);
    // The target is 20 m ahead and the flight again takes 1 s, so the forward speed is 20. The
    // vertical part only makes up for gravity over that second: half of 9.81.
    EXPECT_NEAR(flat.z, 20, 1e-3);
    EXPECT_NEAR(flat.y, 9.81f * 0.5f, 1e-3);
}

TEST_F(GeneralUtilities, randomStringsHaveTheirLengthRangeAndAlphabet) {
    EXPECT_EQ(QRN_Utils::getRandomString(0), "");
    EXPECT_EQ(QRN_Utils::getRandomString(1).size(), 1u);
    std::set<std::size_t> lengths;
    // The length is random from n to 2n - 1, so 4 gives 4 to 7 and 1 can only give 1. With equal
    // chances, 200 draws missing one of the four lengths is practically impossible, which keeps
    // the final comparison stable.
    for (int i = 0; i < 200; ++i) {
        const std::string text = QRN_Utils::getRandomString(4);
        lengths.insert(text.size());
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                  std::string::npos);
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5, 6, 7}));
}

TEST_F(GeneralUtilities, searchesIncludeInactiveObjectsRootByRoot) {
    SceneObject& first = object("First");
    SceneObject& second = object("Second");
    SceneObject& hidden = object("Hidden", &second.transform());
    hidden.setActive(false);
    // The hidden child gets its component before its parent does, yet the parent's is expected
    // first: results follow the hierarchy, not the order of creation.
    auto& hiddenBullet = hidden.addComponent<timeBullet>();
    auto& rootBullet = second.addComponent<timeBullet>();
    EXPECT_EQ(QRN_Utils::FindObjectsOfTypeAll<timeBullet>(),
              (std::vector<timeBullet*>{&rootBullet, &hiddenBullet}));
    // The single search returns one entry per root object, the first match below it, or null where
    // there is none. "First" has no such component, so callers must expect null entries.
    EXPECT_EQ(QRN_Utils::FindObjectOfTypeAll<timeBullet>(),
              (std::vector<timeBullet*>{nullptr, &rootBullet}));
    (void)first;

    std::vector<Ref<SceneObject>> list = {&first, nullptr, &second};
    SceneObject& doomed = object("Doomed");
    // The list now holds both kinds of dead entry: a handle whose object is about to be destroyed
    // and one that was null from the start. Both must go, and the survivors keep their order.
    list.insert(list.begin(), &doomed);
    engine::Object::destroyImmediate(&doomed);
    QRN_Utils::removeNullGameObjectsFromList(list);
    EXPECT_EQ(list, (std::vector<Ref<SceneObject>>{&first, &second}));
}

class SceneLoading : public GeneralUtilities {
  protected:
    // The order of registration sets the build indexes used below: Menu is 0, Level is 1 and the
    // loading screen is 2.
    void SetUp() override {
        GeneralUtilities::SetUp();
        for (const char* name : {"Menu", "Level", "Loading Screen Scene"})
            engine::SceneManager::registerScene(
                name, [name] { SceneObject::create(std::string("In ") + name); });
    }
    bool inScene(const std::string& name) { return SceneObject::find("In " + name) != nullptr; }
    // Holds the remaining arguments constant, the preference key among them, so each test varies
    // only the index, the use of the loading screen, the check and the screen's name.
    static void load(int index, bool useLoadScreen, bool check, const std::string& screenName) {
        QRN_Utils::loadScene(index, useLoadScreen, 1, "SceneToLoadAsync", true, check, screenName);
    }
};

TEST_F(SceneLoading, throughTheLoadingScreenTheTargetGoesUnderTheKey) {
    load(1, true, true, "Loading Screen Scene");
    step();
    EXPECT_TRUE(inScene("Loading Screen Scene"));
    // The default of -9 is no index used here, so a missing key cannot be mistaken for the -1
    // stored further down.
    EXPECT_EQ(Preferences::getInt("SceneToLoadAsync", -9), 1);
    // An index of -1 is stored too and the loading screen still loads.
    load(-1, true, true, "Loading Screen Scene");
    // Read without a step in between: the key is written during the call itself, before any scene
    // change has run.
    EXPECT_EQ(Preferences::getInt("SceneToLoadAsync", -9), -1);
}

TEST_F(SceneLoading, aLoadingScreenOfAnotherNameIsBypassed) {
    // The loading screen is requested, but the name given matches no registered scene. The target
    // is then loaded directly and nothing is stored under the key.
    load(1, true, true, "Other Loading");
    step();
    EXPECT_TRUE(inScene("Level"));
    EXPECT_FALSE(Preferences::hasKey("SceneToLoadAsync"));
}

TEST_F(SceneLoading, indexesOutsideTheBuildLoadNothing) {
    // A valid load first, so that there is a known scene which the two rejected requests must
    // leave in place.
    load(0, false, true, "");
    step();
    ASSERT_TRUE(inScene("Menu"));
    load(-1, false, true, "");
    load(7, false, true, "");
    step();
    EXPECT_TRUE(inScene("Menu"));
    EXPECT_TRUE(
        log.contains("WARNING: the scene with build index 7 is not in the build; no scene "
                     "was loaded"));
    EXPECT_EQ(QRN_Utils::getSceneNameFromIndex(2), "Loading Screen Scene");
    // An index outside the build gives an empty name, so callers can test for that before using
    // it.
    EXPECT_EQ(QRN_Utils::getSceneNameFromIndex(9), "");
}

TEST_F(GeneralUtilities, preferenceDeletionAndTags) {
    Preferences::setInt("lastLevel", 3);
    QRN_Utils::deletePlayerPrefByName("lastLevel");
    // Deleting a key that does not exist has to pass quietly; callers need not check for it first.
    QRN_Utils::deletePlayerPrefByName("never written");
    EXPECT_FALSE(Preferences::hasKey("lastLevel"));
    EXPECT_EQ(QRN_Utils::getPlayerTag(), "Player");
    EXPECT_EQ(QRN_Utils::getFriendTag(), "friend");
    EXPECT_EQ(QRN_Utils::getEnemyTag(), "enemy");
    EXPECT_TRUE(QRN_Utils::isApplicationPlaying());
}
