#include "src/powers/otherPowers.h"

// The power's icon and reticle belong to the powers HUD; selecting records the choice.
void otherPowers::setCurrentPowerByName(const std::string& powerName) {
    for (std::size_t i = 0; i < powersList.size(); ++i) {
        if (!powersList[i].powerEnabled || powersList[i].Name != powerName) continue;
        choosedPower = static_cast<int>(i);
        currentPowerName = powerName;
        return;
    }
}
