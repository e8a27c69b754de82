// The proving ground's bank, played through the use key, the bank menu's buttons and the pause
// menu's Save and Load: what the player stores at the teller is in the bank at the locker, the
// bank's stock is saved with the slot in a file of its own, and a load gives the bank back what
// was taken out after the save, while the player carries again only what he carried then.
#include <filesystem>
#include <string>

#include "content/levels/proving/bankGround/provingBank.h"
#include "tests/content/provingStation.h"
#include "tests/support/testSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProvingStationFixture;

class ProvingBank : public ProvingStationFixture {
  protected:
    ProvingBank() : ProvingStationFixture("bank") {}
    testing_support::TestSaveFolder folder{"proving_bank"};
};

TEST_F(ProvingBank, WhatTheTellerStoresTheLockerHandsOutAndALoadPutsItBackInTheBank) {
    playStation(content::kBankEnd);
    const std::string stored = "the bank holds Health Kit x1, Rope x1, Battery x1";
    expectInOrder({
        "at the start: the bank holds Health Kit x1; the player carries nothing",
        "at the teller: the bank holds Health Kit x1; the player carries Battery x1, Rope x1",
        "press E at the Bank Teller",
        "the bank menu opens at the Bank Teller",
        "click Store all",
        "stored at the teller: " + stored + "; the player carries nothing",
        "press E at the Bank Locker",
        "the bank menu opens at the Bank Locker",
        "at the locker: " + stored + "; the player carries nothing",
        "press Escape, the pause menu",
        "click Save in the pause menu",
        "saved to slot 3",
        "click Resume",
        "click Take all",
        "taken out at the locker: the bank holds nothing; the player carries Battery x1, Rope x1, "
        "Health Kit x1",
        "click Load in the pause menu",
        "click Load",
        "after the load: " + stored + "; the player carries nothing",
        "click Take all",
        "taken out at the locker: the bank holds nothing; the player carries Battery x1, Rope x1, "
        "Health Kit x1",
        "back on the strip",
    });
    // The bank's stock went into a file of its own beside the slot's other sections.
    bool bankFile = false;
    for (const auto& f : fs::recursive_directory_iterator(folder.path()))
        if (f.is_regular_file() && f.path().filename().string().rfind("Inventory Bank", 0) == 0)
            bankFile = true;
    EXPECT_TRUE(bankFile);
    expectOnStrip(player->transform().position());
}

}  // namespace
