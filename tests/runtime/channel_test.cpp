// A channel opened again reads its file anew when the content may have
// changed, even where the size and the modification time are those of
// before.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "runtime/files.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

void Write_In_Place(const fs::path& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    ASSERT_EQ(std::fclose(f), 0);
}

void Write_New(const fs::path& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    ASSERT_EQ(std::fclose(f), 0);
}

struct timespec Change_Time(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ctim;
}

bool Same(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The file is rewritten with bytes of the same length by another program and
// its modification time set back: a channel that kept the first bytes reads
// the new ones when it opens the file again. In place, the file keeps its
// inode and only the change time tells; replaced by a file renamed over it,
// the inode tells.
TEST(Channel, AFileRewrittenWithTheSameSizeAndModificationTimeIsReadAnew) {
    const fs::path folder = test::New_Temp_Folder("kavrel-channel");
    const fs::path path = folder / "English.wds";
    for (const bool in_place : {true, false}) {
        SCOPED_TRACE(in_place ? "rewritten in place" : "replaced by a renamed file");
        Write_New(path, "first\r\nline\r\n");
        Channel list;
        Text line;
        ASSERT_TRUE(list.Open_Read(path));
        ASSERT_TRUE(list.Read_Line_At(1, line));
        EXPECT_EQ(line, "first");
        list.Close();
        const fs::file_time_type modified = fs::last_write_time(path);
        const struct timespec changed = Change_Time(path);
        if (in_place) {
            // Rewritten until the change time differs from that of the first
            // write (the same within one tick of the system's clock, when no
            // test of the file can tell the two writes apart).
            for (int attempt = 0; attempt < 3000; ++attempt) {
                Write_In_Place(path, "other\r\nline\r\n");
                fs::last_write_time(path, modified);
                if (!Same(Change_Time(path), changed)) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_FALSE(Same(Change_Time(path), changed));
        } else {
            const fs::path other = folder / "English.wds.new";
            Write_New(other, "other\r\nline\r\n");
            fs::last_write_time(other, modified);
            fs::rename(other, path);
        }
        ASSERT_EQ(fs::file_size(path), 13u);
        ASSERT_EQ(fs::last_write_time(path), modified);
        ASSERT_TRUE(list.Open_Read(path));
        ASSERT_TRUE(list.Read_Line_At(1, line));
        EXPECT_EQ(line, "other");
        // Opened again with nothing changed, it reads what it holds.
        list.Close();
        ASSERT_TRUE(list.Open_Read(path));
        ASSERT_TRUE(list.Read_Line_At(8, line));
        EXPECT_EQ(line, "line");
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kv
