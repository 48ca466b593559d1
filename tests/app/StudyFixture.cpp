/*
 * Holds the helpers that write study input as text, and the StudyTest fixture. The fixture builds
 * the form, records what the page shows at each StudyWaiting signal, and then runs the test's
 * action or queues a ">>" click.
 */
#include "StudyFixture.h"

#include "TChart.h"

#include <QTimer>

#include <cmath>
#include <utility>

std::string Line(int interval, int errors, int speed, int arrhythmia)
{
    // Field order is interval, a, b, speed, arrhythmia, errors, 7: Line(100, 3) gives
    // "100\ta\tb\t300\t20\t3\t7\n".
    return std::to_string(interval) + "\ta\tb\t" + std::to_string(speed) + "\t" +
           std::to_string(arrhythmia) + "\t" + std::to_string(errors) + "\t7\n";
}

std::string Session(const std::vector<int>& intervals, int lastErrors)
{
    std::string text = "*\n";
    for (std::size_t i = 0; i < intervals.size(); ++i)
        text += Line(intervals[i], i + 1 == intervals.size() ? lastErrors : 0);
    return text;
}

double YAt(const std::vector<ChartPoint>& points, double x)
{
    // Matches x exactly and returns the first match.
    for (const ChartPoint& p : points)
        if (p.X == x)
            return p.Y;
    return std::nan("");
}

StudyTest::StudyTest()
{
    app.SetMessageSink([this](const QString& text) { messages.push_back(text); });
    form.FormCreate(&form);
    QObject::connect(&form, &TMainForm::StudyWaiting, &form, [this] { OnWait(); });
}

void StudyTest::WriteFile(const QString& name, const std::string& text)
{
    WriteBytes(dir.filePath(name), text);
}

void StudyTest::Study()
{
    form.DirEdit->SetText(dir.path().toStdString());
    form.bbDestStart->click();
}

void StudyTest::Later(std::function<void()> action)
{
    // The action is queued, so it runs only when the study processes events or blocks in a wait.
    QTimer::singleShot(0, &form, std::move(action));
}

void StudyTest::OnWait()
{
    // The snapshot is taken before the action runs, so it shows the page as the wait began.
    waits.push_back(View());
    if (atWait)
        atWait();
    else
        Later([this] { form.sbNext->click(); });
}

WaitView StudyTest::View() const
{
    WaitView view;
    // One vector for each chdistr series in list order, indexed by SeriesIndex.
    for (int i = 0; i < form.chDistr->SeriesCount(); ++i)
        view.series.push_back(Points(form.chDistr->Series(i)));
    view.speed = form.stSpeed->text();
    view.arrhythmia = form.stArrhytmic->text();
    view.errors = form.stErrors->text();
    view.current = form.stCurrent->text();
    view.max = form.stMax->text();
    view.nextDown = form.sbNext->isChecked();
    return view;
}
