#include "common/report_forms/report_form.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/test_open_limit.h"

namespace vh {
namespace {

QByteArray lines(std::initializer_list<const char *> l) {
  QByteArray out;
  for (const char *s : l) out += QByteArray(s) + "\r\n";
  return out;
}

TEST(ReportForm, ReadsTheGroupsOfAForm) {
  QList<ReportField> f = emptyReportForm();
  parseReportForm(lines({"yes", "1", "", ": ", "2", "~~~", "no", "0", "", "", "0", "~~~", "yes", "2",
                         "\xE2\x80\x9C", "\xE2\x80\x9D", "1", "~~~"}),
                  f);
  EXPECT_EQ(f[0], (ReportField{1, 1, "", ": ", 2}));
  EXPECT_EQ(f[1], (ReportField{0, 0, "", "", 0}));
  EXPECT_EQ(f[2], (ReportField{1, 2, QString::fromUtf8("\u201C"), QString::fromUtf8("\u201D"), 1}));
  EXPECT_EQ(f[3], ReportField{});
  EXPECT_EQ(f.size(), kReportFieldCount);
}

TEST(ReportForm, DamagedFormsAreReadByTheRules) {
  struct Case {
    const char *what;
    QByteArray text;
    int entry;
    ReportField expected;
  };
  const Case cases[] = {
      {"Yes in capitals is no", lines({"Yes", "1", "", "", "0", "~~~"}), 0, {0, 1, "", "", 0}},
      {"blanks of a flank kept", lines({"yes", "0", "   ", " x ", "0", "~~~"}), 0, {1, 0, "   ", " x ", 0}},
      {"surplus lines ignored", lines({"yes", "3", "a", "b", "4", "extra", "more", "~~~", "yes"}), 0, {1, 3, "a", "b", 4}},
      {"next group starts afresh", lines({"yes", "3", "a", "b", "4", "extra", "~~~", "no", "5"}), 1, {0, 5, "", "", 0}},
      {"numbers: blanks, text after, halves to even", lines({"no", "  6x", "", "", "2.5", "~~~"}), 0, {0, 6, "", "", 2}},
      {"text for a number gives 0", lines({"no", "bold", "", "", "3.5", "~~~"}), 0, {0, 0, "", "", 4}},
      {"last group without its mark", lines({"yes", "1", "<", ">"}), 0, {1, 1, "<", ">", 0}},
      {"last line without line end", QByteArray("yes\r\n2\r\nL\r\nR\r\n7"), 0, {1, 2, "L", "R", 7}},
  };
  for (const Case &c : cases) {
    QList<ReportField> f = emptyReportForm();
    parseReportForm(c.text, f);
    EXPECT_EQ(f[c.entry], c.expected) << c.what;
  }
}

TEST(ReportForm, NinetyGroupsFillEntriesUpToEighty) {
  QByteArray text;
  for (int i = 0; i < 90; ++i) text += lines({"yes", QByteArray::number(i % 7).constData(), "", "", "0", "~~~"});
  QList<ReportField> f = emptyReportForm();
  parseReportForm(text, f);
  EXPECT_EQ(f[80].Include, 1);
  EXPECT_EQ(f[80].RtfCode, 80 % 7);
  EXPECT_EQ(f[81], ReportField{});
}

TEST(ReportForm, TheExportReaderStartsFromZeroAndSaysWhenItCannotRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Birds.dbr");
  QList<ReportField> f = emptyReportForm();
  f[5].Include = 1;
  EXPECT_EQ(ReadReportForm(path, f), ReportFormRead::Missing);
  EXPECT_EQ(f[5].Include, 1);  // the caller's form is untouched
  EXPECT_EQ(ReadReportForm(dir.path(), f), ReportFormRead::Missing);
  EXPECT_EQ(ReadReportForm(QString(), f), ReportFormRead::Missing);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(lines({"yes", "4", "[", "]", "1", "~~~"}));
  file.close();
  EXPECT_EQ(ReadReportForm(path, f), ReportFormRead::Ok);
  EXPECT_EQ(f[0], (ReportField{1, 4, "[", "]", 1}));
  EXPECT_EQ(f[5], ReportField{});

  // A form the system refuses to open is said, and the caller's form is
  // left as it was.
  f[7].Include = 1;
  QString error;
  {
    test::OpenLimit noOpening;
    ASSERT_TRUE(noOpening.active());
    EXPECT_EQ(ReadReportForm(path, f, &error), ReportFormRead::Unreadable);
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(f[0], (ReportField{1, 4, "[", "]", 1}));
  EXPECT_EQ(f[7].Include, 1);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

QList<ReportField> sampleForm() {
  QList<ReportField> f = resetReportForm();
  f[0] = {1, 1, "", ": ", 2};
  f[1] = {0, 0, "", "", 0};
  f[2] = {1, 2, QString::fromUtf8("\u201C"), QString::fromUtf8("\u201D"), 1};
  f[3] = {1, 6, "   ", QString::fromUtf8("\u2192 \u00e9"), 7};  // an arrow Windows-1252 lacks
  return f;
}

TEST(ReportFormWriter, WritesTheGroupsAndReadsThemBackByteForByte) {
  const QByteArray bytes = serializeReportForm(sampleForm(), 3);
  EXPECT_EQ(bytes, QByteArray("yes\r\n1\r\n\r\n: \r\n2\r\n~~~\r\n"
                              "no\r\n0\r\n\r\n\r\n0\r\n~~~\r\n"
                              "yes\r\n2\r\n\x93\r\n\x94\r\n1\r\n~~~\r\n"));
  QList<ReportField> back = emptyReportForm();
  parseReportForm(serializeReportForm(sampleForm(), 4), back);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], sampleForm()[i]) << i;
  EXPECT_EQ(serializeReportForm(back, 4), serializeReportForm(sampleForm(), 4));
  // The flank the code page cannot hold went out as UTF-8.
  EXPECT_TRUE(serializeReportForm(sampleForm(), 4).contains(QString::fromUtf8("\u2192 \u00e9").toUtf8()));
}

TEST(ReportFormWriter, AtMostEightyOneGroupsAndNoLineBreakInAFlank) {
  QList<ReportField> f = resetReportForm();
  f[0].LeftFlank = "a\r\nb";
  f[1].RightFlank = "c\nd";
  const QByteArray bytes = serializeReportForm(f, 200);
  EXPECT_EQ(bytes.count("~~~\r\n"), kMaxReportFileGroups);
  QList<ReportField> back = emptyReportForm();
  parseReportForm(bytes, back);
  EXPECT_EQ(back[0].LeftFlank, "a b");
  EXPECT_EQ(back[1].RightFlank, "c d");
  EXPECT_EQ(back[2], resetReportField());  // every later group still in its place
  EXPECT_EQ(reportFormGroupCount(bytes), kMaxReportFileGroups);
}

TEST(ReportFormWriter, GroupCounts) {
  struct Case {
    QByteArray text;
    int groups;
  };
  const Case cases[] = {{"", 0},
                        {"yes\r\n1\r\n", 1},
                        {"yes\r\n1\r\n\r\n\r\n0\r\n~~~\r\n", 1},
                        {"~~~\r\n~~~\r\n", 2},
                        {"yes\r\n~~~\r\nno\r\n", 2}};
  for (const Case &c : cases) EXPECT_EQ(reportFormGroupCount(c.text), c.groups) << c.text.constData();
}

TEST(ReportFormWriter, WholeFileWritesKeepTheOldFormOnFailure) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Birds.dbr");
  ASSERT_TRUE(WriteReportForm(path, sampleForm(), 3));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), serializeReportForm(sampleForm(), 3));
  f.close();
  QString error;
  EXPECT_FALSE(WriteReportForm(dir.filePath("no/such/folder/x.dbr"), sampleForm(), 3, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(ReportFormReaders, TheEditorsReaderStartsFromTheResetStateAndCountsGroups) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Two.dbr");
  ASSERT_TRUE(WriteReportForm(path, sampleForm(), 2));
  QList<ReportField> fields = emptyReportForm();
  for (ReportField &f : fields) f = {0, 4, "old", "old", 5};  // an earlier form
  int groups = -1;
  EXPECT_EQ(LoadReportFormFile(path, fields, &groups), ReportFormRead::Ok);
  EXPECT_EQ(groups, 2);
  EXPECT_EQ(fields[0], sampleForm()[0]);
  EXPECT_EQ(fields[2], resetReportField());  // nothing of the earlier form is left
  EXPECT_EQ(fields[80], resetReportField());
  EXPECT_EQ(fields[81], ReportField{});  // no file fills it, nothing writes it
  // Missing: the fields are untouched.
  fields[5].LeftFlank = "kept";
  EXPECT_EQ(LoadReportFormFile(dir.filePath("none.dbr"), fields), ReportFormRead::Missing);
  EXPECT_EQ(fields[5].LeftFlank, "kept");
}

TEST(ReportFormReaders, AFormIsHeldWholeOnlyWhenWritingItBackLosesNothing) {
  QByteArray ninety;
  for (int i = 0; i < 90; ++i) ninety += "yes\r\n1\r\n\r\n\r\n0\r\n~~~\r\n";
  QByteArray eightyOne;
  for (int i = 0; i < 81; ++i) eightyOne += "no\r\n0\r\n\r\n\r\n0\r\n~~~\r\n";
  const struct {
    const char *what;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"as the writer writes it", serializeReportForm(sampleForm(), 4), true},
      {"an empty file", QByteArray(), true},
      {"line feeds alone", "yes\n1\n<\n>\n2\n~~~\n", true},
      {"the last mark missing", "yes\r\n1\r\n<\r\n>\r\n2", true},
      {"a group cut short", "no\r\n3\r\n~~~\r\n", true},
      {"81 groups and blank lines after them", eightyOne + "\r\n\r\n", true},
      {"a seventh line in a group", "yes\r\n1\r\n\r\n\r\n0\r\nextra\r\n~~~\r\n", false},
      {"90 groups", ninety, false},
      {"text after the 81st group", eightyOne + "yes\r\n", false},
      {"\"Yes\"", "Yes\r\n1\r\n\r\n\r\n0\r\n~~~\r\n", false},
      {"a code with a blank", "yes\r\n 1\r\n\r\n\r\n0\r\n~~~\r\n", false},
      {"a fraction", "yes\r\n1\r\n\r\n\r\n2.4\r\n~~~\r\n", false},
      {"a code of letters", "yes\r\nbold\r\n\r\n\r\n0\r\n~~~\r\n", false},
      {"a code out of the lists", "yes\r\n9\r\n\r\n\r\n12\r\n~~~\r\n", true},
      {"a flank in Windows-1252", "yes\r\n0\r\n\x93\r\n\x94\r\n0\r\n~~~\r\n", true},
      {"a flank in UTF-8", "yes\r\n0\r\n\xe2\x86\x92\r\n\r\n0\r\n~~~\r\n", true},
  };
  for (const auto &c : cases) EXPECT_EQ(reportFormHeldWhole(c.bytes), c.whole) << c.what;
}

