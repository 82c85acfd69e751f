// The find-text program's form of the secondary text window: a file shown
// from a search, a finds list or a file list, with the program's menus, a
// top bar of its own, its keys and a pane that lists them.  Loading,
// saving, the closing question and the place kept are the window's own.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/search_halt_bar.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh {

namespace {

QString shortcutLines() {
  const char *lines[] = {"",
                         " Valid key combinations:",
                         "",
                         " Ctrl-1  = Fonts",
                         " Ctrl-3  = Symbols",
                         " Ctrl-4  = Paragraph",
                         " Ctrl-F  = Find string",
                         "",
                         " Ctrl-K  = Word list",
                         " Ctrl-S  = Save file",
                         " Ctrl-Y  = Cumulative clip",
                         "",
                         " Ctrl-F3 = Control chars.",
                         " Alt-F3  = Toggle view",
                         "",
                         " Alt-Y     =  Mark yellow",
                         " Ctl-Sh-B  =  Bold",
                         " Ctl-Sh-I  =  Italic",
                         " Ctl-Sh-U  =  Underline",
                         " Ctl-Sh-Y  =  Remove attributes"};
  QString text;
  // The box shows each line ended by a line break of its own.
  for (const char *line : lines) text += QLatin1String(line) + QLatin1Char('\n');
  return text;
}

// Takes Ctrl+Y from a text box before the box can treat it as its own key.
class CtrlYFilter : public QObject {
 public:
  CtrlYFilter(QObject *box, std::function<void()> run) : QObject(box), run_(std::move(run)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Y || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
      return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride)
      key->accept();
    else
      run_();
    return true;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

void frm_RTF_HTM::buildFinderForm() {
  auto *bar = new QMenuBar(this);
  menuBar = bar;
  static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);
  auto item = [](QMenu *menu, const QString &caption, const QList<QKeySequence> &keys, std::function<void()> run) {
    return addWindowMenuCommand(menu, caption, keys, std::move(run));
  };
  auto keys = [](std::initializer_list<const char *> list) {
    QList<QKeySequence> out;
    for (const char *k : list) out << QKeySequence(QLatin1String(k));
    return out;
  };
  // Entries the window lists without a command of its own.
  auto idle = [](QAction *a) { a->setEnabled(false); };
  auto markChangedAfter = [this](auto &&run) {
    return [this, run] {
      run();
      TextAltered = true;
      focusText();
    };
  };

