#include "text_database/edit_window/edit_window.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/html_codes.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "text_database/edit_window/edit_window_keys.h"
#include "text_database/edit_window/find_string_window.h"
#include "text_database/edit_window/markup_tools.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

namespace {

// The lister is the program's one file window: an open asks for any file,
// a save names the file the lister's overwrite question asks about.
std::optional<QString> pickThroughLister(const TextWindowPick &pick) {
  // The text window's own open asks in this program's words.
  const bool textOpen = !pick.save && pick.title == QLatin1String("Load text file");
  return AskListerForFile(Host::current().mainWindow(),
                          textOpen || pick.commonDialog ? QStringLiteral("*.*") : pick.pattern,
                          textOpen ? QStringLiteral("Load a file into text window") : pick.title, pick.save,
                          pick.proposed);
}

}  // namespace

void SetBackgroundColours(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  QPalette palette = t.editor()->palette();
  const long current = colourValue(palette.color(QPalette::Base));
  // A cancel is no error: the present colour is applied again.
  long chosen = PickColour(&w, true, current);
  if (chosen < 0) chosen = current;
  palette.setColor(QPalette::Base, colourFromValue(chosen));
  t.editor()->setPalette(palette);
  t.setTextBkColor(chosen);
}

namespace {

// "&Info on file" in this program's words: a saved file's size is told in
// bytes.
void showCabinetFileInformation(frm_RTF_HTM &w) {
  const QDateTime now = QDateTime::currentDateTime();
  const ClosingFileFacts facts = closingFileFacts(w.FilePath, now);
  const QFileInfo info(w.FilePath);
  const QString size = !w.FilePath.isEmpty() && info.isFile() ? facts.sizeText + QStringLiteral(" bytes") : facts.sizeText;
  Host::current().setValue(QStringLiteral("FileInfoTexts"),
                           QStringList{facts.fileName, facts.dateText, size, facts.folder, facts.nowTime,
                                       formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))});
  Host::current().showFileInformation();
  w.ThisTextCtrl->editor()->setFocus();
}

