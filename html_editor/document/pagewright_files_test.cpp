// VH_Pagewright's files through its own windows: opening by the picker, the
// command line, a drop and a hand-over; colouring and its commands; saving
// through the picker and the standard dialog; the text pad's file; the
// timed backup.

#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <QTreeWidget>
#include <QTimer>
#include <QUrl>

#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/load_list_window.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/test_write_limit.h"
#include "common/core/backup_window.h"
#include "common/core/saving_notice.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/pagewright_picker.h"
#include "common/format_dialogs/quick_font_window.h"

namespace vh::pagewright::test {
namespace {


QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void pressIn(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, k, mods);
  QApplication::sendEvent(w, &press);
}

class PagewrightFilesTest : public PagewrightTest {
 protected:
  // A settings file with colouring on.
  void writeColouringSettings(int useWindowsDialogs = 0) {
    PositionalSettings s = pagewrightSettingsLayout();
    s.setValue(line::SyntaxColouringOn, 1);
    s.setValue(line::UseMarkupColouring, 1);
    s.setValue(line::UseWindowsDialogs, useWindowsDialogs);
    s.setValue(line::DefaultDirectory, folder());
    ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  }
  // The colour the source box shows at a position of a one-line text.
  QColor colourAt(int position) {
    QTextCursor c(active()->rtfText->document());
    c.setPosition(position + 1);
    return c.charFormat().foreground().color();
  }
  bool coloured(int position) { return active()->rtfText->document() && colourAt(position) != QColor(Qt::black); }
  // The picker takes these names in the listed folder and accepts.
  void pickFiles(const QStringList &names, QString *caption = nullptr) {
    frmMyGetFile::setRunner([this, names, caption](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder());
      if (caption) *caption = d.windowTitle();
      d.selectNames(names);
      d.cmdRetrieve->click();
    });
  }
  // A running program in front, its backups every minute into "backups",
  // its first text altered.
  void startWithAlteredTextAndBackups() {
    writeSettings();
    QDir().mkpath(path(QStringLiteral("backups")));
    start();
    G().settings.setValue(line::BackupFolder, path(QStringLiteral("backups")));
    G().settings.setValue(line::BackupMinutes, 1);
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    QApplication::processEvents();
    type(QStringLiteral("<p>backed</p>"));
  }
  // The picker saves under this name in the test's folder.
  void saveAs(const QString &name, QString *offered = nullptr) {
    frmMyGetFile::setRunner([this, name, offered](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder());
      if (offered) *offered = d.txtFileName->text();
      d.txtFileName->setText(name);
      d.cmdRetrieve->click();
    });
  }
};

// While it lives, notes whether a saving notice was up when a box came;
// the boxes go on to the test's recorder.
class SavingNoticeWatch : public vh::test::PromptRecorder {
 public:
  SavingNoticeWatch() { setPromptInterceptor(this); }
  ~SavingNoticeWatch() override { setPromptInterceptor(&vh::test::PromptRecorder::current()); }
  SavingNoticeWatch(const SavingNoticeWatch &) = delete;
  SavingNoticeWatch &operator=(const SavingNoticeWatch &) = delete;
  int message(const MessageRequest &request) override {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (dynamic_cast<frmSaving *>(w) && w->isVisible()) shown_ = true;
    return vh::test::PromptRecorder::current().message(request);
  }
  bool noticeShown() const { return shown_; }

 private:
  bool shown_ = false;
};

// Answers the overwrite window for as long as it lives.
class OverwriteAnswer {
 public:
  explicit OverwriteAnswer(std::function<void(frmAskOverwrite &)> answer) { frmAskOverwrite::setRunner(std::move(answer)); }
  ~OverwriteAnswer() { frmAskOverwrite::setRunner({}); }
  OverwriteAnswer(const OverwriteAnswer &) = delete;
  OverwriteAnswer &operator=(const OverwriteAnswer &) = delete;
};

// The picker's run for a save over `name`: `first` answers the overwrite
// question, then "CANCEL" ends the save; `stayed` tells whether the picker
// was still open after the first answer.
void answerSaveOver(const QString &folder, const QString &name, std::function<void(frmAskOverwrite &)> first,
                    bool &stayed) {
  frmMyGetFile::setRunner([folder, name, first, &stayed](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder);
    d.txtFileName->setText(name);
    {
      const OverwriteAnswer answer(first);
      d.cmdRetrieve->click();
    }
    stayed = d.isVisible();
    const OverwriteAnswer cancel([](frmAskOverwrite &w) { w.cmdCancel->click(); });
    d.cmdRetrieve->click();
  });
}

// The picker's "Font name and si&ze" is the quick font window: its name
// becomes the list's font and its bold box the list's bold.
TEST_F(PagewrightFilesTest, ThePickersFontCommandIsTheQuickFontWindow) {
  start();
  int shown = 0;
  QString chosen;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    ++shown;
    EXPECT_FALSE(q.chkStyle[0]->isChecked());
    ASSERT_GT(q.lstName->count(), 1);
    q.lstName->setCurrentRow(1);
    chosen = q.lstName->currentItem()->text();
    q.chkStyle[0]->setChecked(true);
    q.cmdApply_Click();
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
    QAction *font = d.findChild<QAction *>(QStringLiteral("MenuMisc_FontSize"));
    ASSERT_NE(font, nullptr);
    font->trigger();
    listFont = d.ListView1->font();
    d.cmdNoLoad->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  frmQuickNameSize::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(listFont.family(), chosen);
  EXPECT_TRUE(listFont.bold());
  EXPECT_EQ(Host::current().setting(QStringLiteral("FileListFontName")).toString(), chosen);
}

TEST_F(PagewrightFilesTest, OpenThroughThePickerColoursTheSourceAndNamesTheWindow) {
  writeColouringSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<a href=\"x\">link</a>");
  writeFile(QStringLiteral("notes.txt"), "text");
  start();
  QString caption, pattern;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    caption = d.windowTitle();
    pattern = d.txtSearchSpec->currentText();
    EXPECT_EQ(d.listedNames(), QStringList{QStringLiteral("page.htm")});
    EXPECT_EQ(d.cmdRetrieve->text(), QStringLiteral("&Retrieve"));
    d.selectNames({QStringLiteral("page.htm")});
    d.cmdRetrieve->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(pattern, QString::fromLatin1(kDocumentPattern));
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Retrieve a file  ( 1 files matching *.*  |  Total size: ")))
      << qPrintable(caption);
  // The empty first window made way for the file.
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
  EXPECT_EQ(active()->lblTxtPadName, QStringLiteral("TextPad_1"));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<A HREF=\"x\">link</A>"));
  EXPECT_EQ(colourAt(0), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(9), QColor(0, 0, 255));
  EXPECT_FALSE(coloured(12));
  EXPECT_FALSE(active()->rtfText->dataChanged());
  EXPECT_EQ(G().ProgramReady, -1);
}

TEST_F(PagewrightFilesTest, OpenLeavesTheCaretAtTheStartAndTheRestOfTheSourceUnlaidOut) {
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::SyntaxColouringOn, 0);
  s.setValue(line::DefaultDirectory, folder());
  ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  QByteArray page = "<html>\r\n<body>\r\n";
  for (int i = 0; i < 20000; ++i) page += "<p class=\"n\">line " + QByteArray::number(i) + "</p>\r\n";
  page += "</body>\r\n</html>\r\n";
  writeFile(QStringLiteral("long.htm"), page);
  start();
  pickFiles({QStringLiteral("long.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 1);
  TextControl *box = active()->rtfText;
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->selStart(), 0);
  const QTextDocument *doc = box->document();
  ASSERT_GT(doc->blockCount(), 20000);
  EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0) << "the last line was laid out";
  EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
}

