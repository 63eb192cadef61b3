#include "escape.h"

#include <cstdio>

namespace tamblor::lab {

namespace {

unsigned char byte_at(const std::string& s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// True when position i exists and its byte lies in [low, high]. The bounds check turns a sequence
// cut off by the end of the string into an invalid one.
bool continues(const std::string& s, std::size_t i, unsigned char low = 0x80,
               unsigned char high = 0xBF) {
    return i < s.size() && byte_at(s, i) >= low && byte_at(s, i) <= high;
}

// The length of the valid UTF-8 sequence at i, or 0 when the byte there
// does not start one: no overlong forms, no surrogates, nothing past
// U+10FFFF.
std::size_t sequence_at(const std::string& s, std::size_t i) {
    const unsigned char b = byte_at(s, i);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return continues(s, i + 1) ? 2 : 0;
    // E0 needs a second byte from A0 up, ruling out overlong forms, and ED one no higher than 9F,
    // ruling out surrogates. Likewise F0 needs 90 or more and F4 at most 8F, which caps the code
    // point at U+10FFFF.
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = b == 0xED ? 0x9F : 0xBF;
        return continues(s, i + 1, low, high) && continues(s, i + 2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
        return continues(s, i + 1, low, high) && continues(s, i + 2) && continues(s, i + 3) ? 4 : 0;
    }
    return 0;
}

bool is_control(unsigned char b) {
    return b < 0x20 || b == 0x7F;
}

std::string escaped(const char* form, unsigned char b) {
    char text[8];
    std::snprintf(text, sizeof text, form, b);
    return text;
}

} // namespace

std::string shown_token(const std::string& raw) {
    std::string shown;
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t n = sequence_at(raw, i);
        // A tab shows as \x09, and a lone 0xE9 shows as \xE9; each such byte is escaped by itself
        // and the walk moves on by one byte.
        if (n == 0 || (n == 1 && is_control(byte_at(raw, i)))) {
            shown += escaped("\\x%02X", byte_at(raw, i));
            ++i;
            continue;
        }
        if (raw[i] == '\\')
            shown += '\\';
        shown.append(raw, i, n);
        i += n;
    }
    return shown;
}

std::string json_string(const std::string& text) {
    std::string j = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequence_at(text, i);
        if (n == 0) {
            j += "\\ufffd";
            ++i;
            continue;
        }
        const unsigned char b = byte_at(text, i);
        if (b == '"' || b == '\\')
            j += std::string("\\") + static_cast<char>(b);
        else if (b == '\n')
            j += "\\n";
        else if (b == '\t')
            j += "\\t";
        else if (b == '\r')
            j += "\\r";
        else if (b < 0x20)
            j += escaped("\\u%04x", b);
        else
            j.append(text, i, n);
        i += n;
    }
    return j + "\"";
}

} // namespace tamblor::lab
