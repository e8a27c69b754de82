// The proving ground loaded for the test of one station: only that station is built and
// played (the clock steps over the other windows), its journal lines are checked in order,
// and the station is expected to end with the player back on the strip.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "tests/support/demoLevelFixture.h"

namespace testing_support {

class ProvingStationFixture : public DemoLevelFixture {
  protected:
    // `alongside`: other stations built and played with it, for what one leaves to another.
    explicit ProvingStationFixture(std::string station, std::vector<std::string> alongside = {})
        : DemoLevelFixture(content::kProvingLevel),
          station_(std::move(station)),
          alongside_(std::move(alongside)) {}

    void SetUp() override {
        std::vector<std::string> built = alongside_;
        built.push_back(station_);
        content::setLevelAreasOnly(built);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    // Plays the station until its "back on the strip" line or the end of its window.
    void playStation(float end) {
        while (lineOf(station_ + ": back on the strip") < 0 && content::levelTime() < end) step(1);
    }

    // Each line is found after the one before it, among the station's lines; on a failure the
    // station's lines are printed.
    void expectInOrder(const std::vector<std::string>& expected) {
        int previous = -1;
        for (const std::string& line : expected) {
            SCOPED_TRACE(line);
            const int at = lineOf(line, station_, previous + 1);
            EXPECT_GE(at, 0);
            if (at >= 0) previous = at;
        }
        if (HasFailure())
            for (const std::string& line : lines)
                if (line.find(station_) != std::string::npos) std::printf("%s\n", line.c_str());
    }

    // The station's line holding `text`; empty when there is none.
    static std::string lineWith(const std::string& text) {
        const int at = lineOf(text);
        return at < 0 ? std::string() : lines[static_cast<size_t>(at)];
    }

  private:
    std::string station_;
    std::vector<std::string> alongside_;
};

}  // namespace testing_support
