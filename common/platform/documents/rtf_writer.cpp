#include "common/platform/documents/rtf_codec.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/documents/rtf_frames.h"

namespace vh::rtf {

namespace {

int toTwips(qreal pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

// The width of a text area when the page says nothing else: Letter less
// the default margins.
constexpr int kDefaultTextWidth = 12240 - 2 * 1800;

class Writer {
public:
    explicit Writer(const QTextDocument &doc) : doc_(doc) {}

    QByteArray write(const PageSetup *page);

private:
    void frame(const QTextFrame *frame, bool inTable);
    void table(const QTextTable *table);
    void block(const QTextBlock &block, bool inTable, bool last);
    void paragraphFormat(const QTextBlockFormat &f, bool inTable);
    void listItem(const QTextList &list, const QTextBlock &block);
    void charFormat(const QTextCharFormat &f);
    void text(const QString &s, bool noteEnd = false);
    void image(const QTextImageFormat &f);
    void openNote(const QTextCharFormat &f);
    void word(const QByteArray &w);
    void put(QByteArrayView bytes);
    void put(char c) { put(QByteArrayView(&c, 1)); }
    int fontIndex(const QTextCharFormat &f);
    int colourIndex(const QColor &c);
    QString family(const QTextCharFormat &f) const;

    const QTextDocument &doc_;
    QByteArray body_;
    QStringList fonts_;
    QList<QRgb> colours_;
    QStringList authors_;  // of tracked changes; 0 is the revision table's "Unknown"
    int textWidth_ = kDefaultTextWidth;
    // The last thing written is a control word, which a letter, digit,
    // hyphen or space after it would continue; a space ends it then.
    bool delimit_ = false;
    bool inNote_ = false;
    const QTextFrame *textFrame_ = nullptr;  // the text frame whose paragraphs are being written
    // Where the last run of text ended (after its closing brace), with its
    // opening brace and format words and whether a space was owed before
    // that brace: a run written right after it in the same words goes on
    // in the same group.
    qsizetype runEnd_ = -1;
    QByteArray runOpening_;
    bool runDelimit_ = false;
};

void Writer::word(const QByteArray &w)
{
    body_ += w;
    delimit_ = true;
}

void Writer::put(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (delimit_) {
        const char c = bytes.front();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ' ')
            body_ += ' ';
        delimit_ = false;
    }
    body_ += bytes;
}

QString Writer::family(const QTextCharFormat &f) const
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    const QString single = f.property(QTextFormat::FontFamily).toString();
    return single.isEmpty() ? doc_.defaultFont().family() : single;
}

int Writer::fontIndex(const QTextCharFormat &f)
{
    const QString name = family(f);
    int i = int(fonts_.indexOf(name));
    if (i < 0) {
        fonts_ << name;
        i = int(fonts_.size()) - 1;
    }
    return i;
}

// Index 0 of the colour table is the automatic colour, so real colours
// start at 1.
int Writer::colourIndex(const QColor &c)
{
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    int i = int(colours_.indexOf(rgb));
    if (i < 0) {
        colours_ << rgb;
        i = int(colours_.size()) - 1;
    }
    return i + 1;
}

QByteArray Writer::write(const PageSetup *page)
{
    fonts_ << doc_.defaultFont().family();
    if (page) {
        textWidth_ = std::max(1440, page->paperWidth - page->marginLeft - page->marginRight);
        word("\\paperw" + QByteArray::number(page->paperWidth) + "\\paperh" + QByteArray::number(page->paperHeight) +
             "\\margl" + QByteArray::number(page->marginLeft) + "\\margr" + QByteArray::number(page->marginRight) +
             "\\margt" + QByteArray::number(page->marginTop) + "\\margb" + QByteArray::number(page->marginBottom));
        // The header's and footer's distances from the page's edges, where set.
        for (const auto &[index, name] : {std::pair{1, "\\headery"}, std::pair{2, "\\footery"}})
            if (const int y = doc_.property(headerFooterPositionPropertyName(index)).toInt(); y > 0)
                word(name + QByteArray::number(y));
        put("\r\n");
    }
    frame(doc_.rootFrame(), false);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        const qsizetype before = body_.size();
        delimit_ = false;
        // The symbols \~, \- and \_ and control characters such as \tab are
        // no characters of a font name to a reader, and blanks around it are
        // dropped when it is read.
        QString name = fonts_[i];
        // Blanks are trimmed last, as those a dropped character had
        // hidden are at the name's ends then.
        name = name.remove(QChar(0x00A0)).remove(QChar(0x00AD)).remove(QChar(0x2011));
        name.removeIf([](QChar c) { return c.unicode() < 0x20; });
        name = name.trimmed();
        text(name);
        out += body_.mid(before) + ";}";
        body_.truncate(before);
    }
    out += "}\r\n{\\colortbl;";
    for (QRgb c : std::as_const(colours_))
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
               QByteArray::number(qBlue(c)) + ';';
    out += "}\r\n";
    if (!authors_.isEmpty()) {
        out += "{\\*\\revtbl{Unknown;}";
        for (const QString &author : std::as_const(authors_))
            out += '{' + escapeText(author) + ";}";
        out += "}\r\n";
    }
    const DocumentInfo info = documentInfo(doc_);
    if (!info.title.isEmpty() || !info.subject.isEmpty() || !info.author.isEmpty() || !info.keywords.isEmpty() ||
        info.created.isValid() || info.modified.isValid()) {
        out += "{\\info";
        const std::pair<const char *, const QString *> texts[] = {
            {"title", &info.title}, {"subject", &info.subject}, {"author", &info.author}, {"keywords", &info.keywords}};
        for (const auto &[name, value] : texts) {
            if (value->isEmpty())
                continue;
            const qsizetype before = body_.size();
            delimit_ = false;
            text(*value);
            out += QByteArray("{\\") + name + ' ' + body_.mid(before) + '}';
            body_.truncate(before);
        }
        const std::pair<const char *, const QDateTime *> times[] = {{"creatim", &info.created}, {"revtim", &info.modified}};
        for (const auto &[name, value] : times) {
            if (!value->isValid())
                continue;
            const QDate d = value->date();
            const QTime t = value->time();
            out += QByteArray("{\\") + name + "\\yr" + QByteArray::number(d.year()) + "\\mo" +
                   QByteArray::number(d.month()) + "\\dy" + QByteArray::number(d.day()) + "\\hr" +
                   QByteArray::number(t.hour()) + "\\min" + QByteArray::number(t.minute()) + '}';
        }
        out += "}\r\n";
    }
    out += body_ + "}\r\n";
    return out;
}

