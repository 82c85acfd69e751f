#include "common/core/control_helpers.h"

#include "common/core/window_keys.h"

#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"

#include <QTreeWidget>
#include <QAbstractItemView>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <limits>
#include <QPixmap>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <chrono>
#include <cmath>
#include <thread>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

int runStepsWithProgress(int count, int showFrom, int every, const QString &label, QWidget *parent,
                         const std::function<void(int item)> &step) {
  std::unique_ptr<QProgressDialog> progress;
  if (count >= showFrom) {
    progress = std::make_unique<QProgressDialog>(label, QStringLiteral("&Stop"), 0, count, parent);
    if (parent) progress->setWindowTitle(parent->window()->windowTitle());
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    QObject::connect(progress.get(), &QDialog::rejected, progress.get(), &QProgressDialog::cancel);
    // Shown before the first yield: a click that came meanwhile must not
    // reach the window whose files the run works on.
    progress->show();
  }
  every = std::max(every, 1);
  int item = 0;
  for (; item < count; ++item) {
    if (progress && item % every == 0) {
      progress->setValue(item);
      QCoreApplication::processEvents();
      if (progress->wasCanceled()) break;
    }
    step(item);
  }
  return item;
}

QAction *actionForKey(const QList<QAction *> &actions, const QKeyEvent *key, bool enabledOnly) {
  const QKeySequence pressed(key->keyCombination());
  for (QAction *a : actions)
    if (!a->shortcut().isEmpty() && a->shortcut() == pressed && (!enabledOnly || a->isEnabled())) return a;
  return nullptr;
}
namespace {

std::optional<QColor> realColourDialog(QWidget *owner, const QColor &initial, bool fullOpen) {
  Q_UNUSED(fullOpen);  // this dialog always shows its custom colours
  // The custom colours start black each time; nothing is kept between calls.
  for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::black));
  QColorDialog dialog(initial, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

ColourDialog &colourDialog() {
  static ColourDialog dialog = realColourDialog;
  return dialog;
}

std::optional<QFont> realFontDialog(QWidget *owner, const QFont &initial) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, owner);
  if (!ok) return std::nullopt;
  return chosen;
}

FontChooser &fontDialog() {
  static FontChooser dialog = realFontDialog;
  return dialog;
}

bool isCommandButton(const QWidget *w) {
  return qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w);
}

// The form's own controls of the kinds that take the control font; the
// inner parts of composite controls (a spin box's edit field, a calendar's
// buttons) follow their control instead.
QList<QWidget *> fontControls(QWidget *form) {
  QList<QWidget *> out;
  for (QWidget *w : form->findChildren<QWidget *>()) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)) continue;
    // The rich-text control's editor is not a text box of the window.
    if (qobject_cast<const TextControl *>(parent)) continue;
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QGroupBox *>(w) || qobject_cast<QListView *>(w))
      out << w;
  }
  return out;
}

// Bold is kept as True/False, -1/0 or 1/0 depending on the program.
bool settingIsTrue(const QVariant &v) {
  const QString text = v.toString().trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  return text.toDouble() != 0;
}

}  // namespace

void setColourDialog(ColourDialog dialog) { colourDialog() = dialog ? std::move(dialog) : realColourDialog; }

