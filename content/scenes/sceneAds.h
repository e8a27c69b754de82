// The ads of the demo's scenes, shown through each scene's ads facade: the facade itself (every
// level and the home menu has one; it goes with its scene), the home menu's banner, and the
// interstitial a level door shows before the travel. The ad manager that serves them is the
// app's and lives through every scene; without one (a test of a level) no ad is asked for.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class GameAdsController;

namespace content {

// Steps the ad service's stand-in with the game's frames (their unscaled time) instead of the
// wall clock, on the app's ad object: its reports then reach the game on the same frames in
// every run, as the scripted run's journal needs.
void addAdStandInClock(engine::SceneObject& ads);

// The scene's ads facade, on an object of its own.
GameAdsController& buildSceneAds();

// Whether the game runs an ad manager (the app makes one before the first scene).
bool adsRunning();

// The home menu's banner at the bottom of the screen, asked for once the ad manager has
// started and taken down when the menu goes; a strip on `canvas` stands for the service's own
// banner view while the service shows one.
void addHomeMenuBanner(engine::SceneObject& canvas, std::vector<std::string>& journal);

// A level door's interstitial: asks the facade for one and writes what came of it (`door`
// names where the door leads). True when one is showing.
bool showDoorInterstitial(const std::string& door, std::vector<std::string>& journal);

// Whether an ad of the ad manager is on the screen.
bool adShowing();

}  // namespace content
