// The text tool's file chooser as File > Open shows it: the plain name
// list, the sort keys, sizes ordered as numbers from the first listing on,
// and the saved pattern.

#include <QAction>
#include <QPlainTextEdit>
#include <QLocale>
#include <QGuiApplication>
#include <QDir>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "common/platform/system/message_box.h"
#include "common/text_windows/clipboard_viewer.h"

#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/core/name_dialogs.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clock_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/text_windows/item_editor.h"
#include "common/file_dialogs/stamp_format_chooser.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/file_dialogs/file_preview_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/core/find_string_in_list.h"
#include <QMenuBar>
#include <QRadioButton>
#include <QListWidget>
#include "text_tool/analysis/tagging_window.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_chooser.h"
#include "text_tool/frame/workbench_clipboard.h"
#include "common/text_windows/storage_notice.h"

namespace vh::workbench::test {
namespace {

class ChooserWindowTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    folder = QFileInfo(writeFile("texts/b.txt", QByteArray(12345, 'x'))).absolutePath();
    writeFile("texts/a.txt", QByteArray(2000, 'x'));
    writeFile("texts/c.txt", QByteArray());
    writeFile("texts/d.rtf", QByteArray(10000, 'x'));
    start();
    setOwnFileDialogRunner(nullptr);
    host->setSetting(QStringLiteral("FileDialogLastFolder"), folder);
  }
  void TearDown() override {
    frmMyGetFile::setRunner(nullptr);
    frmClipTmpWorkbench::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    frmFilePreview::setRunner(nullptr);
    frmFindStingInList::setRunner({});
    frmTagging::setRunner(nullptr);
    frmEnterFileName::setRunner({});
    frmCreateNewFile::setRunner({});
    WorkbenchTest::TearDown();
  }
  // Shown and active, its file list taking the keys.
  static void showWithListFocused(frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    d.ListView1->setFocus();
  }
  static QStringList names(frmMyGetFile &d) {
    QStringList l;
    for (const FileRow &r : d.listModel->rows()) l << r.name;
    return l;
  }
  QString folder;
};

TEST_F(ChooserWindowTest, SizesSortAsNumbersAndTheKeysFlipTheOrder) {
  QStringList bySize, bySizeAgain, byName;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.findChild<QAction *>(QStringLiteral("mnuSortBySize"))->trigger();
    bySize = names(d);
    d.findChild<QAction *>(QStringLiteral("mnuSortBySize"))->trigger();
    bySizeAgain = names(d);
    EXPECT_EQ(d.findChild<QAction *>(QStringLiteral("mnuSortByDate"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+M")));
    d.findChild<QAction *>(QStringLiteral("mnuSortByName"))->trigger();
    byName = names(d);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(bySize, QStringList({"c.txt", "a.txt", "d.rtf", "b.txt"}));
  EXPECT_EQ(bySizeAgain, QStringList({"b.txt", "d.rtf", "a.txt", "c.txt"}));
  EXPECT_EQ(byName, QStringList({"a.txt", "b.txt", "c.txt", "d.rtf"}));
  EXPECT_EQ(host->DialogResult, 0);
  EXPECT_EQ(openTexts(), 0);
}

// The text tool's full/split toggle lays the window out again and leaves
// the columns as the user made them, both ways.
TEST_F(ChooserWindowTest, TheFullSplitToggleKeepsTheColumnWidths) {
  int fullWidth = 0, splitWidth = 0;
  bool treeHidden = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.ListView1->setColumnWidth(0, 77);
    d.findChild<QAction *>(QStringLiteral("mnuView_ToggleScreen"))->trigger();
    treeHidden = !d.imgSplitV->isVisible();
    fullWidth = d.ListView1->columnWidth(0);
    d.findChild<QAction *>(QStringLiteral("mnuView_ToggleScreen"))->trigger();
    splitWidth = d.ListView1->columnWidth(0);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(treeHidden);
  EXPECT_EQ(fullWidth, 77);
  EXPECT_EQ(splitWidth, 77);
}

TEST_F(ChooserWindowTest, TheTemplateButtonOffersTheProgramsOwnPatternList) {
  writeFile("VH_WB-CustomTemplates.lst", "*.rtf\r\nletter*.txt\r\n");
  QStringList offered;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    for (int i = 0; i < w.lstTemplates->count(); ++i) offered << w.lstTemplates->item(i)->text();
    w.reject();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.cmdTemplate->click();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(offered, QStringList({"*.rtf", "letter*.txt"}));
}

TEST_F(ChooserWindowTest, DirectoryInfoShowsTheListedFolderInTheFileDialogsWords) {
  QString text, title;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) {
    title = w.windowTitle();
    text = w.Text1->toPlainText();
    prompts().clear();
    for (QAction *a : w.findChildren<QAction *>()) {
      if (a->text() == QStringLiteral("&Info to clipboard")) a->trigger();
    }
    w.reject();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QAction *info = d.findChild<QAction *>(QStringLiteral("mnuFile_Info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), QStringLiteral("Directory &info"));
    EXPECT_EQ(info->shortcut(), QKeySequence(QStringLiteral("Shift+F9")));
    info->trigger();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmDirectoryInfo::setRunner({});
  EXPECT_EQ(title, QDir::toNativeSeparators(folder));
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 11) << text.toStdString();
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("Current dir.:      ") + QDir::toNativeSeparators(folder));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("No. of files      "))) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Total size         "))) << lines[3].toStdString();
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" bytes")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("File template    ")));
  EXPECT_TRUE(lines[10].startsWith(QStringLiteral("Date       ") + QLocale::c().toString(QDate::currentDate(), "dddd, MMM d yyyy")));
  // The clipboard gets the text with its line ends, then the paste hint.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\r\nCurrent dir.:      ")));
  ASSERT_EQ(prompts().messages.size(), 1u);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("You can retrieve this text")));
}

TEST_F(ChooserWindowTest, PlainNameListKeepsItsModeAndTakesTheSelection) {
  QString title;
  bool headerShown = true, sizeHidden = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QAction *toggle = d.findChild<QAction *>(QStringLiteral("mnuToggleDisplayMode"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F5")));
    toggle->trigger();
    title = d.windowTitle();
    headerShown = !d.ListView1->header()->isHidden();
    sizeHidden = d.ListView1->isColumnHidden(ColSize);
    d.selectNames({"a.txt", "d.rtf"});
    d.cmdRetrieve->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(title, QStringLiteral("Select file(s) to load  |  Total size: 24,345 )"));
  EXPECT_FALSE(headerShown);
  EXPECT_TRUE(sizeHidden);
  EXPECT_EQ(openTexts(), 2);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SimpleFileList), 1);
  // The next opening starts in the plain mode.
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    sizeHidden = d.ListView1->isColumnHidden(ColSize);
    d.cmdNoLoad->click();
  });
  sizeHidden = false;
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(sizeHidden);
}

TEST_F(ChooserWindowTest, ThePatternOfTheLastChoiceComesBack) {
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.txtSearchSpec->setCurrentIndex(1);  // "*.rtf"
    d.txtSearchSpec->activated(1);
    EXPECT_EQ(names(d), QStringList({"d.rtf"}));
    d.selectNames({"d.rtf"});
    d.cmdRetrieve->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SavedPatternIndex), 1);
  QString pattern;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pattern = d.txtSearchSpec->currentText();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(pattern, QStringLiteral("*.rtf"));
  // A list file is asked for among every file.
  QStringList listPatterns;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    listPatterns << d.txtSearchSpec->currentText();
    d.cmdNoLoad->click();
  });
  frmTagging::setRunner([](frmTagging &w) { w.cmdExit->click(); });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(listPatterns, QStringList({"*.*", "*.*"}));
}

