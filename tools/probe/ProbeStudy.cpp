/*
 * Drives the study through the main window. Each StudyWaiting signal prints the session number,
 * five caption labels and the points of chDistr, then checks sbNext. Clicking bbDestStart starts
 * the study.
 */
#include "ProbeStudy.h"

#include "ProbeOutput.h"
#include "Tmainform.h"

#include <cstdio>

namespace {

void PrintCaption(const char* name, const QLabel* label)
{
    std::printf("%s\t%s\n", name, label->text().toUtf8().constData());
}

// What the window shows while the study waits after drawn session `session`.
void PrintWait(const TMainForm& form, int session)
{
    // A "session" record heads each wait's block of caption and point lines, numbered from 1.
    std::printf("session\t%d\n", session);
    PrintCaption("stSpeed", form.stSpeed);
    PrintCaption("stArrhytmic", form.stArrhytmic);
    PrintCaption("stErrors", form.stErrors);
    PrintCaption("stCurrent", form.stCurrent);
    PrintCaption("stMax", form.stMax);
    PrintChartPoints(*form.chDistr);
}

} // namespace

int RunStudyProbe(TMainForm& form, const std::string& folder)
{
    form.DirEdit->SetText(folder);
    int session = 0;
    QObject::connect(&form, &TMainForm::StudyWaiting, &form, [&form, &session] {
        PrintWait(form, ++session);
        form.sbNext->setChecked(true);
    });
    form.bbDestStart->click();
    return 0;
}
