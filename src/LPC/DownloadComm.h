#pragma once

#include <Kovrel/KovrelExport.h>

namespace protocol {
struct ShowDownloadProgressRequestData;
}

namespace Kovrel {

class KOVREL_EXPORT DownloadComm {
public:
    // Hands the client framework process a report of the downloads under way and waits up to
    // 5000 ms for its answer. True when the framework accepted it (its answer's error module is
    // 0). The caller's record is copied, filter included, and left unchanged.
    static bool DownloadProgress(const protocol::ShowDownloadProgressRequestData& progress);

    DownloadComm() = default;
    DownloadComm(const DownloadComm&) = default;
    DownloadComm(DownloadComm&&) = default;
    DownloadComm& operator=(const DownloadComm&);
    DownloadComm& operator=(DownloadComm&&);
};

}  // namespace Kovrel
