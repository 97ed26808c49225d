#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace prefs_test {

// A fresh directory under the system's temporary folder, removed with everything in it at the end of the test.
class TempDir final {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidytables-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const char* name) const { return path / name; }

private:
    std::filesystem::path path;
};

// Catches what the code under test prints on stderr, through a pipe (a pipe, unlike a file, is not subject to
// the file size limit that the failed-commit test sets).
class StderrCapture final {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        if (pipe(fds) == 0)
            dup2(fds[1], STDERR_FILENO);
    }
    ~StderrCapture() { Stop(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores stderr and gives everything written since the capture began.
    std::string Stop()
    {
        if (saved < 0)
            return text;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
        close(fds[1]);
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(fds[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(count));
        close(fds[0]);
        return text;
    }

private:
    int saved = -1;
    int fds[2] = { -1, -1 };
    std::string text;
};

inline int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs one statement on a file through a separate connection, as another reader of the store would.
// Returns the first column of the first row as text, or nothing when there is no row or the statement fails.
inline std::optional<std::string> QueryFile(
    const std::filesystem::path& file, const char* sql, const char* bindText = nullptr)
{
    sqlite3* db = nullptr;
    std::optional<std::string> result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            if (bindText != nullptr)
                sqlite3_bind_text(statement, 1, bindText, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                result = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// The stored value of a key as SQLite sees it in that file, or nothing while the key is not there.
inline std::optional<std::string> StoredValue(const std::filesystem::path& file, const char* key)
{
    return QueryFile(file, "SELECT value FROM prefs WHERE name = ?1", key);
}

} // namespace prefs_test
