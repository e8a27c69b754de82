// The demo's surface textures, drawn in code at start-up (small tiling images, mipmapped):
// grass for the ground, stone slabs for stairs and ledges, packed dirt for slopes, block walls,
// wooden crates, concrete for everything else, rippled water and a tyre with its hub.
#pragma once

#include <string_view>

namespace engine {
class Texture2D;
}

namespace content {

// The texture of a kind of surface ("Ground", "Stone", "Dirt", "Wall", "Crate", "Concrete",
// "Water", "Wheel", "Paint"), made once per engine; null for a kind without one.
engine::Texture2D* surfaceTexture(std::string_view kind);

// Metres one repeat of the kind's texture covers on a surface (1 for kinds without one).
float surfaceTextureTile(std::string_view kind);

}  // namespace content
