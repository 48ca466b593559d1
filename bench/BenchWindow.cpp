/*
 * Supports the whole-window benchmarks with a temporary folder that deletes itself, a window whose
 * error messages end the process, and a reporter that records each run's time.
 * RunBenchmarksOnFiles makes the folder once, has the caller fill it, then runs every registered
 * benchmark through the reporter. The caller reads the reporter's map afterwards for its own
 * summary.
 */
#include "BenchWindow.h"

#include "TApplication.h"
#include "Tmainform.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// A new folder under the system's temporary folder, removed with everything in it when
// the object goes.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix)
    {
        const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs this writable,
        // null-terminated copy of the pattern.
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a folder like " + pattern);
        path_ = name.data();
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing; a removal that fails is
        // ignored.
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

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

bool RunBenchmarksOnFiles(const std::string& prefix, const std::function<void(const std::filesystem::path&)>& write,
                          TimesReporter& reporter)
{
    try {
        // Static, so that exit() removes it too.
        static const BenchFolder folder(prefix);
        write(folder.Path());
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return false;
    }
}
