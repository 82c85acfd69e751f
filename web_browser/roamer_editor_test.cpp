// The rich-text editor as the browser opens it: a page's source and its
// formatted text from the tab's menu, a new text from Ctrl+F9, a file from
// the chooser; saving, reloading and the faults a save or a load can meet.

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

#include "common/testing/plain_formatting.h"
#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/modal_driver.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "web_browser/test_roamer_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "web_browser/text_editor.h"

namespace vh {
class FindReplaceDialog;
class frmTxtInfo;
}

namespace vh::roamer::test {
namespace {

QAction *editorAction(frm_RTF_HTM &w, const QString &caption) {
  for (QAction *a : w.menuBar->findChildren<QAction *>())
    if (a->objectName() == caption) return a;
  return nullptr;
}

QAction *listAction(frmListFields &w, const QString &caption) {
  for (QAction *a : w.menuBar->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

QStringList columnTexts(const QTableWidget &grid, int column) {
  QStringList out;
  for (int r = 0; r < grid.rowCount(); ++r) out << grid.item(r, column)->text();
  return out;
}

void clickHeader(QTableWidget &grid, int column) {
  QHeaderView *h = grid.horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, 4));
}

// Eleven text fields "f1".."f11" one after another, a space between them;
// the fifth holds rich data, the sixth is a link.  Their numbers, in text
// order; they start at 7, 10, 13 ... (from 1).
QList<int> putFields(TextControl &t) {
  QList<int> ids;
  t.setText(QStringLiteral("start "));
  for (int n = 1; n <= 11; ++n) {
    t.setSelStart(t.textLength());
    const int id = t.fieldInsert(QStringLiteral("f") + QString::number(n));
    ids << id;
    t.setFieldCurrent(id);
    t.setFieldData(n == 5 ? QStringLiteral("{\\rtf1\\ansi rich five}") : QStringLiteral("data ") + QString::number(n));
    if (n == 6) {
      t.setFieldType(1);
      t.setFieldTypeData(QStringLiteral("http://example.org/six"));
    }
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" "));
  }
  return ids;
}

bool writeBytes(const QString &file, const QByteArray &bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList asTexts(const QList<int> &numbers) {
  QStringList out;
  for (const int n : numbers) out << QString::number(n);
  return out;
}

class RoamerEditorTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    setSaveNoticePause(0);
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      picks.append(pick);
      if (answers.isEmpty()) return std::nullopt;
      return answers.takeFirst();
    });
    setClosingBoxRunner([this](QWidget *) {
      ++boxesShown;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), closeDecision);
    });
    server.pages.insert(QStringLiteral("/src"),
                        "<html><head><title>Source</title></head><body><p>Hello <b>there</b></p></body></html>");
    writeSettings();
    start();
  }
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    setTextWindowPicker({});
    setClosingBoxRunner({});
    setSaveNoticePause(500);
    RoamerWindowTest::TearDown();
  }
  // Runs `act` on each editor the program opens, shown, as the user sees it.
  void onEditor(std::function<void(frm_RTF_HTM &)> act) {
    frm_RTF_HTM::setRunner([this, act](frm_RTF_HTM &w) {
      ++editorsOpened;
      w.show();
      act(w);
      if (w.isVisible()) w.close();
    });
  }
  // A new text's Open on `file`, "new " typed at its start, then Save: the
  // text shown, whether it is still altered and the file's bytes after.
  struct EditedSave {
    QString shown;
    bool altered = true;
    QByteArray after;
  };
  EditedSave openTypeAndSave(const QString &file) {
    EditedSave out;
    onEditor([&](frm_RTF_HTM &w) {
      answers << file;
      editorAction(w, QStringLiteral("&Open file on disk"))->trigger();
      out.shown = w.ThisTextCtrl->text();
      w.ThisTextCtrl->setSelStart(0);
      QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("new "));
      prompts().clear();
      editorAction(w, QStringLiteral("&Save text"))->trigger();
      out.altered = w.isAltered();
      closeDecision = closedecision::NoSave;
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) out.after = f.readAll();
    return out;
  }
  frmMDIChild *openSource() {
    const QString address = server.url(QStringLiteral("/src"));
    frmMDIChild *tab = frame->OpenAddressInNewTab(address);
    EXPECT_TRUE(waitLoaded(tab, address, "Source"));
    return tab;
  }

  QList<TextWindowPick> picks;
  QList<std::optional<QString>> answers;
  int boxesShown = 0;
  int closeDecision = closedecision::Cancel;
  int editorsOpened = 0;
};

TEST_F(RoamerEditorTest, ViewSourceShowsTheBodyAsPlainTextAndAnEditIsSavedAndReloaded) {
  openSource();
  const QString saved = path(QStringLiteral("edited.rtf"));
  QString shown, reloaded, titleAfterSave;
  bool alteredAtStart = true, alteredAfterSave = true;
  onEditor([&](frm_RTF_HTM &w) {
    EXPECT_TRUE(w.browserForm());
    EXPECT_EQ(w.FilePath, "Untitled.rtf");
    shown = w.ThisTextCtrl->text();
    alteredAtStart = w.isAltered();
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral(" and more"));
    // An untitled text is saved under a name asked for.
    answers << saved;
    editorAction(w, QStringLiteral("&Save text"))->trigger();
    alteredAfterSave = w.isAltered();
    titleAfterSave = w.windowTitle();
    // Reloaded from disk through the window's own Open.
    w.ThisTextCtrl->setText(QString());
    w.clearAltered();
    answers << saved;
    editorAction(w, QStringLiteral("&Open file on disk"))->trigger();
    reloaded = w.ThisTextCtrl->text();
  });
  menuAction(QStringLiteral("&View source"))->trigger();
  ASSERT_EQ(editorsOpened, 1);
  EXPECT_EQ(shown, "<p>Hello <b>there</b></p>");
  EXPECT_FALSE(alteredAtStart);
  ASSERT_EQ(picks.size(), 2);
  EXPECT_EQ(picks[0].title, "Save view file to disk");
  EXPECT_EQ(picks[0].pattern, "Word files (*.docx)|*.docx|All files (*.*)|*.*");
  EXPECT_EQ(picks[1].title, "Open file on disk");
  EXPECT_FALSE(alteredAfterSave);
  EXPECT_EQ(titleAfterSave, "File :  " + saved);
  EXPECT_TRUE(QFile::exists(saved));
  EXPECT_EQ(reloaded, "<p>Hello <b>there</b></p> and more");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The box "Closing altered file..." opens as wide as line 96 keeps it and
// with "Confirm no save of file" as line 97 has it; both go back to the
// settings file at exit.
TEST_F(RoamerEditorTest, TheClosingBoxTakesItsWidthAndConfirmTickFromTheSettingsFile) {
  setClosingBoxRunner({});
  frame->settings.setValue(96, 12000);
  frame->settings.setValue(97, 1);
  bool tickedAtStart = false;
  int widthAtStart = 0;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    box.show();
    ++boxesShown;
    tickedAtStart = box.chkDecisionConfirmNoSave->isChecked();
    widthAtStart = pixelsToTwips(box.width());
    box.chkDecisionConfirmNoSave->click();
    box.resize(twipsToPixels(11000), box.height());
    // Unticked, "&No" lets the text go unasked.
    box.cmdNo->click();
  });
  onEditor([&](frm_RTF_HTM &w) {
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("let go"));
    w.close();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmMyMsgBox::setRunner({});
  EXPECT_EQ(boxesShown, 1);
  EXPECT_TRUE(tickedAtStart);
  EXPECT_NEAR(widthAtStart, 12000, 30);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->settings.number(97), 0);
  EXPECT_NEAR(frame->settings.number(96), 11000, 30);
  ASSERT_TRUE(frame->WriteSettings());
  PositionalSettings written = roamerSettingsLayout();
  written.readFile(path(QStringLiteral("VH_Roamer.ini")));
  EXPECT_EQ(written.number(97), 0);
  EXPECT_NEAR(written.number(96), 11000, 30);
}

