// The field marker has no operations; this unit keeps its header compiled with the game code.
#include "src/core/utils/TagAttribute.h"
