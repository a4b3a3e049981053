// The list of lines that memos and radio groups hold.
#pragma once

#include <functional>
#include <vector>

#include "Runtime.h"

namespace cl {

// A list of lines (memo lines, radio group items).
class TStrings {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const String& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(const String& line);
    // Appends every line with one change, so a long text is laid out once.
    void AddStrings(const std::vector<String>& lines);
    void Clear();
    void Delete(int index);
    void Set(int index, const String& line);
    String Text() const;  // lines joined with CR LF
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<String> items_;
};

}  // namespace cl
