#pragma once
// The interval study driven through the real window offscreen. The page's tab stays
// hidden; the tests reach its controls directly. Every drawn session is recorded as its
// wait begins, then the test's action for that wait runs (by default ">>" is pressed once
// the wait blocks).

#include "WindowTestSupport.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

// A study line of seven fields: interval, two characters, speed, arrhythmia, errors and a
// last integer.
std::string Line(int interval, int errors = 0, int speed = 300, int arrhythmia = 20);
// A session: its separator, then one line per interval, the last carrying `lastErrors`.
std::string Session(const std::vector<int>& intervals, int lastErrors = 0);

// y at x of a series, or NaN when it has no point there.
double YAt(const std::vector<ChartPoint>& points, double x);

// chDistr's series in list order.
enum SeriesIndex { MeanBins = 0, SessionBins = 1, Curve = 2, Unused = 3 };

// What the page showed when a wait began.
struct WaitView {
    std::vector<std::vector<ChartPoint>> series;
    QString speed, arrhythmia, errors, current, max;
    bool nextDown;
};

class StudyTest : public ::testing::Test {
protected:
    StudyTest();

    void WriteFile(const QString& name, const std::string& text);
    // Lists the folder (once its files are written) and clicks "Start".
    void Study();
    // Runs the action once the study lets messages run or blocks in a wait.
    void Later(std::function<void()> action);

    TApplication app;
    QTemporaryDir dir;
    TMainForm form;
    std::function<void()> atWait;
    std::vector<WaitView> waits;
    std::vector<QString> messages;

private:
    void OnWait();
    WaitView View() const;
};