TEST_F(PagewrightFilesTest, CommandLineDropAndHandOverOpenColoured) {
  writeColouringSettings();
  const QString first = writeFile(QStringLiteral("first.htm"), "<b>1</b>");
  start({first});
  EXPECT_EQ(colourAt(0), QColor(255, 0, 0));
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<B>1</B>"));

  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(writeFile(QStringLiteral("dropped.xml"), "<item a=\"v\">&amp;</item>"))});
  frmLoadList::setRunner([](frmLoadList &) {});
  EXPECT_TRUE(frame->MDIForm_OLEDragDrop(&files));
  frmLoadList::setRunner({});
  // An XML file keeps its letters.
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("<item a=\"v\">&amp;</item>"));
  EXPECT_EQ(colourAt(12), QColor(0, 160, 0));

  EXPECT_TRUE(Host::current().openFile(writeFile(QStringLiteral("handed.htm"), "<i>h</i>")));
  EXPECT_EQ(openWindows(), 3);
  EXPECT_EQ(colourAt(0), QColor(255, 0, 0));
}

TEST_F(PagewrightFilesTest, RefreshGreyAndRemoveColouringFromTheMenusAndKeys) {
  writeColouringSettings();
  const QString file = writeFile(QStringLiteral("a.htm"), "<p class=\"c\">x</p>");
  start({file});
  active()->rtfText->setSelStart(5);
  key(Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(G().GreyColouring, 1);
  EXPECT_EQ(colourAt(0), QColor(245, 245, 245));
  EXPECT_EQ(active()->rtfText->selStart(), 5);

  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_RemoveSyntaxColouring")));
  EXPECT_EQ(G().settings.number(line::SyntaxColouringOn), 0);
  EXPECT_EQ(colourAt(0), QColor(0, 0, 0));
  EXPECT_EQ(active()->rtfText->selStart(), 5);
  // Typing stays black until a refresh switches colouring on again.
  type(QStringLiteral("<u>"));
  EXPECT_EQ(colourAt(5), QColor(0, 0, 0));
  key(Qt::Key_F7, Qt::AltModifier);
  EXPECT_EQ(G().settings.number(line::SyntaxColouringOn), 1);
  EXPECT_EQ(G().GreyColouring, 0);
  EXPECT_EQ(colourAt(5), QColor(255, 0, 0));
  EXPECT_TRUE(active()->rtfText->text().startsWith(QStringLiteral("<P CL<U>ASS")));

  // Not in the text pad view.
  active()->selectTab(view::TextPad);
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_Repaint")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This option is not available in the TxtPad or Preview mode !"));
}

TEST_F(PagewrightFilesTest, ClosingWithSaveWritesThroughThePickerAfterTheOverwriteQuestion) {
  writeSettings();
  const QString target = writeFile(QStringLiteral("out.htm"), "old");
  start();
  type(QStringLiteral("<p>new</p>"));
  frmMyMsgBox::setRunner(
      [](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::Save); });
  QString offered, button;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    offered = d.txtFileName->text();
    button = d.cmdRetrieve->text();
    d.txtFileName->setText(QStringLiteral("out.htm"));
    d.cmdRetrieve->click();
  });
  // The overwrite window shows the page on disk as its source, without
  // an append, and is answered YES.
  QString shown, source;
  bool appendOffered = true;
  const OverwriteAnswer overwrite([&](frmAskOverwrite &w) {
    shown = w.lblFile->text();
    source = w.TXTextControl1->text();
    appendOffered = !w.cmdAppend->isHidden();
    w.cmdYes->click();
  });
  frmDoExit::setRunner([](frmDoExit &) { Host::current().DialogResult = 1; });
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(offered, QStringLiteral("Untitled_1.htm"));
  EXPECT_EQ(button, QStringLiteral("&Save"));
  EXPECT_EQ(shown, QStringLiteral("out.htm"));
  EXPECT_EQ(source, QStringLiteral("old"));
  EXPECT_FALSE(appendOffered);
  EXPECT_EQ(fileBytes(target), QByteArray("<p>new</p>"));
}

// A file whose name begins or ends with blanks, clicked in the list of the
// save picker, is the file asked about and written over; blanks typed
// round a new name are still dropped.
TEST_F(PagewrightFilesTest, SaveAsWritesOverTheListedFileWhoseNameHasBlanksNotItsTrimmedNamesake) {
  writeSettings();
  const QString lead = writeFile(QStringLiteral(" lead.htm"), "lead old");
  const QString trail = writeFile(QStringLiteral("trail.htm "), "trail old");
  const QString plainLead = writeFile(QStringLiteral("lead.htm"), "other");
  const QString plainTrail = writeFile(QStringLiteral("trail.htm"), "other too");
  start();
  struct Case {
    QString clicked, saved, asked;
  };
  const QList<Case> cases = {
      {QStringLiteral(" lead.htm"), lead, QStringLiteral(" lead.htm")},
      {QStringLiteral("trail.htm "), trail, QStringLiteral("trail.htm ")},
      {QStringLiteral("  fresh.htm  "), path(QStringLiteral("fresh.htm")), QString()},
  };
  for (const Case &c : cases) {
    G().NewDocument();
    type(QStringLiteral("<p>new</p>"));
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
      d.GoToFolder(folder());
      d.txtFileName->setText(c.clicked);
      d.cmdRetrieve->click();
    });
    QString asked;
    const OverwriteAnswer overwrite([&asked](frmAskOverwrite &w) {
      asked = w.lblFile->text();
      w.cmdYes->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
    EXPECT_EQ(asked, c.asked) << qPrintable(c.clicked);
    EXPECT_EQ(fileBytes(c.saved), QByteArray("<p>new</p>")) << qPrintable(c.clicked);
    EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(c.saved)) << qPrintable(c.clicked);
  }
  EXPECT_EQ(fileBytes(plainLead), QByteArray("other"));
  EXPECT_EQ(fileBytes(plainTrail), QByteArray("other too"));
}

TEST_F(PagewrightFilesTest, AnOverwriteAnsweredNoKeepsThePickerOpenAndCancelEndsTheSave) {
  writeSettings();
  const QString target = writeFile(QStringLiteral("keep.htm"), "old");
  start();
  type(QStringLiteral("<p>x</p>"));
  bool stayed = false;
  answerSaveOver(folder(), QStringLiteral("keep.htm"), [](frmAskOverwrite &w) { w.cmdNo->click(); }, stayed);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(fileBytes(target), QByteArray("old"));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  EXPECT_TRUE(active()->rtfText->dataChanged());
}

TEST_F(PagewrightFilesTest, AYesWithdrawnAtTheAlteredDiskVersionQuestionOverwritesNothingOnALaterClose) {
  writeSettings();
  const QString target = writeFile(QStringLiteral("keep.htm"), "old");
  start();
  type(QStringLiteral("<p>x</p>"));
  bool stayed = false;
  answerSaveOver(
      folder(), QStringLiteral("keep.htm"),
      [this](frmAskOverwrite &w) {
        w.show();
        w.TXTextControl1->setSelStart(w.TXTextControl1->textLength());
        w.TXTextControl1->setSelText(QStringLiteral(" edited"));
        prompts().queueAnswer(mb::Cancel);  // keep the window after YES
        w.cmdYes->click();
        ASSERT_TRUE(w.isVisible());
        prompts().queueAnswer(mb::No);  // the close box, without an answer
        w.close();
      },
      stayed);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(fileBytes(target), QByteArray("old"));
  EXPECT_TRUE(active()->rtfText->dataChanged());
}

TEST_F(PagewrightFilesTest, AFailedSaveAsKeepsTheOldNameAndTheAlteredMarkAndSaysSo) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>old</p>");
  start({page});
  const QString oldName = QDir::toNativeSeparators(page);
  ASSERT_EQ(active()->Caption(), oldName);
  type(QStringLiteral("<p>a text longer than the few bytes the disk will take</p>"));
  ASSERT_TRUE(active()->rtfText->dataChanged());
  saveAs(QStringLiteral("renamed.htm"));
  prompts().clear();
  {
    // The box that says why comes once the saving notice is gone.
    const SavingNoticeWatch watch;
    vh::test::WriteLimit full(16);  // the disk fills up during the write
    ASSERT_TRUE(full.active());
    key(Qt::Key_F10);  // "Save &As...   ( F10 )"
    EXPECT_FALSE(watch.noticeShown());
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("renamed.htm"));
  EXPECT_EQ(active()->Caption(), oldName);
  EXPECT_EQ(active()->lblFileName, oldName);
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("renamed.htm"))));
  EXPECT_EQ(fileBytes(page), QByteArray("<p>old</p>"));
  // With room on the disk the same key saves under the new name.
  key(Qt::Key_F10);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(path(QStringLiteral("renamed.htm"))));
  EXPECT_FALSE(active()->rtfText->dataChanged());
  EXPECT_TRUE(fileBytes(path(QStringLiteral("renamed.htm"))).endsWith("</p>"));
}

