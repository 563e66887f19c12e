// Access to the system firmware. Reads and getters return 0 when they filled their argument.
#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>

#include "records/Record.h"
#include "serverdata/Readings.h"
#include "zoklog/Logger.h"

namespace ZOK {

// Values of the boot indicator.
inline constexpr int bootsLegacy = 1;
inline constexpr int bootsUefi = 2;

/// One firmware image.
class SFWKDADataObject : public Record<readings::Firmware> {
public:
    using Record::Record;
    explicit SFWKDADataObject(const Logger& /*log*/) {}

    int getSFWElementName(std::string& out) const { return fill(out, now().name); }
    int getSFWCaption(std::string& out) const { return fill(out, now().caption); }
    int getSFWVersion(std::string& out) const { return fill(out, now().version); }
    int getSFWMajminVersion(std::string& out) const { return fill(out, now().majorMinor); }
    int getSFWIdentityInfo(std::string& out) const { return fill(out, now().identityInfo); }
    int getSFWReleaseDate(std::time_t& out) const { return fill(out, now().releaseDate); }
    int getSFWBootIndicator(int& out) const { return fill(out, now().bootIndicator); }
    int getSFWActive(bool& out) const { return fill(out, now().active); }
};

class SFWKDA {
public:
    int getFirstData(SFWKDADataObject& record);
    int getNextData(SFWKDADataObject& record);

private:
    std::size_t _position = 0;
};

/// Null when the firmware cannot be reached.
std::unique_ptr<SFWKDA> sfwKDAFactory(const Logger& log);

}  // namespace ZOK
