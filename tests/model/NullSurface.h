#pragma once
// The tests and benchmarks reach the surface that draws nothing where they always have.
#include "surface/NullSurface.h"
