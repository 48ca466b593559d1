#pragma once
// The real main window with its message boxes recorded, the series' points as plain
// values, and folders of statistics files written for one test.

#include "TApplication.h"
#include "TColor.h"
#include "Tmainform.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class TChartSeries;

struct ChartPoint {
    double X;
    double Y;
    TColor Color;
    bool operator==(const ChartPoint&) const = default;
};
void PrintTo(const ChartPoint& point, std::ostream* out);

std::vector<ChartPoint> Points(const TChartSeries& series);
// The colour of each separator bar: the second of its three points.
std::vector<TColor> BarColors(const TChartSeries& separator);

using StatFile = std::pair<std::string, std::string>;  // name, bytes

class AnalysisFixture : public ::testing::Test {
protected:
    // Every test starts from a fresh program's gates and caches.
    void SetUp() override;

    // A new folder in the test's temporary folder holding the files; returns its path.
    std::string WriteFolder(const std::vector<StatFile>& files);
    // Writes the folder into the folder box and presses "Анализ".
    void Analyze(const std::string& folder);
    void PressAnalyze();

    QStringList messages;  // before app: the window may report while app tears it down
    TApplication app;
    TMainForm* form = nullptr;
    QTemporaryDir temp;

private:
    int folders_ = 0;
};

// Lines of a session-format file: a first keystroke, then one keystroke per interval
// (negative: an error), each line "increment<TAB>first<TAB>second".
std::string SessionLines(int firstIncrement, const std::vector<int>& intervals);
// Lines of a line-format file: keystrokes at the given times, the listed ones errors.
std::string LineFormatLines(const std::vector<int>& times, const std::vector<int>& errorsAt = {});
