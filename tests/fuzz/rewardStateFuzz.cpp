// Fuzz target for the reward state as the game keeps it: any preferences file loads, the reward
// manager reads its state and migrates an older pending record within its bounds, and the delivery passes of a few seconds run over
// it (flags need no player) and store what is left.
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "src/mobile/rewards/RewardManager.h"
#include "src/mobile/rewards/RewardStateLimits.h"
#include "tests/fuzz/fuzzSupport.h"

using engine::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    static const std::string folder = [] {
        const std::string f = fuzz::scratchFolder() + "/rewards";
        std::filesystem::create_directories(f);
        Preferences::setFolder(f);
        return f;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzz::writeScratch("rewards/" + std::string(Preferences::fileName), data, size);
    Preferences::reload();
    {
        engine::Engine engine;
        auto& rewards = engine::SceneObject::create("Rewards").addComponent<RewardManager>();
        // The stored state and the older pending record it migrates stay within the bounds.
        const RewardState& state = rewards.currentState();
        if (state.entitlements.size() > RewardStateLimits::maxEntitlements ||
            state.flags.size() > RewardStateLimits::maxFlags)
            __builtin_trap();
        for (const Entitlement& e : state.entitlements)
            if (e.items.size() > RewardStateLimits::maxListEntries) __builtin_trap();
        engine.runFrames(150, 1.0f / 30.0f);
    }
    return 0;
}
