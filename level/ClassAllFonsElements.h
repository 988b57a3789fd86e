#pragma once
// A marker designers attach to the holder of every background set; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

class ClassAllFonsElements : public engine::Behaviour {};
