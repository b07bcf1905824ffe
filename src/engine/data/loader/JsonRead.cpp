/*
 * Gets a scene file's text, parses it strictly and turns whatever goes wrong into a LoadError that
 * names the file and, where known, the place. readText and parseText are separate steps so that a
 * caller can compare the text before paying for a parse; readJson simply joins them. The remaining
 * functions supply the wording that the loader's messages share.
 */
#include "engine/data/loader/JsonRead.h"

#include "engine/data/SceneLoader.h"
#include "engine/platform/StrictJson.h"

#include "engine/platform/DataFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace pk::loader {
namespace fs = std::filesystem;

void At::fail(const std::string& reason) const {
    throw LoadError(src->shown + ": " + path + ": key '" + key + "': " + reason);
}

// Uses the stream's default of six significant digits: 0.5 gives "0.5", 1000 gives "1000" and
// 1234567 gives "1.23457e+06".
std::string show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string describe(const json& v) {
    switch (v.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return v.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        return "an integer";
    case json::value_t::number_float:
        return "a number with a fraction";
    case json::value_t::string:
        return "a string";
    case json::value_t::array:
        return "a list of " + std::to_string(v.size());
    case json::value_t::object:
        return "an object";
    default:
        return "something else";
    }
}

void expected(const At& at, std::string_view what, const json& v) {
    at.fail("expected " + std::string(what) + ", got " + describe(v));
}

std::string joined(const std::vector<std::string>& items, std::string_view last,
                   std::string_view between) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? last : between;
        out += items[i];
    }
    return out;
}

// Levenshtein distance kept in a single row: before round i, row[j] is the cost of turning the
// first i-1 characters of `a` into the first j of `b`. "colr" to "color" costs 1; two swapped
// letters cost 2.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, as the next column needs it as its
            // diagonal.
            std::size_t up = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

namespace {

// "line L, column C" of the last byte the parser read (`byte` counts from 1).
std::string position(const std::string& text, std::size_t byte) {
    std::size_t at = std::min(byte, text.size());
    if (at == 0) return "line 1, column 1";
    std::size_t last = at - 1;
    std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + last, '\n'));
    // With `last` at 0, last - 1 would wrap round and make rfind search the whole text, so that
    // case is kept apart here and in the column below.
    std::size_t lineStart = last == 0 ? 0 : text.rfind('\n', last - 1);
    std::size_t column = lineStart == std::string::npos || last == 0 ? last + 1 : last - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own words without its prefix and its own position.
std::string reason(const std::string& what) {
    std::size_t col = what.find("column ");
    std::size_t colon = col == std::string::npos ? what.find("] ") : what.find(": ", col);
    if (colon == std::string::npos) return what;
    return what.substr(colon + 2);
}

} // namespace

std::string readText(const Source& src) {
    std::error_code ec;
    // Only a plain file: reading a named pipe or a device would wait for ever.
    fs::file_type type = fs::status(src.file, ec).type();
    // A path that is not found passes both tests and is left to readDataFile, whose empty answer
    // becomes "cannot open the file". If the status cannot be had for another reason, the type is
    // neither regular nor not_found and the second test stops it.
    if (type == fs::file_type::directory) throw LoadError(src.shown + ": is a folder, not a file");
    if (type != fs::file_type::regular && type != fs::file_type::not_found)
        throw LoadError(src.shown + ": is not a regular file");
    std::optional<std::string> text = readDataFile(src.file);
    if (!text) throw LoadError(src.shown + ": cannot open the file");
    return std::move(*text);
}

json parseText(const std::string& text, const Source& src) {
    try {
        return parseStrictJson(text, kMaxJsonDepth);
    } catch (const JsonShapeError& e) {
        throw LoadError(src.shown + ": " + e.what());
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so it must be caught first; only it carries
        // the byte from which the line and column are worked out.
        throw LoadError(src.shown + ": " + position(text, e.byte) +
                        ": malformed JSON: " + reason(e.what()));
    } catch (const json::exception& e) {
        // A number beyond double range (1e309) and the like.
        throw LoadError(src.shown + ": malformed JSON: " + reason(e.what()));
    }
}

json readJson(const Source& src) {
    return parseText(readText(src), src);
}

} // namespace pk::loader
