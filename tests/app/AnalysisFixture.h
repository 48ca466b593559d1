#pragma once
// The real main window with fresh gates and caches, and folders of statistics files
// written for one test.

#include "WindowTestSupport.h"

#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

// The colour of each separator bar: the second of its three points.
std::vector<TColor> BarColors(const TChartSeries& separator);

using StatFile = std::pair<std::string, std::string>;  // name, bytes

class AnalysisFixture : public WindowFixture {
protected:
    // Every test starts from a fresh program's gates and caches.
    void SetUp() override;

    // A new folder in the test's temporary folder holding the files; returns its path.
    std::string WriteFolder(const std::vector<StatFile>& files);
    // Writes the folder into the folder box and presses "Анализ".
    void Analyze(const std::string& folder);
    void PressAnalyze();

    QTemporaryDir temp;

private:
    int folders_ = 0;
};

// Lines of a session-format file: a first keystroke, then one keystroke per interval
// (negative: an error), each line "increment<TAB>first<TAB>second".
std::string SessionLines(int firstIncrement, const std::vector<int>& intervals);
// The lines of one session of ten keystrokes, two of them errors, with a session time of
// 600 ms: one point on each series it draws.
std::string TwoErrorSession(int firstIncrement = 0);
// Lines of a line-format file: keystrokes at the given times, the listed ones errors.
std::string LineFormatLines(const std::vector<int>& times, const std::vector<int>& errorsAt = {});
