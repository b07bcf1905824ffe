// Sections: Reading numbers, lengths, paths and transforms; Which attributes hold which values; The
// whole file

#include "engine/data/SvgCheck.h"

#include "engine/base/FloatChars.h"
#include "engine/base/XmlSpace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace pk {
namespace {

using Problem = std::optional<std::string>;

// --- Reading numbers, lengths, paths and transforms ---

bool nameChar(char c) {
    // The colon keeps a prefixed name such as "xlink:href" in one piece. Bytes outside ASCII end a
    // name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '-' || c == '.';
}

// One number at `at` (sign, digits, fraction, exponent), finite; `at` moves past it.
bool number(std::string_view s, std::size_t& at) {
    // Works on a copy of the position, so a failed read leaves `at` where it was.
    std::size_t i = at;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    // Digits on either side of the point will do: ".5" and "5." pass, "-" and "." don't.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is taken only once a digit follows: "1e-3" is read whole, while "2em" stops
        // after the 2 and leaves "em" for the caller.
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        std::size_t from = e;
        while (e < s.size() && s[e] >= '0' && s[e] <= '9')
            ++e;
        if (e > from) i = e; // else the "e" starts a unit ("em", "ex")
    }
    double v = 0;
    // The from_chars family takes a leading minus but no plus, so a plus is stepped over. s[at]
    // exists, as at least one digit was found.
    std::size_t start = at + (s[at] == '+' ? 1 : 0);
    auto [end, ec] = fromChars(s.data() + start, s.data() + i, v);
    // The scan settles the shape and this settles the value: "1e999" is well formed but has no
    // finite double, so it fails.
    if (ec != std::errc() || end != s.data() + i || !std::isfinite(v)) return false;
    at = i;
    return true;
}

// A length or a plain number: a number and a unit, or one of the keywords.
bool length(std::string_view v) {
    v = trimmedXml(v);
    for (std::string_view word : {"inherit", "none", "auto", "initial"})
        if (v == word) return true;
    // What follows the number must be exactly one of the units: "12px" leaves "px" and passes, "12
    // px" leaves " px" and fails. The empty unit lets plain numbers through, but an empty value
    // fails for want of digits.
    std::size_t at = 0;
    if (!number(v, at)) return false;
    std::string_view unit = v.substr(at);
    for (std::string_view u : {"", "px", "pt", "pc", "mm", "cm", "in", "em", "ex", "%"})
        if (unit == u) return true;
    return false;
}

// Numbers apart by spaces or commas (a viewBox, points, a dash pattern).
bool numbers(std::string_view v) {
    // "none" is how a dash pattern is switched off. An empty list passes too, as the loop then has
    // nothing to refuse.
    if (trimmedXml(v) == "none") return true;
    std::size_t at = 0;
    while (at < v.size()) {
        if (isXmlSpace(v[at]) || v[at] == ',') {
            ++at;
            continue;
        }
        // No separator is required, since a sign or a second point starts a new number: "10-5"
        // reads as 10 and -5, "1.5.5" as 1.5 and .5.
        if (!number(v, at)) return false;
        if (at < v.size() && v[at] == '%') ++at;
    }
    return true;
}

// Path data: command letters and numbers (arc flags are numbers too).
bool pathData(std::string_view d) {
    static constexpr std::string_view kCommands = "MmZzLlHhVvCcSsQqTtAa";
    std::size_t at = 0;
    while (at < d.size()) {
        char c = d[at];
        // Tokens are checked, not how many numbers a command takes. Arc flags written together, as
        // in "a1 1 0 01 5 5", are read as the single number 01 and still pass. A stray "NaN" stops
        // at its N, which is no command letter.
        if (isXmlSpace(c) || c == ',' || kCommands.find(c) != std::string_view::npos) {
            ++at;
            continue;
        }
        if (!number(d, at)) return false;
    }
    return true;
}

// A transform list: matrix(...), translate(...) and the like.
bool transform(std::string_view t) {
    std::size_t at = 0;
    while (at < t.size()) {
        if (isXmlSpace(t[at]) || t[at] == ',') {
            ++at;
            continue;
        }
        // Each round takes one "name(numbers)" group, so "translate(3 4) rotate(45)" takes two.
        // The name may be any run of letters; it is not compared with the known functions.
        std::size_t name = at;
        while (at < t.size() && ((t[at] >= 'a' && t[at] <= 'z') || (t[at] >= 'A' && t[at] <= 'Z')))
            ++at;
        if (at == name) return false;
        while (at < t.size() && isXmlSpace(t[at]))
            ++at;
        if (at >= t.size() || t[at] != '(') return false;
        // The nearest ')' closes the group. Nesting can't slip through, because numbers refuses an
        // inner '('.
        std::size_t close = t.find(')', at);
        if (close == std::string_view::npos || !numbers(t.substr(at + 1, close - at - 1)))
            return false;
        at = close + 1;
    }
    return true;
}

