#pragma once
// What the window tests share: the real main window with its message boxes recorded, a
// series' points as plain values, and files written byte for byte.

#include "TApplication.h"
#include "TColor.h"
#include "Tmainform.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class TChartSeries;

struct ChartPoint {
    double X;
    double Y;
    TColor Color;
    bool operator==(const ChartPoint&) const = default;
};
void PrintTo(const ChartPoint& point, std::ostream* out);

std::vector<ChartPoint> Points(const TChartSeries& series);

// Writes the bytes as the file's whole content; a file that cannot be opened fails the
// test. The QString path is taken in the file system's encoding.
void WriteBytes(const std::string& path, std::string_view bytes);
void WriteBytes(const QString& path, std::string_view bytes);

// The main window as the program creates it, its title set and its message boxes recorded.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QStringList messages;  // before app: the window may report while app tears it down
    TApplication app;
    TMainForm* form = nullptr;
};
