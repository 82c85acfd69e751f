#include "common/platform/documents/rtf_codec.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextLayout>
#include <QTextList>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include <functional>
#include <memory>

#include "common/platform/documents/rtf_annotations.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_revisions.h"

namespace vh::rtf {
namespace {

constexpr QTextDocument::FindFlags kExact = QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords;

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(VH_SOURCE_DIR "/testdata/rtf/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The character format of the first character of the first occurrence of
// a word.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    QTextCursor c = doc.find(word, 0, kExact);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

QTextBlockFormat blockOf(const QTextDocument &doc, const QString &word)
{
    const QTextCursor c = doc.find(word, 0, kExact);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    return c.block().blockFormat();
}

ReadResult readInto(QTextDocument &doc, const QByteArray &rtf)
{
    const ReadResult r = read(rtf, &doc);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return r;
}

QStringList blockTexts(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

QString familyOf(const QTextCharFormat &f)
{
    return f.property(QTextFormat::FontFamilies).toStringList().value(0);
}

TEST(RtfRead, CharacterFormats)
{
    QTextDocument doc;
    readInto(doc, fixture("char_formats.rtf"));
    using Check = std::function<bool(const QTextCharFormat &)>;
    const struct {
        const char *word;
        Check check;
    } cases[] = {
        {"Plain", [](auto &f) { return f.fontWeight() <= QFont::Normal && !f.fontItalic() && !f.fontUnderline() && familyOf(f) == "Times New Roman" && f.fontPointSize() == 12; }},
        {"Bold", [](auto &f) { return f.fontWeight() == QFont::Bold && !f.fontItalic(); }},
        {"Italic", [](auto &f) { return f.fontItalic() && f.fontWeight() <= QFont::Normal; }},
        {"Under", [](auto &f) { return f.underlineStyle() == QTextCharFormat::SingleUnderline && !f.hasProperty(kUnderlineKindProperty); }},
        {"Dotted", [](auto &f) { return f.underlineStyle() == QTextCharFormat::DotLine; }},
        {"Double", [](auto &f) { return f.fontUnderline() && f.intProperty(kUnderlineKindProperty) == int(UnderlineKind::Double); }},
        {"Words", [](auto &f) { return f.fontUnderline() && f.intProperty(kUnderlineKindProperty) == int(UnderlineKind::Words); }},
        {"Ulnone", [](auto &f) { return f.underlineStyle() == QTextCharFormat::NoUnderline; }},
        {"Struck", [](auto &f) { return f.fontStrikeOut(); }},
        {"Smallcaps", [](auto &f) { return f.fontCapitalization() == QFont::SmallCaps; }},
        {"Allcaps", [](auto &f) { return f.fontCapitalization() == QFont::AllUppercase; }},
        {"Arialword", [](auto &f) { return familyOf(f) == "Arial"; }},
        {"Eighteen", [](auto &f) { return f.fontPointSize() == 18; }},
        {"Redword", [](auto &f) { return f.foreground().color() == QColor(255, 0, 0); }},
        {"Yellowback", [](auto &f) { return f.background().color() == QColor(255, 255, 0); }},
        {"Bluehigh", [](auto &f) { return f.background().color() == QColor(0, 0, 255); }},
        {"Superword", [](auto &f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"Subword", [](auto &f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"Upword", [](auto &f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript && f.intProperty(kBaselineOffsetProperty) == 6; }},
        {"Downword", [](auto &f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript && f.intProperty(kBaselineOffsetProperty) == -4; }},
        {"Nosuper", [](auto &f) { return f.verticalAlignment() == QTextCharFormat::AlignNormal; }},
        {"Boldcourier", [](auto &f) { return f.fontWeight() == QFont::Bold && f.fontItalic() && familyOf(f) == "Courier New"; }},
        {"Plainagain", [](auto &f) { return f.fontWeight() <= QFont::Normal && !f.fontItalic() && familyOf(f) == "Times New Roman"; }},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.check(formatOf(doc, QString::fromLatin1(c.word)))) << c.word;
    // Formats end with their group: the spaces between words are plain.
    EXPECT_TRUE(doc.toPlainText().startsWith("Plain Bold Italic Under Dotted Double Words Ulnone Struck"));
}

TEST(RtfRead, DocumentInformationStaysOutOfTheText)
{
    QTextDocument doc;
    const ReadResult r = read("{\\rtf1\\ansi{\\info{\\title Field notes\\par two}{\\author Ren\\'e9 M\\u252?ller}"
                              "{\\operator someone}{\\keywords harbour\\tab dialect}"
                              "{\\creatim\\yr2024\\mo3\\dy7\\hr14\\min5}{\\revtim\\yr2025\\mo13\\dy1}}"
                              "\\pard Body\\par}",
                              &doc);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Body"));
    EXPECT_EQ(doc.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Field notestwo"));
    EXPECT_EQ(doc.property(documentInfoPropertyName(41)).toString(), QStringLiteral("Ren\u00e9 M\u00fcller"));
    EXPECT_EQ(doc.property(documentInfoPropertyName(43)).toString(), QStringLiteral("harbour\tdialect"));
    EXPECT_EQ(doc.property(documentInfoPropertyName(42)).toString(), QStringLiteral("2024-03-07T14:05:00"));
    EXPECT_EQ(doc.property(documentInfoPropertyName(44)).toString(), QString());  // month 13: no date
    // A document read without information loses what the last one had.
    read("{\\rtf1\\ansi Plain\\par}", &doc);
    EXPECT_EQ(doc.property(documentInfoPropertyName(41)).toString(), QString());
}

TEST(RtfWrite, DocumentInformationIsWrittenAndReadBack)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Text"));
    DocumentInfo info;
    info.title = QStringLiteral("A {braced} \\ title");
    info.subject = QStringLiteral("Dialects");
    info.author = QStringLiteral("Zo\u00eb \u4e2d");
    info.keywords = QStringLiteral("one\ttwo");
    info.created = QDateTime(QDate(2023, 12, 31), QTime(23, 59));
    setDocumentInfo(doc, info);
    const QByteArray rtf = write(doc);
    EXPECT_TRUE(rtf.contains("{\\info{\\title "));
    QTextDocument back;
    ASSERT_TRUE(read(rtf, &back).ok);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Text"));
    const DocumentInfo got = documentInfo(back);
    EXPECT_EQ(got.title, info.title);
    EXPECT_EQ(got.subject, info.subject);
    EXPECT_EQ(got.author, info.author);
    EXPECT_EQ(got.keywords, info.keywords);
    EXPECT_EQ(got.created, info.created);
    EXPECT_FALSE(got.modified.isValid());
    // Without information no group is written.
    QTextDocument plain;
    plain.setPlainText(QStringLiteral("x"));
    EXPECT_FALSE(write(plain).contains("\\info"));
}

TEST(RtfRead, CommentsAreKeptAsTheyCameAndWrittenBack)
{
    const QByteArray comment =
        "{\\*\\atnid MM}{\\*\\atnauthor Mara}\\chatn {\\*\\annotation{\\*\\atnref 1}{\\*\\atndate 1234}"
        "\\pard\\plain \\chatn A remark {\\b with} braces\\par}";
    const QByteArray rtf = "{\\rtf1\\ansi Before {\\*\\atrfstart 1}commented{\\*\\atrfend 1}" + comment + " after.\\par}";
    QTextDocument doc;
    const ReadResult r = read(rtf, &doc);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.warning.isEmpty());
    QString shown = doc.toPlainText();
    shown.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(shown, QStringLiteral("Before commented after."));
    const QByteArray written = write(doc);
    EXPECT_TRUE(written.contains("{\\*\\atrfstart 1}{commented}{\\*\\atrfend 1}")) << written.constData();
    EXPECT_TRUE(written.contains(comment)) << written.constData();
    // Saved again, nothing drifts.
    QTextDocument again;
    read(written, &again);
    EXPECT_EQ(write(again), written);
    // A comment cut off by the file's end is dropped, never written half.
    QTextDocument cut;
    read("{\\rtf1\\ansi Text{\\*\\annotation never closed", &cut);
    EXPECT_FALSE(write(cut).contains("annotation"));
}

TEST(RtfRead, ParagraphFormats)
{
    QTextDocument doc;
    readInto(doc, fixture("paragraph_formats.rtf"));
    using Check = std::function<bool(const QTextBlockFormat &)>;
    const struct {
        const char *word;
        Check check;
    } cases[] = {
        {"Centred", [](auto &f) { return f.alignment() == Qt::AlignHCenter; }},
        {"Right", [](auto &f) { return f.alignment() == Qt::AlignRight; }},
        {"Justified", [](auto &f) { return f.alignment() == Qt::AlignJustify; }},
        // twips / 15: 1440 -> 96, 720 -> 48, -360 -> -24
        {"Indented", [](auto &f) { return f.leftMargin() == 96 && f.rightMargin() == 48 && f.textIndent() == -24 && f.alignment() == Qt::AlignLeft; }},
        {"Spaced", [](auto &f) { return f.topMargin() == 16 && f.bottomMargin() == 8 && f.leftMargin() == 0; }},
        {"Onehalf", [](auto &f) { return f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() == 150; }},
        {"Exactly", [](auto &f) { return f.lineHeightType() == QTextBlockFormat::FixedHeight && f.lineHeight() == 20; }},
        {"Tabbed", [](auto &f) {
             const auto tabs = f.tabPositions();
             return tabs.size() == 2 && tabs[0].position == 96 && tabs[0].type == QTextOption::LeftTab &&
                    tabs[1].position == 384 && tabs[1].type == QTextOption::RightTab;
         }},
        {"Beforebreak", [](auto &f) { return !(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore); }},
        {"Afterbreak", [](auto &f) { return bool(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore); }},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.check(blockOf(doc, QString::fromLatin1(c.word)))) << c.word;
    const QStringList expected = {"Centred", "Right", "Justified", "Indented", "Spaced", "Onehalf", "Exactly",
                                  "Tabbed\ta\tb", QStringLiteral("First\u2028second"), "Beforebreak",
                                  "Afterbreak", "Sectionone", "Sectiontwo"};
    EXPECT_EQ(blockTexts(doc).join('|').toStdString(), expected.join('|').toStdString());
}

TEST(RtfRead, AParagraphsBottomBorderIsItsLineBelowThroughAWriteAndARead)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1\\ansi \\pard\\brdrb\\brdrs\\brdrw15\\brsp20 Single\\par"
                  "\\pard\\brdrb\\brdrdb\\brdrw15 Double\\par"
                  "\\pard\\brdrt\\brdrs\\brdrw15 Above\\par"
                  "\\pard\\brdrb\\brdrnone Nothing\\par"
                  "\\trowd\\clbrdrb\\brdrs\\brdrw10\\cellx2000\\pard\\intbl Cell\\cell\\row"
                  "\\pard Plain\\par}");
    auto lineOf = [&](const QTextDocument &d, const char *word) { return blockOf(d, QString::fromLatin1(word)).intProperty(kFrameLineProperty); };
    EXPECT_EQ(lineOf(doc, "Single"), kFrameLineSingle);
    EXPECT_EQ(lineOf(doc, "Double"), kFrameLineDouble);
    // A line above is a frame line too.
    EXPECT_EQ(lineOf(doc, "Above"), kFrameTop | kFrameSingle);
    for (const char *none : {"Nothing", "Cell", "Plain"})
        EXPECT_EQ(lineOf(doc, none), 0) << none;
    const QByteArray written = write(doc);
    QTextDocument back;
    readInto(back, written);
    EXPECT_EQ(lineOf(back, "Single"), kFrameLineSingle) << written.constData();
    EXPECT_EQ(lineOf(back, "Double"), kFrameLineDouble) << written.constData();
    EXPECT_EQ(lineOf(back, "Above"), kFrameTop | kFrameSingle) << written.constData();
    EXPECT_EQ(lineOf(back, "Plain"), 0);
    EXPECT_EQ(write(back), written);
}

TEST(RtfRead, AParagraphFrameKeepsItsSidesWidthAndDistanceThroughAWriteAndARead)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1\\ansi \\pard\\box\\brdrdb\\brdrw40\\brsp160 Boxed\\par"
                  "\\pard\\brdrl\\brdrs\\brdrw20\\brdrr\\brdrs\\brdrw20 Sides\\par}");
    const QTextBlockFormat boxed = blockOf(doc, "Boxed"), sides = blockOf(doc, "Sides");
    EXPECT_EQ(boxed.intProperty(kFrameLineProperty), kFrameSides | kFrameDouble);
    EXPECT_EQ(boxed.intProperty(kFrameWidthProperty), 40);
    EXPECT_EQ(boxed.intProperty(kFrameSpaceProperty), 160);
    EXPECT_EQ(sides.intProperty(kFrameLineProperty), kFrameLeft | kFrameRight | kFrameSingle);
    const QByteArray written = write(doc);
    EXPECT_TRUE(written.contains("\\brdrt\\brdrdb\\brdrw40\\brsp160")) << written.constData();
    QTextDocument back;
    readInto(back, written);
    EXPECT_EQ(blockOf(back, "Boxed").intProperty(kFrameLineProperty), kFrameSides | kFrameDouble);
    EXPECT_EQ(blockOf(back, "Boxed").intProperty(kFrameSpaceProperty), 160);
    EXPECT_EQ(blockOf(back, "Sides").intProperty(kFrameLineProperty), kFrameLeft | kFrameRight | kFrameSingle);
    EXPECT_EQ(write(back), written);
}

TEST(RtfRead, SectionsKeepTheirKindOfBreakThroughAWriteAndARead)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1\\ansi \\pard One\\sect\\sectd\\sbknone \\pard Two\\sect \\pard Three\\par}");
    EXPECT_EQ(blockTexts(doc).join('|'), QStringLiteral("One|Two|Three"));
    EXPECT_EQ(blockOf(doc, "One").intProperty(kSectionBreakProperty), 0);
    EXPECT_EQ(blockOf(doc, "Two").intProperty(kSectionBreakProperty), kSectionNewLine);
    EXPECT_NE(blockOf(doc, "Two").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blockOf(doc, "Three").intProperty(kSectionBreakProperty), kSectionNewPage);  // \\sbkpage is the default
    EXPECT_EQ(blockOf(doc, "Three").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    const QByteArray written = write(doc);
    EXPECT_TRUE(written.contains("\\sect\\sectd\\sbknone")) << written.constData();
    EXPECT_TRUE(written.contains("\\sect\\sectd\\sbkpage")) << written.constData();
    QTextDocument back;
    readInto(back, written);
    EXPECT_EQ(blockTexts(back).join('|'), QStringLiteral("One|Two|Three"));
    EXPECT_EQ(blockOf(back, "Two").intProperty(kSectionBreakProperty), kSectionNewLine);
    EXPECT_EQ(blockOf(back, "Three").intProperty(kSectionBreakProperty), kSectionNewPage);
}

