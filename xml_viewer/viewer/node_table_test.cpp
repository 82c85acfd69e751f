#include "xml_viewer/viewer/node_table.h"

#include <gtest/gtest.h>

namespace vh::xml {
namespace {

QString section(const QString &text, const NodeTable &t, int node) { return text.mid(t.start(node), t.end(node) - t.start(node)); }

TEST(NodeTable, KeysLevelsAndSectionsFollowTheDocument) {
  const QString text = QStringLiteral(
      "<?xml version=\"1.0\"?>\r\n<!-- c <b> -->\r\n<r a=\"1\">\r\n <b>x &amp; y</b>\r\n <b2><t/></b2>\r\n</r>\r\n");
  const QByteArray utf8 = text.toUtf8();
  for (const bool bytes : {false, true}) {
    const NodeTable t = NodeTable::parse(text, bytes ? &utf8 : nullptr);
    ASSERT_FALSE(t.error().isError()) << t.error().message.toStdString();
    ASSERT_EQ(t.count(), 4);
    EXPECT_EQ(t.key(0), u":0");
    EXPECT_EQ(t.key(1), u":0:0");
    EXPECT_EQ(t.key(2), u":0:1");
    EXPECT_EQ(t.key(3), u":0:1:0");
    EXPECT_EQ(t.level(3), 3);
    EXPECT_EQ(t.maxLevel(), 3);
    EXPECT_EQ(t.nodeForKey(u":0:1:0"), 3);
    EXPECT_EQ(t.nodeForKey(u":0:2"), -1);
    EXPECT_EQ(t.nodeForKey(u":1"), -1);
    EXPECT_EQ(t.child(2, 0), 3);
    EXPECT_EQ(section(text, t, 1), u"<b>x &amp; y</b>");
    EXPECT_EQ(section(text, t, 3), u"<t/>");
    EXPECT_TRUE(section(text, t, 0).startsWith(u"<r a=\"1\">"));
    EXPECT_TRUE(section(text, t, 0).endsWith(u"</r>"));
  }
}

TEST(NodeTable, OffsetsCountCharactersBeyondAscii) {
  const QString text = QStringLiteral("<r>\u00e4\u20ac\U0001F600<b>\u00fc</b></r>");
  const QByteArray utf8 = text.toUtf8();
  const NodeTable t = NodeTable::parse(text, &utf8);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(section(text, t, 1), QStringLiteral("<b>\u00fc</b>"));
}

TEST(NodeTable, AnErrorKeepsWhatWasReadWithLineAndColumn) {
  const QString text = QStringLiteral("<r>\n<a>1</a>\n<b>2</c>\n</r>");
  const NodeTable t = NodeTable::parse(text);
  ASSERT_TRUE(t.error().isError());
  EXPECT_EQ(t.error().line, 3);
  EXPECT_GT(t.error().column, 0);
  ASSERT_EQ(t.count(), 3);
  EXPECT_EQ(t.name(2), u"b");
  EXPECT_LE(t.end(0), text.size());
}

TEST(NodeTable, DeepNestingNeedsNoStack) {
  const int depth = 100000;
  QString text;
  for (int i = 0; i < depth; ++i) text += QStringLiteral("<a>");
  for (int i = 0; i < depth; ++i) text += QStringLiteral("</a>");
  const NodeTable t = NodeTable::parse(text);
  ASSERT_FALSE(t.error().isError());
  EXPECT_EQ(t.count(), depth);
  EXPECT_EQ(t.maxLevel(), depth);
  QString out;
  EXPECT_FALSE(t.exportText(out));  // 5 billion tabs are refused, not attempted
  EXPECT_TRUE(out.isEmpty());
}

TEST(NodeTable, EntityBombsAndExternalDocumentsAreNotExpanded) {
  QString bomb = QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">");
  QString prev = QStringLiteral("a");
  for (int i = 1; i < 10; ++i) {
    const QString name = QStringLiteral("e%1").arg(i);
    bomb += QStringLiteral("<!ENTITY %1 \"%2\">").arg(name, QString(QStringLiteral("&%1;")).arg(prev).repeated(10));
    prev = name;
  }
  bomb += QStringLiteral("]><r>&%1;</r>").arg(prev);
  const NodeTable t = NodeTable::parse(bomb);
  EXPECT_TRUE(t.error().isError());  // the expansion limit stopped it
  const NodeTable ext = NodeTable::parse(QStringLiteral(
      "<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r><a/></r>"));
  EXPECT_FALSE(ext.error().isError());
  EXPECT_EQ(ext.count(), 2);
}

// An element that an entity brings has no text of its own in the file:
// its section is empty, not the text of the element around the reference.
TEST(NodeTable, AnElementFromAnEntityHasNoSectionOfTheFile) {
  const QString text = QStringLiteral(
      "<!DOCTYPE r [ <!ENTITY e \"<x><y/></x>\"> ]>\n<r>\n <c>&e;</c>\n <cd/>\n</r>\n");
  const NodeTable t = NodeTable::parse(text);
  ASSERT_FALSE(t.error().isError()) << t.error().message.toStdString();
  ASSERT_EQ(t.count(), 5);
  EXPECT_EQ(t.name(2), u"x");
  EXPECT_EQ(t.name(3), u"y");
  EXPECT_EQ(section(text, t, 1), u"<c>&e;</c>");
  EXPECT_EQ(section(text, t, 2), QString());
  EXPECT_EQ(section(text, t, 3), QString());
  EXPECT_EQ(section(text, t, 4), u"<cd/>");
  EXPECT_TRUE(section(text, t, 0).startsWith(u"<r>"));
  EXPECT_TRUE(section(text, t, 0).endsWith(u"</r>"));
}

TEST(NodeTable, ExportIndentsByLevel) {
  const NodeTable t = NodeTable::parse(QStringLiteral("<catalog><book><title/></book><book><title/></book></catalog>"));
  QString out;
  ASSERT_TRUE(t.exportText(out));
  EXPECT_EQ(out, u"catalog\r\n\tbook\r\n\t\ttitle\r\n\tbook\r\n\t\ttitle\r\n");
  QString empty;
  EXPECT_TRUE(NodeTable::parse(QString()).exportText(empty));
  EXPECT_TRUE(empty.isEmpty());
}

// libxml2 reads a UTF-8 file first; its table must be the stream reader's
// to the last offset, and wherever the two might judge a text differently
// the stream reader's own table (and message) is the one given.
TEST(NodeTable, TheFastReadingGivesTheStreamReadersTable) {
  using R = NodeTable::Reader;
  QString deep, deeper;
  for (int i = 0; i < 1000; ++i) deep += QStringLiteral("<a x=\"1\">");
  deep += QString(QStringLiteral("</a>")).repeated(1000);
  for (int i = 0; i < 100000; ++i) deeper += QStringLiteral("<a>");
  deeper += QString(QStringLiteral("</a>")).repeated(100000);
  const QByteArray bom("\xEF\xBB\xBF");
  const struct {
    const char *name;
    QString text;
    QByteArray before;  // bytes ahead of the text's own
    R reader;
  } cases[] = {
      {"declaration, comment, attributes, CR LF, entities",
       QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- c <b> -->\r\n<r a=\"1\">\r\n <b>x &amp; y &#233;</b>\r\n"
                      " <b2><t/><t /></b2>\r\n</r>\r\n"),
       {}, R::Sax},
      {"beyond ASCII", QStringLiteral("<r \u00e4=\"\u20ac\">\u00e4\u20ac\U0001F600<b>\u00fc</b>\U0001F600<\u00e9/></r>"), {}, R::Sax},
      {"byte-order mark", QStringLiteral("<r><b>\u00fc</b></r>"), bom, R::Sax},
      {"namespaces", QStringLiteral("<a:r xmlns:a=\"urn:a\" xmlns=\"urn:d\"><a:b/><c a:x=\"1\"/><a:b></a:b></a:r>"), {}, R::Sax},
      {"markup characters in values, CDATA, PIs",
       QStringLiteral("<r a=\"x&gt;y\" b='>'><?pi <x>?><![CDATA[<x> ]] > ]]><b/><c d=\"/>\"/></r>"), {}, R::Sax},
      {"lone LF and lone CR", QStringLiteral("<r>\n<a>\r<b/>\n</a>\r</r>\n"), {}, R::Sax},
      {"1,000 levels", deep, {}, R::Sax},
      {"100,000 levels", deeper, {}, R::Sax},
      {"a CDATA end in the text", QStringLiteral("<r>a ]]> b<c/></r>"), {}, R::StreamReader},
      {"tags that do not match", QStringLiteral("<r>\n<a>1</a>\n<b>2</c>\n</r>"), {}, R::StreamReader},
      {"an undeclared prefix", QStringLiteral("<r><p:b/></r>"), {}, R::StreamReader},
      {"an undeclared entity", QStringLiteral("<r>&nbsp;</r>"), {}, R::StreamReader},
      {"a document type", QStringLiteral("<!DOCTYPE r [<!ENTITY e \"<b/>\">]><r>&e;</r>"), {}, R::StreamReader},
      {"an external document type", QStringLiteral("<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r><a/></r>"), {}, R::StreamReader},
      {"version 1.1", QStringLiteral("<?xml version=\"1.1\"?><r/>"), {}, R::StreamReader},
      {"a second root", QStringLiteral("<r/><s/>"), {}, R::StreamReader},
      {"an attribute twice", QStringLiteral("<r a=\"1\" a=\"2\"/>"), {}, R::StreamReader},
      {"a cut end", QStringLiteral("<r><a>text"), {}, R::StreamReader},
      {"nothing", QString(), {}, R::StreamReader},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray utf8 = c.before + c.text.toUtf8();
    const NodeTable fast = NodeTable::parse(c.text, &utf8);
    const NodeTable qt = NodeTable::parseWithStreamReader(c.text, utf8);
    EXPECT_EQ(fast.reader(), c.reader);
    EXPECT_EQ(fast.error().message, qt.error().message);
    EXPECT_EQ(fast.error().line, qt.error().line);
    EXPECT_EQ(fast.names(), qt.names());
    ASSERT_EQ(fast.count(), qt.count());
    EXPECT_EQ(fast.maxLevel(), qt.maxLevel());
    for (int n = 0; n < qt.count(); ++n) {
      ASSERT_EQ(fast.name(n), qt.name(n)) << n;
      ASSERT_EQ(fast.parent(n), qt.parent(n)) << n;
      ASSERT_EQ(fast.level(n), qt.level(n)) << n;
      ASSERT_EQ(fast.start(n), qt.start(n)) << n;
      ASSERT_EQ(fast.end(n), qt.end(n)) << n;
      ASSERT_EQ(fast.childCount(n), qt.childCount(n)) << n;
    }
  }
}

}  // namespace
}  // namespace vh::xml
