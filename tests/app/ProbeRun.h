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
// The same with arguments as bytes, which a QString cannot always carry (names in code
// page 1251).
ProbeRun RunProbe(const std::vector<std::string>& arguments);

std::vector<std::string> SplitLines(const std::string& text);
