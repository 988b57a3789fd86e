#pragma once
// Links to web and store pages. For now only the promotion flag and its reader; the links and
// analytics come with the services.

#include <string>

class ClassLinks {
public:
    // int flag: the player followed the link to the promoted game.
    inline static const std::string IsWasClickToGLT2 = "IsWasClickToGLT2";

    static bool GetIsWasClickToGLT2();
};
