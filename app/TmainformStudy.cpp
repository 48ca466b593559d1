// The handlers of the hidden page: the interval study and its two companions.
#include "IntervalStudy.h"
#include "TBarSeries.h"
#include "TLineSeries.h"
#include "Tmainform.h"

// Runs the whole study. "Start" stays disabled while it runs; after "Stop", a close
// request or a failure it stays so until "Stop" is clicked. "Start" pressed while a study
// runs (Stop enables it) starts that study over rather than a second one inside it.
void TMainForm::bbDestStartClick(QObject* /*Sender*/)
{
    StudyRun.Press([this] {
        bbDestStart->setEnabled(false);
        if (IntervalStudy(*this, Closing, StudyRun).Run())
            bbDestStart->setEnabled(true);
    });
}

// A running study learns of the stop from the button's state, not from here.
void TMainForm::sbStopClick(QObject* /*Sender*/)
{
    bbDestStart->setEnabled(true);
}

// Shows or hides the session histogram and the curves together; the mean histogram stays.
void TMainForm::chDistrClick(QObject* /*Sender*/)
{
    Series1->SetActive(!Series1->Active());
    Series2->SetActive(Series1->Active());
    Series3->SetActive(Series1->Active());
}
