#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

enum class ClassKind { Instance, Association, Indication };

struct RegisteredProvider {
    std::string name;
    std::string library;
};

struct RegisteredClass {
    std::string name;
    std::string nameSpace;
    ClassKind kind;
    std::string provider;
};

/// Which provider serves which class, and what each class descends from. host/providers.reg shows the format.
class Registration {
public:
    /// Throws Error, naming the file and the line.
    explicit Registration(const std::filesystem::path& file);

    /// Both in the order of the file.
    const std::vector<RegisteredProvider>& providers() const { return _providers; }
    const std::vector<RegisteredClass>& classes() const { return _classes; }

    /// Null for a class that no provider serves.
    const RegisteredClass* find(std::string_view className) const;

    /// Every class is its own ancestor.
    bool isA(std::string_view className, std::string_view ancestor) const;

    /// True for a registered class and for an ancestor of one.
    bool knows(std::string_view className) const;

private:
    void add(const std::vector<std::string>& words, std::string& nameSpace);
    void addAncestry(const std::string& className, const std::string& parent);

    std::vector<RegisteredProvider> _providers;
    std::vector<RegisteredClass> _classes;
    // Names are in lower case here.
    std::unordered_map<std::string, std::size_t> _positions;
    std::unordered_map<std::string, std::string> _parents;
};

}  // namespace host
