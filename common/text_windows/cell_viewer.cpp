#include "common/text_windows/cell_viewer.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/storage_area_text.h"

namespace vh {

namespace {
constexpr int kCellViewerCallerCode = -8;

// Leaves the cell's text at the caret.
void insertAtCaret(QPlainTextEdit *box, const QString &text) { box->textCursor().insertText(text); }

}  // namespace

QString cellTextOfBox(const QPlainTextEdit &box, const QString &cellText) {
  // The box's plain text would give a no-break space as a blank and a line
  // separator as a break: its raw text keeps every character, and only its
  // paragraph ends are the cell's line breaks.
  // A cell of LF or CR breaks alone keeps them; any other gets CR LF.
  return box.document()->toRawText().replace(QChar::ParagraphSeparator, plainTextLineEnd(cellText));
}

CellViewerKept &cellViewerKeptForRun() {
  static CellViewerKept kept;
  return kept;
}

void takeCellViewerSettings(CellViewerValues &values, const PositionalSettings &settings,
                            const CellViewerLines &lines) {
  values.fontName = settings.text(lines.fontName);
  values.fontSize = int(settings.number(lines.fontSize));
  values.left = int(settings.number(lines.left));
  values.top = int(settings.number(lines.top));
  values.width = int(settings.number(lines.width));
  values.height = int(settings.number(lines.height));
}

void keepCellViewerSettings(const CellViewerValues &values, PositionalSettings &settings,
                            const CellViewerLines &lines) {
  settings.setValue(lines.fontName, values.fontName);
  settings.setValue(lines.fontSize, values.fontSize);
  settings.setValue(lines.left, values.left);
  settings.setValue(lines.top, values.top);
  settings.setValue(lines.width, values.width);
  settings.setValue(lines.height, values.height);
}

void takeKeptCellViewerPlace(CellViewerValues &values) {
  const CellViewerKept &k = cellViewerKeptForRun();
  values.left = k.left;
  values.top = k.top;
  values.width = k.width;
  values.height = k.height;
}

void keepCellViewerPlace(const CellViewerValues &values) {
  CellViewerKept &k = cellViewerKeptForRun();
  k.left = values.left;
  k.top = values.top;
  k.width = values.width;
  k.height = values.height;
}

frmViewCell::frmViewCell(CellViewerValues &values, QWidget *mainWindow, QWidget *parent)
    : QDialog(parent), values_(values) {
  setObjectName(QStringLiteral("frmViewCell"));
  setWindowTitle(QString());
  auto *menuBar = new QMenuBar(this);
  QMenu *fileMenu = menuBar->addMenu(QStringLiteral("&File"));
  QMenu *editMenu = menuBar->addMenu(QStringLiteral("&Edit"));
  QMenu *moreMenu = menuBar->addMenu(QStringLiteral("&More"));
  auto *row = new QHBoxLayout;
  row->setSpacing(2);
  struct Aid {
    QToolButton **button;
    const char *name, *tip, *caption, *shortcut;
    QStyle::StandardPixmap icon;
    QMenu *menu;
  };
  const Aid aids[] = {
      {&cmdExit, "cmdExit", "Close this window", "E&xit", "Ctrl+Q", QStyle::SP_DialogCloseButton, fileMenu},
      {&cmdWriteBack, "cmdWriteBack", "Write back changes", "&Write back changes", "F12", QStyle::SP_DialogSaveButton, editMenu},
      {&cmdOk, "cmdOk", "Just continue", "&Just continue", "F9", QStyle::SP_DialogOkButton, editMenu},
      {&cmdClipboard, "cmdClipboard", "Clipboard", "Clip&board", "Ctrl+B", QStyle::SP_FileDialogContentsView, editMenu},
      {&cmdWordList, "cmdWordList", "Word list", "&Wordlist", "Ctrl+K", QStyle::SP_FileDialogListView, moreMenu},
      {&cmdDateTime, "cmdDateTime", "Insert date and/or time", "&Insert date/time", "Ctrl+I",
       QStyle::SP_FileDialogInfoView, moreMenu},
      {&cmdAsciiBox, "cmdAsciiBox", "Table of Ascii characters", "&Ascii table", "Shift+F6",
       QStyle::SP_FileDialogDetailedView, moreMenu},
      {&cmdElements, "cmdElements", "Insert style element", "St&yle elements", "Ctrl+Y", QStyle::SP_DirIcon, moreMenu},
      {&cmdFonts, "cmdFonts", "Specify font for text box", "Set fon&t", "Ctrl+T", QStyle::SP_DesktopIcon, moreMenu},
      {&cmdHTML, "cmdHTML", "Get HTML code", "Get& HTML code", "Ctrl+H", QStyle::SP_ComputerIcon, moreMenu},
  };
  for (const Aid &a : aids) {
    auto *b = objectNamed(new QToolButton(this), a.name);
    b->setToolTip(QLatin1String(a.tip));
    b->setIcon(style()->standardIcon(a.icon));
    b->setAutoRaise(true);
    *a.button = b;
    row->addWidget(b);
    QAction *item = a.menu->addAction(QLatin1String(a.caption));
    item->setObjectName(QLatin1String("mnu_") + QLatin1String(a.name + 3));
    item->setShortcut(QKeySequence(QLatin1String(a.shortcut)));
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, b, &QToolButton::click);
  }
  row->addStretch(1);
  txtCurrentCell = objectNamed(new QPlainTextEdit(this), "txtCurrentCell");
  txtCurrentCell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtCurrentCell->installEventFilter(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  const int margin = twipsToPixels(120);
  layout->setContentsMargins(margin, 4, margin, margin);
  layout->addLayout(row);
  layout->addWidget(txtCurrentCell, 1);

  connect(cmdExit, &QToolButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdWriteBack, &QToolButton::clicked, this, [this] { cmdWriteBack_Click(); });
  connect(cmdOk, &QToolButton::clicked, this, [this] { cmdOk_Click(); });
  // The clipboard viewer answers this caller with 1 and leaves the
  // clipboard's text to the cell, which types it over the selection.
  connect(cmdClipboard, &QToolButton::clicked, this, [this] {
    if (showClipboardViewerFor(kCellViewerCallerCode) == 1) {
      const QString text = QApplication::clipboard()->text();
      if (!text.isEmpty()) txtCurrentCell->insertPlainText(text);
    }
    txtCurrentCell->setFocus();
  });
  // The writing aids: the shared windows through the host, each typing
  // over the selection of the cell's box.
  connect(cmdWordList, &QToolButton::clicked, this, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("CallerCode"), -8);
    h.setValue(QStringLiteral("WordListPick"), QString());
    h.showWordList();
    h.setValue(QStringLiteral("CallerCode"), 0);
    const QString word = h.value(QStringLiteral("WordListPick")).toString();
    if (!word.isEmpty()) txtCurrentCell->insertPlainText(word);
    txtCurrentCell->setFocus();
  });
  connect(cmdDateTime, &QToolButton::clicked, this, [this] {
    Host &h = Host::current();
    h.DialogResult = 0;
    h.showDateFormatChooser();
    if (h.DialogResult == 1) txtCurrentCell->insertPlainText(h.value(QStringLiteral("DateText")).toString());
    h.DialogResult = 0;
    txtCurrentCell->setFocus();
  });
  connect(cmdAsciiBox, &QToolButton::clicked, this, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolTarget"), -8);
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtCurrentCell));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    h.setValue(QStringLiteral("SymbolTarget"), 0);
    txtCurrentCell->setFocus();
  });
  connect(cmdElements, &QToolButton::clicked, this, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtCurrentCell));
    h.showSymbolsWindow();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
    txtCurrentCell->setFocus();
  });
  connect(cmdFonts, &QToolButton::clicked, this, [this] {
    Host &h = Host::current();
    h.setValue(QStringLiteral("QuickFontApplied"), 0);
    h.setValue(QStringLiteral("CurrentFontInfo"),
               QStringList{txtCurrentCell->font().family(), QString::number(txtCurrentCell->font().pointSize())});
    h.showQuickFontDialog();
    if (h.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
      QFont f = txtCurrentCell->font();
      const QString name = h.value(QStringLiteral("QuickFontName")).toString();
      const int size = h.value(QStringLiteral("QuickFontSize")).toInt();
      if (!name.isEmpty()) {
        f.setFamily(name);
        values_.fontName = name;
      }
      if (size > 0) {
        f.setPointSize(size);
        values_.fontSize = size;
      }
      txtCurrentCell->setFont(f);
    }
    ClearFontStyleFlags();
    txtCurrentCell->setFocus();
  });
  connect(cmdHTML, &QToolButton::clicked, this, [this] {
    WrapPlainInHtmlCode(*txtCurrentCell, this);
    txtCurrentCell->setFocus();
  });
  connect(txtCurrentCell, &QPlainTextEdit::textChanged, this, [this] {
    if (loading_ || altered_) return;
    altered_ = true;
    setWindowTitle(windowTitle() + QLatin1String(kCellAlteredCaption));
  });

  // Opening: the font, the text, the kept place fitted into the work area.
  QFont f = txtCurrentCell->font();
  if (!values_.fontName.isEmpty()) f.setFamily(values_.fontName);
  if (values_.fontSize > 0) f.setPointSize(values_.fontSize);
  txtCurrentCell->setFont(f);
  txtCurrentCell->setPlainText(values_.cellText);
  // A found string is shown selected, so the user sees why the cell opened.
  if (values_.cellSelStart >= 0) {
    QTextCursor c = txtCurrentCell->textCursor();
    const int end = int(txtCurrentCell->document()->characterCount()) - 1;
    // The place is one in the cell's text, where a line break is CR LF;
    // the box holds each break as one character.
    const int breaksBefore = int(values_.cellText.left(values_.cellSelStart).count(QLatin1String("\r\n")));
    const int from = std::min(values_.cellSelStart - breaksBefore, end);
    c.setPosition(from);
    c.setPosition(std::min(from + int(values_.findString.size()), end), QTextCursor::KeepAnchor);
    txtCurrentCell->setTextCursor(c);
  }
  if (const auto area = workAreaOf(this, mainWindow))
    applyPlacement(this, FitFormIntoWorkArea(TwipsRect{values_.left, values_.top, values_.width, values_.height},
                                             *area, false));
  // The keys typed first are the cell's, not the first tool button's
  // (where a Space would close the window).
  txtCurrentCell->setFocus();
  loading_ = false;
}

