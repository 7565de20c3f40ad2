#pragma once
// The axis-aligned box of the engine (see engine/core/bounds.h).
#include "engine/core/bounds.h"
