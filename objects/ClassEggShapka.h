#pragma once
// The hat costume part. For now only its instance counter, which the level controller resets
// when a level ends; the costume part comes with the costumes.

class ClassEggShapka {
public:
    inline static int Ii = 0;
};
