// The locked camera show of the outskirts run for fixed frames: the gate's fixed view, the 2.5D
// side view following within the corridor's limit, the wall that turns see-through and back,
// the free camera again and the player back on the strip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/levels/outskirts/demoLockedCamera.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoLockedCameraArea : public testing_support::DemoLevelFixture {
  protected:
    DemoLockedCameraArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

TEST_F(DemoLockedCameraArea, FixedViewSideViewWithItsLimitSeeThroughWallAndBackToFree) {
    while (content::levelTime() < content::kLockedCameraStart - 0.5f) step(1);
    player->transform().setPosition({8, 0.02f, -2.5f});
    runUntil(content::kLockedCameraEnd);
    std::string shown;
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        shown += lines[i] + "\n";
    const std::vector<std::string> order = {
        "the view cuts to the gate's fixed camera",
        "the 2.5D side view takes over",
        "the wall between the camera and the player is see-through: alpha 0.20",
        "the side view stops at the corridor's limit: camera pivot x 31.0",
        "back to the free camera",
        "back on the strip",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "locked camera", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    for (const std::string& line : lines)
        if (line.find("locked camera: ") != std::string::npos) std::printf("%s\n", line.c_str());
    expectOnStrip(player->transform().position());
}

}  // namespace
