// Writes the sample league into the folder named on the command line; the build runs it to
// put the league into the program's install folder. An optional second argument is the seed.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/sample_league/SampleLeague.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_sample_league FOLDER [SEED]\n");
        return 2;
    }
    try {
        const std::uint64_t seed = argc == 3 ? std::stoull(argv[2], nullptr, 0) : tools::kSampleLeagueSeed;
        tools::WriteSampleLeague(argv[1], seed);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_league: %s\n", e.what());
        return 1;
    }
}
