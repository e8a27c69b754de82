#include "tests/support/sceneFixture.h"
