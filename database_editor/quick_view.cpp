#include "database_editor/quick_view.h"

#include "database_editor/contents_search.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/database_windows/table_grid_moves.h"
#include "common/database_windows/table_messages.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/contents_search.h"

namespace vh::vault {

frmQuickViewDb::frmQuickViewDb(const QuickViewRequest &request, QWidget *parent)
    : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmQuickViewDb"));
  if (!request_.valuesOnly) request_.valuesOnly = &localValuesOnly_;
  grdDataGrid = objectNamed(new vh::Grid(this), "grdDataGrid");
  auto button = [](const char *name, const QString &caption, QWidget *owner) {
    auto *b = objectNamed(new QPushButton(caption, owner), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdClose = button("cmdClose", QStringLiteral("&End"), this);
  cmdFind = button("cmdFind", QStringLiteral("&Find"), this);
  cmdWinSize = button("cmdWinSize", QStringLiteral("&Window"), this);
  cmdCard = button("cmdCard", QStringLiteral("C&ard"), this);
  frameRecord = objectNamed(new QFrame(this), "frameRecord");
  frameRecord->setFrameShape(QFrame::Box);
  frameRecord->setAutoFillBackground(true);
  txtRecord = objectNamed(new QPlainTextEdit(frameRecord), "txtRecord");
  txtRecord->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSize(9);
  txtRecord->setFont(courier);
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), frameRecord);
  cmdNames = button("cmdNames", QStringLiteral("Na&mes"), frameRecord);
  cmdPrevious = button("cmdPrevious", QStringLiteral("&Previous"), frameRecord);
  cmdNext = button("cmdNext", QStringLiteral("&Next"), frameRecord);
  cmdFirst = button("cmdFirst", QStringLiteral("&First"), frameRecord);
  cmdLast = button("cmdLast", QStringLiteral("&Last"), frameRecord);
  auto *cardButtons = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdNames, cmdPrevious, cmdNext, cmdFirst, cmdLast}) cardButtons->addWidget(b);
  auto *card = new QVBoxLayout(frameRecord);
  card->addWidget(txtRecord, 1);
  card->addLayout(cardButtons);
  frameRecord->resize(560, 360);
  frameRecord->hide();

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdClose, cmdFind, cmdWinSize, cmdCard}) buttons->addWidget(b);
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(grdDataGrid, 1);
  layout->addLayout(buttons);
  resize(900, 560);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdWinSize, &QPushButton::clicked, this, [this] { setWindowState(windowState() ^ Qt::WindowMaximized); });
  connect(cmdFind, &QPushButton::clicked, this, &frmQuickViewDb::FindInTable);
  connect(cmdCard, &QPushButton::clicked, this, &frmQuickViewDb::ShowCard);
  connect(cmdFirst, &QPushButton::clicked, this, [this] { StepCard(0); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { StepCard(1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { StepCard(2); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { StepCard(3); });
  connect(cmdNames, &QPushButton::clicked, this, [this] {
    *request_.valuesOnly = *request_.valuesOnly == 1 ? 0 : 1;
    showRecordText();
  });
  // A record the user goes to in the grid is the table's place again.
  connect(grdDataGrid, &vh::Grid::MouseDown, this, [this] { pastLastRecord_ = false; });
  connect(grdDataGrid, &vh::Grid::KeyDown, this, [this] { pastLastRecord_ = false; });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    frameRecord->hide();
    grdDataGrid->setEnabled(true);
    grdDataGrid->Refresh();
    grdDataGrid->setFocus();
  });

  // Read-only and shared: viewing a find takes no table from anyone.
  const QString path = QDir(request_.folder).filePath(request_.table);
  dbase::Problem problem;
  std::unique_ptr<dbase::Table> table;
  if (const HeldTableLookup &held = heldTables(); held && held(path)) {
    // A table the program edits is locked against every other opening: its
    // files as they stand now, read into memory.
    const auto bytesOf = [](const QString &file) {
      QFile f(file);
      return !file.isEmpty() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    table = dbase::Table::fromBytes(bytesOf(path), bytesOf(held(path)->memoPath()), &problem);
  } else {
    table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly, &problem);
  }
  if (!table) {
    msgBox(openFailureText(path, problem), mb::OkOnly | mb::Exclamation);
    return;
  }
  source_ = std::make_unique<TableSource>(std::move(table));
  grdDataGrid->SetRecordSource(source_.get());
  grdDataGrid->setAllowUpdate(false);
  // The caption names the file as the file system spells it.
  const QFileInfo info(path);
  setWindowTitle(QDir::toNativeSeparators(info.absolutePath()) + QDir::separator() + info.fileName());
  if (source_->rowCount() > 0) {
    const int row = std::clamp(request_.row, 0, source_->rowCount() - 1);
    grdDataGrid->setBookmark(source_->bookmark(row));
    grdDataGrid->setCol(std::clamp(request_.column, 0, std::max(0, source_->fieldCount() - 1)));
    grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
  }
}

frmQuickViewDb::~frmQuickViewDb() { grdDataGrid->SetRecordSource(nullptr); }

void frmQuickViewDb::showRecordText() {
  const int row = source_ ? source_->rowOfBookmark(grdDataGrid->Bookmark()) : -1;
  if (row < 0) return;
  QuickRecordText = tableRecordText(*source_, row, *request_.valuesOnly == 1);
  txtRecord->setPlainText(QuickRecordText);
}

void frmQuickViewDb::ShowCard() {
  if (!source_) return;
  frameRecord->move((width() - frameRecord->width()) / 2, std::max(0, (height() - frameRecord->height()) / 2 - 24));
  frameRecord->show();
  frameRecord->raise();
  grdDataGrid->setEnabled(false);
  showRecordText();
}

void frmQuickViewDb::StepCard(int step) {
  if (!source_ || source_->rowCount() == 0) return;
  const int last = source_->rowCount() - 1;
  int row = source_->rowOfBookmark(grdDataGrid->Bookmark());
  if (row < 0 || pastLastRecord_) row = last + 1;
  switch (step) {
    case 0: row = 0; break;
    case 1: row = std::max(0, row - 1); break;
    case 2:
      // On past the last record the card keeps the text it shows.
      if (row >= last) {
        pastLastRecord_ = true;
        return;
      }
      ++row;
      break;
    default: row = last; break;
  }
  pastLastRecord_ = false;
  grdDataGrid->setBookmark(source_->bookmark(row));
  showRecordText();
}

void frmQuickViewDb::FindInTable() {
  if (!source_) return;
  InputRequest ask;
  ask.prompt = QStringLiteral("Enter string to find in database\r\n\r\nSearch is not sensitive to case");
  ask.title = windowTitle();
  ask.defaultText = QuickFindText;
  const auto answer = inputBox(ask, this);
  if (!answer) return;
  QuickFindText = *answer;
  if (QuickFindText.isEmpty() || pastLastRecord_) return;
  int row = source_->rowOfBookmark(grdDataGrid->Bookmark());
  if (row < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const GridFind found = findInTable(*source_, row, grdDataGrid->Col() + 1, QuickFindText, true, {}, false);
  QApplication::restoreOverrideCursor();
  if (found.row < 0) {
    pastLastRecord_ = true;
    QApplication::beep();
    msgBox(QStringLiteral("No (further) match for this string !\r\n\r\n\"") + QuickFindText + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Exclamation);
  } else {
    grdDataGrid->setBookmark(source_->bookmark(found.row));
    grdDataGrid->setCol(found.field);
    grdDataGrid->view()->scrollTo(grdDataGrid->view()->currentIndex());
  }
  grdDataGrid->setFocus();
}

bool frmQuickViewDb::showModal(const QuickViewRequest &request, QWidget *parent) {
  frmQuickViewDb window(request, parent);
  if (!window.opened()) return false;
  runModal(window);
  return true;
}

}  // namespace vh::vault