void buildCabinetForm(frm_RTF_HTM &w) {
  auto *bar = new QMenuBar(&w);
  w.menuBar = bar;
  static_cast<QVBoxLayout *>(w.layout())->setMenuBar(bar);
  auto focus = [&w] { w.ThisTextCtrl->editor()->setFocus(); };
  auto item = [&w](QMenu *menu, const QString &caption, const QString &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(a, &QAction::triggered, &w, run);
    return a;
  };
  Host &h = Host::current();

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  w.mnuOpen = item(file, QStringLiteral("&Open text file"), QStringLiteral("Ctrl+O"), [&w] { w.OpenTextFile(); });
  w.mnuNew = item(file, QStringLiteral("&New text"), QStringLiteral("Ctrl+N"), [&w] { w.NewText(); });
  w.mnuSave = item(file, QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), [&w] { w.Save(); });
  w.mnuSaveAs = item(file, QStringLiteral("Sa&ve as... "), QStringLiteral("Ctrl+F12"), [&w] { w.SaveAs(); });
  w.mnuInfo = item(file, QStringLiteral("&Info on file"), QStringLiteral("Ctrl+I"), [&w] { showCabinetFileInformation(w); });
  w.mnuExit = item(file, QStringLiteral("E&xit    ( Alt--F4 )"), QString(), [&w] { w.close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  QAction *find = item(edit, QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"),
                       [&w] { frmFindString::showFor(*w.ThisTextCtrl, &w); });
  QAction *replace =
      item(edit, QStringLiteral("Find and &replace"), QStringLiteral("Ctrl+R"), [&w] { w.FindAndReplace(); });
  QAction *copyPaste = item(edit, QStringLiteral("Copy-&Paste"), QStringLiteral("F12"), [&w] { w.CopyPaste(); });
  QAction *wordList = item(edit, QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [&w, &h] {
    // The list's "&Find string in text" searches this text.
    h.setValue(QStringLiteral("WordListText"), QVariant::fromValue<QObject *>(w.ThisTextCtrl));
    w.WordListCommand();
    h.setValue(QStringLiteral("WordListText"), QVariant());
  });
  QAction *align = item(edit, QStringLiteral("&Align and indent"), QStringLiteral("Ctrl+F2"), [&w, &h, focus] {
    h.setValue(QStringLiteral("IndentMode"), 0);
    h.setValue(QStringLiteral("AlignIndentTarget"), QVariant::fromValue<QObject *>(w.ThisTextCtrl));
    h.showAlignIndentDialog();
    h.setValue(QStringLiteral("AlignIndentTarget"), QVariant());
    // "&Units" of its tab width window may have changed the ruler's unit.
    w.SetRulerUnits();
    focus();
  });
  item(edit, QStringLiteral("&Unicode characters"), QStringLiteral("Ctrl+U"), [&w, &h, focus] {
    h.setValue(QStringLiteral("TargetFontSize"), w.ThisTextCtrl->fontSize());
    h.setValue(QStringLiteral("CallerCode"), 1);
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(w.ThisTextCtrl));
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
    focus();
  });
  item(edit, QStringLiteral("AS&CII table"), QStringLiteral("Shift+F6"), [&w, &h, focus] {
    h.setValue(QStringLiteral("SymbolTarget"), 3);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(w.ThisTextCtrl));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    w.TextAltered = true;
    focus();
  });
  item(edit, QStringLiteral("Sym&bols"), QStringLiteral("F3"), [&w, &h, focus] {
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(w.ThisTextCtrl));
    h.showSymbolsWindow();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    focus();
  });
  QAction *fonts = item(edit, QStringLiteral("F&onts"), QStringLiteral("F4"), [&w] { w.FontsCommand(); });
  QAction *paragraph =
      item(edit, QStringLiteral("Paragrap&h formatting"), QStringLiteral("F5"), [&w] { w.ParagraphFormatting(); });
  QAction *bullets =
      item(edit, QStringLiteral("Bu&llets and numbering"), QStringLiteral("Ctrl+F5"), [&w] { w.BulletsAndNumbering(); });
  QAction *htmlCode = item(edit, QStringLiteral("Get &HTML code"), QStringLiteral("Ctrl+H"), [&w] {
    if (CabinetWrapInHtmlCode(*w.ThisTextCtrl, &w)) w.TextAltered = true;
  });
  // Ctrl+Alt+L wraps too; it places no window here.
  htmlCode->setShortcuts({QKeySequence(QStringLiteral("Ctrl+H")), QKeySequence(QStringLiteral("Ctrl+Alt+L"))});
  item(edit, QStringLiteral("Convert HT&ML to formatting"), QStringLiteral("Ctrl+M"), [&w] { w.DoConvertHTML(); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  QAction *zoomIn = item(view, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"), QString(), [&w] { w.DoThisZoomIn(); });
  QAction *zoomOut = item(view, QStringLiteral("Zoom &out    ( Ctrl+NumMinus )"), QString(), [&w] { w.DoThisZoomOut(); });
  QAction *pageSetup = item(view, QStringLiteral("Page set&up"), QStringLiteral("F6"), [&w] { w.PageSetup(); });
  QAction *viewMode = item(view, QStringLiteral("&View mode    ( Alt-F3 )"), QString(), [&w] { w.ToggleViewMode(); });
  QAction *controlChars = item(view, QStringLiteral("&Control characters"), QStringLiteral("Ctrl+F3"),
                               [&w] { w.ThisTextCtrl->setControlChars(!w.ThisTextCtrl->controlChars()); });
  item(view, QStringLiteral("Set co&lours"), QStringLiteral("Ctrl+L"), [&w] { SetBackgroundColours(w); });

  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  item(misc, QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [&w, focus] {
    // The text's own folder; a text without one, the current folder.
    const QString folder = w.FilePath.contains(QLatin1Char('/')) ? QFileInfo(w.FilePath).absolutePath() : QString();
    ExploreFolder(folder, &w);
    focus();
  });
  item(misc, QStringLiteral("Insert &date"), QStringLiteral("Ctrl+D"), [&w] { w.InsertDate(); });
  item(misc, QStringLiteral("Show time and date"), QStringLiteral("F11"), [&h, focus] {
    h.showClock();
    focus();
  });

  // The tool bar, in its order from the left, each button with its tip.
  struct Button {
    QPushButton *button;
    QAction *action;
    const char *tip;
  };
  const Button buttons[] = {
      {w.cmdExit, w.mnuExit, "Exit text editor"},
      {w.cmdCentreOnScreen, nullptr, "Centre window on screen"},
      {w.cmdNew, w.mnuNew, "Start new text"},
      {w.cmdOpen, w.mnuOpen, "Open file on disk"},
      {w.cmdSave, w.mnuSave, "Save text to disk"},
      {w.cmdSaveAs, w.mnuSaveAs, "Save text as ..."},
      {w.cmdInfo, w.mnuInfo, "Info on file"},
      {w.cmdViewAndPaste, copyPaste, "View Windows clipboard and paste to text"},
      {w.cmdFind, find, "Find string in text"},
      {w.cmdReplace, replace, "Find string in text"},
      {w.cmdFonts, fonts, "Specify font"},
      {w.cmdBulletsNumbering, bullets, "Bullets/numbering (Ctrl-F5)"},
      {w.cmdParagraph, paragraph, "Paragraph dialog (Ctrl-4)"},
      {w.cmdPageSetup, pageSetup, "Page setup (Ctrl-7)"},
      {w.cmdAlign, align, "Text alignment"},
      {w.cmdViewMode, viewMode, "View mode"},
      {w.cmdFormatting, controlChars, "Show control characters"},
      {w.cmdWordList, wordList, "Open list of shortcuts"},
      {w.cmdZoomOut, zoomOut, "Zoom out"},
      {w.cmdZoomIn, zoomIn, "Zoom in"},
  };
  QList<QPushButton *> order;
  for (const Button &b : buttons) {
    b.button->setToolTip(QLatin1String(b.tip));
    if (b.action) QObject::connect(b.button, &QPushButton::clicked, b.action, &QAction::trigger);
    order << b.button;
  }
  QObject::connect(w.cmdCentreOnScreen, &QPushButton::clicked, &w, [&w] { w.NotesCentreOnMain(); });
  w.keepCommandButtons(order);
  w.InstallFieldTips();
  w.formKeyTable = [&w](int &vkCode, int &shift) { cabinetTextKeyDown(w, vkCode, shift); };
  // The caption names the text's file and nothing else.
  w.pathCaption = true;
  w.plainTypeOnly = true;
  // A file loaded that names no margins of its own is laid out with narrow
  // ones, a sixth of an inch.
  w.loadedFileMargins = 240;
}

}  // namespace

void installEditWindow(Host &host) {
  registerTextWindowForm(QLatin1String(kEditWindowForm), buildCabinetForm);
  host.setValue(QStringLiteral("TextWindowForm"), QLatin1String(kEditWindowForm));
  setTextWindowPicker(pickThroughLister);
  SetHtmlMarkupConversion(CabinetConvertHtmlMarkup);
  host.setValue(QStringLiteral("HtmlCodesForm"), 1);
  host.setValue(QStringLiteral("SmallCapsKeepCase"), 1);
  host.setValue(QStringLiteral("FramesSayOutOfRange"), 1);
  // Enter in the tab width box applies the width and closes, as "&Apply".
  setTabWidthEnterCloses(true);
}

void uninstallEditWindow() {
  setTabWidthEnterCloses(false);
  SetHtmlMarkupConversion({});
  setTextWindowPicker({});
  registerTextWindowForm(QLatin1String(kEditWindowForm), {});
}

void ShowTextEditWindow(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), 1);
  h.setValue(QStringLiteral("TextWindowFile"), QString());
  frm_RTF_HTM::showModal(owner);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
}

}  // namespace vh::cabinet
