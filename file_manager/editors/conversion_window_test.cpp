// The conversion from the main window's own command: the confirmation,
// the run, the end message, Esc, and the choice kept.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/text_windows/pdf_encryption.h"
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
  // The named files converted from the main window's key, the confirmation
  // answered by `confirm`; the conversion the window opened with.
  int convertWithTheKey(const QStringList &names, const std::function<void(frmConversionType &)> &confirm) {
    frmConversionType::setRunner(confirm);
    int preselected = -1;
    frmConvert::setRunner([&](frmConvert &w) {
      w.show();
      preselected = w.chosenCode();
      w.cmdGo->click();
    });
    window->dirListView->setFocus();
    window->selectNames(names);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    return preselected;
  }
};

TEST_F(ConversionWindowTest, ConvertsTheSelectedFilesFromTheMainWindowsCommand) {
  startShelver();
  QString confirmation;
  // The menu item's key.
  const int preselected = convertWithTheKey({"a.rtf", "b.txt", "c.rtf"}, [&](frmConversionType &t) {
    confirmation = t.lblCount->text();
    t.cmdProceed->click();
  });
  EXPECT_EQ(preselected, conversion::RtfToText);
  EXPECT_EQ(confirmation, "You have chosen to convert [ 3 ] files.");
  EXPECT_TRUE(readFrom(root + "/a.txt").startsWith("First text"));
  EXPECT_TRUE(readFrom(root + "/c.txt").startsWith("Third"));
  EXPECT_EQ(messages().last(), "2 files converted.\r\n");
  EXPECT_EQ(window->settings.number(conversionline::LastCode), conversion::RtfToText);
  // The folder is read again: the new files are listed.
  EXPECT_TRUE(names().contains("a.txt"));
}

TEST_F(ConversionWindowTest, ARichTextMadeFromPlainTextIsOnAnA4PageWithInchMargins) {
  startShelver();
  window->settings.set(conversionline::LastCode, int(conversion::TextToRtf));
  convertWithTheKey({"b.txt"}, [](frmConversionType &t) { t.cmdProceed->click(); });
  const QByteArray rtf = readFrom(root + "/b.rtf");
  EXPECT_TRUE(rtf.contains("second"));
  EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16837"));
  EXPECT_TRUE(rtf.contains("\\margl1440\\margr1440\\margt1440\\margb1440"));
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

// A second Proceed in one opening, ended at once by the output the first
// wrote, shows no count or file of the first run.
TEST_F(ConversionWindowTest, ASecondRunShowsOnlyItsOwnProgress) {
  startShelver();
  frmConversionType::setRunner([](frmConversionType &t) { t.cmdProceed->click(); });
  QString numberAfter, fileAfter;
  frmConvert::setRunner([&](frmConvert &w) {
    w.show();
    w.cmdGo->click();
    EXPECT_EQ(w.lblCurrentFileNumber->text(), "1");
    w.cmdGo->click();
    numberAfter = w.lblCurrentFileNumber->text();
    fileAfter = w.lblCurrentFile->text();
  });
  window->dirListView->setFocus();
  window->selectNames({"a.rtf"});
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(messages().contains("1 files converted.\r\n"));
  EXPECT_EQ(messages().last(), "0 files converted.\r\n");
  EXPECT_EQ(numberAfter, "");
  EXPECT_EQ(fileAfter, "");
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

TEST_F(ConversionWindowTest, PdfToTextWithJoinedLinesAndALockedPdfFromTheCommand) {
  // Two lines of one block, and two lines far apart: two blocks.  The
  // default font draws "fi" as one ligature; the text has its two letters.
  ASSERT_TRUE(writeTo(root + "/d.pdf", pdfOfLines({{{400, "first line"}, {650, "second line"}}})));
  ASSERT_TRUE(writeTo(root + "/e.pdf", pdfOfLines({{{400, "one block"}, {3400, "another block"}}})));
  const std::optional<QByteArray> locked = EncryptPdf(pdfOfLines({{{400, "hidden"}}}), QStringLiteral("secret"));
  ASSERT_TRUE(locked.has_value());
  ASSERT_TRUE(writeTo(root + "/f.pdf", *locked));
  startShelver();
  const int preselected = convertWithTheKey({"d.pdf", "e.pdf", "f.pdf"}, [](frmConversionType &t) {
    t.chkRemoveLineEnds->setChecked(true);
    t.cmdProceed->click();
  });
  EXPECT_EQ(preselected, conversion::PdfToText);
  EXPECT_EQ(readFrom(root + "/d.txt"), "\r\nfirst line  second line\r\n");
  EXPECT_EQ(readFrom(root + "/e.txt"), "\r\none block\r\n  another block\r\n");
  EXPECT_FALSE(QFile::exists(root + "/f.txt"));
  EXPECT_EQ(messages().last(),
            "2 files converted.\r\n\r\nNot converted:\r\n" + root + "/f.pdf: not a PDF file that can be read");
}

}  // namespace
}  // namespace vh::shelver
