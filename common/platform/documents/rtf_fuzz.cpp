// Feeds arbitrary bytes to the RTF reader, both as a whole document and as
// an insertion into existing text; the writer then runs over the result,
// and what it writes (the text and the document's properties) must read
// back the same.

#include <QByteArray>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/rtf_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Fonts and images need a GUI application; one for the whole run.
    static QGuiApplication *app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "rtf_fuzz";
        static char *argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    vh::rtf::read(bytes, &doc);
    const QByteArray written = vh::rtf::write(doc);

    // What the writer gives must always read back without complaint, and
    // a second round must give the same file: nothing drifts from save to save.
    QTextDocument again;
    const vh::rtf::ReadResult back = vh::rtf::read(written, &again);
    if (!back.ok || !back.warning.isEmpty())
        abort();
    if (vh::rtf::write(again) != written)
        abort();
    // The document's own properties come back as they were.
    const vh::rtf::DocumentInfo first = vh::rtf::documentInfo(doc), second = vh::rtf::documentInfo(again);
    if (first.title != second.title || first.subject != second.subject || first.author != second.author ||
        first.keywords != second.keywords || first.created != second.created || first.modified != second.modified)
        abort();

    QTextDocument target;
    target.setPlainText(QStringLiteral("before after"));
    QTextCursor at(&target);
    at.setPosition(3);
    at.setPosition(8, QTextCursor::KeepAnchor);
    vh::rtf::insert(bytes, at);
    return 0;
}
