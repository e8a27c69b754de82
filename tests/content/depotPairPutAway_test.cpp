// The fitting shop's pair of pistols played by hand with the player's keys: the next-weapon key
// picks the twin pistol and G draws the pair; then the pair leaves the hands by its own put-away
// key or by the next-weapon key (which draws the rifle alone), and G puts away and draws what is
// left. After every key one weapon alone is flagged current but while the pair is in the hands,
// and the keys go on working.
#include <string>
#include <vector>

#include "content/levels/depot/depotLevel.h"
#include "engine/input/keyCode.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;

struct PairLeavesTheHands {
    const char* name;
    // Pressed with the pair drawn, each once the weapons have come to rest.
    std::vector<KeyCode> keys;
    // What is in the hands after the first key, and at the end (alone flagged current then).
    const char* drawnAfterTheFirstKey;
    const char* drawnAtTheEnd;
};

std::ostream& operator<<(std::ostream& out, const PairLeavesTheHands& c) {
    return out << c.name;
}

const PairLeavesTheHands kWays[] = {
    // Its own key keeps the right hand's pistol; G puts it away and draws it again.
    {"PutAwayKeyThenHolsterAndDrawThePistol",
     {KeyCode::Quote, KeyCode::G, KeyCode::G},
     "Pistol",
     "Pistol"},
    // G does not put a pair away: the pair stays, and its own key then takes it.
    {"DrawKeyLeavesThePair",
     {KeyCode::G, KeyCode::Quote, KeyCode::G, KeyCode::G},
     "Pistol, Twin Pistol",
     "Pistol"},
    // The next weapon passes over the pair's own halves: the rifle comes alone; the next after
    // it, the twin pistol, brings the pair back, and its own key then takes it.
    {"NextWeaponKeyDrawsTheRifleAloneThenThePairAgain",
     {KeyCode::Q, KeyCode::Q, KeyCode::Quote},
     "Rifle",
     "Pistol"},
};

class DepotPairPutAway : public testing_support::PlayedByHand,
                         public testing::WithParamInterface<PairLeavesTheHands> {
  protected:
    DepotPairPutAway() : PlayedByHand(content::kDepotLevel, {"fitting shop"}) {}
    playerWeaponsManager& weapons() { return *part<playerWeaponsManager>(); }

    void press(KeyCode key) {
        tap(key);
        for (int i = 0; i < 300 && (weapons().currentWeaponIsMoving() || weapons().changingWeapon);
             ++i)
            step(1);
        step(10);
    }
    static std::string namesOf(const playerWeaponsManager& w,
                               bool (*which)(const IKWeaponSystem&)) {
        std::string names;
        for (const auto& held : w.weaponsList)
            if (held && which(*held)) names += (names.empty() ? "" : ", ") + held->getWeaponName();
        return names;
    }
    std::string flaggedCurrent() {
        return namesOf(weapons(), [](const IKWeaponSystem& w) { return w.currentWeapon; });
    }
    std::string inTheHands() {
        return namesOf(weapons(), [](const IKWeaponSystem& w) { return w.carryingWeapon; });
    }
};

TEST_P(DepotPairPutAway, OneWeaponAloneIsCurrentOnceThePairIsAway) {
    for (int i = 0; i < 6 && weapons().currentWeaponName != "Twin Pistol"; ++i) press(KeyCode::Q);
    ASSERT_EQ(weapons().currentWeaponName, "Twin Pistol");
    press(KeyCode::G);
    ASSERT_TRUE(weapons().usingDualWeapon) << "G draws the pair";
    ASSERT_EQ(inTheHands(), "Pistol, Twin Pistol");
    const std::vector<KeyCode>& keys = GetParam().keys;
    for (size_t k = 0; k < keys.size(); ++k) {
        press(keys[k]);
        SCOPED_TRACE("after the key " + std::to_string(static_cast<int>(keys[k])));
        if (k == 0) {
            EXPECT_EQ(inTheHands(), GetParam().drawnAfterTheFirstKey);
        }
        if (weapons().usingDualWeapon) {
            EXPECT_EQ(flaggedCurrent(), "Pistol, Twin Pistol");
        } else {
            EXPECT_EQ(flaggedCurrent(), weapons().currentWeaponName);
            const std::string drawn = inTheHands();
            if (!drawn.empty()) {
                EXPECT_EQ(drawn, weapons().currentWeaponName);
            }
        }
    }
    EXPECT_FALSE(weapons().usingDualWeapon);
    EXPECT_EQ(inTheHands(), GetParam().drawnAtTheEnd);
    EXPECT_EQ(flaggedCurrent(), GetParam().drawnAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Ways, DepotPairPutAway, testing::ValuesIn(kWays),
                         [](const testing::TestParamInfo<PairLeavesTheHands>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
