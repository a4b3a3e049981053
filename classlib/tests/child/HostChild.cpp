// A program of the layer for the tests of a real start: it writes what the
// layer made of its command line into "seen.txt" in its own folder, one line
// each: ParamStr(0), then every argument, then "beside=1" when the file
// "beside.txt" in its own folder is found, and ends.
#include "Forms.h"
#include "Runtime.h"

int main(int argc, char** argv) {
    cl::ProgramHost host(argc, argv);
    cl::File out;
    if (!out.OpenRewrite(cl::OwnFolder() + "seen.txt")) return 1;
    for (int i = 0; i <= cl::ParamCount(); ++i) out.WriteLine(cl::ParamStr(i));
    out.WriteLine(cl::FileExists(cl::OwnFolder() + "beside.txt") ? "beside=1" : "beside=0");
    out.Finish();
    return 0;
}
