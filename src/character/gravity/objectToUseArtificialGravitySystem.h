// A marker: volumes restricted to marked objects act on objects that carry it.
#pragma once

#include "engine/core/behaviour.h"

class objectToUseArtificialGravitySystem : public engine::Behaviour {};
