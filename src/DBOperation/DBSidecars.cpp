// The files beside a held database that is about to be renamed over: what its -wal and -journal
// add to its main file, carried into it without a key, so that they can go before the new file
// takes the name (SQLite would read them as the new file's).

#include <Kovrel/DBOperation/DBFile.h>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Fundra/Log.h"
#include "Lumstore/SQLCipher.h"

namespace Kovrel {
namespace DBFile {

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t LittleEndian32(const unsigned char* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// A sidecar is read with its own descriptor: SQLite holds no lock on a -wal or a -journal, so
// closing the descriptor drops none. It goes through the guard of the library's SQLite all the
// same, which opens nothing another SQLite of the process has open.
using Sidecar = CReadOnlyFile;

bool WriteMain(sqlite3_file* file, const void* data, int size, int64_t offset) {
    return file->pMethods->xWrite(file, data, size, offset) == SQLITE_OK;
}

bool SizeOfMain(sqlite3_file* file, int64_t& size) {
    sqlite3_int64 value = 0;
    if (file->pMethods->xFileSize(file, &value) != SQLITE_OK) return false;
    size = value;
    return true;
}

bool IsPowerOfTwo(uint32_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

// ---- The -wal ------------------------------------------------------------------------------

const uint32_t kWalMagic = 0x377f0682;
const size_t kWalHeader = 32;
const size_t kFrameHeader = 24;

// The WAL checksum over data (a multiple of 8 bytes), continued from sum.
void WalChecksum(bool bigEndian, const unsigned char* data, size_t size, uint32_t sum[2]) {
    uint32_t s0 = sum[0], s1 = sum[1];
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const uint32_t x0 = bigEndian ? BigEndian32(data + i) : LittleEndian32(data + i);
        const uint32_t x1 = bigEndian ? BigEndian32(data + i + 4) : LittleEndian32(data + i + 4);
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
    sum[0] = s0;
    sum[1] = s1;
}

// What a -wal adds to its database: the number of frames up to its last valid commit, the page
// size and the database's size in pages after that commit. Frames count as SQLite's recovery
// counts them: from the first, while their salts match the header and their running checksum
// holds.
struct WalContent {
    uint32_t pageSize = 0;
    uint64_t frames = 0;
    uint32_t pages = 0;
};

bool ReadWal(const Sidecar& wal, WalContent& content) {
    content = WalContent();
    unsigned char header[kWalHeader];
    if (wal.Size() < static_cast<int64_t>(kWalHeader) || !wal.Read(header, sizeof(header), 0)) {
        return true;  // no header: nothing committed
    }
    const uint32_t magic = BigEndian32(header);
    const uint32_t pageSize = BigEndian32(header + 8);
    if ((magic & 0xFFFFFFFEu) != kWalMagic || BigEndian32(header + 4) != 3007000 ||
        !IsPowerOfTwo(pageSize) || pageSize < 512 || pageSize > 65536) {
        return true;
    }
    const bool bigEndian = (magic & 1) != 0;
    uint32_t sum[2] = {0, 0};
    WalChecksum(bigEndian, header, 24, sum);
    if (sum[0] != BigEndian32(header + 24) || sum[1] != BigEndian32(header + 28)) return true;
    std::vector<unsigned char> frame(kFrameHeader + pageSize);
    const int64_t frameSize = static_cast<int64_t>(frame.size());
    for (uint64_t n = 0;; ++n) {
        const int64_t offset =
            static_cast<int64_t>(kWalHeader) + static_cast<int64_t>(n) * frameSize;
        if (offset + frameSize > wal.Size()) break;
        if (!wal.Read(frame.data(), frame.size(), offset)) return false;
        if (BigEndian32(frame.data()) == 0 || std::memcmp(frame.data() + 8, header + 16, 8) != 0) {
            break;
        }
        WalChecksum(bigEndian, frame.data(), 8, sum);
        WalChecksum(bigEndian, frame.data() + kFrameHeader, pageSize, sum);
        if (sum[0] != BigEndian32(frame.data() + 16) || sum[1] != BigEndian32(frame.data() + 20)) {
            break;
        }
        const uint32_t pagesAfterCommit = BigEndian32(frame.data() + 4);
        if (pagesAfterCommit != 0) {
            content.frames = n + 1;
            content.pages = pagesAfterCommit;
        }
    }
    content.pageSize = pageSize;
    return true;
}

// Writes every committed frame's page into the main file, in order, and cuts the main file to the
// size the last commit gave it: what a complete checkpoint writes.
bool CarryFrames(const Sidecar& wal, const WalContent& content, sqlite3_file* file) {
    std::vector<unsigned char> frame(kFrameHeader + content.pageSize);
    const int64_t frameSize = static_cast<int64_t>(frame.size());
    for (uint64_t n = 0; n < content.frames; ++n) {
        const int64_t offset =
            static_cast<int64_t>(kWalHeader) + static_cast<int64_t>(n) * frameSize;
        if (!wal.Read(frame.data(), frame.size(), offset)) return false;
        const int64_t page = BigEndian32(frame.data());
        if (page > content.pages) continue;  // cut off by the last commit
        if (!WriteMain(file, frame.data() + kFrameHeader, static_cast<int>(content.pageSize),
                       (page - 1) * content.pageSize)) {
            return false;
        }
    }
    return file->pMethods->xTruncate(
               file, static_cast<sqlite3_int64>(content.pages) * content.pageSize) == SQLITE_OK;
}

// ---- The -journal --------------------------------------------------------------------------

const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// SQLite's lock byte lies at 1 GiB; the page that holds it is never journalled, and a record
// with its number marks a super-journal name.
const int64_t kPendingByte = 0x40000000;

// Whether SQLite takes the journal for a hot one: not empty, its first byte set (a persisted
// journal has its header zeroed when its transaction ends) and a database that is not empty.
bool IsHot(const Sidecar& journal, int64_t mainSize) {
    unsigned char first = 0;
    return journal.Size() > 0 && mainSize > 0 && journal.Read(&first, 1, 0) && first != 0;
}

// The super-journal that a journal of a transaction over several databases names; empty when
// it names none.
std::string SuperJournalOf(const Sidecar& journal) {
    const int64_t size = journal.Size();
    unsigned char tail[16];
    if (size < 16 || !journal.Read(tail, sizeof(tail), size - 16)) return std::string();
    const uint32_t length = BigEndian32(tail);
    uint32_t checksum = BigEndian32(tail + 4);
    if (std::memcmp(tail + 8, kJournalMagic, 8) != 0 || length == 0 || length > 4096 ||
        length > size - 16) {
        return std::string();
    }
    std::string name(length, '\0');
    if (!journal.Read(&name[0], length, size - 16 - length)) return std::string();
    for (const char c : name) checksum -= static_cast<uint32_t>(static_cast<signed char>(c));
    if (checksum != 0) return std::string();
    const size_t end = name.find('\0');
    return end == std::string::npos ? name : name.substr(0, end);
}

// Plays a hot journal back into the main file as SQLite's recovery does: the main file goes
// back to its size before the transaction, then every page record, segment by segment, whose
// checksum holds is written back; the first record or header that does not hold ends it.
bool PlayBack(const Sidecar& journal, sqlite3_file* file) {
    const std::string super = SuperJournalOf(journal);
    struct stat info {};
    // The transaction of several databases committed once its super-journal went.
    if (!super.empty() && ::stat(super.c_str(), &info) != 0 && errno == ENOENT) return true;

    const int64_t size = journal.Size();
    uint32_t pageSize = 0, sectorSize = 0, originalPages = 0;
    int64_t offset = 0;
    std::vector<unsigned char> record;
    for (bool first = true;; first = false) {
        if (!first) {
            // The next header starts on the sector after the records.
            offset = ((offset + sectorSize - 1) / sectorSize) * sectorSize;
        }
        unsigned char header[28];
        if (offset + static_cast<int64_t>(sizeof(header)) > size ||
            !journal.Read(header, sizeof(header), offset) ||
            std::memcmp(header, kJournalMagic, 8) != 0) {
            break;
        }
        uint32_t records = BigEndian32(header + 8);
        const uint32_t nonce = BigEndian32(header + 12);
        if (first) {
            originalPages = BigEndian32(header + 16);
            sectorSize = BigEndian32(header + 20);
            pageSize = BigEndian32(header + 24);
            if (!IsPowerOfTwo(pageSize) || pageSize < 512 || pageSize > 65536 ||
                !IsPowerOfTwo(sectorSize) || sectorSize < 32 || sectorSize > 65536) {
                break;
            }
            record.resize(pageSize + 8);
        }
        // A header fills its sector; one cut short was never synced.
        if (offset + static_cast<int64_t>(sectorSize) > size) break;
        offset += sectorSize;
        const int64_t recordSize = static_cast<int64_t>(record.size());
        // Written without syncs: every record to the end of the file belongs to this segment.
        if (records == 0xFFFFFFFFu) records = static_cast<uint32_t>((size - offset) / recordSize);
        if (first) {
            int64_t current = 0;
            if (!SizeOfMain(file, current)) return false;
            const int64_t original = static_cast<int64_t>(originalPages) * pageSize;
            if (current > original) {
                if (file->pMethods->xTruncate(file, original) != SQLITE_OK) return false;
            } else if (current + pageSize <= original) {
                const std::vector<unsigned char> zeros(pageSize, 0);
                if (!WriteMain(file, zeros.data(), static_cast<int>(pageSize),
                               original - pageSize)) {
                    return false;
                }
            }
        }
        bool done = false;
        for (uint32_t r = 0; r < records; ++r, offset += recordSize) {
            if (offset + recordSize > size || !journal.Read(record.data(), record.size(), offset)) {
                return true;  // cut short: what follows was never synced
            }
            const uint32_t page = BigEndian32(record.data());
            if (page == 0 || page == kPendingByte / pageSize + 1) {
                done = true;
                break;
            }
            if (page > originalPages) continue;
            uint32_t checksum = nonce;
            for (int64_t i = static_cast<int64_t>(pageSize) - 200; i > 0; i -= 200) {
                checksum += record[4 + static_cast<size_t>(i)];
            }
            if (checksum != BigEndian32(record.data() + 4 + pageSize)) {
                done = true;
                break;
            }
            if (!WriteMain(file, record.data() + 4, static_cast<int>(pageSize),
                           static_cast<int64_t>(page - 1) * pageSize)) {
                return false;
            }
        }
        if (done) break;
    }
    return true;
}

}  // namespace

bool SettleSidecars(const std::string& path, sqlite3_file* file) {
    const std::string journalPath = path + "-journal";
    const std::string walPath = path + "-wal";
    int64_t mainSize = 0;
    if (file != nullptr && !SizeOfMain(file, mainSize)) return false;
    bool orphaned = false;  // no main file: the sidecars belong to nothing
    if (file == nullptr) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            mainSize = info.st_size;
        } else {
            orphaned = errno == ENOENT;
        }
    }

