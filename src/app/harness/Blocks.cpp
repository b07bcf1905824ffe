// The block structure of a QA script: if/else/end, repeat N/end, def NAME/end and
// `include FILE`, assembled from the lines that Parser.cpp reads one by one.

#include "app/harness/Parser.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <set>
#include <sstream>

namespace pk::harness {
namespace {

namespace fs = std::filesystem;

// Includes may nest this deep (a library including another is plenty).
constexpr int kMaxIncludeDepth = 8;

// Strips blanks at both ends, and at the back also the carriage return that a CRLF file leaves
// once lines are split at the newline.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Builds the Program line by line. The stack of open blocks decides where the next command goes;
// an include runs read again on the same state, so blocks, procedures and recorded calls are
// shared between files. checkCalls must wait until everything is read, since a call may come
// before its def.
class Assembler {
public:
    explicit Assembler(Program& program) : m_program(program) {}

    // `file`: the path of the text (for includes beside it); `shown`: its name in
    // commands' messages, empty for the script itself.
    void read(std::string_view text, const fs::path& file, const std::string& shown, int depth) {
        // An included file can start inside blocks its includer has open; only blocks beyond this
        // depth count as unclosed here.
        const std::size_t openAtStart = m_open.size();
        int line = 0;
        std::size_t from = 0;
        while (from <= text.size()) {
            std::size_t nl = text.find('\n', from);
            std::string_view raw = text.substr(from, nl == std::string_view::npos ? nl : nl - from);
            // Going one past the end stops the loop after a last line without a newline. Text that
            // ends in a newline yields one more empty line, which readLine skips.
            from = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
            ++line;
            readLine(raw, line, file, shown, depth);
        }
        if (m_open.size() > openAtStart) {
            const Open& o = m_open.back();
            throw ScriptError(o.line, "'" + o.word + "' without 'end'");
        }
    }

    // Every call names a procedure, and none calls itself, however indirectly.
    void checkCalls() const {
        for (const auto& [name, line] : m_calls)
            if (!m_program.procedures.count(name))
                throw ScriptError(line, "call: no procedure '" + name + "' (define it with def)");
        // Starting from each procedure also finds cycles that the script itself never reaches.
        for (const auto& [name, body] : m_program.procedures) {
            std::vector<std::string> chain{name};
            checkNoCycle(body, chain);
        }
    }

private:
    struct Open {
        Command* owner; ///< the if or repeat, or the def's body holder
        std::string word;
        int line;
        bool inElse = false;
        std::string defName; ///< for def
    };

    // Where the next command belongs: the script's top level, or the innermost block's then or
    // else list. A def never gets an else, so its body gathers in its holder's then list.
    std::vector<Command>& sink() {
        if (m_open.empty()) return m_program.commands;
        Open& o = m_open.back();
        return o.inElse ? o.owner->otherwise : o.owner->then;
    }

    void readLine(std::string_view raw, int line, const fs::path& file, const std::string& shown,
                  int depth) {
        LineWords lw = wordsOf(raw, line);
        if (lw.words.empty()) return;
        // A quoted first word is never a block keyword: the empty string matches no branch below
        // and the line goes to parseLine.
        const std::string word = lw.firstQuoted ? std::string() : lw.words[0];
        auto alone = [&] {
            if (lw.words.size() != 1) throw ScriptError(line, word + " takes no arguments");
        };
        auto oneArgument = [&](const char* usage) {
            if (lw.words.size() != 2) throw ScriptError(line, word + ": usage: " + usage);
            return lw.words[1];
        };
        if (word == "else") {
            alone();
            if (m_open.empty() || m_open.back().word != "if")
                throw ScriptError(line, "'else' without 'if'");
            if (m_open.back().inElse) throw ScriptError(line, "a second 'else' for one 'if'");
            m_open.back().inElse = true;
        } else if (word == "end") {
            alone();
            if (m_open.empty()) throw ScriptError(line, "'end' without 'if', 'repeat' or 'def'");
            // Copied because the pop destroys the stack entry; the owner it points to lives
            // elsewhere and stays valid. If and repeat need nothing more, while a def's body is
            // moved into the program under its name.
            Open o = m_open.back();
            m_open.pop_back();
            if (o.word == "def") m_program.procedures[o.defName] = std::move(o.owner->then);
        } else if (word == "allow-errors") {
            alone();
            m_program.allowErrors = true;
        } else if (word == "def") {
            std::string name = oneArgument("def NAME");
            // The stack is shared with includes, so a file containing a def cannot be included
            // from within a block either.
            if (!m_open.empty()) throw ScriptError(line, "def: only outside if, repeat and def");
            if (m_program.procedures.count(name) || m_defining.count(name))
                throw ScriptError(line, "def: '" + name + "' is defined twice");
            m_defining.insert(name);
            m_defs.emplace_back();
            m_open.push_back({&m_defs.back(), "def", line, false, name});
        } else if (word == "include") {
            include(oneArgument("include FILE"), line, file, shown, depth);
        } else {
            Command cmd = parseLine(raw, line);
            cmd.source = std::string(trimmed(raw));
            cmd.file = shown;
            // Kept with its line for checkCalls, as the procedure may be defined further down.
            if (cmd.kind == Command::Kind::Call) m_calls.emplace_back(cmd.name, line);
            bool isRepeat = !lw.firstQuoted && word == "repeat";
            std::vector<Command>& into = sink();
            into.push_back(std::move(cmd));
            // Children are added only to the innermost open block, so this pointer
            // stays valid until its `end`.
            if (into.back().kind == Command::Kind::If)
                m_open.push_back({&into.back(), "if", line, false, {}});
            else if (isRepeat)
                m_open.push_back({&into.back(), "repeat", line, false, {}});
        }
    }

