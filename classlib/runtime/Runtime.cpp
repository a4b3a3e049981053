/*
 * Implements number parsing, the command line kept in two file-level variables, and one Mersenne
 * Twister shared by every Random call, with a queue of scripted values in front of it. It also
 * splits paths and handles files over C stdio, with stat checks before each open. Every byte read
 * from a file goes through AppendUpTo or ReadOneByte, which keep the process-wide count that
 * FileBytesRead reports. ReplaceFile builds on File, ReadFileStart and EraseFile: it writes
 * through a new file beside the target or, failing that, overwrites in place and can put the old
 * bytes back. Sleep flushes pending drawing before handing the wait to the host.
 */
#include "Runtime.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>

#include "CodePage.h"
#include "Host.h"
#include "Journal.h"
#include "RunTimeDetail.h"

namespace cl {

// EProgramHalt does not derive from Exception, so a catch of Exception lets it pass and it unwinds
// every caller.
void Halt() { throw EProgramHalt{}; }

// ---- numbers --------------------------------------------------------------

String IntToStr(long long value) { return std::to_string(value); }

namespace {

// The value of one digit, or -1 when c is none; letters count only when hex is set, in either
// case, so "$1f" and "$1F" both read 31.
int DigitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

NumberConversion ConvertNumber(const String& text) {
    // Only spaces are skipped; a tab before the number, or any blank after it, makes the text
    // fail.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    bool hex = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    } else if (i < text.size() && text[i] == '$') {
        // A sign and "$" exclude each other: after "-" a "$" is not a digit, so "-$10" fails.
        hex = true;
        ++i;
    }
    // Decimal values must fit a signed 32-bit integer, hexadecimal ones 32 bits.
    const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    const uint64_t base = hex ? 16 : 10;
    uint64_t value = 0;
    size_t digits = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i], hex);
        if (d < 0) break;
        uint64_t next = value * base + static_cast<uint64_t>(d);
        // Testing before storing keeps value the last number that fit: "3000000000" stops with
        // 300000000 and reports overflow.
        if (next > limit) {
            overflow = true;
            break;
        }
        value = next;
        ++digits;
    }
    // Ok needs at least one digit and the whole text read: "", "+" and "12x" all fail, the last
    // with Value 12.
    const bool ok = !overflow && digits > 0 && i == text.size();
    if (!ok) return {false, static_cast<int32_t>(static_cast<uint32_t>(value))};
    uint32_t bits = static_cast<uint32_t>(value);
    // Negating in unsigned arithmetic avoids signed overflow: "-2147483648" gives bits 0x80000000,
    // which negates to itself and casts to INT32_MIN; "$FFFFFFFF" casts to -1.
    if (negative) bits = 0u - bits;
    return {true, static_cast<int32_t>(bits)};
}

int32_t StrToInt(const String& text) {
    NumberConversion c = ConvertNumber(text);
    if (!c.Ok) throw EConvertError("'" + text + "' is not a valid integer value");
    return c.Value;
}

// ---- command line -----------------------------------------------------------

namespace {
String g_exePath;
std::vector<String> g_args;
}  // namespace

void SetCommandLine(const String& exePath, const std::vector<String>& args) {
    g_exePath = exePath;
    g_args = args;
}

int ParamCount() { return static_cast<int>(g_args.size()); }

// Arguments are 1-based over g_args, so ParamStr(1) is g_args[0]; negative indexes also give an
// empty string.
String ParamStr(int index) {
    if (index == 0) return g_exePath;
    if (index < 0 || index > ParamCount()) return String();
    return g_args[static_cast<size_t>(index - 1)];
}

// ---- the one random generator -------------------------------------------

namespace {
constexpr uint32_t kStartSeed = 12345u;
std::mt19937& Generator() {
    static std::mt19937 generator(kStartSeed);
    return generator;
}
std::deque<int>& Script() {
    static std::deque<int> script;
    return script;
}
uint64_t g_randomCalls = 0;
}  // namespace

void Randomize() {
    if (const char* text = std::getenv(RandomSeedVariable)) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long seed = std::strtoull(text, &end, 10);
        // The variable counts only when it starts with a digit, strtoull used all of it, nothing
        // overflowed and it fits 32 bits; strtoull alone would accept leading blanks and a sign.
        // Anything else falls through to the clock.
        if (*text >= '0' && *text <= '9' && *end == '\0' && errno == 0 && seed <= UINT32_MAX)
            return RandSeed(static_cast<uint32_t>(seed));
    }
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // XOR folds the high 32 bits of the tick count into the low ones before the cast, so both
    // halves affect the seed.
    Generator().seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

