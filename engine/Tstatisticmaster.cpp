#include "Tstatisticmaster.h"

#include "IntervalList.h"
#include "IntWrap.h"
#include "TickCount.h"

std::int32_t CacheSpeed = 0;
std::int32_t CacheArrhythmia = 0;

TStatisticMaster::TStatisticMaster() = default;

void TStatisticMaster::NewSession() noexcept
{
    LastTime = 0;
    SessionRunning = false;
}

void TStatisticMaster::AddKey(char first, char second, std::uint32_t time)
{
    AddKeyAt(first, second, time == 0 ? GetTickCount() : time);
}

void TStatisticMaster::AddKeyAt(char first, char second, std::uint32_t time)
{
    if (!SessionRunning) {
        Stat.Clear();
        Correct = 0;
        Errors = 0;
        Intervals.clear(); // keeps the storage for the next session
        LastTime = time;
        SessionRunning = true;
    }
    const bool correct = first == second;
    if (correct)
        Correct = WrapAdd(Correct, 1);
    else
        Errors = WrapAdd(Errors, 1);
    // Nothing is recorded before the second correct keystroke; the first interval then
    // runs from the session's first keystroke.
    if (Correct > 1) {
        const std::uint32_t d = time - LastTime; // modulo 2^32: an earlier time wraps
        LastTime = time;
        Intervals.push_back(static_cast<std::int32_t>(correct ? d : 0u - d));
        Stat.Add(d);
    }
    Changed();
}

std::int32_t TStatisticMaster::GetSpeed()
{
    if (Stat.GetCount() > 0)
        CacheSpeed = TruncToInt(CheckedDiv(60000.0L, CheckedAdd(Stat.GetMean(), 1.0L)));
    return CacheSpeed;
}

std::int32_t TStatisticMaster::GetArrhythmia()
{
    if (Stat.GetCount() >= 2) {
        const double percent = RoundToDouble(CheckedMul(Stat.GetStdDev(), 100.0L));
        CacheArrhythmia = TruncToInt(CheckedDiv(percent, Stat.GetMean()));
    }
    return CacheArrhythmia;
}

std::int32_t TStatisticMaster::GetDantel()
{
    if (Correct <= 1)
        return 0;
    const Extended counted = Correct - 1; // correct keystrokes after the opening one
    const double minutes = RoundToDouble(CheckedMul(SumOfMagnitudes(), MinutesPerMillisecond));
    const double perKeystroke = RoundToDouble(CheckedDiv(minutes, counted));
    const double rate = RoundToDouble(
        CheckedDiv(counted, CheckedAdd(CheckedMul(Errors, perKeystroke), minutes)));
    // Asked only now, so a zero time fails before the arrhythmia cache is refreshed.
    const Extended arrhythmia = GetArrhythmia();
    const Extended root = CheckedSqrt(RoundToDouble(CheckedMul(arrhythmia, 0.01)));
    const Extended rhythm = CheckedAdd(CheckedMul(CheckedSub(1.0L, root), 0.2), 1.0L);
    return TruncToInt(CheckedMul(rate, rhythm));
}

std::int32_t TStatisticMaster::GetSessionTime() const
{
    return TruncToInt(Stat.GetSum());
}

void TStatisticMaster::TrimExtremes()
{
    const std::vector<std::int32_t> kept = TrimmedIntervals(Intervals);
    Stat.Clear();
    for (const std::int32_t interval : kept)
        Stat.Add(IntervalMagnitude(interval));
}

Extended TStatisticMaster::SumOfMagnitudes() const noexcept
{
    // Summed in 64 bits, where it is exact for any list that fits in memory; 32 bits
    // would wrap once the session passes about 24.8 days of recorded time.
    std::uint64_t sum = 0;
    for (const std::int32_t interval : Intervals)
        sum += IntervalMagnitude(interval);
    return static_cast<Extended>(sum);
}
