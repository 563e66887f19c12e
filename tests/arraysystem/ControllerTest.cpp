// The controller as a device, a package, a product and a place, with its software and licences.
#include "Controllers.h"

namespace support {
namespace {

constexpr const char* arrayController = "ZOK_TAArrayController";
constexpr const char* portController = "ZOK_TAPortController";
constexpr const char* systemLocation = "ZOK_TAArraySystemLocation";
constexpr const char* controllerLocation = "ZOK_TAArrayControllerLocation";
constexpr const char* driver = "ZOK_TASoftwareIdentityDriver";

const std::vector<std::string> statusProperties{"OperationalStatus", "HealthState", "StatusDescriptions"};

/// The lines from that of the given property on.
Text textFrom(const host::Instance& instance, std::string_view first) {
    const auto start = std::ranges::find(instance.properties, first, &host::Property::name);
    return text(host::Instance{instance.path, {start, instance.properties.end()}});
}

TEST(ArrayController, PassesEachReadingOnInItsOwnProperty) {
    Rig rig = rigWith(R"([{
        "serialNumber": "SN1", "location": {"type": "PCI slot", "slot": 3}, "operationalStatus": "ok",
        "kprSupported": 11, "rebuildPriority": 12, "expandPriority": 13, "status": 14, "temperature": -15,
        "sasPorts": 16, "internalPorts": 17, "externalPorts": 18, "hbaModeSupported": true, "sanitizeErase": true,
        "cache": {
            "batteryStatus": 21, "board": 22, "battery": 23, "parityReadErrors": 70024, "parityWriteErrors": 70025,
            "serialNumber": "C26", "extendedSizeTotal": 8000000027, "readPercent": 28, "writePercent": 29,
            "sizeInBytes": 70030, "temperature": 31, "superCapTemperature": 32, "backupPowerSource": 33, "status": 34,
            "state": 35, "operationalStatus": 36,
            "splitWriteSize": 1, "splitReadSize": 1, "sizeTotal": 1, "readCacheStatus": 1
        },
        "encryption": {
            "status": [41], "selfTest": 42, "cspNvram": 43, "controllerPasswordSet": 44, "cryptoOfficerPasswordSet": 45,
            "controllerPasswordAvailable": 46, "firmwareLock": 47, "unencryptedDrivePolicy": 48,
            "encryptedDrivePolicy": 49
        }
    }])");
    const host::Instance controller = rig.only(arrayController);
    EXPECT_EQ(keys(controller.path), R"(
        CreationClassName string "ZOK_TAArrayController"
        Name string "SN1"
    )");
    EXPECT_EQ(text(controller), R"(
        CreationClassName string "ZOK_TAArrayController"
        ElementName string "Tarn Array in Slot 3"
        Name string "SN1"
        NameFormat string "Other"
        OtherIdentifyingInfo string[] ["Tarn Array in Slot 3"]
        IdentifyingDescriptions string[] ["Other Vendor Specific Name"]
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Array controller is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        Dedicated uint16[] [0]
        KPRSupported uint16 11
        RebuildPriority uint16 12
        BatteryStatus uint16 21
        CacheBoardPresent uint16 22
        CacheHasBattery uint16 23
        CacheParityReadErrors uint32 70024
        CacheParityWriteErrors uint32 70025
        CacheSerialNumber string "C26"
        ExtendedCacheSizeTotal uint64 8000000027
        CacheReadPercent uint16 28
        CacheWritePercent uint16 29
        CacheSizeTotal uint32 70030
        ControllerTemperature sint32 -15
        CacheModuleTemperature sint32 31
        SuperCapTemperature sint32 32
        ExpandPriority uint16 13
        NumberOfPorts uint16 16
        NumberOfInternalPorts uint16 17
        NumberOfExternalPorts uint16 18
        AcceleratorBackupPowerSource uint16 33
        CacheStatus uint16 34
        CacheState uint16 35
        ControllerStatus uint16 14
        CacheOperationalStatus uint16 36
        EncryptionStatus uint16[] [41]
        EncryptSelfTestStatus uint16 42
        EncryptCSPNvramStatus uint16 43
        EncryptCntlrPwdSetStatus uint16 44
        EncryptCryptoOfficerPwdSetStatus uint16 45
        EncryptedCntlrPwdAvailStatus uint16 46
        EncryptFWLockStatus uint16 47
        UnencryptedLogicalDrvCreationPolicy uint16 48
        EncryptedLogicalDrvCreationPolicy uint16 49
        IsHBAModeSupported boolean true
        IsHBAModeEnabled boolean false
        IsSanitizeEraseSupported boolean true
    )");
}