std::optional<QColor> resolveColourValue(long value) {
  const quint32 v = quint32(value);
  switch (v >> 24) {
    case 0x00:
    case 0x02:  // palette-relative: the colour part counts
      return colourFromValue(long(v & 0xFFFFFF));
    case 0x80: break;
    default: return std::nullopt;
  }
  const QPalette p = QApplication::palette();
  switch (v & 0xFFFFFF) {
    case 0: return p.color(QPalette::Button);               // scroll bar
    case 1: return p.color(QPalette::Dark);                 // desktop
    case 2: return p.color(QPalette::Highlight);            // active caption
    case 3: return p.color(QPalette::Mid);                  // inactive caption
    case 4: return p.color(QPalette::Window);               // menu
    case 5: return p.color(QPalette::Base);                 // window
    case 6: return p.color(QPalette::Shadow);               // window frame
    case 7: return p.color(QPalette::WindowText);           // menu text
    case 8: return p.color(QPalette::Text);                 // window text
    case 9: return p.color(QPalette::HighlightedText);      // caption text
    case 10: return p.color(QPalette::Button);              // active border
    case 11: return p.color(QPalette::Button);              // inactive border
    case 12: return p.color(QPalette::Dark);                // application workspace
    case 13: return p.color(QPalette::Highlight);           // highlight
    case 14: return p.color(QPalette::HighlightedText);     // highlighted text
    case 15: return p.color(QPalette::Button);              // button face
    case 16: return p.color(QPalette::Dark);                // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return p.color(QPalette::ButtonText);          // button text
    case 19: return p.color(QPalette::WindowText);          // inactive caption text
    case 20: return p.color(QPalette::Light);               // button highlight
    case 21: return p.color(QPalette::Shadow);              // 3-D dark shadow
    case 22: return p.color(QPalette::Midlight);            // 3-D light
    case 23: return p.color(QPalette::ToolTipText);         // info text
    case 24: return p.color(QPalette::ToolTipBase);         // info background
    case 26: return p.color(QPalette::Link);                // hot-tracked item
    case 27: return p.color(QPalette::Highlight);           // active caption gradient
    case 28: return p.color(QPalette::Mid);                 // inactive caption gradient
    case 29: return p.color(QPalette::Highlight);           // menu highlight
    case 30: return p.color(QPalette::Window);              // menu bar
  }
  return std::nullopt;
}

long PickColour(QWidget *owner, bool fullOpen, long initialColour) {
  QColor initial(Qt::black);
  if (initialColour != 0) {
    if (const auto c = resolveColourValue(initialColour)) initial = *c;
  }
  const std::optional<QColor> chosen = colourDialog()(owner, initial, fullOpen);
  if (!chosen || !chosen->isValid()) return -1;
  return colourValue(*chosen);
}

bool ChooseColourSetting(QWidget *owner, bool fullOpen, long &colour) {
  const long chosen = PickColour(owner, fullOpen, colour);
  if (chosen == -1) return false;
  colour = chosen;
  return true;
}

bool ChoosePanelColourSetting(QWidget *owner, long &colour) {
  long chosen = colour;
  if (!ChooseColourSetting(owner, true, chosen) || chosen == 0) return false;
  colour = chosen;
  return true;
}

void ApplyButtonColour(QWidget *mainWindow, qint64 colour, const QStringList &kept, const QString &toolbarName) {
  if (!mainWindow || colour == -1) return;
  const QColor c = colourFromValue(long(colour));
  auto paint = [&](QWidget *w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    // A text colour of its own stays while it reads on the face.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
      if (contrastRatio(p.color(role), c) < 3.0) p.setColor(role, contrastingInk(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  // The kept ones hold on to their present colours, which they would
  // otherwise take over from the window.  One that paints no background of
  // its own shows its text on the new colour, so takes that one's ink.
  for (QWidget *w : mainWindow->findChildren<QWidget *>()) {
    if (!kept.contains(w->objectName())) continue;
    QPalette own = w->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::ButtonText})
      own.setColor(role, own.color(role));
    if (w->autoFillBackground()) own.setColor(QPalette::WindowText, own.color(QPalette::WindowText));
    w->setPalette(own);
  }
  // A list or tree keeps its own white ground, so what it draws in the
  // window's ink (a tree's branch marks) keeps the ink that reads on it.
  // Headers are drawn on the button face and follow it.
  for (QAbstractItemView *v : mainWindow->findChildren<QAbstractItemView *>()) {
    if (qobject_cast<QHeaderView *>(v) || v->window() != mainWindow->window()) continue;
    QPalette own = v->palette();
    own.setColor(QPalette::WindowText, own.color(QPalette::WindowText));
    v->setPalette(own);
  }
  paint(mainWindow);
  if (!toolbarName.isEmpty())
    if (QWidget *bar = mainWindow->findChild<QWidget *>(toolbarName)) paint(bar);
  for (QWidget *w : mainWindow->findChildren<QWidget *>()) {
    if (kept.contains(w->objectName())) continue;
    // A dialog open over the window is a child of it but a window of its
    // own, with colours of its own.
    if (w->window() != mainWindow->window()) continue;
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w) ||
        (qobject_cast<QFrame *>(w) && w->objectName().contains(QLatin1String("Frame"))))
      paint(w);
  }
}

