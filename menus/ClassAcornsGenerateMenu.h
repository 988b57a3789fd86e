#pragma once
// The main menu's catch-the-acorns game. For now only its saved key.

#include <string>

class ClassAcornsGenerateMenu {
public:
    // int: best number of acorns caught in one go.
    inline static const std::string BEST_ACORNS_TAKEN_MENU = "BEST_ACORNS_TAKEN";
};