// Both commands fetch the page the tab was opened with, not the one it has
// been led to since.
TEST_F(RoamerEditorTest, ViewSourceAndCopyTakeThePageTheTabWasOpenedWith) {
  frmMDIChild *tab = openSource();
  ASSERT_TRUE(tab);
  const QString b = server.url(QStringLiteral("/b"));
  tab->vbWB1->setUrl(QUrl(b));
  ASSERT_TRUE(waitLoaded(tab, b, "Page b"));
  QStringList shown;
  onEditor([&](frm_RTF_HTM &w) { shown << w.ThisTextCtrl->text().trimmed(); });
  menuAction(QStringLiteral("&View source"))->trigger();
  menuAction(QStringLiteral("Copy page to edito&r"))->trigger();
  EXPECT_EQ(shown, QStringList({"<p>Hello <b>there</b></p>", "Hello there"}));
  EXPECT_EQ(tab->vbWB1->url().toString(), b);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerEditorTest, CopyPageToEditorTakesTheFormattedTextByCtrlR) {
  openSource();
  QString shown;
  int boldAtThere = 0;
  onEditor([&](frm_RTF_HTM &w) {
    shown = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setSelStart(shown.indexOf(QStringLiteral("there")) + 1);
    boldAtThere = w.ThisTextCtrl->fontBold();
  });
  QAction *copy = menuAction(QStringLiteral("Copy page to edito&r"));
  EXPECT_EQ(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
  copy->trigger();
  ASSERT_EQ(editorsOpened, 1);
  EXPECT_EQ(shown.trimmed(), "Hello there");
  EXPECT_EQ(boldAtThere, 1);
}

TEST_F(RoamerEditorTest, TextEditorByCtrlF9AndTheToolButtonOpenANewText) {
  QStringList names;
  onEditor([&](frm_RTF_HTM &w) {
    names << w.FilePath;
    EXPECT_EQ(w.windowTitle(), "Untitled.rtf");
    EXPECT_TRUE(w.ThisTextCtrl->text().isEmpty());
  });
  QAction *editor = menuAction(QStringLiteral("Text &editor"));
  EXPECT_EQ(editor->shortcut(), QKeySequence(QStringLiteral("Ctrl+F9")));
  editor->trigger();
  frame->toolButton(QStringLiteral("cmdTextEditor"))->click();
  EXPECT_EQ(names, QStringList({"Untitled.rtf", "Untitled.rtf"}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerEditorTest, SaveAsProposesAShortSelectionAsAWordFile) {
  const struct {
    QString text;
    int length;
    QString proposed;
  } cases[] = {{"  Notes  and more", 9, "Notes.docx"}, {QString(64, 'x'), 64, ""}, {QString(63, 'y'), 63, QString(63, 'y') + ".docx"},
               {"nothing", 0, ""}};
  for (const auto &c : cases) {
    picks.clear();
    onEditor([&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setText(c.text);
      w.ThisTextCtrl->setSelStart(0);
      w.ThisTextCtrl->setSelLength(c.length);
      w.clearAltered();
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    ASSERT_EQ(picks.size(), 1) << c.text.toStdString();
    EXPECT_EQ(picks[0].proposed, c.proposed) << c.text.toStdString();
  }
}

TEST_F(RoamerEditorTest, SaveAsOfANameWithoutEndingAsksBeforeReplacingTheWordFileOfThatName) {
  const struct {
    int answer;
    bool replaced;
  } cases[] = {{mb::No, false}, {mb::Yes, true}};
  for (const auto &c : cases) {
    const QString existing = path(QStringLiteral("notes.docx"));
    QFile::remove(existing);
    ASSERT_TRUE(writeBytes(existing, "kept bytes"));
    prompts().clear();
    bool altered = false;
    QString name;
    onEditor([&](frm_RTF_HTM &w) {
      QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("new words"));
      // The dialog asked about "notes", which is no file; "notes.docx" is.
      answers << path(QStringLiteral("notes"));
      prompts().queueAnswer(c.answer);
      editorAction(w, QStringLiteral("Sa&ve as    ( Ctrl-Shift-S )"))->trigger();
      altered = w.isAltered();
      name = w.FilePath;
      w.clearAltered();
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file already exists. Overwrite it?"));
    EXPECT_TRUE(prompts().messages[0].text.contains(existing));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll() != "kept bytes", c.replaced);
    EXPECT_EQ(altered, !c.replaced);
    EXPECT_EQ(name, c.replaced ? existing : QStringLiteral("Untitled.rtf"));
  }
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("notes"))));
}

TEST_F(RoamerEditorTest, InfoOnTextNamesTheFileAndTodayWithTheMonthShortBeforeTheDay) {
  const QString file = path(QStringLiteral("info.txt"));
  ASSERT_TRUE(writeBytes(file, "some words\r\n"));
  QStringList texts;
  QString today;
  ModalDriver<frmTxtInfo>::setRunner([&](frmTxtInfo &) {
    texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
    today = Host::current().value(QStringLiteral("FileInfoToday")).toString();
  });
  onEditor([&](frm_RTF_HTM &w) { editorAction(w, QStringLiteral("&Info on text"))->trigger(); });
  ShowTextEditorOnFile(file, frame.get());
  ModalDriver<frmTxtInfo>::setRunner({});
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], "info.txt");
  // The window shows the day the browser's way.
  EXPECT_EQ(today, formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")));
}

TEST_F(RoamerEditorTest, FindOpensTheSearchAloneAndReplaceTheReplacingToo) {
  QList<bool> replacing;
  frm_RTF_HTM *editor = nullptr;
  // The dialog is the editor's child; its replace box is hidden in find mode.
  ModalDriver<FindReplaceDialog>::setRunner([&](FindReplaceDialog &) {
    for (QLineEdit *box : editor->findChildren<QLineEdit *>(QStringLiteral("txtReplace")))
      if (box->window() != editor) replacing << !box->isHidden();
  });
  onEditor([&](frm_RTF_HTM &w) {
    editor = &w;
    // The shared form's buttons of those names stay hidden behind the browser's.
    const auto click = [&w](const QString &name) {
      for (QPushButton *b : w.findChildren<QPushButton *>(name))
        if (!b->isHidden()) b->click();
    };
    editorAction(w, QStringLiteral("&Find"))->trigger();
    click(QStringLiteral("cmdFind"));
    editorAction(w, QStringLiteral("&Replace"))->trigger();
    click(QStringLiteral("cmdReplace"));
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  ModalDriver<FindReplaceDialog>::setRunner({});
  EXPECT_EQ(replacing, QList<bool>({false, false, true, true}));
}

TEST_F(RoamerEditorTest, AFailedSaveStaysAlteredSaysSoAndKeepsTheWindowOpen) {
  // A folder that is a regular file: no one, root included, writes below it.
  QFile blocker(path(QStringLiteral("plain")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  bool altered = false, stillOpen = false;
  QString name;
  onEditor([&](frm_RTF_HTM &w) {
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("kept words"));
    answers << path(QStringLiteral("plain/x.rtf"));
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F12, Qt::ControlModifier);
    altered = w.isAltered();
    name = w.FilePath;
    // Closing asks; "Save" of the question fails again, so the text stays.
    closeDecision = closedecision::Save;
    answers << path(QStringLiteral("plain/y.rtf"));
    w.close();
    stillOpen = w.isVisible();
    closeDecision = closedecision::NoSave;
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  EXPECT_TRUE(altered);
  EXPECT_EQ(name, "Untitled.rtf");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(boxesShown, 2);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Error")) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plain/x.rtf"))));
}

TEST_F(RoamerEditorTest, AFailedLoadKeepsTheTextAndThePathItWasSavedUnder) {
  const QString first = path(QStringLiteral("first.txt"));
  ASSERT_TRUE(writeBytes(first, "first text\r\n"));
  QString nameAfter, textAfter;
  onEditor([&](frm_RTF_HTM &w) {
    for (const QString &bad : {path(QStringLiteral("missing.rtf")), path(QString())})
    {
      answers << bad;
      editorAction(w, QStringLiteral("&Open file on disk"))->trigger();
    }
    nameAfter = w.FilePath;
    textAfter = w.ThisTextCtrl->text();
  });
  ShowTextEditorOnFile(first, frame.get());
  EXPECT_EQ(nameAfter, first);
  EXPECT_EQ(textAfter.trimmed(), "first text");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  // The file on disk is untouched.
  QFile f(first);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "first text\r\n");
}

