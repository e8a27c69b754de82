// The phone settings area played in the course: the pilot's clicks take the scene's shadows off
// and back on, set the frame cap to 120 and back to 60, and grow the HUD preview with the size
// slider until "Reset HUD" puts it back.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/course/demoPhoneSettings.h"
#include "engine/core/sceneObject.h"
#include "engine/render/qualitySettings.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;

class DemoPhoneSettingsArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoPhoneSettingsArea, TheClicksSwitchShadowsFrameCapAndHudSize) {
    runUntil(content::kPhoneSettingsStart + 8);
    // The panel is up and the scene has no shadows.
    SceneObject* canvas = SceneObject::find("Phone Settings Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->activeInHierarchy());
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    runUntil(content::kPhoneSettingsEnd);
    const char* inOrder[] = {
        "phone settings: the settings panel opens",
        "phone settings: shadows on, frame cap ",
        "phone settings: click \"Shadows Off\"",
        "phone settings: shadows off",
        "phone settings: click \"Shadows On\"",
        "phone settings: shadows on",
        "phone settings: click \"120\"",
        "phone settings: frame cap 120",
        "phone settings: click \"60\"",
        "phone settings: frame cap 60",
        "phone settings: click the HUD size slider at four fifths",
        "phone settings: HUD size 112%, the preview at 1.12",
        "phone settings: click \"Reset HUD\"",
        "phone settings: HUD size 100%, the preview at 1.00",
        "phone settings: the settings panel closes",
    };
    std::string area;
    for (const std::string& line : lines)
        if (line.find("phone settings") != std::string::npos) area += line + "\n";
    SCOPED_TRACE(area);
    int previous = -1;
    for (const char* text : inOrder) {
        const int at = lineOf(text, {}, previous + 1);
        ASSERT_GT(at, previous) << text;
        previous = at;
    }
    // The rest of the run keeps its shadows.
    EXPECT_NE(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_FALSE(canvas->activeInHierarchy());
    EXPECT_EQ(lineOf("pilot: gave up walking"), -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
