// The asset files the demo level cannot do without. Without them the player would stand still
// for the whole course, so a program checks them before it builds the level and stops instead.
#pragma once

#include <string>
#include <vector>

namespace content {

// Paths relative to the assets folder (engine::Application::streamingAssetsPath()).
const std::vector<std::string>& requiredDemoAssets();

// Logs one error per missing file, naming the file and the assets folder searched; true when
// every required file is there.
bool checkDemoAssets();

}  // namespace content
