/*
 * Builds each exception's message once, at construction; the math errors have fixed texts, and
 * text taken from files passes through the display helpers before it is embedded.
 */
#include "Exceptions.h"

#include "DisplayText.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

EStringListError::EStringListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EConvertError EConvertError::InvalidInteger(std::string_view text)
{
    // Appended in place: "'" + std::string trips a false -Wrestrict of GCC 12 at -O3.
    std::string message = "'";
    // At most QuotedTextLimit bytes of the text, read as UTF-8 or code page 1251, with "..." when
    // it was cut.
    message += QuotedText(text);
    message += "' is not a valid integer value";
    return EConvertError(std::move(message));
}

ERangeError::ERangeError(int index, int length)
    : Exception("Range check error: character " + std::to_string(index) +
                " of a text of length " + std::to_string(length)) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

// Each part of the path between slashes is decoded on its own.
EFOpenError::EFOpenError(const std::string& path) : Exception("Cannot open file " + DisplayPath(path)) {}
