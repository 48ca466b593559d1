// The session-format reader: "*" lines separate sessions; every other line is a keystroke
// whose first field is the time since the previous keystroke.
#include "Tmainform.h"

#include "AnalysisValues.h"
#include "IntWrap.h"
#include "KeystrokeFields.h"
#include "TBarSeries.h"
#include "TPointSeries.h"
#include "Tcolorlib.h"
#include "Tstatisticmaster.h"

std::int32_t PrevSessionErrors = 0;

namespace {

// A session after a session with this many errors gets no Dantel and no speed point, and
// a session with this many errors gets no speed point of its own.
constexpr std::int32_t SessionErrorGate = 10;

// Trimming comes first so every measure reads the trimmed statistics; the measures are
// asked in this fixed order because speed and arrhythmia update the shared caches.
void CloseSession(TMainForm& form, TStatisticMaster& master, std::int64_t& Acc)
{
    master.TrimExtremes();
    const std::int32_t speed = master.GetSpeed();
    const std::int32_t arrhythmia = master.GetArrhythmia();
    const std::int32_t errors = master.GetErrors();
    const std::int32_t dantel = master.GetDantel();
    Acc = WrapAdd64(Acc, master.GetSessionTime());
    master.NewSession();
    const double x = AccMinutes(Acc);
    if (PrevSessionErrors < SessionErrorGate) {
        // 10 per cent darker per error of the previous session.
        const int percent = PrevSessionErrors * 100 / 10;
        form.srDantel->AddXY(x, dantel, "", DarkerColor(clWhite, percent));
        if (errors < SessionErrorGate)
            form.srSpeed->AddXY(x, speed, "", DarkerColor(errors <= 0 ? clLime : clYellow, percent));
    }
    form.srArrhytmic->AddXY(x, arrhythmia, "", clYellow);
    form.srErrors->AddXY(x, ErrorsPerMille(errors), "", clRed);
    PrevSessionErrors = errors;
}

} // namespace

void TMainForm::AnalyzeSessionFile(TStringList& Lines, std::int64_t& Acc)
{
    if (Lines.Get(0) == SessionMark)
        Lines.Delete(0);
    Lines.Add(SessionMark);  // so the last session, too, ends at a mark

    TStatisticMaster master;
    master.NewSession();
    // The running keystroke time: the low 32 bits of Acc at the file's start, moved on by
    // the increments only (session times never set it back).
    std::int32_t time = static_cast<std::int32_t>(Acc);
    bool sessionHasKeys = false;
    for (int i = 0; i < Lines.Count(); ++i) {
        const std::string_view line = Lines.Get(i);
        if (line == SessionMark) {
            // A session without keystrokes has nothing to measure: re-measuring the
            // session before it would plot its values twice and add its time again.
            if (sessionHasKeys)
                CloseSession(*this, master, Acc);
            sessionHasKeys = false;
            continue;
        }
        // Fields in line order: the increment, then the first and the second character.
        const KeystrokeLine key = ReadKeystrokeLine(line, KeystrokeFields::Order::LineOrder);
        time = WrapAdd(time, key.Number);
        // A running time of 0 is a recorded time like any other, not "now".
        master.AddKeyAt(key.First, key.Second, static_cast<std::uint32_t>(time));
        sessionHasKeys = true;
    }
}
