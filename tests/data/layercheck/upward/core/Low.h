#pragma once
// A low folder's header that reaches up: the include check must name lines 6 and 7.
// clang-format off

#include "engine/Base.h"
#include "level/High.h"
#include "app/Main.h"
#include "Neighbour.h"
