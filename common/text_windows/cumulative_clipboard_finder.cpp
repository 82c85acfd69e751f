#include "common/text_windows/cumulative_clipboard_finder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {
// A clipboard file beyond this is refused before it is read: the window
// would hold it whole in memory, and a text this size is no clipboard.
constexpr qint64 kLargestClipFile = 64LL * 1024 * 1024;
constexpr int kRich = 5, kPlain = 1;

QString hostString(const char *name) { return Host::current().keptValue(QString::fromLatin1(name)).toString(); }
int hostInt(const char *name, int fallback = 0) {
  bool ok = false;
  const int v = Host::current().keptValue(QString::fromLatin1(name), fallback).toString().trimmed().toInt(&ok);
  return ok ? v : fallback;
}

bool isRichPath(const QString &path) { return path.toUpper().endsWith(QStringLiteral(".RTF")); }

// The store's text in a control of its own, to append to or read from.
void loadStore(TextControl &text) {
  text.setText(QString());
  if (!finderClipboard().rtf.isEmpty()) text.setRtfSelText(finderClipboard().rtf);
}

QByteArray wholeRtf(TextControl &text) {
  if (text.textLength() == 0) return {};
  const int start = text.selStart(), length = text.selLength();
  text.selectAll();
  const QByteArray rtf = text.rtfSelText();
  text.setSelStart(start);
  text.setSelLength(length);
  return rtf;
}
}  // namespace

FinderClipboardStore &finderClipboard() {
  static FinderClipboardStore store;
  return store;
}

QChar finderClipMarker() {
  const QString s = hostString(finderclip::HeadingMarker);
  return s.isEmpty() ? QChar(u'\u00a7') : s.at(0);
}

QString defaultFinderClipFile() { return QDir(programFolder()).filePath(QStringLiteral("TmpClip.rtf")); }

QString finderClipSeparator() { return QString(64, QLatin1Char('-')); }

