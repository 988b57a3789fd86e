/*
 * Finds symbols that a static library needs but that are first supplied by a library above it.
 * Each library is listed with nm and split into needed and defined symbols, then the libraries are
 * walked in the order given, lowest first. A growing set of everything defined so far tells which
 * needs are already met; the rest are looked up in the libraries further on.
 */
#include "tools/layercheck/LinkOrder.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace layercheck {

namespace {

struct LibrarySymbols {
    std::string name;
    std::map<std::string, std::string> undefined; // symbol -> first member that needs it
    std::set<std::string> defined;                // every definition, weak ones too
    std::set<std::string> strong;                 // definitions only this library can give
};

// The demangler returns a malloc'd buffer, hence std::free as the deleter. Names it can't decode,
// such as plain C functions, are returned unchanged.
std::string demangle(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : symbol;
}

LibrarySymbols read(const std::string& nm, const std::string& library) {
    LibrarySymbols lib;
    lib.name = std::filesystem::path(library).filename().string();
    // POSIX format: "name type value size", members introduced by "archive[member]:".
    const std::string command = nm + " -g -P '" + library + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + nm);
    std::string member;
    char buffer[8192];
    bool any = false;
    while (fgets(buffer, sizeof buffer, pipe.get())) {
        any = true;
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty() && line.back() == ':') {
            // GNU nm writes "archive[member]:", llvm-nm just "member:".
            line.pop_back();
            const auto open = line.rfind('[');
            // "libcore.a[world.o]" has its bracket at 9 and a length of 18, so 18 - 9 - 2 = 7
            // characters remain: "world.o".
            if (open != std::string::npos && line.back() == ']')
                line = line.substr(open + 1, line.size() - open - 2);
            member = line;
            continue;
        }
        std::istringstream fields(line);
        std::string symbol, type;
        if (!(fields >> symbol >> type))
            continue;
        if (type == "U") {
            // emplace keeps the existing entry, so the first member that needs the symbol is the
            // one reported.
            lib.undefined.emplace(symbol, member);
        } else {
            lib.defined.insert(symbol);
            // Weak definitions, such as inline functions and template instances, can be emitted in
            // several libraries, so finding one higher up does not prove an upward dependency.
            if (type == "T" || type == "D" || type == "B" || type == "R")
                lib.strong.insert(symbol);
        }
    }
    // nm's error output is discarded, so no output at all is how a failed run shows up here.
    if (!any)
        throw std::runtime_error(nm + " found no symbols in " + library);
    return lib;
}

} // namespace

std::vector<UpwardSymbol> upwardSymbols(const std::string& nm,
                                        const std::vector<std::string>& libraries) {
    std::vector<LibrarySymbols> libs;
    for (const std::string& library : libraries)
        libs.push_back(read(nm, library));
    std::vector<UpwardSymbol> out;
    std::set<std::string> below; // defined at this library's height or lower
    for (size_t i = 0; i < libs.size(); ++i) {
        // The library's own definitions go in before its needs are tested, so references between
        // its members are not reported.
        below.insert(libs[i].defined.begin(), libs[i].defined.end());
        for (const auto& [symbol, member] : libs[i].undefined) {
            if (below.count(symbol))
                continue;
            // The search goes upward and stops at the nearest strong definition, giving at most
            // one entry per symbol and library. A symbol that no listed library defines, such as
            // one from the C library, is passed over.
            for (size_t j = i + 1; j < libs.size(); ++j) {
                if (libs[j].strong.count(symbol)) {
                    out.push_back({libs[i].name, member, demangle(symbol), libs[j].name});
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace layercheck
