#pragma once
// A marker designers attach to scenery groups; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

class ClassFonElements2 : public engine::Behaviour {};
