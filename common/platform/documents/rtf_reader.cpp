#include "common/platform/documents/rtf_codec.h"

#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {

namespace {

// Deeper nesting than this is not found in real documents; it bounds the
// state stack against crafted input.
constexpr int kMaxDepth = 400;
// Word's own limit; more cells in a row are merged into the last one.
constexpr int kMaxColumns = 63;
// Lengths beyond 100 inches are taken as 100 inches.
constexpr int kMaxTwips = 144000;

int clampTwips(int v) { return std::clamp(v, -kMaxTwips, kMaxTwips); }

enum class Dest { Text, Skip, FontTable, ColorTable, Picture, FieldInstruction };

enum Underline : unsigned char { UlNone, UlSingle, UlDouble, UlWords, UlThick, UlDotted, UlDash, UlDashDot, UlDashDotDot, UlWave };

struct CharState {
    int font = -1;
    int halfPoints = 24;
    int foreground = -1;
    int background = -1;
    int offset = 0;  // half-points, \up positive, \dn negative
    int href = -1;
    unsigned char underline = UlNone;
    unsigned char valign = 0;  // 1 superscript, 2 subscript
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool smallCaps = false;
    bool allCaps = false;
    bool operator==(const CharState &) const = default;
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
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<TabStop> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool operator==(const ParaState &o) const
    {
        return left == o.left && right == o.right && firstLine == o.firstLine && before == o.before &&
               after == o.after && lineSpacing == o.lineSpacing && lineMultiple == o.lineMultiple &&
               pageBreakBefore == o.pageBreakBefore && alignment == o.alignment && tabs == o.tabs;
    }
};

struct State {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int codePage = 1252;
    int uc = 1;
    int field = -1;
};

struct Font {
    QString name;
    int codePage = 0;  // 0: the document's
};

struct Field {
    QString instruction;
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

class Reader {
public:
    Reader(QTextCursor &cursor, bool wholeDocument) : cursor_(cursor), wholeDocument_(wholeDocument) {}

    ReadResult run(const QByteArray &rtf);

private:
    // lexing
    void controlWord();
    void controlSymbol(char c);
    void text(const char *from, const char *to);
    void openGroup();
    void closeGroup();
    void skipRestOfGroup();
    void fail(const QString &message);

    // control words by kind
    bool destination(const QByteArray &word);
    bool characterWord(const QByteArray &word, bool has, int value);
    bool paragraphWord(const QByteArray &word, bool has, int value);
    void binaryData(int length);

    // output
    void appendChar(char16_t c);
    void appendByte(unsigned char b);
    void flushBytes();
    void flushText();
    void beginContent();
    void endParagraph();
    void endCell();
    void endRow();
    void closeTable();
    void insertPicture();
    void applyBlockFormat();
    QTextCharFormat charFormat(const CharState &s);
    QTextBlockFormat blockFormat(const ParaState &p) const;
    QStringDecoder *decoder(int codePage);
    int hrefOf(const QString &instruction);

    QTextCursor &cursor_;
    bool wholeDocument_;
    ReadResult result_;
    bool failed_ = false;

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
    std::vector<Field> fields_;
    std::vector<QString> hrefs_;
    Picture picture_;

    QString pending_;
    CharState pendingFormat_;
    QByteArray pendingBytes_;
    int pendingBytesCodePage_ = 0;
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;

    bool cachedValid_ = false;
    CharState cachedState_;
    QTextCharFormat cachedFormat_;

