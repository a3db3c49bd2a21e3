// Finding parts by name: the bench component a name stands for (the part
// itself or one half of a rheostat's coil), and the composite of a list that
// bears a name. Without a scope these scan the lists; while a NameLookupScope
// lives they answer from hash tables, which makes a recompute's many look-ups
// cheap on large benches.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "circuit_text/records.h"

namespace quendral {

enum class PartHalf { kWhole, kLeft, kRight };

struct BenchPart {
    const ComponentRecord* component = nullptr;  // null: the name is no bench part
    PartHalf half = PartHalf::kWhole;
};

// The first component of the bench, in list order, named `name`, or whose
// name followed by "左" or "右" is `name`.
BenchPart findBenchPart(std::string_view name);

// The resistance of a bench part: a half of a coil has its share of it.
double benchPartResistance(const BenchPart& part);

inline constexpr std::size_t kNoComposite = static_cast<std::size_t>(-1);

// Position of the first composite of the list named `name`, or kNoComposite
// when none of the first `visible` bears it.
std::size_t findComposite(const VirtualComponentList& composites, std::string_view name,
                          std::size_t visible = kNoComposite);

// While it lives, the bench's component names are looked up in a table (built
// at the first look-up; the components must keep their names and places
// meanwhile), and so are the names of the given composite list, which may
// only grow meanwhile. Scopes nest.
class NameLookupScope {
public:
    NameLookupScope();
    explicit NameLookupScope(const VirtualComponentList& composites);
    ~NameLookupScope();
    NameLookupScope(const NameLookupScope&) = delete;
    NameLookupScope& operator=(const NameLookupScope&) = delete;

    struct Tables;

private:
    const VirtualComponentList* composites_ = nullptr;
    NameLookupScope* outer_ = nullptr;
    std::unique_ptr<Tables> tables_;
    friend std::size_t findComposite(const VirtualComponentList&, std::string_view, std::size_t);
};

}  // namespace quendral
