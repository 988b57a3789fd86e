#pragma once
// The coin keeper. For now only its saved key and bus event; the keeper comes with coins.

#include <string>

class ClassCoins {
public:
    inline static const std::string SAVE_COINS = "SAVE_COINS"; // int
    inline static const std::string CHANGE_COUNT_COINS = "CHANGE_COUNT_COINS";
};
