// The DXF export dialog on the real widgets of the Qt backend (offscreen):
// texts readable, the preview painted behind the controls. Pictures go to
// test-output/dxf/ for a person to look at.

#include "export/dxf/CCreateDXFfile.h"
#include "export/dxf/DxfWalls.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

class DxfDialogOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

void Shoot(int kind, double scale, const std::string& png)
{
    QtSession s;
    QImage image;
    s.OnDialog("IDD_CREATE_DXF_FILE", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        image = kolv::test::ReadableShot(w, kolv::test::OutputPicture("dxf", png));
        d.EndDialog(fw::IDCANCEL);
    });
    CCreateDXFfile dlg;
    dlg.m_kind = kind;
    dlg.m_scale = scale;
    dlg.m_criticalStatic = 1;
    dlg.DoModal();
    ASSERT_FALSE(image.isNull());
    // The preview's outline fill is on the picture.
    bool filled = false;
    for (int y = 0; y < image.height() && !filled; y += 2)
        for (int x = 0; x < image.width() && !filled; x += 2)
            filled = image.pixelColor(x, y) == QColor(166, 202, 240);
    EXPECT_TRUE(filled) << png;
}

TEST_F(DxfDialogOnQt, LayoutAndGlobalPreviewsAreReadable)
{
    GlobalResultSi(theApp());
    theApp().m_hideDialogIds = 0;
    // The strata as the search leaves them: the ground in front of the
    // wall, the reinforced soil's base behind it.
    for (int k = 0; k < 30; ++k)
        if (theApp().m_globalProfileX[k] > 0) theApp().m_globalProfileY[1][k] = theApp().m_globalProfileY[2][k] = 0.0;
    Shoot(0, 1.0, "dxf_layout.png");
    Shoot(2, 16.0, "dxf_global.png");
}

} // namespace
