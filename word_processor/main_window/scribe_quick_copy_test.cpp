// Quick copy from the File menu (Shift+F10): the open texts' files copied
// whole to the same folders on the removable drives chosen, with the good
// copies counted and the failures named.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>

#include "common/core/whole_copy.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

TEST(QuickCopy, TheSummaryCountsGoodCopiesAndTheWordsEndAtSeparators) {
  EXPECT_EQ(quickCopySummary(1, 2), QStringLiteral("1 file(s) copied to 2 drive(s)"));
  EXPECT_EQ(quickCopySummary(2, 5), QStringLiteral("2 file(s) copied to 2 drive(s)"));  // 2.5 to the even 2
  EXPECT_EQ(quickCopySummary(0, 0), QStringLiteral("0 file(s) copied to 0 drive(s)"));
  EXPECT_EQ(quickCopyWordCount("two words"), 2);
  EXPECT_EQ(quickCopyWordCount("  one\r\n\tmore\f"), 2);
  EXPECT_EQ(quickCopyWordCount(""), 0);
  Drive floppy;
  floppy.letter = QLatin1Char('a');
  EXPECT_EQ(quickCopyTargetText(floppy), QStringLiteral("A:[ Floppy Disk ]"));
  Drive stick;
  stick.letter = QLatin1Char('E');
  stick.name = QStringLiteral("STICK");
  EXPECT_EQ(quickCopyTargetText(stick), QStringLiteral("E: [STICK]"));
}

class ScribeQuickCopyTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmCopyOntheFly::setRunner({});
    if (frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting()) delete w;
    clearDriveTableOverride();
    ScribeTest::TearDown();
  }
  // The File menu's command (Shift+F10) shows the window beside the texts
  // and returns at once; `use` then works in the window, which is gone
  // once closed.
  void openQuickCopy(const std::function<void(frmCopyOntheFly &)> &use) {
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_QuickCopy")));
    frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    use(*w);
    if (frmCopyOntheFly *still = frmCopyOntheFly::shownWithoutWaiting(); still && still->isVisible()) still->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCopyOntheFly::shownWithoutWaiting(), nullptr);
  }
  static Drive drive(char letter, const QString &root, DriveType type, const QString &name = QString()) {
    Drive d;
    d.letter = QLatin1Char(letter);
    d.root = root;
    d.type = type;
    d.name = name;
    return d;
  }
  static QStringList rows(const QTreeWidget *list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
  }
};

TEST_F(ScribeQuickCopyTest, CopiesTheDiskVersionToTheSameFoldersAndNamesTheDriveItCouldNotWrite) {
  QDir().mkpath(path(QStringLiteral("Docs")));
  const QString file = writeFile(QStringLiteral("Docs/a.txt"), "on disk");
  writeFile(QStringLiteral("not a drive"), "a regular file");
  QDir().mkpath(path(QStringLiteral("stick")));
  setDriveTableOverride({drive('C', QStringLiteral("/"), DriveType::Fixed),
                         drive('E', path(QStringLiteral("stick")), DriveType::Removable, QStringLiteral("STICK")),
                         drive('F', path(QStringLiteral("not a drive")), DriveType::Removable),
                         drive('G', path(QStringLiteral("net")), DriveType::Network)});
  start(file);
  active()->TXTextControl1->setSelText(QStringLiteral("typed "));
  const QString onStick = path(QStringLiteral("stick")) + QFileInfo(file).absoluteFilePath();
  openQuickCopy([&](frmCopyOntheFly &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quick copy"));
    EXPECT_EQ(rows(w.lstLoadedFiles), QStringList{QFileInfo(file).absoluteFilePath() + QStringLiteral("      * * *")});
    EXPECT_EQ(rows(w.lstDrives), QStringList({QStringLiteral("E: [STICK]"), QStringLiteral("F:")}));
    prompts().clear();
    w.cmdDoCopy->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Choose a drive as target !"));
    w.cmdSelectAllDrives->click();
    // F12 on the copy button copies, as its click does.
    QTest::keyClick(w.cmdDoCopy, Qt::Key_F12);
    const QStringList results = rows(w.ListView1);
    ASSERT_GE(results.size(), 6);
    EXPECT_EQ(results[0], QStringLiteral("a.txt"));
    EXPECT_EQ(results[2], QStringLiteral("1 file(s) copied to 1 drive(s)"));
    EXPECT_TRUE(results[3].startsWith(QStringLiteral("Not copied: ") + path(QStringLiteral("not a drive"))));
    EXPECT_EQ(results[4], QStringLiteral("E:, F:"));
    EXPECT_TRUE(w.Frame1->isHidden());
    w.close();
  });
  // The disk version went, whole, into the same folders on the stick.
  QFile copied(onStick);
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), QByteArray("on disk"));
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("not a drive"))).isFile());
  // The choice of targets is kept; a Cancel at the overwrite question
  // still shows the report.
  openQuickCopy([&](frmCopyOntheFly &w) {
    EXPECT_TRUE(w.lstDrives->topLevelItem(0)->isSelected());
    EXPECT_TRUE(w.lstDrives->topLevelItem(1)->isSelected());
    w.lstDrives->topLevelItem(1)->setSelected(false);
    w.chkConfirmQuickCopy->click();
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(w.cmdDoCopy, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("This file exists at the destination.  Overwrite it ?")));
    EXPECT_TRUE(rows(w.ListView1).contains(QStringLiteral("0 file(s) copied to 0 drive(s)")));
    // Esc on the copy button closes the window.
    w.show();
    QTest::keyClick(w.cmdDoCopy, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    if (w.isVisible()) w.close();
  });
  EXPECT_EQ(G().settings.number(449), 1);
}

