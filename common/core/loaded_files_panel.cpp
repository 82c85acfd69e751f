#include "common/core/loaded_files_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/loaded_files_size_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/column_widths.h"

namespace vh {

namespace {
int role(const char *name, int fallback = 0) {
  return Host::current().setting(QLatin1String(name), fallback).toInt();
}
}  // namespace

QString loadedFilesRowNumber(const LoadedDocumentInfo &d) {
  return QStringLiteral("[%1]").arg(d.slot) + (d.altered ? QStringLiteral(" *") : QString());
}

int nextLoadedFilesPosition(int position) { return position >= 0 && position <= 2 ? position + 1 : position == 3 ? 0 : 2; }

double loadedFilesShare(int step) {
  static const double tenths[] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 5};
  return tenths[std::clamp(step, 0, 7)] / 10.0;
}

void loadedFilesColumnWidths(double w, double out[3]) {
  out[0] = w / 28;
  out[1] = w / 24 * 11.5;
  out[2] = w / 24 * 11;
}

LoadedFilesPanel::LoadedFilesPanel(QMainWindow *mainWindow) : QDockWidget(QStringLiteral("Loaded files"), mainWindow), main_(mainWindow) {
  setObjectName(QStringLiteral("picLoadedFiles"));
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  auto *inner = new QWidget(this);
  auto *layout = new QVBoxLayout(inner);
  layout->setContentsMargins(2, 2, 2, 2);
  auto *buttons = buttonRow_ = new QHBoxLayout;
  auto button = [inner, buttons](const char *name, const QString &tip, QStyle::StandardPixmap icon) {
    auto *b = objectNamed(new QPushButton(inner->style()->standardIcon(icon), QString(), inner), name);
    b->setToolTip(tip);
    buttons->addWidget(b);
    return b;
  };
  cmdLFUpdate = button("cmdLFUpdate", QStringLiteral("Refresh file list"), QStyle::SP_BrowserReload);
  cmdLFExit = button("cmdLFExit", QStringLiteral("Hide file list window"), QStyle::SP_DialogCloseButton);
  cmdLFMakeList = button("cmdLFMakeList", QStringLiteral("Put list of files in Windows clipboard"), QStyle::SP_FileDialogListView);
  cmdLFSwitchToText = button("cmdLFSwitchToText", QStringLiteral("Switch to currently selected text"), QStyle::SP_ArrowRight);
  cmdLFPosition = button("cmdLFPosition", QStringLiteral("Reposition window"), QStyle::SP_ArrowUp);
  cmdLFSize = button("cmdLFSize", QStringLiteral("Set size of window"), QStyle::SP_TitleBarMaxButton);
  cmdLF_HoldCols = button("cmdLF_HoldCols", QStringLiteral("Hold widths of columns"), QStyle::SP_DialogSaveButton);
  cmdLFInfo = button("cmdLFInfo", QStringLiteral("Show info on selected file"), QStyle::SP_MessageBoxInformation);
  buttons->addStretch();
  lvLoadedFiles = objectNamed(new QTreeWidget(inner), "lvLoadedFiles");
  lvLoadedFiles->setRootIsDecorated(false);
  lvLoadedFiles->setHeaderLabels({QStringLiteral("No."), QStringLiteral("File"), QStringLiteral("Path")});
  lvLoadedFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  lvLoadedFiles->installEventFilter(this);
  layout->addLayout(buttons);
  layout->addWidget(lvLoadedFiles, 1);
  setWidget(inner);
  main_->addDockWidget(Qt::LeftDockWidgetArea, this);
  hide();

  auto info = [this] {
    if (onFileInformation) onFileInformation(selectedSlot());
  };
  connect(cmdLFUpdate, &QPushButton::clicked, this, &LoadedFilesPanel::ListLoadedDocuments);
  connect(cmdLFExit, &QPushButton::clicked, this, &LoadedFilesPanel::HidePanel);
  connect(cmdLFMakeList, &QPushButton::clicked, this, &LoadedFilesPanel::ListToClipboard);
  connect(cmdLFSwitchToText, &QPushButton::clicked, this, &LoadedFilesPanel::SwitchToSelected);
  connect(cmdLFPosition, &QPushButton::clicked, this, &LoadedFilesPanel::NextPosition);
  connect(cmdLFSize, &QPushButton::clicked, this, &LoadedFilesPanel::ChooseSize);
  connect(cmdLF_HoldCols, &QPushButton::clicked, this, &LoadedFilesPanel::HoldColumnWidths);
  connect(cmdLFInfo, &QPushButton::clicked, this, info);
  connect(lvLoadedFiles, &QTreeWidget::itemDoubleClicked, this, &LoadedFilesPanel::SwitchToSelected);
  auto *popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("mnuPopup"));
  // Each item runs its button.
  const std::pair<const char *, QPushButton *> items[] = {
      {"Switch to text", cmdLFSwitchToText}, {"Update file list", cmdLFUpdate},  {"List position", cmdLFPosition},
      {"Window size", cmdLFSize},            {"File information", cmdLFInfo},    {"List to clipboard", cmdLFMakeList},
      {"Column widths", cmdLF_HoldCols},     {"Close window", cmdLFExit}};
  for (const auto &[caption, button] : items) {
    connect(popup->addAction(QLatin1String(caption)), &QAction::triggered, button, &QPushButton::click);
    // The menu's groups: the text, the panel's place, the facts, closing.
    if (button == cmdLFUpdate || button == cmdLFSize || button == cmdLF_HoldCols) popup->addSeparator();
  }
  popup_ = popup;
  // The menu key opens it at once; the mouse's right button when it is let
  // go (below), after its press has chosen the row.
  connect(lvLoadedFiles, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint &at) { popup->popup(lvLoadedFiles->viewport()->mapToGlobal(at)); });
  lvLoadedFiles->viewport()->installEventFilter(this);
}

