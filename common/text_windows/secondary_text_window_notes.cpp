// The clipboard viewer's form of the secondary text window: the topical
// notes or a new text in a small word-processing window with menus, a tool
// bar and a key table of its own.  The text, its loading and saving, the
// closing question and the place kept are the window's own.

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/secondary_text_window_keys.h"

namespace vh {
namespace {

QIcon notesButtonIcon(QLatin1String name) {
  struct Picture {
    const char *button, *theme;
    QStyle::StandardPixmap fallback;
  };
  static const Picture pictures[] = {
      {"cmdExitProg", "application-exit", QStyle::SP_DialogCloseButton},
      {"cmdCentreOnScreen", "zoom-fit-best", QStyle::SP_TitleBarNormalButton},
      {"cmdFileNewButton", "document-new", QStyle::SP_FileIcon},
      {"cmdOpenFile", "document-open", QStyle::SP_DialogOpenButton},
      {"cmdFileSaveButton", "document-save", QStyle::SP_DialogSaveButton},
      {"cmdSaveAs", "document-save-as", QStyle::SP_DriveFDIcon},
      {"cmdPrint", "document-print", QStyle::SP_FileDialogDetailedView},
      {"cmdFind", "edit-find", QStyle::SP_FileDialogContentsView},
      {"cmdFont", "preferences-desktop-font", QStyle::SP_FileDialogInfoView},
      {"cmdCopyButton", "edit-copy", QStyle::SP_FileLinkIcon},
      {"cmdCutButton", "edit-cut", QStyle::SP_TrashIcon},
      {"cmdPasteButton", "edit-paste", QStyle::SP_ArrowDown},
      {"cmdParagraph", "format-justify-left", QStyle::SP_FileDialogListView},
      {"cmdPage", "document-page-setup", QStyle::SP_FileDialogStart},
      {"cmdViewMode", "view-fullscreen", QStyle::SP_TitleBarMaxButton},
      {"cmdExplorer", "system-file-manager", QStyle::SP_DirOpenIcon},
  };
  for (const Picture &p : pictures)
    if (name == QLatin1String(p.button))
      return QIcon::fromTheme(QLatin1String(p.theme), QApplication::style()->standardIcon(p.fallback));
  return {};
}

}  // namespace

void frm_RTF_HTM::buildNotesForm() {
  auto *bar = new QMenuBar(this);
  menuBar = bar;
  static_cast<QVBoxLayout *>(layout())->setMenuBar(bar);
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  auto explorer = [this] { ExploreFolder(QString(), this); };
  auto controlChars = [this] { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  mnuOpen = item(file, QStringLiteral("&Open file"), QStringLiteral("Ctrl+O"), [this] { OpenTextFile(); });
  mnuNew = item(file, QStringLiteral("&New file"), QStringLiteral("Ctrl+N"), [this] { NewText(); });
  file->addSeparator();
  mnuSave = item(file, QStringLiteral("&Save    ( Ctrl-F12 )"), QStringLiteral("Ctrl+S"), [this] { NotesSave(); });
  mnuSaveAs = item(file, QStringLiteral("Sa&ve as    ( Ctrl-Shift-S; F10 )"), QString(), [this] { SaveAs(); });
  file->addSeparator();
  item(file, QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"), explorer);
  item(file, QStringLiteral("&Print text"), QStringLiteral("Ctrl+P"), [this] { printText(); });
  file->addSeparator();
  mnuExit = item(file, QStringLiteral("E&xit    ( Alt-F4 )"), QString(), [this] { close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { FindText(); });
  item(edit, QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [this] { FindAndReplace(); });
  edit->addSeparator();
  item(edit, QStringLiteral("&All fonts    ( Ctrl-0 )"), QString(), [this] { FontDialog(); });
  edit->addSeparator();
  item(edit, QStringLiteral("&Insert table    ( Ctrl-Shift-3 )"), QString(), [this] {
    if (InsertTableDialog::run(*ThisTextCtrl, this)) TextAltered = true;
  });
  item(edit, QStringLiteral("Format &table    ( Ctrl-8 )"), QString(), [this] { TableFormat(); });
  item(edit, QStringLiteral("Text bo&x    ( Ctrl-Shift-B )"), QString(), [this] { insertTextBox(); });
  edit->addSeparator();
  item(edit, QStringLiteral("Paragraph &settings    (Ctrl-4 )"), QString(), [this] { ParagraphFormatting(); });
  item(edit, QStringLiteral("&Bullets / numbering"), QStringLiteral("Ctrl+F5"), [this] { BulletsAndNumbering(); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("&Centre on screen"), QStringLiteral("Ctrl+F2"), [this] { NotesCentreOnMain(); });
  item(view, QStringLiteral("&Page settings    ( Ctrl-7 )"), QString(), [this] { PageSetup(); });
  view->addSeparator();
  item(view, QStringLiteral("&Formatting    ( Ctrl-F3 )"), QString(), controlChars);
  item(view, QStringLiteral("&View mode  ( Alt-F3 )"), QString(), [this] { ToggleViewMode(); });

  // The tool bar: the window's own buttons in place of the shared ones,
  // which stay hidden (a save hides and shows these instead).
  for (QPushButton *b : commandButtons_) b->hide();
  commandButtons_.clear();
  // Picture buttons: the desktop theme's picture, else the style's.
  auto button = [this](const char *name, const QString &tip, auto &&run) {
    const QIcon icon = notesButtonIcon(QLatin1String(name));
    QPushButton *b = addBarButton(name, tip);
    if (icon.isNull())
      b->setText(tip);
    else
      b->setIcon(icon);
    connect(b, &QPushButton::clicked, this, run);
  };
  button("cmdExitProg", QStringLiteral("Exit program"), [this] { close(); });
  button("cmdCentreOnScreen", QStringLiteral("Centre window on screen"), [this] { NotesCentreOnMain(); });
  button("cmdFileNewButton", QStringLiteral("New file"), [this] { NewText(); });
  button("cmdOpenFile", QStringLiteral("Open file"), [this] { OpenTextFile(); });
  button("cmdFileSaveButton", QStringLiteral("Save current text"), [this] { NotesSave(); });
  button("cmdSaveAs", QStringLiteral("Save file as..."), [this] { SaveAs(); });
  button("cmdPrint", QStringLiteral("Print text"), [this] { printText(); });
  button("cmdFind", QStringLiteral("Find string"), [this] { FindText(); });
  button("cmdFont", QStringLiteral("Select font"), [this] { FontDialog(); });
  button("cmdCopyButton", QStringLiteral("Copy selected text"), [this] {
    focusText();
    ThisTextCtrl->copy();
  });
  button("cmdCutButton", QStringLiteral("Move selected text"), [this] {
    focusText();
    ThisTextCtrl->cut();
    TextAltered = true;
  });
  button("cmdPasteButton", QStringLiteral("Paste selected text"), [this] {
    focusText();
    ThisTextCtrl->paste();
    TextAltered = true;
  });
  button("cmdParagraph", QStringLiteral("Paragraph settings"), [this] { ParagraphFormatting(); });
  button("cmdPage", QStringLiteral("Page settings"), [this] { PageSetup(); });
  button("cmdViewMode", QStringLiteral("View mode"), [this] { ToggleViewMode(); });
  button("cmdExplorer", QStringLiteral("Windows Explorer"), explorer);
  TXStatusBar1->setCaptions(QStringLiteral("Line "), QStringLiteral("Col "), QStringLiteral("Section "),
                            QStringLiteral("Page "));
  // A notice of a running save still shows after the buttons.
  picToolbar->layout()->removeWidget(lblFileName);
  picToolbar->layout()->addWidget(lblFileName);
}

TextWindowPrinter &textWindowPrinter() {
  static TextWindowPrinter printer;
  return printer;
}

void setTextWindowPrinter(TextWindowPrinter printer) { textWindowPrinter() = std::move(printer); }

namespace {
QHash<QString, TextWindowPrinter> &textWindowTools() {
  static QHash<QString, TextWindowPrinter> tools;
  return tools;
}
}  // namespace

void setTextWindowTool(const QString &name, TextWindowPrinter handler) {
  if (handler)
    textWindowTools().insert(name, std::move(handler));
  else
    textWindowTools().remove(name);
}

void runTextWindowTool(const QString &name, frm_RTF_HTM &window) {
  const TextWindowPrinter tool = textWindowTools().value(name);
  if (!tool) return ShowOptionNotAvailable();
  tool(window);
}

bool hasTextWindowTool(const QString &name) { return textWindowTools().contains(name); }

void frm_RTF_HTM::printText() {
  if (!textWindowPrinter()) return ShowOptionNotAvailable();
  textWindowPrinter()(*this);
  focusText();
}

void frm_RTF_HTM::insertTextBox() {
  // A framed box at the caret, the caret inside it; the text goes on in the
  // line after it.  It is the control's text frame, as wide as the page's
  // text and growing with what is typed into it, so that a save as RTF
  // keeps it: a frame of Qt's alone would be dropped by the save.
  TextControl &t = *ThisTextCtrl;
  TextControl::TextFrameSpec box;
  box.distanceLeft = 180;
  box.distanceTop = 200;
  box.distanceRight = 180;
  box.distanceBottom = 180;
  box.style = 3;
  const int column = t.pageWidth() - t.pageMarginL() - t.pageMarginR();
  box.width = column > 1440 ? column : 3000;
  box.height = 0;
  if (t.textFrameInsert(box)) TextAltered = true;
  focusText();
}

bool frm_RTF_HTM::NotesSave() {
  // A text whose name holds "Untitled" has never been given a name.
  if (FilePath.contains(QLatin1String("Untitled"))) return SaveAs();
  return Save();
}

void frm_RTF_HTM::NotesCentreOnMain() {
  if (isMaximized()) showNormal();
  const QWidget *main = Host::current().mainWindow();
  if (!main) return;
  applyPlacement(this, centredOver(placementOf(main), 0.95));
}

bool formKey(frm_RTF_HTM &w, int key, int s) {
  using namespace vh::shift;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  enum : int { kA = 65, kB = 66, kS = 83, k0 = 48, k4 = 52, k7 = 55, k8 = 56, kF3 = 114 };
  if (is(k0, Ctrl)) {
    w.FontDialog();
  } else if (is(k4, Ctrl)) {
    w.ParagraphFormatting();
  } else if (is(k7, Ctrl)) {
    w.PageSetup();
  } else if (is(k8, Ctrl)) {
    w.TableFormat();
  } else if (is(kB, Ctrl | Shift)) {
    w.insertTextBox();
  } else if (is(kF3, Ctrl)) {
    w.ThisTextCtrl->setControlChars(!w.ThisTextCtrl->controlChars());
  } else if (is(kF3, Alt)) {
    w.ToggleViewMode();
  } else if (is(kS, Alt)) {
    w.TransposeCharacters();
  } else if (is(kA, Ctrl)) {
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(-1);
  } else {
    return false;
  }
  return true;
}

void frm_RTF_HTM::notesKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  enum : int { kB = 66, kC = 67, kD = 68, kI = 73, kS = 83, kU = 85, kV = 86, kX = 88 };
  enum : int { kF1 = 112, kF9 = 120, kF10 = 121, kF12 = 123 };
  auto toggle = [this](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
    (ThisTextCtrl->*set)((ThisTextCtrl->*get)() ? 0 : 1);
    TextAltered = true;
  };
  if (is(kF12, Ctrl)) {
    NotesSave();
  } else if (is(kS, Ctrl | Shift) || key == kF10) {
    SaveAs();
  } else if (is(kX, Ctrl)) {
    focusText();
    ThisTextCtrl->cut();
    TextAltered = true;
  } else if (is(kV, Ctrl)) {
    focusText();
    ThisTextCtrl->paste();
    TextAltered = true;
  } else if (is(kC, Ctrl)) {
    focusText();
    ThisTextCtrl->copy();
  } else if (formKey(*this, key, s)) {
    // taken by the keys both forms share
  } else if (is(kB, Alt)) {
    toggle(&TextControl::fontBold, &TextControl::setFontBold);
  } else if (is(kU, Alt) || is(kU, Ctrl | Shift)) {
    toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline);
  } else if (is(kI, Alt) || is(kI, Ctrl | Shift)) {
    toggle(&TextControl::fontItalic, &TextControl::setFontItalic);
  } else if (is(vk::Home, Ctrl | Shift)) {
    PlainCharacterFormatting();
  } else if (is(kD, Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is(kX, Ctrl | Alt) || is(kF9, Ctrl | Shift)) {
    ExploreFolder(QString(), this);
  } else if (is(kF1, Ctrl)) {
    RunSmallExplorer(QString());
  } else {
    return;
  }
  vkCode = 0;
}

}  // namespace vh
