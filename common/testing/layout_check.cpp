#include "common/testing/layout_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFocusFrame>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <cmath>
#include <gtest/gtest.h>

#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/testing/prompt_recorder.h"

namespace vh::test {
namespace {

// The text a caption shows: "&&" is an ampersand, a single "&" only marks
// the access key.
QString shownCaption(const QString &text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
        shown += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    shown += text.at(i);
  }
  return shown;
}

int textWidth(const QFontMetrics &fm, const QString &text) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

int lineCount(const QString &text) { return int(text.count(QLatin1Char('\n'))) + 1; }

QString labelText(const QLabel *label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

QString captionOf(const QWidget *w) {
  if (const auto *b = qobject_cast<const QAbstractButton *>(w)) return shownCaption(b->text());
  if (const auto *l = qobject_cast<const QLabel *>(w)) return shownCaption(labelText(l));
  if (const auto *g = qobject_cast<const QGroupBox *>(w)) return shownCaption(g->title());
  return QString();
}

QString quoted(QString text) {
  text = text.simplified();
  if (text.size() > 40) text = text.left(39) + QChar(0x2026);
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// "QPushButton cmdOK "OK" (60×23 at 410,300)": enough to find the control
// in its window and in the code.
QString describe(const QWidget *w, const QWidget *window) {
  QString d = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) d += QLatin1Char(' ') + w->objectName();
  const QString caption = captionOf(w);
  if (!caption.trimmed().isEmpty()) d += QLatin1Char(' ') + quoted(caption);
  const QPoint at = w == window ? w->pos() : w->mapTo(window, QPoint(0, 0));
  return d + QStringLiteral(" (%1×%2 at %3,%4)").arg(w->width()).arg(w->height()).arg(at.x()).arg(at.y());
}

bool isViewport(const QWidget *w) {
  const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
  return area && area->viewport() == w;
}

// Qt's own parts of a compound control (a spin box's line edit, a tab
// widget's bar and stack, a tool bar's extension button, a scroll area's
// bar containers, a calendar's navigation) are laid out by Qt itself.
bool isQtPart(const QWidget *w) { return w->objectName().startsWith(QLatin1String("qt_")); }

bool overlapsByDesign(const QWidget *w) {
  return isQtPart(w) || w->property(kOverlayProperty).toBool() || qobject_cast<const QSplitterHandle *>(w) || qobject_cast<const QScrollBar *>(w) ||
         qobject_cast<const QSizeGrip *>(w) || qobject_cast<const QRubberBand *>(w) ||
         qobject_cast<const QFocusFrame *>(w);
}

bool stacksItsChildren(const QWidget *w) {
  return qobject_cast<const QStackedWidget *>(w) || qobject_cast<const QStackedLayout *>(w->layout());
}

bool insideCalendar(const QWidget *w) {
  for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QCalendarWidget *>(p)) return true;
  return false;
}

// The colour a control's text stands on: its own background where it
// paints one, else that of the nearest control behind it that does.
QColor backgroundBehind(const QWidget *w) {
  for (const QWidget *p = w; p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  return w->palette().color(QPalette::Window);
}

// Below this the text cannot be read against its background.
constexpr double kLeastContrast = 2.0;

// A tool bar shows its extension button only when some of its controls do
// not fit: those are hidden behind it, where the user does not see them.
bool hidesControls(const QToolBar *bar) {
  for (const QToolButton *b : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
    if (b->objectName() == QLatin1String("qt_toolbar_ext_button") && b->isVisible()) return true;
  return false;
}

class Checker {
 public:
  explicit Checker(QWidget *window) : window_(window) {}

  QStringList run() {
    checkWindowFits();
    return controls();
  }

  QStringList controls() {
    walk(window_);
    return problems_;
  }

 private:
  void add(const QString &problem) { problems_ << problem; }

  void checkWindowFits() {
    const QScreen *screen = window_->screen();
    if (!screen || window_->isMinimized()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    if (!area.contains(frame))
      add(QStringLiteral("the window (%1×%2 at %3,%4) does not fit the work area (%5×%6 at %7,%8)")
              .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
              .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()));
  }

  QList<QWidget *> shownChildren(const QWidget *parent) const {
    QList<QWidget *> shown;
    for (QObject *o : parent->children()) {
      auto *w = qobject_cast<QWidget *>(o);
      if (w && !w->isWindow() && w->isVisible()) shown << w;
    }
    return shown;
  }

  void walk(QWidget *parent) {
    const QList<QWidget *> children = shownChildren(parent);
    for (QWidget *child : children) {
      checkReachable(parent, child);
      checkCaption(child);
      checkContrast(child);
      checkPane(child);
      checkToolBar(child);
    }
    checkOverlaps(parent, children);
    for (QWidget *child : children) walk(child);
  }

  void checkReachable(const QWidget *parent, const QWidget *child) {
    // What a scroll area holds is reached by scrolling.
    if (isViewport(parent) || child->width() <= 0 || child->height() <= 0) return;
    const QRect inside = parent->rect();
    const QRect at = child->geometry();
    if (inside.contains(at)) return;
    const QString where = parent == window_ ? QStringLiteral("its window")
                                            : QStringLiteral("its parent ") + describe(parent, window_);
    const QRect seen = inside.intersected(at);
    const QString how = seen.isEmpty() ? QStringLiteral("lies outside %1").arg(where)
                                       : QStringLiteral("is cut by %1: %2×%3 of it can be seen")
                                             .arg(where).arg(seen.width()).arg(seen.height());
    add(describe(child, window_) + QLatin1Char(' ') + how);
  }

  void checkOverlaps(const QWidget *parent, const QList<QWidget *> &children) {
    if (isViewport(parent) || stacksItsChildren(parent)) return;
    QList<const QWidget *> controls;
    for (const QWidget *c : children)
      if (!overlapsByDesign(c) && c->width() > 0 && c->height() > 0) controls << c;
    for (qsizetype i = 0; i < controls.size(); ++i)
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        const QRect common = controls[i]->geometry().intersected(controls[j]->geometry());
        if (common.isEmpty()) continue;
        add(describe(controls[i], window_) + QStringLiteral(" and ") + describe(controls[j], window_) +
            QStringLiteral(" overlap by %1×%2").arg(common.width()).arg(common.height()));
      }
  }

  void tooNarrow(const QWidget *w, int needed, const char *what) {
    add(describe(w, window_) + QStringLiteral(" is narrower than its %1 (needs %2)").arg(QLatin1String(what)).arg(needed));
  }

  void tooLow(const QWidget *w, int needed, const char *what) {
    add(describe(w, window_) + QStringLiteral(" is lower than its %1 (needs %2)").arg(QLatin1String(what)).arg(needed));
  }

  void checkContrast(const QWidget *w) {
    if (!w->isEnabled() || w->width() <= 0 || w->height() <= 0) return;
    QColor text, behind;
    if (qobject_cast<const QMenuBar *>(w)) {
      // The bar's captions are drawn in the button text colour on the bar.
      text = w->palette().color(QPalette::ButtonText);
      behind = backgroundBehind(w);
    } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
      if (labelText(label).trimmed().isEmpty()) return;
      text = w->palette().color(w->foregroundRole());
      behind = backgroundBehind(w);
    } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
      if (button->text().trimmed().isEmpty() || button->isFlat()) return;
      text = w->palette().color(QPalette::ButtonText);
      behind = w->palette().color(QPalette::Button);
    } else {
      return;
    }
    if (contrastRatio(text, behind) < kLeastContrast)
      add(describe(w, window_) + QStringLiteral(" draws its text in %1 on %2, which cannot be read")
                                     .arg(text.name(), behind.name()));
  }

