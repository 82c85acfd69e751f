#include "corpus/frame/internal_editor.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <QPointer>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>

#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
QPointer<frm_RTF_HTM> &shownEditor() {
  static QPointer<frm_RTF_HTM> editor;
  return editor;
}
}  // namespace

namespace {
QList<QStringList> &nextEditorTable() {
  static QList<QStringList> rows;
  return rows;
}

void insertEditorTable(TextControl &text, const QList<QStringList> &rows) {
  QTextEdit *editor = text.editor();
  editor->setPlainText(QStringLiteral("\n\n"));
  int columns = 0;
  for (const QStringList &row : rows) columns = std::max(columns, int(row.size()));
  if (rows.isEmpty() || columns == 0) return;
  QTextCursor cursor(editor->document());
  cursor.movePosition(QTextCursor::NextBlock);
  QTextTableFormat format;
  format.setColumnWidthConstraints(
      QList<QTextLength>(columns, QTextLength(QTextLength::FixedLength, twipsToPixels(2000))));
  QTextTable *table = cursor.insertTable(int(rows.size()), columns, format);
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) table->cellAt(r, c).firstCursorPosition().insertText(rows[r][c]);
  editor->moveCursor(QTextCursor::Start);
}
}  // namespace

void setNextEditorTable(const QList<QStringList> &rows) { nextEditorTable() = rows; }

TextControl *openEditorText() { return shownEditor() ? shownEditor()->ThisTextCtrl : nullptr; }

namespace {
// The editor's menus as the corpus program has them; the tool-bar buttons
// run the same items.
void buildEditorMenus(frm_RTF_HTM &e) {
  QMenuBar *bar = e.menuBar;
  if (!bar) return;
  bar->clear();
  TextControl *t = e.ThisTextCtrl;
  const auto focus = [t] { t->setFocus(); };
  auto item = [&e](QMenu *menu, const char *caption, const char *key, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    if (*key) {
      a->setShortcut(QKeySequence(QString::fromLatin1(key)));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(a, &QAction::triggered, &e, std::move(run));
    return a;
  };
  auto command = [focus](const char *id) {
    return [focus, id] {
      CorpusCommands::shared().run(QString::fromLatin1(id));
      focus();
    };
  };
  const auto notHere = [focus] {
    Host::current().showOptionUnavailable();
    focus();
  };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  e.mnuOpen = item(file, "&Open file", "Ctrl+O", [&e] { e.OpenTextFile(); });
  e.mnuNew = item(file, "&New file", "Ctrl+N", [&e] { e.NewText(); });
  e.mnuSave = item(file, "&Save", "Ctrl+S", [&e] { e.Save(); });
  e.mnuSaveAs = item(file, "Sa&ve as...    ( Ctrl-Shift-S )", "F12", [&e] { e.SaveAs(); });
  item(file, "&Directory lister", "F2", command("DirectoryLister"));
  e.mnuExit = item(file, "E&xit", "Ctrl+Q", [&e] { e.close(); });
  e.mnuEditFile = nullptr;
  e.mnuInfo = nullptr;

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, "&Undo last steps", "Ctrl+Z", [t, focus] {
    focus();
    t->editor()->undo();
  });
  QAction *find = item(edit, "&Find", "Ctrl+F", [&e] { e.FindAndReplace(); });
  QAction *replace = item(edit, "&Replace", "Ctrl+R", [&e] { e.FindAndReplace(); });
  item(edit, "Select &all", "Ctrl+A", [t] { t->selectAll(); });
  item(edit, "&Copy", "Ctrl+C", [t] { t->editor()->copy(); });
  item(edit, "Cu&t", "Ctrl+X", [&e, t] {
    t->editor()->cut();
    e.TextAltered = true;
  });
  item(edit, "&Paste", "Ctrl+V", [&e, t] {
    t->editor()->paste();
    e.TextAltered = true;
  });
  QAction *winClip = item(edit, "View clip&board / paste text    ( Ctrl-Alt-V )", "", [&e] { e.CopyPaste(); });
  QAction *cumClip = item(edit, "&Goto storage area", "Ctrl+G", [&e] { e.CumulativeClipboard(); });
  item(edit, "&Insert date / time", "Ctrl+D", [&e] { e.InsertDate(); });

  QMenu *format = bar->addMenu(QStringLiteral("F&ormat"));
  QAction *fonts = item(format, "&Font selection    ( Ctrl-1 )", "", [&e] { e.FontDialog(); });
  QAction *paragraph = item(format, "&Paragraph    ( Ctrl-4 )", "", [&e] { e.ParagraphFormatting(); });
  QAction *bullets = item(format, "&Bullets / numbering", "Ctrl+F5", [&e] { e.BulletsAndNumbering(); });
  QAction *pageSetup = item(format, "Page set&up    ( Ctrl-7 )", "", [&e] { e.PageSetup(); });
  // Fields belong to the field windows, which this installation lacks.
  item(format, "&Insert field", "Ctrl+F11", notHere);
  item(format, "&Edit current field", "Ctrl+Shift+F11", notHere);
  item(format, "&List all fields", "Ctrl+Ins", notHere);
  item(format, "&Use window width for text", "Ctrl+Shift+F2",
                        [t] { t->setPageWidth(pixelsToTwips(t->width())); });
  item(format, "&View mode    ( Alt-F3 )", "", [&e] { e.ToggleViewMode(); });
  QAction *controlChars =
      item(format, "Control c&haracters", "Ctrl+F3", [t] { t->setControlChars(!t->controlChars()); });
  item(format, "&Centre screen", "", [&e] { e.CentreOnScreen(); });
  item(format, "Show time and date", "F11", command("ShowClock"));

  QMenu *misc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, "&Help", "F1", command("ContextHelp"));
  item(misc, "Open internal text &editor", "Ctrl+E", command("InternalEditor"));
  item(misc, "Load external &text tool", "Ctrl+J", command("RunTextEditor"));
  item(misc, "&Word processor", "Ctrl+K", command("RunWordProcessor"));
  item(misc, "Clipboard &viewer", "Ctrl+F2", command("RunClipboardViewer"));
  item(misc, "Start &file manager", "Ctrl+F4", command("RunFileManager"));
  item(misc, "Windows E&xplorer", "Ctrl+Shift+F9", command("ExploreCorpusFolder"));
  item(misc, "&Your program", "F9", command("SetMyProgram"));
  item(misc, "&Calculation options    ( Ctrl-Shift-5 )", "", [&e, t] { calculateInText(*t, &e); });
  QObject::connect(t, &TextControl::KeyDown, &e, [&e, t](int &vkCode, int &shiftSum) {
    if (vkCode == '5' && shiftSum == (shift::Ctrl | shift::Shift)) calculateInText(*t, &e);
  });
  item(misc, "R&un calculator", "Ctrl+F8", command("RunCalculator"));
  item(misc, "Show wallpaper", "F7", command("ShowWallpaper"));

