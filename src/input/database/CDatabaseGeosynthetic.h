#pragma once
// The geosynthetic product databases, one dialog per facing on one design:
// the same file and record of 70 values, modes, saving, choosing, Delete
// Line, EXCEL and PRINT_TABLE; each facing gives its template and its
// column table (and with it what the save reads back and checks).

#include "input/database/CDatabaseDialog.h"

namespace input::database {

class CDatabaseGeosynthetic : public CDatabaseDialog {
protected:
    using CDatabaseDialog::CDatabaseDialog;
    std::string Caption() const override;
    std::string HintFor(const std::string& origin) const override;
    bool CopyToType(int index) override;
};

// The button pictures of the curve columns.
extern const fw::ButtonPicture kPictureCRu;   // bitmap 793
extern const fw::ButtonPicture kPictureCRs;   // bitmap 794
extern const fw::ButtonPicture kPictureCRult; // bitmap 826
extern const fw::ButtonPicture kPictureCRcr;  // bitmap 827

} // namespace input::database