// A page is saved back under its own name only when the editor keeps all
// of it: its scripts, style sheets and forms would be lost, so Save says
// so, asks for another name and leaves the page as it was.
TEST_F(RoamerEditorTest, APageWithScriptsStylesOrFormsIsNotSavedOverItself) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool savedOver;
  } cases[] = {{"script.htm", "<html><head><SCRIPT>start();</SCRIPT></head><body><p>one</p></body></html>", false},
               {"style.html", "<html><head><style>p{color:red}</style></head><body><p>one</p></body></html>", false},
               {"form.htm", "<html><body><form action=\"/x\"><input name=\"q\"></form><p>one</p></body></html>", false},
               {"plain.htm", "<html><body><p>one</p></body></html>", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    ASSERT_TRUE(writeBytes(file, c.bytes));
    const EditedSave edited = openTypeAndSave(file);
    const bool altered = edited.altered;
    const QByteArray &after = edited.after;
    if (c.savedOver) {
      EXPECT_FALSE(altered);
      EXPECT_TRUE(after.contains("new one"));
    } else {
      EXPECT_TRUE(altered);
      EXPECT_EQ(after, c.bytes);
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
      EXPECT_TRUE(prompts().messages[0].text.contains("scripts, styles, forms, comments or embedded objects"));
    }
  }
}

// A rich text is saved back under its own name only when the editor keeps
// all of it: a picture it cannot show (a Windows metafile, data that is no
// picture) or an embedded object would be gone from the file, so Save says
// so, asks for another name and leaves the file as it was.
TEST_F(RoamerEditorTest, ARichTextWithPicturesOrObjectsItCannotKeepIsNotSavedOverItself) {
  QImage dot(2, 2, QImage::Format_RGB32);
  dot.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  dot.save(&buffer, "PNG");
  const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 one ";
  const struct {
    const char *name;
    QByteArray bytes;
    bool savedOver;
  } cases[] = {
      {"metafile.rtf", head + "{\\pict\\wmetafile8\\picw100\\pich100 0100090000030000000000000000}\\par}", false},
      {"emf.rtf", head + "{\\*\\shppict{\\pict\\emfblip 0100000000000000}}\\par}", false},
      {"broken.rtf", head + "{\\pict\\pngblip 00112233445566778899}\\par}", false},
      {"object.rtf", head + "{\\object\\objemb{\\*\\objclass Excel.Sheet}{\\*\\objdata 0102}{\\result shown}}\\par}",
       false},
      {"png.rtf", head + "{\\pict\\pngblip " + png.toHex() + "}\\par}", true},
      {"fallback.rtf",
       head + "{\\*\\shppict{\\pict\\pngblip " + png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}\\par}",
       true},
      {"plain.rtf", head + "\\par}", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    ASSERT_TRUE(writeBytes(file, c.bytes));
    const EditedSave edited = openTypeAndSave(file);
    if (c.savedOver) {
      EXPECT_FALSE(edited.altered);
      EXPECT_TRUE(edited.after.contains("new ") && edited.after.contains("one"));
      EXPECT_EQ(edited.after.contains("\\pngblip"), c.bytes.contains("\\pngblip"));
    } else {
      EXPECT_TRUE(edited.altered);
      EXPECT_EQ(edited.after, c.bytes);
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
      EXPECT_TRUE(prompts().messages[0].text.contains("pictures, embedded objects or characters"));
    }
  }
}

// A new text is no longer the file shown before it: it is saved as a new
// text is, in Windows-1252 with CR LF line ends, whatever encoding and line
// end the file opened before it had.
TEST_F(RoamerEditorTest, ANewTextAfterAFileIsSavedAsANewTextNotInThatFilesEncodingAndLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"utf16.txt", QByteArray("\xFF\xFE" "a\0b\0\n\0c\0", 10)},
               {"cr.txt", "eins\rzwei\r"},
               {"lf.txt", "eins\nzwei\n"},
               {"utf8.txt", "Gr\xC3\xBC\xC3\x9F" "e\r\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    const QString fresh = path(QStringLiteral("new_") + QString::fromLatin1(c.name));
    ASSERT_TRUE(writeBytes(file, c.bytes));
    onEditor([&](frm_RTF_HTM &w) {
      answers << file;
      editorAction(w, QStringLiteral("&Open file on disk"))->trigger();
      ASSERT_EQ(w.FilePath, file);
      editorAction(w, QStringLiteral("&New text"))->trigger();
      QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("ne"));
      QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QString(QChar(0xFC)));
      QApplication::sendEvent(w.ThisTextCtrl->editor(), &umlaut);
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Return);
      QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("zwei"));
      answers << fresh;
      editorAction(w, QStringLiteral("&Save text"))->trigger();
      EXPECT_FALSE(w.isAltered());
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ne\xFC\r\nzwei"));
    // The file opened first is as it was.
    QFile first(file);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), c.bytes);
  }
}

// A file is loaded on a page with an inch all round unless it names margins
// of its own; saved as rich text, the page goes into the file.
TEST_F(RoamerEditorTest, AFileIsLoadedWithAnInchAllRoundUnlessItNamesItsOwnMargins) {
  const struct {
    const char *name;
    QByteArray bytes;
    const char *margins;
  } cases[] = {{"plain.txt", "some words\r\n", "\\margl1440\\margr1440\\margt1440\\margb1440"},
               {"own.rtf", "{\\rtf1\\ansi\\margl720\\margr900\\margt360\\margb500 some words\\par}",
                "\\margl720\\margr900\\margt360\\margb500"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    const QString saved = path(QStringLiteral("saved_") + QString::fromLatin1(c.name) + QStringLiteral(".rtf"));
    ASSERT_TRUE(writeBytes(file, c.bytes));
    onEditor([&](frm_RTF_HTM &w) {
      answers << file;
      editorAction(w, QStringLiteral("&Open file on disk"))->trigger();
      answers << saved;
      editorAction(w, QStringLiteral("Sa&ve as    ( Ctrl-Shift-S )"))->trigger();
      EXPECT_EQ(w.FilePath, saved);
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(c.margins));
  }
}

// Only a whole extension names a format: a text whose name merely ends in
// the letters of one is read and saved back as the text it is.
TEST_F(RoamerEditorTest, ANameEndingInTheLettersOfAFormatIsOpenedAndSavedAsPlainText) {
  const QByteArray bytes = "= Titel\r\nText mit \xC3\xA4\r\n";
  for (const char *name : {"notes.adoc", "draftrtf", "index.shtm"}) {
    SCOPED_TRACE(name);
    const QString file = path(QString::fromLatin1(name));
    ASSERT_TRUE(writeBytes(file, bytes));
    const EditedSave edited = openTypeAndSave(file);
    EXPECT_EQ(edited.shown, QString::fromUtf8(bytes));
    EXPECT_FALSE(edited.altered);
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(edited.after, QByteArray("new ") + bytes);
  }
}

TEST_F(RoamerEditorTest, BadFilesOpenWithoutHarm) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"cut.rtf", "{\\rtf1\\ansi {\\b bold"},
               {"garbage.rtf", QByteArray("\x00\x01{\\rtf1\\bin99999999 }}}}", 24)},
               {"binary.txt", QByteArray(4096, '\0')},
               {"page.html", "<html><body><table><tr><td>cell<td></table><script>x</script>"}};
  for (const auto &c : cases) {
    const QString file = path(QString::fromLatin1(c.name));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    bool shown = false;
    onEditor([&](frm_RTF_HTM &w) {
      shown = true;
      EXPECT_FALSE(w.isAltered()) << c.name;
    });
    ShowTextEditorOnFile(file, frame.get());
    EXPECT_TRUE(shown) << c.name;
    // Nothing was written back over what was opened.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.bytes) << c.name;
    f.close();
  }
}

