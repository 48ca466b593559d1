#include "BenchWindow.h"

#include "TApplication.h"
#include "Tmainform.h"

#include <cstdio>
#include <cstdlib>

TMainForm* CreateBenchWindow(TApplication& application)
{
    application.SetMessageSink([](const QString& text) {
        std::fprintf(stderr, "error: %s\n", text.toUtf8().constData());
        std::exit(1);
    });
    TMainForm* form = nullptr;
    application.CreateForm(form);
    return form;
}

void TimesReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        seconds[run.run_name.function_name + run.run_name.args] = run.GetAdjustedRealTime() / 1000.0;
    ConsoleReporter::ReportRuns(runs);
}
