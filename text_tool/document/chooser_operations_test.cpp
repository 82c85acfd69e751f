// The text tool's file chooser from File > Open: the QuickView pane's Clip
// keeps the formatting, the file commands work beside a shown pane, the
// pane's state lasts in the settings file, and "&Buffer file names",
// "Set default director&y", "&Delete file(s)" and "&Delete folder" in the
// text tool's words.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeView>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/core/rename_window.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_chooser.h"
#include "text_tool/frame/workbench_clipboard.h"

namespace vh::workbench::test {
namespace {

class ChooserOperationsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    folder = QFileInfo(writeFile("texts/a.txt", QByteArray(2000, 'x'))).absolutePath();
    writeFile("texts/b.txt", "bee");
    writeFile("texts/c.txt", "sea");
    writeFile("texts/e.rtf", "{\\rtf1\\ansi plain {\\b bold end}\\par}");
    start();
    setOwnFileDialogRunner(nullptr);
    host->setSetting(QStringLiteral("FileDialogLastFolder"), folder);
  }
  void TearDown() override {
    frmMyGetFile::setRunner(nullptr);
    frmClipTmpWorkbench::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  static int rowOf(frmMyGetFile &d, const QString &name) {
    const QList<FileRow> &rows = d.listModel->rows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows.at(i).name == name) return i;
    return -1;
  }
  static void choose(frmMyGetFile &d, const QStringList &names) {
    d.ListView1->setFocus();
    d.selectNames(names);
    d.ListView1->setCurrentIndex(d.listModel->index(rowOf(d, names.first()), 0));
    d.selectNames(names);
  }
  static void run(frmMyGetFile &d, const char *action) {
    QAction *a = d.findChild<QAction *>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    QApplication::processEvents();
  }
  QString folder;
};

TEST_F(ChooserOperationsTest, ThePanesClipKeepsTheFormattingAndFileCommandsWorkBesideThePane) {
  bool boldInClip = false, separatorBold = true;
  QString clipText;
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) {
    n.chkUseSeparator->setChecked(true);
    n.Accept();
  });
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    c.show();
    clipText = c.rtfClipboard->text();
    const int at = int(clipText.indexOf(QStringLiteral("bold")));
    c.rtfClipboard->setSelStart(at + 1);
    c.rtfClipboard->setSelLength(0);
    boldInClip = at >= 0 && c.rtfClipboard->fontBold() == 1;
    // The separator after it in plain characters.
    c.rtfClipboard->setSelStart(int(clipText.indexOf(clipSeparatorLine())) + 1);
    separatorBold = c.rtfClipboard->fontBold() == 1;
    c.close();
  });
  bool paneShown = false;
  QStringList after;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("e.rtf")});
    run(d, "mnuQuickView");  // "Show &QuickView text pane"
    paneShown = d.QuickViewFrame->isVisible();
    d.ShowCurrentTextFile();
    TextControl &pane = *d.TXTextControl1;
    pane.setSelStart(0);
    pane.setSelLength(pane.textLength());
    QTest::keyClick(pane.editor(), Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();
    // With the pane shown a file is still deleted, after the text tool's question.
    choose(d, {QStringLiteral("c.txt")});
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(d.ListView1, Qt::Key_Delete);
    QApplication::processEvents();
    for (const FileRow &r : d.listModel->rows()) after << r.name;
    pane.setDataChanged(false);
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(paneShown);
  EXPECT_TRUE(clipText.contains(QStringLiteral("plain bold end"))) << clipText.toStdString();
  EXPECT_TRUE(boldInClip);
  EXPECT_TRUE(clipText.contains(clipSeparatorLine()));
  EXPECT_FALSE(separatorBold);
  const QString note = QStringLiteral("\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\n"
                                      "long as they stem from a fixed drive, i.e. the hard disk of your computer.");
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("Delete this file ?\r\n\r\nc.txt") + note))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/c.txt")));
  EXPECT_EQ(after, QStringList({"a.txt", "b.txt", "e.rtf"}));
  // The pane's state is a line of the settings file: the next chooser opens with it.
  EXPECT_EQ(frame->GLOBAL.settings.number(line::QuickViewOn), 1);
  bool shownAgain = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    shownAgain = d.QuickViewFrame->isVisible();
    run(d, "mnuQuickView");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::QuickViewOn), 0);
}