TEST(ArrayController, GivesASplitCacheInSizesAndLeavesOutWhatCannotBeRead) {
    Rig rig = rigWith(R"([{"hbaModeEnabled": true, "cache": {
        "splitSupported": true, "splitWriteSize": 2, "splitReadSize": 3, "sizeTotal": 4, "readCacheStatus": 5,
        "readPercent": 1, "writePercent": 1, "sizeInBytes": 1
    }}])");
    EXPECT_EQ(textFrom(rig.only(arrayController), "Dedicated"), R"(
        Dedicated uint16[] [0]
        IsSplitCacheSupported boolean true
        SplitWriteSize uint32 2
        SplitReadSize uint32 3
        CacheSizeTotal uint32 4
        ReadCacheStatus uint16 5
        IsHBAModeSupported boolean false
        IsSanitizeEraseSupported boolean false
    )");
}

TEST(ArrayController, EndsTheEncryptionCodesAtTheFirstZero) {
    Rig rig = rigWith(R"([{"encryption": {"status": [0, 7]}}, {"encryption": {"status": [3, 5, 0, 7]}},
                          {"encryption": {"status": [1, 2, 3, 4, 5, 6, 7, 8]}}])");
    EXPECT_EQ(table(rig.instances(arrayController), {"EncryptionStatus"}), R"(
        [0]
        [3, 5]
        [1, 2, 3, 4, 5, 6, 7, 8]
    )");
}

TEST(Controllers, ReportTheOperationalStatusEachInItsOwnWords) {
    Rig rig = rigWith(R"([{"operationalStatus": 2}, {"operationalStatus": 3}, {"operationalStatus": 4},
                          {"operationalStatus": -1}, {}])");
    EXPECT_EQ(table(rig.instances(arrayController), statusProperties), R"(
        [3] 10 ["Array controller Degraded"]
        [6] 20 ["Array controller Failed"]
        [0] 0 ["Array controller Unknown"]
        [0] 0 ["Array controller Unknown"]
        [0] 0 ["Array controller Unknown"]
    )");
    EXPECT_EQ(table(rig.instances(portController), statusProperties), R"(
        [3] 10 ["Port controller Degraded"]
        [6] 20 ["Port controller Failed"]
        [0] 0 ["Port controller Unknown"]
        [0] 0 ["Port controller Unknown"]
        [0] 0 ["Port controller Unknown"]
    )");
}

TEST(PortController, HasItsKeysAndProperties) {
    Rig rig = rigWith(oneCard);
    const host::Instance controller = rig.only(portController);
    EXPECT_EQ(keys(controller.path), R"(
        CreationClassName string "ZOK_TAPortController"
        SystemCreationClassName string "ZOK_TAArraySystem"
        SystemName string "SN1"
        DeviceID string "SN1"
    )");
    EXPECT_EQ(text(controller), R"(
        CreationClassName string "ZOK_TAPortController"
        SystemCreationClassName string "ZOK_TAArraySystem"
        SystemName string "SN1"
        ElementName string "Tarn Array in Slot 3"
        DeviceID string "SN1"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Port controller is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        ControllerType uint16 1
        OtherControllerType string "SAS/SATA"
    )");
}