TEST_F(ChooserWindowTest, EachListingPutsItsFirstFileInTheNameBox) {
  QString atOpening, afterPattern;
  QStringList listedAfterPattern;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    atOpening = d.txtFileName->text();
    // Choosing "*.rtf" in the pattern box lists the folder again.
    d.txtSearchSpec->setCurrentIndex(1);
    d.txtSearchSpec->activated(1);
    listedAfterPattern = names(d);
    afterPattern = d.txtFileName->text();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(atOpening, QStringLiteral("a.txt"));
  EXPECT_EQ(listedAfterPattern, QStringList({"d.rtf"}));
  EXPECT_EQ(afterPattern, QStringLiteral("d.rtf"));
  EXPECT_EQ(openTexts(), 0);
}

TEST_F(ChooserWindowTest, TheLastChosenFileIsSelectedAtTheNextOpening) {
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.selectNames({"c.txt"});
    d.cmdRetrieve->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_EQ(openTexts(), 1);
  QString current;
  QStringList selected;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    current = d.listModel->row(d.ListView1->currentIndex().row()).name;
    selected = d.selectedNames();
    // Enter in the list takes it.
    EXPECT_EQ(d.focusWidget(), d.ListView1);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(current, QStringLiteral("c.txt"));
  EXPECT_EQ(selected, QStringList({"c.txt"}));
}

TEST_F(ChooserWindowTest, TheMenuCancelTellsTheCallerAndIsOffForListFiles) {
  bool enabled = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QAction *cancel = d.findChild<QAction *>(QStringLiteral("mnuCancel"));
    ASSERT_NE(cancel, nullptr);
    enabled = cancel->isEnabled();
    d.selectNames({"a.txt"});
    cancel->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(host->value(QStringLiteral("ChooserCancelled")).toInt(), 1);
  EXPECT_EQ(host->DialogResult, 0);
  EXPECT_TRUE(host->ChosenFile.isEmpty());
  EXPECT_EQ(openTexts(), 0);

  // The tagging window asks for its two list files when none is set yet.
  openEach({writeFile("texts/tag.txt", "a cat\r\n")});
  QStringList titles;
  QList<bool> cancelOn;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    titles << d.windowTitle();
    cancelOn << d.findChild<QAction *>(QStringLiteral("mnuCancel"))->isEnabled();
    d.cmdNoLoad->click();
  });
  int taggingShown = 0;
  frmTagging::setRunner([&](frmTagging &w) {
    ++taggingShown;
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(taggingShown, 1);
  EXPECT_EQ(cancelOn, QList<bool>({false, false}));
  ASSERT_EQ(titles.size(), 2);
  EXPECT_TRUE(titles[1].startsWith(QStringLiteral("Select file with input forms")));
  EXPECT_EQ(host->value(QStringLiteral("ChooserCancelled")).toInt(), 0);

  // The next File > Open offers it again.
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    enabled = d.findChild<QAction *>(QStringLiteral("mnuCancel"))->isEnabled();
    d.cmdNoLoad->click();
  });
  enabled = false;
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(enabled);
}

