// A file that no program on the desktop opens. The saved workbook: the
// export wrote it, xdg-open (without a desktop environment) searched
// mailcap, mimeopen and a list of browsers for longer than the launch's
// first moment, then wrote "no method available" on the terminal and ended
// with 3; the user saw nothing on screen. The failure now comes up in a
// message box that names the file and what to install, as when xdg-open
// fails at once. The xdg-open here waits on a pipe the test opens, so the
// order never depends on the machine's speed.

#include "framework/core/ProcessLauncher.h"
#include "framework/core/SystemLauncher.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/GridTableOutput.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {

using kolv::test::QtSession;

TEST(QtLauncher, AWorkbookNoProgramOpensIsToldOnScreen)
{
    namespace fs = std::filesystem;
    const std::string dir = kolv::test::MakeTempDir("noviewer");
    const std::string fifo = dir + "/go";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir + "/bin");
    std::ofstream(dir + "/bin/xdg-open") << "#!/bin/sh\nread line < '" << fifo
                                         << "'\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
    fs::permissions(dir + "/bin/xdg-open", fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir + "/bin:" + savedPath).c_str(), 1);
    fw::SystemLauncher system(20);
    fw::ScopedLauncher launcher(system);

    QtSession s;
    CSpread_7065 sheet;
    sheet.SetProp203(2);
    sheet.SetProp68(1);
    sheet.SetCol(1);
    sheet.SetRow(1);
    sheet.SetValue("1.250");
    const std::string book = dir + "/results.xlsx";
    s.OnFileDialog([&](QFileDialog& fd) {
        auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        kolv::test::TypeInto(name, book);
        kolv::test::PressKey(name, Qt::Key_Return);
    });
    std::string told;
    s.OnMessageBox([&](QMessageBox& box) {
        told = box.text().toStdString();
        kolv::test::LeftClick(box.button(QMessageBox::Ok));
    });
    EXPECT_TRUE(fw::ExportGridTable(sheet, dir, ""));
    EXPECT_TRUE(fs::exists(book));
    EXPECT_TRUE(told.empty()); // xdg-open is still searching

    std::ofstream(fifo) << "go\n"; // its search ends without a program
    for (int i = 0; told.empty() && i < 12000; ++i) { // a minute at most
        kolv::test::ProcessEvents();
        QThread::msleep(5);
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(told, "Cannot open \"" + book +
                        "\": no program to open it was found on this computer (xdg-open ended with code 3). Install a "
                        "spreadsheet program (for example libreoffice-calc or gnumeric).");
}

} // namespace
