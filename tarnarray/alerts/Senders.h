// The storage provider's alert senders, one for each indication class. An empty element path names no element.
#pragma once

#include "alerts/ControllerSenders.h"
#include "alerts/DiskSender.h"
#include "alerts/EnclosureSenders.h"
#include "alerts/VolumeSender.h"
