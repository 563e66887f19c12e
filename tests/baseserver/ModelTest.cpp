/*
 * Compares what the base server provider says about a computer with the expected text, down to the
 * type, order and value of the properties. A test describes a server as JSON, puts a Rig on top of
 * it and asks the rig for instances, names or associated objects. A sample gives rich instances to
 * compare whole, while a patch on a bare server isolates a single rule. Two tests keep one rig and
 * change its hardware between passes, which shows what is read again and what stays from the first
 * read.
 */
#include "BaseServer.h"

using namespace support;

namespace {

/// The computer system as associations give it: without the group status.
host::Instance plainSystem(Rig& rig) {
    // The way through the association matters: asking for ZOK_ComputerSystem directly would add
    // OperationalStatus and change TimeOfLastStateChange. Both at(0) calls throw on an empty
    // answer, so a missing association ends the test here instead of comparing nothing.
    return rig.associators(rig.names("ZOK_OperatingSystem").at(0), {.associationClass = "ZOK_RunningOS"}).at(0);
}

TEST(ComputerSystem, HasAllItsProperties) {
    // The patch replaces the sample's own host name, so the key Name and the properties Name,
    // ElementName, Description and Caption must all follow it.
    Rig rig(sampleWith("rack", R"({"hostName": "host"})"), baseOnly);
    const auto system = plainSystem(rig);
    EXPECT_EQ(keys(system.path), R"(
        CreationClassName string "ZOK_ComputerSystem"
        Name string "host"
    )");
    // IdentifyingDescriptions and OtherIdentifyingInfo are parallel arrays of seven: an entry of
    // the first says what the entry at the same place in the second is. The third pair, for
    // example, is CIM:Model:SerialNumber with the model, a colon and the serial number. Adding or
    // moving an entry in one array needs the same change in the other.
    EXPECT_EQ(text(system), R"(
        CreationClassName string "ZOK_ComputerSystem"
        Name string "host"
        ElementName string "host"
        NameFormat string "DNSName"
        PrimaryOwnerName string "Ada Marsh"
        PrimaryOwnerContact string "ada@example.net"
        PrimaryOwnerPager string "555-0101"
        SecondaryOwnerName string "Ben Okoro"
        SecondaryOwnerContact string "ben@example.net"
        SecondaryOwnerPager string "555-0102"
        Roles string[] ["not set"]
        EnabledState uint16 5
        RequestedState uint16 12
        Status string "OK"
        Description string "host"
        Caption string "host"
        TimeOfLastStateChange datetime 00000000000000.000000:000
        ResetCapability uint16 4
        Dedicated uint16[] [0]
        IdentifyingDescriptions string[] ["CIM:GUID", "CIM:MAC", "CIM:Model:SerialNumber", "CIM:Tag", "CIM:CorrelatableID", "CVQ:ProductID", "CVQ:ZOKTarget"]
        OtherIdentifyingInfo string[] ["3f6c1a52-8d04-4b7e-9a31-c25e70d4b816", "02:00:5e:10:07:01", "Rack Server R240:CVR2107431", "1", "CVR2107431-1", "R240-B21", "x86-vmwarehost"]
        Model string "Rack Server R240"
        SerialNumber string "CVR2107431"
        IdentifyingNumber string "3f6c1a52-8d04-4b7e-9a31-c25e70d4b816"
        IncludedInSolution boolean true
        SolutionName string "Branch Office 2"
        LocationIndicator uint16 3
    )");
}

TEST(ComputerSystem, LeavesOutWhatCannotBeRead) {
    // The parallel arrays keep all their places when values are unknown, because dropping an entry
    // would shift the later ones under wrong descriptions. Unknown entries become empty strings,
    // the model and serial number pair shrinks to its colon, and the fifth entry is empty, not a
    // bare "-1".
    Rig rig(bareServer(), baseOnly);
    // The listed names are removed before comparing, so whatever else the instance has must be in
    // the expected text. A property such as Model or SerialNumber that came back as an empty
    // string instead of being left out would fail here.
    EXPECT_EQ(textWithout(plainSystem(rig), {"CreationClassName", "Name", "ElementName", "NameFormat", "Roles",
                                             "EnabledState", "RequestedState", "Status", "Description", "Caption",
                                             "TimeOfLastStateChange", "IdentifyingDescriptions"}),
              R"(
        Dedicated uint16[] [0]
        OtherIdentifyingInfo string[] ["", "", ":", "1", "", "", "x86-vmwarehost"]
    )");
}

// PartitionNumber depends on two inputs: an IronKite without a number says "None", one with a
// number gives it, and an ordinary server has no such property even if the hardware reports a
// number. An empty solution name is left out, whereas a false IncludedInSolution is a real answer
// and stays.
TEST(ComputerSystem, FollowsTheHardware) {
    const struct {
        const char* patch;
        std::vector<std::string> names;
        // One value for each of the names, in their order: strings are in quotes, and the bare
        // word absent stands for a property that the instance does not have.
        const char* values;
    } cases[] = {
        {R"({"system": {"resettable": false}})", {"ResetCapability"}, "3"},
        {R"({"system": {"ironKite": true}})", {"PartitionNumber", "Dedicated"}, R"("None" [2, 32569, 32572])"},
        {R"({"system": {"ironKite": true, "partitionNumber": "2"}})", {"PartitionNumber"}, R"("2")"},
        {R"({"system": {"partitionNumber": "2"}})", {"PartitionNumber"}, "absent"},
        {R"({"system": {"solution": {"included": false, "name": ""}}})",
         {"IncludedInSolution", "SolutionName"},
         "false absent"},
    };
    for (const auto& [patch, names, values] : cases) {
        SCOPED_TRACE(patch);
        // Each case needs a rig of its own, because a computer system that has been built keeps
        // values such as its serial number from the first read.
        Rig rig(bareServer(patch), baseOnly);
        EXPECT_EQ(table(rig.instances("ZOK_ComputerSystem"), names), values);
    }
}

// An LED of type 1 outranks one of type 4, wherever it stands in the list. In the sixth case the
// type 1 LED in the middle decides and its state 1 gives 2, although the first LED alone would
// give 3 and the last one 5. A type 1 LED without a state does not count, so the seventh case
// falls back to the first LED of type 4 and gives 3. LEDs of type 2 or without a type are passed
// over.
TEST(ComputerSystem, ReadsTheLedsForEachRequest) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"type": 1, "state": 1}])", "2"},
        {R"([{"type": 1, "state": 2}])", "3"},
        {R"([{"type": 4, "state": 3}])", "5"},
        {R"([{"type": 1, "state": 4}])", "0"},
        {R"([{"type": 2, "state": 1}])", "absent"},
        {R"([{"type": 4, "state": 2}, {"type": 1, "state": 1}, {"type": 4, "state": 3}])", "2"},
        {R"([{"type": 4, "state": 2}, {"type": 1}, {"type": 4, "state": 3}])", "3"},
        {R"([{"state": 2}, {"type": 2, "state": 2}, {"type": 1, "state": 1}])", "2"},
    };
    // One rig serves all the cases, so an indicator kept from the case before would show up as a
    // wrong value.
    Rig rig(bareServer(), baseOnly);
    for (const auto& [leds, indicator] : cases) {
        SCOPED_TRACE(leds);
        rig.hardware()["leds"] = Json::parse(leds);
        rig.pass();
        EXPECT_EQ(table(rig.instances("ZOK_ComputerSystem"), {"LocationIndicator"}), indicator);
    }

    // A failure to open the LEDs costs only this one property: the computer system itself must
    // still be served.
    rig.hardware()["faults"]["baseServer"]["openLeds"] = "fails";
    rig.pass();
    // The capture starts after the pass, so the expected error must come from the request in the
    // next line, which means that requests read the LEDs themselves.
    const LogCapture log(ZOK::LogLevel::Error);
    EXPECT_FALSE(rig.only("ZOK_ComputerSystem").has("LocationIndicator"));
    EXPECT_TRUE(log.has("ZOKBaseServer:ZOK_ComputerSystem: failed to get computerSystemLedKDA from factory"));
}

