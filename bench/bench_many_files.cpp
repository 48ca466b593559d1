// A whole analysis run through the real window, shown, over folders of many small files:
// 2 500, 10 000 and 20 000 copies of one 1.5 KB session-format file. The charts repaint at
// a pace during the run, so the time grows with the number of files, not with its square.
// Prints the time of each folder and the ratio of the largest to the smallest.
#include "BenchWindow.h"
#include "TApplication.h"
#include "Tmainform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int FileCounts[] = {2500, 10000, 20000};

// Three sessions of about 55 keystrokes each, some of them errors: about 1.5 KB.
std::string SessionFile()
{
    std::string text;
    for (int session = 0; session < 3; ++session) {
        text += "*\n";
        for (int i = 0; i < 55; ++i)
            text += std::to_string(120 + (i * 37 + session * 11) % 200) + (i % 17 == 5 ? "\ta\tb\n" : "\ta\ta\n");
    }
    return text;
}

fs::path Scratch;

fs::path Folder(int files)
{
    return Scratch / std::to_string(files);
}

void WriteFolders(const fs::path& scratch)
{
    Scratch = scratch;
    const std::string bytes = SessionFile();
    for (const int files : FileCounts) {
        const fs::path folder = Folder(files);
        fs::create_directory(folder);
        for (int i = 0; i < files; ++i)
            std::ofstream(folder / ("day" + std::to_string(100000 + i) + ".stat"), std::ios::binary) << bytes;
    }
}

void BM_AnalysisOfManyFiles(benchmark::State& state)
{
    TApplication application;
    TMainForm* form = CreateBenchWindow(application);
    form->show();
    form->DirEdit->SetText(Folder(static_cast<int>(state.range(0))).string());
    for (auto _ : state) {
        form->btAnalyze->click();
        QApplication::processEvents();  // the repaint at the run's end
    }
    state.counters["files/s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_AnalysisOfManyFiles)
    ->Arg(FileCounts[0])
    ->Arg(FileCounts[1])
    ->Arg(FileCounts[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    if (!RunBenchmarksOnFiles("kelvorn-bench-files", WriteFolders, reporter))
        return 1;

    const std::string name = "BM_AnalysisOfManyFiles";
    const double smallest = reporter.seconds[name + std::to_string(FileCounts[0])];
    const double largest = reporter.seconds[name + std::to_string(FileCounts[2])];
    std::printf("%d files %.2f s, %d files %.2f s: %.1f times the time for %.0f times the files\n",
                FileCounts[0], smallest, FileCounts[2], largest, smallest > 0 ? largest / smallest : 0.0,
                static_cast<double>(FileCounts[2]) / FileCounts[0]);
    return 0;
}
