// Feeds arbitrary bytes to the RTF reader, both as a whole document and as
// an insertion into existing text; the writer then runs over the result,
// and what it writes (the text, the document's properties, every
// table's shape, cell texts, borders, gaps and backgrounds, its fields,
// footnotes, comments and tracked changes) must read back the same.

#include <QByteArray>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/documents/rtf_tables.h"

namespace {

void collectTables(QTextFrame *frame, QList<QTextTable *> &out)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(child))
            out << t;
        collectTables(child, out);
    }
}

// The tables of a document read from RTF and of the same document written
// and read again: the same rows, columns and cell values.  Positions and
// widths may settle once (cells that overlapped or left gaps come back
// side by side), and so may the runs of hidden text in a cell (two runs
// of one format become one), so the round after must keep those too.
void compareTables(QTextDocument &a, QTextDocument &b, bool settled)
{
    QList<QTextTable *> first, second;
    collectTables(a.rootFrame(), first);
    collectTables(b.rootFrame(), second);
    if (first.size() != second.size())
        abort();
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QTextTable *x = first[i], *y = second[i];
        if (x->rows() != y->rows() || x->columns() != y->columns())
            abort();
        for (int r = 0; r < x->rows(); ++r)
            for (int c = 0; c < x->columns(); ++c) {
                const vh::rtf::CellValues u = vh::rtf::cellValues(x, r, c, 8640), v = vh::rtf::cellValues(y, r, c, 8640);
                if (u.border != v.border || u.gapLeft != v.gapLeft || u.gapTop != v.gapTop || u.gapRight != v.gapRight ||
                    u.gapBottom != v.gapBottom || u.background.isValid() != v.background.isValid() ||
                    (u.background.isValid() && u.background.rgb() != v.background.rgb()))
                    abort();
                if (settled && (u.position != v.position || u.width != v.width))
                    abort();
                if (!settled)
                    continue;
                const QTextTableCell p = x->cellAt(r, c), q = y->cellAt(r, c);
                QTextCursor pc(&a), qc(&b);
                pc.setPosition(p.firstPosition());
                pc.setPosition(p.lastPosition(), QTextCursor::KeepAnchor);
                qc.setPosition(q.firstPosition());
                qc.setPosition(q.lastPosition(), QTextCursor::KeepAnchor);
                if (pc.selectedText() != qc.selectedText())
                    abort();
            }
    }
}

// What a document holds of fields, notes and comments, in text order: each
// field's data and text, the text of all notes, each comment group's part
// and, for a body, its tag, parent and text.  Where a note or a field is
// cut in two by a table's or a paragraph's end, its two parts may come
// back as two, so notes count by their text only and fields by paragraph.
QStringList annotations(const QTextDocument &doc)
{
    QStringList out;
    QString notes;
    qint64 openField = 0;
    int noteKind = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A field goes on in the next paragraph as a field of its own.
        openField = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            // An automatic number is written as such and shows the number anew.
            if (f.boolProperty(vh::rtf::kAutoNumberProperty)) {
                openField = 0;
                continue;
            }
            if (f.hasProperty(vh::rtf::kNoteKindProperty)) {
                if (f.intProperty(vh::rtf::kNoteKindProperty) != noteKind)
                    notes += QLatin1Char('#') + QString::number(f.intProperty(vh::rtf::kNoteKindProperty));
                noteKind = f.intProperty(vh::rtf::kNoteKindProperty);
                notes += fr.text();
            }
            // A field that goes on into a note (or out of one) is two fields to the writer.
            const qint64 field = f.hasProperty(vh::rtf::kFieldIdProperty)
                                     ? qint64(f.intProperty(vh::rtf::kFieldIdProperty)) << 32 | f.intProperty(vh::rtf::kNoteSerialProperty)
                                     : 0;
            if (field && field == openField)
                out.back() += fr.text();
            else if (field)
                out << QStringLiteral("field:") + f.stringProperty(vh::rtf::kFieldDataProperty) + QLatin1Char('|') + fr.text();
            openField = field;
            if (!f.hasProperty(vh::rtf::kRawRtfProperty))
                continue;
            const QByteArray raw = f.property(vh::rtf::kRawRtfProperty).toByteArray();
            const vh::rtf::CommentPart part = vh::rtf::commentPartOf(raw);
            QString entry = QStringLiteral("comment:") + QString::number(int(part));
            if (part == vh::rtf::CommentPart::Body) {
                const vh::rtf::CommentBody body = vh::rtf::parseCommentBody(raw);
                entry += QLatin1Char('|') + body.tag + QLatin1Char('|') + body.parent + QLatin1Char('|') + body.text;
                // A comment's text written anew reads back as it was given.
                vh::rtf::CommentBody changed = body;
                changed.text = body.text + QStringLiteral(" {x}\r\n\u00e9");
                const vh::rtf::CommentBody reread = vh::rtf::parseCommentBody(vh::rtf::makeCommentBody(changed));
                if (reread.tag != body.tag.trimmed() || reread.parent != body.parent.trimmed() || reread.text != changed.text)
                    abort();
            }
            out << entry;
        }
    }
    out << QStringLiteral("notes:") + notes;
    return out;
}

