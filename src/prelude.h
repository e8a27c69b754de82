// The engine types that game code uses, reached through one set of using-declarations so that
// game headers name them plainly. Only the small value types and the link and callback-list
// templates are complete here; every other engine class is forward-declared (include its own
// header where its members are used).
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/layerMask.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
class Component;
class Behaviour;
class Camera;
class Animator;
class Rigidbody;
class Collider;
class BoxCollider;
class AudioSource;
class Canvas;
class CanvasScaler;
class Material;
class Texture;
class AudioClip;
class Debug;
class Time;
struct Mathf;
struct Color;
}  // namespace engine

using engine::Animator;
using engine::AudioClip;
using engine::AudioSource;
using engine::Behaviour;
using engine::BoxCollider;
using engine::Camera;
using engine::Canvas;
using engine::CanvasScaler;
using engine::Collider;
using engine::Color;
using engine::Component;
using engine::Debug;
using engine::Event;
using engine::LayerMask;
using engine::Material;
using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Texture;
using engine::Time;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
