#include "runtime/files.h"

#include <system_error>

namespace kv {

bool Read_File_Bytes(const std::filesystem::path& path, Text& out) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool Append_File_Bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    auto before = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (ec) return false;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) std::filesystem::resize_file(path, before, ec);  // never leave a partial line
    return ok;
}

bool Write_File_Bytes(const std::filesystem::path& path, std::string_view bytes) {
    auto tmp = path;
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::vector<Text> Split_Lines(std::string_view bytes) {
    std::vector<Text> lines;
    size_t start = 0, i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

bool Channel::Open_Read(const std::filesystem::path& path) {
    Close();
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    std::fseek(file_, 0, SEEK_END);
    length_ = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    return true;
}

void Channel::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    length_ = 0;
}

bool Channel::Read_Line_At(long pos, Text& line) {
    line.clear();
    if (!file_ || pos < 1 || pos > length_) return false;
    if (std::fseek(file_, pos - 1, SEEK_SET) != 0) return false;
    return Read_Line(line);
}

bool Channel::Read_Line(Text& line) {
    line.clear();
    if (!file_) return false;
    int c = std::fgetc(file_);
    if (c == EOF) return false;
    while (c != EOF) {
        if (c == '\n') break;
        if (c == '\r') {
            int d = std::fgetc(file_);
            if (d != '\n' && d != EOF) std::ungetc(d, file_);
            break;
        }
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file_);
    }
    return true;
}

long Channel::Position() const { return file_ ? std::ftell(file_) + 1 : 0; }

}  // namespace kv
