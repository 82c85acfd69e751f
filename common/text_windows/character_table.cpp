#include "common/text_windows/character_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

constexpr int kTableColumns = 10, kTableRows = 23, kTableFirstCode = 32;
// The cell chosen last, for the program's run.
int gTableRow = -1, gTableColumn = -1;

}  // namespace

QString altKeySequence(int code) {
  if (code < 0) return QString();
  return code < 127 ? QStringLiteral(" Alt+%1 ").arg(code) : QStringLiteral(" Alt+0%1 ").arg(code);
}

bool insertPlainCharacter(QObject *target, const QString &character) {
  if (auto *t = qobject_cast<TextControl *>(target)) {
    t->setSelText(character);
    t->setDataChanged(true);
    return true;
  }
  if (auto *edit = qobject_cast<QTextEdit *>(target)) {
    edit->insertPlainText(character);
    return true;
  }
  if (auto *plain = qobject_cast<QPlainTextEdit *>(target)) {
    plain->insertPlainText(character);
    return true;
  }
  if (auto *line = qobject_cast<QLineEdit *>(target)) {
    line->insert(character);
    return true;
  }
  return false;
}

frmASCIIBox::frmASCIIBox(CharacterTableOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmASCIIBox"));
  setWindowTitle(QStringLiteral("Insert symbols / characters"));
  setMinimumSize(twipsToPixels(6888), twipsToPixels(4000));
  Grid1 = objectNamed(new QTableWidget(kTableRows, kTableColumns, this), "Grid1");
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->hide();
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < kTableColumns; ++c) Grid1->setColumnWidth(c, twipsToPixels(720));
  for (int r = 0; r < kTableRows; ++r)
    for (int c = 0; c < kTableColumns; ++c) {
      const int code = kTableFirstCode + kTableColumns * r + c;
      if (code > 255) continue;
      auto *cell = new QTableWidgetItem(QString(QChar(ansiToUnicode(static_cast<unsigned char>(code)))));
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setData(Qt::UserRole, code);
      Grid1->setItem(r, c, cell);
    }
  cboFont = objectNamed(new QComboBox(this), "cboFont");
  // Empty until a character is chosen: a keystroke shown at opening would
  // belong to no cell of the table.
  lblKeyStroke = objectNamed(new QLabel(this), "lblKeyStroke");
  cmdInsert = objectNamed(new QPushButton(QStringLiteral("&Insert"), this), "cmdInsert");
  cmdMakeDefault = objectNamed(new QPushButton(QStringLiteral("&Make default"), this), "cmdMakeDefault");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *fontLabel = new QLabel(QStringLiteral("&Font:"), this);
  fontLabel->setBuddy(cboFont);
  auto *top = new QHBoxLayout;
  top->addWidget(fontLabel);
  top->addWidget(cboFont, 1);
  top->addWidget(new QLabel(QStringLiteral("Keystroke:"), this));
  top->addWidget(lblKeyStroke);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdMakeDefault);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  if (!options_.makeDefault) cmdMakeDefault->hide();
  if (options_.fontChoice) {
    layout->addLayout(top);
  } else {
    fontLabel->hide();
    cboFont->hide();
    cmdMakeDefault->hide();
    buttons->insertWidget(0, lblKeyStroke, 1);
  }
  layout->addWidget(Grid1, 1);
  layout->addLayout(buttons);

  if (options_.fontChoice) {
    cboFont->addItems(QFontDatabase::families());
    QString font = Host::current().keptValue(QStringLiteral("CharTableFont")).toString();
    if (font.isEmpty()) font = options_.targetFont;
    if (font.isEmpty()) font = QStringLiteral("Arial");
    int at = cboFont->findText(font);
    if (at < 0) {
      // A name no installed font has (a text's font from another machine,
      // "Arial" here) stays the one offered: the character goes in with
      // that name, not the list's first.
      cboFont->insertItem(0, font);
      at = 0;
    }
    cboFont->setCurrentIndex(at);
    showInFont(font);
    connect(cboFont, &QComboBox::activated, this, [this] {
      showInFont(cboFont->currentText());
      Grid1->setFocus();
    });
  }
  connect(cmdInsert, &QPushButton::clicked, this, &frmASCIIBox::pick);
  connect(cmdMakeDefault, &QPushButton::clicked, this, [this] {
    Host::current().keepValue(QStringLiteral("CharTableFont"), Grid1->font().family());
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
  connect(Grid1, &QTableWidget::cellClicked, this, [this] { ShowAltKeyStroke(); });
  Grid1->installEventFilter(this);

  // At the kept place, or centred when it was never kept whole.
  const TwipsRect saved{Host::current().keptValue(QStringLiteral("CharTableWindow.Left"), 0).toInt(),
                        Host::current().keptValue(QStringLiteral("CharTableWindow.Top"), 0).toInt(),
                        Host::current().keptValue(QStringLiteral("CharTableWindow.Width"), 0).toInt(),
                        Host::current().keptValue(QStringLiteral("CharTableWindow.Height"), 0).toInt()};
  if (saved.width < 1201 || saved.height < 1601) {
    // Wide enough for the ten columns beside the grid's scroll bar, which
    // the 23 rows always need.
    const QMargins around = layout->contentsMargins();
    const int columns = Grid1->horizontalHeader()->length() + Grid1->verticalScrollBar()->sizeHint().width() +
                        2 * Grid1->frameWidth() + around.left() + around.right();
    resize(std::max(twipsToPixels(7600), columns), twipsToPixels(6000));
    CentreFormOnScreen(this, parent);
  } else {
    restoreWindowPlacement(this, saved, Host::current().mainWindow());
  }
  // The cell chosen last: this run's, else the one a program keeps.
  if (gTableRow < 0 && Host::current().hasSetting(QStringLiteral("CharTableCell.Row"))) {
    gTableRow = Host::current().setting(QStringLiteral("CharTableCell.Row"), -1).toInt();
    gTableColumn = Host::current().setting(QStringLiteral("CharTableCell.Column"), -1).toInt();
  }
  if (gTableRow >= 0 && gTableColumn >= 0) Grid1->setCurrentCell(gTableRow, gTableColumn);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  if (options_.decorate) options_.decorate(this);
}

void frmASCIIBox::showInFont(const QString &family) {
  QFont f = Grid1->font();
  f.setFamily(family);
  Grid1->setFont(f);
  Grid1->viewport()->update();
}

void frmASCIIBox::ShowAltKeyStroke() {
  QCoreApplication::processEvents();
  const QTableWidgetItem *cell = Grid1->currentItem();
  if (!cell || cell->text().isEmpty()) return;
  lblKeyStroke->setText(altKeySequence(cell->data(Qt::UserRole).toInt()));
}

void frmASCIIBox::pick() {
  const QTableWidgetItem *cell = Grid1->currentItem();
  if (!cell) return;
  ShowAltKeyStroke();
  ChosenCharacter = cell->text();
  gTableRow = Grid1->currentRow();
  gTableColumn = Grid1->currentColumn();
  Host::current().setSetting(QStringLiteral("CharTableCell.Row"), gTableRow);
  Host::current().setSetting(QStringLiteral("CharTableCell.Column"), gTableColumn);
  if (options_.insertInFont)
    options_.insertInFont(ChosenCharacter, cboFont ? cboFont->currentText() : QString());
  else if (options_.insert)
    options_.insert(ChosenCharacter);
  cmdClose->setFocus();
}

bool frmASCIIBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Grid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmASCIIBox::done(int result) {
  const TwipsRect place = placementOf(this);
  Host &h = Host::current();
  h.keepValue(QStringLiteral("CharTableWindow.Left"), place.left);
  h.keepValue(QStringLiteral("CharTableWindow.Top"), place.top);
  h.keepValue(QStringLiteral("CharTableWindow.Width"), place.width);
  h.keepValue(QStringLiteral("CharTableWindow.Height"), place.height);
  QDialog::done(result);
}

QString frmASCIIBox::ask(CharacterTableOptions options, QWidget *parent) {
  frmASCIIBox window(std::move(options), parent);
  runModal(window);
  return window.ChosenCharacter;
}

}  // namespace vh
