// A program for the layer tests: starts as the suite's programs do and
// prints the names the toolkit holds for the program and what the program
// sees of its command line.
#include <QGuiApplication>
#include <cstdio>

#include "Forms.h"

int main(int argc, char** argv) {
    cl::ProgramHost host(argc, argv);
    std::printf("name=[%s]\n", qPrintable(QCoreApplication::applicationName()));
    std::printf("display=[%s]\n", qPrintable(QGuiApplication::applicationDisplayName()));
    std::string params;
    for (int i = 1; i <= cl::ParamCount(); ++i) params += (i > 1 ? "|" : "") + cl::ParamStr(i);
    std::printf("params=[%s]\n", params.c_str());
    return 0;
}
