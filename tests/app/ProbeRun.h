#pragma once
// Runs kelvorn-probe with the given arguments and returns what it printed, a line each.

#include <QStringList>

#include <string>
#include <vector>

struct ProbeRun {
    int ExitCode = -1;
    std::vector<std::string> Lines;
    std::string Errors;  // what it wrote to stderr
};

ProbeRun RunProbe(const QStringList& arguments);

std::vector<std::string> SplitLines(const std::string& text);
