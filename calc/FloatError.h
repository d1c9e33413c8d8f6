#pragma once

#include <stdexcept>

namespace calc {

// A floating-point fault of the computation, with the text the user sees.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static FloatError invalidOperation() { return FloatError("Invalid floating point operation"); }
    static FloatError overflow() { return FloatError("Floating point overflow"); }
    static FloatError divisionByZero() { return FloatError("Floating point division by zero"); }
};

} // namespace calc