  void checkCaption(QWidget *w) {
    if (w->width() <= 0 || w->height() <= 0) return;
    const QStyle *style = w->style();
    const QFontMetrics fm = w->fontMetrics();
    if (auto *button = qobject_cast<QPushButton *>(w)) {
      const QString text = shownCaption(button->text());
      if (text.trimmed().isEmpty()) return;
      int needed = textWidth(fm, text) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
      if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
      if (button->menu()) needed += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, w);
      if (w->width() < needed) tooNarrow(w, needed, "caption");
      if (w->height() < fm.height() * lineCount(text)) tooLow(w, fm.height() * lineCount(text), "caption");
    } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
      const QString text = shownCaption(tool->text());
      const bool showsText = tool->icon().isNull() || (tool->toolButtonStyle() != Qt::ToolButtonIconOnly &&
                                                       tool->toolButtonStyle() != Qt::ToolButtonFollowStyle);
      if (!showsText || text.trimmed().isEmpty() || tool->arrowType() != Qt::NoArrow) return;
      int needed = textWidth(fm, text) + 4;
      if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        needed += tool->iconSize().width() + 4;
      if (w->width() < needed) tooNarrow(w, needed, "caption");
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
      if (captionOf(w).trimmed().isEmpty()) return;
      const QSize needed = w->sizeHint();
      if (w->width() < needed.width()) tooNarrow(w, needed.width(), "caption");
      if (w->height() < fm.height()) tooLow(w, fm.height(), "caption");
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
      if (labelText(label).trimmed().isEmpty() || !label->pixmap().isNull()) return;
      if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > 0 && label->height() < needed) tooLow(w, needed, "wrapped text");
      } else {
        const QSize needed = label->sizeHint();
        if (label->width() < needed.width()) tooNarrow(w, needed.width(), "text");
        if (label->height() < fm.height()) tooLow(w, fm.height(), "text");
      }
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
      const QString title = shownCaption(group->title());
      if (title.trimmed().isEmpty()) return;
      int needed = textWidth(fm, title) + 12;
      if (group->isCheckable()) needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) + 6;
      if (w->width() < needed) tooNarrow(w, needed, "title");
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
      checkTabs(tabs);
    } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
      checkHeader(header);
    }
  }

  void checkTabs(const QTabBar *tabs) {
    const QTabBar::Shape shape = tabs->shape();
    const bool across = shape == QTabBar::RoundedNorth || shape == QTabBar::RoundedSouth ||
                        shape == QTabBar::TriangularNorth || shape == QTabBar::TriangularSouth;
    if (!across) return;
    const QFontMetrics fm = tabs->fontMetrics();
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      const QString text = shownCaption(tabs->tabText(i));
      if (text.trimmed().isEmpty()) continue;
      int needed = textWidth(fm, text) + space;
      if (!tabs->tabIcon(i).isNull()) needed += tabs->iconSize().width() + 4;
      for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide})
        if (const QWidget *b = tabs->tabButton(i, side)) needed += b->width();
      const int width = tabs->tabRect(i).width();
      if (width < needed)
        add(describe(tabs, window_) + QStringLiteral(": tab %1 is narrower than its caption (%2, needs %3)")
                                          .arg(quoted(text)).arg(width).arg(needed));
    }
  }

  void checkHeader(const QHeaderView *header) {
    if (header->orientation() != Qt::Horizontal || !header->model()) return;
    const QAbstractItemModel *model = header->model();
    const QStyle *style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
      const int width = header->sectionSize(section);
      // A column sized to nothing is a hidden column.
      if (header->isSectionHidden(section) || width <= 0) continue;
      const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
      if (text.trimmed().isEmpty()) continue;
      const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
      const QFontMetrics fm = font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : header->fontMetrics();
      int needed = textWidth(fm, text) + 2 * margin;
      if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        needed += fm.height() + 2 * margin;
      if (width < needed)
        add(describe(header, window_) + QStringLiteral(": column %1 is narrower than its header (%2, needs %3)")
                                            .arg(quoted(text)).arg(width).arg(needed));
    }
  }

  void checkToolBar(const QWidget *w) {
    const auto *bar = qobject_cast<const QToolBar *>(w);
    if (bar && hidesControls(bar))
      add(describe(bar, window_) + QStringLiteral(" hides some of its controls behind its extension button"));
  }

  void checkPane(const QWidget *w) {
    const bool pane = qobject_cast<const QTreeView *>(w) || qobject_cast<const QListView *>(w);
    if (!pane || isQtPart(w) || insideCalendar(w)) return;
    if (w->width() < kSmallestPane.width() || w->height() < kSmallestPane.height())
      add(describe(w, window_) + QStringLiteral(" is a pane too small to read (under %1×%2)")
                                     .arg(kSmallestPane.width()).arg(kSmallestPane.height()));
  }

  QWidget *window_;
  QStringList problems_;
};

