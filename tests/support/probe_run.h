// Runs the probe tool from a test, as a separate process.
#pragma once

#include <string>

namespace quendral::testkit {

struct ProbeRun {
    int status = -1;  // the exit code; -1 when there is no probe or it did not exit
    std::string out;  // its standard output
    std::string err;  // its standard error
};

// Runs the probe that QUENDRAL_PROBE names (CTest sets it) with the
// arguments, `input` being its standard input.
ProbeRun runProbe(const std::string& arguments, const std::string& input = "");

// The standard output of "quendral-probe pass NAME" for the node list `input`.
std::string runProbePass(const std::string& name, const std::string& input);

}  // namespace quendral::testkit