TEST_F(ChooserOperationsTest, BufferNamesDefaultFolderAndFolderRemovalSpeakTheTextToolsWords) {
  QDir(folder).mkpath(QStringLiteral("full"));
  writeFile("texts/full/kept.txt", "kept");
  QDir(folder).mkpath(QStringLiteral("empty"));
  QString fullLines, simpleLines, pdfTitle;
  int questionsBefore = 0, questionsAfter = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    pdfTitle = Host::current().value(QStringLiteral("PickerTitle")).toString();
    Host::current().DialogResult = 0;
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    prompts().queueAnswer(mb::Yes);
    run(d, "MenuMisc_Buffer");
    fullLines = QApplication::clipboard()->text();
    // The plain name list: the names alone, unasked.
    run(d, "mnuToggleDisplayMode");
    choose(d, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    questionsBefore = int(prompts().messages.size());
    run(d, "MenuMisc_Buffer");
    questionsAfter = int(prompts().messages.size());
    simpleLines = QApplication::clipboard()->text();
    run(d, "mnuToggleDisplayMode");

    prompts().queueAnswer(mb::Yes);
    run(d, "mnuFile_SetDefaultDir");
    EXPECT_EQ(Host::current().setting(QStringLiteral("DefaultFolder")).toString(), d.txtFullPath->text());
    prompts().queueAnswer(mb::No);
    run(d, "mnuFile_SetDefaultDir");
    EXPECT_EQ(Host::current().setting(QStringLiteral("DefaultFolder")).toString(), QString());

    d.GoToFolder(folder + QStringLiteral("/full"));
    run(d, "mnuFolder_Delete");
    d.GoToFolder(folder + QStringLiteral("/empty"));
    prompts().queueAnswer(mb::Yes);
    run(d, "mnuFolder_Delete");
    run(d, "MnuFile_Folio_Lens");  // "&Which PDF viewer"
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  const QStringList lines = fullLines.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << fullLines.toStdString();
  EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("a.txt\t"))) << fullLines.toStdString();
  EXPECT_TRUE(lines.at(0).endsWith(QLatin1Char('\t')));
  EXPECT_EQ(lines.at(0).count(QLatin1Char('\t')), 3);
  EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("b.txt\t")));
  EXPECT_EQ(simpleLines, QStringLiteral("a.txt\r\nb.txt\r\n"));
  // Only the paste hint: no question in the plain list.
  EXPECT_EQ(questionsAfter - questionsBefore, 1);
  const QStringList texts = messageTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Copy full information for each file ?\r\n")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Use this directory as default?\r\n\r\n") + folder + QStringLiteral("\r\n")))
      << texts.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("You can only delete an empty folder!")));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/full/kept.txt")));
  bool asked = false;
  for (const QString &t : texts) asked = asked || t.startsWith(QStringLiteral("Do you wish to delete this folder ?"));
  EXPECT_TRUE(asked) << texts.join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/empty")));
  EXPECT_EQ(pdfTitle, QStringLiteral("Locate PDF program"));
}

// A folder that something fills while the question is asked cannot go:
// the text tool names it in its own words and the folder stays listed.
TEST_F(ChooserOperationsTest, AFolderThatCannotBeRemovedIsNamedInTheTextToolsWords) {
  const QString target = folder + QStringLiteral("/emptied");
  QDir(folder).mkpath(QStringLiteral("emptied"));
  class FillingOnTheQuestion : public PromptInterceptor {
   public:
    explicit FillingOnTheQuestion(QString folder) : folder_(std::move(folder)) {}
    int message(const MessageRequest &request) override {
      texts << request.text;
      if (!request.text.startsWith(QStringLiteral("Do you wish to delete this folder ?"))) return mb::Ok;
      QFile f(folder_ + QStringLiteral("/arrived.txt"));
      if (f.open(QIODevice::WriteOnly)) f.write("arrived meanwhile");
      return mb::Yes;
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
    QStringList texts;

   private:
    QString folder_;
  } filling(target);
  PromptInterceptor *recorder = promptInterceptor();
  QString listedAfter;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.GoToFolder(target);
    setPromptInterceptor(&filling);
    run(d, "mnuFolder_Delete");
    setPromptInterceptor(recorder);
    listedAfter = d.listedFolder();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  setPromptInterceptor(recorder);
  EXPECT_TRUE(QFileInfo(target).isDir());
  EXPECT_TRUE(filling.texts.contains(QStringLiteral("There was an error attempting to remove the following folder.\r\n\r\n") +
                                     target + QStringLiteral("\r\n\r\nMaybe it is not a terminal node in the drive tree ?")))
      << filling.texts.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(listedAfter, target);
}

// "Font name and si&ze" is the quick font window; it sets the list's name
// and size, never its bold.
TEST_F(ChooserOperationsTest, TheFontCommandTakesNameAndSizeFromTheQuickFontWindow) {
  int shown = 0;
  QString chosen;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ++shown;
    ASSERT_GT(w.lstName->count(), 1);
    w.lstName->setCurrentRow(1);
    chosen = w.lstName->currentItem()->text();
    w.chkStyle[0]->setChecked(true);
    w.cmdApply_Click();
  });
  // Another font window would wait for an answer no one gives.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        other && !qobject_cast<frmMyGetFile *>(other))
      other->reject();
  });
  guard.start(200);
  QFont listFont;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    run(d, "MenuMisc_FontSize");
    listFont = d.ListView1->font();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmQuickNameSize::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listFont.family(), chosen);
  EXPECT_FALSE(listFont.bold());
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileListFontName")).toString(), chosen);
}

