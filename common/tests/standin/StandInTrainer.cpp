// Stands in for a trainer in the games' tests. It writes "Seen.txt" in
// its own folder (its working folder on the first line, then one argument a
// line) and, when its folder holds "Answer.bytes", copies that file to
// "Return.ret" as a trainer writes its answer.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.rfind('/') + 1);

    char cwd[PATH_MAX] = "";
    if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
    std::ofstream seen(folder + "Seen.txt");
    seen << cwd << "\n";
    for (int i = 1; i < argc; ++i) seen << argv[i] << "\n";

    std::ifstream answer(folder + "Answer.bytes", std::ios::binary);
    if (answer) {
        std::ofstream ret(folder + "Return.ret", std::ios::binary | std::ios::trunc);
        ret << answer.rdbuf();
    }
    return 0;
}
