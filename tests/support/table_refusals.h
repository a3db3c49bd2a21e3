// Checks that a table reader refuses a malformed line for the intended cause:
// each case changes one line of a table that loads, and the error must name
// that cause. Starting from a good table keeps a case from passing on some
// other fault of its text.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace quendral::testkit {

struct LineChange {
    const char* from;   // text found once in the good table
    const char* to;     // what it becomes
    const char* cause;  // a part of the error's message
};

// Loads `good` with `load` (it must load), then each change of it: `load`
// must throw a std::runtime_error whose message holds the cause and `names`.
void expectRefusals(const std::function<void(const std::string&)>& load, const std::string& good,
                    std::span<const LineChange> changes, const std::string& names = "");

}  // namespace quendral::testkit
