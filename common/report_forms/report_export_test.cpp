#include "common/report_forms/report_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/documents/rtf_codec.h"

namespace vh {
namespace {

// A table of character fields with the given names and records, opened
// for reading.
class ExportTable {
 public:
  ExportTable(const QStringList &names, const QList<QStringList> &records, char type = 'C') {
    QList<dbase::Field> fields;
    for (const QString &n : names) fields.push_back({n, type, type == 'M' ? 10 : 60, 0, 0});
    path_ = dir_.filePath("t.dbf");
    EXPECT_TRUE(dbase::Table::create(path_, fields));
    {
      auto t = dbase::Table::open(path_, dbase::Table::Mode::Exclusive);
      for (const QStringList &r : records) EXPECT_TRUE(t->appendRecord(r));
    }
    table_ = dbase::Table::open(path_, dbase::Table::Mode::ReadOnly);
  }
  const dbase::Table &table() const { return *table_; }
  QList<qint64> all() const {
    QList<qint64> r;
    for (quint32 i = 0; i < table_->recordCount(); ++i) r << i;
    return r;
  }

 private:
  QTemporaryDir dir_;
  QString path_;
  std::unique_ptr<dbase::Table> table_;
};

// The plain text a rich-text reader makes of the export.
QString readBack(const QByteArray &rtf) {
  QTextDocument doc;
  const rtf::ReadResult r = rtf::read(rtf, &doc);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  return doc.toPlainText();
}

TEST(RecordExport, TheReportFormsRulesForOneRecord) {
  struct Case {
    const char *what;
    QStringList names;
    QStringList values;
    QList<ReportField> entries;  // from position 0; the rest zero
    QByteArray expected;
  };
  const ReportField skip{0, 0, "", "", 0};
  const Case cases[] = {
      {"flanks, format and line end", {"AUTHOR", "YEAR"}, {"Miller", "1999"},
       {{1, 1, "", ": ", 2}, {1, 2, "(", ")", 1}}, "{\\b Miller}: \\line ({\\i 1999})\\tab "},
      {"an entry not included and an empty value are skipped", {"A", "B", "C"}, {"x", "", "z"},
       {{0, 1, "<", ">", 2}, {1, 0, "<", ">", 2}, {1, 0, "[", "]", 0}}, "[z]"},
      {"OTHERS with a comma replaces the last character", {"AUTHOR", "OTHERS"}, {"Miller", "Smith, Jones"},
       {{1, 0, "", ".", 0}, {1, 0, "<", ">", 0}}, "Miller, Smith, Jones>"},
      {"OTHERS alone gets and", {"AUTHOR", "OTHERS"}, {"Miller", "Brown"}, {{1, 0, "", " ", 0}, {1, 0, "", "", 0}},
       "Miller and Brown"},
      {"OTHERS with et al gets nothing", {"AUTHOR", "OTHERS"}, {"Miller", "Brown et al"},
       {{1, 0, "", " ", 0}, {1, 0, "", "", 0}}, "Miller Brown et al"},
      {"a DELIMIT_1 value drops the title's flank and format", {"DELIMIT_1", "TITLE"}, {"x", "Birds"},
       {skip, {1, 1, "<", ">", 1}}, "Birds>\\tab "},
      {"without DELIMIT_1 the title is formatted", {"DELIMIT_1", "TITLE"}, {"", "Birds"}, {skip, {1, 1, "<", ">", 1}},
       "<{\\b Birds}>\\tab "},
      {"codes outside the tables write nothing", {"A"}, {"v"}, {{1, 9, "", "", 12}}, "v"},
      {"every format code", {"A", "B", "C", "D", "E", "F"}, {"1", "2", "3", "4", "5", "6"},
       {{1, 1, "", "", 0}, {1, 2, "", "", 0}, {1, 3, "", "", 0}, {1, 4, "", "", 0}, {1, 5, "", "", 0}, {1, 6, "", "", 0}},
       "{\\b 1}{\\i 2}{\\caps 3}{\\ul 4}{\\super 5}{\\sub 6}"},
      {"every line end", {"A", "B", "C", "D", "E", "F", "G"}, {"1", "2", "3", "4", "5", "6", "7"},
       {{1, 0, "", "", 1}, {1, 0, "", "", 2}, {1, 0, "", "", 3}, {1, 0, "", "", 4}, {1, 0, "", "", 5},
        {1, 0, "", "", 6}, {1, 0, "", "", 7}},
       "1\\tab 2\\line 3\\line \\line 4\\line \\tab 5\\line \\tab \\tab 6\\page 7\\page \\line "},
      {"a flank keeps its markup, its accents are encoded", {"A"}, {"v"},
       {{1, 0, "\\tab ", QString::fromUtf8("\u00e9\u2192"), 0}}, "\\tab v\\'e9\\u8594?"},
      {"a value's braces, backslashes and accents are escaped", {"A"}, {QString::fromUtf8("a{b}\\c \u00e9\"q\"")},
       {{1, 0, "", "", 0}}, "a\\{b\\}\\\\c \\'e9\"q\""},
  };
  for (const Case &c : cases) {
    ExportTable t(c.names, {c.values});
    QList<ReportField> form = emptyReportForm();
    for (qsizetype i = 0; i < c.entries.size(); ++i) form[i] = c.entries[i];
    EXPECT_EQ(recordRtf(t.table(), 0, form, {}), c.expected) << c.what;
  }
}

TEST(RecordExport, PlainLayoutsAndHiddenFields) {
  ExportTable t({"A", "B", "C"}, {{"one", "", "three"}});
  RecordExportOptions o;
  o.layout = 1;
  EXPECT_EQ(recordRtf(t.table(), 0, emptyReportForm(), o), "one\\par \\ql three\\par \\ql ");
  o.layout = 2;
  EXPECT_EQ(recordRtf(t.table(), 0, emptyReportForm(), o), "one three ");
  o.onlyVisibleFields = true;
  o.hiddenFields = {false, false, true};
  EXPECT_EQ(recordRtf(t.table(), 0, emptyReportForm(), o), "one ");
  o.onlyVisibleFields = false;  // every field counts again
  EXPECT_EQ(recordRtf(t.table(), 0, emptyReportForm(), o), "one three ");
}

TEST(RecordExport, FieldsBeyondTheFormsEntriesAreSkipped) {
  QStringList names, values;
  for (int i = 0; i < 85; ++i) {
    names << QStringLiteral("F%1").arg(i);
    values << QStringLiteral("v%1").arg(i);
  }
  ExportTable t(names, {values});
  QList<ReportField> form = emptyReportForm();
  for (int i = 0; i <= kLastReportFileEntry; ++i) form[i] = {1, 0, "", " ", 0};
  const QByteArray r = recordRtf(t.table(), 0, form, {});
  EXPECT_TRUE(r.endsWith("v80 "));
  EXPECT_FALSE(r.contains("v81"));
}

TEST(RecordExport, TheDocumentDeclaresWindows1252AndEachRecordIsTwoParagraphs) {
  ExportTable t({"NAME", "NOTE"}, {{"Eider", "sea"}, {"", ""}, {"Tern", ""}});
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 1, "", ": ", 0};
  form[1] = {1, 0, "", "", 0};
  RecordExportOptions o;
  o.hangingIndent = true;
  const QByteArray rtf = exportRecordsRtf(t.table(), t.all(), form, o);
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\r\n"
            "\\pard\\plain\\f0\\fs24\\fi-720\\li720 \\par \\ql {\\b Eider}: sea\\par\r\n"
            "\\pard\\plain\\f0\\fs24\\fi-720\\li720 \\par \\ql \\par\r\n"
            "\\pard\\plain\\f0\\fs24\\fi-720\\li720 \\par \\ql {\\b Tern}: \\par\r\n}");
  // A record whose fields are all empty is only its two paragraph ends
  // (a reader makes no empty paragraph of the document's last end).
  EXPECT_EQ(readBack(rtf).toStdString(), "\nEider: sea\n\n\n\nTern: ");
  QTextDocument doc;
  rtf::read(rtf, &doc);
  const QTextBlock eider = doc.findBlockByNumber(1);
  EXPECT_TRUE(eider.begin().fragment().charFormat().font().bold());
  EXPECT_EQ(eider.begin().fragment().text(), "Eider");
  EXPECT_EQ(eider.blockFormat().textIndent(), -48);  // 720 twips
  EXPECT_EQ(eider.blockFormat().leftMargin(), 48);
  EXPECT_EQ(eider.begin().fragment().charFormat().fontPointSize(), 12);
}

