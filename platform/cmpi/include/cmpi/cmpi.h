// The CMPI 2.0 binary interface: all that an object manager and a provider share.
// The order of the slots is the contract. A slot that nobody here calls only keeps its place.
#pragma once

#include <cstddef>
#include <cstdint>

using CMPICount = unsigned int;
using CMPIBoolean = std::uint8_t;
using CMPIType = std::uint16_t;
using CMPIValueState = std::uint16_t;
using CMPIUnusedSlot = void (*)();

// Stands for 2.0, the version that the ftVersion and miVersion fields of the tables speak of.
inline constexpr int CMPICurrentVersion = 200;

// The integer codes follow a pattern: each doubling of the width adds 16, and the signed type is
// the unsigned one plus 64. So uint32 is 128 + 32 = 160, and sint32 is 160 + 64 = 224.
inline constexpr CMPIType CMPI_null = 0;
inline constexpr CMPIType CMPI_boolean = 2;
inline constexpr CMPIType CMPI_char16 = 3;
inline constexpr CMPIType CMPI_real32 = 8;
inline constexpr CMPIType CMPI_real64 = 12;
inline constexpr CMPIType CMPI_uint8 = 128;
inline constexpr CMPIType CMPI_uint16 = 144;
inline constexpr CMPIType CMPI_uint32 = 160;
inline constexpr CMPIType CMPI_uint64 = 176;
inline constexpr CMPIType CMPI_sint8 = 192;
inline constexpr CMPIType CMPI_sint16 = 208;
inline constexpr CMPIType CMPI_sint32 = 224;
inline constexpr CMPIType CMPI_sint64 = 240;
inline constexpr CMPIType CMPI_instance = 4096;
inline constexpr CMPIType CMPI_ref = 4352;
inline constexpr CMPIType CMPI_args = 4608;
inline constexpr CMPIType CMPI_enumeration = 5376;
inline constexpr CMPIType CMPI_string = 5632;
inline constexpr CMPIType CMPI_chars = 5888;  // the text pointer itself stands in the place of the CMPIValue*
inline constexpr CMPIType CMPI_dateTime = 6144;
// A bit above all the element codes, so type & CMPI_ARRAY finds an array and clearing the bit
// gives the element type. An array of uint32 is 8192 + 160 = 8352.
inline constexpr CMPIType CMPI_ARRAY = 8192;  // added to the element's type

// Has no bit of its own, whereas the other states are single bits that can be combined. A sound
// key value may carry 512, so a test for equality with 0 would reject it; test for the null,
// not-found and bad bits instead.
inline constexpr CMPIValueState CMPI_goodValue = 0;
inline constexpr CMPIValueState CMPI_nullValue = 256;
inline constexpr CMPIValueState CMPI_keyValue = 512;
inline constexpr CMPIValueState CMPI_notFound = 1024;
inline constexpr CMPIValueState CMPI_badValue = 32768;

// The fixed underlying type keeps the size at that of an int and lets the enum carry numbers that
// have no name here. Not every code other than 0 is an error: the two unload codes are answers to
// cleanup.
enum CMPIrc : int {
    CMPI_RC_OK = 0,
    CMPI_RC_ERR_FAILED = 1,
    CMPI_RC_ERR_ACCESS_DENIED = 2,
    CMPI_RC_ERR_INVALID_NAMESPACE = 3,
    CMPI_RC_ERR_INVALID_PARAMETER = 4,
    CMPI_RC_ERR_INVALID_CLASS = 5,
    CMPI_RC_ERR_NOT_FOUND = 6,
    CMPI_RC_ERR_NOT_SUPPORTED = 7,
    CMPI_RC_ERR_NO_SUCH_PROPERTY = 12,
    CMPI_RC_ERR_TYPE_MISMATCH = 13,
    CMPI_RC_ERR_METHOD_NOT_AVAILABLE = 16,
    CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
    CMPI_RC_DO_NOT_UNLOAD = 50,
    CMPI_RC_NEVER_UNLOAD = 51,
    CMPI_RC_ERR_INVALID_HANDLE = 60,
    CMPI_RC_ERR_INVALID_DATA_TYPE = 61,
    CMPI_RC_ERROR_SYSTEM = 100,
    CMPI_RC_ERROR = 200,
};

