// Small helpers the demo level's areas share to build static geometry, colour it and write
// journal lines. Each area of the level lives in a file of its own (demoLevel.cpp calls one build
// function per area), so systems add their part of the level without touching each other's.
#pragma once

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Material;
class Text;
class Transform;
}  // namespace engine

namespace content {

// A static box of `size` centred at `centre`, turned by `rotation`.
engine::SceneObject& box(const char* name, engine::Vector3 centre, engine::Vector3 size,
                         engine::Quaternion rotation = engine::Quaternion::identity());

// Gives the look of `object` (its mesh renderer, when it has one) a material of its own, named
// `materialName`, in the colour `c`.
void giveColourLook(engine::SceneObject& object, engine::Color c, const char* materialName);

// A material of its own of the standard shader, named `name`, in the colour `c`.
engine::Material* colourMaterial(const char* name, engine::Color c);

// A cube's mesh drawn with `material` (no collider), named `name`, of `scale`, under `parent`, at
// `at` in the world; as a template, at `at` from its parent, when `asTemplate`.
engine::SceneObject& meshCube(const char* name, engine::Vector3 at, engine::Vector3 scale,
                              engine::Material* material, engine::Transform* parent = nullptr,
                              bool asTemplate = false);

// printf-style formatting of one number, for journal lines ("%6.2f s  ...").
std::string format(const char* fmt, double value);

// The journal line prefix for the level's clock, in the column layout of the pilot's lines.
std::string timeStamp();

// A number in the HUD's top left corner, `y` below the top (negative), under the survival bars;
// `canvas` is made to span the screen.
engine::Text& hudCornerNumber(engine::SceneObject& canvas, const char* name, float y);

// The same number with its name before it, in the column of the survival bars' names: a meter
// of the player's (oxygen, fuel, stamina, money) that shows on its own says what it counts.
engine::Text& hudCornerReading(engine::SceneObject& canvas, const char* name, float y);

// Seconds since the level started (LevelClock): the level's scripted windows count from it.
float levelTime();

}  // namespace content