TEST(RecordExport, ValuesArriveUnchangedInTheRichText) {
  const QString tricky = QString::fromUtf8("{x} \\par C:\\dir \u00e9\u00fc\u00df \u201Cq\u201D \"s\" 'a' \u20AC");
  ExportTable t({"NAME", "NOTES"}, {{tricky, QStringLiteral("line one\r\nline\ttwo")}}, 'M');
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 1, "", "", 2};
  form[1] = {1, 0, "", "", 0};
  const QByteArray rtf = exportRecordsRtf(t.table(), t.all(), form, {});
  EXPECT_EQ(readBack(rtf).toStdString(), QString(QStringLiteral("\n") + tricky + QStringLiteral("\nline one\nline\ttwo")).toStdString());
  EXPECT_EQ(rtfPlainText(rtf), QStringLiteral("\r\n") + tricky + QStringLiteral("\r\nline one\r\nline\ttwo\r\n"));

  // With smart quotes the straight quotes turn; everything else stays.
  RecordExportOptions smart;
  smart.smartQuotes = true;
  const QString turned = QString(tricky).replace(QStringLiteral("\"s\""), QString::fromUtf8("\u201Cs\u201D"))
                             .replace(QStringLiteral("'a'"), QString::fromUtf8("\u2018a\u2019"));
  EXPECT_EQ(readBack(exportRecordsRtf(t.table(), t.all(), form, smart)).toStdString(),
            QString(QStringLiteral("\n") + turned + QStringLiteral("\nline one\nline\ttwo")).toStdString());
}

