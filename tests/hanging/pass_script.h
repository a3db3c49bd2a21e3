// Runs a diagram pass on a node list written as text, the way
// "quendral-probe pass NAME" reads and prints it:
//   count <n>
//   vc <name> <description> <width> <height> <tag>
//   node <text>
// The result lists "result", "count", every record and every node.
#pragma once

#include <sstream>
#include <string>

#include "circuit_text/records.h"
#include "tests/support/testkit.h"

namespace quendral::testing {

using DiagramPass = int (*)(NodeList&, VirtualComponentList&, int&);

struct PassInput {
    NodeList nodes;
    VirtualComponentList virtualComponents;
    int count = 0;
};

inline PassInput readPassInput(const std::string& script) {
    PassInput input;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        line = line.substr(start);
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "node") {
            input.nodes.push_back(line.size() > 5 ? line.substr(5) : std::string());
        } else if (verb == "count") {
            words >> input.count;
        } else if (verb == "vc") {
            VirtualComponent record;
            words >> record.name >> record.description >> record.width >> record.height >>
                record.tag;
            input.virtualComponents.push_back(record);
        }
    }
    return input;
}

inline std::string describePassState(int result, const PassInput& state) {
    std::ostringstream out;
    out << "result " << result << '\n' << "count " << state.count << '\n';
    for (const auto& record : state.virtualComponents) {
        out << "vc " << record.name << ' ' << record.description << ' '
            << testkit::number(record.width) << ' ' << testkit::number(record.height) << ' '
            << record.tag << '\n';
    }
    for (const auto& node : state.nodes) out << "node " << node << '\n';
    return out.str();
}

// The pass's output for a script, in the probe's format.
inline std::string runPassScript(DiagramPass pass, const std::string& script) {
    PassInput state = readPassInput(script);
    const int result = pass(state.nodes, state.virtualComponents, state.count);
    return describePassState(result, state);
}

// A script's lines in the probe's format, leading blanks dropped, for
// comparing with runPassScript. A line "node" stands for an empty node.
inline std::string expectedOutput(const std::string& text) {
    std::istringstream lines(text);
    std::ostringstream out;
    std::string line;
    while (std::getline(lines, line)) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        line = line.substr(start);
        out << (line == "node" ? "node " : line) << '\n';  // an empty node
    }
    return out.str();
}

}  // namespace quendral::testing
