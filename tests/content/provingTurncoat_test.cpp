// The proving ground's turncoat yard, played by the pilot: the disarming power's shot takes the
// guard's revolver into the player's inventory, and the deserter talked round at his bonds
// changes to the player's side, takes him as his partner and turns his fire on the guard. A
// guard whose weapons cannot leave his hands keeps his revolver, and the player gains none.
#include <string>

#include "content/levels/proving/eastYard/provingTurncoat.h"
#include "engine/core/sceneObject.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTurncoat : public ProvingStationFixture {
  protected:
    ProvingTurncoat() : ProvingStationFixture("turncoat") {}
};

TEST_F(ProvingTurncoat, TheGuardLosesHisRevolverToThePlayerAndTheDeserterTurnsOnHim) {
    playStation(content::kTurncoatEnd);
    expectInOrder({
        "the guard holds his Revolver; a deserter of his side sits tied up, the deserter stands "
        "with the Bandits, tagged Untagged, his partner nobody",
        "the guard targets Player",
        "press B: disarm the guard",
        "after the disarming: the guard holds no Revolver; the player owns no Revolver, his "
        "inventory holds 1",
        "press E at the Deserter's Bonds",
        "the deserter targets Yard Guard",
        "talked round: the deserter stands with the Player, tagged friend, his partner Player",
        "the deserter's rounds take the guard from",
        "the player leaves the yard to the deserter: the deserter stands with the Player, tagged "
        "friend, his partner nobody",
        "back on the strip",
    });
}

TEST_F(ProvingTurncoat, AGuardWhoseWeaponsCannotLeaveHisHandsKeepsHisRevolver) {
    engine::SceneObject* guard = engine::SceneObject::find("Yard Guard");
    ASSERT_NE(guard, nullptr);
    guard->getComponent<playerWeaponsManager>()->canDropWeapons = false;
    while (lineOf("turncoat: after the disarming") < 0 &&
           content::levelTime() < content::kTurncoatEnd)
        step(1);
    expectInOrder({
        "press B: disarm the guard",
        "after the disarming: the guard holds his Revolver; the player owns no Revolver, his "
        "inventory holds 0",
    });
}

}  // namespace
