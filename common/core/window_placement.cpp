#include "common/core/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "common/core/host.h"

namespace vh {
namespace {

// Brings a start that lies before the work area's start back inside it,
// keeping the margin where the window's extent leaves room for it.
int pullInside(int start, int extent, int areaStart, int areaExtent, int margin) {
  if (start >= areaStart) return start;
  return areaStart + std::clamp(areaExtent - extent, 0, margin);
}

QRect pixelRect(const TwipsRect &t) { return twipsToPixels(QRect(t.left, t.top, t.width, t.height)); }

TwipsRect twipsRect(const QRect &pixels) {
  const QRect t = pixelsToTwips(pixels);
  return {t.x(), t.y(), t.width(), t.height()};
}

// The work area of the screen a place lies on; a place on no screen (one
// since removed) belongs to the fallback window's screen.
std::optional<TwipsRect> workAreaAt(const TwipsRect &place, const QWidget *fallback) {
  QScreen *screen = QGuiApplication::screenAt(pixelRect(place).center());
  if (!screen && fallback) screen = fallback->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return twipsRect(screen->availableGeometry());
}

}  // namespace

TwipsRect FitFormIntoWorkArea(const TwipsRect &saved, const TwipsRect &area, bool isMainWindow) {
  const int m = isMainWindow ? kMainWindowMargin : kWindowMargin;
  TwipsRect r = saved;
  // The defaults take part in the checks below: a window never saved must
  // fit as well as one that was.
  if (saved.width <= 0) r.width = qRound(area.width * kDefaultWindowShare);
  if (saved.height <= 0) r.height = qRound(area.height * kDefaultWindowShare);
  if (saved.left == 0) r.left = area.left + std::max(0, (area.width - r.width) / 2);
  if (saved.top == 0) r.top = area.top + std::max(0, (area.height - r.height) / 2);
  if (r.width > area.width) {
    r.left = area.left + m;
    r.width = area.width - 2 * m;
  }
  if (r.height > area.height) {
    r.top = area.top + m;
    r.height = area.height - 2 * m;
  }
  // Against the work area's own edges, so one that does not start at 0, 0
  // (a second screen, a task bar on the left or at the top) works too.
  if (r.left + r.width > area.left + area.width) r.left = area.left + area.width - r.width - m;
  if (r.top + r.height > area.top + area.height) r.top = area.top + area.height - r.height - m;
  r.left = pullInside(r.left, r.width, area.left, area.width, m);
  r.top = pullInside(r.top, r.height, area.top, area.height, m);
  return r;
}

TwipsRect FitDesignIntoWorkArea(int designWidth, int designHeight, const TwipsRect &area) {
  TwipsRect r{0, 0, designWidth, designHeight};
  const int roomWidth = std::max(0, area.width - 2 * kWindowMargin);
  const int roomHeight = std::max(0, area.height - 2 * kWindowMargin);
  if (designWidth <= 0 || designHeight <= 0 || (designWidth <= roomWidth && designHeight <= roomHeight)) return r;
  const double scale = std::min(double(roomWidth) / designWidth, double(roomHeight) / designHeight);
  r.width = int(designWidth * scale);
  r.height = int(designHeight * scale);
  return r;
}

TwipsRect CentreFormOnMain(const TwipsRect &main, const TwipsRect &form, int mode) {
  TwipsRect r = form;
  if (mode == 1) {
    r.height = qRound(main.height / 10.0 * 9);
    r.width = qRound(main.width / 10.0 * 9);
  }
  r.top = main.top + (main.height - r.height) / 2;
  r.left = main.left + (main.width - r.width) / 2;
  return r;
}

std::optional<TwipsRect> DockFormLeftOfMain(const TwipsRect &main, const TwipsRect &form,
                                            const TwipsRect &area, int mode) {
  if (main.left - area.left <= kDockingRoom) return std::nullopt;
  TwipsRect r = form;
  r.top = main.top;
  r.height = main.height;
  if (mode == 1) {
    r.left = area.left;
    r.width = main.left - area.left;
  } else {
    r.left = main.left - form.width;
  }
  return r;
}

std::optional<TwipsRect> DockFormRightOfMain(const TwipsRect &main, const TwipsRect &form,
                                             const TwipsRect &area, int mode) {
  if (area.left + area.width - (main.left + main.width) <= kDockingRoom) return std::nullopt;
  TwipsRect r = form;
  r.top = main.top;
  r.height = main.height;
  r.left = main.left + main.width;
  if (mode == 1) r.width = area.width - (r.left - area.left);
  return r;
}

std::optional<BelowMainPlaces> DockFormBelowMain(const TwipsRect &main, const TwipsRect &form,
                                                 const TwipsRect &area, int screenHeight) {
  if (screenHeight <= 5000) return std::nullopt;
  BelowMainPlaces r{main, form};
  r.main.top = area.top;
  r.main.height = 2 * (area.height / 3);
  r.form.left = main.left;
  r.form.width = main.width;
  r.form.top = r.main.top + r.main.height;
  r.form.height = area.top + area.height - r.form.top;
  return r;
}

TwipsRect CentreFormOnScreen(const TwipsRect &form, const TwipsRect &screen) {
  TwipsRect r = form;
  r.top = screen.top + (screen.height - form.height) / 2;
  r.left = screen.left + (screen.width - form.width) / 2;
  return r;
}

// --- On windows ---

std::optional<TwipsRect> workAreaOf(const QWidget *form, const QWidget *mainForm) {
  return workAreaAt(placementOf(form), mainForm ? mainForm : form);
}

namespace {

// The frame the window manager draws around a window (title bar, borders),
// as far as it is known: a window on the screen has its own; one not shown
// yet takes the frame last seen on a window of the program (none before
// the first is shown).
QMargins &lastFrameMargins() {
  static QMargins margins;
  return margins;
}

bool framed(const QWidget *form) { return form->isWindow() && !(form->windowFlags() & Qt::FramelessWindowHint); }

std::optional<QMargins> shownFrameMargins(const QWidget *form) {
  if (!framed(form) || !form->isVisible()) return std::nullopt;
  const QRect outer = form->frameGeometry(), inner = form->geometry();
  if (outer == inner) return std::nullopt;  // not drawn yet
  const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
  lastFrameMargins() = m;
  return m;
}

QMargins frameMarginsOf(const QWidget *form) {
  if (!framed(form)) return {};
  if (const auto shown = shownFrameMargins(form)) return *shown;
  return lastFrameMargins();
}

// A window placed before any frame was known takes its size once its own
// frame is drawn, so that the whole window has the size asked for (and a
// place saved and restored does not grow by the frame every time).
constexpr const char *kPendingPlacement = "vhPendingPlacement";

class PendingPlacement : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize && t != QEvent::Hide) return false;
    auto *form = qobject_cast<QWidget *>(watched);
    const QVariant pending = form ? form->property(kPendingPlacement) : QVariant();
    if (!form || !pending.isValid()) return false;
    if (t == QEvent::Hide) {
      form->setProperty(kPendingPlacement, QVariant());
      return false;
    }
    if (const auto frame = shownFrameMargins(form)) {
      form->setProperty(kPendingPlacement, QVariant());
      if (form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return false;
      // Only what the frame added is taken back, and only while the window
      // keeps the size it was placed with (nothing has sized it since).
      const QRect outer = pending.toRect();
      if (form->size() == outer.size()) form->resize(outer.size().shrunkBy(*frame));
    }
    return false;
  }
};

