#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace ZOK {

constexpr char foldCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// CIM names are equal without regard to case.
constexpr bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a == b || std::equal(a.begin(), a.end(), b.begin(),
                                                         [](char x, char y) { return foldCase(x) == foldCase(y); }));
}

/// The name of a namespace, class, key, property, role or method. A null text gives the empty name.
class CmpiName {
public:
    CmpiName() = default;
    CmpiName(const char* text) : _text(text != nullptr ? text : "") {}
    CmpiName(std::string_view text) : _text(text) {}
    CmpiName(std::string text) : _text(std::move(text)) {}

    const std::string& str() const { return _text; }
    const char* c_str() const { return _text.c_str(); }
    bool empty() const { return _text.empty(); }
    std::size_t hash() const;

    friend bool operator==(const CmpiName& a, const CmpiName& b) { return sameName(a._text, b._text); }

private:
    std::string _text;
};

/// Lets names and paths be the keys of unordered containers.
struct CmpiHash {
    std::size_t operator()(const auto& value) const { return value.hash(); }
};

}  // namespace ZOK
