#pragma once
// A scratch data folder for the fuzz targets: files written from the fuzzer's input,
// read back by the real loaders, removed at exit. One per process (libFuzzer runs
// the inputs one after another in a single thread).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace pk::fuzz {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pk-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_dir = pattern;
        std::filesystem::create_directories(m_dir / "scenes");
        std::filesystem::create_directories(m_dir / "art");
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    std::string write(const std::string& relative, std::string_view text) const {
        std::filesystem::path p = m_dir / relative;
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(text.data(), std::streamsize(text.size()));
        return p.string();
    }

private:
    std::filesystem::path m_dir;
};

/// The input split at the first line "----": the part before and the part after
/// (empty when there is no such line).
inline std::pair<std::string_view, std::string_view> splitAtRule(std::string_view input) {
    std::size_t at = input.find("\n----\n");
    if (at == std::string_view::npos) return {input, {}};
    return {input.substr(0, at), input.substr(at + 6)};
}

} // namespace pk::fuzz