// After the first read a pass takes over only the solution, and only if refreshing it succeeds.
// The serial number stays S1 throughout.
TEST(ComputerSystem, RefreshesOnlyItsSolutionAndKeepsTheLastOneRead) {
    Rig rig(bareServer(R"({"system": {"serialNumber": "S1", "solution": {"name": "A"}}})"), baseOnly);
    // The patch is merged into the live description, so members that it does not name keep their
    // values, and a fault set by one call would stay for the next.
    const auto after = [&rig](const char* patch) {
        rig.hardware().merge_patch(Json::parse(patch));
        rig.pass();
        return table(rig.instances("ZOK_ComputerSystem"), {"SerialNumber", "SolutionName"});
    };
    EXPECT_EQ(after("{}"), R"("S1" "A")");
    // Both values change in the hardware, but only the new solution name may arrive.
    EXPECT_EQ(after(R"({"system": {"serialNumber": "S2", "solution": {"name": "B"}}})"), R"("S1" "B")");
    // The new name and the fault arrive in the same merge, so no pass can read C before refreshing
    // begins to fail. The instance must then keep B, neither losing the property nor showing C.
    EXPECT_EQ(
        after(R"({"system": {"solution": {"name": "C"}}, "faults": {"baseServer": {"refreshSolution": "fails"}}})"),
        R"("S1" "B")");
}

