// A load through the player's hands builds the course again and its clock goes on from the
// load's moment, past the workshop's window: the workshop is not set out again, and the
// storeroom's pickups set out after it still take the records they were saved under, since an
// element's number comes from its area and its name, not from how many were set out before it.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoStoreroom.h"
#include "content/levels/course/demoWorkshop.h"
#include "content/player/playerSave.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

class ResumedLoadNumbers : public level_saves::LevelAreaSaves {
  protected:
    ResumedLoadNumbers()
        : LevelAreaSaves(content::kCourseLevel, "workshop", content::kWorkshopStart) {}
    void SetUp() override {
        content::setLevelAreasOnly({"workshop", "storeroom"});
        DemoLevelFixture::SetUp();
        playByHand();
        walkTo(aside, 5);
    }
};

TEST_F(ResumedLoadNumbers, TheStoreroomsPickupsKeepTheirRecordsInALevelBuiltAgainPastTheWorkshop) {
    runUntil(content::kStoreroomStart + 0.2f);
    step(5);
    walkTo(aside, 5);
    const size_t flashlights = lying(content::kFlashlight).size();
    const size_t batteries = lying(content::kBattery).size();
    ASSERT_GT(flashlights, 0u);
    saves().setSaveGameTransformInfo(&player->transform(), true);
    saves().selectSaveSlot(0);
    saves().saveGame();
    ASSERT_TRUE(saves().lastSaveSucceeded());
    ASSERT_TRUE(content::loadSlot(*player, 0, lines, "test"));
    for (int i = 0; i < 30 && content::LevelClock::resumedAt() < 0; ++i) step(1);
    playByHand();
    step(10);
    ASSERT_GE(content::LevelClock::resumedAt(), content::kStoreroomStart);
    EXPECT_EQ(lying(content::kFlashlight).size(), flashlights);
    EXPECT_EQ(lying(content::kBattery).size(), batteries);
}

}  // namespace
