#pragma once
// What the benchmarks of the whole window share: the window itself, and the times of the
// runs for the summary each prints at its end.

#include <benchmark/benchmark.h>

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
