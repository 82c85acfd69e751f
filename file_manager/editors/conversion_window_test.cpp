// The conversion from the main window's own command: the confirmation,
// the run, the end message, Esc, and the choice kept.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "file_manager/editors/conversion_window.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class ConversionWindowTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmConvert::setRunner({});
    frmConversionType::setRunner({});
    EditorFixture::TearDown();
  }
};

TEST_F(ConversionWindowTest, ConvertsTheSelectedFilesFromTheMainWindowsCommand) {
  startShelver();
  QString confirmation;
  frmConversionType::setRunner([&](frmConversionType &t) {
    confirmation = t.lblCount->text();
    t.cmdProceed->click();
  });
  int preselected = -1;
  frmConvert::setRunner([&](frmConvert &w) {
    w.show();
    preselected = w.chosenCode();
    w.cmdGo->click();
  });
  window->dirListView->setFocus();
  window->selectNames({"a.rtf", "b.txt", "c.rtf"});
  // The menu item's key.
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(preselected, conversion::RtfToText);
  EXPECT_EQ(confirmation, "You have chosen to convert [ 3 ] files.");
  EXPECT_TRUE(readFrom(root + "/a.txt").startsWith("First text"));
  EXPECT_TRUE(readFrom(root + "/c.txt").startsWith("Third"));
  EXPECT_EQ(messages().last(), "2 files converted.\r\n");
  EXPECT_EQ(window->settings.number(conversionline::LastCode), conversion::RtfToText);
  // The folder is read again: the new files are listed.
  EXPECT_TRUE(names().contains("a.txt"));
}

TEST_F(ConversionWindowTest, NoSelectionIsSaidAndCancelConvertsNothing) {
  startShelver();
  window->dirListView->clearSelection();
  window->dirListView->selectionModel()->clearCurrentIndex();
  run("Con&vert file type    ( Ctrl-Shift-V )");
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), "You must select at least one file for conversion");

  frmConversionType::setRunner([](frmConversionType &t) { t.cmdCancel->click(); });
  frmConvert::setRunner([](frmConvert &w) { w.cmdGo->click(); });
  window->selectNames({"a.rtf"});
  run("Con&vert file type    ( Ctrl-Shift-V )");
  EXPECT_FALSE(QFile::exists(root + "/a.txt"));
}

TEST_F(ConversionWindowTest, EscapeStopsTheRunBeforeTheNextFile) {
  startShelver();
  frmConversionType::setRunner([](frmConversionType &t) { t.cmdProceed->click(); });
  frmConvert::setRunner([&](frmConvert &w) {
    w.show();
    // Esc typed as the run starts waits in the queue until the run lets
    // events in, before its first file.
    frmConversionType::setRunner([&w](frmConversionType &t) {
      t.cmdProceed->click();
      QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    w.cmdGo->click();
    EXPECT_TRUE(w.isVisible());  // Esc stops, it does not close
  });
  window->selectNames({"a.rtf", "c.rtf"});
  run("Con&vert file type    ( Ctrl-Shift-V )");
  EXPECT_FALSE(QFile::exists(root + "/a.txt"));
  EXPECT_TRUE(messages().contains("User interrupted file conversion!"));
  EXPECT_EQ(messages().last(), "0 files converted.\r\n");
}

}  // namespace
}  // namespace vh::shelver
