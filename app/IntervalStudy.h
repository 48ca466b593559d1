#pragma once
// One run of the interval study on the window's hidden page. It reads the listed
// session-format files session by session; every session that the error gate lets
// through is drawn on chDistr (its interval histogram in 50 bins of 20 ms, the mean
// histogram of the file's drawn sessions, the normal curve of its mean and deviation),
// the values of its last data line go to the panel, and the run waits for ">>" or "Stop".
// Failures pass on as the platform's exceptions. The run's state lives and dies with
// the object; only the chart, the captions and the buttons keep what it wrote.

#include "Tmathstatistic.h"

#include <array>
#include <cstdint>
#include <string_view>

class RestartableRun;
class TMainForm;
class TStringList;

class IntervalStudy {
public:
    static constexpr int BinCount = 50;
    using Histogram = std::array<std::int32_t, BinCount>;

    // `closing` is the window's close flag and `run` the study's press guard, both looked
    // at wherever messages have run: a close request ends the run as "Stop" does, and so
    // does a press of "Start" that asks for a new run; no further line is read.
    IntervalStudy(TMainForm& form, const bool& closing, const RestartableRun& run) noexcept
        : form_(form), closing_(closing), run_(run) {}

    // True when every listed file was read; false when "Stop", a close request or a
    // request for a new run ended it.
    bool Run();

private:
    bool LetMessagesRun();
    bool ReadFile(int index);
    bool ReadLines(const TStringList& Lines);
    bool CloseSession();
    bool DrawSession();
    void PlotHistograms();
    bool WaitForNextOrStop();
    void ReadDataLine(std::string_view line);

    bool Interrupted() const;

    TMainForm& form_;
    const bool& closing_;
    const RestartableRun& run_;

    Histogram SessionHistogram{};
    Histogram FileHistogram{};
    TMathStatistic DistStat;
    std::int32_t ShownSessions = 0;
    std::int32_t LastSpeed = 0;
    std::int32_t LastArrhythmia = 0;
    std::int32_t LastErrors = 0;
    std::int32_t PrevErrors = 0;
};
