// Name look-ups through the tables of a NameLookupScope must give what the
// plain scans give: the first part or composite of the lists that matches,
// rheostat halves included, also as the composite list grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/name_lookup.h"
#include "solver/passes.h"
#include "tests/solver/solver_support.h"

namespace quendral {
namespace {

void addPart(const std::string& name, const std::string& kind, double resistance,
             int32_t state = 0) {
    ComponentRecord record;
    record.name = name;
    record.kind = kind;
    record.resistance = resistance;
    record.state = state;
    gComponents.push_back(record);
}

VirtualComponent composite(const std::string& name, double resistance,
                           const std::string& description = "电阻1∧|电阻2∧|") {
    VirtualComponent record;
    record.name = name;
    record.description = description;
    record.resistance = resistance;
    record.tag = "|";
    return record;
}

// A bench long enough for the tables: a name stands twice, a rheostat is
// followed by a part bearing the name of its left half, and a part bears a
// composite's name.
void fillBench() {
    testkit::prepareCleanBench();
    gComponents.clear();
    addPart("电阻1", "电阻", 10.0);
    addPart("变阻器1", "变阻器", 80.0, 20);
    addPart("变阻器1左", "电阻", 7.0);
    addPart("电阻1", "电阻", 99.0);
    addPart("拟组件3", "电阻", 5.0);
    for (int i = 2; i <= 30; ++i) addPart("电阻" + std::to_string(i), "电阻", i);
}

VirtualComponentList fillComposites() {
    VirtualComponentList list;
    for (int i = 1; i <= 20; ++i) list.push_back(composite("拟组件" + std::to_string(i), 100.0 + i));
    list.push_back(composite("拟组件4", 999.0));  // a second record of one name
    return list;
}

const std::vector<std::string> kNames = {"电阻1",   "电阻30",  "变阻器1", "变阻器1左", "变阻器1右",
                                         "拟组件3", "拟组件4", "拟组件20", "拟组件21",  "电阻",
                                         "",        "变阻器"};

struct Answers {
    std::vector<double> resistances;
    std::vector<bool> found;
    std::vector<bool> isVirtual;
    std::vector<std::size_t> positions;
};

Answers ask(const VirtualComponentList& list, std::size_t visible) {
    Answers answers;
    for (const std::string& name : kNames) {
        const ResolvedElement element = resolveElement(name, list, visible);
        answers.resistances.push_back(element.resistance);
        answers.found.push_back(element.found);
        answers.isVirtual.push_back(element.isVirtual);
        answers.positions.push_back(findComposite(list, name, visible));
    }
    return answers;
}

void expectSame(const Answers& scanned, const Answers& looked) {
    EXPECT_EQ(scanned.resistances, looked.resistances);
    EXPECT_EQ(scanned.found, looked.found);
    EXPECT_EQ(scanned.isVirtual, looked.isVirtual);
    EXPECT_EQ(scanned.positions, looked.positions);
}

TEST(NameLookup, TablesAnswerAsTheScans) {
    fillBench();
    const VirtualComponentList list = fillComposites();
    for (std::size_t visible : {std::size_t{0}, std::size_t{3}, std::size_t{10}, kNoComposite}) {
        const Answers scanned = ask(list, visible);
        const NameLookupScope bench;
        const NameLookupScope composites(list);
        expectSame(scanned, ask(list, visible));
    }
    // The first match: the first "电阻1", the left half of the rheostat rather
    // than the part bearing its name, the first record of "拟组件4".
    const NameLookupScope bench;
    EXPECT_EQ(findBenchPart("电阻1").component, &gComponents[0]);
    const BenchPart left = findBenchPart("变阻器1左");
    EXPECT_EQ(left.component, &gComponents[1]);
    EXPECT_EQ(left.half, PartHalf::kLeft);
    EXPECT_DOUBLE_EQ(benchPartResistance(left), 20.0);
    EXPECT_DOUBLE_EQ(benchPartResistance(findBenchPart("变阻器1右")), 60.0);
    EXPECT_EQ(findComposite(list, "拟组件4"), 3u);
    EXPECT_EQ(findBenchPart("变阻器").component, nullptr);
}

TEST(NameLookup, AGrowingListIsFollowed) {
    fillBench();
    VirtualComponentList list = fillComposites();
    const NameLookupScope bench;
    const NameLookupScope composites(list);
    EXPECT_EQ(findComposite(list, "拟组件22"), kNoComposite);
    list.push_back(composite("拟组件22", 7.0));
    EXPECT_EQ(findComposite(list, "拟组件22"), list.size() - 1);
    // A resistance from the list as it stands: the bench's part of that name first.
    EXPECT_DOUBLE_EQ(equivalentResistance(list, "拟组件3∧|拟组件22∧|"), 1.0 / (1.0 / 5.0 + 1.0 / 7.0));
    // Another list of the same length is scanned, not answered from this one's table.
    VirtualComponentList other(list.size(), composite("拟组件1", 1.0));
    EXPECT_EQ(findComposite(other, "拟组件22"), kNoComposite);
    EXPECT_EQ(findComposite(other, "拟组件1"), 0u);
}

}  // namespace
}  // namespace quendral
