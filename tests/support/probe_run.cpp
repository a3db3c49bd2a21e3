/*
 * Runs the external probe through the shell: the input is written to a temporary file given as
 * standard input, standard error goes to a sibling ".err" file, and standard output is read from a
 * pipe. Both files are removed before returning.
 */
#include "tests/support/probe_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quendral::testkit {

ProbeRun runProbe(const std::string& arguments, const std::string& input) {
    ProbeRun run;
    const char* probe = std::getenv("QUENDRAL_PROBE");
    // With QUENDRAL_PROBE unset, the run keeps status -1 and empty output, and no file is created.
    if (!probe) return run;
    char path[] = "/tmp/quendral-probe-input-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0) return run;
    // Only the unique name is needed; the stream below reopens the file by name to write the
    // input.
    close(descriptor);
    std::ofstream(path) << input;
    const std::string errorPath = std::string(path) + ".err";
    const std::string command =
        std::string(probe) + " " + arguments + " < " + path + " 2>" + errorPath;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t got = 0;
        while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            run.out.append(buffer.data(), got);
        }
        const int status = pclose(pipe);
        // A probe stopped by a signal reports -1, the same status as having no probe at all.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errors(errorPath, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::remove(path);
    std::remove(errorPath.c_str());
    return run;
}

std::string runProbePass(const std::string& name, const std::string& input) {
    return runProbe("pass " + name, input).out;
}

}  // namespace quendral::testkit
