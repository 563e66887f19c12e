#pragma once

#include "Fields.h"
#include "description/BaseServer.h"

namespace ZOK::description {

void readFields(Fields& fields, readings::System& out);
void readFields(Fields& fields, readings::Blade& out);
void readFields(Fields& fields, readings::Led& out);
void readFields(Fields& fields, readings::Firmware& out);
void readFields(Fields& fields, BaseServerFaults& out);

}  // namespace ZOK::description
