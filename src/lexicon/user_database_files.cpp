/*
 * Saves new entries to the two user databases through temporary files and a journal, with no state
 * but the files in the folder. A save first runs the completion step to settle what an earlier one
 * left, then writes the temporaries and the journal, and then runs the completion step again to do
 * its own renames. Normal saves and recovery therefore share one path, and a change to it affects
 * both. The hook is asked before the steps and can stop the work at any of them.
 */
#include "lexicon/user_database_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/files.h"

namespace kv {

namespace {

constexpr const char* Journal_Name = "Kavrel.oma-save";
constexpr const char* Temporary_Suffix = ".new";

// Without a hook the step goes ahead; a hook that returns false stops the save before the step is
// done.
bool Step(const Save_Hook& hook, Save_Step step, const std::filesystem::path& path) {
    return !hook || hook(step, path);
}

std::filesystem::path Temporary_Of(const std::filesystem::path& database) {
    auto t = database;
    t += Temporary_Suffix;
    return t;
}

// Writes the bytes whole into a new file and syncs it to the disk.
bool Write_Synced(const std::filesystem::path& path, std::string_view bytes, const Save_Hook& hook) {
    if (!Step(hook, Save_Step::Write_Temporary, path)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // A write may take only part of the bytes. Of 10000 bytes with 4096 taken, the next round
        // starts at 4096 and offers 5904. An interrupted call is repeated, and a result of 0
        // counts as failure, so the loop cannot spin.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok && !Step(hook, Save_Step::Sync_Temporary, path)) {
        ::close(fd);
        return false;
    }
    ok = ok && ::fsync(fd) == 0;
    // The close stands first in the expression so that it runs even when the sync has failed.
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool Sync_Folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The names of the databases that the journal's save writes.
std::vector<std::string> Journal_Files(std::string_view journal) {
    // Only the two known names are taken from the journal; any other line is passed over.
    std::vector<std::string> names;
    for (const Text& line : Split_Lines(journal))
        if (line == "Finnish.oma" || line == "English.oma") names.push_back(line);
    return names;
}

}  // namespace

bool Complete_User_Database_Save(const std::filesystem::path& folder, const Save_Hook& hook) {
    std::error_code ec;
    const auto journal = folder / Journal_Name;
    auto journal_new = journal;
    journal_new += Temporary_Suffix;
    Text bytes;
    if (Read_File_Bytes(journal, bytes)) {
        // The save was done: what is left of its renames is finished.
        for (const std::string& name : Journal_Files(bytes)) {
            const auto temporary = Temporary_Of(folder / name);
            // A missing temporary was already renamed in an earlier attempt, so the completion can
            // be repeated from any point.
            if (!std::filesystem::exists(temporary, ec)) continue;
            if (!Step(hook, Save_Step::Rename_Database, folder / name)) return false;
            std::filesystem::rename(temporary, folder / name, ec);
            if (ec) return false;
        }
        if (!Step(hook, Save_Step::Sync_Folder, folder)) return false;
        Sync_Folder(folder);
        // The journal goes last. Removed before the renames, it would leave a stopped save with
        // nothing to say that they must be finished.
        if (!Step(hook, Save_Step::Remove_Journal, journal)) return false;
        std::filesystem::remove(journal, ec);
        if (ec) return false;
    }
    // A save stopped before its journal saved nothing: its files go.
    for (const char* name : {"Finnish.oma", "English.oma"}) std::filesystem::remove(Temporary_Of(folder / name), ec);
    std::filesystem::remove(journal_new, ec);
    return true;
}

std::string Save_User_Database_Entries(const std::filesystem::path& folder,
                                       const std::vector<User_Database_Entry>& entries, const Save_Hook& hook) {
    if (entries.empty()) return std::string();
    // This must come before any writing, because a journal still standing refers to the
    // temporaries that would be overwritten below.
    if (!Complete_User_Database_Save(folder, hook)) return entries.front().file_name;

    // 1. Each database whole, with its new entry, in its temporary file.
    Text journal;
    for (const User_Database_Entry& entry : entries) {
        const auto database = folder / entry.file_name;
        Text content;
        std::error_code ec;
        // A database that exists but cannot be read stops the save. Treated as empty, it would be
        // replaced by a file holding only the new entry.
        if (std::filesystem::exists(database, ec) && !Read_File_Bytes(database, content)) return entry.file_name;
        if (entry.line.empty() && !content.empty()) continue;  // only to be prepared, and it is
        if (content.empty()) content = "\r\n";
        // A file ending in "x" without a line end becomes "x", CR LF, entry, CR LF; a missing file
        // becomes CR LF, entry, CR LF.
        if (content.back() != '\n') content += "\r\n";
        if (!entry.line.empty()) {
            content += entry.line;
            content += "\r\n";
        }
        if (!Write_Synced(Temporary_Of(database), content, hook)) return entry.file_name;
        journal += entry.file_name + "\r\n";
    }

    if (journal.empty()) return std::string();

    // 2. The journal: once it stands, the save is done.
    const auto journal_path = folder / Journal_Name;
    auto journal_new = journal_path;
    journal_new += Temporary_Suffix;
    if (!Step(hook, Save_Step::Write_Journal, journal_new)) return entries.front().file_name;
    {
        const int fd = ::open(journal_new.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return entries.front().file_name;
        bool ok = ::write(fd, journal.data(), journal.size()) == static_cast<ssize_t>(journal.size());
        if (ok && !Step(hook, Save_Step::Sync_Journal, journal_new)) {
            ::close(fd);
            return entries.front().file_name;
        }
        ok = ok && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (!ok) return entries.front().file_name;
    }
    if (!Step(hook, Save_Step::Rename_Journal, journal_path)) return entries.front().file_name;
    std::error_code ec;
    // The rename puts the journal in place in one step, so a half-written one never stands under
    // the real name.
    std::filesystem::rename(journal_new, journal_path, ec);
    if (ec) return entries.front().file_name;
    Sync_Folder(folder);

    // 3. The renames, finished as the next start would finish them.
    if (!Complete_User_Database_Save(folder, hook)) return entries.back().file_name;
    return std::string();
}

}  // namespace kv
