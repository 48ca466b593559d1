/*
 * Helpers shared by the window tests: chart points copied out of a series, stack-depth sampling
 * for signals, timed rounds of button presses, byte-exact file writes, and creation of the main
 * window with its messages recorded.
 */
#include "WindowTestSupport.h"

#include "TChartSeries.h"

#include <QAbstractButton>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <utility>

void PrintTo(const ChartPoint& point, std::ostream* out)
{
    *out << "(" << point.X << ", " << point.Y << ", 0x" << std::hex << point.Color << std::dec << ")";
}

std::vector<ChartPoint> Points(const TChartSeries& series)
{
    std::vector<ChartPoint> points;
    for (int i = 0; i < series.Count(); ++i)
        points.push_back({series.XValue(i), series.YValue(i), series.ValueColor(i)});
    return points;
}

void StackSpan::Seen()
{
    // This local's address is the stack depth at this call; nested handlers sample deeper
    // addresses.
    const volatile char mark = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(&mark);
    lowest_ = std::min(lowest_, at);
    highest_ = std::max(highest_, at);
}

RapidPresses::RapidPresses(std::vector<QAbstractButton*> round, int times)
    : round_(std::move(round)), times_(times) {}

void RapidPresses::Start()
{
    PressRound();
}

// The next round is due before this one is handled, so it comes wherever a handler of
// this round lets messages run.
void RapidPresses::PressRound()
{
    // Stops after the requested number of rounds; with 0 rounds nothing is pressed.
    if (done_ == times_)
        return;
    ++done_;
    // Queued before the clicks, so the next round is already pending when a click's handler runs
    // messages.
    QTimer::singleShot(0, &timers_, [this] { PressRound(); });
    for (QAbstractButton* button : round_)
        button->click();
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    ASSERT_TRUE(file.is_open()) << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteBytes(const QString& path, std::string_view bytes)
{
    WriteBytes(QFile::encodeName(path).toStdString(), bytes);
}

void WindowFixture::SetUp()
{
    // The sink is set before Initialize, so messages from Initialize on are recorded.
    app.SetMessageSink([this](const QString& text) { messages << text; });
    app.Initialize();
    app.Title = QStringLiteral("Kelvorn");
    app.CreateForm(form);
    // Stops the test here, so no test body runs with a null form.
    ASSERT_NE(form, nullptr);
}
