#pragma once

#include <vector>

#include "cmpi/cmpi.h"
#include "host/Value.h"

namespace host {

struct Array {
    /// As the array was made: an array made as chars takes chars, and the strings that it gives out.
    CMPIType elementType;
    Value::Elements elements;
};

/// The type of a value that is kept: a text given as chars is kept as a string.
CMPIType keptType(CMPIType type);

struct Enumeration {
    std::vector<Instance> instances;
    CMPICount next = 0;
};

// The handle that goes with each table points to the type named beside it.
extern const CMPIContextFT contextTable;          // Properties
extern const CMPIResultFT resultTable;            // Returned
extern const CMPIInstanceFT instanceTable;        // Instance
extern const CMPIObjectPathFT pathTable;          // Path
extern const CMPIArgsFT argsTable;                // Properties
extern const CMPIStringFT stringTable;            // std::string
extern const CMPIArrayFT arrayTable;              // Array
extern const CMPIEnumerationFT enumerationTable;  // Enumeration
extern const CMPIDateTimeFT dateTimeTable;        // DateTime

}  // namespace host