TEST_F(PagewrightFilesTest, CtrlF12SavesUnderTheCaptionAndAFailedOneKeepsTheMark) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>old</p>");
  start({page});
  type(QStringLiteral("<p>changed, and longer than the disk will take</p>"));
  {
    vh::test::WriteLimit full(16);
    ASSERT_TRUE(full.active());
    key(Qt::Key_F12, Qt::ControlModifier);  // "&Save   (  Ctrl-F12 )"
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(fileBytes(page), QByteArray("<p>old</p>"));
  key(Qt::Key_F12, Qt::ControlModifier);
  EXPECT_FALSE(active()->rtfText->dataChanged());
  EXPECT_TRUE(fileBytes(page).startsWith("<p>changed"));
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
}

TEST_F(PagewrightFilesTest, TheTextPadsSaveKeysSaveItsFileAndAFailedSaveKeepsItsName) {
  writeSettings();
  start();
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad words, more than the disk will take"));
  const QString padName = active()->lblTxtPadName;
  QWidget *pad = active()->TxtPad->editor();
  const auto press = [pad](Qt::Key k, Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(pad, &e);
  };
  saveAs(QStringLiteral("first.txt"));
  {
    const SavingNoticeWatch watch;
    vh::test::WriteLimit full(8);
    ASSERT_TRUE(full.active());
    press(Qt::Key_F10, Qt::NoModifier);
    EXPECT_FALSE(watch.noticeShown());
  }
  EXPECT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(active()->lblTxtPadName, padName);
  EXPECT_EQ(active()->Caption(), padName);
  EXPECT_TRUE(active()->TxtPad->dataChanged());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char *name;
  } keys[] = {{Qt::Key_F10, Qt::NoModifier, "first.txt"},
              {Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier, "second.txt"},
              {Qt::Key_F12, Qt::ControlModifier, "third.txt"}};
  for (const auto &k : keys) {
    saveAs(QString::fromLatin1(k.name));
    active()->TxtPad->setDataChanged(true);
    press(k.key, k.mods);
    const QString written = QDir::toNativeSeparators(path(QString::fromLatin1(k.name)));
    EXPECT_EQ(active()->lblTxtPadName, written) << k.name;
    EXPECT_TRUE(fileBytes(written).contains("pad words")) << k.name;
    EXPECT_FALSE(active()->TxtPad->dataChanged()) << k.name;
  }
}

TEST_F(PagewrightFilesTest, TheTextPadIsSavedAgainUnderItsOwnNameButNeverOverAPageItCouldNotReadExactly) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("mine.htm"),
                                 "<HTML><HEAD><SCRIPT>var keep = 1;</SCRIPT></HEAD>\r\n<!-- note -->\r\n"
                                 "<BODY><P>Hello pad</P></BODY></HTML>\r\n");
  const QString notes = writeFile(QStringLiteral("notes.txt"), "pad notes");
  start();
  active()->selectTab(view::TextPad);
  QWidget *pad = active()->TxtPad->editor();
  const auto press = [pad](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(pad, &e);
  };
  const OverwriteAnswer yes([](frmAskOverwrite &w) { w.cmdYes->click(); });
  const auto lastMessage = [this] { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; };
  const auto loadIntoPad = [this, &press](const QString &file) {
    setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
    press(Qt::Key_O, Qt::ShiftModifier | Qt::ControlModifier);
    setFileDialogHook({});
  };
  const struct {
    const char *name;   // saved first, then read back into the pad
    bool savedBack;     // the pad may save over it again
  } cases[] = {{"written.rtf", true}, {"written.txt", true}};
  for (const auto &c : cases) {
    const QString name = QString::fromLatin1(c.name);
    active()->TxtPad->setText(QStringLiteral("pad words"));
    saveAs(name);
    press(Qt::Key_F10);
    ASSERT_EQ(active()->lblTxtPadName, QDir::toNativeSeparators(path(name))) << c.name;
    // Saved again under the name it has: no page holds that file.
    active()->TxtPad->setText(QStringLiteral("pad words again"));
    prompts().clear();
    press(Qt::Key_F10);
    EXPECT_TRUE(prompts().messages.isEmpty()) << c.name << " " << lastMessage().toStdString();
    EXPECT_TRUE(fileBytes(path(name)).contains("pad words again")) << c.name;
    EXPECT_FALSE(active()->TxtPad->dataChanged()) << c.name;
    // Read back in, altered and saved over itself.
    loadIntoPad(path(name));
    ASSERT_EQ(active()->TxtPad->text(), QStringLiteral("pad words again")) << c.name;
    active()->TxtPad->setText(QStringLiteral("pad words third"));
    prompts().clear();
    press(Qt::Key_F10);
    EXPECT_EQ(fileBytes(path(name)).contains("pad words third"), c.savedBack) << c.name;
  }
  // A plain text file the pad reads as it is goes back over itself.
  loadIntoPad(notes);
  ASSERT_EQ(active()->TxtPad->text(), QStringLiteral("pad notes"));
  active()->TxtPad->setText(QStringLiteral("pad notes, more"));
  saveAs(QStringLiteral("notes.txt"));
  prompts().clear();
  press(Qt::Key_F10);
  EXPECT_EQ(fileBytes(notes), QByteArray("pad notes, more"));
  // A text whose lines end in a line feed alone is read as it is, and goes
  // back over itself with its line ends.
  const QString feeds = writeFile(QStringLiteral("feeds.txt"), "eins\nzwei\n");
  loadIntoPad(feeds);
  active()->TxtPad->editor()->setFocus();
  QTest::keyClicks(active()->TxtPad->editor(), QStringLiteral("null "));
  saveAs(QStringLiteral("feeds.txt"));
  prompts().clear();
  press(Qt::Key_F10);
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  EXPECT_EQ(fileBytes(feeds), QByteArray("null eins\nzwei\n"));
  EXPECT_FALSE(active()->TxtPad->dataChanged());
  // A page read into the pad loses its script and comment in the pad's
  // markup: it is not saved over, the pad stays altered, and another name
  // takes it.
  const QByteArray before = fileBytes(page);
  loadIntoPad(page);
  ASSERT_TRUE(active()->TxtPad->text().startsWith(QStringLiteral("Hello pad")));
  active()->TxtPad->setText(QStringLiteral("Hello pad, edited"));
  saveAs(QStringLiteral("mine.htm"));
  prompts().clear();
  press(Qt::Key_F10);
  EXPECT_EQ(fileBytes(page), before);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This file could not be read exactly")))
      << lastMessage().toStdString();
  EXPECT_TRUE(active()->TxtPad->dataChanged());
  saveAs(QStringLiteral("edited.htm"));
  press(Qt::Key_F10);
  EXPECT_TRUE(fileBytes(path(QStringLiteral("edited.htm"))).contains("Hello pad, edited"));
  EXPECT_FALSE(active()->TxtPad->dataChanged());
}

TEST_F(PagewrightFilesTest, APageIsNeverSavedOverItsTextPadsFile) {
  writeSettings();
  start();
  type(QStringLiteral("<p>page</p>"));
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad words"));
  saveAs(QStringLiteral("padfile.rtf"));
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QApplication::sendEvent(active()->TxtPad->editor(), &f10);
  const QString padFile = path(QStringLiteral("padfile.rtf"));
  const QByteArray padBytes = fileBytes(padFile);
  ASSERT_TRUE(padBytes.contains("pad words"));
  active()->selectTab(view::Source);
  const OverwriteAnswer yes([](frmAskOverwrite &w) { w.cmdYes->click(); });
  saveAs(QStringLiteral("padfile.rtf"));
  prompts().clear();
  key(Qt::Key_F10);  // save under a new name
  EXPECT_EQ(fileBytes(padFile), padBytes);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The following file has already been loaded")));
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
}