TEST_F(ChooserWindowTest, DatesShowTheWholeYearInTheChosenForm) {
  QFile f(folder + "/a.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 14), QTime(21, 5)), QFileDevice::FileModificationTime));
  f.close();
  frame->GLOBAL.settings.set(line::DayFirstDates, 0);
  frame->GLOBAL.settings.set(line::TwentyFourHourTimes, 0);
  QString shown;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    for (int r = 0; r < d.listModel->rowCount(); ++r)
      if (d.listModel->row(r).name == QLatin1String("a.txt")) shown = d.listModel->index(r, ColModified).data().toString();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(shown, QStringLiteral("03/14/2024  09:05 PM"));
}

TEST_F(ChooserWindowTest, F3StepsThePatternInTheListAndTogglesTheNameExtensionInTheNameBox) {
  QStringList listed;
  QString pattern;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    // Active, as the modal chooser is: the main window's keys are not its.
    showWithListFocused(d);
    const QString before = d.txtSearchSpec->currentText();
    QTest::keyClick(d.ListView1, Qt::Key_F3);
    pattern = d.txtSearchSpec->currentText();
    EXPECT_EQ(pattern, nextChooserPattern(before, chooserPatterns()));
    listed = names(d);
    EXPECT_EQ(d.focusWidget(), d.ListView1);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(pattern, QStringLiteral("*.rtf"));
  EXPECT_EQ(listed, QStringList({"d.rtf"}));

  // The name box of the save question: F3 toggles ".txt" and ".rtf", Ctrl+F3
  // capitalises and underscores first; the pattern follows the ending.
  openEach({folder + QStringLiteral("/a.txt")});
  ASSERT_NE(active(), nullptr);
  QStringList names, patterns;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.txtFileName->setFocus();
    const auto press = [&](Qt::KeyboardModifiers mods) {
      QTest::keyClick(d.txtFileName, Qt::Key_F3, mods);
      names << d.txtFileName->text();
      patterns << d.txtSearchSpec->currentText();
    };
    d.txtFileName->setText(QStringLiteral("report.txt"));
    press(Qt::NoModifier);
    press(Qt::NoModifier);
    d.txtFileName->setText(QStringLiteral("notes"));
    press(Qt::NoModifier);
    d.txtFileName->setText(QStringLiteral("  notes on the war"));
    press(Qt::ControlModifier);
    d.txtFileName->setText(QStringLiteral("page.htm"));
    press(Qt::NoModifier);
    d.Cancel();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
  EXPECT_EQ(names, QStringList({"report.rtf", "report.txt", "notes.txt", "Notes_on_the_War.txt", "page.htm"}));
  EXPECT_EQ(patterns.mid(0, 4), QStringList({"*.rtf", "*.txt", "*.txt", "*.txt"}));
  EXPECT_EQ(patterns[4], patterns[3]);
}

TEST_F(ChooserWindowTest, AltVPreviewsTheFolderAndItsLoadCommandOpensTheFile) {
  writeFile("texts/b.txt", QByteArray("first line\r\nsecond line\r\n"));
  QStringList shown;
  QString previewed;
  frmFilePreview::setRunner([&](frmFilePreview &p) {
    p.show();
    QApplication::processEvents();
    for (int i = 0; i < p.List1->count(); ++i) shown << p.List1->item(i)->text();
    previewed = p.TXTextControl1->text();
    p.mnuEdit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.selectNames({"b.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("b.txt"))), 0));
    QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(shown, QStringList({"a.txt", "b.txt", "c.txt", "d.rtf"}));
  EXPECT_TRUE(previewed.startsWith(QStringLiteral("first line"))) << previewed.toStdString();
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(QFileInfo(active()->windowTitle()).fileName(), QStringLiteral("b.txt"));
  EXPECT_EQ(active()->rtfRichTextBox1->text().left(10), QStringLiteral("first line"));
}

// The preview's "&Search in list of files" asks in "Find file in list"
// and goes on after the selected file, from the top again when asked.
TEST_F(ChooserWindowTest, ThePreviewsSearchInTheListAsksInFindFileInList) {
  QStringList typed = {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("A")};
  QStringList captions, offered;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    captions << f.windowTitle();
    offered << f.txtStrToFind->text();
    f.txtStrToFind->setText(typed.value(0));
    if (!typed.isEmpty()) typed.removeFirst();
    f.Search();
  });
  QStringList found;
  frmFilePreview::setRunner([&](frmFilePreview &p) {
    p.show();
    QApplication::processEvents();
    p.List1->setCurrentRow(0);
    p.mnuSearchInList->trigger();
    found << p.List1->currentItem()->text();
    prompts().queueAnswer(mb::Yes);  // "Search again from top of list?"
    p.mnuSearchInList->trigger();
    found << p.List1->currentItem()->text();
    p.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.selectNames({"b.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("b.txt"))), 0));
    QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    d.Cancel();
  });
  prompts().clear();
  trigger(QStringLiteral("MenuFile_OpenFile"));
  EXPECT_EQ(found, QStringList({"d.rtf", "a.txt"}));
  EXPECT_EQ(captions, QStringList(3, QStringLiteral("Find file in list")));
  EXPECT_EQ(offered, QStringList({"", "D", "A"})) << "the last string is offered again";
  EXPECT_EQ(messageTexts(), QStringList{"No find for this string: \"A\"\r\n\r\nSearch again from top of list?"});
}

// "In preview, view HTML files as text" shows a web page's tags in the
// preview; unticked the page is shown as formatted text.
TEST_F(ChooserWindowTest, ThePreviewShowsHtmlAsTextWhenTheSettingSaysSo) {
  writeFile("texts/e.htm", QByteArray("<html><body><b>bold</b></body></html>"));
  QStringList shown;
  frmFilePreview::setRunner([&](frmFilePreview &p) {
    p.show();
    QApplication::processEvents();
    shown << p.TXTextControl1->text().trimmed();
    p.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.selectNames({"e.htm"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("e.htm"))), 0));
    QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    d.Cancel();
  });
  frmParameters::setRunner([](frmParameters &w) {
    w.checkBox(line::ViewHtmlAsText)->setChecked(true);
    w.cmdClose->click();
  });
  trigger(QStringLiteral("MenuFile_OpenFile"));
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
  trigger(QStringLiteral("MenuFile_OpenFile"));
  frmParameters::setRunner(nullptr);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("bold"));
  EXPECT_EQ(shown[1], QStringLiteral("<html><body><b>bold</b></body></html>"));
}

// The preview's "S&ettings" (F3) opens the text tool's settings window.
TEST_F(ChooserWindowTest, ThePreviewsSettingsOpensTheSettingsWindow) {
  int settingsShown = 0;
  frmParameters::setRunner([&](frmParameters &w) {
    ++settingsShown;
    w.cmdClose->click();
  });
  frmFilePreview::setRunner([&](frmFilePreview &p) {
    p.show();
    QApplication::processEvents();
    p.mnuSettings->trigger();
    p.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.selectNames({"b.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("b.txt"))), 0));
    QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    d.Cancel();
  });
  prompts().clear();
  trigger(QStringLiteral("MenuFile_OpenFile"));
  frmParameters::setRunner(nullptr);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
}

// The chooser's Unicode-files window takes for texts what the text tool
// does: Basic sources and classes are viewed, web pages and PDFs are no
// texts here.
TEST_F(ChooserWindowTest, TheUnicodeFilesWindowViewsWhatTheTextToolTakesForTexts) {
  writeFile("texts/module.bas", "Sub Main()\r\nEnd Sub\r\n");
  writeFile("texts/Shape.CLS", "VERSION 1.0 CLASS\r\n");
  writeFile("texts/page.htm", "<p>a page</p>");
  writeFile("texts/paper.pdf", "%PDF-1.4\r\n");
  QStringList viewed;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &) {
    viewed << QFileInfo(Host::current().value(QStringLiteral("TextWindowFile")).toString()).fileName();
  });
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.ScanFolder();
    if (!w.igFiles->isVisible()) w.ToggleDisplay();
    for (const char *name : {"module.bas", "Shape.CLS", "page.htm", "paper.pdf"}) {
      const int row = int(w.allNames().indexOf(QString::fromLatin1(name)));
      ASSERT_GE(row, 0) << name;
      w.igFiles->setCurrentIndex(w.igFiles->model()->index(row, 0));
      w.cmdView->click();
    }
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    d.findChild<QAction *>(QStringLiteral("mnuView_Unicode"))->trigger();
    d.cmdNoLoad->click();
  });
  prompts().clear();
  trigger(QStringLiteral("MenuFile_OpenFile"));
  frmUnicodeFiles::setRunner({});
  text_editor::frm_RTF_ASC::setRunner({});
  EXPECT_EQ(viewed, QStringList({"module.bas", "Shape.CLS"}));
  EXPECT_EQ(messageTexts(), QStringList({"File type not a text. No edit possible.",
                                          "File type not a text. No edit possible."}));
}

TEST_F(ChooserWindowTest, TheSuitesListKeysWorkInTheTextToolsChooser) {
  QStringList selected;
  QString parent;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    QTest::keyClick(d.ListView1, Qt::Key_A, Qt::ControlModifier);
    selected = d.selectedNames();
    QTest::keyClick(d.ListView1, Qt::Key_Backspace);
    QApplication::processEvents();
    parent = d.txtFullPath->text();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  selected.sort();
  EXPECT_EQ(selected, QStringList({"a.txt", "b.txt", "c.txt", "d.rtf"}));
  EXPECT_EQ(QDir::cleanPath(parent), QFileInfo(folder).absolutePath());
}

// "&Open file with..." (Alt+Backspace) on a file where no list of programs
// lies yet: the cannot-locate box, then the window with its two columns
// laid out, and a program added to the list is written to the list's path.
TEST_F(ChooserWindowTest, OpenWithOnAMissingListLaysOutItsColumnsAndKeepsTheAddedProgram) {
  const QString program = writeFile("Prögramme mit Leer/viewer", "#!/bin/sh\n");
  const QString list = path("OpenFilePrograms.lst");
  frame->GLOBAL.settings.set(line::OpenWithListFile, list);
  int width = 0, program0 = 0, location = 0;
  QString file;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    file = Host::current().value(QStringLiteral("OpenWithFile")).toString();
    program0 = w.ListView1->columnWidth(0);
    location = w.ListView1->columnWidth(1);
    w.layout()->activate();
    width = w.ListView1->width() - 2 * w.ListView1->frameWidth();
    setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(program); });
    QTest::keyClick(w.ListView1, Qt::Key_Insert);
    setFileDialogHook({});
    w.mnuExit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (d.listModel->row(i).name == QLatin1String("b.txt")) d.ListView1->setCurrentIndex(d.listModel->index(i, 0));
    QTest::keyClick(d.ListView1, Qt::Key_Backspace, Qt::AltModifier);
    d.cmdNoLoad->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmOpenFileWith::setRunner({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_EQ(file, folder + QStringLiteral("/b.txt"));
  ASSERT_GT(width, 300);
  EXPECT_NEAR(program0, width / 3, 2);
  EXPECT_NEAR(location, width * 17 / 30, 2);
  EXPECT_EQ(readFile("OpenFilePrograms.lst"),
            // The folder in the list's own code page.
            QByteArray("viewer\r\n") + QFileInfo(list).absolutePath().toUtf8() + "/Pr\xF6gramme mit Leer/\r\n;\r\n");
}

// A list file that exists but cannot be read (here one whose reading
// fails whoever reads it): "Can't open file: " and an empty list; a
// program added to that empty list is not written over the file unasked.
TEST_F(ChooserWindowTest, OpenWithOnAListThatCannotBeReadAsksBeforeWritingOverIt) {
  const QString unreadable = QStringLiteral("/proc/self/mem");
  frame->GLOBAL.settings.set(line::OpenWithListFile, unreadable);
  const QString program = writeFile("tools/viewer", "#!/bin/sh\n");
  int rows = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    rows = w.ListView1->topLevelItemCount();
    setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(program); });
    QTest::keyClick(w.ListView1, Qt::Key_Insert);
    setFileDialogHook({});
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_Escape);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    QTest::keyClick(d.ListView1, Qt::Key_Backspace, Qt::AltModifier);
    d.cmdNoLoad->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmOpenFileWith::setRunner({});
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 2) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(said[0], QStringLiteral("Can't open file: ") + unreadable);
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(said[1].contains(QStringLiteral("Write the list shown here over it?"))) << said[1].toStdString();
  EXPECT_EQ(prompts().messages[1].defaultButton, 2);
}

