/*
 * Writes results as text on standard output, and errors on standard error. Instances, method
 * results, indications and traps become a title with aligned rows, which block prints; paths and
 * counts take a line each. The object remembers whether a block has been printed and which group
 * of counts came last, so the order of calls shapes the layout.
 */
#include <algorithm>
#include <iomanip>
#include <iostream>

#include "Output.h"
#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

constexpr int countWidth = 7;

struct Row {
    std::string name;
    std::string type;
    std::string value;
};

// The first pass finds the longest name and type in bytes, and the second pads to them: "Id" in a
// list with "Name" gets two more spaces. The value comes last and needs no padding.
void printAligned(const std::vector<Row>& rows) {
    std::size_t nameWidth = 0;
    std::size_t typeWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        typeWidth = std::max(typeWidth, row.type.size());
    }
    for (const Row& row : rows) {
        std::cout << std::left << "  " << std::setw(static_cast<int>(nameWidth)) << row.name << "  "
                  << std::setw(static_cast<int>(typeWidth)) << row.type << "  " << row.value << '\n';
    }
}

std::vector<Row> rowsOf(const Properties& properties) {
    std::vector<Row> rows;
    for (const Property& property : properties) {
        rows.push_back({property.name, typeName(property.value.type()), toText(property.value)});
    }
    return rows;
}

class TextOutput final : public Output {
public:
    void instance(const Instance& instance) override { block(toText(instance.path), rowsOf(instance.properties)); }

    void path(const Path& path) override { std::cout << path << '\n'; }

    void count(const RegisteredClass& registered, std::size_t instances) override {
        // A title appears whenever the provider or namespace differs from that of the previous
        // count, so the classes of one group must come in succession to share a title.
        if (const std::string group = registered.provider + " in " + registered.nameSpace; group != _group) {
            block(group, {});
            _group = group;
        }
        // The alignment is set each time because printAligned leaves the stream at left. A count
        // of 12 gets five spaces before it.
        std::cout << std::right << std::setw(countWidth) << instances << "  " << registered.name << '\n';
    }

    void methodResult(const MethodResult& result) override {
        block("return " + typeName(result.value.type()) + ' ' + toText(result.value), rowsOf(result.out));
    }

    void indication(const Instance& indication) override {
        block("indication " + toText(indication.path), rowsOf(indication.properties));
    }

    void trap(const Trap& trap) override {
        std::vector<Row> rows;
        for (const Varbind& varbind : trap.varbinds) {
            rows.push_back({varbind.oid, isText(varbind) ? "string" : "integer", valueText(varbind)});
        }
        block("trap " + std::to_string(trap.number), rows);
    }

    void heading(const std::string& title) override { block("== " + title, {}); }

    void error(const std::exception& error) override {
        std::string message = error.what();
        if (const auto* failed = dynamic_cast<const Error*>(&error)) {
            // Gives "CMPI code 6 (not found): message", and ends at the bracket when the message
            // is empty.
            message = "CMPI code " + std::to_string(failed->code()) + " (" + std::string(meaningOf(failed->code())) +
                      (message.empty() ? ")" : "): ") + message;
        }
        std::cerr << "zokhost: " << message << '\n';
    }

private:
    void block(const std::string& title, const std::vector<Row>& rows) {
        // The blank line separates blocks, so the first has none before it.
        std::cout << (_first ? "" : "\n") << title << '\n';
        _first = false;
        printAligned(rows);
    }

    bool _first = true;
    std::string _group;
};

}  // namespace

std::unique_ptr<Output> makeTextOutput() {
    return std::make_unique<TextOutput>();
}

}  // namespace host
