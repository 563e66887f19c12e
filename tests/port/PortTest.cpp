#include "support/Links.h"
#include "support/Rig.h"

using namespace support;

namespace {

constexpr const char* pathClass = "ZOK_TASCSIInitiatorTargetLogicalUnitPath";

/// A disk on two paths. The second has a status that does not fit in 16 bits.
constexpr const char* dualPath = R"({"controllers": [{
    "serialNumber": "C 1", "location": {"type": "PCI slot", "slot": 3}, "pciSlot": 3, "status": "OK",
    "ports": ["1E", "2E"],
    "disks": [{"model": "M 1", "serialNumber": " S 1", "paths": ["2E", {"port": "1E", "status": 65539}]}]
}]})";

/// Checks the four keys, which are also the first properties, and gives the other properties.
Text afterKeys(const host::Instance& instance, const std::string& keyName, const std::string& key) {
    const std::string expected = "CreationClassName string \"" + instance.path.className + R"("
        SystemCreationClassName string "ZOK_TAArraySystem"
        SystemName string "C 1"
    )" + keyName + " string \"" + key +
                                 '"';
    EXPECT_EQ(keys(instance.path), expected);

    const auto lines = text(instance).lines();
    const auto rest = lines.begin() + std::min(std::ssize(instance.path.keys), std::ssize(lines));
    EXPECT_EQ(Text({lines.begin(), rest}), expected);
    return Text({rest, lines.end()});
}

TEST(FrontEnd, HasAPortAnEndpointAndAProtocolController) {
    Rig rig(dualPath);

    EXPECT_EQ(afterKeys(rig.only("ZOK_TADAPort"), "DeviceID", "C 1"), R"(
        ElementName string "Tarn Array in Slot 3"
        PortType uint16 82
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Array port is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        UsageRestriction uint16 2
    )");
    EXPECT_EQ(afterKeys(rig.only("ZOK_TASCSIProtocolEndpoint"), "Name", "C 1"), R"(
        ElementName string "Tarn Array in Slot 3"
        ProtocolIFType uint16 1
        OtherTypeDescription string "SCSI"
        ConnectionType uint16 1
        OtherConnectionType string "PCI"
        Role uint16 3
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Endpoint is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
    )");
    EXPECT_EQ(afterKeys(rig.only("ZOK_TASCSIProtocolController"), "DeviceID", "C 1"), R"(
        ElementName string "Tarn Array in Slot 3"
        MaxUnitsControlled uint32 32
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Array protocol controller is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
    )");
}

TEST(FrontEnd, PortFollowsTheSlotAndTheBoardStatus) {
    Rig rig(R"({"controllers": [{"pciSlot": 0, "status": "Failed"}, {"pciSlot": -1, "status": "Other"}, {}]})");

    EXPECT_EQ(
        table(rig.instances("ZOK_TADAPort"), {"PortType", "OperationalStatus", "HealthState", "StatusDescriptions"}),
        R"(
        81 [6] 20 ["Array port Failed"]
        1 [0] 0 ["Array port Unknown"]
        1 [0] 0 ["Array port Unknown"]
    )");
}

TEST(FrontEnd, OnlyTheEndpointIsNeverCalledExternal) {
    Rig rig(R"({"controllers": [{"location": {"type": "external"}}]})");

    EXPECT_EQ(rig.only("ZOK_TADAPort")["ElementName"].string(), "Tarn Array External Controller");
    EXPECT_EQ(rig.only("ZOK_TASCSIProtocolController")["ElementName"].string(), "Tarn Array External Controller");
    EXPECT_EQ(rig.only("ZOK_TASCSIProtocolEndpoint")["ElementName"].string(), "Tarn Array Controller");
}

TEST(ControllerPorts, KeepAnEmptySerialNumberAndUseTheirClassForAnUnreadableOne) {
    Rig rig(R"({"controllers": [
        {"serialNumber": "", "location": {"type": "PCI slot", "slot": 3}, "ports": ["1I"]},
        {"location": {"type": "PCI slot", "slot": 4}, "ports": [" 1i"]}
    ]})");

    EXPECT_EQ(table(rig.instances("ZOK_TADAPort"), {"SystemName", "DeviceID"}), R"(
        "PCISLOT-3" ""
        "PCISLOT-4" "ZOK_TADAPort-2"
    )");
    EXPECT_EQ(table(rig.instances("ZOK_TAISASSCSIProtocolEndpoint"), {"SystemName", "Name"}), R"(
        "PCISLOT-3" ":1I"
        "PCISLOT-4" "ZOK_TAISASSCSIProtocolEndpoint:2: 1i"
    )");
}

