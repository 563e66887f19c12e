// The paths by which alerts name their elements: those that the elements' own classes give, made from the records.
#pragma once

#include "zokarray/TarnArrayController.h"
#include "zokcmpi/CmpiObjectPath.h"

namespace ZOK {

CmpiObjectPath makeArrayControllerPath(const TarnArrayControllerData& data, int controllerNumber);
CmpiObjectPath makeStorageVolumePath(const TarnArrayControllerData& data, int controllerNumber,
                                     const TarnArrayLogicalDisk& drive);
CmpiObjectPath makeDiskDrivePath(const TarnArrayControllerData& data, int controllerNumber,
                                 const TarnArrayPhysicalDisk& disk);
CmpiObjectPath makeStorageEnclosurePath(int controllerNumber, const TarnArrayEnclosure& enclosure);
CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber, const TarnArrayEnclosure& enclosure);

}  // namespace ZOK
