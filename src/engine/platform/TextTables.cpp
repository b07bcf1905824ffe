/*
 * Turns a list of language codes into checked tables of texts and answers lookups in them. Loading
 * reads the files one after another, and the first table becomes the reference for the keys of the
 * later ones. Any failure leaves by exception while the result is still a local object, so a
 * caller never gets a half-loaded set. Lookups after that throw nothing of their own: an unknown
 * code or key gives the caller's fallback.
 */
#include "engine/platform/TextTables.h"

#include "engine/platform/StrictJson.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pk {
namespace {

// A language file is two levels deep; anything deeper is not one.
constexpr int kMaxDepth = 8;
// Far beyond any text the screens can hold: a bigger file is a mistake.
constexpr std::size_t kMaxFileBytes = 256 * 1024;

nlohmann::json readLanguageFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw TextTableError(path + ": no such language file");
    // When the size cannot be read, file_size returns the largest uintmax_t, so that failure is
    // refused here as well.
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes)
        throw TextTableError(path + ": larger than a language file can be");
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) throw TextTableError(path + ": cannot be read");
    // Both the shape errors and the parser's own exceptions come out as TextTableError, with the
    // path put in front.
    try {
        return parseStrictJson(text, kMaxDepth);
    } catch (const std::exception& e) {
        throw TextTableError(path + ": " + e.what());
    }
}

} // namespace

TextTables TextTables::load(const std::string& dataDir, const std::vector<std::string>& codes) {
    TextTables t;
    for (const std::string& code : codes) {
        const std::string path =
            (std::filesystem::path(dataDir) / "lang" / (code + ".json")).string();
        const nlohmann::json j = readLanguageFile(path);
        // Always throws, so the lines after each check may rely on what it tested.
        auto fail = [&](const std::string& why) {
            throw TextTableError(path + ": language '" + code + "': " + why);
        };
        if (!j.is_object()) fail("is not a JSON object");
        Table table;
        // contains() has to come first: operator[] on a const json must not be given a missing
        // key.
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            fail("needs its own \"name\"");
        table.name = j["name"].get<std::string>();
        if (!j.contains("texts") || !j["texts"].is_object()) fail("needs a \"texts\" object");
        for (const auto& [key, value] : j["texts"].items()) {
            if (!value.is_string()) fail("key '" + key + "' is not a text");
            table.texts.emplace(key, value.get<std::string>());
        }
        // Compared both ways, so neither side may have extra keys. If the first language has a and
        // b and this one a and c, the error is the missing b; c is not reached.
        if (!t.m_codes.empty()) {
            const Table& first = t.m_tables.find(t.m_codes.front())->second;
            for (const auto& [key, text] : first.texts)
                if (!table.texts.contains(key)) fail("missing key '" + key + "'");
            for (const auto& [key, text] : table.texts)
                if (!first.texts.contains(key))
                    fail("key '" + key + "' is not in '" + t.m_codes.front() + "'");
        }
        // Each code noted here has a table, which is why the lookups of m_codes.front() use find()
        // without checking its result.
        t.m_codes.push_back(code);
        t.m_tables.emplace(code, std::move(table));
    }
    if (!t.m_codes.empty()) t.m_current = t.m_codes.front();
    return t;
}

bool TextTables::has(std::string_view code) const {
    return m_tables.find(code) != m_tables.end();
}

std::string TextTables::name(std::string_view code) const {
    auto it = m_tables.find(code);
    return it == m_tables.end() ? std::string() : it->second.name;
}

bool TextTables::hasKey(std::string_view key) const {
    if (m_codes.empty()) return false;
    const auto& first = m_tables.find(m_codes.front())->second.texts;
    return first.find(key) != first.end();
}

std::vector<std::string> TextTables::keys() const {
    std::vector<std::string> out;
    if (m_codes.empty()) return out;
    // The keys come out sorted, as the map holds them, not in file order.
    for (const auto& [key, text] : m_tables.find(m_codes.front())->second.texts)
        out.push_back(key);
    return out;
}

bool TextTables::setLanguage(std::string_view code) {
    // A refused code leaves the language in use as it was.
    if (!has(code)) return false;
    m_current = std::string(code);
    return true;
}

std::string TextTables::text(std::string_view key, std::string_view fallback) const {
    return textIn(m_current, key, fallback);
}

std::string TextTables::textIn(std::string_view code, std::string_view key,
                               std::string_view fallback) const {
    auto table = m_tables.find(code);
    if (table == m_tables.end()) return std::string(fallback);
    auto it = table->second.texts.find(key);
    // A key whose text is empty counts as found and gives the empty text, not the fallback.
    return it == table->second.texts.end() ? std::string(fallback) : it->second;
}

} // namespace pk
