#include "xml_viewer/viewer/task_list_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "xml_viewer/viewer/desktop_windows.h"

namespace vh::xml {

std::optional<int> FillTaskList(QListWidget *list, quint64 own) {
  list->clear();
  const std::optional<QList<DesktopWindow>> windows = desktopWindows();
  if (!windows) return std::nullopt;
  for (const TaskEntry &e : taskEntries(*windows, own)) {
    auto *item = new QListWidgetItem(e.title, list);
    item->setData(Qt::UserRole, QVariant::fromValue(e.handle));
  }
  return list->count();
}

frmAltTab::frmAltTab(QWidget *owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmAltTab"));
  setWindowTitle(QString());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  auto *layout = new QVBoxLayout(this);
  lstTasks = new QListWidget(this);
  lstTasks->setObjectName(QStringLiteral("lstTasks"));
  QFont listFont(QStringLiteral("Calibri"));
  listFont.setPointSizeF(11.25);
  lstTasks->setFont(listFont);
  lstTasks->installEventFilter(this);
  layout->addWidget(lstTasks, 1);
  auto *buttons = new QHBoxLayout;
  cmdSwitch = new QPushButton(QStringLiteral("&Switch To"), this);
  cmdSwitch->setObjectName(QStringLiteral("cmdSwitch"));
  cmdSwitch->setToolTip(QStringLiteral("Switch to the Selected Task"));
  cmdSwitch->setDefault(true);
  cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
  cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
  cmdRefresh->setToolTip(QStringLiteral("Refresh the Task List"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton *b : {cmdSwitch, cmdRefresh, cmdClose}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmAltTab::SwitchTo);
  connect(cmdRefresh, &QPushButton::clicked, this, &frmAltTab::RefreshTaskList);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstTasks, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    lstTasks->setCurrentItem(item);
    SwitchTo();
  });
  resize(twipsToPixels(5400), twipsToPixels(4200));
}

void frmAltTab::placeBeside(const QWidget *owner) {
  if (!owner) return;
  layout()->activate();
  // Below the top of the main window by a fifth of its height; the left
  // edge its width less this window's and 360 twips from the screen's.
  const QRect main = owner->frameGeometry();
  move(main.width() - width() - twipsToPixels(360), main.top() + main.height() / 5);
}

bool frmAltTab::RefreshTaskList() {
  const std::optional<int> count = FillTaskList(lstTasks, winId());
  if (!count) {
    msgBox(kNoWindowList, mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (*count > 0) lstTasks->setCurrentRow(0);
  return true;
}

void frmAltTab::SwitchTo() {
  QListWidgetItem *item = lstTasks->currentItem();
  if (lstTasks->count() == 0 || !item) return;
  ChosenWindowHandle = item->data(Qt::UserRole).toULongLong();
  DialogResult = 99;
  accept();
}

bool frmAltTab::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstTasks && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      SwitchTo();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<quint64> frmAltTab::choose(QWidget *owner) {
  frmAltTab w(owner);
  if (!w.RefreshTaskList()) return std::nullopt;
  w.placeBeside(owner);
  runModal(w);
  if (w.DialogResult != 99) return std::nullopt;
  return w.ChosenWindowHandle;
}

}  // namespace vh::xml
