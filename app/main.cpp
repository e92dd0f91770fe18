#include "app/Options.h"
#include "app/Runner.h"

#include <iostream>

int main(int argc, char** argv) {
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