    // paragraph and table structure
    bool pendingPar_ = false;
    bool contentInBlock_ = false;
    bool pageBreakNext_ = false;
    bool pageBreakHere_ = false;
    bool rootClosed_ = false;
    QTextTable *table_ = nullptr;
    int row_ = 0, column_ = 0;
    bool pendingCell_ = false;
    bool rowEnded_ = false;
    std::vector<int> cellRightEdges_;
};

void Reader::fail(const QString &message)
{
    if (!failed_) {
        failed_ = true;
        result_.ok = false;
        result_.error = message;
    }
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
    bool closed = false;
    while (p_ < end_ && !failed_ && !rootClosed_) {
        const char c = *p_;
        if (c == '{') {
            ++p_;
            openGroup();
        } else if (c == '}') {
            ++p_;
            if (stack_.size() <= 1) {
                // The root group keeps its state for the last paragraph;
                // whatever follows it is not part of the document.
                flushBytes();
                closed = true;
                break;
            }
            closeGroup();
        } else if (c == '\\') {
            ++p_;
            if (p_ >= end_)
                break;
            if ((*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z'))
                controlWord();
            else
                controlSymbol(*p_++);
        } else if (c == '\r' || c == '\n') {
            ++p_;
        } else if (c == '\0') {
            fail(QStringLiteral("The file holds binary data at byte %1 and is not rich text.")
                     .arg(p_ - rtf.constData()));
        } else {
            const char *q = p_;
            while (q < end_ && *q != '\\' && *q != '{' && *q != '}' && *q != '\r' && *q != '\n' && *q != '\0')
                ++q;
            text(p_, q);
            p_ = q;
        }
    }
    if (!closed && !rootClosed_ && !failed_)
        fail(QStringLiteral("The rich text ends before all of its groups are closed; it is incomplete."));

    flushBytes();
    flushText();
    // An unended last paragraph takes the properties in force at the end;
    // an ended one has had its own already.
    if (!pendingPar_ && !pendingCell_ && !rowEnded_ && (contentInBlock_ || wholeDocument_))
        applyBlockFormat();
    return result_;
}

void Reader::openGroup()
{
    flushBytes();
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
    if (st_.dest == Dest::Picture && picture_.depth == int(stack_.size()))
        insertPicture();
    if (st_.dest == Dest::FontTable && fontBeingRead_ >= 0 && stack_.back().dest != Dest::FontTable) {
        // A last font entry without its ';'.
        fonts_[fontBeingRead_].name = fonts_[fontBeingRead_].name.trimmed();
        fontBeingRead_ = -1;
    }
    st_ = stack_.back();
    stack_.pop_back();
    rootClosed_ = stack_.empty();
    groupStart_ = false;
    starred_ = false;
    skipFallback_ = 0;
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
                if (negative || n > end_ - p_) {
                    fail(QStringLiteral("A binary block (\\bin) is longer than the rest of the file."));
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
        if (st_.dest == Dest::Text || st_.dest == Dest::FieldInstruction)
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
    while (p_ < end_ && ((*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z')) && p_ - start < 32)
        ++p_;
    const QByteArray word = QByteArray::fromRawData(start, p_ - start);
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

    if (word == "bin") {
        binaryData(has ? v : 0);
        return;
    }
    const bool atStart = groupStart_;
    groupStart_ = false;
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
    if (st_.dest == Dest::FontTable) {
        if (word == "f" && has) {
            fontBeingRead_ = v;
            fonts_[v];
        } else if (word == "fcharset" && fontBeingRead_ >= 0) {
            fonts_[fontBeingRead_].codePage = codePageOfCharset(v);
        } else if (word == "cpg" && fontBeingRead_ >= 0 && v > 0) {
            fonts_[fontBeingRead_].codePage = v;
        }
        return;
    }
    if (st_.dest == Dest::ColorTable) {
        if (word == "red")
            red_ = std::clamp(v, 0, 255);
        else if (word == "green")
            green_ = std::clamp(v, 0, 255);
        else if (word == "blue")
            blue_ = std::clamp(v, 0, 255);
        return;
    }
    if (st_.dest == Dest::Picture) {
        if (word == "pngblip")
            picture_.kind = Picture::Png;
        else if (word == "jpegblip")
            picture_.kind = Picture::Jpeg;
        else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "dibitmap" || word == "wbitmap")
            picture_.kind = Picture::Other;
        else if (word == "picwgoal")
            picture_.widthGoal = std::clamp(v, 0, kMaxTwips);
        else if (word == "pichgoal")
            picture_.heightGoal = std::clamp(v, 0, kMaxTwips);
        else if (word == "picscalex")
            picture_.scaleX = std::clamp(v, 1, 1000);
        else if (word == "picscaley")
            picture_.scaleY = std::clamp(v, 1, 1000);
        return;
    }
    if (st_.dest == Dest::Skip)
        return;

    if (word == "u") {
        flushBytes();
        appendChar(char16_t(v < 0 ? v + 65536 : v));
        skipFallback_ = st_.uc;
        return;
    }
    if (word == "uc") {
        st_.uc = std::clamp(v, 0, 16);
        return;
    }
    if (characterWord(word, has, v) || paragraphWord(word, has, v))
        return;

    if (word == "par" || word == "sect") {
        endParagraph();
    } else if (word == "line") {
        appendChar(0x2028);
    } else if (word == "page") {
        endParagraph();
        // Only the paragraph after the break starts on a new page.
        pageBreakNext_ = true;
    } else if (word == "tab") {
        appendChar(u'\t');
    } else if (word == "cell" || word == "nestcell") {
        if (word == "cell")
            endCell();
        else
            appendChar(u'\t');
    } else if (word == "row") {
        endRow();
    } else if (word == "nestrow") {
        endParagraph();
    } else if (word == "trowd") {
        cellRightEdges_.clear();
    } else if (word == "cellx") {
        if (cellRightEdges_.size() < size_t(kMaxColumns))
            cellRightEdges_.push_back(clampTwips(v));
    } else if (word == "emdash") {
        appendChar(0x2014);
    } else if (word == "endash") {
        appendChar(0x2013);
    } else if (word == "emspace") {
        appendChar(0x2003);
    } else if (word == "enspace") {
        appendChar(0x2002);
    } else if (word == "bullet") {
        appendChar(0x2022);
    } else if (word == "lquote") {
        appendChar(0x2018);
    } else if (word == "rquote") {
        appendChar(0x2019);
    } else if (word == "ldblquote") {
        appendChar(0x201C);
    } else if (word == "rdblquote") {
        appendChar(0x201D);
    } else if (word == "ansi") {
        documentCodePage_ = st_.codePage = 1252;
    } else if (word == "ansicpg" && v > 0) {
        documentCodePage_ = st_.codePage = v;
    } else if (word == "mac") {
        documentCodePage_ = st_.codePage = 10000;
    } else if (word == "pc") {
        documentCodePage_ = st_.codePage = 437;
    } else if (word == "pca") {
        documentCodePage_ = st_.codePage = 850;
    } else if (word == "deff") {
        defaultFont_ = v;
        st_.chr.font = v;
    } else if (word == "paperw" || word == "paperh" || word == "margl" || word == "margr" || word == "margt" ||
               word == "margb") {
        const int twips = std::clamp(v, 0, kMaxTwips);
        PageSetup &page = result_.page;
        (word == "paperw"   ? page.paperWidth
         : word == "paperh" ? page.paperHeight
         : word == "margl"  ? page.marginLeft
         : word == "margr"  ? page.marginRight
         : word == "margt"  ? page.marginTop
                            : page.marginBottom) = twips;
        page.present = true;
    }
}

bool Reader::destination(const QByteArray &word)
{
    static const char *const skipped[] = {
        "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "annotation", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "filetbl", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
        "nonshppict", "picprop", "objdata", "objclass", "generator", "pgdsctbl", "xe", "tc", "template",
        "docvar", "userprops", "private", "mmathPr", "fldtype", "shpinst", "pntext_skip"};
    if (word == "fonttbl") {
        st_.dest = Dest::FontTable;
        fontBeingRead_ = -1;
        return true;
    }
    if (word == "colortbl") {
        st_.dest = Dest::ColorTable;
        red_ = green_ = blue_ = -1;
        return true;
    }
    if (word == "pict") {
        if (st_.dest != Dest::Text) {
            skipRestOfGroup();
            return true;
        }
        flushBytes();
        st_.dest = Dest::Picture;
        picture_ = Picture();
        picture_.depth = int(stack_.size());
        return true;
    }
    if (word == "field") {
        fields_.emplace_back();
        st_.field = int(fields_.size()) - 1;
        return true;
    }
    if (word == "fldinst") {
        if (st_.field < 0) {
            skipRestOfGroup();
            return true;
        }
        flushBytes();
        st_.dest = Dest::FieldInstruction;
        return true;
    }
    if (word == "fldrslt") {
        flushBytes();
        if (st_.field >= 0)
            st_.chr.href = hrefOf(fields_[size_t(st_.field)].instruction);
        st_.dest = Dest::Text;
        return true;
    }
    if (word == "shppict" || word == "result" || word == "object")
        return true;
    for (const char *s : skipped) {
        if (word == s) {
            skipRestOfGroup();
            return true;
        }
    }
    return false;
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
            if (local)
                target.prepend(QLatin1Char('#'));
        }
    }
    if (target.isEmpty())
        return -1;
    hrefs_.push_back(target);
    return int(hrefs_.size()) - 1;
}

bool Reader::characterWord(const QByteArray &w, bool has, int v)
{
    CharState &c = st_.chr;
    const bool on = !has || v != 0;
    switch (w[0]) {
    case 'b':
        if (w == "b") { c.bold = on; return true; }
        break;
    case 'c':
        if (w == "cf") { c.foreground = v; return true; }
        if (w == "cb" || w == "chcbpat") { c.background = v; return true; }
        if (w == "caps") { c.allCaps = on; return true; }
        break;
    case 'd':
        if (w == "dn") { c.offset = -(has ? std::clamp(v, 0, 200) : 6); c.valign = c.offset ? 2 : 0; return true; }
        break;
    case 'f':
        if (w == "f") {
            flushBytes();
            c.font = v;
            const auto it = fonts_.find(v);
            st_.codePage = it != fonts_.end() && it->second.codePage ? it->second.codePage : documentCodePage_;
            return true;
        }
        if (w == "fs") { c.halfPoints = std::clamp(has ? v : 24, 2, 3276); return true; }
        break;
    case 'h':
        if (w == "highlight") { c.background = v; return true; }
        break;
    case 'i':
        if (w == "i") { c.italic = on; return true; }
        break;
    case 'n':
        if (w == "nosupersub") { c.valign = 0; c.offset = 0; return true; }
        break;
    case 'p':
        if (w == "plain") {
            flushBytes();
            const int href = c.href;
            c = CharState();
            c.font = defaultFont_;
            c.href = href;  // a field's result stays a link
            const auto it = fonts_.find(defaultFont_);
            st_.codePage = it != fonts_.end() && it->second.codePage ? it->second.codePage : documentCodePage_;
            return true;
        }
        break;
    case 's':
        if (w == "strike" || w == "striked") { c.strike = on; return true; }
        if (w == "scaps") { c.smallCaps = on; return true; }
        if (w == "super") { c.valign = 1; c.offset = 0; return true; }
        if (w == "sub") { c.valign = 2; c.offset = 0; return true; }
        break;
    case 'u':
        if (w == "ul") { c.underline = on ? UlSingle : UlNone; return true; }
        if (w == "ulnone") { c.underline = UlNone; return true; }
        if (w == "uld") { c.underline = on ? UlDotted : UlNone; return true; }
        if (w == "uldb") { c.underline = on ? UlDouble : UlNone; return true; }
        if (w == "ulw") { c.underline = on ? UlWords : UlNone; return true; }
        if (w == "ulth" || w == "ulthd" || w == "ulthdash") { c.underline = on ? UlThick : UlNone; return true; }
        if (w == "uldash" || w == "ulldash") { c.underline = on ? UlDash : UlNone; return true; }
        if (w == "uldashd") { c.underline = on ? UlDashDot : UlNone; return true; }
        if (w == "uldashdd") { c.underline = on ? UlDashDotDot : UlNone; return true; }
        if (w == "ulwave" || w == "ulhwave" || w == "ululdbwave") { c.underline = on ? UlWave : UlNone; return true; }
        if (w == "up") { c.offset = has ? std::clamp(v, 0, 200) : 6; c.valign = c.offset ? 1 : 0; return true; }
        break;
    default:
        break;
    }
    return false;
}

bool Reader::paragraphWord(const QByteArray &w, bool has, int v)
{
    ParaState &p = st_.para;
    if (w == "pard") {
        p = ParaState();
        return true;
    }
    if (w == "intbl") { p.inTable = true; return true; }
    if (w == "ql") { p.alignment = Qt::AlignLeft; return true; }
    if (w == "qc") { p.alignment = Qt::AlignHCenter; return true; }
    if (w == "qr") { p.alignment = Qt::AlignRight; return true; }
    if (w == "qj") { p.alignment = Qt::AlignJustify; return true; }
    if (w == "li") { p.left = clampTwips(v); return true; }
    if (w == "ri") { p.right = clampTwips(v); return true; }
    if (w == "fi") { p.firstLine = clampTwips(v); return true; }
    if (w == "sb") { p.before = std::clamp(v, 0, kMaxTwips); return true; }
    if (w == "sa") { p.after = std::clamp(v, 0, kMaxTwips); return true; }
    if (w == "sl") { p.lineSpacing = clampTwips(v); return true; }
    if (w == "slmult") { p.lineMultiple = v != 0; return true; }
    if (w == "pagebb") { p.pageBreakBefore = !has || v != 0; return true; }
    if (w == "tqr") { p.nextTabType = QTextOption::RightTab; return true; }
    if (w == "tqc") { p.nextTabType = QTextOption::CenterTab; return true; }
    if (w == "tqdec") { p.nextTabType = QTextOption::DelimiterTab; return true; }
    if (w == "tx" || w == "tb") {
        if (p.tabs.size() < 64)
            p.tabs.push_back({std::clamp(v, 0, kMaxTwips), p.nextTabType});
        p.nextTabType = QTextOption::LeftTab;
        return true;
    }
    return false;
}

void Reader::binaryData(int length)
{
    if (length < 0 || length > end_ - p_) {
        fail(QStringLiteral("A binary block (\\bin) is longer than the rest of the file."));
        p_ = end_;
        return;
    }
    if (st_.dest == Dest::Picture)
        picture_.data.append(p_, length);
    p_ += length;
}

void Reader::text(const char *from, const char *to)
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
    case Dest::FieldInstruction:
        for (; from < to; ++from)
            appendByte(static_cast<unsigned char>(*from));
        return;
    case Dest::FontTable:
        for (; from < to; ++from) {
            if (*from == ';') {
                if (fontBeingRead_ >= 0)
                    fonts_[fontBeingRead_].name = fonts_[fontBeingRead_].name.trimmed();
                fontBeingRead_ = -1;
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
        return;
    }
}

void Reader::appendByte(unsigned char b)
{
    // In the double-byte code pages a byte below 0x80 may end a character.
    const bool doubleByte = st_.codePage == 932 || st_.codePage == 936 || st_.codePage == 949 || st_.codePage == 950;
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

void Reader::appendChar(char16_t c)
{
    if (!pendingBytes_.isEmpty())
        flushBytes();
    if (st_.dest == Dest::FieldInstruction) {
        if (st_.field >= 0)
            fields_[size_t(st_.field)].instruction += QChar(c);
        return;
    }
    if (st_.dest != Dest::Text || !acceptable(c))
        return;
    if (pending_.isEmpty() || !(pendingFormat_ == st_.chr)) {
        if (!pending_.isEmpty())
            flushText();
        else
            beginContent();
        pendingFormat_ = st_.chr;
    }
    pending_ += QChar(c);
}

void Reader::flushText()
{
    if (pending_.isEmpty())
        return;
    cursor_.insertText(pending_, charFormat(pendingFormat_));
    pending_.clear();
    contentInBlock_ = true;
}

// Settles what the last paragraph, cell or row end left open, just before
// something is put into the document.
void Reader::beginContent()
{
    if (st_.para.inTable) {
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
            row_ = column_ = 0;
            pendingCell_ = rowEnded_ = false;
            cursor_ = table_->cellAt(0, 0).firstCursorPosition();
        } else if (rowEnded_) {
            table_->appendRows(1);
            ++row_;
            column_ = 0;
            const int wanted = std::min<int>(kMaxColumns, int(cellRightEdges_.size()));
            if (wanted > table_->columns())
                table_->appendColumns(wanted - table_->columns());
            cursor_ = table_->cellAt(row_, 0).firstCursorPosition();
            rowEnded_ = pendingCell_ = pendingPar_ = false;
        } else if (pendingCell_) {
            if (column_ + 1 < kMaxColumns) {
                ++column_;
                if (column_ >= table_->columns())
                    table_->appendColumns(1);
                cursor_ = table_->cellAt(row_, column_).firstCursorPosition();
            } else {
                cursor_.insertText(QStringLiteral("\t"));
            }
            pendingCell_ = pendingPar_ = false;
        } else if (pendingPar_) {
            cursor_.insertBlock();
            pendingPar_ = false;
        }
    } else {
        if (table_)
            closeTable();
        if (pendingPar_) {
            cursor_.insertBlock();
            pendingPar_ = false;
        }
    }
    if (pageBreakNext_) {
        pageBreakHere_ = true;
        pageBreakNext_ = false;
    }
}

void Reader::closeTable()
{
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    table_ = nullptr;
    pendingCell_ = rowEnded_ = pendingPar_ = false;
}

void Reader::applyBlockFormat()
{
    QTextBlockFormat format = blockFormat(st_.para);
    if (pageBreakHere_)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(format);
    pageBreakHere_ = false;
}

void Reader::endParagraph()
{
    flushBytes();
    if (st_.dest != Dest::Text)
        return;
    flushText();
    beginContent();
    applyBlockFormat();
    pendingPar_ = true;
    contentInBlock_ = false;
}

void Reader::endCell()
{
    flushBytes();
    if (st_.dest != Dest::Text)
        return;
    flushText();
    // A cell end always belongs to a table, even when \intbl is missing.
    st_.para.inTable = true;
    beginContent();
    applyBlockFormat();
    pendingCell_ = true;
    contentInBlock_ = false;
}

void Reader::endRow()
{
    flushBytes();
    flushText();
    if (!table_)
        return;
    rowEnded_ = true;
    pendingCell_ = pendingPar_ = false;
}

void Reader::insertPicture()
{
    const Picture pic = std::move(picture_);
    picture_ = Picture();
    if (pic.kind == Picture::Other || pic.data.isEmpty())
        return;
    QImage image;
    image.loadFromData(pic.data, pic.kind == Picture::Png ? "PNG" : pic.kind == Picture::Jpeg ? "JPEG" : nullptr);
    if (image.isNull())
        return;
    // Named by content, so a picture pasted twice is kept once.
    const QString name = QStringLiteral("rtfimage:/") +
                         QString::fromLatin1(QCryptographicHash::hash(pic.data, QCryptographicHash::Md5).toHex()) +
                         (pic.kind == Picture::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    // The picture belongs to the group around \pict.
    const State saved = st_;
    st_ = stack_.back();
    st_.dest = Dest::Text;
    flushText();
    beginContent();
    cursor_.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    const qreal width = pic.widthGoal > 0 ? pic.widthGoal / kTwipsPerPixel : image.width();
    const qreal height = pic.heightGoal > 0 ? pic.heightGoal / kTwipsPerPixel : image.height();
    format.setWidth(width * pic.scaleX / 100.0);
    format.setHeight(height * pic.scaleY / 100.0);
    cursor_.insertImage(format);
    contentInBlock_ = true;
    st_ = saved;
}

QTextCharFormat Reader::charFormat(const CharState &s)
{
    if (cachedValid_ && cachedState_ == s)
        return cachedFormat_;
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
    cachedValid_ = true;
    cachedState_ = s;
    cachedFormat_ = f;
    return f;
}

QTextBlockFormat Reader::blockFormat(const ParaState &p) const
{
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
    return f;
}

}  // namespace

bool looksLikeRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && isBlank(bytes[i]))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

ReadResult read(const QByteArray &rtf, QTextDocument *into)
{
    into->clear();
    const bool undo = into->isUndoRedoEnabled();
    into->setUndoRedoEnabled(false);
    QTextCursor cursor(into);
    cursor.beginEditBlock();
    Reader reader(cursor, true);
    ReadResult result = reader.run(rtf);
    cursor.endEditBlock();
    into->setUndoRedoEnabled(undo);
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
    return result;
}

}  // namespace vh::rtf