/// The shape of every object and every provider interface.
template <class FunctionTable>
struct CMPIObject {
    // Belongs to whoever made the object; the other side passes it along untouched.
    void* hdl;
    // Calls go through this table with the object itself as the first argument, as in
    // s->ft->getCharPtr(s, &status). Because the table type is a template parameter, a CMPIString*
    // does not convert to a CMPIArray* although both have the same layout.
    const FunctionTable* ft;
};

using CMPIContext = CMPIObject<struct CMPIContextFT>;
using CMPIResult = CMPIObject<struct CMPIResultFT>;
using CMPIInstance = CMPIObject<struct CMPIInstanceFT>;
using CMPIObjectPath = CMPIObject<struct CMPIObjectPathFT>;
using CMPIArgs = CMPIObject<struct CMPIArgsFT>;
using CMPIString = CMPIObject<struct CMPIStringFT>;
using CMPIArray = CMPIObject<struct CMPIArrayFT>;
using CMPIEnumeration = CMPIObject<struct CMPIEnumerationFT>;
using CMPIDateTime = CMPIObject<struct CMPIDateTimeFT>;
using CMPISelectExp = CMPIObject<struct CMPISelectExpFT>;
using CMPIInstanceMI = CMPIObject<struct CMPIInstanceMIFT>;
using CMPIAssociationMI = CMPIObject<struct CMPIAssociationMIFT>;
using CMPIMethodMI = CMPIObject<struct CMPIMethodMIFT>;
using CMPIIndicationMI = CMPIObject<struct CMPIIndicationMIFT>;

// Has several function tables instead of one, which is why it is not a CMPIObject. The two untyped
// pointers at the end keep the size at five pointers.
struct CMPIBroker {
    void* hdl;
    const struct CMPIBrokerFT* bft;
    const struct CMPIBrokerEncFT* eft;
    const void* xft;
    const void* mft;
};

// Returned by value or filled in through a pointer. The message is optional, so check msg for null
// before reading its text.
struct CMPIStatus {
    CMPIrc rc;
    CMPIString* msg;
};

// The largest member of CMPIValue: with 64-bit pointers it takes 8 + 4 bytes and is padded to 16,
// which sets the size of the whole union.
struct CMPIValuePtr {
    void* ptr;
    CMPICount length;
};

// Carries no tag. The CMPIType that travels with it tells which member is valid, so a value of
// type CMPI_uint32 must be read through uint32 and no other.
union CMPIValue {
    std::uint64_t uint64;
    std::uint32_t uint32;
    std::uint16_t uint16;
    std::uint8_t uint8;
    std::int64_t sint64;
    std::int32_t sint32;
    std::int16_t sint16;
    std::int8_t sint8;
    double real64;
    float real32;
    CMPIBoolean boolean;
    char16_t char16;
    CMPIInstance* inst;
    CMPIObjectPath* ref;
    CMPIArgs* args;
    CMPIEnumeration* enumeration;
    CMPIArray* array;
    CMPIString* string;
    const char* chars;
    CMPIDateTime* dateTime;
    CMPIValuePtr dataPtr;
};

// Look at state before value: when the state says null, not found or bad, the value holds nothing
// to use.
struct CMPIData {
    CMPIType type;
    CMPIValueState state;
    CMPIValue value;
};

// The broker.