TEST(RtfWrite, AFormFeedInTheTextIsAPageBreakThroughAWriteAndARead)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Stored\fNext"));
    const QByteArray written = write(doc);
    EXPECT_TRUE(written.contains("Stored\\page")) << written.constData();
    QTextDocument back;
    readInto(back, written);
    EXPECT_EQ(blockTexts(back).join('|'), QStringLiteral("Stored|Next"));
    EXPECT_EQ(blockOf(back, "Next").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfRead, CodePagesAndUnicode)
{
    QTextDocument doc;
    readInto(doc, fixture("code_pages.rtf"));
    const QStringList expected = {
        QStringLiteral("Cyrillic: Привет"),
        QStringLiteral("Greek: αβγ"),
        QStringLiteral("Western: café €"),
        QStringLiteral("Unicode: € \uF0B7 中end日zero"),
        QStringLiteral("Surrogate: \U0001F60A done"),
        QStringLiteral("Symbols: —–•‘’“”\u00A0\u2011{}\\"),
    };
    EXPECT_EQ(blockTexts(doc).join('|').toStdString(), expected.join('|').toStdString());
}

// Rich text held in a string reads back with exactly its characters:
// ASCII codes and escapes as they were, a character typed in as itself
// whatever code page or fallback count the text names.
TEST(RtfRead, TextHeldInAStringReadsBackAsItsCharacters)
{
    struct Case {
        QString rtf, words;
    };
    const QList<Case> cases = {
        {QStringLiteral("{\\rtf1\\ansi {\\b fishing} boats\\par}"), QStringLiteral("fishing boats")},
        {QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe}"), QStringLiteral("Grüße")},
        {QStringLiteral("{\\rtf1\\ansi Grüße}"), QStringLiteral("Grüße")},
        {QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 Grüße Ω}"), QStringLiteral("Grüße Ω")},
        {QStringLiteral("{\\rtf1\\ansi\\uc0 a😀b 𝄞c}"), QStringLiteral("a😀b 𝄞c")},
        {QStringLiteral("{\\rtf1\\ansi\\uc2 \\bä€x}"), QStringLiteral("ä€x")},
        {QStringLiteral("{\\rtf1\\ansi }"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        const QByteArray bytes = heldRtfBytes(c.rtf);
        for (const char b : bytes)
            EXPECT_LT(static_cast<unsigned char>(b), 0x80);
        QTextDocument doc;
        ASSERT_TRUE(read(bytes, &doc).ok);
        EXPECT_EQ(doc.toPlainText().trimmed().toStdString(), c.words.toStdString());
    }
    EXPECT_EQ(heldRtfBytes(QStringLiteral("{\\rtf1 a}")), QByteArray("{\\rtf1 a}"));
}

TEST(RtfRead, Table)
{
    QTextDocument doc;
    readInto(doc, fixture("table.rtf"));
    QTextTable *table = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(f);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 3);
    const char *cells[2][3] = {{"A1", "A2", "A3"}, {"B1", "B2 line one\nB2 line two", "B3"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
            cur.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(cur.selection().toPlainText(), QString::fromLatin1(cells[r][c])) << r << "," << c;
        }
    EXPECT_EQ(formatOf(doc, "A3").fontWeight(), QFont::Bold);
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths[0].rawValue(), 96);
    EXPECT_EQ(widths[1].rawValue(), 192);
    EXPECT_EQ(doc.firstBlock().text(), "Before table");
    EXPECT_EQ(doc.lastBlock().text(), "After table");
    EXPECT_EQ(doc.find("After table").block().previous().text(), "B3") << "nothing between the table and the text after it";
}

TEST(RtfRead, Pictures)
{
    QTextDocument doc;
    readInto(doc, fixture("picture.rtf"));
    QList<QTextImageFormat> images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
    ASSERT_EQ(images.size(), 2) << "the metafile alternative and the broken picture are left out";
    EXPECT_EQ(images[0].width(), 60);  // \picwgoal900 twips
    EXPECT_EQ(images[0].height(), 40);
    EXPECT_EQ(images[1].width(), 6);  // 3 pixels at 200 %
    EXPECT_EQ(images[1].height(), 1);
    const QImage img = doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    ASSERT_EQ(img.size(), QSize(3, 2));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(2, 1), QColor(128, 128, 128));
    EXPECT_EQ(images[0].name(), images[1].name()) << "the same picture data is one resource";
    EXPECT_TRUE(doc.toPlainText().endsWith("Broken picture: end"));
}