TEST_F(PagewrightFilesTest, ATextPadIsNeverSavedOverAnotherWindowsPadFile) {
  writeSettings();
  start();
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("first pad"));
  saveAs(QStringLiteral("notes.txt"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Save")));
  const QString notes = path(QStringLiteral("notes.txt"));
  ASSERT_EQ(fileBytes(notes), QByteArray("first pad"));
  G().NewDocument();
  ASSERT_EQ(active()->Tag, 2);
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("second pad"));
  const OverwriteAnswer yes([](frmAskOverwrite &w) { w.cmdYes->click(); });
  saveAs(QStringLiteral("notes.txt"));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Save")));
  EXPECT_EQ(fileBytes(notes), QByteArray("first pad"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The following file has already been loaded")));
  EXPECT_EQ(active()->lblTxtPadName, QStringLiteral("TextPad_2.htm"));
  // Its own file it saves again.
  active()->TxtPad->setText(QStringLiteral("second pad"));
  saveAs(QStringLiteral("other.txt"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Save")));
  saveAs(QStringLiteral("other.txt"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Save")));
  EXPECT_EQ(fileBytes(path(QStringLiteral("other.txt"))), QByteArray("second pad"));
}

TEST_F(PagewrightFilesTest, ThePickerNeverOffersThePreviewCopy) {
  writeSettings();
  writeFile(QStringLiteral("b.htm"), "<p>b</p>");
  start();
  type(QStringLiteral("<p>shown</p>"));
  active()->selectTab(view::WebPage);  // writes the preview copy here
  ASSERT_TRUE(QFileInfo::exists(path(QString::fromLatin1(kPreviewFileName))));
  active()->selectTab(view::Source);
  QStringList listed;
  QString offered, caption;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    listed = d.listedNames();
    offered = d.txtFileName->text();
    caption = d.windowTitle();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_FALSE(listed.contains(QString::fromLatin1(kPreviewFileName)));
  EXPECT_TRUE(listed.contains(QStringLiteral("b.htm")));
  EXPECT_EQ(offered, QStringLiteral("b.htm"));
  EXPECT_TRUE(caption.contains(QStringLiteral("( 1 files"))) << caption.toStdString();
  // Nor when saving, where every file is listed.
  listed.clear();
  frame->runCommand(QStringLiteral("mnuFile_SaveAs"));
  EXPECT_FALSE(listed.isEmpty());
  EXPECT_FALSE(listed.contains(QString::fromLatin1(kPreviewFileName)));
}

TEST_F(PagewrightFilesTest, TheStandardDialogSavesAndOpensWhenChosenAsTheFileInterface) {
  writeSettings();
  start();
  // "No" to the extended interface: the standard dialog from now on.
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_FileInterface")));
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Use extended file interface ?\r\n\r\nPresent setting   YES")));
  EXPECT_EQ(G().settings.number(line::UseWindowsDialogs), 1);
  type(QStringLiteral("<p>std</p>"));
  QList<FileDialogRequest> requests;
  const QString saved = path(QStringLiteral("std.htm"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    requests << r;
    return saved;
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(requests[0].title, QStringLiteral("Specify a name for the file to be saved"));
  EXPECT_EQ(fileBytes(saved), QByteArray("<p>std</p>"));
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(saved));
  EXPECT_EQ(G().FileDialogSaveMode, 0);

  // Three files chosen at once: one question, three windows.
  const QString a = writeFile(QStringLiteral("web/a.htm"), "a"), b = writeFile(QStringLiteral("web/b.htm"), "b"),
                c = writeFile(QStringLiteral("web/c.htm"), "c");
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    requests << r;
    return path(QStringLiteral("web")) + QChar(u'\0') + QStringLiteral("a.htm") + QChar(u'\0') +
           QStringLiteral("b.htm") + QChar(u'\0') + QStringLiteral("c.htm");
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  frmLoadList::setRunner([](frmLoadList &) {});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  frmLoadList::setRunner({});
  EXPECT_EQ(requests.last().kind, FileDialogRequest::OpenMany);
  EXPECT_EQ(requests.last().title, QStringLiteral("Select file(s) to load"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Load  [ 3 ] text files?"));
  EXPECT_EQ(G().ChosenFileCount, 3);
  EXPECT_EQ(G().ChosenFiles.value(3), QDir::toNativeSeparators(c));
  EXPECT_EQ(G().FileToOpen, QDir::toNativeSeparators(c));
  EXPECT_EQ(openWindows(), 4);
  Q_UNUSED(a);
  Q_UNUSED(b);
}

TEST_F(PagewrightFilesTest, TheTextPadIsSavedByItsNameInTheFormatItsNameGives) {
  writeSettings();
  start();
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad words"));
  QString offered;
  saveAs(QStringLiteral("notes.htm"), &offered);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Save")));
  EXPECT_EQ(offered, QStringLiteral("TextPad_1.rtf"));
  const QString written = QDir::toNativeSeparators(path(QStringLiteral("notes.htm")));
  EXPECT_EQ(active()->lblTxtPadName, written);
  EXPECT_EQ(active()->Caption(), written);
  const QByteArray bytes = fileBytes(written);
  EXPECT_TRUE(bytes.contains("pad words"));
  EXPECT_TRUE(bytes.toLower().contains("<html") || bytes.toLower().contains("<body") || bytes.toLower().contains("<p"))
      << bytes.constData();
  EXPECT_FALSE(active()->TxtPad->dataChanged());

  EXPECT_EQ(Pagewright::textPadFormat(QStringLiteral("TextPad_2")), textformat::Plain);
  EXPECT_EQ(Pagewright::textPadFormat(QStringLiteral("a.html")), textformat::Html);
  EXPECT_EQ(Pagewright::textPadFormat(QStringLiteral("a.rtf.bak")), textformat::Rtf);
  EXPECT_EQ(Pagewright::textPadFormat(QStringLiteral("a.docx")), textformat::Doc);
}

// Shift+F8 reaches "&Load file into text pad" from the source view while
// the pad menu was last opened in the pad: the page's next save still goes
// to the page, never over the file loaded into the pad.
TEST_F(PagewrightFilesTest, AFileLoadedIntoThePadFromTheSourceViewLeavesThePagesName) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>page</p>");
  const QString notes = writeFile(QStringLiteral("notes.txt"), "pad notes");
  start({page});
  QMenu *padMenu = frame->menuBar()->findChild<QMenu *>(QStringLiteral("mnuTextPad"));
  ASSERT_TRUE(padMenu);
  active()->selectTab(view::TextPad);
  Q_EMIT padMenu->aboutToShow();
  active()->selectTab(view::Source);
  QString title;
  setFileDialogHook([&notes, &title](const FileDialogRequest &r) -> std::optional<QString> {
    title = r.title;
    return notes;
  });
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  active()->rtfText->editor()->setFocus();
  QTest::keyClick(active()->rtfText->editor(), Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(title, QStringLiteral("Select file(s) to load into text pad"));
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("pad notes"));
  EXPECT_EQ(active()->lblTxtPadName, QDir::toNativeSeparators(notes));
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
  type(QStringLiteral("<p>more</p>"));
  key(Qt::Key_F12, Qt::ControlModifier);  // "&Save   (  Ctrl-F12 )"
  EXPECT_EQ(fileBytes(notes), QByteArray("pad notes"));
  EXPECT_TRUE(fileBytes(page).contains("more"));
  // In the pad the caption names the pad's file.
  active()->selectTab(view::TextPad);
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(notes));
}

TEST_F(PagewrightFilesTest, ATimedBackupWhileTheTextPadIsShownCopiesThePageAsThePageItIs) {
  startWithAlteredTextAndBackups();
  // The pad's name, in the caption while the pad is shown, ends in RTF.
  active()->selectTab(view::TextPad);
  ASSERT_TRUE(active()->Caption().endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive));
  ASSERT_EQ(G().BackupDue, 1);
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  EXPECT_EQ(fileBytes(path(QStringLiteral("backups/VH_Pagewright_BackUp_1.HTM"))), QByteArray("<p>backed</p>"));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("backups/VH_Pagewright_BackUp_1.RTF"))));
  EXPECT_EQ(active()->Caption(), active()->lblTxtPadName);
}

TEST_F(PagewrightFilesTest, ATimedBackupWaitsWhileADialogOfTheProgramIsInFront) {
  startWithAlteredTextAndBackups();
  ASSERT_EQ(G().BackupDue, 1);
  const QString copy = path(QStringLiteral("backups/VH_Pagewright_BackUp_1.HTM"));
  // The minute ends while the picker of a save is the window in front.
  frmMyGetFile::setRunner([this](frmMyGetFile &d) {
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &d);
    static_cast<mdiDocForm *>(active())->Timer1_Timer();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  EXPECT_FALSE(QFile::exists(copy));
  EXPECT_EQ(G().BackupDue, 1);
  // With the main window in front again, the next minute makes the copy.
  QApplication::setActiveWindow(frame.get());
  QApplication::processEvents();
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  EXPECT_EQ(fileBytes(copy), QByteArray("<p>backed</p>"));
}

TEST_F(PagewrightFilesTest, ATimedBackupWritesAlteredTextsAndLeavesThemAltered) {
  startWithAlteredTextAndBackups();
  ASSERT_EQ(G().BackupDue, 1);
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  const QString copy = path(QStringLiteral("backups/VH_Pagewright_BackUp_1.HTM"));
  EXPECT_EQ(fileBytes(copy), QByteArray("<p>backed</p>"));
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(G().DocumentSlots[1].Altered, -1);
  EXPECT_EQ(G().BackupDue, 0);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));

  // A backup folder that is gone: the message, no copy.
  QFile::remove(copy);
  G().settings.setValue(line::BackupFolder, path(QStringLiteral("gone")));
  type(QStringLiteral("x"));
  frmBackup::setRunner([](frmBackup &) {});
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  frmBackup::setRunner({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The following backup directory does not exist: ")));
  EXPECT_FALSE(QFile::exists(copy));
}

// --- Faults of the routines, mended -----------------------------------------------------

TEST_F(PagewrightFilesTest, ATimedBackupNeverWritesOverAnOpenTextNorThroughALinkToOne) {
  writeSettings();
  QDir().mkpath(path(QStringLiteral("backups")));
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>on disk</p>");
  // Slot 1's copy is a link to the page that slot 1 holds; slot 2 holds
  // its own copy, opened to recover it.
  ASSERT_TRUE(QFile::link(page, path(QStringLiteral("backups/VH_Pagewright_BackUp_1.HTM"))));
  const QString recovered = writeFile(QStringLiteral("backups/VH_Pagewright_BackUp_2.HTM"), "<p>recovered</p>");
  start({page});
  G().settings.setValue(line::BackupFolder, path(QStringLiteral("backups")));
  G().settings.setValue(line::BackupMinutes, 1);
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  QApplication::processEvents();
  type(QStringLiteral("one "));
  G().FileToOpen = recovered;
  G().OpenDocuments(0);
  ASSERT_EQ(active()->Tag, 2);
  type(QStringLiteral("two "));
  ASSERT_EQ(G().BackupDue, 1);
  int backupWindows = 0;
  frmBackup::setRunner([&backupWindows](frmBackup &) { ++backupWindows; });
  static_cast<mdiDocForm *>(active())->Timer1_Timer();
  frmBackup::setRunner({});
  EXPECT_EQ(fileBytes(page), QByteArray("<p>on disk</p>"));
  EXPECT_EQ(fileBytes(recovered), QByteArray("<p>recovered</p>"));
  QStringList refusals;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith(QStringLiteral("The backup copy of this text would be written over a file open in this program:")))
      refusals << m.text;
  ASSERT_EQ(refusals.size(), 2);
  EXPECT_TRUE(refusals[1].contains(QDir::toNativeSeparators(recovered)));
  EXPECT_EQ(backupWindows, 2);
  // Both texts are still unsaved.
  EXPECT_TRUE(G().DocumentWindows[1]->rtfText->dataChanged());
  EXPECT_TRUE(G().DocumentWindows[2]->rtfText->dataChanged());
}

TEST_F(PagewrightFilesTest, ClosingATextOpenedFromItsBackupCopyKeepsThatFile) {
  writeSettings();
  const QString recovered = writeFile(QStringLiteral("VH_Pagewright_BackUp_1.HTM"), "<p>recovered</p>");
  start({recovered});
  G().settings.setValue(line::BackupFolder, folder());
  G().settings.setValue(line::AutoDeleteBackups, 1);
  ASSERT_EQ(active()->Tag, 1);
  // The settings writer at an exit attempt clears the backups beside the
  // program, and closing the window clears its own copy.
  G().WriteSettingsFile();
  EXPECT_EQ(fileBytes(recovered), QByteArray("<p>recovered</p>"));
  ASSERT_TRUE(frame->mdiArea->activeSubWindow());
  frame->mdiArea->activeSubWindow()->close();
  QApplication::processEvents();
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(fileBytes(recovered), QByteArray("<p>recovered</p>"));
}

TEST_F(PagewrightFilesTest, AFileEndingRtfThatLoadedAsPlainTextIsSavedAsItWasLoaded) {
  writeSettings();
  const QByteArray code = "{\\rtf1\\ansi {\\b bold}}\r\n";
  const QString file = writeFile(QStringLiteral("letter.rtf"), code);
  start({file});
  type(QStringLiteral(" "));  // at the top, where the caret stands after loading
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(fileBytes(file), QByteArray(" ") + code);
  // Under a new name ending RTF the text is written as rich text.
  saveAs(QStringLiteral("copy.rtf"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  const QByteArray copy = fileBytes(path(QStringLiteral("copy.rtf")));
  EXPECT_TRUE(copy.startsWith("{\\rtf1")) << copy.constData();
  EXPECT_TRUE(copy.contains("\\\\rtf1"));  // the loaded code, now as text
}

TEST_F(PagewrightFilesTest, SavingUnderTheFileOfAnotherWindowIsRefused) {
  writeSettings();
  const QString first = writeFile(QStringLiteral("one.htm"), "one");
  start({first});
  G().NewDocument();
  type(QStringLiteral("two"));
  saveAs(QStringLiteral("one.htm"));
  const OverwriteAnswer yes([](frmAskOverwrite &w) { w.cmdYes->click(); });  // the picker asks, the program refuses
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(fileBytes(first), QByteArray("one"));
  EXPECT_EQ(prompts().messages.last().text,
            QStringLiteral("The following file has already been loaded: \r\n\r\n") + QDir::toNativeSeparators(first) +
                QStringLiteral("\r\n"));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_2.htm"));
}

TEST_F(PagewrightFilesTest, AFileOpenUnderAnotherSpellingOfItsPathIsNotOpenedTwice) {
  writeSettings();
  QDir().mkpath(path(QStringLiteral("sub")));
  const QString file = writeFile(QStringLiteral("same.htm"), "s");
  start({file});
  frmLoadList::setRunner([](frmLoadList &) {});
  G().FileToOpen = path(QStringLiteral("sub/../same.htm"));
  G().OpenDocuments(0);
  frmLoadList::setRunner({});
  EXPECT_EQ(openWindows(), 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The following file has already been loaded: ")));
}

TEST_F(PagewrightFilesTest, AFileThatCannotBeReadToItsEndOpensNoWindowToSaveOverIt) {
  writeSettings();
  // A file whose read fails (as root too): a window under its name would
  // save its empty text over the whole file.
  const QString unreadable = QStringLiteral("/proc/self/mem");
  ASSERT_TRUE(QFileInfo(unreadable).isFile());
  const auto holdsIt = [this, &unreadable] {
    for (int s = 1; s < G().DocumentSlots.size(); ++s)
      if (G().DocumentSlots[s].Free == 0 && G().DocumentWindows[s] &&
          (G().DocumentWindows[s]->lblFileName == unreadable || G().DocumentWindows[s]->Caption() == unreadable))
        return true;
    return false;
  };
  // Named on the command line: the first window stays untitled.
  start({unreadable});
  EXPECT_FALSE(holdsIt());
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")));
  // Through the opener: "Cancel error." and no window for it.
  type(QStringLiteral("kept"));
  G().FileToOpen = unreadable;
  G().OpenDocuments(0);
  EXPECT_FALSE(holdsIt());
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Cancel error."));
  EXPECT_EQ(G().ProgramReady, -1);
  // Nor does the text pad take it: its text and name stay.
  prompts().messages.clear();
  active()->TxtPad->setText(QStringLiteral("pad words"));
  active()->TxtPad->setDataChanged(false);
  const QString padName = active()->lblTxtPadName;
  setFileDialogHook([&unreadable](const FileDialogRequest &) -> std::optional<QString> { return unreadable; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Load")));
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("pad words"));
  EXPECT_EQ(active()->lblTxtPadName, padName);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could not be read")));
}

TEST_F(PagewrightFilesTest, APipeOrADeviceDroppedOnTheWindowIsRefusedWithoutHoldingIt) {
  writeSettings();
  start();
  type(QStringLiteral("kept"));
  const QString pipe = path(QStringLiteral("pipe.htm"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Read, the pipe would wait for a writer for ever and /dev/zero never end.
  for (const QString &dropped : {QStringLiteral("/dev/zero"), pipe}) {
    prompts().messages.clear();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(dropped)});
    EXPECT_TRUE(frame->MDIForm_OLEDragDrop(&files));
    EXPECT_EQ(openWindows(), 1) << dropped.toStdString();
    EXPECT_EQ(active()->rtfText->text(), QStringLiteral("kept"));
    ASSERT_FALSE(prompts().messages.isEmpty()) << dropped.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")));
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("It is a device or a pipe, not a file.")));
  }
}

TEST_F(PagewrightFilesTest, AFileTooLargeForTheSourceBoxIsRefusedAndTheOpenTextsStay) {
  writeSettings();
  start();
  type(QStringLiteral("kept"));
  // A sparse file: no disk space, and never read.
  const QString huge = path(QStringLiteral("huge.htm"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize((qint64(1) << 30) + 1));
  }
  G().FileToOpen = huge;
  G().OpenDocuments(0);
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->rtfText->text(), QStringLiteral("kept"));
  // No colouring question for a file that is not opened.
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(
      QStringLiteral("It is larger than 1,073,741,824 bytes, more than the editor can hold.")));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Cancel error."));

  // Nor does the text pad read it: its text and name stay.
  prompts().messages.clear();
  active()->TxtPad->setText(QStringLiteral("pad words"));
  active()->TxtPad->setDataChanged(false);
  const QString padName = active()->lblTxtPadName;
  setFileDialogHook([&huge](const FileDialogRequest &) -> std::optional<QString> { return huge; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_Load")));
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("pad words"));
  EXPECT_EQ(active()->lblTxtPadName, padName);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(
      QStringLiteral("It is larger than 1,073,741,824 bytes, more than the editor can hold.")));
}

TEST_F(PagewrightFilesTest, CancelAtTheSizeQuestionLeavesNoEmptyWindow) {
  writeSettings();
  start();
  type(QStringLiteral("x"));
  // Lines of 100 bytes, the last one a byte longer.
  const QByteArray line = QByteArray(98, 'a') + "\r\n";
  const QString big = writeFile(QStringLiteral("big.htm"), line.repeated(1000) + "b");
  const QString exact = writeFile(QStringLiteral("exact.htm"), line.repeated(1000));
  prompts().queueAnswer(mb::Cancel);
  G().FileToOpen = big;
  G().OpenDocuments(0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Size:  100,001 bytes")));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(G().DocumentSlots[2].Free, -1);
  EXPECT_EQ(G().ProgramReady, -1);
  // The slot is taken again by the next file; 100,000 bytes ask nothing.
  G().FileToOpen = exact;
  G().OpenDocuments(0);
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(active()->Tag, 2);
  // "No" opens it uncoloured and keeps the answer.
  prompts().queueAnswer(mb::No);
  G().FileToOpen = big;
  G().OpenDocuments(0);
  EXPECT_EQ(G().settings.number(line::UseMarkupColouring), 0);
  EXPECT_EQ(openWindows(), 3);
}

// The paths of the recent list as the program would write it.
QStringList recentPathsOf(const QStringList &entries) {
  QStringList paths;
  for (qsizetype i = 1; i < 73 && i < entries.size(); ++i)
    if (!entries[i].isEmpty()) paths << entries[i].left(entries[i].lastIndexOf(QStringLiteral(" | ")));
  return paths;
}

TEST_F(PagewrightFilesTest, OpeningRecordsTheWholePathOnTopAndAFullListDropsItsOldest) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  // 72 entries, the first for a.html beside it.
  QByteArray rec = QDir::toNativeSeparators(path(QStringLiteral("a.html"))).toUtf8() + " | 9*2026.01.01   10:00\r\n";
  for (int i = 2; i <= 72; ++i) rec += "/f" + QByteArray::number(i) + ".htm | 0*2026.01.01   10:00\r\n";
  writeFile(QStringLiteral("VH_Pagewright.rec"), rec);
  start();
  ASSERT_EQ(G().RecentFileNext, 73);
  pickFiles({QStringLiteral("a.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
  const QStringList paths = recentPathsOf(G().RecentFiles);
  ASSERT_EQ(paths.size(), 72);
  EXPECT_EQ(paths[0], QDir::toNativeSeparators(page));
  EXPECT_EQ(paths[1], QDir::toNativeSeparators(path(QStringLiteral("a.html"))));  // a.html is another file
  EXPECT_EQ(paths[71], QStringLiteral("/f71.htm"));                                 // the oldest dropped out
  EXPECT_EQ(G().RecentFileNext, 73);
  // Saving the file rewrites its entry where it stands, with the caret.
  active()->rtfText->setSelStart(0);
  type(QStringLiteral("x"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(readFile(QStringLiteral("a.htm")).left(1), "x");
  EXPECT_EQ(recentPathsOf(G().RecentFiles), paths);
  EXPECT_TRUE(G().RecentFiles[1].startsWith(QDir::toNativeSeparators(page) + QStringLiteral(" | 1*")));
  ASSERT_TRUE(G().WriteSettingsFile());
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.rec")).count("\r\n"), 72);
}

// The recent list beside the program is read at every start and written at
// every exit: a pipe there must not hang the start, and a file not read
// whole must not be replaced by this run's one entry.
TEST_F(PagewrightFilesTest, ARecentListThatIsAPipeOrNoTextStartsEmptyAndIsLeftAsItIs) {
  writeSettings();
  const QString rec = path(QStringLiteral("VH_Pagewright.rec"));
  // UTF-16 cut inside its last character: no text its lines could be read from.
  const QByteArray utf16 = QByteArray::fromHex("fffe2f0061002e00680074006d0020007c00200030002a000d000a");
  const QString page = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "UTF-16 cut short");
    QFile::remove(rec);
    if (pipe) ASSERT_EQ(::mkfifo(QFile::encodeName(rec).constData(), 0600), 0);
    else writeFile(QStringLiteral("VH_Pagewright.rec"), utf16);
    if (!pipe) {
      // A second start, as the fixture made the first.
      frame.reset();
      Host::install(nullptr);
      host.reset();
      frame = std::make_unique<frmMDIParent>();
      host = std::make_unique<PagewrightHost>(*frame);
      Host::install(host.get());
      installDocumentWindows(frame->GLOBAL);
    }
    start();
    EXPECT_EQ(G().RecentFileNext, 1);
    pickFiles({QStringLiteral("a.htm")});
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
    ASSERT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
    prompts().messages.clear();
    EXPECT_FALSE(G().WriteSettingsFile());
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")));
    EXPECT_TRUE(prompts().messages.last().text.contains(QDir::toNativeSeparators(rec)));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(rec).constData(), &st), 0);
    if (pipe) EXPECT_TRUE(S_ISFIFO(st.st_mode));
    else EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.rec")), utf16);
  }
}

// A recent list whose lines end in CR alone or LF alone (saved by another
// editor) is a list of its entries, shown a row each and written back a
// line each, not one long entry.
TEST_F(PagewrightFilesTest, ARecentListOfAnyLineEndsIsReadAnEntryALine) {
  writeSettings();
  const QString rec = path(QStringLiteral("VH_Pagewright.rec"));
  const QByteArray entries[] = {"/one.htm | 3*2026.01.01   10:00", "/two.htm | 0*2026.01.02   11:00",
                                "/three.htm | 7*2026.01.03   12:00"};
  for (const char *end : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(QByteArray(end).toHex().constData());
    QByteArray bytes;
    for (const QByteArray &e : entries) bytes += e + end;
    writeFile(QStringLiteral("VH_Pagewright.rec"), bytes);
    frame.reset();
    Host::install(nullptr);
    host.reset();
    frame = std::make_unique<frmMDIParent>();
    host = std::make_unique<PagewrightHost>(*frame);
    Host::install(host.get());
    installDocumentWindows(frame->GLOBAL);
    start();
    EXPECT_EQ(G().RecentFileNext, 4);
    int rows = -1;
    frmFileList::setRunner([&rows](frmFileList &w) {
      w.show();
      rows = w.ListView1->topLevelItemCount();
      w.close();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Recent")));
    frmFileList::setRunner({});
    EXPECT_EQ(rows, 3);
    ASSERT_TRUE(G().WriteSettingsFile());
    EXPECT_EQ(fileBytes(rec), entries[0] + "\r\n" + entries[1] + "\r\n" + entries[2] + "\r\n");
  }
}

TEST_F(PagewrightFilesTest, EmptyListWhenFullKeepsTheNewestAndAFolderNamedUntitledIsRecorded) {
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::AutoReleaseRecentList, 1);
  ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Pagewright.ini"))));
  QByteArray rec;
  for (int i = 1; i <= 72; ++i) rec += "/f" + QByteArray::number(i) + ".htm | 0*2026.01.01   10:00\r\n";
  writeFile(QStringLiteral("VH_Pagewright.rec"), rec);
  const QString page = writeFile(QStringLiteral("Untitled drafts/page.htm"), "<p>a</p>");
  start({page});
  EXPECT_EQ(recentPathsOf(G().RecentFiles),
            (QStringList{QDir::toNativeSeparators(page), "/f1.htm", "/f2.htm", "/f3.htm", "/f4.htm", "/f5.htm",
                         "/f6.htm", "/f7.htm", "/f8.htm"}));
  EXPECT_EQ(G().RecentFileNext, 10);

}

TEST_F(PagewrightFilesTest, AKeptCaretBeyondTheTextStopsAtItsEnd) {
  writeSettings();
  start();
  const QString file = writeFile(QStringLiteral("short.htm"), "<p>a</p>");
  G().RestoreCaretPosition = 5000;
  G().FileToOpen = file;
  G().OpenDocuments(0);
  EXPECT_EQ(active()->rtfText->selStart(), active()->rtfText->textLength());
  G().ChosenRecentFiles = {path(QStringLiteral("missing.htm")), file};
  G().ChosenRecentCarets = {0, 3};
  G().OpenChosenRecentFiles();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  // The other one is open already.
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("The following file has already been loaded: ")));
}

TEST_F(PagewrightFilesTest, AListFileChooserClosedWithoutAChoiceKeepsItsPath) {
  writeSettings();
  start();
  const QString kept = G().settings.text(line::TextArray);
  G().FileToOpen = path(QStringLiteral("last_page.htm"));
  // "Exit this level" on the command bar ends without a choice.
  int rows = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    rows = d.iGridListBar->count();
    EXPECT_TRUE(d.iGridListBar->isVisible());
    EXPECT_FALSE(d.cmdNoLoad->isEnabled());  // kinds 1 to 6 end by Exit
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Retrieve a text array  ( ")));
    d.RunListBarCommand(11);
  });
  G().ChooseTextArrayFile();
  EXPECT_EQ(rows, 12);
  EXPECT_EQ(G().DialogResult(), 0);
  EXPECT_TRUE(G().FileToOpen.isEmpty());
  EXPECT_EQ(G().settings.text(line::TextArray), kept);
  EXPECT_EQ(G().FileDialogKind, 3);

  // The close box gives the same in a save.
  type(QStringLiteral("t"));
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    d.close();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(G().DialogResult(), 0);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));

  // A choice sets the web list's path.
  const QString list = writeFile(QStringLiteral("sites.lst"), "x");
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.selectNames({QStringLiteral("sites.lst")});
    d.cmdRetrieve->click();
  });
  G().ChooseWebListFile();
  EXPECT_EQ(G().settings.text(line::WebList), QDir::toNativeSeparators(list));
  EXPECT_EQ(G().FileDialogKind, 0);
}