TEST(ReportFormReaders, AFileTooLargeForAFormIsNotRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Big.dbr");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(kMaxReportFileBytes + 1));
  f.close();
  QList<ReportField> fields = emptyReportForm();
  QString error;
  EXPECT_EQ(ReadReportForm(path, fields, &error), ReportFormRead::Unreadable);
  EXPECT_TRUE(error.contains("too large")) << error.toStdString();
}

// A form an editor saved in its "Unicode" form is read by its characters,
// and the editor's reader tells that a save would write it in another
// form; a file of other bytes is no form at all.
TEST(ReportFormReaders, AFormSavedAsUnicodeIsReadByItsCharactersAndABinaryFileIsNot) {
  QTemporaryDir dir;
  const QString text = QString::fromUtf8("yes\r\n1\r\n\u201E\r\n\u201C\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  const auto write = [&dir](const char *name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir.filePath(name);
  };
  QStringEncoder le(QStringConverter::Utf16LE), be(QStringConverter::Utf16BE), le32(QStringConverter::Utf32LE);
  const QByteArray utf16le = QByteArray("\xff\xfe", 2) + QByteArray(le(text));
  const QByteArray utf16be = QByteArray("\xfe\xff", 2) + QByteArray(be(text));
  const QByteArray utf32le = QByteArray("\xff\xfe\0\0", 4) + QByteArray(le32(text));
  for (const auto &[name, bytes] : {std::pair{"le.dbr", utf16le}, {"be.dbr", utf16be}, {"le32.dbr", utf32le}}) {
    SCOPED_TRACE(name);
    const QString path = write(name, bytes);
    QList<ReportField> fields = emptyReportForm();
    ASSERT_EQ(ReadReportForm(path, fields), ReportFormRead::Ok);
    EXPECT_EQ(fields[0], (ReportField{1, 1, QString::fromUtf8("\u201E"), QString::fromUtf8("\u201C"), 2}));
    EXPECT_EQ(fields[1], (ReportField{0, 0, "", "", 0}));
    int groups = 0;
    bool heldWhole = true;
    ASSERT_EQ(LoadReportFormFile(path, fields, &groups, nullptr, &heldWhole), ReportFormRead::Ok);
    EXPECT_EQ(groups, 2);
    EXPECT_FALSE(heldWhole) << "written back it would be Windows-1252 text";
  }
  for (const auto &[name, bytes] : {std::pair{"cut.dbr", utf16le.chopped(1)},
                                    {"binary.dbr", QByteArray("yes\r\n1\0\x02\x03\r\n", 11)}}) {
    SCOPED_TRACE(name);
    QList<ReportField> fields = emptyReportForm();
    fields[0].Include = 1;
    QString error;
    EXPECT_EQ(ReadReportForm(write(name, bytes), fields, &error), ReportFormRead::Unreadable);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fields[0].Include, 1);
  }
}

TEST(ReportFormNames, CodesAndProposedNames) {
  EXPECT_EQ(rtfCodeName(0), "None");
  EXPECT_EQ(rtfCodeName(6), "Subscript");
  EXPECT_EQ(rtfCodeName(7), "");
  EXPECT_EQ(endOfLineName(3), QString::fromUtf8("Two NL\u00B4s"));
  EXPECT_EQ(endOfLineName(-1), "");
  EXPECT_EQ(proposedReportFormName("/data/Default.dbr"), "/data/Default.dbr");
  EXPECT_EQ(proposedReportFormName("/data/Birds.dbf"), "/data/Birds.dbr");
  EXPECT_EQ(proposedReportFormName("/data.old/Birds"), "/data.dbr");
  EXPECT_EQ(proposedReportFormName("Birds"), "dbr");
}

}  // namespace
}  // namespace vh
