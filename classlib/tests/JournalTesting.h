// Helpers for the layer's tests that read the journal.
#pragma once

#include <gtest/gtest.h>

#include "Journal.h"

// An empty journal for one test, emptied again at its end.
class FreshJournal {
public:
    FreshJournal() { cl::journal::Clear(); }
    ~FreshJournal() { cl::journal::Clear(); }
    FreshJournal(const FreshJournal&) = delete;
    FreshJournal& operator=(const FreshJournal&) = delete;
};

inline void ExpectEntry(const cl::journal::Entry& actual, const cl::journal::Entry& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.detail, expected.detail);
}
