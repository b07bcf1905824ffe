#pragma once
// The start-up check's pass, kept beside the saved progress. The check builds
// every scene file, which costs more than all the rest of a start, and its
// verdict can only change when the data folder or the program does: so a pass
// is written down with a fingerprint of both (the folder's index, and every file
// it names: path, size and time of change), and the next start with the same fingerprint need not
// check again. Anything unreadable or different means checking as ever.

#include <cstdint>
#include <string>

namespace pk {

class CheckVerdict {
public:
    /// `file` holds the kept pass; `program` is the running binary (empty:
    /// unknown, and then no pass is ever kept).
    CheckVerdict(std::string file, const std::string& dataDir, const std::string& program);

    /// Whether a check passed with this very data and program.
    bool passedBefore() const;
    /// Keeps this pass (after a check that passed); failing to is no error.
    void remember() const;
    /// Drops any kept pass (after a check that failed).
    void forget() const;

    /// The running program's file, where the system says; else empty.
    static std::string runningProgram();

private:
    std::string m_file;
    std::string m_fingerprint;
};

} // namespace pk