TEST(RecordExport, SmartQuotes) {
  struct Case {
    QByteArray in, out;
  };
  const Case cases[] = {
      {"(\"a\" 'b')", "(\\'93a\\'94 \\'91b\\'92)"},
      {"\"x", "\\'93x"},                           // at the very start
      {"\\par \"x\"", "\\par \\'93x\\'94"},       // after a paragraph
      {"a\\tab 'x'", "a\\tab \\'91x\\'92"},       // after a tab
      {"[\"x\"]", "[\\'93x\\'94]"},
      {"''x", "\\'91\\'91x"},                     // after a single quote: opening
      {"it's", "it\\'92s"},
      {"\\'e9\"", "\\'e9\\'94"},                  // the escape's quote stays
      {"a\\\\\"b", "a\\\\\\'94b"},                // after an escaped backslash it turns
      {"no quotes", "no quotes"},
  };
  for (const Case &c : cases) EXPECT_EQ(ApplySmartQuotes(c.in), c.out) << c.in.constData();
}

TEST(RecordExport, PlainTextOfRichText) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}{\\*\\generator x;}{\\info{\\title t}}a\\'e9\\u8594?b\\par c\\tab "
      "d\\line e{\\b f}\\}\\\\\\{\\uc0\\u8364 \\ldblquote q\\rdblquote\\page}";
  EXPECT_EQ(rtfPlainText(rtf), QString::fromUtf8("a\u00e9\u2192b\r\nc\td\r\nef}\\{\u20AC\u201Cq\u201D\f"));
  EXPECT_EQ(rtfPlainText(QByteArray()), QString());
  EXPECT_EQ(rtfPlainText("{\\rtf1 unclosed {\\b group"), QStringLiteral("unclosed group"));
}

TEST(RecordExport, MemoTextsThatCannotBeReadAreCountedWhereTheyWouldBeWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("m.dbf");
  ASSERT_TRUE(dbase::Table::create(path, {{"NOTE", 'M', 10, 0, 0}, {"MORE", 'M', 10, 0, 0}}));
  {
    auto t = dbase::Table::open(path, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord({"first note", "second note"}));
  }
  QFile dbf(path), dbt(dir.filePath("m.dbt"));
  ASSERT_TRUE(dbf.open(QIODevice::ReadOnly) && dbt.open(QIODevice::ReadOnly));
  const QByteArray tableBytes = dbf.readAll(), memoBytes = dbt.readAll();
  // The memo file cut back to its header: no memo text is left in it.
  const auto cut = dbase::Table::fromBytes(tableBytes, memoBytes.left(512));
  ASSERT_TRUE(cut);
  const auto whole = dbase::Table::fromBytes(tableBytes, memoBytes);
  ASSERT_TRUE(whole);
  QList<ReportField> form = emptyReportForm();
  form[0].Include = 1;
  form[1].Include = 0;
  struct Case {
    int layout;
    bool firstOnly;  // the form's entry or the hidden column leaves the second memo out
    int unread;
  };
  for (const Case &c : {Case{0, true, 1}, Case{1, true, 1}, Case{2, false, 2}}) {
    RecordExportOptions o;
    o.layout = c.layout;
    o.onlyVisibleFields = c.firstOnly && c.layout != 0;
    o.hiddenFields = {false, true};
    int unread = -1;
    exportRecordsRtf(*cut, {0}, form, o, {}, &unread);
    EXPECT_EQ(unread, c.unread) << c.layout;
    const QByteArray rtf = exportRecordsRtf(*whole, {0}, form, o, {}, &unread);
    EXPECT_EQ(unread, 0) << c.layout;
    EXPECT_TRUE(rtf.contains("first note")) << c.layout;
  }
}

TEST(RecordExport, StoppedExportGivesNothing) {
  QList<QStringList> records;
  for (int i = 0; i < 2500; ++i) records << QStringList{QStringLiteral("r%1").arg(i)};
  ExportTable t({"A"}, records);
  QList<int> seen;
  const QByteArray rtf = exportRecordsRtf(t.table(), t.all(), emptyReportForm(), {}, [&seen](int done) {
    seen << done;
    return done < 2000;
  });
  EXPECT_TRUE(rtf.isEmpty());
  EXPECT_EQ(seen, (QList<int>{1000, 2000}));
}

}  // namespace
}  // namespace vh
