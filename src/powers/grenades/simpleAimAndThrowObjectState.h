// Marks an object as the aim-and-throw state of a character; scene data looks it up by type.
#pragma once

#include "engine/core/behaviour.h"

class simpleAimAndThrowObjectState : public engine::Behaviour {};
