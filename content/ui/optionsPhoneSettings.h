// The phone settings the player changes on an options screen: the shadows switch, the effects
// switch, the master volume and the HUD size (the touch controls' panels) on one "Phone
// Settings" object per scene, and the frame cap's locker, which lives for the whole run (the
// first scene makes it, the later ones find it). Each setting reads its file as it is created
// and applies it on its first frames; the scene's options editors show them and change them.
#pragma once

class HUDCustomizationManager;
class MobileEffectsToggler;
class MobileGlobalVolume;
class MobileShadowDisabler;

namespace content {

struct PhoneSettings {
    MobileShadowDisabler& shadows;
    MobileEffectsToggler& effects;
    MobileGlobalVolume& volume;
    HUDCustomizationManager& hud;
};

// The scene's settings, made switched off when the scene has none yet, so that a panel of the
// scene can hand them its widgets before they start.
PhoneSettings phoneSettings();

// Starts the scene's settings, makes the run's frame-cap locker when there is none yet, and
// links every options editor still switched off to them, then starts it: its options take what
// the settings hold before its quick save is read over them.
void startPhoneSettings();

}  // namespace content
