/*
 * Splits a keystroke line at tabs into views, scanning from the chosen end. The constructor stores
 * at most the three nearest fields. A field further in is found by building a second
 * KeystrokeFields over the part beyond them and asking it for the index less three, so each
 * further group of three costs one more short scan. ReadKeystrokeLine picks the indices it needs
 * by order.
 */
#include "KeystrokeFields.h"

#include "CharAt.h"
#include "Exceptions.h"
#include "StrToInt.h"

namespace {

constexpr auto npos = std::string_view::npos;

// Plain loops: the fields are a few bytes long, shorter than a library call's set-up.
std::size_t TabBefore(std::string_view line, std::size_t end) noexcept
{
    while (end > 0)
        if (line[--end] == '\t')
            return end;
    return npos;
}

std::size_t TabFrom(std::string_view line, std::size_t begin) noexcept
{
    for (; begin < line.size(); ++begin)
        if (line[begin] == '\t')
            return begin;
    return npos;
}

} // namespace

KeystrokeFields::KeystrokeFields(std::string_view line, Order order) noexcept : line_(line), order_(order)
{
    if (order_ == Order::LastFirst)
        FindNearFromEnd();
    else
        FindNearFromStart();
}

void KeystrokeFields::FindNearFromEnd() noexcept
{
    std::size_t end = line_.size();
    // Example: "a\tb" from the end gives near_ "b", "a" and nearCount_ 2. A line without tabs
    // gives one field, the whole line, even when it is empty.
    while (nearCount_ < Near) {
        const std::size_t tab = TabBefore(line_, end);
        const std::size_t begin = tab == npos ? 0 : tab + 1;
        near_[static_cast<std::size_t>(nearCount_++)] = line_.substr(begin, end - begin);
        if (tab == npos)
            return;
        end = tab;
    }
}

void KeystrokeFields::FindNearFromStart() noexcept
{
    std::size_t begin = 0;
    while (nearCount_ < Near) {
        const std::size_t tab = TabFrom(line_, begin);
        const std::size_t end = tab == npos ? line_.size() : tab;
        near_[static_cast<std::size_t>(nearCount_++)] = line_.substr(begin, end - begin);
        if (tab == npos)
            return;
        begin = tab + 1;
    }
}

std::string_view KeystrokeFields::GetBeyondNear(int index) const
{
    // A negative index is never looked up. The error carries the caller's index, not the one
    // shifted for a nested object.
    const std::optional<std::string_view> field = index < 0 ? std::nullopt : Field(index);
    if (!field)
        throw EStringListError(index);
    return *field;
}

std::optional<std::string_view> KeystrokeFields::Field(int index) const
{
    if (index < nearCount_)
        return near_[static_cast<std::size_t>(index)];
    const std::optional<std::string_view> rest = Rest();
    if (!rest)
        return std::nullopt;
    // Index 5 from the end asks the rest for its index 2, which is the sixth field from the end of
    // the whole line.
    return KeystrokeFields(*rest, order_).Field(index - Near);
}

std::optional<std::string_view> KeystrokeFields::Rest() const
{
    if (nearCount_ < Near)
        return std::nullopt;
    const std::string_view last = near_[Near - 1];
    // The near field views into line_, so its offset comes from the pointer difference. The tab
    // beside it is left out of Rest, and an offset of 0 or an end at the line's size means nothing
    // lies beyond.
    const auto begin = static_cast<std::size_t>(last.data() - line_.data());
    if (order_ == Order::LastFirst)
        return begin == 0 ? std::nullopt : std::optional(line_.substr(0, begin - 1));
    const std::size_t end = begin + last.size();
    return end == line_.size() ? std::nullopt : std::optional(line_.substr(end + 1));
}

KeystrokeLine ReadKeystrokeLine(std::string_view line, KeystrokeFields::Order order)
{
    const KeystrokeFields fields(line, order);
    // Index 1 is the first character's field in both orders; the other two swap places.
    const int numberIndex = order == KeystrokeFields::Order::LastFirst ? 2 : 0;
    KeystrokeLine key{};
    key.Number = StrToInt(fields.Get(numberIndex));
    // Both character fields are taken before either is read, so a line that lacks one
    // reports the missing field, not an empty one (a session line "100<TAB>").
    const std::string_view first = fields.Get(1);
    // LastFirst asks for index 0, the last field, and LineOrder asks for index 2.
    const std::string_view second = fields.Get(2 - numberIndex);
    key.First = CharAt(first, 1);
    key.Second = CharAt(second, 1);
    return key;
}
