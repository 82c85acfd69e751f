#include "word_processor/annotations/bookmarks_word_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/markup_convert.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

inline constexpr int kBmLeftLine = 1135, kBmTopLine = 1136, kBmWidthLine = 1137, kBmHeightLine = 1138;
inline constexpr int kBmSplitterLine = 1185, kBmRowHeightLine = 1186, kBmSearchLine = 1223, kBmTemplateLine = 1224,
                     kBmUseTemplateLine = 1225, kBmSmartQuotesLine = 49;
// The name box receives the clipboard windows' and the symbol tables'
// insertions under these codes.
inline constexpr int kBmClipboardCallerCode = -12, kBmSymbolsCallerCode = 57;
inline constexpr int kBmMinWidthTwips = 10095, kBmMinHeightTwips = 6585;
const QChar kBmPilcrow(0x00B6);

QPointer<frmWordBookmarks> &openBookmarksWindow() {
  static QPointer<frmWordBookmarks> w;
  return w;
}

QString bookmarkQuoted(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

}  // namespace

QString bookmarkNameFromStored(const QString &stored) {
  QString name = stored;
  name.replace(kBmPilcrow, QLatin1Char('\n'));
  return name;
}

QString bookmarkNameToStored(const QString &name) {
  QString stored = name;
  stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  stored.replace(QChar(0x2029), QLatin1Char('\n'));
  stored.replace(QChar(0x2028), QLatin1Char('\n'));
  stored.replace(QLatin1Char('\n'), kBmPilcrow);
  return stored;
}

bool bookmarkNameListed(const QString &name, bool useTemplate, const QString &templ) {
  if (!useTemplate) return true;
  return !templ.isEmpty() && name.contains(templ, Qt::CaseInsensitive);
}

QString withoutMarkupTags(const QString &text) {
  static const QStringList kTags = {QStringLiteral("<I>"),  QStringLiteral("<B>"),  QStringLiteral("<U>"),
                                    QStringLiteral("<S>"),  QStringLiteral("</I>"), QStringLiteral("</B>"),
                                    QStringLiteral("</U>"), QStringLiteral("</S>")};
  QString out = text;
  for (qsizetype at = 0; at < out.size();) {
    bool removed = false;
    for (const QString &tag : kTags)
      if (QStringView(out).mid(at).startsWith(tag)) {
        out.remove(at, tag.size());
        removed = true;
        break;
      }
    // After a removal the same place is looked at again, so adjacent tags all go.
    if (!removed) ++at;
  }
  return out;
}

QString bookmarkListText(const QList<BookmarkRow> &rows, bool onlyTicked) {
  QString out;
  for (const BookmarkRow &r : rows) {
    if (onlyTicked && !r.ticked) continue;
    if (onlyTicked) out += QStringLiteral("%1 :\n").arg(r.id, 3, 10, QLatin1Char('0'));
    out += r.name + QStringLiteral("\n\n");
  }
  return out;
}

