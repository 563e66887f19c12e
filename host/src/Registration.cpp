/*
 * Reads a registration file into lists of providers and classes and a map of parents, then answers
 * lookups by class name without regard to case. The constructor splits each line into words and
 * passes them to add(), which carries the current namespace from line to line and assigns each
 * registered class to the provider named last. Order in the file therefore matters: a provider,
 * then a namespace, then its classes.
 */
#include "host/Registration.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/Error.h"
#include "host/Value.h"

namespace host {
namespace {

struct Kind {
    std::string_view word;
    ClassKind kind;
};

constexpr std::array kinds{
    Kind{"instance", ClassKind::Instance},
    Kind{"association", ClassKind::Association},
    Kind{"indication", ClassKind::Indication},
};

// Without a '#', find() gives npos and the whole line is kept. "instance A B # note" yields three
// words; a blank or comment line yields none.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

Registration::Registration(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) {
        throw Error(CMPI_RC_ERR_FAILED, file.string() + ": cannot be read");
    }
    std::string nameSpace;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            if (const auto words = wordsOf(line); !words.empty()) {
                add(words, nameSpace);
            }
        } catch (const Error& error) {
            // The error keeps its code and gains the file name and line number, counted from 1.
            throw Error(error.code(), file.string() + ':' + std::to_string(number) + ": " + error.what());
        }
    }
}

void Registration::add(const std::vector<std::string>& words, std::string& nameSpace) {
    const std::string& keyword = words.front();
    const std::string parent = words.size() == 3 ? words[2] : "";
    const bool namesClass = words.size() == 2 || words.size() == 3;
    const auto* kind = std::ranges::find(kinds, keyword, &Kind::word);

    if (keyword == "provider" && words.size() == 3) {
        _providers.push_back({words[1], words[2]});
        // A new provider has to name its own namespace, or its classes would land in that of the
        // provider before it.
        nameSpace.clear();
    } else if (keyword == "namespace" && words.size() == 2 && !_providers.empty()) {
        nameSpace = words[1];
    } else if (keyword == "class" && namesClass) {
        // Such a class is known as an ancestor, but find() does not return it.
        addAncestry(words[1], parent);
    } else if (kind != kinds.end() && namesClass && !nameSpace.empty()) {
        addAncestry(words[1], parent);
        // The index is that of the element pushed next. addAncestry() has already refused
        // duplicates, so this key is new.
        _positions.emplace(lowerCase(words[1]), _classes.size());
        _classes.push_back({words[1], nameSpace, kind->kind, _providers.back().name});
    } else {
        throw Error(CMPI_RC_ERR_FAILED, "malformed or misplaced line");
    }
}

// A parent comes before its children, which rules out both misspellings and cycles.
void Registration::addAncestry(const std::string& className, const std::string& parent) {
    if (!parent.empty() && !knows(parent)) {
        throw Error(CMPI_RC_ERR_FAILED, "unknown parent " + parent);
    }
    // Keys are in lower case, so "Disk" and "disk" clash. A class without a parent is stored with
    // an empty one.
    if (!_parents.emplace(lowerCase(className), lowerCase(parent)).second) {
        throw Error(CMPI_RC_ERR_FAILED, className + " is named twice");
    }
}

const RegisteredClass* Registration::find(std::string_view className) const {
    const auto position = _positions.find(lowerCase(className));
    return position == _positions.end() ? nullptr : &_classes[position->second];
}

// Climbs from the class to its root, whose empty parent matches no row and ends the loop. With b
// under a, isA("B", "a") visits b, then a, and returns true.
bool Registration::isA(std::string_view className, std::string_view ancestor) const {
    for (auto row = _parents.find(lowerCase(className)); row != _parents.end(); row = _parents.find(row->second)) {
        if (sameName(row->first, ancestor)) {
            return true;
        }
    }
    // A class that is not in the map still counts as itself.
    return sameName(className, ancestor);
}

bool Registration::knows(std::string_view className) const {
    return _parents.contains(lowerCase(className));
}

}  // namespace host
