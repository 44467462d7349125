#include "afxstr.h"

#include <cstdlib>

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character with the given index, or the text's size.
std::size_t OffsetOfCharacter(const std::string& text, int index) {
    std::size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        if (!IsContinuationByte(text[offset]) && seen++ == index) return offset;
    }
    return text.size();
}

}  // namespace

int CString::GetLength() const {
    int count = 0;
    for (char c : m_text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

int CString::Replace(const CString& oldText, const CString& newText) {
    if (oldText.m_text.empty()) return 0;
    std::string result;
    int count = 0;
    std::size_t from = 0;
    for (std::size_t at; (at = m_text.find(oldText.m_text, from)) != std::string::npos;) {
        result.append(m_text, from, at - from);
        result += newText.m_text;
        from = at + oldText.m_text.size();
        ++count;
    }
    if (count == 0) return 0;
    result.append(m_text, from, std::string::npos);
    m_text = std::move(result);
    return count;
}

int CString::Replace(char oldChar, char newChar) {
    int count = 0;
    for (char& c : m_text) {
        if (c == oldChar) { c = newChar; ++count; }
    }
    return count;
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_text.substr(0, OffsetOfCharacter(m_text, count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    int length = GetLength();
    if (count >= length) return *this;
    return CString(m_text.substr(OffsetOfCharacter(m_text, length - count)));
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    m_time = std::mktime(&parts);
}

std::tm CTime::Local() const {
    std::tm parts{};
    localtime_r(&m_time, &parts);
    return parts;
}

char* _itoa(int value, char* buffer, int radix) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (radix < 2 || radix > 36) { buffer[0] = '\0'; return buffer; }
    // Work on the magnitude as unsigned, so that the minimum value has one.
    unsigned int magnitude = value < 0 && radix == 10 ? 0u - static_cast<unsigned int>(value)
                                                      : static_cast<unsigned int>(value);
    char reversed[34];
    int length = 0;
    do {
        reversed[length++] = digits[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    char* out = buffer;
    if (value < 0 && radix == 10) *out++ = '-';
    while (length > 0) *out++ = reversed[--length];
    *out = '\0';
    return buffer;
}
