/*
 * Gives tests a private directory under the system's temporary path, plus helpers to read and
 * write whole files in it. The constructor builds a unique name and creates the directory; the
 * destructor removes it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine::test {

// A fresh, empty data directory for one test, removed with its contents when the test ends.
class TestDataDir final {
public:
    TestDataDir()
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id separates test runs going on at once, and the counter separates several
        // directories within one test.
        std::string name = std::string("tidytables-") + (info ? info->test_suite_name() : "test") + "-"
            + (info ? info->name() : "case") + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // directories.
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestDataDir()
    {
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TestDataDir(const TestDataDir&) = delete;
    TestDataDir& operator=(const TestDataDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // A file that cannot be opened reads as empty text.
    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    static inline int counter = 0;
    std::filesystem::path path;
};

} // namespace engine::test