TEST(PortController, HasItsOwnDeviceIdAndNamesItsType) {
    Rig rig = rigWith(R"([{"serialNumber": "", "type": 0}, {"type": 1}, {"type": 3}, {"type": 4}, {}])");
    EXPECT_EQ(table(rig.instances(portController), {"SystemName", "DeviceID", "OtherControllerType"}), R"(
        "UNKNOWN-1" "" "Unknown"
        "UNKNOWN-2" "ZOK_TAPortController-2" "SCSI"
        "UNKNOWN-3" "ZOK_TAPortController-3" "SAS/SATA"
        "UNKNOWN-4" "ZOK_TAPortController-4" "Unknown"
        "UNKNOWN-5" "ZOK_TAPortController-5" absent
    )");
}

TEST(Packages, DifferInTheOrderOfTheirProperties) {
    Rig rig = rigWith(oneCard);
    const host::Instance outer = rig.only("ZOK_TAPhysicalPackage");
    EXPECT_EQ(keys(outer.path), R"(
        CreationClassName string "ZOK_TAPhysicalPackage"
        Tag string "SN1"
    )");
    EXPECT_EQ(text(outer), R"(
        CreationClassName string "ZOK_TAPhysicalPackage"
        Tag string "SN1"
        ElementName string "Tarn Array in Slot 3"
        SerialNumber string "SN1"
        Name string "SN1"
        Manufacturer string "Maker"
        Model string "X100"
        PartNumber string "N/A"
        Version string "N/A"
        Description string "Host Based RAID Controller"
        RemovalConditions uint16 2
    )");

    const host::Instance inner = rig.only("ZOK_TAArrayControllerPhysicalPackage");
    EXPECT_EQ(
        textWithout(inner, {"Manufacturer", "Model", "PartNumber", "Version", "Description", "RemovalConditions"}), R"(
        CreationClassName string "ZOK_TAArrayControllerPhysicalPackage"
        Tag string "SN1"
        SerialNumber string "SN1"
        Name string "SN1"
        ElementName string "Tarn Array in Slot 3"
    )");
    EXPECT_EQ(textFrom(inner, "Manufacturer"), textFrom(outer, "Manufacturer"));
}

TEST(Packages, DoNotTakeAPlaceholderForASerialNumber) {
    Rig rig = rigWith(R"([{"serialNumber": "1-NoSerialNum-A"}, {"serialNumber": ""}, {}])");
    for (const char* className : {"ZOK_TAPhysicalPackage", "ZOK_TAArrayControllerPhysicalPackage"}) {
        SCOPED_TRACE(className);
        EXPECT_EQ(table(rig.instances(className), {"Tag", "SerialNumber", "Name", "Manufacturer", "Model"}), R"(
            "1-NoSerialNum-A" absent "1-NoSerialNum-A" absent absent
            "UNKNOWN-2" "" "" absent absent
            "UNKNOWN-3" absent absent absent absent
        )");
    }
}

TEST(Product, HasEveryKeyWhateverCanBeRead) {
    Rig rig = rigWith(R"([{"model": "X100", "firmwareVersion": "4.12", "location": {"type": 5, "slot": 3}}, {}])");
    const auto products = rig.instances("ZOK_TAProduct");
    EXPECT_EQ(text(products.at(0)), R"(
        ElementName string "Tarn Array in Slot 3"
        IdentifyingNumber string "ZOK_TAProduct-1"
        Name string "X100"
        Vendor string "CVN"
        Version string "4.12"
    )");
    EXPECT_EQ(keys(products.at(1).path), R"(
        IdentifyingNumber string "ZOK_TAProduct-2"
        Name string "UNKNOWN"
        Vendor string "CVN"
        Version string "UNKNOWN"
    )");
}

