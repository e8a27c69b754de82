// A component without settings or behaviour, kept so that scene data naming it still loads.
#pragma once

#include "engine/core/behaviour.h"

class applyPresetSystem : public engine::Behaviour {};