// The tracked changes of a document: kind, author and time of each
// character's change, in text order.
QStringList revisions(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const vh::rtf::RevisionKind kind = vh::rtf::revisionKindOf(f);
            if (kind == vh::rtf::RevisionNone)
                continue;
            const QString change = QString::number(int(kind)) + QLatin1Char('|') +
                                   f.stringProperty(vh::rtf::kRevisionAuthorProperty) + QLatin1Char('|') +
                                   f.property(vh::rtf::kRevisionTimeProperty).toDateTime().toString(Qt::ISODate);
            // Runs of hidden text of one format may come back as one: they
            // count by their text.
            const int length = f.hasProperty(vh::rtf::kHiddenTextProperty)
                                   ? int(f.stringProperty(vh::rtf::kHiddenTextProperty).size()) * it.fragment().length()
                                   : it.fragment().length();
            for (int i = 0; i < length; ++i)
                out << change;
        }
    return out;
}

}  // namespace

// Tracked changes as other word processors write them, and as they come
// broken: authors past the table or negative, times out of range, no
// table at all, changes across paragraphs and in table cells, groups left
// open.  They start the corpus so the revision paths are reached at once.
const char *const kRevisionSamples[] = {
    "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}A {\\revised\\revauth1\\revdttm132346458 new} word "
    "{\\deleted\\revauthdel0\\revdttmdel-941395366 old} end\\par}",
    "{\\rtf1{\\*\\revtbl{Unknown;}}{\\revised\\revauth99\\revdttm1 past the table}{\\deleted\\revauthdel-3 minus}\\par}",
    "{\\rtf1{\\revised\\revauth1\\revdttm2147483647 no table}{\\deleted\\revdttmdel-2147483648 x}}",
    "{\\rtf1{\\*\\revtbl{Unknown;}{Ann;}{Bo}{\\revised\\revauth2 open group\\par more",
    "{\\rtf1{\\*\\revtbl{Unknown;}{Ann;}}{\\deleted\\revauthdel1 one\\par two\\par}three"
    "{\\revised\\revauth1 \\deleted in both}\\par}",
    "{\\rtf1{\\*\\revtbl{Unknown;}{Ann;}}\\trowd\\cellx1000\\cellx2000\\intbl{\\revised\\revauth1 a}\\cell"
    "{\\deleted\\revauthdel1 b}\\cell\\row\\pard after\\par}",
};

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The first directory named on the command line is the corpus.
    for (int i = 1; i < *argc; ++i) {
        const char *arg = (*argv)[i];
        std::error_code error;
        if (arg[0] == '-' || !std::filesystem::is_directory(arg, error))
            continue;
        int n = 0;
        for (const char *sample : kRevisionSamples) {
            const std::filesystem::path file =
                std::filesystem::path(arg) / ("revision-sample-" + std::to_string(++n) + ".rtf");
            if (std::filesystem::exists(file, error))
                continue;
            std::ofstream(file, std::ios::binary).write(sample, std::streamsize(std::strlen(sample)));
        }
        break;
    }
    return 0;
}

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
    // Every table comes back with its cells; a third round keeps their places.
    compareTables(doc, again, false);
    QTextDocument third;
    vh::rtf::read(vh::rtf::write(again), &third);
    compareTables(again, third, true);
    // Fields, notes and comments come back as they were.
    if (annotations(doc) != annotations(again))
        abort();
    // Tracked changes come back with their authors and times.
    if (revisions(doc) != revisions(again))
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
