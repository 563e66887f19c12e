/*
 * Hashes a name over its case-folded letters, so spellings that differ only in case agree.
 */
#include "zokcmpi/CmpiName.h"

namespace ZOK {

std::size_t CmpiName::hash() const {
    std::size_t hash = 0;
    for (const char letter : _text) {
        hash = hash * 31 + static_cast<unsigned char>(foldCase(letter));
    }
    return hash;
}

}  // namespace ZOK