bool isOrdinaryWindow(const QWidget *w) {
  if (!w->isWindow() || !w->isVisible() || qobject_cast<const QMenu *>(w)) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

QList<QWidget *> shownWindows() {
  QList<QWidget *> shown;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (isOrdinaryWindow(w)) shown << w;
  return shown;
}

// Lets a window that just opened finish its layout and whatever it does
// right after showing.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

// With VH_WINDOW_PICTURES naming a folder, each checked window is kept
// there as a picture (named after its row), to be looked at by eye.
void saveLook(QWidget &window, const QString &name) {
  const QString folder = qEnvironmentVariable("VH_WINDOW_PICTURES");
  if (folder.isEmpty()) return;
  QString file = name;
  file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._ -]")), QStringLiteral("_"));
  const QSize screen = window.screen() ? window.screen()->size() : QSize();
  QDir().mkpath(folder);
  QString path = QDir(folder).filePath(QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height()).arg(file));
  for (int n = 2; QFileInfo::exists(path + QStringLiteral(".png")); ++n)
    path = QDir(folder).filePath(QStringLiteral("%1x%2 %3 %4").arg(screen.width()).arg(screen.height()).arg(file).arg(n));
  window.grab().save(path + QStringLiteral(".png"));
}

void closeWindow(QWidget *w) {
  if (auto *dialog = qobject_cast<QDialog *>(w)) {
    dialog->reject();
  } else {
    w->close();
  }
  if (w->isVisible()) w->hide();
}

}  // namespace

