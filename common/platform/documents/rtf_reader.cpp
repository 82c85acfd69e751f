#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/symbol_fonts.h"
#include "common/platform/documents/rtf_annotations.h"

#include <QCryptographicHash>
#include <QImage>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocument>
#include <QPointer>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/documents/rtf_control_words.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_frames.h"
#include "common/platform/documents/rtf_hidden_text.h"
#include "common/platform/documents/rtf_revisions.h"
#include "common/platform/documents/rtf_tables.h"

namespace vh::rtf {

namespace {

// Deeper nesting than this is not found in real documents; it bounds the
// state stack against crafted input.
constexpr int kMaxDepth = 400;
// A document property longer than this is cut: no title needs more.
constexpr qsizetype kMaxInfoText = 4096;
// More authors than any text has; a table beyond it is not read further.
constexpr size_t kMaxRevisionAuthors = 4096;
// Word's own limit; more cells in a row are merged into the last one.
constexpr int kMaxColumns = 63;
// Lengths beyond 100 inches are taken as 100 inches.
constexpr int kMaxTwips = 144000;
// The RTF limit on a control word's letters; longer ones are known to no one.
constexpr int kMaxWordLetters = 32;

int clampTwips(int v) { return std::clamp(v, -kMaxTwips, kMaxTwips); }

enum class Dest : unsigned char { Text, Skip, FontTable, ColorTable, Picture, FieldInstruction, NestedRowProperties, Info, InfoText, InfoTime, RevisionTable, ListNumbering };

enum Underline : unsigned char { UlNone, UlSingle, UlDouble, UlWords, UlThick, UlDotted, UlDash, UlDashDot, UlDashDotDot, UlWave };

// Fonts of the symbol charset (2) put their own glyphs at byte values.
enum class SymbolFont : unsigned char { None, Symbol, Wingdings };

// The characters word processors take from the Symbol and Wingdings fonts
// for bullets, as the Unicode characters they show; 0 for the others,
// which keep the code page's character.
char16_t symbolFontChar(SymbolFont font, unsigned char b)
{
    if (font == SymbolFont::Symbol) {
        switch (b) {
        case 0xA7: return 0x2663;  // club
        case 0xA8: return 0x2666;  // diamond
        case 0xA9: return 0x2665;  // heart
        case 0xAA: return 0x2660;  // spade
        case 0xAB: return 0x2194;  // arrows
        case 0xAC: return 0x2190;
        case 0xAD: return 0x2191;
        case 0xAE: return 0x2192;
        case 0xAF: return 0x2193;
        case 0xB7: return 0x2022;  // bullet
        case 0xD7: return 0x22C5;  // dot
        case 0xDE: return 0x21D2;  // double arrow
        case 0xE0: return 0x25CA;  // lozenge
        default: return 0;
        }
    }
    if (font == SymbolFont::Wingdings) {
        // One table with the shapes window; a character past the basic
        // plane keeps the code page's character here.
        const char32_t c = wingdingsCharacter(b);
        return c <= 0xFFFF ? char16_t(c) : char16_t(0);
    }
    return 0;
}

struct CharState {
    int font = -1;
    int halfPoints = 24;
    int foreground = -1;
    int background = -1;
    int offset = 0;  // half-points, \up positive, \dn negative
    int href = -1;
    int textField = -1;  // the field (not a link) whose result this is
    int note = 0;    // serial (from 1) of the note, header or footer; 0 the body
    unsigned char underline = UlNone;
    unsigned char valign = 0;  // 1 superscript, 2 subscript
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool smallCaps = false;
    bool allCaps = false;
    bool hidden = false;
    bool autoNumber = false;
    unsigned char revision = 0;  // RevisionKind
    int revisionAuthor = 0;      // in the revision table
    int revisionTime = 0;        // packed as \revdttm gives it
    bool operator==(const CharState &) const = default;
};

struct CharStateHash {
    size_t operator()(const CharState &s) const noexcept
    {
        size_t h = size_t(s.font) * 31 + size_t(s.halfPoints);
        h = h * 31 + size_t(s.foreground) * 7 + size_t(s.background);
        h = h * 31 + size_t(s.offset) * 3 + size_t(s.href);
        h = h * 31 + size_t(s.note) + size_t(s.textField) * 17;
        h = h * 31 + (size_t(s.underline) << 8 | s.valign);
        h = h * 31 + size_t(s.revision) * 7 + size_t(s.revisionAuthor) * 3 + size_t(uint32_t(s.revisionTime));
        return h * 31 + (size_t(s.bold) | size_t(s.italic) << 1 | size_t(s.strike) << 2 | size_t(s.smallCaps) << 3 |
                         size_t(s.allCaps) << 4 | size_t(s.hidden) << 5 | size_t(s.autoNumber) << 6);
    }
};

struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    bool operator==(const TabStop &) const = default;
};

struct ParaState {
    int left = 0, right = 0, firstLine = 0, before = 0, after = 0;  // twips
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool inTable = false;
    bool pageBreakBefore = false;
    int frameLine = 0;   // the frame bits of kFrameLineProperty, 0 for none
    int frameWidth = 0;  // twips, 0 for none given
    int frameSpace = 0;
    int borderSide = 0;  // the side(s) the border words that follow describe
    TextFrameWords textFrame;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<TabStop> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    // What the paragraph looks like; where it stands is not part of it.
    bool operator==(const ParaState &o) const
    {
        return left == o.left && right == o.right && firstLine == o.firstLine && before == o.before &&
               after == o.after && lineSpacing == o.lineSpacing && lineMultiple == o.lineMultiple &&
               pageBreakBefore == o.pageBreakBefore && frameLine == o.frameLine && frameWidth == o.frameWidth &&
               frameSpace == o.frameSpace && alignment == o.alignment && tabs == o.tabs &&
               textFrame == o.textFrame && (textFrame.width == 0 || inTable == o.inTable);
    }
};

struct ParaStateHash {
    size_t operator()(const ParaState &p) const noexcept
    {
        size_t h = size_t(p.left) * 31 + size_t(p.right);
        h = h * 31 + size_t(p.firstLine) * 7 + size_t(p.before);
        h = h * 31 + size_t(p.after) * 7 + size_t(p.lineSpacing);
        h = h * 31 + (size_t(p.lineMultiple) | size_t(p.pageBreakBefore) << 1 | size_t(p.alignment) << 2);
        h = h * 31 + size_t(p.frameLine) * 7 + size_t(p.frameWidth) * 3 + size_t(p.frameSpace);
        h = h * 31 + size_t(p.textFrame.width) * 7 + size_t(p.textFrame.height);
        for (const TabStop &t : p.tabs)
            h = h * 31 + size_t(t.twips) * 4 + size_t(t.type);
        return h;
    }
};

struct State {
    Dest dest = Dest::Text;
    SymbolFont symbolFont = SymbolFont::None;
    CharState chr;
    ParaState para;
    int codePage = 1252;
    int uc = 1;
    int field = -1;
    int info = -1;  // the information text or time being read
};

struct Font {
    QString name;
    int codePage = 0;  // 0: the document's
    bool symbolCharset = false;
};

struct Field {
    QString instruction;
    // The instruction with its line breaks and tabs: a text field's data,
    // which may hold several lines.
    QString data;
    int id = 0;  // the document's identifier of the field, given on first use
    // Its result has begun: the instruction, which says what the result's
    // text is (a link or a field of its own), no longer changes.
    bool resultBegun = false;
    // The text control's link field: a HYPERLINK instruction marked as its
    // own, read back as a field of kind 1 whose data is the target (an
    // unmarked HYPERLINK stays a plain link).
    bool linkField = false;
    // A marked link to a named target of this text (HYPERLINK \l): a
    // field of kind 2 whose data and kind's data are the target's name.
    bool localLink = false;
    QString target;
    // The {\*\formfield} group of a form field's instruction, as it came.
    QByteArray formfield;
};

struct Note {
    NoteKind kind;
    int number;  // of a footnote or endnote, shown for \chftn
    // A header's or footer's paragraph look (its text joins a body paragraph).
    Qt::Alignment alignment = Qt::AlignLeft;
    int frameLine = 0;
};

struct Picture {
    enum Kind { None, Png, Jpeg, Other } kind = None;
    QByteArray data;
    int highNibble = -1;
    int widthGoal = 0, heightGoal = 0;  // twips
    int scaleX = 100, scaleY = 100;
    int depth = 0;  // group depth that holds \pict
};

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

QByteArray decoderName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return "windows-" + QByteArray::number(codePage);
    }
}

bool isDoubleByteCodePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// Characters that must not reach QTextDocument as text: controls, and
// the code points the document uses itself for frames and objects.
inline bool acceptable(char16_t c)
{
    if (c < 0x20)
        return c == u'\t';
    return c != 0xFDD0 && c != 0xFDD1 && c != 0xFFFC && c != 0x2029 && c != 0xFFFE && c != 0xFFFF;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What a byte is to the lexer: printable ASCII, which goes into the
// document as it stands and in runs; a byte that ends a run of text (\ { }
// CR LF NUL); or some other byte of text, taken one at a time.
enum ByteClass : unsigned char { PlainByte, OtherByte, SpecialByte };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (int b = 0; b < 256; ++b)
        classes[size_t(b)] = b >= 0x20 && b < 0x7F ? PlainByte : OtherByte;
    for (unsigned char b : {'\\', '{', '}', '\r', '\n', '\0'})
        classes[b] = SpecialByte;
    return classes;
}();

inline ByteClass classOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

class Reader {
public:
    Reader(QTextCursor &cursor, bool wholeDocument) : cursor_(cursor), wholeDocument_(wholeDocument) {}

    ReadResult run(const QByteArray &rtf);

private:
    // lexing
    void controlWord();
    void controlSymbol(char c);
    void text(const char *from, const char *to, bool plain = false);
    void openGroup();
    void closeGroup();
    void skipRestOfGroup();
    void fail(const QString &message);
    void incomplete(const QString &message);