void setFontDialog(FontChooser dialog) { fontDialog() = dialog ? std::move(dialog) : realFontDialog; }

std::optional<QFont> ChooseFont(QWidget *owner, const QFont &initial) { return fontDialog()(owner, initial); }

std::optional<FontSetting> ChooseFontSetting(QWidget *owner, const FontSetting &current) {
  QFont initial = owner ? owner->font() : QApplication::font();
  if (!current.name.isEmpty()) initial.setFamily(current.name);
  if (current.size > 0) initial.setPointSize(current.size);
  initial.setBold(current.bold);
  const std::optional<QFont> chosen = fontDialog()(owner, initial);
  if (!chosen) return std::nullopt;
  return FontSetting{chosen->family(), qRound(chosen->pointSizeF()), chosen->bold()};
}

void ApplyUserFontToControls(QWidget *form, int mode) { ApplyUserFontToControls(form, mode, UserFontReach::AllControls); }

void ApplyUserFontToControls(QWidget *form, int mode, UserFontReach reach) {
  const Host &host = Host::current();
  if (!form || host.setting(QStringLiteral("ControlFont.Use"), 0).toInt() != 1) return;
  const QString name = host.setting(QStringLiteral("ControlFont.Name")).toString().trimmed();
  const double size = host.setting(QStringLiteral("ControlFont.Size"), 0).toDouble();
  const bool bold = settingIsTrue(host.setting(QStringLiteral("ControlFont.Bold"), 0));

  QList<QWidget *> controls = fontControls(form);
  const bool keepTextBoxes = reach == UserFontReach::KeepTextBoxes;
  if (keepTextBoxes)
    controls.removeIf([](const QWidget *w) {
      return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
             qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w);
    });
  double smallest = 64;
  if (mode == -1) {
    // This form compares the sizes rounded to whole points.
    for (const QWidget *w : controls)
      if (isCommandButton(w) || qobject_cast<const QLabel *>(w))
        smallest = std::min(smallest, keepTextBoxes ? double(qRound(w->font().pointSizeF())) : w->font().pointSizeF());
  }
  // All fonts are worked out before any is set: a group box's new font
  // would otherwise pass on to the controls inside it and change the sizes
  // still to be compared.
  QList<std::pair<QWidget *, QFont>> fonts;
  for (QWidget *w : controls) {
    QFont f = w->font();
    f.setBold(bold);
    if (mode == 0 || (mode == -1 && f.pointSizeF() == smallest)) {
      if (!name.isEmpty()) f.setFamily(name);
      if (size > 0) f.setPointSizeF(size);
    }
    fonts.append({w, f});
  }
  for (auto &[w, f] : fonts) {
    f.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(f);
  }
}

