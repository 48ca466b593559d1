#pragma once
// 1-based character access of an 8-bit text; an index outside the text raises ERangeError.

#include <string_view>

char CharAt(std::string_view text, int index);
