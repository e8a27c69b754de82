// An empty component class; no manager derives from it.
#pragma once

#include "engine/core/behaviour.h"

class basicSingleManager : public engine::Behaviour {};
