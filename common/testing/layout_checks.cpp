#include "common/testing/layout_checks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace vh::test {
namespace {

// The parts a compound control draws itself are its own business.
bool insideCompoundControl(const QWidget *w, const QWidget *root) {
  for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p) ||
        qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QMenuBar *>(p) ||
        qobject_cast<const QStatusBar *>(p) || qobject_cast<const QTabBar *>(p))
      return true;
  return false;
}

QString nameOf(const QWidget *w) {
  QString name = w->objectName();
  if (name.isEmpty()) {
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) name = QLatin1Char('"') + b->text() + QLatin1Char('"');
    if (const auto *l = qobject_cast<const QLabel *>(w)) name = QLatin1Char('"') + l->text() + QLatin1Char('"');
  }
  return name + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

QString withoutMnemonic(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// The width a control needs to show its caption whole (0: nothing to say).
int neededWidth(const QWidget *w) {
  const QFontMetrics fm = w->fontMetrics();
  if (const auto *label = qobject_cast<const QLabel *>(w)) {
    if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
    return label->sizeHint().width() - 1;
  }
  if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) return w->sizeHint().width() - 1;
  if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty()) return 0;
    if (const auto *tool = qobject_cast<const QToolButton *>(w))
      if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return 0;
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return fm.horizontalAdvance(text) + icon + 6;
  }
  return 0;
}

}  // namespace

QStringList layoutFaults(const QWidget *root) {
  QStringList faults;
  const QList<QWidget *> all = root->findChildren<QWidget *>();
  for (const QWidget *w : all) {
    if (w->isWindow() || !w->isVisibleTo(root) || insideCompoundControl(w, root)) continue;
    const QWidget *parent = w->parentWidget();
    if (!parent) continue;
    const QRect area = parent->rect();
    if (!area.contains(w->geometry()))
      faults << nameOf(w) + QStringLiteral(" sticks out of ") + nameOf(parent) + QStringLiteral(": ") +
                    QStringLiteral("%1,%2 %3x%4 in %5x%6")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(area.width())
                        .arg(area.height());
    const int need = neededWidth(w);
    if (need > 0 && w->width() < need)
      faults << nameOf(w) + QStringLiteral(" is cut off: %1 wide, needs %2").arg(w->width()).arg(need);
    if (need > 0 && w->height() < w->fontMetrics().height())
      faults << nameOf(w) + QStringLiteral(" is cut off: %1 high").arg(w->height());
  }
  // Controls beside one another (children of one parent) do not overlap.
  for (const QWidget *parent : all + QList<QWidget *>{const_cast<QWidget *>(root)}) {
    if (!parent->isVisibleTo(root) && parent != root) continue;
    if (parent != root && insideCompoundControl(parent, root)) continue;
    if (qobject_cast<const QAbstractScrollArea *>(parent) || qobject_cast<const QComboBox *>(parent) ||
        qobject_cast<const QAbstractSpinBox *>(parent))
      continue;
    QList<const QWidget *> shown;
    for (const QObject *o : parent->children()) {
      const auto *w = qobject_cast<const QWidget *>(o);
      // A size grip lies in its corner over whatever is there, by design.
      if (w && !w->isWindow() && w->isVisibleTo(root) && !qobject_cast<const QSplitterHandle *>(w) &&
          !qobject_cast<const QSizeGrip *>(w))
        shown << w;
    }
    for (int i = 0; i < shown.size(); ++i)
      for (int j = i + 1; j < shown.size(); ++j)
        if (shown[i]->geometry().intersects(shown[j]->geometry()))
          faults << nameOf(shown[i]) + QStringLiteral(" and ") + nameOf(shown[j]) + QStringLiteral(" overlap in ") +
                        nameOf(parent);
  }
  return faults;
}

QStringList layoutFaultsAt(QWidget *window, QSize size) {
  QStringList faults;
  const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
  if (least.width() > size.width() || least.height() > size.height())
    faults << nameOf(window) + QStringLiteral(" needs at least %1x%2, more than %3x%4")
                                   .arg(least.width())
                                   .arg(least.height())
                                   .arg(size.width())
                                   .arg(size.height());
  window->resize(size);
  if (!window->isVisible()) window->show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  if (window->size() != size && faults.isEmpty())
    faults << nameOf(window) + QStringLiteral(" takes %1x%2 instead of %3x%4")
                                   .arg(window->width())
                                   .arg(window->height())
                                   .arg(size.width())
                                   .arg(size.height());
  return faults + layoutFaults(window);
}

}  // namespace vh::test
