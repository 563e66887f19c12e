#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cmpi/cmpi.h"
#include "zokcmpi/CmpiDateTime.h"
#include "zokcmpi/CmpiName.h"

namespace ZOK {

class CmpiArray;
class CmpiObjectPath;

// The C++ type of a number decides its CIM type; an enumeration has the type of its underlying number.
template <class T>
inline constexpr CMPIType cmpiTypeOf = CMPI_null;
template <class T>
requires std::is_enum_v<T>
inline constexpr CMPIType cmpiTypeOf<T> = cmpiTypeOf<std::underlying_type_t<T>>;
template <>
inline constexpr CMPIType cmpiTypeOf<bool> = CMPI_boolean;
template <>
inline constexpr CMPIType cmpiTypeOf<float> = CMPI_real32;
template <>
inline constexpr CMPIType cmpiTypeOf<std::uint8_t> = CMPI_uint8;
template <>
inline constexpr CMPIType cmpiTypeOf<std::uint16_t> = CMPI_uint16;
template <>
inline constexpr CMPIType cmpiTypeOf<std::uint32_t> = CMPI_uint32;
template <>
inline constexpr CMPIType cmpiTypeOf<std::uint64_t> = CMPI_uint64;
template <>
inline constexpr CMPIType cmpiTypeOf<std::int32_t> = CMPI_sint32;

template <class T>
concept CmpiNumber = (cmpiTypeOf<T> != CMPI_null);

/// One CIM value with its type. It owns its data, so it may outlive the call that it came from.
class CmpiData {
public:
    /// A value of the given type that is not set.
    static CmpiData null(CMPIType type);

    template <CmpiNumber T>
    CmpiData(T number) : CmpiData(cmpiTypeOf<T>, &number, sizeof number) {}
    CmpiData(const char* text);
    CmpiData(std::string_view text);
    CmpiData(std::string text);
    CmpiData(CmpiDateTime time);
    CmpiData(CmpiObjectPath reference);
    CmpiData(CmpiArray array);

    CmpiData(const CmpiData&);
    CmpiData(CmpiData&&) noexcept;
    CmpiData& operator=(const CmpiData&);
    CmpiData& operator=(CmpiData&&) noexcept;
    ~CmpiData();

    CMPIType getType() const { return _type; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    // Each of these throws CmpiStatus (type mismatch) unless the value is set and has just that type.
    template <CmpiNumber T>
    T getNumber() const {
        T number;
        std::memcpy(&number, &bitsOf(cmpiTypeOf<T>), sizeof number);
        return number;
    }
    const std::string& getString() const;
    const CmpiDateTime& getDateTime() const;
    const CmpiObjectPath& getReference() const;
    const std::vector<CmpiData>& getElements() const;

    /// A string as it is, or a date-time in its text form.
    std::string getText() const;

    std::size_t hash() const;
    friend bool operator==(const CmpiData& a, const CmpiData& b);

private:
    friend class Marshal;
    using Bits = std::uint64_t;  // a number as it lies at the start of a CMPIValue
    using Reference = std::shared_ptr<const CmpiObjectPath>;

    CmpiData() = default;
    CmpiData(CMPIType type, const void* number, std::size_t size);
    const Bits& bitsOf(CMPIType type) const;

    CMPIType _type = CMPI_null;
    std::variant<std::monostate, Bits, std::string, CmpiDateTime, Reference, std::vector<CmpiData>> _value;
};

/// A key, a property or an argument.
struct CmpiProperty {
    CmpiName name;
    CmpiData value;
};

class CmpiArray {
public:
    /// Every element starts unset.
    CmpiArray(std::size_t size, CMPIType elementType);

    std::size_t size() const { return _elements.size(); }
    const CmpiData& getElementAt(std::size_t index) const { return _elements.at(index); }

    /// Throws CmpiStatus (type mismatch) unless the value has the element type.
    void setElementAt(std::size_t index, CmpiData value);

private:
    friend class CmpiData;

    CMPIType _elementType;
    std::vector<CmpiData> _elements;
};

inline CmpiArray makeCmpiArray(std::size_t size, CMPIType elementType) {
    return {size, elementType};
}

/// A number or an enumerator, cut to its low 16 bits.
constexpr std::uint16_t low16(auto value) {
    return static_cast<std::uint16_t>(value);
}

/// A uint16 array of the given numbers or enumerators, each cut to its low 16 bits.
CmpiArray uint16Array(auto... values) {
    CmpiArray array(sizeof...(values), CMPI_uint16);
    std::size_t index = 0;
    (array.setElementAt(index++, low16(values)), ...);
    return array;
}

CmpiArray uint16ArrayOf(const auto& range) {
    CmpiArray array(std::size(range), CMPI_uint16);
    std::size_t index = 0;
    for (const auto& value : range) {
        array.setElementAt(index++, low16(value));
    }
    return array;
}

CmpiArray stringArray(const auto&... texts) {
    CmpiArray array(sizeof...(texts), CMPI_string);
    std::size_t index = 0;
    (array.setElementAt(index++, std::string_view(texts)), ...);
    return array;
}

CmpiArray stringArrayOf(const auto& range) {
    CmpiArray array(std::size(range), CMPI_string);
    std::size_t index = 0;
    for (const auto& text : range) {
        array.setElementAt(index++, std::string_view(text));
    }
    return array;
}

}  // namespace ZOK
