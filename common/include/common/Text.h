#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace ZOK {

/// Joins texts and, in decimal, integers.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::integral<Piece> && !std::same_as<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

/// The size of a list, for "%d".
constexpr int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace ZOK