namespace {

void styleWindow(QWidget *form, const QStringList &acceptType) {
  const Host &host = Host::current();
  if (!form || host.setting(QStringLiteral("UseButtonColours"), 0).toInt() == 1) return;
  const QList<QWidget *> children = form->findChildren<QWidget *>();
  if (host.setting(QStringLiteral("Windows10Style"), 0).toInt() != 1) {
    // Each button back to the system's face colour, whatever colour an
    // earlier style or the window itself gave it.
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QWidget *w : children) {
      if (!isCommandButton(w)) continue;
      QPalette p = w->palette();
      p.setColor(QPalette::Button, face);
      w->setPalette(p);
    }
    return;
  }
  static const QStringList kKeepOwn = {"lblFileCount", "lblListBar"};
  // Controls follow the window's white, except those that show a colour of
  // their own (a colour sample, a coloured bar) and the kept labels.
  QList<std::pair<QWidget *, QPalette>> kept;
  for (QWidget *w : children)
    if (kKeepOwn.contains(w->objectName())) kept.append({w, w->palette()});
  QPalette white = form->palette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    white.setColor(role, Qt::white);
  form->setPalette(white);
  form->setAutoFillBackground(true);
  const QColor accept = colourFromValue(kAcceptTypeButtonColour);
  const QStringList programsOwn = host.value(QString::fromLatin1(kWindowStyleAcceptButtons)).toStringList();
  const QStringList &acceptButtons = programsOwn.isEmpty() ? acceptType : programsOwn;
  for (QWidget *w : children) {
    if (isCommandButton(w)) {
      QPalette p = w->palette();
      p.setColor(QPalette::Button, acceptButtons.contains(w->objectName()) ? accept : QColor(Qt::white));
      w->setPalette(p);
    }
  }
  for (auto &[w, p] : kept) {
    // Set role by role: a palette that only repeats the inherited one
    // would go on following the window's.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      p.setColor(role, p.color(role));
    w->setPalette(p);
  }
}

}  // namespace

QWidget *ActiveModalOr(QWidget *fallback) {
  if (QWidget *modal = QApplication::activeModalWidget()) return modal;
  return fallback;
}

void showOverModalWindow(QWidget *window) {
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && modal != window && window->windowModality() == Qt::NonModal) {
    // The modality takes effect when the window is shown.
    if (window->isVisible()) window->hide();
    window->setWindowModality(Qt::ApplicationModal);
  }
  window->show();
}

void ApplyWindowStyle(QWidget *form) {
  static const QStringList kAcceptType = {"cmdOk", "cmdProceed", "cmdAccept", "cmdExit", "cmdRetrieve"};
  styleWindow(form, kAcceptType);
}

void SetWindowsColours(QWidget *form) {
  static const QStringList kAcceptType = {"cmdOk", "cmdProceed", "cmdAccept", "cmdRetrieve"};
  styleWindow(form, kAcceptType);
}

QAction *addMenuCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                        std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) {
    a->setShortcut(QKeySequence(shortcut));
    a->setShortcutContext(Qt::ApplicationShortcut);
    keepOwnKeysBeforeProgramKeys();
  }
  QObject::connect(a, &QAction::triggered, a, [handler = std::move(handler)] { handler(); });
  return a;
}

QAction *addWindowMenuCommand(QMenu *menu, const QString &caption, const QList<QKeySequence> &keys,
                              std::function<void()> handler) {
  QAction *a = menu->addAction(caption);
  a->setShortcuts(keys);
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, a, [handler = std::move(handler)] { handler(); });
  return a;
}

QAction *addWindowMenuCommand(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                              std::function<void()> handler) {
  QAction *a = addWindowMenuCommand(menu, caption, key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key},
                                    std::move(handler));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

namespace {
QFont userMenuFont(QFont f) {
  const Host &host = Host::current();
  const QString name = host.setting(QStringLiteral("MenuFont.Name")).toString().trimmed();
  if (!name.isEmpty()) f.setFamily(name);
  if (const double size = host.setting(QStringLiteral("MenuFont.Size"), 0).toDouble(); size > 0) f.setPointSizeF(size);
  f.setBold(settingIsTrue(host.setting(QStringLiteral("MenuFont.Bold"), 0)));
  return f;
}
}  // namespace

