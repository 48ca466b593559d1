/*
 * Bounds-checks a 1-based index, then returns the byte one before it in the view.
 */
#include "CharAt.h"

#include "Exceptions.h"

#include <algorithm>
#include <climits>

char CharAt(std::string_view text, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) > text.size()) {
        // Clamped so that a huge text's length fits the message's int.
        const std::size_t length = std::min<std::size_t>(text.size(), INT_MAX);
        throw ERangeError(index, static_cast<int>(length));
    }
    return text[static_cast<std::size_t>(index) - 1];
}
