// Helpers for the layer's tests that read the journal.
#pragma once

#include <gtest/gtest.h>

#include "Journal.h"

// Sets the journal's test mode for one test and gives back the old one, so
// that a test can run either way whatever the test program's main chose.
class TestModeScope {
public:
    explicit TestModeScope(bool on) : previous_(cl::journal::TestMode()) {
        cl::journal::SetTestMode(on);
        cl::journal::Clear();
    }
    ~TestModeScope() {
        cl::journal::Clear();
        cl::journal::SetTestMode(previous_);
    }
    TestModeScope(const TestModeScope&) = delete;
    TestModeScope& operator=(const TestModeScope&) = delete;

private:
    bool previous_;
};

inline void ExpectEntry(const cl::journal::Entry& actual, const cl::journal::Entry& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.detail, expected.detail);
}