  // The buttons follow the new items; those without one here are hidden.
  const std::pair<QPushButton *, QAction *> buttons[] = {
      {e.cmdOpen, e.mnuOpen},   {e.cmdNew, e.mnuNew},         {e.cmdSave, e.mnuSave},
      {e.cmdSaveAs, e.mnuSaveAs}, {e.cmdExit, e.mnuExit},     {e.cmdFind, find},
      {e.cmdReplace, replace},  {e.cmdViewAndPaste, winClip}, {e.cmdClipTmp, cumClip},
      {e.cmdFonts, fonts},      {e.cmdParagraph, paragraph},  {e.cmdBulletsNumbering, bullets},
      {e.cmdPageSetup, pageSetup}, {e.cmdFormatting, controlChars}};
  for (const auto &[button, action] : buttons) {
    if (!button) continue;
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  }
  for (QPushButton *b : {e.cmdEditFile, e.cmdInfo, e.cmdZoomIn, e.cmdZoomOut, e.cmdWordList, e.cmdAlign, e.cmdStructure})
    if (b) b->hide();
  // The view-mode button has no action in this program.
  if (e.cmdViewMode) QObject::disconnect(e.cmdViewMode, &QPushButton::clicked, nullptr, nullptr);
}
}  // namespace

void installInternalEditor(CorpusMainWindow &window) {
  frm_RTF_HTM::setPreparer([](frm_RTF_HTM &editor) {
    shownEditor() = &editor;
    // A table the program hands over is not the user's writing.
    if (!nextEditorTable().isEmpty() && Host::current().value(QStringLiteral("TextWindowMode"), 0).toInt() == 1) {
      insertEditorTable(*editor.ThisTextCtrl, nextEditorTable());
      nextEditorTable().clear();
    }
    buildEditorMenus(editor);
    SharedWindowKeys::install(&editor);
    // Text written in the editor counts as a change of the storage
    // contents, so the exit asks about them.
    QObject::connect(editor.ThisTextCtrl->document(), &QTextDocument::contentsChanged, &editor,
                     [] { storageState().altered = 1; });
  });
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [w] {
    if (w) showInternalEditor(*w, QString());
  });
}

void showInternalEditor(CorpusMainWindow &window, const QString &file) {
  // One editor at a time: Ctrl+E inside it finds it open.
  if (shownEditor()) return;
  const QString before = QDir::currentPath();
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), file.isEmpty() ? QStringLiteral("Untitled.rtf") : file);
  host.setValue(QStringLiteral("TextWindowMode"), file.isEmpty() ? 1 : 0);
  frm_RTF_HTM::showModal(&window);
  shownEditor() = nullptr;
  QDir::setCurrent(before);
}

void showStorageForEditor(CorpusMainWindow &window) {
  if (frmClipTmp::isOpen()) return;
  StorageState &s = storageState();
  const QString deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
  Host::current().setValue(QStringLiteral("ClipDepositText"), QString());
  if (deposit.isEmpty()) {
    s.mode = storagemode::ForEditor;
  } else {
    s.mode = storagemode::AddRtf;
    s.addText = deposit;
  }
  frmClipTmp::showModal(s, window.settings, window.fileDialog, openEditorText() ? openEditorText()->window() : &window,
                        openEditorText());
}

}  // namespace vh::corpus
