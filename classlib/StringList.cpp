/*
 * Keeps the list of lines and calls OnChange after each edit, once per call even for many lines.
 */
#include "StringList.h"

namespace cl {

void TStrings::Add(const String& line) {
    items_.push_back(line);
    Changed();
}
void TStrings::AddStrings(const std::vector<String>& lines) {
    items_.insert(items_.end(), lines.begin(), lines.end());
    Changed();
}
void TStrings::Clear() {
    items_.clear();
    Changed();
}
void TStrings::Delete(int index) {
    items_.erase(items_.begin() + index);
    Changed();
}
void TStrings::Set(int index, const String& line) {
    items_.at(static_cast<size_t>(index)) = line;
    Changed();
}
String TStrings::Text() const {
    String text;
    // Each line, the last included, ends with CR LF: "a" and "b" give "a\r\nb\r\n".
    for (const String& line : items_) text += line + "\r\n";
    return text;
}
void TStrings::Changed() {
    // An unset OnChange makes edits silent.
    if (OnChange) OnChange();
}

}  // namespace cl
