// VH_Shelver's editor from the main window: its spell check marking and
// replacing the word it shows and no other character (a character outside
// the Basic Multilingual Plane is one position of the text), its view
// mode leaving the text as it was, and its print dialog refusing a pipe or
// a device as the file to print into.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include "common/format_dialogs/spell_check_windows.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorSpellViewTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmPrintExport::setRunner({});
    frmSymbolTables::setRunner({});
    setPrintDialogRunner({});
    EditorFixture::TearDown();
  }
};

struct SpellCase {
  const char *name;
  QByteArray rtf;       // the file
  QString expected;     // the text after "recieve" was replaced by "receive"
};

TEST_F(EditorSpellViewTest, TheSpellCheckMarksAndReplacesExactlyTheWordShown) {
  const SpellCase cases[] = {
      {"umlaut", "{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe recieve end\\par}", QStringLiteral(u"Grüße receive end")},
      {"cyrillic", "{\\rtf1\\ansi \\u1055?\\u1088?\\u1080? recieve end\\par}", QStringLiteral(u"При receive end")},
      {"emoji", "{\\rtf1\\ansi \\u-10179?\\u-8704? recieve end\\par}", QStringLiteral(u"\U0001F600 receive end")},
      {"two emoji", "{\\rtf1\\ansi \\u-10179?\\u-8704?\\u-10179?\\u-8704? abc recieve\\par}",
       QStringLiteral(u"\U0001F600\U0001F600 abc receive")},
      {"at end", "{\\rtf1\\ansi ends here recieve}", QStringLiteral(u"ends here receive")},
      {"table", "{\\rtf1\\ansi \\u-10179?\\u-8704? x\\par\\trowd\\cellx2000\\cellx4000 abc\\cell recieve\\cell\\row end\\par}",
       QStringLiteral(u"\U0001F600 x\r\nabc\r\nreceive")},
  };
  startShelver();
  for (const SpellCase &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeTo(root + "/s.rtf", c.rtf));
    window->RereadDir();
    QStringList marked;
    QString after, undone, characters;
    int length = -1;
    bool altered = false;
    inEditor("s.rtf", [&](frm_RTF_HTM &w) {
      const QString before = w.ThisTextCtrl->text();
      frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
        s.optBritish->setChecked(true);
        s.cmdStart->click();
      });
      frmSpellCheck::setRunner([&](frmSpellCheck &d) {
        // Shown, so that the end of the check closes it.
        d.show();
        for (int i = 0; i < 10 && d.isVisible(); ++i) {
          marked << w.ThisTextCtrl->selText();
          if (d.currentWord() == QLatin1String("recieve")) {
            d.txtReplacement->setText(QStringLiteral("receive"));
            d.cmdReplace->click();
          } else {
            d.cmdIgnore->click();
          }
        }
      });
      frmSpellCheckStats::setRunner([&](frmSpellCheckStats &s) {
        characters = s.lblCharacters->text();
        s.cmdOK->click();
      });
      // Characters as the text counts them, an emoji one.
      length = w.ThisTextCtrl->textLength();
      w.ThisTextCtrl->setDataChanged(false);
      w.TextAltered = false;
      QAction *spell = actionNamed(w, QStringLiteral("Spell chec&ker"));
      ASSERT_NE(spell, nullptr);
      spell->trigger();
      after = w.ThisTextCtrl->text();
      altered = w.isAltered();
      w.ThisTextCtrl->editor()->undo();
      undone = w.ThisTextCtrl->text();
      EXPECT_EQ(undone, before);
    });
    EXPECT_TRUE(marked.contains(QStringLiteral("recieve"))) << marked.join('|').toStdString();
    EXPECT_TRUE(after.startsWith(c.expected)) << after.toStdString();
    EXPECT_TRUE(altered);
    EXPECT_EQ(characters, QString::number(length));
  }
}

TEST_F(EditorSpellViewTest, OnlyTheSelectionBehindAnEmojiIsCheckedAtItsPlace) {
  startShelver();
  ASSERT_TRUE(writeTo(root + "/o.rtf", "{\\rtf1\\ansi \\u-10179?\\u-8704? recieve and recieve\\par}"));
  window->RereadDir();
  QStringList marked;
  QString after;
  inEditor("o.rtf", [&](frm_RTF_HTM &w) {
    // "and recieve": from position 10 (the emoji is one position).
    w.ThisTextCtrl->setSelStart(10);
    w.ThisTextCtrl->setSelLength(11);
    ASSERT_EQ(w.ThisTextCtrl->selText(), QStringLiteral("and recieve"));
    frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
      EXPECT_TRUE(s.optOnlySelection->isChecked());
      s.cmdStart->click();
    });
    frmSpellCheck::setRunner([&](frmSpellCheck &d) {
      d.show();
      marked << w.ThisTextCtrl->selText() + QString::number(w.ThisTextCtrl->selStart());
      d.txtReplacement->setText(QStringLiteral("receive"));
      d.cmdReplace->click();
      EXPECT_FALSE(d.isVisible());
    });
    frmSpellCheckStats::setRunner([](frmSpellCheckStats &s) { s.cmdOK->click(); });
    actionNamed(w, QStringLiteral("Spell chec&ker"))->trigger();
    after = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(marked, QStringList{QStringLiteral("recieve14")});
  EXPECT_TRUE(after.startsWith(QStringLiteral(u"\U0001F600 recieve and receive"))) << after.toStdString();
}