struct CMPIBrokerFT {
    unsigned int brokerCapabilities;
    unsigned int brokerVersion;
    const char* brokerName;
    // A neutral function pointer type fills the place. To use such a slot, give it its real
    // signature first, and leave its position alone.
    CMPIUnusedSlot prepareAttachThread;
    CMPIUnusedSlot attachThread;
    CMPIUnusedSlot detachThread;
    // Runs from provider to object manager, the opposite way to the requests that reach the
    // provider interfaces.
    CMPIStatus (*deliverIndication)(const CMPIBroker*, const CMPIContext*, const char* nameSpace, const CMPIInstance*);
    CMPIUnusedSlot enumerateInstanceNames;
    // The list of property names ends with a null pointer; a null list asks for all the
    // properties. The same convention holds wherever properties appears in these tables.
    CMPIInstance* (*getInstance)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*, const char** properties,
                                 CMPIStatus*);
    CMPIUnusedSlot createInstance;
    CMPIUnusedSlot modifyInstance;
    CMPIUnusedSlot deleteInstance;
    CMPIUnusedSlot execQuery;
    CMPIEnumeration* (*enumerateInstances)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*,
                                           const char** properties, CMPIStatus*);
    CMPIUnusedSlot associators;
    CMPIUnusedSlot associatorNames;
    CMPIUnusedSlot references;
    CMPIUnusedSlot referenceNames;
    // Three results come back: the method's return value as CMPIData, its output parameters in
    // out, and the success of the call itself in the status. A method can be reached and still
    // return an error number of its own.
    CMPIData (*invokeMethod)(const CMPIBroker*, const CMPIContext*, const CMPIObjectPath*, const char* method,
                             const CMPIArgs* in, CMPIArgs* out, CMPIStatus*);
    CMPIUnusedSlot setProperty;
    CMPIUnusedSlot getProperty;
};

struct CMPIBrokerEncFT {
    int ftVersion;
    // The broker owns what these factories make and frees it after the provider call ends, so do
    // not keep such a pointer for a later call. On failure the reason is in the status.
    CMPIInstance* (*newInstance)(const CMPIBroker*, const CMPIObjectPath*, CMPIStatus*);
    CMPIObjectPath* (*newObjectPath)(const CMPIBroker*, const char* nameSpace, const char* className, CMPIStatus*);
    CMPIArgs* (*newArgs)(const CMPIBroker*, CMPIStatus*);
    CMPIString* (*newString)(const CMPIBroker*, const char* text, CMPIStatus*);
    // The size is fixed here, and elementType is the plain element code without CMPI_ARRAY. The
    // elements are then filled through setElementAt.
    CMPIArray* (*newArray)(const CMPIBroker*, CMPICount size, CMPIType elementType, CMPIStatus*);
    CMPIUnusedSlot newDateTime;
    // With interval set the number is a duration, so 90 seconds are 90,000,000; otherwise it
    // counts from the start of 1970 in UTC.
    CMPIDateTime* (*newDateTimeFromBinary)(const CMPIBroker*, std::uint64_t microseconds, CMPIBoolean interval,
                                           CMPIStatus*);
    CMPIDateTime* (*newDateTimeFromChars)(const CMPIBroker*, const char* text, CMPIStatus*);
    CMPIUnusedSlot newSelectExp;
    // Follows inheritance, so a path of a subclass is accepted too; comparing class names would
    // miss it.
    CMPIBoolean (*classPathIsA)(const CMPIBroker*, const CMPIObjectPath*, const char* className, CMPIStatus*);
    CMPIUnusedSlot toString;
    CMPIUnusedSlot isOfType;
    CMPIUnusedSlot getType;
    CMPIUnusedSlot getMessage;
    CMPIUnusedSlot logMessage;
    CMPIUnusedSlot trace;
    CMPIUnusedSlot newError;
    CMPIUnusedSlot openMessageFile;
    CMPIUnusedSlot closeMessageFile;
    CMPIUnusedSlot getMessage2;
};

// The objects.

struct CMPIContextFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    CMPIData (*getEntry)(const CMPIContext*, const char* name, CMPIStatus*);
    CMPIUnusedSlot getEntryAt;
    CMPIUnusedSlot getEntryCount;
    CMPIUnusedSlot addEntry;
};

