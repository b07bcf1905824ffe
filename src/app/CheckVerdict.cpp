#include "app/CheckVerdict.h"

#include "engine/data/DataIndex.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#ifdef __ANDROID__
#include <dlfcn.h>
#endif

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
    // The files are those the folder's index names (the folder itself is never
    // listed): a file the index leaves out is one the check does not read either.
    // Without an index the check runs, and says so.
    std::optional<DataIndex> index;
    try {
        index = DataIndex::read(dataDir);
    } catch (const DataIndexError&) {
        return;
    }
    f.add(index->text());
    fs::path root(dataDir);
    for (const std::string& n : index->files())
        addFile(f, root / n, n);
    std::ostringstream out;
    out << "pizza-kitchen check passed " << std::hex << f.h << " " << index->files().size();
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
#ifdef __ANDROID__
    // An app's process is the system's app_process: the game is the library
    // holding this code, whose path changes with every install.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CheckVerdict::runningProgram), &info) && info.dli_fname)
        return info.dli_fname;
    return {};
#else
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
#endif
}

} // namespace pk