QStringList layoutProblems(QWidget *window) {
  if (!window) return {QStringLiteral("no window")};
  return Checker(window).run();
}

QStringList controlProblems(QWidget *root) {
  if (!root) return {QStringLiteral("no window")};
  return Checker(root).controls();
}

QStringList toolBarOverflows(QWidget *window) {
  QStringList problems;
  for (const QToolBar *bar : window->findChildren<QToolBar *>())
    if (bar->isVisible() && hidesControls(bar))
      problems << describe(bar, window) + QStringLiteral(" hides some of its controls behind its extension button");
  return problems;
}

QStringList layoutProblemsAt(QWidget *window, QSize size) {
  QStringList problems;
  const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
  if (least.width() > size.width() || least.height() > size.height())
    problems << describe(window, window) +
                    QStringLiteral(" needs at least %1×%2, more than %3×%4")
                        .arg(least.width()).arg(least.height()).arg(size.width()).arg(size.height());
  window->resize(size);
  if (!window->isVisible()) window->show();
  settle();
  if (window->size() != size && problems.isEmpty())
    problems << describe(window, window) +
                    QStringLiteral(" takes %1×%2 instead of %3×%4")
                        .arg(window->width()).arg(window->height()).arg(size.width()).arg(size.height());
  return problems + controlProblems(window);
}

QStringList windowLayoutProblems(const std::vector<LayoutRow> &rows) {
  QStringList problems;
  for (const LayoutRow &row : rows) {
    const QList<QWidget *> before = shownWindows();
    const qsizetype messagesBefore = PromptRecorder::current().messages.size();
    QList<QPointer<QWidget>> checked;
    auto inspect = [&](QWidget *raw) {
      QPointer<QWidget> w(raw);
      checked << w;
      settle();
      if (!w) return;
      QString name = row.window;
      if (!w->windowTitle().isEmpty() && w->windowTitle() != name)
        name += QStringLiteral(" [") + w->windowTitle() + QLatin1Char(']');
      for (const QString &p : layoutProblems(w)) problems << name + QStringLiteral(": ") + p;
      saveLook(*w, row.window);
    };
    auto alreadyChecked = [&](const QWidget *w) {
      for (const auto &c : checked)
        if (c == w) return true;
      return false;
    };
    // A window that runs its own event loop is checked from inside it,
    // also one that opens while another window is being checked.
    QTimer modalWatch;
    modalWatch.setInterval(5);
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal || before.contains(modal) || alreadyChecked(modal)) return;
      QPointer<QWidget> guard(modal);
      inspect(modal);
      if (guard) closeWindow(guard);
    });
    modalWatch.start();
    if (row.within) {
      if (row.open) row.open();
      inspect(row.within);
      settle();
      continue;
    }
    row.open();
    // Some windows open from a timer of the command that asks for them.
    QElapsedTimer waited;
    waited.start();
    auto opened = [&] {
      QList<QWidget *> fresh;
      for (QWidget *w : shownWindows())
        if (!before.contains(w) && !alreadyChecked(w)) fresh << w;
      return fresh;
    };
    while (opened().isEmpty() && checked.isEmpty() && waited.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const QList<QWidget *> fresh = opened();
    for (QWidget *w : fresh) {
      QPointer<QWidget> guard(w);
      inspect(w);
      if (guard && !row.keepOpen) closeWindow(guard);
    }
    if (checked.isEmpty()) {
      QString said;
      const QList<MessageRequest> &messages = PromptRecorder::current().messages;
      if (messages.size() > messagesBefore)
        said = QStringLiteral("; the program said: ") + messages.last().text.simplified();
      problems << row.window + QStringLiteral(": no window opened") + said;
    }
    settle();
    modalWatch.stop();
  }
  return problems;
}

