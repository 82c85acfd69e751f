#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/widgets/elided_label.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/item_editor.h"
#include "common/file_dialogs/stamp_format_chooser.h"

namespace vh {
namespace {

using SmallBoxesTest = test::HostedTest<>;

// A long entry (a deep folder of the favourite locations) keeps the item
// editor on the screen, the old text readable where it is cut and whole in
// its tooltip.
TEST_F(SmallBoxesTest, ItemEditorOfALongEntryStaysOnTheScreen) {
  const QString entry = QStringLiteral("/corpus/") + QString(400, QLatin1Char('x')) + QStringLiteral("/end");
  host_.setValue("EditItemText", entry);
  host_.setValue("EditItemOld", entry);
  frmEnterText box;
  box.show();
  EXPECT_LE(box.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_EQ(box.lblEditOld->text(), entry);
  EXPECT_EQ(box.txtEditNew->text(), entry);
  const QString shown = elidedLabelText(*box.lblEditOld);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/corpus/"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/end"))) << shown.toStdString();
  QTest::keyClick(box.txtEditNew, Qt::Key_Return);
  EXPECT_EQ(host_.value("EditItemText").toString(), entry);
}

TEST_F(SmallBoxesTest, ItemEditorAcceptsOrRejects) {
  struct Case {
    const char *name;
    std::function<void(frmEnterText &)> act;
    int accepted;
    QString text;
  };
  const QList<Case> cases = {
      {"Accept", [](frmEnterText &b) { QTest::mouseClick(b.cmdAccept, Qt::LeftButton); }, 1, "new text"},
      {"Enter", [](frmEnterText &b) { QTest::keyClick(b.txtEditNew, Qt::Key_Return); }, 1, "new text"},
      {"Reject", [](frmEnterText &b) { QTest::mouseClick(b.cmdReject, Qt::LeftButton); }, 0, "old text"},
      {"Esc", [](frmEnterText &b) { QTest::keyClick(b.txtEditNew, Qt::Key_Escape); }, 0, "old text"},
      {"Close box", [](frmEnterText &b) { b.close(); }, 0, "old text"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    host_.setValue("EditItemText", "old text");
    host_.setValue("EditItemOld", "older");
    host_.setValue("EditItemAccepted", 1);
    frmEnterText box;
    EXPECT_EQ(box.windowTitle(), "Edit item content");
    EXPECT_EQ(box.lblEditOld->text(), "older");
    EXPECT_EQ(box.txtEditNew->text(), "old text");
    EXPECT_EQ(host_.value("EditItemAccepted").toInt(), 0);
    box.show();
    box.txtEditNew->setText("new text");
    c.act(box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(host_.value("EditItemAccepted").toInt(), c.accepted);
    EXPECT_EQ(host_.value("EditItemText").toString(), c.text);
  }
}

TEST_F(SmallBoxesTest, StampFormatStoredByOkAndEscOnOkOnly) {
  struct Case {
    const char *name;
    std::function<void(frmSetType &)> act;
    int date, time;
  };
  const QList<Case> cases = {
      {"Ok", [](frmSetType &b) { QTest::mouseClick(b.cmdOk, Qt::LeftButton); }, 1, 0},
      {"Esc on Ok", [](frmSetType &b) {
         b.cmdOk->setFocus();
         QTest::keyClick(b.cmdOk, Qt::Key_Escape);
       }, 1, 0},
      {"Close box", [](frmSetType &b) { b.close(); }, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    host_.setValue("DateStampFormat", 0);
    host_.setValue("TimeStampFormat", 1);
    frmSetType box;
    EXPECT_EQ(box.windowTitle(), "Format for Date/Time stamp on files");
    EXPECT_EQ(box.lstDateType->currentItem()->text(), "mm/dd/yy");
    EXPECT_EQ(box.lstTimeType->currentItem()->text(), "24 hour");
    box.show();
    box.activateWindow();
    box.lstDateType->setCurrentRow(1);
    box.lstTimeType->setCurrentRow(0);
    c.act(box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(host_.value("DateStampFormat").toInt(), c.date);
    EXPECT_EQ(host_.value("TimeStampFormat").toInt(), c.time);
  }
}

}  // namespace
}  // namespace vh
