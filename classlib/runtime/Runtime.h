// The run time of the class-library layer: single-byte strings, number
// conversion, the command line, the one random generator, files and paths.
// Nothing here includes Qt.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace cl {

// Text inside the programs is single-byte Windows-1252; conversion to
// Unicode happens only where Qt shows or reads text.
using String = std::string;

// Errors raised by the run time. The dispatch point shows their message in
// the default error box and abandons the handler that raised them.
class Exception : public std::exception {
public:
    explicit Exception(String message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const String& Message() const { return message_; }

private:
    String message_;
};

class EConvertError : public Exception {
    using Exception::Exception;
};
class EInOutError : public Exception {
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// Thrown by Halt(): ends the program at once from any depth. It is not an
// Exception, so no error box shows it; the dispatch point and every modal
// loop pass it outward until the message loop ends.
struct EProgramHalt {};

// Ends the program at once: nothing of the calling handler runs after it.
[[noreturn]] void Halt();

// ---- numbers --------------------------------------------------------------

String IntToStr(long long value);

// The typed-number rule: leading blanks; then "+"/"-" and decimal digits,
// "$" and hexadecimal digits, or decimal digits alone. Ok when the rule
// reads the whole text without overflow. On failure Value is the number of
// the digits read before the first character that does not fit, unsigned,
// 0 when there were none.
struct NumberConversion {
    bool Ok;
    int32_t Value;
};
NumberConversion ConvertNumber(const String& text);

// As ConvertNumber, but a failure raises EConvertError naming the text.
int32_t StrToInt(const String& text);

// ---- command line -----------------------------------------------------------

// ParamStr(0) is the executable's path; an index past the count gives "".
int ParamCount();
String ParamStr(int index);
// Set by main() from argv and by the test kit for an in-process run.
void SetCommandLine(const String& exePath, const std::vector<String>& args);

// ---- the one random generator -------------------------------------------

// Seeds from the clock; or, when the environment variable SUITE_RANDOM_SEED
// holds a decimal number below 2^32, with that number, so that a run of any
// program of the suite can be replayed draw for draw (a reported maze built
// again, the end-to-end run played on a known maze).
inline constexpr const char* RandomSeedVariable = "SUITE_RANDOM_SEED";
void Randomize();
void RandSeed(uint32_t seed);  // seed with a fixed value (tests)
int Random(int range);         // 0 .. range-1 with equal chance
// Tests may queue the next values that Random returns (each must be below
// the range asked for); scripted values are used before the generator.
void ScriptRandom(const std::vector<int>& values);
size_t ScriptedRandomLeft();
// How many times Random was called since start (tests count draws).
uint64_t RandomCallCount();

// ---- paths ---------------------------------------------------------------

// "\" is a separator like "/" on this platform.
String NativePath(const String& path);
// The folder part of a path, up to and including its last "\" or "/".
String ExtractFilePath(const String& path);
// The part after the last "\" or "/".
String ExtractFileName(const String& path);
// A program's own folder: the folder of ParamStr(0).
String OwnFolder();
// A game's suite folder: the parent of its own folder, ending with a separator.
String ParentFolder(const String& folder);

// ---- files ------------------------------------------------------------------

// A file opened without input/output checking: the opens report failure by
// their result; reads and writes after a successful open raise EInOutError.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool OpenRead(const String& path);       // existing file, reading only
    bool OpenRewrite(const String& path);    // create or truncate, writing
    bool OpenReadWrite(const String& path);  // existing writable regular file
    bool IsOpen() const { return file_ != nullptr; }
    void Close();  // never raises
    // Ends a write: flushes and closes, raising EInOutError when either
    // fails (a full disk shows only here, the writes themselves are buffered).
    void Finish();

    bool Eof();
    uint8_t ReadByte();               // raises at end of file
    String ReadRest();                // every byte up to the end, in blocks
    String ReadAtMost(size_t limit);  // the next bytes up to the end, at most limit
    void WriteByte(uint8_t byte);
    void Write(const String& text);
    void WriteLine(const String& text);  // text + CR LF
    void Flush();

private:
    void Check(bool ok, const char* what);
    std::FILE* file_ = nullptr;
    String path_;
};

// True when the path is a regular file that can be opened for reading and
// writing and has its owner-write bit: the meaning of "not read-only"
// whatever the user (also root).
bool CanOpenReadWrite(const String& path);
bool FileExists(const String& path);
bool EraseFile(const String& path);  // true when it was erased
// Whole content of a file as bytes; false when it cannot be read.
bool ReadWholeFile(const String& path, String& content);
// The first bytes of a file, at most limit of them, so that a huge file
// costs no more than the format it holds; false when it cannot be read.
bool ReadFileStart(const String& path, size_t limit, String& content);
// The whole content of a file of at most limit bytes. A longer file is
// refused: with nothing read when its size already tells, else as soon as
// the byte after the limit is read. The content is empty unless Read.
enum class FileRead { Read, TooLarge, Failed };
FileRead ReadFileWithin(const String& path, size_t limit, String& content);
// Every byte this process has read from files through the run time, all
// files together: what reading cost, told apart from how fast it went.
uint64_t FileBytesRead();

// Replaces a file's content with `bytes` so that a failure at any point
// leaves the old content (or, where there was no file, none). The bytes go
// to a new file beside it, which is renamed over it. Where no new file can
// be made in the folder (a file the user may change in a folder he may not),
// the file itself is overwritten without being cut first, and a failed write
// puts its old bytes back. Returns false, changing nothing, when the file
// cannot be written (read-only, a folder, no such folder); raises
// EInOutError, the run time's message naming `path`, when a write, the flush
// or the close fails.
bool ReplaceFile(const String& path, const String& bytes);

// ---- time -----------------------------------------------------------------

// Blocks without processing events (pending drawing is flushed first).
// In test mode it only records the request.
void Sleep(int milliseconds);
uint64_t TickCount();  // milliseconds since an arbitrary start

}  // namespace cl