struct CMPIResultFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    // Results are handed over one at a time through the three return functions, and returnDone
    // closes the series after the last one.
    CMPIStatus (*returnData)(const CMPIResult*, const CMPIValue*, CMPIType);
    CMPIStatus (*returnInstance)(const CMPIResult*, const CMPIInstance*);
    CMPIStatus (*returnObjectPath)(const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*returnDone)(const CMPIResult*);
    CMPIUnusedSlot returnError;
};

struct CMPIInstanceFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    CMPIUnusedSlot getProperty;
    // Valid indexes run from 0 to getPropertyCount() - 1. The name comes back through the third
    // parameter, the value as the result.
    CMPIData (*getPropertyAt)(const CMPIInstance*, CMPICount index, CMPIString** name, CMPIStatus*);
    CMPICount (*getPropertyCount)(const CMPIInstance*, CMPIStatus*);
    // The type must match the member that was set in the value. For CMPI_chars, pass the text
    // pointer itself, cast to const CMPIValue*, not the address of a union that holds it.
    CMPIStatus (*setProperty)(const CMPIInstance*, const char* name, const CMPIValue*, CMPIType);
    CMPIObjectPath* (*getObjectPath)(const CMPIInstance*, CMPIStatus*);
    CMPIUnusedSlot setPropertyFilter;
    CMPIUnusedSlot setObjectPath;
    CMPIUnusedSlot setPropertyWithOrigin;
};

struct CMPIObjectPathFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    CMPIUnusedSlot setNameSpace;
    CMPIString* (*getNameSpace)(const CMPIObjectPath*, CMPIStatus*);
    CMPIStatus (*setHostname)(CMPIObjectPath*, const char* host);
    CMPIString* (*getHostname)(const CMPIObjectPath*, CMPIStatus*);
    CMPIUnusedSlot setClassName;
    CMPIString* (*getClassName)(const CMPIObjectPath*, CMPIStatus*);
    // Keys are what tells one instance of a class from another, so a path needs all of them before
    // it can name an instance.
    CMPIStatus (*addKey)(CMPIObjectPath*, const char* name, const CMPIValue*, CMPIType);
    CMPIUnusedSlot getKey;
    // Walks the keys as getPropertyAt walks the properties: by index, below getKeyCount().
    CMPIData (*getKeyAt)(const CMPIObjectPath*, CMPICount index, CMPIString** name, CMPIStatus*);
    CMPICount (*getKeyCount)(const CMPIObjectPath*, CMPIStatus*);
    CMPIUnusedSlot setNameSpaceFromObjectPath;
    CMPIUnusedSlot setHostAndNameSpaceFromObjectPath;
    CMPIUnusedSlot getClassQualifier;
    CMPIUnusedSlot getPropertyQualifier;
    CMPIUnusedSlot getMethodQualifier;
    CMPIUnusedSlot getParameterQualifier;
    CMPIUnusedSlot toString;
};

struct CMPIArgsFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    CMPIStatus (*addArg)(CMPIArgs*, const char* name, const CMPIValue*, CMPIType);
    // Looks up by name; a missing argument shows in the status or the state, so check both before
    // using the value.
    CMPIData (*getArg)(const CMPIArgs*, const char* name, CMPIStatus*);
    CMPIUnusedSlot getArgAt;
    CMPICount (*getArgCount)(const CMPIArgs*, CMPIStatus*);
};

struct CMPIStringFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    // The text stays the property of the string: do not free it, and copy it if it must outlive
    // the string.
    const char* (*getCharPtr)(const CMPIString*, CMPIStatus*);
};

struct CMPIArrayFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    CMPICount (*getSize)(const CMPIArray*, CMPIStatus*);
    CMPIUnusedSlot getSimpleType;
    // Indexes start at 0 and end below getSize(). Each element brings its own state, so one of
    // them can be null among good ones.
    CMPIData (*getElementAt)(const CMPIArray*, CMPICount index, CMPIStatus*);
    CMPIStatus (*setElementAt)(CMPIArray*, CMPICount index, const CMPIValue*, CMPIType);
};