    bool wrote = false;
    if (KindOf(journalPath) != Kind::Missing) {
        const Sidecar journal(journalPath);
        if (!journal.IsOpen()) return false;
        if (!orphaned && IsHot(journal, mainSize)) {
            if (file == nullptr) return false;
            if (!PlayBack(journal, file)) return false;
            wrote = true;
        }
    }
    if (KindOf(walPath) != Kind::Missing) {
        const Sidecar wal(walPath);
        WalContent content;
        if (!orphaned && (!wal.IsOpen() || !ReadWal(wal, content))) return false;
        if (content.frames > 0) {
            if (file == nullptr) return false;
            if (!CarryFrames(wal, content, file)) return false;
            wrote = true;
        }
    }
    // The main file holds everything before any sidecar goes.
    if (wrote && file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) return false;
    return RemoveSidecars(path);
}

bool RemoveSidecars(const std::string& path) {
    // In the order of kSidecars: the -wal first.
    bool removed = false;
    for (const char* suffix : kSidecars) {
        if (::unlink((path + suffix).c_str()) == 0) {
            removed = true;
        } else if (errno != ENOENT && errno != ENAMETOOLONG) {
            return false;
        }
    }
    if (removed) SyncFolderOf(path);
    return true;
}

}  // namespace DBFile
}  // namespace Kovrel