TEST(RtfRead, Fields)
{
    QTextDocument doc;
    readInto(doc, fixture("fields.rtf"));
    const struct {
        const char *word;
        const char *href;
    } cases[] = {{"the site", "https://example.org/a?b=1"}, {"chapter two", "#chapter2"}, {"7", ""}, {"now", ""}};
    for (const auto &c : cases) {
        const QTextCharFormat f = formatOf(doc, QString::fromLatin1(c.word));
        EXPECT_EQ(f.isAnchor(), *c.href != 0) << c.word;
        EXPECT_EQ(f.anchorHref(), QString::fromLatin1(c.href)) << c.word;
    }
    EXPECT_TRUE(formatOf(doc, "the site").fontUnderline());
    EXPECT_EQ(doc.toPlainText(), "Visit the site now.\nSee chapter two.\nPage 7 of.");
}

TEST(RtfRead, SkippedDestinations)
{
    QTextDocument doc;
    readInto(doc, fixture("skipped.rtf"));
    // The bookmark and the comment stay as hidden objects, out of the
    // visible text.
    QString shown = doc.toPlainText();
    EXPECT_EQ(shown.count(QChar::ObjectReplacementCharacter), 2);
    shown.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(shown, "Visible text");
    EXPECT_TRUE(write(doc).contains("{\\*\\annotation A remark}"));
    EXPECT_TRUE(write(doc).contains("{\\*\\bkmkstart mark}"));
}

// The character format of the character at a position.
QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

QList<QTextTable *> tablesOf(const QTextDocument &doc)
{
    QList<QTextTable *> tables;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tables << t;
    return tables;
}

QString cellText(QTextTable *table, int row, int column)
{
    QTextCursor c = table->cellAt(row, column).firstCursorPosition();
    c.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selection().toPlainText();
}

// The hidden runs of a document, as "text" or "text (bold)".
QStringList hiddenRuns(const QTextDocument &doc)
{
    QStringList runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.objectType() == kHiddenTextObject)
                runs << f.stringProperty(kHiddenTextProperty) +
                            (f.fontWeight() == QFont::Bold ? QStringLiteral(" (bold)") : QString());
        }
    return runs;
}

TEST(RtfRead, EachHeaderAndFooterKindStandsForItsPagePart)
{
    const struct {
        NoteKind kind;
        int part;
    } cases[] = {
        {NoteKind::Header, 1},      {NoteKind::HeaderLeft, 1}, {NoteKind::HeaderRight, 1}, {NoteKind::HeaderFirst, 2},
        {NoteKind::Footer, 4},      {NoteKind::FooterLeft, 4}, {NoteKind::FooterRight, 4}, {NoteKind::FooterFirst, 8},
        {NoteKind::Footnote, 0},    {NoteKind::Endnote, 0},    {NoteKind(0), 0},           {NoteKind(99), 0},
    };
    for (const auto &c : cases) EXPECT_EQ(headerFooterPart(int(c.kind)), c.part) << int(c.kind);
}

TEST(RtfRead, FootnotesHeadersAndFootersKeepTheirText)
{
    QTextDocument doc;
    readInto(doc, fixture("notes.rtf"));
    EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("Running headPage foot\u2028second foot line"
                                                      "Body text11 The first note.\u2028It has two paragraphs."
                                                      " goes on22 An endnote. here."));
    const struct {
        const char *word;
        NoteKind kind;  // 0: the body
    } cases[] = {
        {"Running", NoteKind::Header}, {"foot", NoteKind::Footer},    {"second", NoteKind::Footer},
        {"first", NoteKind::Footnote}, {"paragraphs", NoteKind::Footnote},
        {"goes", NoteKind(0)},         {"endnote", NoteKind::Endnote}, {"here", NoteKind(0)},
        {"cell", NoteKind::Footnote},  {"Two", NoteKind(0)},          {"After", NoteKind(0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatOf(doc, QString::fromLatin1(c.word)).intProperty(kNoteKindProperty), int(c.kind)) << c.word;
    EXPECT_EQ(formatOf(doc, "first").intProperty(kNoteSerialProperty),
              formatOf(doc, "paragraphs").intProperty(kNoteSerialProperty));
    EXPECT_NE(formatOf(doc, "first").intProperty(kNoteSerialProperty),
              formatOf(doc, "endnote").intProperty(kNoteSerialProperty));
    EXPECT_NE(formatOf(doc, "Running").intProperty(kNoteSerialProperty),
              formatOf(doc, "foot").intProperty(kNoteSerialProperty));
    EXPECT_FALSE(formatAt(doc, doc.find("Body").selectionStart()).hasProperty(kNoteKindProperty));

    // The reference mark is the footnote's number, kept as the automatic one.
    const int reference = doc.find("Body text").selectionEnd();
    const QTextCharFormat mark = formatAt(doc, reference);
    EXPECT_TRUE(mark.boolProperty(kAutoNumberProperty));
    EXPECT_EQ(mark.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_FALSE(mark.hasProperty(kNoteKindProperty));
    EXPECT_TRUE(formatAt(doc, reference + 1).boolProperty(kAutoNumberProperty)) << "the note's own number";
    EXPECT_FALSE(formatAt(doc, reference + 2).boolProperty(kAutoNumberProperty));

    // A note in a cell leaves the table as it was.
    const QList<QTextTable *> tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->rows(), 1);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(cellText(tables[0], 0, 0), "Cell33 Note in a cell.");
    EXPECT_EQ(cellText(tables[0], 0, 1), "Two");
    EXPECT_EQ(doc.lastBlock().text(), "After.");

    // Written back as the groups they came from.
    const QByteArray rtf = write(doc);
    for (const char *group : {"{\\header\\pard\\plain", "{\\footer\\pard\\plain", "{\\footnote\\pard\\plain",
                              "{\\footnote\\ftnalt\\pard\\plain", "\\chftn}"})
        EXPECT_TRUE(rtf.contains(group)) << group;
    EXPECT_TRUE(rtf.contains("Page foot\\par")) << "the note's paragraphs are paragraphs again";
    QTextDocument back;
    readInto(back, rtf);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(formatOf(back, "endnote").intProperty(kNoteKindProperty), int(NoteKind::Endnote));
}

TEST(RtfRead, HiddenTextStaysHidden)
{
    QTextDocument doc;
    readInto(doc, fixture("hidden.rtf"));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Visible \uFFFC again\uFFFC."));
    EXPECT_EQ(hiddenRuns(doc), QStringList({"hidden words", " bold hidden (bold)"}));

    // The object takes no room.
    doc.setTextWidth(600);
    doc.documentLayout()->documentSize();
    const QTextLine line = doc.firstBlock().layout()->lineAt(0);
    const int at = doc.find(QString(QChar::ObjectReplacementCharacter)).selectionStart();
    EXPECT_EQ(line.cursorToX(at), line.cursorToX(at + 1));
    EXPECT_GT(line.cursorToX(at + 1), line.cursorToX(at - 1));

    const QByteArray rtf = write(doc);
    EXPECT_TRUE(rtf.contains("\\v hidden words}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\b\\v  bold hidden}")) << rtf.constData();
    QTextDocument back;
    readInto(back, rtf);
    EXPECT_EQ(hiddenRuns(back), hiddenRuns(doc));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());

    // Two hidden runs that look alike (a font the file never defines) are
    // one run once written, and stay one.
    QTextDocument alike;
    readInto(alike, "{\\rtf1 x{\\v a\\f7 b}y}");
    QTextDocument once;
    readInto(once, write(alike));
    EXPECT_EQ(hiddenRuns(once), QStringList{"ab"});
    EXPECT_EQ(write(once), write(alike));
}

TEST(RtfRead, NestedTablesShowNoFallbackAndSplitTheirRows)
{
    QTextDocument doc;
    readInto(doc, fixture("nested_table.rtf"));
    EXPECT_FALSE(doc.toPlainText().contains("fallback"));
    const QList<QTextTable *> tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->rows(), 1);
    EXPECT_EQ(tables[0]->columns(), 2) << "the nested rows' definitions leave the outer row alone";
    // Each nested row a paragraph of the outer cell, its cells apart by tabs.
    EXPECT_EQ(cellText(tables[0], 0, 0), "n1\tn2\nn3\t\n");
    EXPECT_EQ(cellText(tables[0], 0, 1), "Outer two");
    EXPECT_EQ(doc.firstBlock().text(), "Before");
    EXPECT_EQ(doc.lastBlock().text(), "After");
}

