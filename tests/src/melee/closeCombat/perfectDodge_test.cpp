// The perfect dodge: the slow-down given to every character present on the first frame (or to
// one character), the 0.5 s window and the cool-down, and the start and end of the state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/characterStateAffectedInfo.h"
#include "src/combat/melee/closeCombat/perfectDodgeSystem.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;

namespace {
// A slow-down that writes down what it was given.
class recordedSlowDown : public characterStateAffectedInfo {
  public:
    // All characters write to the fixture's one list, so the order between characters can be
    // checked. It is set before a dodge is made, as the override uses it directly.
    std::vector<std::string>* calls = nullptr;
    // Numbers are cut to three characters: 4 becomes "4.000000" and then "4.0", giving entries
    // such as "Bandit 4.0 0.2".
    void activateStateAffected(float stateDuration, float stateAmount) override {
        calls->push_back(sceneObject().name() + " " + std::to_string(stateDuration).substr(0, 3) +
                         " " + std::to_string(stateAmount).substr(0, 3));
    }
    using characterStateAffectedInfo::activateStateAffected;
};
}  // namespace

// Two characters exist before the dodge system's first frame. Their order of creation matters,
// because the expected call lists are its reverse.
class PerfectDodge : public testing_support::SceneFixture {
  protected:
    perfectDodgeSystem* dodge = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> states;

    void SetUp() override {
        character("Player");
        character("Bandit");
        dodge = &objectWith<perfectDodgeSystem>("Perfect Dodge");
        dodge->useEventsOnStateChange = true;
        dodge->eventOnPerfectDodgeEnabled.addListener([this] { states.push_back("on"); });
        dodge->eventOnPerfectDodgeDisabled.addListener([this] { states.push_back("off"); });
        // This is the frame on which the system gathers the characters; one made after it is
        // unknown to a general dodge.
        step(1);
    }

    // Builds the chain from the registry to the properties to the list holding the slow-down, so
    // the recorder can be reached from the character's object.
    SceneObject& character(const std::string& name) {
        SceneObject& c = object(name);
        auto& slow = c.addComponent<recordedSlowDown>();
        slow.stateAffectedName = "Character Slow Down Velocity";
        slow.calls = &calls;
        auto& properties = c.addComponent<characterPropertiesSystem>();
        properties.characterStateAffectedInfoList.emplace_back(&slow);
        c.addComponent<playerComponentsManager>().mainCharacterPropertiesSystem = &properties;
        return c;
    }
};

TEST_F(PerfectDodge, SlowsEveryCharacterForTheStateAndIgnoresASecondDodgeWithinHalfASecond) {
    dodge->activatePerfectDodge();
    EXPECT_TRUE(dodge->perfectDodgeActive);
    // Walked from the last registry to the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"Bandit 4.0 0.2", "Player 4.0 0.2"}));
    EXPECT_EQ(states, (std::vector<std::string>{"on"}));

    step(18);  // 0.3 s
    dodge->activatePerfectDodge();
    // Still two entries: the dodge at 0.3 s fell inside the half-second window and slowed nobody.
    EXPECT_EQ(calls.size(), 2u);

    step(18);  // 0.6 s: accepted, the state restarts
    dodge->activatePerfectDodge();
    EXPECT_EQ(calls.size(), 4u);
    // A restart is reported as a full end and a new start, hence "off" before the second "on".
    EXPECT_EQ(states, (std::vector<std::string>{"on", "off", "on"}));

    // 242 frames are about 4.03 s, just past the 4 s state counted from the restart.
    step(60 * 4 + 2);
    EXPECT_FALSE(dodge->perfectDodgeActive);
    EXPECT_EQ(states.back(), "off");
}

TEST_F(PerfectDodge, TheCoolDownRefusesDodgesAndCharactersMadeLaterAreNotSlowed) {
    dodge->useCoolDown = true;
    dodge->coolDownAmount = 2;
    character("Late");
    dodge->activatePerfectDodge();
    // Five seconds outlast both the 4 s state and the 2 s cool-down, so the next dodge is
    // accepted.
    step(60 * 5);
    // Cleared so that the list compared below holds the calls of one accepted dodge only.
    calls.clear();
    dodge->activatePerfectDodge();
    step(60);
    dodge->activatePerfectDodge();  // 1 s later: inside the cool-down
    EXPECT_EQ(calls, (std::vector<std::string>{"Bandit 4.0 0.2", "Player 4.0 0.2"}));
}

TEST_F(PerfectDodge, ASingleCharacterIsAddedToTheCurrentListAndTheNextGeneralDodgeRebuildsIt) {
    SceneObject& late = character("Late");
    dodge->activatePerfectDodge();
    // One second clears the half-second window; the 4 s state is still running.
    step(60);
    calls.clear();
    dodge->activatePerfectDodgeToCharacter(&late);
    // Late is appended to the gathered list and the walk runs backwards, so it comes first. The
    // other two are slowed again as well.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Late 4.0 0.2", "Bandit 4.0 0.2", "Player 4.0 0.2"}));
    step(60);
    calls.clear();
    // The general dodge drops Late again, so the addition lasted for the single-character call
    // only.
    dodge->activatePerfectDodge();
    EXPECT_EQ(calls, (std::vector<std::string>{"Bandit 4.0 0.2", "Player 4.0 0.2"}));

    // An object without a character registry changes nothing.
    SceneObject& rock = object("Rock");
    step(60);
    calls.clear();
    dodge->activatePerfectDodgeToCharacter(&rock);
    EXPECT_TRUE(calls.empty());
    // The single-character mode must not stay on after a call that found nobody.
    EXPECT_FALSE(dodge->checkingSingleCharacterActive);
}
