#pragma once
#include "level/High.h"
