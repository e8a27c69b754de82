// The demo game's attachments for the pistol: a sight place (a scope that narrows the aim view
// and raises the damage, or a red dot) and a muzzle place (a silencer), with the pistol's edit
// pose and the camera's pose over it for the attachment editor.
#pragma once

class IKWeaponSystem;
class weaponAttachmentSystem;

namespace content {

inline constexpr float kScopeAimFov = 20;
inline constexpr float kScopeExtraDamageMultiplier = 0.5f;

// Adds the attachment component to `held` (which must belong to a weapons manager), with every
// attachment locked; `unlocked` unlocks them (not chosen).
weaponAttachmentSystem& addPistolAttachments(IKWeaponSystem& held, bool unlocked = false);

inline constexpr float kQuickMagazineExtraReloadSpeed = 1;

// Adds a magazine place with a quick magazine (unlocked) that doubles the reload speed, once:
// a second call changes nothing. Returns the place's index.
int addPistolQuickMagazine(weaponAttachmentSystem& attachments);

}  // namespace content
