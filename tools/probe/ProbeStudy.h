#pragma once
// `kelvorn-probe study FOLDER`: runs the interval study on the window, pressing ">>" at
// every wait and printing what each drawn session shows.

#include <string>

class TMainForm;

int RunStudyProbe(TMainForm& form, const std::string& folder);