TEST(OperatingSystem, HasAllItsProperties) {
    Rig rig(sampleWith("rack", R"({"hostName": "host"})"), baseOnly);
    const auto os = rig.only("ZOK_OperatingSystem");
    EXPECT_EQ(keys(os.path), R"(
        CreationClassName string "ZOK_OperatingSystem"
        CSCreationClassName string "ZOK_ComputerSystem"
        CSName string "host"
        Name string "Hypervisor"
    )");
    // LocalDateTime is the current time and has no fixed expected text, so it is left out here and
    // checked on its own below.
    EXPECT_EQ(textWithout(os, {"LocalDateTime"}), R"(
        CSName string "host"
        CreationClassName string "ZOK_OperatingSystem"
        Name string "Hypervisor"
        ElementName string "Hypervisor"
        CSCreationClassName string "ZOK_ComputerSystem"
        OSType uint16 39
        EnabledState uint16 2
        RequestedState uint16 0
        Status string "OK"
        HealthState uint16 5
        PrimaryStatus uint16 1
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["Operating System is operating properly"]
        Description string "Bare-metal hypervisor"
        Version string "6.5.0"
        Caption string "Hypervisor 6.5.0 build-4887"
        LastBootUpTime datetime 20250314081530.000000+000
        OtherTypeDescription string "64-bit"
    )");
    // The left instance was fetched earlier, so its time must be strictly smaller, which fails if
    // the time is stored once and served again. Comparing as text works because these datetimes
    // have a fixed width and run from the year down to the microseconds, as long as both have the
    // same UTC offset.
    EXPECT_LT(host::toText(os["LocalDateTime"]), host::toText(rig.only("ZOK_OperatingSystem")["LocalDateTime"]));
}

// A key cannot simply be missing here, so an unknown name becomes "undefined" in the path, while
// the properties Name and ElementName are left out. Type 2 gives 36, and both the unmapped type 3
// and a missing type give 0. The software identity must name the same number as its target.
TEST(OperatingSystem, HasFallbacksForItsNameAndType) {
    const std::pair<const char*, std::string> cases[] = {
        {R"({"type": 2})", "36"}, {R"({"type": 3})", "0"}, {"{}", "0"}};
    for (const auto& [described, type] : cases) {
        SCOPED_TRACE(described);
        Json server = bareServer();
        // Assigning replaces the whole object. A merge would keep a name that the bare server
        // might have, and the fallback would not be reached.
        server["system"]["os"] = Json::parse(described);
        Rig rig(server, baseOnly);
        const auto os = rig.only("ZOK_OperatingSystem");
        EXPECT_EQ(os.path["Name"].string(), "undefined");
        EXPECT_EQ(table({os}, {"Name", "ElementName", "OSType"}), "absent absent " + type);
        EXPECT_EQ(table(rig.instances("ZOK_ZOKSoftwareIdentity"), {"TargetOSTypes"}), '[' + type + ']');
    }
}

