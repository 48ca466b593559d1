// Cost of feeding one keystroke and of closing a session with all its measures.
#include "Tstatisticmaster.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Rough typing: intervals of 150-213 ms, one error in 13 keystrokes.
char SecondChar(int keystroke) { return keystroke % 13 == 12 ? 'b' : 'a'; }

std::uint32_t NextTime(std::uint32_t time) { return time + 150 + (time & 63); }

// A new session every 80 keystrokes, like the lines of a typing exercise, so the interval
// list stays as short as in real use.
void BM_AddKey(benchmark::State& state)
{
    TStatisticMaster master;
    std::uint32_t time = 1000;
    int keystroke = 0;
    for (auto _ : state) {
        if (++keystroke == 80) {
            master.NewSession();
            keystroke = 0;
        }
        time = NextTime(time);
        master.AddKeyAt('a', SecondChar(keystroke), time);
    }
    benchmark::DoNotOptimize(master.Intervals.data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddKey);

// What the session-format reader asks at each session end, on a 100-keystroke session.
void BM_SessionClose(benchmark::State& state)
{
    TStatisticMaster master;
    std::uint32_t time = 1000;
    for (int keystroke = 0; keystroke < 100; ++keystroke) {
        time = NextTime(time);
        master.AddKeyAt('a', SecondChar(keystroke), time);
    }
    for (auto _ : state) {
        master.TrimExtremes();
        benchmark::DoNotOptimize(master.GetSpeed());
        benchmark::DoNotOptimize(master.GetArrhythmia());
        benchmark::DoNotOptimize(master.GetErrors());
        benchmark::DoNotOptimize(master.GetDantel());
        benchmark::DoNotOptimize(master.GetSessionTime());
    }
}
BENCHMARK(BM_SessionClose);

} // namespace