    // control words by kind
    bool destination(Word word);
    void openNote(NoteKind kind);
    void fontTableWord(Word word, bool has, int value);
    void pictureWord(Word word, int value);
    void textWord(Word word, bool has, int value);
    bool characterWord(Word word, bool has, int value);
    bool paragraphWord(Word word, bool has, int value);
    void binaryData(int length);
    void selectFont(int font);

    // output
    void appendChar(char16_t c);
    void appendByte(unsigned char b);
    void appendPlain(const char *from, qsizetype length);
    void appendMappedSymbol(char16_t c);
    void startRun();
    void flushBytes();
    void flushText();
    void beginContent();
    bool paragraphInTable();
    bool cellComesFirst() const;
    void endParagraph();
    void endBlock();
    void oweSeparator(char16_t separator);
    void endCell();
    void endRow();
    void endNestedRow();
    void closeTable();
    void insertParagraph();
    void insertPicture();
    void applyBlockFormat();
    const QTextCharFormat &charFormat(const CharState &s);
    QTextCharFormat makeCharFormat(const CharState &s) const;
    const QTextBlockFormat &blockFormat(const ParaState &p);
    void formatsChanged();
    QStringDecoder *decoder(int codePage);
    int hrefOf(const QString &instruction);

    QTextCursor &cursor_;
    bool wholeDocument_;
    ReadResult result_;
    bool failed_ = false;
    bool rootClosed_ = false;  // the outermost group has been closed at least once

    const char *p_ = nullptr;
    const char *end_ = nullptr;
    std::vector<State> stack_;
    State st_;
    bool groupStart_ = false;  // no control word seen yet in this group
    bool starred_ = false;     // \* seen at the group's start
    int skipFallback_ = 0;     // characters left to skip after \u
    int defaultFont_ = 0;
    int documentCodePage_ = 1252;

    std::map<int, Font> fonts_;
    int fontBeingRead_ = -1;
    std::vector<QColor> colours_;
    int red_ = -1, green_ = -1, blue_ = -1;
    mutable std::vector<Field> fields_;  // ids are given as a field's format is first made
    // \info: title, subject, author, keywords; creation and revision time
    // as year, month, day, hour, minute and whether it was given.
    QString infoTexts_[4];
    // The authors of tracked changes, from the revision table.
    std::vector<QString> revisionAuthors_;
    QString revisionAuthorBeingRead_;
    std::array<int, 6> infoTimes_[2] = {};
    QDateTime infoTime(int which) const
    {
        const std::array<int, 6> &t = infoTimes_[which];
        if (!t[5])
            return QDateTime();
        const QDate date(t[0], t[1], t[2]);
        const QTime time(t[3], t[4]);
        return date.isValid() ? QDateTime(date, time.isValid() ? time : QTime(0, 0)) : QDateTime();
    }
    std::vector<QString> hrefs_;
    std::vector<Note> notes_;
    int footnoteCount_ = 0;
    Picture picture_;

    QString pending_;
    CharState pendingFormat_;
    QByteArray pendingBytes_;
    int pendingBytesCodePage_ = 0;
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
    // A separator owed before the next text: a note's paragraph break, or
    // the tab between two cells of a nested table.  Dropped when nothing follows.
    char16_t pendingSeparator_ = 0;
    CharState separatorFormat_;

    // A document uses a few dozen formats; each is made once.
    std::unordered_map<CharState, QTextCharFormat, CharStateHash> charFormats_;
    const CharState *lastState_ = nullptr;
    const QTextCharFormat *lastFormat_ = nullptr;
    std::unordered_map<ParaState, QTextBlockFormat, ParaStateHash> blockFormats_;
    bool hiddenTextHandled_ = false;
    const char *groupOpenedAt_ = nullptr;  // the '{' of the group opened last
    bool wordOpensGroup_ = false;          // the word being read is its group's first
    void keepRaw(const QByteArray &rtf);
    void keepRawGroup();
    QByteArray takeGroup();
    void keepSignatureField(const QByteArray &group);
    bool keepPointTarget();
    // The name of a bookmark of no extent, owed to the next character.
    QString pendingTarget_;

    // paragraph and table structure
    bool pendingPar_ = false;
    // A list paragraph as the rich-edit box writes it: a {\pntext} group of
    // its number and a {\*\pn} group of its kind, which holds up to \pard.
    bool listItem_ = false;
    QTextListFormat::Style listStyle_ = QTextListFormat::ListDisc;
    void applyListItem();
    // Enters a destination read only in the text; elsewhere its group is
    // skipped and false returned.
    bool enterDestination(Dest dest);
    bool contentInBlock_ = false;
    bool pageBreakNext_ = false;
    int sectionNext_ = 0, sectionHere_ = 0;
    bool pageBreakHere_ = false;
    // The format the block at the cursor was given, so that it is set
    // again only when the paragraph's own differs.
    bool blockKnown_ = false;
    bool blockBreak_ = false;
    ParaState blockPara_;
    QTextTable *table_ = nullptr;
    int row_ = 0, column_ = 0;
    bool pendingCell_ = false;
    bool rowEnded_ = false;
    // A row has been defined (\trowd) and not yet ended (\row); a paragraph
    // in it that ends with \cell belongs to the table even without \intbl.
    bool rowOpen_ = false;
    enum class CellGuess : unsigned char { Unknown, Cell, NotCell } cellGuess_ = CellGuess::Unknown;
    std::vector<int> cellRightEdges_;
    // The row being defined, with each cell's own values, and the tables
    // made, laid out from their cells' values at the end.
    RowDefinition rowDefinition_;
    std::vector<QPointer<QTextTable>> tablesMade_;
    bool tableWord(Word word, int value);
    // Inside a note: the depth of its group, and whether its reference
    // stands in a table, which the note's own paragraph words do not change.
    int noteDepth_ = 0;
    bool noteHostInTable_ = false;
};

void Reader::fail(const QString &message)
{
    if (!failed_) {
        failed_ = true;
        result_.ok = false;
        result_.error = message;
    }
}

void Reader::incomplete(const QString &message)
{
    if (result_.warning.isEmpty())
        result_.warning = message;
}

ReadResult Reader::run(const QByteArray &rtf)
{
    if (!looksLikeRtf(rtf)) {
        fail(QStringLiteral("The text is not rich text: it does not begin with {\\rtf."));
        return result_;
    }
    if (rtf.contains('\0')) {
        // RTF is 7-bit text; NUL bytes outside \bin mean binary input.
        // Checked before anything is inserted, as most binary files fail here.
        const char *nul = static_cast<const char *>(memchr(rtf.constData(), 0, size_t(rtf.size())));
        if (!rtf.contains("\\bin")) {
            fail(QStringLiteral("The file holds binary data at byte %1 and is not rich text.")
                     .arg(nul - rtf.constData()));
            return result_;
        }
    }
    p_ = rtf.constData();
    end_ = p_ + rtf.size();
    while (isBlank(*p_))
        ++p_;
    while (p_ < end_ && !failed_) {
        const char c = *p_;
        if (c == '{') {
            ++p_;
            openGroup();
        } else if (c == '}') {
            ++p_;
            closeGroup();
        } else if (c == '\\') {
            ++p_;
            if (p_ >= end_)
                break;
            if (isLetter(*p_))
                controlWord();
            else
                controlSymbol(*p_++);
        } else if (c == '\r' || c == '\n') {
            ++p_;
        } else if (c == '\0') {
            if (rootClosed_)
                break;  // padding after the document
            fail(QStringLiteral("The file holds binary data at byte %1 and is not rich text.")
                     .arg(p_ - rtf.constData()));
        } else if (classOf(c) == PlainByte) {
            const char *q = p_ + 1;
            while (q < end_ && classOf(*q) == PlainByte)
                ++q;
            text(p_, q, true);
            p_ = q;
        } else {
            text(p_, p_ + 1);
            ++p_;
        }
    }
    if (!failed_ && (!rootClosed_ || stack_.size() > 1))
        incomplete(QStringLiteral("The rich text ends before all of its groups are closed; it is incomplete."));

    flushBytes();
    flushText();
    if (!pendingTarget_.isEmpty()) {
        // Nothing followed the target: it stays the bookmark it came as.
        const QString name = pendingTarget_;
        pendingTarget_.clear();
        keepRaw(makeGroup("bkmkstart", name) + makeGroup("bkmkend", name));
    }
    result_.info.title = infoTexts_[0];
    result_.info.subject = infoTexts_[1];
    result_.info.author = infoTexts_[2];
    result_.info.keywords = infoTexts_[3];
    result_.info.created = infoTime(0);
    result_.info.modified = infoTime(1);
    // An unended last paragraph takes the properties in force at the end;
    // an ended one has had its own already.
    if (!pendingPar_ && !pendingCell_ && !rowEnded_ && (contentInBlock_ || wholeDocument_)) {
        applyBlockFormat();
        if (listItem_)
            applyListItem();
    }
    for (const QPointer<QTextTable> &table : tablesMade_)
        applyTableGeometry(table);
    return result_;
}

void Reader::openGroup()
{
    flushBytes();
    groupOpenedAt_ = p_ - 1;
    if (int(stack_.size()) >= kMaxDepth) {
        fail(QStringLiteral("The rich text nests groups more than %1 deep.").arg(kMaxDepth));
        return;
    }
    stack_.push_back(st_);
    groupStart_ = true;
    starred_ = false;
    skipFallback_ = 0;
}

void Reader::closeGroup()
{
    flushBytes();
    groupStart_ = false;
    starred_ = false;
    skipFallback_ = 0;
    if (stack_.size() <= 1) {
        // The outermost group keeps its state for the last paragraph.  A
        // close too many in the middle of a file is a writer's slip, not
        // its end: what follows is read on as part of the document.
        rootClosed_ = true;
        if (st_.dest == Dest::Skip)
            st_.dest = Dest::Text;
        return;
    }
    if (st_.dest == Dest::Picture && picture_.depth == int(stack_.size()))
        insertPicture();
    if (st_.dest == Dest::FontTable && fontBeingRead_ >= 0 && stack_.back().dest != Dest::FontTable) {
        // A last font entry without its ';'.
        fonts_[fontBeingRead_].name = fonts_[fontBeingRead_].name.trimmed();
        fontBeingRead_ = -1;
        formatsChanged();
    }
    st_ = stack_.back();
    stack_.pop_back();
    if (noteDepth_ > 0 && int(stack_.size()) < noteDepth_) {
        // A break at the note's end only closed its last paragraph.
        pendingSeparator_ = 0;
        noteDepth_ = 0;
    }
}