void RandSeed(uint32_t seed) { Generator().seed(seed); }

int Random(int range) {
    // Counted before any early return, so calls with range 0 or below, which give 0, count as
    // draws too.
    ++g_randomCalls;
    if (range <= 0) return 0;
    if (!Script().empty()) {
        int v = Script().front();
        Script().pop_front();
        // A queued value outside the range raises std::logic_error after it has already been taken
        // off the queue.
        if (v < 0 || v >= range)
            throw std::logic_error("scripted random value " + std::to_string(v) + " outside 0.." +
                                   std::to_string(range - 1));
        return v;
    }
    // Scaling the 32-bit draw keeps every value equally likely enough and
    // the sequence the same on every machine.
    uint64_t draw = Generator()();
    // draw is below 2^32, so draw*range>>32 lies in 0..range-1: for range 6 a draw of 0x80000000
    // gives 3.
    return static_cast<int>((draw * static_cast<uint64_t>(range)) >> 32);
}

void ScriptRandom(const std::vector<int>& values) {
    for (int v : values) Script().push_back(v);
}
size_t ScriptedRandomLeft() { return Script().size(); }
uint64_t RandomCallCount() { return g_randomCalls; }

// Brings the generator, the queue and the count back to their state at program start.
void detail::ResetRandom() {
    Generator().seed(kStartSeed);
    Script().clear();
    g_randomCalls = 0;
}

// ---- paths ---------------------------------------------------------------