TEST(RtfRead, CellsWithoutIntblGoIntoTheTable)
{
    QTextDocument doc;
    readInto(doc, fixture("cell_without_intbl.rtf"));
    EXPECT_EQ(blockTexts(doc).join('|'), "Before|A1|A2|B1|B2|After");
    const QList<QTextTable *> tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(cellText(tables[0], 0, 0), "A1");
    EXPECT_EQ(cellText(tables[0], 1, 1), "B2");

    // A row definition that no cell follows leaves its paragraphs outside.
    QTextDocument stray;
    readInto(stray, "{\\rtf1 \\trowd\\cellx1000\\pard Just text\\par More\\par}");
    EXPECT_TRUE(tablesOf(stray).isEmpty());
    EXPECT_EQ(blockTexts(stray).join('|'), "Just text|More");
}

TEST(RtfRead, SymbolFontBulletsBecomeTheirCharacters)
{
    QTextDocument doc;
    readInto(doc, fixture("symbol_bullets.rtf"));
    EXPECT_EQ(blockTexts(doc).join('|').toStdString(),
              QStringLiteral("•\tSymbol bullet|•\tWord's own form|▪ ❖ ➢ ✓ ● ■|a· unmapped|Middle dot · stays")
                  .toStdString());
    // A mapped bullet no longer needs the symbol font; other characters keep it.
    EXPECT_EQ(familyOf(formatAt(doc, 0)), "Times New Roman");
    EXPECT_EQ(familyOf(formatOf(doc, "a")), "Symbol");

    QTextDocument back;
    readInto(back, write(doc));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
}

TEST(RtfRead, PageSetup)
{
    QTextDocument doc;
    const ReadResult none = readInto(doc, "{\\rtf1 text}");
    EXPECT_FALSE(none.page.present);
    const ReadResult r = readInto(doc, "{\\rtf1\\paperw11906\\paperh16838\\margl1134\\margr567\\margt850\\margb851 text}");
    EXPECT_TRUE(r.page.present);
    EXPECT_EQ(r.page.paperWidth, 11906);
    EXPECT_EQ(r.page.paperHeight, 16838);
    EXPECT_EQ(r.page.marginLeft, 1134);
    EXPECT_EQ(r.page.marginRight, 567);
    EXPECT_EQ(r.page.marginTop, 850);
    EXPECT_EQ(r.page.marginBottom, 851);
}

TEST(RtfRead, ReplacesTheDocumentAndInsertReplacesTheSelection)
{
    QTextDocument doc;
    doc.setPlainText("old content");
    readInto(doc, "{\\rtf1 new}");
    EXPECT_EQ(doc.toPlainText(), "new");

    doc.setPlainText("Hello cruel world");
    QTextCursor c = doc.find("cruel");
    const ReadResult r = insert("{\\rtf1 {\\b kind}}", c);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(doc.toPlainText(), "Hello kind world");
    EXPECT_EQ(formatOf(doc, "kind").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(doc, "world").fontWeight(), QFont::Bold);

    doc.setPlainText("ab");
    c = QTextCursor(&doc);
    c.setPosition(1);
    insert("{\\rtf1 one\\par two}", c);
    EXPECT_EQ(doc.toPlainText(), "aone\ntwob");
    EXPECT_EQ(c.position(), 8) << "the cursor ends after the inserted text";
}

TEST(RtfRead, LooksLikeRtf)
{
    const struct {
        QByteArray bytes;
        bool rtf;
    } cases[] = {{"{\\rtf1 x}", true}, {" \r\n\t{\\rtf", true}, {"{\\rtf", true}, {"{\\rt", false},
                 {"", false}, {"x{\\rtf1}", false}, {"<html>", false}, {"\xEF\xBB\xBF{\\rtf1}", false}};
    for (const auto &c : cases)
        EXPECT_EQ(looksLikeRtf(c.bytes), c.rtf) << c.bytes.constData();
}

TEST(RtfRead, BadInputGivesAnErrorAndNoCrash)
{
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) & 0xFF);
    garbage.prepend("{\\rtf1 ");
    const struct {
        const char *name;
        QByteArray rtf;
        const char *error;  // part of the message
        const char *keptText;
    } cases[] = {
        {"not rtf", "Just text", "not rich text", ""},
        {"binary garbage", garbage, "binary", ""},
        {"negative \\bin", "{\\rtf1 a\\bin-5 xyz}", "\\bin", "a"},
        {"negative \\bin in a skipped group", "{\\rtf1 a{\\*\\x\\bin-5 xyz}}", "\\bin", "a"},
        {"too deep", "{\\rtf1 a" + QByteArray(100000, '{') + QByteArray(100000, '}') + "}", "deep", "a"},
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        const ReadResult r = read(c.rtf, &doc);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(c.keptText)) << c.name;
    }
}

// A file that is cut off, or whose last braces are missing, is loaded as
// far as it goes, and the caller learns that it is incomplete.
TEST(RtfRead, IncompleteInputIsReadWithAWarning)
{
    const struct {
        const char *name;
        QByteArray rtf;
        const char *warning;  // part of the message
        const char *keptText;
    } cases[] = {
        {"final brace missing", "{\\rtf1 {\\b Bold} and more", "incomplete", "Bold and more"},
        {"cut inside a control word", "{\\rtf1 text\\pa", "incomplete", "text"},
        {"cut inside a skipped group", "{\\rtf1 text{\\*\\unknown abc", "incomplete", "text"},
        {"groups left open", "{\\rtf1 {{{a}", "incomplete", "a"},
        {"cut inside a picture", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 xyz}}", "\\bin", "a"},
        {"cut inside a skipped picture", "{\\rtf1 a{\\*\\x\\bin2147483647 }}", "\\bin", "a"},
        {"fixture", fixture("truncated.rtf"), "incomplete", nullptr},
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        const ReadResult r = read(c.rtf, &doc);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.error.toStdString();
        EXPECT_TRUE(r.warning.contains(QLatin1String(c.warning))) << c.name << ": " << r.warning.toStdString();
        if (c.keptText) {
            EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(c.keptText)) << c.name;
        }
    }
    QTextDocument doc;
    readInto(doc, fixture("truncated.rtf"));
    EXPECT_EQ(blockTexts(doc).join('|'), "Title of the text|First paragraph, with several words.|Second paragraph that is cut");
    EXPECT_EQ(formatOf(doc, "several").fontItalic(), true);
    EXPECT_EQ(formatOf(doc, "cut").foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(blockOf(doc, "Title").alignment(), Qt::AlignHCenter);

    QTextDocument whole;
    EXPECT_TRUE(read(fixture("stray_brace.rtf"), &whole).warning.isEmpty()) << "a complete file gives no warning";
}

// Every cut-off copy of a document loads what comes before the cut and
// says it is incomplete.
TEST(RtfRead, EveryCutOffCopyLoadsItsBeginning)
{
    for (const char *name : {"table.rtf", "notes.rtf", "char_formats.rtf", "picture.rtf"}) {
        const QByteArray whole = fixture(name);
        const qsizetype end = whole.lastIndexOf('}');
        QString previous;
        for (qsizetype length = 5; length < end; ++length) {
            QTextDocument doc;
            const ReadResult r = read(whole.left(length), &doc);
            ASSERT_TRUE(r.ok) << name << " cut at " << length << ": " << r.error.toStdString();
            ASSERT_FALSE(r.warning.isEmpty()) << name << " cut at " << length;
            // What a longer copy holds never loses text a shorter one showed.
            const QString text = doc.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified();
            QString grown = text;
            grown.remove(' ');
            QString before = previous;
            before.remove(' ');
            EXPECT_TRUE(grown.startsWith(before.left(std::max<qsizetype>(0, before.size() - 12))))
                << name << " cut at " << length << ": \"" << text.toStdString() << "\" after \""
                << previous.toStdString() << '"';
            previous = text;
        }
    }
}

// A close too many in the middle of a file ends nothing: the text after it
// is the document's too.
TEST(RtfRead, StrayClosingBraceKeepsReading)
{
    QTextDocument doc;
    const ReadResult r = readInto(doc, fixture("stray_brace.rtf"));
    EXPECT_EQ(blockTexts(doc).join('|'),
              "First paragraph, bold.|Second paragraph.|Third paragraph after the stray braces.");
    EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(doc, "Third").fontWeight(), QFont::Bold);
    EXPECT_TRUE(r.warning.isEmpty());
}