frmWordBookmarks::frmWordBookmarks(TextControl *document, const QString &suggestedName, QWidget *parent)
    : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmWordBookmarks"));
  setWindowTitle(QStringLiteral("Word-compatible bookmarks"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const QString &key, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu *marks = menuBar->addMenu(QStringLiteral("&Bookmarks"));
  marks->setObjectName(QStringLiteral("mnuBookmarks"));
  add(marks, "mnuGoto", QStringLiteral("&Goto bookmark"), QStringLiteral("F5"), [this] { Goto(); });
  add(marks, "mnuTemplate", QStringLiteral("&Template for list"), QStringLiteral("Ctrl+T"), [this] { FillList(false); });
  add(marks, "mnuReload", QStringLiteral("&Reload bookmarks"), QStringLiteral("Ctrl+R"), [this] { FillList(false); });
  add(marks, "mnuNewBookmark", QStringLiteral("&Insert new bookmark"), QStringLiteral("F8"), [this] { NewBookmark(); });
  add(marks, "mnuCopyText", QStringLiteral("&Copy text to bookmark"), QStringLiteral("Ctrl+F8"), [this] { Rename(); });
  add(marks, "mnuDelete", QStringLiteral("&Delete bookmark"), QStringLiteral("Shift+Del"), [this] { DeleteBookmark(); });
  add(marks, "mnuDeleteTicked", QStringLiteral("Delete selected &ones"), QStringLiteral("Ctrl+Shift+F8"),
      [this] { DeleteTicked(); });
  marks->addSeparator();
  add(marks, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  add(edit, "mnuFind", QStringLiteral("&Find bookmark"), QStringLiteral("Ctrl+F"), [this] { Find(); });
  add(edit, "mnuSelectAll", QStringLiteral("Select &all rows in grid"), QStringLiteral("Ctrl+A"), [this] { SelectAll(); });
  add(edit, "mnuDeselectAll", QStringLiteral("&Deselect &all rows    ( Ctrl-Shift-A )"), QStringLiteral("Ctrl+Shift+A"),
      [this] { DeselectAll(); });
  add(edit, "mnuCopyList", QStringLiteral("&Copy to Windows clipboard"), QStringLiteral("F12"), [this] { CopyList(); });
  add(edit, "mnuUnicode", QStringLiteral("&Unicode characters"), QStringLiteral("Ctrl+U"), [this] {
    int &code = G().InsertCallerCode;
    const int before = code;
    code = kBmSymbolsCallerCode;
    frmSymbolTables::showModal(txtBookmark, 0, this);
    code = before;
    txtBookmark->setFocus();
  });
  add(edit, "mnuLoadUrl", QStringLiteral("&Load URL in text"), QStringLiteral("Ctrl+L"), [this] { FollowLinkInText(*txtBookmark, 0); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
  misc->setObjectName(QStringLiteral("mnuMisc"));
  add(misc, "mnuDesktop", QStringLiteral("&Desktop    ( Ctrl-Alt-D )"), QStringLiteral("Ctrl+Alt+D"), [] { ToggleDesktop(); });
  add(misc, "mnuWindowsClipboard", QStringLiteral("&Windows clipboard"), QStringLiteral("Ctrl+B"), [this] {
    showClipboardViewerFor(kBmClipboardCallerCode);
    txtBookmark->setFocus();
  });
  add(misc, "mnuCumClip", QStringLiteral("Cu&mulative clipboard"), QStringLiteral("Ctrl+Y"), [this] {
    showStorageAreaFor(kBmClipboardCallerCode, *txtBookmark);
    txtBookmark->setFocus();
  });
  add(misc, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
      [this] { ExploreFolder(documentFolder(), this); });
  add(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+F1"),
      [this] { OpenSmallExplorer(documentFolder()); });

  // The name box above the splitter, the list below it.
  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->setObjectName(QStringLiteral("imgSplitH"));
  imgSplitH->setChildrenCollapsible(false);
  imgSplitH->setHandleWidth(5);
  txtBookmark = new TextControl(imgSplitH);
  txtBookmark->setObjectName(QStringLiteral("txtBookmark"));
  txtBookmark->editor()->installEventFilter(this);
  txtBookmark->setMinimumHeight(40);
  igBookmarks = new QTableWidget(0, 3, imgSplitH);
  igBookmarks->setObjectName(QStringLiteral("igBookmarks"));
  igBookmarks->setHorizontalHeaderLabels({QStringLiteral("Bookmark"), QStringLiteral("No."), QStringLiteral("Offset")});
  igBookmarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
  igBookmarks->setSelectionBehavior(QAbstractItemView::SelectRows);
  igBookmarks->setSelectionMode(QAbstractItemView::ExtendedSelection);
  igBookmarks->verticalHeader()->hide();
  igBookmarks->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #0000C0; }"));
  QFont gridFont(QStringLiteral("Cambria"), 12);
  igBookmarks->setFont(gridFont);
  igBookmarks->installEventFilter(this);
  // The window stays open beside the main window, whose menu keys are the
  // whole program's: its own menu's keys (F8, F5, Ctrl+F) come first.
  keepWindowKeysFirst(this);
  imgSplitH->addWidget(txtBookmark);
  imgSplitH->addWidget(igBookmarks);
  imgSplitH->setStretchFactor(1, 1);
  layout->addWidget(imgSplitH, 1);

  auto *fields = new QGridLayout;
  auto label = [this](const QString &caption, QWidget *buddy) {
    auto *l = new QLabel(caption, this);
    l->setBuddy(buddy);
    return l;
  };
  txtFindBookmark = new QLineEdit(this);
  txtFindBookmark->setObjectName(QStringLiteral("txtFindBookmark"));
  txtFindBookmark->installEventFilter(this);
  txtTemplate = new QLineEdit(this);
  txtTemplate->setObjectName(QStringLiteral("txtTemplate"));
  chkUseTemplate = new QCheckBox(QStringLiteral("Use template for list"), this);
  chkUseTemplate->setObjectName(QStringLiteral("chkUseTemplate"));
  txtRowHeight = new QLineEdit(this);
  txtRowHeight->setObjectName(QStringLiteral("txtRowHeight"));
  txtRowHeight->setMaximumWidth(60);
  txtRowHeight->installEventFilter(this);
  ZoomSlider = new QSlider(Qt::Horizontal, this);
  ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  ZoomSlider->setRange(13, 360);
  lblNoOfBkMarks = new QLabel(this);
  lblNoOfBkMarks->setObjectName(QStringLiteral("lblNoOfBkMarks"));
  fields->addWidget(label(QStringLiteral("Fi&nd:"), txtFindBookmark), 0, 0);
  fields->addWidget(txtFindBookmark, 0, 1);
  fields->addWidget(label(QStringLiteral("Te&mplate:"), txtTemplate), 0, 2);
  fields->addWidget(txtTemplate, 0, 3);
  fields->addWidget(chkUseTemplate, 0, 4);
  fields->addWidget(label(QStringLiteral("Row height:"), txtRowHeight), 1, 0);
  fields->addWidget(txtRowHeight, 1, 1, Qt::AlignLeft);
  fields->addWidget(ZoomSlider, 1, 2, 1, 2);
  fields->addWidget(lblNoOfBkMarks, 1, 4);
  layout->addLayout(fields);

  auto *buttons = new QGridLayout;
  int column = 0;
  auto button = [&](const char *name, const QString &caption, std::function<void()> run) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    buttons->addWidget(b, column / 5, column % 5);
    ++column;
    return b;
  };
  cmdGoto = button("cmdGoto", QStringLiteral("Goto bookmark"), [this] { Goto(); });
  cmdReload = button("cmdReload", QStringLiteral("Reload"), [this] { FillList(false); });
  cmdNewBkmark = button("cmdNewBkmark", QStringLiteral("New bookmark"), [this] { NewBookmark(); });
  cmdCopyText = button("cmdCopyText", QStringLiteral("Copy text back"), [this] { Rename(); });
  cmdDelete = button("cmdDelete", QStringLiteral("Delete bookmark"), [this] { DeleteBookmark(); });
  cmdDeleteAll = button("cmdDeleteAll", QStringLiteral("Delete selected"), [this] { DeleteTicked(); });
  cmdFindBookmark = button("cmdFindBookmark", QStringLiteral("Find"), [this] { Find(); });
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select all"), [this] { SelectAll(); });
  cmdDeselectAll = button("cmdDeselectAll", QStringLiteral("Deselect all"), [this] { DeselectAll(); });
  cmdCopyList = button("cmdCopyList", QStringLiteral("Copy list to clipb."), [this] { CopyList(); });
  cmdDesktop = button("cmdDesktop", QStringLiteral("Goto desktop"), [] { ToggleDesktop(); });
  cmdCumClip = button("cmdCumClip", QStringLiteral("Cumulative clipb."), [this] {
    showStorageAreaFor(kBmClipboardCallerCode, *txtBookmark);
    txtBookmark->setFocus();
  });
  cmdExplorer = button("cmdExplorer", QStringLiteral("Windows Explorer"), [this] { ExploreFolder(documentFolder(), this); });
  cmdScanner = button("cmdScanner", QStringLiteral("&Small Explorer"), [this] { OpenSmallExplorer(documentFolder()); });
  cmdOk = button("cmdOk", QStringLiteral("OK"), [this] {
    SetDialogStatus(1);
    close();
  });
  layout->addLayout(buttons);

  // The pop-up menu: the buttons' commands and the Windows clipboard, on a
  // right click in the grid or in the name box (in place of their own).
  popupMenu = new QMenu(this);
  popupMenu->setObjectName(QStringLiteral("popupMenu"));
  for (QPushButton *b : {cmdGoto, cmdNewBkmark, cmdCopyText, cmdDelete, cmdCopyList, cmdDesktop}) {
    connect(popupMenu->addAction(b->text()), &QAction::triggered, b, &QPushButton::click);
  }
  popupMenu->addSeparator();
  connect(popupMenu->addAction(QStringLiteral("Windows Clipboard")), &QAction::triggered, this, [this] {
    showClipboardViewerFor(kBmClipboardCallerCode);
    txtBookmark->setFocus();
  });
  for (QPushButton *b : {cmdCumClip, cmdExplorer, cmdScanner})
    connect(popupMenu->addAction(b->text()), &QAction::triggered, b, &QPushButton::click);
  igBookmarks->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(igBookmarks, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    // The row clicked becomes the one the commands act on.
    if (const int row = igBookmarks->rowAt(at.y()); row >= 0) igBookmarks->setCurrentCell(row, 0);
    popupMenu->popup(igBookmarks->viewport()->mapToGlobal(at));
  });
  txtBookmark->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(txtBookmark->editor(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { popupMenu->popup(txtBookmark->editor()->mapToGlobal(at)); });

  TXTextForCopy = new TextControl(this);
  TXTextForCopy->setObjectName(QStringLiteral("TXTextForCopy"));
  TXTextForCopy->hide();

  registerTextReceiver(kBmClipboardCallerCode, [this] { return TextReceiver{txtBookmark, {}}; });
  registerTextReceiver(kBmSymbolsCallerCode, [this] { return TextReceiver{txtBookmark, {}}; });

  connect(txtBookmark, &TextControl::Change, this, [this] {
    if (!filling_) nameAltered = true;
  });
  connect(txtBookmark, &TextControl::KeyPress, this, [this](int &code) {
    // The name box's typing aid: no tabs, and typographic quotes while the setting says so.
    if (code == '\t') code = 0;
    else if (G().settings.number(kBmSmartQuotesLine) == 1 && (code == '"' || code == '\''))
      code = SmartQuoteAtCaret(*txtBookmark, code);
  });
  connect(igBookmarks, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    if (!filling_ && row != previous) rowToNameBox();
  });
  connect(igBookmarks, &QTableWidget::cellClicked, this, [this] { rowToNameBox(); });
  connect(igBookmarks, &QTableWidget::cellDoubleClicked, this, [this] { Goto(); });
  connect(chkUseTemplate, &QCheckBox::clicked, this,
          [this](bool on) { G().settings.set(kBmUseTemplateLine, on ? 1 : 0); });
  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int v) {
    if (v > 12 && v <= 360) {
      G().settings.set(kBmRowHeightLine, v);
      txtRowHeight->setText(QString::number(v));
    }
  });
  connect(ZoomSlider, &QSlider::sliderReleased, this, [this] { setRowHeight(ZoomSlider->value()); });
  if (doc_) connect(doc_, &QObject::destroyed, this, &QWidget::close);

  const ScribeSettings &s = G().settings;
  txtFindBookmark->setText(s.text(kBmSearchLine));
  txtTemplate->setText(s.text(kBmTemplateLine));
  chkUseTemplate->setChecked(s.number(kBmUseTemplateLine) == 1);
  rowHeight_ = s.number(kBmRowHeightLine) > 12 && s.number(kBmRowHeightLine) <= 360 ? int(s.number(kBmRowHeightLine)) : 24;
  txtRowHeight->setText(QString::number(rowHeight_));
  ZoomSlider->setValue(rowHeight_);
  setMinimumSize(twipsToPixels(kBmMinWidthTwips), twipsToPixels(kBmMinHeightTwips));
  const QRect stored(int(s.number(kBmLeftLine)), int(s.number(kBmTopLine)), int(s.number(kBmWidthLine)), int(s.number(kBmHeightLine)));
  if (stored.width() >= kBmMinWidthTwips && stored.height() >= kBmMinHeightTwips) setGeometry(twipsToPixels(stored));
  else resize(twipsToPixels(kBmMinWidthTwips) + 80, twipsToPixels(kBmMinHeightTwips) + 120);
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  filling_ = true;
  txtBookmark->setText(suggestedName);
  filling_ = false;
}

