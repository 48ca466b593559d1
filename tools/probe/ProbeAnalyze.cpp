/*
 * Fills the folder box, then clicks btAnalyze `runs` times, printing a run record before each
 * click and the points of both charts after it.
 */
#include "ProbeAnalyze.h"

#include "ProbeOutput.h"
#include "Tmainform.h"

#include <cstdio>

int RunAnalyzeProbe(TMainForm& form, const std::string& folder, int runs)
{
    form.DirEdit->SetText(folder);
    for (int run = 1; run <= runs; ++run) {
        std::printf("run\t%d\n", run);
        std::fflush(stdout);
        form.btAnalyze->click();
        PrintChartPoints(*form.Chart);
        PrintChartPoints(*form.Chart2);
    }
    return 0;
}