TEST_F(RoamerEditorTest, KeysOfTheEditor) {
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    QWidget *e = t.editor();
    QTest::keyClicks(e, QStringLiteral("(\"a\" b\" 'c"));
    EXPECT_EQ(t.text(), QString::fromUtf8("(\u201Ca\u201D b\u201D \u2018c"));
    t.setSelStart(1);
    t.setSelLength(3);
    QTest::keyClick(e, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(t.fontBold(), 1);
    QTest::keyClick(e, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(t.fontItalic(), 1);
    QTest::keyClick(e, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.fontUnderline(), 1);
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.fontBold(), 0);
    EXPECT_EQ(t.fontItalic(), 0);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t.selLength(), t.textLength());
    t.setSelStart(t.textLength());
    const int framesBefore = int(t.document()->rootFrame()->childFrames().size());
    QTest::keyClick(e, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(int(t.document()->rootFrame()->childFrames().size()), framesBefore + 1);
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  EXPECT_EQ(editorsOpened, 1);
}

TEST_F(RoamerEditorTest, FieldsListByF5CtrlInsertAndItsButtonSortsNumbersByValue) {
  int shown = 0;
  QStringList headers, menu, numbers, contents, positionsUp, positionsDown, byNumberUp;
  QList<int> ids;
  bool popupShown = true;
  frmListFields::setRunner([&](frmListFields &l) {
    ++shown;
    l.show();
    EXPECT_TRUE(l.browserForm());
    if (shown > 1) {
      l.close();
      return;
    }
    for (int c = 0; c < l.igFields->columnCount(); ++c) headers << l.igFields->horizontalHeaderItem(c)->text();
    for (QAction *a : l.menuBar->actions()) menu << a->text();
    numbers = columnTexts(*l.igFields, 0);
    contents = columnTexts(*l.igFields, 2);
    clickHeader(*l.igFields, 3);
    positionsUp = columnTexts(*l.igFields, 3);
    clickHeader(*l.igFields, 3);
    positionsDown = columnTexts(*l.igFields, 3);
    clickHeader(*l.igFields, 0);
    byNumberUp = columnTexts(*l.igFields, 0);
    // A right click pops none of the other form's commands.
    QTest::mouseClick(l.igFields->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    popupShown = l.mnuGridPopup->isVisible();
    l.mnuGridPopup->hide();
    QTest::keyClick(l.igFields, Qt::Key_Escape);
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    ids = putFields(t);
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F5);
    QTest::keyClick(t.editor(), Qt::Key_Insert, Qt::ControlModifier);
    editorAction(w, QStringLiteral("List all &fields"))->trigger();
    w.findChild<QPushButton *>(QStringLiteral("cmndListAllFields"))->click();
    // Looking and sorting alter nothing.
    EXPECT_FALSE(w.isAltered());
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmListFields::setRunner({});
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(headers, (QStringList{"No.", "Text", "Contents", "Position"}));
  EXPECT_EQ(menu, (QStringList{"E&xit", "&Delete", "Select &all", "&Refresh", "Export to &text window",
                               "Sho&w text window"}));
  EXPECT_EQ(numbers, asTexts(ids));
  ASSERT_EQ(contents.size(), 11);
  EXPECT_EQ(contents[0], "(text)");
  EXPECT_EQ(contents[5], "http://example.org/six");
  // Positions by value: 7 before 10, and the second click reverses.
  const QStringList up = {"7", "10", "13", "16", "19", "22", "25", "28", "31", "34", "38"};
  EXPECT_EQ(positionsUp, up);
  QStringList down = up;
  std::reverse(down.begin(), down.end());
  EXPECT_EQ(positionsDown, down);
  EXPECT_EQ(byNumberUp, asTexts(ids));
  EXPECT_FALSE(popupShown);
}

// A page's links are its fields: copied to the editor by Ctrl+R, F5 lists
// each with its address, and deleting one keeps its words as plain text.
TEST_F(RoamerEditorTest, ThePagesLinksAreListedAsFieldsAndDeletedToTheirWords) {
  server.pages.insert(QStringLiteral("/links"),
                      "<html><head><title>Links</title></head><body><p>Go <a href=\"http://127.0.0.1/one\">first "
                      "<b>link</b></a> or <a href=\"http://127.0.0.1/two\">second</a>.</p></body></html>");
  const QString address = server.url(QStringLiteral("/links"));
  ASSERT_TRUE(waitLoaded(frame->OpenAddressInNewTab(address), address, "Links"));
  QList<QStringList> texts, contents;
  bool alteredByLooking = true;
  QString after;
  int fieldsLeft = -1;
  frmListFields::setRunner([&](frmListFields &l) {
    l.show();
    texts << columnTexts(*l.igFields, 1);
    contents << columnTexts(*l.igFields, 2);
    if (texts.size() == 2) {
      l.igFields->clearSelection();
      l.igFields->selectRow(0);
      prompts().queueAnswer(mb::Yes);
      listAction(l, QStringLiteral("&Delete"))->trigger();
      fieldsLeft = l.igFields->rowCount();
    }
    l.close();
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F5);
    alteredByLooking = w.isAltered();
    QTest::keyClick(t.editor(), Qt::Key_F5);
    after = t.text().trimmed();
    const auto underlined = [&t](const QString &word) {
      t.setSelStart(int(t.text().indexOf(word)));
      t.setSelLength(int(word.size()));
      return t.fontUnderline();
    };
    EXPECT_EQ(underlined(QStringLiteral("first")), 0) << "the words lose the link's underline";
    EXPECT_EQ(underlined(QStringLiteral("second")), 1) << "the other link keeps its look";
    // Saved, the link left is still a link and the deleted one is none.
    for (const auto &[name, format] : {std::pair{"links.htm", textformat::Html}, std::pair{"links.rtf", textformat::Rtf}}) {
      ASSERT_TRUE(t.save(path(QString::fromLatin1(name)), format));
      const QByteArray saved = readFile(QString::fromLatin1(name));
      EXPECT_TRUE(saved.contains("http://127.0.0.1/two")) << name;
      EXPECT_FALSE(saved.contains("http://127.0.0.1/one")) << name;
    }
    w.clearAltered();
  });
  menuAction(QStringLiteral("Copy page to edito&r"))->trigger();
  frmListFields::setRunner({});
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], (QStringList{"first link", "second"}));
  EXPECT_EQ(contents[0], (QStringList{"http://127.0.0.1/one", "http://127.0.0.1/two"}));
  EXPECT_FALSE(alteredByLooking) << "listing the links changes nothing";
  EXPECT_EQ(fieldsLeft, 1);
  EXPECT_EQ(after, "Go first link or second.");
}

TEST_F(RoamerEditorTest, FieldsListFillingStopsOnEscAndListsWhatItRead) {
  int rows = -1, rowsUnstopped = -1;
  bool escape = true;
  frmListFields::setRunner([&](frmListFields &l) {
    if (escape) {
      // Esc as soon as the filling looks at the user's keys.
      QTimer::singleShot(0, [&l] { QTest::keyClick(l.igFields, Qt::Key_Escape); });
    }
    l.show();
    (escape ? rows : rowsUnstopped) = l.igFields->rowCount();
    EXPECT_TRUE(l.isVisible()) << "Esc stops the filling, not the window";
    l.close();
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("fields: "));
    for (int n = 0; n < 40; ++n) {
      t.setSelStart(t.textLength());
      t.fieldInsert(QStringLiteral("f"));
      t.setSelStart(t.textLength());
      t.setSelText(QStringLiteral(" "));
    }
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F5);
    escape = false;
    QTest::keyClick(t.editor(), Qt::Key_F5);
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmListFields::setRunner({});
  EXPECT_EQ(rowsUnstopped, 40);
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, 40);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Listing stopped: the list shows the first ") + QString::number(rows) +
                                            QStringLiteral(" field(s) of the text."));
}