// The window opens on the program of the file's type: every entry of it
// is selected, the last one current; Enter loads with that one.
TEST_F(ChooserWindowTest, OpenWithSelectsEveryEntryOfTheTypesProgram) {
  writeFile("progs.lst", "VH_Workbench\r\n/a/\r\n;\r\nother\r\n/b/\r\n;\r\nVH_Workbench\r\n/c/\r\n;\r\n");
  frame->GLOBAL.settings.set(line::OpenWithListFile, path("progs.lst"));
  QList<int> selected;
  int current = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    for (QTreeWidgetItem *item : w.ListView1->selectedItems()) selected << w.ListView1->indexOfTopLevelItem(item);
    current = w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.mnuExit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    QTest::keyClick(d.ListView1, Qt::Key_Backspace, Qt::AltModifier);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmOpenFileWith::setRunner({});
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (QList<int>{0, 2}));
  EXPECT_EQ(current, 2);
}

// The menu bar as the window's menu definition has it, item by item, with
// its separators and keys: "menu|caption|key", "-" for a separator.
QStringList menuBarLines(frmMyGetFile &d) {
  QStringList lines;
  for (QAction *top : d.menuBar->actions()) {
    if (!top->menu() || !top->isVisible()) continue;
    for (QAction *a : top->menu()->actions()) {
      if (!a->isVisible()) continue;
      if (a->isSeparator()) lines << top->text() + QStringLiteral("|-");
      else lines << top->text() + QLatin1Char('|') + a->text() + QLatin1Char('|') + a->shortcut().toString();
    }
  }
  return lines;
}

TEST_F(ChooserWindowTest, TheMenusStandAsTheWindowDefinesThem) {
  QStringList lines;
  QString buffered;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    lines = menuBarLines(d);
    d.selectNames({QStringLiteral("a.txt"), QStringLiteral("c.txt")});
    prompts().queueAnswer(mb::No);  // names alone
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.close(); });
    d.findChild<QAction *>(QStringLiteral("MenuMisc_Buffer"))->trigger();
    buffered = QGuiApplication::clipboard()->text();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ClipboardViewerWindow::setRunner(nullptr);
  const QStringList expected{
      "&File|&Load file(s)|", "&File|Goto \"My Documents\" folder|Ctrl+D", "&File|-", "&File|&Topical list|F12",
      "&File|&Add file to topical list|Shift+Ins", "&File|-", "&File|&Recent files|F5", "&File|-",
      "&File|Find te&xt|Ctrl+F", "&File|&Find file(s)|F4", "&File|F&ind file in list    ( Alt-S )|", "&File|-",
      "&File|Directory &info|Shift+F9", "&File|Reread &drive|Ctrl+F6", "&File|-", "&File|&Cancel|",
      "&Edit|Open &new file|Ctrl+N", "&Edit|Crea&te new file    ( Ctrl-Shift-N )|", "&Edit|-",
      "&Edit|&Select all    ( Ctrl-A )|", "&Edit|&Copy file(s)    ( Ctrl-C )|", "&Edit|&Move file(s)    ( Ctrl-X )|",
      "&Edit|&Delete file(s)    ( Delete )|", "&Edit|-", "&Edit|&Rename file    ( F2 )|",
      "&Edit|D&uplicate file|Ctrl+Ins", "&Edit|-", "&Edit|&Set customised program && extension|", "&Edit|-",
      "&Edit|Check bo&xes in list of files|", "&Edit|&Remove ticks in check boxes|",
      "&Edit|Select all chec&ked items|", "Vie&w|Toggle &file display mode|Ctrl+Shift+F5", "Vie&w|-",
      "Vie&w|&Open file with...|Alt+Backspace", "Vie&w|&View file|F6", "Vie&w|&Set custom viewer|Ctrl+F2",
      "Vie&w|Show &QuickView text pane|Ctrl+Shift+F7", "Vie&w|-", "Vie&w|&Preview files    ( Alt-V )|Shift+F12",
      "Vie&w|&Tile view files|Ctrl+F9", "Vie&w|Check for &Unicode files|Ctrl+U", "Vie&w|-",
      "Vie&w|&Load file with custom program|Ctrl+Shift+F8", "Vie&w|&Your program|F9", "Vie&w|-",
      "Vie&w|&Which PDF viewer|", "Vie&w|-", "Vie&w|&Hold widths of grid columns|",
      "Vie&w|To&ggle full / split screen|Ctrl+Shift+F3", "Vie&w|&Centre window on screen|Ctrl+Shift+F2",
      "Vie&w|&Button colour|", "Vie&w|-", "Vie&w|Move window to &Left|Ctrl+L", "Vie&w|Move window to &Right|Ctrl+R",
      "Vie&w|-", "Vie&w|Sort by &name|Ctrl+Alt+N", "Vie&w|Sort by si&ze|Ctrl+Alt+Z", "Vie&w|Sort by &type|Ctrl+Alt+T",
      "Vie&w|Sort by &modification date|Ctrl+Alt+M", "F&olders|&New folder|F8", "F&olders|&Delete folder|Shift+F8",
      "F&olders|&Rename folder    ( F2 )|", "F&olders|-", "F&olders|&Favourite locations|Ctrl+Shift+F12",
      "F&olders|&Todays Folders    ( Alt-Y )|", "F&olders|Add to todays folders    ( Ctrl-Alt-X )|",
      "F&olders|Set s&hort term folder|", "F&olders|&Goto short term folder|Ctrl+Shift+F11",
      "F&olders|Set default director&y|Ctrl+Shift+F1", "&Miscellaneous|Set of &custom programs    ( Alt-F10 )|",
      "&Miscellaneous|Windows E&xplorer|", "&Miscellaneous|&DOS shell|Ctrl+F1", "&Miscellaneous|-",
      "&Miscellaneous|&Buffer file names|", "&Miscellaneous|-", "&Miscellaneous|&Clock|Shift+F11",
      "&Miscellaneous|&Time && date|", "&Miscellaneous|Date st&amp for files|Ctrl+Shift+F6", "&Miscellaneous|-",
      "&Miscellaneous|Font name and si&ze|"};
  EXPECT_EQ(lines, expected) << lines.join(QStringLiteral("\n")).toStdString();
  EXPECT_EQ(buffered, QStringLiteral("a.txt\r\nc.txt\r\n"));
}

