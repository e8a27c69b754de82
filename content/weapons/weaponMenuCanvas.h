// The demo's weapon menus on a canvas of their own: the weapon wheel and the attachment
// editor's templates, shared by the course's weapon bench and the depot's fitting shop.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}
class playerWeaponsManager;
class weaponAttachmentSystem;
class weaponsAttachmentUIManager;
class weaponListManager;

namespace content {

// The wheel, centred on the screen, on `player` for `weapons`; its canvas is added to `setOut`.
weaponListManager& setOutWeaponWheel(std::vector<engine::Ref<engine::SceneObject>>& setOut,
                                     engine::SceneObject& player, playerWeaponsManager& weapons);

// The attachment editor's menu and templates for `attachments`; its canvas is added to `setOut`.
void setOutAttachmentEditorMenu(std::vector<engine::Ref<engine::SceneObject>>& setOut,
                                weaponAttachmentSystem& attachments);
// The same menu and templates held by a character's shared editor UI, which each weapon's
// attachments take as they are bound to it.
void setOutAttachmentEditorMenu(std::vector<engine::Ref<engine::SceneObject>>& setOut,
                                weaponsAttachmentUIManager& ui);

// Lays each place's row of slots out under its icon, once the editor has made them.
void layOutAttachmentPlaceSlots(weaponAttachmentSystem& attachments);

}  // namespace content
