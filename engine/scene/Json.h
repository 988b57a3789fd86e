#pragma once
// The JSON library, for the few .cpp files that read data files. Never include from a header.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
}
