// The pair-pattern rows that follow the explicit patterns: families written
// once and expanded by the mirror rule into their blocks, as row text in the
// shared rule language (diagram/rules/rule_language.h), numbered on from the
// last explicit pattern.
#pragma once

#include <string>

namespace quendral {

std::string pairBlockRowsText();

}  // namespace quendral
