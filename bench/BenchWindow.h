#pragma once
// What the benchmarks of the whole window share: the window itself, the folder their
// files are written to, and the times of the runs for the summary each prints at its end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TApplication;
class TMainForm;

// The main window as the program builds it. A message box would mean the benchmark
// measures a failure: its text is printed and the benchmark ends.
TMainForm* CreateBenchWindow(TApplication& application);

// Remembers each benchmark's real time per iteration in seconds, by function name and
// arguments ("BM_Analysis1", "BM_AnalysisOfManyFiles2500").
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, double> seconds;
};

// Writes the benchmark's files with `write` into a new folder under the system's temporary
// folder, named after `prefix`, then runs the benchmarks. An exception that ends either is
// printed and gives false. The folder is removed with everything in it on every way out of
// the program that runs destructors: main's return, exit() (CreateBenchWindow's on a
// message), and this error.
bool RunBenchmarksOnFiles(const std::string& prefix, const std::function<void(const std::filesystem::path&)>& write,
                          TimesReporter& reporter);
