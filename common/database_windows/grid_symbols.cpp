#include "common/database_windows/grid_symbols.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"

namespace vh {

const QStringList &gridSymbolEntries() {
  static const QStringList entries = [] {
    // Windows-1252 codes, in the list's order.
    static const int codes[] = {196, 228, 214, 246, 220, 252, 223, 140, 156, 205, 237, 201, 233, 193, 225, 211, 243, 218,
                                250, 221, 253, 204, 236, 200, 232, 192, 224, 210, 242, 217, 249, 206, 238, 202, 234, 194,
                                226, 212, 244, 219, 251, 195, 227, 213, 245, 207, 239, 203, 235, 159, 255, 197, 229, 216,
                                248, 198, 230, 199, 231, 209, 241, 138, 154, 208, 240, 222, 254, 161, 191};
    QStringList list;
    for (int code : codes) {
      // The three codes below 160 that are not Latin-1.
      const char16_t c = code == 140 ? u'\u0152' : code == 156 ? u'\u0153' : code == 159 ? u'\u0178'
                       : code == 138 ? u'\u0160' : code == 154 ? u'\u0161' : char16_t(code);
      list << QStringLiteral("   ") + QChar(c);
    }
    return list;
  }();
  return entries;
}

frmGridSymbols::frmGridSymbols(int position, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGridSymbols"));
  setWindowTitle(QString());
  lstSymbols = objectNamed(new QListWidget(this), "lstSymbols");
  lstSymbols->addItems(gridSymbolEntries());
  QFont f(QStringLiteral("Cambria"));
  f.setPointSizeF(15.75);
  lstSymbols->setFont(f);
  cmdInsert = objectNamed(new QPushButton(QStringLiteral("In&sert"), this), "cmdInsert");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdInsert->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstSymbols, 1);
  layout->addLayout(buttons);
  const int at = position >= 0 && position < lstSymbols->count() ? position : 0;
  lstSymbols->setCurrentRow(at);
  connect(cmdInsert, &QPushButton::clicked, this, &frmGridSymbols::Insert);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstSymbols, &QListWidget::itemDoubleClicked, this, &frmGridSymbols::Insert);
  lstSymbols->installEventFilter(this);
  resize(200, 420);
  lstSymbols->setFocus();
}

void frmGridSymbols::Insert() {
  const int row = lstSymbols->currentRow();
  if (row < 0) return;
  chosen = lstSymbols->item(row)->text().mid(3);
  chosenPosition = row;
  accept();
}

bool frmGridSymbols::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSymbols && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QLatin1String("-")) {
      Insert();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString frmGridSymbols::showModal(int *position, QWidget *parent) {
  frmGridSymbols window(position ? *position : 0, parent);
  runModal(window);
  if (position && window.chosenPosition >= 0) *position = window.chosenPosition;
  return window.chosen;
}

namespace {

bool isTextEditor(QWidget *w) {
  return qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
}

// The cell editor the grid has open on its current cell, or null.  Asked
// of the view, not of the focus: the editor may be open while the focus
// is elsewhere, and a closed one is no longer the view's.
QWidget *openCellEditor(QTableView *view) {
  const QModelIndex current = view->currentIndex();
  if (QWidget *w = current.isValid() ? view->indexWidget(current) : nullptr) {
    if (isTextEditor(w)) return w;
    for (QWidget *child : w->findChildren<QWidget *>())
      if (isTextEditor(child)) return child;
  }
  QWidget *focus = QApplication::focusWidget();
  if (!focus || !view->viewport()->isAncestorOf(focus)) return nullptr;
  return isTextEditor(focus) ? focus : nullptr;
}

template <class Edit>
void replaceInEdit(Edit *edit, int start, int length, const QString &text) {
  QTextCursor c = edit->textCursor();
  const int last = int(edit->document()->characterCount() - 1);
  c.setPosition(std::clamp(start, 0, last));
  c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
  c.insertText(text);
  edit->setTextCursor(c);
}

}  // namespace

CellEditorPlace cellEditorPlace(QTableView *view) {
  CellEditorPlace place;
  QWidget *editor = openCellEditor(view);
  if (auto *line = qobject_cast<QLineEdit *>(editor)) {
    place.start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    place.length = line->hasSelectedText() ? int(line->selectedText().size()) : 0;
  } else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
    const QTextCursor c = plain->textCursor();
    place.start = c.selectionStart();
    place.length = c.selectionEnd() - c.selectionStart();
  } else if (auto *rich = qobject_cast<QTextEdit *>(editor)) {
    const QTextCursor c = rich->textCursor();
    place.start = c.selectionStart();
    place.length = c.selectionEnd() - c.selectionStart();
  }
  return place;
}

void insertIntoCellEditor(QTableView *view, CellEditorPlace &place, const QString &text) {
  // The window that chose the text took the focus, and the grid closes
  // (and later deletes) a cell editor that loses it, its text given to the
  // row in edit: the cell is opened again, which selects all of its text,
  // and the kept place is put back before the text goes in.
  QWidget *editor = openCellEditor(view);
  if (!editor) {
    view->edit(view->currentIndex());
    editor = openCellEditor(view);
  }
  if (auto *line = qobject_cast<QLineEdit *>(editor)) {
    const int size = int(line->text().size());
    const int start = std::clamp(place.start, 0, size);
    line->setSelection(start, std::clamp(place.length, 0, size - start));
    line->insert(text);
    place = {line->cursorPosition(), 0};
  } else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
    replaceInEdit(plain, place.start, place.length, text);
    place = {plain->textCursor().position(), 0};
  } else if (auto *rich = qobject_cast<QTextEdit *>(editor)) {
    replaceInEdit(rich, place.start, place.length, text);
    place = {rich->textCursor().position(), 0};
  }
}

void InsertGridSymbol(QTableView *view, bool selectionStops, int *position, QWidget *parent) {
  CellEditorPlace place = cellEditorPlace(view);
  if (place.length > 0 && selectionStops) return;
  // A selection let go keeps the caret at its start.
  place.length = 0;
  if (auto *line = qobject_cast<QLineEdit *>(openCellEditor(view))) line->deselect();
  const QString symbol = frmGridSymbols::showModal(position, parent);
  if (symbol.isEmpty()) return;
  insertIntoCellEditor(view, place, symbol);
}

}  // namespace vh
