// The analysis run: empties the graph page's charts, then reads every listed file onto one
// time axis of accumulated typing time, a separator bar marking where each file starts.
#include "Tmainform.h"

#include "AnalysisValues.h"
#include "PaintPacer.h"
#include "TLineSeries.h"

namespace {

void ClearAllSeries(const TChart& chart)
{
    // The count is read again before each series.
    for (int i = 0; i < chart.SeriesCount(); ++i)
        chart.Series(i).Clear();
}

// A vertical bar from 0 to 100 at x; the leading null point keeps it apart from the bar
// before it, whatever the order of the bars' x.
void AddSeparatorBar(TChartSeries& separator, double x, TColor color)
{
    separator.AddXY(x, 0.0, "", clNone);
    separator.AddXY(x, 100.0, "", color);
    separator.AddXY(x, 0.0, "", color);
}

} // namespace

void TMainForm::btAnalyzeClick(QObject* /*Sender*/)
{
    // The charts being filled are brought to the front, whatever page showed.
    TabShits->setCurrentWidget(tsGraph);
    AnalysisRun.Press([this] { RunAnalysis(); });
}

void TMainForm::RunAnalysis()
{
    const std::uint64_t generation = FileListGeneration;
    ClearAllSeries(*Chart);
    ClearAllSeries(*Chart2);
    Trend1.Clear();
    Trend2.Clear();
    Trend3.Clear();
    Trend4.Clear();
    PaintPacer pacer{Chart, Chart2};
    std::int64_t Acc = 0;
    for (int i = 0; i < lbFilesList->count(); ++i) {
        pacer.ProcessMessages();
        // A press has asked for a new run, or a refill of the file list has taken over:
        // going on would mix the points of two runs, or read the new list from the middle.
        // A closed window wants the program to end, not a run that nobody sees.
        if (AnalysisRun.RestartRequested() || FileListGeneration != generation || Closing)
            return;
        TStringList Lines;
        Lines.LoadFromFile(ListedFilePath(i));
        if (Lines.Count() == 0)
            continue;
        const double start = AccMinutes(Acc);
        if (Lines.Get(0) == SessionMark) {
            AddSeparatorBar(*srSeparator, start, clNavy);
            AnalyzeSessionFile(Lines, Acc);
        } else {
            AddSeparatorBar(*srSeparator, start, clMaroon);
            AnalyzeLineFile(Lines, Acc);
        }
    }
}
