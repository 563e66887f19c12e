#pragma once

#include "Fields.h"
#include "description/Storage.h"

namespace ZOK::description {

void readFields(Fields& fields, Controller& out);
void readFields(Fields& fields, Faults& out);

}  // namespace ZOK::description