// Every tool button reaches its command: none says the option is missing.
TEST_F(ChooserWindowTest, EveryToolButtonReachesItsCommand) {
  QStringList unavailable;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    static const char *const menuOfButton[][2] = {
        {"cmdView", "mnuFile_View"},           {"cmdNewFolder", "mnuFolder_New"},
        {"cmdDeleteFolder", "mnuFolder_Delete"}, {"cmdRenameFolder", "mnuFolder_Rename"},
        {"cmdDeleteFile", "mnuEdit_Delete"},   {"cmdRenameFile", "mnuEdit_Rename"},
        {"cmdDuplicateFile", "mnuEdit_Duplicate"}, {"cmdFilePreview", "mnuPreview"},
        {"cmdTileView", "MenuView_Tile"},      {"cmdUseQuickView", "mnuQuickView"}};
    for (const auto &pair : menuOfButton)
      if (d.findChild<QPushButton *>(QString::fromLatin1(pair[0])) && !d.findChild<QAction *>(QString::fromLatin1(pair[1])))
        unavailable << QString::fromLatin1(pair[0]);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(unavailable.isEmpty()) << unavailable.join(QStringLiteral(", ")).toStdString();
}

// The command bar's sixteen rows; its second row opens the QuickView pane,
// which loads the text tool's plain texts and rich text and names anything
// else as no text.
TEST_F(ChooserWindowTest, TheCommandBarOpensTheQuickViewPaneForTextsOnly) {
  writeFile("texts/e.lst", QByteArray("first entry\r\nsecond entry\r\n"));
  writeFile("texts/f.htm", QByteArray("<html><body>page</body></html>"));
  QStringList rows, popup;
  QString listShown, pageShown;
  bool paneShown = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    for (int i = 0; i < d.iGridListBar->count(); ++i) rows << d.iGridListBar->item(i)->text();
    for (QAction *a : d.mnuPopupMenu->actions()) popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    d.iGridListBar->setFocus();
    d.iGridListBar->setCurrentRow(1);
    QTest::keyClick(d.iGridListBar, Qt::Key_Return);
    QApplication::processEvents();
    paneShown = d.QuickViewFrame->isVisible();
    d.ListView1->setFocus();
    d.selectNames({QStringLiteral("e.lst")});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("e.lst"))), 0));
    d.ShowCurrentTextFile();
    listShown = d.TXTextControl1->text();
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("f.htm"))), 0));
    d.ShowCurrentTextFile();
    pageShown = d.TXTextControl1->text();
    d.ToggleTextPane();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(rows, QStringList({"Preview files", "Show text pane", "Short term folder", "Goto this folder",
                               "Favourite Locations", "Recent file list", "Small Explorer", "Visited folders",
                               "My Documents", "Downloads folder", "Desktop folder", "Find Text", "Find Files",
                               "Windows Explorer", "Show Desktop", "Exit this level"}));
  EXPECT_EQ(popup.size(), 19);
  EXPECT_EQ(popup.value(11), QStringLiteral("Quick view"));
  EXPECT_TRUE(paneShown);
  EXPECT_TRUE(listShown.contains(QStringLiteral("second entry"))) << listShown.toStdString();
  EXPECT_TRUE(pageShown.contains(QStringLiteral("Not a text file:"))) << pageShown.toStdString();
  EXPECT_FALSE(pageShown.contains(QStringLiteral("page</body>")));
}

TEST_F(ChooserWindowTest, DeleteInTheListRemovesTheChosenFileAfterTheQuestion) {
  QStringList after;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.selectNames({"c.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("c.txt"))), 0));
    d.selectNames({"c.txt"});
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(d.ListView1, Qt::Key_Delete);
    QApplication::processEvents();
    after = names(d);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/c.txt"))) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/a.txt")));
  EXPECT_EQ(after, QStringList({"a.txt", "b.txt", "d.rtf"}));
}

TEST_F(ChooserWindowTest, SavingOverAFileShowsItsDiskVersionAndAppendsTheText) {
  // A rich text the suite wrote itself comes back whole, so it may be
  // appended to.
  const QString disk = writeFile("texts/disk.rtf", "");
  {
    TextControl made;
    made.setText(QStringLiteral("Kept on disk"));
    ASSERT_TRUE(made.save(disk, textformat::Rtf));
  }
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  type(QStringLiteral("Added here"));
  QString shown;
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  frmAskOverwrite::setRunner([&](frmAskOverwrite &w) {
    shown = w.lblFile->text();
    w.cmdTimer->click();
    prompts().queueAnswer(mb::No);  // after the disk version's end
    w.cmdAppend->click();
  });
  bool stayed = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder);
    d.txtFileName->setText(QStringLiteral("disk.rtf"));
    d.cmdRetrieve->click();
    stayed = d.isVisible();
    d.Cancel();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
  frmAskOverwrite::setRunner(nullptr);
  frmShowTimer::setRunner(nullptr);
  EXPECT_EQ(shown, QStringLiteral("disk.rtf"));
  EXPECT_EQ(clocks, 1);
  EXPECT_TRUE(stayed);  // the append answers NO: the text keeps its own name
  TextControl back;
  ASSERT_TRUE(back.load(disk, textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("Kept on disk")));
  EXPECT_TRUE(back.text().contains(QStringLiteral("Added here")));
}

// Enter with a modifier takes the selected files when opening; when saving
// it must not hand an existing file back past the overwrite question.
TEST_F(ChooserWindowTest, EnterWithAModifierWhileSavingOnlyNamesTheSelectedFile) {
  const QByteArray before(12345, 'x');
  for (const Qt::KeyboardModifiers mods :
       {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
        Qt::KeyboardModifiers(Qt::AltModifier)}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder);
      d.selectNames({QStringLiteral("c.txt")});
      d.cmdRetrieve->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
    ASSERT_TRUE(active()->Caption().endsWith(QStringLiteral("c.txt")));
    type(QStringLiteral("Not for b.txt"));
    bool stayed = false;
    QString named;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder);
      d.txtFileName->setText(QStringLiteral("new.txt"));
      d.selectNames({QStringLiteral("b.txt")});
      d.ListView1->setCurrentIndex(d.ListView1->selectionModel()->selectedRows().value(0));
      d.ListView1->setFocus();
      QTest::keyClick(d.ListView1, Qt::Key_Return, mods);
      stayed = d.isVisible();
      named = d.txtFileName->text();
      if (stayed) d.Cancel();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
    frmMyGetFile::setRunner(nullptr);
    EXPECT_TRUE(stayed) << int(mods);
    EXPECT_EQ(named, QStringLiteral("b.txt")) << int(mods);
    QFile b(QDir(folder).filePath(QStringLiteral("b.txt")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), before) << int(mods);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("new.txt"))));
  }
}

TEST(ChooserNames, ToggleAndCycle) {
  struct Case {
    QString in, name, pattern;
  };
  for (const Case &c : {Case{"a.RTF", "a.txt", "*.txt"}, Case{"a.Txt", "a.rtf", "*.rtf"}, Case{"a", "a.txt", "*.txt"},
                        Case{"a.docx", "a.docx", ""}, Case{"a.b.rtf", "a.b.txt", "*.txt"}}) {
    const ChooserName n = toggleNameExtension(c.in);
    EXPECT_EQ(n.name, c.name) << c.in.toStdString();
    EXPECT_EQ(n.pattern, c.pattern) << c.in.toStdString();
  }
  EXPECT_EQ(capitalisedToggledName(QStringLiteral("notes on the war.rtf")).name, QStringLiteral("Notes_on_the_War.txt"));
  const QStringList p = chooserPatterns();
  EXPECT_EQ(nextChooserPattern(QStringLiteral("*.*"), p), QStringLiteral("*.rtf"));
  EXPECT_EQ(nextChooserPattern(p.last(), p), p.first());
  EXPECT_EQ(nextChooserPattern(QStringLiteral("*.xyz"), p), p.first());
}

