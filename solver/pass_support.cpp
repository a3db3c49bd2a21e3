#include "solver/pass_support.h"

#include "solver/passes.h"

namespace quendral {

namespace pass_support {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool hasThreeTerminalMark(std::string_view text) {
    return text.find("○") != std::string_view::npos || text.find("◎") != std::string_view::npos ||
           text.find("●") != std::string_view::npos;
}

std::string_view exemptName(int mode) {
    switch (mode) {
        case kModeSource: return "电源1";
        case kModeOhmmeter: return "多用表1";
        case kModeLayout: return "拟电源1";
        default: return {};
    }
}

float addSizes(double a, double b) { return static_cast<float>(a + b); }

std::string appendComposite(VirtualComponentList& virtualComponents, int& count, int mode,
                            const std::string& description, float width, float height,
                            std::string_view tag) {
    VirtualComponent record;
    // The resistance comes from the list as it was before this record.
    if (mode == kModeSource || mode == kModeOhmmeter) {
        record.resistance = equivalentResistance(virtualComponents, description);
    }
    ++count;
    record.name = std::string(kCompositePrefix) + std::to_string(count);
    record.description = description;
    if (mode == kModeLayout) {
        record.width = width;
        record.height = height;
    }
    record.tag = std::string(tag);
    virtualComponents.push_back(record);
    return record.name;
}

}  // namespace pass_support

bool isAmmeterLike(std::string_view token, int multimeterIsAmmeter) {
    using pass_support::startsWith;
    return startsWith(token, "理想电流计") || startsWith(token, "理想电流表") ||
           startsWith(token, pass_support::kCompositePrefix) ||
           (multimeterIsAmmeter == 1 && startsWith(token, "多用表"));
}

}  // namespace quendral