// The pane's Find button finds the find box's text in the pane and keeps
// it for the next run; Ctrl+Q in the pane says the option is not there;
// the width keys of the list; F7 in the list and the name box locks the
// screen.
TEST_F(ChooserOperationsTest, ThePanesFindKeepsItsTextAndCtrlQSaysNotAvailable) {
  QString found;
  double pageLine = -1, wider = 0, narrower = 0, hidden = 0;
  int pageView = -1;
  QString notice;
  writeFile("texts/page.htm", "<html><body>page</body></html>");
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("e.rtf")});
    run(d, "mnuQuickView");
    d.ShowCurrentTextFile();
    TextControl &pane = *d.TXTextControl1;
    d.cmdTXFindString->setText(QStringLiteral("bold"));
    pane.setFocus();
    pane.setSelStart(0);
    pane.setSelLength(0);
    d.cmdTXFind->click();
    QApplication::processEvents();
    found = pane.selText();
    QTest::keyClick(pane.editor(), Qt::Key_Q, Qt::ControlModifier);
    // Alt+F3: the page view, kept as 1 on its settings line and used for
    // the next file shown.
    QTest::keyClick(pane.editor(), Qt::Key_F3, Qt::AltModifier);
    pageLine = frame->GLOBAL.settings.number(line::QuickViewPageMode);
    choose(d, {QStringLiteral("b.txt")});
    d.ShowCurrentTextFile();
    pageView = pane.viewMode();
    QTest::keyClick(pane.editor(), Qt::Key_F3, Qt::AltModifier);
    // An altered pane asks with the file's full path before the next file;
    // a file of another type gives the notice with its full path.
    pane.setSelStart(0);
    pane.setSelText(QStringLiteral("changed "));
    prompts().queueAnswer(mb::No);
    choose(d, {QStringLiteral("page.htm")});
    d.ShowCurrentTextFile();
    notice = pane.text();
    pane.setDataChanged(false);
    run(d, "mnuQuickView");
    // 1 and 2 with Alt or Ctrl+Shift in the list: the pane wider and
    // narrower, kept on its settings line; with the pane hidden nothing.
    run(d, "mnuQuickView");
    const double factor = frame->GLOBAL.settings.number(line::QuickViewWidthFactor);
    QTest::keyClick(d.ListView1, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(d.ListView1, Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier);
    wider = frame->GLOBAL.settings.number(line::QuickViewWidthFactor) - factor;
    QTest::keyClick(d.ListView1, Qt::Key_At, Qt::ControlModifier | Qt::ShiftModifier);
    narrower = frame->GLOBAL.settings.number(line::QuickViewWidthFactor) - factor;
    d.TXTextControl1->setDataChanged(false);
    run(d, "mnuQuickView");
    QTest::keyClick(d.ListView1, Qt::Key_1, Qt::AltModifier);
    hidden = frame->GLOBAL.settings.number(line::QuickViewWidthFactor) - factor;
    // F7 in the list and in the name box: the screen lock.
    QTest::keyClick(d.ListView1, Qt::Key_F7);
    QTest::keyClick(d.txtFileName, Qt::Key_F7);
    d.cmdNoLoad->click();
  });
  frame->GLOBAL.settings.set(line::QuickViewWidthFactor, 12);
  int locks = 0;
  frmWallpaper::setRunner([&](frmWallpaper &) { ++locks; });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmWallpaper::setRunner({});
  EXPECT_EQ(locks, 2);
  EXPECT_EQ(pageLine, 1);
  EXPECT_EQ(pageView, 2);
  EXPECT_TRUE(notice.contains(QStringLiteral("Not a text file:"))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(folder + QStringLiteral("/page.htm"))) << notice.toStdString();
  EXPECT_TRUE(messageTexts().join(QStringLiteral("|")).contains(QStringLiteral("Text in box was changed.\r\n\r\n\"") +
                                                                 folder + QStringLiteral("/b.txt\"")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(wider, 2);
  EXPECT_EQ(narrower, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::QuickViewPageMode), 0);
  EXPECT_EQ(found, QStringLiteral("bold"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::QuickViewFindText), QStringLiteral("bold"));
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("This minor option in not available in the Varnholt suite.")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
}