TEST(Initiator, HasAPortAndAnEndpoint) {
    Rig rig(dualPath);

    EXPECT_EQ(afterKeys(rig.instances("ZOK_TAISASPort").at(1), "DeviceID", "C 1:2E"), R"(
        PortType uint16 94
        ElementName string "Port:2E"
        Caption string "Port:2E"
        OperationalStatus uint16[] [2]
        HealthState uint16 5
        StatusDescriptions string[] ["Controller port is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        UsageRestriction uint16 4
    )");
    EXPECT_EQ(afterKeys(rig.instances("ZOK_TAISASSCSIProtocolEndpoint").at(1), "Name", "C 1:2E"), R"(
        ElementName string "Protocol Endpoint for Port:2E"
        Caption string "Protocol Endpoint for Port:2E"
        ProtocolIFType uint16 1
        OtherTypeDescription string "SCSI"
        Role uint16 2
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Endpoint is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
    )");
}

// A client that asks for the network ports gets every SAS port, and no other.
TEST(Initiator, IsANetworkPortAsIsTheTarget) {
    Rig rig(dualPath);

    EXPECT_EQ(table(rig.instances("CIM_NetworkPort"), {"CreationClassName", "DeviceID"}), R"(
        "ZOK_TAISASPort" "C 1:1E"
        "ZOK_TAISASPort" "C 1:2E"
        "ZOK_TATSASPort" "M1-S1:0"
        "ZOK_TATSASPort" "M1-S1:1"
    )");
}

TEST(Target, HasAPortAndAnEndpoint) {
    Rig rig(dualPath);

    EXPECT_EQ(afterKeys(rig.instances("ZOK_TATSASPort").at(0), "DeviceID", "M1-S1:0"), R"(
        PortType uint16 94
        ElementName string "Port 0"
        Caption string "Port 0"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Target port is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        UsageRestriction uint16 4
    )");
    EXPECT_EQ(afterKeys(rig.instances("ZOK_TATSASSCSIProtocolEndpoint").at(1), "Name", "M1-S1:1"), R"(
        ElementName string "Protocol Endpoint for 1"
        Caption string "Protocol Endpoint for 1"
        ProtocolIFType uint16 1
        OtherTypeDescription string "SCSI"
        Role uint16 3
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Endpoint is operating properly"]
        EnabledDefault uint16 2
        EnabledState uint16 5
        RequestedState uint16 12
        Path uint16 3
    )");
}

TEST(Target, IsKnownByItsPlaceOnlyWhenTheSerialNumberIsEmpty) {
    Rig rig(R"({"controllers": [{"disks": [
        {"box": 2, "bay": 5, "model": "M", "paths": ["1I", "2I"]},
        {"box": 2, "bay": 6, "model": "M", "serialNumber": "  ", "paths": ["1I"]}
    ]}]})");

    EXPECT_EQ(table(rig.instances("ZOK_TATSASPort"), {"DeviceID"}), R"(
        "1I:2:5:0"
        "2I:2:5:1"
        "M-:0"
    )");
}

TEST(Target, OfANewPathTakesIndexOneOrTheLowestFreeAboveIt) {
    Rig rig(
        R"({"controllers": [{"ports": ["1I", "2I"], "disks": [{"model": "M", "serialNumber": "S", "paths": []}]}]})");
    Json& paths = rig.hardware()["controllers"][0]["disks"][0]["paths"];
    const auto expectTargets = [&](std::string_view names) {
        EXPECT_EQ(table(rig.instances("ZOK_TATSASPort"), {"DeviceID"}), names);
        EXPECT_EQ(table(rig.instances("ZOK_TATSASSCSIProtocolEndpoint"), {"Name"}), names);
    };
    rig.pass();

    // The disk has had no target, so 0 is free as well, and still not taken.
    paths = {"1I"};
    rig.pass();
    expectTargets(R"("M-S:1")");

    paths = {"1I", "2I"};
    rig.pass();
    expectTargets(R"(
        "M-S:1"
        "M-S:2"
    )");
}

TEST(PortAssociations, JoinTheFrontEnd) {
    Rig rig(dualPath);

    EXPECT_EQ(links(rig, {"ZOK_TAArraySystemDAPort", "ZOK_TAArraySystemSCSIProtocolEndpoint",
                          "ZOK_TADAPortSCSIProtocolEndpoint", "ZOK_TAArraySystemSCSIProtocolController",
                          "ZOK_TASCSIProtocolEndpointSCSIProtocolController"}),
              R"-(
        ZOK_TAArraySystemDAPort
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TADAPort(C 1)
        ZOK_TAArraySystemSCSIProtocolEndpoint
            Antecedent=ZOK_TAArraySystem(C 1) Dependent=ZOK_TASCSIProtocolEndpoint(C 1)
        ZOK_TADAPortSCSIProtocolEndpoint
            Dependent=ZOK_TASCSIProtocolEndpoint(C 1) Antecedent=ZOK_TADAPort(C 1)
        ZOK_TAArraySystemSCSIProtocolController
            GroupComponent=ZOK_TAArraySystem(C 1) PartComponent=ZOK_TASCSIProtocolController(C 1)
        ZOK_TASCSIProtocolEndpointSCSIProtocolController
            AvailableSAP=ZOK_TASCSIProtocolEndpoint(C 1) ManagedElement=ZOK_TASCSIProtocolController(C 1)
    )-");
}

