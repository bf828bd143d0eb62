#pragma once

#include <exception>
#include <string>

#define LUMSTORE_EXPORT __attribute__((visibility("default")))

namespace Lumstore {

// What every wrapper operation throws on failure: the SQLite result code and its message.
class LUMSTORE_EXPORT CSQlite3Error : public std::exception {
public:
    CSQlite3Error(int code, const std::string& message);
    ~CSQlite3Error() override;

    int GetErrorCode() const noexcept { return m_code; }
    const char* what() const noexcept override;

private:
    int m_code;
    std::string m_message;
};

}  // namespace Lumstore
