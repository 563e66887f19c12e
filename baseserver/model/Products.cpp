/*
 * Turns system and blade records into product instances. Each derived constructor reads its record
 * through tryRead into a label of optional strings, and the shared getPath and getInstance work
 * from that label alone. Four of the five label fields are keys; the SKU number is a plain
 * property.
 */
#include "model/Products.h"

namespace ZOK {

CmpiObjectPath Product::getPath() const {
    auto path = newPath();
    // Skips a part without a value, so a label that lacks just the serial number gives a path of
    // three keys: Vendor, Name and Version.
    const auto addKey = [&path](const char* name, const std::optional<std::string>& value) {
        if (value) {
            path.addKey(name, *value);
        }
    };
    addKey("Vendor", _label.vendor);
    addKey("Name", _label.name);
    addKey("IdentifyingNumber", _label.identifyingNumber);
    addKey("Version", _label.version);
    return path;
}

CmpiInstance Product::getInstance() const {
    auto instance = newInstance();
    instance.addKeyProperty("Vendor");
    instance.addKeyProperty("Name");
    // Not among the keys of getPath, so its value is passed here, while the keys are given by
    // name.
    instance.addOptional("SKUNumber", _label.skuNumber);
    instance.addKeyProperty("IdentifyingNumber");
    instance.addKeyProperty("Version");
    return instance;
}

ZOK_AggregateProduct::ZOK_AggregateProduct(const Logger& log, std::string_view ns, const SystemRecord& system)
    : Product(log, ns, "ZOK_AggregateProduct",
              {.vendor = tryRead(system, &SystemRecord::getManufacturer),
               .name = tryRead(system, &SystemRecord::getSystemProductName),
               .skuNumber = tryRead(system, &SystemRecord::getSystemSKUNumber),
               .identifyingNumber = tryRead(system, &SystemRecord::getSystemSerialNumber),
               .version = tryRead(system, &SystemRecord::getSystemHWVersion)}) {}

ZOK_ServerProduct::ZOK_ServerProduct(const Logger& log, std::string_view ns, const BladeRecord& blade)
    : Product(log, ns, "ZOK_ServerProduct",
              {.vendor = tryRead(blade, &BladeRecord::getManufacturer),
               .name = tryRead(blade, &BladeRecord::getChassisVersion),
               .skuNumber = tryRead(blade, &BladeRecord::getChassisSKUNumber),
               .identifyingNumber = tryRead(blade, &BladeRecord::getChassisSerialNumber),
               .version = tryRead(blade, &BladeRecord::getChassisVersion)}) {}

}  // namespace ZOK
