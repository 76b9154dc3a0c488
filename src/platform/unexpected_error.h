#pragma once
// The last word of a program that something unforeseen stopped (memory ran out, a library
// threw): for the `catch (...)` at the very top, which would otherwise end it without one.

namespace platform {

// One line on standard error saying what the exception being handled was; the exit status
// to end with, 1. Call it only inside a catch handler.
int report_unexpected_error() noexcept;

}  // namespace platform
