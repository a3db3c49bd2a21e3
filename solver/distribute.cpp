// Distribution of potentials and currents: a reduced element's terminal
// potentials are handed down through its composition until every real part
// has its own record.
//
// A part of (nearly) no resistance has no current of its own to compute from
// its potentials; it carries what flows into it. The recursion therefore
// passes each element's current down as well, and such a part takes that
// current (or its share of it) instead of dividing by zero.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/state/bench_state.h"
#include "circuit_text/circuit_text.h"
#include "solver/analyses.h"
#include "solver/name_lookup.h"
#include "solver/pass_support.h"
#include "solver/passes.h"

namespace quendral {

namespace {

constexpr double kUnknownCurrent = std::numeric_limits<double>::quiet_NaN();

bool conducts(double resistance) { return std::fabs(resistance) > kTolerance; }

// The current through an element from its potentials, or the current handed
// down when the element has no resistance to speak of.
double elementCurrent(double potentialA, double potentialB, double resistance,
                      double knownCurrent) {
    if (conducts(resistance) && std::isfinite(resistance)) {
        const double current = (potentialA - potentialB) / resistance;
        if (std::isfinite(current)) return current;
    }
    if (std::isfinite(knownCurrent)) return knownCurrent;
    return 0.0;
}

struct Member {
    std::string name;
    bool forward = true;  // its "∧" terminal lies at the upstream node
    double resistance = 0.0;
};

// The members of a composite; `visible` is the composite's own place in the
// list, so that a member resolves only to a real part or an earlier composite
// (a bench part may bear a composite's name).
std::vector<Member> membersOf(const std::string& description, const std::string& symbol,
                              const VirtualComponentList& virtualComponents, std::size_t visible) {
    std::vector<Member> members;
    thread_local std::vector<std::string_view> pieces;
    pieces.clear();
    pass_support::appendViews(description, pieces, symbol.front());
    for (const std::string_view piece : pieces) {
        // The owner is the piece without its last character (the mark), as
        // terminalOwner gives it; a piece whose last character is no
        // terminal mark names no member.
        const std::string_view owner = pass_support::ownerOf(piece);
        const std::string_view mark = piece.substr(owner.size());
        if (mark != pass_support::kUp && mark != pass_support::kDown) continue;
        Member member;
        member.name = std::string(owner);
        member.forward = mark == pass_support::kUp;
        member.resistance = resolveElement(member.name, virtualComponents, visible).resistance;
        members.push_back(std::move(member));
    }
    return members;
}

void distribute(const VirtualComponentList& virtualComponents, const std::string& name,
                double potentialA, double potentialB, int32_t fromOhmmeter, ResultList& results,
                double knownCurrent, std::size_t visible);

// Distributes a member lying between an upstream and a downstream potential;
// `current` runs from upstream to downstream.
void distributeMember(const VirtualComponentList& virtualComponents, const Member& member,
                      double upstream, double downstream, double current, int32_t fromOhmmeter,
                      ResultList& results, std::size_t visible) {
    if (member.forward) {
        distribute(virtualComponents, member.name, upstream, downstream, fromOhmmeter, results,
                   current, visible);
    } else {
        distribute(virtualComponents, member.name, downstream, upstream, fromOhmmeter, results,
                   std::isfinite(current) ? -current : current, visible);
    }
}

void distributeParallel(const VirtualComponentList& virtualComponents,
                        const std::string& description, double potentialA, double potentialB,
                        double current, int32_t fromOhmmeter, ResultList& results,
                        std::size_t visible) {
    const std::vector<Member> members = membersOf(description, "|", virtualComponents, visible);
    // Parts without resistance short the others: they share the whole current.
    int shorting = 0;
    for (const Member& member : members) {
        if (!conducts(member.resistance)) ++shorting;
    }
    for (const Member& member : members) {
        double share = kUnknownCurrent;
        if (!conducts(member.resistance) && std::isfinite(current)) share = current / shorting;
        distributeMember(virtualComponents, member, potentialA, potentialB, share, fromOhmmeter,
                         results, visible);
    }
}

void distributeSeries(const VirtualComponentList& virtualComponents,
                      const std::string& description, double potentialA, double current,
                      int32_t fromOhmmeter, ResultList& results, std::size_t visible) {
    double sum = 0.0;
    for (const Member& member : membersOf(description, "-", virtualComponents, visible)) {
        const double upstream = potentialA - current * sum;
        const double downstream = potentialA - current * (sum + member.resistance);
        sum += member.resistance;
        distributeMember(virtualComponents, member, upstream, downstream, current, fromOhmmeter,
                         results, visible);
    }
}

// The five members of a bridge, first to fifth: A-M1, M1-B, M1-M2, A-M2, M2-B.
void distributeBridge(const VirtualComponentList& virtualComponents,
                      const std::string& description, double potentialA, double potentialB,
                      double current, int32_t fromOhmmeter, ResultList& results,
                      std::size_t visible) {
    const std::vector<Member> members = membersOf(description, "#", virtualComponents, visible);
    if (members.size() != 5) return;
    BridgeVoltages voltages;
    solveBridge(members[0].resistance, members[1].resistance, members[2].resistance,
                members[3].resistance, members[4].resistance, potentialA - potentialB, &voltages);
    const double u1 = std::isfinite(voltages.u1) ? voltages.u1 : 0.0;
    const double u4 = std::isfinite(voltages.u4) ? voltages.u4 : 0.0;
    const double va = potentialA;
    const double vb = potentialB;
    const double v1 = va - u1;
    const double v2 = va - u4;
    const std::array<double, 5> up = {va, v1, v1, va, v2};
    const std::array<double, 5> down = {v1, vb, v2, v2, vb};

    // Branch currents in the bridge's own direction. A member without
    // resistance takes its current from Kirchhoff's law at its nodes.
    std::array<double, 5> branch{};
    std::array<bool, 5> known{};
    for (std::size_t i = 0; i < 5; ++i) {
        if (conducts(members[i].resistance) && std::isfinite(members[i].resistance)) {
            branch[i] = (up[i] - down[i]) / members[i].resistance;
            known[i] = std::isfinite(branch[i]);
        }
    }
    const bool total = std::isfinite(current);
    // Each law: target = first +/- second (+/- the total current).
    struct Law {
        int target, first, second;
        double signFirst, signSecond, signTotal;
    };
    static constexpr Law kLaws[] = {
        {0, 3, 3, -1, 0, 1},  {3, 0, 0, -1, 0, 1},  {1, 4, 4, -1, 0, 1},  {4, 1, 1, -1, 0, 1},
        {0, 1, 2, 1, 1, 0},   {1, 0, 2, 1, -1, 0},  {2, 0, 1, 1, -1, 0},  {4, 3, 2, 1, 1, 0},
        {3, 4, 2, 1, -1, 0},  {2, 4, 3, 1, -1, 0},
    };
    for (bool progress = true; progress;) {
        progress = false;
        for (const Law& law : kLaws) {
            if (known[law.target] || !known[law.first] || !known[law.second]) continue;
            if (law.signTotal != 0.0 && !total) continue;
            branch[law.target] = law.signFirst * branch[law.first] +
                                 law.signSecond * branch[law.second] +
                                 (law.signTotal != 0.0 ? law.signTotal * current : 0.0);
            known[law.target] = true;
            progress = true;
        }
    }
    for (std::size_t i = 0; i < 5; ++i) {
        distributeMember(virtualComponents, members[i], up[i], down[i],
                         known[i] ? branch[i] : kUnknownCurrent, fromOhmmeter, results, visible);
    }
}

void distribute(const VirtualComponentList& virtualComponents, const std::string& name,
                double potentialA, double potentialB, int32_t fromOhmmeter, ResultList& results,
                double knownCurrent, std::size_t visible) {
    const ResolvedElement element = resolveElement(name, virtualComponents, visible);
    const double current =
        elementCurrent(potentialA, potentialB, element.resistance, knownCurrent);
    if (!element.isVirtual) {
        results.push_back(ResultRecord{name, potentialA, potentialB, current, fromOhmmeter});
        return;
    }
    const std::string& description = element.description;
    if (holds(description, "|")) {
        distributeParallel(virtualComponents, description, potentialA, potentialB, current,
                           fromOhmmeter, results, element.index);
    } else if (holds(description, "-")) {
        distributeSeries(virtualComponents, description, potentialA, current, fromOhmmeter,
                         results, element.index);
    } else if (holds(description, "#")) {
        distributeBridge(virtualComponents, description, potentialA, potentialB, current,
                         fromOhmmeter, results, element.index);
    }
}

}  // namespace

bool nameBeginsWith(std::string_view name, std::string_view prefix) {
    return name.substr(0, prefix.size()) == prefix;
}

ResolvedElement resolveElement(const std::string& name,
                               const VirtualComponentList& virtualComponents,
                               std::size_t visible) {
    ResolvedElement element;
    const std::size_t index = findComposite(virtualComponents, name, visible);
    if (index != kNoComposite) {
        const VirtualComponent& record = virtualComponents[index];
        element.index = index;
        element.resistance = record.resistance;
        element.found = true;
        element.isVirtual = true;
        element.description = record.description;
        return element;
    }
    const BenchPart part = findBenchPart(name);
    if (part.component != nullptr) {
        element.resistance = benchPartResistance(part);
        element.found = true;
    }
    return element;
}

void distributePotentials(const VirtualComponentList& virtualComponents, const std::string& name,
                          double potentialA, double potentialB, int32_t fromOhmmeter,
                          ResultList& results) {
    distribute(virtualComponents, name, potentialA, potentialB, fromOhmmeter, results,
               kUnknownCurrent, virtualComponents.size());
}

void distributePotentials(const VirtualComponentList& virtualComponents, const std::string& name,
                          double potentialA, double potentialB, int32_t fromOhmmeter,
                          ResultList& results, double elementCurrentAToB) {
    distribute(virtualComponents, name, potentialA, potentialB, fromOhmmeter, results,
               elementCurrentAToB, virtualComponents.size());
}

}  // namespace quendral