TEST(RtfRead, OddButValidInputIsRead)
{
    const struct {
        const char *name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"text after the root group", "{\\rtf1 a}trailing {b}", "atrailing b"},
        {"padding after the root group", QByteArray("{\\rtf1 a{\\pict\\bin0 }}\r\n\0\0", 26), "a"},
        {"extra closing brace", "{\\rtf1 a}}", "a"},
        {"unknown control words", "{\\rtf1 \\foo12\\bar a\\baz-3 b}", "ab"},
        {"overlong numbers", "{\\rtf1 \\fs99999999999999999999 \\li-99999999999 a}", "a"},
        {"frame characters", "{\\rtf1 a\\u-560?\\u-559?\\u-4?\\u8233?\\u0?b}", "ab"},
        {"\\u fallback broken by a group", "{\\rtf1\\uc3 \\u20013{}xyz}", QStringLiteral("中xyz")},
        {"row end without a table", "{\\rtf1 a\\row b}", "ab"},
        {"cell without \\intbl", "{\\rtf1 \\trowd\\cellx100 a\\cell b\\cell\\row\\pard c}", QString()},
        {"many cells", "{\\rtf1\\intbl " + QByteArray("x\\cell ").repeated(200) + "\\row}", QString()},
        {"picture with odd hex", "{\\rtf1 {\\pict\\pngblip 0g1}a}", "a"},
        {"\\par inside the font table", "{\\rtf1{\\fonttbl\\par{\\f0 A;}}a}", "a"},
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        const ReadResult r = read(c.rtf, &doc);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.error.toStdString();
        if (!c.text.isNull()) {
            EXPECT_EQ(doc.toPlainText(), c.text) << c.name;
        }
    }
}

// -- writing

QImage testImage()
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixelColor(0, 0, Qt::red);
    img.setPixelColor(3, 2, Qt::blue);
    return img;
}

// A document with every format the writer keeps.
void buildRichDocument(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextBlockFormat b;
    b.setAlignment(Qt::AlignHCenter);
    b.setTopMargin(16);
    b.setBottomMargin(8);
    c.setBlockFormat(b);
    QTextCharFormat f;
    f.setFontFamilies({"Liberation Serif"});
    f.setFontPointSize(14);
    f.setFontWeight(QFont::Bold);
    c.insertText("Title ", f);
    f = QTextCharFormat();
    f.setFontItalic(true);
    f.setForeground(QColor(200, 10, 20));
    f.setBackground(QColor(250, 250, 100));
    c.insertText("with € and \u0416 and \U0001F600 {braces} \\ back", f);

    b = QTextBlockFormat();
    b.setLeftMargin(48);
    b.setRightMargin(24);
    b.setTextIndent(-16);
    b.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    b.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(200, QTextOption::RightTab)});
    c.insertBlock(b);
    f = QTextCharFormat();
    f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    f.setProperty(kUnderlineKindProperty, int(UnderlineKind::Double));
    c.insertText("double", f);
    f = QTextCharFormat();
    f.setFontStrikeOut(true);
    f.setFontCapitalization(QFont::SmallCaps);
    c.insertText("\tstruck", f);
    f = QTextCharFormat();
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText("sup", f);
    f = QTextCharFormat();
    f.setAnchor(true);
    f.setAnchorHref(QStringLiteral("https://example.org/x?q={1}&\u00E4"));
    f.setFontUnderline(true);
    c.insertText("link", f);
    c.insertText(QStringLiteral("\u2028after break"), QTextCharFormat());

    b = QTextBlockFormat();
    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    b.setAlignment(Qt::AlignRight);
    c.insertBlock(b, QTextCharFormat());
    c.insertText("New page ");
    doc.addResource(QTextDocument::ImageResource, QUrl("mem:pic"), testImage());
    QTextImageFormat img;
    img.setName("mem:pic");
    img.setWidth(40);
    img.setHeight(30);
    c.insertImage(img);

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextTableFormat tf;
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 60)});
    QTextTable *t = c.insertTable(2, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText("r0c0");
    QTextCursor cell = t->cellAt(0, 1).firstCursorPosition();
    cell.insertText("r0c1", QTextCharFormat());
    cell.insertBlock();
    cell.insertText("second para");
    f = QTextCharFormat();
    f.setFontWeight(QFont::Bold);
    t->cellAt(1, 0).firstCursorPosition().insertText("r1c0", f);
    t->cellAt(1, 1).firstCursorPosition().insertText("r1c1");
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText("End.");
}

void expectSameFormats(const QTextCharFormat &a, const QTextCharFormat &b, const QString &where)
{
    const std::string w = where.toStdString();
    EXPECT_EQ(a.fontWeight() >= QFont::DemiBold, b.fontWeight() >= QFont::DemiBold) << w;
    EXPECT_EQ(a.fontItalic(), b.fontItalic()) << w;
    EXPECT_EQ(a.underlineStyle(), b.underlineStyle()) << w;
    EXPECT_EQ(a.intProperty(kUnderlineKindProperty), b.intProperty(kUnderlineKindProperty)) << w;
    EXPECT_EQ(a.fontStrikeOut(), b.fontStrikeOut()) << w;
    EXPECT_EQ(a.fontCapitalization(), b.fontCapitalization()) << w;
    EXPECT_EQ(a.verticalAlignment(), b.verticalAlignment()) << w;
    EXPECT_EQ(a.anchorHref(), b.anchorHref()) << w;
    if (a.hasProperty(QTextFormat::ForegroundBrush)) {
        EXPECT_EQ(a.foreground().color(), b.foreground().color()) << w;
    }
    if (a.hasProperty(QTextFormat::BackgroundBrush)) {
        EXPECT_EQ(a.background().color(), b.background().color()) << w;
    }
    if (a.hasProperty(QTextFormat::FontPointSize)) {
        EXPECT_EQ(a.fontPointSize(), b.fontPointSize()) << w;
    }
    if (a.hasProperty(QTextFormat::FontFamilies)) {
        EXPECT_EQ(familyOf(a), familyOf(b)) << w;
    }
    EXPECT_EQ(a.intProperty(kNoteKindProperty), b.intProperty(kNoteKindProperty)) << w;
    EXPECT_EQ(a.intProperty(kNoteSerialProperty), b.intProperty(kNoteSerialProperty)) << w;
    EXPECT_EQ(a.boolProperty(kAutoNumberProperty), b.boolProperty(kAutoNumberProperty)) << w;
    EXPECT_EQ(a.objectType(), b.objectType()) << w;
    EXPECT_EQ(a.stringProperty(kHiddenTextProperty), b.stringProperty(kHiddenTextProperty)) << w;
    if (a.isImageFormat()) {
        ASSERT_TRUE(b.isImageFormat()) << w;
        EXPECT_EQ(a.toImageFormat().width(), b.toImageFormat().width()) << w;
        EXPECT_EQ(a.toImageFormat().height(), b.toImageFormat().height()) << w;
    }
}

std::unique_ptr<QTextDocument> writtenAndRead(const QTextDocument &doc)
{
    auto back = std::make_unique<QTextDocument>();
    const ReadResult r = read(write(doc), back.get());
    EXPECT_TRUE(r.ok && r.warning.isEmpty()) << r.error.toStdString() << r.warning.toStdString();
    return back;
}

// Text, every fragment's format, every paragraph's format and the tables.
void expectSameDocument(const QTextDocument &original, const QTextDocument &back, const std::string &what)
{
    ASSERT_EQ(back.toPlainText().toStdString(), original.toPlainText().toStdString()) << what;
    ASSERT_EQ(back.blockCount(), original.blockCount()) << what;
    for (QTextBlock x = original.begin(), y = back.begin(); x.isValid(); x = x.next(), y = y.next()) {
        for (auto it = x.begin(); !it.atEnd(); ++it)
            expectSameFormats(it.fragment().charFormat(), formatAt(back, it.fragment().position()),
                              QString::fromStdString(what) + ": " + it.fragment().text());
        const QTextBlockFormat f = x.blockFormat(), g = y.blockFormat();
        const std::string w = what + ": " + x.text().toStdString();
        EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, g.alignment() & Qt::AlignHorizontal_Mask) << w;
        EXPECT_EQ(f.leftMargin(), g.leftMargin()) << w;
        EXPECT_EQ(f.rightMargin(), g.rightMargin()) << w;
        EXPECT_EQ(f.textIndent(), g.textIndent()) << w;
        EXPECT_EQ(f.topMargin(), g.topMargin()) << w;
        EXPECT_EQ(f.bottomMargin(), g.bottomMargin()) << w;
        EXPECT_EQ(f.lineHeightType(), g.lineHeightType()) << w;
        EXPECT_EQ(f.lineHeight(), g.lineHeight()) << w;
        EXPECT_EQ(f.tabPositions(), g.tabPositions()) << w;
        EXPECT_EQ(f.pageBreakPolicy(), g.pageBreakPolicy()) << w;
    }
    const QList<QTextTable *> a = tablesOf(original), b = tablesOf(back);
    ASSERT_EQ(a.size(), b.size()) << what;
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->rows(), b[i]->rows()) << what;
        EXPECT_EQ(a[i]->columns(), b[i]->columns()) << what;
    }
}

TEST(RtfWrite, FiveRoundTripsChangeNothing)
{
    auto built = std::make_unique<QTextDocument>();
    buildRichDocument(*built);
    std::vector<std::pair<std::string, std::unique_ptr<QTextDocument>>> documents;
    documents.emplace_back("built", std::move(built));
    for (const char *name : {"char_formats.rtf", "paragraph_formats.rtf", "code_pages.rtf", "table.rtf",
                             "picture.rtf", "fields.rtf", "notes.rtf", "hidden.rtf", "nested_table.rtf",
                             "cell_without_intbl.rtf", "symbol_bullets.rtf", "plain_runs.rtf", "stray_brace.rtf",
                             "truncated.rtf"}) {
        auto doc = std::make_unique<QTextDocument>();
        ASSERT_TRUE(read(fixture(name), doc.get()).ok) << name;
        documents.emplace_back(name, std::move(doc));
    }
    for (const auto &[name, original] : documents) {
        const QByteArray first = write(*original);
        std::unique_ptr<QTextDocument> current = writtenAndRead(*original);
        for (int round = 2; round <= 5; ++round)
            current = writtenAndRead(*current);
        expectSameDocument(*original, *current, name);
        EXPECT_EQ(write(*current).toStdString(), first.toStdString()) << name;
    }
}