int frmViewCell::showModal(CellViewerValues &values, QWidget *mainWindow, QWidget *parent) {
  frmViewCell window(values, mainWindow, parent);
  runModal(window);
  return window.status;
}

void frmViewCell::cmdWriteBack_Click() {
  status = kCellWrittenBack;
  // Lines end as the cell's own did (CR LF, as the table files keep them,
  // for a cell that had none).
  values_.cellText = cellTextOfBox(*txtCurrentCell, values_.cellText);
  accept();
}

void frmViewCell::cmdOk_Click() {
  status = 0;
  reject();
}

void frmViewCell::cmdExit_Click() { reject(); }

void frmViewCell::done(int r) {
  const TwipsRect place = placementOf(this);
  values_.left = place.left;
  values_.top = place.top;
  values_.width = place.width;
  values_.height = place.height;
  QDialog::done(r);
}

void frmViewCell::keyPressEvent(QKeyEvent *event) {
  // Esc anywhere in the window follows the text box's rule, so a changed
  // text is not dropped when the focus stands on a button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (!loading_ && !altered_) cmdOk_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmViewCell::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtCurrentCell && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
      // Esc leaves only while nothing was changed: an edit is never lost
      // by a stray key.
      if (!loading_ && !altered_) cmdOk_Click();
      return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && k->key() == Qt::Key_V) {
      cmdClipboard->click();
      return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && k->key() == Qt::Key_L) {
      cmdHTML->click();
      return true;
    }
    if (mods == Qt::ControlModifier && k->key() == Qt::Key_K) {
      cmdWordList->click();
      return true;
    }
    // Shift+Enter would put a line separator into the box, which the cell
    // would keep as a character: it is a line break like Enter.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::ShiftModifier) {
      txtCurrentCell->textCursor().insertBlock();
      return true;
    }
    if (k->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
      insertAtCaret(txtCurrentCell, QStringLiteral("\t"));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
