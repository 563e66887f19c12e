/*
 * Checks for and writes the file that records an announced boot.
 */
#include "core/BootMarker.h"

#include <sys/stat.h>

#include <cstdio>

namespace ZOK {

constinit const char* osStartUpFile = "/opt/cvn/cvn-zok/os-start-up.txt";

// Existence alone counts: the text is not read, so even an empty file marks the boot as announced.
bool bootMarkerExists() {
    struct stat status {};
    return stat(osStartUpFile, &status) == 0;
}

void writeBootMarker(const Logger& log, const std::string& lastBootUpTime) {
    const std::string content =
        "OS boot completed Indication is sent.\n"
        " This file is used for sending boot up indication. Do not delete this file manually. \n" +
        lastBootUpTime;

    // The "w" replaces an earlier marker, and the "e" closes the descriptor in any program this
    // process executes.
    std::FILE* file = std::fopen(osStartUpFile, "we");
    if (file == nullptr) {
        log.info("Error opening File %s", osStartUpFile);
        return;
    }
    // The whole text is one item, so a partial write returns 0.
    const bool written = std::fwrite(content.data(), content.size(), 1, file) == 1;
    const bool closed = std::fclose(file) == 0;  // so short a text reaches the disk only now
    if (written && closed) {
        log.info("write operation sucessfull,BootUpTime: %s File name: %s", lastBootUpTime.c_str(), osStartUpFile);
    } else {
        log.info("write operation failed,BootUpTime: %s File name: %s", lastBootUpTime.c_str(), osStartUpFile);
    }
}

}  // namespace ZOK
