#pragma once
// A marker designers attach to the level's background object; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

class ClassFon : public engine::Behaviour {};
