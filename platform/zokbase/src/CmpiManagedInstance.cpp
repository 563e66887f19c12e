/*
 * Holds the logger, namespace and class name of a managed instance, and makes its local paths from
 * the last two.
 */
#include "zokbase/CmpiManagedInstance.h"

#include "zokbase/ZOKUtil.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {

CmpiManagedInstance::CmpiManagedInstance(const Logger& log, std::string_view nameSpace, std::string_view className)
    : _log(log.forClass(className)), _nameSpace(nameSpace), _className(className) {
    _log.info("cxtor()");
}

CmpiManagedInstance::~CmpiManagedInstance() {
    _log.info("dxtor()");
}

CmpiObjectPath CmpiManagedInstance::newPath() const {
    return ZOKUtil::makeLocalPath(_nameSpace, _className);
}

// Does not return: the text is logged, then thrown as a CmpiStatus with CMPI_RC_ERROR_SYSTEM.
void CmpiManagedInstance::fail(const char* text) const {
    _log.error("%s", text);
    throw CmpiStatus(CMPI_RC_ERROR_SYSTEM, text);
}

}  // namespace ZOK
