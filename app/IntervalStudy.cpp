#include "IntervalStudy.h"

#include "AnalysisValues.h"
#include "IntWrap.h"
#include "KeystrokeFields.h"
#include "StrToInt.h"
#include "StudyCurve.h"
#include "TApplication.h"
#include "TAreaSeries.h"
#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TStringList.h"
#include "Tmainform.h"

namespace {

void SetCaption(QLabel* label, std::int32_t value)
{
    label->setText(QString::number(value));
}

} // namespace

bool IntervalStudy::Run()
{
    if (!LetMessagesRun())
        return false;
    // The list is counted again before every file: handlers that ran in between may
    // have refilled it.
    for (int index = 0; index < form_.lbFilesList->count(); ++index)
        if (!ReadFile(index))
            return false;
    return true;
}

bool IntervalStudy::LetMessagesRun()
{
    Application->ProcessMessages();
    return !Interrupted();
}

bool IntervalStudy::Interrupted() const
{
    return closing_ || run_.RestartRequested();
}

bool IntervalStudy::ReadFile(int index)
{
    FileHistogram.fill(0);
    ShownSessions = 0;
    if (!LetMessagesRun())
        return false;
    TStringList Lines;
    Lines.LoadFromFile(form_.ListedFilePath(index));
    if (Lines.Count() == 0 || Lines.Get(0) != SessionMark)
        return true;  // empty and line-format files are passed over
    // The leading separator moves to the end, so the last session closes like the others.
    Lines.Delete(0);
    Lines.Add(SessionMark);
    SetCaption(form_.stMax, Lines.Count());
    LastSpeed = 0;
    LastArrhythmia = 0;
    LastErrors = 0;
    PrevErrors = 0;
    return ReadLines(Lines);
}

bool IntervalStudy::ReadLines(const TStringList& Lines)
{
    for (int index = 0; index < Lines.Count(); ++index) {
        SetCaption(form_.stCurrent, index);
        const std::string_view line = Lines.Get(index);
        if (line != SessionMark)
            ReadDataLine(line);
        else if (!CloseSession())
            return false;
    }
    return true;
}

// Fields counted from the end of the line, converted in this order: the interval (7th
// from last), speed, arrhythmia, errors, and the last field, which only has to be an
// integer.
void IntervalStudy::ReadDataLine(std::string_view line)
{
    const KeystrokeFields fields(line, KeystrokeFields::Order::LastFirst);
    const std::int32_t interval = StrToInt(fields.Get(6));
    LastSpeed = StrToInt(fields.Get(3));
    LastArrhythmia = StrToInt(fields.Get(2));
    LastErrors = StrToInt(fields.Get(1));
    static_cast<void>(StrToInt(fields.Get(0)));
    if (interval > 0 && interval < 1000) {
        std::int32_t& bin = SessionHistogram[static_cast<std::size_t>(interval * BinCount / 1000)];
        bin = WrapAdd(bin, 1);
        DistStat.Add(interval);
    }
}

// A session is drawn only when the last data line before it began had no errors.
bool IntervalStudy::CloseSession()
{
    if (PrevErrors == 0 && !DrawSession())
        return false;
    PrevErrors = LastErrors;
    SessionHistogram.fill(0);
    DistStat.Clear();
    return true;
}

bool IntervalStudy::DrawSession()
{
    const TChart& chart = *form_.chDistr;
    for (int index = 0; index < chart.SeriesCount(); ++index)
        chart.Series(index).Clear();
    SetCaption(form_.stSpeed, LastSpeed);
    SetCaption(form_.stArrhytmic, LastArrhythmia);
    SetCaption(form_.stErrors, LastErrors);
    // An empty session faults here (0 / 0), after the chart was cleared and the captions set.
    const Extended s = DistStat.GetStdDev();
    const Extended m = DistStat.GetMean();
    ShownSessions = WrapAdd(ShownSessions, 1);
    PlotHistograms();
    PlotNormalCurve(*form_.Series2, m, s);
    return WaitForNextOrStop();
}

// The session's counts in red, and the mean of the file's drawn sessions in blue, each
// bin plotted at its lower end.
void IntervalStudy::PlotHistograms()
{
    for (std::size_t k = 0; k < SessionHistogram.size(); ++k) {
        const int x = static_cast<int>(k) * 1000 / BinCount;
        form_.Series1->AddXY(x, SessionHistogram[k], "", clRed);
        FileHistogram[k] = WrapAdd(FileHistogram[k], SessionHistogram[k]);
        const double mean = RoundToDouble(CheckedDiv(FileHistogram[k], ShownSessions));
        form_.Series4->AddXY(x, mean, "", clBlue);
    }
}

// Looks at the buttons before every wait, so a ">>" pressed earlier ends the wait at once.
// Waiting blocks until an event comes instead of spinning. "Stop" is looked at first and
// ends the run with ">>" left as it is; a close request or a new run's press ends it too.
bool IntervalStudy::WaitForNextOrStop()
{
    emit form_.StudyWaiting();
    while (!form_.sbNext->isChecked() && !form_.sbStop->isChecked() && !Interrupted())
        Application->WaitMessage();
    if (form_.sbStop->isChecked() || Interrupted())
        return false;
    form_.sbNext->setChecked(false);
    return true;
}
