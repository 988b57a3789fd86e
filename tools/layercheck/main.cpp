// trufflo_layercheck: reads every quoted #include of the ordered folders of a source tree and
// reports, as file:line, each include that goes up the layer order (or into the top folder,
// app/). Exit code 0 when there is none, 1 when there is one, 2 when the order cannot be read.
//
//   trufflo_layercheck ROOT [LAYERS_FILE]   (LAYERS_FILE defaults to
//   ROOT/tools/layercheck/layers.txt)

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/layercheck/LayerOrder.h"
#include "tools/layercheck/LinkOrder.h"

namespace {

int checkLibraries(const std::string& nm, const std::vector<std::string>& libraries) {
    try {
        const auto upward = layercheck::upwardSymbols(nm, libraries);
        for (const auto& u : upward)
            std::cout << u.library << "(" << u.member << "): needs " << u.symbol << ", defined by "
                      << u.definedIn << " above it\n";
        std::cout << libraries.size() << " libraries checked, " << upward.size()
                  << " symbols taken from above\n";
        return upward.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "trufflo_layercheck: " << e.what() << "\n";
        return 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--libraries") {
        if (argc < 4) {
            std::cerr << "usage: trufflo_layercheck --libraries NM LIBRARY...\n";
            return 2;
        }
        return checkLibraries(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: trufflo_layercheck ROOT [LAYERS_FILE]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path layers =
        argc == 3 ? std::filesystem::path(argv[2]) : root / "tools/layercheck/layers.txt";
    try {
        const layercheck::LayerOrder order = layercheck::LayerOrder::read(layers);
        int files = 0;
        int bad = 0;
        for (const auto& file : layercheck::sourcesUnder(root, order)) {
            ++files;
            for (const auto& v : order.check(root, file)) {
                std::cout << v.file << ":" << v.line << ": " << v.message << "\n";
                ++bad;
            }
        }
        std::cout << files << " files checked, " << bad << " includes against the layer order\n";
        return bad == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "trufflo_layercheck: " << e.what() << "\n";
        return 2;
    }
}
