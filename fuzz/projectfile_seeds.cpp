// Writes the seed corpus of the project-file fuzzer: files the program
// itself saves, from a new project and from a full one; files of older
// versions; and files no version wrote, which must be refused: negative
// versions, bytes after the last group, NaN and infinities in double
// fields, random bytes, a picture and a program.

#include "projectfile/ProjectFile.h"

#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFileSchema.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Writes a state as a file of any version, as that version's program did.
class VersionWriter {
public:
    explicit VersionWriter(int version) : m_version(version) {}
    void Item(kolv::file::FieldName, const int& value) { m_out.WriteInt(value); }
    void Item(kolv::file::FieldName, const double& value) { m_out.WriteDouble(value); }
    void Item(kolv::file::FieldName, const std::string& value) { m_out.WriteString(value); }
    template <class T>
    void Item(kolv::file::FieldName name, const T& from, const T&)
    {
        Item(name, from);
    }
    void Version(const int&) { m_out.WriteInt(m_version); }
    template <class T>
    void Spare(int count, T value)
    {
        for (int k = 0; k < count; ++k) Item(kolv::file::FieldName{}, value);
    }
    bool Holds(int version) const { return m_version >= version; }
    std::string Take() { return m_out.Take(); }

private:
    int m_version;
    kolv::file::ArchiveWriter m_out;
};

std::string FileOfVersion(const CQzApp& app, int version)
{
    VersionWriter writer(version);
    kolv::file::VisitProjectFile(app, writer);
    return writer.Take();
}

std::string DoubleBytes(double value)
{
    kolv::file::ArchiveWriter out;
    out.WriteDouble(value);
    return out.Take();
}

int g_notRefused = 0;

// A seed that no version of the program wrote: it must be refused.
void WriteRefused(const std::string& path, const std::string& bytes)
{
    Write(path, bytes);
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    if (kolv::file::LoadProjectBytes(*app, bytes).ok()) {
        std::fprintf(stderr, "%s: opened, though no version wrote it\n", path.c_str());
        ++g_notRefused;
    }
}

void WriteRefusedSeeds(const std::string& dir, const CQzApp& app)
{
    const std::string v23 = kolv::file::WriteProjectBytes(app);
    WriteRefused(dir + "/negative-version.ZIRk", FileOfVersion(app, -122047796));
    const std::size_t header = FileOfVersion(app, 9).size(); // without the label
    WriteRefused(dir + "/negative-version-with-data.ZIRk", FileOfVersion(app, -1) + v23.substr(header));
    WriteRefused(dir + "/version-0-trailing.ZIRk", FileOfVersion(app, 0) + "x");
    WriteRefused(dir + "/version-9-trailing.ZIRk", FileOfVersion(app, 9) + std::string(64, '\0'));
    WriteRefused(dir + "/version-14-trailing.ZIRk", FileOfVersion(app, 14) + std::string(116, '\0'));
    WriteRefused(dir + "/version-23-trailing.ZIRk", v23 + std::string(1, '\0'));

    // The wall height and the last double of the file (the Rc of the
    // 100th elevation) as NaN, the infinities and 1e308.
    struct Bad {
        const char* name;
        double value;
    };
    const Bad bad[] = {{"nan", std::nan("")}, {"inf", HUGE_VAL}, {"minus-inf", -HUGE_VAL}, {"1e308", 1e308}};
    for (const Bad& b : bad) {
        std::string last = v23;
        last.replace(last.size() - 8, 8, DoubleBytes(b.value));
        WriteRefused(dir + "/last-double-" + b.name + ".ZIRk", last);
        auto spoiled = std::make_unique<CQzApp>(app);
        spoiled->m_wallHeight = b.value;
        WriteRefused(dir + "/wall-height-" + b.name + ".ZIRk", kolv::file::WriteProjectBytes(*spoiled));
    }

    // Other kinds of file: random bytes, a PNG picture, an ELF program.
    std::mt19937 random(20261214);
    const auto randomBytes = [&](std::size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    WriteRefused(dir + "/random-short.bin", randomBytes(300));
    WriteRefused(dir + "/random-project-size.bin", randomBytes(v23.size()));
    const std::string pngHeader("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x02\x80\0\0\x01\xE0\x08\x06\0\0\0", 29);
    const std::string pngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    WriteRefused(dir + "/picture.png", pngHeader + randomBytes(4000) + pngEnd);
    std::string elf("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0\x01\0\0\0", 24);
    WriteRefused(dir + "/program.elf", elf + randomBytes(8000));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    Write(dir + "/new-project.ZIRk", kolv::file::WriteProjectBytes(*app));
    for (int version : {0, 9, 10, 14, 15, 19, 22})
        Write(dir + "/new-project-v" + std::to_string(version) + ".ZIRk", FileOfVersion(*app, version));
    WriteRefusedSeeds(dir, *app);

    // A full project: every layout with 100 layers, five types, texts with
    // accents and beyond 255 code units, Imperial units, LRFD method.
    app->m_projectTitle = "Stützmauer Nord – Rampe B";
    app->m_projectDescription = std::string(400, 'd');
    app->m_unitSystem = UNITS_IMPERIAL;
    app->m_designMethod = METHOD_AASHTO_2017;
    app->m_mode = MODE_ANALYSIS;
    app->m_reinforcementKind = REINF_METAL_STRIP;
    app->m_facingType = FACING_SEGMENTAL_PANELS;
    app->m_geoLayerCount = app->m_geoLayerCountAnl = app->m_metalLayerCount = app->m_metalLayerCountAnl = 100;
    for (int i = 0; i < 100; ++i) {
        app->m_geoLayerType[i] = app->m_geoLayerTypeAnl[i] = 1 + i % 5;
        app->m_metalLayerType[i] = app->m_metalLayerTypeAnl[i] = 1 + i % 5;
        app->m_geoLayerElevation[i] = app->m_metalLayerElevation[i] = 0.1 + 0.2 * i;
    }
    app->m_geoLastType = app->m_metalLastType = 4;
    for (int t = 0; t < 5; ++t) app->m_reinfProductName[t] = "Product #" + std::to_string(t + 1);
    Write(dir + "/full-project.ZIRk", kolv::file::WriteProjectBytes(*app));
    return g_notRefused == 0 ? 0 : 1;
}