PendingPlacement *pendingPlacementFilter() {
  static auto *filter = new PendingPlacement(QCoreApplication::instance());
  return filter;
}

}  // namespace

TwipsRect placementOf(const QWidget *form) {
  // A maximised or minimised window keeps the place it returns to.  A
  // window's place is that of its frame, title bar included.
  const bool notNormal = form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
  const QRect normal = form->normalGeometry();
  const QMargins frame = frameMarginsOf(form);
  if (notNormal && normal.isValid()) return twipsRect(normal.marginsAdded(frame));
  if (!form->isWindow()) return twipsRect(form->geometry());
  // pos() is the frame's corner, also for a window placed but not shown.
  return twipsRect(QRect(form->pos(), form->size().grownBy(frame)));
}

void forgetSeenFrameMargins() { lastFrameMargins() = QMargins(); }

void applyPlacement(QWidget *form, const TwipsRect &place) {
  const QRect outer = pixelRect(place);
  if (!form->isWindow()) {
    form->setGeometry(outer);
    return;
  }
  // The frame goes to the place and the whole window, title bar included,
  // takes the size: the inside is the size less the frame, and a window's
  // move() places its frame.
  const bool known = shownFrameMargins(form).has_value() || !lastFrameMargins().isNull() || !framed(form);
  form->resize(outer.size().shrunkBy(frameMarginsOf(form)));
  form->move(outer.topLeft());
  if (!known && !form->isVisible()) {
    form->setProperty(kPendingPlacement, outer);
    form->installEventFilter(pendingPlacementFilter());
  }
}