void Writer::frame(const QTextFrame *f, bool inTable)
{
    // Every paragraph ends with \par, the last one too: readers take the
    // document's last \par as its closing mark, not as a new paragraph.
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(child); t && !inTable)
                table(t);
            else if (!inTable && !textFrame_ && isTextFrame(child)) {
                textFrame_ = child;
                frame(child, false);
                textFrame_ = nullptr;
            } else
                frame(child, inTable);  // frames and nested tables keep their text
        } else {
            block(it.currentBlock(), inTable, false);
        }
    }
}

void Writer::table(const QTextTable *t)
{
    const int columns = t->columns();
    for (int r = 0; r < t->rows(); ++r) {
        // Each row with its cells' own positions, widths, borders,
        // backgrounds and gaps.
        word(writeRowDefinition(t, r, textWidth_, [this](const QColor &c) { return colourIndex(c); }));
        put("\r\n");
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // A cell covered by a merged neighbour is written empty, so
            // the columns stay in place.
            if (cell.row() == r && cell.column() == c) {
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame *child = it.currentFrame()) {
                        frame(child, true);
                        continue;
                    }
                    if (!first) {
                        word("\\par");
                        put("\r\n");
                    }
                    block(it.currentBlock(), true, true);
                    first = false;
                }
            } else {
                word("\\pard\\intbl");
            }
            word("\\cell");
            put("\r\n");
        }
        word("\\row");
        put("\r\n");
    }
    word("\\pard");
    put("\r\n");
}

