// The document window's commands that feed or read the held word list and
// the text array, the quick undelete's way to the undo buffers, and the
// formatting and symbol windows of the source box and the text pad.

#include <QApplication>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/quick_undelete.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/held_word_list.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/insert_lists.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

HeldWordListState &heldWords() {
  static HeldWordListState state;
  return state;
}

namespace {

// The list's file, autosave and place as the settings hold them; read
// until the list has been read once in the run.
constexpr HeldWordListLines kHeldWordLines{.path = line::HeldWordList, .autoSave = line::HeldWordListAutoSave,
                                           .left = line::HeldWordListLeft, .top = line::HeldWordListTop,
                                           .width = line::HeldWordListWidth, .height = line::HeldWordListHeight};

void readHeldWordSettings(Pagewright &g) { readHeldWordListSettings(heldWords(), g.settings, kHeldWordLines); }

void keepHeldWordSettings(Pagewright &g) { keepHeldWordListSettings(heldWords(), g.settings, kHeldWordLines); }

QString chooseWordListFile(const QString &, const QString &proposed, bool save) {
  FileDialogRequest r;
  r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = save ? QStringLiteral("Save Word List As") : QStringLiteral("Load Word List");
  r.fileName = proposed;
  r.initialFolder = proposed.isEmpty() ? QString() : QFileInfo(proposed).absolutePath();
  r.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  return RunFileDialog(r).value_or(QString());
}

}  // namespace

QString PickFromHeldWordList(Pagewright &g, QWidget *parent) {
  readHeldWordSettings(g);
  HeldWordListHooks hooks;
  hooks.mainWindow = &g.main();
  hooks.chooseFile = &chooseWordListFile;
  hooks.editorForm = true;
  hooks.writeFailed = [](const QString &path, const QString &reason) { ReportFailedSave(path, reason); };
  const QString pick = frmHoldWordList::pickEntry(heldWords(), std::move(hooks), parent ? parent : &g.main());
  keepHeldWordSettings(g);
  return pick;
}

void ShowHeldWordListForHost(Pagewright &g) {
  Host &host = Host::current();
  readHeldWordSettings(g);
  heldWords().waitingLines += host.value(QStringLiteral("HeldWordListText")).toString();
  host.setValue(QStringLiteral("HeldWordListText"), QString());
  host.setValue(QStringLiteral("WordListPick"), PickFromHeldWordList(g, ActiveModalOr(&g.main())));
}

TextArrayEdition pagewrightTextArrayEdition(Pagewright &g) {
  TextArrayEdition e;
  e.copyCaption = QStringLiteral("&To text");
  e.removeCaption = QStringLiteral("&Delete");
  e.saveCaption = QStringLiteral("&Save");
  e.countCaption = QStringLiteral("Items:");
  e.askBeforeDiscard = true;
  e.fontName = g.settings.text(line::NameBoxFontName);
  e.fontSize = int(g.settings.number(line::NameBoxFontSize));
  e.restorePlace = [&g](QWidget *w) {
    if (int(g.settings.number(line::TextArrayWidth)) > 500 && int(g.settings.number(line::TextArrayHeight)) > 500)
      tools::placeFromSettings(g, w, line::TextArrayTop, line::TextArrayLeft, line::TextArrayHeight,
                               line::TextArrayWidth);
  };
  e.keepPlace = [&g](QWidget *w) {
    tools::keepGeometry(g, w, line::TextArrayTop, line::TextArrayLeft, line::TextArrayHeight, line::TextArrayWidth);
  };
  return e;
}

void mdiDocForm::buildListCommands() {
  Pagewright &g = g_;
  auto &c = commands_;

  // The word list: a selection feeds it, no selection picks from it.
  c[QStringLiteral("mnuInsert_WordList_Clack")] = [&g] {
    if (!g.AnyTextLoaded()) return;
    // The editor shown: a pick put into the hidden source would change the
    // page unseen.
    TextControl *editor = g.editorOrWarn();
    if (!editor) return;
    if (editor->selLength() > 0) {
      editor->setFocus();
      // A piece the list file could not read back (one beginning ";") is
      // not taken, and the message names only what was.
      QStringList pieces;
      QString refusal;
      for (const QString &p : wordListPieces(editor->selText())) {
        if (const QString problem = heldEntryProblem(p); !problem.isEmpty()) refusal = problem;
        else pieces << p;
      }
      for (const QString &p : pieces) heldWords().waitingLines += p + QLatin1Char('\r');
      if (pieces.isEmpty() && !refusal.isEmpty()) {
        msgBox(refusal, mb::OkOnly | mb::Exclamation);
      } else {
        QApplication::beep();
        msgBox(QStringLiteral("This string put in word list :\r\n\r\n\"") + (pieces.isEmpty() ? QString() : pieces.last()) +
                   QLatin1Char('"'),
               mb::OkOnly | mb::Information);
      }
    } else {
      const QString pick = PickFromHeldWordList(g);
      if (!pick.isEmpty()) {
        editor->setSelText(pick);
        editor->setDataChanged(true);
        g.ShowDocumentAltered();
      }
    }
    g.FocusActiveEditor();
  };

  // The text array: the entry coloured into the source, plain into the pad.
  const auto insertFromTextArray = [&g] {
    if (g.ViewMode == view::WebPage) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    mdiDocForm *doc = tools::activeDoc(g);
    if (!doc) return;
    const TextArrayChoice choice = frmListBox::choose(&g.main(), pagewrightTextArrayEdition(g));
    if (!choice.text.isEmpty()) {
      if (g.ViewMode == view::TextPad) {
        doc->TxtPad->setSelText(choice.text);
        doc->TxtPad->setDataChanged(true);
      } else {
        ColorCode::InsertColouredHtml(*doc, g, choice.text, 0);
        doc->rtfText->setDataChanged(true);
      }
      g.ShowDocumentAltered();
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMacro_TxtArr_Clack")] = insertFromTextArray;
  c[QStringLiteral("mnuMacro_ArrFile_Clack")] = [&g, insertFromTextArray] {
    g.ChooseTextArrayFile();
    const bool chosen = g.DialogResult() == 1 && !g.FileToOpen.isEmpty();
    g.FocusActiveEditor();
    if (chosen) insertFromTextArray();
  };

  // Quick undelete, whose "&Undo buffers" reaches this program's undo buffers.
  c[QStringLiteral("mnuQuickUndelete_Clack")] = [&g] {
    frmQuickUndelete::showModal(
        [&g] {
          if (mdiDocForm *doc = tools::activeDoc(g)) doc->runClack(QStringLiteral("mnuUndoBuff_Clack"));
        },
        &g.main(), true);
    g.FocusActiveEditor();
  };

  buildFormatCommands(*this, g, c);
}

}  // namespace vh::pagewright
