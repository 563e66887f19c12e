/*
 * Prints associations one to a line under their class name, so that a test can compare whole link
 * tables with a literal.
 */
#include "support/Links.h"

#include <gtest/gtest.h>

namespace support {
namespace {

std::string lineOf(const host::Instance& association) {
    std::string line;
    host::Properties references;
    for (const auto& [name, value] : association.properties) {
        line += (line.empty() ? "" : " ") + name + '=';
        if (value.type() == CMPI_ref) {
            references.push_back({name, value});
            // The last key stands for the whole target, as in "Name=Class(key)". It has to exist
            // and be a string.
            line += value.reference().className + '(' + value.reference().keys.back().value.string() + ')';
        } else {
            line += host::typeName(value.type()) + '(' + host::toText(value) + ')';
        }
    }
    // Does not stop the test, so the line still reaches the comparison.
    EXPECT_TRUE(association.path.keys == references) << "the keys of " << line;
    return line;
}

}  // namespace

Text links(host::ObjectManager& manager, const std::vector<std::string>& classes) {
    std::vector<std::string> lines;
    for (const std::string& className : classes) {
        lines.push_back(className);
        for (const host::Instance& association : manager.instances(className)) {
            lines.push_back(lineOf(association));
        }
    }
    return Text(std::move(lines));
}

}  // namespace support
