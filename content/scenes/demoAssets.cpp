/*
 * Names the files the character needs and tests that each is present in the assets folder, logging
 * the ones that are not.
 */
#include "content/scenes/demoAssets.h"

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/files.h"

namespace content {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new clip must be added here to be covered by the check.
const std::vector<std::string>& requiredDemoAssets() {
    // The player's locomotion controller and the clips its states play.
    static const std::vector<std::string> files{
        "animation/locomotion.controller.json",
        "animation/idle.clip.json",
        "animation/walk.clip.json",
        "animation/run.clip.json",
        "animation/sprint.clip.json",
        "animation/strafe.clip.json",
        "animation/crouch.clip.json",
        "animation/jump.clip.json",
        "animation/fall.clip.json",
        "animation/land.clip.json",
        "animation/death.clip.json",
        "animation/dive.clip.json",
        "animation/rollDive.clip.json",
        "animation/getUpFromBack.clip.json",
        "animation/getUpFromBelly.clip.json",
    };
    return files;
}

bool checkDemoAssets() {
    const std::string root = engine::Application::streamingAssetsPath();
    bool complete = true;
    for (const std::string& file : requiredDemoAssets()) {
        const std::string full = engine::Files::join(root, file);
        // A folder that bears the file's name counts as missing. The loop goes on after a failure,
        // so two missing files give two errors in one run.
        if (engine::Files::exists(full) && !engine::Files::isFolder(full)) continue;
        engine::Debug::logError("The character cannot be loaded: '" + file +
                                "' was not found in the assets folder " + root +
                                " (set ENGINE_ASSETS_PATH to the game's content folder)");
        complete = false;
    }
    return complete;
}

}  // namespace content