void Writer::paragraphFormat(const QTextBlockFormat &f, bool inTable)
{
    word("\\pard");
    if (inTable)
        word("\\intbl");
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        word("\\qc");
    else if (a & Qt::AlignJustify)
        word("\\qj");
    else if (a & Qt::AlignRight)
        word("\\qr");
    auto length = [this](const char *name, qreal pixels) {
        const int twips = toTwips(pixels);
        if (twips != 0)
            word(QByteArray(name) + QByteArray::number(twips));
    };
    length("\\li", f.leftMargin());
    length("\\ri", f.rightMargin());
    length("\\fi", f.textIndent());
    length("\\sb", f.topMargin());
    length("\\sa", f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (f.lineHeight() != 100)
            word("\\sl" + QByteArray::number(std::lround(f.lineHeight() * 240 / 100)) + "\\slmult1");
        break;
    case QTextBlockFormat::FixedHeight:
        word("\\sl-" + QByteArray::number(toTwips(f.lineHeight())) + "\\slmult0");
        break;
    case QTextBlockFormat::MinimumHeight:
        word("\\sl" + QByteArray::number(toTwips(f.lineHeight())) + "\\slmult0");
        break;
    default:
        break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("\\pagebb");
    if (const int level = f.intProperty(kOutlineLevelProperty); level >= 1 && level <= 9)
        word("\\outlinelevel" + QByteArray::number(level - 1));
    if (const int line = f.intProperty(kFrameLineProperty); line & kFrameSides) {
        const int width = f.hasProperty(kFrameWidthProperty) ? f.intProperty(kFrameWidthProperty) : kFrameDefaultWidth;
        const int space = f.hasProperty(kFrameSpaceProperty) ? f.intProperty(kFrameSpaceProperty) : kFrameDefaultSpace;
        const QByteArray kind = line & kFrameDouble ? "\\brdrdb" : "\\brdrs";
        const QByteArray rest = kind + "\\brdrw" + QByteArray::number(width) + "\\brsp" + QByteArray::number(space);
        const std::pair<int, const char *> sides[] = {
            {kFrameTop, "\\brdrt"}, {kFrameLeft, "\\brdrl"}, {kFrameBottom, "\\brdrb"}, {kFrameRight, "\\brdrr"}};
        for (const auto &[bit, name] : sides)
            if (line & bit) word(QByteArray(name) + rest);
    }
    if (textFrame_ && !inTable)
        word(textFrameParagraphWords(*textFrame_, f));
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    for (const QTextOption::Tab &tab : tabs) {
        if (tab.type == QTextOption::RightTab)
            word("\\tqr");
        else if (tab.type == QTextOption::CenterTab)
            word("\\tqc");
        else if (tab.type == QTextOption::DelimiterTab)
            word("\\tqdec");
        word("\\tx" + QByteArray::number(toTwips(tab.position)));
    }
}

void Writer::charFormat(const QTextCharFormat &marked)
{
    // A tracked change is written as the text looked before it, with the
    // change's kind, author and time.
    const RevisionKind revision = revisionKindOf(marked);
    const QTextCharFormat f = withoutRevision(marked);
    const int font = fontIndex(f);
    if (font != 0)
        word("\\f" + QByteArray::number(font));
    qreal points = f.fontPointSize();
    if (points <= 0)
        points = doc_.defaultFont().pointSizeF();
    const long halfPoints = points > 0 ? std::lround(points * 2) : 24;
    if (halfPoints != 24)
        word("\\fs" + QByteArray::number(qlonglong(halfPoints)));
    if (f.fontWeight() >= QFont::DemiBold)
        word("\\b");
    if (f.fontItalic())
        word("\\i");
    if (f.fontStrikeOut())
        word("\\strike");
    if (f.fontCapitalization() == QFont::SmallCaps)
        word("\\scaps");
    else if (f.fontCapitalization() == QFont::AllUppercase)
        word("\\caps");
    switch (f.underlineStyle()) {
    case QTextCharFormat::SingleUnderline:
        switch (UnderlineKind(f.intProperty(kUnderlineKindProperty))) {
        case UnderlineKind::Double: word("\\uldb"); break;
        case UnderlineKind::Words: word("\\ulw"); break;
        case UnderlineKind::Thick: word("\\ulth"); break;
        default: word("\\ul"); break;
        }
        break;
    case QTextCharFormat::DotLine: word("\\uld"); break;
    case QTextCharFormat::DashUnderline: word("\\uldash"); break;
    case QTextCharFormat::DashDotLine: word("\\uldashd"); break;
    case QTextCharFormat::DashDotDotLine: word("\\uldashdd"); break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline: word("\\ulwave"); break;
    default: break;
    }
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        word("\\cf" + QByteArray::number(colourIndex(f.foreground().color())));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        const QByteArray i = QByteArray::number(colourIndex(f.background().color()));
        // Word shows \highlight only in its own few colours; \chcbpat keeps
        // the exact one.
        word("\\chcbpat" + i + "\\highlight" + i);
    }
    const int offset = f.intProperty(kBaselineOffsetProperty);
    if (offset > 0)
        word("\\up" + QByteArray::number(offset));
    else if (offset < 0)
        word("\\dn" + QByteArray::number(-offset));
    else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        word("\\super");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        word("\\sub");
    if (revision != RevisionNone) {
        // The table's names end at ";" and hold no control characters; a
        // change without an author takes the table's "Unknown".
        QString author = marked.stringProperty(kRevisionAuthorProperty);
        author.removeIf([](QChar c) { return c == u';' || c.unicode() < 0x20; });
        author = author.trimmed();
        qsizetype index = author.isEmpty() ? -1 : authors_.indexOf(author);
        if (index < 0 && !author.isEmpty()) {
            authors_ << author;
            index = authors_.size() - 1;
        }
        const QByteArray n = QByteArray::number(index + 1);
        // The weekday bits are left out: with them a time may not fit the
        // signed number a control word carries.
        const qint64 time = toPackedTime(marked.property(kRevisionTimeProperty).toDateTime()) & 0x1FFFFFFF;
        if (revision == RevisionInserted)
            word("\\revised\\revauth" + n + (time ? "\\revdttm" + QByteArray::number(time) : QByteArray()));
        else
            word("\\deleted\\revauthdel" + n + (time ? "\\revdttmdel" + QByteArray::number(time) : QByteArray()));
    }
}