struct CMPIEnumerationFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    // Moves forward only, so ask hasNext before each call; the position is kept behind hdl, which
    // is how a const enumeration can advance.
    CMPIData (*getNext)(const CMPIEnumeration*, CMPIStatus*);
    CMPIBoolean (*hasNext)(const CMPIEnumeration*, CMPIStatus*);
    CMPIUnusedSlot toArray;
};

struct CMPIDateTimeFT {
    int ftVersion;
    CMPIUnusedSlot release;
    CMPIUnusedSlot clone;
    // The same microseconds that newDateTimeFromBinary takes. Ask isInterval whether they are a
    // duration or a point in time.
    std::uint64_t (*getBinaryFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIString* (*getStringFormat)(const CMPIDateTime*, CMPIStatus*);
    CMPIBoolean (*isInterval)(const CMPIDateTime*, CMPIStatus*);
};

// The provider interfaces.

struct CMPIInstanceMIFT {
    // Here the roles are reversed: the provider fills in the table and the object manager calls
    // it. The table must therefore stay valid for as long as the interface is in use.
    int ftVersion;
    int miVersion;
    const char* miName;
    // When terminating is false the provider may decline with one of the two unload codes; when it
    // is true the object manager is shutting down.
    CMPIStatus (*cleanup)(CMPIInstanceMI*, const CMPIContext*, CMPIBoolean terminating);
    // Delivers object paths only, through returnObjectPath, while enumerateInstances delivers
    // whole instances through returnInstance.
    CMPIStatus (*enumerateInstanceNames)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*enumerateInstances)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                     const char** properties);
    CMPIStatus (*getInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                              const char** properties);
    CMPIStatus (*createInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const CMPIInstance*);
    // The property list limits the change: properties outside it keep their values even if the
    // given instance carries others.
    CMPIStatus (*modifyInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const CMPIInstance*, const char** properties);
    CMPIStatus (*deleteInstance)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*);
    CMPIStatus (*execQuery)(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                            const char* query, const char* language);
};

struct CMPIAssociationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIAssociationMI*, const CMPIContext*, CMPIBoolean terminating);
    // The four names are filters, and a null one does not filter. The role belongs to the object
    // that is asked about, resultRole to the object at the other end.
    CMPIStatus (*associators)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                              const char* associationClass, const char* resultClass, const char* role,
                              const char* resultRole, const char** properties);
    CMPIStatus (*associatorNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                  const char* associationClass, const char* resultClass, const char* role,
                                  const char* resultRole);
    // Returns the association instances themselves, where associators returns the objects at their
    // far ends. So resultClass here names an association class.
    CMPIStatus (*references)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                             const char* resultClass, const char* role, const char** properties);
    CMPIStatus (*referenceNames)(CMPIAssociationMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                                 const char* resultClass, const char* role);
};

struct CMPIMethodMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIMethodMI*, const CMPIContext*, CMPIBoolean terminating);
    // The return value goes through the result with returnData, the output parameters into out
    // with addArg.
    CMPIStatus (*invokeMethod)(CMPIMethodMI*, const CMPIContext*, const CMPIResult*, const CMPIObjectPath*,
                               const char* method, const CMPIArgs* in, CMPIArgs* out);
};

struct CMPIIndicationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIIndicationMI*, const CMPIContext*, CMPIBoolean terminating);
    CMPIStatus (*authorizeFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                  const CMPIObjectPath*, const char* owner);
    CMPIStatus (*mustPoll)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                           const CMPIObjectPath*);
    // The flag is set for the first filter on a class, when watching has to start;
    // deActivateFilter has its counterpart for the last one, when watching can stop.
    CMPIStatus (*activateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                 const CMPIObjectPath*, CMPIBoolean first);
    CMPIStatus (*deActivateFilter)(CMPIIndicationMI*, const CMPIContext*, const CMPISelectExp*, const char* className,
                                   const CMPIObjectPath*, CMPIBoolean last);
    // Filters may be activated before this call, but indications should flow only between it and
    // disableIndications.
    CMPIStatus (*enableIndications)(CMPIIndicationMI*, const CMPIContext*);
    CMPIStatus (*disableIndications)(CMPIIndicationMI*, const CMPIContext*);
};

