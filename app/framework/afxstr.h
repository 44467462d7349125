// CString: text held as UTF-8. Lengths, Left and Right count characters (code
// points), so that a name like "Київ" is never cut inside a letter.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "afxtypes.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    int GetLength() const;  // characters
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // Replaces every occurrence, left to right, without scanning the inserted text;
    // returns the number of replacements.
    int Replace(const CString& oldText, const CString& newText);
    int Replace(char oldChar, char newChar);
    CString Left(int count) const;   // first count characters
    CString Right(int count) const;  // last count characters

    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* other) { m_text += other ? other : ""; return *this; }
    CString& operator+=(char c) { m_text += c; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char c) { return CString(a.m_text + c); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};

// CTime: a point in time with a resolution of one second, in local time.
class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}
    CTime(int year, int month, int day, int hour, int minute, int second);

    std::time_t GetTime() const { return m_time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }
    friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }

private:
    std::tm Local() const;
    std::time_t m_time = 0;
};

// The C run time's _itoa, which this platform lacks (atoi comes from <cstdlib>).
char* _itoa(int value, char* buffer, int radix);
