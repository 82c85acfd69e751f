#include "common/report_forms/report_form.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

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

  if (getuid() != 0) {
    file.setPermissions(QFileDevice::WriteOwner);
    QString error;
    EXPECT_EQ(ReadReportForm(path, f, &error), ReportFormRead::Unreadable);
    EXPECT_FALSE(error.isEmpty());
  }
}

}  // namespace
}  // namespace vh