frmWordBookmarks::~frmWordBookmarks() {
  unregisterTextReceiver(kBmClipboardCallerCode);
  unregisterTextReceiver(kBmSymbolsCallerCode);
}

frmWordBookmarks *frmWordBookmarks::current() { return openBookmarksWindow(); }

frmWordBookmarks *frmWordBookmarks::showFor(TextControl *document, const QString &suggestedName, QWidget *parent) {
  if (frmWordBookmarks *open = openBookmarksWindow(); open && open->document() == document) {
    if (!suggestedName.isEmpty()) open->txtBookmark->setText(suggestedName);
    open->raise();
    open->activateWindow();
    return open;
  } else if (open) {
    open->close();
    if (openBookmarksWindow()) return nullptr;  // it stays for its altered name box
  }
  auto *w = new frmWordBookmarks(document, suggestedName, parent);
  openBookmarksWindow() = w;
  w->show();
  w->activateWindow();
  return w;
}

void frmWordBookmarks::showModalFor(TextControl *document, QWidget *parent) {
  if (frmWordBookmarks *open = openBookmarksWindow()) {
    open->close();
    if (openBookmarksWindow()) return;  // it stays for its altered name box
  }
  frmWordBookmarks w(document, QString(), parent);
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.setModal(true);
  openBookmarksWindow() = &w;
  runModal(w);
  if (openBookmarksWindow() == &w) openBookmarksWindow() = nullptr;
}