bool KeepFrameInsideWorkArea(QWidget *form) {
  if (!form || !form->isVisible() || !form->screen()) return false;
  const QRect frame = form->frameGeometry();
  const QRect inner = form->geometry();
  if (frame == inner) return false;
  const QRect area = form->screen()->availableGeometry();
  if (area.contains(frame)) return true;
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
  QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
  const QRect fittedInner = fitted.marginsRemoved(margins);
  form->setMinimumSize(form->minimumSize().boundedTo(fittedInner.size()));
  form->setGeometry(fittedInner);
  return true;
}

namespace {

// Tries as the window shows (where the platform knows the frame then) and
// at short intervals after it, until the frame is known.
class FrameKeeper : public QObject {
 public:
  explicit FrameKeeper(QWidget *form) : QObject(form), form_(form) {
    form->installEventFilter(this);
    watch_.setInterval(50);
    connect(&watch_, &QTimer::timeout, this, [this] {
      // A few seconds after showing, a window manager that draws no frame
      // has had its chance.
      if (keep() || ++ticks_ > 60) watch_.stop();
    });
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == form_ && event->type() == QEvent::Show && !kept_) {
      if (!keep()) watch_.start();
    }
    return false;
  }

 private:
  bool keep() {
    kept_ = kept_ || KeepFrameInsideWorkArea(form_);
    return kept_;
  }
  QWidget *form_;
  QTimer watch_;
  int ticks_ = 0;
  bool kept_ = false;
};

}  // namespace

void KeepFrameInsideWorkAreaOnceShown(QWidget *form) {
  if (form) new FrameKeeper(form);
}

void FitFormIntoWorkArea(QWidget *mainForm, QWidget *form) {
  if (!form) return;
  if (const auto area = workAreaOf(form, mainForm))
    applyPlacement(form, FitFormIntoWorkArea(placementOf(form), *area, form == mainForm));
}

void CentreFormOnMain(QWidget *form, int mode) {
  const QWidget *main = Host::current().mainWindow();
  if (!form || !main) return;
  if (form->isMaximized()) form->setWindowState(form->windowState() & ~Qt::WindowMaximized);
  applyPlacement(form, CentreFormOnMain(placementOf(main), placementOf(form), mode));
}

void CentreFormOnMainAtShare(QWidget *form, double share) {
  const QWidget *main = Host::current().mainWindow();
  if (!main || share <= 0) return CentreFormOnMain(form, 1);
  if (form->isMaximized()) form->setWindowState(form->windowState() & ~Qt::WindowMaximized);
  const TwipsRect owner = placementOf(main);
  TwipsRect r = placementOf(form);
  r.width = qRound(owner.width * share);
  r.height = qRound(owner.height * share);
  applyPlacement(form, CentreFormOnMain(owner, r, 0));
}

void DockFormBelowMain(QWidget *mainForm, QWidget *form) {
  if (!mainForm || !form) return;
  const auto area = workAreaOf(mainForm);
  QScreen *screen = mainForm->screen();
  if (!area || !screen) return;
  const auto places =
      DockFormBelowMain(placementOf(mainForm), placementOf(form), *area, pixelsToTwips(screen->geometry().height()));
  if (!places) return Host::current().showNotEnoughSpace();
  if (mainForm->isMaximized()) mainForm->setWindowState(mainForm->windowState() & ~Qt::WindowMaximized);
  if (form->isMaximized()) form->setWindowState(form->windowState() & ~Qt::WindowMaximized);
  applyPlacement(mainForm, places->main);
  applyPlacement(form, places->form);
}

int WidestNoticeWidth(const QWidget *owner) {
  constexpr int kScreenMargin = 40;
  const QWidget *top = owner ? owner->window() : nullptr;
  const QScreen *screen = top && top->screen() ? top->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().width() - kScreenMargin : 0;
}

void CentreFormOverWindow(QWidget *form, QWidget *owner) {
  if (!form) return;
  QWidget *over = owner ? owner->window() : nullptr;
  if (!over || !over->isVisible()) {
    CentreFormOnScreen(form, owner);
    return;
  }
  form->resize(form->size().expandedTo(form->minimumSizeHint()));
  form->move(over->x() + (over->width() - form->width()) / 2, over->y() + (over->height() - form->height()) / 2);
  FitFormIntoWorkArea(over, form);
}

void CentreFormOnScreen(QWidget *form, const QWidget *owner) {
  if (!form) return;
  QScreen *screen = owner ? owner->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // A window not shown yet takes its size when it is shown; take it now.
  if (!form->isVisible() && !form->testAttribute(Qt::WA_Resized)) form->adjustSize();
  const TwipsRect place = CentreFormOnScreen(twipsRect(form->geometry()), twipsRect(screen->geometry()));
  form->move(twipsToPixels(place.left), twipsToPixels(place.top));
}

