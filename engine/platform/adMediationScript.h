// What the ad service stand-in does when asked: the outcomes tests (or a demo configuration)
// script. Outcomes queued for a type are used in order, one per load or show; when the queue is
// empty the type's default outcome is used. Delays are milliseconds of the service's clock (real
// or stepped, see adServiceThread.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/adMediationTypes.h"

namespace engine {

struct AdMediationScript {
    struct InitOutcome {
        bool reports = true;  // false: the started report never comes
        // Networks that failed to start; none (nullopt) reports a clean start.
        std::optional<std::vector<std::string>> failedNetworks;
        int delayMs = 0;
    };

    struct LoadOutcome {
        bool fill = true;  // false: failed to load (no fill)
        int delayMs = 0;
        bool precache = false;
        double ecpm = 1.0;       // predicted eCPM of the loaded ad, in USD
        int expireAfterMs = -1;  // >= 0: the loaded ad expires this long after loading
    };

    struct ShowOutcome {
        enum class Result {
            Shown,       // shown, then closed (and for rewarded videos finished or not)
            ShowFailed,  // the show failed report
            CallFails,   // the show call itself fails (returns false with `callError`)
            NoReports,   // accepted, but no report ever comes
        };
        Result result = Result::Shown;
        std::string callError = "the ad view could not be created";
        int shownDelayMs = 0;
        int closeDelayMs = 0;  // after the shown report
        bool clicked = false;
        bool finished = true;              // rewarded: watched to the end
        bool finishedAfterClosed = false;  // rewarded: finished report after the closed one
        bool lostAfterShown = false;       // shown (and revenue) arrive, nothing after
        double rewardAmount = 1;
        std::string rewardCurrency = "reward";
        // The revenue report after the shown one; by default one built from the ad's eCPM.
        std::optional<AdRevenueInfo> revenue;
        bool reportRevenue = true;
    };
};

}  // namespace engine