// The text pane's "Clip" deposits its selection in the cumulative
// clipboard, which inserts back into the pane.
TEST_F(ChooserWindowTest, TheTextPanesClipDepositsInTheCumulativeClipboardWhichInsertsBack) {
  QString stored, paneAfter;
  int clips = 0;
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    ++clips;
    EXPECT_TRUE(c.isModal() || !c.isVisible());
    c.show();
    stored = c.rtfClipboard->text();
    c.rtfClipboard->setSelStart(0);
    c.rtfClipboard->setSelLength(5);
    c.cmdInsertSelection->click();
    c.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    // The pane's text as a shown file leaves it.
    d.TXTextControl1->setText(QStringLiteral("first entry\r\nsecond entry\r\n"));
    d.TXTextControl1->setSelStart(0);
    d.TXTextControl1->setSelLength(5);
    d.cmdTXCumClip->click();
    paneAfter = d.TXTextControl1->text();
    d.TXTextControl1->setDataChanged(false);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(clips, 1);
  EXPECT_TRUE(stored.startsWith(QStringLiteral("first"))) << stored.toStdString();
  EXPECT_TRUE(paneAfter.startsWith(QStringLiteral("firstfirst entry"))) << paneAfter.toStdString();
}

}  // namespace
}  // namespace vh::workbench::test

namespace vh::workbench::test {
namespace {

// The save question's "F1" name window swaps .txt and .rtf only: no .docx
// step, a name with another ending stays, and Ctrl+F3 capitalises first.
TEST_F(ChooserWindowTest, TheNameWindowOfTheSaveQuestionTogglesTxtAndRtfOnly) {
  openEach({folder + QStringLiteral("/a.txt")});
  ASSERT_NE(active(), nullptr);
  QStringList names, patterns, hints;
  QString saveCaption;
  frmEnterFileName::setRunner([&](frmEnterFileName &e) {
    // Active, as the modal window is: the frame's own F3 keys are not its.
    e.show();
    e.activateWindow();
    QApplication::processEvents();
    e.txtFileName->setFocus();
    saveCaption = e.mnuAcceptSave->text();
    for (QLabel *l : e.Frame1->findChildren<QLabel *>()) hints << l->text();
    const auto press = [&](const QString &name, Qt::KeyboardModifiers mods) {
      e.txtFileName->setText(name);
      QTest::keyClick(e.txtFileName, Qt::Key_F3, mods);
      names << e.txtFileName->text();
      patterns << e.parentWidget()->findChild<QComboBox *>(QStringLiteral("txtSearchSpec"))->currentText();
    };
    press(QStringLiteral("letter.txt"), Qt::NoModifier);
    press(QStringLiteral("letter.RTF"), Qt::NoModifier);
    press(QStringLiteral("letter"), Qt::NoModifier);
    press(QStringLiteral("letter.docx"), Qt::NoModifier);
    press(QStringLiteral("notes on the war.rtf"), Qt::ControlModifier);
    QTest::keyClick(e.txtFileName, Qt::Key_Escape);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.cmdFileNames->click();
    d.Cancel();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_SaveAs")));
  EXPECT_EQ(names, QStringList({"letter.rtf", "letter.txt", "letter.txt", "letter.docx", "Notes_on_the_War.txt"}));
  EXPECT_EQ(patterns.mid(0, 3), QStringList({"*.rtf", "*.txt", "*.txt"}));
  EXPECT_EQ(patterns[3], patterns[2]);  // letter.docx: the pattern stays
  EXPECT_EQ(saveCaption, QStringLiteral("Accept and &Save"));
  EXPECT_EQ(hints, QStringList({"Ctrl(Shift)-U = spaces to underscores (and Caps)",
                                "Ctrl-T = Add date to end of file name", "F3 = Toggle extension"}));
}

// Ctrl+Shift+N in the list: a plain text or RTF file, by the ending typed
// or the kind ticked, holding two line breaks; an existing name is refused.
TEST_F(ChooserWindowTest, CtrlShiftNCreatesAPlainTextOrRtfFileOnly) {
  struct Case {
    QString typed;
    bool tickRtf;
    QString made;
  };
  frame->GLOBAL.settings.set(line::WindowsTenStyle, 1);
  const Case cases[] = {{"Notes.doc", false, "Notes.txt"}, {"report", true, "report.rtf"},
                        {"draft.rtf", false, "draft.rtf"}, {"memo.docx", false, "memo.txt"}};
  for (const Case &c : cases) {
    bool rtfTickedByName = false, white = false;
    QStringList visibleKinds;
    frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
      w.show();
      w.activateWindow();
      QApplication::processEvents();
      for (int i = 0; i < w.Frame1->layout()->count(); ++i)
        if (auto *o = qobject_cast<QRadioButton *>(w.Frame1->layout()->itemAt(i)->widget()); o && o->isVisible())
          visibleKinds << o->text();
      white = w.autoFillBackground() && w.palette().color(QPalette::Window) == QColor(Qt::white);
      QTest::keyClicks(w.txtNewFile, c.typed);
      rtfTickedByName = w.optRTFText->isChecked();
      if (c.tickRtf) w.optRTFText->setChecked(true);
      w.cmdProceed->click();
    });
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.activateWindow();
      QApplication::processEvents();
      d.ListView1->setFocus();
      QTest::keyClick(d.ListView1, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
      d.cmdNoLoad->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile"))) << c.typed.toStdString();
    EXPECT_EQ(visibleKinds, QStringList({"Plain text file", "Rich Text Format file"})) << c.typed.toStdString();
    EXPECT_TRUE(white) << "the text tool's window colours";
    EXPECT_EQ(rtfTickedByName, c.typed.endsWith(QLatin1String(".rtf"))) << c.typed.toStdString();
    const QString made = folder + QLatin1Char('/') + c.made;
    ASSERT_TRUE(QFileInfo::exists(made)) << c.made.toStdString();
    if (c.made.endsWith(QLatin1String(".txt"))) {
      QFile f(made);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n"));
    }
  }
  // The same name again: refused, the file as it was.
  QStringList refused;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    w.show();
    w.txtNewFile->setText(QStringLiteral("Notes.txt"));
    prompts().messages.clear();
    w.cmdProceed->click();
    for (const MessageRequest &m : prompts().messages) refused << m.text;
    w.cmdCancel->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    QTest::keyClick(d.ListView1, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].startsWith(QStringLiteral("File already exists!"))) << refused[0].toStdString();
}

// Alt+V's preview in the text tool's form: one "&Edit" menu for the search
// and window commands, and Ctrl+Q in the text giving the selection the
// custom font and marking the text altered (closing then asks).
TEST_F(ChooserWindowTest, AltVPreviewHasTheEditMenuAndCtrlQGivesTheCustomFont) {
  writeFile("texts/b.txt", QByteArray("first line\r\nsecond line\r\n"));
  host->setSetting(QStringLiteral("CustomFontName"), QStringLiteral("Courier New"));
  host->setSetting(QStringLiteral("CustomFontSize"), 17);
  QStringList menus, editItems;
  QString fontName;
  double fontSize = 0;
  bool alteredAfter = false, openAfterCtrlQ = false;
  frmFilePreview::setRunner([&](frmFilePreview &p) {
    p.show();
    p.activateWindow();
    QApplication::processEvents();
    for (QAction *a : p.findChild<QMenuBar *>()->actions()) {
      menus << a->text();
      if (a->text() == QLatin1String("&Edit"))
        for (QAction *i : a->menu()->actions()) editItems << i->text();
    }
    TextControl *t = p.TXTextControl1;
    t->setFocus();
    t->setSelStart(0);
    t->setSelLength(5);
    QTest::keyClick(t->editor(), Qt::Key_Q, Qt::ControlModifier);
    openAfterCtrlQ = p.isVisible();
    fontName = t->fontName();
    fontSize = t->fontSize();
    alteredAfter = p.altered();
    prompts().queueAnswer(mb::No);  // "This text has been altered. Save it to disk?"
    p.mnuExit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("b.txt"))), 0));
    QTest::keyClick(d.ListView1, Qt::Key_V, Qt::AltModifier);
    d.cmdNoLoad->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(menus, QStringList({"&File", "&Edit"}));
  EXPECT_EQ(editItems, QStringList({"&Find string in current text", "&Replace strings in text",
                                    "&Search in list of files", "&Centre screen", "S&ettings"}));
  EXPECT_TRUE(openAfterCtrlQ);
  EXPECT_EQ(fontName, QStringLiteral("Courier New"));
  EXPECT_EQ(fontSize, 17.0);
  EXPECT_TRUE(alteredAfter);
  EXPECT_EQ(messageTexts().filter(QStringLiteral("This text has been altered")).size(), 1);
  QFile f(folder + QStringLiteral("/b.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("first line\r\nsecond line\r\n"));  // No: the file as it was
}

// Alt+S in the chooser's list: "Find file in list" in the text tool's
// window colours, and the name it finds is the current row.
TEST_F(ChooserWindowTest, AltSFindsInTheListInTheTextToolsColours) {
  frame->GLOBAL.settings.set(line::WindowsTenStyle, 1);
  QString caption, current;
  bool white = false;
  frmFindStingInList::setRunner([&](frmFindStingInList &w) {
    caption = w.windowTitle();
    white = w.autoFillBackground() && w.palette().color(QPalette::Window) == QColor(Qt::white);
    w.txtStrToFind->setText(QStringLiteral("D.R"));
    w.cmdSearch->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
    QTest::keyClick(d.ListView1, Qt::Key_S, Qt::AltModifier);
    current = d.listModel->row(d.ListView1->currentIndex().row()).name;
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmFindStingInList::setRunner({});
  EXPECT_EQ(caption, QStringLiteral("Find file in list"));
  EXPECT_TRUE(white);
  EXPECT_EQ(current, QStringLiteral("d.rtf"));
}

// From the last entry nothing follows: the question offers the top of the
// list, Yes searches from there, and capitals find small letters.
TEST_F(ChooserWindowTest, AFindPastTheLastEntryOffersTheTopAndFindsThereWithoutRegardToCase) {
  int asked = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &w) {
    ++asked;
    w.txtStrToFind->setText(QStringLiteral("A.TXT"));
    w.cmdSearch->click();
  });
  QString current;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showWithListFocused(d);
    const int last = d.listModel->rowCount() - 1;
    d.ListView1->setCurrentIndex(d.listModel->index(last, 0));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(d.ListView1, Qt::Key_S, Qt::AltModifier);
    current = d.listModel->row(d.ListView1->currentIndex().row()).name;
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmFindStingInList::setRunner({});
  EXPECT_EQ(asked, 2);
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("Search again from top of list?")));
  EXPECT_EQ(current, QStringLiteral("a.txt"));
}

