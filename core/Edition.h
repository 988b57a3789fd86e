#pragma once
// Which edition this build of the game is: the kids edition or the regular one. Defined once per
// edition (core/edition/EditionValues.cpp); ClassFlags::IsKids starts from it.

namespace edition {
extern const bool kKids;
} // namespace edition