String NativePath(const String& path) {
    // Only backslashes change; every other character stays as it is.
    String p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

// Both separators count, whichever comes last: "a/b\c" splits after the backslash.
static size_t LastSeparator(const String& path) { return path.find_last_of("\\/"); }

String ExtractFilePath(const String& path) {
    size_t pos = LastSeparator(path);
    // pos+1 keeps the separator: "dir/save.dat" gives "dir/"; a bare name gives "".
    return pos == String::npos ? String() : path.substr(0, pos + 1);
}

String ExtractFileName(const String& path) {
    size_t pos = LastSeparator(path);
    return pos == String::npos ? path : path.substr(pos + 1);
}

String OwnFolder() { return ExtractFilePath(ParamStr(0)); }

String ParentFolder(const String& folder) {
    String trimmed = folder;
    // One trailing separator is dropped first, so the folder's own name is cut off:
    // "C:\Games\Maze\" becomes "C:\Games\".
    if (!trimmed.empty() && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
    return ExtractFilePath(trimmed);
}

// ---- files ------------------------------------------------------------------

File::~File() { Close(); }

namespace {

// Only regular files are read: a folder or a device is no file of the suite.
std::FILE* OpenRegularForReading(const String& path) {
    struct stat st {};
    String native = NativePath(path);
    // stat follows symbolic links, so a link to a regular file is read.
    if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    return std::fopen(native.c_str(), "rb");
}

uint64_t g_fileBytesRead = 0;

// Appends the file's next bytes up to `limit` in all to content; every byte
// read from a file passes here or through ReadOneByte, and is counted.
void AppendUpTo(std::FILE* file, size_t limit, String& content) {
    // Each fread asks for at most what is left to the limit, so content never grows past it; the
    // loop stops on end of file or an error, which callers tell apart with ferror.
    char block[65536];
    size_t got;
    while (content.size() < limit &&
           (got = std::fread(block, 1, std::min(sizeof block, limit - content.size()), file)) > 0) {
        content.append(block, got);
        g_fileBytesRead += got;
    }
}

int ReadOneByte(std::FILE* file) {
    const int c = std::fgetc(file);
    if (c != EOF) ++g_fileBytesRead;
    return c;
}

}  // namespace

bool File::OpenRead(const String& path) {
    // Closing first releases any earlier stream; path_ is what later error messages name.
    Close();
    file_ = OpenRegularForReading(path);
    path_ = path;
    return file_ != nullptr;
}

bool File::OpenRewrite(const String& path) {
    Close();
    String native = NativePath(path);
    struct stat st {};
    // A read-only file cannot be rewritten, whoever runs the program.
    if (stat(native.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))) return false;
    // Reached only when the path is absent or a writable regular file; "wb" creates or truncates
    // it.
    file_ = std::fopen(native.c_str(), "wb");
    path_ = path;
    return file_ != nullptr;
}

bool File::OpenReadWrite(const String& path) {
    Close();
    // CanOpenReadWrite adds the owner-write rule that a plain fopen skips for root.
    if (!CanOpenReadWrite(path)) return false;
    file_ = std::fopen(NativePath(path).c_str(), "r+b");
    path_ = path;
    return file_ != nullptr;
}

void File::Close() {
    // Errors of fclose are ignored here; Finish is the close that reports them.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void File::Finish() {
    // Check(true, ...) only tests that a file is open, raising "File not open" otherwise; the
    // reading and writing methods start this way.
    Check(true, "Close");
    const bool flushed = std::fflush(file_) == 0;
    // The close runs even after a failed flush.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    // file_ is already null, so the destructor does not close the stream again; a failed flush is
    // named first, "Close" only when the flush succeeded.
    if (!flushed || !closed)
        throw EInOutError(String(flushed ? "Close" : "Flush") + " error on file " + PathAsText(path_));
}

void File::Check(bool ok, const char* what) {
    // The open test comes first, so any call on a closed file reports "File not open" rather than
    // the operation.
    if (!file_) throw EInOutError("File not open");
    if (!ok) throw EInOutError(String(what) + " error on file " + PathAsText(path_));
}

bool File::Eof() {
    if (!file_) throw EInOutError("File not open");
    // Peeks one byte and pushes it back; the peek is not added to the read count.
    int c = std::fgetc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

uint8_t File::ReadByte() {
    Check(true, "Read");
    int c = ReadOneByte(file_);
    // At end of file the message reads "Read beyond end of file error on file" followed by the
    // path.
    Check(c != EOF, "Read beyond end of file");
    return static_cast<uint8_t>(c);
}

String File::ReadRest() { return ReadAtMost(SIZE_MAX); }

String File::ReadAtMost(size_t limit) {
    Check(true, "Read");
    String content;
    AppendUpTo(file_, limit, content);
    // A short read at end of file is normal; only the stream's error flag raises.
    Check(!std::ferror(file_), "Read");
    return content;
}

void File::WriteByte(uint8_t byte) {
    Check(true, "Write");
    Check(std::fputc(byte, file_) != EOF, "Write");
}

void File::Write(const String& text) {
    Check(true, "Write");
    Check(std::fwrite(text.data(), 1, text.size(), file_) == text.size(), "Write");
}

// CR LF on every platform, not just "\n".
void File::WriteLine(const String& text) { Write(text + "\r\n"); }

void File::Flush() {
    Check(true, "Flush");
    Check(std::fflush(file_) == 0, "Flush");
}

bool CanOpenReadWrite(const String& path) {
    String native = NativePath(path);
    struct stat st {};
    if (stat(native.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)) return false;
    // The trial open is closed at once; it shows the process may open the file for writing, beyond
    // the mode bits.
    std::FILE* f = std::fopen(native.c_str(), "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool FileExists(const String& path) {
    struct stat st {};
    return stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// unlink never removes a folder, and removes a symbolic link itself rather than its target.
bool EraseFile(const String& path) { return unlink(NativePath(path).c_str()) == 0; }

bool ReadWholeFile(const String& path, String& content) {
    File f;
    if (!f.OpenRead(path)) return false;
    try {
        // content is assigned only when ReadRest returns, so a read error leaves the caller's
        // string as it was.
        content = f.ReadRest();
    } catch (const EInOutError&) {
        return false;
    }
    return true;
}

bool ReadFileStart(const String& path, size_t limit, String& content) {
    // Cleared first, so a file that cannot be opened leaves content empty; after a read error it
    // may hold the bytes read before it.
    content.clear();
    std::FILE* file = OpenRegularForReading(path);
    if (!file) return false;
    AppendUpTo(file, limit, content);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

FileRead ReadFileWithin(const String& path, size_t limit, String& content) {
    content.clear();
    std::FILE* file = OpenRegularForReading(path);
    if (!file) return FileRead::Failed;
    struct stat st {};
    // TooLarge stays when the size told already exceeds limit, and nothing is read; a failed fstat
    // reads anyway and lets the extra byte decide.
    FileRead result = FileRead::TooLarge;
    if (fstat(fileno(file), &st) != 0 || static_cast<uintmax_t>(st.st_size) <= limit) {
        // The size told is only what the file held when asked: reading one
        // byte beyond the limit shows a file that has grown since.
        AppendUpTo(file, limit + 1, content);
        // With limit 10, an 11-byte file yields 11 bytes here and so TooLarge; a 10-byte file
        // yields 10 and Read.
        if (std::ferror(file))
            result = FileRead::Failed;
        else if (content.size() <= limit)
            result = FileRead::Read;
    }
    std::fclose(file);
    // Any outcome but Read empties content, so a refused or failed file never hands back a partial
    // start.
    if (result != FileRead::Read) content.clear();
    return result;
}

uint64_t FileBytesRead() { return g_fileBytesRead; }

namespace {

// The run time's message as the caller knows the file: it names `path` even
// when the write went to the new file beside it.
String NamingFile(const String& message, const String& writtenPath, const String& path) {
    // With writtenPath "d/save.dat.new" and path "d/save.dat", "Write error on file
    // d/save.dat.new" becomes "Write error on file d/save.dat"; a message not ending with the
    // written path, such as "File not open", is returned unchanged.
    const String written = PathAsText(writtenPath);
    if (!message.ends_with(written)) return message;
    return message.substr(0, message.size() - written.size()) + PathAsText(path);
}

void WriteAndFinish(File& file, const String& bytes) {
    file.Write(bytes);
    file.Finish();
}

// What an overwrite may have changed: the old bytes under the new ones and
// the old length. A write past a full disk's end changed nothing there, so
// a put-back that fails there too leaves the old bytes all the same.
struct OldContent {
    bool existed = false;
    String start;  // the old bytes under the new ones
    off_t size = 0;
};

// With no old file, the one Overwrite created is erased; otherwise the old start goes back over
// the new bytes, errors ignored, and the truncate below restores the old length either way.
void PutBack(const String& path, const OldContent& old) {
    if (!old.existed) {
        EraseFile(path);
        return;
    }
    File file;
    // OpenReadWrite may refuse here as well; the truncate below still runs.
    if (file.OpenReadWrite(path)) {
        try {
            WriteAndFinish(file, old.start);
        } catch (const EInOutError&) {
        }
    }
    // Where even the old length cannot be set, nothing more can be done.
    [[maybe_unused]] const int cut = truncate(NativePath(path).c_str(), old.size);
}

// The file overwritten from its start and cut to the new length only once
// the new bytes are all written, flushed and closed.
bool Overwrite(const String& path, const String& bytes) {
    OldContent old;
    struct stat st {};
    old.existed = stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (old.existed) {
        old.size = st.st_size;
        // Only the first bytes.size() old bytes can be overwritten, so only they are kept; if they
        // cannot be read, nothing is written and false comes back.
        if (!ReadFileStart(path, bytes.size(), old.start)) return false;
    }
    File file;
    // An existing file is opened "r+b" so the open does not cut it; only a missing one is created
    // with "wb".
    if (!(old.existed ? file.OpenReadWrite(path) : file.OpenRewrite(path))) return false;
    try {
        WriteAndFinish(file, bytes);
        // The cut comes after Finish, so the old tail stays until every byte is on disk: writing 3
        // bytes over a 10-byte file keeps bytes 3..9 until here.
        if (truncate(NativePath(path).c_str(), static_cast<off_t>(bytes.size())) != 0)
            throw EInOutError("Write error on file " + PathAsText(path));
    } catch (const EInOutError&) {
        // A failed Write leaves the stream open and PutBack opens the file again, so it is closed
        // first; after a failed Finish, Close does nothing.
        file.Close();
        PutBack(path, old);
        throw;
    }
    return true;
}

}  // namespace

// Checked before anything is written: an existing file that fails CanOpenReadWrite gives false and
// stays untouched.
bool ReplaceFile(const String& path, const String& bytes) {
    // A read-only file stays as it is, as it would for a direct rewrite.
    if (FileExists(path) && !CanOpenReadWrite(path)) return false;
    // The new file sits in the same folder, so the rename below stays on one file system.
    const String newPath = path + ".new";
    File file;
    // OpenRewrite also refuses when path.new exists as a read-only file or a folder; that case too
    // falls back to overwriting in place.
    if (!file.OpenRewrite(newPath)) return Overwrite(path, bytes);
    try {
        WriteAndFinish(file, bytes);
    } catch (const EInOutError& e) {
        file.Close();
        EraseFile(newPath);
        // The half-written new file is gone before the error, renamed to name path, goes on to the
        // caller.
        throw EInOutError(NamingFile(e.Message(), newPath, path));
    }
    // rename replaces path in one step, so a reader sees either the old content or the new; on
    // failure the new file is erased and the target is left as it was.
    if (std::rename(NativePath(newPath).c_str(), NativePath(path).c_str()) != 0) {
        EraseFile(newPath);
        return false;
    }
    return true;
}

// ---- time -----------------------------------------------------------------

void Sleep(int milliseconds) {
    // Drawing is flushed before the host's sleep, so what a handler drew shows during the wait.
    journal::FlushDrawing();
    TheHost().Sleep(milliseconds);
}

uint64_t TickCount() {
    using namespace std::chrono;
    // steady_clock, so changes of the wall clock never move the count backward.
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace cl