// The chooser's "&Topical list" (F12) and "&Add file to topical list"
// (Shift+Ins) open the program's topical list, and an entry chosen there
// comes back as the text to load; after F2 the renamed file is the one
// selected; Ctrl+F in the pane finds the find box's text there.
TEST_F(ChooserOperationsTest, TheTopicalListRenameAndThePanesCtrlFActOnTheChosenFile) {
  int listOpenings = 0;
  bool added = false;
  frmTopicalList::setRunner([&](frmTopicalList &t) {
    t.show();
    QApplication::processEvents();
    ++listOpenings;
    int row = -1;
    for (int i = 0; i < t.ListView1->topLevelItemCount(); ++i)
      if (t.ListView1->topLevelItem(i)->text(0) == QStringLiteral("b.txt")) row = i;
    if (listOpenings == 1) {
      added = row >= 0;
      t.close();
      return;
    }
    ASSERT_GE(row, 0);
    t.selectRow(row);
    t.InternalEdit();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("b.txt")});
    QTest::keyClick(d.ListView1, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::processEvents();
    // The chooser is the active window again, as when the list closed.
    d.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(d.ListView1, Qt::Key_F12);
    QApplication::processEvents();
    if (d.isVisible()) d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmTopicalList::setRunner(nullptr);
  EXPECT_EQ(listOpenings, 2);
  EXPECT_TRUE(added);
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("b.txt"))) << active()->Caption().toStdString();
  EXPECT_FALSE(messageTexts().contains(QStringLiteral("This minor option in not available in the Varnholt suite.")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();

  frmRenFile::setRunner([](frmRenFile &r) {
    r.show();
    r.Text2->setText(QStringLiteral("z.txt"));
    r.cmdAccept->click();
  });
  QString current, found;
  QStringList selected;
  bool otherWindow = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("a.txt")});
    QTest::keyClick(d.ListView1, Qt::Key_F2);
    QApplication::processEvents();
    current = d.listModel->row(d.ListView1->currentIndex().row()).name;
    for (const QModelIndex &i : d.ListView1->selectionModel()->selectedRows()) selected << d.listModel->row(i.row()).name;
    run(d, "mnuQuickView");
    choose(d, {QStringLiteral("c.txt")});
    d.ShowCurrentTextFile();
    TextControl &pane = *d.TXTextControl1;
    d.cmdTXFindString->setText(QStringLiteral("ea"));
    pane.setFocus();
    pane.setSelStart(0);
    pane.setSelLength(0);
    // A window the key must not open would wait for an answer here.
    QTimer::singleShot(2000, &d, [&] {
      if (QWidget *m = QApplication::activeModalWidget(); m && m != &d) {
        otherWindow = true;
        m->close();
      }
    });
    QTest::keyClick(pane.editor(), Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    found = pane.selText();
    pane.setDataChanged(false);
    run(d, "mnuQuickView");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmRenFile::setRunner(nullptr);
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/z.txt")));
  EXPECT_EQ(current, QStringLiteral("z.txt"));
  EXPECT_EQ(selected, QStringList({QStringLiteral("z.txt")}));
  EXPECT_EQ(found, QStringLiteral("ea"));
  EXPECT_FALSE(otherWindow);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::QuickViewFindText), QStringLiteral("ea"));
}

