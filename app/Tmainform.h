#pragma once
// The main window: the folder box and its file list, the analysis of the listed
// statistics files onto the two charts of the graph page, and the interval study of the
// hidden third page. Components carry the names of the form description (Tmainform.ui).

#include "RestartableRun.h"
#include "TChart.h"
#include "TStringList.h"
#include "Ttrend.h"
#include "ui_Tmainform.h"

#include <QWidget>

#include <cstdint>
#include <string>

class TAreaSeries;
class TBarSeries;
class TLineSeries;
class TPointSeries;

// The window as its form description builds it: every component, the charts' series and
// settings, the anchors. A base of TMainForm, so that all of it exists before the window's
// trend buffers are built and is freed after them.
class TMainFormComponents : public QWidget, public Ui::TMainForm {
public:
    // Series of Chart, in list order.
    TLineSeries* srSeparator;
    TPointSeries* srDantel;
    TPointSeries* srSpeed;
    TLineSeries* srDantelTrend;
    TLineSeries* srSpeedTrend;
    // Series of Chart2.
    TBarSeries* srErrors;
    TPointSeries* srArrhytmic;
    TPointSeries* Series5;
    // Series of chDistr.
    TAreaSeries* Series4;
    TBarSeries* Series1;
    TLineSeries* Series2;
    TLineSeries* Series3;

protected:
    explicit TMainFormComponents(QWidget* parent);

private:
    void CreateSeries();
    void SetAnchors();
};

class TMainForm : public TMainFormComponents {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    TTrend Trend1;
    TTrend Trend2;
    TTrend Trend3;
    TTrend Trend4;

    // Event handlers; each runs inside the application object's guard.
    void DirEditChange(QObject* Sender);
    void btAnalyzeClick(QObject* Sender);
    void bbDestStartClick(QObject* Sender);
    void sbStopClick(QObject* Sender);
    void chDistrClick(QObject* Sender);
    void ChartClick(QObject* Sender);
    void FormCreate(QObject* Sender);

    // The readers of the two statistics-file formats; they move Acc, the accumulated
    // typing time in ms, on.
    void AnalyzeLineFile(TStringList& Lines, std::int64_t& Acc);
    void AnalyzeSessionFile(TStringList& Lines, std::int64_t& Acc);

    // The path of the listed file at `index`: the folder box's text as it stands, the path
    // delimiter and the item's name, as built (nothing trimmed or normalised). An index
    // past the list raises EStringListError.
    std::string ListedFilePath(int index) const;

signals:
    // The interval study has drawn a session and waits for ">>" or "Stop".
    void StudyWaiting();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BindEvents();
    // One pass of the analysis over the listed files; it ends early when a press asks for
    // a new run, the file list is refilled or the window closes.
    void RunAnalysis();

    // Bumped by every refill of the file list: a run that finds it changed after letting
    // messages run was overtaken and reads no further file.
    std::uint64_t FileListGeneration = 0;
    // Set when the window closes, so a running analysis and a waiting or reading study end.
    bool Closing = false;
    // The analysis and the study each run one at a time; a press of their button while
    // they run makes them start over.
    RestartableRun AnalysisRun;
    RestartableRun StudyRun;
};

// Joins the folder box's text and a listed name, for the search pattern and every path.
inline constexpr char PathDelimiter = '/';

// Error counts of the last completed typing line (line format) and session (session
// format); they gate and shade the next one's points. Never reset.
extern std::int32_t PrevLineErrors;
extern std::int32_t PrevSessionErrors;