void frmWordBookmarks::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  // A stored splitter position outside the window is none: half the height.
  const int stored = int(G().settings.number(kBmSplitterLine));
  const int inner = imgSplitH->height();
  const int top = stored >= 40 && stored <= inner - 40 ? stored : inner / 2;
  imgSplitH->setSizes({top, std::max(40, inner - top)});
  const QString suggested = txtBookmark->text();
  FillList(false);
  if (!suggested.isEmpty()) {
    filling_ = true;
    txtBookmark->setText(suggested);
    filling_ = false;
  }
  // The name takes 6.1/8 of the grid, number and offset 1/9.6 each.
  const int w = std::max(200, igBookmarks->viewport()->width());
  igBookmarks->setColumnWidth(0, qRound(w * 6.1 / 8.0));
  igBookmarks->setColumnWidth(1, qRound(w * 5.0 / 48.0));
  igBookmarks->setColumnWidth(2, qRound(w * 5.0 / 48.0));
}

QString frmWordBookmarks::boxName() const {
  QString name = txtBookmark->text();
  name.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  name.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return name;
}

int frmWordBookmarks::rowId(int row) const {
  const QTableWidgetItem *item = igBookmarks->item(row, 1);
  return item ? item->text().toInt() : 0;
}

int frmWordBookmarks::currentRow() const { return igBookmarks->currentRow(); }

