#pragma once
// What the window tests share: the real main window with its message boxes recorded, a
// series' points as plain values, and files written byte for byte.

#include "TApplication.h"
#include "TColor.h"
#include "Tmainform.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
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

// How deep in the stack a signal's handling went: the spread of the stack addresses at
// which the signal was seen. Handlers that run nested inside each other spread it by
// their frames; handlers run one after the other do not.
class StackSpan {
public:
    template <class Sender, class Signal>
    StackSpan(Sender* sender, Signal signal)
    {
        connection_ = QObject::connect(sender, signal, [this] { Seen(); });
    }
    ~StackSpan() { QObject::disconnect(connection_); }
    StackSpan(const StackSpan&) = delete;
    StackSpan& operator=(const StackSpan&) = delete;

    std::uintptr_t Bytes() const { return highest_ < lowest_ ? 0 : highest_ - lowest_; }

private:
    void Seen();

    QMetaObject::Connection connection_;
    std::uintptr_t lowest_ = UINTPTR_MAX;
    std::uintptr_t highest_ = 0;
};

// A user clicking fast: `times` rounds of presses, each round pressing the buttons one
// after the other, and each round as soon as messages run after the round before began.
// A handler that lets messages run so receives the next round inside it. Rounds still
// queued when the presser goes are dropped.
class RapidPresses {
public:
    RapidPresses(std::vector<QAbstractButton*> round, int times);
    // Presses the first round now; the others follow.
    void Start();
    int Done() const { return done_; }

private:
    void PressRound();

    std::vector<QAbstractButton*> round_;
    int times_;
    int done_ = 0;
    QObject timers_;  // the queued rounds' context: they die with the presser
};

// The main window as the program creates it, its title set and its message boxes recorded.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QStringList messages;  // before app: the window may report while app tears it down
    TApplication app;
    TMainForm* form = nullptr;
};
