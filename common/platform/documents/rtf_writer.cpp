#include "common/platform/documents/rtf_codec.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cmath>

#include "common/platform/system/ansi.h"
#include "common/platform/documents/rtf_formats.h"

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
    void charFormat(const QTextCharFormat &f);
    void text(const QString &s);
    void image(const QTextImageFormat &f);
    int fontIndex(const QTextCharFormat &f);
    int colourIndex(const QColor &c);
    QString family(const QTextCharFormat &f) const;

    const QTextDocument &doc_;
    QByteArray body_;
    QStringList fonts_;
    QList<QRgb> colours_;
    int textWidth_ = kDefaultTextWidth;
};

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
        body_ += "\\paperw" + QByteArray::number(page->paperWidth) + "\\paperh" + QByteArray::number(page->paperHeight) +
                 "\\margl" + QByteArray::number(page->marginLeft) + "\\margr" + QByteArray::number(page->marginRight) +
                 "\\margt" + QByteArray::number(page->marginTop) + "\\margb" + QByteArray::number(page->marginBottom) +
                 "\r\n";
    }
    frame(doc_.rootFrame(), false);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        const qsizetype before = body_.size();
        text(fonts_[i]);
        out += body_.mid(before) + ";}";
        body_.truncate(before);
    }
    out += "}\r\n{\\colortbl;";
    for (QRgb c : std::as_const(colours_))
        out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
               QByteArray::number(qBlue(c)) + ';';
    out += "}\r\n" + body_ + "}\r\n";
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
            else
                frame(child, inTable);  // frames and nested tables keep their text
        } else {
            block(it.currentBlock(), inTable, false);
        }
    }
}

void Writer::table(const QTextTable *t)
{
    const QTextTableFormat format = t->format();
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    const int columns = t->columns();
    QList<int> edges;
    int edge = 0;
    for (int c = 0; c < columns; ++c) {
        int width = textWidth_ / std::max(1, columns);
        if (c < constraints.size() && constraints[c].type() == QTextLength::FixedLength)
            width = toTwips(constraints[c].rawValue());
        else if (c < constraints.size() && constraints[c].type() == QTextLength::PercentageLength)
            width = int(textWidth_ * constraints[c].rawValue() / 100.0);
        edge += std::max(1, width);
        edges << edge;
    }
    for (int r = 0; r < t->rows(); ++r) {
        body_ += "\\trowd\\trgaph108";
        for (int e : std::as_const(edges))
            body_ += "\\cellx" + QByteArray::number(e);
        body_ += "\r\n";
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
                    if (!first)
                        body_ += "\\par\r\n";
                    block(it.currentBlock(), true, true);
                    first = false;
                }
            } else {
                body_ += "\\pard\\intbl";
            }
            body_ += "\\cell\r\n";
        }
        body_ += "\\row\r\n";
    }
    body_ += "\\pard\r\n";
}