// noteEnd: the text ends a note, whose last line break is written as such
// (a paragraph break there would only close the note's last paragraph).
void Writer::text(const QString &s, bool noteEnd)
{
    static const char hex[] = "0123456789abcdef";
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}') {
            // A run of plain ASCII goes out as it stands.
            qsizetype j = i + 1;
            while (j < n && s[j].unicode() >= 0x20 && s[j].unicode() < 0x7F && s[j] != u'\\' && s[j] != u'{' &&
                   s[j] != u'}')
                ++j;
            QByteArray run(j - i, Qt::Uninitialized);
            for (qsizetype k = i; k < j; ++k)
                run[k - i] = char(s[k].unicode());
            put(run);
            i = j - 1;
        } else if (c == '\\' || c == '{' || c == '}') {
            const char escaped[2] = {'\\', char(c)};
            put(QByteArrayView(escaped, 2));
        } else if (c == '\t') {
            word("\\tab");
        } else if (c == 0x2028 || c == '\n') {
            // A note's paragraphs are held as lines.
            word(inNote_ && !(noteEnd && i == n - 1) ? "\\par" : "\\line");
        } else if (c == 0x00A0) {
            put("\\~");
        } else if (c == 0x00AD) {
            put("\\-");
        } else if (c == 0x2011) {
            put("\\_");
        } else if (c == 0x0C && !inNote_) {
            // A form feed is the page break the notes put under each stored
            // text: RTF's own page break keeps it.
            word("\\page");
        } else if (c < 0x20) {
            // other control characters have no place in the text
        } else if (const int b = unicodeToAnsi(c); b >= 0) {
            const char escaped[4] = {'\\', '\'', hex[b >> 4], hex[b & 15]};
            put(QByteArrayView(escaped, 4));
        } else {
            put(QByteArray("\\u" + QByteArray::number(int(int16_t(c))) + '?'));
        }
    }
}

