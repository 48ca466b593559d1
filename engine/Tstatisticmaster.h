#pragma once
// Accumulates the keystrokes of one typing session at a time and yields the session's
// measures: speed, arrhythmia, errors, the Dantel quality index and the session time.

#include "Tmathstatistic.h"

#include <cstdint>
#include <vector>

class TStatisticMaster {
public:
    TStatisticMaster();
    virtual ~TStatisticMaster() = default;
    TStatisticMaster(const TStatisticMaster&) = delete;
    TStatisticMaster& operator=(const TStatisticMaster&) = delete;

    // The next keystroke opens a new session; the closed session stays readable until then.
    void NewSession() noexcept;
    // A keystroke "now": a time of 0 stands for the tick counter's current value.
    void AddKey(char first, char second, std::uint32_t time);
    // A keystroke at a recorded time, taken as it is, 0 included (times read from files).
    void AddKeyAt(char first, char second, std::uint32_t time);
    virtual void Changed() { Modified = true; }

    std::int32_t GetSpeed();
    std::int32_t GetArrhythmia();
    std::int32_t GetErrors() const noexcept { return Errors; }
    std::int32_t GetDantel();
    std::int32_t GetSessionTime() const;
    // Refills Stat from Intervals without its three largest and three smallest values.
    void TrimExtremes();

    bool Modified = false;
    TMathStatistic Stat;
    std::uint32_t LastTime = 0;
    std::int32_t Correct = 0;
    std::int32_t Errors = 0;
    std::vector<std::int32_t> Intervals;

private:
    // Sum of |interval| over the whole list, as the Dantel index's recorded time.
    Extended SumOfMagnitudes() const noexcept;

    // LastTime 0 cannot tell "no session" from a session opened at a recorded time of 0.
    bool SessionRunning = false;
};

// The last speed and arrhythmia computed by any accumulator, returned again by a measure
// whose session has too few intervals. Shared by all accumulators; never reset.
extern std::int32_t CacheSpeed;
extern std::int32_t CacheArrhythmia;
