// The player's photos in every level: Print Screen takes a picture of what his camera sees into the
// captures folder of the data folder ("Captures", each file "Photo_" and a random name), and
// Home opens the gallery, where a photo is picked, viewed full size, paged through and deleted.
// The HUD's message says where the picture went.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The size photos are taken and shown at, in pixels.
inline constexpr int kPhotoWidth = 640, kPhotoHeight = 360;

// Gives the player the capture system (in his registry and on his camera rig), its gallery on a
// canvas of its own, and the photo and gallery keys in the level's action table.
void addPlayerPhotos(engine::SceneObject& player);

}  // namespace content