// The chooser's "&Copy file(s)" opens the text tool's copy and move window:
// its "&Delete" acts on the folder its tree shows, not on a path typed into
// the target box.
TEST_F(ChooserWindowTest, TheChoosersCopyWindowDeletesTheFolderItsTreeShows) {
  QDir().mkpath(path("shown/empty"));
  QDir().mkpath(path("typed"));
  QString question;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.show();
    w.SetTreePath(path("shown/empty"));
    w.txtFullPath->setText(path("typed"));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    w.cmdDelDir->click();
    if (!prompts().messages.isEmpty()) question = prompts().messages.first().text;
    w.cmdCancel->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.selectNames({"a.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("a.txt"))), 0));
    d.runCommand(FdCommand::CopyFiles);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmCopyMove::setRunner({});
  EXPECT_EQ(question, "Do you wish to delete this directory ?\r\n\r\n" + path("shown/empty") + "\r\n");
  EXPECT_TRUE(QFileInfo(path("shown/empty")).isDir());
  EXPECT_TRUE(QFileInfo(path("typed")).isDir());
}

// "&Favourite locations" (Ctrl+Shift+F12): the folder chosen there is
// where the chooser starts for this open, and what it opens is loaded.
TEST_F(ChooserWindowTest, FavouriteLocationsOpenTheChooserInTheChosenFolder) {
  const QString other = QFileInfo(writeFile("other/e.txt", "echo")).absolutePath();
  writeFile("FavouriteLocations.lst", other.toUtf8() + "\r\n");
  Workbench &g = frame->GLOBAL;
  const QString keptDefault = g.settings.text(line::DefaultDirectory);
  int favourites = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    ++favourites;
    w.show();
    w.selectIndex(0);
    w.GotoFolder();
  });
  QString listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    listed = d.listedFolder();
    d.selectNames({"e.txt"});
    d.ListView1->setCurrentIndex(d.listModel->index(int(names(d).indexOf(QStringLiteral("e.txt"))), 0));
    d.TakeSelectedFiles();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FavouriteLocations")));
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(favourites, 1);
  EXPECT_EQ(listed, other);
  EXPECT_EQ(openTexts(), 1);
  EXPECT_EQ(g.settings.text(line::DefaultDirectory), keptDefault);
  EXPECT_TRUE(g.SaveFolder.isEmpty());
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("not available"))) << m.toStdString();
}

// "&Edit entry" on a favourite location edits it in the item editor ("Edit
// item content"), its old text beside the new; "&Reject" leaves it, "&Accept"
// puts the new text in its place.
TEST_F(ChooserWindowTest, AFavouriteLocationIsEditedInTheItemEditor) {
  const QString first = QFileInfo(writeFile("first/a.txt", "a")).absolutePath();
  const QString second = QFileInfo(writeFile("second/b.txt", "b")).absolutePath();
  writeFile("FavouriteLocations.lst", first.toUtf8() + "\r\n");
  QStringList seen;
  bool accept = false;
  frmEnterText::setRunner([&](frmEnterText &e) {
    seen << e.windowTitle() << e.lblEditOld->text() << e.txtEditNew->text();
    e.txtEditNew->setText(second);
    (accept ? e.cmdAccept : e.cmdReject)->click();
  });
  QStringList afterReject, afterAccept;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    w.selectIndex(0);
    QAction *edit = w.findChild<QAction *>(QStringLiteral("mnuEditEntry"));
    ASSERT_TRUE(edit);
    edit->trigger();
    afterReject = w.entries();
    accept = true;
    edit->trigger();
    afterAccept = w.entries();
    w.close();
  });
  frmMyGetFile::setRunner([](frmMyGetFile &d) { d.close(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FavouriteLocations")));
  frmFavouriteLocations::setRunner({});
  frmEnterText::setRunner({});
  EXPECT_EQ(seen, (QStringList{"Edit item content", first, first, "Edit item content", first, first}));
  EXPECT_EQ(afterReject, QStringList{first});
  EXPECT_EQ(afterAccept, QStringList{second});
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("not available"))) << m.toStdString();
}

