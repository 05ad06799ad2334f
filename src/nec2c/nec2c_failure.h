// The one-line errors of a nec2c run that did not give an output: why
// nec2c stopped (the last thing it said), the time limit, a signal, a
// program that would not start. Pure text functions.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

// What nec2c gave as the reason it stopped: the last non-empty line of what
// it printed on standard output and standard error (`console`) when there
// is one, else of its output file. nec2c follows a card error such as
// "GEOMETRY DATA CARD ERROR" with the faulty card; the two are then given
// together. Runs of blanks and control characters become one space; a
// reason longer than kReasonLength bytes is cut there and marked "...";
// empty when there is no such line.
inline constexpr std::size_t kReasonLength = 200;
std::string nec2c_reason(std::string_view console, std::string_view output_file);

// nec2c ended with a non-zero `status`: "nec2c stopped with status 255:
// \"...\"" with the reason quoted (every byte that could act on a terminal
// escaped), or without it when `reason` is empty.
std::string nec2c_status_error(int status, std::string_view reason);

// nec2c was ended by signal `signal_number` (not the runner's time limit).
std::string nec2c_signal_error(int signal_number);

// "nec2c took longer than 30 s": the run was stopped at its time limit.
std::string nec2c_timeout_error(std::chrono::milliseconds time_limit);

// nec2c wrote more than `limit` bytes into its output file and was stopped:
// "nec2c wrote more than 8 MiB into its output file".
std::string nec2c_output_limit_error(std::size_t limit);

// nec2c ended well but left no output file.
std::string nec2c_no_output_error();

// A step of the run failed with `error_number` (an errno value): "cannot
// WHAT: the system's text". A path in `what` comes quoted (see quoted()).
std::string nec2c_system_error(std::string_view what, int error_number);