// A comment's group as it stands in the file, from its '{' to its '}', at
// the place it had in the text; a group cut off by the file's end is
// dropped, so what is written back is always whole.
void Reader::keepRawGroup()
{
    const char *from = groupOpenedAt_;
    const bool first = wordOpensGroup_ && from && from < p_ && *from == '{' && stack_.size() > 1;
    const Dest outer = stack_.empty() ? Dest::Skip : stack_.back().dest;
    const size_t depth = stack_.size();
    skipRestOfGroup();
    const bool closed = stack_.size() < depth;
    // A group holding zero bytes or binary data would not read back as it
    // was written; it is dropped like any group the reader cannot use.
    const QByteArray raw(from, first && closed ? p_ - from : 0);
    if (first && closed && outer == Dest::Text && st_.dest == Dest::Text && !failed_ && !raw.contains('\0') &&
        !raw.contains("\\bin"))
        keepRaw(raw);
}

// The group whose first word is being read, from its '{' to its '}',
// skipped; empty when it is cut off by the file's end.
QByteArray Reader::takeGroup()
{
    const char *from = groupOpenedAt_;
    const bool first = wordOpensGroup_ && from && from < p_ && *from == '{' && stack_.size() > 1;
    const size_t depth = stack_.size();
    skipRestOfGroup();
    return first && stack_.size() < depth ? QByteArray(from, p_ - from) : QByteArray();
}

void Reader::keepSignatureField(const QByteArray &group)
{
    QString name;
    int width = 0, height = 0;
    if (!readSignatureFieldGroup(group, &name, &width, &height))
        return;
    flushBytes();
    startRun();
    flushText();
    keepSignatureFieldsDrawn(cursor_.document());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), signatureFieldFormat(name, width, height));
    contentInBlock_ = true;
}

void Reader::keepRaw(const QByteArray &rtf)
{
    flushBytes();
    startRun();
    flushText();
    if (!hiddenTextHandled_) {
        keepHiddenTextHidden(cursor_.document());
        hiddenTextHandled_ = true;
    }
    QTextCharFormat format = charFormat(st_.chr);
    format.setObjectType(kHiddenTextObject);
    format.setProperty(kRawRtfProperty, rtf);
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    contentInBlock_ = true;
}

namespace {

// The end (one past the closing brace) of the group whose '{' is at
// `from`, or nullptr when the text ends first.
const char *groupEnd(const char *from, const char *end)
{
    int depth = 0;
    for (const char *q = from; q < end; ++q) {
        if (*q == '\\') {
            ++q;
        } else if (*q == '{') {
            ++depth;
        } else if (*q == '}' && --depth == 0) {
            return q + 1;
        }
    }
    return nullptr;
}

// Whether a group opens another one inside it; an escaped brace ("\{",
// part of a name) opens none.
bool opensInnerGroup(const QByteArray &group)
{
    for (qsizetype i = 1; i < group.size(); ++i) {
        if (group[i] == '\\')
            ++i;
        else if (group[i] == '{')
            return true;
    }
    return false;
}

} // namespace

// {\*\bkmkstart name} followed straight by {\*\bkmkend name}: a named
// target before the next character rather than two kept groups.
bool Reader::keepPointTarget()
{
    const char *from = groupOpenedAt_;
    if (!wordOpensGroup_ || !from || *from != '{' || stack_.size() < 2 || stack_[stack_.size() - 1].dest != Dest::Text ||
        st_.dest != Dest::Text)
        return false;
    // Text read since an earlier bookmark, still waiting to go in, gives
    // that bookmark its character first; only two bookmarks with nothing
    // between them leave this one as it came.
    if (!pendingTarget_.isEmpty()) {
        flushBytes();
        flushText();
    }
    if (!pendingTarget_.isEmpty())
        return false;
    const char *startEnd = groupEnd(from, end_);
    if (!startEnd)
        return false;
    const char *next = startEnd;
    while (next < end_ && (*next == '\r' || *next == '\n' || *next == ' '))
        ++next;
    if (next >= end_ || *next != '{')
        return false;
    const char *endEnd = groupEnd(next, end_);
    if (!endEnd)
        return false;
    const QByteArray startGroup(from, startEnd - from), endGroup(next, endEnd - next);
    // A name is plain text: a group inside either would be read again below.
    if (!endGroup.startsWith("{\\*\\bkmkend") || opensInnerGroup(startGroup) || opensInnerGroup(endGroup) ||
        startGroup.contains("\\bin"))
        return false;
    // The name as written, blanks at either end included: a name with them
    // reads back as the same name.
    const QString name = groupText(startGroup);
    if (name.trimmed().isEmpty() || name != groupText(endGroup))
        return false;
    // The text before the bookmark goes in first, so that the target takes
    // the character after it.
    flushBytes();
    flushText();
    skipRestOfGroup();
    p_ = endEnd;
    pendingTarget_ = name;
    return true;
}

// Consumes everything up to and including the brace that closes the
// current group, without looking at it, then pops the group.
void Reader::skipRestOfGroup()
{
    int depth = 1;
    while (p_ < end_) {
        const char c = *p_++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) {
                st_.dest = Dest::Skip;
                closeGroup();
                return;
            }
        } else if (c == '\\' && p_ < end_) {
            if (end_ - p_ > 3 && memcmp(p_, "bin", 3) == 0 && !((p_[3] >= 'a' && p_[3] <= 'z'))) {
                p_ += 3;
                bool negative = false;
                if (p_ < end_ && *p_ == '-') {
                    negative = true;
                    ++p_;
                }
                qint64 n = 0;
                int digits = 0;
                while (p_ < end_ && *p_ >= '0' && *p_ <= '9' && digits < 10) {
                    n = n * 10 + (*p_++ - '0');
                    ++digits;
                }
                if (p_ < end_ && *p_ == ' ')
                    ++p_;
                if (negative) {
                    fail(QStringLiteral("A binary block (\\bin) has a negative length."));
                    p_ = end_;
                    return;
                }
                if (n > end_ - p_) {
                    incomplete(QStringLiteral("The rich text ends inside a binary block (\\bin); it is incomplete."));
                    p_ = end_;
                    return;
                }
                p_ += n;
            } else {
                ++p_;
            }
        }
    }
}

void Reader::controlSymbol(char c)
{
    if (c == '*') {
        if (groupStart_)
            starred_ = true;
        return;
    }
    if (c == '\'') {
        if (end_ - p_ < 2 || !isHexDigit(p_[0]) || !isHexDigit(p_[1]))
            return;  // a broken code stands for nothing
        const unsigned char b = static_cast<unsigned char>(hexValue(p_[0]) * 16 + hexValue(p_[1]));
        p_ += 2;
        groupStart_ = false;
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (st_.dest == Dest::FontTable) {
            if (fontBeingRead_ >= 0)
                fonts_[fontBeingRead_].name += QChar(ansiToUnicode(b));
            return;
        }
        if (st_.dest == Dest::Text || st_.dest == Dest::FieldInstruction || st_.dest == Dest::InfoText ||
            st_.dest == Dest::RevisionTable)
            appendByte(b);
        return;
    }
    groupStart_ = false;
    if (skipFallback_ > 0) {
        --skipFallback_;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(&c, &c + 1);
        return;
    case '~': appendChar(0x00A0); return;
    case '-': appendChar(0x00AD); return;
    case '_': appendChar(0x2011); return;
    case '\r':
    case '\n':
        if (st_.dest == Dest::Text)
            endParagraph();
        return;
    default:
        return;
    }
}

void Reader::controlWord()
{
    const char *start = p_;
    uint32_t hash = kWordHashSeed;
    while (p_ < end_ && isLetter(*p_)) {
        hash = wordHashStep(hash, *p_);
        ++p_;
    }
    const int letters = int(p_ - start);
    bool has = false;
    bool negative = false;
    qint64 value = 0;
    if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && p_[1] >= '0' && p_[1] <= '9') {
        negative = true;
        ++p_;
    }
    int digits = 0;
    while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
        if (digits < 10)
            value = value * 10 + (*p_ - '0');
        ++digits;
        ++p_;
        has = true;
    }
    if (p_ < end_ && *p_ == ' ')
        ++p_;
    value = std::clamp<qint64>(negative ? -value : value, -2147483647LL, 2147483647LL);
    const int v = int(value);
    const Word word = letters <= kMaxWordLetters ? findWord(start, letters, hash) : Word::Unknown;

    if (word == Word::bin) {
        binaryData(has ? v : 0);
        return;
    }
    const bool atStart = groupStart_;
    groupStart_ = false;
    wordOpensGroup_ = atStart;
    if (destination(word))
        return;
    if (atStart && starred_) {
        skipRestOfGroup();
        return;
    }
    if (skipFallback_ > 0) {
        --skipFallback_;
        return;
    }
    switch (st_.dest) {
    case Dest::FontTable:
        fontTableWord(word, has, v);
        return;
    case Dest::ColorTable:
        if (word == Word::red)
            red_ = std::clamp(v, 0, 255);
        else if (word == Word::green)
            green_ = std::clamp(v, 0, 255);
        else if (word == Word::blue)
            blue_ = std::clamp(v, 0, 255);
        return;
    case Dest::Picture:
        pictureWord(word, v);
        return;
    case Dest::NestedRowProperties:
        // The nested row's own definition describes the inner table; only
        // its end concerns the text.
        if (word == Word::nestrow)
            endNestedRow();
        return;
    case Dest::Skip:
    case Dest::Info:
        return;
    case Dest::ListNumbering:
        switch (word) {
        case Word::pnlvlblt: listStyle_ = QTextListFormat::ListDisc; break;
        case Word::pndec: listStyle_ = QTextListFormat::ListDecimal; break;
        case Word::pnlcltr: listStyle_ = QTextListFormat::ListLowerAlpha; break;
        case Word::pnucltr: listStyle_ = QTextListFormat::ListUpperAlpha; break;
        case Word::pnlcrm: listStyle_ = QTextListFormat::ListLowerRoman; break;
        case Word::pnucrm: listStyle_ = QTextListFormat::ListUpperRoman; break;
        default: break;
        }
        return;
    case Dest::RevisionTable:
        if (word == Word::u || word == Word::uc)
            textWord(word, has, v);
        return;
    case Dest::InfoTime:
        if (word == Word::yr || word == Word::mo || word == Word::dy || word == Word::hr || word == Word::min)
            infoTimes_[st_.info][word == Word::yr ? 0 : word == Word::mo ? 1 : word == Word::dy ? 2 : word == Word::hr ? 3 : 4] = v;
        return;
    case Dest::InfoText:
        // Characters only: a paragraph mark here must not end one of the text.
        switch (word) {
        case Word::u: case Word::uc: case Word::tab: case Word::emdash: case Word::endash: case Word::emspace:
        case Word::enspace: case Word::bullet: case Word::lquote: case Word::rquote: case Word::ldblquote:
        case Word::rdblquote:
            textWord(word, has, v);
            return;
        default:
            return;
        }
    case Dest::Text:
    case Dest::FieldInstruction:
        textWord(word, has, v);
        return;
    }
}

