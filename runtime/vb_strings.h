#pragma once
#include <string>
#include <vector>

// The host language's string functions. Texts are UTF-8 inside the system; positions and
// lengths count UTF-16 units as the host does, 1-based.
namespace palvex::vb {

std::u16string ToUtf16(const std::string& s);
std::string ToUtf8(const std::u16string& s);

long Len(const std::string& s);
std::string Left(const std::string& s, long n);
std::string Right(const std::string& s, long n);
std::string Mid(const std::string& s, long start);            // start < 1: error 5
std::string Mid(const std::string& s, long start, long length);
// InStr(start, s, find): 1-based position or 0; empty find gives start.
long InStr(long start, const std::string& s, const std::string& find);
inline long InStr(const std::string& s, const std::string& find) { return InStr(1, s, find); }
std::string Replace(const std::string& s, const std::string& find, const std::string& with);
// Split on every delimiter; "" gives no items.
std::vector<std::string> Split(const std::string& s, const std::string& delimiter);
std::string Trim(const std::string& s);
std::string UCase(const std::string& s);

// "\r\n", the line break of messages and files.
inline constexpr const char* kCrLf = "\r\n";

}  // namespace palvex::vb
