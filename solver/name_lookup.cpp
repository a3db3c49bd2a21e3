#include "solver/name_lookup.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "app/state/bench_state.h"
#include "solver/pass_support.h"

namespace quendral {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

template <typename Value>
using NameTable = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

struct PartEntry {
    std::size_t index = 0;
    PartHalf half = PartHalf::kWhole;
};

// The bench's table, shared by nested scopes; `data` and `size` tell which
// state of the component list it was built from.
struct BenchTable {
    NameTable<PartEntry> parts;
    const ComponentRecord* data = nullptr;
    std::size_t size = 0;
    bool built = false;
};

// Lists up to this long are scanned even within a scope: building a table
// costs more than it saves.
constexpr std::size_t kScanLimit = 16;

thread_local NameLookupScope* tInnermost = nullptr;
thread_local int tDepth = 0;
thread_local BenchTable tBench;

BenchPart scanBenchPart(std::string_view name) {
    for (const ComponentRecord& component : gComponents) {
        if (name == component.name) return {&component, PartHalf::kWhole};
        if (pass_support::isHalfOf(name, component.name, "左")) {
            return {&component, PartHalf::kLeft};
        }
        if (pass_support::isHalfOf(name, component.name, "右")) {
            return {&component, PartHalf::kRight};
        }
    }
    return {};
}

void buildBenchTable() {
    tBench.parts.clear();
    // Keeping the first entry of every name gives the first component that
    // matches it, as the scan does: one component matches a name in one way only.
    for (std::size_t i = 0; i < gComponents.size(); ++i) {
        const std::string& name = gComponents[i].name;
        tBench.parts.try_emplace(name, PartEntry{i, PartHalf::kWhole});
        tBench.parts.try_emplace(name + "左", PartEntry{i, PartHalf::kLeft});
        tBench.parts.try_emplace(name + "右", PartEntry{i, PartHalf::kRight});
    }
    tBench.data = gComponents.data();
    tBench.size = gComponents.size();
    tBench.built = true;
}

}  // namespace

struct NameLookupScope::Tables {
    NameTable<std::size_t> positions;  // first position of every name
    std::size_t indexed = 0;           // how many records `positions` covers

    void catchUp(const VirtualComponentList& composites) {
        if (composites.size() < indexed) {
            positions.clear();
            indexed = 0;
        }
        for (; indexed < composites.size(); ++indexed) {
            positions.try_emplace(composites[indexed].name, indexed);
        }
    }
};

NameLookupScope::NameLookupScope() : outer_(tInnermost) {
    tInnermost = this;
    ++tDepth;
}

NameLookupScope::NameLookupScope(const VirtualComponentList& composites) : NameLookupScope() {
    composites_ = &composites;
    tables_ = std::make_unique<Tables>();
}

NameLookupScope::~NameLookupScope() {
    tInnermost = outer_;
    if (--tDepth == 0) {
        tBench.parts.clear();
        tBench.built = false;
    }
}

BenchPart findBenchPart(std::string_view name) {
    if (tDepth == 0 || gComponents.size() <= kScanLimit) return scanBenchPart(name);
    if (!tBench.built || tBench.data != gComponents.data() || tBench.size != gComponents.size()) {
        buildBenchTable();
    }
    const auto found = tBench.parts.find(name);
    if (found == tBench.parts.end()) return {};
    return {&gComponents[found->second.index], found->second.half};
}

double benchPartResistance(const BenchPart& part) {
    const ComponentRecord& component = *part.component;
    switch (part.half) {
        case PartHalf::kLeft: return component.resistance * component.state / 80.0;
        case PartHalf::kRight: return component.resistance * (1.0 - component.state / 80.0);
        case PartHalf::kWhole: break;
    }
    return component.resistance;
}

std::size_t findComposite(const VirtualComponentList& composites, std::string_view name,
                          std::size_t visible) {
    for (NameLookupScope* scope = composites.size() <= kScanLimit ? nullptr : tInnermost;
         scope != nullptr; scope = scope->outer_) {
        if (scope->composites_ != &composites) continue;
        NameLookupScope::Tables& tables = *scope->tables_;
        tables.catchUp(composites);
        const auto found = tables.positions.find(name);
        if (found == tables.positions.end()) return kNoComposite;
        const std::size_t index = found->second;
        // A list changed in place behind the table: look again from scratch.
        if (composites[index].name != name) {
            tables.positions.clear();
            tables.indexed = 0;
            break;
        }
        return index < visible ? index : kNoComposite;
    }
    const std::size_t count = visible < composites.size() ? visible : composites.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (composites[index].name == name) return index;
    }
    return kNoComposite;
}

}  // namespace quendral
