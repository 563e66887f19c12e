/*
 * Holds one CMPI value as a type tag and a variant, so that a null still knows its type. The
 * constructors set both together, and the getters throw CMPI_RC_ERR_TYPE_MISMATCH when the variant
 * holds something else, which includes null. Numbers of different types share the Bits
 * alternative, so bitsOf compares the tag as well. Arrays are filled in CmpiArray, which admits
 * one element type, and are then moved in here.
 */
#include "zokcmpi/CmpiData.h"

#include "zokcmpi/CmpiObjectPath.h"
#include "zokcmpi/CmpiStatus.h"

namespace ZOK {
namespace {

[[noreturn]] void throwTypeMismatch() {
    throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH, "the value is not set or has another type");
}

template <class T>
const T& held(const auto& variant) {
    if (!std::holds_alternative<T>(variant)) {
        throwTypeMismatch();
    }
    return std::get<T>(variant);
}

}  // namespace

CmpiData CmpiData::null(CMPIType type) {
    CmpiData data;
    data._type = type;
    return data;
}

// Bits starts at zero because a narrow number fills just its first bytes: a one-byte value leaves
// the rest zero, and operator== compares them all. The size must not exceed that of Bits.
CmpiData::CmpiData(CMPIType type, const void* number, std::size_t size) : _type(type), _value(Bits{0}) {
    std::memcpy(&std::get<Bits>(_value), number, size);
}

CmpiData::CmpiData(const char* text) : CmpiData(std::string_view(text)) {}

CmpiData::CmpiData(std::string_view text) : _type(CMPI_string), _value(std::in_place_type<std::string>, text) {}

CmpiData::CmpiData(std::string text) : _type(CMPI_string), _value(std::move(text)) {}

CmpiData::CmpiData(CmpiDateTime time) : _type(CMPI_dateTime), _value(time) {}

// Copies of this value share one path, which is const so that none can change it for the others.
CmpiData::CmpiData(CmpiObjectPath reference)
    : _type(CMPI_ref), _value(std::make_shared<const CmpiObjectPath>(std::move(reference))) {}

CmpiData::CmpiData(CmpiArray array) : _type(array._elementType | CMPI_ARRAY), _value(std::move(array._elements)) {}

CmpiData::CmpiData(const CmpiData&) = default;
CmpiData::CmpiData(CmpiData&&) noexcept = default;
CmpiData& CmpiData::operator=(const CmpiData&) = default;
CmpiData& CmpiData::operator=(CmpiData&&) noexcept = default;
CmpiData::~CmpiData() = default;

const CmpiData::Bits& CmpiData::bitsOf(CMPIType type) const {
    // The match is exact: a CMPI_uint32 cannot be read as CMPI_uint64, even if the number would
    // fit.
    if (type != _type) {
        throwTypeMismatch();
    }
    return held<Bits>(_value);
}

const std::string& CmpiData::getString() const {
    return held<std::string>(_value);
}

const CmpiDateTime& CmpiData::getDateTime() const {
    return held<CmpiDateTime>(_value);
}

const CmpiObjectPath& CmpiData::getReference() const {
    return *held<Reference>(_value);
}

const std::vector<CmpiData>& CmpiData::getElements() const {
    return held<std::vector<CmpiData>>(_value);
}

// Works for dates and strings. Any other type, and a null, throws in the getter.
std::string CmpiData::getText() const {
    return _type == CMPI_dateTime ? getDateTime().str() : getString();
}

std::size_t CmpiData::hash() const {
    // Keys are strings and references; other values need no spread.
    if (const auto* text = std::get_if<std::string>(&_value)) {
        return std::hash<std::string>()(*text);
    }
    // Numbers, dates and arrays hash to their type tag. That agrees with operator==, which finds
    // values of different types unequal, but such keys of one type all collide.
    return std::holds_alternative<Reference>(_value) ? getReference().hash() : _type;
}

bool operator==(const CmpiData& a, const CmpiData& b) {
    if (a._type != b._type) {
        return false;
    }
    // The variant would compare the shared pointers, so two equal paths held separately would
    // differ. Nulls go on to the variant's comparison, because getReference throws on them.
    if (a._type == CMPI_ref && !a.isNull() && !b.isNull()) {
        return a.getReference() == b.getReference();
    }
    return a._value == b._value;
}

CmpiArray::CmpiArray(std::size_t size, CMPIType elementType)
    : _elementType(elementType), _elements(size, CmpiData::null(elementType)) {}

void CmpiArray::setElementAt(std::size_t index, CmpiData value) {
    // A null of the element type is accepted. An index past the end throws std::out_of_range from
    // at().
    if (value.getType() != _elementType) {
        throwTypeMismatch();
    }
    _elements.at(index) = std::move(value);
}

}  // namespace ZOK
