#pragma once
// A marker designers attach to the level camera; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

class ClassCamera1 : public engine::Behaviour {};