::testing::AssertionResult windowsShowWhole(const std::vector<LayoutRow> &rows) {
  const QString screen = layoutScreenMismatch();
  if (!screen.isEmpty()) return ::testing::AssertionFailure() << screen.toStdString();
  const QStringList problems = windowLayoutProblems(rows);
  if (problems.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems.size() << " problems:\n"
                                       << problems.join(QLatin1Char('\n')).toStdString();
}

void runCommand(QWidget *window, const QString &actionName) {
  QAction *action = window ? window->findChild<QAction *>(actionName) : nullptr;
  if (!action) {
    ADD_FAILURE() << "no command " << actionName.toStdString() << " in the window";
    return;
  }
  action->trigger();
}

void runCaptionedCommand(QWidget *window, const QString &caption) {
  const QList<QAction *> actions = window ? window->findChildren<QAction *>() : QList<QAction *>();
  for (QAction *a : actions)
    if (a->text() == caption) return a->trigger();
  ADD_FAILURE() << "no command " << caption.toStdString() << " in the window";
}

QString layoutScreenMismatch() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->availableGeometry().size() : QSize();
  if (size == QSize(1600, 1000) || size == QSize(1280, 720)) return QString();
  return QStringLiteral("the window tests run on a screen of 1600×1000 or 1280×720, this one is %1×%2: "
                        "run them through ctest, or with QT_QPA_PLATFORM=offscreen:configfile=<source>/"
                        "cmake/screens/1600x1000.json")
      .arg(size.width())
      .arg(size.height());
}

::testing::AssertionResult currentRowReadable(QAbstractItemView *view) {
  const QModelIndex current = view ? view->currentIndex() : QModelIndex();
  if (!current.isValid()) return ::testing::AssertionFailure() << "the view has no current row";
  view->scrollTo(current);
  const QImage shot = view->viewport()->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  const QAbstractItemModel *model = view->model();
  QStringList unreadable;
  int cells = 0;
  for (int c = 0; c < model->columnCount(current.parent()); ++c) {
    const QModelIndex cell = model->index(current.row(), c, current.parent());
    const QString text = cell.data(Qt::DisplayRole).toString();
    const QRect rect = view->visualRect(cell);
    if (text.trimmed().isEmpty() || rect.isEmpty()) continue;
    // Only the text's part of the cell: a check box or an icon beside it
    // stands out whatever colour the text has.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = rect;
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (cell.data(Qt::CheckStateRole).isValid()) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (!cell.data(Qt::DecorationRole).isNull()) {
      option.features |= QStyleOptionViewItem::HasDecoration;
      option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    }
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).intersected(rect);
    const QRect pixels = QRect(textRect.topLeft() * ratio, textRect.size() * ratio).intersected(shot.rect());
    if (pixels.isEmpty()) continue;
    ++cells;
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[shot.pixel(x, y)];
    QRgb filled = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > most) {
        most = it.value();
        filled = it.key();
      }
    double best = 1;
    QRgb drawn = filled;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      const double k = contrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(filled));
      if (k > best) {
        best = k;
        drawn = it.key();
      }
    }
    if (best < kLeastContrast)
      unreadable << QStringLiteral("column %1 (\"%2\") shows %3 on %4")
                        .arg(c)
                        .arg(text, QColor::fromRgb(drawn).name(), QColor::fromRgb(filled).name());
  }
  if (cells == 0) return ::testing::AssertionFailure() << "the current row shows no text";
  if (!unreadable.isEmpty())
    return ::testing::AssertionFailure() << "the current row cannot be read: "
                                         << unreadable.join(QStringLiteral("; ")).toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace vh::test
