// Reading profile documents whose key names all share one hash, beside
// documents of as many ordinary names: both should cost about the same,
// growing with the number of keys times its logarithm at most.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ini_document.h"
#include "support/colliding_names.h"

using namespace korvane;

namespace {

std::string document(const std::vector<std::string>& names) {
    std::string text = "[Private]\r\n";
    for (size_t i = 0; i < names.size(); ++i) text += names[i] + "=" + std::to_string(i) + "\r\n";
    return text;
}

void readNames(benchmark::State& state, const std::vector<std::string>& names) {
    const std::string text = document(names);
    for (auto _ : state) {
        IniDocument d(text);
        benchmark::DoNotOptimize(d.get("Private", names.back()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}

void BM_CollidingNames(benchmark::State& state) {
    readNames(state, korvane::test::collidingNames(static_cast<int>(state.range(0))));
}

void BM_OrdinaryNames(benchmark::State& state) {
    const auto colliding = korvane::test::collidingNames(static_cast<int>(state.range(0)));
    std::vector<std::string> names;
    for (size_t i = 0; i < colliding.size(); ++i)
        names.push_back("key" + std::to_string(i) + std::string(colliding[0].size() - 3, 'x'));
    readNames(state, names);
}

}  // namespace

BENCHMARK(BM_CollidingNames)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryNames)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);
