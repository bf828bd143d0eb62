#pragma once

namespace Fundra {

// Base of classes that must exist once per owner: no copy, no assignment.
class CNoncopyable {
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

}  // namespace Fundra