TEST(RtfWrite, RoundTripKeepsTextFormatsTablesAndPictures)
{
    QTextDocument original;
    buildRichDocument(original);
    const QByteArray rtf = write(original);
    QTextDocument back;
    readInto(back, rtf);

    expectSameDocument(original, back, "rich document");

    QTextTable *table = nullptr;
    for (QTextFrame *f : back.rootFrame()->childFrames())
        table = qobject_cast<QTextTable *>(f);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0].rawValue(), 100);
    EXPECT_EQ(widths[1].rawValue(), 60);

    QTextCursor pic = back.find("New page ");
    pic.movePosition(QTextCursor::NextCharacter);
    pic.movePosition(QTextCursor::Right);
    const QTextImageFormat img = pic.charFormat().toImageFormat();
    const QImage data = back.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
    ASSERT_FALSE(data.isNull());
    EXPECT_EQ(data.size(), QSize(4, 3));
    EXPECT_EQ(data.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(data.pixelColor(3, 2), QColor(Qt::blue));
}

// A run that needs no format words is written without the space that
// ends a control word: to every reader that space would be text.
TEST(RtfWrite, RunsWithoutFormatWordsGetNoLeadingSpace)
{
    QTextDocument doc;
    readInto(doc, fixture("plain_runs.rtf"));
    const QString text = doc.toPlainText();
    ASSERT_EQ(text, "Hello world, bold and plain again.\nSecond line");
    const QByteArray rtf = write(doc);
    EXPECT_TRUE(rtf.contains("\\pard{Hello world, }")) << rtf.constData();
    std::unique_ptr<QTextDocument> current = writtenAndRead(doc);
    for (int round = 1; round <= 5; ++round) {
        EXPECT_EQ(current->toPlainText(), text) << "round " << round;
        current = writtenAndRead(*current);
    }

    // The clipboard's copy is written the same way.
    const QTextCursor hello = doc.find("Hello world");
    QTextDocument pasted;
    readInto(pasted, writeFragment(hello.selection()));
    EXPECT_EQ(pasted.toPlainText(), "Hello world");
}

// After a control word, text that would continue it gets its delimiter.
TEST(RtfWrite, TextAfterAControlWordKeepsItsFirstCharacter)
{
    const QString starts[] = {"1984", "-5", " lead", "  two", "x", "\\", "{", "}", "\u00E9", "\u0416", "\t"};
    for (const QString &start : starts) {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(start, bold);
        c.insertText(start);
        QTextDocument back;
        readInto(back, write(doc));
        EXPECT_EQ(back.toPlainText().toStdString(), QString(start + start).toStdString());
        EXPECT_EQ(formatAt(back, 0).fontWeight(), QFont::Bold) << start.toStdString();
    }
}

// Bullets and numbers are the paragraphs' lists, not their text: saved and
// read again, every item stays in its list of its kind, and the paragraphs
// around them in none.
TEST(RtfWrite, ListParagraphsKeepTheirListsAndKinds)
{
    const struct {
        QTextListFormat::Style style;
        QString shown;  // the number a reader without lists sees
    } cases[] = {{QTextListFormat::ListDisc, QString()},      {QTextListFormat::ListDecimal, "2."},
                 {QTextListFormat::ListLowerAlpha, "b."},     {QTextListFormat::ListUpperAlpha, "B."},
                 {QTextListFormat::ListLowerRoman, "ii."},    {QTextListFormat::ListUpperRoman, "II."}};
    for (const auto &c : cases) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("before"));
        cursor.insertBlock();
        QTextListFormat format;
        format.setStyle(c.style);
        cursor.createList(format);
        cursor.insertText(QStringLiteral("one"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("two"));
        cursor.insertBlock();
        doc.findBlockByNumber(1).textList()->remove(cursor.block());
        cursor.insertText(QStringLiteral("after"));
        const QByteArray rtf = write(doc);
        if (!c.shown.isEmpty()) {
            EXPECT_TRUE(rtf.contains(QByteArray(QByteArray("{\\pntext ") + c.shown.toLatin1() + "\\tab}"))) << rtf.constData();
        }
        QTextDocument back;
        readInto(back, rtf);
        EXPECT_EQ(blockTexts(back).join('|'), QStringLiteral("before|one|two|after"));
        const QTextList *list = back.findBlockByNumber(1).textList();
        ASSERT_NE(list, nullptr) << int(c.style);
        EXPECT_EQ(list->format().style(), c.style);
        EXPECT_EQ(back.findBlockByNumber(2).textList(), list);
        EXPECT_EQ(back.findBlockByNumber(0).textList(), nullptr);
        EXPECT_EQ(back.findBlockByNumber(3).textList(), nullptr);
        EXPECT_EQ(write(back).toStdString(), rtf.toStdString());
    }
}

// A bullet list as the rich-edit box writes it, with a numbered list right
// behind it: two lists, and no bullet or tab left in the text.
TEST(RtfRead, RichEditListsBecomeListsOfTheirKind)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\pard x\\par\r\n"
                  "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 one\\par\r\n"
                  "{\\pntext\\f1\\'B7\\tab}two\\par\r\n"
                  "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}first\\par\r\n"
                  "\\pard after\\par}");
    EXPECT_EQ(blockTexts(doc).join('|'), QStringLiteral("x|one|two|first|after"));
    const QTextList *bullets = doc.findBlockByNumber(1).textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(doc.findBlockByNumber(2).textList(), bullets);
    const QTextList *numbers = doc.findBlockByNumber(3).textList();
    ASSERT_NE(numbers, nullptr);
    EXPECT_NE(numbers, bullets);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(doc.findBlockByNumber(0).textList(), nullptr);
    EXPECT_EQ(doc.findBlockByNumber(4).textList(), nullptr);
}

// Once written, a document is written the same way again: nothing drifts
// from save to save.  The cases are ones the fuzz target found.
TEST(RtfWrite, SecondSaveGivesTheSameFile)
{
    const struct {
        const char *name;
        QByteArray rtf;
    } cases[] = {
        {"hidden text ending a note with a break", "{\\rtf1 a{\\footnote x{\\v hid\\line}}b}"},
        {"hidden text ending a header with a paragraph", "{\\rtf1 {\\header {\\v cbY\\par}}b}"},
        {"note text ending with a line break", "{\\rtf1 a{\\footnote x\\line}b}"},
        {"hidden runs alike in format", "{\\rtf1 {\\v a\\f3 b}{\\v\\f4 c}}"},
        {"note paragraphs ending in different formats", "{\\rtf1 {\\header {a\\par\\par}{\\b b\\par}}}"},
        {"a link's instruction after a field's result",
         "{\\rtf1 x{\\field{\\fldrslt a}{\\*\\fldinst HYPERLINK \"http://e.org/\"}{\\fldrslt b}}"
         "{\\field{\\*\\fldinst HYPERLINK \"http://e.org/\"}{\\fldrslt c}}}"},
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        readInto(doc, c.rtf);
        const QByteArray first = write(doc);
        EXPECT_EQ(write(*writtenAndRead(doc)).toStdString(), first.toStdString()) << c.name;
    }
}

// A font name is written as a reader takes it back: without control
// characters and without the blanks those stood before.
TEST(RtfWrite, FontNamesWithControlCharactersReadBackTheSame)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("\x13\x13 Wingdings\t")});
    c.insertText(QStringLiteral("x"), f);
    const QByteArray first = write(doc);
    EXPECT_TRUE(first.contains("\\fcharset0 Wingdings;}")) << first.constData();
    EXPECT_EQ(write(*writtenAndRead(doc)).toStdString(), first.toStdString());
}

// Two runs whose formats differ only in what RTF does not hold (here a
// property of the program's own) are one run to a reader: they are
// written as one, so that a second save gives the same file.
TEST(RtfWrite, RunsAlikeInRtfAreWrittenAsOne)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontUnderline(true);
    c.insertText(QStringLiteral("one\t"), plain);
    QTextCharFormat marked = plain;
    marked.setProperty(QTextFormat::UserProperty + 1, 7);
    c.insertText(QStringLiteral("two"), marked);
    const QByteArray first = write(doc);
    EXPECT_TRUE(first.contains("\\ul one\\tab two}")) << first.constData();
    const std::unique_ptr<QTextDocument> back = writtenAndRead(doc);
    EXPECT_EQ(back->toPlainText(), doc.toPlainText());
    EXPECT_EQ(write(*back).toStdString(), first.toStdString());
}

