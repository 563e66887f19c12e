// What the ports and endpoints on both sides of a controller have in common.
#pragma once

#include <cstdint>
#include <string>

#include "common/Properties.h"

namespace ZOK {

enum class PortType : std::uint16_t { Other = 1, Embedded = 81, PciSlot = 82, Sas = 94 };
enum class UsageRestriction : std::uint16_t { FrontEndOnly = 2, NotRestricted = 4 };
enum class EndpointRole : std::uint16_t { Initiator = 2, Target = 3 };

/// ElementName and Caption.
void addCaptionedName(CmpiInstance& instance, const std::string& name);

/// ProtocolIFType and OtherTypeDescription.
void addScsiProtocol(CmpiInstance& instance);

/// Role, and the status and enabled state that every endpoint has.
void addEndpointState(CmpiInstance& instance, EndpointRole role);

}  // namespace ZOK