frmNotifyTmpClipFinder::frmNotifyTmpClipFinder(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmNotifyTmpClip"));
  setWindowTitle(QStringLiteral("Cumulative clipboard"));
  auto *layout = new QVBoxLayout(this);
  lblNotice = objectNamed(new QLabel(QStringLiteral("Selected text deposited in cumulative clipboard !"), this), "lblNotice");
  chkAddToCMarker = objectNamed(new QCheckBox(QStringLiteral("Add tree marker for each text selection which is stored"), this),
                                "chkAddToCMarker");
  chkUseSeparator = objectNamed(
      new QCheckBox(QStringLiteral("Use separator between sections of cumulative clipboard"), this), "chkUseSeparator");
  auto *labelCaption =
      new QLabel(QStringLiteral("Label for tree node referring to text selection just stored"), this);
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  layout->addWidget(lblNotice);
  layout->addWidget(chkAddToCMarker);
  layout->addWidget(chkUseSeparator);
  layout->addWidget(labelCaption);
  layout->addWidget(Text1);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  chkAddToCMarker->setChecked(hostInt(finderclip::AddTreeMarker) == 1);
  chkUseSeparator->setChecked(hostInt(finderclip::UseSeparator) == 1);
  ++finderClipboard().sections;
  Text1->setText(QStringLiteral("Text section ") + QString::number(finderClipboard().sections));
  label_ = Text1->text();
  connect(cmdOk, &QPushButton::clicked, this, &frmNotifyTmpClipFinder::Ok);
  ApplyWindowStyle(this);
  // Centred over the main window.
  if (QWidget *main = Host::current().mainWindow()) {
    adjustSize();
    const QRect over = main->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
}

void frmNotifyTmpClipFinder::Ok() {
  Host &host = Host::current();
  host.keepValue(QString::fromLatin1(finderclip::AddTreeMarker), chkAddToCMarker->isChecked() ? 1 : 0);
  host.keepValue(QString::fromLatin1(finderclip::UseSeparator), chkUseSeparator->isChecked() ? 1 : 0);
  label_ = Text1->text();
  accept();
}

QString frmNotifyTmpClipFinder::label() const { return label_; }

QString frmNotifyTmpClipFinder::ask(QWidget *parent) {
  frmNotifyTmpClipFinder notice(parent ? parent : Host::current().mainWindow());
  runModal(notice);
  return notice.label();
}

void AddToCumulativeClipboard(const QByteArray &selectionRtf, QWidget *parent) {
  if (selectionRtf.isEmpty()) return;
  const QString label = frmNotifyTmpClipFinder::ask(parent);
  StorageDepositOptions options;
  options.addTreeMarker = hostInt(finderclip::AddTreeMarker) == 1;
  options.useSeparator = hostInt(finderclip::UseSeparator) == 1;
  options.treeLabel = label;
  options.separator = finderClipSeparator();
  options.greyMarker = false;
  options.breaksBeforeMarker = 2;
  TextControl text;
  loadStore(text);
  depositIntoStorage(text, QString::fromUtf8(selectionRtf), 1, options, finderClipMarker(), 0);
  finderClipboard().rtf = wholeRtf(text);
}

frmClipTmpFinder::frmClipTmpFinder(Insert insert, QWidget *parent) : QDialog(parent), insert_(std::move(insert)) {
  setObjectName(QStringLiteral("frmClipTmp"));
  setWindowTitle(QStringLiteral("Contents of cumulative clipboard"));
  setSizeGripEnabled(true);
  auto *outer = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);
  auto *panes = new QWidget(this);
  outer->addWidget(panes, 1);
  tvClipboard = objectNamed(new QTreeWidget(panes), "tvClipboard");
  tvClipboard->setHeaderHidden(true);
  rtfClipboard = objectNamed(new TextControl(panes), "rtfClipboard");
  auto *buttons = new QHBoxLayout;
  outer->addLayout(buttons);
  auto button = [&](const char *name, const QString &caption, auto &&run) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  cmdInsertSelection = button("cmdInsertSelection", QStringLiteral("Insert &selection"), [this] { InsertContents(false); });
  cmdInsert = button("cmdInsert", QStringLiteral("Insert &entire contents"), [this] { InsertContents(true); });
  cmdEmpty = button("cmdEmpty", QStringLiteral("E&mpty"), [this] { Empty(); });
  cmdSave = button("cmdSave", QStringLiteral("Sa&ve to disk"), [this] { SaveToDisk(); });
  cmdLoad = button("cmdLoad", QStringLiteral("&Load from disk"), [this] { LoadFromDisk(); });

  auto item = [this](const QString &caption, auto &&run) {
    QAction *a = menuBar->addAction(caption);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  item(QStringLiteral("E&xit"), [this] { close(); });
  item(QStringLiteral("&Tree"), [this] { RefreshTree(); });
  item(QStringLiteral("&Nodes"), [this] { ToggleNodePictures(); });
  item(QStringLiteral("F&ont"), [this] { ToggleTreeFont(); });
  item(QStringLiteral("Colo&ur"), [this] { ChooseColour(); });
  item(QStringLiteral("&Info"), [this] { ShowClipFileInfo(); });
  item(QStringLiteral("&Window"), [this] { ToggleTree(); });
  item(QStringLiteral("&Divider"), [this] { StepDivider(); });
  item(QStringLiteral("Mar&k section"), [this] { MarkSection(); });
  item(QStringLiteral("&Find"), [this] { FindString(); });
  // The entry stands in the menu; this program binds no command to it.
  item(QStringLiteral("&Mouse button setting"), [] {})->setEnabled(false);

  frameInfo = objectNamed(new QFrame(this), "frameInfo");
  frameInfo->setFrameShape(QFrame::Box);
  frameInfo->setAutoFillBackground(true);
  auto *info = new QVBoxLayout(frameInfo);
  lblInfo = objectNamed(new QLabel(frameInfo), "lblInfo");
  lblInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  cmdInfoOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), frameInfo), "cmdInfoOk");
  info->addWidget(lblInfo);
  info->addWidget(cmdInfoOk, 0, Qt::AlignRight);
  connect(cmdInfoOk, &QPushButton::clicked, frameInfo, &QWidget::hide);
  frameInfo->hide();

  connect(tvClipboard, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) { GoToNode(it); });
  connect(tvClipboard, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *it) { GoToNode(it); });
  ApplyWindowStyle(this);

  // The store's text, the caret where it was when it lies inside.
  FinderClipboardStore &store = finderClipboard();
  if (store.file.isEmpty() || !QFileInfo(store.file).isFile()) store.file = defaultFinderClipFile();
  loadStore(*rtfClipboard);
  if (store.caret >= 0 && store.caret <= rtfClipboard->textLength()) rtfClipboard->setSelStart(store.caret);
  rtfClipboard->setDataChanged(false);
  applyColour();
  QWidget *main = Host::current().mainWindow();
  resize(std::max(twipsToPixels(9000), main ? main->width() * 3 / 4 : 0),
         std::max(twipsToPixels(6000), main ? main->height() * 3 / 4 : 0));
  if (main) {
    const QRect over = main->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
  RefreshTree();
  layoutPanes();
}

void frmClipTmpFinder::showFor(Insert insert, QWidget *parent) {
  frmClipTmpFinder window(std::move(insert), parent ? parent : Host::current().mainWindow());
  runModal(window);
}

int frmClipTmpFinder::treeWidth() const { return twipsToPixels(3612 + 1200 * dividerStep_); }

