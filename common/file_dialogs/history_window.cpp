#include "common/file_dialogs/history_window.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "common/core/file_helpers.h"
#include "common/core/saving_notice.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
constexpr int kPositionRole = Qt::UserRole;
}

frmHistory::frmHistory(const QString &historyFile, const QString &previousChoice, QWidget *parent)
    : frmHistory(historyFile, previousChoice, HistoryWindowForm(), parent) {}

frmHistory::frmHistory(const QString &historyFile, const QString &previousChoice, const HistoryWindowForm &form,
                       QWidget *parent)
    : QDialog(parent), HistoryChoice(previousChoice), file_(historyFile), form_(form) {
  setObjectName(QStringLiteral("frmHistory"));
  auto *l = new QVBoxLayout(this);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setAllColumnsShowFocus(true);
  l->addWidget(ListView1, 1);
  auto *b = new QHBoxLayout;
  cmdNote = objectNamed(new QPushButton(QStringLiteral("Make a &note"), this), "cmdNote");
  cmdRetrieve = objectNamed(new QPushButton(QStringLiteral("&Retrieve"), this), "cmdRetrieve");
  cmdDelete = objectNamed(new QPushButton(QStringLiteral("&Delete"), this), "cmdDelete");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *p : {cmdRetrieve, cmdDelete, cmdCancel}) p->setAutoDefault(false);
  cmdNote->setDefault(true);
  b->addStretch(1);
  for (QPushButton *p : {cmdNote, cmdRetrieve, cmdDelete, cmdCancel}) b->addWidget(p);
  l->addLayout(b);

  // The note frame floats over the list while it is open.
  Frame1 = objectNamed(new QFrame(this), "Frame1");
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setAutoFillBackground(true);
  auto *fl = new QVBoxLayout(Frame1);
  lblNoteAddress = objectNamed(new QLabel(Frame1), "lblNoteAddress");
  txtNote = objectNamed(new QLineEdit(Frame1), "txtNote");
  fl->addWidget(lblNoteAddress);
  fl->addWidget(txtNote);
  auto *fb = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), Frame1), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), Frame1), "cmdReject");
  cmdAccept->setAutoDefault(false);
  cmdReject->setAutoDefault(false);
  fb->addStretch(1);
  fb->addWidget(cmdAccept);
  fb->addWidget(cmdReject);
  fl->addLayout(fb);
  Frame1->hide();

  connect(cmdNote, &QPushButton::clicked, this, &frmHistory::MakeNote);
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmHistory::Retrieve);
  connect(cmdDelete, &QPushButton::clicked, this, &frmHistory::DeleteSelected);
  connect(cmdCancel, &QPushButton::clicked, this, &frmHistory::CancelChoice);
  connect(cmdAccept, &QPushButton::clicked, this, &frmHistory::AcceptNote);
  connect(cmdReject, &QPushButton::clicked, Frame1, &QWidget::hide);
  connect(txtNote, &QLineEdit::returnPressed, this, &frmHistory::AcceptNote);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
    if (item) ListView1->setCurrentItem(item);
    Retrieve();
  });

  if (form_.listFont) {
    QFont f = *form_.listFont;
    f.setBold(false);
    ListView1->setFont(f);
  }
  resize(760, 420);
  if (form_.centreOnWorkArea)
    CentreFormOnScreen(this, parent);
  else
    CentreFormOnMain(this, 0);
  LoadHistoryList();
}

void frmHistory::showAgain() { runModal(*this); }

QString frmHistory::choose(const QString &historyFile, const QString &previousChoice, QWidget *parent) {
  frmHistory w(historyFile, previousChoice, parent);
  runModal(w);
  return w.HistoryChoice;
}