TEST(Locations, HaveTheirKeysAndProperties) {
    Rig rig = rigWith(oneCard);
    EXPECT_EQ(text(rig.names("CIM_Location")), R"(
        root/cvq:ZOK_TAArraySystemLocation.Name="PCISLOT-3",PhysicalPosition="3"
        root/cvq:ZOK_TAArrayControllerLocation.Name="PCISLOT-3",PhysicalPosition="05-00-03-00-00-00-00-00"
    )");
    EXPECT_EQ(text(rig.only(systemLocation)), R"(
        Name string "PCISLOT-3"
        PhysicalPosition string "3"
        Caption string "Tarn Array in Slot 3"
        Description string "Tarn Array in Slot 3"
        ElementName string "Tarn Array in Slot 3"
        ElementLocationTag string "Slot 3"
        ElementLocationTagDesc uint16 23
        LocationInfoDesc uint16[] [3]
        LocationInformation string[] ["3"]
    )");
    EXPECT_EQ(text(rig.only(controllerLocation)), R"(
        Name string "PCISLOT-3"
        PhysicalPosition string "05-00-03-00-00-00-00-00"
        Caption string "Tarn Array in Slot 3"
        Description string "Tarn Array in Slot 3"
        ElementName string "Tarn Array in Slot 3"
        ElementLocationTag string "Slot 3"
        ElementLocationTagDesc uint16 23
        LocationInformation string[] ["3", "1"]
        LocationInfoDesc uint16[] [7, 4]
    )");
}

TEST(Locations, DescribeEachKindOfPlace) {
    Rig rig = rigWith(everyLocation);
    const std::vector<std::string> columns{"PhysicalPosition", "ElementName", "ElementLocationTagDesc",
                                           "LocationInformation", "LocationInfoDesc"};
    EXPECT_EQ(table(rig.instances(systemLocation), columns), R"(
        "200" "Tarn Array in Slot 200" 23 ["200"] [3]
        "2" "Tarn Array Embedded" 23 ["0"] [3]
        "3" "Tarn Array External Controller" 23 ["0"] [3]
        "4" "Tarn Array External Controller" 3 [] []
        "5" "Tarn Array Unknown Controller" 3 [] []
    )");

    const LogCapture log;
    EXPECT_EQ(table(rig.instances(controllerLocation), columns), R"(
        "05-00-C8-00-00-00-00-00" "Tarn Array in Slot 200" 23 ["200", "1"] [7, 4]
        "09-00-07-00-00-00-00-00" "Tarn Array Embedded" 23 ["1", "1"] [6, 4]
        "00-00-07-00-00-00-00-00" "Tarn Array External Controller" 23 ["1", "1"] [6, 4]
        "00-00-00-00-00-00-00-00" "Tarn Array External Controller" 23 [] []
        "00-00-00-00-00-00-00-00" "Tarn Array in Slot UnknownController" 23 [] []
    )");
    EXPECT_EQ(log.count("KDA function call 'getPhysloc' returned as unknown location"), 1);
}

TEST(Locations, KeepTheirNamesWhenTheLocationServiceFails) {
    Rig rig(R"({"controllers": [{}], "faults": {"locationLists": true}})", {.providers = {storageProvider}});
    const host::Path system = rig.names(systemLocation).at(0);
    const host::Path controller = rig.names(controllerLocation).at(0);

    const LogCapture log(ZOK::LogLevel::Error);
    EXPECT_EQ(outcome([&] { rig.get(system); }),
              "100 lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.");
    EXPECT_TRUE(log.has("SystemLocation: lengths do not match for indexed arrays locationInfo and LocationInfoDesc."));
    EXPECT_EQ(outcome([&] { rig.get(controller); }),
              "100 lengths do not match for index arrays LocationInfo and LocationInfoDesc.");
    EXPECT_TRUE(
        log.has("ControllerLocation: lengths do not match for indexed arrays LocationInfo and LocationInfoDesc."));
}

