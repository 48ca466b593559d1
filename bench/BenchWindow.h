#pragma once
// What the benchmarks of the whole window share: the window itself, the folder their
// files are written to, and the times of the runs for the summary each prints at its end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class TApplication;
class TMainForm;

// The main window as the program builds it. A message box would mean the benchmark
// measures a failure: its text is printed and the benchmark ends.
TMainForm* CreateBenchWindow(TApplication& application);

// A new folder under the system's temporary folder, removed with everything in it when
// the object goes. Held in a static, it goes on every way out of the program that runs
// destructors: main's return, exit() (CreateBenchWindow's on a message), and an exception
// that main catches.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Remembers each benchmark's real time per iteration in seconds, by function name and
// arguments ("BM_Analysis1", "BM_AnalysisOfManyFiles2500").
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> seconds;
};
