// The harbour as a player reaches it: the outskirts built without their areas, the walk through
// the level door into the harbour (built without its areas, so nothing of what the player has
// comes from one of them), and the harbour saved to a slot and built again from it. The test
// then meets what the player carries there with its own hands.
#pragma once

#include "content/scenes/levelNames.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/input/playerInputManager.h"
#include "tests/content/playedByHand.h"

namespace testing_support {

class ArrivedInTheHarbour : public PlayedByHand {
  protected:
    ArrivedInTheHarbour() : PlayedByHand(content::kOutskirtsLevel, {"no area"}) {}

    void SetUp() override {
        PlayedByHand::SetUp();
        beforeTheDoor();
        walkThroughTheDoorTo(content::kHarbourLevel, 4);
        saveFromThePauseMenu();
        loadFromThePauseMenu();
        ASSERT_EQ(activeLevel(), content::kHarbourLevel);
        // The keyboard moves him, not the pilot's stick.
        if (auto* router = part<playerInputManager>()) router->manualControlActive = false;
        step(30);
    }

    // What the player does in the outskirts before he leaves them.
    virtual void beforeTheDoor() {}

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
};

}  // namespace testing_support