void LoadedFilesPanel::ListLoadedDocuments() {
  lvLoadedFiles->clear();
  QTreeWidgetItem *select = nullptr;
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments()) {
    const qsizetype slash = d.path.lastIndexOf(QLatin1Char('/'));
    // A file of the root folder is in "/", not in a folder without a name.
    const QString folder = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : d.path.left(slash);
    auto *item = new QTreeWidgetItem(lvLoadedFiles, {loadedFilesRowNumber(d), d.path.mid(slash + 1), folder});
    item->setData(0, Qt::UserRole, d.slot);
    if (d.active) select = item;
  }
  if (select) lvLoadedFiles->setCurrentItem(select);
  if (lastListWidth_ > 0) sizeColumnsFor(lastListWidth_);
}

void LoadedFilesPanel::setButtonOrder(const QList<QPushButton *> &order) {
  for (int i = 0; i < order.size(); ++i) {
    buttonRow_->removeWidget(order[i]);
    buttonRow_->insertWidget(i, order[i]);
  }
}

int LoadedFilesPanel::selectedSlot() const {
  const QTreeWidgetItem *item = lvLoadedFiles->currentItem();
  return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void LoadedFilesPanel::SwitchToSelected() {
  if (const int slot = selectedSlot(); slot > 0 && onSwitchTo) onSwitchTo(slot);
}

void LoadedFilesPanel::NextPosition() {
  Host::current().setSetting(QStringLiteral("LoadedFiles.Position"), nextLoadedFilesPosition(role("LoadedFiles.Position")));
  ArrangeLoadedFilesPanel();
}

void LoadedFilesPanel::HidePanel() {
  Host::current().setSetting(QStringLiteral("LoadedFiles.Shown"), 0);
  ArrangeLoadedFilesPanel();
}

void LoadedFilesPanel::ListToClipboard() {
  QString text;
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments())
    text += QDir::toNativeSeparators(d.path) + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
  if (onListCopied) onListCopied();
  else TellPasteFromClipboard();
}

void LoadedFilesPanel::ChooseSize() {
  frmLoadedFilesWinPosition::showModal(main_);
  ArrangeLoadedFilesPanel();
}

void LoadedFilesPanel::HoldColumnWidths() {
  Host &h = Host::current();
  h.setSetting(QStringLiteral("LoadedFiles.Column1"), pixelsToTwips(lvLoadedFiles->columnWidth(0)));
  h.setSetting(QStringLiteral("LoadedFiles.Column2"), pixelsToTwips(lvLoadedFiles->columnWidth(1)));
  h.setSetting(QStringLiteral("LoadedFiles.Column3"), pixelsToTwips(lvLoadedFiles->columnWidth(2)));
  msgBox(QStringLiteral("Colums widths stored for future use."), mb::OkOnly | mb::Information);
}

void LoadedFilesPanel::ArrangeLoadedFilesPanel() {
  // A widget that hides with the focus hands it on along the focus chain,
  // and a text window that takes it becomes the active text: the focus
  // waits on the main window meanwhile and goes back to the list, or, once
  // the panel is hidden, to the text that was active.
  const bool hadFocus = isAncestorOf(QApplication::focusWidget());
  if (hadFocus) main_->setFocus(Qt::OtherFocusReason);
  arrange();
  if (!hadFocus) return;
  if (isVisible()) {
    lvLoadedFiles->setFocus(Qt::OtherFocusReason);
  } else if (const QMdiArea *area = main_->findChild<QMdiArea *>(); area && area->activeSubWindow()) {
    QWidget *text = area->activeSubWindow()->widget();
    if (text) (text->focusWidget() ? text->focusWidget() : text)->setFocus(Qt::OtherFocusReason);
  }
}