void Writer::image(const QTextImageFormat &f)
{
    const QVariant resource = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage img = resource.value<QImage>();
    if (img.isNull())
        img = resource.value<QPixmap>().toImage();
    if (img.isNull() && resource.typeId() == QMetaType::QByteArray)
        img.loadFromData(resource.toByteArray());
    if (img.isNull())
        return;  // a picture whose data the document does not hold
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    const qreal width = f.width() > 0 ? f.width() : img.width();
    const qreal height = f.height() > 0 ? f.height() : img.height();
    put(QByteArray("{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                   QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(toTwips(width)) +
                   "\\pichgoal" + QByteArray::number(toTwips(height)) + "\r\n"));
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        put(QByteArray(hex.mid(i, 128) + "\r\n"));
    put('}');
}

// The group a note's text came from.
void Writer::openNote(const QTextCharFormat &f)
{
    static const char *const destinations[] = {
        "\\footnote", "\\footnote\\ftnalt", "\\header", "\\headerl", "\\headerr", "\\headerf",
        "\\footer",   "\\footerl",          "\\footerr", "\\footerf"};
    const int kind = std::clamp(f.intProperty(kNoteKindProperty), int(NoteKind::Footnote), int(NoteKind::FooterFirst));
    put('{');
    word(destinations[kind - int(NoteKind::Footnote)]);
    word("\\pard\\plain");
    switch (f.intProperty(kNoteAlignmentProperty)) {
    case int(Qt::AlignHCenter): word("\\qc"); break;
    case int(Qt::AlignRight): word("\\qr"); break;
    case int(Qt::AlignJustify): word("\\qj"); break;
    default: break;
    }
    if (const int line = f.intProperty(kNoteFrameProperty); line & kFrameSides) {
        const QByteArray rest = QByteArray(line & kFrameDouble ? "\\brdrdb" : "\\brdrs") + "\\brdrw" +
                                QByteArray::number(kFrameDefaultWidth) + "\\brsp" + QByteArray::number(kFrameDefaultSpace);
        const std::pair<int, const char *> sides[] = {
            {kFrameTop, "\\brdrt"}, {kFrameLeft, "\\brdrl"}, {kFrameBottom, "\\brdrb"}, {kFrameRight, "\\brdrr"}};
        for (const auto &[bit, name] : sides)
            if (line & bit) word(QByteArray(name) + rest);
    }
    inNote_ = true;
}

// Which note a fragment belongs to: its kind and serial, 0 for the body.
qint64 noteOf(const QTextCharFormat &f)
{
    const int kind = f.intProperty(kNoteKindProperty);
    return kind > 0 ? qint64(kind) << 32 | quint32(f.intProperty(kNoteSerialProperty)) : 0;
}

