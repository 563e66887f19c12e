/*
 * Holds the provider's name, the namespace of its instances and the logged version.
 */
#pragma once

namespace ZOK {

inline constexpr const char* baseServerProviderName = "ZOKBaseServer";
inline constexpr const char* baseServerNamespace = "root/cvq";
inline constexpr const char* providerSetVersion = "03.11.00";

}  // namespace ZOK
