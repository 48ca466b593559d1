/*
 * Starts kelvorn-probe at the build-configured path and waits for it to finish, then collects its
 * exit code, its standard output split into lines and its standard error. QString arguments go
 * straight through QProcess. Byte arguments are passed by an execv in the child, so names that are
 * not valid UTF-8 arrive unchanged. Both paths end in Finish.
 */
#include "ProbeRun.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

namespace {

ProbeRun Finish(QProcess& probe)
{
    ProbeRun run;
    // A timeout records a test failure but does not abort, and the result keeps ExitCode -1 with
    // no lines.
    if (!probe.waitForFinished(60000)) {
        ADD_FAILURE() << "kelvorn-probe did not finish: " << probe.errorString().toStdString();
        return run;
    }
    // A crash gives -1, so checks for 0 or 2 fail.
    run.ExitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.Lines = SplitLines(probe.readAllStandardOutput().toStdString());
    run.Errors = probe.readAllStandardError().toStdString();
    return run;
}

}  // namespace

ProbeRun RunProbe(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QStringLiteral(KELVORN_PROBE_PATH), arguments);
    return Finish(probe);
}

ProbeRun RunProbe(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args{KELVORN_PROBE_PATH};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // execv needs a null-terminated array; its pointers point into args, which lives until start
    // returns.
    argv.push_back(nullptr);
    QProcess probe;
    // QProcess passes arguments through QString; the child, its output already redirected,
    // starts the probe with the bytes itself.
    probe.setChildProcessModifier([&argv] {
        execv(argv[0], argv.data());
        // If execv fails, the child exits with 127 instead of running on.
        _exit(127);
    });
    probe.start(QStringLiteral(KELVORN_PROBE_PATH), {});
    return Finish(probe);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n': "a\n\nb" gives {"a", "", "b"}, and empty text gives no lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
