// rescue-hospital: the game's desktop runner.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    app::Driver driver(*options);
    return driver.Run();
}