void frmHistory::LoadHistoryList() {
  ListView1->clear();
  entries_.clear();
  setWindowTitle(form_.caption.isEmpty() ? QStringLiteral("Web pages (internet addresses and file names)")
                                         : form_.caption);
  ListView1->setHeaderLabels({QStringLiteral("Address"), QStringLiteral("Last accessed"), QStringLiteral("Comment")});
  // A file that cannot be read leaves the list empty, and an empty list
  // is never written, so such a file is kept as it is.
  QString error;
  const WebHistoryRead read = file_.isEmpty() ? WebHistoryRead::Missing : readWebHistory(file_, entries_, &error);
  if (read != WebHistoryRead::Read) entries_.clear();
  if (form_.sayUnreadable && (read == WebHistoryRead::Unreadable || read == WebHistoryRead::TooLarge)) {
    QStringList lines{QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(file_)};
    if (read == WebHistoryRead::TooLarge)
      lines << QString() << QStringLiteral("The file is too large for a list of web page addresses.");
    else if (!error.isEmpty())
      lines << QString() << error;
    msgBox(lines.join(QStringLiteral("\r\n")), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  ListView1->setSortingEnabled(false);
  for (int i = 0; i < entries_.size(); ++i) {
    auto *item = new QTreeWidgetItem(ListView1);
    item->setData(0, kPositionRole, i);
    showEntry(item);
  }
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  sizeColumns();
  if (QTreeWidgetItem *first = ListView1->topLevelItem(0)) {
    ListView1->setCurrentItem(first);
    first->setSelected(true);
  }
}

void frmHistory::showEntry(QTreeWidgetItem *item) {
  const WebHistoryEntry &e = entries_[item->data(0, kPositionRole).toInt()];
  item->setText(0, e.address);
  item->setText(1, e.lastAccessed);
  item->setText(2, e.comment);
}

WebHistoryEntry *frmHistory::selectedEntry() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) {
    const QList<QTreeWidgetItem *> chosen = ListView1->selectedItems();
    if (chosen.isEmpty()) return nullptr;
    item = chosen.first();
  }
  return &entries_[item->data(0, kPositionRole).toInt()];
}

bool frmHistory::writeList() {
  if (entries_.isEmpty() || file_.isEmpty()) return true;
  QString error;
  std::unique_ptr<frmSaving> notice;
  if (form_.savingNotice)
    notice.reset(frmSaving::showNotice(QStringLiteral("\r\n") + QDir::toNativeSeparators(file_) + QStringLiteral("\r\n"), this));
  const bool written = writeWebHistory(file_, entries_, &error);
  notice.reset();
  if (written) return true;
  ReportSaveDeleteFailure(file_, false, error);
  return false;
}

void frmHistory::MakeNote() {
  const WebHistoryEntry *e = selectedEntry();
  if (!e) return;
  lblNoteAddress->setText(QStringLiteral("Address: ") + e->address);
  txtNote->setText(e->comment);
  placeNote();
  Frame1->show();
  Frame1->raise();
  txtNote->setFocus();
}

void frmHistory::AcceptNote() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item && !ListView1->selectedItems().isEmpty()) item = ListView1->selectedItems().first();
  if (item) {
    // The note stays on its one line of the file.
    entries_[item->data(0, kPositionRole).toInt()].comment = webHistoryLine(txtNote->text());
    showEntry(item);
    writeList();
  }
  Frame1->hide();
}

void frmHistory::Retrieve() {
  if (!entries_.isEmpty()) {
    if (const WebHistoryEntry *e = selectedEntry()) HistoryChoice = e->address;
    writeList();
  }
  accept();
}

void frmHistory::DeleteSelected() {
  if (entries_.isEmpty()) return;
  const QList<QTreeWidgetItem *> chosen = ListView1->selectedItems();
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::beep();
  if (msgBox(QStringLiteral("Delete %1 items from list ? ").arg(chosen.size()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  for (QTreeWidgetItem *item : chosen) {
    WebHistoryEntry &e = entries_[item->data(0, kPositionRole).toInt()];
    e = {kDeletedHistoryEntry, kDeletedHistoryEntry, kDeletedHistoryEntry};
    showEntry(item);
  }
  writeList();
}

void frmHistory::CancelChoice() {
  HistoryChoice.clear();
  reject();
}

void frmHistory::placeNote() {
  const QSize fs(qMin(width() - 40, 560), Frame1->sizeHint().height());
  Frame1->setGeometry((width() - fs.width()) / 2, (height() - fs.height()) / 2, fs.width(), fs.height());
}

void frmHistory::sizeColumns() {
  // Address 5/12, last access 3/12, the comment the rest.
  const int w = qMax(300, ListView1->width() - 2 * ListView1->frameWidth());
  ListView1->setColumnWidth(0, w * 5 / 12);
  ListView1->setColumnWidth(1, w * 3 / 12);
}

void frmHistory::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  sizeColumns();
  if (Frame1->isVisible()) placeNote();
}

}  // namespace vh
