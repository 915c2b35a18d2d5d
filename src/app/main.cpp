// nightgrill: the game. Flags are described in engine/app/App.h (and by --help).
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "autoplay/AutoplayBot.h"
#include "engine/app/App.h"

// Turns the command line into AppOptions and hands them to RunApp. A bad command line prints the
// error and usage to stderr and returns 2, while asking for help prints the same usage to stdout
// and returns 0.
int main(int argc, char** argv) {
    // argv[0] is the program's own name, so the flags start one further on.
    std::vector<std::string> args(argv + 1, argv + argc);
    ng::AppOptions options;
    std::string error;
    if (!ng::ParseAppOptions(args, options, error)) {
        std::fprintf(stderr, "nightgrill: %s\n%s", error.c_str(), ng::AppUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(ng::AppUsage(), stdout);
        return 0;
    }
    return ng::RunApp(options, ng::RegisterAllTypes, ng::MakeAutoplayBot);
}
