#pragma once

#include <vector>

#include "model/arraysystem/ArraySystem.h"

namespace ZOK {

/// All array systems of the server, with the worst of their statuses.
class ZOK_TAStorageSpecificCollection final : public CmpiManagedInstance {
public:
    ZOK_TAStorageSpecificCollection(const Logger& log, std::string_view ns)
        : CmpiManagedInstance(log, ns, "ZOK_TAStorageSpecificCollection") {}

    CmpiObjectPath getPath() const override;
    CmpiInstance getInstance() const override;

    /// Derives the group status anew. The array systems must have derived theirs.
    void manageDynamic(bool indicationsActive, const std::vector<ZOK_TAArraySystem*>& systems);

private:
    void _logChange(bool indicationsActive, OperationalStatus status) const;

    OperationalStatus _groupStatus = OperationalStatus::Ok;
    bool _firstChangePending = true;
};

}  // namespace ZOK