// The ways a value can be checked. kindOf picks one from the name and valueHolds runs the matching
// reader.
enum class Kind { Length, Numbers, Path, Transform, Other };

// --- Which attributes hold which values ---

Kind kindOf(std::string_view name) {
    // Serves plain attributes and style properties alike, with exact, case-sensitive names. Keep
    // the count in step with the list: a larger count would leave empty entries, which match an
    // empty name.
    static constexpr std::array<std::string_view, 25> kLengths = {"x",
                                                                  "y",
                                                                  "width",
                                                                  "height",
                                                                  "cx",
                                                                  "cy",
                                                                  "r",
                                                                  "rx",
                                                                  "ry",
                                                                  "x1",
                                                                  "y1",
                                                                  "x2",
                                                                  "y2",
                                                                  "fx",
                                                                  "fy",
                                                                  "opacity",
                                                                  "fill-opacity",
                                                                  "stroke-opacity",
                                                                  "stop-opacity",
                                                                  "stroke-width",
                                                                  "offset",
                                                                  "font-size",
                                                                  "stroke-miterlimit",
                                                                  "stroke-dashoffset",
                                                                  "flood-opacity"};
    if (std::find(kLengths.begin(), kLengths.end(), name) != kLengths.end()) return Kind::Length;
    if (name == "viewBox" || name == "points" || name == "stroke-dasharray") return Kind::Numbers;
    if (name == "d") return Kind::Path;
    if (name == "transform" || name == "gradientTransform" || name == "patternTransform")
        return Kind::Transform;
    // Names not listed above are let through unread, so colours, ids and links never count as
    // damage.
    return Kind::Other;
}

bool valueHolds(std::string_view name, std::string_view value) {
    switch (kindOf(name)) {
    case Kind::Length:
        return length(value);
    case Kind::Numbers:
        return numbers(value);
    case Kind::Path:
        return pathData(value);
    case Kind::Transform:
        return transform(value);
    case Kind::Other:
        return true;
    }
    return true;
}

Problem attribute(std::string_view element, std::string_view name, std::string_view value) {
    auto bad = [&](std::string_view n, std::string_view v) {
        // Path data can run very long, so the message shows at most its first 40 bytes.
        std::string shown(v.substr(0, 40));
        return "<" + std::string(element) + "> " + std::string(n) + "=\"" + shown +
               (v.size() > 40 ? "..." : "") + "\" is not a number it can be drawn with";
    };
    if (name == "style") {
        // "fill-opacity: NaN; stroke-width: 2"
        std::size_t at = 0;
        while (at < value.size()) {
            // Without a further ';' find gives npos and min turns it into the end of the value, so
            // the last declaration needs no semicolon. `at` then lands one past the end and stops
            // the loop.
            std::size_t end = std::min(value.find(';', at), value.size());
            std::string_view decl = value.substr(at, end - at);
            // A piece without a colon is skipped, such as the blank one after a closing semicolon.
            if (std::size_t colon = decl.find(':'); colon != std::string_view::npos) {
                std::string_view prop = trimmedXml(decl.substr(0, colon));
                std::string_view v = trimmedXml(decl.substr(colon + 1));
                // The 10 is the length of "!important", so "2 !important" is checked as "2".
                if (v.ends_with("!important")) v = trimmedXml(v.substr(0, v.size() - 10));
                // The message names the property inside the style, for example stroke-width, not
                // "style" itself.
                if (!valueHolds(prop, v)) return bad(prop, v);
            }
            at = end + 1;
        }
        return std::nullopt;
    }
    if (!valueHolds(name, value)) return bad(name, value);
    return std::nullopt;
}

} // namespace

// --- The whole file ---

