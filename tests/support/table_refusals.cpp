/*
 * Changes one exact substring of a table that loads, once per case, and requires the loader to
 * throw a runtime_error whose message names both that case's cause and the given names.
 */
#include "tests/support/table_refusals.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quendral::testkit {

void expectRefusals(const std::function<void(const std::string&)>& load, const std::string& good,
                    std::span<const LineChange> changes, const std::string& names) {
    ASSERT_NO_THROW(load(good)) << good;
    for (const LineChange& change : changes) {
        SCOPED_TRACE(std::string(change.from) + " -> " + change.to);
        const std::string from = change.from;
        const auto at = good.find(from);
        ASSERT_NE(at, std::string::npos) << "not in the table";
        // Only the first match is replaced, so a from text that occurs twice would leave unclear
        // which line was changed; it must occur exactly once.
        ASSERT_EQ(good.find(from, at + 1), std::string::npos) << "found twice in the table";
        std::string text = good;
        text.replace(at, from.size(), change.to);
        try {
            load(text);
            // Reached only when load returns normally; any exception other than runtime_error
            // passes through to the test.
            ADD_FAILURE() << "accepted:\n" << text;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(change.cause), std::string::npos) << message;
            EXPECT_NE(message.find(names), std::string::npos) << message;
        }
    }
}

}  // namespace quendral::testkit
