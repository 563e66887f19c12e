#pragma once

#include <string>

#include "common/Constants.h"
#include "common/Text.h"
#include "model/StorageInstance.h"
#include "zokbase/ZOKUtil.h"

namespace ZOK {

/// The frame of the view classes.
class ViewInstance : public ControllerInstance {
protected:
    using ControllerInstance::ControllerInstance;

    /// What the hypervisor calls the controller, such as "CVTA1".
    std::string adapterName() const { return concat("CVTA", getControllerNumber()); }

    /// The path of a device of the computer system.
    CmpiObjectPath devicePath(std::string deviceId) const {
        CmpiObjectPath path = withClassKeys(newPath(), "DeviceID", std::move(deviceId));
        path.addKey("SystemCreationClassName", computerSystemClassName);
        path.addKey("SystemName", ZOKUtil::getHostName());
        return path;
    }
};

}  // namespace ZOK