TEST(Chassis, OfAnOrdinaryServerHasAllItsProperties) {
    Rig rig(sampleWith("rack"), baseOnly);
    const auto chassis = rig.only("ZOK_ComputerSystemChassis");
    EXPECT_EQ(keys(chassis.path), R"(
        CreationClassName string "ZOK_ComputerSystemChassis"
        Tag string "1"
    )");
    // VirtualSerialNumber and VirtualUUID are arrays even though the server has one of each,
    // unlike the plain strings beside them.
    EXPECT_EQ(text(chassis), R"(
        Caption string "Physical Package for this system"
        Description string "Physical Package for this system"
        ElementName string "Rack Server R240"
        Name string "Rack Server R240"
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["System is Functional"]
        Status string "OK"
        HealthState uint16 5
        Tag string "1"
        UserTracking string "IT-004417"
        CreationClassName string "ZOK_ComputerSystemChassis"
        Manufacturer string "Corvane"
        Model string "Rack Server R240"
        ProductID string "R240-B21"
        SerialNumber string "CVR2107431"
        VirtualSerialNumber string[] ["VCX0000207"]
        VirtualUUID string[] ["7d1e9c44-02ab-4f58-b6c3-51a8e3f09d27"]
        TPMModule uint16 3
        Version string "A2"
        PoweredOn boolean true
        RemovalConditions uint16 2
        ChassisPackageType uint16 23
        ChassisTypeDescription string "Rack Mount Chassis"
        PackageType uint16 3
        RackMountable uint16 1
    )");
}

// The type may come as a number with more bits than the property holds: 0x10017 loses its upper
// part and leaves 0x17, which is 23. PackageType is 16 for type 28 and 3 in the other two cases,
// even when the type is unknown. RackMountable does not follow from the type: it is 2 here for
// type 23, while the rack sample has 1 with the same type.
TEST(Chassis, FollowsItsTypeAndLeavesOutWhatIsUnknownOrEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"system": {"chassisType": 28}})", "28 16 2"},
        {R"({"system": {"chassisType": "0x10017"}})", "23 3 2"},
        {R"({"system": {"virtualSerialNumber": "", "virtualUuid": ""}})", "absent 3 2"},
    };
    for (const auto& [patch, types] : cases) {
        SCOPED_TRACE(patch);
        Rig rig(bareServer(patch), baseOnly);
        const auto chassis = rig.instances("ZOK_ComputerSystemChassis");
        EXPECT_EQ(table(chassis, {"ChassisPackageType", "PackageType", "RackMountable"}), types);
        // ElementName falls back to the class name when the product name is unknown, but Name and
        // Model have no fallback. Empty virtual identifiers count as unknown and must not become
        // arrays that hold an empty string.
        EXPECT_EQ(table(chassis, {"ElementName", "Name", "Model", "VirtualSerialNumber", "VirtualUUID"}),
                  R"("ZOK_ComputerSystemChassis" absent absent absent absent)");
        // The GUID belongs to the association between chassis and computer system, not to the
        // chassis, so its absence has to be checked there.
        EXPECT_FALSE(rig.only("ZOK_ComputerSystemPackage").has("PlatformGUID"));
    }
}

