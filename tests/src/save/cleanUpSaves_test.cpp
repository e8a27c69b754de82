// What an area's clean-up takes away when its window has passed is gone for good: saved after
// it and loaded back through the save hub's load, the level built again from the slot does not
// set it out as new. The course's workshop takes its campfire kit away with the rest, whether the
// player left it lying or took it.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoWorkshop.h"
#include "engine/math/vector3.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

using engine::Vector3;

const Vector3 kKitAt(14, 0.02f, -1.5f);

class WorkshopCleanUpSaves : public level_saves::LevelAreaSaves,
                             public ::testing::WithParamInterface<bool> {
  protected:
    WorkshopCleanUpSaves()
        : LevelAreaSaves(content::kCourseLevel, "workshop", content::kWorkshopStart) {
        // On the strip west of the workshop's stands.
        aside = Vector3(2, 0.02f, -2.5f);
    }
};

TEST_P(WorkshopCleanUpSaves, TheCampfireKitIsNotSetOutAgainAfterALoad) {
    const bool taken = GetParam();
    openTheArea();
    ASSERT_EQ(lying(content::kCampfireKit).size(), 1u);
    if (taken) {
        walkTo(kKitAt, 30);
        walkTo(aside, 5);
        ASSERT_EQ(carried(content::kCampfireKit), 1);
    }
    runUntil(content::kWorkshopEnd + 0.5f);
    step(2);
    ASSERT_EQ(lying(content::kCampfireKit).size(), 0u) << "the clean-up left the kit lying";
    const int kits = carried(content::kCampfireKit);

    saveAndLoadBack();
    EXPECT_EQ(lying(content::kCampfireKit).size(), 0u)
        << "the workshop sets out the kit it took away again";
    EXPECT_EQ(carried(content::kCampfireKit), kits);
}

INSTANTIATE_TEST_SUITE_P(, WorkshopCleanUpSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "KitTaken" : "KitLeftLying");
                         });

}  // namespace
