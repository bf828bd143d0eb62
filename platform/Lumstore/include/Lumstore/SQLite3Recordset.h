#pragma once

#include <string>
#include <vector>

#include "Lumstore/SQlite3Error.h"

namespace Lumstore {

// The rows of one query, read whole, with a cursor on the current row. After a query that
// returned no row the recordset is at its end (IsEOF) and has no current row.
class LUMSTORE_EXPORT CSQLite3Recordset {
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();

    bool IsEOF() const;
    // Moves to the next row; false once past the last.
    bool MoveNext();
    int GetColumnCount() const;
    int GetRowCount() const;
    std::string GetColumnName(int column) const;
    // The current row's value of column as text (NULL reads as the empty text). Throws
    // CSQlite3Error when there is no current row or no such column.
    std::string GetString(int column) const;
    bool IsNull(int column) const;

    // Filled by CSQLite3Conn::Execute.
    void Reset(std::vector<std::string> columns);
    void AppendRow(std::vector<std::string> values, std::vector<bool> nulls);

private:
    std::vector<std::string> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<std::vector<bool>> m_nulls;
    size_t m_current = 0;
};

}  // namespace Lumstore