TEST_F(PagewrightFilesTest, ThePickerRefusesNamesThatAreNoFiles) {
  writeSettings();
  start();
  type(QStringLiteral("n"));
  QStringList shown;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    for (const char *name : {"", ".", "..", "a/b.htm"}) {
      d.txtFileName->setText(QLatin1String(name));
      d.cmdRetrieve->click();
      EXPECT_TRUE(d.isVisible()) << name;
    }
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("You must enter at least one character as a name."));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
}

TEST_F(PagewrightFilesTest, ThePickerSortsSizesByValueAndItsKeysWork) {
  writeSettings();
  writeFile(QStringLiteral("ten.htm"), QByteArray(10, 'x'));
  writeFile(QStringLiteral("nine.htm"), QByteArray(9, 'x'));
  writeFile(QStringLiteral("hundred.htm"), QByteArray(100, 'x'));
  writeFile(QStringLiteral("other.txt"), "t");
  start();
  QStringList bySize, bySizeDown, patterns;
  QString captionAfterRelist;
  int found = -1;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.ListView1->setFocus();
    // Each press of the size key turns the order round.
    pressIn(d.ListView1, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    bySizeDown = d.listedNames();
    pressIn(d.ListView1, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    bySize = d.listedNames();
    pressIn(d.ListView1, Qt::Key_F3);
    patterns << d.txtSearchSpec->currentText();
    d.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
    pressIn(d.ListView1, Qt::Key_F3);
    patterns << d.txtSearchSpec->currentText();
    pressIn(d.ListView1, Qt::Key_F3);
    patterns << d.txtSearchSpec->currentText();
    // Insert lists again; the caption is set anew, not added to.
    pressIn(d.ListView1, Qt::Key_Insert);
    captionAfterRelist = d.windowTitle();
    frmFindStingInList::setRunner([](frmFindStingInList &w) {
      w.txtStrToFind->setText(QStringLiteral("TEN"));
      w.Search();
    });
    d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
    pressIn(d.ListView1, Qt::Key_S, Qt::AltModifier);
    frmFindStingInList::setRunner({});
    const QModelIndexList rows = d.ListView1->selectionModel()->selectedRows();
    if (rows.size() == 1) found = rows.first().row();
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(bySizeDown,
            (QStringList{QStringLiteral("hundred.htm"), QStringLiteral("ten.htm"), QStringLiteral("nine.htm")}));
  EXPECT_EQ(bySize, (QStringList{QStringLiteral("nine.htm"), QStringLiteral("ten.htm"), QStringLiteral("hundred.htm")}));
  EXPECT_EQ(patterns, (QStringList{QString::fromLatin1(kDocumentPattern), QStringLiteral("*.htm;*.html;*.xhtml"),
                                   QStringLiteral("*.*")}));
  EXPECT_EQ(captionAfterRelist.count(QStringLiteral("Total size")), 1);
  EXPECT_TRUE(captionAfterRelist.startsWith(QStringLiteral("Retrieve a file  ( "))) << qPrintable(captionAfterRelist);
  EXPECT_GE(found, 0);
}

TEST(PagewrightPickerTexts, CaptionsOfTheKinds) {
  EXPECT_EQ(pickerCaption(0, 1, 3, 1234), QStringLiteral("Save a file  ( 3 files matching *.*  |  Total size: 1,234"));
  EXPECT_EQ(pickerCaption(4, 0, 0, 0),
            QStringLiteral("Retrieve an email/homepage/template list  ( 0 files matching *.LST  |  Total size: "));
  EXPECT_EQ(pickerCaption(8, 0, 2, 5), QStringLiteral("Directory lister  ( 2 files matching *.*  |  Total size: 5"));
  // The kinds that once added the total to the caption at each listing.
  EXPECT_EQ(pickerCaption(20, 0, 2, 5),
            QStringLiteral("Insert a file into the text pad  ( 2 files matching *.*  |  Total size: 5"));
  EXPECT_EQ(pickerCaption(44, 0, 7, 2048),
            QStringLiteral("Find the file named in the text  ( 7 files matching *.*  |  Total size: 2,048"));
  EXPECT_EQ(toggledHtmlPattern(QStringLiteral("*.rtf")), QStringLiteral("*.rtf"));
  EXPECT_EQ(pickerDateFormat(true, true), QStringLiteral("dd.mm.yyyy  hh:mm"));
  EXPECT_EQ(pickerDateFormat(false, false), QStringLiteral("mm/dd/yyyy  hh:mm AM/PM"));
  EXPECT_EQ(toggledHtmlPattern(QStringLiteral("*.HTM;*.HTML;*.XHTML")), QStringLiteral("*.*"));
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

TEST_F(PagewrightFilesTest, AFileTheSourceBoxCannotHoldExactlyIsNotSavedOverUnasked) {
  writeSettings();
  start();
  // A lone CR among other line ends: the box would write it back as CR LF.
  const QByteArray mixed("a\r\nb\nc\rd");
  const QString odd = writeFile(QStringLiteral("odd.htm"), mixed);
  const QString plain = writeFile(QStringLiteral("plain.htm"), QByteArray("a\r\nb\r\n"));
  pickFiles({QStringLiteral("odd.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_TRUE(active());
  type(QStringLiteral("Z"));
  prompts().clear();
  saveAs(QStringLiteral("odd copy.htm"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file could not be read exactly")));
  EXPECT_EQ(fileBytes(odd), mixed);
  EXPECT_TRUE(fileBytes(path(QStringLiteral("odd copy.htm"))).startsWith("Z"));
  EXPECT_EQ(QDir::toNativeSeparators(active()->Caption()), QDir::toNativeSeparators(path(QStringLiteral("odd copy.htm"))));
  // Saved again under its new name, nothing more is asked.
  type(QStringLiteral("Y"));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A file read exactly is saved over as before.
  pickFiles({QStringLiteral("plain.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  type(QStringLiteral("X"));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(fileBytes(plain), QByteArray("Xa\r\nb\r\n"));
}

// The picker offers the file's own name and its overwrite question may be
// answered Yes: a text the box could not hold exactly still never goes
// back over that file, by Save as and by Save alike.
TEST_F(PagewrightFilesTest, AFileTheSourceBoxCannotHoldExactlyIsNeverWrittenBackOverThroughThePicker) {
  writeSettings();
  start();
  const QByteArray odd("a\r\nb\nc\rd");
  const QString file = writeFile(QStringLiteral("odd.htm"), odd);
  pickFiles({QStringLiteral("odd.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_TRUE(active());
  type(QStringLiteral("Z"));
  for (const char *command : {"mnuFile_SaveAs", "mnuFile_Save"}) {
    SCOPED_TRACE(command);
    bool asked = false;
    const OverwriteAnswer overwrite([&asked](frmAskOverwrite &w) {
      asked = true;
      w.cmdYes->click();
    });
    saveAs(QStringLiteral("odd.htm"));
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QString::fromLatin1(command)));
    EXPECT_TRUE(asked);
    EXPECT_EQ(fileBytes(file), odd);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This file could not be read exactly")));
    EXPECT_TRUE(active()->rtfText->dataChanged());
    EXPECT_EQ(QDir::toNativeSeparators(active()->Caption()), QDir::toNativeSeparators(file));
  }
  // A name of its own saves the text.
  saveAs(QStringLiteral("odd copy.htm"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  EXPECT_TRUE(fileBytes(path(QStringLiteral("odd copy.htm"))).startsWith("Z"));
  EXPECT_FALSE(active()->rtfText->dataChanged());
  EXPECT_EQ(fileBytes(file), odd);
}

TEST_F(PagewrightFilesTest, AFileOfLineFeedsIsHeldAsParagraphsAndSavedWithLineFeeds) {
  writeSettings();
  start();
  const QByteArray unix("<p>one</p>\n<p>two</p>\n\n<p>three</p>\n");
  const QString file = writeFile(QStringLiteral("unix.htm"), unix);
  pickFiles({QStringLiteral("unix.htm")});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_TRUE(active());
  // One paragraph a line, not one paragraph of line breaks.
  EXPECT_EQ(active()->rtfText->document()->blockCount(), 5);
  type(QStringLiteral("X"));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(fileBytes(file), QByteArray("X") + unix);
}

// A page whose lines all end one way (an old Mac editor's carriage return
// alone among them) is held a paragraph a line and saved back over its
// own file with that end, asking nothing.
TEST_F(PagewrightFilesTest, AFileOfOneLineEndThroughoutIsSavedOverWithThatEnd) {
  writeSettings();
  start();
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"cr.htm", QByteArray("<p>eins</p>\r<p>zwei</p>\r\r<p>drei</p>\r")},
      {"crlf.htm", QByteArray("<p>eins</p>\r\n<p>zwei</p>\r\n")},
      {"lf.htm", QByteArray("<p>eins</p>\n<p>zwei</p>\n")},
      {"cr umlaut.htm", QByteArray("<p>Gr\xfc\xdfe</p>\r<p>\xe4</p>")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    pickFiles({QString::fromLatin1(c.name)});
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
    ASSERT_TRUE(active());
    ASSERT_EQ(QDir::toNativeSeparators(active()->Caption()), QDir::toNativeSeparators(file));
    EXPECT_EQ(active()->rtfText->document()->blockCount(), c.bytes.count('\r') + c.bytes.count('\n') -
                                                               c.bytes.count("\r\n") + 1);
    type(QStringLiteral("X"));
    // A save that asked for another name would not be this one.
    bool picked = false;
    frmMyGetFile::setRunner([&picked](frmMyGetFile &d) {
      picked = true;
      d.cmdNoLoad->click();
    });
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
    EXPECT_FALSE(picked);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(fileBytes(file), QByteArray("X") + c.bytes);
    EXPECT_FALSE(active()->rtfText->dataChanged());
  }
}


TEST_F(PagewrightFilesTest, TheStandardSaveDialogOpensInThePagesFolderAndAsksBeforeWritingThroughADanglingLink) {
  writeColouringSettings(1);
  const QString page = writeFile(QStringLiteral("Ordner mit Ümlaut/ Страница.htm "), "<p>x</p>");
  start({page});
  type(QStringLiteral("a"));
  ASSERT_TRUE(active()->rtfText->dataChanged());
  QList<FileDialogRequest> requests;
  std::optional<QString> answer;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    requests << r;
    return answer;
  });
  // Cancelled: the dialog was offered the page's own folder and name.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(QDir::cleanPath(requests[0].initialFolder), path(QStringLiteral("Ordner mit Ümlaut")));
  EXPECT_EQ(requests[0].fileName, QStringLiteral(" Страница.htm "));
  EXPECT_TRUE(active()->rtfText->dataChanged());

  // A link whose target is gone: asked about, and No writes nothing.
  QDir().mkpath(path(QStringLiteral("gone")));
  const QString link = path(QStringLiteral("link.htm"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("gone/target.htm")), link));
  answer = link;
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAs")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file already exists. Overwrite it?")));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone/target.htm"))));
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
  setFileDialogHook({});
}

}  // namespace
}  // namespace vh::pagewright::test
