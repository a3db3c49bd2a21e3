/*
 * Holds the tables of probe commands and node-list passes, which registrar objects fill while
 * static objects are constructed, and runs the one named by the first argument. main first records
 * the command line. A name with no command goes to handOverToFullProbe, and if that returns, the
 * usage is printed. A known command first starts the GUI platform if it needs one, then gets a
 * clean bench and the remaining arguments. The built-in "pass" command reads its node list from
 * standard input and prints what the chosen pass left.
 */
#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "tests/probe/probe.h"
#include "tests/support/testkit.h"

namespace quendral::probe {

namespace {

struct CommandEntry {
    std::string usage;
    Command command;
    Runs runs = Runs::kEngineOnly;
};

// A function-local static is built on first use, so registrars in other files can add to it even
// though the order of static construction between files is unspecified.
std::map<std::string, CommandEntry>& commands() {
    static std::map<std::string, CommandEntry> table;
    return table;
}

// Built on first use for the same reason as commands(); entries are kept in name order.
std::map<std::string, PassRunner>& passes() {
    static std::map<std::string, PassRunner> table;
    return table;
}

// Lists every registered command in name order and returns kExitUsage, so a caller can return this
// call's result directly.
int usage(std::ostream& err) {
    err << "usage:\n";
    for (const auto& [name, entry] : commands()) err << "  quendral-probe " << entry.usage << '\n';
    return kExitUsage;
}

int runBench(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return usage(err);
    if (!loadBenchOrReport(args[0], err)) return kExitBadInput;
    out << testkit::describeBench();
    return kExitOk;
}

// Reads "count", "vc" and "node" lines; runs one pass; prints the lists after it.
int runPass(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return usage(err);
    auto found = passes().find(args[0]);
    if (found == passes().end()) {
        // A pass missing here may still be known to the full probe, so hand over is tried first;
        // the known names are listed only if it returns.
        handOverToFullProbe();
        err << "unknown pass '" << args[0] << "'; known:";
        for (const auto& [name, runner] : passes()) err << ' ' << name;
        err << "\nusage: quendral-probe pass NAME\n";
        return kExitUsage;
    }
    NodeList nodes;
    VirtualComponentList virtualComponents;
    int count = 0;
    std::string line;
    int lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        // Strips the carriage return left by CRLF input, so "node a|\r" is read as "node a|".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "node") {
            // Everything after the five characters "node " is kept as it stands, spaces included;
            // a bare "node" adds an empty node.
            std::string text = line.size() > 5 ? line.substr(5) : std::string();
            nodes.push_back(text);
        } else if (verb == "count") {
            // A later count line overrides an earlier one; with none, the pass starts from 0.
            if (!(words >> count)) {
                err << "stdin:" << lineNumber << ": count needs a number\n";
                return kExitBadInput;
            }
        } else if (verb == "vc") {
            VirtualComponent record;
            if (!(words >> record.name >> record.description >> record.width >> record.height)) {
                err << "stdin:" << lineNumber << ": vc needs name, description, width, height\n";
                return kExitBadInput;
            }
            // The tag is optional and keeps its default when the line ends early.
            words >> record.tag;
            virtualComponents.push_back(record);
        } else {
            err << "stdin:" << lineNumber << ": unknown line '" << verb << "'\n";
            return kExitBadInput;
        }
    }
    std::ostringstream extra;
    const int result = found->second(nodes, virtualComponents, count, extra);
    out << "result " << result << '\n' << "count " << count << '\n';
    for (const auto& record : virtualComponents) {
        out << "vc " << record.name << ' ' << record.description << ' '
            << testkit::number(record.width) << ' ' << testkit::number(record.height) << ' '
            << record.tag << '\n';
    }
    for (const auto& node : nodes) out << "node " << node << '\n';
    out << extra.str();
    return kExitOk;
}

const ProbeCommandRegistrar benchCommand("bench", "bench FILE", runBench);
const ProbeCommandRegistrar passCommand("pass", "pass NAME   (node list on standard input)",
                                        runPass);

}  // namespace

ProbeCommandRegistrar::ProbeCommandRegistrar(std::string name, std::string usage,
                                             Command command, Runs runs) {
    // A second registrar with the same name replaces the first.
    commands()[std::move(name)] = CommandEntry{std::move(usage), std::move(command), runs};
}

PassRegistrar::PassRegistrar(std::string name, PassRunner runner) {
    passes()[std::move(name)] = std::move(runner);
}

const std::map<std::string, PassRunner>& registeredPasses() { return passes(); }

bool loadBenchOrReport(const std::string& path, std::ostream& err) {
    auto error = testkit::loadBenchFile(path);
    if (!error) return true;
    err << path;
    if (error->line > 0) err << ':' << error->line;
    err << ": " << error->message << '\n';
    return false;
}

bool readInteger(const std::string& text, long long min, long long max, long long& value) {
    long long read = 0;
    // The whole text must parse: "12x", " 12" and "+12" are all rejected, and value is left
    // untouched on failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read < min || read > max) {
        return false;
    }
    value = read;
    return true;
}

bool readSeedAndCount(const std::vector<std::string>& args, long long& seed, long long& count) {
    // The seed must fit in 32 bits, so 4294967296 is rejected, while COUNT only has to be
    // non-negative.
    return args.size() == 2 && readInteger(args[0], 0, 0xFFFFFFFFLL, seed) &&
           readInteger(args[1], 0, LLONG_MAX, count);
}

}  // namespace quendral::probe

int main(int argc, char** argv) {
    using namespace quendral::probe;
    rememberCommandLine(argc, argv);
    auto found = argc < 2 ? commands().end() : commands().find(argv[1]);
    if (found == commands().end()) {
        handOverToFullProbe();
        return usage(std::cerr);
    }
    // Only the commands that paint or open windows pay for starting the GUI platform.
    std::shared_ptr<void> platform;
    // The platform object lives until main returns, so it outlives the command.
    if (found->second.runs == Runs::kWithGuiPlatform) platform = startGuiPlatform(argc, argv);
    quendral::testkit::prepareCleanBench();
    // The program name and the command name are dropped, so "quendral-probe bench F" passes {"F"}.
    std::vector<std::string> args(argv + 2, argv + argc);
    return found->second.command(args, std::cout, std::cerr);
}
