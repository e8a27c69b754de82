// The demo villager's dialog: its texts come from the dialog table in every language the table
// has, shaped like the content, and her answers lead to the errand given or refused.
#include <gtest/gtest.h>

#include "content/levels/course/demoVillager.h"
#include "engine/core/objectQueries.h"
#include "src/progression/dialog/dialogContentSystem.h"
#include "src/progression/dialog/dialogContentTemplate.h"
#include "tests/support/sceneFixture.h"

namespace {

class VillagerDialog : public testing_support::SceneFixture {};

TEST_F(VillagerDialog, EveryLanguageOfTheDialogTableHasTheContentsShape) {
    std::vector<std::string> lines;
    content::buildVillagerArea(lines);
    // The area waits switched off until its window.
    const auto contents = engine::findObjectsOfType<dialogContentSystem>(true);
    ASSERT_EQ(contents.size(), 1u);
    dialogContentSystem* mira = contents[0];
    ASSERT_TRUE(mira->useDialogContentTemplate);
    auto* spanish = mira->getCompleteDialogInfoTemplateByLanguageName("Spanish");
    ASSERT_NE(spanish, nullptr);
    ASSERT_NE(mira->getCompleteDialogInfoTemplateByLanguageName("English"), nullptr);
    EXPECT_EQ(spanish->completeDialogInfoList[0].dialogInfoList[0].dialogContent,
              "¡Viajero! Los lobos se llevaron mi farol junto al pozo viejo. ¿Me lo traerás?");
    EXPECT_EQ(spanish->completeDialogInfoList[2]
                  .dialogInfoList[0]
                  .dialogLineInfoList[0]
                  .dialogLineContent,
              "Sí, te lo traeré.");
    ASSERT_EQ(spanish->completeDialogInfoList.size(), mira->completeDialogInfoList.size());
    for (size_t c = 0; c < mira->completeDialogInfoList.size(); ++c) {
        const auto& own = mira->completeDialogInfoList[c].dialogInfoList;
        const auto& translated = spanish->completeDialogInfoList[c].dialogInfoList;
        ASSERT_EQ(own.size(), translated.size());
        for (size_t n = 0; n < own.size(); ++n) {
            EXPECT_EQ(own[n].dialogLineInfoList.size(), translated[n].dialogLineInfoList.size());
            EXPECT_FALSE(translated[n].dialogContent.empty());
        }
    }
    // Refusing leads to the conversation that asks again, accepting to the waiting one.
    const auto& ask = mira->completeDialogInfoList[0].dialogInfoList;
    EXPECT_EQ(ask[ask[0].dialogLineInfoList[1].dialogInfoIDToActivate].newCompleteDialogID, 2);
    EXPECT_EQ(ask[ask[0].dialogLineInfoList[0].dialogInfoIDToActivate].newCompleteDialogID, 1);
}

}  // namespace