TEST(IronKite, HasAChassisAndAProductForEachBladeAndAProductForTheWhole) {
    Rig rig(sampleWith("ironkite"), baseOnly);
    // The sample has several chassis, so this one is picked by its Tag and not by its place in the
    // list.
    const auto chassis = rig.only("ZOK_ComputerSystemChassis", "Tag", "10");
    EXPECT_EQ(chassis.path["Tag"].string(), "10");
    EXPECT_EQ(text(chassis), R"(
        ElementName string "IronKite Blade 940"
        Name string "IronKite Blade 940"
        Description string "IronKite Blade 940"
        Manufacturer string "Corvane"
        Tag string "10"
        SerialNumber string "CVB2251410"
        ProductID string "KB940-204"
        Model string "KB940 G1"
        ChassisPackageType uint16 28
    )");

    // From here the test follows the associations upwards, from the chassis to the blade's product
    // and from there to the product for the whole.
    const auto product = rig.associators(chassis.path, {.resultClass = "CIM_Product"}).at(0);
    // All properties of a product but the SKUNumber are also its keys, so the path has to equal
    // the instance without that one property.
    EXPECT_EQ(keys(product.path), textWithout(product, {"SKUNumber"}));
    EXPECT_EQ(text(product), R"(
        Vendor string "Corvane"
        Name string "KB940 G1"
        SKUNumber string "KB940-204"
        IdentifyingNumber string "CVB2251410"
        Version string "KB940 G1"
    )");

    // The product is linked both to its chassis and to the aggregate. Asking for the role Parent
    // in the result keeps the chassis out, since its association has the roles GroupComponent and
    // PartComponent.
    const auto aggregate = rig.associators(product.path, {.resultRole = "Parent"}).at(0);
    EXPECT_EQ(keys(aggregate.path), textWithout(aggregate, {"SKUNumber"}));
    EXPECT_EQ(text(aggregate), R"(
        Vendor string "Corvane"
        Name string "IronKite 16"
        SKUNumber string "KT1600A-001"
        IdentifyingNumber string "CVK2240077"
        Version string "B1"
    )");
}

// The first blade gives only a serial number, the second only its OEM information and a version.
// Each must still get a chassis and a product, with the unknown keys missing from the path instead
// of being empty.
TEST(IronKite, LeavesOutEvenTheKeysThatABladeDoesNotGive) {
    Rig rig(bareServer(R"({"system": {"ironKite": true},
                           "blades": [{"serialNumber": "B1"}, {"oemInformation": "0xFFFFFFFF", "version": "V"}]})"),
            baseOnly);
    // The first path has no Tag at all. In the second, only the lowest byte of 0xFFFFFFFF goes
    // into the Tag, which gives 255.
    EXPECT_EQ(text(rig.names("ZOK_ComputerSystemChassis")), R"(
        root/cvq:ZOK_ComputerSystemChassis.CreationClassName="ZOK_ComputerSystemChassis"
        root/cvq:ZOK_ComputerSystemChassis.CreationClassName="ZOK_ComputerSystemChassis",Tag="255"
    )");
    EXPECT_EQ(text(rig.instances("ZOK_ComputerSystemChassis").at(0)), R"(
        ElementName string "ZOK_ComputerSystemChassis"
        Description string "ZOK_ComputerSystemChassis"
        SerialNumber string "B1"
    )");
    // The version fills two keys, Name and Version, so the second blade has both from its single
    // V, while the first is known by its serial number alone.
    EXPECT_EQ(text(rig.names("ZOK_ServerProduct")), R"(
        root/cvq:ZOK_ServerProduct.IdentifyingNumber="B1"
        root/cvq:ZOK_ServerProduct.Name="V",Version="V"
    )");
}

TEST(SoftwareIdentity, HasAllItsProperties) {
    Rig rig(sampleWith("rack"), baseOnly);
    // The version stands here as a string and as three numbers without leading zeros, so 03.11.00
    // goes with 3, 11 and 0, and a new version has to change them together. TargetOSTypes repeats
    // the OSType of the operating system.
    EXPECT_EQ(text(rig.only("ZOK_ZOKSoftwareIdentity")), R"(
        InstanceID string "CVQ:ZOK_ZOKSoftwareIdentity-1"
        Name string "cvn-zok-limited"
        ElementName string "cvn-zok-limited"
        Caption string "CVN Lumeno Management Limited WBEM Providers"
        Description string "CVN Lumeno Management Limited WBEM Providers provides only a subset of the full provider capability from CVN Lumeno Management WBEM Providers for use on systems that are not managed using the full CVN Lumeno Management WBEM Providers."
        VersionString string "03.11.00"
        MajorVersion uint16 3
        MinorVersion uint16 11
        RevisionNumber uint16 0
        IsEntity boolean true
        Manufacturer string "Corvane Company"
        Classifications uint16[] [5]
        Status string "OK"
        HealthState uint16 5
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["ZOK is installed properly"]
        TargetOSTypes uint16[] [39]
        IdentityInfoValue string[] ["CVQ:cvn-zok-limited", "System Management"]
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
    )");
}