// A list paragraph in the rich-edit box's form: the number the paragraph
// shows for readers that know no lists, and the list's kind.
void Writer::listItem(const QTextList &list, const QTextBlock &block)
{
    const QTextListFormat::Style style = list.format().style();
    const char *kind = nullptr;
    switch (style) {
    case QTextListFormat::ListDecimal: kind = "\\pndec"; break;
    case QTextListFormat::ListLowerAlpha: kind = "\\pnlcltr"; break;
    case QTextListFormat::ListUpperAlpha: kind = "\\pnucltr"; break;
    case QTextListFormat::ListLowerRoman: kind = "\\pnlcrm"; break;
    case QTextListFormat::ListUpperRoman: kind = "\\pnucrm"; break;
    default: break;
    }
    if (!kind) {
        put("{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\bullet}}");
        return;
    }
    const QByteArray number = list.itemText(block).toLatin1();
    QByteArray group = "{\\pntext " + number + "\\tab}{\\*\\pn\\pnlvlbody";
    group += kind;
    group += "\\pnstart1\\pnindent0{\\pntxta .}}";
    put(group);
}

void Writer::block(const QTextBlock &b, bool inTable, bool last)
{
    paragraphFormat(b.blockFormat(), inTable);
    if (const QTextList *list = b.textList())
        listItem(*list, b);
    QList<QTextFragment> fragments;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        fragments << it.fragment();
    QString openHref;
    bool inField = false;
    qint64 currentNote = 0;
    // Whether fragment n is the last of its note.
    auto endsNote = [&fragments, &currentNote](qsizetype n) {
        return currentNote && (n + 1 == fragments.size() || noteOf(fragments[n + 1].charFormat()) != currentNote);
    };
    for (qsizetype n = 0; n < fragments.size(); ++n) {
        const QTextFragment &fragment = fragments[n];
        const QTextCharFormat f = fragment.charFormat();
        // A text field is told apart from a link, and from its neighbour, by its identifier.
        const bool textField = f.hasProperty(kFieldIdProperty);
        const QString href = textField ? QStringLiteral("\x01") + QString::number(f.intProperty(kFieldIdProperty))
                             : f.isAnchor() ? f.anchorHref() : QString();
        const qint64 note = noteOf(f);
        if (inField && (href != openHref || note != currentNote)) {
            put("}}}");
            inField = false;
        }
        if (note != currentNote) {
            if (currentNote)
                put('}');
            inNote_ = false;
            if (note)
                openNote(f);
            currentNote = note;
        }
        const int fieldType = textField ? f.intProperty(kFieldTypeProperty) : 0;
        if (textField && !inField && (fieldType == 1 || fieldType == 2)) {
            // A link to a named target of this text (the field's data names
            // it), or a link field, whose target is its kind's data.  Both
            // instructions carry the control's mark, so that they read back
            // as fields of their kind and not as plain links.
            QString target = f.stringProperty(fieldType == 2 ? kFieldDataProperty : kFieldTypeDataProperty);
            target.replace(QLatin1Char('"'), QLatin1String("%22"));
            for (QChar &c : target)
                if (c.unicode() < 0x20 || (fieldType == 1 && (c.unicode() == 0x2028 || c.unicode() == 0x2029)))
                    c = QLatin1Char(' ');
            put(fieldType == 2 ? "{\\field{\\*\\fldinst{HYPERLINK \\\\l \"" : "{\\field{\\*\\fldinst{HYPERLINK \"");
            text(target);
            put("\"}{\\*\\vhlinkfield}}{\\fldrslt{");
            inField = true;
            openHref = href;
        } else if (textField && !inField && isFormFieldType(fieldType)) {
            put("{\\field{\\*\\fldinst{");
            put(formFieldInstruction(formFieldFromData(fieldType, f.stringProperty(kFieldDataProperty))));
            put("}}{\\fldrslt{");
            inField = true;
            openHref = href;
} else if (textField && !inField) {
            put("{\\field{\\*\\fldinst ");
            // A text field's contents may hold several lines: each break goes
            // out as \line and tabs as \tab, which read back as they were;
            // other control characters would not, and stand as blanks.
            QString data = f.stringProperty(kFieldDataProperty);
            data.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            for (QChar &c : data)
                if (c == QLatin1Char('\r') || c.unicode() == 0x2028)
                    c = QLatin1Char('\n');
                else if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c.unicode() == 0x2029)
                    c = QLatin1Char(' ');
            const bool wasInNote = inNote_;
            inNote_ = false;
            text(data);
            inNote_ = wasInNote;
            put("}{\\fldrslt{");
            inField = true;
            openHref = href;
        } else if (!href.isEmpty() && !inField) {
            QString target = href;
            target.replace(QLatin1Char('"'), QLatin1String("%22"));
            put("{\\field{\\*\\fldinst{HYPERLINK ");
            if (target.startsWith(QLatin1Char('#'))) {
                put("\\\\l ");  // a place in this document
                target.remove(0, 1);
            }
            put('"');
            text(target);
            put("\"}}{\\fldrslt{");
            inField = true;
            openHref = href;
        }
        if (f.hasProperty(kTargetIdProperty) &&
            (n == 0 || fragments[n - 1].charFormat().intProperty(kTargetIdProperty) != f.intProperty(kTargetIdProperty))) {
            // A named target: a bookmark of no extent before its character.
            const QString name = f.stringProperty(kTargetNameProperty);
            put("{\\*\\bkmkstart ");
            text(name);
            put("}{\\*\\bkmkend ");
            text(name);
            put('}');
        }
        if (f.isImageFormat()) {
            // One object character per picture.
            const QTextImageFormat imageFormat = f.toImageFormat();
            for (int i = 0; i < fragment.length(); ++i)
                image(imageFormat);
            continue;
        }
        if (f.objectType() == kSignatureFieldObject) {
            for (int i = 0; i < fragment.length(); ++i)
                put(signatureFieldGroup(f));
            continue;
        }
        if (f.hasProperty(kRawRtfProperty)) {
            const QByteArray raw = f.property(kRawRtfProperty).toByteArray();
            for (int i = 0; i < fragment.length(); ++i)
                put(raw);
            continue;
        }
        if (f.objectType() == kHiddenTextObject && f.boolProperty(kAutoNumberProperty)) {
            // A hidden automatic number is written as the number it stands
            // for, one object each; as text it would be a hidden run that
            // runs into its neighbours when read again.
            for (int i = 0; i < fragment.length(); ++i) {
                put('{');
                charFormat(f);
                word("\\v\\chftn");
                put('}');
            }
            continue;
        }
        if (f.objectType() == kHiddenTextObject) {
            // Hidden runs side by side in one format are one run to a reader,
            // so they are written as one.
            QTextCharFormat shown = f;
            shown.clearProperty(kHiddenTextProperty);
            QString hidden = f.stringProperty(kHiddenTextProperty).repeated(fragment.length());
            while (n + 1 < fragments.size()) {
                QTextCharFormat next = fragments[n + 1].charFormat();
                const QString nextText = next.stringProperty(kHiddenTextProperty);
                next.clearProperty(kHiddenTextProperty);
                if (next != shown)
                    break;
                hidden += nextText.repeated(fragments[n + 1].length());
                ++n;
            }
            put('{');
            charFormat(f);
            word("\\v");
            text(hidden, endsNote(n));
            put('}');
            continue;
        }
        const qsizetype opening = body_.size();
        put('{');
        charFormat(f);
        if (f.boolProperty(kAutoNumberProperty)) {
            word("\\chftn");
            put('}');
            continue;
        }
        // Runs whose formats differ only in what RTF does not hold are
        // written as one, as a reader takes them back as one.
        const QByteArray words = body_.mid(opening);
        if (runEnd_ == opening && words == runOpening_) {
            body_.truncate(opening - 1);
            delimit_ = runDelimit_;
        }
        text(fragment.text(), endsNote(n));
        runDelimit_ = delimit_;
        put('}');
        runEnd_ = body_.size();
        runOpening_ = words;
    }
    if (inField)
        put("}}}");
    if (currentNote)
        put('}');
    inNote_ = false;
    if (!last) {
        // A paragraph that begins a section ends the one before with \\sect.
        const int section = b.next().blockFormat().intProperty(kSectionBreakProperty);
        if (section == kSectionNewPage || section == kSectionNewLine)
            word(section == kSectionNewPage ? "\\sect\\sectd\\sbkpage" : "\\sect\\sectd\\sbknone");
        else
            word("\\par");
        put("\r\n");
    }
}

}  // namespace