  QMenu *file = bar->addMenu(QStringLiteral("Fi&le"));
  mnuHelp = item(file, QStringLiteral("&Help"), {}, [this] {
    const QSize size(std::min(width() - 20, twipsToPixels(4800)), std::min(height() - 20, twipsToPixels(6000)));
    frameShortCuts->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    frameShortCuts->show();
    frameShortCuts->raise();
    cmdCloseWindow->setFocus();
  });
  mnuInfo = item(file, QStringLiteral("&Info on file"), keys({"Ctrl+I"}), [this] { InfoOnFile(); });
  mnuSave = item(file, QStringLiteral("&Save file"), keys({"Ctrl+S", "Ctrl+F12"}), [this] { Save(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as"), keys({"F12"}), [this] { SaveAs(); });
  // Without a search both close the window; a halted search's bar takes
  // their keys and asks before quitting.
  mnuNextFile = item(file, QStringLiteral("&Goto to next file"), keys({"Ctrl+G"}), [this] { close(); });
  mnuQuitSearch = item(file, QStringLiteral("&Quit search"), keys({"Ctrl+Q"}), [this] {
    if (searchBar)
      searchBar->quit();
    else
      close();
  });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  mnuFind = item(edit, QStringLiteral("&Find"), keys({"Ctrl+F", "Alt+F"}), [this] { FindString(); });
  mnuNextFind = item(edit, QStringLiteral("&Next find"), keys({"Ctrl+N"}), [this] { FinderFindNext(); });
  item(edit, QStringLiteral("&Replace"), keys({"Ctrl+R"}), [this] { FindAndReplace(); });
  auto clip = [this] {
    // Symbols picked while the clipboard is open go into its text.
    Host::current().setValue(QStringLiteral("SymbolTarget"), 1);
    ClipSelection(ThisTextCtrl->selLength() > 0 ? ThisTextCtrl->rtfSelText() : QByteArray(),
                  [this](const QByteArray &rtf, const QString &) {
                    ThisTextCtrl->setRtfSelText(rtf);
                    TextAltered = true;
                  },
                  this);
    Host::current().setValue(QStringLiteral("SymbolTarget"), 0);
    focusText();
  };
  item(edit, QStringLiteral("&Clipboard"), keys({"Ctrl+Y"}), clip);
  // Where the platform makes Ctrl+Y the text box's redo, the command still
  // takes it.
  new CtrlYFilter(ThisTextCtrl->editor(), clip);
  item(edit, QStringLiteral("To &buffers"), keys({"F4"}), [this] {
    if (StoreSelectionInNextBuffer(*ThisTextCtrl)) frmBlockBuffsFinder::show(false, this);
    focusText();
  });
  item(edit, QStringLiteral("From b&uffers"), keys({"F5"}), [this] {
    const int buffer = frmBlockBuffsFinder::show(true, this);
    if (buffer > 0 && !blockBuffers().text[size_t(buffer - 1)].isEmpty()) {
      ThisTextCtrl->setRtfSelText(blockBuffers().text[size_t(buffer - 1)]);
      TextAltered = true;
    }
    focusText();
  });
  idle(item(edit, QStringLiteral("&Array"), keys({"Ctrl+F5"}), [] {}));
  idle(item(edit, QStringLiteral("&Macros"), keys({"F8"}), [] {}));
  // A selection joins the held word list as one entry; without one the
  // entry picked there goes in at the caret.
  item(edit, QStringLiteral("&Word list"), keys({"Ctrl+K"}), [this] {
    if (ThisTextCtrl->selLength() > 0)
      AddSelectionToWordList(ThisTextCtrl->selText());
    else
      WordListCommand();
    focusText();
  });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("&Fonts    ( Ctrl-1 )"), keys({"Ctrl+1"}), markChangedAfter([this] { FontDialog(); }));
  idle(item(view, QStringLiteral("&Align    ( Ctrl-2 )"), {}, [] {}));
  item(view, QStringLiteral("&Paragraph    ( Ctrl-4 )"), keys({"Ctrl+4"}), [this] { ParagraphFormatting(); });
  item(view, QStringLiteral("&Symbols    ( Ctrl-3 )"), keys({"Ctrl+3"}), markChangedAfter([this] {
         Host &host = Host::current();
         host.setValue(QStringLiteral("SymbolTarget"), 1);
         host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
         host.showSymbolsWindow();
         host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
         host.setValue(QStringLiteral("SymbolTarget"), 0);
       }));
  item(view, QStringLiteral("C&hars"), {}, markChangedAfter([this] {
         Host::current().setValue(QStringLiteral("CharsCaller"), 3);
         Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
         Host::current().showCharacterTable();
         Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
       }));
  idle(item(view, QStringLiteral("&Indent"), keys({"F2"}), [] {}));
  idle(item(view, QStringLiteral("&Colour"), keys({"F3"}), [] {}));
  item(view, QStringLiteral("&Table"), keys({"F6"}), [this] { TableFormat(); });

  // Keys without a menu entry.
  auto key = [this](std::initializer_list<const char *> list, auto &&run) {
    auto *a = new QAction(this);
    QList<QKeySequence> out;
    for (const char *k : list) out << QKeySequence(QLatin1String(k));
    a->setShortcuts(out);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, run);
    addAction(a);
  };
  key({"Alt+Y"}, [this] { HighlightSelection(); });
  key({"Ctrl+Shift+B"}, [this] { ToggleBold(); });
  key({"Ctrl+Shift+I"}, [this] { ToggleItalic(); });
  key({"Ctrl+Shift+U"}, [this] { ToggleUnderline(); });
  // The text box takes Ctrl+Shift+Home as a selection to the start before
  // any shortcut of the window sees it.
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination pressed) {
    if (pressed != QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Home)) return false;
    RemoveAttributes();
    return true;
  });
  key({"Ctrl+F3"}, [this] { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); });
  key({"Alt+F3"}, [this] { ToggleViewMode(); });

  // The top bar: the window's own buttons in place of the shared ones.
  for (QPushButton *b : commandButtons_) b->hide();
  commandButtons_.clear();
  auto button = [this](const char *name, const QString &caption, const QString &tip, auto &&run) {
    QPushButton *b = addBarButton(name, tip);
    b->setText(caption);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  // A halted search's bar brings its own pair in their place.
  cmdExit = button("cmdExit", QStringLiteral("Exit"), QStringLiteral("Quit search and close this window"),
                   [this] { mnuQuitSearch->trigger(); });
  cmdNextFile =
      button("cmdNextFile", QStringLiteral("Next"), QStringLiteral("Goto next file"), [this] { mnuNextFile->trigger(); });
  cmdInfo = button("cmdInfo", QStringLiteral("Info"), QStringLiteral("Search results"), [this] { InfoOnFile(); });
  cmdSave = button("cmdSave", QStringLiteral("Save"), QStringLiteral("Save text to disk"), [this] { Save(); });
  cmdSaveAs =
      button("cmdSaveAs", QStringLiteral("Save as"), QStringLiteral("Save text to user-specified file"), [this] { SaveAs(); });
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre window on screen"),
                             [this] { CentreOnScreen(); });
  cmdFindString = button("cmdFindString", QStringLiteral("Find"), QStringLiteral("Find string in text  [ Ctrl-F ]"),
                         [this] { FindString(); });
  picToolbar->layout()->removeWidget(lblFileName);
  picToolbar->layout()->addWidget(lblFileName);

  // The key list, over the text until closed.
  frameShortCuts = objectNamed(new QFrame(this), "frameShortCuts");
  frameShortCuts->setFrameShape(QFrame::Box);
  frameShortCuts->setAutoFillBackground(true);
  auto *pane = new QVBoxLayout(frameShortCuts);
  txtShortcuts = objectNamed(new QPlainTextEdit(frameShortCuts), "txtShortcuts");
  txtShortcuts->setReadOnly(true);
  txtShortcuts->setPlainText(shortcutLines());
  cmdCloseWindow = objectNamed(new QPushButton(QStringLiteral("Close &window"), frameShortCuts), "cmdCloseWindow");
  cmdCloseWindow->setAutoDefault(false);
  pane->addWidget(txtShortcuts, 1);
  pane->addWidget(cmdCloseWindow);
  connect(cmdCloseWindow, &QPushButton::clicked, this, [this] {
    frameShortCuts->hide();
    focusText();
  });
  frameShortCuts->hide();
}