// Names flash by among many small files, so one is shown only every few
// hundredths of a second; a large file is named before its copy all the
// same, or the window would name the small file before it for the whole
// long copy.
TEST_F(ScribeQuickCopyTest, ALargeFileIsNamedBeforeItsCopyThoughASmallOneWasNamedJustBefore) {
  QDir().mkpath(path(QStringLiteral("Docs")));
  const QString small = writeFile(QStringLiteral("Docs/a.txt"), "small");
  const QString large = writeFile(QStringLiteral("Docs/large.bin"), QByteArray(9 * 1024 * 1024, 'x'));
  QDir().mkpath(path(QStringLiteral("stick")));
  setDriveTableOverride({drive('C', QStringLiteral("/"), DriveType::Fixed),
                         drive('E', path(QStringLiteral("stick")), DriveType::Removable, QStringLiteral("STICK"))});
  start(small);
  const QuickCopyForm programForm = quickCopyForm();
  quickCopyForm().sources = [&] {
    return QList<QuickCopySource>{{QFileInfo(small).absoluteFilePath(), false}, {QFileInfo(large).absoluteFilePath(), false}};
  };
  QStringList namedAtCopy;
  openQuickCopy([&](frmCopyOntheFly &w) {
    quickCopyForm().copy = [&](const QString &source, const QString &target) {
      namedAtCopy << w.lblTellCopy->text();
      return copyWholeFile(source, target);
    };
    w.cmdSelectAllDrives->click();
    QTest::keyClick(w.cmdDoCopy, Qt::Key_F12);
    w.close();
  });
  quickCopyForm() = programForm;
  ASSERT_EQ(namedAtCopy.size(), 2);
  EXPECT_TRUE(namedAtCopy[0].endsWith(QStringLiteral("/a.txt")));
  EXPECT_TRUE(namedAtCopy[1].endsWith(QStringLiteral("/large.bin")));
  EXPECT_EQ(QFileInfo(path(QStringLiteral("stick")) + QFileInfo(large).absoluteFilePath()).size(), 9 * 1024 * 1024);
}

// Left open beside the texts when the program ends, the window still keeps
// its place and size for the next start.
TEST_F(ScribeQuickCopyTest, TheWindowLeftOpenAtTheExitKeepsItsPlaceAndSize) {
  QDir().mkpath(path(QStringLiteral("Docs")));
  start(writeFile(QStringLiteral("Docs/a.txt"), "on disk"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_QuickCopy")));
  frmCopyOntheFly *w = frmCopyOntheFly::shownWithoutWaiting();
  ASSERT_NE(w, nullptr);
  w->resize(900, 600);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(G().settings.number(572), 900 * 15);
  EXPECT_EQ(G().settings.number(573), 600 * 15);
}

}  // namespace
}  // namespace vh::scribe
