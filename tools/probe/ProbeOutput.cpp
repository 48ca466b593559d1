/*
 * Writes the probe's tab-separated records to stdout: error messages, and one line per chart
 * point. Each function flushes stdout, so its records are not held back behind later output.
 */
#include "ProbeOutput.h"

#include "TChart.h"
#include "TChartSeries.h"

#include <cstdint>
#include <cstdio>

void PrintError(const QString& text)
{
    std::printf("error\t%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void PrintChartPoints(const TChart& chart)
{
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries& series = chart.Series(s);
        const QByteArray name = series.Name().toUtf8();
        for (int i = 0; i < series.Count(); ++i) {
            // The colour is cast to a 32-bit unsigned value so that 0x%08X prints it as eight hex
            // digits.
            const auto color = static_cast<std::uint32_t>(series.ValueColor(i));
            std::printf("%s\t%.17g\t%.17g\t0x%08X\n", name.constData(), series.XValue(i), series.YValue(i),
                        static_cast<unsigned>(color));
        }
    }
    std::fflush(stdout);
}