TEST_F(RoamerEditorTest, FieldsListExportsTheChosenFieldsAndDeletesThemKeepingTheirText) {
  QString exported, afterSecond;
  bool paneShown = false, paneAfterF4 = true;
  int rowsAfterDelete = -1;
  frmListFields::setRunner([&](frmListFields &l) {
    l.show();
    // Nothing chosen: the pane only shows.
    l.igFields->clearSelection();
    listAction(l, QStringLiteral("Export to &text window"))->trigger();
    paneShown = l.fraContents->isVisible();
    EXPECT_TRUE(l.rtfAllFields->text().isEmpty());
    l.igFields->setFocus();
    QTest::keyClick(l.igFields, Qt::Key_F4);
    paneAfterF4 = l.fraContents->isVisible();
    for (const int row : {4, 5}) l.igFields->selectionModel()->select(
        l.igFields->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QRect listBefore = l.igFields->geometry();
    listAction(l, QStringLiteral("Export to &text window"))->trigger();
    exported = l.rtfAllFields->text();
    // The pane lies over the list, which keeps its height.
    EXPECT_EQ(l.igFields->geometry(), listBefore);
    EXPECT_EQ(l.fraContents->geometry().topLeft(), listBefore.topLeft());
    EXPECT_EQ(l.fraContents->width(), listBefore.width());
    EXPECT_GE(l.fraContents->height(), listBefore.height());

    listAction(l, QStringLiteral("Export to &text window"))->trigger();
    afterSecond = l.rtfAllFields->text();
    // Del asks first; No keeps the fields.
    prompts().clear();
    prompts().queueAnswer(mb::No);
    l.igFields->setFocus();
    QTest::keyClick(l.igFields, Qt::Key_Delete);
    EXPECT_EQ(l.igFields->rowCount(), 11);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(l.igFields, Qt::Key_Delete);
    rowsAfterDelete = l.igFields->rowCount();
    // A double click sizes no row in this form.
    l.igFields->setRowHeight(0, 60);
    QTest::mouseDClick(l.igFields->viewport(), Qt::LeftButton, {},
                       l.igFields->visualItemRect(l.igFields->item(0, 1)).center());
    EXPECT_EQ(l.igFields->rowHeight(0), 60);
    listAction(l, QStringLiteral("E&xit"))->trigger();
  });
  QString textBefore, textAfter;
  int caret = -1, fifthStart = 0, underlineAfter = -1;
  long groundAfter = -1, inkAfter = -1;
  bool altered = false;
  QList<int> ids;
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    ids = putFields(t);
    textBefore = t.text();
    t.setFieldCurrent(ids[4]);
    fifthStart = t.fieldStart() - 1;
    // The fields' words stand on a yellow ground, in red and underlined.
    t.selectAll();
    t.setTextBkColor(0x00FFFF);
    t.setForeColor(0x0000FF);
    t.setFontUnderline(1);
    t.setSelStart(0);
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F5);
    textAfter = t.text();
    caret = t.selStart();
    t.setSelStart(fifthStart + 1);
    groundAfter = t.textBkColor();
    inkAfter = t.foreColor();
    underlineAfter = t.fontUnderline();
    t.setSelStart(caret);
    altered = w.isAltered();
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmListFields::setRunner({});
  EXPECT_TRUE(paneShown);
  EXPECT_FALSE(paneAfterF4);
  ASSERT_EQ(ids.size(), 11);
  const auto heading = [&](int n) -> QString {
    return QStringLiteral("- - - [ Field: ") + QString::number(ids[n - 1]) + QStringLiteral(":  \"f") +
           QString::number(n) + QStringLiteral("\"  ] - - - - - - -");
  };
  EXPECT_TRUE(exported.contains(heading(5))) << exported.toStdString();
  EXPECT_TRUE(exported.contains(QStringLiteral("rich five")));
  EXPECT_FALSE(exported.contains(QStringLiteral("rtf1")));
  EXPECT_TRUE(exported.contains(heading(6)));
  EXPECT_TRUE(exported.contains(QStringLiteral("http://example.org/six")));
  EXPECT_EQ(afterSecond.count(heading(5)), 2);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete 2 field(s) from text (labels remain) ?\t"));
  EXPECT_EQ(rowsAfterDelete, 9);
  EXPECT_EQ(textAfter, textBefore);
  EXPECT_EQ(caret, fifthStart);
  EXPECT_EQ(groundAfter, 0x00FFFF) << "the freed words keep their ground";
  const QColor ink = QApplication::palette().color(QPalette::WindowText);
  EXPECT_EQ(inkAfter, long(ink.red()) | long(ink.green()) << 8 | long(ink.blue()) << 16);
  EXPECT_EQ(underlineAfter, 0);
  EXPECT_TRUE(altered);
}

TEST_F(RoamerEditorTest, CleanTextByF8CleansWhatProceedChoseAndItsTabsTouchNoText) {
  QString cleaned, afterCancel;
  QList<int> stopsAfterPick;
  int tabsShown = 0;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    ++tabsShown;
    d.txtTabWidth->setText(QStringLiteral("720"));
    d.cmdApply->click();  // applies to the dialog's own text, not the editor's
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("one\ntwo\r\nthree\r\n"));
    w.clearAltered();
    // Cancelled: the text stays, "&Tabs" picked a width without setting tabs.
    frmFormattingMacro::setRunner([&](frmFormattingMacro &m) {
      m.chkOneToTwo->setChecked(true);
      m.cmdTabs->click();
      EXPECT_EQ(m.lblTabValue->text(), QStringLiteral("720"));
      m.cmdCancel->click();
    });
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F8);
    afterCancel = t.text();
    t.setSelStart(0);
    stopsAfterPick = t.tabPos();
    EXPECT_FALSE(w.isAltered());
    frmFormattingMacro::setRunner([&](frmFormattingMacro &m) {
      m.chkOneToTwo->setChecked(true);
      m.chkSetTabs->setChecked(true);
      m.cmdTabs->click();
      m.cmdProceed->click();
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdCleanText"))->click();
    cleaned = t.text();
    t.setSelStart(0);
    EXPECT_EQ(t.tabPos().value(0), 720);
    EXPECT_TRUE(w.isAltered());
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmFormattingMacro::setRunner({});
  frmTabWidth::setRunner({});
  EXPECT_EQ(tabsShown, 2);
  EXPECT_EQ(afterCancel, QStringLiteral("one\ntwo\r\nthree\r\n"));
  EXPECT_TRUE(stopsAfterPick.isEmpty());
  EXPECT_EQ(cleaned, QStringLiteral("one\r\n\r\ntwo\r\n\r\nthree\r\n\r\n"));
  // The options are the settings' lines, the kept tab width untouched.
  EXPECT_EQ(frame->settings.number(103), 1);
  EXPECT_EQ(frame->settings.number(105), 1);
  EXPECT_EQ(frame->settings.number(111), 720);
  EXPECT_EQ(frame->settings.number(113), 0);
}

TEST_F(RoamerEditorTest, CleanTextOfALongTextShowsItsProgressAndEscStopsItKeepingTheText) {
  QString line = QStringLiteral("a line of a long page taken from the web");
  line += QChar(0x2028);
  line += QStringLiteral("and the rest of it\n");
  const QString longText = line.repeated(4200);
  frmFormattingMacro::setRunner([](frmFormattingMacro &m) {
    m.chkSetTabs->setChecked(true);
    m.chkRemoveFormatting->setChecked(true);
    m.cmdProceed->click();
  });
  bool progressShown = false, softBreaksLeft = false;
  QString after;
  bool altered = true;
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(longText);
    const QString before = t.text();
    w.clearAltered();
    // Esc on the progress window as soon as the cleaning looks for keys.
    QTimer::singleShot(0, [&] {
      for (QWidget *p : QApplication::topLevelWidgets())
        if (p->objectName() == QLatin1String("frmCleaningProgress") && p->isVisible()) {
          progressShown = true;
          QTest::keyClick(p, Qt::Key_Escape);
        }
    });
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_F8);
    after = t.text();
    EXPECT_EQ(after, before);
    softBreaksLeft = !t.document()->find(QString(QChar(0x2028))).isNull();
    altered = w.isAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmFormattingMacro::setRunner({});
  EXPECT_TRUE(progressShown);
  EXPECT_TRUE(softBreaksLeft);
  EXPECT_FALSE(altered);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The cleaning was stopped.")));
}

