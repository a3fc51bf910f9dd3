/*
 * Moves file contents between disk and memory as bytes and cuts them into lines. File_Bytes tries
 * a memory map and falls back on Read_File_Bytes, which also fills a Channel. A Channel must be
 * opened before its lines are read; from then on it works on memory alone, with next_ moving past
 * each line end that Find_Line_End locates. Its bytes outlive Close, and Identify decides at the
 * next Open_Read whether they still serve.
 */
#include "runtime/files.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KAVREL_MAPPED_FILES 1
#if defined(__linux__)
// stat's times with their nanoseconds (st_mtim, st_ctim).
#define KAVREL_STAT_TIMES 1
#endif
#endif

namespace kv {

bool Read_File_Bytes(const std::filesystem::path& path, Text& out) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // A regular file is read in one read at its size (and on to its end,
    // should it have grown meanwhile).
    std::error_code ec;
    // Anything but a regular file counts as size 0, so the loop below reads it to its end piece by
    // piece.
    const std::uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (!ec && size > 0) {
        out.resize(static_cast<size_t>(size));
        // Cut to the count really read, so a file that shrank meanwhile leaves no zero bytes at
        // the end.
        out.resize(std::fread(out.data(), 1, out.size(), f));
    }
    char buf[65536];
    size_t n;
    while (!std::ferror(f) && (n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // The error state must be taken before fclose, after which f may not be used.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

File_Bytes::File_Bytes(const std::filesystem::path& path) {
#ifdef KAVREL_MAPPED_FILES
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        // A mapping of length 0 is refused by mmap, so an empty file goes on to the plain read,
        // which reports it readable with no bytes.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                mapped_ = static_cast<const char*>(at);
                size_ = static_cast<size_t>(st.st_size);
                readable_ = true;
            }
        }
        ::close(fd);
        // The mapping stays valid after its descriptor is closed. Without one, the plain read
        // below has the last word.
        if (readable_) return;
    }
#endif
    readable_ = Read_File_Bytes(path, read_);
}

File_Bytes::~File_Bytes() {
#ifdef KAVREL_MAPPED_FILES
    if (mapped_) ::munmap(const_cast<char*>(mapped_), size_);
#endif
}

bool Read_File_Line_At(const std::filesystem::path& path, long pos, Text& line) {
    line.clear();
    if (pos < 1) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // Seeking past the end can succeed, so it is the first fgetc that tells whether pos lies in
    // the file. A line end standing at pos itself gives true with an empty line.
    bool ok = std::fseek(f, pos - 1, SEEK_SET) == 0;
    int c = ok ? std::fgetc(f) : EOF;
    ok = ok && c != EOF;
    while (c != EOF && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    std::fclose(f);
    return ok;
}

bool Append_File_Bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // The size to cut back to if the append fails; 0 for a missing file.
    auto before = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (ec) return false;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands left of && so that it runs even after a failed write; likewise fclose, which
    // must release f in every case.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) std::filesystem::resize_file(path, before, ec);  // never leave a partial line
    return ok;
}

bool Write_File_Bytes(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary file stands beside the target, so the rename stays within one directory, and
    // until then the old content is untouched.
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

size_t Find_Line_End(std::string_view text, size_t from) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: the first byte that is CR or LF.
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = from;
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Bit k of ends stands for byte i + k: with an LF at i + 5 and a CR at i + 9, the lowest
        // set bit is 5 and i + 5 is returned.
        const unsigned ends =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf))));
        if (ends != 0) return i + static_cast<size_t>(std::countr_zero(ends));
    }
    // Fewer than sixteen bytes are left here; a block load would run past the text.
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') return i;
    return std::string_view::npos;