QList<BookmarkRow> frmWordBookmarks::rows() const {
  QList<BookmarkRow> out;
  for (int r = 0; r < igBookmarks->rowCount(); ++r) {
    const QTableWidgetItem *name = igBookmarks->item(r, 0);
    const QTableWidgetItem *offset = igBookmarks->item(r, 2);
    out.append({rowId(r), name ? name->text() : QString(), offset ? offset->text().toInt() : 0,
                name && name->checkState() == Qt::Checked});
  }
  return out;
}

void frmWordBookmarks::FillList(bool keepRow) {
  const int keep = igBookmarks->currentRow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  filling_ = true;
  // Ticks outlive a refill of the same targets.
  QSet<int> ticked;
  for (const BookmarkRow &r : rows())
    if (r.ticked) ticked.insert(r.id);
  igBookmarks->setRowCount(0);
  G().settings.set(kBmTemplateLine, txtTemplate->text());
  if (doc_) {
    const bool useTemplate = chkUseTemplate->isChecked();
    const QString templ = txtTemplate->text();
    for (const TextControl::TargetEntry &t : doc_->targets()) {
      const QString name = bookmarkNameFromStored(t.name);
      if (!bookmarkNameListed(name, useTemplate, templ)) continue;
      const int r = igBookmarks->rowCount();
      igBookmarks->insertRow(r);
      auto *nameItem = new QTableWidgetItem(name);
      nameItem->setFlags(nameItem->flags() | Qt::ItemIsUserCheckable);
      nameItem->setCheckState(ticked.contains(t.id) ? Qt::Checked : Qt::Unchecked);
      igBookmarks->setItem(r, 0, nameItem);
      auto *number = new QTableWidgetItem(QStringLiteral("%1").arg(t.id, 3, 10, QLatin1Char('0')));
      number->setTextAlignment(Qt::AlignCenter);
      igBookmarks->setItem(r, 1, number);
      auto *offset = new QTableWidgetItem(QString::number(t.position + 1));
      offset->setTextAlignment(Qt::AlignCenter);
      igBookmarks->setItem(r, 2, offset);
      igBookmarks->setRowHeight(r, rowHeight_);
    }
  }
  const int n = igBookmarks->rowCount();
  lblNoOfBkMarks->setText(QString::number(n));
  if (n > 0) {
    const int row = keepRow && keep >= 0 ? std::min(keep, n - 1) : 0;
    igBookmarks->setCurrentCell(row, 0);
    igBookmarks->scrollToItem(igBookmarks->item(row, 0));
    filling_ = false;
    rowToNameBox();
    igBookmarks->setFocus();
  }
  filling_ = false;
  QApplication::restoreOverrideCursor();
}

