/*
 * Runs one controller's detection pass: it gathers what the stages share, reports the snapshot's
 * faults on the first pass, then looks for changes in the controller and after that in its
 * enclosures, disks and logical drives.
 */
#include "alerts/Detection.h"

#include "common/Read.h"
#include "model/arraysystem/ArrayController.h"

namespace ZOK {

void ZOK_TAArrayController::manageDynamic(bool indicationsActive, const CmpiContext& context, ChangeLists& lists,
                                          const CmpiManagedInstanceCollection& instances) {
    logManageDynamic(log(), indicationsActive);
    const Detection run{
        .log = log(),
        .controllerNumber = getControllerNumber(),
        .controller = *getController(),
        .serialNumber = readOr(lastData(), &TarnArrayControllerData::getControllerSerialNumber),
        .indicationsActive = indicationsActive,
        .alerter = Alerter(log(), *this, instances, context),
        .lists = lists,
    };
    if (first_status) {
        reportFirstStatus(run);
        first_status = false;  // only now: after a failure, an alert had better repeat than be lost
    }
    log().info("after first_status check");
    // Has to follow the first report, which reads the snapshot that this call replaces.
    detectControllerChanges(run);
    detectDiskVectorChanges(run);
    log().info("return manageDynamic");
}

}  // namespace ZOK
