#pragma once
// The tab-separated fields of one keystroke line, found without copying the line or
// building a list. A line of n tabs has n + 1 fields, empty ones included. Get counts
// either from the end of the line (LastFirst: index 0 is the last field, as the line
// format lists them) or from its start (LineOrder: index 0 is the first field, as the
// session format lists them). An index outside the fields raises EStringListError with
// that index, exactly as the field list it stands in for would.
//
// The readers take three fields a line, so the constructor finds the first three in its
// order with one short scan; further fields are looked up on demand.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class KeystrokeFields {
public:
    enum class Order { LastFirst, LineOrder };

    // The view must outlive this object.
    KeystrokeFields(std::string_view line, Order order) noexcept;

    std::string_view Get(int index) const
    {
        if (index >= 0 && index < Near && index < nearCount_)
            return near_[static_cast<std::size_t>(index)];
        return GetBeyondNear(index);
    }

private:
    static constexpr int Near = 3;

    void FindNearFromEnd() noexcept;
    void FindNearFromStart() noexcept;
    std::string_view GetBeyondNear(int index) const;
    // Field `index` (0 or more), if the line has it.
    std::optional<std::string_view> Field(int index) const;
    // The part of the line beyond the near fields and the tab before them, if any.
    std::optional<std::string_view> Rest() const;

    std::string_view line_;
    Order order_;
    std::array<std::string_view, Near> near_{};
    int nearCount_ = 0;  // fields found among the first Near; below Near: all there are
};

// The three fields both file formats read from a keystroke line, taken in this order so the
// first fault of the line is the one reported: the integer (the line format's time, third
// from the end; the session format's increment, first), then the two character fields,
// then the first character of each. (The line format's fields are all there once its
// third from the end is, so only the session format can lack a character field.)
struct KeystrokeLine {
    std::int32_t Number;
    char First;
    char Second;
};
KeystrokeLine ReadKeystrokeLine(std::string_view line, KeystrokeFields::Order order);
