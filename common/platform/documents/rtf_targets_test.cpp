// Bookmarks of no extent read as named targets on the next character, and
// what the reader keeps as it came.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {
namespace {

// The target names on the characters of the document, in order.
QStringList targetNames(const QTextDocument &doc) {
  QStringList names;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().hasProperty(kTargetNameProperty))
        names << it.fragment().charFormat().stringProperty(kTargetNameProperty);
  return names;
}

TEST(RtfTargets, PointBookmarksBecomeTargetsAndOthersStayAsTheyCame) {
  struct Case {
    QByteArray rtf;
    QStringList targets;
    QString text;
    QList<QByteArray> keptGroups;  // written back as they stand
  };
  const QList<Case> cases = {
      {"{\\rtf1\\ansi {\\*\\bkmkstart a\\'97b}{\\*\\bkmkend a\\'97b}xy\\par}", {"a\u2014b"}, "xy", {}},
      // Nothing follows the bookmark: it stays the groups it was.
      {"{\\rtf1\\ansi xy{\\*\\bkmkstart end}{\\*\\bkmkend end}}", {}, "xy\ufffc",
       {"{\\*\\bkmkstart end}", "{\\*\\bkmkend end}"}},
      // A bookmark over text, a name that differs, a group inside a name.
      {"{\\rtf1\\ansi {\\*\\bkmkstart w}ab{\\*\\bkmkend w}\\par}", {}, "\ufffcab\ufffc",
       {"{\\*\\bkmkstart w}", "{\\*\\bkmkend w}"}},
      {"{\\rtf1\\ansi {\\*\\bkmkstart p}{\\*\\bkmkend q}z\\par}", {}, "\ufffc\ufffcz", {}},
      {"{\\rtf1\\ansi {\\*\\bkmkstart {\\b x}}{\\*\\bkmkend x}z\\par}", {}, "\ufffc\ufffcz", {}},
  };
  for (const Case &c : cases) {
    QTextDocument doc;
    read(c.rtf, &doc);
    EXPECT_EQ(targetNames(doc), c.targets) << c.rtf.constData();
    EXPECT_TRUE(doc.toPlainText().startsWith(c.text)) << c.rtf.constData() << " " << doc.toPlainText().toStdString();
    const QByteArray back = write(doc);
    for (const QByteArray &g : c.keptGroups) EXPECT_TRUE(back.contains(g)) << c.rtf.constData();
    if (!c.targets.isEmpty()) {
      EXPECT_TRUE(back.contains("{\\*\\bkmkstart a\\'97b}{\\*\\bkmkend a\\'97b}")) << back.constData();
    }
  }
}

TEST(RtfTargets, DeeplyNestedBookmarkGroupsEndWithoutATarget) {
  QByteArray rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 3000; ++i) rtf += "{\\*\\bkmkstart ";
  rtf += "n";
  for (int i = 0; i < 3000; ++i) rtf += "}{\\*\\bkmkend n}";
  rtf += "tail}";
  QTextDocument doc;
  read(rtf, &doc);
  EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("tail")));
  EXPECT_TRUE(targetNames(doc).size() <= 1);
}

}  // namespace
}  // namespace vh::rtf

namespace vh::rtf {
namespace {

// The first link address on the characters of the document.
QString firstHref(const QTextDocument &doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor()) return it.fragment().charFormat().anchorHref();
  return QString();
}

TEST(RtfTargets, ALinkToATargetWhoseNameHoldsAQuoteReadsBackTheQuote) {
  const struct {
    const char *rtf, *href;
  } cases[] = {
      {"{\\rtf1\\ansi {\\field{\\*\\fldinst{HYPERLINK \\\\l \"say %22hi%22\"}}{\\fldrslt{x}}}\\par}", "#say \"hi\""},
      // An address elsewhere keeps its encoding.
      {"{\\rtf1\\ansi {\\field{\\*\\fldinst{HYPERLINK \"http://a.example/?q=%22\"}}{\\fldrslt{x}}}\\par}",
       "http://a.example/?q=%22"},
  };
  for (const auto &c : cases) {
    QTextDocument doc;
    read(QByteArray(c.rtf), &doc);
    EXPECT_EQ(firstHref(doc), QString::fromUtf8(c.href)) << c.rtf;
    // Written again, the quote goes out encoded as it came.
    QTextDocument again;
    read(write(doc), &again);
    EXPECT_EQ(firstHref(again), QString::fromUtf8(c.href)) << c.rtf;
  }
}

}  // namespace
}  // namespace vh::rtf