TEST(Firmware, HasItsKeyAndProperties) {
    Rig rig = rigWith(oneCard);
    const host::Instance firmware = rig.only("ZOK_TAFirmware");
    EXPECT_EQ(keys(firmware.path), R"(InstanceID string "CVQ:ZOK_TAFirmware-1")");
    EXPECT_EQ(text(firmware), R"(
        InstanceID string "CVQ:ZOK_TAFirmware-1"
        Caption string "Array Controller Firmware"
        Name string "Array Controller Firmware"
        Description string "Array Controller Firmware"
        IsEntity boolean true
        Manufacturer string "Maker"
        Classifications uint16[] [10]
        ClassificationDescriptions string[] ["Array Controller Firmware"]
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Array Firmware Status: OK"]
        HealthState uint16 5
        VersionString string "4.12.7"
        MajorVersion uint16 4
        MinorVersion uint16 12
        ElementName string "X100"
        TargetTypes string[] ["X100"]
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
        IdentityInfoValue string[] ["CVQ:X100", "Storage Controller"]
    )");
}

TEST(Firmware, LeavesOutWhatCannotBeReadOrSplit) {
    Rig rig = rigWith(R"([{"firmwareVersion": "4.12-b"}, {"firmwareVersion": "70000.2"}, {}])");
    const auto firmware = rig.instances("ZOK_TAFirmware");
    EXPECT_EQ(table(firmware, {"InstanceID", "Manufacturer", "VersionString", "MajorVersion", "MinorVersion"}), R"(
        "CVQ:ZOK_TAFirmware-1" absent "4.12-b" absent absent
        "CVQ:ZOK_TAFirmware-2" absent "70000.2" absent 2
        "CVQ:ZOK_TAFirmware-3" absent absent absent absent
    )");
    EXPECT_EQ(textFrom(firmware.at(2), "HealthState"), "HealthState uint16 5");
}

TEST(Driver, HasItsKeyAndProperties) {
    Rig rig = rigWith(oneCard);
    const host::Instance identity = rig.only(driver);
    EXPECT_EQ(keys(identity.path), R"(InstanceID string "CVQ:ZOK_TASoftwareIdentityDriver:1")");
    EXPECT_EQ(text(identity), R"(
        Caption string "Tarn Array Controller Driver MakerX100"
        ElementName string "Tarn Array Controller Driver MakerX100"
        Manufacturer string "Corvane Company"
        Status string "OK"
        Description string "TA Software is installed properly"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["TA Software is installed properly"]
        ClassificationDescriptions string[] ["Tarn Array Controller Driver MakerX100"]
        Classifications uint16[] [2]
        Name string "tarn"
        VersionString string "v2.5.1-17"
        MajorVersion uint16 2
        MinorVersion uint16 5
        RevisionNumber uint16 1
        InstanceID string "CVQ:ZOK_TASoftwareIdentityDriver:1"
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
        IdentityInfoValue string[] ["CVQ:Tarn Array Controller Driver.", "MakerX100"]
    )");
}

TEST(Driver, SplitsItsVersionFromTheFirstDigitToTheNextDash) {
    Rig rig = rigWith(R"([{"driverVersion": "0.9"}, {"driverVersion": "tarn-6.0.2-3-4"}, {"driverVersion": "1.2b"},
                          {"driverVersion": "none"}, {"driverVersion": ""}, {}])");
    EXPECT_EQ(table(rig.instances(driver), {"Name", "VersionString", "MajorVersion", "MinorVersion", "RevisionNumber"}),
              R"(
        "" "0.9" 0 9 absent
        "" "tarn-6.0.2-3-4" 6 0 2
        "" "1.2b" absent absent absent
        "" "none" absent absent absent
        "" absent absent absent absent
        "" absent absent absent absent
    )");
}