TEST_F(EditorSpellViewTest, AWordInAFootnoteIsReplacedInsideTheFootnote) {
  startShelver();
  ASSERT_TRUE(writeTo(root + "/f.rtf",
                      "{\\rtf1\\ansi Main text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} A recieve note.}"
                      " more\\par}"));
  window->RereadDir();
  QString before, note, after;
  inEditor("f.rtf", [&](frm_RTF_HTM &w) {
    before = w.ThisTextCtrl->footnoteText(1);
    frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) { s.cmdStart->click(); });
    frmSpellCheck::setRunner([&](frmSpellCheck &d) {
      d.show();
      for (int i = 0; i < 10 && d.isVisible(); ++i) {
        if (d.currentWord() == QLatin1String("recieve")) {
          d.txtReplacement->setText(QStringLiteral("receive"));
          d.cmdReplace->click();
        } else {
          d.cmdIgnore->click();
        }
      }
    });
    frmSpellCheckStats::setRunner([](frmSpellCheckStats &s) { s.cmdOK->click(); });
    actionNamed(w, QStringLiteral("Spell chec&ker"))->trigger();
    note = w.ThisTextCtrl->footnoteText(1);
    after = w.ThisTextCtrl->text();
  });
  EXPECT_TRUE(before.contains(QStringLiteral("recieve"))) << before.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("A receive note."))) << note.toStdString() << "|" << after.toStdString();
}

TEST_F(EditorSpellViewTest, ViewModeTwiceLeavesTheTextUnaltered) {
  startShelver();
  ASSERT_TRUE(writeTo(root + "/v.rtf", "{\\rtf1\\ansi One\\par\\page Two\\par}"));
  window->RereadDir();
  inEditor("v.rtf", [&](frm_RTF_HTM &w) {
    const QString before = w.ThisTextCtrl->text();
    const int width = w.ThisTextCtrl->pageWidth(), margin = w.ThisTextCtrl->pageMarginL();
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    QAction *mode = actionNamed(w, QStringLiteral("View &mode    ( Alt-F3 )"));
    ASSERT_NE(mode, nullptr);
    mode->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isAltered());
    mode->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isAltered());
    EXPECT_EQ(w.ThisTextCtrl->text(), before);
    // Nor the page the text is saved with.
    EXPECT_EQ(w.ThisTextCtrl->pageWidth(), width);
    EXPECT_EQ(w.ThisTextCtrl->pageMarginL(), margin);
  });
}

// The structure window reads the text as a string, where a character
// outside the Basic Multilingual Plane is two units; the editor's
// selection counts it as one.
TEST_F(EditorSpellViewTest, TheStructureSelectsTheHeadingChosenBehindEmoji) {
  startShelver();
  const QString S = QStringLiteral("\u00A7");
  QString chosen, current;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QStringLiteral(u"\U0001F600\U0001F600 x\r\n") + S + "1Harbour\r\nquay side\r\n" + S + "2Boats\r\nmore");
    // The caret on the level character of "Boats": the heading it is under
    // is Boats, not the one before.
    t.setSelStart(t.textLength() - 12);
    frmDocStruct::setRunner([&](frmDocStruct &d) {
      current = d.CurrentHeading;
      d.show();
      QApplication::processEvents();
      d.outline.select(2);
      QTest::keyClick(d.treeEntries, Qt::Key_Return);
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdTree"))->click();
    chosen = t.selText();
    frmDocStruct::setRunner({});
  });
  EXPECT_EQ(current, "Boats");
  EXPECT_EQ(chosen, "Boats");
}
// The word list takes the selection's first 128 characters, and a
// character outside the Basic Multilingual Plane is one character whole:
// cut between its halves, the list would hold half a character.
TEST_F(EditorSpellViewTest, TheWordListTakes128CharactersAndNoHalfOfAPair) {
  startShelver();
  const QString emoji = QStringLiteral(u"\U0001F600");
  QStringList entries;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setText(QString(127, QLatin1Char('a')) + emoji + "bc");
    t.selectAll();
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      for (int i = 0; i < l.lstWordList->count(); ++i) entries << l.lstWordList->item(i)->text();
      l.close();
    });
    actionNamed(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner({});
  });
  EXPECT_EQ(entries, QStringList{QString(127, QLatin1Char('a')) + emoji});
}