void ApplyMenuFont(QMenuBar *menuBar) {
  if (!menuBar) return;
  const QFont f = userMenuFont(menuBar->font());
  menuBar->setFont(f);
  for (QMenu *menu : menuBar->findChildren<QMenu *>()) menu->setFont(f);
}

void ApplyMenuFont(QMenu *menu) {
  if (!menu) return;
  const QFont f = userMenuFont(menu->font());
  menu->setFont(f);
  for (QMenu *sub : menu->findChildren<QMenu *>()) sub->setFont(f);
}

void ClearFontStyleFlags() {
  Host::current().setValue(QStringLiteral("FontStyleFlags"), QVariantList(kFontStyleFlagCount, 0));
}

bool SetItemCheckState(QTreeWidget *list, int index, bool checked) {
  if (!list || index < 1 || index > list->topLevelItemCount()) return false;
  list->topLevelItem(index - 1)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  return true;
}

bool SetItemState(QAbstractItemView *list, int index, int state, int stateMask) {
  if (!list || !list->model() || !list->selectionModel()) return false;
  QAbstractItemModel *model = list->model();
  QItemSelectionModel *selection = list->selectionModel();
  const QModelIndex root = list->rootIndex();
  const int rows = model->rowCount(root);
  if (index < -1 || index >= rows) return false;
  if (rows == 0) return true;  // "every item" of an empty list
  const int first = index == -1 ? 0 : index;
  const int last = index == -1 ? rows - 1 : index;
  if (stateMask & kItemSelected) {
    const QItemSelection range(model->index(first, 0, root), model->index(last, 0, root));
    selection->select(range, ((state & kItemSelected) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
  }
  if (stateMask & kItemFocused) {
    // One item has the focus at a time: for every item the last keeps it.
    if (state & kItemFocused)
      selection->setCurrentIndex(model->index(last, 0, root), QItemSelectionModel::NoUpdate);
    else if (const int current = selection->currentIndex().row(); current >= first && current <= last)
      selection->clearCurrentIndex();
  }
  return true;
}

bool SetComboDropWidth(QComboBox *combo, int width) {
  if (!combo || width < 0) return false;
  combo->view()->setMinimumWidth(width);
  return combo->view()->minimumWidth() == width;
}

void ToggleDesktop() {
  static QList<QPointer<QWidget>> minimised;
  QList<QWidget *> shown, down;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (!w->isVisible() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
      continue;
    (w->isMinimized() ? down : shown) << w;
  }
  if (!shown.isEmpty()) {
    minimised.clear();
    for (QWidget *w : shown) {
      minimised << w;
      w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
    return;
  }
  // Restore what was minimised here, or, when the user minimised the
  // windows, all of them.
  QList<QWidget *> restore;
  for (const QPointer<QWidget> &w : minimised)
    if (w && w->isMinimized()) restore << w;
  if (restore.isEmpty()) restore = down;
  for (QWidget *w : restore) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  minimised.clear();
}

namespace {
std::function<void(float)> &waitSecondsHook() {
  static std::function<void(float)> hook;
  return hook;
}
}  // namespace

void setWaitSecondsHook(std::function<void(float seconds)> hook) { waitSecondsHook() = std::move(hook); }

void WaitSeconds(float seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  if (waitSecondsHook()) {
    waitSecondsHook()(seconds);
    return;
  }
  // A sleep on the monotonic clock: no events run, and midnight or a change
  // of the clock does not matter.
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

QString TrimTrailingBlanks(const QString &text) {
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  return text.left(end);
}

void TellPasteFromClipboard() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  // A program whose own hint words it otherwise names it through its host.
  const QString own = Host::current().value(kPasteHintRole).toString();
  msgBox(own.isEmpty() ? QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.") : own,
         mb::OkOnly | mb::Information);
}

void TellPasteContentsFromClipboard() {
  msgBox(QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
         mb::OkOnly | mb::Information);
}

void letButtonsNarrowToCaptions(const QList<QPushButton *> &buttons) {
  for (QPushButton *button : buttons) {
    if (!button) continue;
    QString caption = button->text();
    caption.replace(QLatin1String("&&"), QString(QChar(0x1F))).remove(QLatin1Char('&'));
    caption.replace(QChar(0x1F), QLatin1Char('&'));
    const QStyle *style = button->style();
    int least = button->fontMetrics().horizontalAdvance(caption) +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 8;
    if (!button->icon().isNull()) least += button->iconSize().width() + 4;
    if (button->menu()) least += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    button->setMinimumWidth(std::min(least, button->sizeHint().width()));
  }
}

void ShowOptionNotAvailable() {
  msgBox(QStringLiteral("This option is not available in the Varnholt suite."), mb::OkOnly | mb::Information);
}

bool IsFormLoaded(const QString &formName) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [&](const QWidget *w) { return w->isVisible() && w->objectName() == formName; });
}

void WarnNoItemsSelected() { msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation); }
void ShowNoItemsSelected() { msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information); }

