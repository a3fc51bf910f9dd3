// Files of the program's folder, read and written as bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "runtime/text.h"

namespace kv {

// Reads the whole file as bytes (in one read, at the file's size); false (and
// out empty) when it cannot be read.
bool Read_File_Bytes(const std::filesystem::path& path, Text& out);
// A file's bytes to read through once, as a load does: mapped into memory
// where the system allows (so they are neither copied nor cleared first),
// read whole otherwise. Not readable, and empty, when the file cannot be read.
class File_Bytes {
public:
    explicit File_Bytes(const std::filesystem::path& path);
    File_Bytes(const File_Bytes&) = delete;
    File_Bytes& operator=(const File_Bytes&) = delete;
    ~File_Bytes();

    bool Readable() const { return readable_; }
    std::string_view View() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(read_); }

private:
    const char* mapped_ = nullptr;
    size_t size_ = 0;
    Text read_;
    bool readable_ = false;
};

// Reads the line that starts at 1-based byte position pos of the file
// (without its line end), reading no more of the file than the line; false
// when the file cannot be read or pos lies outside it.
bool Read_File_Line_At(const std::filesystem::path& path, long pos, Text& line);
// Appends bytes to a file, creating it when missing; false on failure. The
// bytes reach the file whole or the file is left as it was.
bool Append_File_Bytes(const std::filesystem::path& path, std::string_view bytes);
// Replaces the file's content (written to a temporary file and renamed).
bool Write_File_Bytes(const std::filesystem::path& path, std::string_view bytes);

// The 0-based position of the first CR or LF at or after `from`; npos when
// there is none. (Sixteen bytes at a time where the processor has SSE2;
// elsewhere it searches for each of the two in spans that grow, so a line
// costs about its own length whatever ends the lines.)
size_t Find_Line_End(std::string_view text, size_t from);

// Splits a text into lines at CR LF, LF or a lone CR; a last line without an
// end is kept, an empty text gives no lines.
std::vector<Text> Split_Lines(std::string_view bytes);

// A file open for reading by byte position, as the word lists are read: seek
// to a position and read one line. Positions are 1-based, like the file
// positions written in the dictionaries.
//
// The file is read into memory when it is opened, and its lines are read from
// there. Its bytes are kept when it is closed: opening the same file again
// reads it anew unless everything that identifies its content is as before
// (the device and inode, the size, the modification and change times to the
// nanosecond), so that a file rewritten within one tick of the modification
// time, or replaced by another of the same size and time, is read anew.
class Channel {
public:
    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { Close(); }

    bool Open_Read(const std::filesystem::path& path);
    void Close();
    bool Is_Open() const { return open_; }
    long Length() const { return open_ ? static_cast<long>(bytes_.size()) : 0; }

    // Reads the line that starts at 1-based byte position pos (without its
    // line end). False when the channel is closed or pos is outside the file.
    bool Read_Line_At(long pos, Text& line);
    // Reads the next line from the current position; false at the end.
    bool Read_Line(Text& line);
    // 1-based position of the next byte to read.
    long Position() const;

private:
    // What identifies a file's content, as the system reports it.
    struct Identity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
        bool operator==(const Identity&) const = default;
    };
    // The identity of the file at path; false when it cannot be had.
    static bool Identify(const std::filesystem::path& path, Identity& identity);

    // The bytes of the file last opened, and what identifies that file.
    Text bytes_;
    std::filesystem::path path_;
    Identity identity_;
    bool held_ = false;
    bool open_ = false;
    // 0-based position of the next byte to read.
    size_t next_ = 0;
};

}  // namespace kv
