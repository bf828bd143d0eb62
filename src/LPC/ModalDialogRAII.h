#pragma once

#include <Kovrel/KovrelExport.h>

namespace Kovrel {

// Tells the client framework process that a modal dialog is open for as long as it lives:
// "showDialog" when built, "closeDialog" when destroyed.
class KOVREL_EXPORT CModalDialogRAII {
public:
    CModalDialogRAII();
    ~CModalDialogRAII();
    // A copy would send a second "closeDialog" for one "showDialog".
    CModalDialogRAII(const CModalDialogRAII&) = delete;
    // Copies nothing: each guard stands for its own dialog.
    CModalDialogRAII& operator=(const CModalDialogRAII&);
};

}  // namespace Kovrel
