/*
 * Writes results to standard output as JSON, one object a line, each naming its sort under "kind".
 * The jsonOf overloads build these objects, ContentJson fills in the values, and print sends each
 * one out. Nothing is kept between calls, so results may come in any order.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "Output.h"
#include "host/Error.h"
#include "host/Text.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;

// Visits both the content of a Value and that of a Varbind. For the types named here the exact
// overloads win over the template, which takes the rest: truth values, numbers and strings.
struct ContentJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const DateTime& time) const { return toText(time); }
    Json operator()(const std::shared_ptr<const Path>& target) const { return toText(*target); }

    // Elements go through this same visitor, so a null element becomes null, as in [2, null].
    // Starting from Json::array() makes an empty array [] and not null.
    Json operator()(const std::shared_ptr<const Value::Elements>& elements) const {
        Json array = Json::array();
        for (const Value& element : *elements) {
            array.push_back(std::visit(*this, element.content()));
        }
        return array;
    }

    template <class Plain>
    Json operator()(const Plain& plain) const {
        return plain;
    }
};

Json jsonOf(const Value& value) {
    return std::visit(ContentJson(), value.content());
}

// An array of objects keeps the order of the properties and gives each value its type, which JSON
// alone would lose: a uint16 and a uint32 of 5 both print as 5.
Json jsonOf(const Properties& properties) {
    Json array = Json::array();
    for (const auto& [name, value] : properties) {
        array.push_back({{"name", name}, {"type", typeName(value.type())}, {"value", jsonOf(value)}});
    }
    return array;
}

Json jsonOf(const char* kind, const Path& path) {
    return {{"kind", kind}, {"class", path.className}, {"path", toText(path)}};
}

Json jsonOf(const char* kind, const Instance& instance) {
    Json object = jsonOf(kind, instance.path);
    object["properties"] = jsonOf(instance.properties);
    return object;
}

/// Hardware text need not be UTF-8: a byte that is not becomes the replacement character.
void print(const Json& object) {
    // With an indent of -1 there are no line breaks between members, and those inside strings are
    // escaped, so one line is one whole object.
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

class JsonOutput final : public Output {
public:
    void instance(const Instance& instance) override { print(jsonOf("instance", instance)); }

    void path(const Path& path) override { print(jsonOf("path", path)); }

    void count(const RegisteredClass& registered, std::size_t instances) override {
        print(
            {{"kind", "count"}, {"class", registered.name}, {"namespace", registered.nameSpace}, {"count", instances}});
    }

    void methodResult(const MethodResult& result) override {
        print({{"kind", "return"},
               {"type", typeName(result.value.type())},
               {"value", jsonOf(result.value)},
               {"out", jsonOf(result.out)}});
    }

    void indication(const Instance& indication) override { print(jsonOf("indication", indication)); }

    void trap(const Trap& trap) override {
        Json varbinds = Json::array();
        for (const Varbind& varbind : trap.varbinds) {
            varbinds.push_back({{"oid", varbind.oid},
                                {"type", isText(varbind) ? "string" : "integer"},
                                {"value", std::visit(ContentJson(), varbind.value)}});
        }
        print({{"kind", "trap"}, {"number", trap.number}, {"varbinds", varbinds}});
    }

    void heading(const std::string&) override {}

    void error(const std::exception& error) override {
        Json object{{"kind", "error"}};
        // Only an Error carries a code; for other exceptions the member is left out, not set to
        // null.
        if (const auto* failed = dynamic_cast<const Error*>(&error)) {
            object["code"] = static_cast<int>(failed->code());
        }
        object["message"] = error.what();
        print(object);
    }
};

}  // namespace

std::unique_ptr<Output> makeJsonOutput() {
    return std::make_unique<JsonOutput>();
}

}  // namespace host
