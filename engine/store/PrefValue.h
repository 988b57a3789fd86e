#pragma once
// One saved value: the three kinds the game stores.

#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

} // namespace engine
