#pragma once
// A buffer of trend points that the main window owns and empties; nothing fills it yet.

#include <vector>

class TTrend {
public:
    struct TPoint {
        double X;
        double Y;
    };

    TTrend() { Clear(); }

    // Empties the buffer; the storage it has obtained stays until destruction.
    void Clear() noexcept { Points.clear(); }
    bool IsEmpty() const noexcept { return Points.empty(); }

private:
    std::vector<TPoint> Points;
};
