// Files of the program's folder, read and written as bytes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "runtime/text.h"

namespace kv {

// Reads the whole file as bytes; false (and out empty) when it cannot be read.
bool Read_File_Bytes(const std::filesystem::path& path, Text& out);
// Appends bytes to a file, creating it when missing; false on failure. The
// bytes reach the file whole or the file is left as it was.
bool Append_File_Bytes(const std::filesystem::path& path, std::string_view bytes);
// Replaces the file's content (written to a temporary file and renamed).
bool Write_File_Bytes(const std::filesystem::path& path, std::string_view bytes);

// Splits a text into lines at CR LF, LF or a lone CR; a last line without an
// end is kept, an empty text gives no lines.
std::vector<Text> Split_Lines(std::string_view bytes);

// A file open for reading by byte position, as the word lists are read: seek
// to a position and read one line. Positions are 1-based, like the file
// positions written in the dictionaries.
class Channel {
public:
    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { Close(); }

    bool Open_Read(const std::filesystem::path& path);
    void Close();
    bool Is_Open() const { return file_ != nullptr; }
    long Length() const { return length_; }

    // Reads the line that starts at 1-based byte position pos (without its
    // line end). False when the channel is closed or pos is outside the file.
    bool Read_Line_At(long pos, Text& line);
    // Reads the next line from the current position; false at the end.
    bool Read_Line(Text& line);
    // 1-based position of the next byte to read.
    long Position() const;

private:
    std::FILE* file_ = nullptr;
    long length_ = 0;
};

}  // namespace kv