TEST_F(RoamerEditorTest, SetTabsByCtrlTSetsTheStopsAndKeepsTheWidthInLine113) {
  QList<int> stops;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    d.txtTabWidth->setText(QStringLiteral("2880"));
    d.cmdApply->click();
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a\tb"));
    t.selectAll();
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_T, Qt::ControlModifier);
    t.setSelStart(0);
    stops = t.tabPos();
    EXPECT_TRUE(w.isAltered());
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmTabWidth::setRunner({});
  ASSERT_GE(stops.size(), 11);
  EXPECT_EQ(stops.mid(0, 11), (QList<int>{2880, 5760, 8640, 11520, 14400, 17280, 20160, 23040, 25920, 28800, 31680}));
  EXPECT_EQ(frame->settings.number(113), 2880);
}

TEST_F(RoamerEditorTest, SetTabsOffersTheWidthTheListsTheClearingAndTheUnitsAlone) {
  frame->settings.setValue(113, 720);
  // A default width another program's window kept is no choice here.
  Host::current().keepValue(QStringLiteral("TabWidthDefault"), 900);
  QStringList hidden, shown;
  QString width;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    width = d.txtTabWidth->text();
    for (QWidget *c : std::initializer_list<QWidget *>{d.lstTabType, d.chkUndoIndents, d.chkDefault, d.cmdShow,
                                                       d.lblNote, d.chkDeleteTabs, d.cmdUnits, d.cmdApply, d.cmdExit,
                                                       d.lstTabsCm, d.lstTabsIns})
      (c->isHidden() ? hidden : shown) << c->objectName();
    d.cmdExit->click();
  });
  onEditor([&](frm_RTF_HTM &w) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_T, Qt::ControlModifier);
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmTabWidth::setRunner({});
  Host::current().keepValue(QStringLiteral("TabWidthDefault"), 0);
  EXPECT_EQ(width, "720");
  EXPECT_EQ(shown, QStringList({"chkDeleteTabs", "cmdUnits", "cmdApply", "cmdExit", "lstTabsCm", "lstTabsIns"}));
  EXPECT_EQ(hidden.size(), 5);
  EXPECT_EQ(frame->settings.number(113), 720);
}

TEST_F(RoamerEditorTest, LookingAtTheFieldsAndLeavingSetTabsLeaveAPagesTextUnaltered) {
  frmTabWidth::setRunner([&](frmTabWidth &d) { d.cmdExit->click(); });
  frmListFields::setRunner([&](frmListFields &d) { d.close(); });
  QList<bool> altered;
  onEditor([&](frm_RTF_HTM &w) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F5);
    altered << w.isAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_T, Qt::ControlModifier);
    altered << w.isAltered();
    w.clearAltered();
  });
  server.pages.insert(QStringLiteral("/lnk"),
                      "<html><head><title>L</title></head><body><p>A <a href=\"http://example.org/x\">one</a> b</p></body></html>");
  const QString address = server.url(QStringLiteral("/lnk"));
  ASSERT_TRUE(waitLoaded(frame->OpenAddressInNewTab(address), address, "L"));
  menuAction(QStringLiteral("Copy page to edito&r"))->trigger();
  frmTabWidth::setRunner({});
  frmListFields::setRunner({});
  EXPECT_EQ(altered, QList<bool>({false, false}));
}

void chooseRow(QListWidget *list, const QString &text) {
  const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  list->setCurrentItem(found.first());
}

// Shows the quick font window as its user sees it, active, so its Alt keys
// reach it.
void showActive(QDialog &d) {
  d.show();
  d.activateWindow();
  QApplication::setActiveWindow(&d);
}

// An Alt key of a button or box: the control is pressed and let go as a
// click of the mouse would, once the events after it have run.
void altKey(QDialog &d, Qt::Key key, QAbstractButton *control) {
  bool clicked = false;
  const QMetaObject::Connection c = QObject::connect(control, &QAbstractButton::clicked, [&] { clicked = true; });
  QTest::keyClick(&d, key, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clicked; })) << control->text().toStdString();
  QObject::disconnect(c);
}

