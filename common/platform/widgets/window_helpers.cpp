#include "common/platform/widgets/window_helpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <cstring>

namespace vh {

quint16 LoWord(quint32 value) { return quint16(value & 0xFFFFu); }

quint32 MakeLong(quint32 low, quint32 high) { return quint32(LoWord(low)) | (quint32(LoWord(high)) << 16); }

quint32 MakeLParam(quint32 low, quint32 high) { return MakeLong(low, high); }

qint32 MaxLong(qint32 a, qint32 b) { return a > b ? a : b; }

qint32 MinLong(qint32 a, qint32 b) { return a < b ? a : b; }

int CaptureWithWaitCursor(QWidget *window, bool on) {
  if (on) {
    if (window) window->grabMouse();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return kWaitCursorId;
  }
  if (window) window->releaseMouse();
  // Every wait cursor set before goes, so the arrow is what shows.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  return kArrowCursorId;
}

bool InDevelopmentHost(const QString &executableName, const QString &runningFile) {
  return !QFileInfo(runningFile).fileName().contains(executableName, Qt::CaseInsensitive);
}

bool InDevelopmentHost(const QString &executableName) {
  return InDevelopmentHost(executableName, QCoreApplication::applicationFilePath());
}

int GetTopIndex(const QAbstractItemView *view) {
  if (!view || !view->model()) return 0;
  const QModelIndex top = view->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

bool SetItem(QTreeWidget *tree, const TreeItemRecord &record) {
  if (!tree || !record.item || record.item->treeWidget() != tree) return false;
  if (record.column < 0 || record.column >= tree->columnCount()) return false;
  if (record.text) record.item->setText(record.column, *record.text);
  if (record.icon) record.item->setIcon(record.column, *record.icon);
  if (record.expanded) record.item->setExpanded(*record.expanded);
  if (record.selected) record.item->setSelected(*record.selected);
  return true;
}

namespace {

struct Procedures {
  WindowProc current, previous;
};

QHash<const QWidget *, Procedures> &procedures() {
  static QHash<const QWidget *, Procedures> table;
  return table;
}

}  // namespace

void Subclass(QWidget *window, WindowProc procedure, WindowProc previous) {
  if (!window) return;
  procedures().insert(window, {std::move(procedure), std::move(previous)});
  window->setProperty("OldWndProc", true);
  // A window that goes away takes its entry with it.
  QObject::connect(window, &QObject::destroyed, [window] { procedures().remove(window); });
}

void Unsubclass(QWidget *window) {
  if (!window) return;
  auto it = procedures().find(window);
  if (it == procedures().end()) return;
  // The procedure before takes the window's messages again.
  WindowProc previous = it->previous;
  procedures().erase(it);
  window->setProperty("OldWndProc", QVariant());
  if (previous) procedures().insert(window, {previous, WindowProc()});
}

bool IsSubclassed(const QWidget *window) { return window && window->property("OldWndProc").isValid(); }

qintptr SendWindowMessage(QWidget *window, unsigned message, quintptr wParam, qintptr lParam) {
  const auto it = procedures().constFind(window);
  if (it == procedures().constEnd() || !it->current) return 0;
  const WindowProc procedure = it->current;
  return procedure(window, message, wParam, lParam);
}

qintptr TreeWindowProc(QWidget *window, unsigned message, quintptr wParam, qintptr lParam) {
  const auto it = procedures().constFind(window);
  const WindowProc previous = it == procedures().constEnd() ? WindowProc() : it->previous;
  if (message == kTvmSetImageList) return 0;
  if (message == kWmDestroy) {
    if (previous) previous(window, message, wParam, lParam);
    Unsubclass(window);
    return 0;
  }
  return previous ? previous(window, message, wParam, lParam) : 0;
}

int toolBarWholeWidth(const QToolBar *bar) {
  const QStyle *style = bar->style();
  const QMargins b = bar->contentsMargins();
  int whole = b.left() + b.right() + 2 * style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, bar) +
              style->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, bar);
  for (QAction *a : bar->actions())
    if (QWidget *w = bar->widgetForAction(a))
      whole += w->sizeHint().width() + style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, bar);
  return whole;
}

namespace {

class SelectAllOnFocus : public QObject {
 public:
  explicit SelectAllOnFocus(QComboBox *box) : QObject(box), box_(box) {}

  bool eventFilter(QObject *, QEvent *event) override {
    // After the focus has arrived, so that the click that brought it does
    // not place the caret over the selection again.
    if (event->type() == QEvent::FocusIn)
      if (QLineEdit *edit = box_->lineEdit()) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return false;
  }

 private:
  QComboBox *box_;
};

}  // namespace

void selectAllOnFocus(QComboBox *box) {
  auto *filter = new SelectAllOnFocus(box);
  box->installEventFilter(filter);
  if (QLineEdit *edit = box->lineEdit()) edit->installEventFilter(filter);
}

}  // namespace vh
