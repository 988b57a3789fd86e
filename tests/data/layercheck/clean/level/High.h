#pragma once
#include "core/Low.h"
// #include "app/Main.h" is text in a comment, and only quoted includes at a line's start count.
