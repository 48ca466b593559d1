#include "BenchWindow.h"

#include "TApplication.h"
#include "Tmainform.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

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

BenchFolder::BenchFolder(const std::string& prefix)
{
    const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = name.data();
}

BenchFolder::~BenchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TimesReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
        seconds[run.run_name.function_name + run.run_name.args] = run.GetAdjustedRealTime() / 1000.0;
    ConsoleReporter::ReportRuns(runs);
}
