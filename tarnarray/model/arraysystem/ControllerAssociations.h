// The associations among the instances that model one controller.
#pragma once

#include "model/arraysystem/ArraySystem.h"
#include "zokbase/CmpiManagedAssociation.h"

namespace ZOK {

class ZOK_TAComputerSystemArraySystem final : public Association {
public:
    ZOK_TAComputerSystemArraySystem(const Logger& log, std::string_view ns, const CmpiObjectPath& computerSystem,
                                    const ZOK_TAArraySystem* system)
        : Association(log, ns, "ZOK_TAComputerSystemArraySystem", {"GroupComponent", computerSystem},
                      {"PartComponent", system}) {}
};

}  // namespace ZOK
