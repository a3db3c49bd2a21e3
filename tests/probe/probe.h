// quendral-probe: prints what the engine makes of a bench fixture.
//
// Each subcommand lives in a file of its own that registers itself here:
//   static ProbeCommandRegistrar solve("solve", "solve FILE", runSolve);
// Passes for "quendral-probe pass NAME" register with PassRegistrar.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "circuit_text/records.h"

namespace quendral::probe {

// Exit codes: 0 done, 1 unreadable or malformed input, 2 wrong command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Arguments after the subcommand's name.
using Command = std::function<int(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err)>;

// What a command runs on: the engine alone, or the GUI platform as well
// (painting canvases, windows), which is then started before it runs.
enum class Runs { kEngineOnly, kWithGuiPlatform };

struct ProbeCommandRegistrar {
    ProbeCommandRegistrar(std::string name, std::string usage, Command command,
                          Runs runs = Runs::kEngineOnly);
};

// A pass run in layout mode on a node list: returns its 0/1 result. Lines
// that a pass wants to add after the node lines go to `extra`.
using PassRunner = std::function<int(NodeList& nodes, VirtualComponentList& virtualComponents,
                                     int& count, std::ostream& extra)>;

struct PassRegistrar {
    PassRegistrar(std::string name, PassRunner runner);
};
// Every registered pass by name, in name order.
const std::map<std::string, PassRunner>& registeredPasses();

// The probe comes as two programs: quendral-probe-full holds every command;
// quendral-probe holds the engine's commands only (no GUI platform, no
// diagram tables to load at start-up) and hands every other command line over
// to quendral-probe-full, which then prints and exits as it would.
void rememberCommandLine(int argc, char** argv);
// In quendral-probe, runs quendral-probe-full (from the same folder) on the
// remembered command line in place of this process; returns only where there
// is nothing to hand over to (in quendral-probe-full, or when it cannot be run).
void handOverToFullProbe();
// Starts the GUI platform (offscreen) for as long as the result is kept.
std::shared_ptr<void> startGuiPlatform(int& argc, char** argv);

// Loads a bench fixture, writing "FILE:LINE: message" to err on failure.
bool loadBenchOrReport(const std::string& path, std::ostream& err);

// Reads `text` as a whole decimal integer from `min` to `max`; false for
// anything else (signs other than a leading '-', spaces, other digits).
bool readInteger(const std::string& text, long long min, long long max, long long& value);
// SEED (0 to 2^32 - 1) and COUNT (0 or more) of a random run's command line.
bool readSeedAndCount(const std::vector<std::string>& args, long long& seed, long long& count);

}  // namespace quendral::probe
