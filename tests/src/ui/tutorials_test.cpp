// Tutorials: opening by name after the delay, page turns on any key with the key delays, the
// once-only rule from the world against the tutorial list, the warnings, and the activator's name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/ui/tutorials/playerTutorialSystem.h"
#include "src/ui/tutorials/tutorialActivatorSystem.h"
#include "src/ui/tutorials/tutorialUISystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

// Each test starts with one registered tutorial: a hidden frame with two hidden pages, played only
// once, opened after 0.5 s. Tests move time on frame by frame and read the outcome from shown(),
// the player's flags and the collected warnings.
class Tutorials : public testing_support::SceneFixture {
  protected:
    tutorialUISystem* ui = nullptr;
    playerTutorialSystem* player = nullptr;
    std::vector<SceneObject*> pages;
    SceneObject* frame = nullptr;
    std::vector<std::string> warnings;
    int token = 0;

    void SetUp() override {
        // The listener captures this fixture, so TearDown must remove it by its token before the
        // fixture is gone. Only warnings are kept, in order of arrival, so tests can check their
        // number as well as their text.
        token = engine::Debug::addListener([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Warning) warnings.push_back(e.message);
        });
        ui = &object("Tutorial Canvas").addComponent<tutorialUISystem>();
        tutorialInfo move;
        move.Name = "Move Controls";
        frame = &object("Move Frame");
        frame->setActive(false);
        move.panelGameObject = frame;
        for (const char* name : {"Move Page 1", "Move Page 2"}) {
            SceneObject& page = object(name);
            page.setActive(false);
            pages.push_back(&page);
            move.tutorialPanelList.push_back({name, &page});
        }
        move.pressAnyButtonToNextTutorial = true;
        move.playTutorialOnlyOnce = true;
        move.openTutorialDelay = 0.5f;
        // push_back stores a copy, so the entry has to be complete by now. Later changes to move
        // would not reach the list, and the played flag is read from the list's own record.
        ui->tutorialInfoList.push_back(move);
        player = &object("Player").addComponent<playerTutorialSystem>();
        player->tutorialsEnabled = true;
        step(1);
    }
    void TearDown() override { engine::Debug::removeListener(token); }
    // Rounds to whole frames: 0.3 s is 18 frames and 0.6 s is 36. Plain truncation could lose a
    // frame when the division lands just below a whole number.
    void seconds(float s) { step(static_cast<int>(std::lround(s / frame_))); }
    // Takes two frames, one with the key down and one after its release, so that a following call
    // counts as a new press.
    void press(KeyCode key) {
        engine::InputSystem::current()->scripted().pressKey(key);
        step(1);
        engine::InputSystem::current()->scripted().releaseKey(key);
        step(1);
    }
    // Gives the frame first, then the pages in list order: "frame on off" is open at the first
    // page, "- off off" is closed.
    std::string shown() const {
        std::string s = frame->activeSelf() ? "frame" : "-";
        for (SceneObject* p : pages) s += p->activeSelf() ? " on" : " off";
        return s;
    }
    static constexpr float frame_ = 1.0f / 60.0f;
};

TEST_F(Tutorials, ATutorialOpensAfterItsDelayAndAnyKeyTurnsItsPagesWithTheKeyDelays) {
    player->activateTutorialByName("Move Controls");
    seconds(0.3f);
    EXPECT_EQ(shown(), "- off off");
    seconds(0.3f);
    EXPECT_EQ(shown(), "frame on off");
    EXPECT_TRUE(player->tutorialOpened);
    // Keys are ignored for the first second after opening.
    press(KeyCode::Space);
    EXPECT_EQ(shown(), "frame on off");
    // The tutorial opened about 0.1 s before the ignored press, so one more second ends the
    // initial block.
    seconds(1);
    press(KeyCode::Space);
    EXPECT_EQ(shown(), "frame off on");
    // A second press within 0.4 s turns nothing.
    press(KeyCode::Space);
    EXPECT_EQ(shown(), "frame off on");
    // Half a second outlasts the 0.4 s between turns. With no page left, this press closes the
    // tutorial.
    seconds(0.5f);
    press(KeyCode::Space);
    EXPECT_EQ(shown(), "- off off");
    EXPECT_FALSE(player->tutorialOpened);
    EXPECT_TRUE(ui->tutorialInfoList[0].tutorialPlayed);
}

TEST_F(Tutorials, AOnceOnlyTutorialOpensAgainFromTheListButNotFromTheWorld) {
    player->activateTutorialByName("Move Controls");
    seconds(0.6f);
    // Closing before the last page still uses up the one showing: the player's next request is
    // refused, while the same request made to the list is granted.
    player->closeTutorial();
    EXPECT_FALSE(player->tutorialOpened);
    player->activateTutorialByName("Move Controls");
    seconds(0.6f);
    EXPECT_FALSE(player->tutorialOpened);
    ui->activateTutorialByName("Move Controls");
    seconds(0.6f);
    EXPECT_TRUE(player->tutorialOpened);
}

TEST_F(Tutorials, UnknownNamesAndAMissingPlayerSystemAreReportedAndOpenNothing) {
    player->activateTutorialByName("Swim Controls");
    // ASSERT ends the test here if no warning came, before warnings[0] would read past the end.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "WARNING: no tutorial was found with the name Swim Controls, check if the name is "
              "properly configured in the event and in the player tutorial system inspector");
    auto& activator = object("Trigger").addComponent<tutorialActivatorSystem>();
    activator.tutorialName = "Move";
    // The requested name is tutorialName followed by the extra string, whose default completes
    // "Move" to "Move Controls".
    EXPECT_EQ(activator.requestedName(), "Move Controls");
    activator.extraString.clear();
    EXPECT_EQ(activator.requestedName(), "Move");
    // The player pointer dangles from here on, so nothing below may use it.
    engine::Object::destroyImmediate(&player->sceneObject());
    activator.activateTutorial(nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1],
              "WARNING: no tutorial system has been found in the scene, make sure to drop the "
              "tutorial system prefab into it");
}

}  // namespace
