// The controller's own data against their snapshot.
#include <array>
#include <cinttypes>

#include "alerts/ChangeTable.h"

namespace ZOK {
namespace {

using Data = TarnArrayControllerData;
namespace bit = controllerChange;

// Compares the values that readOr gives, where an unreadable status counts as 0. A change from 0
// to unreadable is therefore logged by followChanges, which logs before it calls the effect, but
// raises no alert.
void alertOperationalStatus(const Detection& run, const Data& old, const Data& current) {
    // The bit is also set when a status of 0 becomes unreadable.
    constexpr auto status = &Data::getControllerOperationalStatus;
    if (run.indicationsActive && readOr(old, status) != readOr(current, status)) {
        run.log.info("send controller operational status changed indication");
        run.alerter.controller(current);
    }
}

// Rows run in this order, which is thus the order of the log lines and the alerts. A row without
// an effect only logs. The battery, cache, self-test and key memory rows alert even while
// indications are inactive; the operational status needs them active.
constexpr auto controllerChanges = std::to_array<ChangeRow<Data>>({
    {bit::operationalStatus, "Op Status", named<&Data::getControllerOperationalStatus, Data::operationalStatusToStr>,
     alertOperationalStatus},
    {bit::firmwareVersion, "FW", plain<&Data::getFWVersion>},
    {bit::manufacturer, "Mfg", plain<&Data::getManufacturer>},
    {bit::model, "Model", plain<&Data::getModel>},
    {bit::batteryStatus, "Battery Status", named<&Data::getBatteryStatus, Data::batteryStatusToStr>,
     alertAlways<&Alerter::battery>},
    {bit::cacheBoardPresent, "Cache Board Present", named<&Data::getCacheBoardPresent, Data::presenceToStr>},
    {bit::cacheHasBattery, "Cache Has Battery", named<&Data::getCacheHasBattery, Data::presenceToStr>},
    {bit::cacheStatus, "Cache Status", named<&Data::getCacheStatus, Data::cacheStatusToStr>,
     alertAlways<&Alerter::cache>},
    {bit::cacheParityReadErrors, "Parity Cache Read Errors", plain<&Data::getCacheParityReadErrors>},
    {bit::cacheParityWriteErrors, "Parity Cache Write Errors", plain<&Data::getCacheParityWriteErrors>},
    {bit::rebuildPriority, "Rebuild Priority", named<&Data::getRebuildPriority, Data::priorityToStr>},
    {bit::expandPriority, "Expand Priority", named<&Data::getExpandPriority, Data::priorityToStr>},
    {bit::sasPorts, "Number of SAS Ports", plain<&Data::getNumberOfSASPorts>},
    {bit::scsiBuses, "Number of SCSI Buses", plain<&Data::getNumberOfSCSIBuses>},
    {bit::cacheState, "Cache State", named<&Data::getCacheState, Data::cacheStateToStr>},
    {bit::encryptionSelfTest, "Encrypt Self Test Status", plain<&Data::getEncryptionSelfTestStatus>,
     alertAlways<&Alerter::encryptionSelfTest>},
    {bit::encryptionCSPNvram, "Encrypt CSPNvram Status", plain<&Data::getEncryptionCSPNvramStatus>,
     alertAlways<&Alerter::keyMemory>},
});

}  // namespace

void detectControllerChanges(const Detection& run) {
    // The count is read before the data. Should the data be refreshed in between, the older count
    // is stored and the next pass compares again; read the other way round, that refresh would
    // count as consumed unseen.
    const std::uint32_t count = run.controller.getControllerDataCount();
    const std::uint32_t consumed = run.controller.getConsumedControllerDataCount();
    // Tests for a difference, not for a larger count, so a counter that starts again at a lower
    // value is noticed too.
    if (count == consumed) {
        return;
    }
    run.log.info("Controller Data count changed: Old: %" PRIu32 " New: %" PRIu32, consumed, count);

    const Data old = lastDataOf(run.controller);
    const Data current = run.controller.getTAData();
    if (const ChangeMask mask = current.compare(old); mask != 0) {
        run.log.info("Controller data changed");
        // No row of the table has this bit, so the whole mask is logged here in hexadecimal.
        if (isChangeBitSet(mask, bit::unexpected)) {
            run.log.info("Unexpected TA %s Data Changed ChangeMask: 0x%x", run.serialNumber.c_str(), mask);
        }
        followChanges(run, concat("TA ", run.serialNumber, " Data").c_str(), controllerChanges, mask, old, current);
    }
    // Reached with an empty mask too, so an unchanged record is not compared again until the count
    // moves. The alerts above still saw the old snapshot; after these two calls lastDataOf gives
    // the new one, also to the alerter in the disk stage.
    run.controller.setConsumedControllerDataCount(count);
    run.controller.setLastTAData(current);
    run.log.info("after controller check");
}

}  // namespace ZOK