void Writer::paragraphFormat(const QTextBlockFormat &f, bool inTable)
{
    body_ += "\\pard";
    if (inTable)
        body_ += "\\intbl";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        body_ += "\\qc";
    else if (a & Qt::AlignJustify)
        body_ += "\\qj";
    else if (a & Qt::AlignRight)
        body_ += "\\qr";
    auto length = [this](const char *word, qreal pixels) {
        const int twips = toTwips(pixels);
        if (twips != 0)
            body_ += QByteArray(word) + QByteArray::number(twips);
    };
    length("\\li", f.leftMargin());
    length("\\ri", f.rightMargin());
    length("\\fi", f.textIndent());
    length("\\sb", f.topMargin());
    length("\\sa", f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (f.lineHeight() != 100)
            body_ += "\\sl" + QByteArray::number(std::lround(f.lineHeight() * 240 / 100)) + "\\slmult1";
        break;
    case QTextBlockFormat::FixedHeight:
        body_ += "\\sl-" + QByteArray::number(toTwips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::MinimumHeight:
        body_ += "\\sl" + QByteArray::number(toTwips(f.lineHeight())) + "\\slmult0";
        break;
    default:
        break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        body_ += "\\pagebb";
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    for (const QTextOption::Tab &tab : tabs) {
        if (tab.type == QTextOption::RightTab)
            body_ += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            body_ += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            body_ += "\\tqdec";
        body_ += "\\tx" + QByteArray::number(toTwips(tab.position));
    }
    body_ += ' ';
}

void Writer::charFormat(const QTextCharFormat &f)
{
    const int font = fontIndex(f);
    if (font != 0)
        body_ += "\\f" + QByteArray::number(font);
    qreal points = f.fontPointSize();
    if (points <= 0)
        points = doc_.defaultFont().pointSizeF();
    const long halfPoints = points > 0 ? std::lround(points * 2) : 24;
    if (halfPoints != 24)
        body_ += "\\fs" + QByteArray::number(qlonglong(halfPoints));
    if (f.fontWeight() >= QFont::DemiBold)
        body_ += "\\b";
    if (f.fontItalic())
        body_ += "\\i";
    if (f.fontStrikeOut())
        body_ += "\\strike";
    if (f.fontCapitalization() == QFont::SmallCaps)
        body_ += "\\scaps";
    else if (f.fontCapitalization() == QFont::AllUppercase)
        body_ += "\\caps";
    switch (f.underlineStyle()) {
    case QTextCharFormat::SingleUnderline:
        switch (UnderlineKind(f.intProperty(kUnderlineKindProperty))) {
        case UnderlineKind::Double: body_ += "\\uldb"; break;
        case UnderlineKind::Words: body_ += "\\ulw"; break;
        case UnderlineKind::Thick: body_ += "\\ulth"; break;
        default: body_ += "\\ul"; break;
        }
        break;
    case QTextCharFormat::DotLine: body_ += "\\uld"; break;
    case QTextCharFormat::DashUnderline: body_ += "\\uldash"; break;
    case QTextCharFormat::DashDotLine: body_ += "\\uldashd"; break;
    case QTextCharFormat::DashDotDotLine: body_ += "\\uldashdd"; break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline: body_ += "\\ulwave"; break;
    default: break;
    }
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        body_ += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        const QByteArray i = QByteArray::number(colourIndex(f.background().color()));
        // Word shows \highlight only in its own few colours; \chcbpat keeps
        // the exact one.
        body_ += "\\chcbpat" + i + "\\highlight" + i;
    }
    const int offset = f.intProperty(kBaselineOffsetProperty);
    if (offset > 0)
        body_ += "\\up" + QByteArray::number(offset);
    else if (offset < 0)
        body_ += "\\dn" + QByteArray::number(-offset);
    else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        body_ += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        body_ += "\\sub";
    body_ += ' ';
}

void Writer::text(const QString &s)
{
    static const char hex[] = "0123456789abcdef";
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            body_ += '\\';
            body_ += char(c);
        } else if (c == '\t') {
            body_ += "\\tab ";
        } else if (c == 0x2028 || c == '\n') {
            body_ += "\\line ";
        } else if (c == 0x00A0) {
            body_ += "\\~";
        } else if (c == 0x00AD) {
            body_ += "\\-";
        } else if (c == 0x2011) {
            body_ += "\\_";
        } else if (c >= 0x20 && c < 0x80) {
            body_ += char(c);
        } else if (c < 0x20) {
            // other control characters have no place in the text
        } else if (const int b = unicodeToAnsi(c); b >= 0) {
            body_ += "\\'";
            body_ += hex[b >> 4];
            body_ += hex[b & 15];
        } else {
            body_ += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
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
    body_ += "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" + QByteArray::number(img.height()) +
             "\\picwgoal" + QByteArray::number(toTwips(width)) + "\\pichgoal" + QByteArray::number(toTwips(height)) +
             "\r\n";
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        body_ += hex.mid(i, 128) + "\r\n";
    body_ += '}';
}

void Writer::block(const QTextBlock &b, bool inTable, bool last)
{
    paragraphFormat(b.blockFormat(), inTable);
    QString openHref;
    bool inField = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat f = fragment.charFormat();
        const QString href = f.isAnchor() ? f.anchorHref() : QString();
        if (inField && href != openHref) {
            body_ += "}}}";
            inField = false;
        }
        if (!href.isEmpty() && !inField) {
            QString target = href;
            target.replace(QLatin1Char('"'), QLatin1String("%22"));
            body_ += "{\\field{\\*\\fldinst{HYPERLINK ";
            if (target.startsWith(QLatin1Char('#'))) {
                body_ += "\\\\l ";  // a place in this document
                target.remove(0, 1);
            }
            body_ += '"';
            text(target);
            body_ += "\"}}{\\fldrslt{";
            inField = true;
            openHref = href;
        }
        if (f.isImageFormat()) {
            // One object character per picture.
            const QTextImageFormat imageFormat = f.toImageFormat();
            for (int i = 0; i < fragment.length(); ++i)
                image(imageFormat);
            continue;
        }
        body_ += '{';
        charFormat(f);
        text(fragment.text());
        body_ += '}';
    }
    if (inField)
        body_ += "}}}";
    if (!last)
        body_ += "\\par\r\n";
}

}  // namespace

QByteArray write(const QTextDocument &doc, const PageSetup &page)
{
    return Writer(doc).write(&page);
}

QByteArray writeFragment(const QTextDocumentFragment &fragment)
{
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(fragment);
    return Writer(doc).write(nullptr);
}

}  // namespace vh::rtf