void frmClipTmpFinder::layoutPanes() {
  QWidget *panes = rtfClipboard->parentWidget();
  const int w = panes->width(), h = panes->height();
  const int gap = twipsToPixels(80);
  if (treeHidden_) {
    tvClipboard->hide();
    rtfClipboard->setGeometry(0, 0, w, h);
  } else {
    const int tree = std::min(treeWidth(), std::max(40, w - 80));
    tvClipboard->show();
    tvClipboard->setGeometry(0, 0, tree, h);
    rtfClipboard->setGeometry(tree + gap, 0, std::max(40, w - tree - twipsToPixels(180)), h);
  }
  if (frameInfo->isVisible()) {
    frameInfo->adjustSize();
    frameInfo->move((width() - frameInfo->width()) / 2, (height() - frameInfo->height()) / 2);
  }
}

void frmClipTmpFinder::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // The panes' own size is known once the layout has placed them.
  QMetaObject::invokeMethod(this, [this] { layoutPanes(); }, Qt::QueuedConnection);
}

void frmClipTmpFinder::applyColour() {
  const long colour = hostInt(finderclip::BackColour, 0);
  if (colour <= 0) return;
  if (const std::optional<QColor> c = resolveColourValue(colour)) {
    for (QWidget *w : {static_cast<QWidget *>(tvClipboard), static_cast<QWidget *>(rtfClipboard->editor())}) {
      QPalette p = w->palette();
      p.setColor(QPalette::Base, *c);
      w->setPalette(p);
    }
  }
}

void frmClipTmpFinder::RefreshTree() {
  tvClipboard->clear();
  positions_.clear();
  const QList<StorageTreeNode> nodes = buildStorageTree(rtfClipboard->text(), finderClipMarker());
  QList<QTreeWidgetItem *> items;
  const QIcon icon = otherPictures_ ? style()->standardIcon(QStyle::SP_FileIcon) : storageTreeBookIcon();
  for (const StorageTreeNode &n : nodes) {
    auto *it = n.parent < 0 ? new QTreeWidgetItem(tvClipboard) : new QTreeWidgetItem(items.at(n.parent));
    it->setText(0, n.text);
    it->setData(0, Qt::UserRole, n.place);
    it->setIcon(0, icon);
    items.append(it);
    positions_.append(n.place);
  }
  QFont font = tvClipboard->font();
  font.setPointSize(treeFontSize_);
  tvClipboard->setFont(font);
  tvClipboard->expandAll();
}

