#include "word_processor/main_window/structure_chooser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"

namespace vh::scribe {

namespace {
constexpr int kChooserLine = 1066;
constexpr int kRowHeight = 48, kIconColumn = 90, kCaptionColumn = 156;
}  // namespace

const QStringList &structureOperationCaptions() {
  static const QStringList captions = {
      QStringLiteral("Tree structure"),      QStringLiteral("Outline of text"),     QStringLiteral("Enter tree marker"),
      QStringLiteral("Manage sections"),     QStringLiteral("Words in sections"),   QStringLiteral("Total word list"),
      QStringLiteral("Word statistics"),     QStringLiteral("Lines from text"),     QStringLiteral("Gather keywords"),
      QStringLiteral("Keyword marker"),      QStringLiteral("Collect text blocks"), QStringLiteral("Mark text block"),
      QStringLiteral("Text database"),       QStringLiteral("Show help"),           QStringLiteral("Close window"),
  };
  return captions;
}

frmStructureOpSelect::frmStructureOpSelect(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStructureOpSelect"));
  setWindowTitle(QStringLiteral("Structure operations"));
  const QStringList &captions = structureOperationCaptions();
  grdOperations = new QTableWidget(int(captions.size()), 2, this);
  grdOperations->setObjectName(QStringLiteral("grdOperations"));
  grdOperations->horizontalHeader()->hide();
  grdOperations->verticalHeader()->hide();
  grdOperations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdOperations->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdOperations->setSelectionMode(QAbstractItemView::SingleSelection);
  grdOperations->setColumnWidth(0, kIconColumn);
  grdOperations->setColumnWidth(1, kCaptionColumn);
  grdOperations->horizontalHeader()->setStretchLastSection(true);
  for (int r = 0; r < captions.size(); ++r) {
    grdOperations->setRowHeight(r, kRowHeight);
    grdOperations->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    grdOperations->setItem(r, 1, new QTableWidgetItem(captions.at(r)));
  }
  // The side grid's font of the settings.
  const ScribeSettings &s = G().settings;
  QFont font = grdOperations->font();
  if (const QString name = s.text(line::SideBarFontName); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = s.number(line::SideBarFontSize); size > 0) font.setPointSize(int(size));
  font.setBold(s.number(line::SideBarFontBold) != 0);
  grdOperations->setFont(font);
  grdOperations->setCurrentCell(0, 1);
  chkStructureOpSelect = new QCheckBox(QStringLiteral("Ctrl-F7 = &Select structure operation"), this);
  chkStructureOpSelect->setObjectName(QStringLiteral("chkStructureOpSelect"));
  chkStructureOpSelect->setChecked(s.number(kChooserLine) > 0);
  connect(chkStructureOpSelect, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(kChooserLine, on ? 1 : 0); });
  connect(grdOperations, &QTableWidget::cellClicked, this, [this](int row, int) { Choose(row + 1); });
  grdOperations->installEventFilter(this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(grdOperations, 1);
  layout->addWidget(chkStructureOpSelect);
  resize(kIconColumn + kCaptionColumn + 60, std::min(int(captions.size()), 10) * kRowHeight + 60);
  ApplyWindowStyle(this);
  grdOperations->setFocus();
}

void frmStructureOpSelect::Choose(int row) {
  SetDialogStatus(row);
  accept();
}

bool frmStructureOpSelect::eventFilter(QObject *watched, QEvent *event) {
  if (watched == grdOperations && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      Choose(grdOperations->currentRow() + 1);
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmStructureOpSelect::showModal(QWidget *parent) {
  frmStructureOpSelect window(parent);
  runModal(window);
}

}  // namespace vh::scribe
