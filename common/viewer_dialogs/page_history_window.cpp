#include "common/viewer_dialogs/page_history_window.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QGroupBox>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh::web_lists {

namespace {
const QString kPlace = QStringLiteral("History");
}  // namespace

frmHistory::frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent)
    : QDialog(parent), list_(list), path_(path) {
  setObjectName(QStringLiteral("frmHistory"));
  auto *column = new QVBoxLayout(this);
  SmartMenuXP1 = new QMenuBar(this);
  column->setMenuBar(SmartMenuXP1);
  auto *bar = new QHBoxLayout;
  auto button = [this, bar](const char *name, const char *tip, QStyle::StandardPixmap picture) {
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(style()->standardIcon(picture));
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
  };
  cmdExit = button("cmdExit", "Exit this level", QStyle::SP_DialogCloseButton);
  cmdInfo = button("cmdInfo", "Informaton on list", QStyle::SP_MessageBoxInformation);
  cmdCopy = button("cmdCopy", "Copy list to Windows clipboard", QStyle::SP_FileDialogDetailedView);
  cmdDelete = button("cmdDelete", "Delete item(s) from list", QStyle::SP_TrashIcon);
  cmdSave = button("cmdSave", "Save list to disk", QStyle::SP_DialogSaveButton);
  cmdLoad = button("cmdLoad", "Load selected item(s)", QStyle::SP_DialogOpenButton);
  bar->addStretch(1);
  column->addLayout(bar);
  auto *frame = new QGroupBox(this);
  auto *inFrame = new QVBoxLayout(frame);
  lstVisitedSites = new QTreeWidget(frame);
  lstVisitedSites->setObjectName(QStringLiteral("lstVisitedSites"));
  lstVisitedSites->setRootIsDecorated(false);
  lstVisitedSites->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Website URL"), QStringLiteral("Date")});
  lstVisitedSites->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstVisitedSites->setSelectionMode(singleSelection ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
  lstVisitedSites->header()->setSectionsClickable(true);
  showItemGridLines(lstVisitedSites);
  lstVisitedSites->installEventFilter(this);
  lstVisitedSites->viewport()->installEventFilter(this);
  inFrame->addWidget(lstVisitedSites);
  column->addWidget(frame, 1);

  QMenu *menu = SmartMenuXP1->addMenu(QStringLiteral("&File"));
  const struct {
    const char *caption;
    QPushButton *button;
    std::function<void()> run;
  } rows[] = {
      {"E&xit", cmdExit, [this] { close(); }},
      {"&Info", cmdInfo, [this] { ShowInfo(); }},
      {"List to &clipboard", cmdCopy, [this] { CopyList(); }},
      {"&Remove item", cmdDelete, [this] { RemoveItems(); }},
      {"&Save", cmdSave, [this] { SaveList(); }},
      {"&Load item(s)", cmdLoad, [this] { LoadItems(); }},
  };
  for (const auto &row : rows) {
    QAction *action = menu->addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QString::fromLatin1(row.caption));
    connect(action, &QAction::triggered, this, row.run);
    connect(row.button, &QPushButton::clicked, action, &QAction::trigger);
  }
  ApplyMenuFont(SmartMenuXP1);
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  connect(lstVisitedSites, &QTreeWidget::itemDoubleClicked, this, [this] { LoadItems(); });
  connect(lstVisitedSites->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (lstVisitedSites->topLevelItemCount() < 2) return;
    // One flag for every column: the order flips at each click.
    lstVisitedSites->sortItems(section, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    descending_ = !descending_;
  });

  resize(twipsToPixels(9000), twipsToPixels(6000));
  setMinimumSize(twipsToPixels(4500), twipsToPixels(3800));
  restoreWindowPlacement(this, kPlace, parent);
  for (const HistoryEntry &entry : std::as_const(list_))
    new QTreeWidgetItem(lstVisitedSites, {entry.Name, entry.Url, entry.Date});
  if (QTreeWidgetItem *first = lstVisitedSites->topLevelItem(0)) lstVisitedSites->setCurrentItem(first);
  setCaption();
  Host::current().DialogResult = 0;
}

