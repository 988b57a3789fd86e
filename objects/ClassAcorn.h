#pragma once
// The acorn. For now only its level counter and saved keys; the acorn itself comes with the
// piggy and the acorn.

#include <string>

class ClassAcorn {
public:
    // Acorns still to be eaten on the current level; the level controller counts it down.
    inline static int CountAcornsOnLevel = 0;
    // int: acorns eaten in all levels, ever.
    inline static const std::string COUNT_EATED_ACORNS = "COUNT_EATED_ACORNS";
    // int flag: the 50,000-acorns achievement has been made.
    inline static const std::string IS_GET_50000 = "IS_GET_50000";
};
