#include "model/disk/DriveCage.h"

#include <array>

#include "common/Properties.h"
#include "common/Table.h"
#include "common/Text.h"
#include "model/LocationKind.h"
#include "model/disk/DiskTexts.h"

namespace ZOK {
namespace {

constexpr std::array duplexPositions{
    Entry{DuplexLocation::NonDuplex, "Non Duplex"},
    Entry{DuplexLocation::Top, "Duplex Top"},
    Entry{DuplexLocation::Bottom, "Duplex Bottom"},
};

void addPorts(CmpiInstance& instance, const PhysicalPaths& paths) {
    auto ports = makeCmpiArray(paths.size(), CMPI_string);
    auto kinds = makeCmpiArray(paths.size(), CMPI_uint16);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ports.setElementAt(i, paths[i].getPort());
        kinds.setElementAt(i, LocationKind::Port);
    }
    instance.addProperty("LocationInformation", std::move(ports));
    instance.addProperty("LocationInfoDesc", std::move(kinds));
}

}  // namespace

CmpiObjectPath ZOK_TADriveCage::getPath() const {
    return withClassKeys(newPath(), "Tag", concat(getClassName(), '-', key()));
}

CmpiInstance ZOK_TADriveCage::getInstance() const {
    const auto enclosure = findEnclosure();
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("SerialNumber", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("Name", orNotAvailable(enclosure.getSerialNumber()));
    instance.addProperty("ElementName", "Port: " + pathsToPortStr(enclosure.getPaths()));
    instance.addUnlessEmpty("Manufacturer", enclosure.getManufacturer());
    instance.addUnlessEmpty("Model", enclosure.getModel());
    instance.addProperty("PartNumber", notAvailable);
    instance.addProperty("Version", notAvailable);
    instance.addProperty("Description", "Tarn Array Drive Cage");
    instance.addProperty("RemovalConditions", RemovalConditions::NotApplicable);
    instance.addProperty("BackplaneSpeed", low16(enclosure.getBackplaneSpeed()));
    instance.addProperty("DriveBays", enclosure.getDriveBays());
    instance.addProperty("DuplexLocation", low16(enclosure.getDuplexLocation()));
    return instance;
}

CmpiObjectPath ZOK_TADriveCageLocation::getPath() const {
    return withLocationKeys(newPath(), std::string(getClassName()), key());
}

CmpiInstance ZOK_TADriveCageLocation::getInstance() const {
    constexpr std::string_view title = "Drive Cage";
    const auto enclosure = findEnclosure();
    auto instance = newInstance();
    instance.addKeyProperties();
    instance.addProperty("Caption", title);
    instance.addProperty("Description", title);
    instance.addProperty("ElementName", title);
    if (const auto* position = findRow(duplexPositions, enclosure.getDuplexLocation())) {
        instance.addProperty("ElementLocationTag", position->value);
    }
    instance.addProperty("ElementLocationTagDesc", LocationKind::DuplexPosition);
    addPorts(instance, _paths);
    return instance;
}

}  // namespace ZOK
