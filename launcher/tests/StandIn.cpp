// Stands in for a game or a trainer of the suite. It appends to "started.txt"
// in its own folder one record of how it was started: its arguments, its
// current directory and the player's name found in the suite folder (the
// parent of its own folder) at that moment. Then it answers like a trainer
// that solved its exercise: "Return.ret" in its own folder holds the byte 1.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string own = FolderOf(argv[0]);
    const std::string suite = FolderOf(own.substr(0, own.size() - 1));
    std::ofstream out(own + "started.txt", std::ios::app);
    for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << '\n';
    char cwd[PATH_MAX];
    out << "cwd=" << (getcwd(cwd, sizeof cwd) ? cwd : "?") << '\n';
    out << "name=" << ReadFile(suite + "Gamer.nam") << '\n';
    out << "end\n";
    std::ofstream(own + "Return.ret", std::ios::binary) << '\1';
    return out ? 0 : 1;
}
