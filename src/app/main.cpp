// nightgrill: the game. Flags are described in engine/app/App.h.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "autoplay/AutoplayBot.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ng::AppOptions options;
    std::string error;
    if (!ng::ParseAppOptions(args, options, error)) {
        std::fprintf(stderr, "nightgrill: %s\n", error.c_str());
        return 2;
    }
    return ng::RunApp(options, ng::RegisterAllTypes, ng::MakeAutoplayBot);
}
