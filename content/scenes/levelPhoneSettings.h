// The phone settings the player can change, applied at the start of every level from what he
// saved: the shadows switch, the effects switch, the master volume, the HUD size (the touch
// controls' panels) and the frame cap. Each level has one set on its "Phone Settings" object,
// made switched off while the level is built, so that an options panel of the level can hand it
// its own switch and sliders first, and started at the end of the build; each setting then reads
// its file as it is created and applies it on its first frames. The frame cap's locker lives for
// the whole run: the first level makes it, the later ones find it.
#pragma once

class HUDCustomizationManager;
class MobileEffectsToggler;
class MobileGlobalVolume;
class MobileShadowDisabler;

namespace content {

struct LevelPhoneSettings {
    MobileShadowDisabler& shadows;
    MobileEffectsToggler& effects;
    MobileGlobalVolume& volume;
    HUDCustomizationManager& hud;
};

// The current level's settings, made (switched off) when the level has none yet.
LevelPhoneSettings levelPhoneSettings();

// Starts the level's settings once its HUD and touch controls are built, and makes the run's
// frame-cap locker when there is none yet.
void startLevelPhoneSettings();

}  // namespace content