void Reader::fontTableWord(Word word, bool has, int v)
{
    if (word == Word::f && has) {
        fontBeingRead_ = v;
        fonts_[v];
        formatsChanged();
    } else if (word == Word::fcharset && fontBeingRead_ >= 0) {
        fonts_[fontBeingRead_].codePage = codePageOfCharset(v);
        fonts_[fontBeingRead_].symbolCharset = v == 2;
    } else if (word == Word::cpg && fontBeingRead_ >= 0 && v > 0) {
        fonts_[fontBeingRead_].codePage = v;
    }
}

void Reader::pictureWord(Word word, int v)
{
    switch (word) {
    case Word::pngblip: picture_.kind = Picture::Png; break;
    case Word::jpegblip: picture_.kind = Picture::Jpeg; break;
    case Word::wmetafile:
    case Word::emfblip:
    case Word::macpict:
    case Word::dibitmap:
    case Word::wbitmap: picture_.kind = Picture::Other; break;
    case Word::picwgoal: picture_.widthGoal = std::clamp(v, 0, kMaxTwips); break;
    case Word::pichgoal: picture_.heightGoal = std::clamp(v, 0, kMaxTwips); break;
    case Word::picscalex: picture_.scaleX = std::clamp(v, 1, 1000); break;
    case Word::picscaley: picture_.scaleY = std::clamp(v, 1, 1000); break;
    default: break;
    }
}

void Reader::textWord(Word word, bool has, int v)
{
    switch (word) {
    case Word::u: {
        flushBytes();
        const char16_t c = char16_t(v < 0 ? v + 65536 : v);
        // Word writes symbol-font characters as U+F000 plus the byte.
        const char16_t mapped = c >= 0xF000 && c <= 0xF0FF ? symbolFontChar(st_.symbolFont, c & 0xFF) : 0;
        if (mapped)
            appendMappedSymbol(mapped);
        else
            appendChar(c);
        // A character the text cannot hold is dropped: the file named it,
        // so a save of what was read would lose it.
        if (!mapped && st_.dest == Dest::Text && !acceptable(c))
            result_.droppedContent = true;
        skipFallback_ = st_.uc;
        return;
    }
    case Word::uc: st_.uc = std::clamp(v, 0, 16); return;
    case Word::par: endParagraph(); return;
    case Word::sect:
        endParagraph();
        if (!noteDepth_)
            sectionNext_ = kSectionNewPage;
        return;
    case Word::sbkpage:
    case Word::sbknone:
        // The kind of the section that \sect has just begun.
        if (sectionNext_)
            sectionNext_ = word == Word::sbknone ? kSectionNewLine : kSectionNewPage;
        return;
    case Word::line: appendChar(0x2028); return;
    case Word::page:
        endParagraph();
        // Only the paragraph after the break starts on a new page.
        if (!noteDepth_)
            pageBreakNext_ = true;
        return;
    case Word::tab: appendChar(u'\t'); return;
    case Word::cell:
        if (noteDepth_)
            appendChar(u'\t');
        else
            endCell();
        return;
    case Word::nestcell:
        // The cells of a nested table become the paragraphs of its rows
        // within the outer cell, their texts apart by tabs.
        oweSeparator(u'\t');
        return;
    case Word::row:
        if (noteDepth_)
            oweSeparator(0x2028);
        else
            endRow();
        return;
    case Word::nestrow: endNestedRow(); return;  // as writers put it outside its properties group
    case Word::trowd:
        // A note's tables do not shape the document's.
        if (!noteDepth_) {
            cellRightEdges_.clear();
            rowDefinition_.clear();
            rowOpen_ = true;
            cellGuess_ = CellGuess::Unknown;
        }
        return;
    case Word::cellx:
        if (!noteDepth_ && cellRightEdges_.size() < size_t(kMaxColumns)) {
            cellRightEdges_.push_back(clampTwips(v));
            rowDefinition_.next.right = clampTwips(v);
            rowDefinition_.cells.push_back(rowDefinition_.next);
        }
        rowDefinition_.next = RowDefinition::Cell();
        rowDefinition_.border = RowDefinition::Border::None;
        return;
    case Word::emdash: appendChar(0x2014); return;
    case Word::endash: appendChar(0x2013); return;
    case Word::emspace: appendChar(0x2003); return;
    case Word::enspace: appendChar(0x2002); return;
    case Word::bullet: appendChar(0x2022); return;
    case Word::lquote: appendChar(0x2018); return;
    case Word::rquote: appendChar(0x2019); return;
    case Word::ldblquote: appendChar(0x201C); return;
    case Word::rdblquote: appendChar(0x201D); return;
    case Word::chftn: {
        // The automatic number of a footnote and of its reference: shown
        // as the number, given back as \chftn.
        int number = footnoteCount_ + 1;
        if (st_.chr.note > 0 && notes_[size_t(st_.chr.note - 1)].number > 0)
            number = notes_[size_t(st_.chr.note - 1)].number;
        const bool was = st_.chr.autoNumber;
        st_.chr.autoNumber = true;
        for (const QChar digit : QString::number(number))
            appendChar(digit.unicode());
        // A hidden number is an object of its own, so that the writer gives
        // back one \chftn for each and two numbers side by side stay two.
        if (st_.chr.hidden)
            flushText();
        st_.chr.autoNumber = was;
        return;
    }
    case Word::ftnalt:
        if (st_.chr.note > 0 && notes_[size_t(st_.chr.note - 1)].kind == NoteKind::Footnote) {
            notes_[size_t(st_.chr.note - 1)].kind = NoteKind::Endnote;
            formatsChanged();
        }
        return;
    case Word::ansi: documentCodePage_ = st_.codePage = 1252; return;
    case Word::ansicpg:
        if (v > 0)
            documentCodePage_ = st_.codePage = v;
        return;
    case Word::mac: documentCodePage_ = st_.codePage = 10000; return;
    case Word::pc: documentCodePage_ = st_.codePage = 437; return;
    case Word::pca: documentCodePage_ = st_.codePage = 850; return;
    case Word::deff:
        defaultFont_ = v;
        st_.chr.font = v;
        return;
    case Word::paperw:
    case Word::paperh:
    case Word::margl:
    case Word::margr:
    case Word::margt:
    case Word::margb: {
        const int twips = std::clamp(v, 0, kMaxTwips);
        PageSetup &page = result_.page;
        (word == Word::paperw   ? page.paperWidth
         : word == Word::paperh ? page.paperHeight
         : word == Word::margl  ? page.marginLeft
         : word == Word::margr  ? page.marginRight
         : word == Word::margt  ? page.marginTop
                                : page.marginBottom) = twips;
        page.present = true;
        return;
    }
    case Word::headery:
    case Word::footery:
        if (wholeDocument_ && has)
            cursor_.document()->setProperty(headerFooterPositionPropertyName(word == Word::headery ? 1 : 2),
                                            std::clamp(v, 0, kMaxTwips));
        return;
    default:
        if (!tableWord(word, v) && !characterWord(word, has, v))
            paragraphWord(word, has, v);
        return;
    }
}

// The words of a row definition: the row's left edge and gap, and each
// cell's borders, background and gaps before its \cellx.
bool Reader::tableWord(Word word, int v)
{
    RowDefinition &row = rowDefinition_;
    RowDefinition::Cell &cell = row.next;
    switch (word) {
    case Word::trleft: if (!noteDepth_) row.left = clampTwips(v); return true;
    case Word::trgaph: if (!noteDepth_) row.gap = std::clamp(v, 0, kMaxTwips); return true;
    case Word::clbrdrt: case Word::clbrdrl: case Word::clbrdrb: case Word::clbrdrr:
        row.border = RowDefinition::Border::Cell;
        st_.para.borderSide = 0;
        return true;
    case Word::trbrdrt: case Word::trbrdrl: case Word::trbrdrb: case Word::trbrdrr: case Word::trbrdrh:
    case Word::trbrdrv:
        row.border = RowDefinition::Border::Other;
        st_.para.borderSide = 0;
        return true;
    case Word::brdrt: case Word::brdrl: case Word::brdrb: case Word::brdrr: case Word::box:
        row.border = RowDefinition::Border::Other;
        // A paragraph's frame: the words that follow describe this side.
        st_.para.borderSide = word == Word::brdrt   ? kFrameTop
                              : word == Word::brdrl ? kFrameLeft
                              : word == Word::brdrb ? kFrameBottom
                              : word == Word::brdrr ? kFrameRight
                                                    : kFrameSides;
        return true;
    case Word::brdrs:
    case Word::brdrdb:
        if (st_.para.borderSide && noteDepth_ && st_.chr.note > 0) {
            int &bits = notes_[size_t(st_.chr.note - 1)].frameLine;
            bits |= st_.para.borderSide;
            bits = (bits & ~(kFrameSingle | kFrameDouble)) | (word == Word::brdrs ? kFrameSingle : kFrameDouble);
        }
        if (st_.para.borderSide && !noteDepth_) {
            int &bits = st_.para.frameLine;
            bits |= st_.para.borderSide;
            bits = (bits & ~(kFrameSingle | kFrameDouble)) | (word == Word::brdrs ? kFrameSingle : kFrameDouble);
        }
        return true;
    case Word::brdrw:
        if (row.border == RowDefinition::Border::Cell && !noteDepth_)
            cell.border = std::max(cell.border, std::clamp(v, 0, kMaxTwips));
        if (st_.para.borderSide && !noteDepth_) st_.para.frameWidth = std::clamp(v, 0, kMaxTwips);
        return true;
    case Word::brsp:
        if (st_.para.borderSide && !noteDepth_) st_.para.frameSpace = std::clamp(v, 0, kMaxTwips);
        return true;
    case Word::brdrnone:
        if (row.border == RowDefinition::Border::Cell && cell.border < 0)
            cell.border = 0;
        if (st_.para.borderSide) {
            st_.para.frameLine &= ~st_.para.borderSide;
            if (!(st_.para.frameLine & kFrameSides)) st_.para.frameLine = 0;
        }
        return true;
    case Word::clcbpat: if (!noteDepth_) cell.background = std::max(0, v); return true;
    // Word's own reading: \clpadt is the left gap, \clpadl the top one.
    case Word::clpadt: if (!noteDepth_) cell.gapLeft = std::clamp(v, 0, kMaxTwips); return true;
    case Word::clpadl: if (!noteDepth_) cell.gapTop = std::clamp(v, 0, kMaxTwips); return true;
    case Word::clpadr: if (!noteDepth_) cell.gapRight = std::clamp(v, 0, kMaxTwips); return true;
    case Word::clpadb: if (!noteDepth_) cell.gapBottom = std::clamp(v, 0, kMaxTwips); return true;
    default: return false;
    }
}