void frm_RTF_HTM::FinderFindString() {
  // A find of an earlier opening is not selected again.
  findDialogState().resultStart = -1;
  frmFindString::showFor(findTargetOf(ThisTextCtrl, [this](int position) { MovePosToFirstLine(position); }), this);
  focusText();
}

bool frm_RTF_HTM::FinderFindNext() {
  focusText();
  const FindTarget target = findTargetOf(ThisTextCtrl, [this](int position) { MovePosToFirstLine(position); });
  if (FindNextInTarget(target)) return true;
  if (findDialogState().searchActive) close();
  return false;
}

void frm_RTF_HTM::HighlightSelection() {
  if (ThisTextCtrl->selLength() == 0) return;
  ThisTextCtrl->setForeColor(0);
  ThisTextCtrl->setTextBkColor(0x80FFFF);  // red 255, green 255, blue 128
  TextAltered = true;
}

void frm_RTF_HTM::ToggleBold() {
  if (ThisTextCtrl->selLength() == 0) return;
  ThisTextCtrl->setFontBold(ThisTextCtrl->fontBold() == 1 ? 0 : 1);
  TextAltered = true;
}

void frm_RTF_HTM::ToggleItalic() {
  if (ThisTextCtrl->selLength() == 0) return;
  ThisTextCtrl->setFontItalic(ThisTextCtrl->fontItalic() == 1 ? 0 : 1);
  TextAltered = true;
}

void frm_RTF_HTM::ToggleUnderline() {
  if (ThisTextCtrl->selLength() == 0) return;
  ThisTextCtrl->setFontUnderline(ThisTextCtrl->fontUnderline() == 1 ? 0 : 1);
  TextAltered = true;
}

void frm_RTF_HTM::RemoveAttributes() {
  if (ThisTextCtrl->selLength() == 0) return;
  ThisTextCtrl->setFontBold(0);
  ThisTextCtrl->setFontItalic(0);
  ThisTextCtrl->setFontStrikethru(0);
  ThisTextCtrl->setFontUnderline(0);
  ThisTextCtrl->setBaseLine(0);
  ThisTextCtrl->setForeColor(0);
  ThisTextCtrl->setTextBkColor(0xFFFFFF);
  TextAltered = true;
}

}  // namespace vh
