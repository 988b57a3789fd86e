#pragma once
#include "engine/Base.h"
