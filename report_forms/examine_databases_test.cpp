#include "report_forms/examine_databases.h"

#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "common/testing/layout_check.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

// A respondent table of 57 records (fewer when given) whose record s + 1
// holds the three judgements `judge(s)` gives.
void writeRespondent(const QString &path, const std::function<QStringList(int)> &judge, int records = 57) {
  ASSERT_TRUE(dbase::Table::create(path, {{"ID", 'C', 4, 0, 0}, {"NOPROB", 'C', 3, 0, 0}, {"STRANGE", 'C', 3, 0, 0},
                                          {"UNACC", 'C', 3, 0, 0}}));
  auto t = dbase::Table::open(path, dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(t);
  for (int s = 0; s < records; ++s) ASSERT_TRUE(t->appendRecord(QStringList{QString::number(s)} + judge(s)));
}

class ExamineTest : public TabulistTest {
 protected:
  void TearDown() override {
    frmExamineAllDbs::setRunner(nullptr);
    TabulistTest::TearDown();
  }
  QString survey(const QString &name = QString()) const { return path("Survey/" + name); }
  // The evaluation through the main window's command: the folder chosen
  // through one of its tables, then Proceed.
  void examine() {
    frmExamineAllDbs::setRunner([this](frmExamineAllDbs &w) {
      answers.push_back(survey("Cork_1.dbf"));
      test::runCommand(&w, "mnuSourceDirectory");
      caption = w.windowTitle();
      test::runCommand(&w, "mnuProceed");
      output = w.txtOutput->toPlainText();
      w.close();
    });
    window->runCommand("mnuMisc_ExamineAll");
  }
  QString caption, output;
};

TEST_F(ExamineTest, CountsEachCountysJudgementsIntoOneTablePerStructure) {
  writeSettings(sample(), QString());
  QDir(folder()).mkpath("Survey");
  // Structure 4 (record 5): one of two Cork respondents has no problem.
  writeRespondent(survey("Cork_1.dbf"), [](int s) { return QStringList{s == 4 ? "yes" : "no", "no", "no"}; });
  writeRespondent(survey("cork_2.dbf"), [](int s) { return QStringList{"no", s == 4 ? "Yes" : "no", "no"}; });
  // A short table judges the structures it has.
  writeRespondent(survey("Down_1.dbf"), [](int) { return QStringList{"no", "no", "yes"}; }, 3);
  // A broken table is named and counts as no respondent.
  writeFile("Survey/Cork_3.dbf", "not a table at all");
  // An output file that cannot be written is named, the rest are written.
  QDir(survey()).mkdir("Structure_07.csv");
  start();
  prompts().clear();
  examine();
  EXPECT_EQ(caption, survey().chopped(1));
  ASSERT_FALSE(prompts().messages.isEmpty());
  const QString said = prompts().messages.last().text;
  EXPECT_TRUE(said.startsWith(" 56 output files created with the extension .CSV\t\r\n")) << said.toStdString();
  EXPECT_TRUE(said.contains("Structure_07.csv"));
  EXPECT_TRUE(said.contains("Cork_3.dbf"));
  const QString s5 = QString::fromLatin1(readFile("Survey/Structure_05.csv"));
  EXPECT_TRUE(s5.startsWith("<TABLE BORDER CELLPADDING = 4>\r\n<TR>\r\n<TD BGCOLOR=#E0DFD0>County</TD>"));
  EXPECT_TRUE(s5.contains("<TR>\r\n<TD>Cork</TD>\r\n<TD>50 [1]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>2</TD>\r\n"))
      << s5.toStdString();
  // A county without tables: 0 [0] three times and no respondent.
  EXPECT_TRUE(s5.contains("<TD>Antrim</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0</TD>"));
  EXPECT_TRUE(s5.endsWith("\r\n</TABLE>\r\n"));
  const QString s1 = QString::fromLatin1(readFile("Survey/Structure_01.csv"));
  EXPECT_TRUE(s1.contains("<TD>Down</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>100 [1]</TD>\r\n<TD>1</TD>"));
  const QString s10 = QString::fromLatin1(readFile("Survey/Structure_10.csv"));
  EXPECT_TRUE(s10.contains("<TD>Down</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>0 [0]</TD>\r\n<TD>1</TD>"));
  EXPECT_TRUE(QFileInfo::exists(survey("Structure_57.csv")));
  // The output box shows the table written last.
  EXPECT_EQ(output, QString::fromLatin1(readFile("Survey/Structure_57.csv")).replace("\r\n", "\n"));
  // The tables were read, not changed or held.
  auto t = dbase::Table::open(survey("Cork_1.dbf"), dbase::Table::Mode::Exclusive);
  EXPECT_TRUE(t);
  // The folder is kept in the settings for the next run.
  EXPECT_EQ(window->settings.text(line::ExamineSourceFolder), survey().chopped(1));
}

TEST_F(ExamineTest, WithoutAFolderNothingRuns) {
  writeSettings(sample(), QString());
  start();
  prompts().clear();
  frmExamineAllDbs::setRunner([](frmExamineAllDbs &w) {
    w.ExamineSourceFolder = QStringLiteral("/no/such/folder");
    test::runCommand(&w, "mnuProceed");
  });
  window->runCommand("mnuMisc_ExamineAll");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Specify source directory for databases befor your proceed.");
}

}  // namespace
}  // namespace vh::tabulist
