/*
 * Checks that every diagram kind from kFirstBasicKind to the end of kDiagramKinds has a registered
 * drawing template.
 */
#include <gtest/gtest.h>

#include "diagram/drawer/drawer.h"
#include "diagram/drawer/templates.h"
#include "diagram/kinds.h"

namespace quendral {
namespace {

TEST(DiagramKinds, BasicKindsHaveTemplates) {
    for (std::size_t k = kFirstBasicKind; k < kDiagramKindCount; ++k) {
        EXPECT_NE(findTemplate(kDiagramKinds[k]), nullptr) << kDiagramKinds[k];
    }
}

}  // namespace
}  // namespace quendral
