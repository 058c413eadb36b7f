// What the desktop learns of the program from what is installed with it:
// the project file type recognised by its first bytes as the program
// writes them (the rule as shared-mime-info compiles it), and the desktop
// entry matching the names the running program gives its windows.

#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "framework/qt/DesktopApp.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

// The source tree's packaging folder, beside tests/.
const std::string kPackaging = (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "packaging").string();

std::string ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// "\xff\xfe\xff" as shared-mime-info reads a string match: \x escapes are bytes.
std::string MatchBytes(const QString& value)
{
    std::string bytes;
    const std::string v = value.toStdString();
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 3 < v.size() && v[i + 1] == 'x') {
            bytes += static_cast<char>(std::stoi(v.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += v[i];
        }
    }
    return bytes;
}

TEST(DesktopIntegration, ProjectFileTypeIsKnownByTheFirstBytesTheProgramWrites)
{
    QXmlStreamReader xml(QByteArray::fromStdString(ReadFile(kPackaging + "/kolv-mime.xml")));
    std::string magic;
    int offset = -1;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("match")) {
            EXPECT_EQ(xml.attributes().value("type"), QStringLiteral("string"));
            offset = xml.attributes().value("offset").toInt();
            magic = MatchBytes(xml.attributes().value("value").toString());
        }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(offset, 0);
    ASSERT_EQ(magic, std::string("\xFF\xFE\xFF", 3));

    // A project as the program saves it, with and without a company name.
    auto app = std::make_unique<CQzApp>();
    EXPECT_EQ(kolv::file::WriteProjectBytes(*app).substr(0, 3), magic);
    app->m_companyName = "Geo & Partners";
    EXPECT_EQ(kolv::file::WriteProjectBytes(*app).substr(0, 3), magic);

    // shared-mime-info accepts the rule: compiled, it holds the three bytes at offset 0.
    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    const std::string mime = kolv::test::MakeTempDir("mime") + "/mime";
    std::filesystem::create_directories(mime + "/packages");
    std::filesystem::copy_file(kPackaging + "/kolv-mime.xml", mime + "/packages/kolv.xml");
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {QString::fromStdString(mime)});
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    const std::string compiled = ReadFile(mime + "/magic");
    EXPECT_NE(compiled.find("[40:application/x-kolv-project]\n>0=" + std::string("\0\3", 2) + magic), std::string::npos);
    // The name rule matches whatever the case of the extension.
    EXPECT_NE(ReadFile(mime + "/globs2").find("application/x-kolv-project:*.zirk"), std::string::npos);
}

std::map<std::string, std::string> DesktopEntry()
{
    std::map<std::string, std::string> keys;
    std::string text = ReadFile(kPackaging + "/kolv.desktop");
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (const std::size_t eq = line.find('='); eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
        pos = end + 1;
    }
    return keys;
}

TEST(DesktopIntegration, DesktopEntryMatchesTheNamesTheProgramGivesItsWindows)
{
    const QString appName = QCoreApplication::applicationName(), desktopName = QGuiApplication::desktopFileName();
    fw::qt::DesktopApp::SetIdentity();
    const std::map<std::string, std::string> entry = DesktopEntry();
    // X11 desktops match the windows' class (the application name) with StartupWMClass;
    // Wayland finds the entry, and so the icon, by the desktop file name.
    ASSERT_TRUE(entry.count("StartupWMClass"));
    EXPECT_EQ(entry.at("StartupWMClass"), QCoreApplication::applicationName().toStdString());
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString() + ".desktop", "kolv.desktop");
    EXPECT_TRUE(std::filesystem::exists(kPackaging + "/" + QGuiApplication::desktopFileName().toStdString() + ".desktop"));
    EXPECT_EQ(entry.at("Icon"), "kolv");
    EXPECT_EQ(entry.at("MimeType"), "application/x-kolv-project;");
    QCoreApplication::setApplicationName(appName);
    QGuiApplication::setDesktopFileName(desktopName);
}

} // namespace
