#include "common/core/saved_files_report.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/testing/drawn_contrast.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

SavedFilesReport sample() {
  SavedFilesReport r;
  r.savedNames = {"a.txt", "b.rtf"};
  r.savedFolders = {"/t", "/u"};
  r.unalteredNames = {"c.txt"};
  r.unalteredFolders = {"/t"};
  return r;
}

TEST(SavedFilesReport, TheListsAndTheClipText) {
  frmSavedAlteredFiles w(sample());
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView1->headerItem()->text(0), QStringLiteral("File (saved)"));
  EXPECT_EQ(w.ListView2->headerItem()->text(0), QStringLiteral("File (unaltered)"));
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), QStringLiteral("b.rtf"));
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(1), QStringLiteral("/u"));
  EXPECT_EQ(w.ListView2->topLevelItem(0)->text(0), QStringLiteral("c.txt"));
  EXPECT_EQ(savedFilesClipText(sample()),
            QStringLiteral("\r\nAltered files (saved to disk):\r\n\r\n/t/a.txt\r\n/u/b.rtf\r\n"
                           "\r\nUnaltered files (not saved to disk):\r\n\r\n/t/c.txt\r\n"));
  w.mnuClip->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), savedFilesClipText(sample()));
  ASSERT_EQ(test::PromptRecorder::current().messages.size(), 1);  // the paste hint
}

TEST(SavedFilesReport, FirstRowFocusedExplorerAndEscape) {
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  SavedFilesReport onlyUnaltered;
  onlyUnaltered.unalteredNames = {"c.txt"};
  onlyUnaltered.unalteredFolders = {"/t"};
  frmSavedAlteredFiles w(onlyUnaltered);
  w.show();
  EXPECT_EQ(w.ListView2->currentItem(), w.ListView2->topLevelItem(0));
  w.mnuExplorer->trigger();  // no saved file: no folder to open
  EXPECT_TRUE(opened.isEmpty());
  frmSavedAlteredFiles saved(sample());
  saved.show();
  saved.mnuExplorer->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), QStringLiteral("/t"));
  QTest::keyClick(saved.ListView1, Qt::Key_Escape);
  EXPECT_FALSE(saved.isVisible());
  setUrlOpener({});
}

TEST(SavedFilesReport, FailedSavesAreListedApartWithTheirReason) {
  SavedFilesReport r = sample();
  r.failedNames = {"d.txt", "e.rtf"};
  r.failedFolders = {"/t", "/v"};
  r.failedReasons = {"Is a directory", QString()};
  frmSavedAlteredFiles w(r);
  w.show();
  EXPECT_FALSE(w.lstNotSaved->isHidden());
  EXPECT_EQ(w.lstNotSaved->headerItem()->text(0), QStringLiteral("File (not saved)"));
  ASSERT_EQ(w.lstNotSaved->topLevelItemCount(), 2);
  EXPECT_EQ(w.lstNotSaved->topLevelItem(0)->text(1), QStringLiteral("/t"));
  EXPECT_EQ(w.lstNotSaved->topLevelItem(0)->text(2), QStringLiteral("Is a directory"));
  for (QTreeWidget *list : {w.ListView1, w.ListView2})
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      EXPECT_NE(list->topLevelItem(i)->text(0), QStringLiteral("d.txt"));
    }
  EXPECT_TRUE(savedFilesClipText(r).endsWith(
      QStringLiteral("\r\nAltered files that could not be saved:\r\n\r\n/t/d.txt   (Is a directory)\r\n/v/e.rtf\r\n")));
  // Nothing failed: no list of failures.
  frmSavedAlteredFiles none(sample());
  none.show();
  EXPECT_TRUE(none.lstNotSaved->isHidden());
}

TEST(SavedFilesReport, TheCurrentRowsTextCanBeRead) {
  frmSavedAlteredFiles w(sample());
  w.show();
  QApplication::processEvents();
  for (QTreeWidget *list : {w.ListView1, w.ListView2}) {
    SCOPED_TRACE(list->objectName().toStdString());
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QApplication::processEvents();
    ASSERT_TRUE(list->topLevelItem(0)->isSelected());
    EXPECT_GE(test::drawnRowContrast(list, list->model()->index(0, 0)), 3.0);
    // Also when the other list has the focus.
    (list == w.ListView1 ? w.ListView2 : w.ListView1)->setFocus();
    QApplication::processEvents();
    EXPECT_GE(test::drawnRowContrast(list, list->model()->index(0, 0)), 3.0);
  }
}

}  // namespace
}  // namespace vh
