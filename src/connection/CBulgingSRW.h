#pragma once
// The overturning check of the unreinforced blocks above the top layer:
// M resist, M drive, FSot and its target, with the top layer's factors
// against shear and their target. The caller hands over the top layer's
// values (m_input, display units); ComputeBulgingSrw does the computing.

#include "connection/BulgingResults.h"
#include "input/common/InputDialog.h"

#include <string>

namespace fw {
class DC;
}

class CBulgingSRW : public input::InputDialog {
public:
    static constexpr int kResist = 2273;
    static constexpr int kDrive = 2159;
    static constexpr int kFsot = 2276;
    static constexpr int kTargetFsot = 1294;
    static constexpr int kFsVu = 2274;
    static constexpr int kFsVuService = 2275;
    static constexpr int kTargetShear = 2280;
    static constexpr int kPicture = 844;

    explicit CBulgingSRW(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);

    connection::BulgingSrwInput m_input;
    connection::BulgingSrwResult m_result;
    std::string m_texts[7]; // FSsc(Vu), FSsc(Vu'), FSot, M resist, M drive, two targets
};
