#include "common/format_dialogs/help_editor_window.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::help_editor {

namespace {
const QString kHelpPlace = QStringLiteral("HelpWindow");
}

frmTreeHelp::frmTreeHelp(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTreeHelp"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto *bar = new QHBoxLayout;
  auto button = [this, bar](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
  };
  cmdOpen = button("cmdOpen", QStringLiteral("Open"));
  cmdSave = button("cmdSave", QStringLiteral("Save"));
  cmdInfo = button("cmdInfo", QStringLiteral("Info"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"));
  cmdSmallExplorer = button("cmdSmallExplorer", QStringLiteral("Small Explorer"));
  FindString = objectNamed(new QLineEdit(this), "FindString");
  bar->addWidget(FindString, 1);
  cmdFind = button("cmdFind", QStringLiteral("Find"));
  cmdExit = button("cmdExit", QStringLiteral("Exit"));
  lblBuild = objectNamed(new QLabel(QStringLiteral("Build: February 2025"), this), "lblBuild");
  bar->addWidget(lblBuild);
  layout->addLayout(bar);
  imgSplitV = objectNamed(new QSplitter(this), "imgSplitV");
  treeEntries = objectNamed(new QTreeWidget(imgSplitV), "treeEntries");
  treeEntries->header()->hide();
  // The tree's entries: a closed book, an open one for the selected entry
  // (the program folder's pictures, the style's folders without them).
  const QString closedBook = programFolder() + QStringLiteral("/BK_CLOSE.BMP");
  const QString openBook = programFolder() + QStringLiteral("/BK_OPEN.BMP");
  entryIcon_ = QFileInfo(closedBook).isFile() ? QIcon(closedBook) : style()->standardIcon(QStyle::SP_DirClosedIcon);
  if (QFileInfo(openBook).isFile())
    entryIcon_.addFile(openBook, QSize(), QIcon::Selected);
  else
    entryIcon_.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
  auto *textSide = new QWidget(imgSplitV);
  auto *textColumn = new QVBoxLayout(textSide);
  textColumn->setContentsMargins(0, 0, 0, 0);
  textColumn->setSpacing(0);
  TXButtonBar1 = objectNamed(new TextButtonBar(textSide), "TXButtonBar1");
  TXRuler1 = objectNamed(new TextRuler(textSide), "TXRuler1");
  TXTextControl1 = objectNamed(new TextControl(textSide), "TXTextControl1");
  TXStatusBar1 = objectNamed(new TextStatusBar(textSide), "TXStatusBar1");
  TXStatusBar1->setSizeGripEnabled(false);
  textColumn->addWidget(TXButtonBar1);
  textColumn->addWidget(TXRuler1);
  textColumn->addWidget(TXTextControl1, 1);
  textColumn->addWidget(TXStatusBar1);
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  imgSplitV->setStretchFactor(1, 3);
  imgSplitV->setChildrenCollapsible(false);
  treeEntries->setMinimumWidth(40);
  textSide->setMinimumWidth(40);
  layout->addWidget(imgSplitV, 1);

  auto item = [](QMenu *menu, const QString &caption, const char *keys, std::function<void()> run) {
    QList<QKeySequence> k;
    for (const QString &s : QString::fromLatin1(keys).split(QLatin1Char('|'), Qt::SkipEmptyParts)) k << QKeySequence(s);
    return addWindowMenuCommand(menu, caption, k, std::move(run));
  };
  TextControl &t = *TXTextControl1;
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Open file"), "Ctrl+O", [this] { OpenCommand(); });
  item(file, QStringLiteral("&Save file"), "Ctrl+S", [this] { SaveCommand(); });
  item(file, QStringLiteral("&Info"), "Ctrl+I", [this] { Info(); });
  item(file, QStringLiteral("Page set&up"), "Ctrl+U", [this] { PageSetupDialog::run(*TXTextControl1, this); });
  item(file, QStringLiteral("E&xit"), "", [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Find string"), "Ctrl+F", [this] { FindReplaceDialog::runFind(*TXTextControl1, this); });
  item(edit, QStringLiteral("Find and &replace"), "Ctrl+R", [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  item(edit, QStringLiteral("&Enter ToC marker    ( Ctrl-6 )"), "Ctrl+6", [this] { EnterMarker(); });
  item(edit, QStringLiteral("Format &paragraph"), "Ctrl+P", [this] { ParagraphDialog::run(*TXTextControl1, this); });
  item(edit, QStringLiteral("Format &table"), "Ctrl+T", [this] {
    FormatTableOrWarn(*TXTextControl1, this);
  });
  item(edit, QStringLiteral("&Bulltets and numbering"), "Ctrl+F5", [this] { BulletsNumberingDialog::run(*TXTextControl1, this); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("&Refresh tree"), "F5", [this] { BuildTree(); });
  item(view, QStringLiteral("View &mode    ( Alt-F3 )"), "Alt+F3", [this] { ToggleViewMode(); });
  item(view, QStringLiteral("Control characters"), "Ctrl+F3", [&t] { t.setControlChars(!t.controlChars()); });
  item(view, QStringLiteral("Select &all"), "Ctrl+A", [&t] { t.selectAll(); });
  item(view, QStringLiteral("&Font attributes"), "F8", [this] { FontDialog::run(*TXTextControl1, this); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, QStringLiteral("&Small Explorer"), "Ctrl+F1", [this] { SmallExplorer(); });
  item(misc, QStringLiteral("&Windows Explorer"), "Shift+F9", [this] {
    ExploreFolder(Host::current().value(QStringLiteral("MainFullPath")).toString(), this);
  });
  ApplyMenuFont(menuBar);

  connect(cmdOpen, &QPushButton::clicked, this, [this] { OpenCommand(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveCommand(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { Info(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdExplorer, &QPushButton::clicked, this,
          [this] { ExploreFolder(Host::current().value(QStringLiteral("MainFullPath")).toString(), this); });
  connect(cmdSmallExplorer, &QPushButton::clicked, this, [this] { SmallExplorer(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { Find(); });
  connect(FindString, &QLineEdit::returnPressed, this, [this] {
    if (treeEntries->topLevelItemCount() > 0) Find();
  });
  connect(treeEntries, &QTreeWidget::itemClicked, this, [this] { GoToEntry(); });
  connect(treeEntries, &QTreeWidget::itemActivated, this, [this] { GoToEntry(); });
  connect(TXTextControl1, &TextControl::KeyDown, this, &frmTreeHelp::textKeyDown);
  connect(TXTextControl1, &TextControl::Change, this, [this] {
    if (!firstActivation_) altered = true;
  });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  const TwipsRect place = keptWindowPlacement(kHelpPlace);
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, Host::current().mainWindow());
  else
    resize(1000, 680);
  LoadFile(Host::current().keptValue(QStringLiteral("HelpFile")).toString());
}

void frmTreeHelp::showModal(QWidget *parent) {
  frmTreeHelp w(parent);
  runModal(w);
}

bool frmTreeHelp::LoadFile(const QString &path) {
  helpFile = path;
  setWindowTitle(path);
  TXTextControl1->setZoomFactor(115);
  bool loaded = false;
  if (!path.isEmpty() && QFileInfo(path).isFile()) loaded = loadTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0));
  // A help file that cannot be loaded leaves the text empty.
  if (!loaded) TXTextControl1->setText(QString());
  // Only a file read whole may be saved over: an empty text in place of a
  // file that did not load, or one read through a conversion, would lose it.
  readWhole_ = loaded ? WriteBackLoss(*TXTextControl1, path, TextFormatFromExtension(path, 0)).isEmpty()
                      : !QFileInfo::exists(path);
  TXTextControl1->setViewMode(TextControl::NormalView);
  BuildTree();
  GoToEntry();
  TXTextControl1->setDataChanged(false);
  altered = false;
  return loaded;
}

bool frmTreeHelp::SaveFile(const QString &path) {
  if (!readWhole_ && WritesOverLoadedFile(path, helpFile)) {
    msgBox(NotReadWholeText(path), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = saveTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0));
  QApplication::restoreOverrideCursor();
  if (!saved) return false;  // the control has said why; the text stays altered
  altered = false;
  TXTextControl1->setDataChanged(false);
  return true;
}

bool frmTreeHelp::KeepAlteredText() {
  if (!altered && !TXTextControl1->dataChanged()) return false;
  return msgBox(QStringLiteral("Text has been altered. Save it to disk?\r\n\r\n(\"Yes\" stops unload to "
                               "allow you to save the text.)"),
                mb::YesNo | mb::Question, QString(), this) == mb::Yes;
}

void frmTreeHelp::OpenCommand() {
  // Another file in place of an altered text would lose the text unasked.
  if (KeepAlteredText()) return;
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen =
      pickTextWindowFile({false, QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("Load text file"), helpFile, QString()});
  QDir::setCurrent(before);
  if (!chosen || !QFileInfo(*chosen).isFile()) return;
  Host::current().keepValue(QStringLiteral("HelpFile"), *chosen);
  LoadFile(*chosen);
}

void frmTreeHelp::SaveCommand() {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile(
      {true, QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("Save text to disk file"), helpFile, QString()});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  if (!SaveFile(*chosen)) return;
  helpFile = *chosen;
  readWhole_ = true;
  Host::current().keepValue(QStringLiteral("HelpFile"), *chosen);
  setWindowTitle(*chosen);
}

void frmTreeHelp::Info() {
  const QFileInfo info(helpFile);
  const QDateTime now = QDateTime::currentDateTime();
  const QString text = QStringLiteral("\r\nName   ") + info.fileName() + QStringLiteral("\r\nArchived   ") +
                       formatDateTime(info.lastModified(), QStringLiteral("dd/mm/yyyy hh:mm")) +
                       QStringLiteral("\r\nFile size   ") + formatCount(double(info.size()), QStringLiteral("###,###,###")) +
                       QStringLiteral("\r\nFolder   ") + QDir::toNativeSeparators(info.absolutePath()) + QDir::separator() +
                       QStringLiteral("\r\nTime   ") + formatTime(now.time(), QStringLiteral("hh:mm:ss")) +
                       QStringLiteral("\r\nDate   ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")) +
                       QStringLiteral("\r\n");
  // The program's text viewer shows it, where the text can be read and copied.
  Host::current().showTextReport(windowTitle(), text);
}

void frmTreeHelp::BuildTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  treeEntries->clear();
  treePosition.clear();
  treeLevels.clear();
  const QList<HelpHeading> headings =
      helpHeadings(TXTextControl1->text(), Host::current().keptValue(QStringLiteral("TocMarkerText")).toString(), true);
  QList<QTreeWidgetItem *> items;
  for (const HelpHeading &h : headings) {
    QTreeWidgetItem *item = h.parent < 0 ? new QTreeWidgetItem(treeEntries) : new QTreeWidgetItem(items[h.parent]);
    item->setText(0, h.title);
    item->setIcon(0, entryIcon_);
    items << item;
    treePosition << h.position + 1;
    treeLevels << h.level;
  }
  QApplication::restoreOverrideCursor();
  if (items.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No markers in text!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  treeEntries->expandAll();
  treeEntries->setCurrentItem(items.first());
  treeEntries->scrollToItem(items.first());
}

void frmTreeHelp::GoToEntry() {
  QTreeWidgetItem *current = treeEntries->currentItem();
  if (!current) return;
  // The entries in tree order are the headings in text order.
  int index = 0;
  for (QTreeWidgetItemIterator it(treeEntries); *it; ++it, ++index)
    if (*it == current) break;
  if (index >= treePosition.size()) return;
  TXTextControl1->setSelStart(treePosition[index] - 1);
  TXTextControl1->setSelLength(4);
  MovePosToFirstLine_Help(treePosition[index] - 1);
}

void frmTreeHelp::SmallExplorer() {
  Host &h = Host::current();
  h.runSmallExplorer(h.value(QStringLiteral("MainFullPath")).toString());
  TXTextControl1->editor()->setFocus();
}

void frmTreeHelp::MovePosToFirstLine_Help(int position) {
  TextControl &t = *TXTextControl1;
  const int y = t.linePosY(position);
  if (y < 0) return;
  t.setScrollPosY(std::max(0, y - t.viewHeight() / 4));
}

void frmTreeHelp::Find() {
  const QString what = FindString->text();
  if (what.isEmpty()) return;
  TextControl &t = *TXTextControl1;
  const int from = t.selStart() + 1;
  const qsizetype at = t.text().indexOf(what, from, Qt::CaseSensitive);
  if (at < 0) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + what + QLatin1Char('"'), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  t.editor()->setFocus();
  t.setSelStart(int(at));
  t.setSelLength(int(what.size()));
  MovePosToFirstLine_Help(int(at));
}

void frmTreeHelp::EnterMarker() {
  TextControl &t = *TXTextControl1;
  Host &host = Host::current();
  const double size = t.fontSize();
  const int bold = t.fontBold(), italic = t.fontItalic();
  const long colour = t.foreColor();
  const int start = t.selStart(), length = t.selLength();
  host.setValue(QStringLiteral("TocMarkerLevel"), QString());
  // The marker dialog ("Table of Contents marker") leaves the level chosen.
  if (!host.showSharedWindow(QStringLiteral("EnterTocMarker"))) host.showOptionUnavailable();
  const QString level = host.value(QStringLiteral("TocMarkerLevel")).toString().trimmed();
  QString marker = host.keptValue(QStringLiteral("TocMarkerText")).toString();
  if (marker.isEmpty()) marker = QString(QChar(0x00A7));
  auto put = [&t](int at, const QString &text) {
    t.setSelStart(at);
    t.setSelText(text);
    t.setSelStart(at);
    t.setSelLength(int(text.size()));
    t.setFontSize(6);
    t.setForeColor(0xE0E0E0);
    t.setFontItalic(0);
    t.setFontBold(0);
  };
  if (level.size() == 1) {
    const QString opening = marker + level;
    put(start, opening);
    // With text selected, a closing marker after it ends the heading there.
    if (length > 0) put(start + length + int(opening.size()), marker);
    altered = true;
  }
  t.setSelStart(start + (level.size() == 1 ? int(marker.size() + 1) : 0));
  if (size > 0) t.setFontSize(size);
  t.setFontBold(bold == 1 ? 1 : 0);
  t.setFontItalic(italic == 1 ? 1 : 0);
  if (colour >= 0) t.setForeColor(colour);
  t.editor()->setFocus();
}

void frmTreeHelp::ToggleViewMode() {
  TextControl &t = *TXTextControl1;
  if (t.viewMode() == TextControl::NormalView) {
    t.setDarkPageBackground(Host::current().keptValue(QStringLiteral("DarkPageViewBackground"), 0).toInt() == 1);
    t.setViewMode(TextControl::PageView);
  } else {
    t.setViewMode(TextControl::NormalView);
  }
}

void frmTreeHelp::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *TXTextControl1;
  auto toggle = [](int v) { return v == 1 ? 0 : 1; };
  bool swallow = true;
  if (is(vk::Tab, 0)) {
    t.setSelText(QStringLiteral("\t"));
  } else if (is('X', Ctrl | Shift)) {
    t.setFontStrikethru(toggle(t.fontStrikethru()));
  } else if (is('L', Ctrl | Shift)) {
    if (t.smallCaps() == 1) {
      t.setSmallCaps(0);
    } else {
      t.setSelText(t.selText().toLower());
      t.setSmallCaps(1);
    }
  } else if (is('B', Ctrl | Shift)) {
    t.setFontBold(toggle(t.fontBold()));
  } else if (is('I', Ctrl | Shift)) {
    t.setFontItalic(toggle(t.fontItalic()));
  } else if (is('U', Ctrl | Shift)) {
    t.setFontUnderline(toggle(t.fontUnderline()));
  } else if (is('6', Ctrl)) {
    EnterMarker();
  } else if (is('1', Ctrl)) {
    FontDialog::run(t, this);
  } else if (is('4', Ctrl)) {
    ParagraphDialog::run(t, this);
  } else if (is('7', Ctrl)) {
    PageSetupDialog::run(t, this);
  } else if (is('8', Ctrl)) {
    FormatTableOrWarn(t, this);
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
  t.editor()->setFocus();
}

void frmTreeHelp::placeSplitter() {
  const int kept = Host::current().keptValue(QStringLiteral("HelpWindow.Splitter"), 0).toInt();
  const int inner = imgSplitV->width();
  if (kept <= 0 || inner <= 80) return;
  const int at = std::clamp(kept, 40, inner - 40);
  imgSplitV->setSizes({at, inner - at - imgSplitV->handleWidth()});
}

void frmTreeHelp::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Every activation gives the text the keys.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) TXTextControl1->editor()->setFocus();
}

void frmTreeHelp::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    placeSplitter();
    const QString search = Host::current().value(QStringLiteral("HelpSearchText")).toString();
    if (!search.isEmpty()) {
      FindString->setText(search);
      Find();
    }
    firstActivation_ = false;
  }
  TXTextControl1->editor()->setFocus();
}

bool frmTreeHelp::finishClosing() {
  if (KeepAlteredText()) return false;
  keepWindowPlacement(this, kHelpPlace);
  if (!imgSplitV->sizes().isEmpty())
    Host::current().keepValue(QStringLiteral("HelpWindow.Splitter"), imgSplitV->sizes().first());
  return true;
}

void frmTreeHelp::closeEvent(QCloseEvent *event) { closing_.closeEvent(event, [&] { QDialog::closeEvent(event); }); }

void frmTreeHelp::done(int result) { closing_.done([&] { QDialog::done(result); }); }

}  // namespace vh::help_editor
