// The demo game's item icons, drawn in code (the game ships no image files): a small picture per
// item for the inventory grid and the quick-access bar. Each icon is made once and kept for the
// program's life, so every catalog built in any scene shares it.
#pragma once

#include <string>

namespace engine {
class Texture2D;
}

namespace content {

// The icon of the named item; a plain framed square for a name without a picture of its own.
engine::Texture2D* itemIcon(const std::string& itemName);

}  // namespace content
