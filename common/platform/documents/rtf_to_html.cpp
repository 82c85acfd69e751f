#include "common/platform/documents/rtf_to_html.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>
#include <iterator>
#include <vector>

#include "common/platform/documents/rtf_codec.h"

namespace vh {

namespace {

const QString kHtmlLineEnd = QStringLiteral("\r\n");

// The HTML 4 names of the Latin-1 characters from U+00A1 on: a page
// without a declared character set shows them alike in every encoding.
constexpr const char *kLatin1Entities[] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",   "laquo",
    "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",
    "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute",
    "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",
    "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute",
    "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash",
    "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
static_assert(std::size(kLatin1Entities) == 0xFF - 0xA1 + 1);

// The markup of one run in its nesting order, outermost first.
std::vector<QString> wantedTags(const QTextCharFormat &f, const HtmlConversionOptions &o) {
  std::vector<QString> tags;
  QString style;
  if (o.fontNames && f.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
      style += QStringLiteral("font-family:") + families.front().toHtmlEscaped() + QStringLiteral("; ");
  }
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    style += QStringLiteral("color:") + f.foreground().color().name().toUpper() + QStringLiteral("; ");
  if (f.hasProperty(QTextFormat::FontPointSize)) {
    const int size = int(f.fontPointSize());
    if (size > 0 && size != o.defaultSize) style += QStringLiteral("font-size:") + QString::number(size) + QStringLiteral("pt;");
  }
  if (!style.isEmpty())
    tags.push_back((o.spanNotFont ? QStringLiteral("<span style=\"") : QStringLiteral("<font style=\"")) + style +
                   QStringLiteral("\">"));
  if (f.fontWeight() >= QFont::Bold) tags.push_back(QStringLiteral("<b>"));
  if (f.fontItalic()) tags.push_back(QStringLiteral("<i>"));
  if (f.fontUnderline()) tags.push_back(QStringLiteral("<u>"));
  if (f.fontStrikeOut()) tags.push_back(QStringLiteral("<s>"));
  if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) tags.push_back(QStringLiteral("<sup>"));
  else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) tags.push_back(QStringLiteral("<sub>"));
  return tags;
}

QString closingTag(const QString &open, bool spanNotFont) {
  if (open.startsWith(QLatin1String("<span")) || open.startsWith(QLatin1String("<font")))
    return spanNotFont ? QStringLiteral("</span>") : QStringLiteral("</font>");
  return QStringLiteral("</") + open.mid(1);
}

class Writer {
 public:
  explicit Writer(const HtmlConversionOptions &o) : o_(o) {}

  // Closes the open tags from the innermost down to `keep` of them.
  void closeTo(size_t keep) {
    while (open_.size() > keep) {
      out_ += closingTag(open_.back(), o_.spanNotFont);
      open_.pop_back();
    }
  }
  void run(const QTextCharFormat &format, const QString &text, bool paragraphStart) {
    const std::vector<QString> wanted = wantedTags(format, o_);
    size_t same = 0;
    while (same < open_.size() && same < wanted.size() && open_[same] == wanted[same]) ++same;
    closeTo(same);
    for (size_t i = same; i < wanted.size(); ++i) {
      out_ += wanted[i];
      open_.push_back(wanted[i]);
    }
    bool leading = paragraphStart;
    for (const QChar c : text) {
      // Blanks at the start of a paragraph keep their width.
      if (c == QLatin1Char(' ') && leading) {
        out_ += QStringLiteral("&nbsp;");
        continue;
      }
      leading = false;
      switch (c.unicode()) {
        case '<': out_ += QStringLiteral("&lt;"); break;
        case '>': out_ += QStringLiteral("&gt;"); break;
        case '&': out_ += QStringLiteral("&amp;"); break;
        case 0x00A0: out_ += QStringLiteral("&nbsp;"); break;
        case 0x2028: out_ += QStringLiteral("<br>") + (o_.lineEnds ? kHtmlLineEnd : QString()); break;
        case 0x20AC: out_ += QStringLiteral("&euro;"); break;
        case 0x2026: out_ += QStringLiteral("..."); break;
        default:
          if (c.unicode() >= 0xA1 && c.unicode() <= 0xFF)
            out_ += QLatin1Char('&') + QLatin1String(kLatin1Entities[c.unicode() - 0xA1]) + QLatin1Char(';');
          else
            out_ += c;
      }
    }
  }
  QString &out() { return out_; }