void LoadedFilesPanel::arrange() {
  if (role("LoadedFiles.Shown") != 1) {
    hide();
  } else {
    static const Qt::DockWidgetArea sides[] = {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                                Qt::BottomDockWidgetArea, Qt::TopDockWidgetArea};
    const int side = std::clamp(role("LoadedFiles.Position"), 0, 3);
    main_->removeDockWidget(this);
    main_->addDockWidget(sides[side], this,
                         besideOtherDocks && side <= 1 ? Qt::Horizontal : Qt::Vertical);
    show();
    const bool across = side >= 2;
    const double unit = std::round((across ? main_->height() : main_->width()) / 10.0);
    const int size = int(unit * loadedFilesShare(role("LoadedFiles.SizeStep")) * 10);
    main_->resizeDocks({this}, {std::max(size, 60)}, across ? Qt::Vertical : Qt::Horizontal);
    // The dock takes its new size only when the main window next lays
    // itself out, so the columns go by the width it is being given (never
    // less than its buttons need), not by the width it had.
    const int panelWidth = across ? main_->width() : std::max({size, 60, minimumSizeHint().width()});
    sizeColumnsFor(panelWidth - twipsToPixels(240));
  }
  if (const int colour = role("LoadedFiles.Colour"); colour != 0) {
    QPalette p = lvLoadedFiles->palette();
    p.setColor(QPalette::Base, colourFromValue(colour));
    lvLoadedFiles->setPalette(p);
  }
  ApplyLoadedFilesFont();
}

void LoadedFilesPanel::SizeLoadedFilesList() { sizeColumnsFor(lvLoadedFiles->width()); }

void LoadedFilesPanel::sizeColumnsFor(int listWidth) {
  lastListWidth_ = listWidth;
  double automatic[3];
  loadedFilesColumnWidths(listWidth, automatic);
  const char *roles[3] = {"LoadedFiles.Column1", "LoadedFiles.Column2", "LoadedFiles.Column3"};
  const std::vector<int> captions = headerCaptionNeeds(lvLoadedFiles->header());
  std::vector<int> widths(3), needs(3);
  for (int i = 0; i < 3; ++i) {
    const int saved = role(roles[i]);
    widths[i] = saved > 0 ? twipsToPixels(saved) : std::max(20, int(automatic[i]));
    // A width the user held stays as held; a computed one shows its
    // header whole and, for the numbers, the altered mark "] *" after
    // them, which a share of a narrow panel would cut off.
    needs[i] = saved > 0 ? widths[i] : (i < int(captions.size()) ? captions[i] : 0);
    if (saved <= 0 && i == 0)
      needs[i] = std::max(needs[i], static_cast<QAbstractItemView *>(lvLoadedFiles)->sizeHintForColumn(0));
  }
  widths = keepCaptionsWhole(widths, needs);
  for (int i = 0; i < 3; ++i) lvLoadedFiles->setColumnWidth(i, widths[i]);
}

void LoadedFilesPanel::ApplyLoadedFilesFont() {
  QFont f = lvLoadedFiles->font();
  const QString name = Host::current().setting(QStringLiteral("LoadedFiles.FontName")).toString();
  if (!name.isEmpty()) f.setFamily(name);
  if (const int size = role("LoadedFiles.FontSize"); size > 0) f.setPointSize(size);
  switch (role("LoadedFiles.FontStyle")) {
    case 0: f.setBold(false); f.setItalic(false); break;
    case 1: f.setBold(true); f.setItalic(false); break;
    case 2: f.setBold(false); f.setItalic(true); break;
    case 3: f.setBold(true); f.setItalic(true); break;
    default: break;
  }
  lvLoadedFiles->setFont(f);
}

bool LoadedFilesPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lvLoadedFiles->viewport()) {
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
      return true;
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      if (mouse->button() == Qt::RightButton && popup_) {
        popup_->popup(lvLoadedFiles->viewport()->mapToGlobal(mouse->position().toPoint()));
        return true;
      }
    }
    return QDockWidget::eventFilter(watched, event);
  }
  if (watched == lvLoadedFiles && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter && k.shift == 0) {
      SwitchToSelected();
      return true;
    }
    if (k.key == vk::Escape && k.shift == 0) {
      HidePanel();
      return true;
    }
    if (onSwitchFocus && ((k.key == 'S' && k.shift == shift::Ctrl + shift::Alt) || (k.key == 'X' && k.shift == shift::Alt))) {
      onSwitchFocus();
      return true;
    }
  }
  return QDockWidget::eventFilter(watched, event);
}

}  // namespace vh
