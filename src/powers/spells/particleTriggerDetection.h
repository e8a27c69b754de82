// Marks a particle effect whose particles act as triggers; scene data looks it up by type.
#pragma once

#include "engine/core/behaviour.h"

class particleTriggerDetection : public engine::Behaviour {};
