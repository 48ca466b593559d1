#pragma once
// The error hierarchy of the platform layer. Every failure the program reports travels as
// one of these; the application object shows Message() in its standard error box.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A string list index outside the list: "List index out of bounds (%d)".
class EStringListError : public Exception {
public:
    explicit EStringListError(int index);
};

// A text that is no integer: "'%s' is not a valid integer value", the text quoted as
// QuotedText shows it (a field of a file may be any length and in any encoding).
class EConvertError : public Exception {
public:
    static EConvertError InvalidInteger(std::string_view text);

private:
    explicit EConvertError(std::string message) : Exception(std::move(message)) {}
};

// A 1-based character index outside its text.
class ERangeError : public Exception {
public:
    ERangeError(int index, int length);
};

// The floating-point faults of the checked arithmetic (CheckedFloat.h).
class EMathError : public Exception {
protected:
    explicit EMathError(std::string message) : Exception(std::move(message)) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

// A file that cannot be opened or read: "Cannot open file %s", the path as DisplayPath
// shows it.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path);
};