TEST(SystemFirmware, HasAllItsProperties) {
    Rig rig(sampleWith("rack"), baseOnly);
    // The literal needs the delimiter x, because the text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string.
    EXPECT_EQ(text(rig.instances("ZOK_SystemFirmware").at(0)), R"x(
        InstanceID string "CVQ:ZOK_SystemFirmware:1"
        HealthState uint16 5
        Manufacturer string "CVN"
        IsEntity boolean true
        Classifications uint16[] [10]
        ClassificationDescriptions string[] ["Unified Extensible Firmware Interface(UEFI)"]
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] ["System Firmware Status: OK"]
        Caption string "Active System ROM"
        Name string "System ROM"
        ElementName string "System ROM"
        Description string "System ROM"
        VersionString string "R24 v2.60"
        MajorVersion uint16 2
        MinorVersion uint16 60
        IdentityInfoValue string[] ["CVQ:R24"]
        IdentityInfoType string[] ["CIM:SoftwareFamily"]
        ReleaseDate datetime 20240521000000.000000+000
    )x");
}

TEST(SystemFirmware, FollowsWhatEachImageGives) {
    // The images differ in what they leave out. The first has numbers but no version, the second
    // has a number that cannot be read, and the third has three parts and a release date past
    // 2038.
    Rig rig(bareServer(R"({"firmware": [
        {"majorMinor": "1.2"},
        {"bootIndicator": 1, "active": false, "version": "A", "majorMinor": "1.x"},
        {"bootIndicator": 3, "active": true, "version": "B", "majorMinor": "1.2.3", "releaseDate": 4102444800}]})"),
            baseOnly);
    const auto images = rig.instances("ZOK_SystemFirmware");
    // The InstanceID counts the images from 1 in their order. A missing boot indicator is treated
    // like 1, while 3 gives arrays with a single null element, not empty or missing arrays.
    EXPECT_EQ(
        table(images, {"InstanceID", "Classifications", "ClassificationDescriptions", "Name", "IdentityInfoType"}),
        R"(
        "CVQ:ZOK_SystemFirmware:1" [11] ["System Firmware"] absent absent
        "CVQ:ZOK_SystemFirmware:2" [11] ["System Firmware"] absent absent
        "CVQ:ZOK_SystemFirmware:3" [null] [null] absent absent
    )");
    // The numbers appear only beside a version string, so the 1.2 of the first image is not shown.
    // They are taken together or not at all: 1.x gives not even its 1. From 1.2.3 come 1 and 2,
    // and the third part does not become a RevisionNumber.
    EXPECT_EQ(table(images, {"VersionString", "MajorVersion", "MinorVersion", "RevisionNumber", "ReleaseDate"}), R"(
        absent absent absent absent absent
        "A" absent absent absent absent
        "B" 1 2 absent 21000101000000.000000+000
    )");
    // The second number follows the active flag: 4 for the image that says false, 2 for the one
    // that says true and also for the one that says nothing.
    EXPECT_EQ(table(rig.instances("ZOK_SystemElementFirmwareIdentity"), {"ElementSoftwareStatus"}), R"(
        [6, 2]
        [6, 4]
        [6, 2]
    )");
}

TEST(CPLDFirmware, OfASystemDeviceHasAllItsProperties) {
    Rig rig(bareServer(R"({"system": {"productName": "P", "cpld": {"versions": ["V"]}}})"), baseOnly);
    // Devices are numbered from 0, unlike the system firmware, which starts at 1. The leading
    // space belongs to the name texts, while the identity value has none, so the two must not be
    // built from one shared string without care.
    EXPECT_EQ(text(rig.only("ZOK_CPLDFirmware")), R"x(
        InstanceID string "CVQ:ZOK_CPLDFirmware:0"
        Name string " System Programmable Logic Device(P):0"
        Caption string " System Programmable Logic Device(P):0"
        ElementName string " System Programmable Logic Device(P):0"
        HealthState uint16 5
        Status string "OK"
        OperationalStatus uint16[] [2]
        StatusDescriptions string[] [" System Programmable Logic Device(P) firmware is installed properly"]
        Description string " System Programmable Logic Device(P)"
        IdentityInfoType string[] ["CIM:SoftwareFamily", "CVQ:SoftwareCategory"]
        IdentityInfoValue string[] ["CVQ:P", "System Programmable Logic Device:0"]
        VersionString string "P System CPLD V"
        IsEntity boolean true
        Manufacturer string "Corvane Company"
        Classifications uint16[] [10]
        ClassificationDescriptions string[] ["System Programmable Logic Device CPLD Firmware"]
    )x");
}

