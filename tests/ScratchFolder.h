#pragma once
// A folder of its own for each test: named after the running test (and this
// process, so two test runs side by side never share one), made empty before
// the test and removed after it, even when the test left it read-only.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace pk::test {

class ScratchFolder {
public:
    /// `prefix` names what the folder is for ("pk-startup-").
    explicit ScratchFolder(const std::string& prefix) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = prefix + std::to_string(::getpid()) + "-" +
                           (info ? std::string(info->name()) : std::string("outside-a-test"));
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace pk::test