bool Reader::enterDestination(Dest dest)
{
    if (st_.dest != Dest::Text) {
        skipRestOfGroup();
        return false;
    }
    flushBytes();
    st_.dest = dest;
    return true;
}

bool Reader::destination(Word word)
{
    switch (word) {
    case Word::pntext:
        // The number or bullet the list shows: the list draws its own.
        if (st_.dest == Dest::Text && !noteDepth_) {
            flushBytes();
            listItem_ = true;
        }
        skipRestOfGroup();
        return true;
    case Word::pn:
        enterDestination(Dest::ListNumbering);
        return true;
    case Word::fonttbl:
        st_.dest = Dest::FontTable;
        fontBeingRead_ = -1;
        return true;
    case Word::revtbl:
        if (!enterDestination(Dest::RevisionTable))
            return true;
        revisionAuthors_.clear();
        revisionAuthorBeingRead_.clear();
        formatsChanged();
        return true;
    case Word::colortbl:
        st_.dest = Dest::ColorTable;
        red_ = green_ = blue_ = -1;
        return true;
    case Word::pict:
        if (!enterDestination(Dest::Picture))
            return true;
        picture_ = Picture();
        picture_.depth = int(stack_.size());
        return true;
    case Word::annotation:
    case Word::atnid:
    case Word::atnauthor:
    case Word::atrfstart:
    case Word::atrfend:
    case Word::bkmkstart:
        if (keepPointTarget())
            return true;
        keepRawGroup();
        return true;
    case Word::bkmkend:
        keepRawGroup();
        return true;
    case Word::chatn:
        if (st_.dest == Dest::Text)
            keepRaw(QByteArrayLiteral("\\chatn "));
        return true;
    case Word::info:
        enterDestination(Dest::Info);
        return true;
    case Word::title:
    case Word::subject:
    case Word::author:
    case Word::keywords:
        if (st_.dest != Dest::Info)
            return false;
        st_.dest = Dest::InfoText;
        st_.info = word == Word::title ? 0 : word == Word::subject ? 1 : word == Word::author ? 2 : 3;
        infoTexts_[st_.info].clear();
        return true;
    case Word::creatim:
    case Word::revtim:
        if (st_.dest != Dest::Info)
            return false;
        st_.dest = Dest::InfoTime;
        st_.info = word == Word::creatim ? 0 : 1;
        infoTimes_[st_.info] = {0, 1, 1, 0, 0, 1};
        return true;
    case Word::field:
        fields_.emplace_back();
        st_.field = int(fields_.size()) - 1;
        return true;
    case Word::fldinst:
        if (st_.field < 0 || fields_[size_t(st_.field)].resultBegun) {
            skipRestOfGroup();
            return true;
        }
        flushBytes();
        st_.dest = Dest::FieldInstruction;
        return true;
    case Word::vhlinkfield:
        if (wordOpensGroup_ && st_.dest == Dest::FieldInstruction && st_.field >= 0 &&
            !fields_[size_t(st_.field)].resultBegun)
            fields_[size_t(st_.field)].linkField = true;
        skipRestOfGroup();
        return true;
    case Word::formfield:
        if (st_.dest == Dest::FieldInstruction && st_.field >= 0 && !fields_[size_t(st_.field)].resultBegun)
            fields_[size_t(st_.field)].formfield = takeGroup();
        else
            skipRestOfGroup();
        return true;
    case Word::vhsignature:
        if (st_.dest != Dest::Text) {
            skipRestOfGroup();
            return true;
        }
        keepSignatureField(takeGroup());
        return true;
    case Word::fldrslt:
        flushBytes();
        if (st_.field >= 0) {
            Field &field = fields_[size_t(st_.field)];
            st_.chr.href = hrefOf(field.instruction);
            field.linkField = field.linkField &&
                              field.instruction.trimmed().startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive);
            if (field.linkField) {
                // A quote in the target is written "%22" (it would end the
                // argument), as in a link to a named target.
                if (st_.chr.href >= 0)
                    field.target = hrefs_[size_t(st_.chr.href)];
                field.target.replace(QLatin1String("%22"), QLatin1String("\""));
                field.localLink = field.target.startsWith(QLatin1Char('#')) &&
                                  field.instruction.section(QLatin1Char('"'), 0, 0).contains(QLatin1String("\\l"));
                if (field.localLink)
                    field.target.remove(0, 1);
                st_.chr.href = -1;
            }
            // Any other field keeps its instruction as its data.
            st_.chr.textField = st_.chr.href < 0 ? st_.field : -1;
            field.resultBegun = true;
        }
        st_.dest = Dest::Text;
        return true;
    case Word::shppict:
    case Word::result:
        return true;
    case Word::object:
        // Only the object's shown result is read; the object itself is gone.
        if (st_.dest == Dest::Text)
            result_.droppedContent = true;
        return true;
    case Word::nesttableprops:
        enterDestination(Dest::NestedRowProperties);
        return true;
    case Word::footnote: openNote(NoteKind::Footnote); return true;
    case Word::header: openNote(NoteKind::Header); return true;
    case Word::headerl: openNote(NoteKind::HeaderLeft); return true;
    case Word::headerr: openNote(NoteKind::HeaderRight); return true;
    case Word::headerf: openNote(NoteKind::HeaderFirst); return true;
    case Word::footer: openNote(NoteKind::Footer); return true;
    case Word::footerl: openNote(NoteKind::FooterLeft); return true;
    case Word::footerr: openNote(NoteKind::FooterRight); return true;
    case Word::footerf: openNote(NoteKind::FooterFirst); return true;
    default:
        if (isSkippedDestination(word)) {
            skipRestOfGroup();
            return true;
        }
        return false;
    }
}

void Reader::openNote(NoteKind kind)
{
    if (st_.dest != Dest::Text) {
        skipRestOfGroup();
        return;
    }
    if (noteDepth_ > 0)
        return;  // a note within a note stays part of the outer one's text
    flushBytes();
    // A tab owed to the body goes in before the note starts.
    if (pendingSeparator_)
        startRun();
    const int number = kind == NoteKind::Footnote ? ++footnoteCount_ : 0;
    notes_.push_back({kind, number});
    st_.chr.note = int(notes_.size());
    noteDepth_ = int(stack_.size());
    noteHostInTable_ = paragraphInTable();
}