TEST(PortAssociations, JoinInitiatorsAndTargets) {
    Rig rig(R"({"controllers": [
        {"serialNumber": "C", "ports": ["1I"], "disks": [{"model": "M", "serialNumber": "S", "paths": ["1I"]}]}
    ]})");

    EXPECT_EQ(links(rig, {"ZOK_TAArraySystemISASPort", "ZOK_TAArraySystemISASSCSIProtocolEndpoint",
                          "ZOK_TAISASPortISASSCSIProtocolEndpoint", "ZOK_TAPortControllerISASPort",
                          "ZOK_TAArraySystemTSASPort", "ZOK_TAArraySystemTSASSCSIProtocolEndpoint",
                          "ZOK_TATSASPortTSASSCSIProtocolEndpoint", "ZOK_TADiskDriveTSASSCSIProtocolEndpoint"}),
              R"-(
        ZOK_TAArraySystemISASPort
            GroupComponent=ZOK_TAArraySystem(C) PartComponent=ZOK_TAISASPort(C:1I)
        ZOK_TAArraySystemISASSCSIProtocolEndpoint
            Antecedent=ZOK_TAArraySystem(C) Dependent=ZOK_TAISASSCSIProtocolEndpoint(C:1I)
        ZOK_TAISASPortISASSCSIProtocolEndpoint
            Dependent=ZOK_TAISASSCSIProtocolEndpoint(C:1I) Antecedent=ZOK_TAISASPort(C:1I)
        ZOK_TAPortControllerISASPort
            Dependent=ZOK_TAISASPort(C:1I) Antecedent=ZOK_TAPortController(C)
        ZOK_TAArraySystemTSASPort
            GroupComponent=ZOK_TAArraySystem(C) PartComponent=ZOK_TATSASPort(M-S:0)
        ZOK_TAArraySystemTSASSCSIProtocolEndpoint
            Antecedent=ZOK_TAArraySystem(C) Dependent=ZOK_TATSASSCSIProtocolEndpoint(M-S:0)
        ZOK_TATSASPortTSASSCSIProtocolEndpoint
            Dependent=ZOK_TATSASSCSIProtocolEndpoint(M-S:0) Antecedent=ZOK_TATSASPort(M-S:0)
        ZOK_TADiskDriveTSASSCSIProtocolEndpoint
            AvailableSAP=ZOK_TATSASSCSIProtocolEndpoint(M-S:0) ManagedElement=ZOK_TADiskDrive(M-S)
    )-");
}

TEST(LogicalUnitPath, JoinsEachTargetToTheInitiatorOfItsOwnPortAndController) {
    Json hardware = Json::parse(dualPath);
    hardware["controllers"].push_back(Json::parse(R"({"ports": ["1I"], "disks": [{"paths": ["1E"]}]})"));
    Rig rig(hardware);

    EXPECT_EQ(links(rig, {pathClass}), R"-(
        ZOK_TASCSIInitiatorTargetLogicalUnitPath
            Initiator=ZOK_TAISASSCSIProtocolEndpoint(C 1:2E) Target=ZOK_TATSASSCSIProtocolEndpoint(M1-S1:0) LogicalUnit=ZOK_TAStorageExtent(M1-S1) State=uint32(2)
            Initiator=ZOK_TAISASSCSIProtocolEndpoint(C 1:1E) Target=ZOK_TATSASSCSIProtocolEndpoint(M1-S1:1) LogicalUnit=ZOK_TAStorageExtent(M1-S1) State=uint32(65539)
    )-");
}

TEST(LogicalUnitPath, LeadsFromEachEndToTheOtherTwo) {
    Rig rig(R"({"controllers": [{"ports": ["1I"], "disks": [{"paths": ["1I"]}]}]})");
    const host::Path path = rig.only(pathClass).path;
    const auto end = [&](const char* role) { return path[role].reference(); };
    const auto from = [&](const char* role) { return text(rig.associatorNames(end(role), {pathClass})); };

    EXPECT_EQ(from("Initiator"), text(std::vector{end("Target"), end("LogicalUnit")}));
    EXPECT_EQ(from("Target"), text(std::vector{end("Initiator"), end("LogicalUnit")}));
    EXPECT_EQ(from("LogicalUnit"), text(std::vector{end("Initiator"), end("Target")}));
}

}  // namespace