TEST(CPLDFirmware, OfABackplaneHasItsOwnTexts) {
    Rig rig(bareServer(R"({"system": {"productName": "P", "cpld": {"versions": ["V", "W"], "kxChassis": true}}})"),
            baseOnly);
    // The second device is checked to show that the index and the version move together: index 1
    // goes with W. The product name P is part of Name but not of the device text in
    // IdentityInfoValue.
    EXPECT_EQ(text(rig.instances("ZOK_CPLDFirmware").at(1),
                   {"Name", "IdentityInfoValue", "VersionString", "ClassificationDescriptions"}),
              R"(
        Name string "KX-P Backplane Programmable Logic Device:1"
        IdentityInfoValue string[] ["CVQ:P", "KX-Backplane Programmable Logic Device:1"]
        VersionString string "P System CPLD W"
        ClassificationDescriptions string[] ["KX-Backplane Programmable Logic Device  Firmware"]
    )");
}

TEST(Associations, HaveTheirRolesInOrderAndTheirOwnProperties) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZOK_RunningOS", "Antecedent=ZOK_OperatingSystem Dependent=ZOK_ComputerSystem"},
        {"ZOK_InstalledOS", "PartComponent=ZOK_OperatingSystem GroupComponent=ZOK_ComputerSystem"},
        {"ZOK_ComputerSystemPackage",
         "Antecedent=ZOK_ComputerSystemChassis Dependent=ZOK_ComputerSystem "
         "PlatformGUID=\"9b2e4f60-1c7d-4a35-8e02-6d5f3a91c4b8\""},
        {"ZOK_ZOKInstalledSoftwareIdentity", "InstalledSoftware=ZOK_ZOKSoftwareIdentity System=ZOK_ComputerSystem"},
        {"ZOK_SystemElementFirmwareIdentity",
         "Antecedent=ZOK_SystemFirmware Dependent=ZOK_ComputerSystem UpgradeCondition=3 ElementSoftwareStatus=[6, 2]"},
        {"ZOK_SystemInstalledFirmwareIdentity", "System=ZOK_ComputerSystem InstalledSoftware=ZOK_SystemFirmware"},
        {"ZOK_CPLDElementFirmwareIdentity",
         "Antecedent=ZOK_CPLDFirmware Dependent=ZOK_ComputerSystem UpgradeCondition=3 ElementSoftwareStatus=[2, 6]"},
        {"ZOK_CPLDInstalledFirmwareIdentity", "System=ZOK_ComputerSystem InstalledSoftware=ZOK_CPLDFirmware"},
        {"ZOK_ServerProductPhysicalComponent",
         "GroupComponent=ZOK_ServerProduct PartComponent=ZOK_ComputerSystemChassis"},
        {"ZOK_ProductParentChild", "Parent=ZOK_AggregateProduct Child=ZOK_ServerProduct"},
    };
    // This sample has blades, products and CPLD devices at once, so each association class in the
    // table has at least one instance; at(0) would throw for a class without any.
    Rig rig(sampleWith("ironkite"), baseOnly);
    for (const auto& [className, expected] : cases) {
        const auto association = rig.instances(className).at(0);
        std::string shape;
        // The loop goes through the properties in the order the provider gives them, so swapped
        // roles fail even if both references are right.
        for (const auto& [name, value] : association.properties) {
            shape += (shape.empty() ? "" : " ") + name + '=';
            // A reference is reduced to its class name. The test therefore fixes which class plays
            // which role, but not which instance it points to.
            shape += value.type() == CMPI_ref ? value.reference().className : host::toText(value);
        }
        EXPECT_EQ(shape, expected) << className;
    }
}

}  // namespace