TEST_F(RoamerEditorTest, QuickFontByCtrl1AndItsMenuItemAppliesNameSizeAndAttributeAndComesBackWithThem) {
  frame->settings.setValue(115, QStringLiteral("64"));
  int shown = 0;
  QString caption, offsetShown, restoredName, restoredSize, restoredAttr;
  QStringList attributes, offsets;
  int offsetEntry = 0;
  bool restoredOnlyThis = true;
  QString fontName = QStringLiteral("DejaVu Sans");
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    ++shown;
    showActive(d);
    switch (shown) {
      case 1:
        caption = d.windowTitle();
        for (int r = 0; r < d.lstAttr->count(); ++r) attributes << d.lstAttr->item(r)->text();
        for (int r = 0; r < d.cboSubSuper->count(); ++r) offsets << d.cboSubSuper->itemText(r);
        offsetEntry = d.cboSubSuper->currentIndex();
        offsetShown = d.cboSubSuper->currentText();
        if (d.lstName->findItems(fontName, Qt::MatchExactly).isEmpty()) fontName = d.lstName->item(1)->text();
        chooseRow(d.lstName, fontName);
        chooseRow(d.lstSize, QStringLiteral("14"));
        chooseRow(d.lstAttr, QStringLiteral("Boldface"));
        d.lstAttr->setFocus();
        QTest::keyClick(d.lstAttr, Qt::Key_Return);
        break;
      case 2:
        restoredName = d.lstName->currentItem()->text();
        restoredSize = d.lstSize->currentItem()->text();
        restoredAttr = d.lstAttr->currentItem()->text();
        restoredOnlyThis = d.chkOnlyThis->isChecked();
        chooseRow(d.lstName, QStringLiteral("-----"));
        chooseRow(d.lstSize, QStringLiteral("0"));
        chooseRow(d.lstAttr, QStringLiteral("Uppercase"));
        altKey(d, Qt::Key_O, d.chkOnlyThis);
        altKey(d, Qt::Key_A, d.cmdApply);
        break;
      case 3:
        // An offset that is no number is said and changes nothing.
        d.cboSubSuper->setEditText(QStringLiteral("high"));
        prompts().queueAnswer(mb::Ok);
        d.cmdApply->click();
        EXPECT_TRUE(d.isVisible()) << "the window stays for a good offset";
        EXPECT_EQ(d.cboSubSuper->currentText(), QStringLiteral("64"));
        // Enter in the box: the same message once, and the window stays.
        d.cboSubSuper->setEditText(QStringLiteral("-8"));
        prompts().queueAnswer(mb::Ok);
        QTest::keyClick(d.cboSubSuper->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        d.cboSubSuper->setEditText(QStringLiteral("40"));
        chooseRow(d.lstAttr, QStringLiteral("Superscript"));
        d.chkOnlyThis->setChecked(false);
        d.cmdApply->click();
        break;
      case 4:
        chooseRow(d.lstAttr, QStringLiteral("Strikthru"));
        d.lstAttr->setFocus();
        QTest::keyClick(d.lstAttr, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        break;
      default:
        // A bad offset typed, then Esc: nothing is said or taken.
        d.cboSubSuper->setFocus();
        d.cboSubSuper->setEditText(QStringLiteral("high"));
        QTest::keyClick(d.cboSubSuper->lineEdit(), Qt::Key_H);
        chooseRow(d.lstAttr, QStringLiteral("Strikthru"));
        QTest::keyClick(d.cboSubSuper->lineEdit(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        break;
    }
  });
  QString afterUpper, afterCancel;
  int bold = -1, italicAfterOnlyThis = -1, baseline = 0, strikeAfterCancel = -1;
  double size = 0;
  QString name;
  bool alteredAfterCancel = true;
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("some words here"));
    t.setSelStart(5);
    t.setSelLength(5);
    t.setFontItalic(1);
    t.setSelStart(0);
    t.setSelLength(4);
    w.clearAltered();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(w.isAltered());
    t.setSelStart(1);
    bold = t.fontBold();
    size = t.fontSize();
    name = t.fontName();
    t.setSelStart(5);
    t.setSelLength(5);
    editorAction(w, QStringLiteral("&Quick font choice    ( Ctrl-1 )"))->trigger();
    afterUpper = t.text();
    t.setSelStart(6);
    italicAfterOnlyThis = t.fontItalic();
    t.setSelStart(11);
    t.setSelLength(4);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    t.setSelStart(12);
    baseline = t.baseLine();
    w.clearAltered();
    t.setSelStart(0);
    t.setSelLength(4);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    afterCancel = t.text();
    t.setSelStart(1);
    strikeAfterCancel = t.fontStrikethru();
    alteredAfterCancel = w.isAltered();
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(caption, QStringLiteral("Set font name and size"));
  EXPECT_EQ(attributes, (QStringList{"--------", "Normal", "Boldface", "Italic", "Underline", "Uppercase", "Lowercase",
                                     "Strikthru", "Superscript", "Subscript"}));
  EXPECT_EQ(offsets, (QStringList{"24", "32", "40", "48", "64"}));
  EXPECT_EQ(offsetEntry, -1) << "64 shows as typed, not as its entry";
  EXPECT_EQ(offsetShown, QStringLiteral("64"));
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(size, 14);
  EXPECT_EQ(name, fontName);
  EXPECT_EQ(restoredName, fontName);
  EXPECT_EQ(restoredSize, QStringLiteral("14"));
  EXPECT_EQ(restoredAttr, QStringLiteral("Boldface"));
  EXPECT_FALSE(restoredOnlyThis);
  EXPECT_EQ(afterUpper, QStringLiteral("some WORDS here"));
  EXPECT_EQ(italicAfterOnlyThis, 0) << "\"Only this\" takes the other styles off first";
  EXPECT_EQ(baseline, 40);
  EXPECT_EQ(frame->settings.number(115), 40);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("\"high\""))) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("\"-8\"")));
  EXPECT_EQ(afterCancel, QStringLiteral("some WORDS here"));
  EXPECT_EQ(strikeAfterCancel, 0);
  EXPECT_FALSE(alteredAfterCancel);
}

TEST_F(RoamerEditorTest, QuickFontsAllFontsAppliesTheStylesChosenAndTheColourAndLinesAreTheWindowsOwn) {
  struct FontCase {
    bool bold, italic, underline;
    int wantBold, wantItalic, wantUnderline;  // of a selection that was bold before
  };
  const FontCase cases[] = {{true, true, false, 1, 1, 0}, {false, false, true, 1, 0, 1}, {false, false, false, 1, 0, 0}};
  for (const FontCase &c : cases) {
    QFont started;
    setFontDialog([&](QWidget *, const QFont &initial) {
      started = initial;
      QFont f(QStringLiteral("DejaVu Serif"), 15);
      f.setBold(c.bold);
      f.setItalic(c.italic);
      f.setUnderline(c.underline);
      return std::optional<QFont>(f);
    });
    frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
      showActive(d);
      altKey(d, Qt::Key_F, d.cmdAllFonts);
    });
    QString text;
    int bold = -1, italic = -1, underline = -1;
    double size = 0;
    onEditor([&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      t.setText(QStringLiteral("some words"));
      t.setSelStart(0);
      t.setSelLength(4);
      t.setFontName(QStringLiteral("DejaVu Sans"));
      t.setFontSize(11);
      t.setFontBold(1);
      QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
      text = t.text();
      t.setSelStart(1);
      bold = t.fontBold();
      italic = t.fontItalic();
      underline = t.fontUnderline();
      size = t.fontSize();
      w.clearAltered();
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    setFontDialog({});
    const std::string row = std::to_string(c.bold) + std::to_string(c.italic) + std::to_string(c.underline);
    EXPECT_EQ(text, QStringLiteral("some words")) << row << ": no style rewrites the words";
    EXPECT_EQ(bold, c.wantBold) << row;
    EXPECT_EQ(italic, c.wantItalic) << row;
    EXPECT_EQ(underline, c.wantUnderline) << row;
    EXPECT_EQ(size, 15) << row;
    EXPECT_EQ(started.family(), QStringLiteral("DejaVu Sans")) << row << ": the dialog starts from the current font";
    EXPECT_EQ(qRound(started.pointSizeF()), 11) << row;
  }

  // The colour: black and a cancel change nothing, another colour becomes
  // the last used one, which the next opening offers again.
  QList<std::optional<QColor>> colours = {QColor(Qt::red), QColor(Qt::black), std::nullopt};
  setColourDialog([&](QWidget *, const QColor &, bool) { return colours.isEmpty() ? std::nullopt : colours.takeFirst(); });
  QStringList foreSheets, lastUsedSheets;  // colour names
  int opened = 0;
  bool closedByLine = false;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    ++opened;
    showActive(d);
    if (opened == 1) {
      for (int n = 0; n < 3; ++n) {
        d.Picture2->click();
        foreSheets << d.lblForeColour->palette().color(QPalette::WindowText).name();
        lastUsedSheets << d.lblLastUsed->palette().color(QPalette::Window).name();
      }
      d.cmdCancel->click();
      return;
    }
    foreSheets << d.lblForeColour->palette().color(QPalette::WindowText).name();
    QTest::mouseClick(d.lblLastUsed, Qt::LeftButton);
    foreSheets << d.lblForeColour->palette().color(QPalette::WindowText).name();
    altKey(d, Qt::Key_S, d.cmdDrawLine);
    closedByLine = !d.isVisible();
  });
  int frameStyle = 0, spacing = 0, below = 0;
  bool altered = false;
  QString text;
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a line"));
    t.selectAll();
    t.setForeColor(0x00FF00);
    t.setSelStart(0);
    w.clearAltered();
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    text = t.text();
    frameStyle = t.frameStyle();
    spacing = t.lineSpacing();
    below = t.indentB();
    altered = w.isAltered();
    t.setSelStart(1);
    EXPECT_EQ(t.foreColor(), 0x00FF00) << "the window's colour is not applied";
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmQuickNameSize::setRunner({});
  setColourDialog(nullptr);
  ASSERT_EQ(foreSheets.size(), 5);
  const QString red = QColor(Qt::red).name(), black = QColor(Qt::black).name();
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(foreSheets[n], red) << n;
    EXPECT_EQ(lastUsedSheets[n], red) << n;
  }
  EXPECT_EQ(foreSheets[3], black) << "each opening starts black";
  EXPECT_EQ(foreSheets[4], red) << "\"Click to use\" takes the last used colour";
  EXPECT_TRUE(closedByLine);
  EXPECT_EQ(frameStyle, 40);
  EXPECT_EQ(spacing, 140);
  EXPECT_EQ(below, 120);
  EXPECT_EQ(text, QStringLiteral("a line"));
  EXPECT_TRUE(altered);
}