std::optional<std::string> svgDamage(std::string_view s) {
    // A UTF-8 byte order mark would otherwise be reported as text before the <svg> element.
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    // The elements not yet closed, innermost last, as views into s. It is empty both before and
    // after the root element, and sawRoot tells the two apart.
    std::vector<std::string_view> open;
    bool sawRoot = false;
    std::size_t i = 0;
    // Moves i beyond the next `end`, or leaves i alone and returns the problem, which the check at
    // the bottom of the loop passes on.
    auto past = [&](std::string_view end, const char* what) -> Problem {
        std::size_t at = s.find(end, i);
        if (at == std::string_view::npos) return std::string("the file ends inside ") + what;
        i = at + end.size();
        return std::nullopt;
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            // Text inside an open element is skipped without a look; outside the root only white
            // space may stand.
            if (!isXmlSpace(s[i]) && open.empty())
                return std::string(sawRoot ? "text after the end of <svg>"
                                           : "text before the <svg> element");
            ++i;
            continue;
        }
        std::string_view rest = s.substr(i);
        Problem p;
        // The longer openings have to be tried before "<!", or a comment such as "<!-- a > b -->"
        // would be taken for a DOCTYPE and end at its first '>'.
        if (rest.starts_with("<!--")) {
            p = past("-->", "a comment");
        } else if (rest.starts_with("<![CDATA[")) {
            p = past("]]>", "a CDATA section");
        } else if (rest.starts_with("<?")) {
            p = past("?>", "a processing instruction");
        } else if (rest.starts_with("<!")) {
            // A document type, with its internal subset when it has one.
            std::size_t bracket = rest.find('['), close = rest.find('>');
            // Declarations in an internal subset have a '>' of their own, so with one the end is
            // "]>". A '[' after the first '>' belongs to later content and doesn't count.
            p = bracket != std::string_view::npos && bracket < close ? past("]>", "a DOCTYPE")
                                                                     : past(">", "a DOCTYPE");
        } else if (rest.starts_with("</")) {
            std::size_t end = s.find('>', i);
            if (end == std::string_view::npos) return "the file ends inside a closing tag";
            std::string_view name = trimmedXml(s.substr(i + 2, end - i - 2));
            // Only the innermost element may be closed: "<svg><path></svg>" is reported as </svg>
            // closing <path>.
            if (open.empty() || open.back() != name)
                return "</" + std::string(name) + "> closes " +
                       (open.empty() ? std::string("nothing")
                                     : "<" + std::string(open.back()) + ">");
            open.pop_back();
            i = end + 1;
        } else {
            std::size_t n = i + 1;
            while (n < s.size() && nameChar(s[n]))
                ++n;
            std::string_view name = s.substr(i + 1, n - i - 1);
            if (name.empty()) return std::string("a '<' that starts no element");
            if (!sawRoot && name != "svg")
                return "the file's top element is <" + std::string(name) + ">, not <svg>";
            // Once the root is closed nothing is open any more, so a second top-level element,
            // even another <svg>, ends up here.
            if (sawRoot && open.empty()) return std::string("an element after the end of <svg>");
            sawRoot = true;
            i = n;
            bool closed = false;
            while (true) {
                while (i < s.size() && isXmlSpace(s[i]))
                    ++i;
                if (i >= s.size()) return "the file ends inside <" + std::string(name) + ">";
                if (s[i] == '>') {
                    ++i;
                    break;
                }
                // A self-closed element never goes onto the stack, as no closing tag will come for
                // it. A lone "<svg/>" is therefore a whole document.
                if (s.substr(i).starts_with("/>")) {
                    i += 2;
                    closed = true;
                    break;
                }
                std::size_t a = i;
                while (i < s.size() && nameChar(s[i]))
                    ++i;
                std::string_view attr = s.substr(a, i - a);
                while (i < s.size() && isXmlSpace(s[i]))
                    ++i;
                // A bare attribute without '=' is refused, and so is a stray character where a
                // name should start, which leaves attr empty.
                if (attr.empty() || i >= s.size() || s[i] != '=')
                    return "<" + std::string(name) + "> has a malformed attribute";
                ++i;
                while (i < s.size() && isXmlSpace(s[i]))
                    ++i;
                if (i >= s.size() || (s[i] != '"' && s[i] != '\''))
                    return "<" + std::string(name) + "> " + std::string(attr) +
                           " has no quoted value";
                // Searching for the same quote that opened the value lets the other kind stand
                // inside it.
                std::size_t close = s.find(s[i], i + 1);
                if (close == std::string_view::npos)
                    return "the file ends inside <" + std::string(name) + ">";
                std::string_view value = s.substr(i + 1, close - i - 1);
                // XML allows no raw '<' in a value. When a quote is missing, the search above runs
                // on to a later one and often swallows the next tag, which shows here.
                if (value.find('<') != std::string_view::npos)
                    return "<" + std::string(name) + "> " + std::string(attr) +
                           " holds a '<' (is a quote missing?)";
                // The first bad value ends the whole check, so one problem is reported at a time.
                if (Problem bad = attribute(name, attr, value)) return bad;
                i = close + 1;
            }
            if (!closed) open.push_back(name);
        }
        if (p) return p;
    }
    if (!sawRoot) return std::string("no <svg> element");
    // Names the innermost element still open: a file cut after "<svg><g>" is said to end before
    // </g>.
    if (!open.empty())
        return "the file ends before </" + std::string(open.back()) + "> (is it cut short?)";
    return std::nullopt;
}

} // namespace pk
