// The line-format reader: every line is one keystroke with an absolute time; a typing line
// is complete once its correct keystrokes less its errors reach 79.
#include "Tmainform.h"

#include "AnalysisValues.h"
#include "IntWrap.h"
#include "KeystrokeFields.h"
#include "TBarSeries.h"
#include "TPointSeries.h"
#include "Tstatisticmaster.h"

#include <algorithm>

std::int32_t PrevLineErrors = 0;

namespace {

// A long pause adds at most this much to the accumulated typing time.
constexpr std::int32_t MaxStep = 10000;
constexpr std::int32_t TypingLineLength = 79;
// A line after a line with this many errors or more gets only its error point.
constexpr std::int32_t LineErrorGate = 4;

// Each measure is asked right before its point is added: a fault in a later measure keeps
// the points added before it, and the shared speed/arrhythmia caches see the calls in the
// reader's fixed order.
void PlotTypingLine(TMainForm& form, TStatisticMaster& master, std::int64_t Acc)
{
    master.GetArrhythmia();  // refreshes the shared arrhythmia cache, drawn or not
    const double x = AccMinutes(Acc);
    if (PrevLineErrors < LineErrorGate) {
        form.srArrhytmic->AddXY(x, master.GetArrhythmia(), "", clYellow);
        master.TrimExtremes();
        form.srDantel->AddXY(x, master.GetDantel(), "", clWhite);
        form.srSpeed->AddXY(x, master.GetSpeed(), "", clLime);
        form.Series5->AddXY(x, master.GetArrhythmia(), "", clBlue);
    }
    const std::int32_t errors = master.GetErrors();
    form.srErrors->AddXY(x, ErrorsPerMille(errors), "", clRed);
    PrevLineErrors = errors;
    master.NewSession();
}

} // namespace

void TMainForm::AnalyzeLineFile(TStringList& Lines, std::int64_t& Acc)
{
    TStatisticMaster master;
    master.NewSession();
    std::int32_t previousTime = 0;
    for (int i = 0; i < Lines.Count(); ++i) {
        // Fields from the end: the time, then the first and the second character.
        const KeystrokeLine key = ReadKeystrokeLine(Lines.Get(i), KeystrokeFields::Order::LastFirst);
        const std::int32_t time = key.Number;
        // Only Acc's step is capped; the step is the 32-bit difference of two file times,
        // and the accumulator gets the file's own time, a 0 included: a time read from a
        // file is never "now".
        Acc = WrapAdd64(Acc, std::min(WrapSub(time, previousTime), MaxStep));
        master.AddKeyAt(key.First, key.Second, static_cast<std::uint32_t>(time));
        previousTime = time;
        if (master.Correct - master.Errors >= TypingLineLength)
            PlotTypingLine(*this, master, Acc);
    }
}
