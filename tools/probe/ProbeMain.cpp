// kelvorn-probe: builds the real main window offscreen, with message boxes replaced by
// "error<TAB>text" records, drives it and prints what it drew.
//   kelvorn-probe analyze FOLDER [--runs N]
//   kelvorn-probe study FOLDER
#include "ProbeAnalyze.h"
#include "ProbeOutput.h"
#include "ProbeStudy.h"
#include "TApplication.h"
#include "Tmainform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct ProbeArgs {
    std::string Mode;
    std::string Folder;
    int Runs = 1;
};

int Usage()
{
    std::fprintf(stderr, "usage: kelvorn-probe analyze FOLDER [--runs N]\n"
                         "       kelvorn-probe study FOLDER\n");
    return 2;
}

std::optional<int> ParseRuns(const char* text)
{
    char* end = nullptr;
    const long runs = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || runs < 0 || runs > 1000)
        return std::nullopt;
    return static_cast<int>(runs);
}

std::optional<ProbeArgs> ParseArgs(int argc, char** argv)
{
    if (argc < 3)
        return std::nullopt;
    ProbeArgs args{argv[1], argv[2], 1};
    if (args.Mode == "analyze" && argc == 5 && std::string_view(argv[3]) == "--runs") {
        const std::optional<int> runs = ParseRuns(argv[4]);
        if (!runs)
            return std::nullopt;
        args.Runs = *runs;
        return args;
    }
    if ((args.Mode == "analyze" || args.Mode == "study") && argc == 3)
        return args;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<ProbeArgs> args = ParseArgs(argc, argv);
    if (!args)
        return Usage();
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    QApplication qtApp(argc, argv);
    TApplication application;
    application.Initialize();
    application.Title = "Kelvorn";
    application.SetMessageSink(PrintError);
    try {
        TMainForm* form = nullptr;
        application.CreateForm(form);
        // Shown, so the runs repaint the charts at every file as they do on screen.
        form->show();
        if (args->Mode == "study")
            return RunStudyProbe(*form, args->Folder);
        return RunAnalyzeProbe(*form, args->Folder, args->Runs);
    } catch (const std::exception& e) {
        application.ShowException(e);  // the window could not be built
        return 1;
    }
}
