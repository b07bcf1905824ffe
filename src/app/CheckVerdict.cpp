#include "app/CheckVerdict.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

// FNV-1a: the same fingerprint on every run of the same program.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void add(const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff; // an end mark: "ab" + "c" is not "a" + "bc"
        h *= 1099511628211ull;
    }
    void add(std::uint64_t v) { add(std::to_string(v)); }
};

void addFile(Fnv& f, const fs::path& p, const std::string& name) {
    std::error_code ec;
    auto size = fs::file_size(p, ec);
    auto time = fs::last_write_time(p, ec);
    f.add(name);
    f.add(static_cast<std::uint64_t>(ec ? 0 : size));
    f.add(static_cast<std::uint64_t>(time.time_since_epoch().count()));
}

} // namespace

CheckVerdict::CheckVerdict(std::string file, const std::string& dataDir, const std::string& program)
    : m_file(std::move(file)) {
    // Without the program a new build could inherit the old one's pass.
    if (program.empty()) return;
    Fnv f;
    addFile(f, program, "program");
    std::vector<std::string> names;
    std::error_code ec;
    fs::path root(dataDir);
    // Through linked folders too (a data folder may borrow its art); a loop of
    // links ends at the cap, and a folder not read through is never checked.
    constexpr std::size_t kMostFiles = 20000;
    for (auto it = fs::recursive_directory_iterator(
             root, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().lexically_relative(root).string());
        if (names.size() > kMostFiles) return;
    }
    if (ec) return;
    std::ranges::sort(names);
    for (const std::string& n : names)
        addFile(f, root / n, n);
    std::ostringstream out;
    out << "pizza-kitchen check passed " << std::hex << f.h << " " << names.size();
    m_fingerprint = out.str();
}

bool CheckVerdict::passedBefore() const {
    if (m_fingerprint.empty()) return false;
    std::ifstream in(m_file, std::ios::binary);
    std::string line;
    return in && std::getline(in, line) && line == m_fingerprint;
}

void CheckVerdict::remember() const {
    if (m_fingerprint.empty()) return;
    std::error_code ec;
    fs::path file(m_file);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so a start cut short leaves no half line.
    fs::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << m_fingerprint << "\n";
        if (!out) return;
    }
    fs::rename(part, file, ec);
    if (ec) fs::remove(part, ec);
}

void CheckVerdict::forget() const {
    std::error_code ec;
    fs::remove(m_file, ec);
}

std::string CheckVerdict::runningProgram() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

} // namespace pk
