/* The in-process steps of a batch run, each timed on its own with Google
   Benchmark: section values of rolled profiles through the section engine,
   the check and computation of every sample design item, and the writing of
   its print list. scripts/bench runs it (with DATA, EXEC, DRAM and TEMP
   set) beside the whole-run timings and writes the table of results. */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwvlib/kwvfile.h"
#include "nad/nad.h"
#include "platform/vodudiredu.h"
#include "profiles/profile.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"

namespace {

/* Rolled sections of the profile data: an I, an H, an unequal angle and a
   hollow section, computed as the component checks compute them (without
   the plastic moduli, which two components switch on for their own
   profiles). */
const char* const SECTIONS[] = { "IPE300", "HE300B", "L150X100X10", "MSH200X100X8" };

struct Sample {
    std::string stem;                /* K<icon>_NN */
    int icon;
    int file_id;
};

/* The sample design items of examples/, in name order. */
std::vector<Sample> _Samples()
{
    namespace fs = std::filesystem;
    std::vector<Sample> samples;
    for (const auto& e : fs::directory_iterator(fs::path(STAHL_SOURCE_DIR) / "examples")) {
        const std::string stem = e.path().stem().string();
        int icon = 0, file_id = 0;
        if (e.path().extension() != ".INP" || std::sscanf(stem.c_str(), "K%d_%d", &icon, &file_id) != 2)
            continue;
        samples.push_back({ stem, icon, file_id });
    }
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.stem < b.stem; });
    return samples;
}

/* Reads the sample into the job as a batch run does; false on a read error. */
bool _Load_Sample(const Sample& s)
{
    const std::string prefix = std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(s.icon);
    Set_File_Prefix(prefix.c_str());
    std::snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_%02d.INP", s.file_id);
    CURRENT_COMPONENT = Icon_To_Component(s.icon);
    REFRESH_MODE = 1;
    return Load_Job() == 0;
}

void _Section_Values(benchmark::State& state, const char* name)
{
    ProfileRecord p;
    if (Profile_From_Manager_Name(&p, name) != 0) {
        state.SkipWithError("profile not in the profile data");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Profile_Compute(&p, nullptr, 0, ""));
}

void _Check_Compute(benchmark::State& state, const Sample& s)
{
    if (!_Load_Sample(s)) {
        state.SkipWithError("sample not readable");
        return;
    }
    for (auto _ : state) {
        Component_Clear(&JOB, CURRENT_COMPONENT);
        benchmark::DoNotOptimize(Component_Compute(&JOB, CURRENT_COMPONENT, nullptr, JOB.print.detail));
    }
}

void _Print_List(benchmark::State& state, const Sample& s, FILE* sink)
{
    if (!_Load_Sample(s)) {
        state.SkipWithError("sample not readable");
        return;
    }
    for (auto _ : state) {
        Generate_Print_List(&JOB, CURRENT_COMPONENT, sink);
        std::fflush(sink);
    }
}

}

int main(int argc, char** argv)
{
    /* the start-up of a batch run */
    Init_Host_Stdio();
    Init_RFont();
    Init_NAD_Hook(4);
    FILE* sink = std::fopen("/dev/null", "w");
    if (!sink)
        return 1;

    for (const char* name : SECTIONS)
        benchmark::RegisterBenchmark((std::string("section ") + name).c_str(), _Section_Values, name)
            ->Unit(benchmark::kMicrosecond);
    const std::vector<Sample> samples = _Samples();
    for (const Sample& s : samples)
        if (Icon_To_Component(s.icon) > 0)
            benchmark::RegisterBenchmark(("check+compute " + s.stem).c_str(), _Check_Compute, s)
                ->Unit(benchmark::kMicrosecond);
    for (const Sample& s : samples)
        benchmark::RegisterBenchmark(("print list " + s.stem).c_str(), _Print_List, s, sink)
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fclose(sink);
    return 0;
}
