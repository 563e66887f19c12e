/*
 * Holds a class name and a method name as shared constants.
 */
#pragma once

namespace ZOK {

inline constexpr const char* computerSystemClassName = "ZOK_ComputerSystem";
inline constexpr const char* workerMethodName = "PerformWork";

}  // namespace ZOK
