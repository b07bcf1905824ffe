/*
 * Turns a clip into the words pocketsphinx hears in it, and scores heard words against the text
 * that was meant. hear() writes a padded WAV and a grammar into the scratch folder, runs the
 * program twice over that WAV, once held to the grammar and once with the language model, and
 * hands back both transcripts or nothing. Transcripts, grammar lines and both sides of
 * wordsRight() go through plainWords(), so capitals and commas do not count as a difference. The
 * scratch files have fixed names, so two calls must not use one folder at the same time.
 */
#include "Recognise.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace pk::report {
namespace {

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The recogniser's transcript on its standard output (its log goes to nowhere);
// run without a shell, so no path is read as a command.
std::optional<std::string> transcript(std::vector<std::string> args, const fs::path& outFile) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // hear() gives both runs the same output file, so O_TRUNC keeps the second from reading what
    // is left of the first.
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // These pointers lead into the strings of args, which must stay unchanged until the program
    // has started.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the program must be given as a path; it returns an
    // error number, 0 for success.
    const int started =
        posix_spawn(&pid, args.front().c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return std::nullopt;
    int status = 0;
    // Waiting first also means the output is complete when it is read. Death by a signal counts as
    // a failure, like a non-zero exit.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream in(outFile);
    std::stringstream all;
    all << in.rdbuf();
    std::error_code ec;
    fs::remove(outFile, ec);
    // A run that succeeds but hears nothing gives "", which is not the same as nullopt.
    return plainWords(all.str());
}

} // namespace

// A gap is written only after a word, so runs of other characters shrink to one space and none
// leads: "Well done, you!" gives "well done you".
std::string plainWords(const std::string& text) {
    std::string out;
    for (char c : text) {
        // std::isalnum is undefined for a negative char, hence the cast.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '\'')
            out += char(std::tolower(u));
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

float wordsRight(const std::string& said, const std::string& heard) {
    const std::vector<std::string> a = split(plainWords(said)), b = split(plainWords(heard));
    // Without words to divide by, the score is all or nothing.
    if (a.empty()) return b.empty() ? 1 : 0;
    // Word edit distance: substitutions, insertions and deletions alike.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row stands in for the whole table: diagonal keeps the previous row's value at j - 1,
        // which row[j - 1] no longer holds.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    // "one two three" heard as "one three" is one deletion, 1 - 1/3 = 0.67. Many extra words can
    // push the distance past the length of a, so the share stops at 0.
    return std::max(0.0f, 1 - float(row[b.size()]) / float(a.size()));
}

std::optional<Heard> hear(const Recogniser& r, const gen::Samples& clip,
                          const std::vector<std::string>& choices, const fs::path& scratch) {
    // A third of a second of silence either side, as a recording would have:
    // the recogniser needs a little quiet to find where speech starts.
    gen::Samples padded{clip.rate, std::vector<float>(std::size_t(clip.rate / 3), 0.0f)};
    padded.data.insert(padded.data.end(), clip.data.begin(), clip.data.end());
    padded.data.resize(padded.data.size() + std::size_t(clip.rate / 3), 0.0f);
    const fs::path wav = scratch / "heard.wav", grammar = scratch / "lines.gram",
                   out = scratch / "heard.txt";
    if (!gen::writeWav(wav.string(), padded)) return std::nullopt;
    {
        // The block closes the stream, so the grammar is fully on disk before the recogniser opens
        // it.
        std::ofstream g(grammar, std::ios::trunc);
        g << "#JSGF V1.0;\ngrammar lines;\npublic <line> = ";
        for (std::size_t i = 0; i < choices.size(); ++i)
            g << (i ? " | " : "") << plainWords(choices[i]);
        g << " ;\n";
        if (!g) return std::nullopt;
    }
    // The model is made at 16 kHz; a clip at another rate is analysed at its own,
    // over the same band.
    std::vector<std::string> common = {r.program,
                                       "-infile",
                                       wav.string(),
                                       "-hmm",
                                       (r.model / "en-us").string(),
                                       "-dict",
                                       (r.model / "cmudict-en-us.dict").string(),
                                       "-samprate",
                                       std::to_string(clip.rate),
                                       "-nfft",
                                       clip.rate > 16000 ? "1024" : "512"};
    std::vector<std::string> forced = common, open = common;
    forced.insert(forced.end(), {"-jsgf", grammar.string()});
    open.insert(open.end(), {"-lm", (r.model / "en-us.lm.bin").string()});
    std::optional<std::string> choice = transcript(forced, out);
    std::optional<std::string> words = transcript(open, out);
    std::error_code ec;
    // Both files serve both runs, so they go only now, and before the failure return so that they
    // go either way.
    fs::remove(wav, ec);
    fs::remove(grammar, ec);
    if (!choice || !words) return std::nullopt;
    return Heard{*choice, *words};
}

} // namespace pk::report
