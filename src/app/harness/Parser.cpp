// Sections: Words of a line; Arguments; Conditions; Commands; A line

#include "app/harness/Parser.h"

#include "app/Options.h"
#include "engine/ads/LocalAds.h"
#include "engine/base/FloatChars.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <span>

namespace pk::harness {
namespace {

// --- Words of a line ---

struct Token {
    // The word after its quotes are stripped and its escapes resolved, so by itself it no longer
    // tells "not" in quotes from a bare not.
    std::string text;
    // Kept because a quoted word is refused as a keyword: commands, conditions and the prefix not
    // must be bare. Numeric arguments are converted without looking at this flag.
    bool quoted = false;
};
using Tokens = std::span<const Token>;

// Words split on blanks; "double quotes" keep blanks and take \" and \\; a #
// that starts a word starts a comment (so `item#2` stays a name).
std::vector<Token> tokenize(std::string_view line, int lineNo) {
    // A blank line or one holding only a comment gives an empty vector, not an error; parseLine
    // decides what that means.
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a new word would begin, because the loops below swallow a # met inside
        // a word or between quotes.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            // The token is pushed even when nothing stands between the quotes, so "" still counts
            // as one argument.
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The index moves past d at once, so in the escape tests below line[i] is already
                // the character after the backslash.
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any character other than a quote, a backslash or n is kept as
                // it stands, and the character after it is then read normally.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    d = line[i++];
                else if (d == '\\' && i < line.size() && line[i] == 'n') {
                    d = '\n'; // a text of two lines
                    ++i;
                }
                t.text += d;
            }
            if (!closed) throw ScriptError(lineNo, "unterminated quote");
            // Without this check, "a"b would silently become two words. The end of the line is
            // accepted as well as a blank.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ScriptError(lineNo, "put a blank after the closing quote");
        } else {
            // Quotes inside a bare word are ordinary characters, and no escapes are resolved here:
            // a\n stays three characters.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Converts a word only if the whole of it is a finite number: 5s fails because the conversion
// stops before the end, and infinities and NaN are refused. The result is empty instead of an
// error, so parseUntil can use it as a test while Args::num turns it into a message.
std::optional<double> number(const Token& t) {
    double v = 0;
    const char* b = t.text.data();
    const char* e = b + t.text.size();
    // Standard from_chars parsing takes no leading plus sign, so it is stepped over here.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = fromChars(b, e, v);
    if (ec != std::errc() || p != e || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Both = and == mean equality. An unknown operator gives an empty result, and Args::op then words
// the error.
std::optional<Op> opOf(const std::string& s) {
    static const std::map<std::string, Op, std::less<>> ops{
        {"=", Op::Eq},  {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},
        {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
    auto it = ops.find(s);
    if (it == ops.end()) return std::nullopt;
    return it->second;
}

// Puts the words back into one line with single blanks and restores the outer quotes. Escapes are
// not written again, so the result is text to show, not input to parse a second time.
std::string joined(Tokens t) {
    std::string s;
    for (const Token& x : t) {
        if (!s.empty()) s += ' ';
        s += x.quoted ? "\"" + x.text + "\"" : x.text;
    }
    return s;
}

// --- Arguments ---

// Reads the arguments of one command or condition, naming the line in errors.
class Args {
public:
    // Holds a view of the tokens, not a copy, so the token vector must outlive this object. The
    // tokens passed in start after the keyword, which makes index 0 the first argument; the
    // keyword itself comes in as the prefix for messages.
    Args(Tokens t, int line, std::string what) : m_t(t), m_line(line), m_what(std::move(what)) {}

    std::size_t size() const { return m_t.size(); }
    // Throws every time, and the noreturn mark tells the compiler so. Callers such as num and op
    // rely on it: they dereference their optional right after the check.
    [[noreturn]] void fail(const std::string& reason) const {
        throw ScriptError(m_line, m_what + ": " + reason);
    }
    // Has to run before arguments are read by index, because text and the other readers do not
    // check their index. Both bounds are inclusive.
    void count(std::size_t lo, std::size_t hi, const char* usage) const {
        if (m_t.size() < lo || m_t.size() > hi)
            fail(std::string(m_t.size() < lo ? "too few" : "too many") +
                 " arguments; usage: " + usage);
    }
    const std::string& text(std::size_t i) const { return m_t[i].text; }
    bool isNumber(std::size_t i) const { return !m_t[i].quoted && number(m_t[i]).has_value(); }
    double num(std::size_t i) const {
        auto v = number(m_t[i]);
        if (!v) fail("'" + m_t[i].text + "' is not a number");
        return *v;
    }
    double nonNegative(std::size_t i) const {
        double v = num(i);
        if (v < 0) fail("'" + m_t[i].text + "' must not be negative");
        return v;
    }
    // Takes any spelling whose value is whole, so 3.0 passes and 2.5 does not. The limit of 9e15
    // lies just under 2^53, where a double still holds each whole number exactly, and it keeps the
    // cast within long long.
    long long integer(std::size_t i) const {
        double v = num(i);
        if (v != std::floor(v) || std::fabs(v) > 9e15)
            fail("'" + m_t[i].text + "' is not a whole number");
        return static_cast<long long>(v);
    }
    Op op(std::size_t i) const {
        auto o = opOf(m_t[i].text);
        if (!o) fail("'" + m_t[i].text + "' is not one of = != < <= > >=");
        return *o;
    }
    // Splits alternatives at each bar: for a|b the first pass takes a and moves from to 2, the
    // second finds no further bar and takes b. An empty part is an error, so a||b, |a and a| are
    // all refused.
    Names names(std::size_t i) const {
        Names out;
        const std::string& s = m_t[i].text;
        std::size_t from = 0;
        while (true) {
            std::size_t bar = s.find('|', from);
            std::string part =
                s.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            if (part.empty()) fail("empty name in '" + s + "'");
            out.push_back(std::move(part));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        return out;
    }
    // For places that must refer to exactly one name. It goes through names, so an empty name is
    // refused here too.
    std::string single(std::size_t i) const {
        Names n = names(i);
        if (n.size() != 1) fail("takes one name, not alternatives");
        return n[0];
    }
    // One token is read as a name or alternatives, otherwise two tokens starting at first are read
    // as X and Y. The caller must have checked that n is 1 or 2 and that those tokens exist.
    Aim aim(std::size_t first, std::size_t n) const {
        Aim a;
        if (n == 1)
            a.names = names(first);
        else
            a.point = Vec2{static_cast<float>(num(first)), static_cast<float>(num(first + 1))};
        return a;
    }

private:
    Tokens m_t;
    int m_line;
    std::string m_what;
};

using CK = Condition::Kind;

// The shape of one condition: parseCondition accepts from required to required + optional
// arguments, then switches on kind to read them.
struct CondForm {
    CK kind;
    std::size_t required; ///< tokens after the keyword
    std::size_t optional; ///< trailing numbers that may follow
    const char* usage;
};

// --- Conditions ---

const std::map<std::string, CondForm, std::less<>>& condForms() {
    // Built once, on the first call. The counts leave out the keyword, so pos with 3 and 2 takes
    // three to five arguments. A new entry also needs a case in parseCondition's switch, or its
    // arguments are counted but never stored.
    static const std::map<std::string, CondForm, std::less<>> forms{
        {"scene", {CK::Scene, 1, 0, "scene NAME"}},
        {"active", {CK::Active, 1, 0, "active NAME"}},
        {"visible", {CK::Visible, 1, 0, "visible NAME"}},
        {"enabled", {CK::Enabled, 1, 0, "enabled NAME"}},
        {"offered", {CK::Offered, 1, 0, "offered NAME"}},
        {"pulsing", {CK::Pulsing, 1, 0, "pulsing NAME"}},
        {"store", {CK::Store, 3, 0, "store KEY OP N"}},
        {"stored", {CK::Stored, 1, 0, "stored KEY"}},
        {"field", {CK::Field, 3, 0, "field NAME OP VALUE"}},
        {"pos", {CK::Pos, 3, 2, "pos NAME X Y [Z] [EPS]"}},
        {"onscreen", {CK::OnScreen, 3, 1, "onscreen NAME X Y [EPS]"}},
        {"rot", {CK::Rot, 2, 1, "rot NAME Z [EPS]"}},
        {"scale", {CK::Scale, 3, 1, "scale NAME X Y [EPS]"}},
        {"alpha", {CK::Alpha, 2, 1, "alpha NAME A [EPS]"}},
        {"order", {CK::Order, 2, 0, "order NAME N"}},
        {"text", {CK::Text, 2, 0, "text NAME \"T\""}},
        {"sound", {CK::Sound, 1, 0, "sound NAME"}},
        {"soundfile", {CK::SoundFile, 2, 0, "soundfile NAME \"END\""}},
        {"volume", {CK::Volume, 2, 1, "volume NAME V [EPS]"}},
        {"log", {CK::Log, 1, 0, "log \"TEXT\""}},
        {"logcount", {CK::LogCount, 3, 0, "logcount \"TEXT\" OP N"}},
        {"opened", {CK::Opened, 1, 0, "opened \"PREFIX\""}},
        {"timescale", {CK::TimeScale, 1, 0, "timescale X"}},
        {"errors", {CK::Errors, 2, 0, "errors OP N"}},
        {"answered", {CK::Answered, 0, 1, "answered [CLIP]"}},
        {"ad", {CK::Ad, 1, 0, "ad KIND"}},
        {"adcount", {CK::AdCount, 3, 0, "adcount KIND OP N"}},
        {"overlap", {CK::Overlap, 0, 0, "overlap"}},
    };
    return forms;
}

Condition parseCondition(Tokens t, int line) {
    Condition c;
    // Taken before the leading not words are removed, so the stored source shows the condition as
    // it was written, negation included.
    c.source = joined(t);
    // Each not flips the flag, so two of them cancel out. A quoted "not" ends the loop and is then
    // refused as a keyword.
    while (!t.empty() && !t[0].quoted && t[0].text == "not") {
        c.negated = !c.negated;
        t = t.subspan(1);
    }
    // Reached both with no words at all and with nothing after not; the lookup below needs t[0].
    if (t.empty()) throw ScriptError(line, "missing condition");
    auto it = condForms().find(t[0].text);
    if (t[0].quoted || it == condForms().end())
        throw ScriptError(line, "unknown condition '" + t[0].text + "'");
    const CondForm& form = it->second;
    Args a(t.subspan(1), line, t[0].text);
    // From here on the switch may index up to the required count freely, and only the optional
    // arguments need a size test.
    a.count(form.required, form.required + form.optional, form.usage);
    c.kind = form.kind;
    auto numbersFrom = [&](std::size_t first, std::size_t n) {
        for (std::size_t i = first; i < first + n; ++i)
            c.numbers.push_back(a.num(i));
    };
    // "OP N": a comparison with a whole number.
    auto comparedWithCount = [&](std::size_t first) {
        c.op = a.op(first);
        c.numbers.push_back(static_cast<double>(a.integer(first + 1)));
    };
    switch (form.kind) {
    case CK::Scene:
    case CK::Active:
    case CK::Visible:
    case CK::Enabled:
    case CK::Offered:
    case CK::Pulsing:
    case CK::Sound:
        c.names = a.names(0);
        break;
    case CK::Stored:
    case CK::Log:
    case CK::Opened:
        c.text = a.text(0);
        break;
    case CK::Store:
    case CK::LogCount:
        c.text = a.text(0);
        comparedWithCount(1);
        break;
    case CK::Field:
        // The field's name goes into c.text, not c.names, and must be a single name. The value
        // stays text here, so it need not be a number.
        c.text = a.single(0);
        c.op = a.op(1);
        c.value = a.text(2);
        break;
    case CK::Errors:
        comparedWithCount(0);
        break;
    case CK::Overlap:
        break;
    case CK::Answered:
        if (a.size() > 0) c.text = a.text(0);
        break;
    case CK::Ad:
    case CK::AdCount: {
        c.text = a.text(0);
        // Filled only to check the word; the condition keeps the kind as text.
        AdKind kind;
        if (!parseAdKind(c.text, kind))
            a.fail("unknown ad kind '" + c.text +
                   "' (banner, static, video, display-interstitial, rewarded)");
        if (form.kind == CK::AdCount) {
            comparedWithCount(1);
        }
        break;
    }
    case CK::TimeScale:
        numbersFrom(0, 1);
        break;
    case CK::Order:
        c.names = a.names(0);
        c.numbers.push_back(static_cast<double>(a.integer(1)));
        break;
    case CK::Text:
    case CK::SoundFile:
        c.names = a.names(0);
        c.text = a.text(1);
        break;
    case CK::Pos:
        c.names = a.names(0);
        // With three arguments this reads min(2, 3) = 2 numbers, with four or five it reads 3. A
        // fourth argument is therefore always Z, and giving EPS means giving Z as well.
        numbersFrom(1, std::min<std::size_t>(a.size() - 1, 3)); // X Y [Z]
        if (a.size() == 5) c.eps = a.nonNegative(4);
        break;
    case CK::Scale:
    case CK::OnScreen:
        c.names = a.names(0);
        numbersFrom(1, 2);
        // Without the optional argument c.eps keeps the default that Condition gives it; Rot,
        // Alpha, Volume and Pos work the same way.
        if (a.size() == 4) c.eps = a.nonNegative(3);
        break;
    case CK::Rot:
    case CK::Alpha:
    case CK::Volume:
        c.names = a.names(0);
        numbersFrom(1, 1);
        if (a.size() == 3) c.eps = a.nonNegative(2);
        break;
    }
    return c;
}

// `until COND [TIMEOUT]`: a trailing number is the timeout whenever the
// condition is complete without it, so `until rot wheel 90 5` waits up to
// 5 s; write the EPS and then the timeout to give both.
void parseUntil(Tokens t, int line, Command& cmd) {
    // The timeout when none is written. It stays in force if the last number turns out to belong
    // to the condition.
    cmd.seconds = 60;
    if (t.size() >= 2 && !t.back().quoted && number(t.back())) {
        // Tries the condition without its last word. In store coins = 5 the shorter form lacks an
        // argument and throws, so 5 is the value and the timeout stays 60. In store coins = 5 10
        // the shorter form parses, so 10 becomes the timeout.
        std::optional<Condition> shorter;
        try {
            shorter = parseCondition(t.first(t.size() - 1), line);
        } catch (const ScriptError&) {
            // The number belongs to the condition.
        }
        if (shorter) {
            cmd.condition = std::move(*shorter);
            cmd.seconds = *number(t.back());
            // Stands outside the try block so that the error reaches the user: rot wheel 90 0 is
            // refused, and its 0 is not taken as an EPS instead.
            if (cmd.seconds <= 0) throw ScriptError(line, "until: the timeout must be above 0 s");
            return;
        }
    }
    // Parses all the words. For a faulty condition this is the error the user sees, since the one
    // from the trial above was dropped.
    cmd.condition = parseCondition(t, line);
}

// --- Commands ---

Command parseCommand(Tokens t, int line) {
    // Expects at least the command word in t, which parseLine guarantees. Each branch checks the
    // argument count before reading, then fills just the fields its kind uses; the others keep
    // their defaults.
    Command c;
    c.line = line;
    const std::string& word = t[0].text;
    Args a(t.subspan(1), line, word);
    using K = Command::Kind;
    if (t[0].quoted) throw ScriptError(line, "unknown command \"" + word + "\"");
    if (word == "scene") {
        a.count(1, 1, "scene NAME");
        c.kind = K::Scene;
        c.name = a.single(0);
    } else if (word == "wait") {
        a.count(1, 1, "wait S");
        c.kind = K::Wait;
        c.seconds = a.nonNegative(0);
    } else if (word == "frames") {
        a.count(1, 1, "frames N");
        c.kind = K::Frames;
        c.count = a.integer(0);
        if (c.count < 0) a.fail("the count must not be negative");
    } else if (word == "press") {
        a.count(1, 1, "press NAME");
        c.kind = K::Press;
        c.aim = a.aim(0, 1);
    } else if (word == "down" || word == "move") {
        // The joined usage text is a temporary that lives until this call ends, which is long
        // enough because count copies it into the error message.
        a.count(1, 2, (word + " NAME|X Y").c_str());
        c.kind = word == "down" ? K::Down : K::Move;
        c.aim = a.aim(0, a.size());
    } else if (word == "glide") {
        a.count(2, 3, "glide NAME|X Y S");
        c.kind = K::Glide;
        // The last argument is the duration and what comes before it is the goal: glide box 0.5
        // aims at a name, glide 100 200 0.5 at a point.
        c.to = a.aim(0, a.size() - 1);
        c.seconds = a.nonNegative(a.size() - 1);
    } else if (word == "up") {
        a.count(0, 0, "up");
        c.kind = K::Up;
    } else if (word == "back") {
        a.count(0, 0, "back");
        c.kind = K::Back;
    } else if (word == "drag") {
        a.count(2, 3, "drag NAME TARGET [S]");
        c.kind = K::Drag;
        c.aim = a.aim(0, 1);
        c.to = a.aim(1, 1);
        c.seconds = a.size() == 3 ? a.nonNegative(2) : 0.5;
    } else if (word == "rub") {
        a.count(3, 3, "rub NAME TARGET S");
        c.kind = K::Rub;
        c.aim = a.aim(0, 1);
        c.to = a.aim(1, 1);
        c.seconds = a.nonNegative(2);
    } else if (word == "until") {
        c.kind = K::Until;
        parseUntil(t.subspan(1), line, c);
    } else if (word == "expect" || word == "if") {
        c.kind = word == "if" ? K::If : K::Expect;
        c.condition = parseCondition(t.subspan(1), line);
    } else if (word == "set") {
        // Checked on its own because a.text(0) below would otherwise read past the end on a bare
        // set.
        if (a.size() == 0)
            a.fail("usage: set store KEY N | set field NAME VALUE | set timescale X | set ads "
                   "ready|unready|fail | set size W H");
        // This word is argument 0, so the counts below include it and each setting's own values
        // start at index 1.
        const std::string& what = a.text(0);
        if (what == "store") {
            a.count(3, 3, "set store KEY N");
            c.kind = K::SetStore;
            c.name = a.text(1);
            c.count = a.integer(2);
            // Needed because integer lets through values up to 9e15, far beyond the range of an
            // int.
            if (c.count < INT_MIN || c.count > INT_MAX)
                a.fail("the store keeps whole numbers from -2147483648 to 2147483647");
        } else if (what == "field") {
            a.count(3, 3, "set field NAME VALUE");
            c.kind = K::SetField;
            c.name = a.single(1);
            c.value = a.text(2);
        } else if (what == "timescale") {
            a.count(2, 2, "set timescale X");
            c.kind = K::SetTimeScale;
            c.number = a.nonNegative(1);
        } else if (what == "size") {
            a.count(3, 3, "set size W H");
            c.kind = K::SetSize;
            c.count = a.integer(1);
            // The width is held in count, so the height travels in number; both were read as whole
            // numbers.
            c.number = static_cast<double>(a.integer(2));
            if (c.count < kMinWindowSide || c.count > kMaxWindowSide || c.number < kMinWindowSide ||
                c.number > kMaxWindowSide)
                a.fail("a window side is from " + std::to_string(kMinWindowSide) + " to " +
                       std::to_string(kMaxWindowSide) + " pixels");
        } else if (what == "ads") {
            a.count(2, 2, "set ads ready|unready|fail");
            c.kind = K::SetAds;
            c.value = a.text(1);
            // Only receives the result of the check, as the command keeps the word itself. The
            // words always and never are turned down before parseAdFill is asked, which limits
            // scripts to the spellings in the usage line.
            AdFill fill;
            if (c.value == "always" || c.value == "never" || !parseAdFill(c.value, fill))
                a.fail("usage: set ads ready|unready|fail");
        } else {
            a.fail("unknown setting '" + what + "' (store, field, timescale, ads or size)");
        }
    } else if (word == "util") {
        if (a.size() == 0) a.fail("usage: util OPERATION ARG...");
        c.kind = K::Util;
        c.name = a.text(0);
        // Passed on as plain text: the number and meaning of the arguments are not checked here.
        for (std::size_t i = 1; i < a.size(); ++i)
            c.args.push_back(a.text(i));
    } else if (word == "screenshot") {
        a.count(1, 1, "screenshot FILE");
        c.kind = K::Screenshot;
        c.name = a.text(0);
    } else if (word == "picture") {
        a.count(2, 3, "picture SVG PNG [WIDTH]");
        c.kind = K::Picture;
        c.name = a.text(0);
        c.value = a.text(1);
        // Leaving the width out is the same as writing 0.
        c.count = a.size() == 3 ? a.integer(2) : 0;
        if (c.count < 0 || c.count > 8192) a.fail("the width must be within 0 .. 8192");
    } else if (word == "dump") {
        a.count(0, 0, "dump");
        c.kind = K::Dump;
    } else if (word == "repeat") {
        a.count(1, 1, "repeat N");
        c.kind = K::Repeat;
        // Only the count is read here, because this function sees one line at a time; zero is
        // accepted.
        c.count = a.integer(0);
        if (c.count < 0) a.fail("the count must not be negative");
    } else if (word == "call") {
        a.count(1, 1, "call NAME");
        c.kind = K::Call;
        c.name = a.text(0);
    } else if (word == "monkey") {
        a.count(1, 2, "monkey N [SEED]");
        c.kind = K::Monkey;
        c.count = a.integer(0);
        if (c.count < 0) a.fail("the count must not be negative");
        // With no seed the generator starts from 1, so repeated runs draw the same sequence of
        // random numbers.
        c.number = a.size() == 2 ? static_cast<double>(a.integer(1)) : 1;
    } else {
        throw ScriptError(line, "unknown command '" + word + "'");
    }
    return c;
}

} // namespace

// --- A line ---

LineWords wordsOf(std::string_view raw, int line) {
    // Splits a line by the same rules as parseLine but interprets nothing, so unknown commands
    // pass; a bad quote still throws. An empty or comment-only line gives no words.
    LineWords out;
    std::vector<Token> tokens = tokenize(raw, line);
    // The quoted flags are lost when the texts are moved out below. The first one is saved so that
    // a caller can still tell a keyword from a quoted word.
    if (!tokens.empty()) out.firstQuoted = tokens[0].quoted;
    for (Token& t : tokens)
        out.words.push_back(std::move(t.text));
    return out;
}

Command parseLine(std::string_view raw, int line) {
    std::vector<Token> tokens = tokenize(raw, line);
    // Also reached by a line with nothing but a comment, so callers have to filter such lines out
    // beforehand.
    if (tokens.empty()) throw ScriptError(line, "empty command");
    // The vector is passed on as a view and stays alive until the call returns; the finished
    // command holds its own copies of the texts.
    return parseCommand(tokens, line);
}

} // namespace pk::harness