DocumentInfo documentInfo(const QTextDocument &doc)
{
    DocumentInfo info;
    info.title = doc.metaInformation(QTextDocument::DocumentTitle);
    info.subject = doc.property(documentInfoPropertyName(45)).toString();
    info.author = doc.property(documentInfoPropertyName(41)).toString();
    info.keywords = doc.property(documentInfoPropertyName(43)).toString();
    info.created = QDateTime::fromString(doc.property(documentInfoPropertyName(42)).toString(), Qt::ISODate);
    info.modified = QDateTime::fromString(doc.property(documentInfoPropertyName(44)).toString(), Qt::ISODate);
    return info;
}

void setDocumentInfo(QTextDocument &doc, const DocumentInfo &info)
{
    doc.setMetaInformation(QTextDocument::DocumentTitle, info.title);
    doc.setProperty(documentInfoPropertyName(45), info.subject);
    doc.setProperty(documentInfoPropertyName(41), info.author);
    doc.setProperty(documentInfoPropertyName(43), info.keywords);
    doc.setProperty(documentInfoPropertyName(42), info.created.isValid() ? info.created.toString(Qt::ISODate) : QString());
    doc.setProperty(documentInfoPropertyName(44), info.modified.isValid() ? info.modified.toString(Qt::ISODate) : QString());
}

