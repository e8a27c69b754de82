// The character's head-look component. This declaration holds what the framework core reads.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class headTrack : public engine::Behaviour {};