void frmHistory::showModal(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent) {
  frmHistory window(list, path, singleSelection, parent);
  runModal(window);
}

void frmHistory::setCaption() {
  setWindowTitle(QStringLiteral("History   (") + QDir::toNativeSeparators(path_) + QLatin1Char(')'));
}

QList<HistoryEntry> frmHistory::rows() const {
  QList<HistoryEntry> shown;
  for (int i = 0; i < lstVisitedSites->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = lstVisitedSites->topLevelItem(i);
    shown.append({row->text(0), row->text(1), row->text(2)});
  }
  return shown;
}

void frmHistory::LoadItems() {
  QStringList chosen;
  for (int i = 0; i < lstVisitedSites->topLevelItemCount(); ++i)
    if (lstVisitedSites->topLevelItem(i)->isSelected()) chosen << lstVisitedSites->topLevelItem(i)->text(1);
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenAddresses"), chosen);
  host.DialogResult = 1;
  accept();
}

void frmHistory::RemoveItems() {
  const QList<QTreeWidgetItem *> selected = lstVisitedSites->selectedItems();
  if (selected.isEmpty()) return;
  if (Host::current().setting(QStringLiteral("ConfirmDeletions"), 0).toInt() == 1 &&
      msgBox(QStringLiteral("Remove ") + QString::number(selected.size()) + QStringLiteral(" item froms the list?") + kCrLf,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  int last = -1;
  for (int i = lstVisitedSites->topLevelItemCount() - 1; i >= 0; --i)
    if (lstVisitedSites->topLevelItem(i)->isSelected()) {
      delete lstVisitedSites->takeTopLevelItem(i);
      last = i;
    }
  const int count = lstVisitedSites->topLevelItemCount();
  if (count > 0 && last >= 0) lstVisitedSites->setCurrentItem(lstVisitedSites->topLevelItem(std::min(last, count - 1)));
  lstVisitedSites->setFocus();
  // A sort made before becomes the order of the list and of its file.
  list_ = rows();
}

bool frmHistory::SaveList() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save history list to disk");
  request.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  request.fileName = path_;
  request.defaultSuffix = QStringLiteral("lst");
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return false;
  QString error;
  // Whole or not at all; a failure keeps the path the list came from, so
  // the exit still writes there.
  if (!writeListFile(*chosen, historyLines(rows()), &error)) {
    ReportSaveDeleteFailure(*chosen, false, error);
    return false;
  }
  path_ = *chosen;
  setCaption();
  return true;
}

void frmHistory::CopyList() {
  QString text;
  for (const HistoryEntry &row : rows()) text += row.Name + kCrLf + row.Url + kCrLf;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmHistory::ShowInfo() {
  msgBox(QStringLiteral("There are ") + QString::number(lstVisitedSites->topLevelItemCount()) +
             QStringLiteral(" items in the list."),
         mb::OkOnly | mb::Information);
}

void frmHistory::done(int r) {
  saveWindowPlacement(this, kPlace);
  QDialog::done(r);
}

bool frmHistory::eventFilter(QObject *watched, QEvent *event) {
  // The columns take their shares of the list's width as it is laid out.
  if (watched == lstVisitedSites->viewport() && event->type() == QEvent::Resize) fitColumns();
  if (watched == lstVisitedSites && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      LoadItems();
      return true;
    }
    if (key == Qt::Key_Delete) {
      RemoveItems();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmHistory::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmHistory::fitColumns() {
  const int width = lstVisitedSites->viewport()->width();
  lstVisitedSites->setColumnWidth(0, width * 12 / 26);
  lstVisitedSites->setColumnWidth(1, width * 10 / 26);
  lstVisitedSites->setColumnWidth(2, width * 2 / 26);
  // No column narrower than its header's caption.
  for (int c = 0; c < 3; ++c)
    lstVisitedSites->setColumnWidth(c, std::max(lstVisitedSites->columnWidth(c), lstVisitedSites->header()->sectionSizeHint(c)));
}

void frmHistory::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  lstVisitedSites->setFocus();
}

}  // namespace vh::web_lists
