#pragma once

#include <string>
#include <utility>

namespace ZOK {

/// An array of disks, known by its id alone.
class TarnArrayRCTArray {
public:
    const std::string& getArrayID() const { return _arrayId; }
    void setArrayID(std::string id) { _arrayId = std::move(id); }

private:
    std::string _arrayId;
};

}  // namespace ZOK
