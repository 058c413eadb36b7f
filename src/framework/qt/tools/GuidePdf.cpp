// Builds the user guide "Working with KOLV.pdf" from its HTML source at
// build time: the page laid out by Qt's rich text and printed to PDF, with
// the pictures the source names beside it. A picture that is missing fails
// the build rather than leaving an empty frame in the guide.
//
//   kolv_guide_pdf <guide.html> <output.pdf>

#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolv_guide_pdf <guide.html> <output.pdf>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kolv_guide_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(file.readAll());
    const QString folder = QFileInfo(source).absolutePath();

    // The pictures are loaded here, so that one that is missing or cannot
    // be read is told, and the document holds them when it is printed.
    QTextDocument doc;
    int missing = 0;
    const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QImage picture(folder + QLatin1Char('/') + name);
        if (picture.isNull()) {
            std::fprintf(stderr, "kolv_guide_pdf: the picture %s is missing or unreadable\n", qPrintable(name));
            ++missing;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    if (missing) return 1;

    QPdfWriter pdf(output);
    pdf.setTitle(QStringLiteral("Working with KOLV"));
    pdf.setCreator(QStringLiteral("KOLV"));
    pdf.setResolution(150);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));

    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #203070; } h2 { color: #203070; margin-top: 14px; }"));
    doc.setHtml(html);
    doc.print(&pdf);
    return 0;
}