// A new file is never written through a link standing under its name, not
// even one whose file is gone: the file would appear where the link points.
TEST_F(ChooserOperationsTest, ANewFileIsNotWrittenThroughALinkOfItsName) {
  const QString elsewhere = QFileInfo(writeFile("elsewhere/keep.txt", "k")).absolutePath();
  ASSERT_EQ(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/made.txt")).constData(),
                      QFile::encodeName(folder + QStringLiteral("/made.txt")).constData()),
            0);
  bool refused = false, madeOther = false;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    w.txtNewFile->setText(QStringLiteral("made"));
    w.optPlainText->setChecked(true);
    refused = !w.Proceed();
    w.txtNewFile->setText(QStringLiteral("other"));
    madeOther = w.Proceed();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    run(d, "mnuCreateNewFile");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmCreateNewFile::setRunner({});
  EXPECT_TRUE(refused);
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("File already exists!\r\n\r\nmade.txt")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/made.txt")));
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/made.txt")).isSymLink());
  EXPECT_TRUE(madeOther);
  EXPECT_EQ(readFile("texts/other.txt"), QByteArray("\r\n\r\n"));
}

// A deposit from the pane into the cumulative clipboard that a text keeps
// open beside it: the window's Insert goes on serving that text.
TEST_F(ChooserOperationsTest, TheRenameWindowTakesItsFontAndWidthFromTheTextToolsSettingsFile) {
  frame->GLOBAL.settings.set(line::TextBoxFontName, QStringLiteral("Liberation Mono"));
  frame->GLOBAL.settings.set(line::TextBoxFontSize, 14);
  frame->GLOBAL.settings.set(line::NameDialogWidth, 10000);
  QString family;
  int size = 0, widthTwips = 0;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.show();
    QApplication::processEvents();
    family = r.Text2->font().family();
    size = r.Text2->font().pointSize();
    widthTwips = pixelsToTwips(r.width());
    // Widened by the user: the next opening takes the new width.
    r.resize(twipsToPixels(12000), r.height());
    QApplication::processEvents();
    r.cmdCancel->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    choose(d, {QStringLiteral("a.txt")});
    QTest::keyClick(d.ListView1, Qt::Key_F2);
    QApplication::processEvents();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmRenFile::setRunner(nullptr);
  EXPECT_EQ(family, QStringLiteral("Liberation Mono"));
  EXPECT_EQ(size, 14);
  EXPECT_NEAR(widthTwips, 10000, 30);
  EXPECT_NEAR(frame->GLOBAL.settings.number(line::NameDialogWidth), 12000, 30);
}

TEST_F(ChooserOperationsTest, TheFoldersOfTodayKeepTheirListFilePlaceAndShortTermFolderInTheSettingsFile) {
  const QString kept = QFileInfo(writeFile("work/notes/n.txt", "n")).absolutePath();
  const QString listFile = writeFile("work/folders.lst", (kept + QStringLiteral("\r\n")).toUtf8());
  frame->GLOBAL.settings.set(line::FoldersTodayList, listFile);
  // Its command bar, as the chooser's, shows the side bar's font (bold -1).
  frame->GLOBAL.settings.set(line::SideBarFontName, QStringLiteral("DejaVu Serif"));
  frame->GLOBAL.settings.set(line::SideBarFontSize, 15);
  frame->GLOBAL.settings.set(line::SideBarFontBold, -1);
  QStringList shown;
  TwipsRect left;
  QFont barFont, chooserBarFont;
  frmFoldersToday::setRunner([&](frmFoldersToday &w) {
    w.show();
    QApplication::processEvents();
    shown = w.entries();
    barFont = w.iGridListBar->font();
    applyPlacement(&w, {1400, 1300, 7000, 6500});
    QApplication::processEvents();
    left = placementOf(&w);
    w.CloseWindow();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    if (QWidget *bar = d.findChild<QWidget *>(QStringLiteral("iGridListBar"))) chooserBarFont = bar->font();
    run(d, "mnuFolders_ShortTerm");
    run(d, "mnuNavigate_TodaysFolders");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmFoldersToday::setRunner(nullptr);
  // The list file named on its line was read.
  EXPECT_TRUE(shown.contains(kept)) << shown.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::FoldersTodayTop), left.top);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::FoldersTodayLeft), left.left);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::FoldersTodayHeight), left.height);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::FoldersTodayWidth), left.width);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ShortTermFolder), folder);
  for (const QFont &f : {barFont, chooserBarFont}) {
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.pointSize(), 15);
    EXPECT_TRUE(f.bold());
  }
}

