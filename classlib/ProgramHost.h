// A real run: what main() makes before the program's forms.
#pragma once

#include <memory>

namespace cl {

// Creates the Qt application object for a real run (main()) and sets the
// command line; returns false when no display can be opened.
class ProgramHost {
public:
    ProgramHost(int& argc, char** argv);
    ~ProgramHost();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cl