// A favourite location deep in folders opens the item editor no wider than
// the screen; accepted unchanged, the entry stays as it was.
TEST_F(ChooserWindowTest, TheItemEditorOfADeepFavouriteLocationStaysOnTheScreen) {
  QString deep = QStringLiteral("deep");
  for (int i = 0; i < 6; ++i) deep += QLatin1Char('/') + QString(50, QLatin1Char('d' + i));
  const QString folder = QFileInfo(writeFile(deep + QStringLiteral("/a.txt"), "a")).absolutePath();
  writeFile("FavouriteLocations.lst", folder.toUtf8() + "\r\n");
  int width = 0;
  frmEnterText::setRunner([&](frmEnterText &e) {
    e.show();
    width = e.width();
    e.cmdAccept->click();
  });
  QStringList after;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    w.selectIndex(0);
    QAction *edit = w.findChild<QAction *>(QStringLiteral("mnuEditEntry"));
    ASSERT_TRUE(edit);
    edit->trigger();
    after = w.entries();
    w.close();
  });
  frmMyGetFile::setRunner([](frmMyGetFile &d) { d.close(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FavouriteLocations")));
  frmFavouriteLocations::setRunner({});
  frmEnterText::setRunner({});
  EXPECT_GT(width, 0);
  EXPECT_LE(width, QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_EQ(after, QStringList{folder});
}

// "&Time && date" chooses the file list's date and time forms in the stamp
// format chooser, starting from the settings, and the list shows them.
TEST_F(ChooserWindowTest, TimeAndDateChoosesTheListsDateAndTimeForms) {
  WorkbenchSettings &set = frame->GLOBAL.settings;
  set.set(line::DayFirstDates, 1);
  set.set(line::TwentyFourHourTimes, 1);
  QStringList seen;
  frmSetType::setRunner([&seen](frmSetType &t) {
    seen << t.windowTitle() << QString::number(t.lstDateType->currentRow()) << QString::number(t.lstTimeType->currentRow());
    t.lstDateType->setCurrentRow(0);
    t.lstTimeType->setCurrentRow(0);
    t.cmdOk->click();
  });
  QString before, after;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    before = d.listModel->dateFormat();
    QAction *item = d.findChild<QAction *>(QStringLiteral("mnuFile_TimeDate"));
    ASSERT_TRUE(item);
    item->trigger();
    after = d.listModel->dateFormat();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmSetType::setRunner({});
  EXPECT_EQ(seen, (QStringList{"Format for Date/Time stamp on files", "1", "1"}));
  EXPECT_EQ(before, QStringLiteral("dd.mm.yyyy  hh:mm"));
  EXPECT_EQ(after, QStringLiteral("mm/dd/yyyy  hh:mm AM/PM"));
  EXPECT_EQ(set.number(line::DayFirstDates), 0);
  EXPECT_EQ(set.number(line::TwentyFourHourTimes), 0);
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("not available"))) << m.toStdString();
}

// Files another program opens leave the chooser for it: a table goes to
// the database editor by its whole name, a picture (no viewer here) is
// told in the text tool's own words.
TEST_F(ChooserWindowTest, FilesForOtherProgramsGoThereWholeOrAreToldUnavailable) {
  const QString vault = writeFile("VH_Vault", "#!/bin/sh\n");
  QFile::setPermissions(vault, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString table = writeFile(QStringLiteral("texts/Tab\\elle Ä \"q\" Ф.dbf"), "x");
  writeFile("texts/picture.jpg", "x");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  for (const QString &name : {QFileInfo(table).fileName(), QStringLiteral("picture.jpg")}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.selectNames({name});
      d.cmdRetrieve->click();
      if (d.isVisible()) d.cmdNoLoad->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  }
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(started[0].program.endsWith(QStringLiteral("VH_Vault")));
  EXPECT_EQ(started[0].arguments, QStringList{table});
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("This minor option in not available in the Varnholt suite.")});
  EXPECT_EQ(openTexts(), 0);
}

// A Word file chosen in the chooser is asked about as one opened from the
// command line: Yes gives it to the office word processor whole, No shows
// it in the internal viewer, Cancel does neither.
TEST_F(ChooserWindowTest, AWordFileChosenHereIsAskedAboutFirst) {
  const QString doc = writeFile(QStringLiteral("texts/Bericht Ä \"1\".doc"), "not really word");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  setOfficeSuiteLookup([] { return QStringLiteral("/opt/office/soffice"); });
  QStringList viewed;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &) {
    viewed << Host::current().value(QStringLiteral("TextWindowFile")).toString();
  });
  for (const int answer : {mb::Yes, mb::No, mb::Cancel}) {
    prompts().queueAnswer(answer);
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.selectNames({QFileInfo(doc).fileName()});
      d.cmdRetrieve->click();
      if (d.isVisible()) d.cmdNoLoad->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  }
  text_editor::frm_RTF_ASC::setRunner({});
  setOfficeSuiteLookup({});
  setProgramStarter({});
  const QString question = QStringLiteral(
      "This file has the extension .DOC and is probably a Word file.\r\n\r\n"
      "Do you wish to load it with Microsoft Word ?\r\n\r\n"
      "(otherwise the internal file viewer will be used)\r\n\r\n");
  EXPECT_EQ(messageTexts(), QStringList({question, question, question}));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, (QStringList{"--writer", doc}));
  EXPECT_EQ(viewed, QStringList{doc});
  EXPECT_EQ(openTexts(), 0);
}

// A file of the extension the user gave the chooser goes to the user's
// program for it, by its whole name.
TEST_F(ChooserWindowTest, AFileOfTheUsersOwnExtensionGoesToTheUsersProgram) {
  const QString program = writeFile(QStringLiteral("my lister"), "#!/bin/sh\n");
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString file = writeFile(QStringLiteral("texts/Liste Ä \"1\".xyz"), "entries");
  host->setSetting(QStringLiteral("OwnExtension"), QStringLiteral("xyz"));
  host->setSetting(QStringLiteral("OwnProgram"), program);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  int viewed = 0;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &) { ++viewed; });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.selectNames({QFileInfo(file).fileName()});
    d.cmdRetrieve->click();
    if (d.isVisible()) d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  text_editor::frm_RTF_ASC::setRunner({});
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1) << messageTexts().join(u'|').toStdString();
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{file});
  EXPECT_EQ(viewed, 0);
  EXPECT_EQ(openTexts(), 0);
}

// "&Your program" of the chooser hands the chosen file to the user's
// program whole, a blank at its end too.
TEST_F(ChooserWindowTest, YourProgramGetsTheChosenFileAsItIsNamed) {
  const QString program = writeFile(QStringLiteral("bin/editor"), "#!/bin/sh\n");
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString file = writeFile(QStringLiteral("texts/Notiz Ф.txt "), "note");
  frame->GLOBAL.settings.set(line::YourProgram, program);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmSetYourProg::setRunner([](frmSetYourProg &w) {
    ASSERT_NE(w.chkLoadCurrentFile, nullptr);
    w.chkLoadCurrentFile->setChecked(true);
    w.cmdOk->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    const QStringList listed = names(d);
    const int row = int(listed.indexOf(QFileInfo(file).fileName()));
    ASSERT_GE(row, 0);
    d.ListView1->setCurrentIndex(d.ListView1->model()->index(row, 0));
    d.findChild<QAction *>(QStringLiteral("MnuFile_YourProg"))->trigger();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmSetYourProg::setRunner(nullptr);
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1) << messageTexts().join(u'|').toStdString();
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{file});
}

}  // namespace
}  // namespace vh::workbench::test