// The factories that a provider library exports, which an object manager finds by these names. Each takes the
// broker, the context and the name of the provider, and sets the status: OK with an interface, a failure with null.

template <class Interface>
using CMPIFactory = Interface*(const CMPIBroker*, const CMPIContext*, const char* providerName, CMPIStatus*);

extern "C" {
// The alias is a function type, so each of these lines declares a function and not a variable. C
// linkage keeps the name unmangled, without which the lookup by name would fail.
CMPIFactory<CMPIInstanceMI> _Generic_Create_InstanceMI;
CMPIFactory<CMPIAssociationMI> _Generic_Create_AssociationMI;
CMPIFactory<CMPIMethodMI> _Generic_Create_MethodMI;
CMPIFactory<CMPIIndicationMI> _Generic_Create_IndicationMI;
}

/// True when T has the size that the interface gives it for this word size.
template <class T>
constexpr bool cmpiSizeIs(std::size_t on32Bit, std::size_t on64Bit) {
    // Only the pointer size picks the expected number; a 4-byte pointer selects the first.
    return sizeof(T) == (sizeof(void*) == 4 ? on32Bit : on64Bit);
}

// These checks stop the build when a slot is added or lost, but two swapped slots have the same
// size and pass, so order still needs care.
static_assert(cmpiSizeIs<CMPIValue>(8, 16));
// Type and state take 4 bytes. With 32-bit pointers the value follows at once, 4 + 8 = 12, which
// needs a platform that aligns 64-bit members to 4; with 64-bit pointers it starts at 8, giving
// 24.
static_assert(cmpiSizeIs<CMPIData>(12, 24));
static_assert(cmpiSizeIs<CMPIStatus>(8, 16));
static_assert(cmpiSizeIs<CMPIBroker>(20, 40));
// Two 4-byte numbers and 19 pointers: 8 + 76 = 84, or 8 + 152 = 160.
static_assert(cmpiSizeIs<CMPIBrokerFT>(84, 160));
// One 4-byte version and 20 pointers: 4 + 80 = 84. With 64-bit pointers the version is padded to
// 8, so 8 + 160 = 168.
static_assert(cmpiSizeIs<CMPIBrokerEncFT>(84, 168));
static_assert(cmpiSizeIs<CMPIContextFT>(28, 56));
static_assert(cmpiSizeIs<CMPIResultFT>(32, 64));
static_assert(cmpiSizeIs<CMPIInstanceFT>(44, 88));
static_assert(cmpiSizeIs<CMPIObjectPathFT>(80, 160));
static_assert(cmpiSizeIs<CMPIArgsFT>(28, 56));
static_assert(cmpiSizeIs<CMPIStringFT>(16, 32));
static_assert(cmpiSizeIs<CMPIArrayFT>(28, 56));
static_assert(cmpiSizeIs<CMPIEnumerationFT>(24, 48));
static_assert(cmpiSizeIs<CMPIDateTimeFT>(24, 48));
// The provider tables start with two ints, which fill 8 bytes without padding: 8 + 9 * 4 = 44, or
// 8 + 9 * 8 = 80.
static_assert(cmpiSizeIs<CMPIInstanceMIFT>(44, 80));
static_assert(cmpiSizeIs<CMPIAssociationMIFT>(32, 56));
static_assert(cmpiSizeIs<CMPIMethodMIFT>(20, 32));
static_assert(cmpiSizeIs<CMPIIndicationMIFT>(40, 72));
