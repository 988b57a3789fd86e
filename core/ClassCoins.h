#pragma once
// The coin keeper: the player's coins, saved at every change and announced on the bus with
// "CHANGE_COUNT_COINS". A plain singleton that lives until the program ends.

#include <memory>
#include <string>

#include "engine/core/Ref.h"

class ClassCoins : public engine::Object {
public:
    inline static const std::string SAVE_COINS = "SAVE_COINS"; // int
    inline static const std::string CHANGE_COUNT_COINS = "CHANGE_COUNT_COINS";

    int coins = 0;

    // Made and loaded from the saved count on first use.
    static ClassCoins& Instance();
    // Drops the keeper, so the next use loads again (a new save file).
    static void forget();

    int getCoins() const { return coins; }
    void addCoins(int addValue);
    // Never below 0.
    void dedCoins(int dedValue);

private:
    static std::unique_ptr<ClassCoins> m_instance;
    void load();
};