TEST_F(ChooserOperationsTest, ThePanesDepositIntoTheOpenClipboardLeavesItInsertingIntoTheText) {
  openEach({writeFile("texts/doc.txt", "doc text")});
  ASSERT_NE(active(), nullptr);
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  TextControl *box = active()->rtfRichTextBox1;
  box->setSelStart(0);
  box->setSelLength(3);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewClipboard")));  // Ctrl+Y
  frmClipTmpWorkbench *clip = frmClipTmpWorkbench::openWindow();
  ASSERT_NE(clip, nullptr);
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    run(d, "mnuQuickView");
    choose(d, {QStringLiteral("b.txt")});
    d.ShowCurrentTextFile();
    TextControl &pane = *d.TXTextControl1;
    pane.setSelStart(0);
    pane.setSelLength(pane.textLength());
    QTest::keyClick(pane.editor(), Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();
    pane.setDataChanged(false);
    run(d, "mnuQuickView");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_EQ(frmClipTmpWorkbench::openWindow(), clip);
  const QString held = clip->rtfClipboard->text();
  const int at = int(held.indexOf(QStringLiteral("bee")));
  ASSERT_GE(at, 0) << held.toStdString();
  clip->rtfClipboard->setSelStart(at);
  clip->rtfClipboard->setSelLength(3);
  box->setSelStart(box->textLength());
  box->setSelLength(0);
  clip->action(QStringLiteral("Insert selection"))->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(box->text().endsWith(QStringLiteral("bee"))) << box->text().toStdString();
  EXPECT_FALSE(messageTexts().contains(QStringLiteral("The window to insert into is not open.")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
  delete clip;
}

// "&Set customised program && extension" keeps its program and extension
// on their settings lines, so the chooser's next opening shows them.
TEST_F(ChooserOperationsTest, TheCustomisedProgramAndExtensionLastOnTheirSettingsLines) {
  QString shownProgram, shownExtension, caption;
  QStringList labels;
  int openings = 0;
  frmListerProgram::setRunner([&](frmListerProgram &l) {
    l.show();
    ++openings;
    shownProgram = l.txtProgram->text();
    shownExtension = l.txtExtension->text();
    caption = l.windowTitle();
    for (QLabel *label : l.findChildren<QLabel *>()) labels << label->text();
    if (openings == 1) {
      Host::current().setValue(QStringLiteral("ListerProgram"), QStringLiteral("/usr/bin/viewer"));
      QTest::keyClicks(l.txtExtension, QStringLiteral("abc"));
    }
    l.cmdOk->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    run(d, "mnuListerProgram");
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ListerProgram), QStringLiteral("/usr/bin/viewer"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ListerExtension), QStringLiteral("ABC"));
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  frmListerProgram::setRunner(nullptr);
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(caption, QStringLiteral("Set customised program and extension"));
  EXPECT_TRUE(labels.contains(QStringLiteral("Only enter the letters")));
  EXPECT_EQ(shownProgram, QStringLiteral("/usr/bin/viewer"));
  EXPECT_EQ(shownExtension, QStringLiteral("ABC"));
}

TEST_F(ChooserOperationsTest, ATypedPatternThatTookAFileComesBackAndLastsOnItsSettingsLine) {
  const QString typed = QStringLiteral("*.rtf;*.log");
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    QLineEdit *edit = d.txtSearchSpec->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    choose(d, {QStringLiteral("e.rtf")});
    QTest::keyClick(d.ListView1, Qt::Key_Return);
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("e.rtf"))) << active()->Caption().toStdString();
  QString shown;
  QStringList listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    shown = d.txtSearchSpec->currentText();
    listed = d.listedNames();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_EQ(shown, typed);
  EXPECT_EQ(listed, QStringList({QStringLiteral("e.rtf")}));
  // The next run reads it from the settings file the exit wrote.
  restart();
  EXPECT_EQ(frame->GLOBAL.settings.text(line::SavedPattern), typed);
}

}  // namespace
}  // namespace vh::workbench::test
