// Build-time tool: renders the project's SVG icons to PNG, so that the application draws its icons without
// loading an SVG renderer at start-up. Usage: svg2png input.svg output.png size
// An output named *.ico gets a Windows icon with the picture at 16, 32, 48 and size pixels.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage rendered(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// An icon file whose pictures are PNG, as Windows reads them since Vista.
bool writeIcon(QSvgRenderer& renderer, int largest, const QString& path) {
    QList<QByteArray> pictures;
    QList<int> sizes{16, 32, 48};
    if (largest > 48) {
        sizes.append(std::min(largest, 256));
    }
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!rendered(renderer, size).save(&buffer, "PNG")) {
            return false;
        }
        pictures.append(png);
    }
    QByteArray icon;
    appendLittleEndian(icon, 0, 2);
    appendLittleEndian(icon, 1, 2);
    appendLittleEndian(icon, static_cast<quint32>(sizes.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        icon.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 stands for 256
        icon.append(static_cast<char>(size >= 256 ? 0 : size));
        appendLittleEndian(icon, 0, 2);  // no palette, reserved
        appendLittleEndian(icon, 1, 2);  // planes
        appendLittleEndian(icon, 32, 2); // bits per pixel
        appendLittleEndian(icon, static_cast<quint32>(pictures[i].size()), 4);
        appendLittleEndian(icon, offset, 4);
        offset += static_cast<quint32>(pictures[i].size());
    }
    for (const QByteArray& png : pictures) {
        icon.append(png);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg2png input.svg output.png size\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    const int size = std::atoi(argv[3]);
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "svg2png: cannot render %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (output.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        if (!writeIcon(renderer, size, output)) {
            std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (!rendered(renderer, size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
