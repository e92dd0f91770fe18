#include "app/Options.h"
#include "app/Runner.h"

#include <malloc.h>

#include <iostream>

namespace {

// Blocks this large are mapped on their own and go back to the system when freed. Without a fixed
// threshold the C library raises it after the first freed picture, and every later decoded atlas
// or texture buffer stays in the heap after it is freed, as resident memory nothing uses.
constexpr int OWN_MAPPING_BYTES = 512 * 1024;

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "pimgames: " << error << "\n\n" << app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::Usage();
        return 0;
    }
    app::Runner runner(std::move(*options));
    return runner.Run();
}
