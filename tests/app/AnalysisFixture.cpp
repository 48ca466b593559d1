/*
 * Helpers behind the analysis tests. SetUp zeroes the shared gates and caches before the window
 * fixture's own setup. WriteFolder makes a new numbered folder inside the test's temporary folder
 * on each call, Analyze types a path into the folder box and presses the button, and the line
 * builders produce keystroke files in session or line format. A test writes its folders first and
 * then analyzes them, so each run reads bytes fixed by that test.
 */
#include "AnalysisFixture.h"

#include "TChartSeries.h"
#include "Tstatisticmaster.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

std::vector<TColor> BarColors(const TChartSeries& separator)
{
    std::vector<TColor> colors;
    // Each bar is three points and its colour sits on the second, so indices 1, 4, 7 and so on are
    // read: 6 points give two colours. A trailing bar of one point gives no colour.
    for (int i = 1; i < separator.Count(); i += 3)
        colors.push_back(separator.ValueColor(i));
    return colors;
}

void AnalysisFixture::SetUp()
{
    // Zeroed here so values left by an earlier test in the same process never carry into this one.
    PrevLineErrors = 0;
    PrevSessionErrors = 0;
    CacheSpeed = 0;
    CacheArrhythmia = 0;
    WindowFixture::SetUp();
    ASSERT_TRUE(temp.isValid());
}

std::string AnalysisFixture::WriteFolder(const std::vector<StatFile>& files)
{
    // The counter names folders folder1, folder2 and so on, so several folders in one test never
    // collide. encodeName turns the temporary path into local 8-bit bytes.
    const std::filesystem::path folder =
        QFile::encodeName(temp.path()).toStdString() + "/folder" + std::to_string(++folders_);
    std::filesystem::create_directory(folder);
    for (const auto& [name, bytes] : files)
        WriteBytes((folder / name).string(), bytes);
    return folder.string();
}

void AnalysisFixture::Analyze(const std::string& folder)
{
    form->DirEdit->SetText(folder);
    PressAnalyze();
}

void AnalysisFixture::PressAnalyze()
{
    form->btAnalyze->click();
}

std::string SessionLines(int firstIncrement, const std::vector<int>& intervals)
{
    std::string text = std::to_string(firstIncrement) + "\tk\tk\n";
    for (int interval : intervals)
        text += interval >= 0 ? std::to_string(interval) + "\tf\tf\n" : std::to_string(-interval) + "\tq\tw\n";
    return text;
}

std::string TwoErrorSession(int firstIncrement)
{
    return SessionLines(firstIncrement, {200, 210, -400, 190, 800, 205, 195, -150, 220});
}

std::string LineFormatLines(const std::vector<int>& times, const std::vector<int>& errorsAt)
{
    std::string text;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The index is counted in errorsAt, so one listed twice still gives a single error line,
        // and indices past the end of times are ignored.
        const bool error = std::count(errorsAt.begin(), errorsAt.end(), static_cast<int>(i)) > 0;
        text += std::to_string(times[i]) + (error ? "\ta\tz\n" : "\ta\ta\n");
    }
    return text;
}