// The link target of a HYPERLINK field instruction, or -1.
int Reader::hrefOf(const QString &instruction)
{
    const QString inst = instruction.trimmed();
    if (!inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return -1;
    QString target;
    bool local = false;
    const QStringList parts = inst.mid(9).split(QLatin1Char('"'));
    // parts alternate outside and inside quotes: text, "arg", text, ...
    for (int i = 0; i < parts.size(); ++i) {
        if (i % 2 == 0) {
            if (parts[i].contains(QLatin1String("\\l")))
                local = true;
            if (target.isEmpty() && i == 0 && parts.size() == 1)
                target = parts[i].trimmed().section(QLatin1Char(' '), 0, 0);
        } else if (target.isEmpty()) {
            target = parts[i];
            if (local) {
                // A quote in a target's name is written "%22" (it would
                // end the argument); a name is no address to keep encoded.
                target.replace(QLatin1String("%22"), QLatin1String("\""));
                target.prepend(QLatin1Char('#'));
            }
        }
    }
    if (target.isEmpty())
        return -1;
    hrefs_.push_back(target);
    return int(hrefs_.size()) - 1;
}

void Reader::selectFont(int font)
{
    flushBytes();
    st_.chr.font = font;
    const auto it = fonts_.find(font);
    st_.codePage = it != fonts_.end() && it->second.codePage ? it->second.codePage : documentCodePage_;
    st_.symbolFont = SymbolFont::None;
    if (it != fonts_.end() && it->second.symbolCharset) {
        if (it->second.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            st_.symbolFont = SymbolFont::Symbol;
        else if (it->second.name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
            st_.symbolFont = SymbolFont::Wingdings;
    }
}

bool Reader::characterWord(Word w, bool has, int v)
{
    CharState &c = st_.chr;
    const bool on = !has || v != 0;
    switch (w) {
    case Word::b: c.bold = on; return true;
    case Word::i: c.italic = on; return true;
    case Word::cf: c.foreground = v; return true;
    case Word::cb:
    case Word::chcbpat:
    case Word::highlight: c.background = v; return true;
    case Word::caps: c.allCaps = on; return true;
    case Word::scaps: c.smallCaps = on; return true;
    case Word::strike:
    case Word::striked: c.strike = on; return true;
    case Word::v: c.hidden = on; return true;
    case Word::revised:
        if (on) c.revision = RevisionInserted;
        else if (c.revision == RevisionInserted) c.revision = RevisionNone;
        return true;
    case Word::deleted:
        if (on) c.revision = RevisionDeleted;
        else if (c.revision == RevisionDeleted) c.revision = RevisionNone;
        return true;
    case Word::revauth:
    case Word::revauthdel: c.revisionAuthor = std::max(0, v); return true;
    case Word::revdttm:
    case Word::revdttmdel: c.revisionTime = v; return true;
    case Word::dn:
        c.offset = -(has ? std::clamp(v, 0, 200) : 6);
        c.valign = c.offset ? 2 : 0;
        return true;
    case Word::up:
        c.offset = has ? std::clamp(v, 0, 200) : 6;
        c.valign = c.offset ? 1 : 0;
        return true;
    case Word::super: c.valign = 1; c.offset = 0; return true;
    case Word::sub: c.valign = 2; c.offset = 0; return true;
    case Word::nosupersub: c.valign = 0; c.offset = 0; return true;
    case Word::f: selectFont(v); return true;
    case Word::fs: c.halfPoints = std::clamp(has ? v : 24, 2, 3276); return true;
    case Word::plain: {
        const CharState kept = c;
        c = CharState();
        // A field's result stays a link, a note's text stays the note's.
        c.href = kept.href;
        c.textField = kept.textField;
        c.note = kept.note;
        selectFont(defaultFont_);
        return true;
    }
    case Word::ul: c.underline = on ? UlSingle : UlNone; return true;
    case Word::ulnone: c.underline = UlNone; return true;
    case Word::uld: c.underline = on ? UlDotted : UlNone; return true;
    case Word::uldb: c.underline = on ? UlDouble : UlNone; return true;
    case Word::ulw: c.underline = on ? UlWords : UlNone; return true;
    case Word::ulth:
    case Word::ulthd:
    case Word::ulthdash: c.underline = on ? UlThick : UlNone; return true;
    case Word::uldash:
    case Word::ulldash: c.underline = on ? UlDash : UlNone; return true;
    case Word::uldashd: c.underline = on ? UlDashDot : UlNone; return true;
    case Word::uldashdd: c.underline = on ? UlDashDotDot : UlNone; return true;
    case Word::ulwave:
    case Word::ulhwave:
    case Word::ululdbwave: c.underline = on ? UlWave : UlNone; return true;
    default: return false;
    }
}

bool Reader::paragraphWord(Word w, bool has, int v)
{
    ParaState &p = st_.para;
    switch (w) {
    case Word::pard:
        p = ParaState();
        listStyle_ = QTextListFormat::ListDisc;
        return true;
    case Word::intbl: p.inTable = true; return true;
    case Word::ql: case Word::qc: case Word::qr: case Word::qj:
        p.alignment = w == Word::qc ? Qt::AlignHCenter : w == Word::qr ? Qt::AlignRight
                    : w == Word::qj ? Qt::AlignJustify : Qt::AlignLeft;
        if (noteDepth_ && st_.chr.note > 0)
            notes_[size_t(st_.chr.note - 1)].alignment = p.alignment;
        return true;
    case Word::li: p.left = clampTwips(v); return true;
    case Word::ri: p.right = clampTwips(v); return true;
    case Word::fi: p.firstLine = clampTwips(v); return true;
    case Word::sb: p.before = std::clamp(v, 0, kMaxTwips); return true;
    case Word::sa: p.after = std::clamp(v, 0, kMaxTwips); return true;
    case Word::sl: p.lineSpacing = clampTwips(v); return true;
    case Word::slmult: p.lineMultiple = v != 0; return true;
    case Word::pagebb: p.pageBreakBefore = !has || v != 0; return true;
    case Word::tqr: p.nextTabType = QTextOption::RightTab; return true;
    case Word::tqc: p.nextTabType = QTextOption::CenterTab; return true;
    case Word::tqdec: p.nextTabType = QTextOption::DelimiterTab; return true;
    case Word::tx:
    case Word::tb:
        if (p.tabs.size() < 64)
            p.tabs.push_back({std::clamp(v, 0, kMaxTwips), p.nextTabType});
        p.nextTabType = QTextOption::LeftTab;
        return true;
    default: return readTextFrameWord(w, v, p.textFrame);
    }
}

void Reader::binaryData(int length)
{
    if (length < 0) {
        fail(QStringLiteral("A binary block (\\bin) has a negative length."));
        p_ = end_;
        return;
    }
    if (length > end_ - p_) {
        incomplete(QStringLiteral("The rich text ends inside a binary block (\\bin); it is incomplete."));
        p_ = end_;
        return;
    }
    if (st_.dest == Dest::Picture)
        picture_.data.append(p_, length);
    p_ += length;
}

// plain: the bytes are all printable ASCII.
void Reader::text(const char *from, const char *to, bool plain)
{
    if (skipFallback_ > 0) {
        const qsizetype n = std::min<qsizetype>(skipFallback_, to - from);
        from += n;
        skipFallback_ -= int(n);
    }
    if (from == to)
        return;
    groupStart_ = false;
    switch (st_.dest) {
    case Dest::Text:
        // ASCII is the same in every single-byte code page: a run of it goes in at once.
        if (plain && st_.symbolFont == SymbolFont::None && !isDoubleByteCodePage(st_.codePage)) {
            appendPlain(from, to - from);
            return;
        }
        [[fallthrough]];
    case Dest::FieldInstruction:
    case Dest::InfoText:
    case Dest::RevisionTable:
        for (; from < to; ++from)
            appendByte(static_cast<unsigned char>(*from));
        return;
    case Dest::Info:
    case Dest::InfoTime:
        return;
    case Dest::FontTable:
        for (; from < to; ++from) {
            if (*from == ';') {
                if (fontBeingRead_ >= 0)
                    fonts_[fontBeingRead_].name = fonts_[fontBeingRead_].name.trimmed();
                fontBeingRead_ = -1;
                formatsChanged();
            } else if (fontBeingRead_ >= 0) {
                fonts_[fontBeingRead_].name += QChar(ansiToUnicode(static_cast<unsigned char>(*from)));
            }
        }
        return;
    case Dest::ColorTable:
        for (; from < to; ++from) {
            if (*from == ';') {
                colours_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                                       ? QColor()
                                       : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
                red_ = green_ = blue_ = -1;
                formatsChanged();
            }
        }
        return;
    case Dest::Picture:
        for (; from < to; ++from) {
            if (!isHexDigit(*from))
                continue;
            const int h = hexValue(*from);
            if (picture_.highNibble < 0) {
                picture_.highNibble = h;
            } else {
                picture_.data.append(char(picture_.highNibble * 16 + h));
                picture_.highNibble = -1;
            }
        }
        return;
    case Dest::Skip:
    case Dest::NestedRowProperties:
    case Dest::ListNumbering:
        return;
    }
}

void Reader::appendByte(unsigned char b)
{
    if (st_.symbolFont != SymbolFont::None && st_.dest == Dest::Text) {
        if (const char16_t mapped = symbolFontChar(st_.symbolFont, b)) {
            appendMappedSymbol(mapped);
            return;
        }
    }
    // In the double-byte code pages a byte below 0x80 may end a character.
    const bool doubleByte = isDoubleByteCodePage(st_.codePage);
    if (st_.codePage == 1252 || (b < 0x80 && !(doubleByte && !pendingBytes_.isEmpty()))) {
        if (!pendingBytes_.isEmpty())
            flushBytes();
        appendChar(b < 0x80 ? char16_t(b) : ansiToUnicode(b));
        return;
    }
    if (!pendingBytes_.isEmpty() && pendingBytesCodePage_ != st_.codePage)
        flushBytes();
    pendingBytesCodePage_ = st_.codePage;
    pendingBytes_.append(char(b));
}

// A bullet taken from a symbol font is a Unicode character now, which any
// font shows: it goes in the document's font, so that no other program
// looks it up in the symbol font again.
void Reader::appendMappedSymbol(char16_t c)
{
    const int font = st_.chr.font;
    st_.chr.font = defaultFont_;
    appendChar(c);
    st_.chr.font = font;
}

QStringDecoder *Reader::decoder(int codePage)
{
    auto &slot = decoders_[codePage];
    if (!slot)
        slot = std::make_unique<QStringDecoder>(decoderName(codePage).constData());
    return slot->isValid() ? slot.get() : nullptr;
}

void Reader::flushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    const QByteArray bytes = pendingBytes_;
    pendingBytes_.clear();
    QString decoded;
    if (QStringDecoder *d = decoder(pendingBytesCodePage_)) {
        d->resetState();
        decoded = d->decode(bytes);
    } else {
        // A code page Qt does not know: Windows-1252 keeps the text legible.
        decoded = fromAnsi(bytes);
    }
    for (QChar ch : std::as_const(decoded))
        appendChar(ch.unicode());
}

// Opens a run in the current format, or continues the one open, and
// writes a separator owed to it.
inline void Reader::startRun()
{
    if (pendingSeparator_ && !(separatorFormat_ == st_.chr)) {
        // The separator keeps the format of the text it ended.
        const char16_t separator = pendingSeparator_;
        pendingSeparator_ = 0;
        const CharState now = st_.chr;
        st_.chr = separatorFormat_;
        startRun();
        pending_ += QChar(separator);
        st_.chr = now;
    }
    if (pending_.isEmpty() || !(pendingFormat_ == st_.chr)) {
        if (!pending_.isEmpty())
            flushText();
        else
            beginContent();
        pendingFormat_ = st_.chr;
    }
    if (pendingSeparator_) {
        pending_ += QChar(pendingSeparator_);
        pendingSeparator_ = 0;
    }
}

void Reader::appendChar(char16_t c)
{
    if (!pendingBytes_.isEmpty())
        flushBytes();
    if (st_.dest == Dest::FieldInstruction) {
        // An instruction is one line; a control character stands as a blank.
        if (st_.field >= 0) {
            Field &field = fields_[size_t(st_.field)];
            field.instruction += c < 0x20 || c == 0x2028 || c == 0x2029 ? QChar(u' ') : QChar(c);
            if (c == 0x2028)
                field.data += QStringLiteral("\r\n");
            else if (c == u'\t' || (c >= 0x20 && c != 0x2029))
                field.data += QChar(c);
            else
                field.data += QChar(u' ');
        }
        return;
    }
    if (st_.dest == Dest::InfoText) {
        if (st_.info >= 0 && infoTexts_[st_.info].size() < kMaxInfoText && (c >= 0x20 || c == u'\t'))
            infoTexts_[st_.info] += QChar(c);
        return;
    }
    if (st_.dest == Dest::RevisionTable) {
        if (c == u';') {
            if (revisionAuthors_.size() < kMaxRevisionAuthors)
                revisionAuthors_.push_back(revisionAuthorBeingRead_.trimmed());
            revisionAuthorBeingRead_.clear();
        } else if (revisionAuthorBeingRead_.size() < kMaxInfoText && c >= 0x20) {
            revisionAuthorBeingRead_ += QChar(c);
        }
        return;
    }
    if (st_.dest != Dest::Text || !acceptable(c))
        return;
    startRun();
    pending_ += QChar(c);
}

void Reader::appendPlain(const char *from, qsizetype length)
{
    if (!pendingBytes_.isEmpty())
        flushBytes();
    startRun();
    pending_.append(QLatin1StringView(from, length));
}

void Reader::flushText()
{
    if (pending_.isEmpty())
        return;
    if (pendingFormat_.hidden) {
        // One object stands for the hidden run; the run's text is its property.
        if (!hiddenTextHandled_) {
            keepHiddenTextHidden(cursor_.document());
            hiddenTextHandled_ = true;
        }
        QTextCharFormat format = charFormat(pendingFormat_);
        format.setProperty(kHiddenTextProperty, pending_);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    } else if (!pendingTarget_.isEmpty()) {
        QTextCharFormat format = charFormat(pendingFormat_);
        format.setProperty(kTargetNameProperty, pendingTarget_);
        format.setProperty(kTargetIdProperty, newFieldId());
        const qsizetype first = pending_.size() > 1 && pending_[0].isHighSurrogate() ? 2 : 1;
        cursor_.insertText(pending_.left(first), format);
        if (pending_.size() > first)
            cursor_.insertText(pending_.mid(first), charFormat(pendingFormat_));
        pendingTarget_.clear();
    } else {
        cursor_.insertText(pending_, charFormat(pendingFormat_));
    }
    // Emptied, not freed: the next run reuses the room.
    pending_.resize(0);
    contentInBlock_ = true;
}

// A row is open (\trowd) and the paragraph lacks \intbl: it belongs to
// the table when a \cell ends it before a \par does.
bool Reader::cellComesFirst() const
{
    for (const char *q = p_; q < end_; ++q) {
        q = static_cast<const char *>(memchr(q, '\\', size_t(end_ - q)));
        if (!q)
            return false;
        const char *word = q + 1;
        const char *after = word;
        while (after < end_ && isLetter(*after))
            ++after;
        const qsizetype n = after - word;
        if (n == 4 && memcmp(word, "cell", 4) == 0)
            return true;
        if ((n == 3 && (memcmp(word, "par", 3) == 0 || memcmp(word, "row", 3) == 0)) ||
            (n == 4 && (memcmp(word, "sect", 4) == 0 || memcmp(word, "page", 4) == 0)))
            return false;
        if (n == 0 && after < end_)
            ++after;  // an escaped character
        q = after - 1;
    }
    return false;
}

bool Reader::paragraphInTable()
{
    if (noteDepth_)
        return noteHostInTable_;
    if (st_.para.inTable)
        return true;
    if (!rowOpen_)
        return false;
    if (cellGuess_ == CellGuess::Unknown)
        cellGuess_ = cellComesFirst() ? CellGuess::Cell : CellGuess::NotCell;
    return cellGuess_ == CellGuess::Cell;
}

void Reader::insertParagraph()
{
    // The new block gets its paragraph's format now; its end sets it again
    // only when the paragraph's words changed it.  Its character format,
    // which text typed into it takes, is that of its first run.
    CharState run = st_.chr;
    run.hidden = run.autoNumber = false;
    run.note = 0;
    run.href = -1;
    run.textField = -1;
    cursor_.insertBlock(blockFormat(st_.para), charFormat(run));
    blockKnown_ = true;
    blockBreak_ = false;
    blockPara_ = st_.para;
}

// Settles what the last paragraph, cell or row end left open, just before
// something is put into the document.
void Reader::beginContent()
{
    if (paragraphInTable()) {
        if (!table_) {
            // The table goes after the ended paragraph by itself.
            pendingPar_ = false;
            QTextTableFormat format;
            format.setBorder(1);
            format.setCellPadding(std::max<qreal>(1, 108 / kTwipsPerPixel));
            format.setCellSpacing(0);
            const int columns = std::max<int>(1, int(cellRightEdges_.size()));
            if (!cellRightEdges_.empty()) {
                QList<QTextLength> widths;
                int left = 0;
                for (int edge : cellRightEdges_) {
                    widths << QTextLength(QTextLength::FixedLength, std::max(1, edge - left) / kTwipsPerPixel);
                    left = edge;
                }
                format.setColumnWidthConstraints(widths);
            }
            table_ = cursor_.insertTable(1, columns, format);
            tablesMade_.emplace_back(table_);
            applyRowDefinition(table_, 0, rowDefinition_, colours_);
            row_ = column_ = 0;
            pendingCell_ = rowEnded_ = false;
            cursor_ = table_->cellAt(0, 0).firstCursorPosition();
            blockKnown_ = false;
        } else if (rowEnded_) {
            table_->appendRows(1);
            ++row_;
            column_ = 0;
            const int wanted = std::min<int>(kMaxColumns, int(cellRightEdges_.size()));
            if (wanted > table_->columns())
                table_->appendColumns(wanted - table_->columns());
            applyRowDefinition(table_, row_, rowDefinition_, colours_);
            cursor_ = table_->cellAt(row_, 0).firstCursorPosition();
            rowEnded_ = pendingCell_ = pendingPar_ = false;
            blockKnown_ = false;
        } else if (pendingCell_) {
            if (column_ + 1 < kMaxColumns) {
                ++column_;
                if (column_ >= table_->columns())
                    table_->appendColumns(1);
                cursor_ = table_->cellAt(row_, column_).firstCursorPosition();
                blockKnown_ = false;
            } else {
                cursor_.insertText(QStringLiteral("\t"));
            }
            pendingCell_ = pendingPar_ = false;
        } else if (pendingPar_) {
            insertParagraph();
            pendingPar_ = false;
        }
    } else {
        if (table_)
            closeTable();
        if (pendingPar_) {
            insertParagraph();
            pendingPar_ = false;
        }
    }
    if (pageBreakNext_) {
        pageBreakHere_ = true;
        pageBreakNext_ = false;
    }
    if (sectionNext_) {
        sectionHere_ = sectionNext_;
        sectionNext_ = 0;
    }
}

void Reader::closeTable()
{
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    table_ = nullptr;
    pendingCell_ = rowEnded_ = pendingPar_ = false;
    blockKnown_ = false;
}

void Reader::applyBlockFormat()
{
    if (blockKnown_ && !pageBreakHere_ && !sectionHere_ && !blockBreak_ && blockPara_ == st_.para)
        return;
    if (pageBreakHere_ || sectionHere_) {
        QTextBlockFormat format = blockFormat(st_.para);
        if (pageBreakHere_ || sectionHere_ == kSectionNewPage)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (sectionHere_)
            format.setProperty(kSectionBreakProperty, sectionHere_);
        cursor_.setBlockFormat(format);
    } else {
        cursor_.setBlockFormat(blockFormat(st_.para));
    }
    blockKnown_ = true;
    blockBreak_ = pageBreakHere_ || sectionHere_;
    blockPara_ = st_.para;
    pageBreakHere_ = false;
    sectionHere_ = 0;
}

// The paragraph at the cursor joins the list of the paragraph before it
// when that one is of its kind, or begins a list; any other paragraph
// stands in none.
void Reader::applyListItem()
{
    QTextBlock block = cursor_.block();
    const bool item = listItem_;
    listItem_ = false;
    QTextList *own = block.textList();
    if (!item) {
        if (own)
            own->remove(block);
        return;
    }
    if (own && own->format().style() == listStyle_)
        return;
    if (own)
        own->remove(block);
    const QTextBlock before = block.previous();
    QTextList *previous = before.isValid() ? before.textList() : nullptr;
    if (previous && previous->format().style() == listStyle_) {
        previous->add(block);
        return;
    }
    QTextListFormat format;
    format.setStyle(listStyle_);
    cursor_.createList(format);
}

void Reader::endParagraph()
{
    flushBytes();
    if (st_.dest != Dest::Text)
        return;
    if (noteDepth_) {
        oweSeparator(0x2028);
        return;
    }
    endBlock();
    pendingPar_ = true;
}

// The paragraph at the cursor ends, as a paragraph or as a cell: its text
// goes in and it takes its properties.
void Reader::endBlock()
{
    flushText();
    pendingSeparator_ = 0;
    beginContent();
    applyBlockFormat();
    applyListItem();
    contentInBlock_ = false;
    cellGuess_ = CellGuess::Unknown;
}

// A separator is owed to the text that follows: a note's paragraph break
// (a line separator), or the tab after a nested table's cell.  One already
// owed goes in first.
void Reader::oweSeparator(char16_t separator)
{
    flushBytes();
    if (st_.dest != Dest::Text)
        return;
    if (pendingSeparator_)
        startRun();
    pendingSeparator_ = separator;
    separatorFormat_ = st_.chr;
}

void Reader::endCell()
{
    flushBytes();
    if (st_.dest != Dest::Text)
        return;
    // A cell end always belongs to a table, even when \intbl is missing.
    st_.para.inTable = true;
    endBlock();
    pendingCell_ = true;
}

void Reader::endNestedRow()
{
    flushBytes();
    pendingSeparator_ = 0;
    const Dest dest = st_.dest;
    if (dest == Dest::NestedRowProperties)
        st_.dest = Dest::Text;
    endParagraph();
    st_.dest = dest;
}

void Reader::endRow()
{
    flushBytes();
    flushText();
    pendingSeparator_ = 0;
    rowOpen_ = false;
    cellGuess_ = CellGuess::Unknown;
    if (!table_)
        return;
    rowEnded_ = true;
    pendingCell_ = pendingPar_ = false;
}

void Reader::insertPicture()
{
    const Picture pic = std::move(picture_);
    picture_ = Picture();
    if (pic.data.isEmpty())
        return;
    QImage image;
    if (pic.kind != Picture::Other)
        image.loadFromData(pic.data, pic.kind == Picture::Png ? "PNG" : pic.kind == Picture::Jpeg ? "JPEG" : nullptr);
    if (image.isNull()) {
        result_.droppedContent = true;
        return;
    }
    // Named by content, so a picture pasted twice is kept once.
    const QString name = QStringLiteral("rtfimage:/") +
                         QString::fromLatin1(QCryptographicHash::hash(pic.data, QCryptographicHash::Md5).toHex()) +
                         (pic.kind == Picture::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    // The picture belongs to the group around \pict.
    const State saved = st_;
    st_ = stack_.back();
    st_.dest = Dest::Text;
    if (pendingSeparator_)
        startRun();
    flushText();
    beginContent();
    cursor_.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    const qreal width = pic.widthGoal > 0 ? pic.widthGoal / kTwipsPerPixel : image.width();
    const qreal height = pic.heightGoal > 0 ? pic.heightGoal / kTwipsPerPixel : image.height();
    format.setWidth(width * pic.scaleX / 100.0);
    format.setHeight(height * pic.scaleY / 100.0);
    if (st_.chr.note > 0) {
        format.setProperty(kNoteKindProperty, int(notes_[size_t(st_.chr.note - 1)].kind));
        format.setProperty(kNoteSerialProperty, st_.chr.note);
    }
    cursor_.insertImage(format);
    contentInBlock_ = true;
    st_ = saved;
}

// The font, colour and note tables a format refers to have changed.
void Reader::formatsChanged()
{
    charFormats_.clear();
    lastState_ = nullptr;
    lastFormat_ = nullptr;
}

const QTextCharFormat &Reader::charFormat(const CharState &s)
{
    if (lastState_ && *lastState_ == s)
        return *lastFormat_;
    auto it = charFormats_.find(s);
    if (it == charFormats_.end())
        it = charFormats_.emplace(s, makeCharFormat(s)).first;
    // Elements of an unordered_map stay where they are while others are added.
    lastState_ = &it->first;
    lastFormat_ = &it->second;
    return it->second;
}

QTextCharFormat Reader::makeCharFormat(const CharState &s) const
{
    QTextCharFormat f;
    const auto font = fonts_.find(s.font);
    if (font != fonts_.end() && !font->second.name.isEmpty())
        f.setFontFamilies({font->second.name});
    f.setFontPointSize(s.halfPoints / 2.0);
    if (s.bold)
        f.setFontWeight(QFont::Bold);
    if (s.italic)
        f.setFontItalic(true);
    if (s.strike)
        f.setFontStrikeOut(true);
    if (s.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    else if (s.allCaps)
        f.setFontCapitalization(QFont::AllUppercase);
    switch (s.underline) {
    case UlNone: break;
    case UlSingle: f.setUnderlineStyle(QTextCharFormat::SingleUnderline); break;
    case UlDouble:
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setProperty(kUnderlineKindProperty, int(UnderlineKind::Double));
        break;
    case UlWords:
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setProperty(kUnderlineKindProperty, int(UnderlineKind::Words));
        break;
    case UlThick:
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        f.setProperty(kUnderlineKindProperty, int(UnderlineKind::Thick));
        break;
    case UlDotted: f.setUnderlineStyle(QTextCharFormat::DotLine); break;
    case UlDash: f.setUnderlineStyle(QTextCharFormat::DashUnderline); break;
    case UlDashDot: f.setUnderlineStyle(QTextCharFormat::DashDotLine); break;
    case UlDashDotDot: f.setUnderlineStyle(QTextCharFormat::DashDotDotLine); break;
    case UlWave: f.setUnderlineStyle(QTextCharFormat::WaveUnderline); break;
    }
    if (s.foreground >= 0 && size_t(s.foreground) < colours_.size() && colours_[size_t(s.foreground)].isValid())
        f.setForeground(colours_[size_t(s.foreground)]);
    if (s.background >= 0 && size_t(s.background) < colours_.size() && colours_[size_t(s.background)].isValid())
        f.setBackground(colours_[size_t(s.background)]);
    if (s.valign == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (s.valign == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (s.offset != 0)
        f.setProperty(kBaselineOffsetProperty, s.offset);
    if (s.href >= 0) {
        f.setAnchor(true);
        f.setAnchorHref(hrefs_[size_t(s.href)]);
    }
    if (s.textField >= 0 && size_t(s.textField) < fields_.size()) {
        Field &field = fields_[size_t(s.textField)];
        if (!field.id)
            field.id = newFieldId();
        f.setProperty(kFieldIdProperty, field.id);
        if (field.linkField) {
            f.setProperty(kFieldTypeProperty, field.localLink ? 2 : 1);
            f.setProperty(kFieldDataProperty, field.localLink ? field.target : QString());
            f.setProperty(kFieldTypeDataProperty, field.target);
        } else if (const FormField form = formFieldFromRtf(field.instruction, field.formfield, QString());
                   form.type) {
            f.setProperty(kFieldTypeProperty, form.type);
            f.setProperty(kFieldDataProperty, formFieldData(form));
        } else {
            f.setProperty(kFieldTypeProperty, 0);
            f.setProperty(kFieldDataProperty, field.data);
        }
    }
    if (s.revision != RevisionNone) {
        // Index 0 of the table is its "Unknown", which no name stands for.
        const size_t author = size_t(s.revisionAuthor);
        const QString name = author > 0 && author < revisionAuthors_.size() ? revisionAuthors_[author] : QString();
        const QDateTime time = fromPackedTime(qint64(uint32_t(s.revisionTime) & 0x1FFFFFFFu));
        f.merge(revisionMarking(RevisionKind(s.revision), name, time, f));
    }
    if (s.note > 0) {
        const Note &note = notes_[size_t(s.note - 1)];
        f.setProperty(kNoteKindProperty, int(note.kind));
        f.setProperty(kNoteSerialProperty, s.note);
        if (note.alignment != Qt::AlignLeft)
            f.setProperty(kNoteAlignmentProperty, int(note.alignment));
        if (note.frameLine & kFrameSides)
            f.setProperty(kNoteFrameProperty, note.frameLine);
    }
    if (s.autoNumber)
        f.setProperty(kAutoNumberProperty, true);
    if (s.hidden)
        f.setObjectType(kHiddenTextObject);
    return f;
}

const QTextBlockFormat &Reader::blockFormat(const ParaState &p)
{
    auto it = blockFormats_.find(p);
    if (it != blockFormats_.end())
        return it->second;
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    if (p.left)
        f.setLeftMargin(p.left / kTwipsPerPixel);
    if (p.right)
        f.setRightMargin(p.right / kTwipsPerPixel);
    if (p.firstLine)
        f.setTextIndent(p.firstLine / kTwipsPerPixel);
    if (p.before)
        f.setTopMargin(p.before / kTwipsPerPixel);
    if (p.after)
        f.setBottomMargin(p.after / kTwipsPerPixel);
    if (p.lineSpacing != 0) {
        if (p.lineMultiple && p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const TabStop &t : p.tabs)
            tabs << QTextOption::Tab(t.twips / kTwipsPerPixel, t.type);
        f.setTabPositions(tabs);
    }
    if (p.pageBreakBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.frameLine & kFrameSides) {
        f.setProperty(kFrameLineProperty, p.frameLine);
        if (p.frameWidth > 0) f.setProperty(kFrameWidthProperty, p.frameWidth);
        if (p.frameSpace > 0) f.setProperty(kFrameSpaceProperty, p.frameSpace);
    }
    markTextFrameBlock(f, p.inTable ? TextFrameWords() : p.textFrame);
    return blockFormats_.emplace(p, f).first->second;
}

}  // namespace

bool looksLikeRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && isBlank(bytes[i]))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

QByteArray heldRtfBytes(const QString &rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    for (qsizetype i = 0; i < rtf.size();) {
        if (rtf[i].unicode() < 0x80) {
            out += char(rtf[i++].unicode());
            continue;
        }
        // A group of its own keeps the one-character fallback from
        // swallowing text where the note counts \uc otherwise; a surrogate
        // pair stays within one group.
        out += "{\\uc1";
        for (; i < rtf.size() && rtf[i].unicode() >= 0x80; ++i)
            out += "\\u" + QByteArray::number(qint16(rtf[i].unicode())) + '?';
        out += '}';
    }
    return out;
}

ReadResult read(const QByteArray &rtf, QTextDocument *into)
{
    into->clear();
    // A header distance of the text read before is none of this one's.
    into->setProperty(headerFooterPositionPropertyName(1), QVariant());
    into->setProperty(headerFooterPositionPropertyName(2), QVariant());
    const bool undo = into->isUndoRedoEnabled();
    into->setUndoRedoEnabled(false);
    QTextCursor cursor(into);
    cursor.beginEditBlock();
    Reader reader(cursor, true);
    ReadResult result = reader.run(rtf);
    cursor.endEditBlock();
    // Once the text is in and laid out as blocks, tables and frames.
    gatherTextFrames(*into);
    into->setUndoRedoEnabled(undo);
    setDocumentInfo(*into, result.info);
    return result;
}

ReadResult insert(const QByteArray &rtf, QTextCursor &at)
{
    at.beginEditBlock();
    if (at.hasSelection())
        at.removeSelectedText();
    Reader reader(at, false);
    ReadResult result = reader.run(rtf);
    at.endEditBlock();
    gatherTextFrames(*at.document());
    return result;
}

}  // namespace vh::rtf