QByteArray write(const QTextDocument &doc, const PageSetup &page)
{
    return Writer(doc).write(&page);
}

QByteArray writeFragment(const QTextDocumentFragment &fragment)
{
    return writeFragment(fragment, QTextDocument().defaultFont());
}

QByteArray writeFragment(const QTextDocumentFragment &fragment, const QFont &documentFont)
{
    QTextDocument doc;
    doc.setDefaultFont(documentFont);
    QTextCursor(&doc).insertFragment(fragment);
    return Writer(doc).write(nullptr);
}

QByteArray writeFragment(const QTextDocumentFragment &fragment, const QTextDocument &source)
{
    QTextDocument doc;
    doc.setDefaultFont(source.defaultFont());
    QTextCursor(&doc).insertFragment(fragment);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QUrl name(f.toImageFormat().name());
            const QVariant data = source.resource(QTextDocument::ImageResource, name);
            if (data.isValid())
                doc.addResource(QTextDocument::ImageResource, name, data);
        }
    }
    return Writer(doc).write(nullptr);
}

QByteArray onOneLine(const QByteArray &rtf)
{
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    QByteArray out;
    out.reserve(rtf.size());
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = rtf[i];
        if (isBreak(c)) {
            ++i;
            continue;
        }
        out += c;
        ++i;
        if (c != '\\' || i >= n)
            continue;
        if (isBreak(rtf[i])) {
            // A backslash before a line break is a paragraph end.
            while (i < n && isBreak(rtf[i]))
                ++i;
            out += "par";
        } else if (!isLetter(rtf[i])) {
            out += rtf[i++];  // a control symbol: a break after it is nothing
            continue;
        } else {
            while (i < n && isLetter(rtf[i]))
                out += rtf[i++];
            if (i < n && (rtf[i] == '-' || isDigit(rtf[i]))) {
                out += rtf[i++];
                while (i < n && isDigit(rtf[i]))
                    out += rtf[i++];
            }
            if (i >= n || !isBreak(rtf[i]))
                continue;
            while (i < n && isBreak(rtf[i]))
                ++i;
        }
        // The break ended the word: a blank does where what follows would
        // otherwise run on into it.
        if (i < n && (isLetter(rtf[i]) || isDigit(rtf[i]) || rtf[i] == '-'))
            out += ' ';
    }
    return out;
}

}  // namespace vh::rtf
