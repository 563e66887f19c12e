#pragma once

#include "Fields.h"
#include "description/Storage.h"

namespace ZOK::description {

void readFields(Fields& fields, Controller& out);

}  // namespace ZOK::description