namespace {

using DockRule = std::optional<TwipsRect> (*)(const TwipsRect &, const TwipsRect &, const TwipsRect &, int);

void dock(QWidget *mainForm, QWidget *form, int mode, DockRule rule) {
  if (!mainForm || !form) return;
  const auto area = workAreaOf(mainForm);
  if (!area) return;
  if (const auto place = rule(placementOf(mainForm), placementOf(form), *area, mode))
    applyPlacement(form, *place);
  else
    Host::current().showNotEnoughSpace();
}

}  // namespace

void DockFormLeftOfMain(QWidget *mainForm, QWidget *form, int mode) { dock(mainForm, form, mode, &DockFormLeftOfMain); }

void DockFormRightOfMain(QWidget *mainForm, QWidget *form, int mode) {
  dock(mainForm, form, mode, &DockFormRightOfMain);
}

void restoreWindowPlacement(QWidget *form, const QString &rolePrefix, QWidget *mainForm) {
  if (!form) return;
  const Host &host = Host::current();
  auto saved = [&](const char *which) { return host.setting(rolePrefix + QLatin1String(which), 0).toInt(); };
  restoreWindowPlacement(form, TwipsRect{saved(".Left"), saved(".Top"), saved(".Width"), saved(".Height")}, mainForm);
}

void restoreWindowPlacement(QWidget *form, const TwipsRect &place, QWidget *mainForm) {
  if (!form) return;
  if (const auto area = workAreaAt(place, mainForm ? mainForm : form))
    applyPlacement(form, FitFormIntoWorkArea(place, *area, form == mainForm));
  else if (place.width > 0 && place.height > 0)
    applyPlacement(form, place);
}

void restoreMainWindowPlacement(QWidget *mainWindow, TwipsRect saved) {
  if (saved.width <= 0 || saved.height <= 0) {
    if (const std::optional<TwipsRect> area = workAreaOf(mainWindow)) {
      saved.width = area->width * 3 / 4;
      saved.height = area->height * 3 / 4;
      saved.left = area->left + area->width / 8;
      saved.top = area->top + area->height / 8;
    }
  }
  restoreWindowPlacement(mainWindow, saved, mainWindow);
}

void saveWindowPlacement(const QWidget *form, const QString &rolePrefix) {
  if (!form) return;
  Host &host = Host::current();
  const TwipsRect place = placementOf(form);
  host.setSetting(rolePrefix + QLatin1String(".Left"), place.left);
  host.setSetting(rolePrefix + QLatin1String(".Top"), place.top);
  host.setSetting(rolePrefix + QLatin1String(".Width"), place.width);
  host.setSetting(rolePrefix + QLatin1String(".Height"), place.height);
}

TwipsRect keptWindowPlacement(const QString &prefix) {
  const Host &host = Host::current();
  auto kept = [&](const char *which) { return host.keptValue(prefix + QLatin1String(which), 0).toInt(); };
  return {kept(".Left"), kept(".Top"), kept(".Width"), kept(".Height")};
}

void keepWindowPlacement(const QWidget *form, const QString &prefix) {
  if (form) keepWindowPlacement(placementOf(form), prefix);
}

void keepWindowPlacement(const TwipsRect &place, const QString &prefix) {
  Host &host = Host::current();
  host.keepValue(prefix + QLatin1String(".Left"), place.left);
  host.keepValue(prefix + QLatin1String(".Top"), place.top);
  host.keepValue(prefix + QLatin1String(".Width"), place.width);
  host.keepValue(prefix + QLatin1String(".Height"), place.height);
}

namespace {
// 1 docks beside the main window's frame, 0 over its edge, -1 not a docking key.
int dockMode(int key, Qt::KeyboardModifiers modifiers) {
  if (key != Qt::Key_L && key != Qt::Key_R) return -1;
  const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::AltModifier)) return 1;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) return 0;
  return -1;
}
}  // namespace

bool isDockFormKey(int key, Qt::KeyboardModifiers modifiers) { return dockMode(key, modifiers) >= 0; }

bool DockFormByKey(QWidget *mainForm, QWidget *form, int key, Qt::KeyboardModifiers modifiers) {
  const int mode = dockMode(key, modifiers);
  if (mode < 0 || !mainForm) return false;
  if (key == Qt::Key_L) DockFormLeftOfMain(mainForm, form, mode);
  else DockFormRightOfMain(mainForm, form, mode);
  return true;
}

}  // namespace vh