// A field's instruction is settled once its result begins: an instruction
// later in the same field neither turns its text into a link nor joins it
// to a link beside it.
TEST(RtfRead, AnInstructionAfterAFieldsResultChangesNothing)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1 x{\\field{\\fldrslt a}{\\*\\fldinst HYPERLINK \"http://e.org/\"}{\\fldrslt b}}"
                  "{\\field{\\*\\fldinst HYPERLINK \"http://e.org/\"}{\\fldrslt c}}}");
    const std::unique_ptr<QTextDocument> back = writtenAndRead(doc);
    for (const QTextDocument *d : {&doc, back.get()}) {
        EXPECT_EQ(d->toPlainText(), "xabc");
        for (const char *text : {"a", "b"}) {
            const QTextCharFormat f = formatAt(*d, int(d->toPlainText().indexOf(QLatin1String(text))));
            EXPECT_FALSE(f.isAnchor()) << text;
            EXPECT_TRUE(f.hasProperty(kFieldIdProperty)) << text;
            EXPECT_EQ(f.stringProperty(kFieldDataProperty), QString()) << text;
        }
        const QTextCharFormat link = formatAt(*d, 3);
        EXPECT_TRUE(link.isAnchor());
        EXPECT_EQ(link.anchorHref(), "http://e.org/");
    }
}

// Hidden automatic numbers (\v with \chftn), as a header or footer may
// hold them: each stays a number of its own, beside hidden text too.
TEST(RtfWrite, HiddenAutomaticNumbersStayNumbers)
{
    const struct {
        const char *name;
        QByteArray rtf;
        int numbers;
    } cases[] = {
        {"between hidden runs in a footer", "{\\rtf1 {\\footer a{\\super\\v\\chftn}{\\super\\v x}{\\super\\v\\chftn}}b}", 2},
        {"in a hidden run of a header", "{\\rtf1 {\\header {\\super\\v x\\chftn y}}b}", 1},
        {"two side by side", "{\\rtf1 {\\footer {\\super\\v\\chftn\\chftn}}b}", 2},
        {"in the body", "{\\rtf1 a{\\v\\chftn}{\\v z}b}", 1},
    };
    // The hidden numbers of a document, and its hidden text runs.
    const auto hiddenNumbers = [](const QTextDocument &doc) {
        int numbers = 0;
        QStringList texts;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.objectType() != kHiddenTextObject)
                    continue;
                if (f.boolProperty(kAutoNumberProperty))
                    numbers += it.fragment().length();
                else
                    texts << f.stringProperty(kHiddenTextProperty).repeated(it.fragment().length());
            }
        return std::make_pair(numbers, texts);
    };
    for (const auto &c : cases) {
        QTextDocument doc;
        readInto(doc, c.rtf);
        EXPECT_EQ(hiddenNumbers(doc).first, c.numbers) << c.name;
        const QByteArray first = write(doc);
        EXPECT_EQ(first.count("\\v\\chftn}"), c.numbers) << c.name << ": " << first.constData();
        const std::unique_ptr<QTextDocument> back = writtenAndRead(doc);
        EXPECT_EQ(hiddenNumbers(*back), hiddenNumbers(doc)) << c.name;
        EXPECT_EQ(back->toPlainText(), doc.toPlainText()) << c.name;
        EXPECT_EQ(write(*back).toStdString(), first.toStdString()) << c.name;
    }
}

// A comment group holding zero bytes (allowed in a file that has \bin) is
// not kept, since a written file may hold none; the text around it stays
// and the written file reads back without complaint.
TEST(RtfWrite, CommentWithZeroBytesIsNotWrittenBack)
{
    static const char bytes[] = "{\\rtf1 a{\\*\\annotation x\0y}b{\\pict\\bin0 }}";
    const QByteArray rtf(bytes, sizeof bytes - 1);
    QTextDocument doc;
    readInto(doc, rtf);
    const QByteArray first = write(doc);
    EXPECT_FALSE(first.contains('\0'));
    EXPECT_FALSE(first.contains("annotation"));
    const std::unique_ptr<QTextDocument> back = writtenAndRead(doc);
    QString text = back->toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(write(*back), first);
}

TEST(RtfWrite, HeaderEncodingAndPage)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("a€\u0416\U0001F600"));
    PageSetup page;
    page.paperWidth = 11906;
    page.marginLeft = 1134;
    const QByteArray rtf = write(doc, page);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\uc1"));
    EXPECT_TRUE(rtf.contains("a\\'80\\u1046?\\u-10179?\\u-8704?"));
    for (char ch : rtf)
        ASSERT_TRUE(ch > 0) << "the output is 7-bit";
    QTextDocument back;
    const ReadResult r = readInto(back, rtf);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_TRUE(r.page.present);
    EXPECT_EQ(r.page.paperWidth, 11906);
    EXPECT_EQ(r.page.marginLeft, 1134);
    EXPECT_EQ(r.page.paperHeight, 15840);
}

TEST(RtfWrite, QuoteInALinkTargetIsPercentEncoded)
{
    QTextDocument doc;
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref("https://example.org/?q=\"x\"");
    QTextCursor(&doc).insertText("link", f);
    QTextDocument back;
    readInto(back, write(doc));
    EXPECT_EQ(formatOf(back, "link").anchorHref().toStdString(), "https://example.org/?q=%22x%22");
}

// A link field of the text control (kind 1, its target as the kind's
// data) is written as a HYPERLINK field and read back as the same field,
// not as a plain link; a quote in its target is written "%22" and read as
// the quote, other control characters become blanks.
TEST(RtfWrite, LinkFieldsKeepTheirTargets)
{
    struct Case { QString target, readBack; };
    const Case cases[] = {
        {"https://www.varnholt.example/a?b=1&c=2", "https://www.varnholt.example/a?b=1&c=2"},
        {"/home/user/Notes {draft}\\x.rtf", "/home/user/Notes {draft}\\x.rtf"},
        {"say \"hi\" \xC3\xBC\xE2\x82\xAC", "say \"hi\" \xC3\xBC\xE2\x82\xAC"},
        {"a\tb\r\nc", "a b  c"},
        {"", ""},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText("see ");
        for (const char *label : {"one", "two"}) {
            QTextCharFormat f;
            f.setProperty(kFieldIdProperty, newFieldId());
            f.setProperty(kFieldTypeProperty, 1);
            f.setProperty(kFieldDataProperty, QString());
            f.setProperty(kFieldTypeDataProperty, QString(c.target + QLatin1String(label)));
            cursor.insertText(QLatin1String(label), f);
        }
        const QByteArray rtf = write(doc);
        EXPECT_TRUE(rtf.contains("{\\*\\fldinst{HYPERLINK \"")) << rtf.toStdString();
        QTextDocument back;
        readInto(back, rtf);
        ASSERT_EQ(back.toPlainText(), "see onetwo") << rtf.toStdString();
        const QTextCharFormat one = formatAt(back, 4), two = formatAt(back, 7);
        for (const auto &[f, label] : {std::pair{one, "one"}, std::pair{two, "two"}}) {
            EXPECT_FALSE(f.isAnchor()) << label;
            EXPECT_EQ(f.intProperty(kFieldTypeProperty), 1) << label;
            EXPECT_EQ(f.stringProperty(kFieldTypeDataProperty).toStdString(), QString(c.readBack + QLatin1String(label)).toStdString());
            EXPECT_EQ(f.stringProperty(kFieldDataProperty), QString()) << label;
        }
        EXPECT_NE(one.intProperty(kFieldIdProperty), two.intProperty(kFieldIdProperty));
        EXPECT_FALSE(formatAt(back, 0).hasProperty(kFieldIdProperty));
        // Written again, the same bytes: nothing drifts from save to save.
        EXPECT_EQ(write(back), rtf);
    }
}

// A link field to a named target of the text (kind 2, the target's name as
// its data) is written as HYPERLINK \l with the control's mark and read back
// as a field of the same kind with the name as data and kind's data; an
// address that merely begins with "#" stays a link field of kind 1.
TEST(RtfWrite, LinkFieldsToNamedTargetsReadBackAsTheSameKind)
{
    struct Case { int kind; QString target; int kindBack; QString dataBack, kindDataBack; };
    const Case cases[] = {
        {2, "harbour", 2, "harbour", "harbour"},
        {2, "say \"hi\"", 2, "say \"hi\"", "say \"hi\""},
        {1, "#top", 1, "", "#top"},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText("see ");
        QTextCharFormat f;
        f.setProperty(kFieldIdProperty, newFieldId());
        f.setProperty(kFieldTypeProperty, c.kind);
        f.setProperty(kFieldDataProperty, c.kind == 2 ? c.target : QString());
        f.setProperty(kFieldTypeDataProperty, c.target);
        cursor.insertText("there", f);
        const QByteArray rtf = write(doc);
        EXPECT_TRUE(rtf.contains("{\\*\\vhlinkfield}")) << rtf.toStdString();
        QTextDocument back;
        readInto(back, rtf);
        ASSERT_EQ(back.toPlainText(), "see there") << rtf.toStdString();
        const QTextCharFormat read = formatAt(back, 5);
        EXPECT_FALSE(read.isAnchor()) << rtf.toStdString();
        EXPECT_EQ(read.intProperty(kFieldTypeProperty), c.kindBack) << rtf.toStdString();
        EXPECT_EQ(read.stringProperty(kFieldDataProperty), c.dataBack) << rtf.toStdString();
        EXPECT_EQ(read.stringProperty(kFieldTypeDataProperty), c.kindDataBack) << rtf.toStdString();
        EXPECT_EQ(write(back), rtf);
    }
}