namespace {
QString notInTableCellText() { return QStringLiteral("Cursor not within a table or more than one cell is selected."); }
}  // namespace

void WarnNotInTableCell() { msgBox(notInTableCellText(), mb::OkOnly | mb::Exclamation); }
void ShowNotInTableCell() { msgBox(notInTableCellText(), mb::OkOnly | mb::Information); }

void WarnNoStopMarker() {
  msgBox(QStringLiteral("No find for \"Editing stopped here\" marker"), mb::OkOnly | mb::Exclamation);
}

void ShowMinorOptionUnavailable() { Host::current().showOptionUnavailable(); }

void RunUnavailableProgram() { Host::current().showProgramUnavailable(); }

void SetPlainCharacters(TextControl &t) {
  t.setFontBold(0);
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontStrikethru(0);
  t.setBaseLine(0);
  t.setSmallCaps(0);
  t.setForeColor(0);
  t.setTextBkColor(0xFFFFFF);
}

void PrepareTextControlSave(TextControl &textControl, int format) {
  if (format == 4 || format == 13) {
    textControl.setSaveSwitch(37, true);
    textControl.setImageSaveMode(1);
  }
  textControl.setSaveSwitch(38, true);
  textControl.setSaveSwitch(1, true);
  if (format == 9 || format == 13) {
    textControl.setSaveSwitch(15, true);
    textControl.setSaveSwitch(17, QStringLiteral("COMMENT"));
  }
}

QCheckBox *newCheckBox(const char *name, const QString &caption) {
  return objectNamed(new QCheckBox(caption), name);
}

int checkFlag(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

QLineEdit *newWholeLineEdit(const QString &text, QWidget *parent, const char *name) {
  auto *box = objectNamed(new QLineEdit(parent), name);
  // The limit first: setText cuts at the limit in force.
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setText(text);
  return box;
}

QCursor SideBarHandCursor() {
  const QString hand = programFolder() + QStringLiteral("/HandOpen.ico");
  return QFileInfo(hand).isFile() ? QCursor(QPixmap(hand)) : QCursor(Qt::OpenHandCursor);
}

void InstallSideBarHover(Grid *grid, long barColour) {
  QObject::connect(grid, &Grid::MouseEnter, grid, [grid](int row, int col) {
    grid->setCursor(SideBarHandCursor());
    grid->setCellBackColor(row, col, 0xF7FFFF);
    grid->setCellForeColor(row, col, 0);
  });
  QObject::connect(grid, &Grid::MouseLeave, grid, [grid, barColour](int row, int col) {
    grid->unsetCursor();
    grid->setCellBackColor(row, col, barColour);
    grid->setCellForeColor(row, col, 0xFFFFFF);
  });
}

void paintWidgetBackground(QWidget *w, long colour) {
  const QColor c = resolveColourValue(colour).value_or(QColor(Qt::black));
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace vh