// The Unicode tables serve the editor whatever result an earlier window
// left: the output options leave 77 after an export.
TEST_F(EditorSpellViewTest, CtrlUsTablesPutTheirTextIntoTheEditorAfterAnExport) {
  startShelver();
  QString after;
  bool altered = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    Host::current().DialogResult = 77;
    frmSymbolTables::setRunner([](frmSymbolTables &s) {
      s.txtBoxPhonetic->setText(QStringLiteral(u"\u0259"));
      s.cmdPhonetic->click();
      s.close();
    });
    actionNamed(w, QStringLiteral("&Unicode table"))->trigger();
    after = w.ThisTextCtrl->text();
    altered = w.isAltered();
  });
  EXPECT_TRUE(after.startsWith(QStringLiteral(u"\u0259First text"))) << after.toStdString();
  EXPECT_TRUE(altered);
}

// The system's print dialog opens its output file before it closes: a
// named pipe there, without a reader, would hold the program for good.
TEST_F(EditorSpellViewTest, CtrlPsPrintDialogOffersNoPrintIntoAPipeOrADevice) {
  startShelver();
  const QString pipe = root + "/pipe.pdf";
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  struct Seen {
    bool dialog = false, toFile = false, pipe = true, device = true, file = false;
  } seen;
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    // Whatever is found, the dialog is closed: the test never waits on it.
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
      if (dialog) {
        seen.dialog = true;
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (file && printers && print) {
          // The last printer of the list is the file.
          printers->setCurrentIndex(printers->count() - 1);
          seen.toFile = file->isEnabled();
          file->setText(pipe);
          seen.pipe = print->isEnabled();
          file->setText(QStringLiteral("/dev/null"));
          seen.device = print->isEnabled();
          file->setText(root + "/new.pdf");
          seen.file = print->isEnabled();
        }
      }
      if (QWidget *modal = QApplication::activeModalWidget()) static_cast<QDialog *>(modal)->reject();
    });
    actionNamed(w, QStringLiteral("Print"))->trigger();
  });
  EXPECT_TRUE(seen.dialog);
  EXPECT_TRUE(seen.toFile);
  EXPECT_FALSE(seen.pipe);
  EXPECT_FALSE(seen.device);
  EXPECT_TRUE(seen.file);
  EXPECT_FALSE(QFileInfo::exists(root + "/new.pdf"));
}

// A print into a file that the disk cannot take whole leaves the file that
// was there as it was, and says so.
TEST_F(EditorSpellViewTest, APrintIntoAFileCutShortLeavesTheFileThatWasThere) {
  startShelver();
  const QString out = root + "/kept.pdf";
  ASSERT_TRUE(writeTo(out, "the old pages"));
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    range = {1, pages, 1};
    return true;
  });
  frmPrintExport::setRunner([](frmPrintExport &o) { o.cmdPrint->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    const test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    actionNamed(w, QStringLiteral("Print"))->trigger();
  });
  EXPECT_EQ(readFrom(out), QByteArray("the old pages"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("There was a problem printing to your printer!")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("kept.pdf")));
  EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")), QStringList{"kept.pdf"});
}

// Every copy is a round of jobs of its own: a printer left at the copies
// chosen would print each job that often again.
TEST_F(EditorSpellViewTest, CopiesChosenInThePrintDialogAreJobsAndThePrinterPrintsEachOnce) {
  const QString out = root + "/copies.pdf";
  bool set = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
    auto *copies = dialog ? dialog->findChild<QSpinBox *>(QStringLiteral("copies")) : nullptr;
    auto *file = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("filename")) : nullptr;
    auto *printers = dialog ? dialog->findChild<QComboBox *>(QStringLiteral("printers")) : nullptr;
    if (copies && file && printers) {
      printers->setCurrentIndex(printers->count() - 1);
      file->setText(out);
      copies->setValue(2);
      set = true;
      dialog->accept();
    } else if (QWidget *modal = QApplication::activeModalWidget()) {
      static_cast<QDialog *>(modal)->reject();
    }
  });
  QPrinter printer(QPrinter::HighResolution);
  PrintRange range{1, 3, 1};
  const bool chosen = RunPrintDialog(printer, 3, range, nullptr);
  ASSERT_TRUE(set);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(range.copies, 2);
  EXPECT_EQ(printer.copyCount(), 1);
  EXPECT_EQ(printJobPages(range.from, range.to, range.copies, 3), (QList<int>{1, 2, 3, 1, 2, 3}));
}

}  // namespace
}  // namespace vh::shelver