TEST_F(RoamerEditorTest, SetTabsStopsBelow32768TwipsAndItsUnitsQuestionKeepsLine114) {
  // Two openings: the delete box is kept from the first to the second.
  QList<bool> deleteBoxAtOpening;
  frmTabWidth::setRunner([&](frmTabWidth &d) {
    deleteBoxAtOpening.append(d.chkDeleteTabs->isChecked());
    d.chkDeleteTabs->setChecked(true);
    prompts().queueAnswer(mb::No);
    d.cmdUnits->click();
    d.txtTabWidth->setText(QStringLiteral("2880"));
    d.cmdApply->click();
    EXPECT_FALSE(d.isVisible()) << "Apply closes the window";
  });
  QList<int> stops;
  QList<bool> drawnWhileChanging;
  bool drawnAfter = false;
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a\tb"));
    t.selectAll();
    // The text is not drawn while its stops change.
    QList<int> seen = t.tabPos();
    const QMetaObject::Connection watch = QObject::connect(t.document(), &QTextDocument::contentsChange, [&] {
      if (t.tabPos() == seen) return;
      seen = t.tabPos();
      drawnWhileChanging << t.updatesEnabled();
    });
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(t.editor(), Qt::Key_T, Qt::ControlModifier);
    editorAction(w, QStringLiteral("Set &tabs"))->trigger();
    QObject::disconnect(watch);
    drawnAfter = t.updatesEnabled();
    t.setSelStart(0);
    stops = t.tabPos();
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmTabWidth::setRunner({});
  EXPECT_EQ(deleteBoxAtOpening, (QList<bool>{false, true}));
  EXPECT_FALSE(drawnWhileChanging.isEmpty());
  EXPECT_FALSE(drawnWhileChanging.contains(true));
  EXPECT_TRUE(drawnAfter);
  EXPECT_EQ(stops, (QList<int>{2880, 5760, 8640, 11520, 14400, 17280, 20160, 23040, 25920, 28800, 31680}));
  EXPECT_EQ(frame->settings.number(114), 2);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Use metric units of measurement?")));
}

TEST_F(RoamerEditorTest, SetTabsExitKeepsATypedWidthAndEnterAppliesAndCloses) {
  const struct {
    QString typed;
    bool enter;
    int kept;       // line 113 afterwards
    int firstStop;  // 0: the text keeps no stop
  } cases[] = {{QStringLiteral("1000"), false, 1000, 0},
               {QStringLiteral("no width"), false, 1000, 0},
               {QStringLiteral("720"), true, 720, 720}};
  for (const auto &c : cases) {
    bool closed = false;
    frmTabWidth::setRunner([&](frmTabWidth &d) {
      d.show();
      d.txtTabWidth->setText(c.typed);
      if (c.enter)
        QTest::keyClick(d.txtTabWidth, Qt::Key_Return);
      else
        d.cmdExit->click();
      closed = !d.isVisible();
      d.close();
    });
    QList<int> stops;
    onEditor([&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      t.setText(QStringLiteral("a\tb"));
      t.selectAll();
      editorAction(w, QStringLiteral("Set &tabs"))->trigger();
      t.setSelStart(0);
      stops = t.tabPos();
      w.clearAltered();
    });
    menuAction(QStringLiteral("Text &editor"))->trigger();
    frmTabWidth::setRunner({});
    EXPECT_TRUE(closed) << c.typed.toStdString();
    EXPECT_EQ(frame->settings.number(113), c.kept) << c.typed.toStdString();
    EXPECT_EQ(stops.value(0), c.firstStop) << c.typed.toStdString();
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerEditorTest, ThePlaceIsKeptInItsSettingsLines) {
  TwipsRect place;
  onEditor([&](frm_RTF_HTM &w) {
    w.resize(700, 500);
    w.move(60, 40);
    place = placementOf(&w);
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  EXPECT_EQ(frame->settings.number(98), place.left);
  EXPECT_EQ(frame->settings.number(99), place.top);
  EXPECT_EQ(frame->settings.number(100), place.height);
  EXPECT_EQ(frame->settings.number(101), place.width);
  EXPECT_GT(place.width, 700 * 15 - 1);
  // The next opening takes the place kept.
  TwipsRect again;
  onEditor([&](frm_RTF_HTM &w) { again = placementOf(&w); });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  EXPECT_EQ(again.width, place.width);
  EXPECT_EQ(again.height, place.height);
}

TEST_F(RoamerEditorTest, ThePageTextIsTheBodyOfThePageShown) {
  // No page: nothing to wait for, nothing shown.
  EXPECT_FALSE(pageBodyHtml(nullptr).has_value());
  frmMDIChild *tab = openSource();
  const std::optional<QString> html = pageBodyHtml(tab->vbWB1->page(), 20000);
  ASSERT_TRUE(html.has_value());
  EXPECT_EQ(*html, "<p>Hello <b>there</b></p>");
}

// The quick font window takes the browser's control font on its buttons,
// labels and lists, and leaves its offset box its own font.
TEST_F(RoamerEditorTest, TheQuickFontWindowTakesTheControlFontButNotInItsOffsetBox) {
  frame->settings.setValue(91, QStringLiteral("Liberation Serif"));
  frame->settings.setValue(92, 15);
  frame->settings.setValue(93, 0);
  frame->settings.setValue(94, 1);
  double applyPoints = 0, offsetPoints = 0;
  QString listFamily;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    applyPoints = d.cmdApply->font().pointSizeF();
    listFamily = d.lstName->font().family();
    offsetPoints = d.cboSubSuper ? d.cboSubSuper->font().pointSizeF() : -1;
    d.cmdCancel->click();
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a line"));
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(applyPoints, 15);
  EXPECT_EQ(listFamily, QStringLiteral("Liberation Serif"));
  EXPECT_GT(offsetPoints, 0);
  EXPECT_NE(offsetPoints, 15);
}

TEST_F(RoamerEditorTest, EnterInTheQuickFontOffsetBoxRefusesABadOffsetAndAppliesAGoodOne) {
  // Each opening types an offset and presses Enter in the box.
  const QStringList typed = {QStringLiteral("abc"), QStringLiteral("40")};
  QList<bool> openAfterEnter;
  int opened = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    showActive(d);
    ASSERT_TRUE(d.cboSubSuper);
    d.cboSubSuper->setFocus();
    d.cboSubSuper->setEditText(typed[opened++]);
    QTest::keyClick(d.cboSubSuper, Qt::Key_Return);
    openAfterEnter << d.isVisible();
    if (d.isVisible()) d.cmdCancel->click();
  });
  onEditor([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral("a line"));
    t.selectAll();
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(t.editor(), Qt::Key_1, Qt::ControlModifier);
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(openAfterEnter, (QList<bool>{true, false}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("The offset was not changed.")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(Host::current().setting(QStringLiteral("SubSuperOffset"), 0).toInt(), 40);
}


// Ctrl+Shift+Home in the text editor takes off the type styles and the
// raise; the colours and small capitals of the selection stay.
TEST_F(RoamerEditorTest, PlainFormattingKeepsTheColours) {
  vh::test::PlainFormattingLook look;
  onEditor([&](frm_RTF_HTM &w) {
    look = vh::test::lookAfterPlainFormatting(*w.ThisTextCtrl);
    w.clearAltered();
  });
  menuAction(QStringLiteral("Text &editor"))->trigger();
  EXPECT_EQ(editorsOpened, 1);
  EXPECT_EQ(look.bold, 0);
  EXPECT_EQ(look.raised, 0);
  EXPECT_EQ(look.smallCaps, 1);
  EXPECT_EQ(look.fore, vh::test::kPlainFormattingRed);
  EXPECT_EQ(look.back, vh::test::kPlainFormattingYellow);
}

}  // namespace
}  // namespace vh::roamer::test
