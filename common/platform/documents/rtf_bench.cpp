// Loads one large document (about 8 MB of RTF) by turns as RTF through our
// reader and as HTML through QTextDocument::setHtml, and prints the minimum
// and median times of each, the reader's speed in MB/s and the ratio of the
// medians.  Argument: the number of rounds (at least 5, default 7).

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/platform/documents/rtf_codec.h"

namespace {

void buildDocument(QTextDocument &doc, int paragraphs)
{
    const QStringList fonts = {"Liberation Serif", "Liberation Sans", "Liberation Mono"};
    const QList<QColor> colours = {Qt::black, QColor(180, 20, 20), QColor(20, 90, 180), QColor(30, 140, 60)};
    const QString words = QStringLiteral(
        "The corpus holds texts of many kinds, and each of them is read, counted and compared "
        "with the others; Größe, façade and naïve stand beside plain words. ");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    doc.addResource(QTextDocument::ImageResource, QUrl("bench:picture"), picture);

    QTextCursor c(&doc);
    for (int p = 0; p < paragraphs; ++p) {
        QTextBlockFormat block;
        block.setLeftMargin((p % 4) * 24);
        block.setTextIndent(p % 3 == 0 ? 16 : 0);
        block.setBottomMargin(6);
        block.setAlignment(p % 5 == 0 ? Qt::AlignJustify : Qt::AlignLeft);
        if (p > 0)
            c.insertBlock(block);
        else
            c.setBlockFormat(block);
        for (int run = 0; run < 6; ++run) {
            QTextCharFormat f;
            f.setFontFamilies({fonts[(p + run) % fonts.size()]});
            f.setFontPointSize(9 + (run + p) % 6);
            f.setFontWeight(run == 1 ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run == 3);
            f.setFontUnderline(run == 4 && p % 2 == 0);
            f.setForeground(colours[(p + run) % colours.size()]);
            c.insertText(words.mid(run * 20, 60), f);
        }
        if (p % 2000 == 1000) {
            QTextImageFormat image;
            image.setName("bench:picture");
            c.insertImage(image);
        }
        if (p % 3000 == 1500) {
            QTextTable *t = c.insertTable(20, 4);
            for (int r = 0; r < 20; ++r)
                for (int col = 0; col < 4; ++col)
                    t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("cell %1/%2").arg(r).arg(col));
            c = t->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
        }
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(5, atoi(argv[1])) : 7;

    QTextDocument source;
    buildDocument(source, 16000);
    const QByteArray rtf = vh::rtf::write(source);
    const QString html = source.toHtml();
    std::printf("RTF %.1f MB, HTML %.1f MB, %d paragraphs, %d rounds\n", rtf.size() / 1e6,
                html.toUtf8().size() / 1e6, source.blockCount(), rounds);

    // The two sides take turns, so a busy machine slows both alike.
    std::vector<double> readMs, htmlMs;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        {
            QTextDocument doc;
            timer.start();
            const vh::rtf::ReadResult r = vh::rtf::read(rtf, &doc);
            readMs.push_back(timer.nsecsElapsed() / 1e6);
            if (!r.ok || doc.blockCount() != source.blockCount()) {
                std::printf("reader failed: %s (%d blocks)\n", qPrintable(r.error), doc.blockCount());
                return 1;
            }
        }
        {
            QTextDocument doc;
            timer.start();
            doc.setHtml(html);
            htmlMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const double readMedian = median(readMs), htmlMedian = median(htmlMs);
    std::printf("%-24s min %8.1f ms  median %8.1f ms  %6.1f MB/s\n", "rtf::read", minimum(readMs), readMedian,
                rtf.size() / 1e3 / readMedian);
    std::printf("%-24s min %8.1f ms  median %8.1f ms\n", "QTextDocument::setHtml", minimum(htmlMs), htmlMedian);
    // The reader before it looked control words up in one table, measured
    // with this benchmark on the development machine (8 cores, shared); the
    // minimum is the fairer comparison on a busy machine.
    constexpr double kOldMinimumMs = 324, kOldMedianMs = 345;
    std::printf("%-24s min %8.1f ms  median %8.1f ms  %6.1f MB/s (measured before the change)\n",
                "rtf::read before", kOldMinimumMs, kOldMedianMs, rtf.size() / 1e3 / kOldMedianMs);
    std::printf("rtf::read now %.1f times as fast (minimum against minimum)\n", kOldMinimumMs / minimum(readMs));
    // The reader is to take at most a quarter of setHtml's time on the same content.
    const double ratio = readMedian / htmlMedian;
    std::printf("ratio rtf_read/setHtml %.3f\n", ratio);
    return ratio <= 0.25 ? 0 : 2;
}