    void include(const std::string& name, int line, const fs::path& file, const std::string& shown,
                 int depth) {
        // The script is depth 0, so a file at depth 8 can include nothing more. This also ends a
        // file that includes itself.
        if (depth >= kMaxIncludeDepth)
            throw ScriptError(line, "include: nested deeper than " +
                                        std::to_string(kMaxIncludeDepth) + " files");
        // A relative name is looked up beside the including file: lib/a.pks including b.pks opens
        // lib/b.pks. A script with no path, or "-", uses the current folder.
        fs::path dir = file.empty() || file == "-" ? fs::path(".") : file.parent_path();
        fs::path target = fs::path(name).is_absolute() ? fs::path(name) : dir / name;
        std::error_code ec;
        if (!fs::is_regular_file(target, ec))
            throw ScriptError(line, "include: no file '" + target.generic_string() + "'");
        std::ifstream in(target, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. An empty file marks only the string stream as
        // failed, so it passes as an include with no lines.
        if (!in) throw ScriptError(line, "include: cannot read '" + target.generic_string() + "'");
        std::string inner = shown.empty() ? name : shown + " > " + name;
        try {
            read(text.str(), target, inner, depth + 1);
        } catch (const ScriptError& e) {
            // Rethrown at each level with the include's own line, so the error that leaves
            // parseScript carries a line of the script itself, and the message names the files on
            // the way down.
            throw ScriptError(line, "include " + name + ": " + e.what());
        }
    }

    // Depth-first walk in which chain holds the procedures being followed. If a calls b and b
    // calls a, the chain is a, b when the call to a is met, and the message shows "a -> b -> a".
    // Both branches of an if are followed, whatever its condition.
    void checkNoCycle(const std::vector<Command>& body, std::vector<std::string>& chain) const {
        for (const Command& c : body) {
            if (c.kind == Command::Kind::Call) {
                std::string path;
                for (const std::string& n : chain)
                    path += n + " -> ";
                if (std::find(chain.begin(), chain.end(), c.name) != chain.end())
                    throw ScriptError(c.line, "call: '" + chain.front() +
                                                  "' calls itself: " + path + c.name);
                auto it = m_program.procedures.find(c.name);
                if (it == m_program.procedures.end()) continue;
                chain.push_back(c.name);
                checkNoCycle(it->second, chain);
                // Taken off again so that two separate calls to the same procedure do not look
                // like a cycle.
                chain.pop_back();
            }
            checkNoCycle(c.then, chain);
            checkNoCycle(c.otherwise, chain);
        }
    }

    Program& m_program;
    std::vector<Open> m_open;
    std::list<Command> m_defs; ///< bodies being read; a list keeps them in place
    std::set<std::string> m_defining;
    std::vector<std::pair<std::string, int>> m_calls;
};

} // namespace

// Throws ScriptError on the first mistake, so a returned Program has its blocks closed and its
// calls resolved. The path serves only to find includes.
Program parseScript(std::string_view text, const std::string& path) {
    Program program;
    Assembler assembler(program);
    assembler.read(text, fs::path(path), "", 0);
    assembler.checkCalls();
    return program;
}

} // namespace pk::harness
