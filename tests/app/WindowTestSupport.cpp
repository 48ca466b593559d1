#include "WindowTestSupport.h"

#include "TChartSeries.h"

#include <QFile>

#include <fstream>
#include <ostream>

void PrintTo(const ChartPoint& point, std::ostream* out)
{
    *out << "(" << point.X << ", " << point.Y << ", 0x" << std::hex << point.Color << std::dec << ")";
}

std::vector<ChartPoint> Points(const TChartSeries& series)
{
    std::vector<ChartPoint> points;
    for (int i = 0; i < series.Count(); ++i)
        points.push_back({series.XValue(i), series.YValue(i), series.ValueColor(i)});
    return points;
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    ASSERT_TRUE(file.is_open()) << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteBytes(const QString& path, std::string_view bytes)
{
    WriteBytes(QFile::encodeName(path).toStdString(), bytes);
}

void WindowFixture::SetUp()
{
    app.SetMessageSink([this](const QString& text) { messages << text; });
    app.Initialize();
    app.Title = QStringLiteral("Kelvorn");
    app.CreateForm(form);
    ASSERT_NE(form, nullptr);
}
