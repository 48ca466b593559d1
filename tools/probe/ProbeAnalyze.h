#pragma once
// `kelvorn-probe analyze FOLDER [--runs N]`: writes the folder into the folder box, then
// presses "Анализ" N times, printing "run<TAB>k" before press k and every point of both
// charts after it.

#include <string>

class TMainForm;

int RunAnalyzeProbe(TMainForm& form, const std::string& folder, int runs);
