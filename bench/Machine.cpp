/*
 * Sets up a described server for the measurements and drives the storage provider on it. Hardware
 * points ZOK_SERVER at a description before ObjectManager is constructed, and the Machine
 * constructor then starts the other providers and notes the classes of the storage one.
 * bringUpStorage has to come before storagePass, which runs on the worker found there.
 */
#include "Machine.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

constexpr const char* storageProvider = "ZOKTarnArray";

}  // namespace

void require(bool done, const char* what) {
    if (!done) {
        throw std::runtime_error(std::string("expected ") + what);
    }
}

ServerFile::ServerFile(const std::string& description)
    : _path(std::filesystem::temp_directory_path() / "zok-bench-XXXXXX") {
    // mkstemp replaces the X's in place, so _path holds the real name afterwards.
    const int file = mkstemp(_path.data());
    require(file >= 0, "a temporary file");
    close(file);
    rewrite(description);
}

ServerFile::~ServerFile() {
    unlink(_path.c_str());
}

void ServerFile::rewrite(const std::string& description) const {
    // Flushed before the test, so that a failed write shows in the stream's state.
    require((std::ofstream(_path) << description << std::flush).good(), "room for a description");
}

void ServerFile::letSettle() {
    std::this_thread::sleep_for(std::chrono::seconds(4));
}

Hardware::Hardware(const std::string& descriptionPath) : _variable("ZOK_SERVER", descriptionPath) {
    ZOK::description::refresh();
}

void Hardware::become(const ServerFile& file) {
    // Holding the former description keeps its address taken, so the comparison below cannot
    // mistake a new one for it.
    _former = ZOK::description::current();
    _variable.set(file.path());
    ZOK::description::refresh();
    require(ZOK::description::current() != _former, "a valid description");
}

Machine::Machine(const std::string& descriptionPath)
    : Hardware(descriptionPath),
      ObjectManager({.prefix = ZOK_BUILD_DIR, .listener = {.onIndication = [this](const auto&) { ++indications; }}}) {
    for (const std::string& provider : providers()) {
        if (provider != storageProvider) {
            start(provider);
        }
    }
    for (const host::RegisteredClass& each : classes()) {
        if (each.provider == storageProvider) {
            _storageClasses.push_back(each.name);
        }
    }
}

void Machine::startStorage() {
    start(storageProvider);
}

void Machine::bringUpStorage() {
    _worker = workers(storageProvider).at(0);
    indicationsOn();
    storagePass();
}

void Machine::storagePass() {
    work(_worker);
}

std::size_t Machine::enumerateStorage() {
    std::size_t count = 0;
    for (const std::string& name : _storageClasses) {
        count += instances(name).size();
    }
    return count;
}

}  // namespace bench
