// The proving ground's one-way door, played by the pilot: opened with the use key from the
// south it swings north, away from him; opened again from the north it swings north too. The
// same door without its one-way fix swings toward whichever side it is opened from.
#include <string>

#include "content/levels/proving/eastGround/provingOneWayDoor.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/mobile/scene/DoorDirectionFixMobile.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingOneWayDoor : public ProvingStationFixture {
  protected:
    ProvingOneWayDoor() : ProvingStationFixture("one-way door") {}
};

TEST_F(ProvingOneWayDoor, FromEitherSideTheDoorSwingsNorth) {
    playStation(content::kOneWayDoorEnd);
    expectInOrder({
        "at the door: the door is shut, its leaf in the wall",
        "press E at the One-Way Door",
        "opened from the south: the door is open, its leaf swung north",
        "press E at the One-Way Door",
        "shut from the north: the door is shut, its leaf in the wall",
        "press E at the One-Way Door",
        "opened from the north: the door is open, its leaf swung north",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

// Without its one-way fix the same door swings toward whoever opens it: south from the south.
TEST_F(ProvingOneWayDoor, WithoutItsFixTheDoorSwingsTowardWhoeverOpensIt) {
    engine::SceneObject* door = engine::SceneObject::find("One-Way Door");
    ASSERT_NE(door, nullptr);
    door->getComponent<DoorDirectionFixMobile>()->setEnabled(false);
    playStation(content::kOneWayDoorEnd);
    expectInOrder({
        "opened from the south: the door is open, its leaf swung south",
        "opened from the north: the door is open, its leaf swung north",
    });
}

}  // namespace
