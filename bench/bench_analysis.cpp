// A whole analysis run, headless, over a generated folder of about five million keystrokes
// in both file formats, next to a plain scan of the same bytes (read every file, count its
// lines). Prints keystrokes per second, the ratio of the two and the peak memory.
#include "BenchWindow.h"
#include "TApplication.h"
#include "TBarSeries.h"
#include "TPointSeries.h"
#include "Tmainform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int FilesPerFormat = 20;
constexpr int KeystrokesPerFile = 125000;  // 40 files: five million keystrokes
constexpr long long TotalKeystrokes = 2LL * FilesPerFormat * KeystrokesPerFile;

// Typing as the trainer records it: intervals of 80-400 ms, about 3 % errors, now and then
// a pause of a few seconds to a minute.
class Typist {
public:
    int NextInterval()
    {
        if (pause_(rng_) == 0)
            return 3000 + interval_(rng_) * 150;
        return interval_(rng_);
    }
    char Typed(char expected) { return error_(rng_) < 3 ? 'x' : expected; }
    char Expected() { return static_cast<char>('a' + letter_(rng_)); }

private:
    std::mt19937 rng_{20240601};
    std::uniform_int_distribution<int> interval_{80, 400};
    std::uniform_int_distribution<int> error_{0, 99};
    std::uniform_int_distribution<int> letter_{0, 25};
    std::uniform_int_distribution<int> pause_{0, 199};
};

// "time<TAB>expected<TAB>typed", the keystroke line of both formats.
std::string KeystrokeLine(long long time, Typist& typist)
{
    const char expected = typist.Expected();
    return std::to_string(time) + '\t' + expected + '\t' + typist.Typed(expected) + '\n';
}

// Line format: absolute times; the typing lines come out at about 80 keystrokes each.
std::string LineFormatFile(Typist& typist)
{
    std::string text;
    long long time = 1000;
    for (int i = 0; i < KeystrokesPerFile; ++i) {
        time += typist.NextInterval();
        text += KeystrokeLine(time, typist);
    }
    return text;
}

// Session format: increments, a "*" line before every session of about 300 keystrokes.
std::string SessionFormatFile(Typist& typist)
{
    std::string text;
    for (int i = 0; i < KeystrokesPerFile; ++i) {
        if (i % 300 == 0)
            text += "*\n";
        text += KeystrokeLine(typist.NextInterval(), typist);
    }
    return text;
}

fs::path Corpus;

void WriteCorpus(const fs::path& folder)
{
    Corpus = folder;
    Typist typist;
    for (int f = 0; f < FilesPerFormat; ++f) {
        const std::string number = std::to_string(f);
        std::ofstream(folder / ("line" + number + ".stat"), std::ios::binary) << LineFormatFile(typist);
        std::ofstream(folder / ("session" + number + ".stat"), std::ios::binary) << SessionFormatFile(typist);
    }
}

void BM_ScanLines(benchmark::State& state)
{
    std::vector<char> buffer;
    for (auto _ : state) {
        long long lines = 0;
        for (const auto& entry : fs::directory_iterator(Corpus)) {
            std::ifstream in(entry.path(), std::ios::binary);
            buffer.resize(static_cast<std::size_t>(entry.file_size()));
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            for (char c : buffer)
                lines += c == '\n';
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["keystrokes/s"] = benchmark::Counter(static_cast<double>(TotalKeystrokes),
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

// The real window analysing the folder through its "Анализ" button; shown offscreen
// (argument 1), it repaints both charts during the run as on screen, hidden (0) it only
// reads and plots.
void BM_Analysis(benchmark::State& state)
{
    TApplication application;
    TMainForm* form = CreateBenchWindow(application);
    form->setVisible(state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "shown" : "hidden");
    form->DirEdit->SetText(Corpus.string());
    for (auto _ : state)
        form->btAnalyze->click();
    state.counters["keystrokes/s"] = benchmark::Counter(static_cast<double>(TotalKeystrokes),
                                                        benchmark::Counter::kIsIterationInvariantRate);
    state.counters["points"] = form->srErrors->Count() + form->srArrhytmic->Count();
}

BENCHMARK(BM_ScanLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Analysis)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    if (!RunBenchmarksOnFiles("kelvorn-bench", WriteCorpus, reporter))
        return 1;

    const double scan = reporter.seconds["BM_ScanLines"];
    std::printf("%lld keystrokes, scan %.3f s\n", TotalKeystrokes, scan);
    for (const auto& [argument, window] : {std::pair{"1", "shown"}, std::pair{"0", "hidden"}}) {
        const double analysis = reporter.seconds[std::string("BM_Analysis") + argument];
        std::printf("analysis, window %s: %.3f s, %.1f M keystrokes/s, %.1f times the scan\n", window,
                    analysis, analysis > 0 ? TotalKeystrokes / analysis / 1e6 : 0.0,
                    scan > 0 ? analysis / scan : 0.0);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %ld MiB\n", usage.ru_maxrss / 1024);
    return 0;
}