#else
    size_t span = 128;
    for (size_t start = from; start < text.size(); start += span, span *= 2) {
        const size_t length = std::min(span, text.size() - start);
        const char* at = text.data() + start;
        const void* cr = std::memchr(at, '\r', length);
        const size_t before_cr = cr ? static_cast<size_t>(static_cast<const char*>(cr) - at) : length;
        // LF is looked for only before the CR found, so the earlier of the two wins: with CR at 40
        // and LF at 41, this search covers 40 bytes, finds none, and 40 is returned.
        const void* lf = std::memchr(at, '\n', before_cr);
        if (lf) return start + static_cast<size_t>(static_cast<const char*>(lf) - at);
        if (cr) return start + before_cr;
    }
    return std::string_view::npos;
#endif
}

std::vector<Text> Split_Lines(std::string_view bytes) {
    std::vector<Text> lines;
    size_t start = 0, i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            // CR LF ends one line, not two: in "a\r\nb" the CR at 1 closes "a", i steps to 2, and
            // the next line starts at 3.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

bool Channel::Identify(const std::filesystem::path& path, Identity& identity) {
    identity = Identity{};
#ifdef KAVREL_STAT_TIMES
    struct stat st {};
    // A directory or device gets no identity, which makes Open_Read fail.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    identity.device = static_cast<std::uint64_t>(st.st_dev);
    identity.inode = static_cast<std::uint64_t>(st.st_ino);
    identity.size = static_cast<std::uint64_t>(st.st_size);
    identity.modified_s = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    identity.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    identity.changed_s = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    identity.changed_ns = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return true;
#else
    // Without stat: the size and the modification time only.
    std::error_code ec;
    identity.size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    identity.modified_s = static_cast<std::int64_t>(ns / 1000000000);
    identity.modified_ns = static_cast<std::int64_t>(ns % 1000000000);
    return true;
#endif
}

bool Channel::Open_Read(const std::filesystem::path& path) {
    Close();
    // The identity is taken before the read: a file changed during the read
    // is read anew at the next open.
    Identity identity;
    const bool identified = Identify(path, identity);
    // The kept bytes serve again only for the same path with every identity field equal; Close has
    // already put next_ back to 0.
    if (identified && held_ && path == path_ && identity == identity_) {
        open_ = true;
        return true;
    }
    held_ = false;
    // The old bytes are given up before the new ones are read, so that two files need not be in
    // memory together.
    Text().swap(bytes_);
    if (!identified || !Read_File_Bytes(path, bytes_)) {
        bytes_.clear();
        bytes_.shrink_to_fit();
        return false;
    }
    path_ = path;
    identity_ = identity;
    // If the count read differs from the size in the identity, the file changed in between: the
    // channel still opens on what was read, but the next open reads again.
    held_ = bytes_.size() == identity.size;
    open_ = true;
    return true;
}

// Leaves bytes_, identity_ and held_ alone, for Open_Read to use again.
void Channel::Close() {
    open_ = false;
    next_ = 0;
}

bool Channel::Read_Line_At(long pos, Text& line) {
    line.clear();
    // In a file of 10 bytes, position 10 is the last one accepted.
    if (!open_ || pos < 1 || pos > Length()) return false;
    next_ = static_cast<size_t>(pos - 1);
    return Read_Line(line);
}

bool Channel::Read_Line(Text& line) {
    line.clear();
    // A line end that closes the file leaves next_ at the size, so no empty line follows it.
    if (!open_ || next_ >= bytes_.size()) return false;
    const size_t end = Find_Line_End(bytes_, next_);
    if (end == Text::npos) {
        line.assign(bytes_, next_, Text::npos);
        next_ = bytes_.size();
        return true;
    }
    line.assign(bytes_, next_, end - next_);
    next_ = end + 1;
    // With "ab\r\ncd" read from 0, end is 2 and next_ becomes 3, then 4 past the LF, so Position
    // gives 5.
    if (bytes_[end] == '\r' && next_ < bytes_.size() && bytes_[next_] == '\n') ++next_;
    return true;
}

// 0 means closed; once all is read it is Length() + 1, which Read_Line_At refuses.
long Channel::Position() const { return open_ ? static_cast<long>(next_) + 1 : 0; }

}  // namespace kv