void frmWordBookmarks::rowToNameBox() {
  const int row = igBookmarks->currentRow();
  if (row < 0 || !igBookmarks->item(row, 0)) return;
  filling_ = true;
  txtBookmark->setText(igBookmarks->item(row, 0)->text());
  filling_ = false;
  nameAltered = false;
}

// A name holding the pilcrow would not read back as typed: the pilcrow
// stands for a line feed in the stored name.
bool RefuseBookmarkName(const QString &name, QWidget *parent) {
  if (!name.contains(kBmPilcrow)) return false;
  msgBox(QStringLiteral("A bookmark name cannot hold the character \"\u00B6\":") + QStringLiteral("\r\n\r\n") +
             QStringLiteral("it stands for a line break in the stored name."),
         mb::OkOnly | mb::Exclamation, QString(), parent);
  return true;
}

void frmWordBookmarks::NewBookmark() {
  const QString name = boxName();
  if (name.trimmed().isEmpty() || !doc_) return;
  if (RefuseBookmarkName(name, this)) return;
  // Before the selection's first character, where going to it lands and
  // where a selected word the name was taken from begins.
  const int id = doc_->targetInsert(bookmarkNameToStored(name), doc_->selStart());
  if (id == 0) {
    msgBox(QStringLiteral("Error inserting bookmark."), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  MarkActiveTextAltered();
  FillList(true);
  nameAltered = false;
  for (int r = 0; r < igBookmarks->rowCount(); ++r)
    if (rowId(r) == id) igBookmarks->setCurrentCell(r, 0);
  igBookmarks->setFocus();
}

void frmWordBookmarks::Rename() {
  const int row = igBookmarks->currentRow();
  if (row < 0 || !doc_) return;
  const QString name = boxName();
  if (name.trimmed().isEmpty() || RefuseBookmarkName(name, this)) return;
  // The window stays open beside the text, whose user may have deleted the
  // bookmark's character meanwhile.
  if (doc_->targetPosition(rowId(row)) < 0) {
    const QString gone = igBookmarks->item(row, 0) ? igBookmarks->item(row, 0)->text() : QString();
    msgBox(QStringLiteral("This bookmark is no longer in the text:") + QStringLiteral("\r\n\r\n") + bookmarkQuoted(gone),
           mb::OkOnly | mb::Exclamation, QString(), this);
    FillList(true);
    return;
  }
  // The clipboard is the user's: a rename leaves it as it was.
  if (!doc_->setTargetName(rowId(row), bookmarkNameToStored(name))) {
    msgBox(QStringLiteral("Another bookmark of the text has this name:") + QStringLiteral("\r\n\r\n") + bookmarkQuoted(name),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  MarkActiveTextAltered();
  FillList(true);
  nameAltered = false;
  igBookmarks->setCurrentCell(std::min(row, igBookmarks->rowCount() - 1), 0);
}

void frmWordBookmarks::DeleteBookmark() {
  const int row = igBookmarks->currentRow();
  if (row < 0 || !doc_) return;
  const QString name = igBookmarks->item(row, 0)->text();
  if (msgBox(QStringLiteral("Delete this bookmark in text?\r\n\r\n") + bookmarkQuoted(name), mb::YesNo | mb::Question, QString(),
             this) != mb::Yes)
    return;
  if (doc_->targetDelete(rowId(row))) MarkActiveTextAltered();
  filling_ = true;
  igBookmarks->removeRow(row);
  filling_ = false;
  lblNoOfBkMarks->setText(QString::number(igBookmarks->rowCount()));
}

void frmWordBookmarks::DeleteTicked() {
  if (!doc_) return;
  QList<int> ids;
  for (const BookmarkRow &r : rows())
    if (r.ticked) ids << r.id;
  if (ids.isEmpty()) return;
  if (msgBox(QStringLiteral("Delete [ %1 ] selected bookmarks in text?").arg(ids.size()), mb::YesNo | mb::Question,
             QString(), this) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (doc_->targetDeleteAll(ids) > 0) MarkActiveTextAltered();
  QApplication::restoreOverrideCursor();
  FillList(true);
}

void frmWordBookmarks::Goto() {
  const int row = igBookmarks->currentRow();
  if (row < 0 || !doc_) return;
  if (!doc_->targetGoto(rowId(row))) return;
  ScrollToCharPosition(doc_, doc_->selStart(), 0);
}

void frmWordBookmarks::Find() {
  const QString search = txtFindBookmark->text();
  G().settings.set(kBmSearchLine, search);
  if (search.isEmpty()) return;
  for (int r = igBookmarks->currentRow() + 1; r < igBookmarks->rowCount(); ++r)
    if (igBookmarks->item(r, 0)->text().contains(search, Qt::CaseInsensitive)) {
      igBookmarks->setCurrentCell(r, 0);
      igBookmarks->scrollToItem(igBookmarks->item(r, 0));
      igBookmarks->setFocus();
      return;
    }
  msgBox(QStringLiteral("No (further) find for: \r\n\r\n") + bookmarkQuoted(search), mb::OkOnly | mb::Information, QString(), this);
}

void frmWordBookmarks::SelectAll() {
  igBookmarks->setUpdatesEnabled(false);
  for (int r = 0; r < igBookmarks->rowCount(); ++r) igBookmarks->item(r, 0)->setCheckState(Qt::Checked);
  igBookmarks->setUpdatesEnabled(true);
}

void frmWordBookmarks::DeselectAll() {
  int count = 0;
  for (const BookmarkRow &r : rows()) count += r.ticked;
  if (msgBox(QStringLiteral("Deselect [ %1 ] bookmarks?").arg(count), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  igBookmarks->setUpdatesEnabled(false);
  for (int r = 0; r < igBookmarks->rowCount(); ++r) igBookmarks->item(r, 0)->setCheckState(Qt::Unchecked);
  igBookmarks->setUpdatesEnabled(true);
}

void frmWordBookmarks::CopyList() {
  const int answer = msgBox(QStringLiteral("Only copy selected rows?\r\n\r\nNO = all rows copied."),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  TXTextForCopy->setText(QString());
  TXTextForCopy->setSelText(bookmarkListText(rows(), answer == mb::Yes));
  ConvertMarkupOnePass(*TXTextForCopy, MarkupOptions{});
  TXTextForCopy->selectAll();
  TXTextForCopy->copy();
  TXTextForCopy->setSelLength(0);
  ShowClipboardContents();
}

void frmWordBookmarks::RemoveMarkup() {
  if (txtBookmark->selLength() == 0) {
    WarnNoTextSelected();
    return;
  }
  if (msgBox(QStringLiteral("Remove formatting from text?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Tag by tag, so the characters between them keep their format.
  const QString text = txtBookmark->text();
  const QString plain = withoutMarkupTags(text);
  if (plain != text) {
    QList<std::pair<int, int>> tags;
    static const QStringList kTags = {QStringLiteral("</I>"), QStringLiteral("</B>"), QStringLiteral("</U>"),
                                      QStringLiteral("</S>"), QStringLiteral("<I>"),  QStringLiteral("<B>"),
                                      QStringLiteral("<U>"),  QStringLiteral("<S>")};
    // Ranges in the text as it is: a tag at each place the plain form skips.
    for (int at = 0; at < text.size();) {
      int len = 0;
      for (const QString &tag : kTags)
        if (QStringView(text).mid(at).startsWith(tag)) len = int(tag.size());
      if (len) {
        tags.append({at, len});
        at += len;
      } else {
        ++at;
      }
    }
    txtBookmark->replaceStringRanges(text, tags, QString());
  }
  QApplication::restoreOverrideCursor();
}

void frmWordBookmarks::setRowHeight(int height) {
  if (height <= 12 || height > 360) return;
  rowHeight_ = height;
  G().settings.set(kBmRowHeightLine, height);
  txtRowHeight->setText(QString::number(height));
  FillList(true);
}

void frmWordBookmarks::ApplyRowHeightBox() {
  const int height = qRound(txtRowHeight->text().toDouble());
  if (height <= 12 || height > 360) {
    msgBox(QStringLiteral("Enter a row height from 13 to 360."), mb::OkOnly | mb::Exclamation, QString(), this);
    txtRowHeight->setText(QString::number(rowHeight_));
    return;
  }
  const QSignalBlocker quiet(ZoomSlider);
  ZoomSlider->setValue(height);
  setRowHeight(height);
}

QString frmWordBookmarks::documentFolder() const {
  QString folder = FolderOfActiveText();
  return QFileInfo::exists(folder) ? folder : QDir::currentPath();
}

bool frmWordBookmarks::nameBoxKey(int key, int shift) {
  using namespace vh::shift;
  if (key == vk::F12 && shift == 0) return Rename(), true;
  if (key == vk::F12 && shift == Ctrl) return NewBookmark(), true;
  if (key == 'A' && shift == Ctrl) return txtBookmark->selectAll(), true;
  if (key == 'V' && shift == (Ctrl | Alt)) {
    showClipboardViewerFor(kBmClipboardCallerCode);
    txtBookmark->setFocus();
    return true;
  }
  if (key == 'U' && shift == Alt) return FollowLinkInText(*txtBookmark, 0), true;
  if (key == vk::F3 && shift == Ctrl) return txtBookmark->setControlChars(!txtBookmark->controlChars()), true;
  if (key == 'S' && shift == Alt) return SwapCharactersAtCaret(*txtBookmark), true;
  if (shift == (Ctrl | Shift) && (key == 'B' || key == 'U' || key == 'I'))
    return InsertMarkupTags(key == 'B' ? 1 : key == 'U' ? 2 : 0, txtBookmark), true;
  if (key == '0' && shift == Ctrl) return RemoveMarkup(), true;
  if (key == vk::F5 && shift == (Ctrl | Alt)) return OpenWebmail(), true;
  return false;
}


bool frmWordBookmarks::eventFilter(QObject *watched, QEvent *event) {
  const bool press = event->type() == QEvent::KeyPress, override = event->type() == QEvent::ShortcutOverride;
  if (!press && !override) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const KeyCode pressed = keyCodeOf(*key);
  const int code = pressed.key, shiftSum = pressed.shift;
  if (watched == txtBookmark->editor()) {
    // The name box's own keys come before the menu's (F12, Ctrl+A).
    if (override) {
      if ((code == vk::F12 && (shiftSum == 0 || shiftSum == shift::Ctrl)) || (code == 'A' && shiftSum == shift::Ctrl) ||
          (code == '0' && shiftSum == shift::Ctrl)) {
        event->accept();
        return true;
      }
      return false;
    }
    if (code && nameBoxKey(code, shiftSum)) return true;
    return false;
  }
  if (!press) return false;
  if (watched == igBookmarks) {
    if (code == vk::Enter && shiftSum == 0) return Goto(), true;
    if (code == vk::Delete && shiftSum == 0) return DeleteBookmark(), true;
    if (code == vk::F2 && shiftSum == (shift::Ctrl | shift::Shift)) return CentreFormOnMain(this, 1), true;
    if (key->key() == Qt::Key_Space && shiftSum == 0 && igBookmarks->currentRow() >= 0) {
      QTableWidgetItem *item = igBookmarks->item(igBookmarks->currentRow(), 0);
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return true;
    }
  }
  if (watched == txtFindBookmark && code == vk::Enter && shiftSum == 0) return Find(), true;
  if (watched == txtRowHeight && code == vk::Enter && shiftSum == (shift::Ctrl | shift::Shift)) return ApplyRowHeightBox(), true;
  return QDialog::eventFilter(watched, event);
}

void frmWordBookmarks::keepSettings() {
  ScribeSettings &s = G().settings;
  s.set(kBmSearchLine, txtFindBookmark->text());
  s.set(kBmTemplateLine, txtTemplate->text());
  s.set(kBmUseTemplateLine, chkUseTemplate->isChecked() ? 1 : 0);
  s.set(kBmSplitterLine, imgSplitH->sizes().value(0));
  const QRect twips = pixelsToTwips(geometry());
  s.set(kBmLeftLine, twips.left());
  s.set(kBmTopLine, twips.top());
  s.set(kBmWidthLine, twips.width());
  s.set(kBmHeightLine, twips.height());
}

void frmWordBookmarks::closeEvent(QCloseEvent *event) {
  keepSettings();
  if (nameAltered && doc_ &&
      msgBox(QStringLiteral("Contents of text box altered.\r\n\r\nYES = Exit; NO = Remain and save contents to grid line."),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::No) {
    event->ignore();
    return;
  }
  if (openBookmarksWindow() == this) openBookmarksWindow() = nullptr;
  event->accept();
}

// Esc closes as the close box does: the settings kept, an altered name box asked about.
void frmWordBookmarks::reject() { close(); }

}  // namespace vh::scribe
