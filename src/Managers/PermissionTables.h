#pragma once

#include <cstdint>
#include <string>

namespace Kovrel {

// One function or resource that a module guards.
struct PermissionResourceItem {
    const char* name;  // informative only
    int id;
    int moduleType;
    bool flag1;
    bool flag2;
    bool flag3;
    bool resourceScoped;  // checked per resource object: the object's GUID prefixes the text
};

// The row of resourceId in the table of moduleType, or null when either is unknown.
const PermissionResourceItem* FindPermissionResource(int moduleType, int resourceId);

// The permission code of a row with the extra number (11 bits; bit 10 is always set).
uint32_t PermissionCode(const PermissionResourceItem& item, uint32_t extra);

// The text that the user configuration answers: "GUID,code" for a resource-scoped row asked
// with a GUID, else the decimal code alone.
std::string PermissionText(const PermissionResourceItem& item, uint32_t extra,
                           const std::string& resourceGUID);

}  // namespace Kovrel