// The mark makes a field a link field only on a HYPERLINK instruction and
// only where it opens a group of the instruction.
TEST(RtfRead, LinkFieldMarkOnlyOnAHyperlinkInstruction)
{
    QTextDocument doc;
    readInto(doc, "{\\rtf1 {\\field{\\*\\fldinst{DATE}{\\*\\vhlinkfield}}{\\fldrslt a}}"
                  "{\\field{\\*\\fldinst{HYPERLINK \"http://e.org/\"}}{\\fldrslt b}}"
                  "{\\field{\\*\\fldinst{HYPERLINK \"http://e.org/c\"}{\\*\\vhlinkfield}}{\\fldrslt c}}}");
    ASSERT_EQ(doc.toPlainText(), "abc");
    const QTextCharFormat a = formatAt(doc, 0), b = formatAt(doc, 1), c = formatAt(doc, 2);
    EXPECT_EQ(a.intProperty(kFieldTypeProperty), 0);
    EXPECT_EQ(a.stringProperty(kFieldDataProperty), "DATE");
    EXPECT_TRUE(b.isAnchor());
    EXPECT_FALSE(b.hasProperty(kFieldIdProperty));
    EXPECT_FALSE(c.isAnchor());
    EXPECT_EQ(c.intProperty(kFieldTypeProperty), 1);
    EXPECT_EQ(c.stringProperty(kFieldTypeDataProperty), "http://e.org/c");
}

TEST(RtfWrite, EmptyDocumentAndEmptyParagraphsRoundTrip)
{
    for (const QString &text : {QString(), QStringLiteral("\n"), QStringLiteral("a\n\nb\n")}) {
        QTextDocument doc;
        doc.setPlainText(text);
        QTextDocument back;
        readInto(back, write(doc));
        EXPECT_EQ(back.toPlainText().toStdString(), text.toStdString());
    }
}

TEST(RtfWrite, FragmentKeepsFormats)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("one ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("two", bold);
    c.insertText(" three");
    QTextCursor sel = doc.find("e two t");
    const QByteArray rtf = writeFragment(sel.selection());
    EXPECT_FALSE(rtf.contains("\\paperw"));
    QTextDocument back;
    readInto(back, rtf);
    EXPECT_EQ(back.toPlainText(), "e two t");
    EXPECT_EQ(formatOf(back, "two").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(back, "e").fontWeight(), QFont::Bold);
}

// A fragment names its pictures; their data stays with the document it
// came from, which a piece written from it has to bring along.
TEST(RtfWrite, AFragmentOfADocumentTakesItsPicturesAlong)
{
    QTextDocument doc;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl("vh-picture-red"), red);
    QTextCursor c(&doc);
    c.insertText("left ");
    QTextImageFormat picture;
    picture.setName("vh-picture-red");
    c.insertImage(picture);
    c.insertText(" right");
    c.select(QTextCursor::Document);
    const QByteArray rtf = writeFragment(c.selection(), doc);
    ASSERT_TRUE(rtf.contains("\\pngblip")) << rtf.constData();
    QTextDocument back;
    readInto(back, rtf);
    EXPECT_EQ(back.toPlainText(), QString("left ") + QChar::ObjectReplacementCharacter + " right");
}

}  // namespace
}  // namespace vh::rtf

namespace vh::rtf {
namespace {

// The tracked change a word of the text belongs to.
struct ChangeSeen {
    RevisionKind kind;
    QString author;
    QDateTime time;
    bool struck, underlined;
};
ChangeSeen changeOf(const QTextDocument &doc, const QString &word)
{
    const QTextCharFormat f = formatOf(doc, word);
    return {revisionKindOf(f), f.stringProperty(kRevisionAuthorProperty),
            f.property(kRevisionTimeProperty).toDateTime(), f.fontStrikeOut(), f.fontUnderline()};
}

TEST(RtfRevisions, TrackedChangesAreWrittenWithTheirAuthorsAndTimesAndReadBack)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 26));
    QTextCharFormat plain, bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("kept "), plain);
    c.insertText(QStringLiteral("added "), [&] {
        QTextCharFormat f = plain;
        f.merge(revisionMarking(RevisionInserted, QStringLiteral("Ann Ö"), when, plain));
        return f;
    }());
    c.insertText(QStringLiteral("removed"), [&] {
        QTextCharFormat f = bold;
        f.merge(revisionMarking(RevisionDeleted, QStringLiteral("Bob"), when.addDays(1), bold));
        return f;
    }());
    c.insertText(QStringLiteral(" end"), plain);

    const QByteArray rtf = write(doc);
    // What other word processors read: the look before the change, the
    // change and the author's place in the revision table.
    EXPECT_TRUE(rtf.contains("{\\*\\revtbl{Unknown;}{Ann \\u214?;}{Bob;}}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\revised\\revauth1\\revdttm")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\b\\deleted\\revauthdel2\\revdttmdel")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("\\strike")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("\\ul")) << rtf.constData();

    QTextDocument back;
    ASSERT_TRUE(read(rtf, &back).ok);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("kept added removed end"));
    const ChangeSeen added = changeOf(back, QStringLiteral("added")), removed = changeOf(back, QStringLiteral("removed"));
    EXPECT_EQ(added.kind, RevisionInserted);
    EXPECT_EQ(added.author, QStringLiteral("Ann Ö"));
    EXPECT_EQ(added.time, when);
    EXPECT_TRUE(added.underlined);
    EXPECT_EQ(removed.kind, RevisionDeleted);
    EXPECT_EQ(removed.author, QStringLiteral("Bob"));
    EXPECT_EQ(removed.time, when.addDays(1));
    EXPECT_TRUE(removed.struck);
    EXPECT_EQ(changeOf(back, QStringLiteral("kept")).kind, RevisionNone);
    EXPECT_EQ(changeOf(back, QStringLiteral("end")).kind, RevisionNone);
    // Accepting gives the look before the change back: bold, not struck.
    const QTextCharFormat was = withoutRevision(formatOf(back, QStringLiteral("removed")));
    EXPECT_EQ(was.fontWeight(), QFont::Bold);
    EXPECT_FALSE(was.fontStrikeOut());
    // Written again, the same.
    EXPECT_EQ(write(back), rtf);
}

TEST(RtfRevisions, ChangesOfOtherWordProcessorsAreRead)
{
    // As Word writes them: the table first, the author 0 unknown, a
    // deletion's time with its weekday bits (a negative number).
    const QByteArray rtf = "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}"
                           "A {\\revised\\revauth1\\revdttm132346458 new} word "
                           "{\\deleted\\revauthdel0\\revdttmdel-941395366 old}{\\revised0  plain}\\par}";
    QTextDocument doc;
    ASSERT_TRUE(read(rtf, &doc).ok);
    EXPECT_EQ(changeOf(doc, QStringLiteral("new")).kind, RevisionInserted);
    EXPECT_EQ(changeOf(doc, QStringLiteral("new")).author, QStringLiteral("Kim Lee"));
    EXPECT_EQ(changeOf(doc, QStringLiteral("old")).kind, RevisionDeleted);
    EXPECT_EQ(changeOf(doc, QStringLiteral("old")).author, QString());
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 26));
    EXPECT_EQ(changeOf(doc, QStringLiteral("new")).time, when);
    EXPECT_EQ(changeOf(doc, QStringLiteral("old")).time, when);
    EXPECT_EQ(changeOf(doc, QStringLiteral("plain")).kind, RevisionNone);
    EXPECT_EQ(changeOf(doc, QStringLiteral("word")).kind, RevisionNone);
}

}  // namespace
}  // namespace vh::rtf

// A text kept on one line (a field's note) reads as the text it came from.
TEST(RtfOneLine, LineBreaksGoAndEveryWordStaysEnded)
{
    struct Case { const char *in, *out; };
    const Case cases[] = {
        {"{\\rtf1\\ansi\r\n{\\b bold}\\par\n}", "{\\rtf1\\ansi{\\b bold}\\par}"},
        {"\\b\nbold", "\\b bold"},           // the break ended the word
        {"\\fs18\n20", "\\fs18 20"},         // and its number
        {"\\b\n bold", "\\b bold"},          // a blank after the break already does
        {"\\{\nx", "\\{x"},                  // a control symbol takes no delimiter
        {"a\\\nb", "a\\par b"},              // backslash and break: a paragraph end
        {"wo\nrds", "words"},                // in text a break is nothing
        {"\\\\\nb", "\\\\b"},                // an escaped backslash is no control word
        {"\\par\r\n\r\n\\pard", "\\par\\pard"},
        {"end\\par\n", "end\\par"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(vh::rtf::onOneLine(c.in), QByteArray(c.out)) << c.in;
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("bold"), bold);
    cursor.insertText(QStringLiteral(" words {x} \\y"), QTextCharFormat());
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second"));
    const QByteArray rtf = vh::rtf::write(doc);
    ASSERT_TRUE(rtf.contains('\n'));
    const QByteArray line = vh::rtf::onOneLine(rtf);
    EXPECT_FALSE(line.contains('\n') || line.contains('\r'));
    QTextDocument back;
    ASSERT_TRUE(vh::rtf::read(line, &back).ok);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(back.begin().begin().fragment().text(), QStringLiteral("bold"));
    EXPECT_EQ(back.begin().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
}
