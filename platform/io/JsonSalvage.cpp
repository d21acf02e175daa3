/*
 * Recovers members from damaged JSON by cutting the text into a flat list of tokens and looking
 * for runs of key, colon and value at nesting depth one. The tokeniser rejects nothing; whether a
 * key or value is sound is decided by JsonUtil::Parse on that slice alone. Tokens hold offsets,
 * not text, so they mean something only beside the text they were cut from.
 */
#include "platform/io/JsonSalvage.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace rr::platform {

namespace {

struct Token {
    enum Kind { String, Punct, Bare } kind;
    std::size_t begin;
    std::size_t end;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsPunct(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',';
}

// Strings run to the next unescaped quote (or the end); bare words are anything else between
// punctuation, spaces and quotes.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c)) {
            ++i;
        } else if (IsPunct(c)) {
            tokens.push_back({Token::Punct, i, i + 1});
            ++i;
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"')
                j += text[j] == '\\' ? 2 : 1;
            // With no closing quote j reaches or passes the end, so it is clamped: for the three
            // bytes "ab the end is min(4, 3) = 3. Such a slice then fails to parse on its own.
            const std::size_t end = std::min(j + 1, text.size());
            tokens.push_back({Token::String, i, end});
            i = end;
        } else {
            std::size_t j = i;
            while (j < text.size() && !IsSpace(text[j]) && !IsPunct(text[j]) && text[j] != '"')
                ++j;
            tokens.push_back({Token::Bare, i, j});
            i = j;
        }
    }
    return tokens;
}

bool IsPunct(const Token& t, std::string_view text, char c) {
    return t.kind == Token::Punct && text[t.begin] == c;
}

} // namespace

std::vector<JsonSalvage::Member> JsonSalvage::TopLevelMembers(std::string_view text) {
    std::vector<Member> members;
    const auto tokens = Tokens(text);
    if (tokens.empty() || !IsPunct(tokens.front(), text, '{')) return members;

    std::unordered_map<std::string, std::size_t> index;
    std::size_t depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Punct) {
            const char c = text[t.begin];
            if (c == '{' || c == '[') ++depth;
            // Stray closers at depth zero are ignored, or the unsigned depth would wrap. Bracket
            // kinds are not matched against each other.
            if ((c == '}' || c == ']') && depth > 0) --depth;
            continue;
        }
        // A member: "key" : value, then a comma, the closing brace or the end.
        if (depth != 1 || t.kind != Token::String || i + 2 >= tokens.size()) continue;
        // In {"a":"b":1} this keeps "b" from being taken as a key with the value 1.
        if (i > 0 && IsPunct(tokens[i - 1], text, ':')) continue; // a value, not a key
        if (!IsPunct(tokens[i + 1], text, ':')) continue;
        const Token& value = tokens[i + 2];
        if (value.kind == Token::Punct) continue;
        // A value followed by something else, as in {"a":1 2}, is ambiguous, so the member is
        // dropped.
        if (i + 3 < tokens.size() && !IsPunct(tokens[i + 3], text, ',') && !IsPunct(tokens[i + 3], text, '}'))
            continue;
        auto key = JsonUtil::Parse(text.substr(t.begin, t.end - t.begin));
        auto read = JsonUtil::Parse(text.substr(value.begin, value.end - value.begin));
        // Steps onto the value, even when the member is rejected below; the loop's own increment
        // then moves past it.
        i += 2;
        if (!key || !key->is_string() || !read || !(read->is_string() || read->is_number())) continue;
        std::string name = key->get<std::string>();
        // The index maps a key to its place in members, so a repeated key overwrites there:
        // {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
        const auto [at, added] = index.emplace(name, members.size());
        if (added)
            members.emplace_back(std::move(name), std::move(*read));
        else
            members[at->second].second = std::move(*read);
    }
    return members;
}

} // namespace rr::platform