 private:
  const HtmlConversionOptions &o_;
  std::vector<QString> open_;
  QString out_;
};

}  // namespace

QString documentToHtml(const QTextDocument &document, const HtmlConversionOptions &o) {
  Writer w(o);
  const QString lineEnd = o.lineEnds ? kHtmlLineEnd : QString();
  // Paragraph ends after the last text write nothing.
  QTextBlock end = document.lastBlock();
  while (end.isValid() && end != document.firstBlock() && end.text().isEmpty() && !end.textList()) end = end.previous();
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    const bool listed = block.textList() != nullptr;
    const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const bool aligned = align == Qt::AlignHCenter || align == Qt::AlignRight;
    if (listed) w.out() += QStringLiteral("<li>");
    if (aligned)
      w.out() += QStringLiteral("<table width=100%><tr><td align=\"") +
                 (align == Qt::AlignRight ? QStringLiteral("right") : QStringLiteral("center")) + QStringLiteral("\">");
    bool start = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QString text = fragment.text();
      // An embedded object (a picture) has no text of its own to give.
      text.remove(QChar::ObjectReplacementCharacter);
      if (text.isEmpty()) continue;
      w.run(fragment.charFormat(), text, start);
      start = false;
    }
    w.closeTo(0);
    if (aligned) w.out() += QStringLiteral("</td></tr></table>");
    const bool last = block == end;
    // The text's one closing line end follows the last item.
    if (listed) w.out() += QStringLiteral("</li>") + (last ? QString() : lineEnd);
    else if (!last) w.out() += QStringLiteral("<br>") + lineEnd;
    if (last) break;
  }
  QString html = w.out();
  if (o.addHeader)
    html = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n"
                          "</HEAD>\r\n<BODY>\r\n") +
           html + QStringLiteral("\r\n</BODY>\r\n</HTML>");
  return html + kHtmlLineEnd;
}

QString rtfToHtml(const QByteArray &rtf, const HtmlConversionOptions &o) {
  QTextDocument document;
  if (!rtf.trimmed().isEmpty()) rtf::read(rtf, &document);
  return documentToHtml(document, o);
}

QString doubleBreaksToParagraphs(const QString &html) {
  QString out = html;
  out.replace(QStringLiteral("<br>\r\n<br>"), QStringLiteral("\r\n<p>"));
  return out;
}

QString straightToSmartQuotes(const QString &html) {
  QString out;
  out.reserve(html.size() + html.size() / 8);
  // Quotes inside a tag belong to its markup.
  bool inTag = false;
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html[i];
    if (c == QLatin1Char('<')) inTag = true;
    else if (c == QLatin1Char('>')) inTag = false;
    if (inTag || (c != QLatin1Char('\'') && c != QLatin1Char('"'))) {
      out += c;
      continue;
    }
    const QChar before = i > 0 ? html[i - 1] : QChar();
    const QChar after = i + 1 < html.size() ? html[i + 1] : QChar();
    if (before == QLatin1Char('=') || before == QLatin1Char(':') || after == QLatin1Char('>') ||
        after == QLatin1Char(';')) {
      out += c;
      continue;
    }
    const bool opening = i == 0 || before == QLatin1Char(' ') || before == QLatin1Char('\t') ||
                         before == QLatin1Char('>') || before == QLatin1Char('\n') ||
                         html.mid(qMax<qsizetype>(0, i - 6), 6) == QLatin1String("&nbsp;");
    if (c == QLatin1Char('\''))
      out += opening ? QStringLiteral("&lsquo;") : QStringLiteral("&rsquo;");
    else
      out += opening ? QStringLiteral("&ldquo;") : QStringLiteral("&rdquo;");
  }
  return out;
}

}  // namespace vh
