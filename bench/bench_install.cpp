// Installing a season package of many small files (box scores of a long season and more): the
// unpacking and the one look at the new folder afterwards, by the number of files.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"
#include "tools/folders/SeasonInstall.h"

namespace {

void makePackage(const std::filesystem::path& archive, int files) {
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    static const char kBox[] = "box";
    for (int n = 1; n <= files; ++n) {
        zip_source_t* s = zip_source_buffer(z, kBox, std::strlen(kBox), 0);
        zip_file_add(z, ("BOX" + std::to_string(n) + ".BOX").c_str(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
}

void BM_InstallSeasonPackage(benchmark::State& state) {
    pelvane::test::TempFolder tmp;
    const auto archive = tmp.path() / "HKMany.zip";
    makePackage(archive, static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        const auto target = tmp.path() / ("League" + std::to_string(++round));
        const tools::SeasonInstallOutcome out = tools::InstallSeasonPackage(archive, target);
        if (!out.ok) state.SkipWithError(out.error.c_str());
        state.PauseTiming();
        std::filesystem::remove_all(target);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InstallSeasonPackage)->Arg(1000)->Arg(8003)->Unit(benchmark::kMillisecond);

}  // namespace