void frmClipTmpFinder::GoToNode(QTreeWidgetItem *item) {
  if (!item) return;
  const int at = item->data(0, Qt::UserRole).toInt() - 1;
  if (at < 0) return;
  rtfClipboard->setSelStart(at);
  ScrollTextToPosition(*rtfClipboard, at);
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::ToggleNodePictures() {
  otherPictures_ = !otherPictures_;
  RefreshTree();
}

void frmClipTmpFinder::ToggleTreeFont() {
  treeFontSize_ = treeFontSize_ == 10 ? 8 : 10;
  QFont font = tvClipboard->font();
  font.setPointSize(treeFontSize_);
  tvClipboard->setFont(font);
}

void frmClipTmpFinder::ChooseColour() {
  long colour = hostInt(finderclip::BackColour, 0);
  if (colour <= 0) colour = 0xFFFFFF;
  if (ChooseColourSetting(this, false, colour)) {
    Host::current().keepValue(QString::fromLatin1(finderclip::BackColour), qint64(colour));
    applyColour();
  }
}

void frmClipTmpFinder::ShowClipFileInfo() {
  const QString path = finderClipboard().file;
  const QFileInfo file(path);
  const QLocale english(QLocale::English);
  QStringList lines;
  lines << QStringLiteral("Name   ") + path;
  lines << QStringLiteral("Archived   ") +
               (file.exists() ? english.toString(file.lastModified(), QStringLiteral("dd.MM.yyyy  hh:mm:ss")) : QString());
  lines << QStringLiteral("File size   ") + (file.exists() ? english.toString(file.size()) : QString());
  lines << QStringLiteral("Folder   ") + QDir::toNativeSeparators(QDir::currentPath());
  const QDateTime now = QDateTime::currentDateTime();
  lines << QStringLiteral("Time   ") + now.toString(QStringLiteral("hh:mm:ss"));
  lines << QStringLiteral("Date   ") + english.toString(now.date(), QStringLiteral("dddd, MMM d yyyy"));
  lblInfo->setText(lines.join(QLatin1Char('\n')));
  frameInfo->show();
  frameInfo->raise();
  layoutPanes();
  cmdInfoOk->setFocus();
}

void frmClipTmpFinder::ToggleTree() {
  treeHidden_ = !treeHidden_;
  layoutPanes();
}

void frmClipTmpFinder::StepDivider() {
  if (treeHidden_) return;
  dividerStep_ = (dividerStep_ + 1) % 4;
  layoutPanes();
}

void frmClipTmpFinder::MarkSection() {
  const auto [start, length] = storageSectionAtCaret(rtfClipboard->text(), rtfClipboard->selStart(), finderClipMarker());
  rtfClipboard->setSelStart(start);
  rtfClipboard->setSelLength(length);
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::FindString() {
  frmFindString::showFor(findTargetOf(rtfClipboard), this);
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::InsertContents(bool entire) {
  if (!entire && rtfClipboard->selLength() <= 0) {
    // Nothing selected: nothing to insert, and no question about it.
    QApplication::beep();
    return;
  }
  QApplication::beep();
  if (msgBox(QStringLiteral("Insert ") + (entire ? QStringLiteral("entire") : QStringLiteral("selected")) +
                 QStringLiteral(" contents into current text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  if (entire) rtfClipboard->selectAll();
  const QByteArray rtf = rtfClipboard->rtfSelText();
  QString plain = rtfClipboard->selText();
  if (insert_ && !plain.isEmpty()) insert_(rtf, plain);
  close();
}

void frmClipTmpFinder::Empty() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear entire text ?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rtfClipboard->setText(QString());
  finderClipboard().rtf.clear();
  finderClipboard().sections = 0;
  tvClipboard->clear();
  positions_.clear();
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::SaveToDisk() {
  FinderClipboardStore &store = finderClipboard();
  if (store.file.isEmpty()) return;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save text to disk");
  request.fileName = QFileInfo(store.file).fileName();
  request.initialFolder = QFileInfo(store.file).absolutePath();
  request.filters = dialogFilters(QStringLiteral("Rich Text Format files (*.rtf)|*.rtf|All files (*.*)|*.*"));
  request.defaultSuffix = QStringLiteral("rtf");
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  const QString path = QDir::isAbsolutePath(*chosen) ? *chosen : QDir::current().filePath(*chosen);
  QString reason;
  const QMetaObject::Connection heard = connect(rtfClipboard, &TextControl::Error, this,
                                                [&reason](int, const QString &description) { reason = description; });
  const bool saved = saveTextWithPage(*rtfClipboard, path, isRichPath(path) ? kRich : kPlain);
  disconnect(heard);
  if (!saved) {
    // The file it names is still the one the clipboard knows.
    msgBox(QStringLiteral("The file could not be saved:") + kCrLf + kCrLf + path +
               (reason.isEmpty() ? QString() : kCrLf + kCrLf + reason),
           mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  store.file = path;
  rtfClipboard->setDataChanged(false);
  setWindowTitle(QStringLiteral("File: ") + path);
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::LoadFromDisk() {
  const QString path = chooseListFile(this, QStringLiteral("Load from disk"), QStringLiteral("*.*"),
                                      QFileInfo(finderClipboard().file).absolutePath() + QLatin1Char('/'), false);
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  auto refuse = [&](const QString &why) {
    msgBox(QStringLiteral("Can't open file: ") + path + (why.isEmpty() ? QString() : kCrLf + kCrLf + why),
           mb::OkOnly | mb::Exclamation, QString(), this);
    rtfClipboard->setFocus();
  };
  if (!file.isFile()) return refuse(QString());
  if (file.size() > kLargestClipFile)
    return refuse(QStringLiteral("The file is too large for the cumulative clipboard (") +
                  QLocale(QLocale::English).toString(file.size()) + QStringLiteral(" bytes)."));
  // Read apart first: a file that cannot be read whole leaves the text
  // as it was.
  TextControl read;
  QString problem;
  connect(&read, &TextControl::Error, &read, [&problem](int, const QString &description) { problem = description; });
  if (!loadTextWithPage(read, path, isRichPath(path) ? kRich : kPlain) || !problem.isEmpty()) return refuse(problem);
  rtfClipboard->setText(QString());
  if (read.textLength() > 0) {
    read.selectAll();
    rtfClipboard->setRtfSelText(read.rtfSelText());
  }
  rtfClipboard->setSelStart(0);
  rtfClipboard->setDataChanged(false);
  finderClipboard().file = path;
  keepInStore();
  setWindowTitle(QStringLiteral("File: ") + path);
  RefreshTree();
  rtfClipboard->setFocus();
}

void frmClipTmpFinder::keepInStore() {
  FinderClipboardStore &store = finderClipboard();
  store.rtf = wholeRtf(*rtfClipboard);
  store.caret = rtfClipboard->selStart();
}

void frmClipTmpFinder::done(int result) {
  keepInStore();
  QDialog::done(result);
}

void ClipSelection(const QByteArray &selectionRtf, frmClipTmpFinder::Insert insert, QWidget *parent) {
  if (!selectionRtf.isEmpty())
    AddToCumulativeClipboard(selectionRtf, parent);
  else
    frmClipTmpFinder::showFor(std::move(insert), parent);
}

}  // namespace vh