TEST(License, HasItsKeyAndProperties) {
    Rig rig = rigWith(R"([{"licenses": [{"name": "Mirror", "version": 255, "status": 2, "type": 4, "validDays": 70000,
                                         "installDate": 1000000000, "identityType": "T", "identityValue": "V"}]}])");
    const host::Instance license = rig.only("ZOK_TALicense");
    EXPECT_EQ(keys(license.path), R"(InstanceID string "CVQ:ZOK_TAArrayController-1,ZOK_TALicense-1")");
    EXPECT_EQ(text(license), R"(
        InstanceID string "CVQ:ZOK_TAArrayController-1,ZOK_TALicense-1"
        Description string "The license details of Tarn Array Controller"
        Name string "Mirror"
        Caption string "Mirror"
        VersionString string "v.255"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["License Key Status:OK"]
        ValidDaysSinceInstall uint32 70000
        InstallDate datetime 20010909014640.000000+000
        IdentityInfoValue string[] ["CVQ:V"]
        IdentityInfoType string[] ["CIM:SoftwareFamilyT"]
        LicenseType uint16 4
    )");
}

TEST(License, IsNumberedAmongTheSupportedOnesOfItsController) {
    Rig rig = rigWith(R"([{"licenses": [{"name": "a", "supported": false}, {"name": "b"}, {"name": "c"}]}, {},
                          {"licenses": [{"name": "d"}]}])");
    EXPECT_EQ(table(rig.instances("ZOK_TALicense"), {"InstanceID", "Name", "InstallDate"}), R"(
        "CVQ:ZOK_TAArrayController-1,ZOK_TALicense-1" "b" absent
        "CVQ:ZOK_TAArrayController-1,ZOK_TALicense-2" "c" absent
        "CVQ:ZOK_TAArrayController-3,ZOK_TALicense-1" "d" absent
    )");
}

TEST(License, GivesTheReasonForItsStatus) {
    Rig rig = rigWith(R"([{"licenses": [{"status": 0}, {"status": 32768}, {"status": 32769}, {"status": 32770},
                          {"status": 32771}, {"status": 32772}, {"status": 32773}, {"status": 32774}]}])");
    EXPECT_EQ(table(rig.instances("ZOK_TALicense"), statusProperties), R"(
        [0] 0 ["License Key Status:Unknown"]
        [2, 32768] 5 ["License Key Status:OK", "Duplicate Feature Name"]
        [0] 0 ["License Key Status:Unknown"]
        [15, 32770] 10 ["License Key Status:Dormant", "Key Expired"]
        [6, 32771] 25 ["License Key Status:Error", "Hardware Mismatch"]
        [6, 32772] 25 ["License Key Status:Error", "Invalid Key"]
        [6, 32773] 25 ["License Key Status:Error", "Unsupported Key"]
        [6, 32774] 25 ["License Key Status:Error", "Serial Number Mismatch"]
    )");
}

TEST(Controllers, FollowTheHardwareButForTheDriverAndTheLicenses) {
    Rig rig = rigWith(R"([{"firmwareVersion": "1.0", "driverVersion": "1.0", "licenses": [{"name": "old"}]}])");
    rig.hardware()["controllers"][0] = Json::parse(
        R"({"firmwareVersion": "2.0", "driverVersion": "2.0", "licenses": [{"name": "new"}], "operationalStatus": 3})");
    rig.pass();

    EXPECT_EQ(rig.only("ZOK_TAFirmware")["VersionString"].string(), "2.0");
    EXPECT_EQ(rig.only("ZOK_TAProductPhysicalPackage")["GroupComponent"].reference()["Version"].string(), "2.0");
    EXPECT_EQ(rig.only(arrayController)["HealthState"].number(), 20U);
    EXPECT_EQ(rig.only(portController)["HealthState"].number(), 20U);
    EXPECT_EQ(rig.only(driver)["VersionString"].string(), "1.0");
    EXPECT_EQ(rig.only("ZOK_TALicense")["Name"].string(), "old");
}

}  // namespace
}  // namespace support
