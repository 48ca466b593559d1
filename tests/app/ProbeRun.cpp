#include "ProbeRun.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <sstream>

ProbeRun RunProbe(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QStringLiteral(KELVORN_PROBE_PATH), arguments);
    ProbeRun run;
    if (!probe.waitForFinished(60000)) {
        ADD_FAILURE() << "kelvorn-probe did not finish: " << probe.errorString().toStdString();
        return run;
    }
    run.ExitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.Lines = SplitLines(probe.readAllStandardOutput().toStdString());
    run.Errors = probe.readAllStandardError().toStdString();
    return run;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
