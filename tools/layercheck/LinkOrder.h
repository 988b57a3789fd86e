#pragma once
// The link side of the layer order: a static library may use symbols of the libraries below it
// (and of none at all, like the edition's values), never one that only a library above it
// defines. Reads the libraries' symbol tables with nm.

#include <string>
#include <vector>

namespace layercheck {

// One symbol a library takes from a library above it.
struct UpwardSymbol {
    std::string library; // the file name of the library that needs it
    std::string member;  // its object file that needs it
    std::string symbol;  // demangled
    std::string definedIn;
};

// `libraries` lowest first; `nm` the nm command. Throws when nm cannot be run.
std::vector<UpwardSymbol> upwardSymbols(const std::string& nm,
                                        const std::vector<std::string>& libraries);

} // namespace layercheck
