#include "common/text_windows/exit_confirmation.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/elided_label.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

TEST(ExitQuestion, EachProgramItsLayoutAndQuestion) {
  struct Case {
    const char *program;
    bool perFile;
    const char *question;
  };
  const Case cases[] = {
      {"VH_Scribe", true, "Exiting Word Processor, close this file ?"},
      {"VH_Workbench", true, "Exiting Text Tool, close this file ?"},
      {"VH_Shelver", false, "Exit File Manager ?"},
      {"VH_Pagewright", false, "Exit Pagewright ?"},
      {"VH_Vault", false, "Exit Database Editor  ?"},
      {"VH_Grower", false, "Exit  Grower ?"},
      {"VH_Tabulist", false, "Exit  VH Tabulist ?"},
      {"VH_Abacus", false, "Exit Calculator ?"},
      {"VH_Foundry", false, "Exit  VH Foundry ?"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    const ExitQuestion q = exitQuestionFor(c.program);
    EXPECT_EQ(q.perFile, c.perFile);
    EXPECT_EQ(q.question, c.question);
    frmDoExit box(c.program);
    EXPECT_EQ(box.lblQuestion->text(), c.question);
    EXPECT_EQ(box.cmdExplorer != nullptr, c.perFile);
  }
}

using ExitConfirmationTest = test::HostedTest<>;

TEST_F(ExitConfirmationTest, PerFileLayoutNamesFileAndFolder) {
  host_.setValue("ExitFilePath", "/home/u/texts/letter.rtf");
  frmDoExit box("VH_Scribe");
  EXPECT_EQ(box.lblFile->text(), "letter.rtf");
  EXPECT_EQ(box.lblPath->text(), "/home/u/texts/");
  EXPECT_EQ(box.cmdExplorer->text(), "E&xplorer");
  EXPECT_EQ(box.height(), twipsToPixels(kExitBoxHeightTwips));
  EXPECT_GE(box.width(), twipsToPixels(kExitBoxMinWidthTwips));
}

// A long path or name keeps the question on the screen: its lines give
// way, and what they hold stays readable at both of its ends.
TEST_F(ExitConfirmationTest, ALongPathKeepsTheQuestionOnTheScreen) {
  QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QString folder = QStringLiteral("/corpus/") + QString(300, QLatin1Char('d')) + QStringLiteral("/end/");
  const QString name = QString(200, QLatin1Char('n')) + QStringLiteral(" \u043a\u043d\u0438\u0433\u0430.rtf");
  host_.setValue("ExitFilePath", QString(folder + name));
  frmDoExit box("VH_Scribe");
  box.show();
  EXPECT_LE(box.width(), screen->availableGeometry().width());
  EXPECT_EQ(box.lblFile->text(), name);
  EXPECT_EQ(box.lblPath->text(), folder);
  EXPECT_LE(box.lblPath->geometry().right(), box.width());
  // Shown, each line keeps its start and its end, the part between them
  // given way.
  for (QLabel *line : {box.lblFile, box.lblPath}) {
    const QString shown = elidedLabelText(*line);
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width());
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(shown.left(3), line->text().left(3));
    EXPECT_EQ(shown.right(3), line->text().right(3));
  }
  EXPECT_EQ(box.height(), twipsToPixels(kExitBoxHeightTwips));
}

TEST_F(ExitConfirmationTest, OnlyYesGoesOnClosing) {
  struct Case {
    const char *name;
    std::function<void(frmDoExit &)> act;
    int result;
  };
  const QList<Case> cases = {
      {"Yes", [](frmDoExit &b) { QTest::mouseClick(b.cmdYes, Qt::LeftButton); }, 1},
      {"No", [](frmDoExit &b) { QTest::mouseClick(b.cmdNo, Qt::LeftButton); }, 0},
      {"Esc", [](frmDoExit &b) { QTest::keyClick(&b, Qt::Key_Escape); }, 0},
      {"Close box", [](frmDoExit &b) { b.close(); }, 0},
      // Enter on the button that has the focus is that button.
      {"Enter on No", [](frmDoExit &b) {
         b.cmdNo->setFocus();
         QTest::keyClick(b.cmdNo, Qt::Key_Return);
       }, 0},
      {"Enter on Yes", [](frmDoExit &b) {
         b.cmdYes->setFocus();
         QTest::keyClick(b.cmdYes, Qt::Key_Return);
       }, 1},
  };
  for (const char *program : {"VH_Scribe", "VH_Abacus"}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(program) + " " + c.name);
      host_.DialogResult = 0;
      frmDoExit box(program);
      box.show();
      c.act(box);
      EXPECT_FALSE(box.isVisible());
      EXPECT_EQ(host_.DialogResult, c.result);
    }
  }
}

}  // namespace
}  // namespace vh
